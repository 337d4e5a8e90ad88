// An edit box that completes folder names while the user types a path.
#pragma once
#include "platform/afxwin.h"

class CAutoComplete : public CEdit {
public:
  CAutoComplete() = default;

protected:
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

private:
  // Text length after the last key handled; typing must go beyond it.
  int m_nLastLength = 0;
};
