// The Sea Scout and Varsity award reports: each program's award matrix and
// individual history, over the scouts with the program's flag.
#pragma once
#include <vector>

#include "program/reports/advancement/award_reports.h"
#include "program/reports/advancement/individual_report_dialog.h"
#include "program/reports/report_dialog.h"

const AWARD_PROGRAM& SeaScoutAwards();
const AWARD_PROGRAM& VarsityAwards();

// The histories of the scouts given, one scout a page (or more).
bool BuildSeaScoutHistory(const std::vector<int>& scouts);
bool BuildVarsityHistory(const SCOUT_PASSES& passes);

// The matrix dialog of a program: award, legend, heads and, for Varsity,
// the squads.
class CAwardMatrixDialog : public CReportDialog {
 public:
  bool BuildReport() override;

 protected:
  CAwardMatrixDialog(UINT templateId, CWnd* parent, const char* helpTopic, const AWARD_PROGRAM& program);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  const AWARD_PROGRAM& m_program;
  int m_includeLegend = 1;
  int m_heads = HEADS_VERTICAL;
  int m_sortMode = 0;
  int m_separatePages = 0;
};

class CRepSeaScoutMatrix : public CAwardMatrixDialog {
 public:
  enum { IDD = 3390 };
  explicit CRepSeaScoutMatrix(CWnd* parent);
};

class CRepVarsityMatrix : public CAwardMatrixDialog {
 public:
  enum { IDD = 3394 };
  explicit CRepVarsityMatrix(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSortClicked(UINT id);
  DECLARE_MESSAGE_MAP()
};

class CRepSeaScoutHistory : public CReportDialog {
 public:
  enum { IDD = 3392 };
  explicit CRepSeaScoutHistory(CWnd* parent);
  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;
};

class CRepVarsityHistory : public CReportDialog {
 public:
  enum { IDD = 3396 };
  explicit CRepVarsityHistory(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSortClicked(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  int m_sortMode = 0;
};
