/*
 * Prints the award names and dates of the unit and its patrols, and runs the dialog that chooses
 * among them. The boxes travel into m_choices by data exchange, while the patrol is read from its
 * list in ValidateChoices; BuildReport then hands the whole set to the builder. The builder works
 * on the global UnitInfo and Header, and fills in the title before StartPage begins the first
 * page.
 */
#include "program/reports/members/rep_unit_patrol_awards_dlg.h"

#include <cstddef>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_UNIT_AWARDS = 3298, IDC_PATROL_AWARDS = 2242, IDC_PATROLS = 2243, IDC_PAGE_PER_GROUP = 2616;

// One award list (names and dates) under its caption; nothing without awards.
void PrintAwards(const CString& caption, const char (&names)[UNIT_AWARDS][30], const char (&dates)[UNIT_AWARDS][9],
                 bool pagePerGroup) {
  // The two lists are filled in step, so entry n of one belongs to entry n of the other. An award
  // slot with an empty name is skipped together with its date: the names A, empty, C give two
  // rows, A and C.
  CListEntries awards(30), when(9);
  for (int award = 0; award < UNIT_AWARDS; ++award) {
    if (!names[award][0]) continue;
    awards.Add(FieldText(names[award]));
    when.Add(CDate8().Display(FieldText(dates[award])));
  }
  if (awards.Count() == 0) return;
  PrintLists(caption, pagePerGroup ? 1 : 2, false, {{&awards, "Award", 35}, {&when, "Date", 10}});
  // Reached only when a list was printed, so a patrol without awards adds no page break.
  if (pagePerGroup) FormFeed(1, true, false);
}

}  // namespace

bool BuildUnitPatrolAwardsReport(const UNIT_AWARDS_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  const char* words = "Awards";
  // With a page per group the title stays at plain "Awards"; the caption over each list tells
  // whose awards they are.
  if (choices.patrolAwards && !choices.pagePerGroup)
    words = choices.unitAwards ? "Unit/Patrol Awards" : "Patrol Awards";
  CopyText(Header.Title, UnitTitle(words));
  StartPage(0, true);
  if (choices.unitAwards)
    PrintAwards("Unit Awards", UnitInfo.UnitAward, UnitInfo.UnitAwardDate, choices.pagePerGroup != 0);
  // Award lists exist for the first 24 patrols only.
  for (int patrol = 0; choices.patrolAwards && patrol < UNIT_PATROLS; ++patrol) {
    if (choices.patrol != SELECT_ALL && choices.patrol != patrol) continue;
    CString caption;
    caption.Format("%s Patrol Awards", FieldText(UnitInfo.PatrolName[patrol]).GetString());
    PrintAwards(caption, UnitInfo.PatrolAward[patrol], UnitInfo.PatrolAwardDate[patrol], choices.pagePerGroup != 0);
  }
  return EndReport(true);
}

BEGIN_MESSAGE_MAP(CRepUnitPatrolAwards, CReportDialog)
  ON_BN_CLICKED(IDC_PATROL_AWARDS, OnPatrolAwards)
END_MESSAGE_MAP()

CRepUnitPatrolAwards::CRepUnitPatrolAwards(CWnd* parent) : CReportDialog(IDD, parent, "12.11r") {
  Remember(offsetof(PREFERENCES, UnitPatrolAwards.Setting), m_choices.unitAwards, 1, 1);
  Remember(offsetof(PREFERENCES, UnitPatrolAwards.PatrolAwards), m_choices.patrolAwards, 1, 1);
  Remember(offsetof(PREFERENCES, UnitPatrolAwards.GroupPerPage), m_choices.pagePerGroup, 0, 1);
}

void CRepUnitPatrolAwards::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_UNIT_AWARDS, m_choices.unitAwards);
  DDX_Check(pDX, IDC_PATROL_AWARDS, m_choices.patrolAwards);
  DDX_Check(pDX, IDC_PAGE_PER_GROUP, m_choices.pagePerGroup);
}

BOOL CRepUnitPatrolAwards::OnInitDialog() {
  CReportDialog::OnInitDialog();
  FillPatrolList(IDC_PATROLS);
  // Called once by hand so that a box that starts out off also disables the patrol list. It has to
  // follow FillPatrolList, because SetCurSel(0) needs an entry to select.
  OnPatrolAwards();
  return TRUE;
}

// The patrol can be chosen only while patrol awards are asked for.
void CRepUnitPatrolAwards::OnPatrolAwards() {
  UpdateData(TRUE);
  auto* patrols = static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS));
  if (!m_choices.patrolAwards) patrols->SetCurSel(0);
  patrols->EnableWindow(m_choices.patrolAwards);
}

bool CRepUnitPatrolAwards::ValidateChoices() {
  if (!m_choices.unitAwards && !m_choices.patrolAwards) {
    Message("No awards selected to print.", "Info");
    return false;
  }
  m_choices.patrol = ChosenData(IDC_PATROLS);
  return true;
}

bool CRepUnitPatrolAwards::BuildReport() { return BuildUnitPatrolAwardsReport(m_choices); }
