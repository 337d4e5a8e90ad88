// "Merit Badges Earned": the merit badges each chosen scout has earned, with
// their dates and, by choice, their counselors; alphabetically, by date or
// under the rank or palm they count toward, optionally within a period.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

enum { EARNED_ALPHABETICAL, EARNED_CHRONOLOGICAL, EARNED_BY_RANK };

struct MERIT_BADGES_EARNED_CHOICES {
  std::vector<int> scouts;  // slots, in the order they print
  int listMode = EARNED_ALPHABETICAL;
  CString from, to;  // stored dates, empty for open; both included
  int counselors = 0;
  int separatePages = 0;
};

// Lays the report out; false when it did not start or no chosen scout had a
// badge to list (the user was told).
bool BuildMeritBadgesEarned(const MERIT_BADGES_EARNED_CHOICES& choices);

class CRepMeritBadgesEarned : public CReportDialog {
 public:
  enum { IDD = 268 };
  explicit CRepMeritBadgesEarned(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnListModeClicked(UINT id);
  void OnListMode();
  DECLARE_MESSAGE_MAP()

 private:
  int m_listMode = 0;
  int m_counselors = 0;
  int m_separatePages = 0;
  CString m_from, m_to;
};
