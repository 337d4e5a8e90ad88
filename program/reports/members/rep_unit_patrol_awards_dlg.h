// Reports > Scout/Unit General > Unit/Patrol Awards: the awards of the unit
// and of its patrols, with their dates.
#pragma once
#include "program/reports/report_dialog.h"

struct UNIT_AWARDS_CHOICES {
  int unitAwards = 1;
  int patrolAwards = 1;
  int pagePerGroup = 0;
  int patrol = -1;  // -1 all patrols
};

bool BuildUnitPatrolAwardsReport(const UNIT_AWARDS_CHOICES& choices);

class CRepUnitPatrolAwards : public CReportDialog {
 public:
  enum { IDD = 330 };
  explicit CRepUnitPatrolAwards(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;
  afx_msg void OnPatrolAwards();
  DECLARE_MESSAGE_MAP()

 private:
  UNIT_AWARDS_CHOICES m_choices;
};
