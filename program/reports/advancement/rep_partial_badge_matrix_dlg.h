// "Partial Merit Badge Matrix": the scouts who have started one badge
// against its requirements, with their phones and e-mail addresses, and
// those recorded against another requirement list below.
#pragma once
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_dialog.h"

struct PARTIAL_BADGE_MATRIX_CHOICES {
  int badge = 0;
  int phone = 1;
  int email = 0;
  MATRIX_HEADS heads = HEADS_VERTICAL;
  int portraitOnly = 0;
};

bool BuildPartialBadgeMatrix(const PARTIAL_BADGE_MATRIX_CHOICES& choices);

class CRepPartialBadgeMatrix : public CReportDialog {
 public:
  enum { IDD = 282 };
  explicit CRepPartialBadgeMatrix(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool CheckSelection() override;

 private:
  PARTIAL_BADGE_MATRIX_CHOICES m_choices;
  int m_heads = HEADS_VERTICAL;
};
