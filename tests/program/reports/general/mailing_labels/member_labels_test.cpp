// Labels of adults, counselors and contacts: the selection a calling report
// prepared, the household rule over family links, and the names and
// addresses each kind prints.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/rep_adult_labels_dlg.h"
#include "program/reports/general/rep_mbc_labels_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/mailing_labels/labels_fixture.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Prints labels for adults and for counselors and looks for names and addresses in the dumped
// report. The filter and the records are global, so a test prepares them before it constructs a
// dialog, and Run then carries the dialog through the start position, the viewer and the closing
// Cancel.
constexpr int IDC_MEMBER_LIST = 1508, IDC_ONE_PER_HOUSEHOLD = 2155;

class MemberLabelsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    Preferences.AdultLabels = {};
    Preferences.MBCLabels = {};
  }

  // Takes a dialog the caller has constructed, since the constructors differ: the adult dialog can
  // be told to keep a selection prepared beforehand.
  template <class Dialog>
  static std::string Run(Dialog& dialog, const std::function<void(CHeadlessUser&)>& choose) {
    std::string dump;
    ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
      choose(user);
      report_test::AcceptLabelStart();
      ExpectReportViewer([&] { dump = report_test::Dump(); });
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    dialog.DoModal();
    return dump;
  }
};

TEST_F(MemberLabelsTest, APreparedSelectionIsKeptAndTheListLocked) {
  AdultFilter.Reset(true);
  AdultFilter.GroupNames[0] = 'G';  // the calling report chose a group: Kim Baker alone
  // Selects slot 1 alone. The list must show this as a filtered selection and be disabled, so that
  // the user cannot replace it.
  AdultFilter.Member[1] = 1;
  CRepAdultLabels dialog(nullptr, true);
  const std::string dump = Run(dialog, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_MEMBER_LIST), "Filtered Selection");
    EXPECT_FALSE(user.IsEnabled(IDC_MEMBER_LIST));
  });
  EXPECT_EQ(dump.find("Adams"), std::string::npos);
  EXPECT_NE(dump.find("\"Kim Baker\""), std::string::npos);
  EXPECT_NE(dump.find("\"12 Oak Lane\""), std::string::npos);
}

TEST_F(MemberLabelsTest, CounselorsOfOneHouseholdShareALabelWithTheRule) {
  for (int slot : {0, 1}) {
    ASSERT_TRUE(MBCData.Read(slot));
    // The surnames differ, so a shared label cannot come from matching names.
    CopyText(MBCData.Name.First, slot ? "Jay" : "Ida");
    CopyText(MBCData.Name.Last, slot ? "Jones" : "Irving");
    CopyText(MBCData.Address.Line1, "5 Birch Rd");
    // The link packs two numbers into one: 3 * 10 + 2 = 32 holds family 3 in the tens and the
    // relative in the last digit.
    MBCData.RelativeLink = 3 * 10 + 2;  // both linked to family 3
    MBCData.Active = 1;
    ASSERT_TRUE(MBCData.Write(slot));
  }
  CRepMBCLabels each(nullptr);
  // The run without the rule comes first, because the second one leaves the household setting at 1
  // in the shared preferences.
  std::string dump = Run(each, [](CHeadlessUser& user) { user.Choose(IDC_MEMBER_LIST, user.Items(IDC_MEMBER_LIST)[0]); });
  EXPECT_NE(dump.find("\"Ida Irving\""), std::string::npos);
  EXPECT_NE(dump.find("\"Jay Jones\""), std::string::npos);
  CRepMBCLabels household(nullptr);
  dump = Run(household, [](CHeadlessUser& user) {
    user.Choose(IDC_MEMBER_LIST, user.Items(IDC_MEMBER_LIST)[0]);
    user.Click(IDC_ONE_PER_HOUSEHOLD);
  });
  EXPECT_NE(dump.find("\"Ida Irving\""), std::string::npos);
  // Searched without quotation marks, so the name is also found inside a longer line; the
  // household's one label goes to the first counselor.
  EXPECT_EQ(dump.find("Jay Jones"), std::string::npos);
  EXPECT_EQ(Preferences.MBCLabels.Setting, 1);
}

}  // namespace
