/*
 * Lets the user pick one row from a list and hands the row's number back to the caller.
 * OnInitDialog splits the item text into lines, fits the dialog's height to the wanted rows, fills
 * the list through AddRow and lets Preselect mark a row. Each number is kept as the list box's
 * item data, so it stays with its row wherever sorting puts it. OnOK stores the chosen number and
 * the scroll position in members before closing; the second button closes without changing either.
 */
#include "library/foundation/selection_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "library/foundation/window_layout.h"

namespace {

// Applied to the whole line before it is split, so tabs and the number count towards it.
constexpr int kItemChars = 99;
constexpr int kFieldChars = 49;
constexpr int kTemplateRows = 20;
constexpr int kTabStop = 80;  // dialog units

// The part of text up to the next separator (or the end), from start on;
// empty once the text is used up.
CString NextPart(const CString& text, int& start, char separator) {
  // A start of one past the length marks text that is used up. "A\tB" gives "A" (start 2), then
  // "B" (start 4, beyond length 3), then empty parts.
  if (start > text.GetLength()) return CString();
  int end = text.Find(separator, start);
  if (end < 0) end = text.GetLength();
  CString part = text.Mid(start, end - start);
  start = end + 1;
  return part;
}

bool BeginsWith(const CString& text, const CString& prefix) {
  // An empty prefix matches every text.
  return text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

void EnableForCount(CWnd* button, int low, int high, int count) {
  // Both bounds are exclusive: low 0 and high 750 enable the button for 1 to 749 items. With low
  // not below high, as by default, the template's state stays.
  if (button && low < high) button->EnableWindow(low < count && count < high);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGetSelection, CDialog)
  ON_BN_CLICKED(IDC_SECOND, OnSecond)
  ON_LBN_DBLCLK(IDC_LIST, OnDoubleClick)
END_MESSAGE_MAP()

CGetSelection::CGetSelection(CString caption, CString items, int count, CString itemName, CString okCaption,
                             CString cancelCaption, bool allowClose, CWnd* parent)
    : CDialog(IDD, parent),
      m_Caption(caption),
      m_ItemName(itemName),
      m_OKCaption(okCaption),
      m_CancelCaption(cancelCaption),
      m_ItemCount(count),
      m_ItemText(items),
      m_AllowClose(allowClose) {}

CListBox& CGetSelection::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

BOOL CGetSelection::OnInitDialog() {
  CDialog::OnInitDialog();
  std::vector<CString> items;
  // Lines beyond the caller's count are ignored, and a negative count gives an empty list.
  const int wanted = std::clamp(m_ItemCount, 0, kMaxItems);
  // Stopping at the text's length keeps a final newline from adding a blank row.
  for (int start = 0; start < m_ItemText.GetLength() && static_cast<int>(items.size()) < wanted;)
    items.push_back(RemoveChars(NextPart(m_ItemText, start, '\n').Left(kItemChars), " \r", nullptr));

  // Only a list of more than 15 rows shrinks to its content, and never below 15: for 20 wanted
  // rows, 5 items give 13 + 2 = 15 and 16 items give 18.
  const int n = std::max(13, static_cast<int>(items.size()));
  int rows = m_VisibleRows;
  if (rows > 15) rows = std::min(rows, n + 2);
  CenterWindow();
  FitRows(rows);
  // FitRows keeps the top left corner, so a changed height leaves the dialog off centre.
  CenterWindow();

  List().SetTabStops(kTabStop);
  for (const CString& item : items) AddRow(item);
  // Needs the filled list, and comes before Preselect because selecting a row can scroll the list
  // again.
  List().SetTopIndex(m_TopRow);
  Preselect();

  SetWindowText(m_Caption);
  SetDlgItemText(IDC_UPPER, m_UpperText);
  SetDlgItemText(IDC_LOWER, m_LowerText);
  SetDlgItemText(IDOK, m_OKCaption);
  SetDlgItemText(IDC_SECOND, m_CancelCaption);
  // Tested against the caller's own count, not the number of rows loaded.
  EnableForCount(GetDlgItem(IDOK), m_OKLow, m_OKHigh, m_ItemCount);
  EnableForCount(GetDlgItem(IDC_SECOND), m_CancelLow, m_CancelHigh, m_ItemCount);
  if (!m_AllowClose) ModifyStyle(WS_SYSMENU, 0);
  PlaceButtons();
  return TRUE;
}

// The template lays out three buttons; two of them move to the middle when
// the Cancel is not asked for.
void CGetSelection::PlaceButtons() {
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (!cancel) return;
  if (m_ShowCancel) {
    cancel->ShowWindow(SW_SHOW);
    return;
  }
  // Half the step from the second button to the third centres the remaining two: left edges at 200
  // and 300 move both by 50.
  CRect second, third;
  GetDlgItem(IDC_SECOND)->GetWindowRect(&second);
  cancel->GetWindowRect(&third);
  const int dx = (third.left - second.left) / 2;
  for (UINT id : {static_cast<UINT>(IDOK), IDC_SECOND}) MoveControl(GetDlgItem(id), dx, 0);
}

// The template's list is sized for 20 rows; everything below it follows
// the list's new bottom edge.
void CGetSelection::FitRows(int rows) {
  CRect list;
  List().GetWindowRect(&list);
  const int height = list.Height();
  // Multiplying first keeps the fraction until the end. A list 200 high at 15 rows becomes 150 + 1
  // = 151, so everything below moves up by 49.
  const int fitted = height * rows / kTemplateRows + (rows < 15 ? 2 : rows < 20 ? 1 : 0);
  const int dy = fitted - height;
  ResizeControl(&List(), 0, dy, false, false);
  for (UINT id : {IDC_LOWER, static_cast<UINT>(IDOK), IDC_SECOND, static_cast<UINT>(IDCANCEL)})
    MoveControl(GetDlgItem(id), 0, dy);
  CRect dialog;
  GetWindowRect(&dialog);
  MoveWindow(dialog.left, dialog.top, dialog.Width(), dialog.Height() + dy);
}

void CGetSelection::AddRow(const CString& item) {
  int start = 0;
  CString first = NextPart(item, start, '\t').Left(kFieldChars);
  CString second = NextPart(item, start, '\t').Left(kFieldChars);
  CString number = NextPart(item, start, '\t').Left(kFieldChars);
  CString row;
  row.Format("%s\t%s", first, second);

  CListBox& list = List();
  int at = list.GetCount();
  // The row goes before the first greater one, so equal rows keep the given order. While the list
  // holds no more than m_SortedFrom rows the loop finds nothing to compare and the row is
  // appended, which keeps the leading rows fixed.
  if (m_SortedFrom >= 0) {
    for (int i = m_SortedFrom; i < list.GetCount(); ++i) {
      CString text;
      list.GetText(i, text);
      if (text.CompareNoCase(row) > 0) {
        at = i;
        break;
      }
    }
  }
  at = list.InsertString(at, row);
  list.SetItemData(at, static_cast<DWORD_PTR>(std::atoi(number)));
}

void CGetSelection::Preselect() {
  CListBox& list = List();
  // A number given by the caller, or left by an earlier OnOK, takes precedence over the preselect
  // texts.
  if (m_SelectedItem >= 0) {
    SelectItemData(list, static_cast<UINT>(m_SelectedItem), true);
    return;
  }
  CString both;
  both.Format("%s\t%s", m_PreselectFirst, m_PreselectSecond);
  // The first pass wants both columns, the second only the first one. "Smith" in the second pass
  // also takes "Smithson", and an empty text takes the first row.
  for (const CString& prefix : {both, m_PreselectFirst}) {
    for (int i = 0; i < list.GetCount(); ++i) {
      CString text;
      list.GetText(i, text);
      if (BeginsWith(text, prefix)) {
        list.SetCurSel(i);
        return;
      }
    }
  }
  if (list.GetCount() > 0) list.SetCurSel(0);
}

void CGetSelection::OnOK() {
  CListBox& list = List();
  // Returning here keeps the dialog open; the lines below need a selected row.
  if (NoneSelected(m_ItemName, list)) return;
  m_TopRow = list.GetTopIndex();
  m_SelectedItem = static_cast<int>(list.GetItemData(list.GetCurSel()));
  EndDialog(IDOK);
}

void CGetSelection::OnDoubleClick() { OnOK(); }

void CGetSelection::OnSecond() { EndDialog(IDSECOND); }
