// Layouts of a scout's advancement files: "Advancement", "Varsity", "Venture",
// "SeaScout", "DutyToGod", and the unit's "EagleHonorRoll".
#pragma once
#include <cstddef>
#include <cstdint>

// These counts size arrays inside the stored records; changing one moves the fields behind it and
// breaks the size and offset checks below.
constexpr int PARTIAL_BADGES = 15;
// Matches BADGE_LABELS in the definitions, one flag per requirement label.
constexpr int PARTIAL_FLAGS = 50;
constexpr int RANK_REQUIREMENTS = 209;
constexpr int RANK_SLOTS = 31;
constexpr int BADGE_PLACES = 136;
// Numbers 1 to 199 plus the unused entry 0, so a badge number serves directly as an index.
constexpr int BADGE_NUMBERS = 200;
constexpr int SCOUT_TRAINING = 100;
constexpr int SCOUT_AWARDS = 100;

// Per merit badge number.
struct BADGE_STATUS {
  int32_t Reported;
  int32_t Presented;
  char Counselor[40];
  char CounselorID[20];
};
// 4 + 4 + 40 + 20 bytes is a multiple of four, so the entries of the Badge array follow one
// another without gaps.
static_assert(sizeof(BADGE_STATUS) == 68);

// Fixed-size image of the record, free of pointers, so it can be cleared as one block of bytes.
// Order and widths of the fields are the file format. Related arrays run in parallel: one index
// selects the same entry in each of them.
struct ADVANCEMENT {
  int32_t Version;
  int32_t Inactive;
  int32_t RulesDisabled;    // Eagle-required badge rules not checked
  int32_t ManualPlacement;  // badges are not re-placed automatically
  int32_t StarRules;        // rule set: 0 before 9/1/94, 1 from 9/1/94, 2 from 4/1/99
  int32_t LifeRules;
  int32_t EagleRules;
  // The slot index here also selects the row in the six Partial arrays that follow.
  int32_t PartialBadge[PARTIAL_BADGES];  // badge number, 0 free
  char PartialFlags[PARTIAL_BADGES][PARTIAL_FLAGS];
  char PartialRequirements[PARTIAL_BADGES][300];
  char PartialYear[PARTIAL_BADGES][5];
  char PartialRemarks[PARTIAL_BADGES][50];
  // Nine bytes hold eight characters and the terminator, as in the other date fields.
  char PartialStart[PARTIAL_BADGES][9];
  char PartialProgress[PARTIAL_BADGES][9];
  // Holds RequirementDate at its fixed offset: 6433 + 903 = 7336.
  char Unused1[903];
  char RequirementDate[RANK_REQUIREMENTS][9];
  // 209 dates of 9 bytes end at 9217; three bytes bring the integers that follow to 9220, a
  // multiple of four.
  char Unused2[3];
  int32_t RankReported[RANK_SLOTS];
  int32_t RankPresented[RANK_SLOTS];
  char Unused3[8360];
  // Indexed by place, not by badge number, and in step with BadgeDate. Badge below is indexed by
  // the number found here: if place 7 holds 42, its date is BadgeDate[7] and its status Badge[42].
  int32_t BadgeNumber[BADGE_PLACES];  // placed merit badges, 0 empty
  char BadgeDate[BADGE_PLACES][9];
  BADGE_STATUS Badge[BADGE_NUMBERS];  // entry 0 not used
  char TrainingName[SCOUT_TRAINING][30];
  char TrainingDate[SCOUT_TRAINING][9];
  // Shares its index with AwardName and AwardDate; training has no such array.
  int32_t AwardPresented[SCOUT_AWARDS];
  char AwardName[SCOUT_AWARDS][30];
  char AwardDate[SCOUT_AWARDS][9];
  char Remarks[400];
  char Unused4[2000];
  char Reserved[20];
};
// The checks stop the build when an edit changes the size or moves a field, since records already
// stored would then be read at the wrong offsets.
static_assert(sizeof(ADVANCEMENT) == 43816);
static_assert(offsetof(ADVANCEMENT, Inactive) == 4 && offsetof(ADVANCEMENT, RulesDisabled) == 8);
static_assert(offsetof(ADVANCEMENT, ManualPlacement) == 12 && offsetof(ADVANCEMENT, StarRules) == 16);
static_assert(offsetof(ADVANCEMENT, LifeRules) == 20 && offsetof(ADVANCEMENT, EagleRules) == 24);
static_assert(offsetof(ADVANCEMENT, PartialBadge) == 28 && offsetof(ADVANCEMENT, PartialFlags) == 88);
static_assert(offsetof(ADVANCEMENT, PartialRequirements) == 838 && offsetof(ADVANCEMENT, PartialYear) == 5338);
static_assert(offsetof(ADVANCEMENT, PartialRemarks) == 5413 && offsetof(ADVANCEMENT, PartialStart) == 6163);
static_assert(offsetof(ADVANCEMENT, PartialProgress) == 6298 && offsetof(ADVANCEMENT, Unused1) == 6433);
static_assert(offsetof(ADVANCEMENT, RequirementDate) == 7336 && offsetof(ADVANCEMENT, RankReported) == 9220);
static_assert(offsetof(ADVANCEMENT, RankPresented) == 9344 && offsetof(ADVANCEMENT, Unused3) == 9468);
static_assert(offsetof(ADVANCEMENT, BadgeNumber) == 17828 && offsetof(ADVANCEMENT, BadgeDate) == 18372);
static_assert(offsetof(ADVANCEMENT, Badge) == 19596 && offsetof(ADVANCEMENT, TrainingName) == 33196);
static_assert(offsetof(ADVANCEMENT, TrainingDate) == 36196 && offsetof(ADVANCEMENT, AwardPresented) == 37096);
static_assert(offsetof(ADVANCEMENT, AwardName) == 37496 && offsetof(ADVANCEMENT, AwardDate) == 40496);
static_assert(offsetof(ADVANCEMENT, Remarks) == 41396 && offsetof(ADVANCEMENT, Unused4) == 41796);
static_assert(offsetof(ADVANCEMENT, Reserved) == 43796);

constexpr int VARSITY_REQUIREMENTS = 15;
constexpr int VARSITY_PINS = 50;

struct VARSITY {
  int32_t Version;
  char RequirementDate[VARSITY_REQUIREMENTS][9];  // Letter 0-4, Denali 5-14
  // The dates end at 4 + 135 = 139; one byte aligns Reported at 140.
  char Unused1[1];
  // Indexed by the award number itself, so entry 0 belongs to no award; VENTURE below subtracts 1
  // instead.
  int32_t Reported[3];  // per award: 1 Letter, 2 Denali
  int32_t Presented[3];
  char Unused2[600];
  int32_t Emphasis[5];  // Denali 4a-1 .. 4b-3: 0 none, 1-5 the fields
  char PinName[VARSITY_PINS][30];
  char PinDate[VARSITY_PINS][9];
  // PinDate ends at 2734, so two unnamed alignment bytes come before this array at 2736.
  int32_t PinPresented[VARSITY_PINS];
  char Unused3[2000];
};
static_assert(sizeof(VARSITY) == 4936);
static_assert(offsetof(VARSITY, RequirementDate) == 4 && offsetof(VARSITY, Reported) == 140);
static_assert(offsetof(VARSITY, Presented) == 152 && offsetof(VARSITY, Unused2) == 164);
static_assert(offsetof(VARSITY, Emphasis) == 764 && offsetof(VARSITY, PinName) == 784);
static_assert(offsetof(VARSITY, PinDate) == 2284 && offsetof(VARSITY, PinPresented) == 2736);
static_assert(offsetof(VARSITY, Unused3) == 2936);

constexpr int VENTURE_REQUIREMENTS = 166;
// Counts awards 1 to 10 without an entry 0, unlike the 11-entry name table in the definitions.
constexpr int VENTURE_AWARDS = 10;
// Requirements from this index on have sub-item flags.
constexpr int VENTURE_FIRST_SUBITEMS = 45;

struct VENTURE {
  int32_t Version;
  int32_t PrimaryBronze;  // 1 Arts and Hobbies .. 5 Sports
  char RequirementDate[VENTURE_REQUIREMENTS][9];
  char Unused1[6];
  // Award 1 is at index 0 and award 10 at index 9; using the number unshifted would reach past the
  // end for award 10.
  int32_t Reported[VENTURE_AWARDS];   // award n at index n - 1
  int32_t Presented[VENTURE_AWARDS];  // award n at index n - 1
  char Unused2[1796];
  // 166 - 45 = 121 rows: requirement 45 uses row 0 and requirement 165 row 120. A requirement
  // below 45 has no row and would give a negative index, so test for it first.
  char SubItems[VENTURE_REQUIREMENTS - VENTURE_FIRST_SUBITEMS][40];  // requirement k at k - 45
  char Unused3[2000];
};
static_assert(sizeof(VENTURE) == 10224);
static_assert(offsetof(VENTURE, PrimaryBronze) == 4 && offsetof(VENTURE, RequirementDate) == 8);
static_assert(offsetof(VENTURE, Unused1) == 1502 && offsetof(VENTURE, Reported) == 1508);
static_assert(offsetof(VENTURE, Presented) == 1548 && offsetof(VENTURE, Unused2) == 1588);
static_assert(offsetof(VENTURE, SubItems) == 3384 && offsetof(VENTURE, Unused3) == 8224);

constexpr int SEA_SCOUT_REQUIREMENTS = 64;
// Requirements whose dates follow the Swimming and Lifesaving merit badges.
constexpr int SEA_SCOUT_SWIMMING = 21;
constexpr int SEA_SCOUT_LIFESAVING = 38;

struct SEA_SCOUT {
  int32_t Version;
  char RequirementDate[SEA_SCOUT_REQUIREMENTS][9];
  // Five entries for ranks 1 to 4, indexed by the rank number, which leaves entry 0 without a
  // rank.
  int32_t Reported[5];  // per rank: 1 Apprentice .. 4 Quartermaster
  int32_t Presented[5];
  // One row for each requirement, with no shift of the index as in VENTURE.
  char SubItems[SEA_SCOUT_REQUIREMENTS][40];
  char Unused[2000];
};
static_assert(sizeof(SEA_SCOUT) == 5180);
static_assert(offsetof(SEA_SCOUT, RequirementDate) == 4 && offsetof(SEA_SCOUT, Reported) == 580);
static_assert(offsetof(SEA_SCOUT, Presented) == 600 && offsetof(SEA_SCOUT, SubItems) == 620);
static_assert(offsetof(SEA_SCOUT, Unused) == 3180);

struct DUTY_TO_GOD {
  int32_t Version;
  // Per certificate: the nine categories, then the certificate itself.
  char Deacon[10][9];
  char Teacher[10][9];
  char Priest[10][9];
  // The three flag arrays have one entry per title of their certificate: 95, 89 and 97, together
  // the 281 titles of the definitions. The date rows above end at 274, so two alignment bytes
  // precede this one.
  int32_t DeaconFlags[95];
  int32_t TeacherFlags[89];
  int32_t PriestFlags[97];
  char Unused[2000];
};
static_assert(sizeof(DUTY_TO_GOD) == 3400);
static_assert(offsetof(DUTY_TO_GOD, Deacon) == 4 && offsetof(DUTY_TO_GOD, Teacher) == 94);
static_assert(offsetof(DUTY_TO_GOD, Priest) == 184 && offsetof(DUTY_TO_GOD, DeaconFlags) == 276);
static_assert(offsetof(DUTY_TO_GOD, TeacherFlags) == 656 && offsetof(DUTY_TO_GOD, PriestFlags) == 1012);
static_assert(offsetof(DUTY_TO_GOD, Unused) == 1400);

constexpr int EAGLE_ENTRIES = 1000;

// One roll for the unit, with room for 1000 entries. FirstName, LastName and Date are parallel
// arrays, so a sort or removal must move all three together.
struct EAGLE_HONOR_ROLL {
  int32_t Count;
  int32_t SortedByDate;
  char FirstName[EAGLE_ENTRIES][18];
  char LastName[EAGLE_ENTRIES][25];
  char Date[EAGLE_ENTRIES][9];
  char Unused[100000];
};
// 8 + 18000 + 25000 + 9000 + 100000 bytes, with no padding.
static_assert(sizeof(EAGLE_HONOR_ROLL) == 152008);
static_assert(offsetof(EAGLE_HONOR_ROLL, FirstName) == 8 && offsetof(EAGLE_HONOR_ROLL, LastName) == 18008);
static_assert(offsetof(EAGLE_HONOR_ROLL, Date) == 43008 && offsetof(EAGLE_HONOR_ROLL, Unused) == 52008);
