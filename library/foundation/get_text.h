// Asking the user for one line of text.
#pragma once
#include "platform/afxwin.h"

class CGetText : public CDialog {
 public:
  enum { IDD = 16070 };
  static constexpr UINT IDC_PROMPT = 16065, IDC_TEXT = 16068;
  CGetText(CString text, int maxLength, CString caption, CString prompt, bool password, CWnd* parent);

  // The initial text; after OK the entered text.
  CString m_text;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int m_maxLength;
  CString m_caption;
  CString m_prompt;
  bool m_password;
};

// Runs CGetText with the current value as initial text; on OK stores the
// entered text and returns true, on Cancel leaves the value as it was. The
// buffer form needs room for maxLength characters and the terminator.
bool GetText(CString& text, int maxLength, CString caption, CString prompt, bool password);
bool GetText(char* text, int maxLength, CString caption, CString prompt, bool password);
