// "Partial Merit Badges" over a scout's advancement record on disk: adding,
// ticking and switching badges, a bad date, crediting, the full list and the
// scout's own requirement list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/advancement/partial_mb_dlg.h"
#include "program/advancement/partial_req_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/hub_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Control ids as the two dialog templates have them. IDC_REQ_YEAR and IDC_REQ_LINE1 belong to the
// requirement editor, the others to the partial badges dialog.
constexpr int IDC_NEW_BADGE = 1191, IDC_ADD = 1016, IDC_BADGES = 2075, IDC_START = 3176, IDC_PROGRESS = 1926;
constexpr int IDC_CREDIT = 1418, IDC_CHECKLIST = 2479, IDC_REMOVE = 2412, IDC_MODIFY = 2092;
constexpr int IDC_REQ_YEAR = 3361, IDC_REQ_LINE1 = 2429;
// Byte offsets in the advancement record. Fifteen badge numbers of 4 bytes start at 28 and end at
// 28 + 60 = 88, where the tick flags begin, PARTIAL_FLAGS bytes for each slot.
constexpr size_t kPartialBadge = 28, kPartialFlags = 88;
using hub_layout::kAdvancementBytes;

// Badges still offered (not discontinued) with at least two requirements.
std::vector<int> OpenBadges(size_t count) {
  std::vector<int> badges;
  // Badge numbers are tried from 1 upwards. The result is shorter than count if too few badges
  // qualify, so the caller must check its size.
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES && badges.size() < count; ++badge) {
    const std::string name = AdvancementDefinitions().BadgeName[badge];
    // The test for an empty name has to come first, because back() on an empty string is
    // undefined. A comma in the requirement list means at least two entries.
    if (!name.empty() && name.back() != '#' && std::strchr(AdvancementDefinitions().BadgeRequirements[badge], ','))
      badges.push_back(badge);
  }
  return badges;
}

// The text of a badge's row in IDC_BADGES, used both to check the selection and to choose a row.
// It has to match the dialog's own format exactly, down to the two spaces.
CString Line(int badge) {
  CString line;
  line.Format("%s  (%s reqts)", AdvancementDefinitions().BadgeName[badge], AdvancementDefinitions().BadgeYear[badge]);
  return line;
}

// Starts with one scout without partial badges, whose record is loaded into the global
// Advancement. The dialog works on that same object, so the tests can prepare and inspect badges
// there without going through the controls.
class PartialBadgesTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The definitions are shared by the whole test program, so they are loaded afresh here and
    // again in TearDown, in case a test has changed them.
    AdvancementDefinitions().LoadMeritBadges();
    Scout("Adams", "Al");
    slot_ = SlotOf("Adams");
    WriteScouts();
    ScoutIndex.Current = 1;
    ASSERT_TRUE(Advancement.Read(slot_));
    // Both preferences are fixed so that the dialog's behaviour does not depend on earlier
    // settings; no script here answers a prompt for a counselor.
    Preferences.PromptForCounselor = 0;
    Preferences.OmitCompletedBadges = 0;
    badges_ = OpenBadges(15);
    // The test of the full list needs fifteen different badges.
    ASSERT_EQ(badges_.size(), 15u);
  }
  void TearDown() override {
    AdvancementDefinitions().LoadMeritBadges();
    HubTest::TearDown();
  }
  int Run(DialogScript script) {
    ExpectDialog(CPartialMBDlg::IDD, std::move(script));
    return static_cast<int>(CPartialMBDlg(nullptr).DoModal());
  }
  // Adds a badge the way a user does. Tests that just need an existing partial badge call
  // SetPartialBadge instead.
  static void Add(CHeadlessUser& user, int badge) {
    user.Choose(IDC_NEW_BADGE, AdvancementDefinitions().BadgeName[badge]);
    user.Click(IDC_ADD);
  }
  std::string OnDisk() { return RecordOnDisk("Advancement.qv4", kAdvancementBytes, slot_); }
  // The definitions' requirement lists and years, to compare with a fresh load.
  static std::string MeritBadgeDefinitions() {
    const auto& d = AdvancementDefinitions();
    // Takes the arrays as raw bytes with their full size, so a change anywhere in them shows, even
    // behind a string's end.
    return std::string(&d.BadgeRequirements[0][0], sizeof d.BadgeRequirements) +
           std::string(&d.BadgeYear[0][0], sizeof d.BadgeYear);
  }

  int slot_ = -1;
  std::vector<int> badges_;
};

TEST_F(PartialBadgesTest, TicksAreStoredWhenAnotherBadgeIsShownAndOnOk) {
  const int first = badges_[0], second = badges_[1];
  // The dialog reports 0 after OK, not IDOK.
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              EXPECT_EQ(user.Caption(), "Partial Merit Badges - " + ScoutIndex.GetName(slot_, false));
              EXPECT_FALSE(user.IsEnabled(IDC_CREDIT));
              Add(user, first);
              EXPECT_EQ(user.Selection(IDC_BADGES), Line(first));
              EXPECT_EQ(user.Items(IDC_CHECKLIST).size(),
                        SplitRequirementList(AdvancementDefinitions().BadgeRequirements[first]).size());
              // Ticks the second requirement and leaves the first, so a shift in position would
              // show in the flags.
              user.ClickItemCheck(IDC_CHECKLIST, 1);
              // The date passes through three forms: typed as "3/1/26", stored as "20260301" and
              // shown again as "03/01/26".
              user.Type(IDC_START, "3/1/26");
              Add(user, second);  // stores the first badge
              char flags[PARTIAL_FLAGS] = {};
              CString start;
              // Reads the record in memory while the dialog is still open; null is passed for the
              // values not needed.
              ASSERT_TRUE(Advancement.GetPartialBadge(first, flags, nullptr, &start, nullptr, nullptr, nullptr));
              EXPECT_EQ(flags[0], 0);
              EXPECT_EQ(flags[1], 1);
              EXPECT_EQ(start, "20260301");
              // This tick belongs to the second badge. Going back to the first one must store it,
              // and it is checked on disk after OK.
              user.ClickItemCheck(IDC_CHECKLIST, 0);
              user.Choose(IDC_BADGES, Line(first));
              EXPECT_EQ(user.Text(IDC_START), "03/01/26");
              user.Click(IDOK);
            }),
            0);
  const std::string record = OnDisk();
  const int secondSlot = Advancement.FindPartialBadge(second);
  ASSERT_GE(secondSlot, 0);
  // The badge's slot gives its place in the file: slot 1 would be at 28 + 4 = 32.
  EXPECT_EQ(IntIn(record, kPartialBadge + 4 * static_cast<size_t>(secondSlot)), second);
  EXPECT_EQ(record[kPartialFlags + PARTIAL_FLAGS * static_cast<size_t>(secondSlot)], 1);
  CScoutIndex index;
  ASSERT_TRUE(index.Read());
  // OK must also mark the scout as changed in the index on disk.
  EXPECT_EQ(index.Changed[0][slot_], 1);
}

TEST_F(PartialBadgesTest, AnInvalidDateStopsTheSwitch) {
  const int first = badges_[0], second = badges_[1];
  const char none[PARTIAL_FLAGS] = {};
  // SetPartialBadge returns 0 when it could not store the badge, so the tests that use it stop
  // there.
  ASSERT_NE(Advancement.SetPartialBadge(first, none, "", "", "", false), 0);
  ASSERT_NE(Advancement.SetPartialBadge(second, none, "", "", "", false), 0);
  Run([&](CHeadlessUser& user) {
    const CString shown = user.Selection(IDC_BADGES);
    user.Type(IDC_PROGRESS, "13/45/26");
    // Answers are set before the action that raises the box, since the box is shown while that
    // action runs.
    user.AnswerNextBox(IDOK);
    user.ChooseIndex(IDC_BADGES, 1);
    // The list goes back to the badge whose date is wrong, and the text typed stays there to be
    // corrected.
    EXPECT_EQ(user.Selection(IDC_BADGES), shown);
    EXPECT_EQ(user.Text(IDC_PROGRESS), "13/45/26");
    user.AnswerNextBox(IDNO);  // "Save changes?"
    user.Click(IDCANCEL);
  });
  // The first box is the date error; the question about saving comes after it.
  EXPECT_EQ(RecordedMessageBoxes().front().text, "Invalid date.");
}

TEST_F(PartialBadgesTest, CreditPlacesTheBadgeAndDropsItFromThePartials) {
  const int badge = badges_[0];
  const char none[PARTIAL_FLAGS] = {};
  ASSERT_NE(Advancement.SetPartialBadge(badge, none, "20260101", "20260415", "", false), 0);
  Run([&](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);  // where the badge went
    user.Click(IDC_CREDIT);
    // The credited badge was the only partial one, so the list is now empty and there is nothing
    // left to credit.
    EXPECT_TRUE(user.Items(IDC_BADGES).empty());
    EXPECT_FALSE(user.IsEnabled(IDC_CREDIT));
    user.Click(IDOK);
  });
  EXPECT_EQ(Advancement.FindPartialBadge(badge), -1);
  const auto& box = RecordedMessageBoxes().front();
  EXPECT_NE(box.text.Find(" has been moved to "), -1) << box.text.GetString();
  bool placed = false;
  // Searches all places, because where the badge goes is decided by the program and not by this
  // test.
  for (int place = 0; place < BADGE_PLACES; ++place) placed |= Advancement.BadgeNumber[place] == badge;
  EXPECT_TRUE(placed);
}

TEST_F(PartialBadgesTest, TheFifteenthBadgeDisablesAdd) {
  const char none[PARTIAL_FLAGS] = {};
  // Fourteen badges are stored directly, one below the limit. The fifteenth goes through the
  // dialog, so Add can be seen to change from enabled to disabled.
  for (int i = 0; i < 14; ++i) ASSERT_NE(Advancement.SetPartialBadge(badges_[i], none, "", "", "", false), 0);
  Run([&](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    Add(user, badges_[14]);
    EXPECT_EQ(user.Items(IDC_BADGES).size(), 15u);
    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
    // Removing one brings the count back to fourteen, and Add must open again.
    user.Click(IDC_REMOVE);
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Advancement.FindPartialBadge(badges_[14]), -1);  // read back
}

TEST_F(PartialBadgesTest, ModifiedRequirementsStayTheScoutsOwn) {
  const int badge = badges_[0];
  // The state to compare with: editing one scout's requirements must leave the shared definitions
  // exactly like this.
  const std::string fresh = MeritBadgeDefinitions();
  char ticked[PARTIAL_FLAGS] = {1, 1};
  // Changing the year alone keeps the ticks, changing a requirement line clears them, and Cancel
  // keeps both the ticks and the old list.
  struct CASE {
    const char* name;
    bool editLine;
    int editorButton;
    bool ticksKept;
  } cases[] = {
      {"year only, OK", false, IDOK, true},
      {"a line, OK", true, IDOK, false},
      {"a line, Cancel", true, IDCANCEL, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Advancement.Read(slot_));
    Advancement.RemovePartialBadge(badge);  // the last case's OK stored its list
    ASSERT_NE(Advancement.SetPartialBadge(badge, ticked, "", "", "", false), 0);
    Run([&](CHeadlessUser& user) {
      // Registered before Modify is clicked, since that click runs the editor until it closes.
      ExpectDialog(CPartialReqDlg::IDD, [&](CHeadlessUser& editor) {
        editor.Type(IDC_REQ_YEAR, "1999");
        if (c.editLine) editor.Type(IDC_REQ_LINE1, "1x");
        if (c.editorButton == IDOK) {
          // The editor asks for confirmation only when a line was changed. With the year alone no
          // answer may be waiting, as no box would use it up.
          if (c.editLine) editor.AnswerNextBox(IDYES);
          editor.Click(IDOK);
        } else {
          editor.AnswerNextBox(IDNO);  // "Save changes?"
          editor.Click(IDCANCEL);
        }
      });
      user.Click(IDC_MODIFY);
      // Checked while the dialog is still open and again after it has closed, so a change that is
      // put back on closing would be noticed too.
      EXPECT_EQ(MeritBadgeDefinitions(), fresh);
      user.Click(IDOK);
    });
    EXPECT_EQ(MeritBadgeDefinitions(), fresh);
    char flags[PARTIAL_FLAGS] = {};
    CString list, year;
    ASSERT_TRUE(Advancement.GetPartialBadge(badge, flags, &list, nullptr, nullptr, nullptr, &year));
    EXPECT_EQ(flags[0] == 1 && flags[1] == 1, c.ticksKept);
    // After Cancel the badge has the year of the definitions, although "1999" had been typed.
    EXPECT_EQ(year, c.editorButton == IDOK ? "1999" : AdvancementDefinitions().BadgeYear[badge]);
    // The edited line is the first entry of the stored list, so the list must begin with "1x" and
    // its separating comma.
    EXPECT_EQ(list.Left(3) == "1x,", c.editLine && c.editorButton == IDOK);
  }
}

}  // namespace
