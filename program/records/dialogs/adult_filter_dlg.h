// "Adult Filter Selection": the criteria of AdultFilter.
#pragma once
#include "program/records/dialogs/member_filter_dlg.h"

// Supplies the adult part of the common member filter dialog by overriding its hooks for filling,
// loading, storing and resetting, and adds two click handlers for the opposed leadership boxes.
class CAdultFilterDlg : public CMemberFilterDlg {
 public:
  enum { IDD = 197 };
  explicit CAdultFilterDlg(CWnd* parent);

 protected:
  void FillLists() override;
  void LoadControls() override;
  void StoreControls() override;
  void ResetFilter() override;
  int32_t& ActiveFlag() override;
  CString GroupNames() const override;
  int GroupMode() const override;
  BOOL OnInitDialog() override;

  afx_msg void OnLeadersOnly();
  afx_msg void OnNonLeadersOnly();
  DECLARE_MESSAGE_MAP()
};
