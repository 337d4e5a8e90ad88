// "Group Members": makes, edits and deletes the member group files.
#pragma once
#include "platform/afxwin.h"
#include "program/records/member_groups.h"

class CGroupMembersDlg : public CDialog {
 public:
  enum { IDD = 209 };
  explicit CGroupMembersDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnDisplay();
  afx_msg void OnSelectGroup();
  afx_msg void OnDescriptionChange();
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnSave();
  afx_msg void OnDelete();
  afx_msg void OnImport();
  afx_msg void OnHelpTopic();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowMembers(int display);
  void FillGroups(const CString& selected);
  void OpenGroup(const CString& name);
  void ShowGroup();
  // Asks for the name and writes the group; false when nothing was saved.
  bool Save();
  // Offers to save unsaved changes; false when the user chose Cancel.
  bool KeepChanges();

  MEMBER_GROUP m_group{};
  CString m_name;  // empty for a new group
  bool m_changed = false;
  bool m_loading = false;
};
