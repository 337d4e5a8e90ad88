// A text file shown read-only (CNote), such as an announcement, optionally
// with a "Don't display this message again" box.
#pragma once
#include "platform/afxwin.h"

class CNote : public CDialog {
public:
  enum { IDD = 16268 };
  static constexpr UINT IDC_TEXT = 16222, IDC_DONT_DISPLAY = 16315, IDC_DISPLAY_OPTION = 16318;

  CNote(CString caption, CString path, bool showOption, CWnd* parent = nullptr);

  CString m_Text;         // the file's text, lines ended by CR LF
  int m_DontDisplay = 0;  // the check box's state after OK or Cancel

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnDisplayOption();
  DECLARE_MESSAGE_MAP()

private:
  bool ReadNote();

  CString m_Caption;
  CString m_Path;
  bool m_ShowOption;
};
