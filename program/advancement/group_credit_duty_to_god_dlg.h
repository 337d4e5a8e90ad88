// "Group Credit - Duty To God Requirements": ticks chosen requirements of one
// certificate category for many scouts and, with a date, dates the category
// of every scout it completes. Only scouts whose category is not yet dated
// are listed.
#pragma once
#include "program/advancement/group_credit_base.h"

class CGroupCreditDutyToGodDlg : public CGroupCreditBase {
public:
  enum { IDD = 3379 };
  static constexpr UINT IDC_CERTIFICATE = 2201, IDC_CATEGORY = 2202, IDC_REQUIREMENTS = 2203, IDC_HELP = 16000;

  explicit CGroupCreditDutyToGodDlg(CWnd* parent);

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool ListsMember(int slot) override;
  afx_msg void OnCertificateChange();
  afx_msg void OnCategoryChange();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

private:
  CComboBox& Certificates();
  CComboBox& Categories();
  CListBox& Requirements();
  int Chosen(CComboBox& box);
  // Refills the requirement list, then the member list.
  void FillRequirements();
};

// Advancement > Group Credit > Duty To God Requirements...
void GroupCreditDutyToGod();
