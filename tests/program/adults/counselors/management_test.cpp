// Merit Badge Counselor Management: the caption's count, the counselor
// edited selected at its new place, and the limit of 500 counselors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/adults/mbc_management_dlg.h"
#include "tests/program/adults/counselors/counselors_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Each test stores counselors first, then hands RunManagement a script that plays the user inside
// the modal dialog. The scripts check what the dialog shows, and the tests check the stored record
// or the recorded message boxes once it has closed.
class CounselorManagementTest : public CounselorsTest {
 protected:
  static void RunManagement(DialogScript script) {
    CMBCManagementDlg dialog(nullptr);
    ExpectDialog(CMBCManagementDlg::IDD, std::move(script));
    // DoModal blocks until the script ends the dialog, so the script must be queued before this
    // call and must leave through Cancel for the result to match.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
};

TEST_F(CounselorManagementTest, CaptionCountsTheListedCounselors) {
  const char* const captions[] = {"Merit Badge Counselor Management  (0 MBCs)",
                                  "Merit Badge Counselor Management  (1 MBC)",
                                  "Merit Badge Counselor Management  (2 MBCs)"};
  const char* const names[][2] = {{"Adams", "Amy"}, {"Brown", "Bea"}};
  for (int count = 0; count <= 2; ++count) {
    SCOPED_TRACE(count);
    // Counselors stay stored from one pass to the next, so a pass adds just one: none at count 0,
    // Adams in slot 0 at count 1, Brown in slot 1 at count 2.
    if (count > 0) PutCounselor(Counselor(names[count - 1][1], names[count - 1][0]), count - 1, names[count - 1][0],
                                names[count - 1][1]);
    RunManagement([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), captions[count]);
      EXPECT_EQ(user.IsEnabled(IDOK), count > 0);
      EXPECT_EQ(user.IsEnabled(IDC_MBC_DELETE_LISTED), count > 0);
      user.Click(IDCANCEL);
    });
  }
  // "Inactive Counselors" lists none of them.
  RunManagement([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_MBC_SELECTION),
              (std::vector<CString>{" All Counselors", "Active Counselors", "Inactive Counselors",
                                    "Filtered Selection"}));
    user.Choose(IDC_MBC_SELECTION, "Inactive Counselors");
    EXPECT_EQ(user.Caption(), "Merit Badge Counselor Management  (0 MBCs)");
    user.Click(IDCANCEL);
  });
}

TEST_F(CounselorManagementTest, TheEditedCounselorIsSelectedAtItsNewPlace) {
  PutCounselor(Counselor("Amy", "Adams"), 0, "Adams", "Amy");
  PutCounselor(Counselor("Bea", "Brown"), 1, "Brown", "Bea");
  RunManagement([](CHeadlessUser& user) {
    user.Choose(IDC_MBC_LIST, "Adams,   Amy");
    // The inner script is queued before the OK click, because that click opens the counselor's
    // dialog and does not return until it has closed.
    ExpectDialog(CMBCDataDlg::IDD, [](CHeadlessUser& counselor) {
      EXPECT_EQ(counselor.Caption(), "MBC - Adams,   Amy");
      counselor.Type(IDC_MBC_LAST, "Young");
      counselor.Click(IDOK);
    });
    user.Click(IDOK);
    // Young sorts after Brown, so the edited counselor moves from the first line to the second and
    // the selection has to follow the person, not the line.
    EXPECT_EQ(user.Items(IDC_MBC_LIST), (std::vector<CString>{"Brown,   Bea", "Young,   Amy"}));
    EXPECT_EQ(user.Selection(IDC_MBC_LIST), "Young,   Amy");
    user.Click(IDCANCEL);
  });
  // The new place concerns the list alone; the record stays in slot 0.
  EXPECT_EQ(Text(StoredMBC(0), kMBCName + kLast), "Young");
}

TEST_F(CounselorManagementTest, AddNewAtTheLimitOpensNothing) {
  for (int slot = 0; slot < MBC_SLOTS; ++slot) {
    char last[20];
    std::snprintf(last, sizeof last, "Member%03d", slot);
    // Filling the index is enough to reach the limit, so no counselor records are put here.
    ASSERT_GT(MBCIndex.Add(last, "Pat", false, slot), 0);
  }
  ASSERT_TRUE(MBCIndex.Write());
  RunManagement([](CHeadlessUser& user) {
    // No dialog script is queued for Add New; the message box is the one thing the click is
    // expected to bring up.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_MBC_ADD_NEW);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Info: The maximum number of MBCs has been reached."});
}

}  // namespace
