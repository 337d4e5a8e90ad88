// The packages the unit hands to the district program (WOLK): the unit
// package "<Troop> <123> Transfer.xfr" (the unit, its scouts and its adult
// leaders) and the counselor package "<Troop> <123> MBC Transfer.xfr". Each
// is one backup container of fixed-length record files, a wire format the
// district program reads byte for byte: integers 32-bit little-endian, texts
// zero-terminated in their slots (a longer text fills the slot without a
// terminator), dates eight digits and a terminator, every other byte zero.
// The writers read members through the record classes and filters and
// change no record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/afx.h"

// A person's name without the middle name.
struct TRANSFER_NAME {
  char Title[5];
  char First[16];
  char Initial[2];
  char Last[20];
  char Suffix[5];
  char Nickname[16];
};
static_assert(sizeof(TRANSFER_NAME) == 64);
static_assert(offsetof(TRANSFER_NAME, First) == 5 && offsetof(TRANSFER_NAME, Initial) == 21 &&
              offsetof(TRANSFER_NAME, Last) == 23 && offsetof(TRANSFER_NAME, Suffix) == 43 &&
              offsetof(TRANSFER_NAME, Nickname) == 48);

struct UNIT_INFO_TRANSFER {
  char ExportDate[12];
  int32_t SpecialNeeds;
  int32_t MeetingDay;  // 0 Sunday .. 6 Saturday
  int32_t LDSUnit;
  char UnitWord[6];
  char UnitNumber[6];
  char MeetingPlace[40];
  ADDRESS MeetingAddress;
  char Unused173[1];
  PHONE_NUMBER MeetingPhone;
  char MeetingTime[10];
  char MailRecipient[30];
  ADDRESS MailAddress;
  char Unused339[50];
  char Website[80];
  char CharterOrganization[50];
  ADDRESS CharterAddress;
  PHONE_NUMBER CharterPhone;
  char OriginalCharterDate[9];
  char ExpirationDate[9];
  char Unused662[89];
  char SpecialNeedsDescription[1000];
  unsigned char CampingMonth[12];  // January .. December
  char Unused1763[10001];
};
static_assert(sizeof(UNIT_INFO_TRANSFER) == 11764);
static_assert(offsetof(UNIT_INFO_TRANSFER, SpecialNeeds) == 12 && offsetof(UNIT_INFO_TRANSFER, MeetingDay) == 16 &&
              offsetof(UNIT_INFO_TRANSFER, LDSUnit) == 20 && offsetof(UNIT_INFO_TRANSFER, UnitWord) == 24 &&
              offsetof(UNIT_INFO_TRANSFER, UnitNumber) == 30 && offsetof(UNIT_INFO_TRANSFER, MeetingPlace) == 36 &&
              offsetof(UNIT_INFO_TRANSFER, MeetingAddress) == 76 && offsetof(UNIT_INFO_TRANSFER, MeetingPhone) == 174 &&
              offsetof(UNIT_INFO_TRANSFER, MeetingTime) == 202 && offsetof(UNIT_INFO_TRANSFER, MailRecipient) == 212 &&
              offsetof(UNIT_INFO_TRANSFER, MailAddress) == 242 && offsetof(UNIT_INFO_TRANSFER, Website) == 389 &&
              offsetof(UNIT_INFO_TRANSFER, CharterOrganization) == 469 &&
              offsetof(UNIT_INFO_TRANSFER, CharterAddress) == 519 && offsetof(UNIT_INFO_TRANSFER, CharterPhone) == 616 &&
              offsetof(UNIT_INFO_TRANSFER, OriginalCharterDate) == 644 &&
              offsetof(UNIT_INFO_TRANSFER, ExpirationDate) == 653 &&
              offsetof(UNIT_INFO_TRANSFER, SpecialNeedsDescription) == 751 &&
              offsetof(UNIT_INFO_TRANSFER, CampingMonth) == 1751 && offsetof(UNIT_INFO_TRANSFER, Unused1763) == 1763);

constexpr int TRANSFER_BADGES = 200;
constexpr int TRANSFER_RANKS = 7;
constexpr int TRANSFER_VENTURING = 9;
constexpr int TRANSFER_HISTORY = 15;

struct SCOUT_DATA_TRANSFER {
  TRANSFER_NAME Name;
  char BSAID[20];
  ADDRESS FamilyAddress;
  ADDRESS AlternateAddress;
  PHONE_NUMBER FamilyPhone;
  PHONE_NUMBER AlternatePhone;
  char Email[50];
  char AlternateEmail[50];
  char BirthDate[9];
  char SSN[12];
  char Grade[5];
  int32_t Sex;
  char Unused464[45];
  char ArrowOfLight[9];
  char RankDate[TRANSFER_RANKS][9];  // Scout .. Eagle
  char Unused581[3];
  int32_t EagleProject;
  char BadgeDate[TRANSFER_BADGES][9];  // by merit badge number
  char VarsityLetter[9];
  char Denali[9];
  char Unused2406[36];
  // Arts and Hobbies, Religious Life, Outdoor, Sea Scout and Sports Bronze,
  // Gold, Silver, Ranger, Quest.
  char Venturing[TRANSFER_VENTURING][9];
  char Unused2523[1];
  int32_t PositionValue[2];
  char PositionName[2][30];
  char PositionDate[2][9];
  char Unused2610[2];
  int32_t HistoryValue[TRANSFER_HISTORY];
  char HistoryName[TRANSFER_HISTORY][30];
  char HistoryFrom[TRANSFER_HISTORY][9];
  char HistoryTo[TRANSFER_HISTORY][9];
  char OAElection[9];
  char OACallOut[9];
  char OAOrdeal[9];
  char OABrotherhood[9];
  char OAVigil[9];
  char OAVigilName[30];
  char OAPosition[30];
  char OARemarks[83];
  int32_t Relation[3];  // first parent, second parent, alternate relative
  int32_t Guardian[3];
  TRANSFER_NAME Relative[3];
  char Unused3796[5000];
};
static_assert(sizeof(SCOUT_DATA_TRANSFER) == 8796);
static_assert(offsetof(SCOUT_DATA_TRANSFER, BSAID) == 64 && offsetof(SCOUT_DATA_TRANSFER, FamilyAddress) == 84 &&
              offsetof(SCOUT_DATA_TRANSFER, AlternateAddress) == 181 &&
              offsetof(SCOUT_DATA_TRANSFER, FamilyPhone) == 278 && offsetof(SCOUT_DATA_TRANSFER, AlternatePhone) == 306 &&
              offsetof(SCOUT_DATA_TRANSFER, Email) == 334 && offsetof(SCOUT_DATA_TRANSFER, AlternateEmail) == 384 &&
              offsetof(SCOUT_DATA_TRANSFER, BirthDate) == 434 && offsetof(SCOUT_DATA_TRANSFER, SSN) == 443 &&
              offsetof(SCOUT_DATA_TRANSFER, Grade) == 455 && offsetof(SCOUT_DATA_TRANSFER, Sex) == 460 &&
              offsetof(SCOUT_DATA_TRANSFER, ArrowOfLight) == 509 && offsetof(SCOUT_DATA_TRANSFER, RankDate) == 518 &&
              offsetof(SCOUT_DATA_TRANSFER, EagleProject) == 584 && offsetof(SCOUT_DATA_TRANSFER, BadgeDate) == 588 &&
              offsetof(SCOUT_DATA_TRANSFER, VarsityLetter) == 2388 && offsetof(SCOUT_DATA_TRANSFER, Denali) == 2397 &&
              offsetof(SCOUT_DATA_TRANSFER, Venturing) == 2442);
static_assert(offsetof(SCOUT_DATA_TRANSFER, PositionValue) == 2524 &&
              offsetof(SCOUT_DATA_TRANSFER, PositionName) == 2532 &&
              offsetof(SCOUT_DATA_TRANSFER, PositionDate) == 2592 &&
              offsetof(SCOUT_DATA_TRANSFER, HistoryValue) == 2612 &&
              offsetof(SCOUT_DATA_TRANSFER, HistoryName) == 2672 && offsetof(SCOUT_DATA_TRANSFER, HistoryFrom) == 3122 &&
              offsetof(SCOUT_DATA_TRANSFER, HistoryTo) == 3257 && offsetof(SCOUT_DATA_TRANSFER, OAElection) == 3392 &&
              offsetof(SCOUT_DATA_TRANSFER, OACallOut) == 3401 && offsetof(SCOUT_DATA_TRANSFER, OAOrdeal) == 3410 &&
              offsetof(SCOUT_DATA_TRANSFER, OABrotherhood) == 3419 && offsetof(SCOUT_DATA_TRANSFER, OAVigil) == 3428 &&
              offsetof(SCOUT_DATA_TRANSFER, OAVigilName) == 3437 && offsetof(SCOUT_DATA_TRANSFER, OAPosition) == 3467 &&
              offsetof(SCOUT_DATA_TRANSFER, OARemarks) == 3497 && offsetof(SCOUT_DATA_TRANSFER, Relation) == 3580 &&
              offsetof(SCOUT_DATA_TRANSFER, Guardian) == 3592 && offsetof(SCOUT_DATA_TRANSFER, Relative) == 3604 &&
              offsetof(SCOUT_DATA_TRANSFER, Unused3796) == 3796);

constexpr int TRANSFER_POSITIONS = 4;
constexpr int TRANSFER_TRAINING = 50;
constexpr int TRANSFER_AWARDS = 50;

struct ADULT_DATA_TRANSFER {
  TRANSFER_NAME Name;
  char BSAID[20];
  char SpouseName[16];
  ADDRESS Address;
  char Unused197[1];
  PHONE_NUMBER Phone[4];
  char Email[50];
  char BirthDate[9];
  char SSN[12];
  char EagleDate[9];
  char Employer[30];
  char Occupation[32];
  int32_t Sex;
  int32_t WorkCode;
  int32_t Eagle;
  char Unused464[120];
  char PositionName[TRANSFER_POSITIONS][30];
  char PositionCode[TRANSFER_POSITIONS][3];
  char PositionSubCode[TRANSFER_POSITIONS][3];
  char PositionDate[TRANSFER_POSITIONS][9];
  char HistoryName[TRANSFER_HISTORY][30];
  char HistoryCode[TRANSFER_HISTORY][3];
  char HistorySubCode[TRANSFER_HISTORY][3];
  char HistoryFrom[TRANSFER_HISTORY][9];
  char HistoryTo[TRANSFER_HISTORY][9];
  char TrainingCode[TRANSFER_TRAINING][10];
  char TrainingDate[TRANSFER_TRAINING][9];
  char AwardName[TRANSFER_AWARDS][20];
  char AwardDate[TRANSFER_AWARDS][9];
  char OAElection[9];
  char OACallOut[9];
  char OAOrdeal[9];
  char OABrotherhood[9];
  char OAVigil[9];
  char OAVigilName[30];
  char OAPosition[30];
  char OARemarks[80];
  unsigned char HasPosition;
  unsigned char Registered;  // the recharter mark of the unit level chosen
  char Unused4161[5003];
};
static_assert(sizeof(ADULT_DATA_TRANSFER) == 9164);
static_assert(offsetof(ADULT_DATA_TRANSFER, BSAID) == 64 && offsetof(ADULT_DATA_TRANSFER, SpouseName) == 84 &&
              offsetof(ADULT_DATA_TRANSFER, Address) == 100 && offsetof(ADULT_DATA_TRANSFER, Phone) == 198 &&
              offsetof(ADULT_DATA_TRANSFER, Email) == 310 && offsetof(ADULT_DATA_TRANSFER, BirthDate) == 360 &&
              offsetof(ADULT_DATA_TRANSFER, SSN) == 369 && offsetof(ADULT_DATA_TRANSFER, EagleDate) == 381 &&
              offsetof(ADULT_DATA_TRANSFER, Employer) == 390 && offsetof(ADULT_DATA_TRANSFER, Occupation) == 420 &&
              offsetof(ADULT_DATA_TRANSFER, Sex) == 452 && offsetof(ADULT_DATA_TRANSFER, WorkCode) == 456 &&
              offsetof(ADULT_DATA_TRANSFER, Eagle) == 460 && offsetof(ADULT_DATA_TRANSFER, PositionName) == 584 &&
              offsetof(ADULT_DATA_TRANSFER, PositionCode) == 704 &&
              offsetof(ADULT_DATA_TRANSFER, PositionSubCode) == 716 &&
              offsetof(ADULT_DATA_TRANSFER, PositionDate) == 728 && offsetof(ADULT_DATA_TRANSFER, HistoryName) == 764);
static_assert(offsetof(ADULT_DATA_TRANSFER, HistoryCode) == 1214 &&
              offsetof(ADULT_DATA_TRANSFER, HistorySubCode) == 1259 &&
              offsetof(ADULT_DATA_TRANSFER, HistoryFrom) == 1304 && offsetof(ADULT_DATA_TRANSFER, HistoryTo) == 1439 &&
              offsetof(ADULT_DATA_TRANSFER, TrainingCode) == 1574 &&
              offsetof(ADULT_DATA_TRANSFER, TrainingDate) == 2074 && offsetof(ADULT_DATA_TRANSFER, AwardName) == 2524 &&
              offsetof(ADULT_DATA_TRANSFER, AwardDate) == 3524 && offsetof(ADULT_DATA_TRANSFER, OAElection) == 3974 &&
              offsetof(ADULT_DATA_TRANSFER, OACallOut) == 3983 && offsetof(ADULT_DATA_TRANSFER, OAOrdeal) == 3992 &&
              offsetof(ADULT_DATA_TRANSFER, OABrotherhood) == 4001 && offsetof(ADULT_DATA_TRANSFER, OAVigil) == 4010 &&
              offsetof(ADULT_DATA_TRANSFER, OAVigilName) == 4019 && offsetof(ADULT_DATA_TRANSFER, OAPosition) == 4049 &&
              offsetof(ADULT_DATA_TRANSFER, OARemarks) == 4079 && offsetof(ADULT_DATA_TRANSFER, HasPosition) == 4159 &&
              offsetof(ADULT_DATA_TRANSFER, Registered) == 4160 && offsetof(ADULT_DATA_TRANSFER, Unused4161) == 4161);

constexpr int TRANSFER_MBC_BADGES = 136;

struct MBC_DATA_TRANSFER {
  TRANSFER_NAME Name;
  char BSAID[20];
  ADDRESS Address;
  char Unused181[1];
  PHONE_NUMBER Phone[4];
  char Email[59];
  char CertificationDate[9];
  char RecertificationDate[9];
  char Unused371[21];
  int32_t Sex;
  char UnitNumber[20];
  int32_t BadgeTaught[TRANSFER_MBC_BADGES];
  char OrientationDate[9];
  char YouthProtectionDate[9];
  char Unused978[5018];
};
static_assert(sizeof(MBC_DATA_TRANSFER) == 5996);
static_assert(offsetof(MBC_DATA_TRANSFER, BSAID) == 64 && offsetof(MBC_DATA_TRANSFER, Address) == 84 &&
              offsetof(MBC_DATA_TRANSFER, Phone) == 182 && offsetof(MBC_DATA_TRANSFER, Email) == 294 &&
              offsetof(MBC_DATA_TRANSFER, CertificationDate) == 353 &&
              offsetof(MBC_DATA_TRANSFER, RecertificationDate) == 362 && offsetof(MBC_DATA_TRANSFER, Sex) == 392 &&
              offsetof(MBC_DATA_TRANSFER, UnitNumber) == 396 && offsetof(MBC_DATA_TRANSFER, BadgeTaught) == 416 &&
              offsetof(MBC_DATA_TRANSFER, OrientationDate) == 960 &&
              offsetof(MBC_DATA_TRANSFER, YouthProtectionDate) == 969 && offsetof(MBC_DATA_TRANSFER, Unused978) == 978);

// One record of a transfer file. Create clears it and starts the file in
// the folder with it as record 0; Write and Read address record n. Failures
// are told by DataFile and leave the data undamaged.
template <class Layout, const char* FileName, int LastRecord>
class CTransferRecord : public Layout {
 public:
  CTransferRecord() { Reset(); }
  void Reset();
  bool Create(const CString& folder);
  bool Write(int record, const CString& folder);
  bool Read(int record, const CString& folder);
};

extern const char kUnitInfoTransferFile[];
extern const char kScoutDataTransferFile[];
extern const char kAdultDataTransferFile[];
extern const char kMBCDataTransferFile[];

// A full unit fits: scouts at index positions 1..250, adults at 1..500;
// record 0 of those two files stays empty. Counselors are 0..499.
using CUnitInfoTransfer = CTransferRecord<UNIT_INFO_TRANSFER, kUnitInfoTransferFile, 0>;
using CScoutDataTransfer = CTransferRecord<SCOUT_DATA_TRANSFER, kScoutDataTransferFile, 250>;
using CAdultDataTransfer = CTransferRecord<ADULT_DATA_TRANSFER, kAdultDataTransferFile, 500>;
using CMBCDataTransfer = CTransferRecord<MBC_DATA_TRANSFER, kMBCDataTransferFile, 499>;

// The unit word of unitLevel (0 Troop, 1 Team, 2 Post, 3 Crew, 4 Ship).
// An empty packageName takes "<word> <number> Transfer.xfr".
bool WriteDistrictTransfer(int unitLevel, CString unitNumber, CString exportDate, CString targetFolder,
                           CString packageName);
// An empty packageName takes "<own unit word> <unit number> MBC Transfer.xfr".
bool WriteDistrictMBCTransfer(CString targetFolder, CString packageName);

// The steps of WriteDistrictTransfer, each writing its file into TempFolder.
bool WriteUnitInfoTransfer(int unitLevel, CString unitNumber, CString exportDate);
bool WriteScoutDataTransfer();
bool WriteAdultDataTransfer(int unitLevel);

// Whether a scout (an adult) of the index belongs to one of the LDS unit
// groups "LDS_Troop", "LDS_Team" and "LDS_Crew". The global filters are left
// as they are.
bool ScoutsInLDSGroups();
bool AdultsInLDSGroups();
