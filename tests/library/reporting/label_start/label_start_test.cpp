// "Label Starting Position": clicks on the sheet picture, the position box,
// the blank labels before the chosen one, and a label report's start.
#include <gtest/gtest.h>

#include "library/reporting/label_start.h"
#include "library/reporting/labels.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/useraction.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

// The label start dialog is driven by a scripted user, and the tests check which label position it
// yields and how many blank labels the report then places. A script is registered before the
// report starts, because the dialog opens during that start; Cancel makes the start fail, while OK
// or a double click lets it go on. The outcome is read from the shared Report and Page afterwards.
CLabelStart& Dialog(CHeadlessUser& user) { return *static_cast<CLabelStart*>(user.Window()); }

// A point inside the label at row and column of a sheet drawn across by down.
CPoint LabelCentre(const CRect& sheet, int across, int down, int row, int column) {
  // The centre is an odd number of half cells from the edge. On a sheet of 146 by 202 with 3
  // across and 10 down, row 1 and column 2 give 5 * 146 / 6 = 121 across and 3 * 202 / 20 = 30
  // down.
  return CPoint(sheet.left + (2 * column + 1) * CLabelStart::kSheetWidth / (2 * across),
                sheet.top + (2 * row + 1) * CLabelStart::kSheetHeight / (2 * down));
}

// A label report on 3-across stock (30 a sheet) with the dialog scripted.
bool StartLabels(int stock, const std::function<void(CHeadlessUser&)>& script) {
  SetTestClock(1700000000);
  FileDir[0][0] = 0;
  ExpectDialog(CLabelStart::IDD, script);
  return StartDefaultReport(0, 3, stock);
}

TEST(LabelStart, ClicksOnTheSheetChooseTheLabel) {
  const struct {
    int stock;
    int across, down;
    UINT bitmap;
    int row, column;
    int position;
  } cases[] = {
      {30, 3, 10, 16042, 0, 0, 1},
      {30, 3, 10, 16042, 1, 2, 6},
      {30, 3, 10, 16042, 9, 2, 30},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(StartLabels(c.stock, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Label Starting Position");
      EXPECT_EQ(user.Text(CLabelStart::IDC_POSITION), "1");
      // The sheet's rectangle is known only once the dialog has painted, so the wait has to come
      // before m_Sheet is read.
      user.Wait(1);  // painted
      const CRect sheet = Dialog(user).m_Sheet;
      ASSERT_EQ(sheet.Size(), CSize(146, 202));
      UserClick(user.Window()->m_hWnd, LabelCentre(sheet, c.across, c.down, c.row, c.column));
      // Positions count along the rows from 1: row 1, column 2 on 3 across is 1 * 3 + 2 + 1 = 6.
      EXPECT_EQ(user.Text(CLabelStart::IDC_POSITION), std::to_string(c.position).c_str());
      user.Click(IDCANCEL);
    })) << "Cancel ends the start";
    EXPECT_EQ(CLabelStart::SheetBitmap(c.across * c.down), c.bitmap);
  }
}

TEST(LabelStart, TwoBySixSheetsShowTheThirtyLabelPictureButMapClicksOnTheirOwnGrid) {
  EXPECT_EQ(CLabelStart::SheetBitmap(10), 16042u);
  for (const auto& [labels, bitmap] : {std::pair{20, 16043u}, {32, 16153u}, {40, 16098u}, {80, 16041u}, {30, 16042u}})
    EXPECT_EQ(CLabelStart::SheetBitmap(labels), bitmap) << labels;
  CLabelStart start(5, 2, false, nullptr);
  // No dialog is opened here, so the rectangle is set by hand. Two columns split 146 at 73, and
  // five rows split 202 at 40.4, which is why an offset of 40 is still in the first row and 41 is
  // in the second.
  start.m_Sheet = CRect(10, 20, 156, 222);
  EXPECT_EQ(start.PositionAt(CPoint(10, 20)), 1);
  EXPECT_EQ(start.PositionAt(CPoint(10 + 72, 20 + 40)), 1) << "the left half of the top fifth";
  EXPECT_EQ(start.PositionAt(CPoint(10 + 73, 20 + 40)), 2);
  EXPECT_EQ(start.PositionAt(CPoint(10 + 72, 20 + 41)), 3);
  EXPECT_EQ(start.PositionAt(CPoint(155, 221)), 10);
  EXPECT_EQ(start.PositionAt(CPoint(156, 100)), 0) << "the right edge is outside";
  EXPECT_EQ(start.PositionAt(CPoint(100, 222)), 0) << "so is the bottom edge";
}

TEST(LabelStart, PositionSevenLeavesSixBlankLabels) {
  ASSERT_TRUE(StartLabels(30, [](CHeadlessUser& user) {
    user.Type(CLabelStart::IDC_POSITION, "7");
    user.Click(IDOK);
  }));
  EXPECT_EQ(Report.FirstLabel, 7);
  // The skipped labels count as placed, so the first real label lands in the third row. Each blank
  // row holds three lines of three empty fields, hence the two tabs.
  EXPECT_EQ(Report.LabelsPlaced, 6);
  ASSERT_EQ(Page.Lines, 6) << "two rows of three blank lines";
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(Page.Text[i], "\t\t") << i;
}

TEST(LabelStart, PositionOnePlacesNothingAndADoubleClickIsOk) {
  ASSERT_TRUE(StartLabels(30, [](CHeadlessUser& user) {
    user.Wait(1);
    const CRect sheet = Dialog(user).m_Sheet;
    UserClick(user.Window()->m_hWnd, LabelCentre(sheet, 3, 10, 0, 1));
    UserDoubleClick(user.Window()->m_hWnd, LabelCentre(sheet, 3, 10, 0, 1));
  }));
  EXPECT_EQ(Report.FirstLabel, 2);
  EXPECT_EQ(Report.LabelsPlaced, 1);

  // A second start in the same test shows that the position chosen before is not carried over.
  ASSERT_TRUE(StartLabels(30, [](CHeadlessUser& user) { user.Click(IDOK); }));
  EXPECT_EQ(Report.FirstLabel, 1);
  EXPECT_EQ(Report.LabelsPlaced, 0);
}

TEST(LabelStart, APositionOffTheSheetIsRefused) {
  ASSERT_TRUE(StartLabels(30, [](CHeadlessUser& user) {
    user.Type(CLabelStart::IDC_POSITION, "31");
    // The box opens inside the click on OK, so its answer must be queued first. The dialog then
    // stays open and takes the corrected position.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(CLabelStart::IDC_POSITION, "30");
    user.Click(IDOK);
  }));
  EXPECT_EQ(Report.FirstLabel, 30);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
}

}  // namespace

namespace {

TEST(LabelStart, EverySheetPictureIsThere) {
  for (int labels : {20, 32, 40, 80, 30}) {
    CBitmap sheet;
    ASSERT_TRUE(sheet.LoadBitmap(CLabelStart::SheetBitmap(labels))) << labels;
    EXPECT_EQ(sheet.GetBitmapDimension(), CSize(CLabelStart::kSheetWidth, CLabelStart::kSheetHeight)) << labels;
  }
}

}  // namespace
