/*
 * Prints the members of the picked groups, kind by kind, in lists three columns wide. The dialog
 * fills its list box with the group names, turns the selected lines into choices and hands them to
 * the builder, which starts the report, prints one group after another and ends it. A group record
 * marks its members by slot, one byte array per kind, while the member indexes supply their order
 * and names.
 */
#include "program/reports/members/rep_member_groups_list_dlg.h"

#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_GROUPS = 1962, IDC_SCOUTS = 2581, IDC_ADULTS = 1059, IDC_MBCS = 2582, IDC_POCS = 2583,
              IDC_PAGE_PER_GROUP = 2616;
constexpr int kEntrySize = 50;
constexpr int kLeastEntries = 9;  // three rows of three

// One kind's members of the group, as their index orders and names them;
// true when it printed.
template <class Index>
bool PrintKind(const char* heading, const Index& index, const unsigned char* members, int memberCount,
               CString& title) {
  CListEntries entries(kEntrySize);
  // Index positions run from 1, while slots count from 0 and address the name and member arrays.
  for (int p = 1; p <= index.Listed(); ++p) {
    const int slot = index.SlotAt(p);
    // The range is tested before members[slot] is read, so a slot the group's array does not cover
    // is passed over.
    if (slot < 0 || slot >= memberCount || !members[slot]) continue;
    // The heading waits for the first member found, so a kind without members leaves the list
    // empty. It is an entry itself: four members make five entries, which are then padded to nine.
    if (entries.Count() == 0) entries.Add(CString("\n") + heading);
    CString name;
    name.Format("   %s, %s", FieldText(index.LastName[slot]).GetString(), FieldText(index.FirstName[slot]).GetString());
    entries.Add(name);
  }
  // Leaving here keeps the title, so the next kind that does print carries the group's name.
  if (entries.Count() == 0) return false;
  entries.PadTo(kLeastEntries);
  PrintLists(title, 3, true, {{&entries, "", 30}});
  title.Empty();  // the group's name stands once, above its first list
  return true;
}

}  // namespace

void ListMemberGroups(CListBox& list) {
  for (const CString& name : MemberGroupNames()) list.AddString(name);
}

void PrintMemberGroup(const CString& name, const MEMBER_GROUPS_CHOICES& choices) {
  MEMBER_GROUP group;
  if (!ReadMemberGroup(name, group)) return;
  // A copy, because PrintKind empties it after the first list it prints.
  CString title = name;
  // sizeof serves as the member count only because these fields are arrays of single bytes; wider
  // elements or a pointer would give a wrong limit.
  if (choices.scouts) PrintKind("Scouts", ScoutIndex, group.Scout, sizeof group.Scout, title);
  if (choices.adults) PrintKind("Adults", AdultIndex, group.Adult, sizeof group.Adult, title);
  if (choices.mbcs) PrintKind("MBCs", MBCIndex, group.MBC, sizeof group.MBC, title);
  if (choices.pocs) PrintKind("POCs", POCIndex, group.POC, sizeof group.POC, title);
}

bool BuildMemberGroupsListReport(const MEMBER_GROUPS_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Member Group List");
  StartPage(0, true);
  for (const CString& name : choices.groups) {
    PrintMemberGroup(name, choices);
    if (choices.pagePerGroup) FormFeed(1, false, false);
  }
  return EndReport(true);
}

CRepMemberGroupsList::CRepMemberGroupsList(CWnd* parent) : CReportDialog(IDD, parent, "12.17") {}

void CRepMemberGroupsList::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SCOUTS, m_choices.scouts);
  DDX_Check(pDX, IDC_ADULTS, m_choices.adults);
  DDX_Check(pDX, IDC_MBCS, m_choices.mbcs);
  DDX_Check(pDX, IDC_POCS, m_choices.pocs);
  DDX_Check(pDX, IDC_PAGE_PER_GROUP, m_choices.pagePerGroup);
}

BOOL CRepMemberGroupsList::OnInitDialog() {
  CReportDialog::OnInitDialog();
  ListMemberGroups(*static_cast<CListBox*>(GetDlgItem(IDC_GROUPS)));
  return TRUE;
}

bool CRepMemberGroupsList::ValidateChoices() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_GROUPS));
  if (NoneSelected("Member Group", *list)) return false;
  // The choices live as long as the dialog, so a repeated check would otherwise add the same
  // groups again.
  m_choices.groups.clear();
  for (int line = 0; line < list->GetCount(); ++line) {
    // GetSel gives a positive value for a selected line, 0 for an unselected one and LB_ERR, which
    // is negative, on failure.
    if (list->GetSel(line) <= 0) continue;
    CString name;
    list->GetText(line, name);
    m_choices.groups.push_back(name);
  }
  return true;
}

bool CRepMemberGroupsList::BuildReport() { return BuildMemberGroupsListReport(m_choices); }
