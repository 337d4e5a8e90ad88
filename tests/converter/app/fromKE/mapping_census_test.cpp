// Where every Kestrane field lands in the 2005 records: each area's rules
// as the conversion's description gives them (2005 offset, Kestrane offset,
// text or block, count), checked on a set whose every field holds a value.
#include "converter/models/edition2005/upgrade05.h"
#include "tests/converter/app/fromKE/fromKE_fixture.h"

namespace {

// Offsets count from the start of one vehicle, so a caller gives the base of each vehicle in both
// records. The 2005 vehicle has an int at 4 with no rule here; the unit test checks it on its own,
// at 1804 + 4 = 1808.
const MapRules kVehicleRules = {
    {0, 0, 'B', 1, 4}, {8, 4, 'T'},   {11, 7, 'T'},  {27, 19, 'T'},
    {43, 31, 'T'},     {59, 41, 'T'}, {64, 46, 'T'}, {69, 51, 'T'},
};

// The 2005 record opens with its version, so the first 32 Kestrane bytes land at 4 and the offsets
// agree again at 40. Where no stride is given, each side steps by its own entry width: the last of
// the 20 blocks at 6156 goes from 3480 + 19 * 9 = 3651 to 6327. The vehicle at 1804 and the 24
// groups from 7556 are left to the test.
const MapRules kUnitInfoRules = {
    {4, 0, 'B', 1, 32},         {36, 32, 'B', 1, 4},        {40, 40, 'B', 4, 4},      {56, 56, 'B', 1, 1000},
    {1092, 1092, 'T'},          {1122, 1122, 'T'},          {1127, 1127, 'T'},        {1157, 11488, 'T'},
    {1187, 11518, 'T'},         {1237, 1157, 'T'},          {1246, 1166, 'T'},        {1255, 1175, 'T'},
    {1285, 1205, 'B', 1, 97},   {1422, 1342, 'B', 1, 97},   {1520, 1440, 'B', 1, 28}, {1548, 1468, 'T'},
    {1588, 1508, 'B', 1, 97},   {1686, 1606, 'B', 1, 28},   {1714, 1634, 'T'},        {1724, 1644, 'T'},
    {1956, 1780, 'T'},          {2156, 1980, 'T'},          {3156, 3080, 'T', 20},    {6156, 3480, 'B', 20, 9},
    {7056, 3660, 'T', 24},      {101156, 11120, 'T'},       {101196, 11160, 'T'},     {101208, 11168, 'T'},
    {101228, 11188, 'T'},       {101231, 11191, 'T'},       {101242, 11202, 'T'},     {101245, 11205, 'T'},
    {101250, 11210, 'T', 4},    {101310, 11270, 'T', 4},    {101430, 11330, 'T', 4},  {101490, 11390, 'T', 4},
    {101612, 11452, 'B', 7, 4}, {101204, 11484, 'B', 1, 4},
};

// The Kestrane int at 64 moves far back to 12152, so the two ints behind it close up by four
// bytes. Int 72 of the 2005 record has no source and is checked against a reset record instead.
const MapRules kRecharterRules = {
    {0, 0, 'B', 1, 64}, {12152, 64, 'B', 1, 4}, {64, 68, 'B', 1, 4}, {68, 72, 'B', 1, 4}, {76, 76, 'B', 1, 4},
    {80, 81, 'T'},      {89, 90, 'T'},          {98, 99, 'T'},       {107, 108, 'T'},     {112, 113, 'T'},
    {115, 116, 'T'},    {124, 125, 'T'},        {133, 134, 'T'},
};

// The 2005 user list's widths are given: its description is one block.
const MapRules kUserListRules = {
    {0, 35, 'T', 20, 35, 35, 35},
    {3700, 1175, 'T', 40, 20, 20, 20},
    {24500, 3875, 'T', 40, 20, 20, 20},
    {26500, 4675, 'T', 20, 20, 20, 20},
};
// Offsets within one of the ten fundraisers of the user list; the test adds the bases. The twelve
// ints from 276 fill only the first 48 of the 240 bytes between 1372 and 1612, so the rest of that
// room is not checked here.
const MapRules kFundraiserRules = {
    {0, 0, 'T', 1, 30},      {30, 21, 'T', 12, 21, 21, 21}, {1372, 276, 'B', 12, 4},
    {1612, 324, 'B', 12, 4}, {1852, 372, 'B', 1, 4},        {1856, 376, 'B', 1, 4},
};

// The Kestrane ints at 3012 have no rule because they leave the index: the scout test looks for
// them in the scout's own record, at 4556.
const MapRules kScoutIndexRules = {
    {4, 4, 'B', 1, 4},
    {12, 12, 'B', 250, 4},
    {11012, 6012, 'T', 250},
    {16012, 11012, 'T', 250},
};

// The text at 584 moves to the front, which pushes the fields after it back by 20 bytes: 64 goes
// to 84. The four texts at 725 have 24 bytes before the next rule's field but 36 in the 2005
// record, so the strides must come from each side's own layout.
const MapRules kScoutDataRules = {
    {0, 0, 'B', 1, 64},    {64, 584, 'T'},          {84, 64, 'B', 1, 28},    {112, 92, 'B', 1, 28},
    {140, 120, 'T'},       {200, 170, 'T'},         {209, 179, 'T'},         {221, 191, 'T'},
    {224, 194, 'T'},       {284, 224, 'T'},         {293, 233, 'T'},         {328, 344, 'B', 1, 4},
    {332, 348, 'B', 1, 4}, {336, 352, 'B', 1, 4},   {340, 356, 'B', 1, 4},   {344, 360, 'B', 1, 4},
    {352, 368, 'B', 1, 4}, {360, 604, 'B', 1, 20},  {380, 624, 'T'},         {389, 633, 'T', 4},
    {425, 669, 'T', 4},    {461, 705, 'T', 4},      {481, 725, 'T', 4},      {517, 749, 'T', 4},
    {1244, 1476, 'T'},     {1360, 1526, 'T'},       {1418, 1576, 'T'},       {1476, 1606, 'T'},
    {1826, 1626, 'T'},     {1835, 1635, 'T'},       {1844, 1644, 'T'},       {1596, 1653, 'T'},
    {1676, 1723, 'T'},     {1862, 1873, 'T'},       {3364, 2876, 'B', 1, 4}, {3368, 2880, 'B', 1, 4},
    {3372, 2884, 'T', 4},  {3492, 3004, 'B', 4, 4}, {4564, 3020, 'T'},
};

// One relative; the family record holds three.
const MapRules kPersonRules = {
    {0, 0, 'B', 1, 64}, {64, 64, 'B', 3, 28}, {148, 148, 'T'}, {208, 198, 'T'},       {229, 210, 'T'},
    {249, 230, 'T'},    {252, 233, 'T'},      {282, 263, 'T'}, {312, 296, 'B', 5, 4}, {336, 316, 'B', 3, 4},
};
// Offsets from the start of the family record. The first three rules belong to the three
// relatives: Kestrane keeps these texts together at 1744, 1753 and 1762, while the 2005 record
// puts each at 220 within its relative, so 600 + 220 = 820 and 1576 + 220 = 1796.
const MapRules kFamilyRules = {
    {220, 1744, 'T'},         {820, 1753, 'T'},        {1796, 1762, 'T'},       {2176, 1320, 'B', 1, 28},
    {1200, 656, 'B', 1, 28},  {1380, 796, 'B', 1, 97}, {1477, 893, 'B', 1, 97}, {2300, 1444, 'B', 1, 97},
    {2397, 1541, 'B', 1, 97}, {2204, 1348, 'T'},       {2220, 1364, 'T'},       {2572, 1696, 'B', 1, 4},
    {2576, 1700, 'B', 1, 40}, {2616, 1740, 'B', 1, 4},
};

// First Class entries 19 to 21 are renumbered and checked on their own.
const MapRules kAdvancementRules = {
    {4, 4624, 'B', 1, 4},     {8, 4628, 'B', 1, 4},       {12, 4632, 'B', 1, 4},      {16, 5976, 'B', 3, 4},
    {38396, 12296, 'T'},      {16828, 4080, 'B', 136, 4}, {17372, 7851, 'B', 136, 9}, {6436, 5988, 'B', 10, 9},
    {6526, 6078, 'B', 18, 9}, {6688, 6240, 'B', 22, 9},   {6886, 6438, 'B', 19, 9},   {7084, 6636, 'B', 2, 9},
    {7102, 6654, 'B', 6, 9},  {7156, 6708, 'B', 6, 9},    {7210, 6762, 'B', 6, 9},    {7264, 6816, 'B', 115, 9},
    {8304, 5728, 'B', 30, 4}, {8428, 5852, 'B', 30, 4},
};

// The Venturing and Duty to God records in the layout of their version 0.
const MapRules kVenture0Rules = {
    {4, 0, 'B', 1, 4},        {8, 76, 'B', 24, 9},     {224, 292, 'B', 19, 9},  {395, 463, 'B', 28, 9},
    {647, 715, 'B', 25, 9},   {872, 940, 'B', 14, 9},  {998, 1548, 'B', 11, 9}, {1097, 1066, 'B', 10, 9},
    {1196, 1156, 'B', 12, 9}, {1308, 8, 'B', 5, 4},    {1348, 44, 'B', 5, 4},   {1336, 32, 'B', 2, 4},
    {1376, 68, 'B', 2, 4},    {1328, 1648, 'B', 1, 4}, {1368, 1652, 'B', 1, 4},
};

// Each of the ten 48-byte rows lands at the start of a 240-byte row. The last one goes from 652 +
// 9 * 48 = 1084 to 8252 + 9 * 240 = 10412; the other 192 bytes of a 2005 row are not compared.
const MapRules kFundRules = {
    {0, 0, 'B', 50, 9},
    {7252, 452, 'B', 50, 4},
    {8252, 652, 'B', 10, 48, 240, 48},
    {20252, 1132, 'B', 10, 48, 240, 48},
};

// Serves scouts and adults alike, since both kinds of Kestrane record share one layout. The text
// at 74 moves ahead of those at 45 and 65.
const MapRules kOARules = {
    {0, 0, 'T', 5},  {85, 45, 'T'},      {115, 65, 'T'},     {45, 74, 'T'},
    {124, 104, 'T'}, {204, 184, 'T', 6}, {384, 304, 'T', 6}, {438, 358, 'T', 6},
};

// The rules cover 250 members, though the 2005 index has room for 500; the places beyond the first
// 250 are not compared.
const MapRules kAdultIndexRules = {
    {4, 4, 'B', 1, 4},
    {12, 12, 'B', 250, 4},
    {8012, 3012, 'T', 250},
    {18012, 8012, 'T', 250},
};

// The gap from 628 to 780 holds the two vehicles, which the test checks with kVehicleRules. The
// Kestrane int at 812 has no rule, so the next one, at 816, takes its place.
const MapRules kAdultDataRules = {
    {0, 0, 'B', 1, 64},     {64, 1032, 'T'},         {84, 64, 'T'},           {100, 80, 'B', 1, 97},
    {197, 177, 'B', 1, 97}, {294, 274, 'B', 4, 28},  {406, 386, 'T'},         {466, 436, 'T'},
    {475, 445, 'T'},        {487, 457, 'T'},         {496, 466, 'T'},         {505, 475, 'T'},
    {514, 484, 'T'},        {534, 504, 'T'},         {537, 507, 'T'},         {567, 537, 'T'},
    {780, 780, 'B', 8, 4},  {812, 816, 'B', 1, 4},   {816, 1052, 'B', 1, 20}, {836, 1072, 'T', 8},
    {908, 1144, 'T', 8},    {980, 1216, 'T', 8},     {1020, 1256, 'T', 8},    {1092, 1304, 'T', 8},
    {7064, 4236, 'T'},      {7180, 4286, 'T'},       {7238, 4336, 'T'},       {7296, 4366, 'T'},
    {7646, 4386, 'T'},      {7655, 4395, 'T'},       {7664, 4404, 'T'},       {7416, 4413, 'T'},
    {7496, 4483, 'T'},      {7682, 4633, 'T'},       {9184, 5636, 'B', 1, 4}, {9188, 5640, 'B', 1, 4},
    {9192, 5644, 'T', 4},   {9312, 5764, 'B', 4, 4}, {10368, 5780, 'T'},
};

// Covers 200 counselors, while the 2005 index has room for 500.
const MapRules kMBCIndexRules = {
    {4, 4, 'B', 1, 4},
    {12, 12, 'B', 200, 4},
    {4012, 1612, 'T', 200},
    {14012, 5612, 'T', 200},
};
const MapRules kMBCDataRules = {
    {0, 0, 'B', 1, 64}, {900, 540, 'T'}, {64, 64, 'B', 1, 97},   {162, 162, 'B', 4, 28},
    {274, 274, 'T'},    {995, 324, 'T'}, {336, 404, 'B', 30, 4}, {880, 524, 'B', 4, 4},
};

const MapRules kPOCIndexRules = {
    {4, 4, 'B', 1, 4},
    {12, 12, 'B', 200, 4},
    {6012, 1612, 'T', 200},
    {16012, 5612, 'T', 200},
};
// The Kestrane int at 832 is missing here because it does not arrive unchanged: the test expects
// it at 840, one lower.
const MapRules kPOCDataRules = {
    {0, 0, 'B', 1, 64}, {64, 64, 'T'},      {80, 80, 'B', 1, 97},   {178, 178, 'B', 4, 28},
    {290, 290, 'T'},    {350, 340, 'T'},    {380, 370, 'T'},        {410, 400, 'T'},
    {440, 430, 'T'},    {844, 836, 'T', 4}, {1444, 896, 'B', 3, 4},
};

// The count and the order stand behind the columns in this index, at 110004 and 110012, not at its
// start as in the member indexes.
const MapRules kActivityRules = {
    {284004, 110004, 'B', 1, 4},    {284012, 110012, 'B', 1000, 4}, {20004, 4, 'T', 1000},
    {40004, 10004, 'B', 1000, 9},   {58004, 31004, 'T', 1000},      {118004, 51004, 'T', 1000},
    {228004, 90004, 'B', 1000, 4},  {236004, 94004, 'B', 1000, 4},  {244004, 98004, 'B', 1000, 4},
    {252004, 102004, 'B', 1000, 4}, {260004, 106004, 'B', 1000, 4},
};
// The first two rules spread 60-byte rows over 96-byte ones: row 1 goes from 60 to 96. The columns
// from 31000 and 32000 change places on the way, to 74000 and 73000.
const MapRules kTotalsRules = {
    {0, 0, 'B', 250, 60, 96, 60}, {24000, 15000, 'B', 250, 60, 96, 60}, {72000, 30000, 'B', 250, 4},
    {74000, 31000, 'B', 250, 4},  {73000, 32000, 'B', 250, 4},          {75000, 33000, 'B', 250, 4},
    {76000, 34000, 'B', 250, 4},  {77000, 35000, 'B', 250, 4},          {81000, 36000, 'B', 250, 4},
    {82000, 37000, 'B', 250, 4},  {83000, 38000, 'B', 250, 4},          {84000, 39000, 'T', 15},
    {84240, 39150, 'B', 250, 9},  {86490, 41400, 'B', 250, 9},          {88740, 43650, 'B', 250, 9},
};

// Builds a record in memory by the rules (blocks and texts alike copied as
// the rules say), for records checked whole.
void Build(std::vector<char>& target, const std::vector<char>& source, const MapRules& rules) {
  // Unlike CheckRules, this looks up no widths, so a rule needs its bytes given: with 0 it would
  // copy nothing. Both records must be large enough for the last entry.
  for (const MAP_RULE& rule : rules)
    for (int i = 0; i < rule.count; ++i)
      std::memcpy(target.data() + rule.to + i * (rule.toStride ? rule.toStride : rule.bytes),
                  source.data() + rule.from + i * (rule.fromStride ? rule.fromStride : rule.bytes),
                  static_cast<size_t>(rule.bytes));
}

// The offset plus four bytes must lie within the record.
int IntAt(const std::vector<char>& record, int offset) {
  int32_t value;
  // Copied rather than read through a cast pointer, so the offset need not be aligned for an int.
  std::memcpy(&value, record.data() + offset, 4);
  return value;
}

using MappingCensusTest = FromKETest;

TEST_F(MappingCensusTest, UnitAndRecharterInformation) {
  fixture_.FillAll("UnitInfo", 0, 3);
  fixture_.FillAll("RecharterInfo", 0, 4);
  EXPECT_TRUE(Convert());
  const std::vector<char> unit = Record05(UnitInfo05);
  const std::vector<char>& unitKE = fixture_.Record("UnitInfo", 0);
  CheckRules(unit, "UnitInfo", unitKE, "UnitInfo", kUnitInfoRules);
  // The 24 groups fill the space between two rules of the table without a gap: 7556 + 24 * 3000 =
  // 79556 for the texts, then 79556 + 24 * 900 = 101156 for the blocks. Group 1 has its texts at
  // 10556, from 4360.
  for (int p = 0; p < 24; ++p) {
    CheckRules(unit, "UnitInfo", unitKE, "UnitInfo",
               {{7556 + 3000 * p, 4160 + 200 * p, 'T', 10}, {79556 + 900 * p, 8960 + 90 * p, 'B', 10, 9}});
  }
  CheckRules(unit, "UnitInfo", unitKE, "UnitInfo", kVehicleRules, 1804, 1724);
  EXPECT_EQ(IntAt(unit, 0), 1) << "the record's version";
  EXPECT_EQ(IntAt(unit, 1808), 0);
  // Text longer than its 2005 field stops at the field's end.
  EXPECT_EQ(strnlen(unit.data() + 2156, 1000), 999u);
  // The field is 50 bytes wide, so 49 characters and the terminator fit.
  EXPECT_EQ(strnlen(unit.data() + 1187, 50), 49u);

  const std::vector<char> recharter = Record05(RecharterInfo05);
  CheckRules(recharter, "RecharterInfo", fixture_.Record("RecharterInfo", 0), "RecharterInfo", kRecharterRules);
  // A fresh object supplies the expected value, so the check follows the reset if that changes.
  CRecharterInfo05 reset;
  EXPECT_EQ(IntAt(recharter, 72), reset.AdultsMultiple) << "int 72 stays as reset";
}

TEST_F(MappingCensusTest, UserListTexts) {
  fixture_.FillAll("UserList", 0, 5);
  EXPECT_TRUE(Convert());
  const std::vector<char> list = Record05(UserList05);
  const std::vector<char>& listKE = fixture_.Record("UserList", 0);
  CheckRules(list, "UserList", listKE, "UserList", kUserListRules);
  // The last fundraiser, i = 9, is compared at 31984 + 25380 = 57364 with 6608 + 3420 = 10028.
  for (int i = 0; i < 10; ++i)
    CheckRules(list, "UserList", listKE, "UserList", kFundraiserRules, 31984 + 2820 * i, 6608 + 380 * i);
}

TEST_F(MappingCensusTest, ScoutsFamiliesAndAdvancement) {
  // Two different slots, so a family written under its scout's number would be noticed.
  const int scout = 3, family = 5;
  for (const char* file : {"ScoutData", "Advancement", "Venture", "Fundraiser"}) fixture_.FillAll(file, scout, 11);
  fixture_.FillAll("ScoutOA", scout, 12, 0);
  fixture_.FillAll("ParentData", family, 13);
  fixture_.FillAll("ScoutIndex", 0, 14);
  // This must follow the fill, which would otherwise overwrite the count and the first place of
  // the order.
  SetIndex("ScoutIndex", {scout});
  fixture_.SetInt("ScoutData", scout, "FamilyRecord", family);
  for (int k = 0; k < 15; ++k) fixture_.SetInt("Advancement", scout, "PartialBadge", 0, k);
  // Entry k names badge k + 1, so each badge number from 1 to 136 occurs once and the loop below
  // knows where to find it.
  for (int k = 0; k < 136; ++k) fixture_.SetInt("Advancement", scout, "EarnedBadge", k + 1, k);
  EXPECT_TRUE(Convert());

  CheckRules(Record05(ScoutIndex05), "ScoutIndex", fixture_.Record("ScoutIndex", 0), "ScoutIndex", kScoutIndexRules);
  const std::vector<char>& dataKE = fixture_.Record("ScoutData", scout);
  const std::vector<char> data = Record05(ScoutData05, scout);
  CheckRules(data, "ScoutData", dataKE, "ScoutData", kScoutDataRules);
  // Int 332 of the 2005 record comes from the filled Kestrane int at 348.
  EXPECT_EQ(IntAt(data, 4548), 0) << "a scout whose int 332 is set";
  EXPECT_EQ(IntAt(data, 4556), IntAt(fixture_.Record("ScoutIndex", 0), 3012 + 4 * scout));

  const std::vector<char> parents = Record05(ParentData05, family);
  const std::vector<char>& parentsKE = fixture_.Record("ParentData", family);
  // Each pair gives where a relative starts in the 2005 and in the Kestrane record.
  for (auto [base05, baseKE] : {std::pair{0, 0}, {600, 328}, {1576, 992}})
    CheckRules(parents, "ParentData", parentsKE, "ParentData", kPersonRules, base05, baseKE);
  CheckRules(parents, "ParentData", parentsKE, "ParentData", kFamilyRules);
  for (auto [base05, baseKE] : {std::pair{1228, 684}, {1304, 740}, {2496, 1640}})
    CheckRules(parents, "ParentData", parentsKE, "ParentData", kVehicleRules, base05, baseKE);
  // Looks at one byte, the lowest of the family's four-byte entry on a little-endian machine:
  // family 5 is at 20.
  EXPECT_EQ(Record05(ParentIndex05)[static_cast<size_t>(4 * family)], 1);

  const std::vector<char>& advancementKE = fixture_.Record("Advancement", scout);
  const std::vector<char> advancement = Record05(Advancement05, scout);
  CheckRules(advancement, "Advancement", advancementKE, "Advancement", kAdvancementRules);
  // The 2005 record keeps one 68-byte entry per badge, placed by badge number, where Kestrane has
  // two parallel arrays. For k = 0, badge 1, the ints at 4636 and 5180 arrive at 18664 and 18668.
  for (int k = 0; k < 136; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(IntAt(advancement, 18596 + 68 * (k + 1)), IntAt(advancementKE, 4636 + 4 * k));
    EXPECT_EQ(IntAt(advancement, 18600 + 68 * (k + 1)), IntAt(advancementKE, 5180 + 4 * k));
  }
  // Entries are nine bytes long. The 2005 entry 19, at 6886 + 19 * 9 = 7057, takes Kestrane entry
  // 20, and entry 20 takes 21. Entry 21 gets a fixed text, and from 22 on the numbers agree again.
  EXPECT_EQ(std::string(advancement.data() + 7057), std::string(advancementKE.data() + 6438 + 9 * 20));
  EXPECT_EQ(std::string(advancement.data() + 7066), std::string(advancementKE.data() + 6438 + 9 * 21));
  EXPECT_EQ(std::string(advancement.data() + 7075), "N/A") << "entry 23 holds a date";

  // Venturing and Duty to God: built in version 0, upgraded by the write.
  const std::vector<char>& ventureKE = fixture_.Record("Venture", scout);
  // Starts as zeros, so the version is 0 and bytes without a rule have a known value when the
  // whole record is compared.
  std::vector<char> venture(sizeof(VENTURE05), 0);
  Build(venture, ventureKE, kVenture0Rules);
  char(*run)[9] = reinterpret_cast<char(*)[9]>(venture.data() + 1097);
  // Goes from the top down so that no entry is overwritten before it has been copied. The old
  // entry 9 drops out and entry 1 becomes free.
  for (int e = 9; e >= 2; --e) std::memcpy(run[e], run[e - 1], 9);
  // True when the shifted entry 9 is filled and the text at 1196 sorts after it; an empty entry 9
  // never counts as complete.
  const bool complete = run[9][0] && std::strncmp(venture.data() + 1196, run[9], 9) > 0;
  // Nine bytes take the eight letters and their terminator, which fills the entry exactly.
  std::memcpy(run[1], complete ? "Complete\0" : venture.data() + 1196, 9);
  // The expected record goes through the upgrade function itself, so this test pins where the
  // fields land, not what the upgrade does.
  UpgradeVenture05(*reinterpret_cast<VENTURE05*>(venture.data()));
  EXPECT_EQ(Record05(Venture05, scout), venture);

  std::vector<char> duty(sizeof(DUTY_TO_GOD05), 0);
  Build(duty, advancementKE, {{4, 12696, 'B', 30, 9}});
  // This record draws on two Kestrane files: its dates come from Advancement, these 284 items from
  // single bytes of Venture, each widened to an int.
  for (int i = 0; i < 284; ++i) {
    // Through unsigned char, a byte of 200 stays 200; a signed char would make it -56.
    const int32_t item = static_cast<unsigned char>(ventureKE[static_cast<size_t>(1264 + i)]);
    std::memcpy(duty.data() + 276 + 4 * i, &item, 4);
  }
  UpgradeDutyToGod05(*reinterpret_cast<DUTY_TO_GOD05*>(duty.data()));
  EXPECT_EQ(Record05(DutyToGod05, scout), duty);

  CheckRules(Record05(ScoutFund05, scout), "ScoutFund", fixture_.Record("Fundraiser", scout), "Fundraiser", kFundRules);
  CheckRules(Record05(ScoutOA05, scout), "ScoutOA", fixture_.Record("ScoutOA", scout, 0), "ScoutOA", kOARules);
}

TEST_F(MappingCensusTest, AdultsCounselorsAndContacts) {
  // Three different slots, so records mixed up between the kinds would not match.
  const int adult = 2, counselor = 4, contact = 6;
  fixture_.FillAll("AdultData", adult, 21);
  // The last argument selects the adult's record; a scout with the same number has its own under
  // kind 0.
  fixture_.FillAll("ScoutOA", adult, 22, 1);
  fixture_.FillAll("AdultIndex", 0, 23);
  SetIndex("AdultIndex", {adult});
  fixture_.FillAll("MBCData", counselor, 24);
  fixture_.FillAll("MBCIndex", 0, 25);
  SetIndex("MBCIndex", {counselor});
  fixture_.FillAll("POCData", contact, 26);
  fixture_.FillAll("POCIndex", 0, 27);
  SetIndex("POCIndex", {contact});
  EXPECT_TRUE(Convert());

  CheckRules(Record05(AdultIndex05), "AdultIndex", fixture_.Record("AdultIndex", 0), "AdultIndex", kAdultIndexRules);
  const std::vector<char> data = Record05(AdultData05, adult);
  const std::vector<char>& dataKE = fixture_.Record("AdultData", adult);
  CheckRules(data, "AdultData", dataKE, "AdultData", kAdultDataRules);
  for (auto [base05, baseKE] : {std::pair{628, 668}, {704, 724}})
    CheckRules(data, "AdultData", dataKE, "AdultData", kVehicleRules, base05, baseKE);
  CheckRules(Record05(AdultOA05, adult), "ScoutOA", fixture_.Record("ScoutOA", adult, 1), "ScoutOA", kOARules);

  CheckRules(Record05(MBCIndex05), "MBCIndex", fixture_.Record("MBCIndex", 0), "MBCIndex", kMBCIndexRules);
  CheckRules(Record05(MBCData05, counselor), "MBCData", fixture_.Record("MBCData", counselor), "MBCData",
             kMBCDataRules);
  CheckRules(Record05(POCIndex05), "POCIndex", fixture_.Record("POCIndex", 0), "POCIndex", kPOCIndexRules);
  const std::vector<char> poc = Record05(POCData05, contact);
  CheckRules(poc, "POCData", fixture_.Record("POCData", contact), "POCData", kPOCDataRules);
  // The one contact field whose value changes on the way, so no rule can express it.
  EXPECT_EQ(IntAt(poc, 840), IntAt(fixture_.Record("POCData", contact), 832) - 1);
}

TEST_F(MappingCensusTest, ActivitiesTotalsAndAttendance) {
  const int first = 4, second = 7;
  fixture_.FillAll("Activity", 0, 31);
  SetIndex("Activity", {first, second});
  fixture_.FillAll("ActivityTotals", 0, 32);
  for (int r : {first, second}) {
    // The seed depends on the slot, 37 and 40 here, so that exchanged records would be noticed.
    fixture_.FillAll("ActivityDesc", r, 33 + r);
    fixture_.FillAll("Attend", r, 40 + r);
  }
  EXPECT_TRUE(Convert());

  CheckRules(Record05(Activity05), "Activity", fixture_.Record("Activity", 0), "Activity", kActivityRules);
  CheckRules(Record05(ActivityTotals05), "ActivityTotals", fixture_.Record("ActivityTotals", 0), "ActivityTotals",
             kTotalsRules);
  for (int r : {first, second}) {
    SCOPED_TRACE(r);
    // Descriptions and attendance keep their layout, so one block from offset 0 compares them.
    CheckRules(Record05(ActivityDesc05, r), "ActivityDesc", fixture_.Record("ActivityDesc", r), "ActivityDesc",
               {{0, 0, 'B', 1, 512}});
    CheckRules(Record05(Attend05, r), "Attend", fixture_.Record("Attend", r), "Attend", {{0, 0, 'B', 1, 2000}});
  }
}

}  // namespace
