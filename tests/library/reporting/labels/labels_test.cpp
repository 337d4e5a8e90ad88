// Label rows on label sheets, the last row's flush at the report end, and
// envelopes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "library/reporting/labels.h"
#include "library/reporting/page_choices.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// Addresses are printed as labels and envelopes, and the lines, codes and page counts that result
// are checked. Fill writes a numbered address into this shared buffer and PrintLabel takes it from
// there, holding labels back until a row is complete. An incomplete last row reaches the page
// through a flush call or through EndReport. The pages are then read from the global Page, either
// as it stands or after ReportFile has loaded one back.
char Address[LABEL_LINES][LABEL_LINE_CHARS];

void Fill(int n) {
  std::snprintf(Address[0], LABEL_LINE_CHARS, "Member %d", n);
  std::snprintf(Address[1], LABEL_LINE_CHARS, "%d Oak Street", 100 + n);
  std::snprintf(Address[2], LABEL_LINE_CHARS, "Springfield IL 62701");
}

void StartLabels(int stock) {
  SetTestClock(1700000000);
  FileDir[0][0] = 0;
  // Only stock with more than one label across asks for a starting position, so only then is an
  // answer prepared for the dialog.
  if (const LABEL_STOCK* s = FindLabelStock(stock); s && s->across > 1) report_test::AcceptLabelStart();
  ASSERT_TRUE(StartDefaultReport(0, 3, stock));
  ASSERT_TRUE(Report.LabelReport);
}

class Labels : public testing::Test {
protected:
  // Page is global, so lines left by one test would otherwise still be there in the next.
  void TearDown() override { Page = REPORT_PAGE{}; }
};

TEST_F(Labels, ARowWiderThanTheSheetIsNarrowedAtItsLastLabel) {
  StartLabels(40);  // 4 across, 206 wide, margins of 50: 924 > 850
  for (int n = 1; n <= 4; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
    EXPECT_EQ(Address[0][0], 0) << "cleared";
  }
  // Four labels of three lines share one row, so the page has 3 lines and not 12.
  ASSERT_EQ(Page.Lines, 3);
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(Page.Codes[line][0], -5206);
    EXPECT_EQ(Page.Codes[line][2], -5206);
    EXPECT_EQ(Page.Codes[line][3], -5132) << "850 - 100 - 3 × 206";
  }
  EXPECT_STREQ(Page.Text[1], "101 Oak Street\t102 Oak Street\t103 Oak Street\t104 Oak Street");
  // Centred labels keep their width.
  for (int n = 5; n <= 8; ++n) {
    Fill(n);
    PrintLabel(Address, false, false, true);
    EXPECT_STREQ(Address[0], ("Member " + std::to_string(n)).c_str()) << "kept";
  }
  EXPECT_EQ(Page.Codes[3][3], -25206);
}

TEST_F(Labels, TheFlushAddsOnlyAnIncompleteRow) {
  StartLabels(30);
  for (int n = 1; n <= 3; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
  }
  ASSERT_EQ(Page.Lines, 3);
  char empty[LABEL_LINES][LABEL_LINE_CHARS] = {};
  PrintLabel(empty, true, true, false);
  EXPECT_EQ(Page.Lines, 3) << "the last row was complete";
  for (int n = 4; n <= 5; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
  }
  EXPECT_EQ(Page.Lines, 3);
  // Labels 4 and 5 were still held back, so the flush writes their row with two fields. The empty
  // address passed along is not counted as a label.
  PrintLabel(empty, true, true, false);
  ASSERT_EQ(Page.Lines, 6);
  EXPECT_STREQ(Page.Text[3], "Member 4\tMember 5");
  EXPECT_EQ(Report.LabelsPlaced, 5);
  // The next label report starts a sheet of its own.
  report_test::AcceptLabelStart();
  ASSERT_TRUE(InitializeReport(false, 3, 1));
  for (int n = 1; n <= 3; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
  }
  EXPECT_EQ(Report.LabelsPlaced, 3);
  EXPECT_STREQ(Page.Text[0], "Member 1\tMember 2\tMember 3");
}

TEST_F(Labels, AThreeAcrossSheetAndTheLastRowAtTheEnd) {
  StartLabels(30);  // 3 across, 10 down
  // Thirty labels fill the first sheet. Labels 31 and 32 form an incomplete row, which EndReport
  // has to write.
  for (int n = 1; n <= 32; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
  }
  ASSERT_TRUE(EndReport(true));
  ExpectGolden("three_across_sheet", Dump(), "labels");
}

TEST_F(Labels, AFullSheetCountsOnePage) {
  StartLabels(30);
  for (int n = 1; n <= 30; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
  }
  ASSERT_TRUE(EndReport(true));
  // The sheet is exactly full, so ending the report must not add an empty second page.
  EXPECT_EQ(Report.PagesWritten, 1);
}

TEST_F(Labels, SingleLabelsComeElevenToAPage) {
  StartLabels(11);
  for (int n = 1; n <= 12; ++n) {
    Fill(n);
    PrintLabel(Address, true, false, false);
  }
  ASSERT_TRUE(EndReport(true));
  EXPECT_EQ(Report.PagesWritten, 2);
  ASSERT_TRUE(ReportFile(0, 0));
  // Eleven labels of three lines make 33, and the twelfth label opens the next page.
  EXPECT_EQ(Page.Lines, 33);
  ASSERT_TRUE(ReportFile(0, 1));
  EXPECT_STREQ(Page.Text[0], "Member 12");
}

TEST_F(Labels, EnvelopesPutTheAddressHalfwayAcrossAndDown) {
  SetTestClock(1700000000);
  FileDir[0][0] = 0;
  ASSERT_TRUE(StartDefaultReport(1, 0, 0));
  Report.PageWidth = 950;  // a #10 envelope
  Report.PageHeight = 412;
  Report.EnvelopeReport = true;
  Report.NumberPages = false;
  Header.Date[0] = 0;
  const int W = GetPageWidth(100, true);
  for (int n = 1; n <= 2; ++n) {
    Fill(n);
    PrintEnvelope("Troop 12", "", nullptr, "PO Box 4", "", Address, 3);
  }
  ASSERT_TRUE(EndReport(true));
  ASSERT_TRUE(ReportFile(0, 0));
  EXPECT_STREQ(Page.Text[0], "Troop 12");
  EXPECT_EQ(Page.Codes[0][0], -(5000 + W));
  EXPECT_STREQ(Page.Text[1], "PO Box 4") << "empty return lines are left out";
  // The address takes the last three lines of the envelope. An empty first field of half the width
  // pushes it to the middle.
  const int address = Page.Lines - 3;
  EXPECT_STREQ(Page.Text[address], "\tMember 1");
  EXPECT_EQ(Page.Codes[address][0], -(W / 2));
  EXPECT_EQ(Page.Codes[address][1], -(5000 + W / 2));
  ExpectGolden("envelope", Dump(), "labels");
}

}  // namespace
