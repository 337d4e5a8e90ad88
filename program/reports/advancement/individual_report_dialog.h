// What the Individual History and Individual Progress dialogs share: the
// scouts picked in a list or taken as those whose advancement changed since
// their last report, the passes that order them, the partial badge options,
// the marks of the scouts printed and the clearing of their changed flags
// after a printed report.
#pragma once
#include <functional>
#include <vector>

#include "program/reports/report_dialog.h"

// Which changed flag of the scout index a report keeps.
enum { CHANGED_FOR_PROGRESS = 0, CHANGED_FOR_HISTORY = 1 };
enum { SORT_ALPHABETICAL, SORT_BY_PATROL, SORT_BY_RANK };

// The chosen scouts and the order of the passes over them.
struct SCOUT_PASSES {
  std::vector<int> scouts;  // in the order of the scout list
  int sort = SORT_ALPHABETICAL;
  int patrol = -1;  // -1 every patrol
  int rank = -1;    // -1 every rank
};

// Runs print over the scouts pass by pass (one pass alphabetically, one per
// patrol or per rank); print returning false (a failed read) ends its pass.
void RunScoutPasses(const SCOUT_PASSES& passes, const std::function<bool(int slot)>& print);

// The advancement remarks wrapped under "Remarks"; false when there are none.
bool PrintAdvancementRemarks();
// Status entries ("number or dash \t item \t date") as three lists side by
// side in two column groups, the dates dateWidth wide.
void PrintStatusEntries(const char* caption, const std::vector<const char*>& entries, int dateWidth);
// The partial merit badge block as both reports print it.
void PrintPartialBadgeBlock(bool requirementsRemaining, bool dates, bool remarks);

// The common part of a scout's pages: his advancement record read, his
// identity block and his page addressees; the pages end when it goes.
class CIndividualScoutPages {
 public:
  explicit CIndividualScoutPages(int slot);
  ~CIndividualScoutPages();
  CIndividualScoutPages(const CIndividualScoutPages&) = delete;
  CIndividualScoutPages& operator=(const CIndividualScoutPages&) = delete;
  // False when a record could not be read: nothing was added.
  bool Started() const { return m_started; }

 private:
  bool m_started = false;
};

class CIndividualReportDialog : public CReportDialog {
 protected:
  CIndividualReportDialog(UINT templateId, CWnd* parent, const char* helpTopic, int changedFlag);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Builds and shows; a printed report clears the printed scouts' flags.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnMembersChanged() override;

  bool BuildReport() final;
  // The report's own builder over the chosen scouts; it marks each scout
  // it prints in printed.
  virtual bool BuildIndividualReport(const SCOUT_PASSES& passes, std::vector<char>& printed) = 0;
  // The partial badge options follow "Partial MBs".
  void ApplyPartialRule();

  int m_partialBadges = 0;
  int m_progressDates = 0;
  int m_requirementsRemaining = 0;
  int m_partialRemarks = 0;
  int m_sort = 0;

 private:
  void FillScoutList();
  void ApplySortRule();
  void ClearChangedFlags();

  int m_changedFlag;
  int m_scoutChoice = 0;  // 0 picked scouts, 1 those whose advancement changed
  bool m_built = false;
  std::vector<char> m_printed;
};
