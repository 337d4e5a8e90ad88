// "Eagle Honor Roll": every Eagle Scout of the unit's honor roll, by name or
// by Eagle date, with the count since the original charter.
#pragma once
#include "program/reports/report_dialog.h"

enum { HONOR_ROLL_BY_NAME, HONOR_ROLL_BY_DATE };

// spacing: by name one empty line after each entry, by date one empty line
// between years. False when the report did not start or the roll is empty.
bool BuildEagleHonorRoll(int sort, bool spacing);

class CRepEagleHonorRoll : public CReportDialog {
 public:
  enum { IDD = 276 };
  explicit CRepEagleHonorRoll(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSortClicked(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyLabelRule();

  int m_sort = 0;
  int m_spacing = 0;
};
