// The ranks Scout to Eagle across the unit: the "Rank Badge Matrix" of each
// scout's rank dates with the average months to each rank, and the "Rank
// Badge Summary" of the ranks earned in a period, rank by rank.
#pragma once
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct RANK_BADGE_MATRIX_CHOICES {
  int sortMode = 0;  // 0 alphabetically, 1 by patrol
  int patrol = -1;   // by patrol: the patrol, -1 all
  int separatePages = 0;
  int averages = 1;
};

// Lay the reports out; false when they did not start or nothing qualified
// (the user was told).
bool BuildRankBadgeMatrixReport(const RANK_BADGE_MATRIX_CHOICES& choices);
// from and to are yyyymmdd; empty: no bound.
bool BuildRankBadgeSummaryReport(const CString& from, const CString& to);

class CRepRankBadgeMatrix : public CReportDialog {
 public:
  enum { IDD = 284 };
  explicit CRepRankBadgeMatrix(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSortClicked(UINT id);
  void OnSortMode();
  DECLARE_MESSAGE_MAP()

 private:
  int m_sortMode = -1;
  int m_separatePages = 0;
  int m_averages = 0;
};

class CRepRankBadgeSummary : public CReportDialog {
 public:
  enum { IDD = 285 };
  explicit CRepRankBadgeSummary(CWnd* parent);

  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;

 private:
  CString m_from;
  CString m_to;
};
