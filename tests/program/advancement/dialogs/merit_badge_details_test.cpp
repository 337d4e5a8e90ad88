// "Merit Badge Details" and the completion prompt, driven headlessly against
// counselor files on disk.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// The last test uses bare 1001 and 1002 because dialog 16069 gives them other roles: there 1001
// shows the badge name and 1002 takes the date.
constexpr int IDC_DATE = 1001, IDC_NAME = 1002, IDC_ID = 1003, IDC_TAUGHT_ONLY = 1004;
constexpr int kFireSafety = 50, kCitInCommunity = 2;

// Stands in for the caller's storage, which the dialog fills on OK. Nine characters hold either a
// stored date such as 20240315 or a shown one such as 03/15/24, with the terminator.
struct BUFFERS {
  char date[9] = {};
  char name[40] = {};
  char id[20] = {};
};

// Each test runs against three counselors on disk: Clark teaches two badges, Adams one and Baker
// none. They are added out of alphabetical order, so the expected lists also check the sorting.
// Nobody teaches kCitInCommunity.
class DetailsTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    MBCIndex.Reset();
    // The data file has to exist before AddCounselor writes records into it; the index is written
    // once, after the last counselor is in.
    ASSERT_TRUE(MBCData.Create());
    AddCounselor("Clark", "Cal", "C123", {1, kFireSafety});
    AddCounselor("Adams", "Ann", "A77", {kFireSafety});
    AddCounselor("Baker", "Bob", "B5", {});
    ASSERT_TRUE(MBCIndex.Write());
    Preferences.PromptForCounselor = 1;
  }
  void TearDown() override {
    // Preferences is global, so the setting is put back for the tests that follow.
    Preferences.PromptForCounselor = 0;
    RecordFileTest::TearDown();
  }
  // Adds the name to the index first, then stores the record under the slot the index gives for
  // that position. A failed ASSERT leaves only this helper, not SetUp.
  static void AddCounselor(const char* last, const char* first, const char* id, std::vector<int> taught) {
    const int position = MBCIndex.Add(last, first, false, -1);
    ASSERT_GT(position, 0);
    const int slot = MBCIndex.SlotAt(position);
    // MBCData is reused for each counselor. Without the reset Baker, who teaches nothing, would
    // inherit badge 50 from the records before him.
    MBCData.Reset();
    CopyText(MBCData.Name.Last, last);
    CopyText(MBCData.Name.First, first);
    CopyText(MBCData.BSAID, id);
    for (size_t i = 0; i < taught.size(); ++i) MBCData.BadgeTaught[i] = taught[i];
    ASSERT_TRUE(MBCData.Write(slot));
  }
  // DoModal returns only when the dialog has ended, so the script must be queued with ExpectDialog
  // before this call.
  static int Run(int badge, BUFFERS& b) { return static_cast<int>(CMeritBadgeDetailsDlg(badge, b.date, b.name, b.id).DoModal()); }
};

TEST_F(DetailsTest, ListsTheBadgesCounselorsAndTakesTheChosenOnesID) {
  BUFFERS b;
  std::strcpy(b.date, "20240315");
  MBCData.Reset();
  CopyText(MBCData.Name.Last, "Kept");
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Fire Safety");
    EXPECT_EQ(user.Text(IDC_DATE), "03/15/24");
    // Baker is missing because the filter starts checked and he does not teach this badge.
    EXPECT_EQ(user.Items(IDC_NAME), (std::vector<CString>{"Adams,   Ann", "Clark,   Cal"}));
    EXPECT_TRUE(user.IsVisible(IDC_TAUGHT_ONLY));
    EXPECT_EQ(user.Checked(IDC_TAUGHT_ONLY), 1);
    user.Choose(IDC_NAME, "Clark,   Cal");
    EXPECT_EQ(user.Text(IDC_ID), "C123");
    // Unchecking the filter refills the list with all three counselors, and the name already
    // chosen must survive that.
    user.Click(IDC_TAUGHT_ONLY);
    EXPECT_EQ(user.Items(IDC_NAME), (std::vector<CString>{"Adams,   Ann", "Baker,   Bob", "Clark,   Cal"}));
    EXPECT_EQ(user.Text(IDC_NAME), "Clark,   Cal");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(kFireSafety, b), IDOK);
  EXPECT_STREQ(b.date, "20240315");
  EXPECT_STREQ(b.name, "Clark,   Cal");
  EXPECT_STREQ(b.id, "C123");
  EXPECT_STREQ(MBCData.Name.Last, "Kept");  // the dialog reads counselors aside
}

// With no counselor for the badge a filtered list would be empty, so the full list appears and the
// checkbox is hidden.
TEST_F(DetailsTest, ABadgeNobodyTeachesListsEveryCounselorWithoutTheFilter) {
  BUFFERS b;
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Cit In Community*");
    EXPECT_EQ(user.Items(IDC_NAME), (std::vector<CString>{"Adams,   Ann", "Baker,   Bob", "Clark,   Cal"}));
    EXPECT_FALSE(user.IsVisible(IDC_TAUGHT_ONLY));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(kCitInCommunity, b), IDCANCEL);
}

// "Doe, Jane" matches no counselor in the list, so no ID is looked up and the one passed in comes
// back.
TEST_F(DetailsTest, ATypedNameIsKeptAsTypedWithTheIDAsLeft) {
  BUFFERS b;
  std::strcpy(b.id, "OLD");
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_ID), "OLD");
    user.Type(IDC_DATE, "6/1/24");
    user.Type(IDC_NAME, "Doe, Jane");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(kFireSafety, b), IDOK);
  EXPECT_STREQ(b.date, "20240601");
  EXPECT_STREQ(b.name, "Doe, Jane");
  EXPECT_STREQ(b.id, "OLD");
}

TEST_F(DetailsTest, CancelLeavesTheBuffersUntouched) {
  BUFFERS b;
  std::strcpy(b.date, "20240315");
  std::strcpy(b.name, "Adams,   Ann");
  std::strcpy(b.id, "A77");
  const BUFFERS before = b;
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_DATE, "1/2/23");
    user.Choose(IDC_NAME, "Clark,   Cal");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(kFireSafety, b), IDCANCEL);
  // Compares whole arrays, so even a change behind a terminator would show.
  EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
}

TEST_F(DetailsTest, TheDateIsRequiredAndMustBeADate) {
  BUFFERS b;
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) {
    // The answer is queued before the click because the message box opens while the click is being
    // handled.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(IDC_DATE, "complete");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(IDC_DATE, "12/24/23");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(kFireSafety, b), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Date required", "Info: Invalid date."}));
  EXPECT_STREQ(b.date, "20231224");
}

// Callers pass the date as a list shows it.
TEST_F(DetailsTest, AShownDateIsTakenAsItsStoredForm) {
  BUFFERS b;
  std::strcpy(b.date, "03/15/24");
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_EQ(Run(kFireSafety, b), IDOK);
  EXPECT_STREQ(b.date, "20240315");
}

TEST_F(DetailsTest, CompletionPromptFollowsThePreference) {
  BUFFERS b;
  // Preference off with a date: nothing to ask.
  Preferences.PromptForCounselor = 0;
  std::strcpy(b.date, "20240101");
  EXPECT_TRUE(AskBadgeCompletion(kFireSafety, b.date, b.name, b.id, false));
  // Asked always, or without a date: the date alone, titled with the badge.
  ExpectDialog(16069, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(1001), "Fire Safety");
    user.Type(1002, "2/3/24");
    user.Click(IDOK);
  });
  // The last argument forces the question although the buffer already holds a date.
  EXPECT_TRUE(AskBadgeCompletion(kFireSafety, b.date, b.name, b.id, true));
  EXPECT_STREQ(b.date, "20240203");
  ExpectDialog(16069, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  // An empty date brings up the prompt even without that argument, and cancelling it makes the
  // call return false.
  b.date[0] = 0;
  EXPECT_FALSE(AskBadgeCompletion(kFireSafety, b.date, b.name, b.id, false));
  // Preference on: the details, with the counselor.
  Preferences.PromptForCounselor = 1;
  ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_DATE, "2/4/24");
    user.Choose(IDC_NAME, "Adams,   Ann");
    user.Click(IDOK);
  });
  EXPECT_TRUE(AskBadgeCompletion(kFireSafety, b.date, b.name, b.id, false));
  EXPECT_STREQ(b.name, "Adams,   Ann");
  EXPECT_STREQ(b.id, "A77");
  // A discontinued badge the user does not want asks nothing more.
  QueueMessageBoxAnswer(IDNO);
  // The No ends the call before any details dialog, although the preference is on and the last
  // argument is true.
  EXPECT_FALSE(AskBadgeCompletion(28, b.date, b.name, b.id, true));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Outdated Merit Badge: Outdated Badge - Add anyway?"}));
}

}  // namespace
