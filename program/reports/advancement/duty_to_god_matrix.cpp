/*
 * Prints a grid of scouts against the requirements of one certificate, and runs the dialog that
 * collects the choices for it. The dialog's BuildReport adds the chosen scouts and hands
 * everything to BuildDutyToGodMatrix, which turns the chosen categories into one flat list of
 * requirement numbers. Column heads and cells both depend on the order of that list, so the loops
 * behind them must stay alike. Rows are filled from the shared ScoutData and DutyToGod records,
 * which have to be read for a scout before his row is printed.
 */
#include "program/reports/advancement/duty_to_god_matrix.h"

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/tables.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_SCOUT_LIST = 1740, IDC_SELECT_ALL = 1741, IDC_DEACON = 1770;
constexpr int IDC_CATEGORY = 1780, IDC_DUTIES = 1790, IDC_GOALS = 1791, IDC_ELEVENS = 1792, IDC_LEGEND = 1793;
constexpr int IDC_VERTICAL = 1794;
// Categories 0 to 2 are to be completed in full, those from 3 on are the personal goals; the
// legend and the two buttons split them at kDutiesCategories.
constexpr int kLabelChars = 40, kLegendChars = 50, kDutiesCategories = 3, kLegendRoom = 5;

const char* const kShortNames[DUTY_TO_GOD_CERTIFICATES] = {"Deacon's Cert", "Teacher's Cert", "Priest's Cert"};

// The requirement numbers of the chosen categories, in category order.
std::vector<int> ChosenRequirements(const DUTY_TO_GOD_CERTIFICATE_VIEW& view, const int* categories) {
  // An entry's place in this list is its column in the grid. A category left out leaves no gap:
  // with requirements 0-4 and 5-9 and just the second category chosen, requirement 5 gets column
  // 0.
  std::vector<int> numbers;
  for (int k = 0; k < DUTY_TO_GOD_CATEGORY_COUNT; ++k)
    if (categories[k])
      for (int r = view.first[k]; r <= view.last[k]; ++r) numbers.push_back(r);
  return numbers;
}

// The first word of the requirement's name, at most nine characters.
CString ColumnHead(const char* name) {
  char parts[2][10] = {};
  ParseString(2, sizeof parts[0], name, parts, " ", false);
  return FieldText(parts[0]);
}

void SetupColumns(const DUTY_TO_GOD_CERTIFICATE_VIEW& view, const DUTY_TO_GOD_MATRIX_CHOICES& choices, int columns) {
  SetupMatrixTable(kLabelChars, columns, 1, static_cast<MATRIX_HEADS>(choices.heads));
  // One character, but never narrower than a turned head's line.
  SetTableWidth(1);
  int column = 0;
  for (int k = 0; k < DUTY_TO_GOD_CATEGORY_COUNT; ++k) {
    if (!choices.categories[k]) continue;
    for (int r = view.first[k]; r <= view.last[k]; ++r) SetMatrixHead(column++, ColumnHead(view.titles[r]));
    // column is already one past the category's last head, hence the - 1; the test keeps a leading
    // category without requirements from asking for a rule after column -1.
    if (column > 0) SetMatrixRuleAfter(column - 1, 2);
  }
}

// The held scout's row: "X" under each requirement he has done.
void PrintScoutRow(int slot, const std::vector<int>& numbers, const DUTY_TO_GOD_MATRIX_CHOICES& choices,
                   CMatrixRows& rows) {
  // Taken again here because the flags must be those of the scout just read; the caller's view was
  // made before its loop read him. GetScoutDOB below gets no slot either, so it too depends on the
  // records in hand.
  const DUTY_TO_GOD_CERTIFICATE_VIEW view = DutyToGodCertificateOf(DutyToGod, choices.certificate);
  CString label;
  label.Format("%s   (%s)", ScoutIndex.GetName(slot, true).GetString(),
               CDate.Display(GetScoutDOB(nullptr, false)).GetString());
  rows.AddRow(label);
  for (size_t j = 0; j < numbers.size(); ++j)
    if (view.flags[numbers[j]]) rows.SetCell(static_cast<int>(j), "X");
  rows.Print();
}

void PrintLegend(const DUTY_TO_GOD_CERTIFICATE_VIEW& view, const int* categories) {
  CListEntries legend(kLegendChars);
  for (int k = 0; k < DUTY_TO_GOD_CATEGORY_COUNT; ++k) {
    if (!categories[k]) continue;
    if (legend.Count() > 0) legend.Add(" ");
    legend.Add(CString("\n") + kDutyToGodCategoryNames[k] +
               (k < kDutiesCategories ? " (Complete All)" : " (Complete any 8)"));
    for (int r = view.first[k]; r <= view.last[k]; ++r) legend.Add("  " + FieldText(view.titles[r]));
  }
  ResetTable();
  BlankLine(1);
  if (LinesOnPage(0, -1, 0) < kLegendRoom) BreakPage();
  PrintListCols("", 3, true, 2, legend.Count(), legend.Data(), kLegendChars, "", 0, nullptr, 0, nullptr, 0, nullptr,
                0, nullptr, 0);
}

}  // namespace

bool BuildDutyToGodMatrix(const DUTY_TO_GOD_MATRIX_CHOICES& choices) {
  const DUTY_TO_GOD_CERTIFICATE_VIEW view = DutyToGodCertificateOf(DutyToGod, choices.certificate);
  const std::vector<int> numbers = ChosenRequirements(view, choices.categories);
  const int columns = static_cast<int>(numbers.size());
  // Both refusals come before BeginReport, so no report is left begun.
  if (columns == 0) {
    Message("You have not selected any requirements (duties/activities/personal goals) to include on the report.",
            "Info");
    return false;
  }
  if (columns > DUTY_TO_GOD_MATRIX_COLUMNS) {
    Message("A maximum of 66 requirements can be selected for this report.", "Info");
    return false;
  }
  int chosen = 0;
  for (int flag : choices.categories) chosen += flag ? 1 : 0;
  if (!BeginReport(true, 0, chosen > 1 ? 1 : 0)) return false;
  CString title;
  title.Format("Duty To God Progress Matrix - %s", kShortNames[choices.certificate]);
  CopyText(Header.Title, title);
  Header.TitleBlanks = 2;
  StartPage(0, true);
  SetupColumns(view, choices, columns);
  PrintMatrixHead(CString());

  CMatrixRows rows(1);
  const CString today = GetTodaysDate(false);
  for (int slot : choices.scouts) {
    // A failed read ends the list but not the report: the rows before it stay, and the legend and
    // FinishReport still follow.
    if (!ScoutData.Read(slot) || !DutyToGod.Read(slot)) break;
    // A scout of 11 is skipped and one of 12 kept; with elevens on, the age is not worked out at
    // all.
    if (!choices.elevens && CDate8().ComputeYears(FieldText(ScoutData.BirthDate), today) < 12) continue;
    PrintScoutRow(slot, numbers, choices, rows);
  }
  if (choices.legend) PrintLegend(view, choices.categories);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepDutyToGodMatrix, CReportDialog)
  ON_BN_CLICKED(IDC_DUTIES, OnDutiesAndActivities)
  ON_BN_CLICKED(IDC_GOALS, OnPersonalGoals)
END_MESSAGE_MAP()

CRepDutyToGodMatrix::CRepDutyToGodMatrix(CWnd* parent) : CReportDialog(IDD, parent, "12.04b") {}

bool CRepDutyToGodMatrix::BuildReport() {
  // Replaced at each build, so a second report does not carry over the scouts of the first.
  m_choices.scouts = ChosenMembers();
  return BuildDutyToGodMatrix(m_choices);
}

void CRepDutyToGodMatrix::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_DEACON, m_choices.certificate);
  // The check boxes have consecutive ids, category 2 being 1782; more than ten would run into
  // IDC_DUTIES at 1790.
  for (int k = 0; k < DUTY_TO_GOD_CATEGORY_COUNT; ++k) DDX_Check(pDX, IDC_CATEGORY + k, m_choices.categories[k]);
  DDX_Check(pDX, IDC_ELEVENS, m_choices.elevens);
  DDX_Check(pDX, IDC_LEGEND, m_choices.legend);
  DDX_Radio(pDX, IDC_VERTICAL, m_choices.heads);
}

BOOL CRepDutyToGodMatrix::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", nullptr);
  return TRUE;
}

void CRepDutyToGodMatrix::SetCategories(int first, int last, bool& toggle) {
  // The screen is read first because UpdateData(FALSE) writes the controls back: without it,
  // choices made since the last exchange would be lost. The toggle starts true, so the first click
  // ticks the whole group and the second clears it, whatever was ticked by hand in between.
  UpdateData(TRUE);
  for (int k = first; k <= last; ++k) m_choices.categories[k] = toggle ? 1 : 0;
  toggle = !toggle;
  UpdateData(FALSE);
}

void CRepDutyToGodMatrix::OnDutiesAndActivities() { SetCategories(0, kDutiesCategories - 1, m_duties); }

void CRepDutyToGodMatrix::OnPersonalGoals() {
  SetCategories(kDutiesCategories, DUTY_TO_GOD_CATEGORY_COUNT - 1, m_goals);
}
