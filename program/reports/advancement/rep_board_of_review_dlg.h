// "Board of Review": one sheet for each rank a scout is ready to meet his
// board for, with his identity, summary, remarks, partial badges, the items
// of the rank with their dates and the board's signature table.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct BOARD_OF_REVIEW_CHOICES {
  std::vector<int> scouts;  // in the order of the scout list
  bool readyOnly = false;   // every listed scout, sheets only where ready
  CString asOf;             // yyyymmdd; empty is today
};

// Lays the report out; false when it did not start, the user declined a
// lone scout who is not ready, or no sheet was printed.
bool BuildBoardOfReviewReport(const BOARD_OF_REVIEW_CHOICES& choices);

class CRepBoardOfReview : public CReportDialog {
 public:
  enum { IDD = 270 };
  explicit CRepBoardOfReview(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyChoiceRule();

  int m_choice = 0;  // 0 specific scouts, 1 all who are ready
  CString m_asOf;
};
