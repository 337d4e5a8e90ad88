// Where every field of the 2005 records lands in the current ones, area by
// area: the moves below are the record layouts' own, written out here.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "converter/app/member_area05.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/recharter_info.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/converter/app/from2005/from2005_fixture.h"

namespace {

// Fills 2005 records with sentinels, converts them and compares the result byte by byte with an
// expected image. An image starts as the bytes of a newly constructed current record; a census
// then plants the rows of a move table in the source record and in the image alike. The source has
// to be planted before WriteSource, and the target files created before the converter runs. A
// field that lands elsewhere, or a byte that changes without a row for it, shows as a difference.
// Identities and listed names follow from no row, so the tests put them into the image separately.
const std::vector<FIELD_MOVE> kUnitInfoMoves = {
    {4, 4, 'b', 32},          {36, 36, 'i', 4, 5},         {56, 56, 'b', 1000},        {1092, 1112, 't', 30},
    {1122, 1142, 't', 5},     {1127, 1147, 't', 30},       {1157, 1177, 't', 30},      {1187, 1207, 't', 50},
    {1237, 1257, 't', 9},     {1246, 1266, 't', 9},        {1255, 1275, 't', 30},      {1285, 1305, 'b', 97},
    {1422, 1442, 'b', 97},    {1520, 1540, 'b', 28},       {1548, 1568, 't', 40},      {1588, 1608, 'b', 97},
    {1686, 1706, 'b', 28},    {1714, 1734, 't', 10},       {1724, 1744, 't', 80},      {1804, 1824, 'b', 76},
    {1880, 1900, 'b', 76},    {1956, 1976, 't', 200},      {2156, 2176, 't', 1000},    {3156, 3176, 't', 30, 100},
    {6156, 6176, 't', 9, 100}, {7056, 7076, 't', 20, 24},  {7556, 7576, 't', 30, 2400}, {79556, 79576, 't', 9, 2400},
    {101156, 101176, 't', 40}, {101196, 101216, 't', 8},   {101204, 102532, 'i', 4},   {101208, 102536, 't', 20},
    {101228, 102556, 't', 3}, {101231, 102559, 't', 11},   {101242, 102570, 't', 3},   {101245, 102573, 't', 5},
    {101250, 102578, 't', 15, 4, 15, 15, 0, 6, 60, 60},    {101612, 102940, 'i', 4, 7}, {101640, 102968, 'b', 76},
};

// A source may appear in several rows: the five characters at 107 are expected three times, at
// 111, 116 and 121. The first row fills 0 to 64 with 16 integers; the integer from 12152 then
// takes place 64, which pushes the four integers that were there on to 68.
const std::vector<FIELD_MOVE> kRecharterMoves = {
    {0, 0, 'i', 4, 16},   {12152, 64, 'i', 4},  {64, 68, 'i', 4, 4},  {80, 84, 't', 9},    {89, 93, 't', 9},
    {98, 102, 't', 9},    {107, 111, 't', 5},   {107, 116, 't', 5},   {107, 121, 't', 5},  {112, 126, 't', 3},
    {115, 129, 't', 9},   {124, 138, 't', 9},   {133, 147, 't', 9},   {142, 156, 't', 9},
};

// Rows can carry strides and an outer repeat. In {72, 36, 'i', 4, 1, 0, 0, 0, 10, 0, 4} the source
// step is 0 and the target step 4, so the one integer at 72 is expected ten times from 36 on, and
// the next row takes it again as the first of five at 116. Lists change places as well: the 100
// texts at 8254 go to 4936, each cut from 20 bytes to 16, and end at 6536, where the blocks from
// 5454 begin.
const std::vector<FIELD_MOVE> kTourPermitMoves = {
    {0, 0, 'i', 4, 3},        {16, 12, 'i', 4},          {20, 16, 'i', 4},         {12, 20, 'i', 4},
    {24, 24, 'i', 4, 2},      {72, 36, 'i', 4, 1, 0, 0, 0, 10, 0, 4},              {72, 116, 'i', 4, 5},
    {92, 136, 'i', 4, 10},    {132, 216, 'i', 4, 10},    {172, 256, 't', 10},      {182, 266, 't', 5},
    {187, 271, 't', 20},      {207, 291, 't', 30},       {237, 321, 't', 9},       {246, 330, 't', 9},
    {255, 339, 't', 20},      {275, 359, 't', 9},        {284, 368, 't', 9},       {293, 377, 't', 9},
    {302, 386, 't', 9},       {311, 395, 't', 9},        {320, 404, 't', 9},       {329, 413, 't', 25},
    {354, 438, 't', 9},       {363, 456, 't', 400},      {763, 856, 't', 9, 10},   {853, 1036, 't', 30, 10},
    {1153, 1636, 't', 30, 10}, {1453, 2236, 't', 30, 10}, {1753, 2836, 't', 100},  {1853, 2936, 't', 20, 100},
    {3853, 9336, 't', 16, 100, 16, 20, 20}, {5454, 6536, 'b', 28, 100}, {10256, 11336, 'b', 76, 100},
    {8254, 4936, 't', 20, 100, 20, 16, 16}, {17856, 18936, 'i', 4, 100},
};

// Source and target steps differ where a text grows: 100 texts of 20 bytes from 3700 end at 5700,
// but at 30 bytes each they end at 6700, and the next row starts at just these two offsets. The
// source ranges from 21900, 28500 and 31200 have no row, since positions, activity types and
// fundraisers are rebuilt; edge_cases_test.cpp plants them by hand.
const std::vector<FIELD_MOVE> kUserListMoves = {
    {0, 0, 't', 35, 20},         {700, 700, 't', 30, 100},      {3700, 3700, 't', 20, 100, 20, 30, 30},
    {5700, 6700, 't', 40, 300},  {17700, 18700, 't', 10, 300},  {20700, 21700, 'i', 4, 300},
    {24500, 25500, 't', 20, 100, 20, 30, 30},                   {26500, 28500, 't', 20, 100, 20, 30, 30},
    {30900, 33900, 't', 10, 30},
};

// The count and the order are the table's own, planted below.
const std::vector<FIELD_MOVE> kActivityMoves = {
    {4, 4, 't', 10, 2000},
    {20004, 20004, 't', 10, 2000},   {40004, 40004, 't', 9, 2000},    {58004, 118004, 't', 30, 2000},
    {118004, 178004, 't', 35, 2000}, {228004, 408004, 'i', 4, 2000},  {236004, 416004, 'i', 4, 2000},
    {244004, 424004, 'i', 4, 2000},  {252004, 432004, 'i', 4, 2000},  {260004, 440004, 'i', 4, 2000},
    {268004, 448004, 'i', 4, 2000},  {276004, 456004, 'i', 4, 2000},
};

// Offsets are equal on both sides, so the point is which lists come over. The first row is 24
// integers in a group of 96 bytes, 250 groups, ending at 24000. No row covers 48000 to 72000 or
// 80000 to 81000, so the image keeps its reset bytes there, and the test plants 77 in the second
// gap to show that it is not carried along.
const std::vector<FIELD_MOVE> kActivityTotalsMoves = {
    {0, 0, 'i', 4, 24, 4, 4, 0, 250, 96, 96},  {24000, 24000, 'i', 4, 24, 4, 4, 0, 250, 96, 96},
    {72000, 72000, 'i', 4, 250},  {73000, 73000, 'i', 4, 250}, {74000, 74000, 'i', 4, 250},
    {75000, 75000, 'i', 4, 250},  {76000, 76000, 'i', 4, 250}, {77000, 77000, 'i', 4, 250},
    {78000, 78000, 'i', 4, 250},  {79000, 79000, 'i', 4, 250}, {81000, 81000, 'i', 4, 250},
    {82000, 82000, 'i', 4, 250},  {83000, 83000, 'i', 4, 250}, {84000, 84000, 't', 10, 24},
    {84240, 84240, 't', 9, 250},  {86490, 86490, 't', 9, 250}, {88740, 88740, 't', 9, 250},
};

// The adult record; the name, e-mail, positions and lists are rebuilt and
// tested on their own.
const std::vector<FIELD_MOVE> kAdultMoves = {
    {64, 84, 't', 20},        {84, 104, 't', 16},       {100, 120, 'b', 97},      {197, 217, 'b', 97},
    {294, 314, 'b', 28, 4},   {466, 556, 't', 9},       {475, 565, 't', 12},      {487, 577, 't', 9},
    {496, 586, 't', 9},       {505, 595, 't', 9},       {514, 604, 't', 20},      {534, 624, 't', 3},
    {537, 687, 't', 30},      {567, 657, 't', 30},      {628, 720, 'b', 76},      {704, 796, 'b', 76},
    {780, 876, 'i', 4},       {784, 880, 'i', 4},       {788, 884, 'i', 4},       {792, 904, 'i', 4},
    {796, 908, 'i', 4},       {800, 912, 'i', 4},       {804, 916, 'i', 4},       {808, 920, 'i', 4},
    {812, 924, 'i', 4},       {816, 928, 'b', 20},      {836, 948, 't', 9, 8},    {908, 1020, 't', 9, 8},
    {980, 1092, 't', 5, 8},   {1020, 1132, 't', 9, 8},  {1092, 1204, 't', 4, 8},  {7064, 8176, 't', 30},
    {7094, 8206, 't', 30},    {7124, 8236, 'b', 28},    {7152, 8264, 'b', 28},    {7180, 8292, 't', 30},
    {7210, 8322, 'b', 28},    {7238, 8350, 't', 30},    {7268, 8380, 'b', 28},    {7296, 8408, 't', 20},
    {7316, 8428, 't', 20},    {7336, 8448, 't', 80},    {7416, 8528, 't', 80},    {7496, 8608, 't', 150},
    {7646, 8758, 't', 9},     {7655, 8767, 't', 9},     {7664, 8776, 't', 9},     {7673, 8785, 't', 9},
    {7682, 8794, 't', 1502},  {9184, 10296, 'i', 4},    {9188, 10300, 'i', 4},    {9192, 10304, 't', 30, 4},
    {9312, 10424, 'i', 4, 4}, {9328, 10440, 't', 260, 4}, {10368, 11480, 't', 400},
};

// The 50 texts at 2250 widen from 20 to 80 bytes, which moves everything after them by 50 * 60 =
// 3000: 3250 becomes 6250 and 7252 becomes 10252. The last two rows take 24 integers, 96 bytes,
// out of each group of 240; the other 144 bytes of a group must stay as a new record has them.
const std::vector<FIELD_MOVE> kFundMoves = {
    {0, 0, 't', 9, 250},          {2250, 2250, 't', 20, 50, 20, 80, 80}, {3250, 6250, 't', 80, 50},
    {7252, 10252, 'i', 4, 250},   {8252, 11252, 'i', 4, 24, 4, 4, 0, 50, 240},
    {20252, 23252, 'i', 4, 24, 4, 4, 0, 50, 240},
};

// Each row has the same offset on both sides, so this record is expected to come over in place.
// The repeated texts follow each other without gaps: six of 30 bytes from 204 end at 384, where
// the next list starts.
const std::vector<FIELD_MOVE> kOAMoves = {
    {0, 0, 't', 9},     {9, 9, 't', 9},     {18, 18, 't', 9},        {27, 27, 't', 9},       {36, 36, 't', 9},
    {45, 45, 't', 40},  {85, 85, 't', 30},  {115, 115, 't', 9},      {124, 124, 't', 80},    {204, 204, 't', 30, 6},
    {384, 384, 't', 9, 6}, {438, 438, 't', 9, 6},
};

// Nothing shifts here either. The text at 155 is 81 bytes long and ends at 236, a multiple of
// four, so the two integers follow it without padding.
const std::vector<FIELD_MOVE> kMOSMoves = {
    {0, 0, 't', 9},     {9, 9, 't', 9},      {18, 18, 't', 9},     {27, 27, 't', 9},        {36, 36, 't', 30},
    {66, 66, 't', 9},   {75, 75, 't', 80},   {155, 155, 't', 81},  {236, 236, 'i', 4},      {240, 240, 'i', 4},
    {244, 244, 't', 30, 10}, {544, 544, 't', 9, 10},
};

// The last row puts a text of 1081 bytes into a field of 400, so the image expects it shortened.
// The block at 336 moves whole: its 544 bytes end at 880 in the source and at 968 in the target,
// where the integers go on.
const std::vector<FIELD_MOVE> kCounselorMoves = {
    {64, 84, 'b', 97},     {162, 182, 'b', 28},   {190, 210, 'b', 28},   {218, 238, 'b', 28},  {246, 266, 'b', 28},
    {336, 424, 'b', 544},  {880, 968, 'i', 4},    {884, 972, 'i', 4},    {888, 976, 'i', 4},   {892, 980, 'i', 4},
    {896, 984, 'i', 4},    {900, 988, 't', 41},   {941, 1029, 't', 9},   {950, 1038, 't', 27}, {977, 1065, 't', 9},
    {986, 1074, 't', 9},   {995, 1083, 't', 1081, 1, 0, 0, 400},
};

// The texts at 350, 380 and 410 go to 530, 440 and 500. Their order changes, so they need a row
// each and cannot be moved as one block.
const std::vector<FIELD_MOVE> kContactMoves = {
    {64, 84, 't', 16},    {80, 100, 'b', 97},    {178, 198, 'b', 28},   {206, 226, 'b', 28},  {234, 254, 'b', 28},
    {262, 282, 'b', 28},  {350, 530, 't', 30},   {380, 440, 't', 30},   {410, 500, 't', 30},  {440, 600, 't', 400},
    {840, 1000, 'i', 4},  {844, 1004, 't', 30, 20}, {1444, 1604, 'i', 4}, {1448, 1608, 'i', 4}, {1452, 1612, 'i', 4},
    {1456, 1616, 'i', 4},
};

// A member listed by name whose 2005 record has none (the census fills
// no name) takes the names of his index in his current record: WriteIndex05
// lists him as last, "F" and last.
template <class Layout>
void TakesListedName(std::vector<char>& expected, const std::string& last) {
  // The reference points into the expected bytes, so the two copies below change the image itself.
  // Layout has to be the record type the bytes were taken from. For "Census" the image gets the
  // last name Census and the first name FCensus.
  FULL_NAME& name = reinterpret_cast<Layout*>(expected.data())->Name;
  CopyText(name.Last, last.c_str());
  CopyText(name.First, ("F" + last).c_str());
}

}  // namespace

// Adds the comparison of whole records and the treatment of random identities to the common 2005
// fixture. Both helpers are static and work on the vectors passed to them. TakeIdentities has to
// run before ExpectRecord, or the random words would count as differences.
class From2005Census : public From2005Test {
 protected:
  // The current record after the area against its reset bytes with the
  // sentinels in place.
  static void ExpectRecord(const char* what, const std::vector<char>& actual, const std::vector<char>& expected) {
    // Comparing whole vectors makes a different length fail too. The reported offset can be looked
    // up in the target column of the record's move table.
    EXPECT_TRUE(actual == expected) << what << ": first difference at " << FirstDifference(actual, expected);
  }
  // The converted set gives its own identities (random) where the earlier
  // edition had none: each of the bytes' words is given, then taken as the
  // expected one.
  static void TakeIdentities(const std::vector<char>& actual, std::vector<char>& expected, size_t offset,
                             size_t words) {
    // A failure here leaves this helper before a byte is read or copied, but the calling test goes
    // on.
    ASSERT_LE(offset + 4 * words, actual.size());
    for (size_t w = 0; w < words; ++w) {
      uint32_t identity = 0;
      std::memcpy(&identity, actual.data() + offset + 4 * w, 4);
      EXPECT_NE(identity, 0u) << "word " << w << " at " << offset;
    }
    // From here on these words agree by construction, so the later comparison tells nothing about
    // them; the check against zero above is the one they get.
    std::memcpy(expected.data() + offset, actual.data() + offset, 4 * words);
  }
};

TEST_F(From2005Census, UnitInformation) {
  auto expected = LayoutBytes<UNIT_INFO>(*std::make_unique<CUnitInfo>());
  const int version = 1;
  // The converted record has to carry version 1. No row covers bytes 0 to 3, as the moves start at
  // 4, so the image gets the number by hand.
  std::memcpy(expected.data(), &version, 4);
  CFieldCensus census;
  // Plant changes both sides, the source record at the old offsets and the image at the new ones.
  // WriteSource has to come afterwards, because the converter works on the source as written.
  census.Plant(fixture_.Record("UnitInfo", 0), expected, kUnitInfoMoves);
  WriteSource();
  UnitInfo.Create();
  ASSERT_TRUE(ConvertUnitInfo05(source_));
  // Reading the record again makes this a check of what the converter stored, not of what it left
  // in memory.
  ASSERT_TRUE(UnitInfo.Read());
  const std::vector<char> converted = LayoutBytes<UNIT_INFO>(UnitInfo);
  TakeIdentities(converted, expected, offsetof(UNIT_INFO, SetIdentity), 4);
  ExpectRecord("UnitInfo", converted, expected);
}

// ConvertRecharterInfo05 fills three files in one call, so the targets of all three are created
// first, although its name mentions just one.
TEST_F(From2005Census, RecharterAccessAndTourPermit) {
  auto recharter = LayoutBytes<RECHARTER_INFO>(*std::make_unique<CRecharterInfo>());
  auto permit = LayoutBytes<TOUR_PERMIT>(*std::make_unique<CTourPermit>());
  CFieldCensus census;
  census.Plant(fixture_.Record("RecharterInfo", 0), recharter, kRecharterMoves);
  CFieldCensus permitCensus;
  permitCensus.Plant(fixture_.Record("TourPermit", 0), permit, kTourPermitMoves);
  // The access record is one block, passwords and rights alike.
  std::vector<char>& access = fixture_.Record("DBAccess", 0);
  // The values run from 1 to 251 and start over: k = 250 gives 251, k = 251 gives 1 again. No byte
  // is zero, and a block displaced by any distance other than a multiple of 251 cannot pass for
  // the right one.
  for (size_t k = 0; k < access.size(); ++k) access[k] = static_cast<char>(1 + k % 251);
  // access refers to the fixture's own record, so the planted bytes are copied for the comparison
  // at the end.
  const std::vector<char> accessBytes = access;
  WriteSource();
  RecharterInfo.Create();
  TourPermit.Create();
  DBAccess.Create();
  ASSERT_TRUE(ConvertRecharterInfo05(source_));
  ASSERT_TRUE(RecharterInfo.Read() && TourPermit.Read());
  ExpectRecord("RecharterInfo", LayoutBytes<RECHARTER_INFO>(RecharterInfo), recharter);
  ExpectRecord("TourPermit", LayoutBytes<TOUR_PERMIT>(TourPermit), permit);
  // As stored: reading grants the administrator's rights again.
  const std::string stored = ReadBytes(TargetFile("DBAccess").GetString());
  // The lengths have to agree as well: the stored file must be exactly as long as the source
  // record.
  ExpectRecord("DBAccess", std::vector<char>(stored.begin(), stored.end()), accessBytes);
}

// The image starts from the lists of a new CUserList, so wherever no row applies, the converted
// lists must still show those defaults.
TEST_F(From2005Census, UserListsOverTheDefaults) {
  auto expected = LayoutBytes<USER_LISTS>(*std::make_unique<CUserList>());
  CFieldCensus census;
  census.Plant(fixture_.Record("UserList", 0), expected, kUserListMoves);
  WriteSource();
  UserList.Create();
  ASSERT_TRUE(ConvertUserList05(source_));
  ASSERT_TRUE(UserList.Read());
  ExpectRecord("UserList", LayoutBytes<USER_LISTS>(UserList), expected);
}

TEST_F(From2005Census, ActivitiesAndTotals) {
  auto table = LayoutBytes<ACTIVITY_TABLE>(*std::make_unique<CActivity>());
  auto totals = LayoutBytes<ACTIVITY_TOTALS>(*std::make_unique<CActivityTotals>());
  CFieldCensus census, totalsCensus;
  census.Plant(fixture_.Record("Activity", 0), table, kActivityMoves);
  totalsCensus.Plant(fixture_.Record("ActivityTotals", 0), totals, kActivityTotalsMoves);
  // The int list at 80000 stays behind.
  fixture_.SetInt("ActivityTotals", 0, "Carried72000", 77, 8 * 250);
  // Every place listed, the last record first: each holds sentinel texts, so
  // all stay listed in that order.
  fixture_.SetInt("Activity", 0, "Count", ACTIVITY_SLOTS);
  const int32_t count = ACTIVITY_SLOTS;
  std::memcpy(table.data() + offsetof(ACTIVITY_TABLE, Count), &count, sizeof count);
  // Places count from 1, so element 0 of Order is left alone. p = 1 names record ACTIVITY_SLOTS -
  // 1 and p = ACTIVITY_SLOTS names record 0; the falling order shows that the converter keeps the
  // listed order instead of sorting by record number.
  for (int p = 1; p <= ACTIVITY_SLOTS; ++p) {
    const int32_t record = ACTIVITY_SLOTS - p;
    fixture_.SetInt("Activity", 0, "Order", record, p);
    std::memcpy(table.data() + offsetof(ACTIVITY_TABLE, Order) + sizeof record * p, &record, sizeof record);
  }
  // The returned records are not used. Asking for the last number makes the two source files reach
  // as far as the listed activities do.
  fixture_.Record("ActivityDesc", ACTIVITY_SLOTS - 1);
  fixture_.Record("Attend", ACTIVITY_SLOTS - 1);
  WriteSource();
  Activity.Create();
  ActivityDesc.Create();
  Attend.Create();
  ActivityTotals.Create();
  ASSERT_TRUE(ConvertActivities05(source_));
  // The bytes of the file are compared directly, without Activity.Read(), so the check rests on
  // what was written alone.
  const std::string stored = ReadBytes(TargetFile("Activity").GetString());
  const std::vector<char> converted(stored.begin(), stored.end());
  // One word for each record slot, and none of them may be zero.
  TakeIdentities(converted, table, offsetof(ACTIVITY_TABLE, Identities), ACTIVITY_SLOTS);
  ExpectRecord("Activity", converted, table);
  ASSERT_TRUE(ActivityTotals.Read());
  ExpectRecord("ActivityTotals", LayoutBytes<ACTIVITY_TOTALS>(ActivityTotals), totals);
}

// An adult is spread over four records of the same number. In the source the three side records
// sit in the Scout files, where the last argument 1 of Record and SetInt picks the ones that have
// to arrive in AdultFund, AdultOA and AdultMOS.
TEST_F(From2005Census, AdultWithFundraisingArrowAndMicOSay) {
  // With number 3 there are three unlisted numbers below the member, which lets the loop at the
  // end check the filler records.
  constexpr int r = 3;
  WriteIndex05("AdultIndex", 500, {{r, "Census"}});
  auto adult = LayoutBytes<ADULT_DATA>(*std::make_unique<CAdultData>());
  auto fund = LayoutBytes<FUND_RECORD>(*std::make_unique<CFund>(1));
  auto oa = LayoutBytes<OA_RECORD>(*std::make_unique<COA>(1));
  auto mos = LayoutBytes<MOS_RECORD>(*std::make_unique<CMOS>(1));
  // Taken before planting: this is how numbers 0 to 2 have to look after the conversion.
  const auto adultReset = adult, fundReset = fund, oaReset = oa, mosReset = mos;
  CFieldCensus adultCensus, fundCensus, oaCensus, mosCensus;
  adultCensus.Plant(fixture_.Record("AdultData", r), adult, kAdultMoves);
  fundCensus.Plant(fixture_.Record("ScoutFund", r, 1), fund, kFundMoves);
  oaCensus.Plant(fixture_.Record("ScoutOA", r, 1), oa, kOAMoves);
  mosCensus.Plant(fixture_.Record("ScoutMOS", r, 1), mos, kMOSMoves);
  TakesListedName<ADULT_DATA>(adult, "Census");
  for (const char* file : {"ScoutFund", "ScoutOA", "ScoutMOS"}) fixture_.SetInt(file, r, "Kind", 1, 0, 1);
  WriteSource();
  // Each lambda has a type of its own. The unary plus turns them into plain function pointers of
  // one type, without which the braced list could not be deduced.
  for (auto* create : {+[] { AdultIndex.Create(); }, +[] { AdultData.Create(); }, +[] { AdultFund.Create(); },
                       +[] { AdultOA.Create(); }, +[] { AdultMOS.Create(); }})
    create();
  ASSERT_TRUE(ConvertAdults05(source_));
  // Every number below the member's holds a reset record, in all four files.
  for (int n = 0; n <= r; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(AdultData.Read(n, CString(), false) && AdultFund.Read(n) && AdultOA.Read(n) && AdultMOS.Read(n));
    ExpectRecord("AdultData", LayoutBytes<ADULT_DATA>(AdultData), n == r ? adult : adultReset);
    ExpectRecord("AdultFund", LayoutBytes<FUND_RECORD>(AdultFund), n == r ? fund : fundReset);
    ExpectRecord("AdultOA", LayoutBytes<OA_RECORD>(AdultOA), n == r ? oa : oaReset);
    ExpectRecord("AdultMOS", LayoutBytes<MOS_RECORD>(AdultMOS), n == r ? mos : mosReset);
  }
  // Four records for r = 3, numbers 0 to 3, and nothing after the last listed member.
  EXPECT_EQ(std::filesystem::file_size(TargetFile("AdultData").GetString()), (r + 1) * sizeof(ADULT_DATA));
}

TEST_F(From2005Census, CounselorAndContact) {
  WriteIndex05("MBCIndex", 500, {{2, "Counselor"}});
  WriteIndex05("POCIndex", 500, {{1, "Contact"}});
  auto counselor = LayoutBytes<MBC_DATA>(*std::make_unique<CMBCData>());
  auto contact = LayoutBytes<POC_DATA>(*std::make_unique<CPOCData>());
  const auto counselorReset = counselor, contactReset = contact;
  CFieldCensus counselorCensus, contactCensus;
  counselorCensus.Plant(fixture_.Record("MBCData", 2), counselor, kCounselorMoves);
  contactCensus.Plant(fixture_.Record("POCData", 1), contact, kContactMoves);
  // The moves of both records start at 84 on the current side and leave the name out, so without
  // these two calls the image would still hold the reset name.
  TakesListedName<MBC_DATA>(counselor, "Counselor");
  TakesListedName<POC_DATA>(contact, "Contact");
  WriteSource();
  MBCIndex.Create();
  MBCData.Create();
  POCIndex.Create();
  POCData.Create();
  ASSERT_TRUE(ConvertCounselors05(source_));
  ASSERT_TRUE(ConvertContacts05(source_));
  // Numbers 0 and 1 are not listed in the index and have to come out as reset records; the contact
  // loop below expects the same of number 0.
  for (int n = 0; n <= 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(MBCData.Read(n, CString(), false));
    ExpectRecord("MBCData", LayoutBytes<MBC_DATA>(MBCData), n == 2 ? counselor : counselorReset);
  }
  for (int n = 0; n <= 1; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(POCData.Read(n));
    ExpectRecord("POCData", LayoutBytes<POC_DATA>(POCData), n == 1 ? contact : contactReset);
  }
}
