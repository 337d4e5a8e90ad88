// "Edit Training Course": one course of the unit's adult training list
// (name, code, expiry word), edited for the course list.
#pragma once
#include "platform/afxwin.h"

class CEditTrainingCourseDlg : public CDialog {
 public:
  enum { IDD = 347 };
  CEditTrainingCourseDlg(const CString& name, const CString& code, const CString& expires, CWnd* parent);

  // The values; after OK as entered.
  CString m_name;
  CString m_code;
  CString m_expires;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnFieldChanged();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox& Expires();
  bool m_changed = false;
  bool m_showing = false;
};
