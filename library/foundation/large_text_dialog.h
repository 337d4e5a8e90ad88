// A longer text of several lines (CGetLargeText), such as a special-needs
// description.
#pragma once
#include "platform/afxwin.h"

class CGetLargeText : public CDialog {
public:
  enum { IDD = 16095 };
  static constexpr UINT IDC_PROMPT = 16001, IDC_TEXT = 16068;

  CGetLargeText(CString caption, int maxLength, CString prompt, CWnd* parent = nullptr);

  CString m_Value;         // set before DoModal, read after OK
  bool m_Changed = false;  // the user changed the text

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

private:
  CString m_Prompt;
  CString m_Caption;
  int m_MaxLength;
};
