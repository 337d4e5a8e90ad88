// "Scout Filter Selection": the criteria of ScoutFilter.
#pragma once
#include "program/records/dialogs/member_filter_dlg.h"

// Adds two rank buttons to the common filter dialog; their handlers change just the list
// selection, which StoreControls later writes to the filter.
class CScoutFilterDlg : public CMemberFilterDlg {
 public:
  enum { IDD = 200 };
  explicit CScoutFilterDlg(CWnd* parent);

 protected:
  void FillLists() override;
  void LoadControls() override;
  void StoreControls() override;
  void ResetFilter() override;
  int32_t& ActiveFlag() override;
  CString GroupNames() const override;
  int GroupMode() const override;
  BOOL OnInitDialog() override;

  afx_msg void OnLowerRanks();
  afx_msg void OnUpperRanks();
  DECLARE_MESSAGE_MAP()

 private:
  void ToggleRanks(bool& selected, int first, int last);

  // What the last click on the button did; false at first, so the first click selects.
  bool m_lowerSelected = false;
  bool m_upperSelected = false;
};
