// "Create/Edit Fundraiser": one fundraiser's name, switches, products and
// prices; Delete removes it with every member's sales of it, Erase Sales
// only the sales.
#pragma once
#include <array>

#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "program/activities/fundraisers.h"

class CFundraiserDlg : public CDialog {
 public:
  enum { IDD = 205 };
  CFundraiserDlg(int slot, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnWholesalePricing();
  afx_msg void OnAllowReturns();
  afx_msg void OnInProgress();
  afx_msg void OnDelete();
  afx_msg void OnEraseSales();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyWholesalePricing();
  bool Validate();
  // The definition as the controls hold it.
  FUNDRAISER_DEFINITION Entered() const;

  int m_slot;
  CString m_name;
  CString m_remarks;
  BOOL m_wholesalePricing = FALSE;
  BOOL m_allowReturns = FALSE;
  BOOL m_inProgress = FALSE;
  std::array<CString, FUND_LINES> m_items;
  std::array<int, FUND_LINES> m_wholesale{};
  std::array<int, FUND_LINES> m_retail{};
  std::array<CEditBox, FUND_LINES> m_wholesaleBoxes;
  std::array<CEditBox, FUND_LINES> m_retailBoxes;
  bool m_modified = false;
  bool m_loading = false;
};

// The menu command: a defined fundraiser or "Create New", then the dialog.
void EditFundraisers();
