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

constexpr int IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510,
              IDC_DOUBLE_SPACE = 1533, IDC_STATUS_DATE = 1456;

// What the dialog does alike for scouts and adults.
struct SERVICE_KIND {
  int box;
  int combo;
  int entryWhenOn;  // the adults' second entry: the adult leaders
  void (*fill)(CComboBox*, bool);
  int (*select)(int code);
};
const SERVICE_KIND kKinds[] = {
    {IDC_INCLUDE_SCOUTS, IDC_SCOUTS, 0, FillScoutFilterCombo, [](int code) { return ScoutFilter.Select(code); }},
    {IDC_INCLUDE_ADULTS, IDC_ADULTS, 1, FillAdultFilterCombo, [](int code) { return AdultFilter.Select(code); }},
};

// The members of one kind that pass its filter, each on one line; a record
// that cannot be read ends the walk.
template <class Index, class Data>
void PrintMembers(const char* word, const Index& index, Data& data, bool adult, const SERVICE_YEARS_CHOICES& choices,
                  bool (*passes)(int slot)) {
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

CRepServiceYears::CRepServiceYears(CWnd* parent) : CReportDialog(IDD, parent, "12.11o") {
  Remember(offsetof(PREFERENCES, ServiceYears.Setting), m_choices.scouts, 1, 1);
  Remember(offsetof(PREFERENCES, ServiceYears.IncludeAdultLeaders), m_choices.adults, 1, 1);
  Remember(offsetof(PREFERENCES, ServiceYears.DoubleSpace), m_choices.doubleSpace, 0, 1);
  AttachDate(IDC_STATUS_DATE, m_choices.statusDate);
}

void CRepServiceYears::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_SCOUTS, m_choices.scouts);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_choices.adults);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepServiceYears::OnInitDialog() {
  m_choices.statusDate = GetTodaysDate(false);
  CReportDialog::OnInitDialog();
  for (int kind = 0; kind < 2; ++kind) {
    kKinds[kind].fill(static_cast<CComboBox*>(GetDlgItem(kKinds[kind].combo)), true);
    ApplyKind(kind, true);
  }
  return TRUE;
}

BOOL CRepServiceYears::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  for (int kind = 0; kind < 2; ++kind) {
    if ((id == kKinds[kind].box && code == BN_CLICKED) || (id == kKinds[kind].combo && code == CBN_SELCHANGE)) {
      ApplyKind(kind, id == kKinds[kind].box);
      return TRUE;
    }
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

// Off: no filter, the combo on its first entry and disabled. On: the combo's
// entry is applied (its starting entry when the box was just ticked); an
// entry the filter refuses falls back to the first.
void CRepServiceYears::ApplyKind(int kind, bool boxClicked) {
  const SERVICE_KIND& k = kKinds[kind];
  auto* combo = static_cast<CComboBox*>(GetDlgItem(k.combo));
  const bool on = IsDlgButtonChecked(k.box) == BST_CHECKED;
  combo->EnableWindow(on);
  if (!on) {
    combo->SetCurSel(0);
    k.select(SELECT_ALL);
    return;
  }
  if (boxClicked) combo->SetCurSel(k.entryWhenOn);
  if (!k.select(static_cast<int>(combo->GetItemData(combo->GetCurSel())))) {
    combo->SetCurSel(0);
    k.select(static_cast<int>(combo->GetItemData(0)));
  }
}

bool CRepServiceYears::ValidateChoices() {
  if (m_choices.statusDate.IsEmpty()) {
    MissingField("Date", false);
    return false;
  }
  if (!m_choices.scouts && !m_choices.adults) {
    Message("No members selected for report.", "Info");
    return false;
  }
  return true;
}

bool CRepServiceYears::BuildReport() { return BuildServiceYearsReport(m_choices); }
