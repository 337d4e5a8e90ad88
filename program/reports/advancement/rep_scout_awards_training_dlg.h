// "Scouts Having/Needing": which scouts have a merit badge, rank, special
// award or training course, or still need a merit badge, their position or
// service time for the next rank, a special award or a training course,
// with what remains and a mark where it counts toward the next rank.
#pragma once
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

enum AWARDS_TRAINING_KIND {
  HAVING_BADGE, HAVING_RANK, HAVING_AWARD, HAVING_TRAINING,
  NEEDING_BADGE, NEEDING_POSITION, NEEDING_SERVICE, NEEDING_AWARD, NEEDING_TRAINING
};

struct AWARDS_TRAINING_CHOICES {
  int kind = HAVING_BADGE;
  CString item;           // the badge, rank, award or course; empty for position and service
  int number = 0;         // a badge's number or a rank's slot
  CString retrainBefore;  // needing training: a course taken before counts as needed
  int doubleSpace = 0;
};

// Lays the report out; false when it did not start or no scout qualified
// (the user was told).
bool BuildScoutAwardsTrainingReport(const AWARDS_TRAINING_CHOICES& choices);

// Tenths of a night of camping the scout still needs for the Camping badge:
// cabin nights do not count, summer camp counts for at most seven nights.
int CampingNightsNeeded(int scout);

class CRepScoutAwardsTraining : public CReportDialog {
 public:
  enum { IDD = 277 };
  explicit CRepScoutAwardsTraining(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;

  afx_msg void OnKindClicked(UINT id);
  afx_msg void OnItemChosen();
  afx_msg void OnOtherChanged();
  afx_msg void OnRetrainClicked();
  void OnKind();
  DECLARE_MESSAGE_MAP()

 private:
  enum LIST_CONTENT { LIST_NONE, LIST_BADGES, LIST_RANKS, LIST_AWARDS, LIST_TRAINING };
  void FillItems(int content);
  void EnableRetraining(bool enabled);

  int m_kind = 0;
  int m_retrain = 0;
  int m_doubleSpace = 0;
  int m_listContent = -1;
  CString m_other;
  CString m_retrainBefore;
  AWARDS_TRAINING_CHOICES m_choices;
};
