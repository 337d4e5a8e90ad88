// The record layouts of the Kestrane edition's data files: plain structures
// of fixed-size fields, little-endian ints, zero-terminated texts, 9-byte
// dates. No record is scrambled or carries a version. Fields the conversions
// only copy are named after their offset (CarriedNNN); spare bytes are
// UnusedNNN and stay zero.
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"

// The record counts are one more than LastRecord in the file table: 250 scouts are records 0 to
// 249. They also size arrays inside the layouts, so changing one moves every field behind such an
// array and breaks the asserts.
constexpr int SCOUTS_KE = 250;
constexpr int ADULTS_KE = 250;
// Contacts and counselors must keep the same count, because CONTACT_INDEX_KE is sized by
// CONTACTS_KE and serves both.
constexpr int CONTACTS_KE = 200;
constexpr int COUNSELORS_KE = 200;
constexpr int ACTIVITIES_KE = 1000;
constexpr int FAMILIES_KE = 250;
constexpr int FAMILY_SCOUTS_KE = 10;
constexpr int LEADER_HISTORY_KE = 15;
constexpr int PARTIAL_BADGES_KE = 15;
constexpr int PARTIAL_ITEMS_KE = 50;
constexpr int EARNED_BADGES_KE = 136;
// 207 is 3 times 69; an assert below ADVANCEMENT_KE pins where item 69 of these dates begins.
constexpr int RANK_ITEMS_KE = 207;
constexpr int VENTURING_ITEMS_KE = 132;
constexpr int CATEGORIES_KE = 15;

using DATE_KE = char[9];

// Made of char arrays alone, so it has no padding and can stand at any offset. Each size includes
// the closing zero: First holds 15 characters, MiddleInitial a single one.
struct NAME_KE {
  char Title[5];
  char First[16];
  char MiddleInitial[2];
  char Last[20];
  char Suffix[5];
  char Nickname[16];
};
// The size asserts hold a structure to its bytes in the file: 5 + 16 + 2 + 20 + 5 + 16 is 64. A
// field that grows has to take its bytes from somewhere, or the build stops here.
static_assert(sizeof(NAME_KE) == 64);
// Offsets are checked as well because two changes that cancel out, one field longer and another
// shorter, would leave the size as it was and still shift the fields between them.
static_assert(offsetof(NAME_KE, First) == 5 && offsetof(NAME_KE, MiddleInitial) == 21 && offsetof(NAME_KE, Last) == 23 &&
              offsetof(NAME_KE, Suffix) == 43 && offsetof(NAME_KE, Nickname) == 48);

// Year needs 4-byte alignment, so a vehicle has to start at a multiple of 4. The texts behind it
// bring the total to 56, itself a multiple of 4, so two vehicles can follow each other without a
// gap.
struct VEHICLE_KE {
  int32_t Year;
  char SeatBelts[3];
  char Make[12];
  char Model[12];
  char License[10];
  char PerPerson[5];
  char PerAccident[5];
  char Property[5];
};
static_assert(sizeof(VEHICLE_KE) == 56);
static_assert(offsetof(VEHICLE_KE, Make) == 7 && offsetof(VEHICLE_KE, License) == 31 &&
              offsetof(VEHICLE_KE, Property) == 51);

// Member indexes: positions 1 to Count of Order hold record numbers in name
// order; the positions behind Count hold the free record numbers.
struct SCOUT_INDEX_KE {
  int32_t CurrentPosition;
  int32_t Count;
  // One slot more than there are scouts, because positions start at 1 and the last one is 250.
  // With a Count of 3, Order[1] to Order[3] are members and Order[4] to Order[250] are free record
  // numbers.
  int32_t Order[SCOUTS_KE + 1];
  int32_t Carried1012[SCOUTS_KE];
  int32_t Carried2012[SCOUTS_KE];
  int32_t Carried3012[SCOUTS_KE];
  int32_t Carried4012[SCOUTS_KE];
  int32_t Carried5012[SCOUTS_KE];
  // The name columns have exactly SCOUTS_KE rows, 0 to 249, unlike Order with its 251 slots; a
  // position of 250 is valid in Order but not here.
  char LastName[SCOUTS_KE][20];
  char FirstName[SCOUTS_KE][16];
  DATE_KE Carried15012[SCOUTS_KE];
  char Carried17262[SCOUTS_KE][10];
  char Unused19762[4098];
};
static_assert(sizeof(SCOUT_INDEX_KE) == 23860);
static_assert(offsetof(SCOUT_INDEX_KE, Order) == 8 && offsetof(SCOUT_INDEX_KE, Carried3012) == 3012 &&
              offsetof(SCOUT_INDEX_KE, LastName) == 6012 && offsetof(SCOUT_INDEX_KE, FirstName) == 11012 &&
              offsetof(SCOUT_INDEX_KE, Carried15012) == 15012 && offsetof(SCOUT_INDEX_KE, Carried17262) == 17262 &&
              offsetof(SCOUT_INDEX_KE, Unused19762) == 19762);

// Begins like the scout index, but with two carried int columns in place of five, so LastName
// starts at 3012 instead of 6012. The two structures can't stand in for each other beyond
// Carried2012.
struct ADULT_INDEX_KE {
  int32_t CurrentPosition;
  int32_t Count;
  int32_t Order[ADULTS_KE + 1];
  int32_t Carried1012[ADULTS_KE];
  int32_t Carried2012[ADULTS_KE];
  char LastName[ADULTS_KE][20];
  char FirstName[ADULTS_KE][16];
  char Carried12012[ADULTS_KE][10];
  char Unused14512[4096];
};
static_assert(sizeof(ADULT_INDEX_KE) == 18608);
static_assert(offsetof(ADULT_INDEX_KE, LastName) == 3012 && offsetof(ADULT_INDEX_KE, FirstName) == 8012 &&
              offsetof(ADULT_INDEX_KE, Carried12012) == 12012 && offsetof(ADULT_INDEX_KE, Unused14512) == 14512);

// The point-of-contact and counselor indexes share one shape.
struct CONTACT_INDEX_KE {
  int32_t CurrentPosition;
  int32_t Count;
  // 201 slots for positions 1 to 200; 8 + 201 * 4 puts Category at 812.
  int32_t Order[CONTACTS_KE + 1];
  int32_t Category[CONTACTS_KE];  // contacts: the record's category; counselors: 1
  char LastName[CONTACTS_KE][20];
  char FirstName[CONTACTS_KE][16];
  int32_t Carried8812;  // counselors: 1 after Reset
  char Unused8816[1020];
};
static_assert(sizeof(CONTACT_INDEX_KE) == 9836);
static_assert(offsetof(CONTACT_INDEX_KE, Category) == 812 && offsetof(CONTACT_INDEX_KE, LastName) == 1612 &&
              offsetof(CONTACT_INDEX_KE, FirstName) == 5612 && offsetof(CONTACT_INDEX_KE, Carried8812) == 8812);

// Has neither a count nor an order: whether a family record is taken shows only in its own flag,
// so finding a free one means looking through the flags.
struct PARENT_INDEX_KE {
  int32_t InUse[FAMILIES_KE];  // 1 when the family record is used
};
static_assert(sizeof(PARENT_INDEX_KE) == 1000);

// One scout per record. Arrays of the same length and prefix belong together by index: entry 2 of
// the prior units is PriorFrom[2], PriorTo[2], PriorLevel[2], PriorCouncil[2] and PriorUnit[2], so
// moving an entry means moving it in each of them.
struct SCOUT_DATA_KE {
  NAME_KE Name;
  PHONE_NUMBER Phone1;
  PHONE_NUMBER Phone2;
  char Email[50];
  DATE_KE BirthDate;
  char SSN[12];
  char Grade[3];
  char School[30];
  DATE_KE CubScoutFrom;
  DATE_KE CubScoutTo;
  char Unused242[102];
  // The scout's side of the family tie; PARENT_DATA_KE keeps its own list in Scouts. Renumbering
  // records has to reach both sides.
  int32_t FamilyRecord;
  int32_t Sex;
  int32_t HighestCubBadge;
  int32_t BoysLife;
  int32_t Carried360;  // 1 after Reset
  int32_t Carried364;
  int32_t PhotoType;
  char Unused372[212];
  char MemberId[20];
  char Carried604[20];
  DATE_KE JoinedUnit;
  DATE_KE PriorFrom[4];
  DATE_KE PriorTo[4];
  char PriorLevel[4][5];
  char PriorCouncil[4][6];
  char PriorUnit[4][4];
  // The texts end at 765, and an int32_t has to start at a multiple of 4. Spelling out the 3 bytes
  // up to 768 makes them a field that can be kept at zero, where compiler padding would have no
  // dependable content.
  char Unused765[3];
  int32_t PositionCode[2];
  int32_t PositionValue[2];
  char PositionName[2][20];
  DATE_KE PositionDate[2];
  char Unused842[2];
  // This array exists only in the scout's history; the adult record has the position, start and
  // end of its 15 entries without a value.
  int32_t LeaderValue[LEADER_HISTORY_KE];
  char LeaderPosition[LEADER_HISTORY_KE][20];
  DATE_KE LeaderStart[LEADER_HISTORY_KE];
  DATE_KE LeaderEnd[LEADER_HISTORY_KE];
  char Unused1474[2];
  char EmergencyContact[30];
  char EmergencyPhone[20];
  char Doctor[30];
  char DoctorPhone[20];
  char Insurance[30];
  char Policy[20];
  DATE_KE ExamDate1;
  DATE_KE ExamDate2;
  DATE_KE ExamDate3;
  char Allergies[70];
  char OtherMedical[150];
  // The length of 1003 also does the aligning: 1873 + 1003 is 2876, a multiple of 4, so HealthForm
  // follows without spare bytes.
  char SpecialNeeds[1003];
  int32_t HealthForm;
  int32_t SpecialNeedsCode;
  // Takes 136 bytes, from 2884 to 3020. The type comes from the shared record parts, so a change
  // to it there would show up in the asserts on Remarks and on the size.
  OLD_OTHER_FIELDS OtherFields;
  char Remarks[400];
};
static_assert(sizeof(SCOUT_DATA_KE) == 3420);
static_assert(offsetof(SCOUT_DATA_KE, Email) == 120 && offsetof(SCOUT_DATA_KE, CubScoutTo) == 233 &&
              offsetof(SCOUT_DATA_KE, FamilyRecord) == 344 && offsetof(SCOUT_DATA_KE, PhotoType) == 368 &&
              offsetof(SCOUT_DATA_KE, MemberId) == 584 && offsetof(SCOUT_DATA_KE, PriorUnit) == 749 &&
              offsetof(SCOUT_DATA_KE, PositionCode) == 768 && offsetof(SCOUT_DATA_KE, PositionDate) == 824 &&
              offsetof(SCOUT_DATA_KE, LeaderValue) == 844 && offsetof(SCOUT_DATA_KE, LeaderPosition) == 904 &&
              offsetof(SCOUT_DATA_KE, LeaderStart) == 1204 && offsetof(SCOUT_DATA_KE, LeaderEnd) == 1339 &&
              offsetof(SCOUT_DATA_KE, EmergencyContact) == 1476 && offsetof(SCOUT_DATA_KE, ExamDate1) == 1626 &&
              offsetof(SCOUT_DATA_KE, SpecialNeeds) == 1873 && offsetof(SCOUT_DATA_KE, HealthForm) == 2876 &&
              offsetof(SCOUT_DATA_KE, OtherFields) == 2884 && offsetof(SCOUT_DATA_KE, Remarks) == 3020);

// One relative within a family record. It is no file record of its own and is reached through
// PARENT_DATA_KE, which holds three of them.
struct PERSON_KE {
  NAME_KE Name;
  PHONE_NUMBER Phone1;
  PHONE_NUMBER Phone2;
  PHONE_NUMBER Phone3;
  char Email[50];
  char SSN[12];
  char DriversLicense[20];
  char LicenseState[3];
  char Employer[30];
  char Occupation[30];
  char Unused293[3];
  int32_t Relation;
  int32_t Guardian;
  int32_t Sex;
  int32_t Carried308;
  int32_t Carried312;
  // Record numbers of the same person in AdultData, POCData and MBCData, or -1 for none. Record 0
  // is a valid target, so zeroing a relative doesn't clear its links but points them at the first
  // record.
  int32_t AdultLink;
  int32_t POCLink;
  int32_t MBCLink;
};
static_assert(sizeof(PERSON_KE) == 328);
static_assert(offsetof(PERSON_KE, Email) == 148 && offsetof(PERSON_KE, Employer) == 233 &&
              offsetof(PERSON_KE, Relation) == 296 && offsetof(PERSON_KE, AdultLink) == 316);

// A family with two relatives sharing home, phone and addresses, and a third one who has a
// separate phone, spouse, remarks and addresses. Relative3 therefore stands apart from the first
// two at 992 and can't be reached by stepping on from Relative2.
struct PARENT_DATA_KE {
  PERSON_KE Relative1;
  PERSON_KE Relative2;
  PHONE_NUMBER HomePhone;
  VEHICLE_KE Vehicle1;
  VEHICLE_KE Vehicle2;
  ADDRESS HomeAddress;
  ADDRESS MailingAddress;
  // Two addresses of 97 bytes end at 990; the 2 bytes bring Relative3, which contains ints, to
  // 992.
  char Unused990[2];
  PERSON_KE Relative3;
  PHONE_NUMBER Relative3HomePhone;
  char Relative3Spouse[16];
  char Relative3Remarks[80];
  ADDRESS Relative3Address;
  ADDRESS Relative3MailingAddress;
  char Unused1638[2];
  VEHICLE_KE Vehicle3;
  int32_t ScoutCount;
  // Room for 10 scouts, so ScoutCount must stay within 0 to 10 before it is used as a loop limit.
  int32_t Scouts[FAMILY_SCOUTS_KE];
  int32_t RecordNumber;
  // The dates stand outside PERSON_KE, so copying or clearing a relative leaves its date behind:
  // entry 0, 1 or 2 has to be handled along with it.
  DATE_KE Carried1744[3];  // a date of each relative
  char Unused1771[101];
};
static_assert(sizeof(PARENT_DATA_KE) == 1872);
static_assert(offsetof(PARENT_DATA_KE, HomePhone) == 656 && offsetof(PARENT_DATA_KE, Vehicle1) == 684 &&
              offsetof(PARENT_DATA_KE, HomeAddress) == 796 && offsetof(PARENT_DATA_KE, Relative3) == 992 &&
              offsetof(PARENT_DATA_KE, Relative3Spouse) == 1348 && offsetof(PARENT_DATA_KE, Relative3Address) == 1444 &&
              offsetof(PARENT_DATA_KE, Vehicle3) == 1640 && offsetof(PARENT_DATA_KE, ScoutCount) == 1696 &&
              offsetof(PARENT_DATA_KE, RecordNumber) == 1740 && offsetof(PARENT_DATA_KE, Carried1744) == 1744);

// The four current positions, cleared together.
struct ADULT_POSITIONS_KE {
  int32_t PositionCode[4];
  int32_t PositionPatrol[4];
  char PositionName[4][25];
  DATE_KE PositionDate[4];
};
static_assert(sizeof(ADULT_POSITIONS_KE) == 168);

// Follows the pattern of SCOUT_DATA_KE, but most shared fields lie at other offsets and some
// differ in length, such as 8 prior units against 4. Copy between the two field by field, never as
// a block.
struct ADULT_DATA_KE {
  NAME_KE Name;
  char Spouse[16];
  ADDRESS HomeAddress;
  ADDRESS MailingAddress;
  PHONE_NUMBER Phones[4];
  char Email[50];
  DATE_KE BirthDate;
  char SSN[12];
  DATE_KE JoinedUnit;
  DATE_KE BecameLeader;
  DATE_KE EagleDate;
  char DriversLicense[20];
  char LicenseState[3];
  char Employer[30];
  char Occupation[30];
  char Unused567[101];
  VEHICLE_KE Vehicle1;
  VEHICLE_KE Vehicle2;
  int32_t Sex;
  int32_t HighestRank;
  int32_t OccupationType;
  // RelativeLink, POCLink and MBCLink tie the adult to the same person's other records, with -1
  // for no link. The contact and counselor layouts hold links back, so deleting or moving a record
  // touches both ends.
  int32_t RelativeLink;
  int32_t POCLink;
  int32_t MBCLink;
  int32_t Carried804;
  int32_t BoysLife;
  int32_t Carried812;
  int32_t PhotoType;
  char Unused820[212];
  char MemberId[20];
  char Carried1052[20];
  DATE_KE PriorFrom[8];
  DATE_KE PriorTo[8];
  char PriorLevel[8][5];
  char PriorCouncil[8][6];
  char PriorUnit[8][4];
  // The only nested block with ints in this stretch; PriorUnit ends at 1304 + 32, or 1336, so it
  // is aligned without spare bytes.
  ADULT_POSITIONS_KE Positions;
  char LeaderPosition[LEADER_HISTORY_KE][20];
  DATE_KE LeaderStart[LEADER_HISTORY_KE];
  DATE_KE LeaderEnd[LEADER_HISTORY_KE];
  char TrainingName[30][30];
  DATE_KE TrainingDate[30];
  // Flag, name and date of an award share one index, 0 to 29. Training has 30 entries too but is a
  // separate list, without a flag.
  int32_t AwardFlag[30];
  char AwardName[30][20];
  DATE_KE AwardDate[30];
  char Unused4234[2];
  char EmergencyContact[30];
  char EmergencyPhone[20];
  char Doctor[30];
  char DoctorPhone[20];
  char Insurance[30];
  char Policy[20];
  DATE_KE ExamDate1;
  DATE_KE ExamDate2;
  DATE_KE ExamDate3;
  char Allergies[70];
  char OtherMedical[150];
  char SpecialNeeds[1003];
  int32_t HealthForm;
  int32_t SpecialNeedsCode;
  OLD_OTHER_FIELDS OtherFields;
  char Remarks[400];
};
static_assert(sizeof(ADULT_DATA_KE) == 6180);
static_assert(offsetof(ADULT_DATA_KE, Phones) == 274 && offsetof(ADULT_DATA_KE, Email) == 386 &&
              offsetof(ADULT_DATA_KE, EagleDate) == 475 && offsetof(ADULT_DATA_KE, Occupation) == 537 &&
              offsetof(ADULT_DATA_KE, Vehicle1) == 668 && offsetof(ADULT_DATA_KE, Sex) == 780 &&
              offsetof(ADULT_DATA_KE, RelativeLink) == 792 && offsetof(ADULT_DATA_KE, PhotoType) == 816 &&
              offsetof(ADULT_DATA_KE, MemberId) == 1032 && offsetof(ADULT_DATA_KE, PriorFrom) == 1072 &&
              offsetof(ADULT_DATA_KE, PriorUnit) == 1304 && offsetof(ADULT_DATA_KE, Positions) == 1336 &&
              offsetof(ADULT_DATA_KE, LeaderPosition) == 1504 && offsetof(ADULT_DATA_KE, TrainingName) == 2074 &&
              offsetof(ADULT_DATA_KE, AwardFlag) == 3244 && offsetof(ADULT_DATA_KE, AwardDate) == 3964 &&
              offsetof(ADULT_DATA_KE, EmergencyContact) == 4236 && offsetof(ADULT_DATA_KE, SpecialNeeds) == 4633 &&
              offsetof(ADULT_DATA_KE, OtherFields) == 5644 && offsetof(ADULT_DATA_KE, Remarks) == 5780);

// One point of contact per record. Category counts from 1, so a use as an index into a list that
// starts at 0 has to subtract 1: category 1 is entry 0.
struct POC_DATA_KE {
  NAME_KE Name;
  char Spouse[16];
  ADDRESS Address;
  // Name, spouse and address end at 177; this byte puts Phones at 178, as the file has it.
  char Unused177[1];
  PHONE_NUMBER Phones[4];
  char Email[50];
  char Website[30];
  char Position[30];
  char Employer[30];
  char Remarks[400];
  char Unused830[2];
  int32_t Category;  // counted from 1
  char Skills[4][15];
  // The same person's relative, adult and counselor records. The set check wants AdultLink within
  // 0 to 249 and MBCLink within 0 to 199, or -1.
  int32_t RelativeLink;
  int32_t AdultLink;
  int32_t MBCLink;
  char Unused908[256];
};
static_assert(sizeof(POC_DATA_KE) == 1164);
static_assert(offsetof(POC_DATA_KE, Phones) == 178 && offsetof(POC_DATA_KE, Remarks) == 430 &&
              offsetof(POC_DATA_KE, Category) == 832 && offsetof(POC_DATA_KE, RelativeLink) == 896);

// One counselor per record. It has no spouse, so the address starts 16 bytes sooner than in
// POC_DATA_KE and nothing behind Name lies at the same offset in both.
struct MBC_DATA_KE {
  NAME_KE Name;
  ADDRESS Address;
  char Unused161[1];
  PHONE_NUMBER Phones[4];
  char Email[50];
  char Remarks[80];
  // 30 entries of 4 bytes, which puts RelativeLink at 404 + 120, or 524.
  int32_t BadgesTaught[30];
  int32_t RelativeLink;
  int32_t AdultLink;
  int32_t POCLink;
  int32_t Carried536;
  char Carried540[252];
};
static_assert(sizeof(MBC_DATA_KE) == 792);
static_assert(offsetof(MBC_DATA_KE, Phones) == 162 && offsetof(MBC_DATA_KE, BadgesTaught) == 404 &&
              offsetof(MBC_DATA_KE, RelativeLink) == 524 && offsetof(MBC_DATA_KE, Carried540) == 540);

// The advancement of one scout. Partial badges, earned badges, training and awards are separate
// lists, each spread over arrays that share an index.
struct ADVANCEMENT_KE {
  int32_t PartialBadge[PARTIAL_BADGES_KE];
  // The first index is the partial badge, the second its item. Entry [2][3] is int 2 * 50 + 3, or
  // 103, of the block, at offset 60 + 412, or 472.
  int32_t PartialReqs[PARTIAL_BADGES_KE][PARTIAL_ITEMS_KE];
  char PartialCounselor[PARTIAL_BADGES_KE][50];
  DATE_KE PartialStart[PARTIAL_BADGES_KE];
  DATE_KE PartialEnd[PARTIAL_BADGES_KE];
  // EarnedDate has the same 136 entries but lies more than 3000 bytes further on, at 7851;
  // removing a badge by shifting the list must shift both.
  int32_t EarnedBadge[EARNED_BADGES_KE];
  int32_t Carried4624;
  int32_t EagleRulesOff;
  int32_t Carried4632;
  int32_t Carried4636[EARNED_BADGES_KE];
  int32_t Carried5180[EARNED_BADGES_KE];
  char Unused5724[4];
  int32_t Carried5728[30];
  char Unused5848[4];
  int32_t Carried5852[30];
  char Unused5972[4];
  int32_t RankRules[3];
  // 207 dates of 9 bytes fill 5988 to 7851. Item 69 starts at 5988 + 69 * 9, or 6609, which the
  // assert below checks separately.
  DATE_KE RankReqDate[RANK_ITEMS_KE];
  DATE_KE EarnedDate[EARNED_BADGES_KE];
  char TrainingName[20][20];
  DATE_KE TrainingDate[20];
  char Unused9655[1];
  // 80 awards here against 30 in the adult record, so a loop limit taken from one doesn't fit the
  // other.
  int32_t AwardFlag[80];
  char AwardName[80][20];
  DATE_KE AwardDate[80];
  char Notes[400];
  DATE_KE DutyToGodDate[30];
  char Unused12966[230];
};
static_assert(sizeof(ADVANCEMENT_KE) == 13196);
static_assert(offsetof(ADVANCEMENT_KE, PartialCounselor) == 3060 && offsetof(ADVANCEMENT_KE, PartialEnd) == 3945 &&
              offsetof(ADVANCEMENT_KE, EarnedBadge) == 4080 && offsetof(ADVANCEMENT_KE, EagleRulesOff) == 4628 &&
              offsetof(ADVANCEMENT_KE, Carried5180) == 5180 && offsetof(ADVANCEMENT_KE, Carried5852) == 5852 &&
              offsetof(ADVANCEMENT_KE, RankRules) == 5976 && offsetof(ADVANCEMENT_KE, RankReqDate) == 5988 &&
              offsetof(ADVANCEMENT_KE, RankReqDate) + 69 * 9 == 6609 && offsetof(ADVANCEMENT_KE, EarnedDate) == 7851 &&
              offsetof(ADVANCEMENT_KE, TrainingName) == 9075 && offsetof(ADVANCEMENT_KE, AwardFlag) == 9656 &&
              offsetof(ADVANCEMENT_KE, AwardName) == 9976 && offsetof(ADVANCEMENT_KE, AwardDate) == 11576 &&
              offsetof(ADVANCEMENT_KE, Notes) == 12296 && offsetof(ADVANCEMENT_KE, DutyToGodDate) == 12696 &&
              offsetof(ADVANCEMENT_KE, Unused12966) == 12966);

// Both lists of 8 ints are set off by 4 spare bytes. An int needs no such gap, so these bytes are
// there for the file's offsets and can't be dropped.
struct VENTURE_KE {
  int32_t Carried0;
  char Unused4[4];
  int32_t Carried8[8];
  char Unused40[4];
  int32_t Carried44[8];
  // 132 dates of 9 bytes, or 1188, run from 76 to 1264, where DutyToGodItem begins.
  DATE_KE AwardReqDate[VENTURING_ITEMS_KE];
  char DutyToGodItem[284];
  DATE_KE QuestDate[11];
  char Unused1647[1];
  int32_t Carried1648;
  int32_t Carried1652;
  char Unused1656[100];
};
static_assert(sizeof(VENTURE_KE) == 1756);
static_assert(offsetof(VENTURE_KE, Carried44) == 44 && offsetof(VENTURE_KE, AwardReqDate) == 76 &&
              offsetof(VENTURE_KE, DutyToGodItem) == 1264 && offsetof(VENTURE_KE, QuestDate) == 1548 &&
              offsetof(VENTURE_KE, Carried1648) == 1648);

// Each table has 10 rows, as many as USER_LIST_KE has fundraiser definitions, and the quantities
// have 12 columns, as many as a definition has products. The payments have 5 columns, so the two
// column ranges don't mix.
struct FUNDRAISER_KE {
  DATE_KE PaymentDate[10][5];
  // 50 dates of 9 bytes end at 450, and the amounts need a multiple of 4, here 452.
  char Unused450[2];
  int32_t PaymentAmount[10][5];
  int32_t Quantity1[10][12];
  int32_t Quantity2[10][12];
  int32_t Carried1612[10][12];
};
static_assert(sizeof(FUNDRAISER_KE) == 2092);
static_assert(offsetof(FUNDRAISER_KE, PaymentAmount) == 452 && offsetof(FUNDRAISER_KE, Quantity1) == 652 &&
              offsetof(FUNDRAISER_KE, Quantity2) == 1132 && offsetof(FUNDRAISER_KE, Carried1612) == 1612);

// One layout for both files of the paired row. Kind, in the last 4 bytes, has to agree with the
// kind passed to ReadRecordKE and WriteRecordKE, since nothing else in the record tells a scout's
// from an adult's.
struct OA_KE {
  DATE_KE OADates[5];
  char OAPosition[20];
  DATE_KE OAPositionDate;
  char VigilName[30];
  char Remarks[80];
  char OAHistoryPosition[6][20];
  DATE_KE OAHistoryFrom[6];
  DATE_KE OAHistoryTo[6];
  char Unused412[252];
  int32_t Kind;  // 0 "ScoutOA", 1 "AdultOA"
};
static_assert(sizeof(OA_KE) == 668);
static_assert(offsetof(OA_KE, VigilName) == 74 && offsetof(OA_KE, OAHistoryPosition) == 184 &&
              offsetof(OA_KE, OAHistoryTo) == 358 && offsetof(OA_KE, Kind) == 664);

// The whole activity file is this one record, with a column per field: activity 7 is Type[7],
// Date[7], Time[7] and so on. Changing one activity means reading and writing all 122704 bytes,
// and a copy of an activity has to visit each column.
struct ACTIVITY_KE {
  int32_t CurrentPosition;
  char Type[ACTIVITIES_KE][10];
  DATE_KE Date[ACTIVITIES_KE];
  char Time[ACTIVITIES_KE][12];
  char Location[ACTIVITIES_KE][20];
  char Remarks[ACTIVITIES_KE][35];
  int32_t UnitLevel[ACTIVITIES_KE];
  int32_t Amount[ACTIVITIES_KE];
  int32_t OnCalendar[ACTIVITIES_KE];
  int32_t CabinCamp[ACTIVITIES_KE];
  int32_t SummerCamp[ACTIVITIES_KE];
  int32_t RankCredit[ACTIVITIES_KE];
  int32_t Count;
  // 1001 slots for 1000 activities, the same extra slot as in the member indexes; 110008 + 4004
  // gives 114012.
  int32_t Order[ACTIVITIES_KE + 1];
  char Unused114012[8692];
};
static_assert(sizeof(ACTIVITY_KE) == 122704);
static_assert(offsetof(ACTIVITY_KE, Date) == 10004 && offsetof(ACTIVITY_KE, Time) == 19004 &&
              offsetof(ACTIVITY_KE, Location) == 31004 && offsetof(ACTIVITY_KE, Remarks) == 51004 &&
              offsetof(ACTIVITY_KE, UnitLevel) == 86004 && offsetof(ACTIVITY_KE, RankCredit) == 106004 &&
              offsetof(ACTIVITY_KE, Count) == 110004 && offsetof(ACTIVITY_KE, Order) == 110008 &&
              offsetof(ACTIVITY_KE, Unused114012) == 114012);

// The long text of an activity, kept in a file with records 0 to 999 instead of a column in
// ACTIVITY_KE. Up to 511 characters fit before the closing zero.
struct ACTIVITY_DESC_KE {
  char Description[512];
};
static_assert(sizeof(ACTIVITY_DESC_KE) == 512);

// A mark of 0 is absent, -42 does not count, anything else attended.
struct ATTEND_KE {
  // Testing for nonzero alone would count -42 as present. The marks 1, 0, -42 and 5 mean two who
  // attended.
  int32_t Scout[SCOUTS_KE];
  int32_t Adult[ADULTS_KE];
};
static_assert(sizeof(ATTEND_KE) == 2000);

// A single record with the totals of all members. The member is the first index and the category
// the second: ScoutTotals[2][3] is int 2 * 15 + 3, or 33, at offset 132.
struct ACTIVITY_TOTALS_KE {
  int32_t ScoutTotals[SCOUTS_KE][CATEGORIES_KE];
  int32_t AdultTotals[ADULTS_KE][CATEGORIES_KE];
  // Here the scout is the second index, the reverse of ScoutTotals, and the same goes for
  // Carried39150. Clearing one scout takes a step through all 9 rows and all 3 date rows.
  int32_t Carried30000[9][SCOUTS_KE];
  char TypeName[CATEGORIES_KE][10];
  DATE_KE Carried39150[3][SCOUTS_KE];
};
static_assert(sizeof(ACTIVITY_TOTALS_KE) == 45900);
static_assert(offsetof(ACTIVITY_TOTALS_KE, AdultTotals) == 15000 && offsetof(ACTIVITY_TOTALS_KE, Carried30000) == 30000 &&
              offsetof(ACTIVITY_TOTALS_KE, TypeName) == 39000 && offsetof(ACTIVITY_TOTALS_KE, Carried39150) == 39150);

// A single record for the whole unit, mixing ints, texts, addresses and a vehicle. The spare bytes
// before the phones, the vehicle-free gaps and the int blocks keep the fields at the offsets
// listed below.
struct UNIT_INFO_KE {
  int32_t Carried0[8];
  int32_t Carried32;
  int32_t Carried36;
  int32_t UnitType;
  int32_t MeetingDay;
  int32_t MeetingFrequency;
  int32_t SpecialNeedsCode;
  // One entry for each possible scout, 0 to 249, so it has to be kept in step when scouts are
  // renumbered.
  int32_t Patrol[SCOUTS_KE];
  char Unused1056[6];
  char Reserved1062[30];
  char Council[30];
  char CouncilNumber[5];
  char District[30];
  DATE_KE CharterDate;
  DATE_KE CharterExpiration;
  char MailRecipient[30];
  ADDRESS MailAddress;
  char Unused1302[40];
  ADDRESS CharterOrgAddress;
  char Unused1439[1];
  PHONE_NUMBER CharterOrgPhone;
  char MeetingPlace[40];
  ADDRESS MeetingAddress;
  char Unused1605[1];
  PHONE_NUMBER MeetingPhone;
  char MeetingTime[10];
  char Website[80];
  VEHICLE_KE UnitVehicle;
  char Remarks[200];
  char SpecialNeeds[1100];
  char UnitAwardName[20][20];
  DATE_KE UnitAwardDate[20];
  // 25 names but only 24 rows in the two award tables: a loop over the names has to leave out
  // index 24 when it turns to the awards.
  char PatrolName[25][20];
  char PatrolAwardName[24][10][20];
  DATE_KE PatrolAwardDate[24][10];
  char OALodge[40];
  char Carried11160[8];
  char LocationCity[20];
  char LocationState[3];
  char LocationZip[11];
  char Country[3];
  char LocationAreaCode[5];
  char AdultFieldLabel[4][15];
  char Carried11270[4][15];
  char ScoutFieldLabel[4][15];
  char Carried11390[4][15];
  char Unused11450[2];
  int32_t ReportOptions[7];
  // A lone char at 11480; the 3 bytes behind it bring PhotoType to 11484.
  char Carried11480;
  char Unused11481[3];
  int32_t PhotoType;
  char County[30];
  char CharterOrg[262];
};
static_assert(sizeof(UNIT_INFO_KE) == 11780);
static_assert(offsetof(UNIT_INFO_KE, Patrol) == 56 && offsetof(UNIT_INFO_KE, Council) == 1092 &&
              offsetof(UNIT_INFO_KE, MailAddress) == 1205 && offsetof(UNIT_INFO_KE, CharterOrgAddress) == 1342 &&
              offsetof(UNIT_INFO_KE, CharterOrgPhone) == 1440 && offsetof(UNIT_INFO_KE, MeetingAddress) == 1508 &&
              offsetof(UNIT_INFO_KE, MeetingPhone) == 1606 && offsetof(UNIT_INFO_KE, UnitVehicle) == 1724 &&
              offsetof(UNIT_INFO_KE, SpecialNeeds) == 1980 && offsetof(UNIT_INFO_KE, UnitAwardName) == 3080 &&
              offsetof(UNIT_INFO_KE, PatrolName) == 3660 && offsetof(UNIT_INFO_KE, PatrolAwardName) == 4160 &&
              offsetof(UNIT_INFO_KE, PatrolAwardDate) == 8960 && offsetof(UNIT_INFO_KE, OALodge) == 11120 &&
              offsetof(UNIT_INFO_KE, Country) == 11202 && offsetof(UNIT_INFO_KE, AdultFieldLabel) == 11210 &&
              offsetof(UNIT_INFO_KE, ScoutFieldLabel) == 11330 && offsetof(UNIT_INFO_KE, ReportOptions) == 11452 &&
              offsetof(UNIT_INFO_KE, Carried11480) == 11480 && offsetof(UNIT_INFO_KE, PhotoType) == 11484 &&
              offsetof(UNIT_INFO_KE, CharterOrg) == 11518);

// Fees and counts come first as 20 ints in 80 bytes, then short texts. The texts need no
// alignment, so the spare byte that starts them at 81 rather than 80 matters only for matching the
// file.
struct RECHARTER_INFO_KE {
  int32_t RegistrationFee;
  int32_t TransferFee;
  int32_t BoysLifeFee;
  int32_t UnitFee;
  int32_t AdultsPaid;
  int32_t AdultsTransferred;
  int32_t Carried24[2];
  int32_t AdultsBoysLife;
  int32_t ScoutsPaid;
  int32_t ScoutsTransferred;
  int32_t Carried44;
  int32_t ScoutsBoysLife;
  int32_t Carried52[7];
  char Unused80[1];
  char Carried81[9];
  char Carried90[9];
  char Carried99[9];
  char Carried108[5];
  char Carried113[3];
  char Carried116[9];
  char Carried125[9];
  char Carried134[10];
};
static_assert(sizeof(RECHARTER_INFO_KE) == 144);
static_assert(offsetof(RECHARTER_INFO_KE, ScoutsBoysLife) == 48 && offsetof(RECHARTER_INFO_KE, Carried81) == 81 &&
              offsetof(RECHARTER_INFO_KE, Carried134) == 134);

// Two list sizes meet here: the int lists at the front have 8 entries, the names and the fields
// behind them 10. An index valid for ProfileName can be past the end of SatelliteOpen.
struct PROFILE_LIST_KE {
  int32_t Carried0[8];
  char Unused32[4];
  int32_t SatelliteOpen[8];
  char Unused68[4];
  char ProfileName[10][20];
  char Carried272[10][100];
  // Zero is not the empty value here, so clearing the record by filling it with zeros isn't the
  // same as Reset.
  int32_t Carried1272[10];  // -1 after Reset
  char Unused1312[40];
};
static_assert(sizeof(PROFILE_LIST_KE) == 1352);
static_assert(offsetof(PROFILE_LIST_KE, SatelliteOpen) == 36 && offsetof(PROFILE_LIST_KE, ProfileName) == 72 &&
              offsetof(PROFILE_LIST_KE, Carried1272) == 1272);

struct PROFILE_KE {
  int32_t IsMaster;
  int32_t Carried4[8];
  char ProfileName[20];
};
static_assert(sizeof(PROFILE_KE) == 56);

// One fundraiser definition; product i is Product[i], ProductCost[i] and ProductPrice[i]. At 380
// bytes, a multiple of 4, ten of them fill exactly 3800 bytes in USER_LIST_KE.
struct FUNDRAISER_DEF_KE {
  char Name[21];
  char Product[12][21];
  char Unused273[3];
  int32_t ProductCost[12];
  int32_t ProductPrice[12];
  int32_t IsDefault;
  int32_t Carried376;
};
static_assert(sizeof(FUNDRAISER_DEF_KE) == 380);
static_assert(offsetof(FUNDRAISER_DEF_KE, ProductCost) == 276 && offsetof(FUNDRAISER_DEF_KE, IsDefault) == 372);

constexpr int LIST_POSITIONS_KE = 50;
constexpr int REQUIREMENT_LISTS_KE = 200;

// The lists the user can edit, all in a single record of 70924 bytes, better held in static or
// heap memory than on a small stack.
struct USER_LIST_KE {
  // 21 names against 20 flags in POCCategoryFlag, so index 20 has a name and no flag.
  char POCCategory[21][35];
  char POCCategoryFlag[20][2];
  char Carried775[20][20];
  char AdultAward[40][20];
  char AdultCourse[20][30];
  // The position, its code and its number share an index from 0 to 49. Sorting or deleting has to
  // treat the three arrays alike.
  char AdultPosition[LIST_POSITIONS_KE][20];
  char AdultPositionCode[LIST_POSITIONS_KE][3];
  char AdultPositionNumber[LIST_POSITIONS_KE][3];
  char ScoutAward[40][20];
  char ScoutCourse[20][20];
  char ScoutPosition[LIST_POSITIONS_KE][20];
  char Unused6075[1];
  int32_t ScoutPositionCredit[LIST_POSITIONS_KE];
  char ActivityType[CATEGORIES_KE][10];
  char ActivityUnit[CATEGORIES_KE][8];
  char Unused6546[2];
  int32_t ActivityCredit[CATEGORIES_KE];
  FUNDRAISER_DEF_KE FundraiserDef[10];
  int32_t Carried10408;
  char Unused10412[210];
  // 200 texts of up to 299 characters. Text 3 starts at 10622 + 3 * 300, or 11522; the block ends
  // at 70622.
  char RequirementList[REQUIREMENT_LISTS_KE][300];
  char Unused70622[302];
};
static_assert(sizeof(USER_LIST_KE) == 70924);
static_assert(offsetof(USER_LIST_KE, POCCategoryFlag) == 735 && offsetof(USER_LIST_KE, AdultAward) == 1175 &&
              offsetof(USER_LIST_KE, AdultCourse) == 1975 && offsetof(USER_LIST_KE, AdultPosition) == 2575 &&
              offsetof(USER_LIST_KE, AdultPositionCode) == 3575 && offsetof(USER_LIST_KE, ScoutAward) == 3875 &&
              offsetof(USER_LIST_KE, ScoutCourse) == 4675 && offsetof(USER_LIST_KE, ScoutPosition) == 5075 &&
              offsetof(USER_LIST_KE, ScoutPositionCredit) == 6076 && offsetof(USER_LIST_KE, ActivityType) == 6276 &&
              offsetof(USER_LIST_KE, ActivityUnit) == 6426 && offsetof(USER_LIST_KE, ActivityCredit) == 6548 &&
              offsetof(USER_LIST_KE, FundraiserDef) == 6608 && offsetof(USER_LIST_KE, Carried10408) == 10408 &&
              offsetof(USER_LIST_KE, RequirementList) == 10622 && offsetof(USER_LIST_KE, Unused70622) == 70622);
