// The adult record: an adult leader or member of the unit ("AdultData").
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/records/leadership_history.h"
#include "program/records/record_file.h"

// These counts size arrays inside the record, so changing one moves the fields behind it and the
// offset checks below stop the build.
constexpr int ADULT_POSITIONS = 4;
constexpr int ADULT_HISTORY = 15;
constexpr int ADULT_TRAINING = 100;
constexpr int ADULT_AWARDS = 100;
// Patrol value of a position that belongs to no patrol.
constexpr int NO_PATROL = 24;
// The class 2 physical date of an adult who needs none.
constexpr const char* kClass2NotNeeded = "N/A";

// One adult as a fixed 12,900-byte layout. Field order, array sizes and the padding between fields
// all belong to the layout, so a new field has to come out of reserved bytes instead of being
// inserted.
struct ADULT_DATA {
  int32_t Version;
  FULL_NAME Name;
  char BSAID[20];
  char SpouseName[16];
  ADDRESS HomeAddress;
  ADDRESS MailAddress;
  PHONE_NUMBER Phone[4];
  char Email1[60];
  char Email2[60];
  // Email2 ends at 546; two bytes of padding bring this integer to 548.
  int32_t EmailReports1;
  int32_t EmailReports2;
  // Nine bytes hold eight characters of date and the closing zero, as in the other date fields.
  char BirthDate[9];
  char SSN[12];
  char JoinedDate[9];
  char LeaderDate[9];
  char EagleDate[9];
  char LicenseNumber[20];
  char LicenseState[3];
  char Church[30];
  char Occupation[30];
  char Employer[30];
  VEHICLE Vehicle[2];
  int32_t LinkVehicles;  // vehicles kept in the relative's family record
  int32_t Sex;           // 0 male, 1 female
  int32_t HighestRank;   // 0 none, 1-7
  int32_t OccupationType;
  int32_t SwimmingLevel;
  char SwimmingDate[9];
  // Family record 12 with relative 3 is stored as 12 x 10 + 3 = 123. Dividing by 10 gives the
  // record back and the remainder gives the relative.
  int32_t RelativeLink;  // family record x 10 + 1..3, -1 none
  int32_t POCLink;
  // Record number of the counselor whose dates Read may bring over; -1 skips that step.
  int32_t MBCLink;
  int32_t LeaderReports;
  int32_t BoysLife;
  int32_t PhotoNumber;
  int32_t RecharterValue[5];  // per unit-type code of the recharter record
  char PriorFrom[8][9];
  char PriorTo[8][9];
  char PriorUnit[8][5];
  char PriorLevel[8][9];
  char PriorCouncil[8][4];
  // One index runs through the code, patrol, title and date of a position. ClearPositions resets
  // all four arrays together, with the patrol going to NO_PATROL instead of 0.
  int32_t PositionCode[ADULT_POSITIONS];  // slot of the adult positions list, 0 none
  int32_t PositionPatrol[ADULT_POSITIONS];
  char PositionTitle[ADULT_POSITIONS][25];
  char PositionDate[ADULT_POSITIONS][9];
  // The width of 20 is repeated as a template argument of History(), so the two must change
  // together.
  char HistoryName[ADULT_HISTORY][20];
  char HistoryFrom[ADULT_HISTORY][9];
  char HistoryTo[ADULT_HISTORY][9];
  // A course's code and date share an index, so anything that reorders one array must reorder the
  // other the same way.
  char TrainingCode[ADULT_TRAINING][10];
  char TrainingDate[ADULT_TRAINING][9];
  // Award i is spread over this array, AwardName and AwardDate.
  int32_t AwardPresented[ADULT_AWARDS];
  char AwardName[ADULT_AWARDS][30];
  char AwardDate[ADULT_AWARDS][9];
  char EmergencyContact1[30];
  char EmergencyContact2[30];
  PHONE_NUMBER EmergencyPhone1;
  PHONE_NUMBER EmergencyPhone2;
  char Doctor[30];
  PHONE_NUMBER DoctorPhone;
  char Insurance[30];
  PHONE_NUMBER InsurancePhone;
  char PolicyNumber[20];
  char PolicyGroup[20];
  char Medications[80];
  char Allergies[80];
  char OtherMedical[150];
  char Class1Physical[9];
  // In memory this may hold kClass2NotNeeded instead of a date, so code that compares or formats
  // it as a date must allow for that text.
  char Class2Physical[9];
  char Class3Physical[9];
  char TetanusShot[9];
  char SpecialNeeds[1502];
  int32_t HealthForm;
  int32_t SpecialNeedsCategory;
  OTHER_FIELDS OtherFields;
  char Remarks[1400];
  // Bytes 12880 to 12899. A small field can be carved from here without moving the others,
  // provided the array shrinks by as much.
  char Reserved[20];
};
// Catches a change in length, including one made inside a nested type such as ADDRESS or
// PHONE_NUMBER.
static_assert(sizeof(ADULT_DATA) == 12900);
// The offsets are checked as well because the size alone misses changes that cancel out: swapping
// Church and Occupation, both 30 bytes, would keep 12,900 yet put each text in the other's place.
static_assert(offsetof(ADULT_DATA, Name) == 4 && offsetof(ADULT_DATA, BSAID) == 84);
static_assert(offsetof(ADULT_DATA, SpouseName) == 104 && offsetof(ADULT_DATA, HomeAddress) == 120);
static_assert(offsetof(ADULT_DATA, MailAddress) == 217 && offsetof(ADULT_DATA, Phone) == 314);
static_assert(offsetof(ADULT_DATA, Email1) == 426 && offsetof(ADULT_DATA, Email2) == 486);
static_assert(offsetof(ADULT_DATA, EmailReports1) == 548 && offsetof(ADULT_DATA, EmailReports2) == 552);
static_assert(offsetof(ADULT_DATA, BirthDate) == 556 && offsetof(ADULT_DATA, SSN) == 565);
static_assert(offsetof(ADULT_DATA, JoinedDate) == 577 && offsetof(ADULT_DATA, LeaderDate) == 586);
static_assert(offsetof(ADULT_DATA, EagleDate) == 595 && offsetof(ADULT_DATA, LicenseNumber) == 604);
static_assert(offsetof(ADULT_DATA, LicenseState) == 624 && offsetof(ADULT_DATA, Church) == 627);
static_assert(offsetof(ADULT_DATA, Occupation) == 657 && offsetof(ADULT_DATA, Employer) == 687);
// Employer ends at 717, so three bytes of padding precede Vehicle at 720.
static_assert(offsetof(ADULT_DATA, Vehicle) == 720 && offsetof(ADULT_DATA, LinkVehicles) == 872);
static_assert(offsetof(ADULT_DATA, Sex) == 876 && offsetof(ADULT_DATA, HighestRank) == 880);
static_assert(offsetof(ADULT_DATA, OccupationType) == 884 && offsetof(ADULT_DATA, SwimmingLevel) == 888);
static_assert(offsetof(ADULT_DATA, SwimmingDate) == 892 && offsetof(ADULT_DATA, RelativeLink) == 904);
static_assert(offsetof(ADULT_DATA, POCLink) == 908 && offsetof(ADULT_DATA, MBCLink) == 912);
static_assert(offsetof(ADULT_DATA, LeaderReports) == 916 && offsetof(ADULT_DATA, BoysLife) == 920);
static_assert(offsetof(ADULT_DATA, PhotoNumber) == 924 && offsetof(ADULT_DATA, RecharterValue) == 928);
static_assert(offsetof(ADULT_DATA, PriorFrom) == 948 && offsetof(ADULT_DATA, PriorTo) == 1020);
static_assert(offsetof(ADULT_DATA, PriorUnit) == 1092 && offsetof(ADULT_DATA, PriorLevel) == 1132);
static_assert(offsetof(ADULT_DATA, PriorCouncil) == 1204 && offsetof(ADULT_DATA, PositionCode) == 1236);
static_assert(offsetof(ADULT_DATA, PositionPatrol) == 1252 && offsetof(ADULT_DATA, PositionTitle) == 1268);
static_assert(offsetof(ADULT_DATA, PositionDate) == 1368 && offsetof(ADULT_DATA, HistoryName) == 1404);
static_assert(offsetof(ADULT_DATA, HistoryFrom) == 1704 && offsetof(ADULT_DATA, HistoryTo) == 1839);
static_assert(offsetof(ADULT_DATA, TrainingCode) == 1974 && offsetof(ADULT_DATA, TrainingDate) == 2974);
// The training dates end at 2974 + 100 x 9 = 3874, and two bytes of padding bring AwardPresented
// to 3876.
static_assert(offsetof(ADULT_DATA, AwardPresented) == 3876 && offsetof(ADULT_DATA, AwardName) == 4276);
static_assert(offsetof(ADULT_DATA, AwardDate) == 7276 && offsetof(ADULT_DATA, EmergencyContact1) == 8176);
static_assert(offsetof(ADULT_DATA, EmergencyContact2) == 8206 && offsetof(ADULT_DATA, EmergencyPhone1) == 8236);
static_assert(offsetof(ADULT_DATA, EmergencyPhone2) == 8264 && offsetof(ADULT_DATA, Doctor) == 8292);
static_assert(offsetof(ADULT_DATA, DoctorPhone) == 8322 && offsetof(ADULT_DATA, Insurance) == 8350);
static_assert(offsetof(ADULT_DATA, InsurancePhone) == 8380 && offsetof(ADULT_DATA, PolicyNumber) == 8408);
static_assert(offsetof(ADULT_DATA, PolicyGroup) == 8428 && offsetof(ADULT_DATA, Medications) == 8448);
static_assert(offsetof(ADULT_DATA, Allergies) == 8528 && offsetof(ADULT_DATA, OtherMedical) == 8608);
static_assert(offsetof(ADULT_DATA, Class1Physical) == 8758 && offsetof(ADULT_DATA, Class2Physical) == 8767);
static_assert(offsetof(ADULT_DATA, Class3Physical) == 8776 && offsetof(ADULT_DATA, TetanusShot) == 8785);
static_assert(offsetof(ADULT_DATA, SpecialNeeds) == 8794 && offsetof(ADULT_DATA, HealthForm) == 10296);
static_assert(offsetof(ADULT_DATA, SpecialNeedsCategory) == 10300 && offsetof(ADULT_DATA, OtherFields) == 10304);
static_assert(offsetof(ADULT_DATA, Remarks) == 11480 && offsetof(ADULT_DATA, Reserved) == 12880);

// Adds behavior to ADULT_DATA but no data members of its own. Read and Write wrap the file
// functions of the same names in CMemberRecordFile, which they call by qualified name.
class CAdultData : public ADULT_DATA, public CMemberRecordFile<CAdultData, DataFileId::AdultData> {
public:
  // A new record starts with its links at -1, so a local one does not seem linked to record 0.
  CAdultData() { Reset(); }
  void Reset();
  // With reconcile, the D76 and Y01 training dates of the linked counselor
  // record are brought over (the counselor is read without reconciling back).
  bool Read(int record, const CString& folder = CString(), bool reconcile = true);
  // The "N/A" of an adult who needs no class 2 physical is not stored: a
  // read gives it again.
  bool Write(int record, const CString& folder = CString());

  // From forty an adult needs no class 2 physical: one without a date reads
  // with kClass2NotNeeded.
  bool NeedsNoClass2Physical() const;

  // Clears the current positions only; the leadership history stays.
  void ClearPositions();
  // The position's name is looked up in UserList at the time of the call and handed to the history
  // in place of the code.
  void AddLeadership(int positionCode, const CString& from, const CString& to, bool announce);
  void RemoveLeadership(int entry);

  bool AddAward(const CString& name, const CString& date, int presented);
  int CountAwards() const;
  bool HasAward(const CString& name, const CString& date) const;

  // Returns false when the list is full. Success sorts the whole list again, so an index into the
  // training arrays taken before the call may then point at another course.
  bool AddTraining(const CString& code, const CString& date);
  // Counts by the codes alone; the dates play no part.
  int CountTraining() const;
  bool HasTraining(const CString& code, const CString& date) const;

private:
  CLeadershipHistory<ADULT_HISTORY, 20> History();
  void ReconcileTraining(const char* code, const char* counselorDate);
};

// Shared by the program, so reading another adult into it replaces the one it holds. Code that
// needs a second adult for a moment should use a CAdultData of its own.
extern CAdultData AdultData;
