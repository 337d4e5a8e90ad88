// "Scout Leadership History": each chosen scout's current and earlier
// positions, as a dated list or one paragraph a scout. "Scout Leadership
// Roster": who holds which position now (unit leaders, patrol leaders, the
// others) and, on request, the positions nobody holds.
#pragma once
#include "program/reports/report_dialog.h"

struct LEADERSHIP_HISTORY_CHOICES {
  int currentPositions = 1;
  int leadershipDates = 1;
  int skipLine = 1;
};

struct LEADERSHIP_ROSTER_CHOICES {
  int includeEmail = 1;
  int vacantPositions = 0;
  int doubleSpace = 0;
  int alwaysPortrait = 0;
};

// Both lay the report out over the scouts the scout filter passes; false
// when it did not start or nothing qualified (the user was told).
bool BuildLeadershipHistoryReport(const LEADERSHIP_HISTORY_CHOICES& choices);
bool BuildLeadershipRosterReport(const LEADERSHIP_ROSTER_CHOICES& choices);

class CRepScoutLeadershipHistory : public CReportDialog {
 public:
  enum { IDD = 318 };
  explicit CRepScoutLeadershipHistory(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  LEADERSHIP_HISTORY_CHOICES m_choices;
};

class CRepScoutLeadershipRoster : public CReportDialog {
 public:
  enum { IDD = 319 };
  explicit CRepScoutLeadershipRoster(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  LEADERSHIP_ROSTER_CHOICES m_choices;
};
