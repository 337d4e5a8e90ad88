// Merit Badge Counselor Management and the counselor record as real
// windows, with a screenshot of each for a person to look at
// (build/screenshots/).
#include <gtest/gtest.h>

#include "program/adults/mbc_management_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/adults/counselors/counselors_fixture.h"

namespace {

// Shows the counselor list and then one counselor's record, cancelling both. SetUp stores two
// counselors, which the list's caption counts, and fills in dates, badges and contact data for
// Baden alone. His index entry is made current between the two dialogs, because the record dialog
// takes no counselor as an argument.
class CounselorScreens : public CounselorsTest {
 protected:
  void SetUp() override {
    CounselorsTest::SetUp();
    UseQtWindows();
    RecordImage baden = Counselor("Robert", "Baden");
    // The badge values are consecutive four-byte integers, so the second one lies at kMBCBadges +
    // 4.
    baden.Text(kMBCEmail1, "baden@example.org").Int(kMBCReports1, 1).Int(kMBCBadges, 3).Int(kMBCBadges + 4, 1);
    baden.Text(1065, "20190315").Text(1029, "20190201").Int(kMBCAdultLink, 0);
    PutCounselor(baden, 0, "Baden", "Robert");
    PutCounselor(Counselor("Ernest", "Seton"), 1, "Seton", "Ernest");
  }
};

TEST_F(CounselorScreens, ManagementAndRecord) {
  WhenDialogShows(CMBCManagementDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(CString(h->text), "Merit Badge Counselor Management  (2 MBCs)");
    Screenshot(h, "mbc_management");
    ClickOn(h, IDCANCEL);
  });
  CMBCManagementDlg management(nullptr);
  EXPECT_EQ(management.DoModal(), IDCANCEL);

  // Registered only after the first dialog has ended and before the second one runs.
  WhenDialogShows(CMBCDataDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(CString(h->text), "MBC - Baden,   Robert");
    Screenshot(h, "mbc_record");
    ClickOn(h, IDCANCEL);
  });
  MBCIndex.Current = MBCIndex.GetIndex(0);
  CMBCDataDlg record(MBC_EDIT, SELECT_ALL, false, false, false, nullptr);
  EXPECT_EQ(record.DoModal(), IDCANCEL);
}

}  // namespace
