/*
 * Lets the user add to and remove from the scouts' or the adults' list of leadership positions,
 * the kind given at construction picking the list, the captions and the access area. Add and
 * Remove change the shared UserList at once and set m_changed, so the rest of the program sees the
 * changes before they are on file. OK writes the list, while Cancel either writes it or reads it
 * back from the file to undo the changes.
 */
#include "program/scouts/define_leadership_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_POSITION = 2329, IDC_CREDIT = 1418, IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_LIST = 1962;
constexpr int IDC_CREDIT_HEAD = 3290, IDC_HELP_TOPIC = 16000;
constexpr int kCreditTabStop = 100;
constexpr int kNameCharacters = 19;

}  // namespace

BEGIN_MESSAGE_MAP(CDefineLeadershipDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDefineLeadershipDlg::CDefineLeadershipDlg(int kind, CWnd* parent) : CDialog(IDD, parent), m_kind(kind) {}

void DefineLeadership(int kind) {
  if (!CommandAllowed(false, true, false)) return;
  CDefineLeadershipDlg dialog(kind, nullptr);
  dialog.DoModal();
}

CListBox& CDefineLeadershipDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

int CDefineLeadershipDlg::Area() const { return ScoutList() ? ACCESS_SCOUTS : ACCESS_ADULTS; }

void CDefineLeadershipDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_POSITION, m_position);
  // Has to follow the DDX_Text of the same field, because MFC returns the focus to the control
  // exchanged last when the check fails.
  DDV_MaxChars(pDX, m_position, kNameCharacters);
  DDX_Check(pDX, IDC_CREDIT, m_credit);
}

BOOL CDefineLeadershipDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Stops the typing at 19 characters, so the length check in DoDataExchange is seldom met.
  static_cast<CEdit*>(GetDlgItem(IDC_POSITION))->LimitText(kNameCharacters);
  if (ScoutList()) {
    List().SetTabStops(kCreditTabStop);
    SetWindowText("Define Scout Leadership");
  } else {
    GetDlgItem(IDC_CREDIT)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_CREDIT_HEAD)->ShowWindow(SW_HIDE);
    SetWindowText("Define Adult Leadership");
  }
  if (!ConfirmDataChange(Area(), false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  FillList();
  return TRUE;
}

// Every defined position; the unit's own are starred.
void CDefineLeadershipDlg::FillList() {
  CListBox& list = List();
  list.ResetContent();
  // Starts at 1 because 0 stands for no position, as OnRemove and the result of adding treat it.
  for (int number = 1; number < POSITION_SLOTS; ++number) {
    const CString name = FieldText(ScoutList() ? UserList.ScoutPosition[number] : UserList.AdultPosition[number]);
    if (name.IsEmpty()) continue;
    const char* star = number >= FIRST_USER_POSITION ? "*" : "";
    CString row;
    if (ScoutList())
      row.Format("%s%s\t%s", name.GetString(), star, UserList.PositionCredit[number] ? "Y" : "N");
    else
      row.Format("%s%s", name.GetString(), star);
    // The number travels as item data because unnamed numbers are skipped and a sorted list box
    // may place the row elsewhere, so row and number differ.
    list.SetItemData(list.AddString(row), static_cast<DWORD_PTR>(number));
  }
  list.SetCurSel(0);
}

void CDefineLeadershipDlg::OnAdd() {
  UpdateData(TRUE);
  CEdit& edit = *static_cast<CEdit*>(GetDlgItem(IDC_POSITION));
  if (MissingField("Position", edit, false)) return;
  const CString name = RemoveChars(m_position, " ", " ");
  const int number = ScoutList() ? UserList.AddScoutPosition(name, m_credit, true)
                                 : UserList.AddAdultPosition(name, true);
  // A full list keeps the typed text for another try.
  if (number != 0) {
    m_position.Empty();
    m_credit = 0;
    m_changed = true;
    FillList();
    UpdateData(FALSE);
    edit.SetFocus();
  }
  // SelectString matches the beginning of a row, which is needed here because a star and the
  // credit column can follow the name.
  List().SelectString(-1, name);
}

void CDefineLeadershipDlg::OnRemove() {
  CListBox& list = List();
  const int selected = list.GetCurSel();
  // No selection gives 0, which is reported just like an invalid number.
  const int number = selected >= 0 ? static_cast<int>(list.GetItemData(selected)) : 0;
  if (number <= 0) {
    Message("No position selected.", "Info");
    return;
  }
  const bool removed = ScoutList() ? UserList.DeleteScoutPosition(number) : UserList.DeleteAdultPosition(number);
  if (!removed) return;
  m_changed = true;
  FillList();
}

void CDefineLeadershipDlg::OnOK() {
  // A locked list is never written, however OK was reached.
  if (!ConfirmDataChange(Area(), false)) return;
  UpdateData(TRUE);
  // Text still in the field counts as a press of Add, and the dialog stays open to show the
  // outcome; once the field is empty, the next OK writes the list.
  if (!RemoveChars(m_position, " ", " ").IsEmpty()) {
    OnAdd();
    return;
  }
  // After a failed write the dialog stays open with the changes still in memory.
  if (!UserList.Write()) return;
  EndDialog(IDOK);
}

// Saving from Cancel writes the list as it stands; a position still typed
// in the field was never added, so it is not among the changes.
void CDefineLeadershipDlg::OnCancel() {
  // UserList is shared, so declined changes have to be undone by reading the file again; closing
  // alone would leave them in force.
  if (m_changed) {
    if (ConfirmDataChange(Area(), true))
      UserList.Write();
    else
      UserList.Read();
  }
  EndDialog(IDCANCEL);
}

void CDefineLeadershipDlg::OnHelp() { ViewHelp(ScoutList() ? "05.02" : "08.01c"); }
