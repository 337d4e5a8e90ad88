/*
 * Edits one fundraiser definition, held in a fixed slot, and picks that slot beforehand.
 * EditFundraisers lets the user choose a defined slot or takes the first free one, then opens the
 * dialog on it. Members mirror the controls through UpdateData; OnOK validates them, has Entered
 * build a definition and saves it. m_modified records that something changed so that OnCancel can
 * offer to save, and m_loading keeps the dialog's own writes from counting as changes.
 */
#include "program/activities/fundraiser_dlg.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/selection_dialog.h"
#include "library/foundation/string_utils.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_NAME = 2097, IDC_WHOLESALE_PRICING = 3357, IDC_ALLOW_RETURNS = 1111, IDC_IN_PROGRESS = 1428;
constexpr int IDC_REMARKS = 2411, IDC_DELETE = 1497, IDC_ERASE_SALES = 1613, IDC_HELP_TOPIC = 16000;
// The ids do not run in line order: the third line is 1880 and the eleventh 1870. A line's
// controls are therefore found by index, and the three tables must keep the same order.
constexpr int kItemIds[FUND_LINES] = {1868, 1869, 1880, 1888, 1895, 1896, 1897, 1898, 1899, 1900, 1870, 1871,
                                      1872, 1873, 1874, 1875, 1876, 1877, 1878, 1879, 1881, 1882, 1883, 1884};
constexpr int kWholesaleIds[FUND_LINES] = {1381, 1382, 1393, 1398, 1399, 1400, 1401, 1402, 1403, 1404, 1383, 1384,
                                           1385, 1386, 1387, 1388, 1389, 1390, 1391, 1392, 1394, 1395, 1396, 1397};
constexpr int kRetailIds[FUND_LINES] = {2345, 2346, 2357, 2362, 2363, 2364, 2365, 2366, 2367, 2368, 2347, 2348,
                                        2349, 2350, 2351, 2352, 2353, 2354, 2355, 2356, 2358, 2359, 2360, 2361};
constexpr int kNameChars = 29, kItemChars = 20, kRemarksChars = 79, kMaxPrice = 999999;

}  // namespace

BEGIN_MESSAGE_MAP(CFundraiserDlg, CDialog)
  ON_BN_CLICKED(IDC_WHOLESALE_PRICING, OnWholesalePricing)
  ON_BN_CLICKED(IDC_ALLOW_RETURNS, OnAllowReturns)
  ON_BN_CLICKED(IDC_IN_PROGRESS, OnInProgress)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_ERASE_SALES, OnEraseSales)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CFundraiserDlg::CFundraiserDlg(int slot, CWnd* parent) : CDialog(IDD, parent), m_slot(slot) {}

// Runs in both directions, so any UpdateData(TRUE) replaces every member below with what its
// control holds. Values set in members alone are lost unless UpdateData(FALSE) shows them first.
void CFundraiserDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NAME, m_name);
  DDX_Text(pDX, IDC_REMARKS, m_remarks);
  DDX_Check(pDX, IDC_WHOLESALE_PRICING, m_wholesalePricing);
  DDX_Check(pDX, IDC_ALLOW_RETURNS, m_allowReturns);
  DDX_Check(pDX, IDC_IN_PROGRESS, m_inProgress);
  for (int line = 0; line < FUND_LINES; ++line) {
    DDX_Text(pDX, kItemIds[line], m_items[line]);
    DDX_EditBox(pDX, m_wholesaleBoxes[line], m_wholesale[line]);
    DDX_EditBox(pDX, m_retailBoxes[line], m_retail[line]);
  }
}

BOOL CFundraiserDlg::OnInitDialog() {
  // Filling an edit control sends EN_CHANGE just as typing does, so the flag stays up until the
  // form is complete.
  m_loading = true;
  CDialog::OnInitDialog();
  for (int line = 0; line < FUND_LINES; ++line) {
    m_wholesaleBoxes[line].SubclassEdit(kWholesaleIds[line], this, CEditBox::kNumber, 0, kMaxPrice, 2, "$", "");
    m_retailBoxes[line].SubclassEdit(kRetailIds[line], this, CEditBox::kNumber, 0, kMaxPrice, 2, "$", "");
    static_cast<CEdit*>(GetDlgItem(kItemIds[line]))->LimitText(kItemChars);
  }
  static_cast<CEdit*>(GetDlgItem(IDC_NAME))->LimitText(kNameChars);
  static_cast<CEdit*>(GetDlgItem(IDC_REMARKS))->LimitText(kRemarksChars);

  const FUNDRAISER_DEFINITION& entry = Fundraiser(m_slot);
  m_name = FieldText(entry.Name);
  m_remarks = FieldText(entry.Remarks);
  m_wholesalePricing = entry.WholesalePricing ? TRUE : FALSE;
  m_allowReturns = entry.AllowReturns ? TRUE : FALSE;
  // Being in progress is not part of the definition: UserList holds one slot number for it, so at
  // most one fundraiser has the mark.
  m_inProgress = UserList.FundraiserInProgress == m_slot ? TRUE : FALSE;
  for (int line = 0; line < FUND_LINES; ++line) {
    m_items[line] = FieldText(entry.Item[line]);
    m_wholesale[line] = entry.Wholesale[line];
    m_retail[line] = entry.Retail[line];
  }
  // The controls must be filled before ApplyWholesalePricing, which begins by reading them back;
  // the other way round it would replace the loaded values with empty ones.
  UpdateData(FALSE);
  ApplyWholesalePricing();
  if (!ConfirmDataChange(ACCESS_FUNDRAISERS, false)) {
    SetDlgItemText(IDOK, "Locked");
    // Delete and Erase Sales are greyed along with OK because they act at once, without passing
    // through OnOK and its lock check.
    for (int id : {static_cast<int>(IDOK), IDC_DELETE, IDC_ERASE_SALES}) GetDlgItem(id)->EnableWindow(FALSE);
  }
  m_loading = false;
  m_modified = false;
  return TRUE;
}

// Every typed change of an entry marks the fundraiser modified.
BOOL CFundraiserDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_CHANGE && !m_loading) m_modified = true;
  return CDialog::OnCommand(wParam, lParam);
}

// Switching wholesale pricing off sets every wholesale price to 0 in the form, and ticking it
// again does not bring them back. The stored prices stay until the form is saved. It reads the
// controls first so that unsaved typing in the other fields survives the refresh.
void CFundraiserDlg::ApplyWholesalePricing() {
  UpdateData(TRUE);
  if (!m_wholesalePricing) m_wholesale.fill(0);
  UpdateData(FALSE);
  for (CEditBox& box : m_wholesaleBoxes) box.EnableWindow(m_wholesalePricing);
}

void CFundraiserDlg::OnWholesalePricing() {
  ApplyWholesalePricing();
  m_modified = true;
}

void CFundraiserDlg::OnAllowReturns() {
  UpdateData(TRUE);
  // Returns stay allowed only if the note is accepted; otherwise the member and the check box are
  // both put back. CheckDlgButton sends no click, so this handler is not entered again.
  if (m_allowReturns && !ShowFeatureNote(NOTE_FUNDRAISER_RETURNS, true)) {
    m_allowReturns = FALSE;
    CheckDlgButton(IDC_ALLOW_RETURNS, BST_UNCHECKED);
  }
  m_modified = true;
}

void CFundraiserDlg::OnInProgress() {
  // The button is asked directly; m_inProgress itself is brought up to date by the UpdateData in
  // Validate.
  if (IsDlgButtonChecked(IDC_IN_PROGRESS)) ShowFeatureNote(NOTE_FUNDRAISER_IN_PROGRESS, false);
  m_modified = true;
}

// Leaves the members matching the controls when it succeeds, which Entered and OnOK depend on.
bool CFundraiserDlg::Validate() {
  if (MissingField("Fundraiser Name", *static_cast<CEdit*>(GetDlgItem(IDC_NAME)), false)) return false;
  UpdateData(TRUE);
  for (int f = 0; f < FUNDRAISERS; ++f) {
    // The fundraiser's own slot is skipped, or saving under an unchanged name would be refused.
    // The match is exact, so names that differ only in case count as different.
    if (f == m_slot || std::strcmp(Fundraiser(f).Name, m_name) != 0) continue;
    Message("There is already a fundraiser with this name.", "Info");
    GetDlgItem(IDC_NAME)->SetFocus();
    return false;
  }
  for (int line = 0; line < FUND_LINES; ++line)
    if (!m_wholesaleBoxes[line].Valid("amount", false) || !m_retailBoxes[line].Valid("amount", false)) return false;
  // Reads the form once more after the boxes have run their checks, so that what is saved is what
  // they hold now.
  UpdateData(TRUE);
  return true;
}

FUNDRAISER_DEFINITION CFundraiserDlg::Entered() const {
  // Starts from the stored definition, so anything in it that the dialog does not edit is kept.
  FUNDRAISER_DEFINITION entry = Fundraiser(m_slot);
  CopyText(entry.Name, m_name);
  CopyText(entry.Remarks, m_remarks);
  entry.WholesalePricing = m_wholesalePricing ? 1 : 0;
  entry.AllowReturns = m_allowReturns ? 1 : 0;
  for (int line = 0; line < FUND_LINES; ++line) {
    CopyText(entry.Item[line], RemoveChars(m_items[line], " ", " "));
    // Prices count only on a line with a product name. If a name is emptied while its retail price
    // still shows 500, the line is stored with 0 for both prices.
    const bool named = entry.Item[line][0] != 0;
    entry.Wholesale[line] = named ? m_wholesale[line] : 0;
    entry.Retail[line] = named ? m_retail[line] : 0;
  }
  return entry;
}

void CFundraiserDlg::OnOK() {
  // A locked area is never written, however OK was reached.
  if (!ConfirmDataChange(ACCESS_FUNDRAISERS, false) || !Validate()) return;
  // A failed save leaves the dialog open with the entries still in it.
  if (!SaveFundraiser(m_slot, Entered(), m_inProgress != FALSE)) return;
  EndDialog(IDOK);
}

void CFundraiserDlg::OnCancel() {
  // An agreed save goes the whole way through OnOK, so a form that fails its checks keeps the
  // dialog open. Without agreement the changes are dropped.
  if (m_modified && ConfirmDataChange(ACCESS_FUNDRAISERS, true)) {
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CFundraiserDlg::OnDelete() {
  if (!OKCancel("This procedure will remove this type of fundraiser and will erase all sales currently in the "
                "database associated with it. You may wish to print any reports pertaining to existing data before "
                "performing this operation.\n\nTo proceed without printing, click OK.",
                "Delete Fundraiser", false))
    return;
  CWaitCursor wait;
  // Ends the dialog directly rather than through OnOK, which would write the definition back into
  // the slot just deleted.
  if (DeleteFundraiser(m_slot)) EndDialog(IDOK);
}

void CFundraiserDlg::OnEraseSales() {
  if (!OKCancel("This procedure will erase all sales currently in the database associated with this type of "
                "fundraiser. You may wish to print any reports pertaining to existing data before performing this "
                "operation.\n\nTo proceed without printing, click OK.",
                "Erase Sales", false))
    return;
  CWaitCursor wait;
  // The dialog stays open, and unsaved edits of the definition remain pending.
  EraseFundraiserSales(m_slot);
}

void CFundraiserDlg::OnHelp() { ViewHelp("09.01"); }

void EditFundraisers() {
  const int defined = DefinedFundraisers();
  CString items;
  // The slot number follows the name after two tabs and comes back as m_SelectedItem. It cannot be
  // taken from the row: with slots 0 and 2 defined, the second row stands for slot 2.
  for (int f = 0; f < FUNDRAISERS; ++f)
    if (FundraiserDefined(f)) items.AppendFormat("%s\t\t%d\n", FieldText(Fundraiser(f).Name).GetString(), f);
  CGetSelection select("Create/Edit Fundraiser", items, defined, "fundraiser", "Select", "Create New", true);
  select.m_UpperText = "\nSelect fundraiser";
  // A full list disables Create New: say why and what frees a place.
  if (defined >= FUNDRAISERS)
    select.m_LowerText.Format("(max %d: delete one to create a new one)", FUNDRAISERS);
  else
    select.m_LowerText.Format("(max %d)", FUNDRAISERS);
  select.m_ShowCancel = true;
  select.m_SortedFrom = -1;
  // Create New while there is room; Select while there is a fundraiser.
  select.m_CancelLow = -1;
  select.m_CancelHigh = FUNDRAISERS;
  select.m_OKLow = 0;
  select.m_OKHigh = FUNDRAISERS + 1;
  const int chosen = static_cast<int>(select.DoModal());
  int slot = -1;
  if (chosen == IDOK) {
    slot = select.m_SelectedItem;
  } else if (chosen == CGetSelection::IDSECOND) {
    // Takes the lowest free slot: with 0 and 2 defined, a new fundraiser goes into 1.
    for (int f = 0; f < FUNDRAISERS && slot < 0; ++f)
      if (!FundraiserDefined(f)) slot = f;
  }
  // Covers a cancelled choice and a search without a free slot, which both leave slot at -1.
  if (slot < 0 || slot >= FUNDRAISERS) return;
  CFundraiserDlg dialog(slot, nullptr);
  dialog.DoModal();
}
