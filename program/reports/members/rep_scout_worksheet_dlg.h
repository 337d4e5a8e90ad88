// "General Purpose Worksheet" of the scouts: the adults' worksheet with the
// scouts' items (patrol, rank, grade, swimming level...), sorted or grouped
// by patrol or rank, the adults after them on request. Layouts are kept as
// ".gps" files.
#pragma once
#include "program/reports/general/rep_general_purpose_worksheet_dlg.h"

enum { SCOUT_WORKSHEET_ITEMS = 20 };
extern const char* const kScoutWorksheetItems[SCOUT_WORKSHEET_ITEMS];
enum { WORKSHEET_ALPHABETICAL, WORKSHEET_BIRTHDAY, WORKSHEET_BY_PATROL, WORKSHEET_BY_RANK };

struct SCOUT_WORKSHEET_CHOICES {
  int includeAdults = 0;
  int patrol = -1;  // by patrol: the patrol, -1 all
  int rank = -1;    // by rank: the rank 0-7, -1 all
};

// Lays the worksheet out over the scouts (and adults) the filters pass.
bool BuildScoutWorksheet(WORKSHEET_CHOICES& choices, const SCOUT_WORKSHEET_CHOICES& scouts);

class CRepScoutWorksheet : public CRepGeneralPurposeWorksheet {
 public:
  enum { IDD = 332 };
  explicit CRepScoutWorksheet(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  WORKSHEET_LAYOUT NewLayout() const override;
  void ApplyLayout(const WORKSHEET_LAYOUT& layout) override;
  WORKSHEET_LAYOUT CurrentLayout() override;

 private:
  void ApplySortRules();
  void ApplyIncludeAdults();
  SCOUT_WORKSHEET_CHOICES m_scouts;
};
