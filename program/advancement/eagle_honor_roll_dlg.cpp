/*
 * Edits the global EagleHonorRoll through a list box. Adding, removing and changing a date alter
 * the roll in memory at once, set m_Changed and rebuild the list through FillList, which also
 * sorts the roll. Each row carries the index of its roll entry as item data, and those indexes
 * hold only until the next sort or removal, so the list must be refilled after either.
 */
#include "program/advancement/eagle_honor_roll_dlg.h"

#include <cstring>

#include "library/foundation/get_date_dlg.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"

namespace {

constexpr int IDC_LAST = 1922, IDC_FIRST = 1651, IDC_DATE = 1456, IDC_ADD = 1016, IDC_REMOVE = 2412;
constexpr int IDC_LIST = 1962, IDC_BY_NAME = 2646, IDC_BY_DATE = 2392, IDC_COUNT = 3434, IDC_HELP = 16000;
constexpr int kLastChars = 24, kFirstChars = 17;
constexpr char kSpecialEntries[] = "C";

}  // namespace

BEGIN_MESSAGE_MAP(CEagleHonorRollDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_BY_NAME, OnSortChange)
  ON_BN_CLICKED(IDC_BY_DATE, OnSortChange)
  ON_LBN_DBLCLK(IDC_LIST, OnDblclkList)
  ON_BN_CLICKED(IDC_HELP, OnHelp)
END_MESSAGE_MAP()

CEagleHonorRollDlg::CEagleHonorRollDlg(CWnd* parent) : CDialog(IDD, parent), m_DateCtrl(kSpecialEntries) {}

void CEagleHonorRollDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_OK);
  DDX_Text(pDX, IDC_LAST, m_Last);
  DDV_MaxChars(pDX, m_Last, kLastChars);
  DDX_Text(pDX, IDC_FIRST, m_First);
  DDV_MaxChars(pDX, m_First, kFirstChars);
  DDX_Date(pDX, m_DateCtrl, m_Date);
  DDX_Radio(pDX, IDC_BY_NAME, m_SortBy);
  DDX_Text(pDX, IDC_COUNT, m_Count);
}

CListBox& CEagleHonorRollDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

BOOL CEagleHonorRollDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The base call has already run one data exchange, before the date control was attached. The
  // second one runs with it in place.
  m_DateCtrl.SubclassEdit(IDC_DATE, this, kSpecialEntries, 0);
  UpdateData(FALSE);
  FillList();
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) {
    m_OK.SetWindowText("Locked");
    m_OK.EnableWindow(FALSE);
  }
  return TRUE;
}

void CEagleHonorRollDlg::FillList() {
  // Fetches the chosen sort order before it is used. This also rereads the name and date fields,
  // so a caller that has emptied the members must send them to the screen first.
  UpdateData(TRUE);
  CListBox& list = List();
  list.ResetContent();
  const bool byDate = m_SortBy == 1;
  // The first column is narrower in date order, with its stop at 40 instead of 125.
  const int stops[2] = {byDate ? 40 : 125, 200};
  list.SetTabStops(2, stops);
  EagleHonorRoll.Sort(byDate);
  for (int entry = 0; entry < EagleHonorRoll.Count; ++entry)
    list.SetItemData(list.AddString(EagleHonorRoll.GetLine(entry)), static_cast<DWORD_PTR>(entry));
  list.SetCurSel(0);
  Refresh();
}

void CEagleHonorRollDlg::Refresh() {
  const int count = List().GetCount();
  // Add is closed when the roll holds EAGLE_ENTRIES, Remove when it is empty.
  GetDlgItem(IDC_ADD)->EnableWindow(count < EAGLE_ENTRIES);
  GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
  // One entry gives "(1 Eagle Scout)"; 0 and 2 take the plural.
  m_Count.Format("(%d Eagle Scout%s)", count, count == 1 ? "" : "s");
  SetDlgItemText(IDC_COUNT, m_Count);
}

bool CEagleHonorRollDlg::AddEntry() {
  UpdateData(TRUE);
  if (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_LAST)), false)) return false;
  if (MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_FIRST)), false)) return false;
  if (!m_DateCtrl.Valid(nullptr)) return false;
  // Trim changes the members in place, so the roll gets names without outer blanks.
  EagleHonorRoll.Add(m_Last.Trim(), m_First.Trim(), m_Date);
  m_Last.Empty();
  m_First.Empty();
  m_Date.Empty();
  // Must come before FillList, whose own UpdateData(TRUE) would otherwise bring the old text back
  // into the emptied members.
  UpdateData(FALSE);
  FillList();
  m_Changed = true;
  GetDlgItem(IDC_LAST)->SetFocus();
  return true;
}

void CEagleHonorRollDlg::OnAdd() {
  if (List().GetCount() < EAGLE_ENTRIES) AddEntry();
}

void CEagleHonorRollDlg::OnRemove() {
  CListBox& list = List();
  const int line = list.GetCurSel();
  if (line < 0) return;
  // The item data, not the row number, names the entry to remove.
  EagleHonorRoll.Remove(static_cast<int>(list.GetItemData(line)));
  FillList();
  // Keeps the selection at the same height. Removing row 4 of five leaves four rows and selects
  // row 3; an emptied list gets -1, which selects nothing.
  list.SetCurSel(line < list.GetCount() ? line : list.GetCount() - 1);
  m_Changed = true;
}

void CEagleHonorRollDlg::OnSortChange() { FillList(); }

void CEagleHonorRollDlg::OnDblclkList() {
  CListBox& list = List();
  const int line = list.GetCurSel();
  if (line < 0) return;
  const int entry = static_cast<int>(list.GetItemData(line));
  // The date is edited in a copy, so cancelling the date dialog leaves the roll as it was. The
  // last byte is forced to zero to keep the copy a terminated string.
  char date[sizeof EagleHonorRoll.Date[0]];
  std::memcpy(date, EagleHonorRoll.Date[entry], sizeof date);
  date[sizeof date - 1] = '\0';
  if (!GetDate(date, "Enter Eagle Date", kSpecialEntries, true)) return;
  std::memcpy(EagleHonorRoll.Date[entry], date, sizeof date);
  m_Changed = true;
  FillList();
  list.SetCurSel(line);
}

void CEagleHonorRollDlg::OnOK() {
  UpdateData(TRUE);
  CString typed;
  m_DateCtrl.GetWindowText(typed);
  // A complete entry still in the fields is added instead of closing the dialog, so pressing Enter
  // after typing acts like Add. It takes both names and a date that GetDate accepts; anything less
  // is not treated as an entry.
  const bool pendingEntry = !m_Last.Trim().IsEmpty() && !m_First.Trim().IsEmpty() && !typed.Trim().IsEmpty() &&
                            !m_DateCtrl.GetDate(typed).IsEmpty();
  if (pendingEntry) {
    if (List().GetCount() < EAGLE_ENTRIES) AddEntry();
    // The dialog stays open whether or not there was room for the entry.
    return;
  }
  EagleHonorRoll.Write();
  EndDialog(IDOK);
}

void CEagleHonorRollDlg::OnCancel() {
  if (m_Changed) {
    if (ConfirmDataChange(ACCESS_ADVANCEMENT, true)) {
      // Saving goes through OnOK, so a complete typed entry is added first and the dialog then
      // stays open.
      OnOK();
      return;
    }
    EagleHonorRoll.Read();
  }
  EndDialog(IDCANCEL);
}

void CEagleHonorRollDlg::OnHelp() { ViewHelp("06.18"); }

void OpenEagleHonorRoll() { CEagleHonorRollDlg(nullptr).DoModal(); }
