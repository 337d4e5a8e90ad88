// The start-up's loading window: it opens off the screen, and once the main
// window has drawn the unit's page it starts the passes that rebuild the
// member tables inside its modal loop, so the program stays responsive while
// they run.
#pragma once
#include "platform/afxwin.h"

class CStartupDlg : public CDialog {
 public:
  enum { IDD = 362 };
  CStartupDlg(int clearMarks, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The tables it rebuilds are written back at shut-down: no key or end of
  // session cuts the rebuild short; the passes end the window.
  void OnCancel() override {}
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  int m_clearMarks;
};
