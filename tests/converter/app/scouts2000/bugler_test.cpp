// Bugler service that spans the Life date is split there: the part up to it
// keeps its credit, the part after it has none.
#include <ostream>
#include <string>
#include <vector>

#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "program/records/record_text.h"
#include "tests/converter/app/scouts2000/scouts2000_fixture.h"

namespace {

// Checks how Bugler service is divided at the date of the Life rank. Most tests fill the global
// ScoutDataKE and AdvancementKE through the helpers, call SplitBuglerService2000, which takes no
// arguments and works on these globals, and compare the history it leaves. The last test goes
// through the whole area instead, from 2000 files to the written record. Because the globals
// outlive each call, a scout has to be reset before the next case is set up.
struct SERVICE {
  std::string Name;
  std::string Start;
  std::string End;
  int Value;
  // Compares all four fields, which lets whole histories be compared as vectors, order included.
  bool operator==(const SERVICE&) const = default;
};

// Lets the test library print an entry readably when two histories differ.
std::ostream& operator<<(std::ostream& out, const SERVICE& s) {
  return out << s.Name << " " << s.Start << "-" << s.End << " (" << s.Value << ")";
}

class Scouts2000Bugler : public Scouts2000Test {
 protected:
  // The records are global and may still hold a scout from an earlier test, so both are emptied
  // after the base class has set up.
  void SetUp() override {
    Scouts2000Test::SetUp();
    ScoutDataKE.Reset();
    AdvancementKE.Reset();
  }

  static void SetLife(const char* date) {
    // The Life date is the date of the rank's last item, looked up in the definitions. An empty
    // text means that the scout has no Life date.
    CopyText(AdvancementKE.RankReqDate[AdvancementDefinitionsKE.RankItemEnd[6]], date);
  }
  // Fills slots from 0 and leaves later ones untouched, so the record must be reset first, and
  // there may be no more entries than LEADER_HISTORY_KE.
  static void SetHistory(const std::vector<SERVICE>& entries) {
    for (size_t k = 0; k < entries.size(); ++k) {
      CopyText(ScoutDataKE.LeaderPosition[k], entries[k].Name.c_str());
      CopyText(ScoutDataKE.LeaderStart[k], entries[k].Start.c_str());
      CopyText(ScoutDataKE.LeaderEnd[k], entries[k].End.c_str());
      ScoutDataKE.LeaderValue[k] = entries[k].Value;
    }
  }
  static std::vector<SERVICE> History() {
    std::vector<SERVICE> entries;
    for (int k = 0; k < LEADER_HISTORY_KE; ++k)
      if (ScoutDataKE.LeaderPosition[k][0])
        entries.push_back({ScoutDataKE.LeaderPosition[k], ScoutDataKE.LeaderStart[k], ScoutDataKE.LeaderEnd[k],
                           ScoutDataKE.LeaderValue[k]});
    return entries;
  }
};

TEST_F(Scouts2000Bugler, HistoryEntriesAcrossTheLifeDate) {
  struct CASE {
    const char* What;
    const char* Life;
    std::vector<SERVICE> Before;
    std::vector<SERVICE> After;
  };
  // Just an entry with credit that begins before the Life date and ends after it is divided. One
  // that ends on that day or starts the day after stays whole, credit included. The last case
  // shows that letter case is ignored, that the first part keeps its spelling while the new one is
  // written Bugler, and that the day after 20020630 is 20020701.
  const CASE cases[] = {
      {"spans the Life date",
       "20020615",
       {{"Bugler", "20010101", "20030101", 1}},
       {{"Bugler", "20010101", "20020615", 1}, {"Bugler", "20020616", "20030101", 0}}},
      {"ends on the Life date", "20020615", {{"Bugler", "20010101", "20020615", 1}},
       {{"Bugler", "20010101", "20020615", 1}}},
      {"starts after it", "20020615", {{"Bugler", "20020616", "20030101", 1}},
       {{"Bugler", "20020616", "20030101", 1}}},
      {"without credit", "20020615", {{"Bugler", "20010101", "20030101", 0}},
       {{"Bugler", "20010101", "20030101", 0}}},
      {"another position", "20020615", {{"Scribe", "20010101", "20030101", 1}},
       {{"Scribe", "20010101", "20030101", 1}}},
      {"no Life date", "", {{"Bugler", "20010101", "20030101", 1}}, {{"Bugler", "20010101", "20030101", 1}}},
      {"name in other letter case, across a month end",
       "20020630",
       {{"BUGLER", "20010101", "20030101", 1}},
       {{"BUGLER", "20010101", "20020630", 1}, {"Bugler", "20020701", "20030101", 0}}},
  };
  for (const CASE& c : cases) {
    // A split adds an entry that SetHistory would not clear for the next case.
    ScoutDataKE.Reset();
    SetLife(c.Life);
    SetHistory(c.Before);
    SplitBuglerService2000();
    EXPECT_EQ(History(), c.After) << c.What;
  }
}

// A current position has no end date, so its service up to Life moves into the history, and the
// position itself starts again the next day without credit.
TEST_F(Scouts2000Bugler, CurrentBuglerEndsAtTheLifeDate) {
  SetLife("20020615");
  ScoutDataKE.PositionCode[0] = 14;
  ScoutDataKE.PositionValue[0] = 1;
  CopyText(ScoutDataKE.PositionName[0], "Bugler");
  CopyText(ScoutDataKE.PositionDate[0], "20010301");
  SplitBuglerService2000();
  EXPECT_EQ(History(), (std::vector<SERVICE>{{"Bugler", "20010301", "20020615", 1}}));
  EXPECT_STREQ(ScoutDataKE.PositionDate[0], "20020616");
  EXPECT_EQ(ScoutDataKE.PositionValue[0], 0);
  EXPECT_EQ(ScoutDataKE.PositionCode[0], 14);

  // Without credit the current position stays as it is.
  ScoutDataKE.Reset();
  ScoutDataKE.PositionCode[0] = 14;
  CopyText(ScoutDataKE.PositionDate[0], "20010301");
  SplitBuglerService2000();
  EXPECT_TRUE(History().empty());
  EXPECT_STREQ(ScoutDataKE.PositionDate[0], "20010301");
}

// Each split adds an entry to a full history, which drops the oldest and
// moves the rest: both Bugler entries are still split, each once.
TEST_F(Scouts2000Bugler, FullHistoryWithTwoBuglerEntries) {
  std::vector<SERVICE> before;
  // Thirteen Scribe years, 1988 to 2000, and two Bugler entries fill the 15 slots.
  for (int k = 0; k < 13; ++k) {
    const std::string year = std::to_string(1988 + k);
    before.push_back({"Scribe", year + "0101", year + "1231", 1});
  }
  before.push_back({"Bugler", "20010101", "20030101", 1});
  before.push_back({"Bugler", "20020101", "20040101", 1});
  SetLife("20020615");
  SetHistory(before);
  SplitBuglerService2000();

  // The first split drops 1988 and moves the second Bugler entry from slot 13 + 1 to 13; the next
  // one drops 1989. Eleven Scribe entries remain, then both shortened Bugler entries, then the two
  // new ones in the order of the splits.
  std::vector<SERVICE> after(before.begin() + 2, before.begin() + 13);
  after.push_back({"Bugler", "20010101", "20020615", 1});
  after.push_back({"Bugler", "20020101", "20020615", 1});
  after.push_back({"Bugler", "20020616", "20030101", 0});
  after.push_back({"Bugler", "20020616", "20040101", 0});
  EXPECT_EQ(History(), after);
}

// Through the area: the 2000 history and position, the Life date from the
// 2000 rank dates.
TEST_F(Scouts2000Bugler, AreaSplitsTheConvertedScout) {
  AddScout(6, "Nash", "Ned");
  // Bugler is code 15 in the 2000 files and 14 in Kestrane.
  fixture_.SetShort("LPHISTW", 6, "Code", 15, 0);
  fixture_.SetShort("LPHISTW", 6, "Credit", 1, 0);
  fixture_.SetText("LPHISTW", 6, "Start", "20010101", 0);
  fixture_.SetText("LPHISTW", 6, "End", "20030101", 0);
  // The last Life item is the 84th of the 2000 rank dates (two items fewer).
  fixture_.SetText("ADVW", 6, "RankDate", "20020615", 83);
  ASSERT_TRUE(Run());
  ASSERT_TRUE(AdvancementKE.Read(6));
  // Makes sure that the Life date has reached its item; without it no split could happen, and the
  // next check would fail for another reason.
  ASSERT_STREQ(AdvancementKE.RankReqDate[85], "20020615");
  ASSERT_TRUE(ScoutDataKE.Read(6));
  EXPECT_EQ(History(),
            (std::vector<SERVICE>{{"Bugler", "20010101", "20020615", 1}, {"Bugler", "20020616", "20030101", 0}}));
}

}  // namespace
