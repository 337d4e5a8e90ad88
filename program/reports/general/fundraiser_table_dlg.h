// What the Payment Summary and Sales Matrix dialogs share: the fundraiser
// list, the scouts and adults with their selection combos and switches, the
// table heading direction, and the check that some members are included.
#pragma once
#include "program/reports/general/fundraiser_reports.h"
#include "program/reports/report_dialog.h"

class CFundraiserTableDlg : public CReportDialog {
 protected:
  CFundraiserTableDlg(UINT templateId, CWnd* parent, const char* helpTopic);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The switches changed: combos and dependent boxes follow.
  virtual void ApplyIncludes();

  FUND_TABLE_CHOICES Choices() const;

  int m_scouts = 1;
  int m_groupByPatrol = 0;
  int m_adults = 0;
  int m_heading = 0;  // 0 vertical, 1 horizontal

 private:
  void ApplySelection(int comboId, bool adults);
  int m_fundraiser = -1;
};
