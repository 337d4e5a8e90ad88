/*
 * Walks the scout index in its listed order and prints a training entry for each scout the filter
 * passes. For each one the scout, family and advancement records are loaded, the courses are
 * collected into two parallel lists, and PrintTrainingMember lays them out. The dialog keeps only
 * the choice of whether scouts without courses appear.
 */
#include "program/reports/members/rep_scout_training_list_dlg.h"

#include <cstddef>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/general/adult_courses.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1512, IDC_INCLUDE_UNTRAINED = 1787;
constexpr int kDateBytes = 9;

// The loaded scout's courses in list order, empty entries skipped; returns how many.
int AddScoutCourses(CListEntries& courses, CListEntries& dates) {
  int count = 0;
  for (int i = 0; i < SCOUT_TRAINING; ++i) {
    // Skips the whole entry, date included, so that the two lists stay in step and entry n of one
    // belongs to entry n of the other.
    if (!Advancement.TrainingName[i][0]) continue;
    courses.Add(FieldText(Advancement.TrainingName[i], sizeof Advancement.TrainingName[i]));
    dates.Add(CDate8().Display(FieldText(Advancement.TrainingDate[i], 9)));
    ++count;
  }
  return count;
}

}  // namespace

bool BuildScoutTrainingListReport(bool includeUntrained) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Scout Leader Training List"));
  StartPage(0, true);
  // Positions in the index count from 1, so the last one is Listed() itself.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    // The filter runs first, so scouts who are not wanted cost no record reads. A failed read ends
    // the list here, and what was printed before it is still finished.
    if (!ReadScoutAndFamily(slot) || !Advancement.Read(slot)) break;
    CListEntries dates(kDateBytes), courses(COURSE_TEXT_BYTES);
    // AddScoutCourses must stay on the left of the && because it also fills the lists. On the
    // right it would be skipped when untrained scouts are included, and their courses would be
    // lost.
    if (AddScoutCourses(courses, dates) == 0 && !includeUntrained) continue;
    // The names as stored: the list goes to the unit's own leaders.
    PrintTrainingMember({ScoutIndex.GetName(slot, false), GetScoutEmail(0), ParentData.HomePhone,
                         ScoutData.Email2[0] != 0, GetScoutEmail(1), 8, 37},
                        dates, courses);
  }
  return FinishReport();
}

CRepScoutTrainingList::CRepScoutTrainingList(CWnd* parent) : CReportDialog(IDD, parent, "12.11d") {
  // Ties the tick to its place in the stored preferences, with 0 as the default and 1 as the
  // highest value.
  Remember(offsetof(PREFERENCES, ScoutTrainingList.Setting), m_includeUntrained, 0, 1);
}

void CRepScoutTrainingList::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_UNTRAINED, m_includeUntrained);
}

BOOL CRepScoutTrainingList::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

bool CRepScoutTrainingList::BuildReport() { return BuildScoutTrainingListReport(m_includeUntrained != 0); }
