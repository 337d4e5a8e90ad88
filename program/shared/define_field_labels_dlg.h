// "Define Field Labels": the labels of the four user-defined text boxes,
// check boxes and buttons of the scout or the adult remarks page, kept in the
// unit record. Only the administrator may change them; the record reaches its
// file when the calling sheet is saved.
#pragma once
#include "platform/afxwin.h"

class CDefineFieldLabelsDlg : public CDialog {
 public:
  enum { IDD = 179 };
  enum { SCOUT_LABELS = 0, ADULT_LABELS = 1 };
  CDefineFieldLabelsDlg(int kind, CWnd* parent);

  // Set once a label was edited; the calling page applies the labels again
  // after OK.
  bool m_changed = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnChange();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabels = 12;
  int m_kind;
  CString m_label[kLabels];
  bool m_loading = true;
};
