/*
 * Edits one member's list of awards, training courses or pins in a single dialog whose five modes
 * take their texts, capacity and access area from kModes. LoadEarned reads the current member's
 * record into the earned list box, adding, removing and redating change only that list and
 * m_entries, and SaveList rebuilds the record from them. A row's text carries the name, while its
 * item data leads to the EARNED entry with the date and presented flag. OK, Cancel and the step
 * buttons meet in Close, where m_stepCode decides whether the dialog ends and with what result.
 */
#include "program/advancement/awards_training_dlg.h"

#include "program/advancement/award_definitions.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/get_date_dlg.h"
#include "library/foundation/get_text.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_EARNED_HEADING = 3060, IDC_AWARD_DATE = 3061, IDC_TRAINING_DATE = 3062, IDC_CAPACITY = 3063,
              IDC_AVAILABLE_HEADING = 3064, IDC_EARNED = 1970, IDC_AVAILABLE = 1971, IDC_ADD = 1020,
              IDC_OTHER = 1021, IDC_REMOVE = 1022, IDC_PRESENTED = 1023, IDC_SORT_BY_CODE = 1170,
              IDC_DEFINE = 1171, IDC_PREVIOUS = 1204, IDC_NEXT = 1205, IDC_HELP_TOPIC = 16000;
constexpr int kOtherChars = 29;
constexpr int kRowField = 50;
constexpr const char* kSpecialEntries = "XC";
const int kAwardTabStops[] = {100, 158};
constexpr int kTrainingTabStop = 145;
// STEP_DENALI and STEP_COMPLETE_MB equal AWARD_PREVIOUS and AWARD_NEXT, 10 and 11, because the
// pins dialog returns its step code as the result. STEP_MEMBER is never returned; it marks a move
// to another member and keeps Close from ending the dialog.
enum { STEP_NONE = 0, STEP_MEMBER = 1, STEP_DENALI = 10, STEP_COMPLETE_MB = 11 };

struct MODE_ROW {
  bool adult;
  bool presented;  // awards and pins carry the presented column
  int capacity;
  const char* earnedHeading;
  const char* availableHeading;
  const char* defineText;
  const char* addWord;
  const char* removeWord;
  const char* duplicateCaption;
  const char* otherPrompt;
  const char* titleAll;
  const char* titleSelected;
  const char* help;
  int area;
};

// Indexed directly by the mode, so the rows must follow the order of the mode constants; the
// constructor replaces an unknown mode with ADULT_AWARDS_MODE to keep the index in range. An empty
// text belongs to a button the mode hides: Other for adult training, Define for pins.
constexpr MODE_ROW kModes[] = {
    {true, true, ADULT_AWARDS, "Awards Earned", "Awards Available", "Define Awards...", "Award", "Award", "Award",
     "Enter Award", "Adult Special Awards", "Special Awards", "08.01a", ACCESS_ADULTS},
    {true, false, ADULT_TRAINING, "Training Completed", "Training Available", "Define Training...",
     "Training course", "Training course", "Training Course", "", "Adult Training", "Training", "08.01a",
     ACCESS_ADULTS},
    {false, true, SCOUT_AWARDS, "Awards Earned", "Awards Available", "Define Awards...", "Award", "Award", "Award",
     "Enter Award", "Scout Special Awards", "Special Awards", "06.15", ACCESS_ADVANCEMENT},
    {false, false, SCOUT_TRAINING, "Training Completed", "Training Available", "Define Training...",
     "Training course", "Training course", "Training Course", "Enter Training Course", "Scout Training", "Training",
     "05.01", ACCESS_ADVANCEMENT},
    {false, true, VARSITY_PINS, "Pins Earned", "Pins Available", "", "Pin", "Varsity pin", "Varsity Pin",
     "Enter Varsity Pin", "Scout Varsity Pins", "Varsity Pins", "06.12", ACCESS_ADVANCEMENT},
};

// The name and date columns of a row.
void SplitRow(const CString& row, CString& name, CString& date) {
  // Room for two columns only. The third, the Yes or No of awards and pins, is not needed because
  // the flag is kept in the row's entry.
  char fields[2][kRowField] = {};
  ParseString(2, kRowField, row, fields, "\t", true);
  name = fields[0];
  date = fields[1];
}

// The member list of the mode in the record: names (or codes), dates, flags.
struct STORE {
  // Points to the first byte of a two-dimensional record array, as dates does, so entry i starts
  // at i * nameSize here and at i * 9 there: the date of entry 2 is at byte 18.
  char* names;
  size_t nameSize;
  char* dates;
  // Null in the training modes, which keep no presented flag; test it before use.
  int32_t* presented;
  int count;
};

// Takes the field size M and the count N from the array types, so nothing here changes when a
// record's arrays are resized. Names and dates must have the same N, or the call does not compile.
template <size_t N, size_t M>
STORE Store(char (&names)[N][M], char (&dates)[N][9], int32_t* presented) {
  return {names[0], M, dates[0], presented, static_cast<int>(N)};
}

// The result points into the global records, so it shows whichever member was read last.
STORE StoreOf(int mode) {
  switch (mode) {
    case ADULT_AWARDS_MODE: return Store(AdultData.AwardName, AdultData.AwardDate, AdultData.AwardPresented);
    case ADULT_TRAINING_MODE: return Store(AdultData.TrainingCode, AdultData.TrainingDate, nullptr);
    case SCOUT_AWARDS_MODE: return Store(Advancement.AwardName, Advancement.AwardDate, Advancement.AwardPresented);
    case SCOUT_TRAINING_MODE: return Store(Advancement.TrainingName, Advancement.TrainingDate, nullptr);
    default: return Store(Varsity.PinName, Varsity.PinDate, Varsity.PinPresented);
  }
}

// strnlen stops at the end of the field, so a text that fills it without a terminating zero does
// not run on into the next entry.
CString StoredText(const char* field, size_t size) { return CString(field, static_cast<int>(strnlen(field, size))); }

}  // namespace

BEGIN_MESSAGE_MAP(CAwardsTrainingDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_AVAILABLE, OnAdd)
  ON_BN_CLICKED(IDC_OTHER, OnOther)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_PRESENTED, OnPresented)
  ON_LBN_DBLCLK(IDC_EARNED, OnRedate)
  ON_BN_CLICKED(IDC_SORT_BY_CODE, OnSortByCode)
  ON_BN_CLICKED(IDC_DEFINE, OnDefine)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CAwardsTrainingDlg::CAwardsTrainingDlg(int mode, int selection, CWnd* parent)
    : CDialog(IDD, parent),
      m_mode(mode < ADULT_AWARDS_MODE || mode > VARSITY_PINS_MODE ? ADULT_AWARDS_MODE : mode),
      m_selection(selection),
      m_capacity(kModes[m_mode].capacity) {}

// The list boxes exist only while the dialog window does, so neither accessor may be used before
// OnInitDialog.
CListBox& CAwardsTrainingDlg::Earned() { return *static_cast<CListBox*>(GetDlgItem(IDC_EARNED)); }
CListBox& CAwardsTrainingDlg::Available() { return *static_cast<CListBox*>(GetDlgItem(IDC_AVAILABLE)); }

void CAwardsTrainingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SORT_BY_CODE, m_sortByCode);
}

BOOL CAwardsTrainingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowModeControls();
  // Without the right to change this area the dialog still opens for viewing, with OK disabled and
  // marked "Locked". OnOK asks again, as the button is not the only way to reach it.
  if (!ConfirmDataChange(kModes[m_mode].area, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  FillAvailable();
  LoadEarned();
  if (FileSet == 2) GetDlgItem(IDC_DEFINE)->EnableWindow(FALSE);
  return TRUE;
}

void CAwardsTrainingDlg::ShowModeControls() {
  const MODE_ROW& mode = kModes[m_mode];
  if (mode.presented)
    Earned().SetTabStops(2, kAwardTabStops);
  else
    Earned().SetTabStops(kTrainingTabStop);
  SetDlgItemText(IDC_EARNED_HEADING, mode.earnedHeading);
  SetDlgItemText(IDC_AVAILABLE_HEADING, mode.availableHeading);
  SetDlgItemText(IDC_DEFINE, mode.defineText);
  CString capacity;
  capacity.Format("(max %d)", m_capacity);
  SetDlgItemText(IDC_CAPACITY, capacity);
  // Exactly one of the two date headings shows, matching the tab stops chosen above.
  GetDlgItem(IDC_TRAINING_DATE)->ShowWindow(mode.presented ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_AWARD_DATE)->ShowWindow(mode.presented ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_PRESENTED)->ShowWindow(mode.presented ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_OTHER)->ShowWindow(m_mode == ADULT_TRAINING_MODE ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_DEFINE)->ShowWindow(m_mode == VARSITY_PINS_MODE ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_SORT_BY_CODE)->ShowWindow(m_mode == ADULT_TRAINING_MODE ? SW_SHOW : SW_HIDE);
  // In pins mode these buttons move along the award list instead of between members, so they carry
  // the names of the neighbouring entries.
  if (m_mode == VARSITY_PINS_MODE) {
    SetDlgItemText(IDC_PREVIOUS, "V. Denali");
    SetDlgItemText(IDC_NEXT, "Complete MB");
  }
}

void CAwardsTrainingDlg::FillAvailable() {
  // Brings m_sortByCode up to date with the check box; OnSortByCode relies on this and does
  // nothing else itself.
  UpdateData(TRUE);
  FillAwardDefinitions(Available(), m_mode, m_sortByCode != FALSE);
}

// Also runs after a step to another member. The list and m_entries must be emptied together, since
// the rows' item data are positions in m_entries, and the record must be read before StoreOf's
// arrays are used.
void CAwardsTrainingDlg::LoadEarned() {
  CListBox& list = Earned();
  list.ResetContent();
  m_entries.clear();
  const MODE_ROW& mode = kModes[m_mode];
  const CString title = m_selection == SELECT_ALL ? mode.titleAll : mode.titleSelected;
  if (mode.adult) {
    const int slot = AdultIndex.SlotAt(AdultIndex.Current);
    if (!AdultData.Read(slot)) return;
    SetWindowText(FormatAdultSelectionTitle(title, slot, m_selection));
  } else {
    const int slot = ScoutIndex.SlotAt(ScoutIndex.Current);
    if (!(m_mode == VARSITY_PINS_MODE ? Varsity.Read(slot) : Advancement.Read(slot))) return;
    SetWindowText(FormatScoutSelectionTitle(title, slot, m_selection));
  }
  const STORE store = StoreOf(m_mode);
  // Bounded by both the record's array and the mode's capacity. Empty names are gaps and are
  // skipped: with only entries 0 and 2 filled, the rows get positions 0 and 1 in m_entries.
  for (int i = 0; i < store.count && i < m_capacity; ++i) {
    const CString name = StoredText(store.names + static_cast<size_t>(i) * store.nameSize, store.nameSize);
    if (name.IsEmpty()) continue;
    EARNED entry;
    entry.date = StoredText(store.dates + static_cast<size_t>(i) * 9, 9);
    if (store.presented) entry.presented = store.presented[i];
    // Adult training stores a code and shows the text looked up from it. SaveList gets the code
    // back from that text with ParseTrainingCode, so the code must stay readable in it.
    const CString shown = m_mode == ADULT_TRAINING_MODE ? UserList.GetTrainingName(name, true, false) : name;
    if (m_mode == ADULT_TRAINING_MODE) entry.course = UserList.FindTraining(name);
    AppendRow(shown, entry);
  }
  list.SetCurSel(0);
  m_changed = false;
  m_stepCode = STEP_NONE;
  UpdateButtons();
}

// Returns where the list box put the row. A sorted list box may insert it anywhere, so callers
// must not assume it went to the end.
int CAwardsTrainingDlg::AppendRow(const CString& name, const EARNED& entry) {
  CString row = name + "\t" + CDate.Display(entry.date);
  if (kModes[m_mode].presented) row += entry.presented ? "\tYes" : "\tNo";
  CListBox& list = Earned();
  const int added = list.AddString(row);
  m_entries.push_back(entry);
  // The position stays right when rows move or are deleted, because m_entries only grows until
  // LoadEarned clears it. After three additions and one removal the next entry still gets position
  // 3.
  list.SetItemData(added, static_cast<DWORD_PTR>(m_entries.size() - 1));
  return added;
}

// The reference points into m_entries and may dangle after the next AppendRow, so handlers that
// add a row take a copy first.
const CAwardsTrainingDlg::EARNED& CAwardsTrainingDlg::EntryOf(int row) {
  return m_entries.at(static_cast<size_t>(Earned().GetItemData(row)));
}

CString CAwardsTrainingDlg::NameOf(int row) {
  CString text, name, date;
  Earned().GetText(row, text);
  SplitRow(text, name, date);
  return name;
}

// The capacity is enforced through these button states: OnAdd and OnOther ask whether their button
// is enabled instead of counting rows, so this must run after each change in the number of rows.
void CAwardsTrainingDlg::UpdateButtons() {
  const int rows = Earned().GetCount();
  GetDlgItem(IDC_REMOVE)->EnableWindow(rows > 0);
  GetDlgItem(IDC_ADD)->EnableWindow(rows < m_capacity);
  GetDlgItem(IDC_OTHER)->EnableWindow(rows < m_capacity);
}

// Returns false with the list untouched when the user declines a duplicate or GetDate gives no
// date. Nothing is replaced, so an accepted duplicate leaves two rows with the same name.
bool CAwardsTrainingDlg::AddEntry(const CString& name, int presented, int course) {
  CListBox& list = Earned();
  // FindString matches the beginning of a row, so the tab is added to compare whole names: "Star"
  // plus a tab does not find a row named "Star Scout".
  if (list.FindString(-1, name + "\t") >= 0 &&
      !YesNo("Duplicate - Add anyway?", kModes[m_mode].duplicateCaption, true))
    return false;
  CString date;
  if (!GetDate(date, name, kSpecialEntries, true)) return false;
  AppendRow(name, {date, presented, course});
  list.SetCurSel(list.FindString(-1, name + "\t"));
  m_changed = true;
  UpdateButtons();
  return true;
}

void CAwardsTrainingDlg::OnAdd() {
  // A double click on the available list also lands here and works even while the Add button is
  // disabled, so without this test the list could outgrow its capacity.
  if (!GetDlgItem(IDC_ADD)->IsWindowEnabled()) return;
  CListBox& available = Available();
  if (NoneSelected(kModes[m_mode].addWord, available)) return;
  const int row = available.GetCurSel();
  CString name;
  available.GetText(row, name);
  int course = -1;
  if (m_mode == ADULT_TRAINING_MODE) {
    course = static_cast<int>(available.GetItemData(row));
    // The name is rebuilt from its code with the same arguments LoadEarned passes, so that the
    // duplicate check compares like with like.
    name = UserList.GetTrainingNameAt(UserList.FindTraining(CUserList::ParseTrainingCode(name)), true, false);
  }
  // The Arrow of Light is presented in the pack, before the scout joins.
  const int presented = m_mode == SCOUT_AWARDS_MODE && SameText(name, "Arrow Of Light") ? 1 : 0;
  AddEntry(name, presented, course);
}

void CAwardsTrainingDlg::OnOther() {
  if (!GetDlgItem(IDC_OTHER)->IsWindowEnabled()) return;
  const MODE_ROW& mode = kModes[m_mode];
  CString name;
  if (!GetText(name, kOtherChars, mode.duplicateCaption, mode.otherPrompt, false)) return;
  AddEntry(name, 0, -1);
}

void CAwardsTrainingDlg::OnRemove() {
  // Only the list row goes; its entry stays behind in m_entries, unused, because erasing it would
  // shift the positions the other rows hold.
  if (!DeleteLBString(kModes[m_mode].removeWord, Earned())) return;
  m_changed = true;
  UpdateButtons();
}

void CAwardsTrainingDlg::OnPresented() {
  m_changed = true;
  CListBox& list = Earned();
  const int row = list.GetCurSel();
  if (row < 0) return;
  // A copy, because AppendRow grows m_entries and may move its storage. The row is deleted and
  // added again since its Yes or No is part of the text.
  EARNED entry = EntryOf(row);
  entry.presented = entry.presented ? 0 : 1;
  const CString name = NameOf(row);
  list.DeleteString(static_cast<UINT>(row));
  AppendRow(name, entry);
  list.SetCurSel(row);
  list.SetFocus();
}

void CAwardsTrainingDlg::OnRedate() {
  CListBox& list = Earned();
  const int row = list.GetCurSel();
  if (row < 0) return;
  EARNED entry = EntryOf(row);
  const CString name = NameOf(row);
  // The date is edited in a copy, so when GetDate returns false the row and its entry are as
  // before.
  if (!GetDate(entry.date, name, kSpecialEntries, true)) return;
  list.DeleteString(static_cast<UINT>(row));
  list.SetCurSel(AppendRow(name, entry));
  m_changed = true;
}

void CAwardsTrainingDlg::OnSortByCode() { FillAvailable(); }

void CAwardsTrainingDlg::OnDefine() {
  DefineAwardList(m_mode, this);
  // The definitions may just have been edited, so the available list is filled again.
  FillAvailable();
}

// Rebuilds the member's list in the record from the rows, in the order the list box shows them,
// then writes the record to the file. The result is that of the write.
bool CAwardsTrainingDlg::SaveList() {
  const STORE store = StoreOf(m_mode);
  // The arrays are cleared in full before the rows are added back, or removed entries would
  // survive in the record. Each is one contiguous block, so a single memset of field size times
  // count covers it.
  std::memset(store.names, 0, store.nameSize * static_cast<size_t>(store.count));
  std::memset(store.dates, 0, 9 * static_cast<size_t>(store.count));
  if (store.presented) std::memset(store.presented, 0, sizeof(int32_t) * static_cast<size_t>(store.count));
  CListBox& list = Earned();
  for (int row = 0; row < list.GetCount(); ++row) {
    const CString name = NameOf(row);
    const EARNED& entry = EntryOf(row);
    switch (m_mode) {
      case ADULT_AWARDS_MODE: AdultData.AddAward(name, entry.date, entry.presented); break;
      case ADULT_TRAINING_MODE: AdultData.AddTraining(CUserList::ParseTrainingCode(name), entry.date); break;
      case SCOUT_AWARDS_MODE: Advancement.AddAward(name, entry.date, entry.presented); break;
      case SCOUT_TRAINING_MODE: Advancement.AddTraining(name, entry.date); break;
      default: Varsity.AddPin(name, entry.date, entry.presented); break;
    }
  }
  // The record goes to the slot of the current member, which is why Step has to save before it
  // moves Current.
  if (kModes[m_mode].adult) return AdultData.Write(AdultIndex.SlotAt(AdultIndex.Current));
  const int slot = ScoutIndex.SlotAt(ScoutIndex.Current);
  return m_mode == VARSITY_PINS_MODE ? Varsity.Write(slot) : Advancement.Write(slot);
}

// The pins dialog ends with the step code, which is 0 unless previous or next set it. The other
// modes end with the given result, but stay open while STEP_MEMBER is set so that Step can load
// another member into the same dialog.
void CAwardsTrainingDlg::Close(int result) {
  if (m_mode == VARSITY_PINS_MODE)
    EndDialog(m_stepCode);
  else if (m_stepCode == STEP_NONE)
    EndDialog(result);
}

void CAwardsTrainingDlg::OnOK() {
  // A locked member is never written, however OK was reached.
  if (!ConfirmDataChange(kModes[m_mode].area, false)) return;
  // A failed write returns before Close, so it does not end the dialog.
  if (!SaveList()) return;
  Close(IDOK);
}

// Shared by Cancel and both step buttons. A confirmed change is saved through OnOK, which does the
// closing; otherwise the edits are simply dropped with the list, since they reach the record only
// in SaveList.
void CAwardsTrainingDlg::CancelLogic() {
  if (m_changed && ConfirmDataChange(kModes[m_mode].area, true)) {
    OnOK();
    return;
  }
  Close(IDCANCEL);
}

void CAwardsTrainingDlg::OnCancel() { CancelLogic(); }

void CAwardsTrainingDlg::Step(bool forward) {
  if (m_mode == VARSITY_PINS_MODE) {
    m_stepCode = forward ? STEP_COMPLETE_MB : STEP_DENALI;
    CancelLogic();
    return;
  }
  // Must be set before CancelLogic, so that Close leaves the dialog open, and reset after it, so
  // that a later OK or Cancel can close it.
  m_stepCode = STEP_MEMBER;
  CancelLogic();
  m_stepCode = STEP_NONE;
  // Stepping works on positions in the member index, while the filters take record slots, hence
  // the SlotAt in each test.
  if (kModes[m_mode].adult)
    StepToMember("Adult", AdultIndex.Current, AdultIndex.Listed(),
                 forward, [](int p) { return AdultFilter.Passes(AdultIndex.SlotAt(p), false); });
  else
    StepToMember("Scout", ScoutIndex.Current, ScoutIndex.Listed(), forward,
                 [](int p) { return ScoutFilter.Passes(ScoutIndex.SlotAt(p), false); });
  LoadEarned();
}

void CAwardsTrainingDlg::OnPrevious() { Step(false); }
void CAwardsTrainingDlg::OnNext() { Step(true); }

void CAwardsTrainingDlg::OnHelp() { ViewHelp(kModes[m_mode].help); }
