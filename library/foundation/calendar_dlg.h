// The drop-down month calendar a date field opens below itself.
#pragma once
#include "platform/afxwin.h"

class CCalendar : public CDialog {
public:
  enum { IDD = 16112 };
  static constexpr UINT IDC_MONTHS = 1001;

  // The window's top-left corner goes to (left, top); when it would pass the
  // bottom of the screen its bottom goes to alternativeBottom. -1 for all
  // three leaves the window where it opens.
  CCalendar(int left = -1, int top = -1, int alternativeBottom = -1, CWnd* parent = nullptr);

  CMonthCalCtrl m_Calendar;
  // In: a date to show (any form a date is typed in). Out after OK: yyyymmdd.
  CString m_Date;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSelect(NMHDR* nmhdr, LRESULT* result);
  DECLARE_MESSAGE_MAP()

private:
  void Place();

  int m_Left;
  int m_Top;
  int m_AlternativeBottom;
};

// The colours of the system's calendars.
void ColourCalendar(CMonthCalCtrl& calendar);
