/*
 * Runs the modal dialog in which a record type, an ordered list of fields and the output options
 * are chosen, then passes them to RunExport as one EXPORT_CHOICES. A change of type goes through
 * OnRecordTypeChanged to FillFieldLists, which rebuilds the available and chosen lists, and on to
 * UpdateControls, which brings the other controls into line. Loading a saved format takes the same
 * path, with m_readingFormat and m_formatNames carrying its fields until FillFieldLists uses and
 * clears them. The member selection is not copied by Choices; it is applied to the global filter
 * objects as soon as it changes.
 */
#include "program/exchange/export_data_dlg.h"

#include <algorithm>
#include <memory>

#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/exchange/export_formats.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/field_list_moves.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/layout_files.h"
#include "program/reports/report_start.h"

namespace {

constexpr const char* kNewExport = " New Export";
constexpr const char* kAllActivityTypes = " All Activity Types";
// Item data of the all-types entry. The other entries store an index from 0 up, so -1 cannot match
// one of them.
constexpr int kAllTypes = -1;
constexpr int kFormatNameChars = 19;
constexpr int kFieldTabStop = 200;
// The adults' selection offered first: "Adult Leaders".
constexpr int kLeadersEntry = 1;
// Shared by two failures in OnSaveFormat: a name that LayoutName reduces to nothing, and a file
// that cannot be written.
constexpr const char* kBadFileName = "Unable to create file. File name may be invalid.";

// The counselor fields in the order the Orvella import reads its columns:
// names, address line 1, city, state, zip, home, work, fax and cell phones,
// e-mail, seven columns it does not read, remarks, then the badges taught
// by number.
constexpr int kOrvellaSpacer = 26;
// The seven spacers hold the unread columns open: 11 fields and 7 spacers put the remarks in
// column 19 and the badges from column 20 on. Each number has to exist in the counselor layout,
// since AddFieldByNumber passes over an unknown one and later columns would shift left.
constexpr int kOrvellaFields[] = {1,  2,  5,  7,  8,  9,  11, 12, 13, 14, 18, kOrvellaSpacer, kOrvellaSpacer,
                                  kOrvellaSpacer, kOrvellaSpacer, kOrvellaSpacer, kOrvellaSpacer, kOrvellaSpacer, 25,
                                  REPEATING_FIELD};

// Reduces a stored preference to a valid index for a two-way choice: 1 stays 1, and anything else,
// such as 2 or -1, becomes 0.
int Stored(int32_t value) { return value == 1 ? 1 : 0; }

// Both range tests depend on the order of the EXPORT_ constants: a new adult or scout type has to
// be placed between the two ends named here.
bool IsAdultType(int type) { return type >= EXPORT_ADULTS && type <= EXPORT_ADULT_TRAINING; }
bool IsScoutType(int type) { return type >= EXPORT_SCOUTS && type <= EXPORT_DUTY_TO_GOD; }

// The member kind's global filter set to a selection code; the active flag.
int SelectMembers(int type, int code) {
  // Activities match none of these tests and give 0, which OnMembersChanged would take for a
  // refusal; it returns before calling here for that type.
  if (IsAdultType(type)) return AdultFilter.Select(code);
  if (IsScoutType(type)) return ScoutFilter.Select(code);
  if (type == EXPORT_MBCS) return MBCFilter.Select(code);
  if (type == EXPORT_POCS) return POCFilter.Select(code);
  return 0;
}

}  // namespace

// The option buttons and the empty-slots box share the record type's handler because the field
// layout depends on m_option and the note on m_emptySlots. A click on them therefore also refills
// the lists and restarts the member selection.
BEGIN_MESSAGE_MAP(CExportDataDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_AREA, OnRecordTypeChanged)
  ON_BN_CLICKED(IDC_OPTION_FIRST, OnRecordTypeChanged)
  ON_BN_CLICKED(IDC_OPTION_SECOND, OnRecordTypeChanged)
  ON_BN_CLICKED(IDC_EMPTY_SLOTS, OnRecordTypeChanged)
  ON_CBN_SELCHANGE(IDC_MEMBERS, OnMembersChanged)
  ON_CBN_SELCHANGE(IDC_FORMATS, OnSelectFormat)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_AVAILABLE, OnAdd)
  ON_BN_CLICKED(IDC_ADD_ALL, OnAddAll)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_LBN_DBLCLK(IDC_EXPORT_FIELDS, OnRemove)
  ON_BN_CLICKED(IDC_REMOVE_ALL, OnRemoveAll)
  ON_BN_CLICKED(IDC_MOVE_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_MOVE_DOWN, OnMoveDown)
  ON_BN_CLICKED(IDC_SAVE, OnSaveFormat)
  ON_BN_CLICKED(IDC_DELETE, OnDeleteFormat)
  ON_BN_CLICKED(IDC_VIEW, OnViewExportFormat)
  ON_BN_CLICKED(IDC_ORVELLA, OnExportToOrvella)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CExportDataDlg::CExportDataDlg(CWnd* parent) : CDialog(IDD, parent) {}

// UpdateData(TRUE) overwrites these members from the controls, and most handlers begin with it.
// Code that sets a member must call UpdateData(FALSE) before calling such a handler, or the new
// value is lost. The record type, member and activity combos and both field lists are not
// exchanged here and are read directly.
void CExportDataDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // IDC_FORMAT is the delimiter combo; IDC_FORMATS, one letter longer, lists the saved export
  // formats.
  DDX_CBIndex(pDX, IDC_FORMAT, m_delimiter);
  DDX_Radio(pDX, IDC_SHORT_DATES, m_dateFormat);
  // DDX_Radio gives 0 for the first button of the group, 1 for the second and -1 when none is set;
  // Choices turns the -1 into 0.
  DDX_Radio(pDX, IDC_OPTION_FIRST, m_option);
  DDX_Check(pDX, IDC_EMPTY_SLOTS, m_emptySlots);
  DDX_Check(pDX, IDC_INCLUDE_NAMES, m_includeNames);
  DDX_Date(pDX, m_startCtrl, m_startDate);
  DDX_Date(pDX, m_endCtrl, m_endDate);
  DDX_Text(pDX, IDC_NOTE, m_note);
}

BOOL CExportDataDlg::OnInitDialog() {
  // The date edits are attached before the base call because CDialog::OnInitDialog runs
  // DoDataExchange, which already uses both controls.
  m_startCtrl.SubclassEdit(IDC_START_DATE, this, "", 0);
  m_endCtrl.SubclassEdit(IDC_END_DATE, this, "", 0);
  CDialog::OnInitDialog();
  CComboBox& format = Combo(IDC_FORMAT);
  format.AddString("Comma delimited");
  format.AddString("Tab delimited");
  m_delimiter = Stored(Preferences.ExportDelimiterChoice);

  CComboBox& area = Combo(IDC_AREA);
  // The type is kept as item data because skipped types make an entry's position differ from its
  // type number. RecordType reads it back from there.
  for (int type = 0; type < EXPORT_RECORD_TYPES; ++type) {
    if (type == EXPORT_DUTY_TO_GOD && !UnitInfo.LDSUnit) continue;
    if ((type == EXPORT_MBCS || type == EXPORT_POCS) && FileSet == 2) continue;
    area.SetItemData(area.AddString(ExportRecordTypeName(type)), static_cast<DWORD_PTR>(type));
  }
  area.SetCurSel(0);
  List(IDC_AVAILABLE).SetTabStops(kFieldTabStop);
  List(IDC_EXPORT_FIELDS).SetTabStops(kFieldTabStop);

  CComboBox& activities = Combo(IDC_ACTIVITY_TYPE);
  activities.SetItemData(activities.AddString(kAllActivityTypes), static_cast<DWORD_PTR>(kAllTypes));
  // Unused slots with an empty name are left out, and the slot index goes into the item data.
  for (int i = 0; i < ACTIVITY_TYPES; ++i)
    if (UserList.ActivityType[i][0])
      activities.SetItemData(activities.AddString(FieldText(UserList.ActivityType[i])), static_cast<DWORD_PTR>(i));

  m_includeNames = Stored(Preferences.ExportFieldNames);
  m_dateFormat = Stored(Preferences.ExportDateFormat);
  // Shows the stored preferences in the controls first, since FillFieldLists below starts by
  // reading the controls back into the members.
  UpdateData(FALSE);
  ListExportFormats(kNewExport);
  // Called directly because SetCurSel sends no CBN_SELCHANGE, so choosing the first record type
  // above did not fill the lists.
  FillFieldLists(true);
  return TRUE;
}

// The id must belong to a control of this dialog, as the pointer is dereferenced at once.
// GetDlgItem may return a temporary MFC wrapper, so the reference is fetched again in each method
// and not kept as a member.
CComboBox& CExportDataDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
CListBox& CExportDataDlg::List(UINT id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

int CExportDataDlg::RecordType() {
  CComboBox& area = Combo(IDC_AREA);
  const int selected = area.GetCurSel();
  return selected < 0 ? EXPORT_ACTIVITIES : static_cast<int>(area.GetItemData(selected));
}

// Copies the chosen list from top to bottom, so the result keeps the order on screen; each field's
// number comes from its item data.
std::vector<EXPORT_FIELD> CExportDataDlg::ExportFields() {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  std::vector<EXPORT_FIELD> fields(static_cast<size_t>(chosen.GetCount()));
  for (int i = 0; i < chosen.GetCount(); ++i) {
    chosen.GetText(i, fields[static_cast<size_t>(i)].text);
    fields[static_cast<size_t>(i)].number = static_cast<int>(chosen.GetItemData(i));
  }
  return fields;
}

// Mixes exchanged members with direct reads of the controls, so the caller has to run
// UpdateData(TRUE) first.
EXPORT_CHOICES CExportDataDlg::Choices() {
  EXPORT_CHOICES choices;
  choices.recordType = RecordType();
  choices.delimiter = m_delimiter == 1 ? 1 : 0;
  choices.dateFormat = m_dateFormat == 1 ? 1 : 0;
  choices.option = m_option == 1 ? 1 : 0;
  choices.emptyBadgeSlots = m_emptySlots;
  choices.includeNames = m_includeNames;
  choices.fields = ExportFields();
  choices.startDate = m_startDate;
  choices.endDate = m_endDate;
  CComboBox& activities = Combo(IDC_ACTIVITY_TYPE);
  const int type = activities.GetCurSel();
  // With no selection or the all-types entry, activityType is left as constructed. Otherwise the
  // entry's text is passed on, not its slot index.
  if (type >= 0 && static_cast<int>(activities.GetItemData(type)) != kAllTypes)
    activities.GetLBText(type, choices.activityType);
  return choices;
}

// An index at or past the end, or -1, appends. With three entries, index 1 inserts before the
// second, while 3 becomes -1 and adds at the end. InsertString is used because, unlike AddString,
// it never sorts, and the order of this list matters.
void CExportDataDlg::InsertExportField(int index, const EXPORT_FIELD& field, bool select) {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  const int at = chosen.InsertString(index < chosen.GetCount() ? index : -1, field.text);
  chosen.SetItemData(at, static_cast<DWORD_PTR>(field.number));
  if (select) chosen.SetSel(at, TRUE);
}

// Rebuilds both lists for the current type and option. A fixed type gets its whole layout in a
// disabled chosen list and nothing on offer; a free type offers its layout less what is already
// chosen. With clear false, a free type keeps its chosen fields, which is how OnRemove puts
// removed fields back on offer.
void CExportDataDlg::FillFieldLists(bool clear) {
  UpdateData(TRUE);
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  CListBox& available = List(IDC_AVAILABLE);
  const int type = RecordType();
  const bool free = IsFreeExportType(type);
  if (clear || !free) chosen.ResetContent();
  available.ResetContent();
  // Undoes the disabling left by an earlier fixed type. UpdateControls also reads this enabled
  // state to decide whether the remove and move buttons work.
  chosen.EnableWindow(TRUE);
  std::vector<EXPORT_FIELD> fields = ExportLayoutFields(type, m_option);
  if (!free) {
    for (const EXPORT_FIELD& field : fields) InsertExportField(-1, field, false);
    chosen.EnableWindow(FALSE);
  } else {
    // A field already chosen is not offered twice; the spacer always is.
    const std::vector<EXPORT_FIELD> kept = ExportFields();
    std::erase_if(fields, [&kept](const EXPORT_FIELD& field) {
      return !IsExportSpacer(field.text) &&
             std::any_of(kept.begin(), kept.end(), [&field](const EXPORT_FIELD& k) { return k.number == field.number; });
    });
    if (m_readingFormat)
      for (const EXPORT_FIELD& field : TakeFormatFields(m_formatNames, fields)) InsertExportField(-1, field, false);
    for (const EXPORT_FIELD& field : fields)
      available.SetItemData(available.AddString(field.text), static_cast<DWORD_PTR>(field.number));
  }
  // A loaded format is applied once. Clearing the flag and names here, for fixed types too, makes
  // the next change of type count as the user's own.
  m_readingFormat = false;
  m_formatNames.clear();
  UpdateData(FALSE);
  UpdateControls();
}

// Derives the state of the dependent controls from the record type and the two lists. It also
// changes members such as the dates and the note, hence the UpdateData(FALSE) at its end.
void CExportDataDlg::UpdateControls() {
  UpdateData(TRUE);
  const int type = RecordType();
  const bool fields = List(IDC_AVAILABLE).GetCount() > 0;
  for (UINT id : {IDC_ADD, IDC_ADD_ALL}) GetDlgItem(id)->EnableWindow(fields);
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  const bool editable = chosen.GetCount() > 0 && chosen.IsWindowEnabled();
  for (UINT id : {IDC_REMOVE, IDC_REMOVE_ALL, IDC_MOVE_UP, IDC_MOVE_DOWN}) GetDlgItem(id)->EnableWindow(editable);

  const bool activities = type == EXPORT_ACTIVITIES;
  CComboBox& activityType = Combo(IDC_ACTIVITY_TYPE);
  if (activities) {
    // The type chosen stays while the fields change.
    if (activityType.GetCurSel() < 0) activityType.SetCurSel(0);
    Combo(IDC_MEMBERS).ResetContent();
  } else {
    // Other types have no activity type or date range, so these are emptied; a range typed for
    // activities would otherwise travel in Choices with another type.
    activityType.SetCurSel(-1);
    m_startDate.Empty();
    m_endDate.Empty();
  }
  for (UINT id : {IDC_ACTIVITY_TYPE, IDC_START_DATE, IDC_END_DATE}) GetDlgItem(id)->EnableWindow(activities);
  GetDlgItem(IDC_MEMBERS)->EnableWindow(!activities);

  // Also depends on the order of the constants: the types from EXPORT_VARSITY to EXPORT_SEA_SCOUT
  // must stay together.
  const bool requirementDates = type == EXPORT_RANK_DATES || (type >= EXPORT_VARSITY && type <= EXPORT_SEA_SCOUT);
  const bool options = requirementDates || type == EXPORT_MERIT_BADGES || type == EXPORT_MBCS;
  // One pair of radio buttons serves two questions. Option 0 means all requirement dates or the
  // badge number, and option 1 means BOR only or the badge name, depending on the type.
  GetDlgItem(IDC_OPTION_FIRST)->SetWindowText(requirementDates ? "All Reqt Dates" : "MB Number");
  GetDlgItem(IDC_OPTION_SECOND)->SetWindowText(requirementDates ? "BOR Only" : "MB Name");
  for (UINT id : {IDC_OPTION_FIRST, IDC_OPTION_SECOND}) GetDlgItem(id)->ShowWindow(options ? SW_SHOW : SW_HIDE);
  // The names line would hold one name per award over a date per requirement.
  if (requirementDates && m_option == 0) m_includeNames = 0;
  GetDlgItem(IDC_EMPTY_SLOTS)->ShowWindow(type == EXPORT_MERIT_BADGES ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_ORVELLA)->ShowWindow(type == EXPORT_MBCS ? SW_SHOW : SW_HIDE);

  switch (type) {
    case EXPORT_ADULT_AWARDS: m_note = "*Repeat for each special award in the adult record"; break;
    case EXPORT_ADULT_TRAINING: m_note = "*Repeat for each training course in the adult record"; break;
    case EXPORT_SCOUT_AWARDS: m_note = "*Repeat for each special award in the scout record"; break;
    case EXPORT_SCOUT_TRAINING: m_note = "*Repeat for each training course in the scout record"; break;
    case EXPORT_MERIT_BADGES:
      // The inserted word brings its own trailing space, giving "merit badge slot in the" or
      // "merit badge in the" without a doubled space.
      m_note.Format("*Repeat for each merit badge %sin the scout record", m_emptySlots ? "slot " : "");
      break;
    default: m_note.Empty();
  }
  // Has to follow the switch, whose default branch empties the note that this call may set.
  if (type == EXPORT_MBCS || type == EXPORT_POCS) KeepRepeatingFieldLast();
  UpdateData(FALSE);
}

// Sets the note when the repeating field is among those chosen and moves the field to the end if
// it is elsewhere. It runs on every UpdateControls for counselors and POCs, so adding or moving a
// field below it brings the message again.
void CExportDataDlg::KeepRepeatingFieldLast() {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  int at = 0;
  while (at < chosen.GetCount() && static_cast<int>(chosen.GetItemData(at)) != REPEATING_FIELD) ++at;
  if (at == chosen.GetCount()) return;
  const bool counselors = RecordType() == EXPORT_MBCS;
  m_note = counselors ? "*Repeat for each merit badge in the counselor record"
                      : "*Repeat for each skill/interest in the POC record";
  if (at == chosen.GetCount() - 1) return;
  Message(counselors ? "Since the number of badges taught can vary from counselor to counselor, the badges taught "
                       "list should be exported last."
                     : "Since the number of skill/interests taught can vary from POC to POC, the skills/interests "
                       "list should be exported last.",
          "Info");
  // With five fields and the repeating one at 2, the target is 4. After the removal four remain,
  // so 4 is past the end and InsertExportField appends.
  MoveExportField(at, chosen.GetCount() - 1);
}

void CExportDataDlg::OnRecordTypeChanged() {
  UpdateData(TRUE);
  // A change made by the user leaves the saved format behind, so the combo returns to its first
  // entry. This test must come before FillFieldLists, which clears the flag.
  if (!m_readingFormat) {
    Combo(IDC_FORMATS).SetCurSel(0);
    m_formatShown.Empty();
  }
  FillFieldLists(true);
  const int type = RecordType();
  CComboBox* members = &Combo(IDC_MEMBERS);
  if (IsAdultType(type)) {
    FillAdultFilterCombo(members, true);
    members->SetCurSel(kLeadersEntry);
  } else if (IsScoutType(type)) {
    FillScoutFilterCombo(members, true);
    members->SetCurSel(0);
  } else if (type == EXPORT_MBCS) {
    FillMbcFilterCombo(members, true);
    members->SetCurSel(0);
  } else if (type == EXPORT_POCS) {
    FillPocFilterCombo(members, true);
    members->SetCurSel(0);
  }
  // Setting the combo from code sends no notification, so the new selection is applied to the
  // global filter here. Activities have no member list.
  if (type != EXPORT_ACTIVITIES) OnMembersChanged();
}

void CExportDataDlg::OnMembersChanged() {
  UpdateData(TRUE);
  const int type = RecordType();
  CComboBox& members = Combo(IDC_MEMBERS);
  if (type == EXPORT_ACTIVITIES || members.GetCurSel() < 0) return;
  // A refused choice (a cancelled filter) falls back to the first entry.
  if (!SelectMembers(type, static_cast<int>(members.GetItemData(members.GetCurSel())))) {
    // SetCurSel does not call this handler again, so the first entry is applied explicitly to keep
    // the filter and the combo in step.
    members.SetCurSel(0);
    SelectMembers(type, static_cast<int>(members.GetItemData(0)));
  }
}

// Collects the selected fields before anything is deleted, as deletions shift the positions and
// lose the item data.
void CExportDataDlg::OnAdd() {
  CListBox& available = List(IDC_AVAILABLE);
  if (NoneSelected("Available Field", available)) return;
  std::vector<EXPORT_FIELD> adding;
  for (int i = 0; i < available.GetCount(); ++i) {
    if (available.GetSel(i) <= 0) continue;
    EXPORT_FIELD field;
    available.GetText(i, field.text);
    field.number = static_cast<int>(available.GetItemData(i));
    adding.push_back(field);
  }
  // Runs from the bottom so that a deletion does not move the entries still to be checked. The
  // spacer stays on offer because it may be used repeatedly.
  for (int i = available.GetCount() - 1; i >= 0; --i) {
    CString text;
    available.GetText(i, text);
    if (available.GetSel(i) > 0 && !IsExportSpacer(text)) available.DeleteString(i);
  }
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  // Each field goes after the last selected one and then becomes the sole selection, so the next
  // follows it. With A B C chosen, B selected and X, Y added, X lands at 2 and Y at 3, giving A B
  // X Y C. Without a selection the fields go to the end.
  for (const EXPORT_FIELD& field : adding) {
    int after = chosen.GetCount() - 1;
    while (after >= 0 && chosen.GetSel(after) <= 0) --after;
    if (chosen.GetCount() > 0) chosen.SelItemRange(FALSE, 0, chosen.GetCount() - 1);
    InsertExportField(after >= 0 ? after + 1 : -1, field, true);
  }
  // A selected spacer is still in the list; deselecting it keeps it out of the next Add.
  if (available.GetCount() > 0) available.SelItemRange(FALSE, 0, available.GetCount() - 1);
  UpdateControls();
}

void CExportDataDlg::OnAddAll() {
  // Every field but the spacer, which is chosen on its own.
  CListBox& available = List(IDC_AVAILABLE);
  bool any = false;
  for (int i = 0; i < available.GetCount(); ++i) {
    CString text;
    available.GetText(i, text);
    const bool field = !IsExportSpacer(text);
    // Also deselects a spacer that was selected by hand. If nothing but the spacer is on offer,
    // any stays false and OnAdd is not called.
    available.SetSel(i, field);
    any = any || field;
  }
  if (any) OnAdd();
}

// Going from the bottom up leaves top at the first position removed, and the field now there is
// selected. Removing 1 and 3 of five selects 1; removing the last of three gives top 2, which is
// limited to 1.
void CExportDataDlg::OnRemove() {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  if (NoneSelected("Export Field", chosen)) return;
  int top = 0;
  for (int i = chosen.GetCount() - 1; i >= 0; --i)
    if (chosen.GetSel(i) > 0) {
      chosen.DeleteString(i);
      top = i;
    }
  FillFieldLists(false);
  if (chosen.GetCount() > 0) chosen.SetSel(std::min(top, chosen.GetCount() - 1), TRUE);
}

void CExportDataDlg::OnRemoveAll() {
  List(IDC_EXPORT_FIELDS).ResetContent();
  // Skips OnRecordTypeChanged, so the saved format shown and the member selection stay as they
  // are.
  FillFieldLists(true);
}

// The target counts positions after the field has been taken out: moving 1 to 3 in A B C D E gives
// A C D B E. Text, number and selection are read first because DeleteString discards them.
void CExportDataDlg::MoveExportField(int from, int to) {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  EXPORT_FIELD field{CString(), static_cast<int>(chosen.GetItemData(from))};
  chosen.GetText(from, field.text);
  const bool selected = chosen.GetSel(from) > 0;
  chosen.DeleteString(from);
  InsertExportField(to, field, selected);
}

void CExportDataDlg::OnMoveUp() {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  if (NoneSelected("Export Field", chosen)) return;
  MoveSelectedFieldsUp(chosen, 0, [this](int from, int to) { MoveExportField(from, to); });
  UpdateControls();
}

void CExportDataDlg::OnMoveDown() {
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  if (NoneSelected("Export Field", chosen)) return;
  MoveSelectedFieldsDown(chosen, 0, [this](int from, int to) { MoveExportField(from, to); });
  // For counselors and POCs this also puts the repeating field back at the end if the move
  // displaced it.
  UpdateControls();
}

void CExportDataDlg::ListExportFormats(const CString& select) {
  FillLayoutCombo(Combo(IDC_FORMATS), kNewExport, EXPORT_FORMAT_EXTENSION, select);
}

// An empty name stands for the new-export entry and restores the preferences and the first record
// type. Otherwise the format's options go into the controls, and its field names wait in
// m_formatNames until FillFieldLists matches them to the layout.
void CExportDataDlg::OnSelectFormat() {
  UpdateData(TRUE);
  CComboBox& formats = Combo(IDC_FORMATS);
  const CString name = ChosenLayout(formats, kNewExport);
  if (name.IsEmpty()) {
    m_includeNames = Stored(Preferences.ExportFieldNames);
    m_delimiter = Stored(Preferences.ExportDelimiterChoice);
    m_dateFormat = Stored(Preferences.ExportDateFormat);
    Combo(IDC_AREA).SetCurSel(0);
    m_option = 0;
    m_emptySlots = 0;
    UpdateData(FALSE);
    OnRecordTypeChanged();
    return;
  }
  auto format = std::make_unique<EXPORT_FORMAT>();
  if (!ReadExportFormat(name, *format)) {
    Message("Unable to read the export format " + name + ".", "Info");
    // Nothing has been changed yet, so the combo goes back to the format last shown.
    // FindStringExact gives -1 if that is no longer listed, and the first entry is used instead.
    const int shown = m_formatShown.IsEmpty() ? 0 : formats.FindStringExact(-1, m_formatShown);
    formats.SetCurSel(std::max(shown, 0));
    return;
  }
  EXPORT_CHOICES saved;
  UnpackExportFormat(*format, saved, m_formatNames);
  m_includeNames = saved.includeNames;
  m_delimiter = saved.delimiter;
  // A type not offered here (an archive's counselors, another unit's Duty
  // To God) gives "Activities".
  SelectItemData(Combo(IDC_AREA), static_cast<UINT>(saved.recordType), true);
  m_option = saved.option;
  m_emptySlots = saved.emptyBadgeSlots;
  m_dateFormat = saved.dateFormat;
  UpdateData(FALSE);
  // Must be set before OnRecordTypeChanged, which would otherwise reset the combo and lead to a
  // list without the saved fields.
  m_readingFormat = true;
  m_formatShown = name;
  OnRecordTypeChanged();
}

void CExportDataDlg::OnSaveFormat() {
  if (!UpdateData(TRUE)) return;
  auto format = std::make_unique<EXPORT_FORMAT>();
  // Packing comes before the name is asked for, so a list too long to save is reported without a
  // needless prompt.
  if (!PackExportFormat(Choices(), *format)) {
    Message("There are too many fields to export to save them as an export format.", "Info");
    return;
  }
  CComboBox& formats = Combo(IDC_FORMATS);
  CString name;
  if (formats.GetCurSel() >= 0) formats.GetLBText(formats.GetCurSel(), name);
  if (!GetText(name, kFormatNameChars, "Export Format", "Enter Export Name", false)) return;
  if (!AcceptFileName(NameBeforePeriod(name), "Export Format")) return;
  name = LayoutName(name);
  if (name.IsEmpty()) {
    Message(kBadFileName, "Info");
    return;
  }
  // FindStringExact ignores case, so a name differing only in case counts as the existing format
  // and leads to the overwrite question.
  const int existing = formats.FindStringExact(-1, name);
  if (existing >= 0) {
    // The file as it is listed, whatever the case typed.
    formats.GetLBText(existing, name);
    CString question;
    question.Format("Export format (%s) already exists.\n\nDo you wish to overwrite the existing file?",
                    name.GetString());
    if (!YesNo(question, "Save Export Format", true)) return;
  }
  if (!WriteExportFormat(name, *format)) {
    Message(kBadFileName, "Info");
    return;
  }
  // Makes this the format OnSelectFormat returns to if a later one cannot be read.
  m_formatShown = name;
  ListExportFormats(name);
}

void CExportDataDlg::OnDeleteFormat() {
  if (!AskDeleteLayout(ChosenLayout(Combo(IDC_FORMATS), kNewExport), "Custom Report", "custom report",
                       EXPORT_FORMAT_EXTENSION))
    return;
  ListExportFormats(kNewExport);
  // Selecting the new-export entry from code sends no notification, so its defaults are loaded by
  // this call.
  OnSelectFormat();
}

// Reports on the layout of the export, not the records: type name, fields, date format, option and
// the note set by UpdateControls.
void CExportDataDlg::OnViewExportFormat() {
  if (List(IDC_EXPORT_FIELDS).GetCount() == 0) {
    Message("No fields selected for export.", "Info");
    return;
  }
  UpdateData(TRUE);
  CString typeName;
  CComboBox& area = Combo(IDC_AREA);
  if (area.GetCurSel() >= 0) area.GetLBText(area.GetCurSel(), typeName);
  if (!BuildExportFormatReport(typeName, ExportFields(), m_dateFormat, m_option, m_note)) {
    ReportNotShown();
    return;
  }
  // Its own button builds it again after the viewer's settings changed;
  // OK would export.
  ShowReport(IDC_VIEW, true);
}

void CExportDataDlg::OnExportToOrvella() {
  // Orvella reads the badges by number and takes every line for a counselor.
  UpdateData(TRUE);
  m_option = 0;
  m_includeNames = 0;
  // Written to the controls before OnRemoveAll, because FillFieldLists reads them back and uses
  // m_option to build the layout.
  UpdateData(FALSE);
  OnRemoveAll();
  for (int number : kOrvellaFields) AddFieldByNumber(number);
  CListBox& chosen = List(IDC_EXPORT_FIELDS);
  chosen.SelItemRange(FALSE, 0, chosen.GetCount() - 1);
  chosen.SetTopIndex(0);
  // The badges are already last, so this sets the note without the message or a move.
  UpdateControls();
  OnOK();
}

// Moves the first available field with this number to the end of the chosen list. The spacer is
// copied and stays on offer, so seven requests in a row each find it. A number not on offer adds
// nothing.
void CExportDataDlg::AddFieldByNumber(int number) {
  CListBox& available = List(IDC_AVAILABLE);
  for (int i = 0; i < available.GetCount(); ++i) {
    if (static_cast<int>(available.GetItemData(i)) != number) continue;
    EXPORT_FIELD field{CString(), number};
    available.GetText(i, field.text);
    if (!IsExportSpacer(field.text)) available.DeleteString(i);
    InsertExportField(-1, field, false);
    return;
  }
}

// Does not call CDialog::OnOK, so a finished export does not end the dialog here and another can
// be set up with the same choices.
void CExportDataDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  const EXPORT_CHOICES choices = Choices();
  // The dates count once there is something to export.
  if (!choices.fields.empty() && (!m_startCtrl.Valid(nullptr) || !m_endCtrl.Valid(nullptr))) return;
  RunExport(choices, this);
}

void CExportDataDlg::OnHelp() { ViewHelp("03.07"); }

// Returns once the dialog is closed. With a null parent, MFC uses the application's main window as
// owner.
void ExportData() {
  CExportDataDlg dialog(nullptr);
  dialog.DoModal();
}
