/*
 * Edits one member group at a time in m_group, a block with one byte per member slot for each
 * kind. The left list offers members to add and the right list is rebuilt from the block by
 * ShowGroup after every change. OpenGroup fills the block from a file and clears m_changed; adding
 * and removing touch only the block, and Save writes it out. Switching groups goes through
 * KeepChanges first, since opening another group overwrites the block.
 */
#include "program/records/dialogs/group_members_dlg.h"

#include <cstring>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_DISPLAY = 1201, IDC_MEMBERS = 1202, IDC_GROUP = 1203, IDC_DESCRIPTION = 1204;
constexpr int IDC_GROUP_LIST = 1205, IDC_ADD = 1206, IDC_REMOVE = 1207, IDC_SAVE = 1208, IDC_DELETE = 1209;
constexpr int IDC_IMPORT = 1210, IDC_HELP_TOPIC = 16000;

// Has to stay the first entry of the group box: index 0 is selected whenever m_name is empty.
constexpr char kNewGroup[] = " New Group";
constexpr int kDescriptionChars = 49;
// A listed member's item data: its record number plus its kind times this.
constexpr DWORD_PTR kKindStep = 100000;
// Marks a heading row. Split like a member's data it would read as kind 9, slot 99999, so it must
// be tested for before the division.
constexpr DWORD_PTR kHeading = 999999;

// The "Display:" entries in order: plain, then with the kind's filter.
struct DISPLAY_ENTRY {
  const char* text;
  int kind;
  bool filtered;
};
// The row number is also the index in the display box, and each filtered entry directly follows
// its plain one, because ShowMembers steps back by one when a filter is cancelled.
const DISPLAY_ENTRY kDisplay[] = {
    {"Scouts", MEMBER_SCOUT, false}, {"Scouts w/ Filter", MEMBER_SCOUT, true},
    {"Adults", MEMBER_ADULT, false}, {"Adults w/ Filter", MEMBER_ADULT, true},
    {"MBCs", MEMBER_MBC, false},     {"MBCs w/ Filter", MEMBER_MBC, true},
    {"POCs", MEMBER_POC, false},     {"POCs w/ Filter", MEMBER_POC, true},
};

// The members of one kind in index order, with the kind's filter deciding who
// is listed, through a callback taking slot and display name.
template <class List>
void ForEachMember(int kind, bool filtered, List list) {
  auto walk = [&](const auto& index, const auto& filter, auto name) {
    // Index positions count from 1 to Listed() inclusive; the slot found there is the record
    // number, which is what the filter, the name and the group bytes go by.
    for (int p = 1; p <= index.Listed(); ++p) {
      const int slot = index.SlotAt(p);
      if (!filtered || filter.Passes(slot, false)) list(slot, name(slot));
    }
  };
  switch (kind) {
    case MEMBER_SCOUT: walk(ScoutIndex, ScoutFilter, [](int s) { return ScoutIndex.GetName(s, false); }); break;
    case MEMBER_ADULT: walk(AdultIndex, AdultFilter, [](int s) { return AdultIndex.GetName(s, false); }); break;
    case MEMBER_MBC: walk(MBCIndex, MBCFilter, [](int s) { return MBCIndex.GetName(s); }); break;
    case MEMBER_POC: walk(POCIndex, POCFilter, [](int s) { return POCIndex.GetName(s, false); }); break;
    default: break;
  }
}

// Runs the kind's filter: -1 lets everybody pass, -100 runs its dialog.
int SelectFilter(int kind, int code) {
  switch (kind) {
    case MEMBER_SCOUT: return ScoutFilter.Select(code);
    case MEMBER_ADULT: return AdultFilter.Select(code);
    case MEMBER_MBC: return MBCFilter.Select(code);
    case MEMBER_POC: return POCFilter.Select(code);
    // ShowMembers takes 0 as no filter chosen.
    default: return 0;
  }
}

CListBox* ListOf(CWnd* dlg, int id) { return static_cast<CListBox*>(dlg->GetDlgItem(id)); }
CComboBox* ComboOf(CWnd* dlg, int id) { return static_cast<CComboBox*>(dlg->GetDlgItem(id)); }

// Sets or clears the group byte of every selected member of a list.
void MarkSelected(CListBox* list, MEMBER_GROUP& group, unsigned char value) {
  for (int i = 0; i < list->GetCount(); ++i) {
    const DWORD_PTR data = list->GetItemData(i);
    // GetSel gives -1 on an error, so only a positive result counts as selected.
    if (list->GetSel(i) <= 0 || data == kHeading) continue;
    int count = 0;
    // With the step of 100000, data 200005 splits into kind 2 and slot 5. GroupMembers points into
    // the group itself, so the write below changes the caller's block; a slot beyond the kind's
    // count is skipped.
    unsigned char* members = GroupMembers(group, static_cast<int>(data / kKindStep), &count);
    const int slot = static_cast<int>(data % kKindStep);
    if (members && slot < count) members[slot] = value;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CGroupMembersDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_DISPLAY, OnDisplay)
  ON_CBN_SELCHANGE(IDC_GROUP, OnSelectGroup)
  ON_EN_CHANGE(IDC_DESCRIPTION, OnDescriptionChange)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_SAVE, OnSave)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_IMPORT, OnImport)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelpTopic)
END_MESSAGE_MAP()

CGroupMembersDlg::CGroupMembersDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CGroupMembersDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_DESCRIPTION))->LimitText(kDescriptionChars);
  CComboBox* display = ComboOf(this, IDC_DISPLAY);
  for (const DISPLAY_ENTRY& entry : kDisplay) display->AddString(entry.text);
  display->SetCurSel(0);
  ShowMembers(0);
  FillGroups(CString());
  return TRUE;
}

void CGroupMembersDlg::OnDisplay() { ShowMembers(ComboOf(this, IDC_DISPLAY)->GetCurSel()); }

void CGroupMembersDlg::ShowMembers(int display) {
  // GetCurSel gives -1 when nothing is selected, which must not index the table.
  if (display < 0) return;
  DISPLAY_ENTRY entry = kDisplay[display];
  // The filter is settled before the list is filled, because ForEachMember asks it about each
  // member.
  const int active = SelectFilter(entry.kind, entry.filtered ? SELECT_FILTERED : SELECT_ALL);
  if (entry.filtered && !active) {
    // The filter dialog was cancelled: all members of the kind instead.
    ComboOf(this, IDC_DISPLAY)->SetCurSel(--display);
    entry = kDisplay[display];
  }
  CListBox* list = ListOf(this, IDC_MEMBERS);
  list->ResetContent();
  ForEachMember(entry.kind, entry.filtered, [&](int slot, const CString& name) {
    // The data is attached at the index AddString returns, which is right even when the list sorts
    // its rows.
    list->SetItemData(list->AddString(name), static_cast<DWORD_PTR>(slot) + kKindStep * entry.kind);
  });
}

// Lists the group files afresh and opens the selected one. An empty name, or one no longer in the
// list, falls back to a new, empty group.
void CGroupMembersDlg::FillGroups(const CString& selected) {
  CComboBox* groups = ComboOf(this, IDC_GROUP);
  groups->ResetContent();
  groups->AddString(kNewGroup);
  for (const CString& name : MemberGroupNames()) groups->AddString(name);
  const int at = selected.IsEmpty() ? -1 : groups->FindStringExact(0, selected);
  groups->SetCurSel(at < 0 ? 0 : at);
  OpenGroup(at < 0 ? CString() : selected);
}

void CGroupMembersDlg::OnSelectGroup() {
  CComboBox* groups = ComboOf(this, IDC_GROUP);
  CString chosen;
  groups->GetLBText(groups->GetCurSel(), chosen);
  if (chosen == kNewGroup) chosen.Empty();
  // Choosing the open group again keeps its unsaved edits, as nothing is read.
  if (chosen == m_name) return;
  if (!KeepChanges()) {
    // The box already shows the new choice by now, so after a refusal it is put back to the group
    // that is still open.
    groups->SetCurSel(m_name.IsEmpty() ? 0 : groups->FindStringExact(0, m_name));
    return;
  }
  OpenGroup(chosen);
}

// A missing or short file leaves the block as it was.
void CGroupMembersDlg::OpenGroup(const CString& name) {
  if (name.IsEmpty()) {
    std::memset(&m_group, 0, sizeof m_group);
  } else {
    // Read into a separate block, so that a failed read cannot leave m_group half filled.
    MEMBER_GROUP read;
    if (ReadMemberGroup(name, read)) m_group = read;
  }
  m_name = name;
  // Setting the text raises the edit's change message at once; the flag keeps OnDescriptionChange
  // from taking it for typing by the user.
  m_loading = true;
  SetDlgItemText(IDC_DESCRIPTION, FieldText(m_group.Description));
  m_loading = false;
  m_changed = false;
  GetDlgItem(IDC_DELETE)->EnableWindow(!name.IsEmpty());
  ShowGroup();
}

// Walks the indexes without a filter, so the choice in the display box never hides a member of the
// group. A marked slot that its index does not list gets no row, but its byte stays set.
void CGroupMembersDlg::ShowGroup() {
  CListBox* list = ListOf(this, IDC_GROUP_LIST);
  list->ResetContent();
  const struct {
    int kind;
    const char* heading;
  } sections[] = {{MEMBER_SCOUT, "Scouts"}, {MEMBER_ADULT, "Adults"}, {MEMBER_MBC, "MBCs"}, {MEMBER_POC, "POCs"}};
  for (const auto& section : sections) {
    int count = 0;
    const unsigned char* members = GroupMembers(m_group, section.kind, &count);
    bool headed = false;
    ForEachMember(section.kind, false, [&](int slot, const CString& name) {
      if (slot < 0 || slot >= count || !members[slot]) return;
      // The heading is added with the first member found, so a kind without members shows none.
      if (!headed) list->SetItemData(list->AddString(section.heading), kHeading);
      headed = true;
      list->SetItemData(list->AddString("   " + name), static_cast<DWORD_PTR>(slot) + kKindStep * section.kind);
    });
  }
  GetDlgItem(IDC_REMOVE)->EnableWindow(list->GetCount() > 0);
}

void CGroupMembersDlg::OnDescriptionChange() {
  if (!m_loading) m_changed = true;
}

void CGroupMembersDlg::OnAdd() {
  // Adding a member twice is harmless: its byte is just set to 1 again.
  MarkSelected(ListOf(this, IDC_MEMBERS), m_group, 1);
  m_changed = true;
  ShowGroup();
}

void CGroupMembersDlg::OnRemove() {
  MarkSelected(ListOf(this, IDC_GROUP_LIST), m_group, 0);
  m_changed = true;
  ShowGroup();
}

void CGroupMembersDlg::OnSave() { Save(); }

// The prompt starts from the open group's name. Entering another name writes a file under that
// name and does not remove the old one. Every early return leaves m_changed as it was, so the
// edits still count as unsaved.
bool CGroupMembersDlg::Save() {
  CString name = m_name;
  if (!GetText(name, GROUP_NAME_CHARS, "Member Group", "Enter Group Name", false)) return false;
  name = GroupName(name);
  if (!AcceptFileName(name, "Member Group")) return false;
  name = CleanGroupName(name);
  CString description;
  GetDlgItemText(IDC_DESCRIPTION, description);
  // The description lives only in its edit control until here; the member bytes are already in the
  // block.
  CopyText(m_group.Description, description);
  if (!WriteMemberGroup(name, m_group)) {
    Message("Unable to create file. File name may be invalid.", "Info");
    return false;
  }
  m_changed = false;
  // Lists the groups again so that a new name appears, and reopens the group from the file just
  // written.
  FillGroups(name);
  return true;
}

bool CGroupMembersDlg::KeepChanges() {
  if (!m_changed) return true;
  switch (YesNoCancel("Save changes?", "Data Changed", 0)) {
    case IDYES: return Save();
    // No also lets the caller go on; the edits are lost when it opens the next group.
    case IDNO: return true;
    default: return false;
  }
}

void CGroupMembersDlg::OnDelete() {
  if (m_name.IsEmpty()) return;
  CString question;
  question.Format("Delete %s?", m_name);
  if (!YesNo(question, "Member Group", true)) return;
  CFile::Remove(MemberGroupPath(m_name));
  // Unsaved edits go with the deleted group: FillGroups then opens an empty one.
  m_changed = false;
  FillGroups(CString());
}

void CGroupMembersDlg::OnImport() {
  CString folder = "C:\\Program Files\\Quorvane 2005";
  if (!GetPath(folder, "Quorvane 2005 Program Location", "Please select the location of your QV2005 installation",
               false, CString()))
    return;
  FilterCopy(JoinPath(NativePath(folder), "User Defined"), CustomFolder(), "*.mbr", nullptr, CString());
  FillGroups(m_name);
}

void CGroupMembersDlg::OnHelpTopic() { ViewHelp("04.04"); }

void CGroupMembersDlg::OnCancel() {
  // When the user wants to save but Save fails or its name prompt is cancelled, the dialog stays
  // open with the edits intact.
  if (m_changed && SaveChanges("Save changes?", "Data Changed") && !Save()) return;
  EndDialog(IDCANCEL);
}
