/*
 * Edits the amounts members bring from before, working directly on the shared ActivityTotals
 * record. The radio buttons and the category list lead to OnSelectionChanged, which settles m_kind
 * and m_nights and refills the member list. Prior turns those two settings into one stored number,
 * and both the list and OnApply go through it, so what is shown is what gets changed. Because
 * changes land in the shared record at once, leaving the dialog has to either write them or read
 * the file again.
 */
#include "program/activities/set_prior_totals_dlg.h"

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_SCOUTS = 1429, IDC_ADULTS = 2392, IDC_TOTAL_NIGHTS = 1237, IDC_CABIN_CAMPING = 1238;
constexpr int IDC_AMOUNT = 1114, IDC_CATEGORIES = 3296, IDC_MEMBERS = 2068, IDC_CATEGORY_GROUP = 3190;
constexpr int IDC_APPLY = 1139, IDC_HELP_TOPIC = 16000;
constexpr int kNameTabStop = 125;
constexpr int kAdults = 1, kCabinCamping = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CSetPriorTotalsDlg, CDialog)
  ON_LBN_SELCHANGE(IDC_CATEGORIES, OnSelectionChanged)
  ON_BN_CLICKED(IDC_SCOUTS, OnSelectionChanged)
  ON_BN_CLICKED(IDC_ADULTS, OnSelectionChanged)
  ON_BN_CLICKED(IDC_TOTAL_NIGHTS, OnSelectionChanged)
  ON_BN_CLICKED(IDC_CABIN_CAMPING, OnSelectionChanged)
  ON_BN_CLICKED(IDC_APPLY, OnApply)
  ON_LBN_DBLCLK(IDC_MEMBERS, OnApply)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CSetPriorTotalsDlg::CSetPriorTotalsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void SetPriorTotals() {
  CSetPriorTotalsDlg dialog(nullptr);
  dialog.DoModal();
}

CListBox& CSetPriorTotalsDlg::Categories() { return *static_cast<CListBox*>(GetDlgItem(IDC_CATEGORIES)); }
CListBox& CSetPriorTotalsDlg::Members() { return *static_cast<CListBox*>(GetDlgItem(IDC_MEMBERS)); }

void CSetPriorTotalsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SCOUTS, m_kind);
  // An m_nights of -1 leaves both camping buttons unchecked.
  DDX_Radio(pDX, IDC_TOTAL_NIGHTS, m_nights);
  DDX_EditBox(pDX, m_amountBox, m_amount);
}

BOOL CSetPriorTotalsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Members().SetTabStops(kNameTabStop);
  m_amountBox.SubclassEdit(IDC_AMOUNT, this, CEditBox::kNumber, 0, 99999, 1, "", "");
  FillCategories();
  UpdateData(FALSE);
  // Needs the category selected by FillCategories, since it fills the member list for that
  // category.
  OnSelectionChanged();
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CSetPriorTotalsDlg::FillCategories() {
  CListBox& list = Categories();
  list.ResetContent();
  for (int i = 0; i < ACTIVITY_CATEGORIES; ++i) {
    if (!ActivityTotals.Category[i][0]) continue;
    const int item = list.AddString(FieldText(ActivityTotals.Category[i]));
    // Blank categories are skipped, so the row is not the category number: with 0 and 2 named and
    // 1 blank, the second entry added carries 2.
    list.SetItemData(item, static_cast<DWORD_PTR>(i));
  }
  list.SetCurSel(0);
}

int CSetPriorTotalsDlg::SelectedCategory() {
  const int item = Categories().GetCurSel();
  return item < 0 ? -1 : static_cast<int>(Categories().GetItemData(item));
}

// Returns a reference, so the same choice serves for reading and for storing. Cabin nights are one
// number per scout and ignore the category, which is right only while m_nights is 1 for Camping
// alone; OnSelectionChanged keeps that rule.
int& CSetPriorTotalsDlg::Prior(int slot, int category) {
  if (m_kind == kAdults) return ActivityTotals.AdultPrior[slot][category];
  if (m_nights == kCabinCamping) return ActivityTotals.PriorCabinNights[slot];
  return ActivityTotals.ScoutPrior[slot][category];
}

void CSetPriorTotalsDlg::OnSelectionChanged() {
  UpdateData(TRUE);
  const int category = SelectedCategory();
  const CString name = category < 0 ? CString() : FieldText(ActivityTotals.Category[category]);
  const bool nights = m_kind != kAdults && name == "Camping";
  CString caption = name;
  if (!nights) {
    // Leaving cabin camping for another category or for adults drops the 1 here; otherwise Prior
    // would go on returning cabin nights for the scouts.
    m_nights = -1;
  } else {
    // On coming back to Camping, the choice starts at total nights.
    if (m_nights < 0) m_nights = 0;
    caption = m_nights == kCabinCamping ? "Camping   (Cabin Camping)" : "Camping   (Total Nights)";
  }
  for (int id : {IDC_TOTAL_NIGHTS, IDC_CABIN_CAMPING}) GetDlgItem(id)->ShowWindow(nights ? SW_SHOW : SW_HIDE);
  SetDlgItemText(IDC_CATEGORY_GROUP, caption);
  UpdateData(FALSE);
  FillMembers();
}

void CSetPriorTotalsDlg::FillMembers() {
  CListBox& list = Members();
  // Keeps the scroll position across the refill, so the list does not jump to the top after each
  // Apply.
  const int top = list.GetTopIndex();
  list.ResetContent();
  const int category = SelectedCategory();
  if (category >= 0) {
    const bool adults = m_kind == kAdults;
    const int count = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
    for (int position = 1; position <= count; ++position) {
      const int slot = adults ? AdultIndex.SlotAt(position) : ScoutIndex.SlotAt(position);
      CString line;
      line.Format("%s\t%s", (adults ? AdultIndex.GetName(slot, false) : ScoutIndex.GetName(slot, false)).GetString(),
                  CMarker.Display(Prior(slot, category), false).GetString());
      // The slot travels with the row, so OnApply finds the right member whatever the row number.
      list.SetItemData(list.AddString(line), static_cast<DWORD_PTR>(slot));
    }
  }
  list.SetTopIndex(top);
}

// The amount replaces the old one and is not added to it: a member with 12 who is given 5 ends
// with 5. Each selected member gets the same amount.
void CSetPriorTotalsDlg::OnApply() {
  UpdateData(TRUE);
  if (NoneSelected("Type", Categories()) || NoneSelected("Members", Members())) return;
  if (!m_amountBox.Valid("Amount", true)) return;
  const int category = SelectedCategory();
  const int amount = m_amountBox.GetValue(m_amount);
  CListBox& list = Members();
  for (int item = 0; item < list.GetCount(); ++item)
    if (list.GetSel(item) > 0) Prior(static_cast<int>(list.GetItemData(item)), category) = amount;
  // Refills the list to show the new amounts, which also drops the member selection.
  OnSelectionChanged();
  m_changed = true;
  m_amountBox.SetFocus();
  // Selects the whole amount, so typing the next one overwrites it.
  m_amountBox.SetSel(0, -1);
}

void CSetPriorTotalsDlg::OnOK() {
  // A locked record is never written, however OK was reached.
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) return;
  // Cabin nights are camping nights too; without a "Camping" category there
  // is no total to raise.
  const int camping = ActivityTotals.FindCategory("Camping");
  if (camping >= 0)
    for (int position = 1; position <= ScoutIndex.Listed(); ++position) {
      const int slot = ScoutIndex.SlotAt(position);
      int& total = ActivityTotals.ScoutPrior[slot][camping];
      // A total of 3 with 5 cabin nights is raised to 5, while a total of 8 stays 8.
      if (total < ActivityTotals.PriorCabinNights[slot]) total = ActivityTotals.PriorCabinNights[slot];
    }
  // A failed write has told the user; the dialog stays open.
  if (!ActivityTotals.Write()) return;
  EndDialog(IDOK);
}

void CSetPriorTotalsDlg::OnCancel() {
  if (m_changed) {
    if (ConfirmDataChange(ACCESS_ACTIVITIES, true)) {
      // OnOK closes the dialog only if the write succeeds; after a failure it stays open with the
      // changes still in memory.
      OnOK();
      return;
    }
    // Brings back the stored amounts, since the record in memory outlives the dialog and still
    // holds what Apply put there.
    ActivityTotals.Read();
  }
  EndDialog(IDCANCEL);
}

void CSetPriorTotalsDlg::OnHelp() { ViewHelp("07.03"); }
