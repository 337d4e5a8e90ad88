// "MBC Filter Selection": the criteria of MBCFilter.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "program/records/dialogs/member_filter_dlg.h"

// The base class calls these overrides while the dialog opens, resets and closes; a false result
// from ValidateControls keeps the dialog open with nothing stored.
class CMBCFilterDlg : public CMemberFilterDlg {
 public:
  enum { IDD = 198 };
  explicit CMBCFilterDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void FillLists() override;
  void LoadControls() override;
  bool ValidateControls() override;
  void StoreControls() override;
  void ResetFilter() override;
  // Handed out by reference because the base writes through it: OK stores the state of the box,
  // Cancel stores 0.
  int32_t& ActiveFlag() override;
  CString GroupNames() const override;
  int GroupMode() const override;
  // Asks first; No leaves the filter active.
  void OnDeactivate() override;

  afx_msg void OnIncludeActive();
  afx_msg void OnIncludeInactive();
  DECLARE_MESSAGE_MAP()

 private:
  CEditBox m_zip;
  CDate8 m_from;
  CDate8 m_to;
};
