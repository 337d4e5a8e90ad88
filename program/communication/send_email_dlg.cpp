/*
 * Lets the user pick recipients from the unit's member data and compose a message, or change a
 * scheduled one. Each person is a list row: its text carries name and addresses, its item data a
 * number leading back to the record. The source box decides what the member list offers; rows are
 * then copied to To or CC, and both lists can be turned into a byte-per-person group file and
 * back. The global member filters are shared state, so a filter has to be selected before its
 * members are listed. EmailList and SingleAttachment bring in a report's addressees and file.
 */
#include "program/communication/send_email_dlg.h"

#include <cstring>
#include <memory>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/report_layouts.h"
#include "library/services/mail_database.h"
#include "platform/files.h"
#include "program/communication/email_schedule_dlg.h"
#include "program/communication/mail_options_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/dialogs/select_member_groups_dlg.h"
#include "program/records/mbc_data.h"
#include "program/records/member_groups.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// Source codes of the combo box.
constexpr int kAllAdults = 0, kFilteredAdults = 1, kAllMBCs = 2, kFilteredMBCs = 3, kAllPOCs = 4, kFilteredPOCs = 5,
              kAllScouts = 6, kFilteredScouts = 7, kParents = 8, kPatrol = 10, kCategory = 100, kGroupHeading = -1,
              kRecipientGroup = 1000, kMemberGroups = 10000;
// Member kinds as the recipient codes count them (code / 1000).
constexpr int kScout = 0, kAdult = 1, kPOC = 2, kMBC = 4;
// Where the text after a row's tab begins, in dialog units, so that the addresses line up in all
// three lists.
constexpr int kTabStop = 150;

// The tab parts the name from the addresses and a semicolon parts the two addresses.
// LoadReportAddressees splits its lines at the same tab, so the layout has to stay the same in
// both.
CString EntryText(const CString& name, const CString& first, const CString& second) {
  return second.IsEmpty() ? name + "\t" + first : name + "\t" + first + ";" + second;
}

// Positions in an index run from 1 up to and including this count, as the loops over it show. A
// kind that is not scout, adult or POC is taken as MBC here and in the helpers below.
int Listed(int kind) {
  switch (kind) {
    case kScout: return ScoutIndex.Listed();
    case kAdult: return AdultIndex.Listed();
    case kPOC: return POCIndex.Listed();
    default: return MBCIndex.Listed();
  }
}

// Turns a place in the sorted listing into the record's slot. Codes and group bytes are built from
// the slot, because a position shifts when members are added or renamed.
int SlotAt(int kind, int position) {
  switch (kind) {
    case kScout: return ScoutIndex.Order[position];
    case kAdult: return AdultIndex.Order[position];
    case kPOC: return POCIndex.Order[position];
    default: return MBCIndex.Order[position];
  }
}

// Answers by whatever was last selected on the kind's global filter, so the caller selects first
// and lists afterwards.
bool Passes(int kind, int slot) {
  switch (kind) {
    case kScout: return ScoutFilter.Passes(slot, false);
    case kAdult: return AdultFilter.Passes(slot, false);
    case kPOC: return POCFilter.Passes(slot, false);
    default: return MBCFilter.Passes(slot, false);
  }
}

// Reads the member's record; its list entry (empty when the member has no
// first address). False when the record cannot be read.
template <class Record>
bool ReadEntry(int slot, const CString& name, CString& entry) {
  auto record = std::make_unique<Record>();
  if (!record->Read(slot)) return false;
  const CString first = FieldText(record->Email1);
  // Only the first address is tested: a member who has just a second one gets no entry.
  entry = first.IsEmpty() ? CString() : EntryText(name, first, FieldText(record->Email2));
  return true;
}

// The name comes from the kind's index and the addresses from its record. True with an empty entry
// means "skip this member"; false makes the callers stop listing.
bool MemberEntry(int kind, int slot, CString& entry) {
  switch (kind) {
    case kScout: return ReadEntry<CScoutData>(slot, ScoutIndex.GetName(slot, false), entry);
    case kAdult: return ReadEntry<CAdultData>(slot, AdultIndex.GetName(slot, false), entry);
    case kPOC: return ReadEntry<CPOCData>(slot, POCIndex.GetName(slot, true), entry);
    default: return ReadEntry<CMBCData>(slot, MBCIndex.GetName(slot), entry);
  }
}

// Place of a member's byte in a group. Adults start at byte 0 and the other kinds at their own
// offsets. Group files are written in this layout, so changing it would make saved groups name
// other people.
int GroupByte(int kind, int slot) {
  switch (kind) {
    case kScout: return kGroupScouts + slot;
    case kAdult: return slot;
    case kPOC: return kGroupPOCs + slot;
    default: return kGroupMBCs + slot;
  }
}

// 0 and 1 are the two parents, 2 the alternate. The person codes and the three bytes a family has
// in a group follow the same order.
const FAMILY_PERSON& Person(const CParentData& family, int which) {
  return which < 2 ? family.Parent[which] : family.Alternate;
}

// Indexed like Person; the family's record number is added to the code. MarkGroupMembers takes the
// sum apart again by its thresholds of 10000, 20000 and 30000.
constexpr int kPersonCodes[3] = {RECIPIENT_PARENT1, RECIPIENT_PARENT2, RECIPIENT_ALTERNATE};

// "Last,   Called" in the parents' listing, "Last, Called" in a group's.
CString PersonEntry(const FAMILY_PERSON& person, const char* separator) {
  const CString first = FieldText(person.Email1);
  if (first.IsEmpty()) return CString();
  return EntryText(FieldText(person.Name.Last) + separator + CalledName(person.Name), first,
                   FieldText(person.Email2));
}

// The list shows a group saved in another case too: it is opened as found.
CString GroupPath(const CString& name) { return NamedFilePath(CustomFolder(), name + RECIPIENT_GROUP_EXTENSION); }

}  // namespace

BEGIN_MESSAGE_MAP(CSendEmailDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_SOURCE, OnSourceChange)
  ON_LBN_SELCHANGE(IDC_MEMBERS, OnMemberChange)
  ON_LBN_DBLCLK(IDC_MEMBERS, OnAddTo)
  ON_EN_CHANGE(IDC_OTHER, OnOtherChange)
  ON_BN_CLICKED(IDC_TO_BUTTON, OnAddTo)
  ON_BN_CLICKED(IDC_CC_BUTTON, OnAddCC)
  ON_BN_CLICKED(IDC_REMOVE, OnRemoveRecipient)
  ON_LBN_SELCHANGE(IDC_TO, OnToChange)
  ON_LBN_SELCHANGE(IDC_CC, OnCCChange)
  ON_BN_CLICKED(IDC_SAVE_GROUP, OnSaveRecipientGroup)
  ON_BN_CLICKED(IDC_DELETE_GROUP, OnDeleteRecipientGroup)
  ON_BN_CLICKED(IDC_USE_CC, OnCopyKind)
  ON_BN_CLICKED(IDC_USE_BCC, OnCopyKind)
  ON_BN_CLICKED(IDC_ATTACHMENTS, OnAttachments)
  ON_BN_CLICKED(IDC_OPTIONS, OnEmailOptions)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CSendEmailDlg::CSendEmailDlg(int individual, bool adultFilterPreset, int scheduleMode, CWnd* parent)
    : CDialog(IDD, parent), m_Individual(individual), m_AdultFilterPreset(adultFilterPreset),
      m_ScheduleMode(scheduleMode) {}

CComboBox& CSendEmailDlg::Sources() { return *static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE)); }
// The cast is unchecked, so the id has to be that of a list box, and the dialog's window must
// exist already.
CListBox& CSendEmailDlg::List(int id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

// With an empty folder the file is taken as a complete path. A file that does not exist, or one
// beyond kMaxAttachments, is left out without a message.
void CSendEmailDlg::AddAttachment(CString folder, CString file) {
  if (m_Attachments.Count >= kMaxAttachments) return;
  const CString path = folder.IsEmpty() ? file : JoinPath(folder, file);
  if (::FileExists(path)) CopyText(m_Attachments.Path[m_Attachments.Count++], path);
}

// Each length check has to follow the exchange of its own field directly, since MFC applies it to
// the control exchanged last. Text that is too long makes UpdateData(TRUE) return FALSE, which
// AddRecipients tests.
void CSendEmailDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SUBJECT, m_Subject);
  DDV_MaxChars(pDX, m_Subject, 79);
  DDX_Text(pDX, IDC_BODY, m_Body);
  DDV_MaxChars(pDX, m_Body, 9999);
  DDX_Text(pDX, IDC_OTHER, m_Other);
  DDV_MaxChars(pDX, m_Other, 49);
  DDX_Check(pDX, IDC_DISPLAY_FIRST, m_DisplayFirst);
  // The value is the index within the radio group that starts at IDC_USE_CC: 0 is CC, 1 is BCC.
  // OnInitDialog therefore reduces the preference to exactly 0 or 1.
  DDX_Radio(pDX, IDC_USE_CC, m_UseBCC);
  DDX_Check(pDX, IDC_ELIMINATE, m_Eliminate);
  if (m_ScheduleMode) {
    DDX_Date(pDX, m_DateBox, m_SendDate);
    DDX_EditBox(pDX, m_TimeBox, m_SendTime);
  }
}

BOOL CSendEmailDlg::OnInitDialog() {
  if (!SingleAttachment.IsEmpty() && m_Attachments.Count < kMaxAttachments)
    CopyText(m_Attachments.Path[m_Attachments.Count++], SingleAttachment);
  // These are set before CDialog::OnInitDialog because that call moves the member variables into
  // the controls; set later, they would not show.
  m_DisplayFirst = Preferences.EmailDisplayFirst;
  m_UseBCC = Preferences.EmailUseBCC ? 1 : 0;
  m_Eliminate = Preferences.EmailEliminateDuplicates;
  CDialog::OnInitDialog();
  m_DateBox.SubclassEdit(IDC_DATE, this, "", 0);
  m_TimeBox.SubclassEdit(IDC_TIME, this, CEditBox::kTime, 0, 0, 0, "", "");
  for (int id : {IDC_MEMBERS, IDC_TO, IDC_CC}) List(id).SetTabStops(1, &kTabStop);
  FillSourceList();
  // With individual attachments the user cannot add to To. Disabled controls still accept rows
  // from code, so LoadReportAddressees can fill the list below.
  if (m_Individual) {
    GetDlgItem(IDC_TO_BUTTON)->EnableWindow(FALSE);
    GetDlgItem(IDC_TO)->EnableWindow(FALSE);
    GetDlgItem(IDC_NOTE_LABEL)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_NOTE)->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_DISPLAY_FIRST, "Display message(s) prior to sending");
  }
  LoadReportAddressees();
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.SetMaxTipWidth(250);
  SetToolTip(IDC_SAVE_GROUP, "Save the current list of addressees\nfor reuse on future messages");
  SetToolTip(IDC_DISPLAY_FIRST, "Display the message in your email editor prior to sending");
  SetToolTip(IDC_TO_BUTTON, "Add to primary recipient list");
  SetToolTip(IDC_CC_BUTTON, "Add to carbon copy list");
  SetToolTip(IDC_USE_CC, "Carbon Copy");
  SetToolTip(IDC_USE_BCC, "Blind Carbon Copy");
  ShowAttachments();
  // Runs after the addressees are loaded, because the Remove button is enabled by the number of
  // rows in To and CC.
  UpdateRecipientControls();
  ApplySignature("");
  // Comes last so that a stored message's text replaces the body, including the signature just
  // added. In the other order the stored text would get another signature at each opening.
  if (m_ScheduleMode) SetupScheduledMessage();
  return TRUE;
}

// Without a selection the source counts as all adults.
int CSendEmailDlg::SourceCode() {
  const int item = Sources().GetCurSel();
  return item < 0 ? kAllAdults : static_cast<int>(Sources().GetItemData(item));
}

// Rebuilds the box from the unit's current names and group files. The selection falls back to the
// first row, and the member list is refilled to match, which also happens after a group is saved
// or deleted.
void CSendEmailDlg::FillSourceList() {
  CComboBox& box = Sources();
  box.ResetContent();
  auto add = [&box](const CString& text, int code) {
    box.SetItemData(box.AddString(text), static_cast<DWORD_PTR>(code));
  };
  add("Adults", kAllAdults);
  add("   Adults w/ Filter", kFilteredAdults);
  add("MBCs", kAllMBCs);
  add("   MBCs w/ Filter", kFilteredMBCs);
  add("POCs", kAllPOCs);
  // Unnamed categories get no row but keep their number: with only 0 and 2 named, the codes are
  // 100 and 102.
  for (int i = 0; i < 20; ++i) {
    const CString name = FieldText(UserList.POCCategory[i]);
    if (!name.IsEmpty()) add("   " + name, kCategory + i);
  }
  add("   POCs w/ Filter", kFilteredPOCs);
  add("Scouts", kAllScouts);
  // Patrol codes are 10 + i and have to stay below 100, where the POC categories begin.
  for (int i = 0; i < UNIT_PATROLS; ++i) {
    const CString name = FieldText(UnitInfo.PatrolName[i]);
    if (!name.IsEmpty()) add("   " + name, kPatrol + i);
  }
  add("   Scouts w/ Filter", kFilteredScouts);
  add("Parents", kParents);
  bool heading = false;
  for (const CString& name : NamedFiles(CustomFolder(), RECIPIENT_GROUP_EXTENSION)) {
    // The heading is added only together with a first group, so the row after it is a group as
    // long as the box keeps the order of adding. OnSourceChange relies on this when it steps past
    // the heading.
    if (!heading) add("Recipient Group", kGroupHeading);
    heading = true;
    // All saved groups share one code; ReadGroup tells them apart by the row's text.
    add("   " + name, kRecipientGroup);
  }
  add("Select Member Group(s)", kMemberGroups);
  if (m_AdultFilterPreset) {
    SelectItemData(box, kFilteredAdults, true);
    box.EnableWindow(FALSE);
  } else {
    box.SetCurSel(0);
  }
  // Selecting a row from code sends no change notification, so the handler is called directly.
  OnSourceChange();
}

// The member list is emptied first, so a group that cannot be read or a cancelled group choice
// leaves it empty.
void CSendEmailDlg::OnSourceChange() {
  List(IDC_MEMBERS).ResetContent();
  int code = SourceCode();
  // The heading cannot be a source itself: the selection moves on to the first group below it.
  if (code == kGroupHeading) {
    Sources().SetCurSel(Sources().GetCurSel() + 1);
    code = kRecipientGroup;
  }
  // When a filter cannot be selected, the box returns to the whole kind and the handler runs once
  // more. That second run ends there, because the unfiltered cases never call this again.
  auto back = [this](int all) {
    SelectItemData(Sources(), static_cast<UINT>(all), true);
    OnSourceChange();
  };
  switch (code) {
    case kAllAdults: AdultFilter.Select(SELECT_ALL); return ListMembers(kAdult);
    case kAllMBCs: MBCFilter.Select(SELECT_ALL); return ListMembers(kMBC);
    case kAllPOCs: POCFilter.Select(SELECT_ALL); return ListMembers(kPOC);
    case kAllScouts: ScoutFilter.Select(SELECT_ALL); return ListMembers(kScout);
    case kFilteredAdults:
      // With the preset the adult filter is used as it already stands, without a new selection,
      // and everyone it lets through is marked ready for adding.
      if (!m_AdultFilterPreset && !AdultFilter.Select(SELECT_FILTERED)) return back(kAllAdults);
      ListMembers(kAdult);
      if (m_AdultFilterPreset)
        for (int i = 0; i < List(IDC_MEMBERS).GetCount(); ++i) List(IDC_MEMBERS).SetSel(i, TRUE);
      return;
    case kFilteredMBCs:
      if (!MBCFilter.Select(SELECT_FILTERED)) return back(kAllMBCs);
      return ListMembers(kMBC);
    case kFilteredPOCs:
      if (!POCFilter.Select(SELECT_FILTERED)) return back(kAllPOCs);
      return ListMembers(kPOC);
    case kFilteredScouts:
      if (!ScoutFilter.Select(SELECT_FILTERED)) return back(kAllScouts);
      return ListMembers(kScout);
    case kParents: return ListParents();
    case kRecipientGroup:
    case kMemberGroups: {
      if (code == kRecipientGroup && !GetDlgItem(IDC_SAVE_GROUP)->IsWindowVisible())
        GetDlgItem(IDC_DELETE_GROUP)->ShowWindow(SW_HIDE);
      unsigned char group[kGroupBytes] = {};
      // Both ways fill the same zeroed array, one byte per person, so ListGroup serves saved and
      // freshly chosen groups alike.
      if (code == kRecipientGroup ? ReadGroup(group) : BuildMemberGroup(group)) ListGroup(group);
      return;
    }
    default:
      break;
  }
  // What remains are categories and patrols: 103 is POC category 3, 12 is patrol 2. The categories
  // are tested first because their codes are above kPatrol too.
  if (code >= kCategory) {
    if (!POCFilter.Select(code - kCategory)) return back(kAllPOCs);
    return ListMembers(kPOC);
  }
  if (!ScoutFilter.Select(code - kPatrol)) return back(kAllScouts);
  ListMembers(kScout);
}

// The code is attached at the index AddString returns, so it reaches the right row in a sorted
// list as well. Readers cast it back to int, which restores the negative code of a typed address.
void CSendEmailDlg::AddEntry(CListBox& list, const CString& text, int code) {
  list.SetItemData(list.AddString(text), static_cast<DWORD_PTR>(code));
}

// Lists in index order those the filter passes. The row's code is kind * 1000 + slot, so POC slot
// 37 becomes 2037; slots have to stay below 1000 for this to be reversible. An unreadable record
// ends the listing and keeps the rows already added.
void CSendEmailDlg::ListMembers(int kind) {
  for (int p = 1; p <= Listed(kind); ++p) {
    const int slot = SlotAt(kind, p);
    if (!Passes(kind, slot)) continue;
    CString entry;
    if (!MemberEntry(kind, slot, entry)) return;
    if (!entry.IsEmpty()) AddEntry(List(IDC_MEMBERS), entry, kind * 1000 + slot);
  }
}

// Reaches the families through the listed scouts, whatever the scout filter says. A family with
// several scouts is listed once, at the first of them.
void CSendEmailDlg::ListParents() {
  bool met[FAMILY_RECORDS] = {};
  auto scout = std::make_unique<CScoutData>();
  auto family = std::make_unique<CParentData>();
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    if (!scout->Read(ScoutIndex.Order[p])) return;
    const int f = scout->FamilyRecord;
    // A number outside the family records is skipped before it can index the array.
    if (f < 0 || f >= FAMILY_RECORDS || met[f]) continue;
    met[f] = true;
    if (!family->Read(f)) return;
    for (int which = 0; which < 3; ++which) {
      const CString entry = PersonEntry(Person(*family, which), ",   ");
      if (!entry.IsEmpty()) AddEntry(List(IDC_MEMBERS), entry, kPersonCodes[which] + f);
    }
  }
}

bool CSendEmailDlg::ReadGroup(unsigned char* group) {
  CString name;
  Sources().GetLBText(Sources().GetCurSel(), name);
  // Group rows are indented by three blanks that are not part of the file name. The trimmed name
  // is also kept as the proposal for the next save.
  name.Trim();
  m_GroupName = name;
  return DataFile(false, true, DATA_READ, CustomFolder(), PathName(GroupPath(name)), group, kGroupBytes, 0, 0, 0);
}

// After OK the four member filters decide who is marked. The family bytes are not touched, so a
// group chosen this way lists no parents. The caller passes the array zeroed.
bool CSendEmailDlg::BuildMemberGroup(unsigned char* group) {
  CSelectMemberGroupsDlg choose(GROUPS_FOR_EMAIL, this);
  if (choose.DoModal() != IDOK) return false;
  for (int kind : {kAdult, kScout, kMBC, kPOC})
    for (int p = 1; p <= Listed(kind); ++p) {
      const int slot = SlotAt(kind, p);
      if (Passes(kind, slot)) group[GroupByte(kind, slot)] = 1;
    }
  return true;
}

// Lists adults, then each scout followed by the marked persons of the family, then MBCs and POCs.
// At the end all rows are selected, so one press of a button adds the whole group; a read failure
// returns before that.
void CSendEmailDlg::ListGroup(const unsigned char* group) {
  CListBox& members = List(IDC_MEMBERS);
  auto listKind = [&](int kind) {
    for (int p = 1; p <= Listed(kind); ++p) {
      const int slot = SlotAt(kind, p);
      if (group[GroupByte(kind, slot)] != 1) continue;
      CString entry;
      if (!MemberEntry(kind, slot, entry)) return false;
      if (!entry.IsEmpty()) AddEntry(members, entry, kind * 1000 + slot);
    }
    return true;
  };
  if (!listKind(kAdult)) return;
  auto scout = std::make_unique<CScoutData>();
  auto family = std::make_unique<CParentData>();
  // Scouts do not go through listKind because each scout's record is needed for its family number:
  // a parent can be in the group when the scout is not.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!scout->Read(slot)) return;
    if (group[GroupByte(kScout, slot)] == 1) {
      const CString first = FieldText(scout->Email1);
      if (!first.IsEmpty())
        AddEntry(members, EntryText(ScoutIndex.GetName(slot, false), first, FieldText(scout->Email2)), slot);
    }
    const int f = scout->FamilyRecord;
    if (f < 0 || f >= FAMILY_RECORDS) continue;
    bool marked = false;
    // Three bytes per family: family 5 has bytes 15, 16 and 17 after kGroupFamily. The family
    // record is read only when one of them is set.
    for (int which = 0; which < 3; ++which) marked |= group[kGroupFamily + 3 * f + which] == 1;
    if (!marked) continue;
    if (!family->Read(f)) return;
    for (int which = 0; which < 3; ++which) {
      const FAMILY_PERSON& person = Person(*family, which);
      if (group[kGroupFamily + 3 * f + which] != 1 || CalledName(person.Name).IsEmpty()) continue;
      const CString entry = PersonEntry(person, ", ");
      // Brothers and sisters lead to the same family again, so a person whose row is already
      // listed is not added twice. The search covers the whole list and ignores case.
      if (!entry.IsEmpty() && members.FindStringExact(-1, entry) < 0)
        AddEntry(members, entry, kPersonCodes[which] + f);
    }
  }
  if (!listKind(kMBC) || !listKind(kPOC)) return;
  for (int i = 0; i < members.GetCount(); ++i) members.SetSel(i, TRUE);
}

// The old tip is removed first, so the function can be called repeatedly for one control. An empty
// text leaves the control without a tip.
void CSendEmailDlg::SetToolTip(int id, const CString& text) {
  CWnd* control = GetDlgItem(id);
  m_ToolTip.DelTool(control);
  if (!text.IsEmpty()) m_ToolTip.AddTool(control, text);
}

BOOL CSendEmailDlg::PreTranslateMessage(MSG* pMsg) {
  // The tip window sees mouse messages only when they are relayed. Messages can pass through here
  // before OnInitDialog has created it, hence the test.
  if (IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// A typed address and a selection of members exclude each other. Clearing the field triggers
// OnOtherChange, which returns on empty text and so leaves the new selection alone.
void CSendEmailDlg::OnMemberChange() { SetDlgItemText(IDC_OTHER, ""); }

void CSendEmailDlg::OnOtherChange() {
  CString typed;
  GetDlgItemText(IDC_OTHER, typed);
  typed.Trim();
  if (typed.IsEmpty()) return;
  CListBox& members = List(IDC_MEMBERS);
  for (int i = 0; i < members.GetCount(); ++i) members.SetSel(i, FALSE);
}

// An entry is left out when the list holds one beginning with its text.
static bool HasEntryStarting(CListBox& list, const CString& text) {
  // Compares without regard to case. Empty text would match any row, so the callers pass only text
  // that is not empty.
  for (int i = 0; i < list.GetCount(); ++i) {
    CString entry;
    list.GetText(i, entry);
    if (entry.GetLength() >= text.GetLength() && entry.Left(text.GetLength()).CompareNoCase(text) == 0) return true;
  }
  return false;
}

// A typed address takes precedence, and the selection matters only when the field is blank.
// Duplicates are looked for in the target list alone, so one person can stand in both To and CC.
void CSendEmailDlg::AddRecipients(int listId) {
  if (!UpdateData(TRUE)) return;
  m_Other.Trim();
  CListBox& members = List(IDC_MEMBERS);
  CListBox& target = List(listId);
  if (m_Other.IsEmpty() && NoneSelected("Recipient", members)) return;
  if (!m_Other.IsEmpty()) {
    // The typed text serves as both name and address. Its code leads to no member record.
    if (!HasEntryStarting(target, m_Other)) AddEntry(target, m_Other + "\t" + m_Other, RECIPIENT_TYPED);
  } else {
    for (int i = 0; i < members.GetCount(); ++i) {
      // Zero is an unselected row and a negative value an error; both are passed over.
      if (members.GetSel(i) <= 0) continue;
      CString entry;
      members.GetText(i, entry);
      // The member's code goes along with the row, which lets MarkGroupMembers find the person
      // again when a group is saved.
      if (!HasEntryStarting(target, entry)) AddEntry(target, entry, static_cast<int>(members.GetItemData(i)));
    }
  }
  m_Other.Empty();
  SetDlgItemText(IDC_OTHER, "");
  UpdateRecipientControls();
}

void CSendEmailDlg::OnAddTo() {
  // A double click in the member list arrives here too, even while the To button is disabled for
  // individual attachments.
  if (!GetDlgItem(IDC_TO_BUTTON)->IsWindowEnabled()) return;
  AddRecipients(IDC_TO);
}

void CSendEmailDlg::OnAddCC() { AddRecipients(IDC_CC); }

// OnToChange and OnCCChange keep a selection in at most one of the lists, so testing To first does
// not hide a choice made in CC.
void CSendEmailDlg::OnRemoveRecipient() {
  CListBox& to = List(IDC_TO);
  CListBox& cc = List(IDC_CC);
  if (to.GetCurSel() >= 0)
    DeleteLBString("Recipient", to);
  else if (cc.GetCurSel() >= 0)
    DeleteLBString("Recipient", cc);
  else
    return Message("No recipient selected.", "Info");
  UpdateRecipientControls();
}

// Clearing a selection from code sends no notification, so these two handlers do not set each
// other off.
void CSendEmailDlg::OnToChange() { List(IDC_CC).SetCurSel(-1); }
void CSendEmailDlg::OnCCChange() { List(IDC_TO).SetCurSel(-1); }

// Takes the row codes apart again: 2037 is kind 2, slot 37, a POC; 20005 is the second parent of
// family 5. Marks are only added, so both lists can be gathered in one array. Negative codes have
// no byte and lead to one message per list.
void CSendEmailDlg::MarkGroupMembers(CListBox& list, unsigned char* group) {
  bool typed = false;
  for (int i = 0; i < list.GetCount(); ++i) {
    const int code = static_cast<int>(list.GetItemData(i));
    if (code < 0) {
      typed = true;
      continue;
    }
    const int slot = code % 1000;
    // The highest threshold comes first, because a code from 30000 up would pass the lower tests
    // as well.
    if (code >= 30000)
      group[kGroupFamily + 3 * slot + 2] = 1;
    else if (code >= 20000)
      group[kGroupFamily + 3 * slot + 1] = 1;
    else if (code >= 10000)
      group[kGroupFamily + 3 * slot] = 1;
    else if (code / 1000 <= kMBC && code / 1000 != 3)
      group[GroupByte(code / 1000, slot)] = 1;
  }
  if (typed) Message("Manually entered email addresses cannot be saved in a recipient group.", "Info");
}

void CSendEmailDlg::OnSaveRecipientGroup() {
  if (List(IDC_TO).GetCount() + List(IDC_CC).GetCount() == 0) return Message("No recipients in To/CC List.", "Info");
  unsigned char group[kGroupBytes] = {};
  MarkGroupMembers(List(IDC_TO), group);
  MarkGroupMembers(List(IDC_CC), group);
  CString name = m_GroupName;
  if (!GetText(name, 19, "Email Recipient Group", "Enter Group Name", false)) return;
  const int dot = name.Find('.');
  if (dot >= 0) name = name.Left(dot);
  for (char bad : {':', '/', '\\', '*'}) name.Replace(bad, '-');
  m_GroupName = name;
  if (!DataFile(false, true, DATA_CREATE, CustomFolder(), PathName(GroupPath(name)), group, kGroupBytes, 0, 0, 0))
    return;
  FillSourceList();
}

void CSendEmailDlg::OnDeleteRecipientGroup() {
  if (SourceCode() != kRecipientGroup) return Message("No recipient group selected.", "Info");
  CString name;
  Sources().GetLBText(Sources().GetCurSel(), name);
  name.Trim();
  CString question;
  question.Format("Delete %s?", name.GetString());
  if (!YesNo(question, "Recipient Group", true)) return;
  CFile::Remove(GroupPath(name));
  FillSourceList();
}

void CSendEmailDlg::OnCopyKind() {
  UpdateData(TRUE);
  UpdateRecipientControls();
}

void CSendEmailDlg::LoadReportAddressees() {
  CString lines[500];
  ParseCString(500, 200, EmailList, lines, "\n", false);
  EmailList.Empty();
  CString missing;
  for (const CString& line : lines) {
    if (line.IsEmpty()) continue;
    CString fields[3];
    ParseCString(3, 100, line, fields, "\t", true);
    if (!fields[1].IsEmpty()) {
      AddEntry(List(IDC_TO), line, RECIPIENT_TYPED);
      continue;
    }
    CString parts[2];
    ParseCString(2, 50, fields[0], parts, "_", true);
    missing += parts[1] + " " + parts[0] + "\n";
  }
  if (List(IDC_TO).GetCount() > 0) {
    GetDlgItem(IDC_SAVE_GROUP)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_DELETE_GROUP)->ShowWindow(SW_HIDE);
  }
  if (!missing.IsEmpty())
    FormatMessageA("The following members do not have email addresses:\n\n%s", "Info", missing.GetString());
}

void CSendEmailDlg::OnAttachments() {
  CEmailAttachmentsDlg dialog(this);
  dialog.m_Attachments = m_Attachments;
  if (dialog.DoModal() != IDOK) return;
  m_Attachments = dialog.m_Attachments;
  ShowAttachments();
}

void CSendEmailDlg::ShowAttachments() {
  if (m_Individual) {
    SetToolTip(IDC_ATTACHMENTS, "A separate attachment will be sent to each recipient in the 'To' box");
    SetWindowText("Send Email (with individual attachments)");
    return;
  }
  CString names;
  for (int i = 0; i < m_Attachments.Count; ++i) {
    if (!names.IsEmpty()) names += "\n";
    names += GetFileName(FieldText(m_Attachments.Path[i]));
  }
  SetToolTip(IDC_ATTACHMENTS, names);
  CString caption = "Send Email";
  if (m_Attachments.Count > 0)
    caption.Format("Send Email (with %d attachment%s)", m_Attachments.Count, m_Attachments.Count == 1 ? "" : "s");
  SetWindowText(caption);
}

void CSendEmailDlg::UpdateRecipientControls() {
  GetDlgItem(IDC_REMOVE)->EnableWindow(List(IDC_TO).GetCount() + List(IDC_CC).GetCount() > 0);
  const bool mapi = Preferences.EmailMethod == 1;
  if (!mapi) {
    m_UseBCC = 0;
    m_DisplayFirst = 0;
    CheckRadioButton(IDC_USE_CC, IDC_USE_BCC, IDC_USE_CC);
    CheckDlgButton(IDC_DISPLAY_FIRST, 0);
  }
  SetDlgItemText(IDC_CC_BUTTON, m_UseBCC ? "BCC >>" : "CC >>");
  const int radios = mapi && m_ScheduleMode == 0 ? SW_SHOW : SW_HIDE;
  GetDlgItem(IDC_USE_CC)->ShowWindow(radios);
  GetDlgItem(IDC_USE_BCC)->ShowWindow(radios);
  GetDlgItem(IDC_DISPLAY_FIRST)->EnableWindow(mapi);
}

void CSendEmailDlg::ApplySignature(const CString& previous) {
  UpdateData(TRUE);
  if (!previous.IsEmpty()) m_Body.Replace("\r\n\r\n" + previous, "");
  if (Preferences.EmailUseSignature) m_Body += "\r\n\r\n" + FieldText(Preferences.EmailSignature);
  UpdateData(FALSE);
}

void CSendEmailDlg::OnEmailOptions() {
  const int used = Preferences.EmailUseSignature;
  const CString signature = FieldText(Preferences.EmailSignature);
  CMailOptionsDlg options(this);
  options.DoModal();
  if (used != Preferences.EmailUseSignature || signature != FieldText(Preferences.EmailSignature))
    ApplySignature(used ? signature : CString());
  UpdateRecipientControls();
}

void CSendEmailDlg::SetupScheduledMessage() {
  SetDlgItemText(IDOK, "OK");
  for (int id : {IDC_CC_BUTTON, IDC_CC_LABEL, IDC_USE_CC, IDC_USE_BCC, IDC_CC, IDC_ELIMINATE, IDC_DISPLAY_FIRST})
    GetDlgItem(id)->ShowWindow(SW_HIDE);
  for (int id : {IDC_DATE_LABEL, IDC_DATE, IDC_TIME_LABEL, IDC_TIME}) GetDlgItem(id)->ShowWindow(SW_SHOW);
  if (m_ScheduleMode != 2) return;
  if (!EmailData.Read(EmailIndex.CurRec(), MailFolder())) return;
  m_Subject = FieldText(EmailData.Subject);
  m_Body = FieldText(EmailData.Text);
  m_SendDate = FieldText(EmailData.Date);
  m_SendTime = FieldText(EmailData.Time);
  for (int i = 0; i < 1000; ++i) {
    const CString address = FieldText(EmailData.Addresses[i]);
    // The stored message keeps names and addresses, not members: a group saved
    // from these entries must not take them for scout 0.
    if (!address.IsEmpty()) AddEntry(List(IDC_TO), FieldText(EmailData.Names[i]) + "\t" + address, RECIPIENT_TYPED);
  }
  m_Attachments = {};
  for (const auto& path : EmailData.Attachments)
    if (path[0]) CopyText(m_Attachments.Path[m_Attachments.Count++], FieldText(path));
  UpdateData(FALSE);
  ShowAttachments();
  UpdateRecipientControls();
}

std::vector<CString> CSendEmailDlg::Entries(int listId) {
  std::vector<CString> entries;
  CListBox& list = List(listId);
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    entries.push_back(text);
  }
  return entries;
}

void CSendEmailDlg::OnCancel() {
  EmailList.Empty();
  SingleAttachment.Empty();
  EndDialog(IDCANCEL);
}

void CSendEmailDlg::OnHelp() { ViewHelp("03.05"); }

void SendEmailMessage() {
  CSendEmailDlg dialog(0, false, 0, nullptr);
  dialog.DoModal();
}

void MailReportFiles(bool individual, const CString& title) {
  CSendEmailDlg dialog(individual ? 1 : 0, false, 0, nullptr);
  dialog.m_Subject = title;
  dialog.m_Body = "Report Attached...";
  dialog.DoModal();
}

void MailFilteredAdults(const CString& subject, CWnd* parent) {
  CSendEmailDlg email(0, true, 0, parent);
  email.m_Subject = subject;
  email.DoModal();
}
