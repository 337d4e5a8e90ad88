// Scout mailing labels over the report unit with two households: the
// household rule, the patrol passes, an alternate relative, a leader linked
// to a labelled household and the name styles.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/label_start.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/rep_scout_labels_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/general/mailing_labels/labels_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Prints scout labels and envelopes for two households and compares the dumps with goldens or
// looks for single lines. SetUp writes the family records, links scouts and an adult to them by
// slot number, and clears the stored label choices. Run covers label sheets, where the start
// position dialog comes between OK and the viewer; the envelope test scripts its dialog itself, as
// it opens the settings and meets no start dialog.
constexpr int IDC_SCOUT_MEMBERS = 1512, IDC_SORT_BY_PATROL = 2650, IDC_ALTERNATES = 1113, IDC_INCLUDE_ADULTS = 1059,
              IDC_ADULTS = 1510, IDC_FIRST_STYLE = 3191, IDC_HOUSEHOLD = 2155;

class ScoutLabelsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // The Adams household holds Ben (Eagles) and Eli Davis's half-brother
    // Carl Baker (Eagles); the Clark household has an alternate relative.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "John", "Adams");
    SetPerson(ParentData.Parent[1], "Mary", "Adams");
    SetAddress(ParentData.HomeAddress, "1 Elm St", "", "Oldtown");
    ASSERT_TRUE(ParentData.Write(0));
    // ParentData is one shared buffer. Without this reset, the second parent of the first family
    // would be written into the second as well.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "Ann", "Clark");
    SetPerson(ParentData.Alternate, "Rose", "Grant");
    SetAddress(ParentData.HomeAddress, "2 Oak St", "", "Newtown");
    SetAddress(ParentData.AlternateAddress, "3 Pine St", "", "Midtown");
    ASSERT_TRUE(ParentData.Write(1));
    LinkFamily(kNew, 0);
    // Two scouts with different surnames share family 0, which gives the household rule something
    // to merge.
    LinkFamily(kScout, 0);
    LinkFamily(kStar, 1);
    // Pat Adams is John Adams's adult record.
    ASSERT_TRUE(AdultData.Read(0));
    // The tens hold the family and the last digit the relative: 0 * 10 + 1 points to the first
    // parent of family 0.
    AdultData.RelativeLink = 0 * 10 + 1;
    ASSERT_TRUE(AdultData.Write(0));
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
    ASSERT_TRUE(AdultIndex.Write());
    Preferences.ScoutLabels = {};
  }

  // Reads the whole record, changes the link and writes it back, leaving the scout's other fields
  // as they were. A failed ASSERT here returns from this helper only; SetUp goes on.
  static void LinkFamily(int slot, int family) {
    ASSERT_TRUE(ScoutData.Read(slot));
    ScoutData.FamilyRecord = family;
    ASSERT_TRUE(ScoutData.Write(slot));
  }

  // Runs the dialog with the choices, then OK; the report as dumped.
  static std::string Run(const std::function<void(CHeadlessUser&)>& choose) {
    std::string dump;
    ExpectDialog(CRepScoutLabels::IDD, [&](CHeadlessUser& user) {
      choose(user);
      // Start position and viewer are both expected before OK, since that one click leads through
      // them in turn.
      report_test::AcceptLabelStart();
      ExpectReportViewer([&] { dump = report_test::Dump(); });
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    CRepScoutLabels dialog(nullptr);
    dialog.DoModal();
    return dump;
  }
};

TEST_F(ScoutLabelsTest, EveryScoutGetsALabelWithoutTheHouseholdRule) {
  const std::string dump = Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_LABELS_CURRENT), "(Current labels: 30 per page)");
    // The list of adults stays disabled until adults are included.
    EXPECT_FALSE(user.IsEnabled(IDC_ADULTS));
  });
  report_test::ExpectGoldenAt(LabelsGolden("scouts_each"), dump);
}

TEST_F(ScoutLabelsTest, OneLabelAHouseholdByPatrolWithRelativesAndLeaders) {
  const std::string dump = Run([](CHeadlessUser& user) {
    user.Click(IDC_HOUSEHOLD);
    user.Click(IDC_SORT_BY_PATROL);
    user.Click(IDC_ALTERNATES);
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_TRUE(user.IsEnabled(IDC_ADULTS));
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    user.Click(IDC_FIRST_STYLE + 0);
    // The name styles start at this control and are stored counting from 1, hence the NameChoice
    // of 1 below.
    user.Click(2392);  // "Parents/Guardian of"
  });
  report_test::ExpectGoldenAt(LabelsGolden("households_by_patrol"), dump);
  EXPECT_EQ(Preferences.ScoutLabels.OnePerHousehold, 1);
  EXPECT_EQ(Preferences.ScoutLabels.NameChoice, 1);
  EXPECT_EQ(Preferences.ScoutLabels.SortByPatrol, 1);
}

TEST_F(ScoutLabelsTest, FamilyAndHouseholdNameStyles) {
  for (int style : {3, 5}) {
    const std::string dump = Run([style](CHeadlessUser& user) {
      user.Click(IDC_HOUSEHOLD);
      // Style numbers count from 1, so style 3 is control 2394 and style 5 is control 2396.
      user.Click(2392 + style - 1);
    });
    report_test::ExpectGoldenAt(LabelsGolden(style == 3 ? "family_style" : "parents_style"), dump);
  }
}

TEST_F(ScoutLabelsTest, EnvelopesCarryTheReturnAddressTypedInTheirSettings) {
  std::string dump;
  ExpectDialog(CRepScoutLabels::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_LABELS_ENVELOPES);
    EXPECT_EQ(user.Text(IDC_LABELS_SETTINGS), "Change &Envelope Settings...");
    // The size comes from the preferences and is shown beside the button once envelopes are
    // chosen.
    EXPECT_EQ(user.Text(IDC_LABELS_CURRENT), "(Current envelopes: 9.50 \" x 4.13 \")");
    // The settings dialog opens inside the click on its button below, so its script must be
    // registered first. Control 1020 is the first line of the return address.
    ExpectDialog(298, [](CHeadlessUser& settings) {
      settings.Type(1020, "Troop 123");
      settings.Click(IDOK);
    });
    user.Click(IDC_LABELS_SETTINGS);
    user.Choose(IDC_SCOUT_MEMBERS, user.Items(IDC_SCOUT_MEMBERS)[0]);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepScoutLabels dialog(nullptr);
  dialog.DoModal();
  // The typed return address must reach the envelope together with the family's own address.
  EXPECT_NE(dump.find("\"Troop 123\""), std::string::npos);
  EXPECT_NE(dump.find("\"1 Elm St\""), std::string::npos);
  EXPECT_EQ(Preferences.ScoutLabels.FormChoice, 1);
}

}  // namespace
