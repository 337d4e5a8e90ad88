// "Scout Swimming Levels": each scout's swimming level, age and test date,
// alphabetically or grouped by patrol or by level, optionally followed by
// the adults; a test a year old or older is marked as expired, and the last
// column is a line to fill in by hand ("Buddy" or "Recertified").
#pragma once
#include "program/reports/report_dialog.h"

enum { SWIM_ORDER_NAME, SWIM_ORDER_PATROL, SWIM_ORDER_LEVEL };

struct SWIMMING_LEVELS_CHOICES {
  int order = SWIM_ORDER_NAME;
  int patrol = -1;  // grouped by patrol: -1 all, else one patrol
  int level = -1;   // grouped by level: -1 all, else one level
  int recertified = 0;
  int adults = 0;
  int groupPerPage = 0;
  int doubleSpace = 0;
};

// Lays the report out over the scouts (and adults) the filters pass; false
// when it did not start or nothing qualified (the user was told).
bool BuildSwimmingLevelsReport(const SWIMMING_LEVELS_CHOICES& choices);

class CRepSwimmingLevels : public CReportDialog {
 public:
  enum { IDD = 3420 };
  explicit CRepSwimmingLevels(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplySortRule();
  void ApplyAdultsRule();
  void OfferSeparatePages();

  SWIMMING_LEVELS_CHOICES m_choices;
};
