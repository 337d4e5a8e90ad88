/*
 * Edits one of the fixed-size text lists in UserList. KindOf turns the kind number into captions,
 * limits, an access area, a help topic and a pointer straight into the record, and the methods ask
 * it again whenever they need these. While the dialog is open the list box is the working copy:
 * OnAdd and OnRemove change only that, and OnOK rebuilds the whole list in the record and then
 * writes it. m_changed makes OnCancel ask before the edits are dropped.
 */
#include "program/shared/define_list_dlg.h"

#include <algorithm>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_NEW_LABEL = 3132, IDC_NEW_ITEM = 2102, IDC_ADD = 1016, IDC_REMOVE = 2412;
constexpr int IDC_LIST_LABEL = 3043, IDC_LIST = 1962, IDC_CAPACITY = 3050, IDC_HELP_TOPIC = 16000;
constexpr int kTabStop = 200;

struct LIST_KIND {
  const char* caption;
  const char* newLabel;
  const char* listLabel;
  int capacity;
  int characters;
  const char* itemName;
  int area;
  const char* helpTopic;
  char* entries;  // the list in the user-lists record: capacity texts of stride bytes
  int stride;
};

// Takes the capacity and stride from the array type itself, so they follow the record when its
// arrays are resized. An array declared [20][30] would give capacity 20 and stride 30.
template <size_t N, size_t M>
LIST_KIND Kind(const char* caption, const char* newLabel, const char* listLabel, int characters,
               const char* itemName, int area, const char* helpTopic, char (&list)[N][M]) {
  return {caption, newLabel, listLabel, static_cast<int>(N), characters, itemName, area, helpTopic, list[0],
          static_cast<int>(M)};
}

// The result is a copy, but its entries pointer leads into the live record, so writing through it
// changes UserList. A number without a case of its own gets the contact skills.
LIST_KIND KindOf(int kind) {
  switch (kind) {
    case LIST_ADULT_AWARDS:
      return Kind("Define Adult Special Awards", "New Award", "Awards", 29, "Award", ACCESS_ADULTS, "08.01d",
                  UserList.AdultAward);
    case LIST_SCOUT_AWARDS:
      return Kind("Define Scout Special Awards", "New Award", "Awards", 29, "Award", ACCESS_ADVANCEMENT, "05.03",
                  UserList.ScoutAward);
    case LIST_SCOUT_TRAINING:
      return Kind("Define Scout Training", "New Training Course", "Training Courses", 29, "Training course",
                  ACCESS_ADVANCEMENT, "05.04", UserList.ScoutTraining);
    case LIST_ACTIVITY_LEVELS:
      return Kind("Define Activity Levels", "New Activity Level", "Activity Levels", 9, "Activity level",
                  ACCESS_ACTIVITIES, "07.05", UserList.ActivityLevel);
    default:
      return Kind("POC Skills/Interests", "New Skill/Interest", "Skills/Interests", 14, "Skill/Interest",
                  ACCESS_CONTACTS, "08.03", UserList.POCSkill);
  }
}

// The advancement rules look these scout awards up by name.
bool ProtectedEntry(int kind, const CString& text) {
  // The comparison is exact, including case, and the same words in another list are not protected.
  return kind == LIST_SCOUT_AWARDS && (text == "Arrow of Light" || text == "World Conservation");
}

}  // namespace

BEGIN_MESSAGE_MAP(CDefineListDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDefineListDlg::CDefineListDlg(int kind, CWnd* parent) : CDialog(IDD, parent), m_kind(kind) {}

void DefineList(int kind) {
  if (!CommandAllowed(false, true, false)) return;
  CDefineListDlg dialog(kind, nullptr);
  dialog.DoModal();
}

CListBox& CDefineListDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CDefineListDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NEW_ITEM, m_newItem);
  DDX_Text(pDX, IDC_CAPACITY, m_capacityText);
}

BOOL CDefineListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  List().SetTabStops(kTabStop);
  const LIST_KIND kind = KindOf(m_kind);
  SetWindowText(kind.caption);
  SetDlgItemText(IDC_NEW_LABEL, kind.newLabel);
  SetDlgItemText(IDC_LIST_LABEL, kind.listLabel);
  m_capacity = kind.capacity;
  // This limits typing only; the cut in OnOK is what keeps a text inside its slot.
  static_cast<CEdit*>(GetDlgItem(IDC_NEW_ITEM))->LimitText(kind.characters);
  if (!ConfirmDataChange(kind.area, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  m_capacityText.Format("(max %d)", m_capacity);
  UpdateData(FALSE);
  FillList();
  UpdateButtons();
  return TRUE;
}

void CDefineListDlg::FillList() {
  const LIST_KIND kind = KindOf(m_kind);
  CListBox& list = List();
  list.ResetContent();
  for (int i = 0; i < kind.capacity; ++i) {
    const char* entry = kind.entries + i * kind.stride;
    // Empty slots are skipped, so a position in the list box need not match a slot in the record.
    // strnlen stops at the stride, so a text that fills its slot without a terminating zero does
    // not run into the next one.
    if (entry[0]) list.AddString(CString(entry, static_cast<int>(strnlen(entry, kind.stride))));
  }
  list.SetCurSel(0);
}

void CDefineListDlg::UpdateButtons() {
  const int count = List().GetCount();
  GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
  // Add goes off at capacity, and OnAdd and OnOK both read this button state as the sign of a full
  // list.
  GetDlgItem(IDC_ADD)->EnableWindow(count < m_capacity);
}

void CDefineListDlg::OnAdd() {
  if (!GetDlgItem(IDC_ADD)->IsWindowEnabled()) return;
  UpdateData(TRUE);
  CEdit& edit = *static_cast<CEdit*>(GetDlgItem(IDC_NEW_ITEM));
  if (MissingField(KindOf(m_kind).itemName, edit, false)) return;
  const CString item = RemoveChars(m_newItem, " ", " ");
  CListBox& list = List();
  // Searches the whole list for the full text without regard to case, so "hiking" counts as a
  // duplicate of "Hiking".
  const int existing = list.FindStringExact(-1, item);
  if (existing >= 0) {
    Message("Duplicate Entry.", "Info");
    list.SetCurSel(existing);
    return;
  }
  const int added = list.AddString(item);
  // Emptied before UpdateData(FALSE) clears the edit; text left there would make the next OK try
  // to add it again.
  m_newItem.Empty();
  edit.SetFocus();
  m_changed = true;
  UpdateData(FALSE);
  list.SetCurSel(added);
  UpdateButtons();
}

void CDefineListDlg::OnRemove() {
  CListBox& list = List();
  const int selected = list.GetCurSel();
  if (selected >= 0) {
    CString text;
    list.GetText(selected, text);
    // Tested before DeleteLBString, so a protected entry is refused without reaching the deletion.
    if (ProtectedEntry(m_kind, text)) {
      FormatMessageA("Cannot delete %s.", "Info", text);
      return;
    }
  }
  if (!DeleteLBString(KindOf(m_kind).itemName, list)) return;
  m_changed = true;
  UpdateButtons();
}

void CDefineListDlg::OnOK() {
  // A locked list is never written, however OK was reached.
  const LIST_KIND kind = KindOf(m_kind);
  if (!ConfirmDataChange(kind.area, false)) return;
  UpdateData(TRUE);
  // Text still waiting in the edit is added first and the dialog stays open, so the user sees the
  // result; a second OK then writes the list.
  if (!m_newItem.IsEmpty() && GetDlgItem(IDC_ADD)->IsWindowEnabled()) {
    OnAdd();
    return;
  }
  CListBox& list = List();
  // Clearing every slot removes deleted entries and also supplies the terminating zero, since the
  // copy below does not add one.
  std::memset(kind.entries, 0, static_cast<size_t>(kind.capacity) * static_cast<size_t>(kind.stride));
  for (int i = 0; i < list.GetCount() && i < kind.capacity; ++i) {
    CString text;
    list.GetText(i, text);
    // At most stride - 1 bytes are copied: in a 30-byte slot, a 40-character text is cut to 29.
    const size_t length = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(kind.stride) - 1);
    std::memcpy(kind.entries + i * kind.stride, text.GetString(), length);
  }
  // A failed write has told the user; the list stays open with its entries.
  if (!UserList.Write(CString())) return;
  EndDialog(IDOK);
}

void CDefineListDlg::OnCancel() {
  if (m_changed) {
    if (ConfirmDataChange(KindOf(m_kind).area, true)) {
      OnOK();
      return;
    }
    // An OK whose write failed has already put the edits into the record in memory, so the record
    // is read again.
    UserList.Read(CString());
  }
  EndDialog(IDCANCEL);
}

void CDefineListDlg::OnHelp() { ViewHelp(KindOf(m_kind).helpTopic); }
