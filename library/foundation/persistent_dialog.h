// The base of a dialog-based program that runs only once: a second copy
// closes at once, without looking for the first.
#pragma once
#include "platform/afxwin.h"

class CPersistentDialog : public CDialog {
  DECLARE_DYNAMIC(CPersistentDialog)
public:
  CPersistentDialog(UINT nIDTemplate, CWnd* pParentWnd);

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  bool m_bInstanceTested = false;
};
