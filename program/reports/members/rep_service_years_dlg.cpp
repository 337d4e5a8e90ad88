/*
 * Prints the scouts and then the adults that pass their filters, with their years of service and
 * anniversary as of a status date. The dialog starts the date at today's, refuses to run without
 * one and hands its choices to the build function as one struct. That function sets up the page
 * and its heads, then walks the member indexes once for each chosen kind. In the walk a record
 * must be read before its years are computed, since the computation is told the kind of member but
 * not which one.
 */
#include "program/reports/members/rep_service_years_dlg.h"

#include <algorithm>
#include <cstddef>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/advancement/rules/service_years.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_DOUBLE_SPACE = 1533, IDC_STATUS_DATE = 1456;

// The members of one kind that pass its filter, each on one line; a record
// that cannot be read ends the walk.
template <class Index, class Data>
void PrintMembers(const char* word, const Index& index, Data& data, bool adult, const SERVICE_YEARS_CHOICES& choices,
                  bool (*passes)(int slot)) {
  // The word becomes the head of the name column. The heads are printed before the walk, so they
  // appear even when no member of the kind passes.
  CopyText(Column.Main.Text, CString(word) + "\tYears\tDate");
  PrintColHeader(false);
  for (int p = 1; p <= index.Listed(); ++p) {
    const int slot = index.SlotAt(p);
    if (!passes(slot)) continue;
    if (!data.Read(slot)) break;
    int years = 0;
    CString anniversary;
    ComputeServiceYears(adult, &years, &anniversary, choices.statusDate, "", nullptr);
    CString line;
    line.Format("%s\t%d\t%s", index.GetName(slot, true).GetString(), years, CDate8().Display(anniversary).GetString());
    CReportBlock block(1);
    // These codes repeat the ones given to SetColumnHeads, which keeps the values under their
    // heads; change both together.
    block.Add(line, {35, 20015, 20015});
    block.Print(choices.doubleSpace != 0);
  }
}

}  // namespace

bool BuildServiceYearsReport(const SERVICE_YEARS_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Service Years"));
  // Every page is dated with the status date.
  CopyText(Header.Date, CDate8().Display(choices.statusDate));
  StartPage(0, true);
  // Each kind prints the heads itself; later pages repeat them.
  CopyText(Column.Upper.Text, "\tCurrent\tAnniversary");
  SetColumnHeads({{"Scouts", 35}, {"Years", 20015}, {"Date", 20015}});
  // The upper line ("Current", "Anniversary") borrows the three codes of the main heads, so
  // SetColumnHeads must have run first. Its text starts with a tab to leave the name column empty.
  std::copy(Column.Main.Codes, Column.Main.Codes + 3, Column.Upper.Codes);
  if (choices.scouts) {
    PrintMembers("Scouts", ScoutIndex, ScoutData, false, choices,
                 [](int slot) { return ScoutFilter.Passes(slot, false); });
    if (!choices.doubleSpace) BlankLine(1);
  }
  if (choices.adults)
    PrintMembers("Adults", AdultIndex, AdultData, true, choices,
                 [](int slot) { return AdultFilter.Passes(slot, false); });
  return EndReport(true);
}

CRepServiceYears::CRepServiceYears(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11o") {
  Remember(offsetof(PREFERENCES, ServiceYears.Setting), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, ServiceYears.IncludeAdultLeaders), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, ServiceYears.DoubleSpace), m_choices.doubleSpace, 0, 1);
  AttachDate(IDC_STATUS_DATE, m_choices.statusDate);
}

void CRepServiceYears::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepServiceYears::OnInitDialog() {
  // Set before the base class call so that the date is already there when the dialog first fills
  // its controls.
  m_choices.statusDate = GetTodaysDate(false);
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  return TRUE;
}

bool CRepServiceYears::ValidateChoices() {
  if (m_choices.statusDate.IsEmpty()) {
    MissingField("Date", false);
    return false;
  }
  return CScoutsAdultsDialog::ValidateChoices();
}

bool CRepServiceYears::BuildReport() {
  // The two check boxes belong to the base class, so their state is copied into the choices just
  // before the report is built.
  m_choices.scouts = m_includeScouts;
  m_choices.adults = m_includeAdults;
  return BuildServiceYearsReport(m_choices);
}
