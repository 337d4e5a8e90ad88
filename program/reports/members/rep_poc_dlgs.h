// The dialogs of Reports > Points Of Contact: the list and the personal
// data forms.
#pragma once
#include "program/reports/members/poc_reports.h"
#include "program/reports/report_dialog.h"

// Collects the options of the contact list. DoDataExchange moves them between the controls and
// m_choices, which BuildReport passes on as it stands.
class CRepPOCList : public CReportDialog {
 public:
  enum { IDD = 313 };
  explicit CRepPOCList(CWnd* parent);
  bool BuildReport() override { return BuildPOCListReport(m_choices); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnGroupByCategory();
  DECLARE_MESSAGE_MAP()

 private:
  POC_LIST_CHOICES m_choices;
};

// Keeps no options of its own: BuildReport asks ChosenMembers for the selection at the moment the
// report is built.
class CRepPOCPersonalData : public CReportDialog {
 public:
  enum { IDD = 314 };
  explicit CRepPOCPersonalData(CWnd* parent);
  bool BuildReport() override { return BuildPOCPersonalDataReport(ChosenMembers()); }

 protected:
  BOOL OnInitDialog() override;
};
