/*
 * Lets the user pick group files and a match mode, and previews who would pass. Opening reads the
 * present choice from a filter, selects those groups and fills the preview. Each change of
 * selection or mode rebuilds the preview from copies of the filters, so the global ones stay
 * untouched until OK. The kind given to the constructor decides which filters are read, previewed
 * and written, through the four Uses functions.
 */
#include "program/records/dialogs/select_member_groups_dlg.h"

#include <cstring>

#include "library/foundation/parsers.h"
#include "program/records/dialogs/group_members_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

// CheckRadioButton works on an id range, so the two mode buttons need adjacent ids.
constexpr int IDC_NOTE = 1101, IDC_GROUPS = 1102, IDC_ANY = 1103, IDC_ALL = 1104, IDC_QUALIFYING = 1106;
constexpr int IDC_GROUP_MEMBERS = 1107, IDC_RESET = 1108;

// The window texts for one kind; a kind without a row keeps the texts of the dialog template.
struct KIND_TEXTS {
  int kind;
  const char* caption;
  const char* note;
};

const KIND_TEXTS kKindTexts[] = {
    {MEMBER_SCOUT, "Select Member Groups for scouts", "Only the scouts of the selected groups are included."},
    {MEMBER_ADULT, "Select Member Groups for adults", "Only the adults of the selected groups are included."},
    {MEMBER_POC, "Select Member Groups for POCs", "Only the points of contact of the selected groups are included."},
    {MEMBER_MBC, "Select Member Groups for MBCs", "Only the counselors of the selected groups are included."},
    {GROUPS_FOR_ATTENDANCE, "Select Member Groups for crediting attendance", ""},
    {GROUPS_FOR_EMAIL, "Select Member Groups to email", ""},
};

// The filters a kind's groups go into.
bool UsesScouts(int kind) { return kind == MEMBER_SCOUT || kind >= GROUPS_FOR_ATTENDANCE; }
// The comparison takes in both special kinds, 11 for attendance and 12 for e-mail, so member kinds
// have to stay below 11.
bool UsesAdults(int kind) { return kind == MEMBER_ADULT || kind >= GROUPS_FOR_ATTENDANCE; }
// Equality on purpose of the kind: attendance (11) leaves counselors and contacts out, e-mail (12)
// includes them.
bool UsesCounselors(int kind) { return kind == MEMBER_MBC || kind == GROUPS_FOR_EMAIL; }
bool UsesContacts(int kind) { return kind == MEMBER_POC || kind == GROUPS_FOR_EMAIL; }

template <class Filter>
void StoreSelection(Filter& filter, const CString& names, int mode) {
  // The stored names and mode are what this dialog preselects next time, while LoadGroup receives
  // the same choice for the filtering. Both must be updated together, or the filter would differ
  // from what is shown.
  CopyText(filter.GroupNames, names);
  filter.GroupMode = mode;
  filter.LoadGroup(names, mode);
}

// The members a copy of the filter passes with these groups, under a heading.
template <class Filter, class Index, class Name>
void ListQualifying(CListBox* list, const char* heading, const Filter& filter, const Index& index,
                    const CString& names, int mode, Name name) {
  // All changes go to this copy, which keeps the filter's other criteria, so the preview shows the
  // members who meet those and the groups together.
  Filter preview = filter;
  preview.Active = 1;
  StoreSelection(preview, names, mode);
  list->AddString(heading);
  // Positions in the index run from 1 to Listed() inclusive; SlotAt turns each into the slot that
  // Passes and the name lookup expect.
  for (int p = 1; p <= index.Listed(); ++p) {
    const int slot = index.SlotAt(p);
    if (preview.Passes(slot, false)) list->AddString("   " + name(slot));
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CSelectMemberGroupsDlg, CDialog)
  ON_LBN_SELCHANGE(IDC_GROUPS, OnSelectionChange)
  ON_BN_CLICKED(IDC_ANY, OnSelectionChange)
  ON_BN_CLICKED(IDC_ALL, OnSelectionChange)
  ON_BN_CLICKED(IDC_GROUP_MEMBERS, OnGroupMembers)
  ON_BN_CLICKED(IDC_RESET, OnReset)
END_MESSAGE_MAP()

CSelectMemberGroupsDlg::CSelectMemberGroupsDlg(int kind, CWnd* parent) : CDialog(IDD, parent), m_kind(kind) {}

BOOL CSelectMemberGroupsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const KIND_TEXTS& texts : kKindTexts) {
    if (texts.kind != m_kind) continue;
    SetWindowText(texts.caption);
    SetDlgItemText(IDC_NOTE, texts.note);
  }
  CString names;
  int mode = GROUPS_ANY;
  // True for the two special kinds as well: the scout filter's choice then stands for all filters
  // concerned, and OK writes one choice to each of them.
  if (UsesScouts(m_kind)) {
    names = FieldText(ScoutFilter.GroupNames);
    mode = ScoutFilter.GroupMode;
  } else if (m_kind == MEMBER_ADULT) {
    names = FieldText(AdultFilter.GroupNames);
    mode = AdultFilter.GroupMode;
  } else if (m_kind == MEMBER_POC) {
    names = FieldText(POCFilter.GroupNames);
    mode = POCFilter.GroupMode;
  } else if (m_kind == MEMBER_MBC) {
    names = FieldText(MBCFilter.GroupNames);
    mode = MBCFilter.GroupMode;
  }
  // A stored mode other than GROUPS_ANY shows as "all".
  CheckRadioButton(IDC_ANY, IDC_ALL, mode == GROUPS_ANY ? IDC_ANY : IDC_ALL);
  FillGroups(names);
  // Reads its groups from the list box, so the list must be filled and selected first.
  ShowQualifying();
  return TRUE;
}

// Every group file as "name\tdescription", the given ones selected.
void CSelectMemberGroupsDlg::FillGroups(const CString& selectedNames) {
  char selected[GROUP_SELECTION_NAMES][50];
  const int count = ParseString(GROUP_SELECTION_NAMES, 50, selectedNames, selected, "\t", false);
  CListBox* list = static_cast<CListBox*>(GetDlgItem(IDC_GROUPS));
  list->ResetContent();
  for (const CString& name : MemberGroupNames()) {
    MEMBER_GROUP group;
    ReadMemberGroup(name, group);
    const int item = list->AddString(name + "\t" + FieldText(group.Description));
    // Names match regardless of case. A stored name whose group file is gone selects nothing, and
    // is dropped from the filter at the next OK.
    for (int i = 0; i < count; ++i)
      if (name.CompareNoCase(selected[i]) == 0) list->SetSel(item, TRUE);
  }
}

CString CSelectMemberGroupsDlg::SelectedNames() {
  CListBox* list = static_cast<CListBox*>(GetDlgItem(IDC_GROUPS));
  CString names;
  int count = 0;
  // Selected items past the limit of GROUP_SELECTION_NAMES are ignored, so the result fits the
  // array FillGroups parses it into.
  for (int i = 0; i < list->GetCount() && count < GROUP_SELECTION_NAMES; ++i) {
    if (list->GetSel(i) <= 0) continue;
    CString item;
    list->GetText(i, item);
    if (count++ > 0) names += '\t';
    // Only the part before the tab is the name: the selected items "A\tfirst" and "B\tsecond" give
    // "A\tB".
    names += item.Left(item.Find('\t'));
  }
  return names;
}

int CSelectMemberGroupsDlg::Mode() const { return IsDlgButtonChecked(IDC_ALL) ? GROUPS_ALL : GROUPS_ANY; }

void CSelectMemberGroupsDlg::ShowQualifying() {
  CListBox* list = static_cast<CListBox*>(GetDlgItem(IDC_QUALIFYING));
  list->ResetContent();
  const CString names = SelectedNames();
  const int mode = Mode();
  // These tests are independent, not alternatives: for e-mail all four run and list their members
  // one after another under their own headings.
  if (UsesScouts(m_kind))
    ListQualifying(list, "Scout", ScoutFilter, ScoutIndex, names, mode,
                   [](int slot) { return ScoutIndex.GetName(slot, false); });
  if (UsesAdults(m_kind))
    ListQualifying(list, "Adult", AdultFilter, AdultIndex, names, mode,
                   [](int slot) { return AdultIndex.GetName(slot, false); });
  if (UsesCounselors(m_kind))
    ListQualifying(list, "MBC", MBCFilter, MBCIndex, names, mode, [](int slot) { return MBCIndex.GetName(slot); });
  if (UsesContacts(m_kind))
    ListQualifying(list, "POC", POCFilter, POCIndex, names, mode,
                   [](int slot) { return POCIndex.GetName(slot, false); });
}

void CSelectMemberGroupsDlg::OnSelectionChange() { ShowQualifying(); }

void CSelectMemberGroupsDlg::OnGroupMembers() {
  // Taken before the list is rebuilt, since FillGroups empties it and the selection goes with it.
  // Reading the files again picks up changes made meanwhile.
  const CString names = SelectedNames();
  CGroupMembersDlg dlg(this);
  dlg.DoModal();
  FillGroups(names);
  ShowQualifying();
}

void CSelectMemberGroupsDlg::OnReset() {
  // Index -1 addresses every item of a multiple-selection list. No notification follows, so the
  // preview is refreshed by hand, and the filters themselves wait for OK.
  static_cast<CListBox*>(GetDlgItem(IDC_GROUPS))->SetSel(-1, FALSE);
  CheckRadioButton(IDC_ANY, IDC_ALL, IDC_ANY);
  ShowQualifying();
}

void CSelectMemberGroupsDlg::OnOK() {
  const CString names = SelectedNames();
  const int mode = Mode();
  const bool together = m_kind >= GROUPS_FOR_ATTENDANCE;
  if (UsesScouts(m_kind)) StoreSelection(ScoutFilter, names, mode);
  if (UsesAdults(m_kind)) StoreSelection(AdultFilter, names, mode);
  if (UsesCounselors(m_kind)) StoreSelection(MBCFilter, names, mode);
  if (UsesContacts(m_kind)) StoreSelection(POCFilter, names, mode);
  // For a single member kind the active flag is left alone, because the filter dialog sets it on
  // its own OK. The special kinds turn their filters on here.
  if (together) ScoutFilter.Active = AdultFilter.Active = 1;
  if (m_kind == GROUPS_FOR_EMAIL) MBCFilter.Active = POCFilter.Active = 1;
  EndDialog(IDOK);
}
