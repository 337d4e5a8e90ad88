// The record layouts of the 2005 edition's data files: plain structures of
// fixed-size fields, little-endian ints, zero-terminated texts, 9-byte dates.
// Fields the conversions neither read nor write are named after their offset
// (UnusedNNN, kept zero; CarriedNNN, copied as they stand).
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"

// These limits are array lengths inside the stored records, so they belong to the file format.
// Raising SCOUTS05 to 251 would move fields in the scout index, attendance, totals and unit
// records, and their size assertions would stop the build.
constexpr int SCOUTS05 = 250;
constexpr int ADULTS05 = 500;
constexpr int ACTIVITIES05 = 2000;
constexpr int EAGLES05 = 1000;
// Shared by the scout and adult records: both keep parallel arrays of this length for past
// positions, where one index selects the title, start and end date of the same entry.
constexpr int LEADER_HISTORY05 = 15;
constexpr int PARTIAL_BADGES05 = 15;
// Sizes both the earned badge arrays of ADVANCEMENT05 and the Badges array of MBC_DATA05, so a
// change here moves fields in two different files.
constexpr int EARNED_BADGES05 = 136;
// Common length of the training and award lists in the adult, advancement and unit records; in
// UNIT_INFO05 it is also the second dimension of the patrol award tables.
constexpr int LIST_ENTRIES05 = 100;

using DATE05 = char[9];

// Embedded as the first field of the person records, so its 64 bytes shift everything after it. It
// holds only char arrays, which need no alignment padding. Each length includes the terminating
// zero: Last takes 19 characters, MiddleInitial takes one.
struct NAME05 {
  char Title[5];
  char First[16];
  char MiddleInitial[2];
  char Last[20];
  char Suffix[5];
  char Nickname[16];
};
// Records pass through ReadRecord05 and WriteRecord05 as untyped pointers, so the compiler can't
// notice a structure that no longer matches its file. The size and offset assertions after each
// layout do that job: a changed length, order or padding fails the build instead of shifting
// stored data.
static_assert(sizeof(NAME05) == 64);
// The size alone would miss two fields that trade places or lengths, so the offsets are pinned as
// well. They are running sums: 5 for Title, plus 16 for First, gives MiddleInitial at 21, and two
// more bytes give Last at 23.
static_assert(offsetof(NAME05, First) == 5 && offsetof(NAME05, MiddleInitial) == 21 && offsetof(NAME05, Last) == 23 &&
              offsetof(NAME05, Suffix) == 43 && offsetof(NAME05, Nickname) == 48);

// Member indexes: entries 1 to Count of Order hold record numbers in name order.
struct SCOUT_INDEX05 {
  int32_t CurrentPosition;
  int32_t Count;
  // The extra element makes index 250 valid, because the list starts at 1 and entry 0 is not part
  // of it. A full index with Count 250 uses Order[1] to Order[250]; a loop from 0 would take in a
  // stray value and miss the last member.
  int32_t Order[SCOUTS05 + 1];
  int32_t Carried1012[SCOUTS05];
  int32_t Carried2012[SCOUTS05];
  char Unused3012[3000];
  int32_t Carried6012[SCOUTS05];
  char Unused7012[4000];
  // The names are stored as one array per field, not one structure per member, so a member's name
  // is gathered by using the same index in all four arrays. These widths equal those in NAME05, so
  // a name part fits either way without being cut.
  char LastName[SCOUTS05][20];
  char FirstName[SCOUTS05][16];
  char MiddleInitial[SCOUTS05][2];
  char Suffix[SCOUTS05][5];
  DATE05 Carried21762[SCOUTS05];
  char Unused24012[10000];
};
static_assert(sizeof(SCOUT_INDEX05) == 34012);
// With 250 members the numbers can be followed by hand: Order starts at 8 and takes 251 * 4 = 1004
// bytes, which puts the next field at 1012, the offset in its name.
static_assert(offsetof(SCOUT_INDEX05, Order) == 8 && offsetof(SCOUT_INDEX05, Carried6012) == 6012 &&
              offsetof(SCOUT_INDEX05, LastName) == 11012 && offsetof(SCOUT_INDEX05, FirstName) == 16012 &&
              offsetof(SCOUT_INDEX05, MiddleInitial) == 20012 && offsetof(SCOUT_INDEX05, Suffix) == 20512 &&
              offsetof(SCOUT_INDEX05, Carried21762) == 21762 && offsetof(SCOUT_INDEX05, Unused24012) == 24012);

// Same scheme as the scout index but sized by ADULTS05, and without the date array. The two can't
// stand in for each other: LastName starts at 8012 here and at 11012 there.
struct ADULT_INDEX05 {
  int32_t CurrentPosition;
  int32_t Count;
  int32_t Order[ADULTS05 + 1];
  int32_t Carried2012[ADULTS05];
  int32_t Carried4012[ADULTS05];
  char Unused6012[2000];
  char LastName[ADULTS05][20];
  char FirstName[ADULTS05][16];
  char MiddleInitial[ADULTS05][2];
  char Suffix[ADULTS05][5];
  char Unused29512[10000];
};
static_assert(sizeof(ADULT_INDEX05) == 39512);
static_assert(offsetof(ADULT_INDEX05, LastName) == 8012 && offsetof(ADULT_INDEX05, FirstName) == 18012 &&
              offsetof(ADULT_INDEX05, MiddleInitial) == 26012 && offsetof(ADULT_INDEX05, Suffix) == 27012 &&
              offsetof(ADULT_INDEX05, Unused29512) == 29512);

// This index keeps a Title where the scout and adult indexes keep a Suffix, and the title comes
// before the middle initial. Code that handles several index types must go by field name, not by
// position.
struct POC_INDEX05 {
  int32_t CurrentPosition;
  int32_t Count;
  int32_t Order[ADULTS05 + 1];
  char Carried2012[4000];
  char LastName[ADULTS05][20];
  char FirstName[ADULTS05][16];
  char Title[ADULTS05][5];
  char MiddleInitial[ADULTS05][2];
  char Carried27512[25000];
};
static_assert(sizeof(POC_INDEX05) == 52512);
static_assert(offsetof(POC_INDEX05, LastName) == 6012 && offsetof(POC_INDEX05, FirstName) == 16012 &&
              offsetof(POC_INDEX05, Title) == 24012 && offsetof(POC_INDEX05, MiddleInitial) == 26512);

// Only last and first names are indexed here; the title, middle initial and suffix are found in
// the NAME05 of the MBC_DATA05 record.
struct MBC_INDEX05 {
  int32_t CurrentPosition;
  int32_t Count;
  int32_t Order[ADULTS05 + 1];
  char Carried2012[2000];
  char LastName[ADULTS05][20];
  char FirstName[ADULTS05][16];
  char Carried22012[10000];
};
static_assert(sizeof(MBC_INDEX05) == 32012);
static_assert(offsetof(MBC_INDEX05, LastName) == 4012 && offsetof(MBC_INDEX05, FirstName) == 14012);

struct PARENT_INDEX05 {
  // Sized by SCOUTS05, so there is room for as many family records as scouts. Unlike the member
  // indexes it has no Count or Order: finding the used records means testing all 250 entries.
  int32_t InUse[SCOUTS05];  // 1 when the family record is used
};
static_assert(sizeof(PARENT_INDEX05) == 1000);

// The main record of one scout. Its int fields sit on offsets divisible by four, and the short
// Unused arrays are the bytes that bring them there, spelled out so that they belong to a named
// field and can be zeroed with the rest.
struct SCOUT_DATA05 {
  NAME05 Name;
  char MemberId[20];
  PHONE_NUMBER Phone1;
  PHONE_NUMBER Phone2;
  char Email[60];
  DATE05 BirthDate;
  char SSN[12];
  char Grade[3];
  char School[30];
  char Unused254[30];
  DATE05 CubScoutFrom;
  DATE05 CubScoutTo;
  char DriversLicense[20];
  // Six bytes here but three in PERSON05 and ADULT_DATA05. A copy from this field to one of those
  // must be limited by the length of the destination.
  char LicenseState[6];
  int32_t FamilyRecord;
  int32_t Sex;
  int32_t HighestCubBadge;
  int32_t BoysLife;
  int32_t Carried344;
  int32_t EmailReports;
  int32_t PhotoType;
  int32_t SwimmingLevel;
  int32_t CharterStatus[5];
  DATE05 JoinedUnit;
  // Four earlier memberships as parallel arrays: index i of the dates, level, council and unit
  // describes one of them. ADULT_DATA05 has room for eight, so a loop must take its limit from the
  // record it works on.
  DATE05 PriorFrom[4];
  DATE05 PriorTo[4];
  char PriorLevel[4][5];
  char PriorCouncil[4][9];
  char PriorUnit[4][4];
  // PriorUnit ends at 517 + 4 * 4 = 533, and the int array after it needs a multiple of four, so
  // three bytes bring it to 536.
  char Unused533[3];
  int32_t PositionCode[2];
  int32_t PositionValue[2];
  char PositionName[2][20];
  DATE05 PositionDate[2];
  char Unused610[2];
  // The scout history carries a value beside each title; the adult history has no such array, so
  // the two blocks can't be copied as one piece.
  int32_t LeaderValue[LEADER_HISTORY05];
  char LeaderPosition[LEADER_HISTORY05][20];
  DATE05 LeaderStart[LEADER_HISTORY05];
  DATE05 LeaderEnd[LEADER_HISTORY05];
  char Unused1242[2];
  char EmergencyContact1[30];
  char EmergencyContact2[30];
  PHONE_NUMBER EmergencyPhone1;
  PHONE_NUMBER EmergencyPhone2;
  char Doctor[30];
  PHONE_NUMBER DoctorPhone;
  char Insurance[30];
  PHONE_NUMBER InsurancePhone;
  char Policy[20];
  char GroupPolicy[20];
  char Medications[80];
  char Allergies[80];
  char OtherMedical[150];
  DATE05 ExamDate1;
  DATE05 ExamDate2;
  DATE05 ExamDate3;
  DATE05 TetanusDate;
  // The field starts at 1862, two bytes past a multiple of four. The length of 1502 takes up those
  // two bytes, so HealthForm lands on 3364 without separate filler.
  char SpecialNeeds[1502];
  int32_t HealthForm;
  int32_t SpecialNeedsCode;
  char OtherFields[4][30];
  int32_t OtherChecks[4];
  // Each entry has 260 bytes, the Windows MAX_PATH length, which counts the terminating zero; 259
  // characters fit.
  char FileLinks[4][260];
  int32_t ProgramFlags[4];
  char Remarks[400];
  char Unused4964[1000];
  char Reserved[20];
};
static_assert(sizeof(SCOUT_DATA05) == 5984);
static_assert(offsetof(SCOUT_DATA05, MemberId) == 64 && offsetof(SCOUT_DATA05, Email) == 140 &&
              offsetof(SCOUT_DATA05, BirthDate) == 200 && offsetof(SCOUT_DATA05, CubScoutFrom) == 284 &&
              offsetof(SCOUT_DATA05, FamilyRecord) == 328 && offsetof(SCOUT_DATA05, CharterStatus) == 360 &&
              offsetof(SCOUT_DATA05, JoinedUnit) == 380 && offsetof(SCOUT_DATA05, PriorUnit) == 517 &&
              offsetof(SCOUT_DATA05, PositionCode) == 536 && offsetof(SCOUT_DATA05, PositionDate) == 592 &&
              offsetof(SCOUT_DATA05, LeaderValue) == 612 && offsetof(SCOUT_DATA05, LeaderPosition) == 672 &&
              offsetof(SCOUT_DATA05, LeaderStart) == 972 && offsetof(SCOUT_DATA05, LeaderEnd) == 1107 &&
              offsetof(SCOUT_DATA05, EmergencyContact1) == 1244 && offsetof(SCOUT_DATA05, EmergencyPhone1) == 1304 &&
              offsetof(SCOUT_DATA05, DoctorPhone) == 1390 && offsetof(SCOUT_DATA05, InsurancePhone) == 1448 &&
              offsetof(SCOUT_DATA05, Medications) == 1516 && offsetof(SCOUT_DATA05, ExamDate1) == 1826 &&
              offsetof(SCOUT_DATA05, SpecialNeeds) == 1862 && offsetof(SCOUT_DATA05, HealthForm) == 3364 &&
              offsetof(SCOUT_DATA05, OtherFields) == 3372 && offsetof(SCOUT_DATA05, FileLinks) == 3508 &&
              offsetof(SCOUT_DATA05, ProgramFlags) == 4548 && offsetof(SCOUT_DATA05, Remarks) == 4564 &&
              offsetof(SCOUT_DATA05, Reserved) == 5964);

// One relative of the family record.
struct PERSON05 {
  // The same layout serves all three relatives of PARENT_DATA05, so a change here moves the second
  // and third relative and every field after them.
  NAME05 Name;
  PHONE_NUMBER Phone1;
  PHONE_NUMBER Phone2;
  PHONE_NUMBER Phone3;
  char Email[60];
  char SSN[12];
  DATE05 Carried220;
  char DriversLicense[20];
  char LicenseState[3];
  char Employer[30];
  char Occupation[30];
  int32_t Relation;
  int32_t Guardian;
  int32_t Sex;
  int32_t Carried324[3];
  // The three links name the same person's record in other files. ADULT_DATA05, POC_DATA05 and
  // MBC_DATA05 hold links of their own back and across, so code that moves or deletes a record has
  // to consider both ends.
  int32_t AdultLink;
  int32_t POCLink;
  int32_t MBCLink;
  char Unused348[252];
};
static_assert(sizeof(PERSON05) == 600);
static_assert(offsetof(PERSON05, Email) == 148 && offsetof(PERSON05, DriversLicense) == 229 &&
              offsetof(PERSON05, Relation) == 312 && offsetof(PERSON05, AdultLink) == 336 &&
              offsetof(PERSON05, Unused348) == 348);

// One family. Relatives 1 and 2 share the home phone and the two addresses that follow them, while
// relative 3 brings a phone, addresses and a spouse name of its own, which is why that block is
// not a third repeat of the first two.
struct PARENT_DATA05 {
  PERSON05 Relative1;
  PERSON05 Relative2;
  PHONE_NUMBER HomePhone;
  VEHICLE Vehicle1;
  VEHICLE Vehicle2;
  ADDRESS HomeAddress;
  ADDRESS MailingAddress;
  // The two addresses are 97 bytes each, so they end at 1380 + 194 = 1574; two bytes bring the
  // next PERSON05, which holds ints, to 1576.
  char Unused1574[2];
  PERSON05 Relative3;
  PHONE_NUMBER Relative3HomePhone;
  char Relative3Spouse[16];
  char Relative3Remarks[80];
  ADDRESS Relative3Address;
  ADDRESS Relative3MailingAddress;
  char Unused2494[2];
  VEHICLE Vehicle3;
  // Says how many entries of Scouts are in use. The array has ten, so a count read from a file
  // needs checking against ten before it limits a loop, and before another scout is added.
  int32_t ScoutCount;
  int32_t Scouts[10];
  int32_t RecordNumber;
  char Unused2620[1000];  // the record is longer than its fields
};
static_assert(sizeof(PARENT_DATA05) == 3620);
static_assert(offsetof(PARENT_DATA05, HomePhone) == 1200 && offsetof(PARENT_DATA05, Vehicle1) == 1228 &&
              offsetof(PARENT_DATA05, HomeAddress) == 1380 && offsetof(PARENT_DATA05, Relative3) == 1576 &&
              offsetof(PARENT_DATA05, Relative3Spouse) == 2204 && offsetof(PARENT_DATA05, Relative3Address) == 2300 &&
              offsetof(PARENT_DATA05, Vehicle3) == 2496 && offsetof(PARENT_DATA05, ScoutCount) == 2572 &&
              offsetof(PARENT_DATA05, Scouts) == 2576 && offsetof(PARENT_DATA05, RecordNumber) == 2616);

// The main record of one adult. It shares its medical and emergency fields with the scout record,
// in the same order and lengths, but at other offsets: EmergencyContact1 is at 7064 here and at
// 1244 there. Copy them field by field or from the start of each block, not by a common offset.
struct ADULT_DATA05 {
  NAME05 Name;
  char MemberId[20];
  char Spouse[16];
  ADDRESS HomeAddress;
  ADDRESS MailingAddress;
  PHONE_NUMBER Phones[4];
  char Email[60];
  DATE05 BirthDate;
  char SSN[12];
  DATE05 JoinedUnit;
  DATE05 BecameLeader;
  DATE05 EagleDate;
  char DriversLicense[20];
  char LicenseState[3];
  char Employer[30];
  char Occupation[30];
  // More than alignment needs: three bytes would reach 600, but the vehicles start at 628, so the
  // full 31 must stay.
  char Unused597[31];
  VEHICLE Vehicle1;
  VEHICLE Vehicle2;
  int32_t Sex;
  int32_t HighestRank;
  int32_t OccupationType;
  int32_t RelativeLink;
  int32_t POCLink;
  int32_t MBCLink;
  int32_t Carried804;
  int32_t BoysLife;
  int32_t PhotoType;
  int32_t CharterStatus[5];
  DATE05 PriorFrom[8];
  DATE05 PriorTo[8];
  char PriorLevel[8][5];
  char PriorCouncil[8][9];
  char PriorUnit[8][4];
  // The four current positions, as parallel arrays with one index for code, patrol, name and date.
  // ADULT05_POSITIONS_AT and ADULT05_POSITIONS_BYTES cover exactly this block, so a field added
  // between here and LeaderPosition falls under the clearing too.
  int32_t PositionCode[4];
  int32_t PositionPatrol[4];
  char PositionName[4][25];
  DATE05 PositionDate[4];
  char LeaderPosition[LEADER_HISTORY05][20];
  DATE05 LeaderStart[LEADER_HISTORY05];
  DATE05 LeaderEnd[LEADER_HISTORY05];
  // Codes of ten bytes, while ADVANCEMENT05 stores training as names of twenty bytes. The two
  // lists have the same number of entries but their texts are not interchangeable.
  char TrainingCode[LIST_ENTRIES05][10];
  DATE05 TrainingDate[LIST_ENTRIES05];
  char Unused3762[2];
  int32_t AwardFlag[LIST_ENTRIES05];
  char AwardName[LIST_ENTRIES05][20];
  DATE05 AwardDate[LIST_ENTRIES05];
  char EmergencyContact1[30];
  char EmergencyContact2[30];
  PHONE_NUMBER EmergencyPhone1;
  PHONE_NUMBER EmergencyPhone2;
  char Doctor[30];
  PHONE_NUMBER DoctorPhone;
  char Insurance[30];
  PHONE_NUMBER InsurancePhone;
  char Policy[20];
  char GroupPolicy[20];
  char Medications[80];
  char Allergies[80];
  char OtherMedical[150];
  DATE05 ExamDate1;
  DATE05 ExamDate2;
  DATE05 ExamDate3;
  DATE05 TetanusDate;
  char SpecialNeeds[1502];
  int32_t HealthForm;
  int32_t SpecialNeedsCode;
  char OtherFields[4][30];
  int32_t OtherChecks[4];
  char FileLinks[4][260];
  char Remarks[400];
  char Unused10768[1000];
  char Reserved[20];
};
static_assert(sizeof(ADULT_DATA05) == 11788);
static_assert(offsetof(ADULT_DATA05, HomeAddress) == 100 && offsetof(ADULT_DATA05, Phones) == 294 &&
              offsetof(ADULT_DATA05, Email) == 406 && offsetof(ADULT_DATA05, EagleDate) == 505 &&
              offsetof(ADULT_DATA05, Occupation) == 567 && offsetof(ADULT_DATA05, Vehicle1) == 628 &&
              offsetof(ADULT_DATA05, Sex) == 780 && offsetof(ADULT_DATA05, RelativeLink) == 792 &&
              offsetof(ADULT_DATA05, CharterStatus) == 816 && offsetof(ADULT_DATA05, PriorFrom) == 836 &&
              offsetof(ADULT_DATA05, PriorUnit) == 1092 && offsetof(ADULT_DATA05, PositionCode) == 1124 &&
              offsetof(ADULT_DATA05, PositionName) == 1156 && offsetof(ADULT_DATA05, LeaderPosition) == 1292 &&
              offsetof(ADULT_DATA05, LeaderEnd) == 1727 && offsetof(ADULT_DATA05, TrainingCode) == 1862 &&
              offsetof(ADULT_DATA05, TrainingDate) == 2862 && offsetof(ADULT_DATA05, AwardFlag) == 3764 &&
              offsetof(ADULT_DATA05, AwardName) == 4164 && offsetof(ADULT_DATA05, AwardDate) == 6164 &&
              offsetof(ADULT_DATA05, EmergencyContact1) == 7064 && offsetof(ADULT_DATA05, InsurancePhone) == 7268 &&
              offsetof(ADULT_DATA05, OtherMedical) == 7496 && offsetof(ADULT_DATA05, SpecialNeeds) == 7682 &&
              offsetof(ADULT_DATA05, HealthForm) == 9184 && offsetof(ADULT_DATA05, OtherFields) == 9192 &&
              offsetof(ADULT_DATA05, FileLinks) == 9328 && offsetof(ADULT_DATA05, Remarks) == 10368 &&
              offsetof(ADULT_DATA05, Reserved) == 11768);
// The current positions block that ClearPositions empties.
constexpr size_t ADULT05_POSITIONS_AT = 1124;
// The sum of the four arrays: 16 bytes of codes, 16 of patrols, 4 * 25 = 100 of names and 4 * 9 =
// 36 of dates.
constexpr size_t ADULT05_POSITIONS_BYTES = 168;
// Guards the end of the cleared range: 1124 + 168 = 1292 must be where the leader history begins.
// One byte more would damage the first history title, one less would leave part of the last date.
// The start is held by the PositionCode assertion above.
static_assert(offsetof(ADULT_DATA05, LeaderPosition) == ADULT05_POSITIONS_AT + ADULT05_POSITIONS_BYTES);

// Ends in 1000 spare bytes after ListAs, which count towards the 2460 of the record; a write that
// stops at the last named field would leave the record short.
struct POC_DATA05 {
  NAME05 Name;
  char Spouse[16];
  ADDRESS Address;
  // The 97-byte address ends on an odd offset, 177; this byte puts the phone numbers on an even
  // one. The other records place PHONE_NUMBER on even offsets as well.
  char Unused177[1];
  PHONE_NUMBER Phones[4];
  char Email[60];
  char Website[30];
  char Position[30];
  char Employer[30];
  char Remarks[400];
  int32_t Category;
  // A table of 20 texts of 30 bytes each; it starts at 844 and ends at 1444, where the links to
  // the other files follow.
  char Skills[20][30];
  int32_t RelativeLink;
  int32_t AdultLink;
  int32_t MBCLink;
  int32_t ListAs;
  char Unused1460[1000];
};
static_assert(sizeof(POC_DATA05) == 2460);
static_assert(offsetof(POC_DATA05, Address) == 80 && offsetof(POC_DATA05, Phones) == 178 &&
              offsetof(POC_DATA05, Email) == 290 && offsetof(POC_DATA05, Remarks) == 440 &&
              offsetof(POC_DATA05, Category) == 840 && offsetof(POC_DATA05, Skills) == 844 &&
              offsetof(POC_DATA05, RelativeLink) == 1444 && offsetof(POC_DATA05, ListAs) == 1456);

struct MBC_DATA05 {
  NAME05 Name;
  ADDRESS Address;
  char Unused161[1];
  PHONE_NUMBER Phones[4];
  char Email[60];
  char Unused334[2];
  // One int for each of 136 entries, 544 bytes in all, from 336 to 880.
  int32_t Badges[EARNED_BADGES05];
  int32_t RelativeLink;
  int32_t AdultLink;
  int32_t POCLink;
  int32_t Active;
  int32_t Sex;
  char MemberId[41];
  DATE05 OrientationDate;
  char YouthProtection[27];
  DATE05 FirstCertification;
  DATE05 Recertification;
  // Fills the record to its end at 995 + 1081 = 2076, with no spare block behind it, so a text
  // that overruns this field leaves the record.
  char Remarks[1081];
};
static_assert(sizeof(MBC_DATA05) == 2076);
static_assert(offsetof(MBC_DATA05, Phones) == 162 && offsetof(MBC_DATA05, Email) == 274 &&
              offsetof(MBC_DATA05, Badges) == 336 && offsetof(MBC_DATA05, RelativeLink) == 880 &&
              offsetof(MBC_DATA05, MemberId) == 900 && offsetof(MBC_DATA05, YouthProtection) == 950 &&
              offsetof(MBC_DATA05, Remarks) == 995);

// Repeated 200 times in ADVANCEMENT05, so each byte added here makes the advancement record grow
// by at least 200.
struct BADGE_DETAIL05 {
  int32_t Carried0;
  int32_t Carried4;
  char Carried8[40];
  char Carried48[20];
};
static_assert(sizeof(BADGE_DETAIL05) == 68);

// One scout's advancement: partial badges, rank requirement dates, earned badges, training and
// awards. Each group is a set of parallel arrays, so adding, deleting or sorting an entry means
// moving the same index in every array of its group, or dates and names end up with the wrong
// item.
struct ADVANCEMENT05 {
  int32_t Unused0;
  int32_t Inactive;
  int32_t EagleRulesOff;
  int32_t ManualBadgePlacement;
  int32_t RankRules[3];
  // The seven partial badge arrays go together by index. Their element sizes differ widely, from 4
  // bytes here to 300 in PartialReqList, so one entry is scattered over the record and can't be
  // moved with a single copy.
  int32_t PartialBadge[PARTIAL_BADGES05];
  char PartialReqs[PARTIAL_BADGES05][50];
  char PartialReqList[PARTIAL_BADGES05][300];
  char PartialYear[PARTIAL_BADGES05][5];
  char PartialCounselor[PARTIAL_BADGES05][50];
  DATE05 PartialStart[PARTIAL_BADGES05];
  DATE05 PartialEnd[PARTIAL_BADGES05];
  char Unused6433[3];
  // One date per requirement, in a separate array for each rank, and the arrays touch. Index 18 of
  // TenderfootDates is already the first SecondClassDates entry: 6526 + 18 * 9 = 6688. A wrong
  // limit therefore changes another rank without any crash.
  DATE05 ScoutRankDates[10];
  DATE05 TenderfootDates[18];
  DATE05 SecondClassDates[22];
  DATE05 FirstClassDates[24];
  DATE05 StarDates[6];
  DATE05 LifeDates[6];
  DATE05 EagleDates[6];
  DATE05 PalmDates[115];
  char Unused8299[5];
  // Thirty flags here and thirty in RankPresented, with four unused bytes between them at 8424, so
  // the pair can't be treated as one array of sixty.
  int32_t RankReported[30];
  int32_t Unused8424;
  int32_t RankPresented[30];
  char Unused8548[8280];
  int32_t EarnedBadge[EARNED_BADGES05];
  DATE05 EarnedDate[EARNED_BADGES05];
  // Has 200 entries where EarnedBadge and EarnedDate have 136, so the constant for those two does
  // not cover this array.
  BADGE_DETAIL05 BadgeDetail[200];
  char TrainingName[LIST_ENTRIES05][20];
  DATE05 TrainingDate[LIST_ENTRIES05];
  int32_t AwardFlag[LIST_ENTRIES05];
  char AwardName[LIST_ENTRIES05][20];
  DATE05 AwardDate[LIST_ENTRIES05];
  char Remarks[2400];
  char Reserved[20];
};
static_assert(sizeof(ADVANCEMENT05) == 40816);
static_assert(offsetof(ADVANCEMENT05, PartialBadge) == 28 && offsetof(ADVANCEMENT05, PartialReqs) == 88 &&
              offsetof(ADVANCEMENT05, PartialReqList) == 838 && offsetof(ADVANCEMENT05, PartialYear) == 5338 &&
              offsetof(ADVANCEMENT05, PartialCounselor) == 5413 && offsetof(ADVANCEMENT05, PartialStart) == 6163 &&
              offsetof(ADVANCEMENT05, PartialEnd) == 6298 && offsetof(ADVANCEMENT05, ScoutRankDates) == 6436 &&
              offsetof(ADVANCEMENT05, TenderfootDates) == 6526 && offsetof(ADVANCEMENT05, SecondClassDates) == 6688 &&
              offsetof(ADVANCEMENT05, FirstClassDates) == 6886 && offsetof(ADVANCEMENT05, StarDates) == 7102 &&
              offsetof(ADVANCEMENT05, PalmDates) == 7264 && offsetof(ADVANCEMENT05, RankReported) == 8304 &&
              offsetof(ADVANCEMENT05, RankPresented) == 8428 && offsetof(ADVANCEMENT05, EarnedBadge) == 16828 &&
              offsetof(ADVANCEMENT05, EarnedDate) == 17372 && offsetof(ADVANCEMENT05, BadgeDetail) == 18596 &&
              offsetof(ADVANCEMENT05, TrainingName) == 32196 && offsetof(ADVANCEMENT05, TrainingDate) == 34196 &&
              offsetof(ADVANCEMENT05, AwardFlag) == 35096 && offsetof(ADVANCEMENT05, AwardName) == 35496 &&
              offsetof(ADVANCEMENT05, AwardDate) == 37496 && offsetof(ADVANCEMENT05, Remarks) == 38396 &&
              offsetof(ADVANCEMENT05, Reserved) == 40796);

using REQ_BLOCK05 = char[40];

// Dates and requirement blocks pair up: five letter dates with five letter blocks, ten Denali
// dates with ten Denali blocks. An index used in one must stay within the same group of the other.
struct VARSITY05 {
  int32_t Version;
  DATE05 LetterDates[5];
  DATE05 DenaliDates[10];
  char Unused139[1];
  int32_t Carried140;
  int32_t LetterReported;
  int32_t DenaliReported;
  int32_t Carried152;
  int32_t LetterPresented;
  int32_t DenaliPresented;
  REQ_BLOCK05 LetterBlocks[5];
  REQ_BLOCK05 DenaliBlocks[10];
  int32_t FieldOfEmphasis[5];
  char Unused784[2392];
};
static_assert(sizeof(VARSITY05) == 3176);
static_assert(offsetof(VARSITY05, DenaliDates) == 49 && offsetof(VARSITY05, Carried140) == 140 &&
              offsetof(VARSITY05, LetterPresented) == 156 && offsetof(VARSITY05, LetterBlocks) == 164 &&
              offsetof(VARSITY05, DenaliBlocks) == 364 && offsetof(VARSITY05, FieldOfEmphasis) == 764);

// Version 1 of the Venturing record. Nine groups of dates come first, then nine groups of 40-byte
// blocks in the same order and with the same lengths, so requirement i of a group has its date and
// its block at the same index. The Version field must be looked at first, because the older layout
// below has the same size.
struct VENTURE05 {
  int32_t Version;
  int32_t PrimaryBronze;
  DATE05 ArtsDates[24];
  DATE05 MinistryDates[21];
  DATE05 OutdoorDates[28];
  DATE05 SeascoutDates[25];
  DATE05 SportsDates[14];
  DATE05 QuestDates[11];
  DATE05 TrustDates[20];
  DATE05 GoldDates[11];
  DATE05 SilverDates[12];
  // The dates end at 1502 after 166 entries of nine bytes and the eight bytes in front; six bytes
  // lead to the flags at 1508, two more than alignment asks for.
  char Unused1502[6];
  int32_t AwardReported[9];
  int32_t Carried1544;
  int32_t AwardPresented[9];
  REQ_BLOCK05 ArtsBlocks[24];
  REQ_BLOCK05 MinistryBlocks[21];
  REQ_BLOCK05 OutdoorBlocks[28];
  REQ_BLOCK05 SeascoutBlocks[25];
  REQ_BLOCK05 SportsBlocks[14];
  REQ_BLOCK05 QuestBlocks[11];
  REQ_BLOCK05 TrustBlocks[20];
  REQ_BLOCK05 GoldBlocks[11];
  REQ_BLOCK05 SilverBlocks[12];
  char Unused8224[920];
};
static_assert(sizeof(VENTURE05) == 9144);
static_assert(offsetof(VENTURE05, MinistryDates) == 224 && offsetof(VENTURE05, OutdoorDates) == 413 &&
              offsetof(VENTURE05, SeascoutDates) == 665 && offsetof(VENTURE05, SportsDates) == 890 &&
              offsetof(VENTURE05, QuestDates) == 1016 && offsetof(VENTURE05, TrustDates) == 1115 &&
              offsetof(VENTURE05, GoldDates) == 1295 && offsetof(VENTURE05, SilverDates) == 1394 &&
              offsetof(VENTURE05, AwardReported) == 1508 && offsetof(VENTURE05, AwardPresented) == 1548 &&
              offsetof(VENTURE05, ArtsBlocks) == 1584 && offsetof(VENTURE05, MinistryBlocks) == 2544 &&
              offsetof(VENTURE05, OutdoorBlocks) == 3384 && offsetof(VENTURE05, SeascoutBlocks) == 4504 &&
              offsetof(VENTURE05, SportsBlocks) == 5504 && offsetof(VENTURE05, QuestBlocks) == 6064 &&
              offsetof(VENTURE05, TrustBlocks) == 6504 && offsetof(VENTURE05, GoldBlocks) == 7304 &&
              offsetof(VENTURE05, SilverBlocks) == 7744 && offsetof(VENTURE05, Unused8224) == 8224);

// Version 0 of the Venturing record, which the Kestrane step writes and the
// 2005 Write moves into version 1 (upgrade05.h). Its requirement blocks stay
// zero there.
struct VENTURE05_V0 {
  // At offset 0 in both layouts, so it can be read before the code knows which structure applies.
  int32_t Version;
  int32_t PrimaryBronze;
  DATE05 ArtsDates[24];
  // Two entries fewer than in version 1, and there is no TrustDates group further down, so each
  // later date group sits lower: Outdoor by 18 bytes, Gold and Silver by 198. Reading this record
  // as VENTURE05 would show the first two Outdoor dates as the last two Ministry dates.
  DATE05 MinistryDates[19];
  DATE05 OutdoorDates[28];
  DATE05 SeascoutDates[25];
  DATE05 SportsDates[14];
  DATE05 QuestDates[11];
  DATE05 GoldDates[11];
  // From 1196 to 1304 here but from 1394 in version 1. The new place of GoldDates, 1295 to 1394,
  // overlaps the end of this array and the flags behind it, so a conversion within one buffer must
  // move the later fields first or work from a copy.
  DATE05 SilverDates[12];
  char Unused1304[4];
  int32_t AwardReported[9];
  int32_t Unused1344;
  int32_t AwardPresented[9];
  char Unused1384[7760];
};
// Equal sizes let one buffer hold either version, and also mean that the record length can't tell
// them apart.
static_assert(sizeof(VENTURE05_V0) == sizeof(VENTURE05));
static_assert(offsetof(VENTURE05_V0, MinistryDates) == 224 && offsetof(VENTURE05_V0, OutdoorDates) == 395 &&
              offsetof(VENTURE05_V0, SeascoutDates) == 647 && offsetof(VENTURE05_V0, SportsDates) == 872 &&
              offsetof(VENTURE05_V0, QuestDates) == 998 && offsetof(VENTURE05_V0, GoldDates) == 1097 &&
              offsetof(VENTURE05_V0, SilverDates) == 1196 && offsetof(VENTURE05_V0, AwardReported) == 1308 &&
              offsetof(VENTURE05_V0, AwardPresented) == 1348 && offsetof(VENTURE05_V0, Unused1384) == 1384);

// Four ranks with 10, 19, 18 and 17 requirements; dates and blocks repeat these counts in the same
// order, and the flag arrays have one int per rank.
struct SEA_SCOUT05 {
  int32_t Carried0;
  DATE05 ApprenticeDates[10];
  DATE05 OrdinaryDates[19];
  DATE05 AbleDates[18];
  DATE05 QuartermasterDates[17];
  int32_t Unused580;
  int32_t RankReported[4];
  int32_t Unused600;
  int32_t RankPresented[4];
  REQ_BLOCK05 ApprenticeBlocks[10];
  REQ_BLOCK05 OrdinaryBlocks[19];
  REQ_BLOCK05 AbleBlocks[18];
  REQ_BLOCK05 QuartermasterBlocks[17];
  char Unused3180[2000];
};
static_assert(sizeof(SEA_SCOUT05) == 5180);
static_assert(offsetof(SEA_SCOUT05, OrdinaryDates) == 94 && offsetof(SEA_SCOUT05, AbleDates) == 265 &&
              offsetof(SEA_SCOUT05, QuartermasterDates) == 427 && offsetof(SEA_SCOUT05, RankReported) == 584 &&
              offsetof(SEA_SCOUT05, RankPresented) == 604 && offsetof(SEA_SCOUT05, ApprenticeBlocks) == 620 &&
              offsetof(SEA_SCOUT05, OrdinaryBlocks) == 1020 && offsetof(SEA_SCOUT05, AbleBlocks) == 1780 &&
              offsetof(SEA_SCOUT05, QuartermasterBlocks) == 2500);

// The two filler bytes after Dates round 4 + 30 * 9 = 274 up to 276, where the int array can
// start.
struct DUTY_TO_GOD05 {
  int32_t Version;
  DATE05 Dates[30];
  char Unused274[2];
  int32_t Items[284];
  char Unused1412[2000];
};
static_assert(sizeof(DUTY_TO_GOD05) == 3412);
static_assert(offsetof(DUTY_TO_GOD05, Items) == 276);

// The whole honor roll is one record, with parallel arrays for up to 1000 names. Its name fields
// are wider than those of NAME05, 18 against 16 and 25 against 20, so a name copied from here into
// a member record may have to be cut.
struct EAGLE_HONOR_ROLL05 {
  int32_t Count;
  int32_t SortByDate;
  char FirstName[EAGLES05][18];
  char LastName[EAGLES05][25];
  DATE05 EagleDate[EAGLES05];
  char Unused52008[100000];
};
static_assert(sizeof(EAGLE_HONOR_ROLL05) == 152008);
static_assert(offsetof(EAGLE_HONOR_ROLL05, LastName) == 18008 && offsetof(EAGLE_HONOR_ROLL05, EagleDate) == 43008);

// Current position first, then six past ones as parallel arrays of title, from and to. Kind stands
// at the very end, behind the spare block, as it does in MOS05 and FUND05.
struct OA05 {
  DATE05 OADates[5];
  char VigilName[40];
  char OAPosition[30];
  DATE05 OAPositionDate;
  char Remarks[80];
  char OAHistoryPosition[6][30];
  DATE05 OAHistoryFrom[6];
  DATE05 OAHistoryTo[6];
  char Unused492[1000];
  int32_t Kind;
};
static_assert(sizeof(OA05) == 1496);
static_assert(offsetof(OA05, Remarks) == 124 && offsetof(OA05, OAHistoryTo) == 438 && offsetof(OA05, Kind) == 1492);

struct MOS05 {
  DATE05 MOSDates[4];
  char PaintPosition[30];
  DATE05 PaintPositionDate;
  char TribalName[80];
  // The length of 81 brings the end of the text to 236, a multiple of four, so TribalCouncil
  // follows directly. The 1002 unused bytes do the same for Kind at 1636.
  char Remarks[81];
  int32_t TribalCouncil;
  int32_t SheSheBeCouncil;
  char PaintName[10][30];
  DATE05 PaintDate[10];
  char Unused634[1002];
  int32_t Kind;
};
static_assert(sizeof(MOS05) == 1640);
static_assert(offsetof(MOS05, TribalCouncil) == 236 && offsetof(MOS05, PaintDate) == 544 && offsetof(MOS05, Kind) == 1636);

// Fifty fundraisers, with the fundraiser as the first index in every table and the payment or
// product as the second. PaymentDate and PaymentAmount are paired by both indexes although they
// lie 7252 bytes apart.
struct FUND05 {
  DATE05 PaymentDate[50][5];
  char Prize[50][20];
  char FundRemarks[50][80];
  char Unused7250[2];
  int32_t PaymentAmount[50][5];
  // 60 ints a fundraiser, of which products 0-23 are used.
  int32_t Quantity1[50][60];
  // Has the same shape as Quantity1, 12000 bytes further on. Fundraiser 2, product 5 is element 2
  // * 60 + 5 = 125, so it lies 500 bytes into either table, at 8752 in the first and 20752 here.
  int32_t Quantity2[50][60];
  char Unused32252[1000];
  int32_t Kind;
};
static_assert(sizeof(FUND05) == 33256);
static_assert(offsetof(FUND05, Prize) == 2250 && offsetof(FUND05, PaymentAmount) == 7252 &&
              offsetof(FUND05, Quantity1) == 8252 && offsetof(FUND05, Quantity2) == 20252 &&
              offsetof(FUND05, Kind) == 33252);

// All activities are one record of about 300 KB, with one array per property. Reading or writing
// any activity moves the whole of it, and a local variable of this type takes a large share of the
// 1 MB default stack of a Windows thread.
struct ACTIVITY05 {
  int32_t CurrentPosition;
  char Level[ACTIVITIES05][10];
  char Type[ACTIVITIES05][10];
  DATE05 Date[ACTIVITIES05];
  char Location[ACTIVITIES05][30];
  char Remarks[ACTIVITIES05][35];
  char StartTime[ACTIVITIES05][6];
  char EndTime[ACTIVITIES05][6];
  int32_t StartAM[ACTIVITIES05];
  int32_t EndAM[ACTIVITIES05];
  int32_t Amount[ACTIVITIES05];
  int32_t OnCalendar[ACTIVITIES05];
  int32_t CabinCamp[ACTIVITIES05];
  int32_t SummerCamp[ACTIVITIES05];
  int32_t RankCredit[ACTIVITIES05];
  int32_t Backpacking[ACTIVITIES05];
  int32_t AttendPercent[ACTIVITIES05];
  // The count and order list stand near the end here, not at the front as in the member indexes.
  // Order again has one element more than the other arrays, 2001 against 2000.
  int32_t Count;
  int32_t Order[ACTIVITIES05 + 1];
  char Unused292012[10000];
};
static_assert(sizeof(ACTIVITY05) == 302012);
static_assert(offsetof(ACTIVITY05, Type) == 20004 && offsetof(ACTIVITY05, Date) == 40004 &&
              offsetof(ACTIVITY05, Location) == 58004 && offsetof(ACTIVITY05, Remarks) == 118004 &&
              offsetof(ACTIVITY05, StartTime) == 188004 && offsetof(ACTIVITY05, EndTime) == 200004 &&
              offsetof(ACTIVITY05, StartAM) == 212004 && offsetof(ACTIVITY05, Amount) == 228004 &&
              offsetof(ACTIVITY05, AttendPercent) == 276004 && offsetof(ACTIVITY05, Count) == 284004 &&
              offsetof(ACTIVITY05, Order) == 284008 && offsetof(ACTIVITY05, Unused292012) == 292012);

// Holds one text only, with nothing that says which activity it belongs to; that link comes from
// the record number. The terminating zero is part of the 512 bytes.
struct ACTIVITY_DESC05 {
  char Description[512];
};
static_assert(sizeof(ACTIVITY_DESC05) == 512);

// Attendance marks: 0 not attended, -42 not counted, anything else attended.
struct ATTEND05 {
  // The marks of both groups for one activity, scouts first. Because any value but 0 and -42 means
  // attended, a test for greater than zero is wrong: -1 would count as attended. Compare with 0
  // and NOT_COUNTED05.
  int32_t Scout[SCOUTS05];
  int32_t Adult[ADULTS05];
};
static_assert(sizeof(ATTEND05) == 3000 && offsetof(ATTEND05, Adult) == 1000);
// Being nonzero, this mark passes a plain truth test, so a sum of attendance has to exclude it
// explicitly.
constexpr int32_t NOT_COUNTED05 = -42;

// The three total tables are indexed by scout, then category, with the names for the second index
// in Category.
struct ACTIVITY_TOTALS05 {
  int32_t CategoryTotals1[SCOUTS05][24];
  int32_t CategoryTotals2[SCOUTS05][24];
  int32_t CategoryTotals3[SCOUTS05][24];
  // Here the scout is the second index, the reverse of the tables above. Clearing or moving one
  // scout therefore touches twelve separate places instead of one row.
  int32_t Carried72000[12][SCOUTS05];
  char Category[24][10];
  DATE05 Carried84240[SCOUTS05];
  DATE05 Carried86490[SCOUTS05];
  DATE05 Carried88740[SCOUTS05];
  // The two bytes beyond 10000 bring the record to 100992, a multiple of four, so the compiler
  // adds no hidden padding at its end.
  char Unused90990[10002];
};
static_assert(sizeof(ACTIVITY_TOTALS05) == 100992);
static_assert(offsetof(ACTIVITY_TOTALS05, Carried72000) == 72000 && offsetof(ACTIVITY_TOTALS05, Category) == 84000 &&
              offsetof(ACTIVITY_TOTALS05, Carried86490) == 86490 && offsetof(ACTIVITY_TOTALS05, Unused90990) == 90990);

// One record for the unit and its patrols. The patrol award tables take up most of it: 72000 bytes
// of names and 21600 of dates out of 102716.
struct UNIT_INFO05 {
  int32_t Carried0;
  char Carried4[32];
  int32_t Carried36;
  int32_t UnitType;
  int32_t MeetingDay;
  int32_t MeetingFrequency;
  int32_t SpecialNeedsCode;
  // One patrol number per scout, which selects the row in PatrolName and the patrol award tables.
  // The value NO_PATROL05 is not a row and must be caught before indexing.
  int32_t Patrol[SCOUTS05];
  char Unused1056[36];
  char Council[30];
  char CouncilNumber[5];
  char District[30];
  char County[30];
  char CharterOrg[50];
  DATE05 CharterDate;
  DATE05 CharterExpiration;
  char MailRecipient[30];
  ADDRESS MailAddress;
  char Unused1382[40];
  ADDRESS CharterOrgAddress;
  char Unused1519[1];
  PHONE_NUMBER CharterOrgPhone;
  char MeetingPlace[40];
  ADDRESS MeetingAddress;
  char Unused1685[1];
  PHONE_NUMBER MeetingPhone;
  char MeetingTime[10];
  char Website[80];
  VEHICLE UnitVehicle1;
  VEHICLE UnitVehicle2;
  char Remarks[200];
  char SpecialNeeds[1000];
  char UnitAwardName[LIST_ENTRIES05][30];
  DATE05 UnitAwardDate[LIST_ENTRIES05];
  char PatrolName[24][20];
  char Unused7536[20];
  // Indexed by patrol, then award; PatrolAwardDate takes the same two indexes. Removing a patrol
  // means moving its name, its 100 award names and its 100 award dates together.
  char PatrolAwardName[24][LIST_ENTRIES05][30];
  DATE05 PatrolAwardDate[24][LIST_ENTRIES05];
  char OALodge[40];
  char Carried101196[8];
  int32_t PhotoType;
  char LocationCity[20];
  char LocationState[3];
  char LocationZip[11];
  char Country[3];
  char LocationAreaCode[5];
  char FieldLabel[6][4][15];
  char Unused101610[2];
  int32_t ReportOptions[7];
  char Carried101640[76];
  char Unused101716[1000];
};
static_assert(sizeof(UNIT_INFO05) == 102716);
static_assert(offsetof(UNIT_INFO05, Patrol) == 56 && offsetof(UNIT_INFO05, Council) == 1092 &&
              offsetof(UNIT_INFO05, MailAddress) == 1285 && offsetof(UNIT_INFO05, CharterOrgAddress) == 1422 &&
              offsetof(UNIT_INFO05, CharterOrgPhone) == 1520 && offsetof(UNIT_INFO05, MeetingPhone) == 1686 &&
              offsetof(UNIT_INFO05, Website) == 1724 && offsetof(UNIT_INFO05, UnitVehicle1) == 1804 &&
              offsetof(UNIT_INFO05, Remarks) == 1956 && offsetof(UNIT_INFO05, UnitAwardName) == 3156 &&
              offsetof(UNIT_INFO05, PatrolName) == 7056 && offsetof(UNIT_INFO05, PatrolAwardName) == 7556 &&
              offsetof(UNIT_INFO05, PatrolAwardDate) == 79556 && offsetof(UNIT_INFO05, OALodge) == 101156 &&
              offsetof(UNIT_INFO05, PhotoType) == 101204 && offsetof(UNIT_INFO05, LocationAreaCode) == 101245 &&
              offsetof(UNIT_INFO05, FieldLabel) == 101250 && offsetof(UNIT_INFO05, ReportOptions) == 101612 &&
              offsetof(UNIT_INFO05, Carried101640) == 101640);
// One past the last patrol, since the valid rows are 0 to 23. Used as an index it would not fault:
// PatrolName[24] falls on the unused bytes at 7536, and PatrolAwardName[24] on the first award
// dates at 79556.
constexpr int32_t NO_PATROL05 = 24;

// Twenty ints fill the first 80 bytes, so the dates and short texts that follow start without
// filler. FullBoysLife comes only after the large carried block, at 142 + 12010 = 12152.
struct RECHARTER_INFO05 {
  int32_t RegistrationFee;
  int32_t TransferFee;
  int32_t BoysLifeFee;
  int32_t UnitFee;
  int32_t AdultsPaid;
  int32_t AdultsTransferred;
  int32_t AdultsNonRegistered;
  int32_t AdultsMultiple;
  int32_t AdultsBoysLife;
  int32_t ScoutsPaid;
  int32_t ScoutsTransferred;
  int32_t ScoutsMultiple;
  int32_t ScoutsBoysLife;
  int32_t Carried52;
  int32_t UnitType;
  int32_t LeaderTrained;
  int32_t QualityUnit;
  int32_t BulkBoysLife;
  int32_t ReportAddress;
  int32_t PrintTransmittal;
  DATE05 EffectiveDate;
  DATE05 OldExpireDate;
  DATE05 NewExpireDate;
  char UnitNumber[5];
  char UnitTerm[3];
  DATE05 Carried115;
  DATE05 Carried124;
  DATE05 Carried133;
  char Carried142[12010];
  int32_t FullBoysLife;
  char Unused12156[1000];  // the record is longer than its fields
};
static_assert(sizeof(RECHARTER_INFO05) == 13156);
static_assert(offsetof(RECHARTER_INFO05, UnitType) == 56 && offsetof(RECHARTER_INFO05, EffectiveDate) == 80 &&
              offsetof(RECHARTER_INFO05, UnitNumber) == 107 && offsetof(RECHARTER_INFO05, Carried115) == 115 &&
              offsetof(RECHARTER_INFO05, Carried142) == 142 && offsetof(RECHARTER_INFO05, FullBoysLife) == 12152);

// One tour permit with up to ten itinerary legs and a hundred drivers. Legs and drivers are
// parallel arrays, and those of the legs are split: TravelBy lies among the leading ints at 132,
// the dates and places from 763 on.
struct TOUR_PERMIT05 {
  int32_t PermitKind;
  int32_t Carried4[2];
  int32_t TrainedAdult1;
  int32_t TourLeader1;
  int32_t TourLeader2;
  int32_t TrainedAdult2;
  int32_t CprAdult;
  char Unused32[40];
  int32_t TotalMileage;
  int32_t Carried76[2];
  int32_t InvolvesSwimming;
  int32_t InvolvesClimbing;
  int32_t ItineraryReserved[10];
  int32_t TravelBy[10];
  char UnitTypeWord[10];
  char UnitNumber[5];
  char Carried187[20];
  char Carried207[30];
  DATE05 DepartureDate;
  DATE05 ReturnDate;
  char TripType[20];
  DATE05 TrainingDates1[3];
  DATE05 TrainingDates2[3];
  char CprAgency[25];
  DATE05 CprDate;
  char Remarks[400];
  DATE05 ItineraryDate[10];
  char ItineraryFrom[10][30];
  char ItineraryTo[10][30];
  char ItineraryOvernight[10][30];
  char TravelByText[100];
  // The six driver arrays share one index up to 99. There is no driver count in the record, so
  // code that walks the list has to judge from the entries themselves which ones are filled.
  char DriverLastName[100][20];
  char DriverFirstName[100][16];
  char Unused5453[1];
  PHONE_NUMBER DriverPhone[100];
  char DriverLicense[100][20];
  // The licences end at 10254; two bytes put the vehicles on 10256, a multiple of four like the
  // other VEHICLE fields in these layouts.
  char Unused10254[2];
  VEHICLE DriverVehicle[100];
  int32_t DriverPassengers[100];
  char Unused18256[1000];
};
static_assert(sizeof(TOUR_PERMIT05) == 19256);
static_assert(offsetof(TOUR_PERMIT05, TotalMileage) == 72 && offsetof(TOUR_PERMIT05, ItineraryReserved) == 92 &&
              offsetof(TOUR_PERMIT05, UnitTypeWord) == 172 && offsetof(TOUR_PERMIT05, DepartureDate) == 237 &&
              offsetof(TOUR_PERMIT05, TrainingDates1) == 275 && offsetof(TOUR_PERMIT05, CprAgency) == 329 &&
              offsetof(TOUR_PERMIT05, Remarks) == 363 && offsetof(TOUR_PERMIT05, ItineraryFrom) == 853 &&
              offsetof(TOUR_PERMIT05, TravelByText) == 1753 && offsetof(TOUR_PERMIT05, DriverFirstName) == 3853 &&
              offsetof(TOUR_PERMIT05, DriverPhone) == 5454 && offsetof(TOUR_PERMIT05, DriverLicense) == 8254 &&
              offsetof(TOUR_PERMIT05, DriverVehicle) == 10256 && offsetof(TOUR_PERMIT05, DriverPassengers) == 17856);

// Password has 15 rows and Rights has 25, so the limit of one must not be used for the other:
// Password[15] would already lie in the carried bytes at 320.
struct DB_ACCESS05 {
  char Carried0[20];
  char Password[15][20];
  char Carried320[304];
  int32_t Satellite[9];
  char Carried660[8272];
  int32_t Carried8932[10];
  char Carried8972[80];
  // The last field, 25 * 30 ints from 9052 to the end of the record at 12052, with no spare bytes
  // behind it.
  int32_t Rights[25][30];
};
static_assert(sizeof(DB_ACCESS05) == 12052);
static_assert(offsetof(DB_ACCESS05, Satellite) == 624 && offsetof(DB_ACCESS05, Carried8932) == 8932 &&
              offsetof(DB_ACCESS05, Rights) == 9052);
