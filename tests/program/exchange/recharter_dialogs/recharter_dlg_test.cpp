// The annual recharter's first dialog: what it shows of the records, how
// long the members' selections last, its checks in their order, and what
// Cancel keeps.
#include <string>
#include <vector>

#include "tests/program/exchange/recharter_dialogs/recharter_dialogs_fixture.h"

namespace {

// Plays a user in the recharter dialog and compares the controls, the message boxes and the
// records with what is expected. Each test prepares the global records, runs the dialog through
// RunRecharter and checks afterwards either RecharterInfo in memory or, after a Read, what reached
// the disk. Message boxes pile up across runs, so the loops that compare them clear them before
// each dialog.
class RecharterDlgTest : public RecharterDialogTest {};

TEST_F(RecharterDlgTest, SelectionsLastSixtyDays) {
  // The day of the run is 1 June 2026. From 2 April that is 28 days in April, 31 in May and 1 in
  // June, 60 in all, which still counts; one day more does not. An empty date counts as expired.
  const struct {
    const char* selected;
    bool startNew;
    bool kept;
  } cases[] = {
      {"20260402", false, true},   // 60 days ago
      {"20260401", false, false},  // 61 days ago
      {"", false, false},
      {"20260402", true, false},
  };
  // What the personal data say of Boys' Life.
  WriteScoutBoysLife(kAdams, 0);
  // Both scouts get the opposite of their value in the recharter record (Adams 1, Evans 0), so the
  // result shows which of the two sources the dialog used.
  WriteScoutBoysLife(kEvans, 1);
  // Opening the dialog can clear the selections in RecharterInfo, so each case starts again from
  // this copy.
  const RECHARTER_INFO chosen = RecharterInfo;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.selected) + (c.startNew ? " start new" : ""));
    static_cast<RECHARTER_INFO&>(RecharterInfo) = chosen;
    CopyText(RecharterInfo.SelectionDate, c.selected);
    ClearMessageBoxes();
    RunRecharter([&](CHeadlessUser& user) {
      if (c.startNew) {
        // The answer has to be queued before the click, which raises the box and waits for it.
        user.AnswerNextBox(IDOK);
        user.Click(Recharter::IDC_START_NEW);
      }
      user.Click(IDCANCEL);  // nothing typed: no question
      EXPECT_TRUE(user.Ended());
    });
    // Read from memory without a Read: the clearing shows in the global record even though the
    // user cancelled.
    const RECHARTER_INFO& r = RecharterInfo;
    const std::vector<int> codes = {r.ScoutStatus[kAdams], r.ScoutStatus[kEvans], r.AdultStatus[kBaker][0],
                                    r.AdultStatus[kBaker][1]};
    const std::vector<int> boysLife = {r.ScoutBoysLife[kAdams], r.ScoutBoysLife[kEvans], r.AdultBoysLife[kBaker]};
    if (c.kept) {
      EXPECT_EQ(codes, (std::vector<int>{CHARTER_PAID, CHARTER_TRANSFER, CHARTER_PAID, CHARTER_MULTIPLE}));
      EXPECT_EQ(boysLife, (std::vector<int>{1, 0, 1}));
    } else {
      // Dropping the selections zeroes the codes, but Boys' Life is filled again from the personal
      // data: Adams 0, Evans 1.
      EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 0}));
      EXPECT_EQ(boysLife, (std::vector<int>{0, 1, 0}));
    }
    // Only the button announces the clearing; selections that are too old go without a box.
    const std::vector<std::string> boxes =
        c.startNew ? std::vector<std::string>{"Start New Charter: This will clear any prior recharter selections you "
                                              "have made so that you can make a fresh start."}
                   : std::vector<std::string>{};
    EXPECT_EQ(MessageBoxLines(), boxes);
  }
}

TEST_F(RecharterDlgTest, ShowsTheUnitWithItsDefaults) {
  // With no number in the recharter record the dialog falls back on the unit's own "12" and pads
  // it to four digits, "0012".
  RecharterInfo.UnitNumber[0] = '\0';
  CopyText(UnitInfo.UnitNumber, "12");
  // Fees are held in cents: 1650 is shown as $16.50.
  RecharterInfo.RegistrationFee = 1650;
  Preferences.EnrollmentReportBy = kCole;
  RunRecharter([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Recharter::IDC_UNIT_NUMBER), "0012");
    // SetUp left the term empty, so this 12 is the dialog's default and not a stored value.
    EXPECT_EQ(user.Text(Recharter::IDC_TERM), "12");
    EXPECT_EQ(user.Selection(Recharter::IDC_UNIT_LEVEL), "Troop");
    EXPECT_EQ(user.Items(Recharter::IDC_UNIT_LEVEL),
              (std::vector<CString>{"Troop", "Team", "Post", "Crew", "Ship"}));
    EXPECT_EQ(user.Selection(Recharter::IDC_MEETING_DAY), "Monday");
    EXPECT_EQ(user.Selection(Recharter::IDC_MEETING_FREQUENCY), "Weekly");
    EXPECT_EQ(user.Items(Recharter::IDC_MEETING_FREQUENCY).size(), 16u);
    EXPECT_EQ(user.Items(Recharter::IDC_MEETING_FREQUENCY).back(), "2nd, 3rd and 4th");
    EXPECT_EQ(user.Text(Recharter::IDC_MEETING_TIME), "7:00 PM");
    EXPECT_EQ(user.Text(Recharter::IDC_OLD_EXPIRE), "12/31/26");
    EXPECT_EQ(user.Text(Recharter::IDC_NEW_EXPIRE), "08/31/27");
    EXPECT_EQ(user.Text(Recharter::IDC_FEE_REGISTRATION), "$16.50");
    EXPECT_EQ(user.Text(Recharter::IDC_FEE_UNIT), "$40.00");
    // The blank first entry lets the user name nobody.
    EXPECT_EQ(user.Items(Recharter::IDC_REPORT_BY), (std::vector<CString>{"", "Baker,   Ann", "Cole,   Dan"}));
    EXPECT_EQ(user.Selection(Recharter::IDC_REPORT_BY), "Cole,   Dan");
    EXPECT_EQ(user.Checked(Recharter::IDC_QUALITY_UNIT), BST_CHECKED);
    // Cole, the Scoutmaster, has taken no course.
    EXPECT_EQ(user.Checked(Recharter::IDC_LEADER_TRAINED), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(Recharter::IDC_HOME_ADDRESS), BST_CHECKED);
    user.Click(IDCANCEL);
  });
}

TEST_F(RecharterDlgTest, FullBoysLifeWhenEveryFamilyHasASubscriber) {
  // Rows two and three differ only in Cole: Evans has no subscription in either, and his uncle's
  // is enough for the family. In the last row nobody subscribes and the stored flag alone keeps
  // the box checked.
  const struct {
    int adams, evans, cole;  // Boys' Life of the personal data; Cole is Evans's uncle
    int stored;
    int shown;
  } cases[] = {
      {1, 1, 0, 0, BST_CHECKED},
      {1, 0, 0, 0, BST_UNCHECKED},
      {1, 0, 1, 0, BST_CHECKED},
      {0, 0, 0, 1, BST_CHECKED},  // once set it stays
  };
  for (const auto& c : cases) {
    WriteScoutBoysLife(kAdams, c.adams);
    WriteScoutBoysLife(kEvans, c.evans);
    ASSERT_TRUE(AdultData.Read(kCole));
    AdultData.BoysLife = c.cole;
    AdultData.RelativeLink = 13;
    ASSERT_TRUE(AdultData.Write(kCole));
    RecharterInfo.FullBoysLife = c.stored;
    RunRecharter([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Checked(Recharter::IDC_FULL_BOYS_LIFE), c.shown) << c.adams << c.evans << c.cole << c.stored;
      user.Click(IDCANCEL);
    });
  }
}

TEST_F(RecharterDlgTest, NextChecksTheFieldsInOrder) {
  // Each row spoils one field of a freshly opened dialog. Blanks alone count as missing, and
  // 1000.01 is one cent over the limit. When the two dates clash, the focus goes to the old one
  // although the new one was typed. Fifteen months from 1 June 2026 end on 1 September 2027, so
  // 10/01/27 raises the question while SetUp's 08/31/27 keeps the other rows free of it.
  const struct {
    UINT id;
    const char* typed;
    int answer;  // to a question, 0 for none
    const char* box;
    UINT focus;
  } cases[] = {
      {Recharter::IDC_OLD_EXPIRE, "", 0, "Info: Old Expire Date required", Recharter::IDC_OLD_EXPIRE},
      {Recharter::IDC_OLD_EXPIRE, "13/45/26", 0, "Info: Invalid date.", Recharter::IDC_OLD_EXPIRE},
      {Recharter::IDC_NEW_EXPIRE, "", 0, "Info: New Expire Date required", Recharter::IDC_NEW_EXPIRE},
      {Recharter::IDC_NEW_EXPIRE, "12/31/26", 0,
       "Info: New Expiration Date should be later than Old Expiration Date", Recharter::IDC_OLD_EXPIRE},
      {Recharter::IDC_UNIT_NUMBER, "  ", 0, "Info: Unit Number required", Recharter::IDC_UNIT_NUMBER},
      {Recharter::IDC_UNIT_NUMBER, "12a", 0, "Info: Unit Number must be all digits.", Recharter::IDC_UNIT_NUMBER},
      {Recharter::IDC_TERM, "", 0, "Info: Unit Term required", Recharter::IDC_TERM},
      {Recharter::IDC_TERM, "1x", 0, "Info: Unit Term must be all digits.", Recharter::IDC_TERM},
      {Recharter::IDC_MEETING_TIME, " ", 0, "Info: Meeting Time required", Recharter::IDC_MEETING_TIME},
      {Recharter::IDC_FEE_TRANSFER, "1000.01", 0, "Info: Transfer Fee must be between 0.00 and 1000.00",
       Recharter::IDC_FEE_TRANSFER},
      {Recharter::IDC_NEW_EXPIRE, "10/01/27", IDNO,
       "New Expire Date: The New Expire Date (10/01/27) is more than 15 months from today's date. Is this correct?",
       Recharter::IDC_NEW_EXPIRE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    ClearMessageBoxes();
    RunRecharter([&](CHeadlessUser& user) {
      user.Type(c.id, c.typed);
      if (c.answer) user.AnswerNextBox(c.answer);
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      // Exactly one box, since the checks stop at the first failure. This must be compared before
      // Cancel, whose question about saving adds another.
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{c.box});
      EXPECT_EQ(user.FocusId(), c.focus);
      user.AnswerNextBox(IDNO);  // no saving
      user.Click(IDCANCEL);
      EXPECT_TRUE(user.Ended());
    });
  }
  // Nothing was stored.
  ASSERT_TRUE(RecharterInfo.Read());
  // These values come from the disk, so they show that neither the failed checks nor the refused
  // saving wrote anything.
  EXPECT_STREQ(RecharterInfo.NewExpireDate, "20270831");
  EXPECT_STREQ(RecharterInfo.UnitNumber, "0123");
}

TEST_F(RecharterDlgTest, CancelAfterAChangeAsksToSave) {
  // IDNO has to come first: both passes share one record, and after a saved 36 the refusing pass
  // would no longer find the empty term.
  for (int answer : {IDNO, IDYES}) {
    ClearMessageBoxes();
    RunRecharter([&](CHeadlessUser& user) {
      user.Type(Recharter::IDC_TERM, "36");
      user.Choose(Recharter::IDC_MEETING_DAY, "Thursday");
      user.AnswerNextBox(answer);
      user.Click(IDCANCEL);
      EXPECT_TRUE(user.Ended());
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
    ASSERT_TRUE(RecharterInfo.Read());
    // After No the term is still empty on disk: the 12 the dialog showed as a default is not
    // stored either.
    EXPECT_STREQ(RecharterInfo.UnitTerm, answer == IDYES ? "36" : "") << answer;
    // The meeting day belongs to the unit's record, not the recharter's, so one Yes updates both.
    // Monday is 1 and Thursday 4.
    EXPECT_EQ(UnitInfo.MeetingDay, answer == IDYES ? 4 : 1) << answer;
  }
}

TEST_F(RecharterDlgTest, BackFromTheSelectionKeepsTheRecharterOpen) {
  RunRecharter([](CHeadlessUser& user) {
    user.Type(Recharter::IDC_UNIT_NUMBER, " 77 ");
    user.Type(Recharter::IDC_NEW_EXPIRE, "10/01/27");
    user.AnswerNextBox(IDYES);  // 16 months on is right
    // Queued inside the outer script because the selection opens during the click on Next, which
    // comes back only when the selection has closed.
    ExpectDialog(Selection::IDD, [](CHeadlessUser& selection) { selection.Click(IDCANCEL); });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // Next trims the blanks and shows the result, but does not pad a typed number to four digits
    // as it does the unit's own.
    EXPECT_EQ(user.Text(Recharter::IDC_UNIT_NUMBER), "77");
    // Stored by Next: Cancel has nothing more to ask.
    user.Click(IDCANCEL);
    EXPECT_TRUE(user.Ended());
  });
  // The single box is the question about the expiry; a second would mean that Cancel had asked
  // about saving.
  EXPECT_EQ(MessageBoxLines().size(), 1u);
  ASSERT_TRUE(RecharterInfo.Read());
  EXPECT_STREQ(RecharterInfo.UnitNumber, "77");
  EXPECT_STREQ(RecharterInfo.NewExpireDate, "20271001");
  // Next stores the defaults shown as well: the term was empty on disk and the user never touched
  // it.
  EXPECT_STREQ(RecharterInfo.UnitTerm, "12");
  EXPECT_STREQ(RecharterInfo.OldExpireDate, "20261231");
}

}  // namespace
