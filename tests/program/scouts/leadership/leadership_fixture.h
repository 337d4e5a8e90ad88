// Scouts and adults with leadership positions and history, and the scripted
// kill-focus sequence of the leadership dialog, which runs alike on the
// headless and on the Qt window system.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "tests/program/scouts/unit_fixture.h"

namespace leadership_ids {
constexpr int IDC_SLOT1 = 2331, IDC_SLOT2 = 2333, IDC_SLOT3 = 2335, IDC_SLOT4 = 2337;
constexpr int IDC_DATE1 = 1458, IDC_DATE2 = 1469, IDC_DATE3 = 1478, IDC_DATE4 = 1479;
constexpr int IDC_CREDIT1 = 1419, IDC_CREDIT2 = 1420, IDC_DEFINE = 1009;
constexpr int IDC_HISTORY_POSITION = 2329, IDC_FROM = 1679, IDC_TO = 3236, IDC_HISTORY_CREDIT = 1418;
constexpr int IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_HISTORY = 1752, IDC_CREDIT_HEAD = 3290;
constexpr int IDC_PREVIOUS = 1017, IDC_NEXT = 1018;
}  // namespace leadership_ids

class LeadershipTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    adams = AddScout("Adams", "Sam");
    baden = AddScout("Baden", "Robert");
    clark = AddScout("Clark", "Sam");
    ScoutIndex.Rank[clark] = 6;  // Life
    RecordImage robert = ScoutImage("Baden", "Robert");
    using namespace unit_layout;
    robert.Int(kPositionCode, 10).Int(kPositionCredit, 1).Text(kPositionTitle, "Patrol Leader");
    robert.Text(kPositionDate, "20070101");
    robert.Int(kPositionCode + 4, 6).Int(kPositionCredit + 4, 1).Text(kPositionTitle + 20, "Scribe");
    robert.Text(kPositionDate + 9, "20060601");
    robert.Int(kHistoryCredit, 1).Text(kHistoryTitle, "Den Chief").Text(kHistoryFrom, "20050101");
    robert.Text(kHistoryTo, "20061231");
    WriteMembers("ScoutData.qv4", kScoutBytes,
                 {{adams, ScoutImage("Adams", "Sam")}, {baden, robert}, {clark, ScoutImage("Clark", "Sam")}});

    green = AddAdult("Green", "Pat");
    RecordImage pat = AdultImage("Green", "Pat");
    pat.Int(kAdultPositionCode, 10).Text(kAdultPositionTitle, "Scoutmaster").Text(kAdultPositionDate, "20100101");
    pat.Int(kAdultPositionCode + 4, 20).Int(kAdultPositionPatrol + 4, 5);
    pat.Text(kAdultPositionTitle + 25, "Patrol Advisor - Hawks").Text(kAdultPositionDate + 9, "20120901");
    WriteMembers("AdultData.qv4", kAdultBytes, {{green, pat}});
    ASSERT_TRUE(AdultIndex.Write());
    WriteUnit(0, {{2, "Eagles"}, {5, "Hawks"}, {24, "Unassigned"}}, {});
    MakeCurrentScout(baden);
    AdultIndex.Current = AdultIndex.GetIndex(green);
  }
  static void MakeCurrentScout(int slot) { ScoutIndex.Current = ScoutIndex.GetIndex(slot); }

  int adams = 0, baden = 0, clark = 0, green = 0;
};

// What the script does and sees, on either window system.
class LeadershipHand {
 public:
  virtual ~LeadershipHand() = default;
  // Picks a combo box item as a user does (opening the list).
  virtual void Choose(UINT id, const char* item) = 0;
  // Types at the focus, key by key, without moving it.
  virtual void TypeAtFocus(const char* text) = 0;
  // Leaves the focused field with Tab.
  virtual void Tab() = 0;
  virtual void Click(UINT id) = 0;
  virtual UINT FocusId() = 0;
  virtual CString Text(UINT id) = 0;
  virtual CString Selection(UINT id) = 0;
  virtual std::vector<CString> Items(UINT id) = 0;
};

// Robert's patrol leader position ends when he becomes senior patrol leader
// on 1 March 2008, and his scribe position on 1 May 2008 without a
// successor: each old position moves to the history when the date field is
// left, the first with the credit its box had.
inline void KillFocusScript(LeadershipHand& hand) {
  using namespace leadership_ids;
  EXPECT_EQ(hand.Selection(IDC_SLOT1), "Patrol Leader");
  EXPECT_EQ(hand.Text(IDC_DATE1), "01/01/07");
  EXPECT_EQ(hand.Items(IDC_HISTORY), std::vector<CString>{"Den Chief\t01/01/05\t12/31/06\tY"});

  hand.Choose(IDC_SLOT1, "Senior Patrol Ldr");
  // The old position waits in the history fields for its end date.
  EXPECT_EQ(hand.FocusId(), static_cast<UINT>(IDC_DATE1));
  EXPECT_EQ(hand.Selection(IDC_HISTORY_POSITION), "Patrol Leader");
  EXPECT_EQ(hand.Text(IDC_FROM), "01/01/07");
  hand.TypeAtFocus("3/1/08");
  hand.Tab();
  EXPECT_EQ(hand.Items(IDC_HISTORY), (std::vector<CString>{"Patrol Leader\t01/01/07\t03/01/08\tY",
                                                           "Den Chief\t01/01/05\t12/31/06\tY"}));
  EXPECT_EQ(hand.Selection(IDC_HISTORY_POSITION), "");
  EXPECT_EQ(hand.Text(IDC_FROM), "");
  EXPECT_EQ(hand.Text(IDC_TO), "");
  EXPECT_EQ(hand.Text(IDC_DATE1), "03/01/08");

  hand.Choose(IDC_SLOT3, "");
  EXPECT_EQ(hand.FocusId(), static_cast<UINT>(IDC_DATE3));
  hand.TypeAtFocus("5/1/08");
  hand.Tab();
  EXPECT_EQ(hand.Items(IDC_HISTORY), (std::vector<CString>{"Patrol Leader\t01/01/07\t03/01/08\tY",
                                                           "Scribe\t06/01/06\t05/01/08\tY",
                                                           "Den Chief\t01/01/05\t12/31/06\tY"}));
  // No position in the slot, so no start date either.
  EXPECT_EQ(hand.Text(IDC_DATE3), "");
  hand.Click(IDOK);
}

// What the script leaves in Robert's record file.
inline void ExpectKillFocusScriptSaved(int slot) {
  ASSERT_TRUE(ScoutData.Read(slot));
  EXPECT_EQ(ScoutData.PositionCode[0], 1);
  EXPECT_EQ(ScoutData.PositionCredit[0], 1);
  EXPECT_STREQ(ScoutData.PositionTitle[0], "Senior Patrol Ldr");
  EXPECT_STREQ(ScoutData.PositionDate[0], "20080301");
  EXPECT_EQ(ScoutData.PositionCode[1], 0);
  EXPECT_STREQ(ScoutData.PositionTitle[1], "");
  EXPECT_STREQ(ScoutData.PositionDate[1], "");
  const char* titles[] = {"Patrol Leader", "Scribe", "Den Chief", ""};
  const char* from[] = {"20070101", "20060601", "20050101", ""};
  const char* to[] = {"20080301", "20080501", "20061231", ""};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(ScoutData.HistoryTitle[i], titles[i]);
    EXPECT_STREQ(ScoutData.HistoryFrom[i], from[i]);
    EXPECT_STREQ(ScoutData.HistoryTo[i], to[i]);
    EXPECT_EQ(ScoutData.HistoryCredit[i], i < 3 ? 1 : 0);
  }
}
