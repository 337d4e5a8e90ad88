// The family record ("ParentData"): the parents, an alternate relative and the
// household that siblings share, with the list of scouts that use it.
// Records are scrambled on disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "library/foundation/record_parts.h"
#include "program/records/record_file.h"

constexpr int FAMILY_SCOUTS = 10;

// A parent or the alternate relative. Its links point to the records that
// point back with family record x 10 + 1, 2 or 3.
struct FAMILY_PERSON {
  FULL_NAME Name;
  PHONE_NUMBER Phone[3];
  char Email1[60];
  char Email2[60];
  char SSN[12];
  char BirthDate[9];  // filled only when copied from a linked adult record
  char LicenseNumber[20];
  char LicenseState[3];
  char Occupation[30];
  char Employer[30];
  char Unused388[4];
  int32_t Sex;             // 0 male, 1 female
  int32_t OccupationType;  // an occupation code
  int32_t ScoutNETComplete;
  int32_t EmailReports1;
  int32_t EmailReports2;
  int32_t AdultLink;  // AdultData record, -1 none
  int32_t POCLink;    // POCData record, -1 none
  int32_t MBCLink;    // MBCData record, -1 none
  char Unused[256];
};
static_assert(sizeof(FAMILY_PERSON) == 680);
static_assert(offsetof(FAMILY_PERSON, Phone) == 80 && offsetof(FAMILY_PERSON, Email1) == 164 &&
              offsetof(FAMILY_PERSON, Email2) == 224 && offsetof(FAMILY_PERSON, SSN) == 284 &&
              offsetof(FAMILY_PERSON, BirthDate) == 296 && offsetof(FAMILY_PERSON, LicenseNumber) == 305 &&
              offsetof(FAMILY_PERSON, LicenseState) == 325 && offsetof(FAMILY_PERSON, Occupation) == 328 &&
              offsetof(FAMILY_PERSON, Employer) == 358 && offsetof(FAMILY_PERSON, Sex) == 392 &&
              offsetof(FAMILY_PERSON, OccupationType) == 396 && offsetof(FAMILY_PERSON, ScoutNETComplete) == 400 &&
              offsetof(FAMILY_PERSON, EmailReports1) == 404 && offsetof(FAMILY_PERSON, EmailReports2) == 408 &&
              offsetof(FAMILY_PERSON, AdultLink) == 412 && offsetof(FAMILY_PERSON, POCLink) == 416 &&
              offsetof(FAMILY_PERSON, MBCLink) == 420 && offsetof(FAMILY_PERSON, Unused) == 424);

struct PARENT_DATA {
  int32_t Version;
  FAMILY_PERSON Parent[2];  // first and second parent
  PHONE_NUMBER HomePhone;   // also the scout's home phone
  VEHICLE Vehicle[2];
  int32_t LinkVehicles;     // the vehicles are kept in a parent's adult record
  ADDRESS HomeAddress;      // also the scout's
  ADDRESS MailAddress;      // when different
  FAMILY_PERSON Alternate;  // the alternate relative
  PHONE_NUMBER AlternateHomePhone;
  char AlternateSpouse[16];
  char AlternateRemarks[80];
  ADDRESS AlternateAddress;
  ADDRESS AlternateMailAddress;
  VEHICLE AlternateVehicle;
  int32_t AlternateLinkVehicle;
  int32_t ScoutCount;
  int32_t Scouts[FAMILY_SCOUTS];  // ScoutData records; unused entries -1
  int32_t OwnRecord;              // -1 until first saved
  char Unused[1000];
};
static_assert(sizeof(PARENT_DATA) == 3872);
static_assert(offsetof(PARENT_DATA, Parent) == 4 && offsetof(PARENT_DATA, HomePhone) == 1364 &&
              offsetof(PARENT_DATA, Vehicle) == 1392 && offsetof(PARENT_DATA, LinkVehicles) == 1544 &&
              offsetof(PARENT_DATA, HomeAddress) == 1548 && offsetof(PARENT_DATA, MailAddress) == 1645 &&
              offsetof(PARENT_DATA, Alternate) == 1744 && offsetof(PARENT_DATA, AlternateHomePhone) == 2424 &&
              offsetof(PARENT_DATA, AlternateSpouse) == 2452 && offsetof(PARENT_DATA, AlternateRemarks) == 2468 &&
              offsetof(PARENT_DATA, AlternateAddress) == 2548 && offsetof(PARENT_DATA, AlternateMailAddress) == 2645 &&
              offsetof(PARENT_DATA, AlternateVehicle) == 2744 && offsetof(PARENT_DATA, AlternateLinkVehicle) == 2820 &&
              offsetof(PARENT_DATA, ScoutCount) == 2824 && offsetof(PARENT_DATA, Scouts) == 2828 &&
              offsetof(PARENT_DATA, OwnRecord) == 2868 && offsetof(PARENT_DATA, Unused) == 2872);

class CParentData : public PARENT_DATA, public CMemberRecordFile<CParentData, DataFileId::ParentData> {
 public:
  CParentData() { Reset(); }
  void Reset();
  // True when the scout is in the list afterwards; false when it holds ten.
  bool AddScout(int scoutRecord);
  // The number of scouts left in the list.
  int RemoveScout(int scoutRecord);
  void ClearScouts();
};
static_assert(std::is_standard_layout_v<CParentData> && sizeof(CParentData) == sizeof(PARENT_DATA));

extern CParentData ParentData;
