// An explanatory note with the choice not to show it again; it grows or
// shrinks to fit its text.
#pragma once
#include "platform/afxwin.h"

class CFYI : public CDialog {
public:
  enum { IDD = 16045 };
  static constexpr UINT kFrameId = 16046;
  static constexpr UINT kTextId = 16047;
  static constexpr UINT kCheckId = 16048;

  // dontShowAgain receives 1 when the user cleared "Display this dialog in
  // the future", else 0. With twoButtons false one button closes the note.
  CFYI(CString title, CString text, int* dontShowAgain, bool twoButtons, CWnd* parent);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void AdjustWindowSize();

private:
  void Close(int result);

  CString m_title;
  CString m_text;
  int* m_dontShowAgain;
  bool m_twoButtons;
  int m_display = 1;
};
