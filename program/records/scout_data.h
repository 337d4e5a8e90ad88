// The scout record ("ScoutData"): what belongs to the scout alone. Records are
// scrambled on disk; the family shared by siblings is the family record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/records/leadership_history.h"
#include "program/records/record_file.h"

constexpr int SCOUT_POSITIONS = 2;
constexpr int SCOUT_HISTORY = 15;
constexpr int SCOUT_PRIOR_SERVICE = 4;

struct SCOUT_DATA {
  int32_t Version;
  FULL_NAME Name;
  char BSAID[20];
  PHONE_NUMBER Phone[2];
  char Email1[60];
  char Email2[60];
  int32_t EmailReports1;
  int32_t EmailReports2;
  char BirthDate[9];
  char SSN[12];
  char Grade[3];
  char School[30];
  char Church[30];
  char CubFrom[9];
  char CubTo[9];
  char LicenseNumber[20];
  char LicenseState[3];
  int32_t FamilyRecord;  // ParentData record, -1 none
  int32_t Relation[3];   // first parent, second parent, alternate relative: index into RelationLabel
  int32_t Guardian[3];   // the same three: 1 when a guardian
  int32_t Sex;           // 0 male, 1 female
  int32_t CubBadge;      // index into CubBadges
  int32_t BoysLife;
  int32_t SetByReset;    // 1 in every reset record; nothing reads it
  int32_t SwimmingLevel;  // 0 non-swimmer, 1 beginner, 2 swimmer
  char SwimmingDate[9];
  int32_t PhotoNumber;
  int32_t RecharterValue[5];  // per unit-type code of the recharter record
  char JoinedDate[9];
  char PriorFrom[SCOUT_PRIOR_SERVICE][9];
  char PriorTo[SCOUT_PRIOR_SERVICE][9];
  char PriorUnit[SCOUT_PRIOR_SERVICE][5];
  char PriorLevel[SCOUT_PRIOR_SERVICE][9];
  char PriorCouncil[SCOUT_PRIOR_SERVICE][4];
  int32_t PositionCode[SCOUT_POSITIONS];    // slot of the scout positions list, 0 none
  int32_t PositionCredit[SCOUT_POSITIONS];  // counts toward the leadership requirement
  char PositionTitle[SCOUT_POSITIONS][20];
  char PositionDate[SCOUT_POSITIONS][9];
  // Leadership history, newest from-date first; empty entries last.
  int32_t HistoryCredit[SCOUT_HISTORY];
  char HistoryTitle[SCOUT_HISTORY][20];
  char HistoryFrom[SCOUT_HISTORY][9];
  char HistoryTo[SCOUT_HISTORY][9];
  char Padding1362[2];
  char EmergencyContact[2][30];
  PHONE_NUMBER EmergencyPhone[2];
  char Doctor[30];
  PHONE_NUMBER DoctorPhone;
  char InsuranceCompany[30];
  PHONE_NUMBER InsurancePhone;
  char PolicyNumber[20];
  char PolicyGroup[20];
  char Medications[80];
  char Allergies[80];
  char OtherMedical[150];
  char Physical[3][9];  // class 1, 2 and 3
  char TetanusDate[9];
  char SpecialNeedsDescription[1502];
  int32_t HealthForm;
  int32_t SpecialNeeds;  // index into SpecialNeeds, 0 none
  OTHER_FIELDS Other;
  int32_t BoyScout;
  int32_t Varsity;
  int32_t Venturer;
  int32_t SeaScout;
  char Remarks[1400];
  char Reserved[20];
};
static_assert(sizeof(SCOUT_DATA) == 6104);
static_assert(offsetof(SCOUT_DATA, Name) == 4 && offsetof(SCOUT_DATA, BSAID) == 84 &&
              offsetof(SCOUT_DATA, Phone) == 104 && offsetof(SCOUT_DATA, Email1) == 160 &&
              offsetof(SCOUT_DATA, Email2) == 220 && offsetof(SCOUT_DATA, EmailReports1) == 280 &&
              offsetof(SCOUT_DATA, BirthDate) == 288 && offsetof(SCOUT_DATA, SSN) == 297 &&
              offsetof(SCOUT_DATA, Grade) == 309 && offsetof(SCOUT_DATA, School) == 312 &&
              offsetof(SCOUT_DATA, Church) == 342 && offsetof(SCOUT_DATA, CubFrom) == 372 &&
              offsetof(SCOUT_DATA, CubTo) == 381 && offsetof(SCOUT_DATA, LicenseNumber) == 390 &&
              offsetof(SCOUT_DATA, LicenseState) == 410);
static_assert(offsetof(SCOUT_DATA, FamilyRecord) == 416 && offsetof(SCOUT_DATA, Relation) == 420 &&
              offsetof(SCOUT_DATA, Guardian) == 432 && offsetof(SCOUT_DATA, Sex) == 444 &&
              offsetof(SCOUT_DATA, CubBadge) == 448 && offsetof(SCOUT_DATA, BoysLife) == 452 &&
              offsetof(SCOUT_DATA, SetByReset) == 456 && offsetof(SCOUT_DATA, SwimmingLevel) == 460 &&
              offsetof(SCOUT_DATA, SwimmingDate) == 464 && offsetof(SCOUT_DATA, PhotoNumber) == 476 &&
              offsetof(SCOUT_DATA, RecharterValue) == 480 && offsetof(SCOUT_DATA, JoinedDate) == 500);
static_assert(offsetof(SCOUT_DATA, PriorFrom) == 509 && offsetof(SCOUT_DATA, PriorTo) == 545 &&
              offsetof(SCOUT_DATA, PriorUnit) == 581 && offsetof(SCOUT_DATA, PriorLevel) == 601 &&
              offsetof(SCOUT_DATA, PriorCouncil) == 637 && offsetof(SCOUT_DATA, PositionCode) == 656 &&
              offsetof(SCOUT_DATA, PositionCredit) == 664 && offsetof(SCOUT_DATA, PositionTitle) == 672 &&
              offsetof(SCOUT_DATA, PositionDate) == 712 && offsetof(SCOUT_DATA, HistoryCredit) == 732 &&
              offsetof(SCOUT_DATA, HistoryTitle) == 792 && offsetof(SCOUT_DATA, HistoryFrom) == 1092 &&
              offsetof(SCOUT_DATA, HistoryTo) == 1227);
static_assert(offsetof(SCOUT_DATA, EmergencyContact) == 1364 && offsetof(SCOUT_DATA, EmergencyPhone) == 1424 &&
              offsetof(SCOUT_DATA, Doctor) == 1480 && offsetof(SCOUT_DATA, DoctorPhone) == 1510 &&
              offsetof(SCOUT_DATA, InsuranceCompany) == 1538 && offsetof(SCOUT_DATA, InsurancePhone) == 1568 &&
              offsetof(SCOUT_DATA, PolicyNumber) == 1596 && offsetof(SCOUT_DATA, PolicyGroup) == 1616 &&
              offsetof(SCOUT_DATA, Medications) == 1636 && offsetof(SCOUT_DATA, Allergies) == 1716 &&
              offsetof(SCOUT_DATA, OtherMedical) == 1796 && offsetof(SCOUT_DATA, Physical) == 1946 &&
              offsetof(SCOUT_DATA, TetanusDate) == 1973 && offsetof(SCOUT_DATA, SpecialNeedsDescription) == 1982);
static_assert(offsetof(SCOUT_DATA, HealthForm) == 3484 && offsetof(SCOUT_DATA, SpecialNeeds) == 3488 &&
              offsetof(SCOUT_DATA, Other) == 3492 && offsetof(SCOUT_DATA, BoyScout) == 4668 &&
              offsetof(SCOUT_DATA, Varsity) == 4672 && offsetof(SCOUT_DATA, Venturer) == 4676 &&
              offsetof(SCOUT_DATA, SeaScout) == 4680 && offsetof(SCOUT_DATA, Remarks) == 4684 &&
              offsetof(SCOUT_DATA, Reserved) == 6084);

class CScoutData : public SCOUT_DATA, public CMemberRecordFile<CScoutData, DataFileId::ScoutData> {
 public:
  CScoutData() { Reset(); }
  void Reset();
  // Adds the position of the scout positions list to the history, dropping
  // the oldest entry of a full history (with a message when announce is set)
  // unless the new position is older than all of them.
  void AddLeadership(int positionCode, int credit, const CString& from, const CString& to, bool announce);
  // Empties history entry 0-14 and sorts the used entries to the front.
  void RemoveLeadership(int entry);

 private:
  CLeadershipHistory<SCOUT_HISTORY, 20> History();
};
static_assert(std::is_standard_layout_v<CScoutData> && sizeof(CScoutData) == sizeof(SCOUT_DATA));

extern CScoutData ScoutData;
