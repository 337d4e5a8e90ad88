// The unit record ("UnitInfo"): identity, charter and meeting data, patrols
// and the patrol of every scout, unit and patrol awards, vehicles, location
// and phone conventions, field labels and the field protection in force.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "library/foundation/record_parts.h"
#include "library/foundation/zero_storage.h"
#include "program/records/place_identities.h"
#include "program/records/record_file.h"

constexpr int UNIT_PATROLS = 24;
constexpr int UNIT_NO_PATROL = 24;  // patrol entry of a scout without a patrol
constexpr int UNIT_AWARDS = 100;

struct UNIT_INFO {
  int32_t AnniversaryShown[9];  // entry k: greeting for the 25·k-th anniversary shown; entry 0 unused
  int32_t LDSUnit;
  int32_t UnitLevel;  // 0-4: "Troop", "Team", "Post", "Crew", "Ship"
  int32_t MeetingDay;
  int32_t MeetingFrequency;
  int32_t SpecialNeeds;         // index into SpecialNeeds, 0 none
  int32_t Patrol[250];          // per scout slot: patrol 0-23, UNIT_NO_PATROL for none
  char UnitNumber[6];
  uint8_t SetIdentity[16];  // the set's own (program/records/place_identities.h); zero in earlier sets
  char Reserved1078[14];
  char UnitID[20];
  char CouncilName[30];
  char CouncilNumber[5];
  char District[30];
  char County[30];
  char CharterOrganization[50];
  char OriginalCharterDate[9];
  char ExpirationDate[9];
  char MailRecipient[30];
  ADDRESS MailAddress;
  char Reserved1402[40];
  ADDRESS CharterAddress;
  char Alignment1539[1];
  PHONE_NUMBER CharterPhone;
  char MeetingPlace[40];
  ADDRESS MeetingAddress;
  char Alignment1705[1];
  PHONE_NUMBER MeetingPhone;
  char MeetingTime[10];
  char Website[80];
  VEHICLE Vehicle[2];
  char Remarks[200];
  char SpecialNeedsDescription[1000];
  char UnitAward[UNIT_AWARDS][30];
  char UnitAwardDate[UNIT_AWARDS][9];
  char PatrolName[UNIT_PATROLS + 1][20];  // an empty name is a patrol not in use; entry 24 names "no patrol"
  char PatrolAward[UNIT_PATROLS][UNIT_AWARDS][30];
  char PatrolAwardDate[UNIT_PATROLS][UNIT_AWARDS][9];
  char Reserved101176[50];
  char OAMembershipNumber[12];
  char LodgeNumber[1294];
  int32_t PhotoKind;  // picture type of the stored unit photo, 0 none
  char City[20];
  char State[3];
  char Zip[11];
  char Country[3];
  char AreaCode[5];  // default area code, or country code outside the U.S.
  OTHER_FIELD_LABELS ScoutFieldLabels;
  OTHER_FIELD_LABELS AdultFieldLabels;
  char Alignment102938[2];
  int32_t USFormat;  // "U.S. phone/zip format"
  int32_t IncludeAreaCode;
  int32_t ScoutPhoneType[2];  // default types of a scout's alternate phones, index into PhoneLabel
  int32_t AdultPhoneType[3];  // the same for adults and parents
  char Reserved102968[12];
  // Field protection of the current password.
  int32_t ProtectSSN;
  int32_t ProtectBirthDate;
  int32_t ProtectLicense;
  int32_t ProtectSpecialNeeds;
  int32_t ProtectOtherMedical;
  int32_t ProtectRemarks;
  char Reserved[1040];
};
static_assert(sizeof(UNIT_INFO) == 104044);
static_assert(offsetof(UNIT_INFO, LDSUnit) == 36 && offsetof(UNIT_INFO, UnitLevel) == 40 &&
              offsetof(UNIT_INFO, MeetingDay) == 44 && offsetof(UNIT_INFO, MeetingFrequency) == 48 &&
              offsetof(UNIT_INFO, SpecialNeeds) == 52 && offsetof(UNIT_INFO, Patrol) == 56 &&
              offsetof(UNIT_INFO, UnitNumber) == 1056 && offsetof(UNIT_INFO, SetIdentity) == 1062 &&
              offsetof(UNIT_INFO, UnitID) == 1092 &&
              offsetof(UNIT_INFO, CouncilName) == 1112 && offsetof(UNIT_INFO, CouncilNumber) == 1142 &&
              offsetof(UNIT_INFO, District) == 1147 && offsetof(UNIT_INFO, County) == 1177 &&
              offsetof(UNIT_INFO, CharterOrganization) == 1207 && offsetof(UNIT_INFO, OriginalCharterDate) == 1257 &&
              offsetof(UNIT_INFO, ExpirationDate) == 1266 && offsetof(UNIT_INFO, MailRecipient) == 1275 &&
              offsetof(UNIT_INFO, MailAddress) == 1305 && offsetof(UNIT_INFO, CharterAddress) == 1442 &&
              offsetof(UNIT_INFO, CharterPhone) == 1540 && offsetof(UNIT_INFO, MeetingPlace) == 1568 &&
              offsetof(UNIT_INFO, MeetingAddress) == 1608 && offsetof(UNIT_INFO, MeetingPhone) == 1706 &&
              offsetof(UNIT_INFO, MeetingTime) == 1734 && offsetof(UNIT_INFO, Website) == 1744 &&
              offsetof(UNIT_INFO, Vehicle) == 1824 && offsetof(UNIT_INFO, Remarks) == 1976);
static_assert(offsetof(UNIT_INFO, SpecialNeedsDescription) == 2176 && offsetof(UNIT_INFO, UnitAward) == 3176 &&
              offsetof(UNIT_INFO, UnitAwardDate) == 6176 && offsetof(UNIT_INFO, PatrolName) == 7076 &&
              offsetof(UNIT_INFO, PatrolAward) == 7576 && offsetof(UNIT_INFO, PatrolAwardDate) == 79576 &&
              offsetof(UNIT_INFO, Reserved101176) == 101176 && offsetof(UNIT_INFO, OAMembershipNumber) == 101226 &&
              offsetof(UNIT_INFO, LodgeNumber) == 101238 && offsetof(UNIT_INFO, PhotoKind) == 102532 &&
              offsetof(UNIT_INFO, City) == 102536 && offsetof(UNIT_INFO, State) == 102556 &&
              offsetof(UNIT_INFO, Zip) == 102559 && offsetof(UNIT_INFO, Country) == 102570 &&
              offsetof(UNIT_INFO, AreaCode) == 102573 && offsetof(UNIT_INFO, ScoutFieldLabels) == 102578 &&
              offsetof(UNIT_INFO, AdultFieldLabels) == 102758 && offsetof(UNIT_INFO, USFormat) == 102940 &&
              offsetof(UNIT_INFO, IncludeAreaCode) == 102944 && offsetof(UNIT_INFO, ScoutPhoneType) == 102948 &&
              offsetof(UNIT_INFO, AdultPhoneType) == 102956 && offsetof(UNIT_INFO, ProtectSSN) == 102980 &&
              offsetof(UNIT_INFO, ProtectRemarks) == 103000 && offsetof(UNIT_INFO, Reserved) == 103004);

class CUnitInfo : public UNIT_INFO, public COneRecordFile<CUnitInfo, DataFileId::UnitInfo> {
 public:
  CUnitInfo() { Reset(); }
  explicit CUnitInfo(ZERO_STORAGE) { SetDefaults(); }
  // Zeroes the record and sets the defaults; returns 1.
  int Reset();
  // Before a write: the set's identity, given once.
  bool SettleIdentities(const CString&) { return SettleSetIdentity(SetIdentity); }

 private:
  // What Reset sets other than zero.
  void SetDefaults();
};
static_assert(std::is_standard_layout_v<CUnitInfo> && sizeof(CUnitInfo) == sizeof(UNIT_INFO));

extern CUnitInfo UnitInfo;

// "Troop", "Team", "Post", "Crew" or "Ship" for a unit type; empty for any other.
CString UnitTypeWord(int type);
