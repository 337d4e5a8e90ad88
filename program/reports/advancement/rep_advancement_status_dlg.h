// "Advancement Status": each chosen scout of the Boy Scout program with the
// next rank he works on and the requirements of it still open, listed
// alphabetically or grouped by early/senior ranks, patrol or rank.
#pragma once
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct ADVANCEMENT_STATUS_CHOICES {
  int listMode = 0;   // 0 alphabetically, 1 early/senior ranks, 2 patrol, 3 rank
  int patrol = -1;    // list mode 2: the patrol, -1 all
  int rank = -1;      // list mode 3: the rank 0-7, -1 all
  int dateShown = 0;  // 0 date of last rank, 1 date of birth, 2 none
  int legend = 1;
  int doubleSpace = 0;
};

// Lays the report out; false when it did not start or no scout qualified
// (the user was told).
bool BuildAdvancementStatusReport(const ADVANCEMENT_STATUS_CHOICES& choices);

// The open requirements' labels as one text: each entry's label (up to its
// first tab or period); a label whose digits equal the previous label's adds
// only its letters ("4a", "4b" give "4ab"), others follow after ",  ".
CString CompactRequirementLabels(const char (*entries)[60], int count);

class CRepAdvancementStatus : public CReportDialog {
 public:
  enum { IDD = 286 };
  explicit CRepAdvancementStatus(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnListScoutsClicked(UINT id);
  void OnListScouts();
  DECLARE_MESSAGE_MAP()

 private:
  int m_listMode = -1;
  int m_dateShown = -1;
  int m_legend = 0;
  int m_doubleSpace = 0;
};
