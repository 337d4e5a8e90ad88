// "Duty To God Progress Matrix": the chosen scouts against the requirements
// of the chosen categories of one certificate, with a legend of their names.
#pragma once
#include <vector>

#include "program/advancement/duty_to_god_rules.h"
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_dialog.h"

// At most this many requirement columns.
constexpr int DUTY_TO_GOD_MATRIX_COLUMNS = 66;

struct DUTY_TO_GOD_MATRIX_CHOICES {
  std::vector<int> scouts;
  int certificate = DEACON_CERTIFICATE;
  int categories[DUTY_TO_GOD_CATEGORY_COUNT] = {};
  int elevens = 0;  // scouts under 12 too
  int legend = 1;
  int heads = HEADS_VERTICAL;
};

// False after telling that nothing or too much was chosen, or when the
// report did not start or nothing qualified.
bool BuildDutyToGodMatrix(const DUTY_TO_GOD_MATRIX_CHOICES& choices);

class CRepDutyToGodMatrix : public CReportDialog {
 public:
  enum { IDD = 274 };
  explicit CRepDutyToGodMatrix(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnDutiesAndActivities();
  afx_msg void OnPersonalGoals();
  DECLARE_MESSAGE_MAP()

 private:
  // Sets the categories first..last to the toggle, which then turns over.
  void SetCategories(int first, int last, bool& toggle);

  DUTY_TO_GOD_MATRIX_CHOICES m_choices;
  bool m_duties = true;
  bool m_goals = true;
};
