// "POC Filter Selection": the criteria of POCFilter.
#pragma once
#include "program/records/dialogs/member_filter_dlg.h"

class CPOCFilterDlg : public CMemberFilterDlg {
 public:
  enum { IDD = 199 };
  explicit CPOCFilterDlg(CWnd* parent);

 protected:
  void FillLists() override;
  void LoadControls() override;
  void StoreControls() override;
  void ResetFilter() override;
  int32_t& ActiveFlag() override;
  CString GroupNames() const override;
  int GroupMode() const override;
  // Clearing "Activate filter" changes nothing until OK.
  void OnDeactivate() override {}
};
