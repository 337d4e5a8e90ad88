/*
 * Lets the user put together a grid of report fields, save it under a name and print it for adults
 * or scouts. The shared dialog keeps the grid in m_choices as catalogue indexes, while layout
 * files hold the field names. Choosing a report reads a file into m_choices, refreshes the screen
 * and reapplies the address rule to each column. The derived classes add their own options through
 * NewLayout, ApplyKindLayout and StoreKindLayout.
 */
#include "program/reports/general/rep_custom_report_dlg.h"

#include <algorithm>
#include <utility>

#include "library/foundation/messages.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/layout_files.h"

namespace {

constexpr int IDC_REPORTS = 2416, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_TITLE = 3229, IDC_INCLUDE = 1508,
              IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1670, IDC_BY_NAME = 2646, IDC_BY_RANK = 2649,
              IDC_PATROLS = 2243, IDC_RANKS = 2399, IDC_SEPARATE_PAGES = 2616;
// Rows are report lines and columns are grid columns. The data exchange, FieldCombo and OnCommand
// all find a cell through this table.
constexpr int kFieldIds[CUSTOM_LINES][CUSTOM_COLUMNS] = {
    {1871, 1872, 1873, 1874, 1875, 1876}, {1882, 1883, 1884, 1885, 1886, 1887}, {1889, 1890, 1891, 1892, 1893, 1894}};
constexpr int kClearIds[CUSTOM_LINES] = {1293, 1304, 1315};
constexpr int kTitleChars = 49, kNameChars = 19;
constexpr int kNameField = 1;
constexpr const char* kNewReport = " New Report";
constexpr const char* kAddressQuestion =
    "If 'Address' is selected for this column, the 'Address' field must be set for the entire column.\n\n"
    "Do you wish to continue?";

// Stored values other than 1 count as off, so a check box gets only 0 or 1.
int Flag(int32_t value) { return value == 1 ? 1 : 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CCustomReportDialog, CReportDialog)
  ON_CBN_SELCHANGE(IDC_REPORTS, OnSelectReport)
  ON_BN_CLICKED(IDC_SAVE, OnSave)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
END_MESSAGE_MAP()

CCustomReportDialog::CCustomReportDialog(UINT templateId, CWnd* parent, REPORT_MEMBERS kind,
                                         CUSTOM_CATALOGUE catalogue, const char* extension,
                                         const char* saveCaption)
    : CReportDialog(templateId, parent, "12.15"),
      m_kind(kind),
      m_catalogue(std::move(catalogue)),
      m_extension(extension),
      m_saveCaption(saveCaption) {
  m_choices.fields[0][0] = kNameField;
}

void CCustomReportDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TITLE, m_choices.title);
  DDV_MaxChars(pDX, m_choices.title, kTitleChars);
  // The exchange moves list rows, and the same numbers index the catalogue. The lists must
  // therefore keep the catalogue's order, with field 5 on row 5.
  for (int line = 0; line < CUSTOM_LINES; ++line)
    for (int c = 0; c < CUSTOM_COLUMNS; ++c) DDX_CBIndex(pDX, kFieldIds[line][c], m_choices.fields[line][c]);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_choices.portrait);
}

BOOL CCustomReportDialog::OnInitDialog() {
  CReportDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_TITLE))->LimitText(kTitleChars);
  for (int line = 0; line < CUSTOM_LINES; ++line)
    for (int c = 0; c < CUSTOM_COLUMNS; ++c) {
      CComboBox& combo = FieldCombo(line, c);
      for (size_t field = 0; field < m_catalogue.names.size(); ++field)
        combo.SetItemData(combo.AddString(m_catalogue.names[field]), static_cast<DWORD_PTR>(field));
    }
  // The exchange in the base call ran before the entries were added, so the rows are selected
  // again now.
  UpdateData(FALSE);
  FillReportList(kNewReport);
  SetupMemberCombo(IDC_INCLUDE, m_kind);
  // The dialog is normally not yet visible here, so address columns are locked without asking the
  // question.
  for (int c = 0; c < CUSTOM_COLUMNS; ++c) ApplyAddressRule(0, c);
  return TRUE;
}

// Matches the grid's lists and clear buttons against the id tables, which give the line and column
// a message map entry could not pass on. Other commands go on to the base class and its message
// map.
BOOL CCustomReportDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  for (int line = 0; line < CUSTOM_LINES; ++line) {
    if (id == kClearIds[line] && code == BN_CLICKED) {
      OnClearFields(line);
      return TRUE;
    }
    for (int c = 0; c < CUSTOM_COLUMNS; ++c)
      if (id == kFieldIds[line][c] && code == CBN_SELCHANGE) {
        OnSelectField(line, c);
        return TRUE;
      }
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

CComboBox& CCustomReportDialog::FieldCombo(int line, int column) {
  return *static_cast<CComboBox*>(GetDlgItem(kFieldIds[line][column]));
}

CComboBox& CCustomReportDialog::ReportCombo() { return *static_cast<CComboBox*>(GetDlgItem(IDC_REPORTS)); }

void CCustomReportDialog::FillReportList(const CString& select) {
  FillLayoutCombo(ReportCombo(), kNewReport, m_extension, select);
}

void CCustomReportDialog::OnSelectReport() {
  const CString name = ChosenLayout(ReportCombo(), kNewReport);
  CUSTOM_REPORT_LAYOUT layout{};
  // A file that cannot be read whole changes nothing.
  if (!name.IsEmpty() && !ReadLayout(name, m_extension, &layout, sizeof layout)) {
    Message("Unable to read the custom report " + name + ".", "Info");
    return;
  }
  // Takes in what is on screen first, because ApplyLayout can leave a cell as it was.
  UpdateData(TRUE);
  // Cells an address column held are free again before the new choices.
  for (int line = 1; line < CUSTOM_LINES; ++line)
    for (int c = 0; c < CUSTOM_COLUMNS; ++c) FieldCombo(line, c).EnableWindow(TRUE);
  if (name.IsEmpty()) NewLayout();
  else ApplyLayout(layout);
  UpdateData(FALSE);
  for (int c = 0; c < CUSTOM_COLUMNS; ++c) ApplyAddressRule(0, c);
}

// Double spacing and portrait are left alone here; the derived classes set the ones they keep in
// the preferences.
void CCustomReportDialog::NewLayout() {
  m_choices.title.Empty();
  for (auto& line : m_choices.fields) std::fill(std::begin(line), std::end(line), 0);
  m_choices.fields[0][0] = kNameField;
}

void CCustomReportDialog::ApplyLayout(const CUSTOM_REPORT_LAYOUT& layout) {
  m_choices.title = FieldText(layout.Title);
  for (int line = 0; line < CUSTOM_LINES; ++line)
    for (int c = 0; c < CUSTOM_COLUMNS; ++c) {
      const CString stored = FieldText(layout.Field[line][c]);
      // A name the catalogue does not hold leaves the cell as it was.
      const int found = stored.IsEmpty() ? 0 : FieldCombo(line, c).FindString(-1, stored);
      if (found >= 0) m_choices.fields[line][c] = found;
    }
  m_choices.doubleSpace = Flag(layout.DoubleSpace);
  m_choices.portrait = Flag(layout.Portrait);
  ApplyKindLayout(layout);
}

void CCustomReportDialog::OnSave() {
  // Stops when the exchange fails, as with a title that is too long, so nothing is saved from it.
  if (!UpdateData(TRUE)) return;
  CUSTOM_REPORT_LAYOUT layout{};
  CopyText(layout.Title, m_choices.title);
  const int entries = static_cast<int>(m_catalogue.names.size());
  for (int line = 0; line < CUSTOM_LINES; ++line)
    for (int c = 0; c < CUSTOM_COLUMNS; ++c)
      CopyText(layout.Field[line][c],
               m_catalogue.names[static_cast<size_t>(std::clamp(m_choices.fields[line][c], 0, entries - 1))]);
  layout.DoubleSpace = m_choices.doubleSpace;
  layout.Portrait = m_choices.portrait;
  StoreKindLayout(layout);
  CString current;
  if (ReportCombo().GetCurSel() >= 0) ReportCombo().GetLBText(ReportCombo().GetCurSel(), current);
  const CString saved =
      SaveLayoutAs(m_saveCaption, "Enter Report Name", kNameChars, current, m_extension, &layout, sizeof layout);
  // An empty result means no new name to show, so the list returns to the entry that was selected
  // before.
  FillReportList(saved.IsEmpty() ? current : saved);
}

void CCustomReportDialog::OnDelete() {
  if (!AskDeleteLayout(ChosenLayout(ReportCombo(), kNewReport), "Custom Report", "custom report", m_extension))
    return;
  FillReportList(kNewReport);
  // Selecting a row from code sends no selection message, so the grid is reset by a direct call.
  OnSelectReport();
}

// A column holds one address on all three lines, changed through line 1, or
// fields of its own on each line.
void CCustomReportDialog::ApplyAddressRule(int line, int column) {
  // The current rows are read first, and changed is a reference into them, so assigning to it
  // changes the cell itself.
  UpdateData(TRUE);
  int& changed = m_choices.fields[line][column];
  const int entries = static_cast<int>(m_catalogue.names.size());
  const bool address = IsAddressField(m_catalogue.names[static_cast<size_t>(std::clamp(changed, 0, entries - 1))]);
  // The question is asked only while the dialog is visible; before that the address is accepted
  // silently.
  if (address && (!IsWindowVisible() || YesNo(kAddressQuestion, "Include Address", true))) {
    for (int l = 0; l < CUSTOM_LINES; ++l) {
      m_choices.fields[l][column] = changed;
      FieldCombo(l, column).EnableWindow(l == 0);
    }
    UpdateData(FALSE);
    return;
  }
  // A declined address falls back to entry 0.
  if (address) changed = 0;
  for (int l = 0; l < CUSTOM_LINES; ++l) {
    if (l != line && !FieldCombo(l, column).IsWindowEnabled()) m_choices.fields[l][column] = 0;
    FieldCombo(l, column).EnableWindow(TRUE);
  }
  UpdateData(FALSE);
}

void CCustomReportDialog::OnClearFields(int line) {
  UpdateData(TRUE);
  for (int c = 0; c < CUSTOM_COLUMNS; ++c)
    if (FieldCombo(line, c).IsWindowEnabled()) m_choices.fields[line][c] = 0;
  UpdateData(FALSE);
  if (line == 0)
    for (int c = 0; c < CUSTOM_COLUMNS; ++c) ApplyAddressRule(0, c);
}

bool CCustomReportDialog::BuildReport() {
  return m_kind == MEMBERS_ADULTS ? BuildCustomAdultReport(m_choices) : BuildCustomScoutReport(m_choices);
}

CRepCustomAdults::CRepCustomAdults(CWnd* parent)
    : CCustomReportDialog(IDD, parent, MEMBERS_ADULTS, AdultCustomCatalogue(), kCustomAdultExtension,
                          "Adult Custom Report") {}

void CRepCustomAdults::NewLayout() {
  CCustomReportDialog::NewLayout();
  m_choices.doubleSpace = Flag(Preferences.CustomAdultReport.Setting);
}

CRepCustomScouts::CRepCustomScouts(CWnd* parent)
    : CCustomReportDialog(IDD, parent, MEMBERS_SCOUTS, ScoutCustomCatalogue(Preferences.FormalName != 0),
                          kCustomScoutExtension, "Scout Custom Report") {}

void CRepCustomScouts::DoDataExchange(CDataExchange* pDX) {
  CCustomReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_BY_NAME, m_choices.sort);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_choices.separatePages);
}

BOOL CRepCustomScouts::OnInitDialog() {
  CCustomReportDialog::OnInitDialog();
  FillPatrolList(IDC_PATROLS);
  FillRankList(IDC_RANKS);
  return TRUE;
}

BOOL CRepCustomScouts::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // The sort buttons are taken as one run of ids, 2646 to 2649, so ids in between must belong to
  // this group.
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_BY_NAME && id <= IDC_BY_RANK) {
    OnSortOrder();
    return TRUE;
  }
  return CCustomReportDialog::OnCommand(wParam, lParam);
}

void CRepCustomScouts::OnSortOrder() {
  UpdateData(TRUE);
  const int sort = m_choices.sort;
  // Separate pages go only with the patrol and rank orders, so the tick is dropped for the lower
  // sort values before the screen is refreshed.
  if (sort < CUSTOM_BY_PATROL) m_choices.separatePages = 0;
  UpdateData(FALSE);
  // A list that does not belong to the chosen order goes back to its first row and is disabled, so
  // BuildReport does not pick up an earlier choice from it.
  if (sort != CUSTOM_BY_PATROL) static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS))->SetCurSel(0);
  if (sort != CUSTOM_BY_RANK) static_cast<CComboBox*>(GetDlgItem(IDC_RANKS))->SetCurSel(0);
  GetDlgItem(IDC_PATROLS)->EnableWindow(sort == CUSTOM_BY_PATROL);
  GetDlgItem(IDC_RANKS)->EnableWindow(sort == CUSTOM_BY_RANK);
  GetDlgItem(IDC_SEPARATE_PAGES)->EnableWindow(sort == CUSTOM_BY_PATROL || sort == CUSTOM_BY_RANK);
}

void CRepCustomScouts::NewLayout() {
  CCustomReportDialog::NewLayout();
  const CUSTOM_SCOUT_REPORT_OPTIONS& kept = Preferences.CustomScoutReport;
  // A stored order outside the known range falls back to 0, as it later becomes a radio button
  // index.
  m_choices.sort = kept.Option[0] >= CUSTOM_NO_SORT && kept.Option[0] <= CUSTOM_BY_RANK ? kept.Option[0] : 0;
  m_choices.doubleSpace = Flag(kept.Option[1]);
  m_choices.separatePages = Flag(kept.Option[2]);
  m_choices.portrait = Flag(kept.Option[3]);
}

void CRepCustomScouts::ApplyKindLayout(const CUSTOM_REPORT_LAYOUT& layout) {
  // The sort read from a file gets the same range check, with CUSTOM_NO_SORT as the fallback.
  m_choices.sort = layout.Sort >= CUSTOM_NO_SORT && layout.Sort <= CUSTOM_BY_RANK ? layout.Sort : CUSTOM_NO_SORT;
  m_choices.separatePages = Flag(layout.SeparatePages);
}

void CRepCustomScouts::StoreKindLayout(CUSTOM_REPORT_LAYOUT& layout) const {
  layout.Sort = m_choices.sort;
  layout.SeparatePages = m_choices.separatePages;
}

bool CRepCustomScouts::BuildReport() {
  // Patrol and rank take no part in the data exchange or the layout file, so they are read from
  // their lists just before the report is built.
  m_choices.patrol = ChosenData(IDC_PATROLS);
  m_choices.rank = ChosenData(IDC_RANKS);
  return CCustomReportDialog::BuildReport();
}
