/*
 * Records what members ordered, returned and paid for one fundraiser. The first dialog sets the
 * adult or Scout filter, lists those who pass it and stores the chosen member in the index's
 * Current; the second shows that member's sheet and can move to others without closing. Both share
 * the filters and Current, so the sheet steps through the same selection and the list afterwards
 * follows to the last member shown. Each sheet is read by LoadMember and written by Save, and a
 * move must finish with the old member before Current changes.
 */
#include "program/activities/fundraiser_sales_dlg.h"

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_DISPLAY = 1508, IDC_MEMBERS = 2068, IDC_FUNDRAISERS = 1683, IDC_HELP_TOPIC = 16000;
constexpr int IDC_MEMBER = 1962, IDC_PREVIOUS = 2344, IDC_NEXT = 2103;
constexpr int IDC_TOTAL_PAID = 3129, IDC_TOTAL_DUE = 3128, IDC_BALANCE = 2916, IDC_PRIZE = 1374, IDC_REMARKS = 2411;
// These ids do not run in line order (the third line is 2798, the eleventh 2746), so a control is
// found by its index here and IndexOf turns an id back into a line.
constexpr int kNameIds[FUND_LINES] = {2743, 2745, 2798, 2846, 2890, 2891, 2892, 2893, 2894, 2895, 2746, 2756,
                                      2767, 2778, 2789, 2793, 2794, 2795, 2796, 2797, 2799, 2809, 2820, 2831};
constexpr int kOrderedIds[FUND_LINES] = {2525, 2526, 2537, 2542, 2543, 2544, 2545, 2546, 2547, 2548, 2527, 2528,
                                         2529, 2530, 2531, 2532, 2533, 2534, 2535, 2536, 2538, 2539, 2540, 2541};
constexpr int kReturnedIds[FUND_LINES] = {2489, 2490, 2501, 2506, 2507, 2508, 2509, 2510, 2511, 2512, 2491, 2492,
                                          2493, 2494, 2495, 2496, 2497, 2498, 2499, 2500, 2502, 2503, 2504, 2505};
constexpr int kOrderedSpin = 4001, kReturnedSpin = 4101;
constexpr int kDateIds[FUND_PAYMENTS] = {1457, 1458, 1469, 1478, 1479};
constexpr int kAmountIds[FUND_PAYMENTS] = {2244, 2246, 2247, 2248, 2249};
constexpr int kMaxQuantity = 9999, kMaxPayment = 999999, kTextChars = 79;

template <size_t N>
int IndexOf(const int (&ids)[N], int id) {
  for (size_t i = 0; i < N; ++i)
    if (ids[i] == id) return static_cast<int>(i);
  return -1;
}

// The member filter's own code for a "Display:" entry.
int FilterCode(int display) {
  switch (display) {
    case FUND_ALL_ADULTS:
    case FUND_ALL_SCOUTS: return SELECT_ALL;
    case FUND_ADULT_LEADERS: return 0;
    case FUND_ADULTS_FILTERED:
    case FUND_SCOUTS_FILTERED: return SELECT_FILTERED;
    default: return display;
  }
}

// Takes an index position, counted from 1, and looks up the record behind it. The answer depends
// on the last Select made on the filter, so that must come first.
bool Passes(bool adults, int position) {
  return adults ? AdultFilter.Passes(AdultIndex.Order[position], false)
                : ScoutFilter.Passes(ScoutIndex.Order[position], false);
}

// The members of the kind that pass its filter, in index order, with their
// index position as item data.
template <class Box>
void FillWithMembers(Box& box, bool adults) {
  box.ResetContent();
  const int count = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  for (int p = 1; p <= count; ++p) {
    if (!Passes(adults, p)) continue;
    const CString name =
        adults ? AdultIndex.GetName(AdultIndex.Order[p], false) : ScoutIndex.GetName(ScoutIndex.Order[p], false);
    // AddString returns the row the name really landed in, which in a sorted box need not be the
    // last. The position is stored because rows skip those filtered out: if positions 1, 4 and 7
    // pass, three rows carry 1, 4 and 7.
    box.SetItemData(box.AddString(name), static_cast<DWORD_PTR>(p));
  }
}

void AddDisplay(CComboBox& box, const char* text, int code) {
  // Going through intptr_t keeps the sign of a code, and DisplayCode converts it back the same
  // way.
  box.SetItemData(box.AddString(text), static_cast<DWORD_PTR>(static_cast<intptr_t>(code)));
}

}  // namespace

// ---- the choice of members and fundraiser ----

BEGIN_MESSAGE_MAP(CFundraiserSalesDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_DISPLAY, OnDisplayChanged)
  ON_LBN_DBLCLK(IDC_MEMBERS, OnOK)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CFundraiserSalesDlg::CFundraiserSalesDlg(CWnd* parent) : CDialog(IDD, parent) {}

void FundraiserSalesAndPayments() {
  CFundraiserSalesDlg dialog(nullptr);
  dialog.DoModal();
}

CComboBox& CFundraiserSalesDlg::Display() const { return *static_cast<CComboBox*>(GetDlgItem(IDC_DISPLAY)); }
CListBox& CFundraiserSalesDlg::Members() const { return *static_cast<CListBox*>(GetDlgItem(IDC_MEMBERS)); }
CListBox& CFundraiserSalesDlg::Fundraisers() const { return *static_cast<CListBox*>(GetDlgItem(IDC_FUNDRAISERS)); }

BOOL CFundraiserSalesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CComboBox& display = Display();
  AddDisplay(display, "All Adults", FUND_ALL_ADULTS);
  AddDisplay(display, "Adult Leaders", FUND_ADULT_LEADERS);
  AddDisplay(display, "Adult Filtered Selection", FUND_ADULTS_FILTERED);
  AddDisplay(display, "All Scouts", FUND_ALL_SCOUTS);
  // Unnamed patrols get no entry; the others keep their index as code, so gaps do no harm.
  for (int patrol = 0; patrol < FILTER_PATROLS; ++patrol)
    if (UnitInfo.PatrolName[patrol][0]) AddDisplay(display, FieldText(UnitInfo.PatrolName[patrol]), patrol);
  AddDisplay(display, "Scout Filtered Selection", FUND_SCOUTS_FILTERED);
  SelectItemData(display, static_cast<UINT>(FUND_ALL_SCOUTS), true);
  // Choosing an entry from code sends no CBN_SELCHANGE, so the handler is called by hand to set
  // the filter and fill the list.
  OnDisplayChanged();

  CListBox& list = Fundraisers();
  for (int f = 0; f < FUNDRAISERS; ++f)
    if (FundraiserDefined(f)) list.SetItemData(list.AddString(FieldText(Fundraiser(f).Name)), static_cast<DWORD_PTR>(f));
  // Offers the fundraiser in progress as the ready choice.
  SelectItemData(list, static_cast<UINT>(UserList.FundraiserInProgress), false);
  return TRUE;
}

// With nothing selected it answers all Scouts, so callers always get a usable code.
int CFundraiserSalesDlg::DisplayCode() const {
  const int item = Display().GetCurSel();
  return item < 0 ? FUND_ALL_SCOUTS : static_cast<int>(static_cast<intptr_t>(Display().GetItemData(item)));
}

void CFundraiserSalesDlg::OnDisplayChanged() {
  const int code = DisplayCode();
  const bool adults = FundDisplayAdults(code);
  // Select must run before FillMembers, whose Passes calls read the filter it sets.
  const int active = adults ? AdultFilter.Select(FilterCode(code)) : ScoutFilter.Select(FilterCode(code));
  // A cancelled filter dialog falls back to everyone of the kind.
  if (FilterCode(code) == SELECT_FILTERED && !active) {
    const int fallback = adults ? FUND_ALL_ADULTS : FUND_ALL_SCOUTS;
    // The combo box has to move as well, because FillMembers asks it again whether adults or
    // Scouts are wanted.
    SelectItemData(Display(), static_cast<UINT>(fallback), true);
    (adults ? AdultFilter.Select(SELECT_ALL) : ScoutFilter.Select(SELECT_ALL));
  }
  FillMembers();
}

void CFundraiserSalesDlg::FillMembers() {
  CListBox& list = Members();
  FillWithMembers(list, FundDisplayAdults(DisplayCode()));
  // On an empty list this selects nothing, and OnOK then stops at its member check.
  list.SetCurSel(0);
}

// Also runs on a double click in the member list. It opens the sheet without ending this dialog,
// so several members or fundraisers can be done in one visit.
void CFundraiserSalesDlg::OnOK() {
  if (NoneSelected("Member", Members()) || NoneSelected("Fundraiser", Fundraisers())) return;
  const int code = DisplayCode();
  const bool adults = FundDisplayAdults(code);
  // A reference to the index's own Current: the sheet finds its member through it and changes it
  // when moving on. After DoModal it therefore names the last member shown, whom the list then
  // selects.
  int& current = adults ? AdultIndex.Current : ScoutIndex.Current;
  current = static_cast<int>(Members().GetItemData(Members().GetCurSel()));
  const int fundraiser = static_cast<int>(Fundraisers().GetItemData(Fundraisers().GetCurSel()));
  CFundraiserSalesGridDlg sheet(fundraiser, adults, code, this);
  sheet.DoModal();
  SelectItemData(Members(), static_cast<UINT>(current), false);
}

void CFundraiserSalesDlg::OnHelp() { ViewHelp("09.02"); }

// ---- one member's sheet ----

BEGIN_MESSAGE_MAP(CFundraiserSalesGridDlg, CDialog)
  ON_WM_VSCROLL()
  ON_CBN_SELCHANGE(IDC_MEMBER, OnMemberChosen)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CFundraiserSalesGridDlg::CFundraiserSalesGridDlg(int fundraiser, bool adults, int selection, CWnd* parent)
    : CDialog(IDD, parent), m_fundraiser(fundraiser), m_adults(adults), m_selection(selection) {}

// The sheet keeps no member of its own. These three pick the fund buffer, current position and
// record by m_adults, so assigning to Position() also changes what Slot() answers.
CFund& CFundraiserSalesGridDlg::Fund() const { return m_adults ? AdultFund : ScoutFund; }
int& CFundraiserSalesGridDlg::Position() const { return m_adults ? AdultIndex.Current : ScoutIndex.Current; }
int CFundraiserSalesGridDlg::Slot() const { return m_adults ? AdultIndex.CurRec() : ScoutIndex.CurRec(); }

void CFundraiserSalesGridDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int line = 0; line < FUND_LINES; ++line) {
    DDX_EditBox(pDX, m_orderedBoxes[line], m_ordered[line]);
    DDX_EditBox(pDX, m_returnedBoxes[line], m_returned[line]);
  }
  for (int i = 0; i < FUND_PAYMENTS; ++i) {
    DDX_Date(pDX, m_dateBoxes[i], m_dates[i]);
    DDX_EditBox(pDX, m_amountBoxes[i], m_amounts[i]);
  }
  DDX_Text(pDX, IDC_REMARKS, m_remarks);
  DDX_Text(pDX, IDC_PRIZE, m_prize);
  DDX_Text(pDX, IDC_TOTAL_DUE, m_totalDue);
  DDX_Text(pDX, IDC_TOTAL_PAID, m_totalPaid);
  DDX_Text(pDX, IDC_BALANCE, m_balance);
}

BOOL CFundraiserSalesGridDlg::OnInitDialog() {
  // Stays set until LoadMember clears it at its end, so setting up the controls does not count as
  // an edit.
  m_loading = true;
  CDialog::OnInitDialog();
  const FUNDRAISER_DEFINITION& entry = Fundraiser(m_fundraiser);
  for (int line = 0; line < FUND_LINES; ++line) {
    m_orderedBoxes[line].SubclassEdit(kOrderedIds[line], this, CEditBox::kNumber, 0, kMaxQuantity, 0, "", "");
    m_returnedBoxes[line].SubclassEdit(kReturnedIds[line], this, CEditBox::kNumber, 0, kMaxQuantity, 0, "", "");
    // Only the ordered arrows get a fixed range; the range of the returned arrows depends on the
    // quantity ordered and is set in Recompute.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kOrderedSpin + line))->SetRange32(0, kMaxQuantity);
    const bool named = entry.Item[line][0] != 0;
    SetDlgItemText(kNameIds[line], FieldText(entry.Item[line]));
    // A line without a product name takes no entries, and returns also need the fundraiser to
    // allow them. Box and arrows are switched together so that neither can change a closed line.
    for (int id : {kOrderedIds[line], kOrderedSpin + line}) GetDlgItem(id)->EnableWindow(named);
    for (int id : {kReturnedIds[line], kReturnedSpin + line})
      GetDlgItem(id)->EnableWindow(named && entry.AllowReturns);
  }
  for (int i = 0; i < FUND_PAYMENTS; ++i) {
    m_dateBoxes[i].SubclassEdit(kDateIds[i], this, "", false);
    m_amountBoxes[i].SubclassEdit(kAmountIds[i], this, CEditBox::kNumber, 0, kMaxPayment, 2, "$", "");
  }
  for (int id : {IDC_REMARKS, IDC_PRIZE}) static_cast<CEdit*>(GetDlgItem(id))->LimitText(kTextChars);
  // The combo box must be filled before LoadMember, which selects the current member in it by
  // position.
  FillWithMembers(*static_cast<CComboBox*>(GetDlgItem(IDC_MEMBER)), m_adults);
  if (!ConfirmDataChange(ACCESS_FUNDRAISERS, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  LoadMember();
  return TRUE;
}

// Reads the current member's record into the shared buffer and shows this fundraiser's part of it.
// It also ends a move begun by MoveTo by clearing m_switching.
void CFundraiserSalesGridDlg::LoadMember() {
  m_loading = true;
  const int slot = Slot();
  Fund().Read(slot);
  SelectItemData(*static_cast<CComboBox*>(GetDlgItem(IDC_MEMBER)), static_cast<UINT>(Position()), false);
  const int f = m_fundraiser;
  for (int line = 0; line < FUND_LINES; ++line) {
    m_ordered[line] = Fund().Ordered[f][line];
    m_returned[line] = Fund().Returned[f][line];
  }
  for (int i = 0; i < FUND_PAYMENTS; ++i) {
    m_dates[i] = FieldText(Fund().PaymentDate[f][i]);
    m_amounts[i] = Fund().PaymentAmount[f][i];
  }
  m_remarks = FieldText(Fund().Remarks[f]);
  m_prize = FieldText(Fund().Prize[f]);
  SetWindowText(m_adults ? FormatAdultSelectionTitle("Adult Fundraiser Sales", slot, FilterCode(m_selection))
                         : FormatScoutSelectionTitle("Scout Fundraiser Sales", slot, FilterCode(m_selection)));
  m_modified = false;
  m_switching = false;
  // Must come before Recompute, which starts by reading the controls and would otherwise put the
  // previous member's figures back into the arrays.
  UpdateData(FALSE);
  Recompute();
  m_loading = false;
}

void CFundraiserSalesGridDlg::Recompute() {
  // The flag is restored rather than cleared, so a call from within LoadMember does not end the
  // loading early.
  const bool loading = m_loading;
  m_loading = true;
  UpdateData(TRUE);
  for (int line = 0; line < FUND_LINES; ++line) {
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kReturnedSpin + line));
    // With 12 ordered, the arrows run from 0 to 12. This limits the arrows only; a larger typed
    // number is caught in Save.
    spin->SetRange32(0, m_ordered[line]);
  }
  ShowTotals();
  // When an ordered quantity has the focus its whole text is selected, so the next digit typed
  // replaces it.
  if (CWnd* focus = GetFocus(); focus && IndexOf(kOrderedIds, focus->GetDlgCtrlID()) >= 0)
    static_cast<CEdit*>(focus)->SetSel(0, -1);
  m_loading = loading;
}

void CFundraiserSalesGridDlg::ShowTotals() {
  const bool loading = m_loading;
  m_loading = true;
  UpdateData(TRUE);
  // The amount due comes from the definition's prices and the quantities on the form, saved or
  // not. With 5000 due and payments of 3000 and 500, the balance is 1500; it turns negative when
  // more was paid than is due.
  const int due = TotalDue(Fundraiser(m_fundraiser), m_ordered.data(), m_returned.data());
  int paid = 0;
  for (int amount : m_amounts) paid += amount;
  m_totalDue = CCash.Display(due, true);
  m_totalPaid = CCash.Display(paid, true);
  m_balance = CCash.Display(due - paid, true);
  // Writes just the three totals instead of calling UpdateData(FALSE), which would rewrite the
  // boxes the user is working in.
  for (auto [id, text] : {std::pair{IDC_TOTAL_DUE, &m_totalDue}, std::pair{IDC_TOTAL_PAID, &m_totalPaid},
                          std::pair{IDC_BALANCE, &m_balance}})
    SetDlgItemText(id, *text);
  m_loading = loading;
}

BOOL CFundraiserSalesGridDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  const BOOL handled = CDialog::OnCommand(wParam, lParam);
  const bool quantity = IndexOf(kOrderedIds, id) >= 0 || IndexOf(kReturnedIds, id) >= 0;
  const bool amount = IndexOf(kAmountIds, id) >= 0;
  // Changes made while loading are the sheet's own and do not mark it modified.
  if (code == EN_CHANGE && !m_loading && (quantity || amount || IndexOf(kDateIds, id) >= 0)) m_modified = true;
  // Figures are refreshed on leaving a box, not at each keystroke. Quantities need the full
  // Recompute because they also set the arrow ranges; a payment changes only the totals.
  if (code == EN_KILLFOCUS && quantity) Recompute();
  if (code == EN_KILLFOCUS && amount) ShowTotals();
  return handled;
}

// Spin buttons report their clicks as scroll messages, so a quantity changed by arrow is noted and
// totalled here without waiting for the box to lose the focus.
void CFundraiserSalesGridDlg::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  CDialog::OnVScroll(code, position, bar);
  if (!m_loading) m_modified = true;
  Recompute();
}

// All checks come before the fund buffer is touched, so a refused form leaves the record in memory
// as it was read. False means the sheet has to stay on this member.
bool CFundraiserSalesGridDlg::Save() {
  // Takes in a box that still has the focus, as when Enter is pressed in it, so the comparison
  // below uses current quantities.
  Recompute();
  for (int line = 0; line < FUND_LINES; ++line)
    if (!m_orderedBoxes[line].Valid("Quantity ordered", false)) return false;
  for (int line = 0; line < FUND_LINES; ++line) {
    if (!m_returnedBoxes[line].Valid("Quantity returned", false)) return false;
    // The box keeps what was typed, so an ordered quantity lowered below it
    // is caught here rather than silently changing the returns.
    if (m_returned[line] > m_ordered[line]) {
      CString high;
      high.Format("%d", m_ordered[line]);
      OutOfBounds("Quantity returned", "0", high);
      m_returnedBoxes[line].SetFocus();
      return false;
    }
  }
  for (int i = 0; i < FUND_PAYMENTS; ++i)
    if (!m_dateBoxes[i].Valid(nullptr)) return false;
  for (int i = 0; i < FUND_PAYMENTS; ++i)
    if (!m_amountBoxes[i].Valid("Payment", false)) return false;
  UpdateData(TRUE);
  const int f = m_fundraiser;
  // The buffer still holds the whole record LoadMember read. Only this fundraiser's part is
  // replaced, and the member's other fundraisers are written back as they were.
  CFund& fund = Fund();
  for (int line = 0; line < FUND_LINES; ++line) {
    fund.Ordered[f][line] = m_ordered[line];
    fund.Returned[f][line] = m_returned[line];
  }
  for (int i = 0; i < FUND_PAYMENTS; ++i) {
    CopyText(fund.PaymentDate[f][i], m_dates[i]);
    fund.PaymentAmount[f][i] = m_amounts[i];
  }
  CopyText(fund.Remarks[f], m_remarks);
  CopyText(fund.Prize[f], m_prize);
  // A failed write returns with m_modified still set, so leaving the sheet offers to save again.
  if (!fund.Write(Slot())) return false;
  m_modified = false;
  return true;
}

void CFundraiserSalesGridDlg::OnOK() {
  // A locked area is never written, however OK was reached.
  if (!ConfirmDataChange(ACCESS_FUNDRAISERS, false) || !Save()) return;
  if (!m_switching) EndDialog(IDOK);
}

// Called both to close the sheet and to move to another member; m_switching tells them apart and
// keeps the dialog open for a move. False means that an agreed save failed and nothing may move.
// Edits not agreed to are dropped.
bool CFundraiserSalesGridDlg::Leave() {
  if (m_modified && ConfirmDataChange(ACCESS_FUNDRAISERS, true) && !Save()) return false;
  if (!m_switching) EndDialog(IDCANCEL);
  return true;
}

void CFundraiserSalesGridDlg::OnCancel() { Leave(); }

// The step runs only after Leave, because Save writes to Slot(), which follows the current
// position. Moving first would store the old member's figures under the new one.
void CFundraiserSalesGridDlg::MoveTo(const std::function<void()>& step) {
  m_switching = true;
  if (!Leave()) {
    m_switching = false;
    // The combo box may already show the member just picked, so it is set back to the one still on
    // the sheet.
    SelectItemData(*static_cast<CComboBox*>(GetDlgItem(IDC_MEMBER)), static_cast<UINT>(Position()), false);
    return;
  }
  step();
  LoadMember();
}

void CFundraiserSalesGridDlg::OnMemberChosen() {
  auto& combo = *static_cast<CComboBox*>(GetDlgItem(IDC_MEMBER));
  const int item = combo.GetCurSel();
  if (item < 0) return;
  // The row's item data is the index position; the row number itself would be wrong whenever the
  // filter leaves members out.
  const int chosen = static_cast<int>(combo.GetItemData(item));
  MoveTo([&] { Position() = chosen; });
}

// Position() is handed over for StepToMember to work on, with Passes as the test, so stepping
// keeps to the selection made in the first dialog. If the position does not change, LoadMember
// simply shows the same member again.
void CFundraiserSalesGridDlg::Step(bool forward) {
  MoveTo([this, forward] {
    const bool adults = m_adults;
    StepToMember(adults ? "Adult" : "Scout", Position(), adults ? AdultIndex.Listed() : ScoutIndex.Listed(), forward,
                 [adults](int p) { return Passes(adults, p); });
  });
}

void CFundraiserSalesGridDlg::OnPrevious() { Step(false); }
void CFundraiserSalesGridDlg::OnNext() { Step(true); }

void CFundraiserSalesGridDlg::OnHelp() { ViewHelp("09.02"); }
