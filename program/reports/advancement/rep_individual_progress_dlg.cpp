/*
 * Prints each chosen scout's standing towards his next rank in two columns, followed by whichever
 * extra blocks were chosen. The dialog packs its settings into a choices structure, the build
 * function starts the report and runs the scouts, and PrintProgress lays out one of them.
 * PrintProgress takes the scout's data from shared records, so his CIndividualScoutPages must have
 * started first. A single status call yields both columns and the badge map that the Eagle badge
 * block uses.
 */
#include "program/reports/advancement/rep_individual_progress_dlg.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SUMMARY = 1760, IDC_INCLUDE_REMARKS = 1761;
// The limit itself still warns: 24 months shows the note, 25 does not.
constexpr int kWarningMonths = 24;

// The completed items in the left column, the open ones in the right.
void PrintStatusColumns(const char (*done)[60], int doneCount, const char (*open)[60], int openCount) {
  const int rows = std::max(doneCount, openCount);
  if (rows == 0) return;
  // The left column fills the first half and the right column the second, both padded with empty
  // text to the longer one. With 3 done and 5 open there are 10 entries: 0 to 2 done, 3 and 4
  // empty, 5 to 9 open. Only pointers are stored, so the texts must stay alive until the print
  // call returns.
  std::vector<const char*> entries(static_cast<size_t>(2 * rows), "");
  for (int i = 0; i < doneCount; ++i) entries[static_cast<size_t>(i)] = done[i];
  for (int i = 0; i < openCount; ++i) entries[static_cast<size_t>(rows + i)] = open[i];
  PrintStatusEntries("", entries, 16);
}

void PrintProgress(int slot, const INDIVIDUAL_PROGRESS_CHOICES& choices) {
  int map[201] = {};
  int doneCount = 0, openCount = 0, needed = 0;
  auto done = NewStatusLines();
  auto open = NewStatusLines();
  // A scout past the last palm has no next rank.
  const bool hasNext = NextSlot <= LAST_SLOT;
  // The check keeps a slot past LAST_SLOT away from the rank tables. The counts and needed then
  // stay 0, so neither status lines nor badge choices are printed.
  if (hasNext) needed = BuildNextRankStatus(NextSlot, map, &doneCount, done.get(), &openCount, open.get(), 2, slot);
  const CString next = hasNext ? FieldText(AdvancementDefinitions().RankName[NextSlot]) : CString();
  CopyText(Header.Subtitle, NextRankSubtitle(next, FieldText(ScoutData.BirthDate)));
  Header.SubtitleUntilData = true;
  PrintSubtitle();
  CReportBlock heads(1);
  heads.Add("Requirements Complete\tRequirements Remaining\n", {1045, 1045});
  heads.Print(false);
  PrintStatusColumns(done.get(), doneCount, open.get(), openCount);
  // Uses the map as BuildNextRankStatus left it, so it has to come after that call.
  if (needed > 0) PrintEagleBadgeChoices(map);
  if (choices.advancementSummary) PrintAdvancementSummary();
  if (choices.remarks) PrintAdvancementRemarks();
  if (choices.partialBadges) PrintPartialBadgeBlock(choices.requirementsRemaining, choices.progressDates,
                                                    choices.partialRemarks);
}

}  // namespace

CString NextRankSubtitle(const CString& rankName, const CString& birthDate) {
  CString subtitle;
  subtitle.Format("Next Rank: %s", rankName.GetString());
  const int months = MonthsToAge18(birthDate);
  // The month count is used only if the birth date really is a date. A count of 7 adds "(7 months
  // to age 18)", 30 adds nothing, and -3 is raised to 0.
  if (IsDateText(birthDate) && months <= kWarningMonths)
    subtitle.AppendFormat("   (%d months to age 18)", std::max(months, 0));
  return subtitle;
}

// printed is indexed by scout slot and must be large enough for every slot in the passes.
bool BuildIndividualProgressReport(const INDIVIDUAL_PROGRESS_CHOICES& choices, const SCOUT_PASSES& passes,
                                   std::vector<char>& printed) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("IPR");
  CopyText(Header.Title, "Individual Progress Report");
  StartPage(0, true);
  RunScoutPasses(passes, [&](int slot) {
    // Has to outlive PrintProgress, and does, as it is destroyed when the callback returns. If it
    // did not start, the scout is neither marked nor printed.
    CIndividualScoutPages pages(slot);
    if (!pages.Started()) return false;
    printed[slot] = 1;
    PrintProgress(slot, choices);
    return true;
  });
  return FinishReport();
}

CRepIndividualProgress::CRepIndividualProgress(CWnd* parent)
    : CIndividualReportDialog(IDD, parent, "12.03e", CHANGED_FOR_PROGRESS) {
  // Each setting is found by its byte offset within PREFERENCES, counted from the start of this
  // report's options.
  const size_t base = offsetof(PREFERENCES, IndividualProgress);
  using O = INDIVIDUAL_PROGRESS_OPTIONS;
  Remember(base + offsetof(O, AdvancementSummary), m_summary, 1, 1);
  Remember(base + offsetof(O, IncludeRemarks), m_remarks, 1, 1);
  Remember(base + offsetof(O, PartialBadges), m_partialBadges, 1, 1);
  Remember(base + offsetof(O, ProgressDates), m_progressDates, 1, 1);
  Remember(base + offsetof(O, PartialRemarks), m_partialRemarks, 0, 1);
  Remember(base + offsetof(O, RequirementsRemaining), m_requirementsRemaining, 0, 1);
  Remember(base + offsetof(O, Setting), m_sort, SORT_ALPHABETICAL, SORT_BY_RANK);
}

void CRepIndividualProgress::DoDataExchange(CDataExchange* pDX) {
  // The base class runs first; the inherited partial badge members have no exchange of their own
  // below.
  CIndividualReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SUMMARY, m_summary);
  DDX_Check(pDX, IDC_INCLUDE_REMARKS, m_remarks);
}

bool CRepIndividualProgress::BuildIndividualReport(const SCOUT_PASSES& passes, std::vector<char>& printed) {
  // All six fields are overwritten, so the defaults in the structure have no effect on reports
  // started from the dialog.
  INDIVIDUAL_PROGRESS_CHOICES choices;
  choices.advancementSummary = m_summary;
  choices.remarks = m_remarks;
  choices.partialBadges = m_partialBadges;
  choices.progressDates = m_progressDates;
  choices.requirementsRemaining = m_requirementsRemaining;
  choices.partialRemarks = m_partialRemarks;
  return BuildIndividualProgressReport(choices, passes, printed);
}
