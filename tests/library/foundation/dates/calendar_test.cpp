/*
 * Drives two modal calendar dialogs with a scripted headless user and checks where they open, what
 * they select and what they hand back. A script is given to ExpectDialog before DoModal is called,
 * acts while the dialog is up and closes it; results are read once DoModal has returned. The
 * drop-down calendar needs a fixed today, because text it cannot read opens it on that day.
 */
#include <gtest/gtest.h>

#include "library/foundation/calendar_dlg.h"
#include "library/foundation/calendar_months_dlg.h"
#include "platform/headless.h"
#include "tests/library/foundation/dates/today.h"

namespace {

// Packs the selection into one number, so 5 March 2008 becomes 2008 * 10000 + 3 * 100 + 5 =
// 20080305; 0 means the control gave no selection.
long Selected(CHeadlessUser& user, UINT id) {
  SYSTEMTIME day;
  if (!static_cast<CMonthCalCtrl*>(user.Item(id))->GetCurSel(&day)) return 0;
  return day.wYear * 10000L + day.wMonth * 100L + day.wDay;
}

CRect Placed(CHeadlessUser& user) {
  CRect r;
  user.Window()->GetWindowRect(&r);
  return r;
}

class DropDownCalendar : public FixedToday {};

TEST_F(DropDownCalendar, OpensOnTheDateBelowTheField) {
  CCalendar calendar(100, 200, 180);
  calendar.m_Date = "3/5/8";
  ExpectDialog(CCalendar::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(Selected(user, CCalendar::IDC_MONTHS), 20080305);
    CRect r = Placed(user);
    EXPECT_EQ(r.TopLeft(), CPoint(100, 200));
    CMonthCalCtrl* months = static_cast<CMonthCalCtrl*>(user.Item(CCalendar::IDC_MONTHS));
    CRect need, has;
    months->GetMinReqRect(&need);
    months->GetClientRect(&has);
    EXPECT_EQ(has.Size(), need.Size());
    EXPECT_EQ(months->GetColor(MCSC_TITLEBK), RGB(0, 144, 0));
    EXPECT_EQ(months->GetColor(MCSC_BACKGROUND), RGB(32, 96, 64));
    EXPECT_EQ(months->GetColor(MCSC_MONTHBK), RGB(32, 96, 64));
    EXPECT_EQ(months->GetColor(MCSC_TEXT), RGB(255, 255, 255));
    EXPECT_EQ(months->GetColor(MCSC_TRAILINGTEXT), RGB(255, 255, 0));
    user.Enter();
  });
  EXPECT_EQ(calendar.DoModal(), IDOK);
  EXPECT_EQ(calendar.m_Date, "20080305");
}

TEST_F(DropDownCalendar, KeepsOnTheScreen) {
  CRect work = ScreenWorkArea();
  // Ten pixels from the right and bottom edges leave no room, so the window moves left to the edge
  // and ends at the third argument instead of starting at the second.
  CCalendar calendar(work.right - 10, work.bottom - 10, work.bottom - 40);
  calendar.m_Date = "not a date";
  ExpectDialog(CCalendar::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(Selected(user, CCalendar::IDC_MONTHS), 20250615);
    CRect r = Placed(user);
    EXPECT_EQ(r.right, work.right);
    EXPECT_EQ(r.bottom, work.bottom - 40);  // above the field
    user.Escape();
  });
  EXPECT_EQ(calendar.DoModal(), IDCANCEL);

  CCalendar corner(-50, -1, -1);
  ExpectDialog(CCalendar::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(Placed(user).TopLeft(), CPoint(0, 0));
    user.Escape();
  });
  corner.DoModal();
}

TEST(CalendarMonths, ShowsTheChosenNumberOfMonthsAndKeepsIt) {
  int months = 4;
  CCalendarDlg dlg(&months);
  ExpectDialog(CCalendarDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Calendar");
    EXPECT_EQ(user.Items(CCalendarDlg::IDC_COUNT),
              (std::vector<CString>{"1", "2", "3", "4", "6", "9", "12"}));
    EXPECT_EQ(user.Selection(CCalendarDlg::IDC_COUNT), "4");
    CMonthCalCtrl* calendar = static_cast<CMonthCalCtrl*>(user.Item(CCalendarDlg::IDC_MONTHS));
    CRect one, shown, window;
    calendar->GetMinReqRect(&one);
    calendar->GetClientRect(&shown);
    // Four months make a grid of 2 by 2 and twelve one of 4 by 3; the window follows with a fixed
    // 11 by 49 around the grid.
    EXPECT_EQ(shown.Size(), CSize(one.Width() * 2, one.Height() * 2));
    user.Choose(CCalendarDlg::IDC_COUNT, "12");
    calendar->GetClientRect(&shown);
    EXPECT_EQ(shown.Size(), CSize(one.Width() * 4, one.Height() * 3));
    user.Window()->GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(one.Width() * 4 + 11, one.Height() * 3 + 49));
    user.Close();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The count goes back through the pointer given to the constructor, even though the dialog ended
  // with IDCANCEL.
  EXPECT_EQ(months, 12);
}

}  // namespace
