// The Adult Phone List over three adults built byte by byte: the dialog's
// choices, the page the builder lays out and the choices it remembers.
#include <gtest/gtest.h>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "program/reports/report_start.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Drives the phone list dialog with a scripted user and checks the report, its legend and the
// remembered choices. ExpectDialog only queues a script; DoModal runs it, and the click on IDOK
// builds the list and opens the viewer before it returns. Viewer scripts and message box answers
// must therefore be queued before that click. The dialog stays open after a report, so each script
// ends with IDCANCEL, and the tests read Preferences and the shared Report afterwards.
constexpr UINT IDC_MAILING = 2395, IDC_EMAIL = 1579, IDC_DOUBLE_SPACE = 1533, IDC_ADULTS = 1508;
// The city, state and zip offsets count from the start of an address block, kSpouse and
// kPositionTitle from the start of the record. kPhoneBytes is the length of one phone entry, so
// the third phone begins at kAdultPhone + 56.
constexpr size_t kPhoneBytes = 28, kSpouse = 104, kPositionTitle = 1268, kAddressCity = 60, kAddressState = 80,
                 kAddressZip = 83;

class AdultPhoneListTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    SetTestClock(1700000000);  // 11/14/23
    UnitInfo.UnitLevel = 1;
    std::strcpy(UnitInfo.UnitNumber, "123");
    // Preferences outlive a test, so choices remembered by an earlier one are cleared here.
    Preferences.AdultPhoneList = {};

    // A leader with a spouse, three phones, a mailing address, two positions and the O/A.
    RecordImage pat = Person("Pat", "Adams", true);
    pat.Text(kSpouse, "Lee").Text(kAdultEmail1, "pat@example.org");
    // Within a phone entry a short comes first, the area code is at byte 2 and the number at byte
    // 7. The third phone gets no area code, so the list is also built with a number that lacks
    // one.
    pat.Short(kAdultPhone + kPhoneBytes, 1).Text(kAdultPhone + kPhoneBytes + 2, "434").Text(kAdultPhone + kPhoneBytes + 7, "555-2000");
    pat.Short(kAdultPhone + 2 * kPhoneBytes, 2).Text(kAdultPhone + 2 * kPhoneBytes + 7, "555-3000");
    pat.Text(kAdultMailAddress1, "PO Box 7").Text(kAdultMailAddress1 + kAddressCity, "Oldtown");
    pat.Text(kAdultMailAddress1 + kAddressState, "VA").Text(kAdultMailAddress1 + kAddressZip, "22902");
    pat.Text(kPositionTitle, "Scoutmaster").Text(kPositionTitle + 25, "Chartered Org Rep");
    PutAdult(pat, 0, "Adams", "Pat");
    // A leader without a mailing address and no phone.
    RecordImage kim = Person("Kim", "Baker", true);
    // Person fills in a first phone, which has to be cleared for an adult without one.
    Clear(kim, kAdultPhone, kPhoneBytes);
    kim.Text(kPositionTitle, "Committee Member");
    PutAdult(kim, 1, "Baker", "Kim");
    // Not a leader: "Adult Leaders" leaves him out.
    PutAdult(Person("Lou", "Carter"), 2, "Carter", "Lou");
    // The index arrays use the slots given to PutAdult: 0 is Adams, 1 Baker and 2 Carter. Carter's
    // LeaderReports entry is left alone.
    AdultIndex.OAFlag[0] = 1;
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
    ASSERT_TRUE(AdultIndex.Write());
  }
};

TEST_F(AdultPhoneListTest, LeadersWithMailingAddressesAndEmailMatchTheGolden) {
  std::string dump;
  ExpectDialog(CRepAdultPhoneList::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    user.Click(IDC_MAILING);
    user.Click(IDC_EMAIL);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());  // the dialog stays for another report
    user.Click(IDCANCEL);
  });
  CRepAdultPhoneList dialog(nullptr);
  dialog.DoModal();
  EXPECT_STREQ(Report.Legend, "( 2 Adults  *O/A member  )");
  report_test::ExpectGoldenAt("tests/program/reports/general/adult_phone_list/goldens/leaders_mailing_email.txt", dump);
  EXPECT_EQ(Preferences.AdultPhoneList.Setting, 1);
  EXPECT_EQ(Preferences.AdultPhoneList.IncludeEmail, 1);
  EXPECT_EQ(Preferences.AdultPhoneList.DoubleSpace, 0);
}

TEST_F(AdultPhoneListTest, ASettingsChangeInTheViewerBuildsTheListAgainInTheOpenDialog) {
  const int32_t margin = Preferences.PageSettings.LeftMargin;
  int builds = 0;
  ExpectDialog(CRepAdultPhoneList::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_DOUBLE_SPACE);
    // The first viewer changes the left margin to 1.25, which makes the dialog build again; the
    // inner script answers the second viewer, where the margin reads 125, in hundredths. Both
    // builds are over when the click on IDOK returns.
    ExpectViewerSettingsChange(
        "1.25", [&] { ++builds; },
        [&] {
          ExpectReportViewer([&] {
            ++builds;
            EXPECT_EQ(Report.LeftMargin, 125);
            EXPECT_STREQ(Report.Legend, "( 2 Adults  *O/A member  )");
          });
        });
    user.Click(IDOK);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepAdultPhoneList dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(PendingDialogScripts(), 0);
  // The change held for that report only.
  EXPECT_EQ(Preferences.PageSettings.LeftMargin, margin);
  EXPECT_TRUE(ReportSettingsSnapshotDue());
  EXPECT_EQ(Preferences.AdultPhoneList.DoubleSpace, 1);
}

TEST_F(AdultPhoneListTest, RememberedChoicesShowAgainAndOneAdultHasNoPlural) {
  Preferences.AdultPhoneList = {1, 0, 1};
  ExpectDialog(CRepAdultPhoneList::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_MAILING), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_DOUBLE_SPACE), BST_CHECKED);
    // Only Carter is no leader, so the legend counts a single adult.
    user.Choose(IDC_ADULTS, "Non-Leaders");
    ExpectReportViewer([] {});
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepAdultPhoneList dialog(nullptr);
  dialog.DoModal();
  // No O/A member listed: the blank before the parenthesis stays.
  EXPECT_STREQ(Report.Legend, "( 1 Adult  )");
}

TEST_F(AdultPhoneListTest, NoAdultQualifiesShowsNoViewerAndKeepsTheChoices) {
  Preferences.AdultPhoneList = {0, 1, 1};
  // With Carter gone, "Non-Leaders" matches nobody.
  AdultIndex.Remove(AdultIndex.GetIndex(2), true);
  ASSERT_TRUE(AdultIndex.Write());
  ExpectDialog(CRepAdultPhoneList::IDD, [&](CHeadlessUser& user) {
    // This turns the remembered double spacing off, so the 1 found at the end shows that the new
    // choice wasn't stored.
    user.Click(IDC_DOUBLE_SPACE);
    user.Choose(IDC_ADULTS, "Non-Leaders");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepAdultPhoneList dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
  EXPECT_EQ(Preferences.AdultPhoneList.DoubleSpace, 1);  // kept only after a report with pages
}

}  // namespace
