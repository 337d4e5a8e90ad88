// "Training Status Details": a row per adult and position with the training
// status the position calls for and the dates of its courses; a section per
// unit of a combined unit.
#pragma once
#include "program/reports/report_dialog.h"

struct TRAINING_STATUS_CHOICES {
  int flagYPT = 0;  // "&" without Youth Protection Training, "#" when it expired
  int percentages = 0;
  int legend = 0;
  int doubleSpace = 0;
};

// Lays the report out for the adults of the adult filter, or of each unit's
// member group in a combined unit; false when it did not start or nothing
// qualified (the user was told).
bool BuildTrainingStatusDetails(const TRAINING_STATUS_CHOICES& choices);

class CRepTrainingStatusDetails : public CReportDialog {
 public:
  enum { IDD = 329 };
  explicit CRepTrainingStatusDetails(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  TRAINING_STATUS_CHOICES m_choices;
};
