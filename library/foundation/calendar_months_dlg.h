// A free-standing calendar showing a chosen number of months at once.
#pragma once
#include "platform/afxwin.h"

class CCalendarDlg : public CDialog {
public:
  enum { IDD = 16060 };
  static constexpr UINT IDC_COUNT = 1001, IDC_MONTHS = 1002;

  // months: the caller's number of months to show, kept when the dialog closes.
  explicit CCalendarDlg(int* months, CWnd* parent = nullptr);

  CComboBox m_Count;
  CMonthCalCtrl m_Calendar;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnSelectCount();
  DECLARE_MESSAGE_MAP()

private:
  int* m_Months;
};
