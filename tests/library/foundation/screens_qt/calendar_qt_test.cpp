// The calendar of several months as a real window: as many months as chosen,
// whole day names from Sunday, and the keys moving the chosen day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>

#include "library/foundation/calendar_months_dlg.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

// Opens the calendar dialog with 1, 3 and 12 months, checks the Qt calendars it shows, then walks
// the chosen day with the keys. ChosenDay reads the day back from the control as one number, year
// * 10000 + month * 100 + day, so 1 July 2025 is 20250701 and compares directly with the table of
// moves.
long ChosenDay(HWND calendar) {
  SYSTEMTIME day = {};
  static_cast<CMonthCalCtrl*>(CWnd::FromHandle(calendar))->GetCurSel(&day);
  return day.wYear * 10000L + day.wMonth * 100L + day.wDay;
}

TEST(CalendarQt, ShowsTheMonthsChosenAndTheKeysMoveTheDay) {
  UseQtWindows();
  for (int count : {1, 3, 12}) {
    // The dialog gets a pointer to the number, so it works on a copy that must come back
    // unchanged.
    int months = count;
    CCalendarDlg dialog(&months);
    WhenDialogShows(CCalendarDlg::IDD, [count](HWND h) {
      WaitFor(100);
      QList<QCalendarWidget*> shown = PeerWidget(h)->findChildren<QCalendarWidget*>();
      ASSERT_EQ(shown.size(), count);
      EXPECT_EQ(shown[0]->firstDayOfWeek(), Qt::Sunday);
      EXPECT_EQ(shown[0]->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
      // Each calendar must be i months after the first; addMonths carries into the next year, so
      // November plus 3 is February.
      for (int i = 1; i < count; ++i)
        EXPECT_EQ(QDate(shown[i]->yearShown(), shown[i]->monthShown(), 1),
                  QDate(shown[0]->yearShown(), shown[0]->monthShown(), 1).addMonths(i));
      CString name;
      name.Format("calendar_%d_months", count);
      Screenshot(h, name);
      HWND calendar = GetDlgItem(h, CCalendarDlg::IDC_MONTHS);
      SYSTEMTIME day = {};
      day.wYear = 2025;
      day.wMonth = 6;
      day.wDay = 30;
      static_cast<CMonthCalCtrl*>(CWnd::FromHandle(calendar))->SetCurSel(&day);
      SetFocusWindow(calendar);
      FlushPeers();
      // The moves build on each other from 30 June: a day on is 1 July, a week on 8 July, a day
      // back 7 July, a week back 30 June, then a month on and back.
      const struct {
        int key;
        long day;
      } kMoves[] = {{Qt::Key_Right, 20250701}, {Qt::Key_Down, 20250708}, {Qt::Key_Left, 20250707},
                    {Qt::Key_Up, 20250630}, {Qt::Key_PageDown, 20250730}, {Qt::Key_PageUp, 20250630}};
      QWidget* keys = FocusIn(h);
      ASSERT_NE(keys, nullptr);
      for (const auto& move : kMoves) {
        PressKey(keys, move.key);
        EXPECT_EQ(ChosenDay(calendar), move.day) << move.key;
      }
      PressKey(keys, Qt::Key_Escape);
    });
    dialog.DoModal();
    EXPECT_EQ(months, count);
  }
}

}  // namespace
