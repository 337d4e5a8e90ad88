// Mapping census of the scout area: every field of one scout's 2005 records
// holds a value of its own (the fixture writer's FillAll); after the area
// each value must lie where the rule tables below, written from the record
// layouts of both editions, put it, and every byte no rule names must equal
// the reset current record.
#include <algorithm>
#include <tuple>

#include "converter/app/field_copiers.h"
#include "tests/converter/app/scouts05/scouts05_fixture.h"

namespace {

// One rule: 2005 offset, current offset, 'T' text (cut to the target's
// room) or 'B' bytes (ints, dates, blocks), element widths, count, steps.
struct CENSUS_RULE {
  // Both offsets count from the start of the record, or of the part of it that is handed to
  // ApplyCensus.
  int From;
  int To;
  char Kind;
  // Bytes of one element in the 2005 record. For 'B' exactly this many are copied, whatever
  // ToWidth says.
  int Width;
  int Count = 1;
  // 0 means the same width as the source.
  int ToWidth = 0;
  // Distance between elements; 0 means they lie side by side, at Width in the source and at the
  // target width in the current record. A step larger than the width leaves the rest of each
  // element alone.
  int FromStep = 0;
  int ToStep = 0;
};

// Writes only the bytes the rules name. The caller passes a reset record as the target, so
// everything else keeps its reset value and is checked by the same comparison.
void ApplyCensus(char* to, const char* from, const std::vector<CENSUS_RULE>& rules) {
  for (const CENSUS_RULE& r : rules) {
    const int toWidth = r.ToWidth ? r.ToWidth : r.Width;
    for (int i = 0; i < r.Count; ++i) {
      // For the fund rule with width 96 and step 240, element 1 is read at 8252 + 240 = 8492 and
      // written at 11252 + 240 = 11492.
      const char* f = from + r.From + i * (r.FromStep ? r.FromStep : r.Width);
      char* t = to + r.To + i * (r.ToStep ? r.ToStep : toWidth);
      if (r.Kind == 'B') {
        std::memcpy(t, f, static_cast<size_t>(r.Width));
      } else {
        // One byte of the target is kept for the terminator: a text of width 6 going into 3 bytes
        // keeps at most 2 characters.
        const size_t n = strnlen(f, static_cast<size_t>(std::min(r.Width, toWidth - 1)));
        // Clears the whole target first, so bytes behind the terminator in the 2005 field are not
        // expected in the current one.
        std::memset(t, 0, static_cast<size_t>(toWidth));
        std::memcpy(t, f, n);
      }
    }
  }
}

// The first differing byte offsets, for a readable failure.
std::string Differences(const std::string& actual, const std::string& expected) {
  // Lists at most eight offsets. Expected must be at least as long as actual, since it is indexed
  // by actual's length.
  std::string out;
  int shown = 0;
  for (size_t i = 0; i < actual.size() && shown < 8; ++i)
    if (actual[i] != expected[i]) {
      out += " +" + std::to_string(i);
      ++shown;
    }
  return out;
}

// The name, e-mail, relatives, positions and history are not in the table, because they are not
// plain copies; the test fills them in itself. One source may feed two targets: 348 goes to 280
// and 284, 4556 to 4672 and 4676. A count gives a run, as with the four 9-byte texts from 389,
// which end at 425 where the next rule starts.
const std::vector<CENSUS_RULE> kScoutRules = {
    {64, 84, 'T', 20},       {84, 104, 'B', 28},        {112, 132, 'B', 28},      {200, 288, 'T', 9},
    {209, 297, 'T', 12},     {221, 309, 'T', 3},        {224, 312, 'T', 30},      {284, 372, 'T', 9},
    {293, 381, 'T', 9},      {302, 390, 'T', 20},       {322, 410, 'T', 6, 1, 3}, {328, 416, 'B', 4},
    {332, 444, 'B', 4},      {336, 448, 'B', 4},        {340, 452, 'B', 4},       {344, 456, 'B', 4},
    {348, 280, 'B', 4},      {348, 284, 'B', 4},        {352, 476, 'B', 4},       {356, 460, 'B', 4},
    {360, 480, 'B', 20},     {380, 500, 'T', 9},        {389, 509, 'T', 9, 4},    {425, 545, 'T', 9, 4},
    {461, 581, 'T', 5, 4},   {481, 601, 'T', 9, 4},     {517, 637, 'T', 4, 4},    {1244, 1364, 'T', 30},
    {1274, 1394, 'T', 30},   {1360, 1480, 'T', 30},     {1418, 1538, 'T', 30},    {1304, 1424, 'B', 28},
    {1332, 1452, 'B', 28},   {1390, 1510, 'B', 28},     {1448, 1568, 'B', 28},    {1476, 1596, 'T', 20},
    {1496, 1616, 'T', 20},   {1516, 1636, 'T', 80},     {1596, 1716, 'T', 80},    {1676, 1796, 'T', 150},
    {1826, 1946, 'T', 9},    {1835, 1955, 'T', 9},      {1844, 1964, 'T', 9},     {1853, 1973, 'T', 9},
    {1862, 1982, 'T', 1502}, {3364, 3484, 'B', 4},      {3368, 3488, 'B', 4},     {3372, 3492, 'T', 30, 4},
    {3492, 3612, 'B', 4, 4}, {3508, 3628, 'T', 260, 4}, {4548, 4668, 'B', 4},     {4556, 4672, 'B', 4},
    {4556, 4676, 'B', 4},    {4560, 4680, 'B', 4},      {4564, 4684, 'T', 400},
};

// Offsets count from the start of one relative, not of the family record, so the same table serves
// all three relatives.
const std::vector<CENSUS_RULE> kRelativeRules = {
    {64, 80, 'B', 28},   {92, 108, 'B', 28},  {120, 136, 'B', 28}, {208, 284, 'T', 12},
    {220, 296, 'T', 9},  {229, 305, 'T', 20}, {249, 325, 'T', 3},  {252, 328, 'T', 30},
    {282, 358, 'T', 30}, {320, 392, 'B', 4},  {324, 396, 'B', 4},  {328, 400, 'B', 4},
    {332, 404, 'B', 4},  {336, 412, 'B', 4},  {340, 416, 'B', 4},  {344, 420, 'B', 4},
};

// Covers only what belongs to the family as a whole; the relatives are laid over the same expected
// record separately.
const std::vector<CENSUS_RULE> kFamilyRules = {
    {1200, 1364, 'B', 28}, {1228, 1392, 'B', 76}, {1304, 1468, 'B', 76}, {1380, 1548, 'B', 97}, {1477, 1645, 'B', 97},
    {2176, 2424, 'B', 28}, {2204, 2452, 'T', 16}, {2220, 2468, 'T', 80}, {2300, 2548, 'B', 97}, {2397, 2645, 'B', 97},
    {2496, 2744, 'B', 76}, {2572, 2824, 'B', 4},  {2576, 2828, 'B', 40}, {2616, 2868, 'B', 4},
};

// The growing shift shows the two new requirement slots. The block from 6688 moves by 900 and ends
// at 7588 + 198 = 7786, but the next one starts at 7795: the 9 bytes between are the first list's
// new date. That block ends at 7795 + 216 = 8011, and the 9 bytes up to 8020 are the second
// list's.
const std::vector<CENSUS_RULE> kAdvancementRules = {
    {4, 4, 'B', 24},          {28, 28, 'B', 4, 15},      {88, 88, 'B', 50, 15},
    {838, 838, 'T', 300, 15}, {5338, 5338, 'T', 5, 15},  {5413, 5413, 'T', 50, 15},
    {6163, 6163, 'B', 9, 15}, {6298, 6298, 'B', 9, 15},  {6436, 7336, 'B', 90},
    {6526, 7426, 'B', 162},   {6688, 7588, 'B', 198},    {6886, 7795, 'B', 216},
    {7102, 8020, 'B', 54},    {7156, 8074, 'B', 54},     {7210, 8128, 'B', 54},
    {7264, 8182, 'B', 1035},  {8304, 9224, 'B', 120},    {8428, 9348, 'B', 120},
    {16828, 17828, 'B', 544}, {17372, 18372, 'B', 1224}, {38396, 41396, 'T', 2400, 1, 400},
};

// Offsets are equal on both sides here, so what the table tells is which bytes are carried. Those
// between the rules, such as 152 to 155, must hold their reset values.
const std::vector<CENSUS_RULE> kVarsityRules = {
    {4, 4, 'B', 45},    {49, 49, 'B', 90},  {144, 144, 'B', 4},  {148, 148, 'B', 4},
    {156, 156, 'B', 4}, {160, 160, 'B', 4}, {764, 764, 'B', 20},
};

// Nothing moves in this record either; gaps such as 1502 to 1507 stay as reset.
const std::vector<CENSUS_RULE> kVentureRules = {
    {4, 4, 'B', 4},          {8, 8, 'B', 216},       {224, 224, 'B', 189},   {413, 413, 'B', 252},
    {665, 665, 'B', 225},    {890, 890, 'B', 126},   {1016, 1016, 'B', 99},  {1115, 1115, 'B', 180},
    {1295, 1295, 'B', 99},   {1394, 1394, 'B', 108}, {1508, 1508, 'B', 36},  {1548, 1548, 'B', 36},
    {3384, 3384, 'B', 1120}, {6064, 6064, 'B', 440}, {6504, 6504, 'B', 800}, {7304, 7304, 'B', 440},
};

const std::vector<CENSUS_RULE> kSeaScoutRules = {
    {4, 4, 'B', 90},     {94, 94, 'B', 171},   {265, 265, 'B', 162},   {427, 427, 'B', 153},   {584, 584, 'B', 16},
    {604, 604, 'B', 16}, {620, 620, 'B', 400}, {1020, 1020, 'B', 760}, {1780, 1780, 'B', 720}, {2500, 2500, 'B', 680},
};

// Fifty texts grow from 20 to 80 bytes, 50 * 60 = 3000 in all, which is why everything behind them
// lies 3000 bytes further on. In the last two rules only the first 96 bytes of each 240-byte
// element are carried.
const std::vector<CENSUS_RULE> kFundRules = {
    {0, 0, 'B', 2250},
    {2250, 2250, 'T', 20, 50, 80},
    {3250, 6250, 'T', 80, 50},
    {7252, 10252, 'B', 1000},
    {8252, 11252, 'B', 96, 50, 96, 240, 240},
    {20252, 23252, 'B', 96, 50, 96, 240, 240},
};

// The offsets are the same in both editions. The rules are still text rules, so filler behind a
// terminator must not come through.
const std::vector<CENSUS_RULE> kOARules = {
    {0, 0, 'T', 9},      {9, 9, 'T', 9},         {18, 18, 'T', 9},      {27, 27, 'T', 9},
    {36, 36, 'T', 9},    {45, 45, 'T', 40},      {85, 85, 'T', 30},     {115, 115, 'T', 9},
    {124, 124, 'T', 80}, {204, 204, 'T', 30, 6}, {384, 384, 'T', 9, 6}, {438, 438, 'T', 9, 6},
};

const std::vector<CENSUS_RULE> kMOSRules = {
    {0, 0, 'T', 9},     {9, 9, 'T', 9},     {18, 18, 'T', 9},        {27, 27, 'T', 9},
    {36, 36, 'T', 30},  {66, 66, 'T', 9},   {75, 75, 'T', 80},       {155, 155, 'T', 81},
    {236, 236, 'B', 4}, {240, 240, 'B', 4}, {244, 244, 'T', 30, 10}, {544, 544, 'T', 9, 10},
};

// The 2005 name block into the current one: the middle initial fills both
// the middle name and the initial.
void ExpectedName(FULL_NAME& to, const NAME05& from) {
  CopyText(to.Title, FieldText(from.Title));
  CopyText(to.First, FieldText(from.First));
  CopyText(to.Middle, FieldText(from.MiddleInitial));
  CopyText(to.Initial, FieldText(from.MiddleInitial));
  CopyText(to.Last, FieldText(from.Last));
  CopyText(to.Suffix, FieldText(from.Suffix));
  CopyText(to.Nickname, FieldText(from.Nickname));
}

using Entry = std::tuple<std::string, std::string, std::string, int>;

class Scouts05Census : public Scouts05Test {
 protected:
  // One scout of a family, every field of its records filled.
  void BuildScout() {
    // Structure first, filler second: FillAll overwrites the whole record, so the fields that
    // steer the conversion have to be set again after it.
    CUnitBuilder05 unit(fixture_);
    unit.AddScout("Adams", "Al");  // record 0 stays a plain scout without family
    scout_ = unit.AddScout("Baker", "Ann");
    family_ = unit.AddFamily("Baker", "Bob");
    unit.LinkScout(scout_, family_);
    unit.Finish();
    const char* files[] = {"ScoutData", "Advancement", "Varsity", "Venture", "SeaScout",
                           "DutyToGod", "ScoutFund",   "ScoutOA", "ScoutMOS"};
    // A seed of its own for each file gives the files different contents, so a record taken from
    // the wrong file would not match.
    unsigned seed = 11;
    for (const char* file : files) fixture_.FillAll(file, scout_, seed++);
    // Family records are numbered apart from scouts, hence family_ and not scout_ here.
    fixture_.FillAll("ParentData", family_, seed++);
    // The filler has replaced the link; a stray number here would send the area to another family
    // or stop it.
    fixture_.SetInt("ScoutData", scout_, "FamilyRecord", family_);
    for (const char* file : {"Varsity", "Venture", "DutyToGod"}) fixture_.SetInt(file, scout_, "Version", 1);
    // One current position by a list name in other letters, one unknown.
    fixture_.SetText("ScoutData", scout_, "PositionName", "sCRIBE", 0);
    // A history name the list has: the entry takes the list's spelling.
    fixture_.SetText("ScoutData", scout_, "LeaderPosition", "quartermaster", 3);
    // Badge numbers at the edges of the details and outside them.
    const int badges[] = {7, 199, 200, 0, -1, 1};
    for (int k = 0; k < 6; ++k) fixture_.SetInt("Advancement", scout_, "EarnedBadge", badges[k], k);
    // A relative with two addresses and reports by e-mail.
    fixture_.SetText("ParentData", family_, "Relative1.Email", "a@b.org; c@d.org");
    ASSERT_TRUE(WriteSource());
  }
  template <class Layout>
  const Layout& Source(const std::string& file, int n) {
    // Views the fixture's bytes through the 2005 layout, so expected values derive from what was
    // written and not from the conversion's result.
    return *reinterpret_cast<const Layout*>(fixture_.Record(file, n).data());
  }

  int scout_ = 0, family_ = 0;
};

TEST_F(Scouts05Census, ScoutRecordFieldsLieWhereTheRulesPutThem) {
  BuildScout();
  ASSERT_TRUE(Convert());
  const SCOUT_DATA05& from = Source<SCOUT_DATA05>("ScoutData", scout_);
  const PARENT_DATA05& family = Source<PARENT_DATA05>("ParentData", family_);
  auto actual = Current<SCOUT_DATA>(CScoutData::Catalogue, scout_);
  // The record class starts out reset, which supplies the expected value of every byte no rule
  // touches.
  auto expected = std::make_unique<CScoutData>();
  SCOUT_DATA& e = *expected;
  ApplyCensus(reinterpret_cast<char*>(&e), reinterpret_cast<const char*>(&from), kScoutRules);
  ExpectedName(e.Name, from.Name);
  CopyText(e.Email1, FieldText(from.Email));  // one address, no separator
  // This is a fixed word and not a copied field, so it cannot be put as a rule.
  CopyText(e.SwimmingDate, "Complete");
  const PERSON05* relatives[] = {&family.Relative1, &family.Relative2, &family.Relative3};
  for (int i = 0; i < 3; ++i) {
    // Both values come from the family record, not from the scout's own 2005 record.
    e.Relation[i] = relatives[i]->Relation;
    e.Guardian[i] = relatives[i]->Guardian;
  }
  // The lookup ignores case, so "sCRIBE" finds code 6, but the title keeps the spelling of the
  // source. The other current positions hold filler names the list lacks and stay as reset.
  e.PositionCode[0] = 6;
  e.PositionCredit[0] = from.PositionValue[0];
  CopyText(e.PositionTitle[0], "sCRIBE");
  std::memcpy(e.PositionDate[0], from.PositionDate[0], 9);

  // The history as a set: the area sorts it by start date.
  std::vector<Entry> history, wanted;
  for (int i = 0; i < 15; ++i) {
    history.emplace_back(FieldText(actual->HistoryTitle[i]).GetString(), FieldText(actual->HistoryFrom[i]).GetString(),
                         FieldText(actual->HistoryTo[i]).GetString(), actual->HistoryCredit[i]);
    // Entry 3 was entered as "quartermaster" and takes the list's spelling, unlike a current
    // position.
    wanted.emplace_back(i == 3 ? "Quartermaster" : FieldText(from.LeaderPosition[i]).GetString(),
                        FieldText(from.LeaderStart[i]).GetString(), FieldText(from.LeaderEnd[i]).GetString(),
                        from.LeaderValue[i]);
  }
  // Sorting both sides the same way compares contents without depending on the area's own order.
  std::sort(history.begin(), history.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(history, wanted);
  for (int i = 0; i < 15; ++i) {
    // Looks each name up again after the conversion: the known one sits at slot 5, and the filler
    // names must have been added from slot 50 on.
    const int slot = UserList.AddScoutPosition(FieldText(from.LeaderPosition[i]), 0, false);
    EXPECT_TRUE(slot == 5 || slot >= 50) << slot;
  }
  // The history was compared above, so its actual bytes are taken over. Otherwise its sorted order
  // would fail the byte comparison below.
  std::memcpy(e.HistoryCredit, actual->HistoryCredit,
              offsetof(SCOUT_DATA, Padding1362) - offsetof(SCOUT_DATA, HistoryCredit));

  // Comparing inside EXPECT_TRUE keeps the raw bytes of two whole records out of the failure
  // message, which lists offsets instead.
  EXPECT_TRUE(BytesOf(*actual) == BytesOf(e)) << "differs at" << Differences(BytesOf(*actual), BytesOf(e));
}

TEST_F(Scouts05Census, FamilyRecordAndRelativesLieWhereTheRulesPutThem) {
  BuildScout();
  ASSERT_TRUE(Convert());
  const PARENT_DATA05& from = Source<PARENT_DATA05>("ParentData", family_);
  auto actual = Current<PARENT_DATA>(CParentData::Catalogue, family_);
  auto expected = std::make_unique<CParentData>();
  PARENT_DATA& e = *expected;
  ApplyCensus(reinterpret_cast<char*>(&e), reinterpret_cast<const char*>(&from), kFamilyRules);
  const PERSON05* sources[] = {&from.Relative1, &from.Relative2, &from.Relative3};
  // The third relative becomes the Alternate, not a third parent.
  FAMILY_PERSON* targets[] = {&e.Parent[0], &e.Parent[1], &e.Alternate};
  for (int i = 0; i < 3; ++i) {
    ApplyCensus(reinterpret_cast<char*>(targets[i]), reinterpret_cast<const char*>(sources[i]), kRelativeRules);
    ExpectedName(targets[i]->Name, sources[i]->Name);
    if (i == 0) {
      CopyText(targets[i]->Email1, "a@b.org");
      CopyText(targets[i]->Email2, "c@d.org");
    } else {
      // Filler holds no separator, so the whole text is one address and Email2 stays empty.
      CopyText(targets[i]->Email1, FieldText(sources[i]->Email));
    }
    // Reports to the second address only where there is one.
    targets[i]->EmailReports2 = i == 0 ? 1 : 0;
  }
  ASSERT_NE(from.Relative1.Carried324[2], 0);
  EXPECT_TRUE(BytesOf(*actual) == BytesOf(e)) << "differs at" << Differences(BytesOf(*actual), BytesOf(e));
  EXPECT_EQ(Current<PARENT_INDEX>(CParentIndex::Catalogue)->InUse[family_], 1);
}

TEST_F(Scouts05Census, AdvancementFieldsLieWhereTheRulesPutThem) {
  BuildScout();
  ASSERT_TRUE(Convert());
  const ADVANCEMENT05& from = Source<ADVANCEMENT05>("Advancement", scout_);
  auto actual = Current<ADVANCEMENT>(CAdvancement::Catalogue, scout_);
  auto expected = std::make_unique<CAdvancement>();
  ADVANCEMENT& e = *expected;
  ApplyCensus(reinterpret_cast<char*>(&e), reinterpret_cast<const char*>(&from), kAdvancementRules);
  // Badge details of the numbers placed, within the 200 numbers only.
  for (int k = 0; k < 136; ++k) {
    const int n = from.EarnedBadge[k];
    // Of the six numbers set in BuildScout, 7, 199 and 1 pass; 200, 0 and -1 have no detail to
    // carry.
    if (n <= 0 || n >= 200) continue;
    const char* d = reinterpret_cast<const char*>(&from.BadgeDetail[n]);
    char* b = reinterpret_cast<char*>(&e.Badge[n]);
    // Details are found by badge number n, not by the place k in the earned list. The first int of
    // a detail goes to two fields, at 0 and at 4.
    ApplyCensus(b, d, {{0, 0, 'B', 4}, {0, 4, 'B', 4}, {8, 8, 'T', 40}, {48, 48, 'T', 20}});
  }
  // Makes sure that details were really carried; two empty ones would also compare equal.
  EXPECT_NE(actual->Badge[7].Counselor[0], 0);
  EXPECT_NE(actual->Badge[199].Counselor[0], 0);
  // Every 2005 date is filled, so both lists move and gain "N/A".
  auto at = [&](int offset) { return reinterpret_cast<char*>(&e) + offset; };
  // Slot n lies at 7336 + 9 * n, so 7759 is slot 47 and 7786 slot 50. The copies run from the
  // back: starting at the front would spread the date of slot 47 over the whole tail.
  std::memcpy(at(7786), at(7777), 9);
  std::memcpy(at(7777), at(7768), 9);
  std::memcpy(at(7768), at(7759), 9);
  CopyText(at(7759), 9, "N/A");
  // The same for the second list, with 7993 as slot 73 and 8011 as slot 75.
  std::memcpy(at(8011), at(8002), 9);
  std::memcpy(at(8002), at(7993), 9);
  CopyText(at(7993), 9, "N/A");

  // Training and awards as sets: the lists keep their own order.
  std::vector<Entry> training, awards, wantedTraining, wantedAwards;
  for (int i = 0; i < 100; ++i) {
    // Training has no flag and no second date, so those parts of the tuple are constant on both
    // sides.
    training.emplace_back(FieldText(actual->TrainingName[i]).GetString(),
                          FieldText(actual->TrainingDate[i]).GetString(), "", 0);
    awards.emplace_back(FieldText(actual->AwardName[i]).GetString(), FieldText(actual->AwardDate[i]).GetString(), "",
                        actual->AwardPresented[i]);
    wantedTraining.emplace_back(FieldText(from.TrainingName[i]).GetString(),
                                FieldText(from.TrainingDate[i]).GetString(), "", 0);
    wantedAwards.emplace_back(FieldText(from.AwardName[i]).GetString(), FieldText(from.AwardDate[i]).GetString(), "",
                              from.AwardFlag[i]);
  }
  for (auto* list : {&training, &awards, &wantedTraining, &wantedAwards}) std::sort(list->begin(), list->end());
  EXPECT_EQ(training, wantedTraining);
  EXPECT_EQ(awards, wantedAwards);
  // Both lists have been compared as sets; taking over their actual bytes leaves the final
  // comparison to everything else.
  std::memcpy(e.TrainingName, actual->TrainingName,
              offsetof(ADVANCEMENT, Remarks) - offsetof(ADVANCEMENT, TrainingName));

  EXPECT_TRUE(BytesOf(*actual) == BytesOf(e)) << "differs at" << Differences(BytesOf(*actual), BytesOf(e));
}

TEST_F(Scouts05Census, OtherScoutRecordsLieWhereTheRulesPutThem) {
  BuildScout();
  ASSERT_TRUE(Convert());
  struct CASE {
    const char* file;
    std::string actual;
    std::string reset;
    const std::vector<CENSUS_RULE>* rules;
  };
  // Takes the pointer by value, so the reset record is freed once its bytes are in the string.
  auto reset = [](auto record) { return BytesOf(*record); };
  const CASE cases[] = {
      {"Varsity", BytesOf(*Current<VARSITY>(CVarsity::Catalogue, scout_)), reset(std::make_unique<CVarsity>()),
       &kVarsityRules},
      {"Venture", BytesOf(*Current<VENTURE>(CVenture::Catalogue, scout_)), reset(std::make_unique<CVenture>()),
       &kVentureRules},
      {"SeaScout", BytesOf(*Current<SEA_SCOUT>(CSeaScout::Catalogue, scout_)), reset(std::make_unique<CSeaScout>()),
       &kSeaScoutRules},
      {"ScoutFund", BytesOf(*Current<FUND_RECORD>(CFund::Catalogue, scout_)), reset(std::make_unique<CFund>(0)),
       &kFundRules},
      {"ScoutOA", BytesOf(*Current<OA_RECORD>(COA::Catalogue, scout_)), reset(std::make_unique<COA>(0)), &kOARules},
      {"ScoutMOS", BytesOf(*Current<MOS_RECORD>(CMOS::Catalogue, scout_)), reset(std::make_unique<CMOS>(0)),
       &kMOSRules},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case starts from the reset record, so a byte outside the rules fails if the area
    // changed it.
    std::string expected = c.reset;
    ApplyCensus(expected.data(), fixture_.Record(c.file, scout_).data(), *c.rules);
    EXPECT_TRUE(c.actual == expected) << "differs at" << Differences(c.actual, expected);
  }
  // Duty to God: the first 3,400 bytes as they stand, the first int 0.
  std::string duty(fixture_.Record("DutyToGod", scout_).data(), sizeof(DUTY_TO_GOD));
  std::memset(duty.data(), 0, 4);
  EXPECT_TRUE(BytesOf(*Current<DUTY_TO_GOD>(CDutyToGod::Catalogue, scout_)) == duty);
}

}  // namespace
