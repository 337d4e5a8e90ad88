// "Partial Merit Badges List": the merit badges the chosen scouts have
// started, by scout or by badge, with dates, requirements remaining and
// remarks as asked.
#pragma once
#include <vector>

#include "program/reports/report_dialog.h"

struct PARTIAL_BADGE_LIST_CHOICES {
  std::vector<int> scouts;  // in the order of the scout list
  int groupByBadge = 0;
  int dates = 1;
  int requirements = 1;
  int remarks = 1;
  int blankLine = 0;
  int separatePages = 0;
};

bool BuildPartialBadgeList(const PARTIAL_BADGE_LIST_CHOICES& choices);

class CRepPartialBadgeList : public CReportDialog {
 public:
  enum { IDD = 281 };
  explicit CRepPartialBadgeList(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnGroupClicked(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void LabelBlankLine();

  PARTIAL_BADGE_LIST_CHOICES m_choices;
};
