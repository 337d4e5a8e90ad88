// The five return-address lines that a label dialog keeps for its envelopes
// and the stored envelope size. OK writes the lines back to the caller and
// the size into the preferences.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CEnvelopeSettingsDlg : public CDialog {
 public:
  enum { IDD = 298 };
  CEnvelopeSettingsDlg(CString* line1, CString* line2, CString* line3, CString* line4, CString* line5,
                       CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSizeChange();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  int m_height = 0;
  int m_width = 0;
  CEditBox m_heightBox, m_widthBox;
  CString* m_lines[5];
  CString m_typed[5];
  bool m_changed = false;
  bool m_showing = false;
};
