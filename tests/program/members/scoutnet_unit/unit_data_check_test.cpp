// The check of the whole unit before a ScoutNET report: the unit record,
// every scout with his family and every adult, read from their files.
#include <gtest/gtest.h>

#include <cstring>

#include "library/reporting/report_layouts.h"
#include "library/reporting/scroll_dialog.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/members/scoutnet_checks.h"
#include "program/records/adult_data.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/program/scouts/unit_info/unit_info_fixture.h"
#include "tests/support/test_support.h"

namespace {

class UnitDataCheckTest : public UnitInfoTest {
protected:
  // A scout the council's files accept, in family record 0; his family has
  // no home phone, which the files can do without.
  static void WriteScout(const char* last, const char* first) {
    const int slot = AddScout(last, first);
    ScoutData.Reset();
    ParentData.Reset();
    CopyText(ScoutData.Name.Last, last);
    CopyText(ScoutData.Name.First, first);
    CopyText(ScoutData.BirthDate, "20120304");
    CopyText(ScoutData.Grade, "7");
    ScoutData.Relation[0] = 1;
    ScoutData.FamilyRecord = 0;
    ADDRESS& home = ParentData.HomeAddress;
    CopyText(home.Line1, "12 Elm St");
    CopyText(home.City, "Springfield");
    CopyText(home.State, "IL");
    CopyText(home.Zip, "62701");
    CopyText(ParentData.Parent[0].Name.Last, last);
    CopyText(ParentData.Parent[0].Name.First, "John");
    ASSERT_TRUE(ScoutData.Write(slot));
    ASSERT_TRUE(ParentData.Write(0));
  }
};

TEST_F(UnitDataCheckTest, EveryScoutIsReadAndTheFirstGapOffersTheList) {
  const std::string missing =
      "Missing ScoutNET Data: Your unit does not have all of the data items required for the ScoutNET interface. "
      "You will not be permitted to run ScoutNET reports until all of the required items are entered.\n\nWould you "
      "like to see a list of the missing items?";
  ScoutData.Create();
  ParentData.Create();
  WriteScout("Baker", "Sam");
  ClearMessageBoxes();
  EXPECT_TRUE(CheckScoutNetData());
  EXPECT_TRUE(MessageBoxLines().empty());

  // A second scout without a first name keeps the unit from the files.
  WriteScout("Carter", "");
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(CheckScoutNetData());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{missing});

  // So does a gap of the unit record itself, before any scout is read.
  ClearMessageBoxes();
  UnitInfo.District[0] = 0;
  ScoutIndex.Reset();
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(CheckScoutNetData());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{missing});
}

// A sheet may hold a member, unsaved, in the shared records while the check
// and its list of missing items read the whole unit: what it holds stays.
TEST_F(UnitDataCheckTest, TheMembersASheetHoldsStayAsTheyWere) {
  ScoutData.Create();
  ParentData.Create();
  AdultData.Create();
  WriteScout("Baker", "Sam");
  WriteScout("Carter", "");
  const int green = AddAdult("Green", "Pat");
  AdultData.Reset();
  CopyText(AdultData.Name.Last, "Green");
  AdultData.PositionCode[0] = 10;  // a leader without his address
  ASSERT_TRUE(AdultData.Write(green));

  // The sheet's member as the user has typed him so far.
  ASSERT_TRUE(ScoutData.Read(ScoutIndex.SlotAt(1)));
  CopyText(ScoutData.Name.Nickname, "Sammy");
  CopyText(ParentData.Parent[0].Name.First, "Johnny");
  CopyText(AdultData.Name.First, "Patricia");
  const SCOUT_DATA scout = ScoutData;
  const PARENT_DATA family = ParentData;
  const ADULT_DATA adult = AdultData;

  QueueMessageBoxAnswer(IDYES);
  ExpectDialog(CScrollDialog::IDD, [](CHeadlessUser& user) {
    EXPECT_STREQ(Header.Title, "Scouts/Adults Missing ScoutNET Data Fields");
    user.Click(CScrollDialog::IDC_CLOSE);
  });
  EXPECT_FALSE(CheckScoutNetData());
  EXPECT_EQ(std::memcmp(&scout, static_cast<SCOUT_DATA*>(&ScoutData), sizeof scout), 0);
  EXPECT_EQ(std::memcmp(&family, static_cast<PARENT_DATA*>(&ParentData), sizeof family), 0);
  EXPECT_EQ(std::memcmp(&adult, static_cast<ADULT_DATA*>(&AdultData), sizeof adult), 0);
}

}  // namespace
