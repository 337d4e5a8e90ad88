// Custom address labels (quantities, the label start position, envelopes
// with only the return address, the return-address mode) and custom field
// labels.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/label_start.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/rep_custom_address_labels_dlg.h"
#include "program/reports/general/rep_custom_field_labels_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/general/mailing_labels/labels_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Prints address labels and field labels through scripted dialogs, then counts or compares what
// reached the report. Consecutive control ids stand for consecutive lines, so IDC_LINE1 + 2 is the
// third line, and the field selectors work likewise. On label sheets, OK first opens the start
// position dialog and then the viewer, and both must be expected before the click. The report is
// dumped from the global Report while the viewer is up.
constexpr int IDC_LINE1 = 1949, IDC_BY_PAGES = 2385, IDC_BY_LABELS = 2386, IDC_QUANTITY = 2384,
              IDC_ADULT_MEMBERS = 2070, IDC_FIELD1 = 1635;

class CustomLabelsTest : public ReportUnitTest {
 protected:
  // The two records serve the two modes of the address dialog; clearing both keeps stored choices
  // of one test out of the next.
  void SetUp() override {
    ReportUnitTest::SetUp();
    Preferences.CustomLabels1 = {};
    Preferences.CustomLabels2 = {};
  }
};

// Counts occurrences in the dump. Callers include the quotation marks in the text, so that only a
// whole field matches and not a longer line containing it.
int LabelsIn(const std::string& dump, const char* text) {
  int count = 0;
  for (size_t at = dump.find(text); at != std::string::npos; at = dump.find(text, at + 1)) ++count;
  return count;
}

// The quantity counts pages here: 2 x 30 = 60 positions, less the 4 skipped before position 5,
// leaves 56 labels, 26 on the first page and 30 on the second.
TEST_F(CustomLabelsTest, TwoPagesOfThirtyFromTheFifthPositionAreFiftySixLabels) {
  std::string dump;
  int pages = 0;
  ExpectDialog(CRepCustomAddressLabels::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Custom Address Labels");
    // The blanks around the text must be trimmed, as the count looks for "Troop 123" directly
    // between quotation marks.
    user.Type(IDC_LINE1, "  Troop 123  ");
    user.Type(IDC_LINE1 + 2, "Oldtown VA");
    user.Type(IDC_QUANTITY, "2");
    // This dialog opens during the OK click of the outer one, so its script is registered from
    // inside the outer script.
    ExpectDialog(CLabelStart::IDD, [](CHeadlessUser& start) {
      start.Type(CLabelStart::IDC_POSITION, "5");
      start.Click(IDOK);
    });
    ExpectReportViewer([&] {
      dump = report_test::Dump();
      pages = Report.PagesWritten;
    });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepCustomAddressLabels dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(LabelsIn(dump, "\"Troop 123\""), 56);
  EXPECT_EQ(LabelsIn(dump, "\"Oldtown VA\""), 56);
  EXPECT_EQ(pages, 2);
  EXPECT_STREQ(Report.Name, "Custom Labels");
  report_test::ExpectGoldenAt(LabelsGolden("custom_two_pages_from_5"), dump);
}

TEST_F(CustomLabelsTest, ANumberOfLabelsIsThatMany) {
  std::string dump;
  ExpectDialog(CRepCustomAddressLabels::IDD, [&](CHeadlessUser& user) {
    // Only the fifth line is filled: a single line anywhere is enough to print.
    user.Type(IDC_LINE1 + 4, "Box 9");
    // Switches the quantity from pages to single labels, so 4 gives four labels and not four
    // sheets.
    user.Click(IDC_BY_LABELS);
    user.Type(IDC_QUANTITY, "4");
    report_test::AcceptLabelStart();
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepCustomAddressLabels dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(LabelsIn(dump, "\"Box 9\""), 4);
}

TEST_F(CustomLabelsTest, NoLinesOrNoQuantityKeepTheDialogOpen) {
  ExpectDialog(CRepCustomAddressLabels::IDD, [&](CHeadlessUser& user) {
    // Blanks alone count as no data.
    user.Type(IDC_LINE1, "   ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // With a line present the check for data passes, and the empty quantity is what stops the
    // second OK.
    user.Type(IDC_LINE1, "Troop 123");
    user.Type(IDC_QUANTITY, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepCustomAddressLabels dialog(nullptr);
  dialog.DoModal();
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (std::pair<std::string, std::string>{"No data to print on labels.", "Info"}));
  EXPECT_NE(boxes[1].first.find("Quantity"), std::string::npos) << boxes[1].first;
}

TEST_F(CustomLabelsTest, ReturnAddressEnvelopesCarryOnlyTheReturnAddress) {
  // The return address mode fills its lines from the unit's record, so the address has to be set
  // before the dialog opens. City, state and zip are joined into the third line.
  CopyText(UnitInfo.MailAddress.Line1, "12 Church Rd");
  CopyText(UnitInfo.MailAddress.City, "Oldtown");
  CopyText(UnitInfo.MailAddress.State, "VA");
  CopyText(UnitInfo.MailAddress.Zip, "22901");
  std::string dump;
  ExpectDialog(CRepCustomAddressLabels::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Return Address Labels");
    EXPECT_EQ(user.Text(IDC_LINE1), "Troop 123");
    EXPECT_EQ(user.Text(IDC_LINE1 + 1), "12 Church Rd");
    EXPECT_EQ(user.Text(IDC_LINE1 + 2), "Oldtown VA 22901");
    // Envelopes have no start position on a sheet: the quantity then means envelopes, counting by
    // labels is disabled, and no start dialog is expected before the viewer.
    user.Click(IDC_LABELS_ENVELOPES);
    EXPECT_EQ(user.Text(IDC_BY_PAGES), "Number of Envelopes");
    EXPECT_FALSE(user.IsEnabled(IDC_BY_LABELS));
    user.Type(IDC_QUANTITY, "2");
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepCustomAddressLabels dialog(nullptr, CRepCustomAddressLabels::RETURN_ADDRESS_LABELS);
  dialog.DoModal();
  report_test::ExpectGoldenAt(LabelsGolden("return_address_envelopes"), dump);
  // The return address mode stores its choices in the second record and must leave the first one,
  // used by the plain mode, alone.
  EXPECT_EQ(Preferences.CustomLabels2.Setting, 1);
  EXPECT_EQ(Preferences.CustomLabels1.Setting, 0);
}

TEST_F(CustomLabelsTest, FieldLabelsHoldTheNameAndAtMostFiveFieldLines) {
  for (int slot : {0, 1}) {
    ASSERT_TRUE(AdultData.Read(slot));
    // Four positions for each adult make one chosen field yield four lines.
    for (int i = 0; i < 4; ++i) {
      char title[25];
      std::snprintf(title, sizeof title, "Position %d", i + 1);
      CopyText(AdultData.PositionTitle[i], title);
    }
    CopyText(AdultData.Email1, "leader@example.org");
    ASSERT_TRUE(AdultData.Write(slot));
  }
  // Marks both adults as leaders in the index as well; the records alone do not carry this flag.
  AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  ASSERT_TRUE(AdultIndex.Write());
  CopyText(UnitInfo.AdultFieldLabels.Text[1], "Troop Job");
  std::string dump;
  ExpectDialog(CRepCustomFieldLabels::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_ADULT_MEMBERS);
    EXPECT_FALSE(user.IsEnabled(IDC_FIELD1 + 3));
    // A label defined by the unit is offered as a field, at the end of the list.
    EXPECT_EQ(user.Items(IDC_FIELD1).back(), "Troop Job");
    user.Choose(IDC_FIELD1, "Email 1");
    user.Choose(IDC_FIELD1 + 1, "Leadership Position(s)");
    // The same field is chosen twice on purpose: 1 + 4 + 4 = 9 lines are asked for, more than a
    // label should take, and the golden shows which remain.
    user.Choose(IDC_FIELD1 + 2, "Leadership Position(s)");
    report_test::AcceptLabelStart();
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepCustomFieldLabels dialog(nullptr);
  dialog.DoModal();
  EXPECT_STREQ(Report.Name, "Custom Field Labels");
  report_test::ExpectGoldenAt(LabelsGolden("field_labels_adults"), dump);
}

}  // namespace
