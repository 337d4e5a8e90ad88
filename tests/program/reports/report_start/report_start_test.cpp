// The report state taken from the preferences, the settings a viewer change
// keeps for one report, and the addressees of per-member pages.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "program/records/preferences.h"
#include "program/reports/report_start.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "tests/program/scouts/links_fixture.h"

namespace {

class ReportStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Preferences;
    Preferences.Reset();
    SetTestClock(1700000000);
    FileDir[0][0] = 0;
    // Every test ends as after a normal close of the viewer.
    RestoreReportSettings();
    Preferences.Reset();
  }
  void TearDown() override {
    RestoreReportSettings();
    Preferences = saved_;
  }
  CPreferences saved_;
};

// Label reports more than one across ask for the first label: the first.
void AcceptLabelStart() {
  ExpectDialog(16046, [](CHeadlessUser& user) { user.Click(IDOK); });
}

struct START_CASE {
  const char* name;
  int labelLines, paper;
  int width, height, left, top, right, bottom, spacing;
  bool label, envelope, duplex;
};

TEST_F(ReportStartTest, PaperLabelsAndEnvelopesTakeTheirOwnPreferences) {
  Preferences.PageSettings.PaperSaver = -1;
  Preferences.PageSettings.Duplex = 1;
  Preferences.PageSettings.EnvelopeWidth = 950;
  Preferences.PageSettings.EnvelopeHeight = 413;
  Preferences.PageSettings.AwardLabels = {20, 30, 40, 50, 400, 200, 1, 5};
  const START_CASE cases[] = {
      {"portrait", 0, 0, 850, 1100, 75, 25, 55, 55, -1, false, false, true},
      {"landscape", 0, 1, 1100, 850, 75, 25, 55, 55, -1, false, false, true},
      {"envelope", 0, 2, 950, 413, 75, 25, 55, 55, -1, false, true, false},
      // Three mailing labels across keep the letter width.
      {"mailing labels", 3, 0, 850, 1100, 50, 55, 50, 50, -3, true, false, false},
      // One award card across: the sheet is the label and its margins.
      {"award cards", -3, 0, 400 + 20 + 30, 1100, 20, 40, 30, 50, -3, true, false, false},
  };
  for (const START_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.labelLines > 0) AcceptLabelStart();  // three across
    ASSERT_TRUE(BeginReport(true, c.labelLines, c.paper));
    EXPECT_EQ(Report.PageWidth, c.width);
    EXPECT_EQ(Report.PageHeight, c.height);
    EXPECT_EQ(Report.LeftMargin, c.left);
    EXPECT_EQ(Report.TopMargin, c.top);
    EXPECT_EQ(Report.RightMargin, c.right);
    EXPECT_EQ(Report.BottomMargin, c.bottom);
    EXPECT_EQ(Report.LineSpacing, c.spacing);
    EXPECT_EQ(Report.LabelReport, c.label);
    EXPECT_EQ(Report.EnvelopeReport, c.envelope);
    EXPECT_EQ(Report.DuplexOffered != 0, c.duplex);
    // Envelopes carry no date line; every other report does.
    EXPECT_EQ(Header.Date[0] == 0, c.envelope);
    EXPECT_EQ(Report.Orientation, c.paper == 0 ? 1 : 2);
    EXPECT_STREQ(Report.DocumentTitle, "Quorvane Report");
    EXPECT_EQ(Report.FontSize[TITLE_FONT], 160);
    EXPECT_EQ(std::memcmp(&Report.Font[BODY_FONT], &Preferences.PageSettings.Font[FONT_DATA], sizeof(LOGFONT)), 0);
  }
}

TEST_F(ReportStartTest, ViewerChangesHoldForTheReportAndGoBackAtTheNormalClose) {
  PAGE_SETTINGS& settings = Preferences.PageSettings;
  const PAGE_SETTINGS before = settings;
  ASSERT_TRUE(BeginReport(true, 0, 0));
  // What the viewer's settings dialog and the viewer itself leave behind.
  Report.LeftMargin = 100;
  Report.BottomMargin = 80;
  Report.LineSpacing = 0;
  Report.FontSize[TITLE_FONT] = 200;
  Report.InitialZoom = 150;
  Report.Placement.rcNormalPosition = {10, 20, 610, 420};
  KeepReportSettings();
  EXPECT_FALSE(ReportSettingsSnapshotDue());
  EXPECT_EQ(settings.LeftMargin, 100);
  EXPECT_EQ(settings.PaperSaver, 0);
  EXPECT_EQ(settings.FontSize[FONT_TITLE], 200);
  EXPECT_EQ(settings.EnvelopeWidth, 850);  // the page size is kept as the custom size

  // The rebuild lays the report out with them, and keeps the old block aside.
  ASSERT_TRUE(BeginReport(true, 0, 0));
  EXPECT_EQ(Report.LeftMargin, 100);
  EXPECT_EQ(Report.BottomMargin, 80);
  EXPECT_EQ(Report.LineSpacing, 0);
  EXPECT_EQ(Report.FontSize[TITLE_FONT], 200);
  EXPECT_EQ(Report.InitialZoom, 150);

  Report.InitialZoom = 75;
  Report.Placement.rcNormalPosition = {30, 40, 630, 440};
  Report.PrintColors = 0;
  RestoreReportSettings();
  EXPECT_TRUE(ReportSettingsSnapshotDue());
  EXPECT_EQ(settings.LeftMargin, before.LeftMargin);
  EXPECT_EQ(settings.BottomMargin, before.BottomMargin);
  EXPECT_EQ(settings.PaperSaver, before.PaperSaver);
  EXPECT_EQ(settings.FontSize[FONT_TITLE], before.FontSize[FONT_TITLE]);
  EXPECT_EQ(settings.EnvelopeWidth, before.EnvelopeWidth);
  // The viewer's own choices stay as the user left them.
  EXPECT_EQ(settings.Zoom, 75);
  EXPECT_EQ(settings.ViewerPlacement[7], 30);
  EXPECT_EQ(settings.ViewerPlacement[10], 440);
  EXPECT_EQ(settings.FontSetting, 0);
}

TEST_F(ReportStartTest, LabelChangesReachBothLabelKindsUntilTheClose) {
  PAGE_SETTINGS& settings = Preferences.PageSettings;
  const LABEL_SETTINGS mailing = settings.MailingLabels, award = settings.AwardLabels;
  const int32_t margin = settings.LeftMargin;
  AcceptLabelStart();
  ASSERT_TRUE(BeginReport(true, 3, 0));
  Report.LabelsAcross = 2;
  Report.LabelWidth = 400;
  Report.TopMargin = 60;
  KeepReportSettings();
  EXPECT_EQ(settings.LeftMargin, margin);  // a label report leaves the page margins alone
  for (const LABEL_SETTINGS* labels : {&settings.MailingLabels, &settings.AwardLabels}) {
    EXPECT_EQ(labels->Across, 2);
    EXPECT_EQ(labels->HorizontalPitch, 400);
    EXPECT_EQ(labels->TopMargin, 60);
    EXPECT_EQ(labels->VerticalPitch, mailing.VerticalPitch);
  }
  AcceptLabelStart();
  ASSERT_TRUE(BeginReport(true, -3, 0));
  EXPECT_EQ(Report.LabelsAcross, 2);
  RestoreReportSettings();
  EXPECT_EQ(std::memcmp(&settings.MailingLabels, &mailing, sizeof mailing), 0);
  EXPECT_EQ(std::memcmp(&settings.AwardLabels, &award, sizeof award), 0);
}

TEST_F(ReportStartTest, MemberPagesTakeOnlyFlaggedAddresses) {
  const char addresses[2][60] = {"pat@example.org", ""};
  const int32_t flags[][2] = {{1, 1}, {0, 1}, {1, 0}};
  const int expected[] = {1, 0, 1};
  for (int i = 0; i < 3; ++i) {
    Page = REPORT_PAGE{};
    SetMemberPageRecipients("Pat Adams", addresses, flags[i]);
    EXPECT_STREQ(Page.Member, "Pat Adams");
    EXPECT_EQ(Page.Addressees, expected[i]);
  }
  EXPECT_STREQ(Page.Addressee[0], "Pat Adams");
  EXPECT_STREQ(Page.Email[0], "pat@example.org");
}

class ScoutRecipientsTest : public LinksTest {
 protected:
  // A relative's e-mail addresses and their report flags.
  static void Mail(RecordImage& family, int relative, const char* first, const char* last, const char* email1,
                   int flag1, const char* email2, int flag2) {
    const size_t person = kBlock[relative] + 4;
    family.Text(person + kFirst, first).Text(person + kLast, last);
    family.Text(person + 164, email1).Text(person + 224, email2).Int(person + 404, flag1).Int(person + 408, flag2);
  }
};

TEST_F(ScoutRecipientsTest, ParentsFlaggedAddressesComeInFamilyOrderFirstAddressesFirst) {
  RecordImage family = Family(0);
  Mail(family, 1, "John", "Smith", "john@example.org", 1, "john.work@example.org", 1);
  Mail(family, 2, "Mary", "Smith", "mary@example.org", 1, "", 1);        // flagged but empty
  Mail(family, 3, "Ann", "Jones", "ann@example.org", 0, "", 0);          // not flagged
  PutFamilyRecord(family, 0);
  ASSERT_GT(ScoutIndex.Add("Smith", "Sam", "", "", false, 3), 0);
  ScoutData.Reset();
  ScoutData.FamilyRecord = 0;
  std::strcpy(ScoutData.Email2, "sam@example.org");
  ScoutData.EmailReports2 = 1;

  Page = REPORT_PAGE{};
  SetScoutPageRecipients(3);
  EXPECT_STREQ(Page.Member, ScoutIndex.GetName(3, true).GetString());
  ASSERT_EQ(Page.Addressees, 4);
  EXPECT_STREQ(Page.Email[0], "john@example.org");
  // The last-first name form keeps the blank where an initial would go.
  EXPECT_STREQ(Page.Addressee[0], "Smith, John ");
  EXPECT_STREQ(Page.Email[1], "mary@example.org");
  EXPECT_STREQ(Page.Addressee[1], "Smith, Mary ");
  EXPECT_STREQ(Page.Email[2], "sam@example.org");
  EXPECT_STREQ(Page.Addressee[2], Page.Member);
  EXPECT_STREQ(Page.Email[3], "john.work@example.org");
}

}  // namespace
