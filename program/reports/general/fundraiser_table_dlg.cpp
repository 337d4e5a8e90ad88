/*
 * Carries the choices that two table reports have in common from the dialog's controls into a
 * FUND_TABLE_CHOICES. The two selection combos act at once on the shared ScoutFilter and
 * AdultFilter, while the switches and the heading direction pass through the data exchange into
 * members. OnInitDialog fills the lists and applies both selections and the switches; OnCommand
 * repeats the matching step on a later change. ValidateChoices has to succeed before Choices is
 * called, since it is what sets the fundraiser.
 */
#include "program/reports/general/fundraiser_table_dlg.h"

#include "library/foundation/messages.h"
#include "program/records/member_filters.h"

namespace {
constexpr int IDC_FUNDRAISERS = 1683, IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUT_SELECTION = 1512;
constexpr int IDC_GROUP_BY_PATROL = 1719, IDC_INCLUDE_ADULTS = 1059, IDC_ADULT_SELECTION = 1510;
constexpr int IDC_VERTICAL = 3210;
// A position in the adult combo, not a selection code; the code comes from the entry's item data.
constexpr int kAdultLeadersEntry = 1;
}  // namespace

CFundraiserTableDlg::CFundraiserTableDlg(UINT templateId, CWnd* parent, const char* helpTopic)
    : CReportDialog(templateId, parent, helpTopic) {}

void CFundraiserTableDlg::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_SCOUTS, m_scouts);
  DDX_Check(pDX, IDC_GROUP_BY_PATROL, m_groupByPatrol);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_adults);
  // IDC_VERTICAL is the first button of its radio group, so the member holds 0 for it and 1 for
  // the next button.
  DDX_Radio(pDX, IDC_VERTICAL, m_heading);
}

BOOL CFundraiserTableDlg::OnInitDialog() {
  CReportDialog::OnInitDialog();
  FillFundraiserList(*static_cast<CListBox*>(GetDlgItem(IDC_FUNDRAISERS)));
  auto* scouts = static_cast<CComboBox*>(GetDlgItem(IDC_SCOUT_SELECTION));
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULT_SELECTION));
  FillScoutFilterCombo(scouts, true);
  FillAdultFilterCombo(adults, true);
  scouts->SetCurSel(0);
  adults->SetCurSel(m_adults ? kAdultLeadersEntry : 0);
  // Both filters are set from their combos before ApplyIncludes, which then puts the filter of a
  // switched-off kind back to SELECT_ALL.
  ApplySelection(IDC_SCOUT_SELECTION, false);
  ApplySelection(IDC_ADULT_SELECTION, true);
  ApplyIncludes();
  return TRUE;
}

// A choice the filter refuses (a cancelled filter dialog) goes back to the
// first entry.
void CFundraiserTableDlg::ApplySelection(int comboId, bool adults) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
  const auto select = [adults](int code) { return adults ? AdultFilter.Select(code) : ScoutFilter.Select(code); };
  const int code = static_cast<int>(static_cast<intptr_t>(combo->GetItemData(combo->GetCurSel())));
  // For SELECT_FILTERED an accepted filter is left as it is, and only a refusal goes on to the
  // fallback. Entry 0 has to stand for SELECT_ALL, or combo and filter would disagree.
  if (code == SELECT_FILTERED && !select(code)) {
    combo->SetCurSel(0);
    select(SELECT_ALL);
  } else if (code != SELECT_FILTERED) {
    select(code);
  }
}

void CFundraiserTableDlg::ApplyIncludes() {
  // The boxes are read first because the code below goes by the members; the closing
  // UpdateData(FALSE) then shows a patrol box that was cleared.
  UpdateData(TRUE);
  // A kind left out has its filter off and its combo back at the start.
  if (!m_scouts) {
    m_groupByPatrol = 0;
    static_cast<CComboBox*>(GetDlgItem(IDC_SCOUT_SELECTION))->SetCurSel(0);
    ScoutFilter.Select(SELECT_ALL);
  }
  if (!m_adults) {
    static_cast<CComboBox*>(GetDlgItem(IDC_ADULT_SELECTION))->SetCurSel(0);
    AdultFilter.Select(SELECT_ALL);
  }
  GetDlgItem(IDC_SCOUT_SELECTION)->EnableWindow(m_scouts);
  GetDlgItem(IDC_GROUP_BY_PATROL)->EnableWindow(m_scouts);
  GetDlgItem(IDC_ADULT_SELECTION)->EnableWindow(m_adults);
  UpdateData(FALSE);
}

BOOL CFundraiserTableDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && (id == IDC_SCOUT_SELECTION || id == IDC_ADULT_SELECTION)) {
    ApplySelection(id, id == IDC_ADULT_SELECTION);
    return TRUE;
  }
  const BOOL handled = CReportDialog::OnCommand(wParam, lParam);
  if (code == BN_CLICKED && (id == IDC_INCLUDE_SCOUTS || id == IDC_INCLUDE_ADULTS)) ApplyIncludes();
  return handled;
}

bool CFundraiserTableDlg::ValidateChoices() {
  if (!m_scouts && !m_adults) {
    Message("No members (scouts/adults) selected for report.", "Info");
    return false;
  }
  return ChosenFundraiser(*static_cast<CListBox*>(GetDlgItem(IDC_FUNDRAISERS)), m_fundraiser);
}

FUND_TABLE_CHOICES CFundraiserTableDlg::Choices() const {
  // Fields that belong to just one of the reports, such as phone or zeroSales, keep their defaults
  // here.
  FUND_TABLE_CHOICES c;
  c.fundraiser = m_fundraiser;
  c.scouts = m_scouts != 0;
  c.groupByPatrol = m_groupByPatrol != 0;
  c.adults = m_adults != 0;
  c.vertical = m_heading == 0;
  return c;
}
