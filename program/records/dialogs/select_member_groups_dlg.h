// "Select Member Groups": chooses the member groups of a filter, or of the
// scout and adult filters for crediting attendance, or of every filter for
// e-mail, showing the members who then qualify. The filters change only on OK.
#pragma once
#include "platform/afxwin.h"

// Kinds besides the member kinds of member_groups.h.
constexpr int GROUPS_FOR_ATTENDANCE = 11;
constexpr int GROUPS_FOR_EMAIL = 12;

class CSelectMemberGroupsDlg : public CDialog {
 public:
  enum { IDD = 210 };
  CSelectMemberGroupsDlg(int kind, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSelectionChange();
  afx_msg void OnGroupMembers();
  afx_msg void OnReset();
  DECLARE_MESSAGE_MAP()

 private:
  void FillGroups(const CString& selectedNames);
  CString SelectedNames();
  int Mode() const;
  void ShowQualifying();

  int m_kind;
};
