// "Individual Participation": scouts or adults picked from a list, the
// types (or backpacking only), level, dates and the blocks of totals.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepIndividualParticipation : public CActivityReportDialog {
 public:
  enum { IDD = 250 };
  explicit CRepIndividualParticipation(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void KeepChoices() override;

 private:
  void ApplyKind();
  void ApplyBackpacking();
  void ApplyTotals();
  void ApplyPriorTotals();

  int m_adults = 0;  // not remembered: every opening starts on scouts
  int m_backpacking = 0;
  int m_totals = 1;
  int m_priorTotals = 0;
  int m_ratios = 0;
  int m_percentages = 0;
  int m_doubleSpace = 0;
};
