// The 2000 step as a whole: its areas in order, the archive run passing over
// the active-only ones, the bar, the failure question's caption and the
// master-system refusal that stops the run.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// Base of the whole-step tests. SmallUnit fills any fixture, so the archive test can build a
// second set with it; Run converts with answers queued for failing areas; FailedAreas then reads
// the boxes to tell which areas failed.
class StepTest : public From2000Test {
 protected:
  // A small unit: two adults, a counselor, a contact, one activity, the
  // activity type "Bike" (letter B) with prior totals, a master profile.
  static void SmallUnit(CFixture2000& fixture) {
    // Without a non-zero IsMaster the profile area would refuse and end the run.
    fixture.SetShort("PROFILE", 0, "IsMaster", 1);
    fixture.SetShort("TGENW", 0, "UnitType", 1);
    fixture.SetByte("ACTDEFW", 0, "Letter", 'B');
    fixture.SetText("ACTDEFW", 0, "Code", "Bike");
    fixture.SetShort("TPARTW", 0, "ScoutTotal", 4, 10 * 2);
    // Totals lie ten to a person, so 10 * 3 is the first total of adult 3. It belongs to the first
    // of that adult's letters, set to B below.
    fixture.SetShort("TPARTW", 0, "AdultTotal", 6, 10 * 3);
    fixture.SetIndex("S_NDXW", {});
    fixture.SetIndex("A_NDXW", {3, 1});
    for (int r : {1, 3})
      for (const char* file : {"ADATAW", "LPERW", "OAADLTW"}) fixture.Record(file, r);
    fixture.SetByte("ADATAW", 3, "Letters", 'B');
    fixture.SetText("ADATAW", 3, "TrainingName", "fast start");
    fixture.SetIndex("MB_NDXW", {0});
    fixture.Record("MBCOUNSW", 0);
    fixture.SetIndex("P_NDXW", {0});
    fixture.Record("POCW", 0);
    fixture.SetShort("ACTIVW", 0, "Count", 1);
    fixture.SetShort("ACTIVW", 0, "A3", 4, 1);
    fixture.SetText("ACTIVW", 0, "Date", "20020301", 1);
    fixture.Record("ATTENDW", 4);
    fixture.Record("ACTDSCW", 4);
  }

  bool Exists(const std::string& name) const { return std::ifstream(Path(name)).good(); }

  // Runs the step; a failing area (the scout area while it is a stand-in)
  // is answered "go on". Only boxes of failure questions are allowed.
  bool Run(int& status, CProgressBar& bar) {
    // IDNO means go on and IDYES means stop. Nine answers cover one question for each of the nine
    // steps of the bar.
    for (int i = 0; i < 9; ++i) QueueMessageBoxAnswer(IDNO);
    bar.m_nMaximum = 100;
    return Convert2000ToKE(folder_, status, &bar);
  }

  // The areas the failure questions named.
  static std::vector<std::string> FailedAreas(const char* caption) {
    std::vector<std::string> areas;
    for (const auto& [text, boxCaption] : MessageBoxPairs()) {
      EXPECT_EQ(boxCaption, caption) << text;
      // The area name starts after the two line feeds and the tab, hence the 3, and ends before
      // the Conversion paragraph. Names of several lines keep their inner line feeds and tabs.
      const size_t start = text.find("\n\n\t") + 3;
      areas.push_back(text.substr(start, text.find("\n\nConversion") - start));
    }
    return areas;
  }
};

TEST_F(StepTest, ActiveRunConvertsEveryArea) {
  SmallUnit(fixture_);
  Write(1);
  int status = 1;
  CProgressBar bar;
  const bool result = Run(status, bar);
  EXPECT_EQ(bar.m_nCurrent, 9);
  EXPECT_EQ(status, 1);
  const std::vector<std::string> failed = FailedAreas("Quorvane 2000 ACTIVE FILES");
  // Only the scout area may fail. With no failure the loop has nothing to check, and the next line
  // then requires the run to return true.
  for (const std::string& area : failed) EXPECT_EQ(area, "Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA");
  EXPECT_EQ(result, failed.empty());
  for (const char* file : {"UnitInfo.qv2", "Profile.qv2", "ProfileList.qv2", "UserList.qv2", "ActivityTotals.qv2",
                           "AdultData.qv2", "AdultOA.qv2", "MBCData.qv2", "POCData.qv2", "Activity.qv2",
                           "RecharterInfo.qv2"})
    EXPECT_TRUE(Exists(file)) << file;
  ASSERT_TRUE(AdultDataKE.Read(3));
  // The old text was only "fast start"; the words before it come from unit type 1, which the unit
  // area read earlier in the same run.
  EXPECT_STREQ(AdultDataKE.TrainingName[0], "Varsity Sct Ldr Fast Start") << "the unit area's type";
  ASSERT_TRUE(ActivityKE.Read());
  EXPECT_EQ(ActivityKE.UnitLevel[0], 1);
}

// The active run has to come first: the archive set writes no user list of its own and relies on
// the activity types that the active run set up.
TEST_F(StepTest, ArchiveRunPassesOverActiveOnlyAreasAndUsesTheActiveTypeMap) {
  SmallUnit(fixture_);
  Write(1);
  int status = 1;
  CProgressBar active;
  Run(status, active);
  const int bike = UserListKE.FindActivityType("Bike");
  ASSERT_GE(bike, 4);
  // FailedAreas reads every box still recorded, so those of the active run must go before the
  // archive run.
  ClearMessageBoxes();

  CFixture2000 archive;
  SmallUnit(archive);
  // 8 instead of the active set's 6, so that a total taken from the wrong set would show.
  archive.SetShort("TPARTW", 0, "AdultTotal", 8, 10 * 3);
  UseSet(2);
  ASSERT_TRUE(archive.WriteSet(folder_.GetString(), 2));
  status = 2;
  CProgressBar bar;
  const bool result = Run(status, bar);
  // Areas passed over still move the bar, so it ends at 9 as in an active run.
  EXPECT_EQ(bar.m_nCurrent, 9);
  const std::vector<std::string> failed = FailedAreas("Quorvane 2000 ARCHIVE FILES");
  for (const std::string& area : failed) EXPECT_EQ(area, "Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA");
  EXPECT_EQ(result, failed.empty());
  for (const char* file : {"ActivityTotals.qv2a", "AdultData.qv2a", "AdultOA.qv2a", "AdultIndex.qv2a"})
    EXPECT_TRUE(Exists(file)) << file;
  for (const char* file : {"UnitInfo.qv2a", "Profile.qv2a", "MBCData.qv2a", "POCData.qv2a", "Activity.qv2a",
                           "RecharterInfo.qv2a", "UserList.qv2a"})
    EXPECT_FALSE(Exists(file)) << file;
  // Set 2 is still in use, so this reads the archive totals. The old 8 is expected as 80; the
  // active set's 6 would have given 60.
  ActivityTotalsKE.Reset();
  ASSERT_TRUE(ActivityTotalsKE.Read());
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[3][bike], 80) << "adult 3 lists the letter B";
}

// The refusal comes from the second area. The bar therefore stands at 2, the unit file is already
// written and no later area has run.
TEST_F(StepTest, SatelliteSetStopsTheRunAfterTheUnitArea) {
  SmallUnit(fixture_);
  fixture_.SetShort("PROFLIST", 0, "Satellite", 1, 4);
  Write(1);
  int status = 1;
  CProgressBar bar;
  bar.m_nMaximum = 100;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(Convert2000ToKE(folder_, status, &bar));
  EXPECT_EQ(status, -1);
  EXPECT_EQ(bar.m_nCurrent, 2);
  ASSERT_EQ(MessageBoxPairs().size(), 1u) << "no failure question after the refusal";
  EXPECT_EQ(MessageBoxPairs()[0].second, "Info");
  EXPECT_TRUE(Exists("UnitInfo.qv2")) << "the unit area came first";
  EXPECT_FALSE(Exists("ActivityTotals.qv2"));
  EXPECT_FALSE(Exists("AdultData.qv2"));
}

TEST_F(StepTest, FailedAreaAsksAndStopsWhenTheUserSaysSo) {
  SmallUnit(fixture_);
  Write(1);
  // Removed after Write, so the first area, which needs this file, is the one that fails.
  std::remove(Path("TGENW.DAT").c_str());
  int status = 1;
  CProgressBar bar;
  bar.m_nMaximum = 100;
  // Answers are used in the order the boxes appear: first the missing file, then the question
  // whether to stop.
  QueueMessageBoxAnswer(IDOK);   // DataFile: the missing file
  QueueMessageBoxAnswer(IDYES);  // stop
  EXPECT_FALSE(Convert2000ToKE(folder_, status, &bar));
  EXPECT_EQ(status, -1);
  // The failed area still counts as one step, and the profile area is never reached.
  EXPECT_EQ(bar.m_nCurrent, 1);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].second, "Quorvane 2000 ACTIVE FILES");
  EXPECT_NE(boxes[1].first.find("\tUnit General Information\n"), std::string::npos);
  EXPECT_FALSE(Exists("Profile.qv2"));
}

}  // namespace
