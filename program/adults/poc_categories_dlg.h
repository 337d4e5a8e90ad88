// "Define POC Categories": the 20 category names by which contacts are
// grouped. A contact keeps its category's line number, not its name.
#pragma once
#include "platform/afxwin.h"

constexpr UINT IDC_POC_CATEGORY_NAME = 2301;  // the 20 fields: 2301-2320
constexpr int POC_CATEGORIES = 20;

class CPOCCategoriesDlg : public CDialog {
 public:
  enum { IDD = 238 };
  explicit CPOCCategoriesDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnFieldChanged(UINT id);
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  bool SaveCategories();

  CString m_Names[POC_CATEGORIES];
  bool m_bChanged = false;
  bool m_bFilling = false;
};

// The menu command's road to the dialog.
void DefinePOCCategories();
