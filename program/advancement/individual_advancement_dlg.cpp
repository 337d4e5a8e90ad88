/*
 * Runs the hub dialog for one scout's advancement. The selection fills the scout list, the chosen
 * row sets ScoutIndex.Current, and LoadScout reads that scout into the shared records and the
 * dialog's members before filling the award list and photo. Program flags stay in the members
 * until the scout is left or the dialog closes, while the two rule switches are written as soon as
 * they are confirmed. The shared records hold one scout at a time, so moving to another scout goes
 * through SaveBeforeLeaving first. Closing also recounts activity totals for scouts whose rank
 * changed.
 */
#include "program/advancement/individual_advancement_dlg.h"

#include <algorithm>

#include <cctype>
#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/foundation/program_info.h"
#include "program/advancement/award_dialogs.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_SELECTION = 1001, IDC_SCOUT_LIST = 1002, IDC_PREVIOUS = 1003, IDC_NEXT = 1004;
constexpr int IDC_NAME = 1010, IDC_RANK = 1011, IDC_PATROL = 1012, IDC_POSITION1 = 1013, IDC_POSITION2 = 1014,
              IDC_AGE = 1015;
constexpr int IDC_PHOTO = 1020, IDC_DEFAULT_PICTURE = 1021;
// The message map handles these radios as one id range, 1025 to 1028, and DDX_Radio numbers them
// from 0 in the same order. The ids must therefore stay consecutive and match the DISPLAY_ values.
// The program boxes, 1060 to 1063, are mapped as a range too.
constexpr int IDC_BOY_SCOUTS = 1025, IDC_SEA_SCOUTS = 1028;  // the Display radios, in display order
constexpr int IDC_AWARD_LIST = 1030, IDC_ADVANCEMENT = 1031;
constexpr int IDC_PERSONAL_DATA = 1040, IDC_SPECIAL_AWARDS = 1041, IDC_LEADERSHIP = 1042, IDC_TRAINING = 1043,
              IDC_DUTY_TO_GOD = 1044;
constexpr int IDC_INACTIVE = 1050, IDC_MANUAL = 1051, IDC_RULES_DISABLED = 1052, IDC_SHOW_RULES_SWITCH = 1053;
constexpr int IDC_BOY_SCOUT = 1060, IDC_VARSITY = 1061, IDC_VENTURER = 1062, IDC_SEA_SCOUT = 1063;
constexpr int IDC_HELP = 16000;

// Highest first, because FillAwardList stops at the first rank with a completion date.
constexpr int kSeaScoutRanks[] = {4, 3, 2};  // Quartermaster, Able, Ordinary: their rows are rank - 1
constexpr int kVarsityDenali = 2;

const char* const kFemaleRule =
    "Females cannot work on Boy Scout or Varsity advancement. If this scout is male, please bring up his "
    "personal data dialog and reset 'sex' to 'male'.";
const char* const kManualOn =
    "Enabling Manual MB Placement will by-pass many of the eagle-required MB rules checking that Quorvane "
    "normally performs.\n\nAre you sure you wish to do this?";
const char* const kManualOff =
    "Turning off Manual Badge Placement will re-sort badges for all ranks that are not yet complete.\n\nDo you "
    "wish to continue?";
const char* const kRulesOff =
    "Disabling rules checking will by-pass ALL of the Eagle-required MB rules checking that Quorvane normally "
    "performs. Selecting this option will make you solely responsible for ensuring that this scout's "
    "advancement complies with BSA rules.\n\nAre you sure you wish to do this?";
const char* const kRulesOn =
    "Turning off this selection will require re-sorting all Merit Badges for this scout. Any Board-of-Review "
    "dates that are no longer valid will be deleted.\n\nDo you wish to continue?";

bool HasDate(const char* date) { return date[0] != 0; }

// The age in whole years, empty without a birth date or when the user may
// not see it.
CString AgeText() {
  const CString birth = GetScoutDOB(nullptr, true);
  // Text that does not start with a digit is no date and gives no age. The cast matters because
  // isdigit is undefined for negative char values.
  if (birth.IsEmpty() || !isdigit(static_cast<unsigned char>(birth[0]))) return CString();
  CString age;
  age.Format("%d", CDate8().ComputeYears(birth, GetTodaysDate(false)));
  return age;
}

CString PatrolText(int slot) {
  const int patrol = UnitInfo.Patrol[slot];
  // The patrol number indexes PatrolName, so it is checked first; UNIT_PATROLS itself is a valid
  // number. Outside the range the field stays blank.
  return patrol >= 0 && patrol <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
}

}  // namespace

void IndividualAdvancement() {
  if (!CommandAllowed(true, true, false)) return;
  CIndividualAdvancementDlg dlg(-1, false, nullptr);
  dlg.DoModal();
}

BEGIN_MESSAGE_MAP(CIndividualAdvancementDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_SELECTION, OnSelectionChange)
  ON_LBN_SELCHANGE(IDC_SCOUT_LIST, OnScoutChange)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_BOY_SCOUTS, IDC_SEA_SCOUTS, OnDisplay)
  ON_LBN_SELCHANGE(IDC_AWARD_LIST, OnAwardChange)
  ON_LBN_DBLCLK(IDC_AWARD_LIST, OnAdvancement)
  ON_BN_CLICKED(IDC_ADVANCEMENT, OnAdvancement)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_BOY_SCOUT, IDC_SEA_SCOUT, OnProgram)
  ON_BN_CLICKED(IDC_PERSONAL_DATA, OnPersonalData)
  ON_BN_CLICKED(IDC_SPECIAL_AWARDS, OnSpecialAwards)
  ON_BN_CLICKED(IDC_LEADERSHIP, OnLeadership)
  ON_BN_CLICKED(IDC_TRAINING, OnTraining)
  ON_BN_CLICKED(IDC_DUTY_TO_GOD, OnDutyToGod)
  ON_BN_CLICKED(IDC_INACTIVE, OnInactive)
  ON_BN_CLICKED(IDC_MANUAL, OnManualPlacement)
  ON_BN_CLICKED(IDC_RULES_DISABLED, OnRulesDisabled)
  ON_BN_CLICKED(IDC_SHOW_RULES_SWITCH, OnShowRulesSwitch)
  ON_BN_CLICKED(IDC_HELP, OnHelp)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CIndividualAdvancementDlg::CIndividualAdvancementDlg(int selection, bool fromScoutSheet, CWnd* parent)
    : CDialog(IDD, parent), m_Selection(selection), m_FromScoutSheet(fromScoutSheet) {}

// Runs in both directions: UpdateData(TRUE) copies the controls into the members,
// UpdateData(FALSE) the members into the controls. Any handler that reads a member after a click
// needs the first call, and any code that sets members needs the second before the next read.
void CIndividualAdvancementDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SELECTION, m_SelectionCombo);
  DDX_Control(pDX, IDC_SCOUT_LIST, m_ScoutList);
  DDX_Control(pDX, IDC_AWARD_LIST, m_AwardList);
  DDX_Control(pDX, IDC_PHOTO, m_Frame);
  DDX_Radio(pDX, IDC_BOY_SCOUTS, m_Display);
  DDX_Check(pDX, IDC_BOY_SCOUT, m_BoyScout);
  DDX_Check(pDX, IDC_VARSITY, m_Varsity);
  DDX_Check(pDX, IDC_VENTURER, m_Venturer);
  DDX_Check(pDX, IDC_SEA_SCOUT, m_SeaScout);
  DDX_Check(pDX, IDC_INACTIVE, m_Inactive);
  DDX_Check(pDX, IDC_MANUAL, m_ManualPlacement);
  DDX_Check(pDX, IDC_RULES_DISABLED, m_RulesDisabled);
  DDX_Text(pDX, IDC_NAME, m_Name);
  DDX_Text(pDX, IDC_RANK, m_Rank);
  DDX_Text(pDX, IDC_PATROL, m_Patrol);
  DDX_Text(pDX, IDC_POSITION1, m_Position1);
  DDX_Text(pDX, IDC_POSITION2, m_Position2);
  DDX_Text(pDX, IDC_AGE, m_Age);
}

BOOL CIndividualAdvancementDlg::OnInitDialog() {
  // The base class call comes first because it attaches the combo, list and frame members to their
  // controls, which the lines below use.
  CDialog::OnInitDialog();
  // Taken before any scout is loaded, so that ScoutsWithNewRank compares against the state before
  // this dialog's own changes.
  std::memcpy(m_RanksAtOpen, ScoutIndex.Rank, sizeof m_RanksAtOpen);
  std::memcpy(m_RankDatesAtOpen, ScoutIndex.RankDate, sizeof m_RankDatesAtOpen);
  m_Frame.GetWindowRect(&m_FrameRect);
  // MoveWindow in ShowPhoto expects a child's position in the dialog's client coordinates.
  ScreenToClient(&m_FrameRect);
  GetDlgItem(IDC_PERSONAL_DATA)->EnableWindow(!m_FromScoutSheet);
  GetDlgItem(IDC_DUTY_TO_GOD)->ShowWindow(UnitInfo.LDSUnit ? SW_SHOW : SW_HIDE);
  FillScoutFilterCombo(&m_SelectionCombo, true);
  if (m_Selection == -1) {
    m_SelectionCombo.SetCurSel(0);
    // m_ShownSlot is still -1 here, so the save inside this call writes no scout.
    OnSelectionChange();
  } else {
    // The caller's selection is in force already.
    SelectItemData(m_SelectionCombo, static_cast<UINT>(m_Selection), false);
    m_SelectionRow = m_SelectionCombo.GetCurSel();
    FillScoutList();
  }
  if (!MayChange())
    for (int id : {IDC_BOY_SCOUT, IDC_VARSITY, IDC_VENTURER, IDC_SEA_SCOUT, IDC_INACTIVE, IDC_MANUAL, IDC_RULES_DISABLED})
      GetDlgItem(id)->EnableWindow(FALSE);
  return TRUE;
}

// The hidden "&Disabled MB Rules" button has no mnemonic of its own (hidden
// controls take none), so Alt+D is caught here.
BOOL CIndividualAdvancementDlg::PreTranslateMessage(MSG* pMsg) {
  const bool alt = pMsg->message == WM_SYSKEYDOWN || (pMsg->message == WM_KEYDOWN && GetKeyState(VK_MENU) < 0);
  // The virtual-key code of a letter equals its uppercase character, so this matches with or
  // without Shift. Returning TRUE keeps the key from being processed further.
  if (alt && pMsg->wParam == 'D' && GetDlgItem(IDC_SHOW_RULES_SWITCH)->IsWindowEnabled()) {
    OnShowRulesSwitch();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

bool CIndividualAdvancementDlg::MayChange() const { return ConfirmDataChange(ACCESS_ADVANCEMENT, false); }

int CIndividualAdvancementDlg::SelectedSlot() {
  const int row = m_ScoutList.GetCurSel();
  // The item data is a position in the index, not a slot, and SlotAt translates it. Row numbers
  // cannot stand in for positions because filtered scouts are left out: if positions 1 and 3 pass,
  // they sit in two adjacent rows. Returns -1 when no row is selected.
  return row < 0 ? -1 : ScoutIndex.SlotAt(static_cast<int>(m_ScoutList.GetItemData(row)));
}

int CIndividualAdvancementDlg::SelectionCode() {
  const int row = m_SelectionCombo.GetCurSel();
  return row < 0 ? -1 : static_cast<int>(m_SelectionCombo.GetItemData(row));
}

// Sets member and check box together, so that neither a later UpdateData nor a direct read of the
// member finds them apart. CheckDlgButton sends no click notification, so the handlers that call
// this are not entered again.
void CIndividualAdvancementDlg::SetCheck(int id, int& member, int value) {
  member = value;
  CheckDlgButton(id, static_cast<UINT>(value));
}

void CIndividualAdvancementDlg::OnSelectionChange() {
  // The scout shown keeps the changes made to him; unsaved, he stays.
  if (!SaveBeforeLeaving()) {
    // The combo has already moved when the notification arrives, so the previous row is put back
    // by hand.
    m_SelectionCombo.SetCurSel(m_SelectionRow);
    return;
  }
  if (!ScoutFilter.Select(SelectionCode())) m_SelectionCombo.SetCurSel(0);
  // Read back from the combo because a refused selection has just changed it to the first row.
  m_SelectionRow = m_SelectionCombo.GetCurSel();
  FillScoutList();
}

void CIndividualAdvancementDlg::FillScoutList() {
  m_ScoutList.ResetContent();
  // Index positions count from 1 up to and including Listed().
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutFilter.Passes(slot, false)) continue;
    const int row = m_ScoutList.AddString(ScoutIndex.GetName(slot, false));
    if (row >= 0) m_ScoutList.SetItemData(row, static_cast<DWORD_PTR>(p));
  }
  SelectItemData(m_ScoutList, static_cast<UINT>(ScoutIndex.Current), true);
  LoadScout(true);
  EnableControls();
}

// With reload the scout's records are read afresh and the program flags, Inactive and the display
// are set from them. Without it the records in memory are kept, along with the user's unsaved
// ticks, and the summary, rule switches, award list and photo are refreshed.
void CIndividualAdvancementDlg::LoadScout(bool reload) {
  const int row = m_ScoutList.GetCurSel();
  if (row < 0) {
    // With no scout shown, -1 makes the save functions skip writing, so these blank defaults never
    // reach a record.
    m_ShownSlot = -1;
    m_Name = m_Rank = m_Patrol = m_Position1 = m_Position2 = m_Age = "";
    m_BoyScout = 1;
    m_Varsity = m_Venturer = m_SeaScout = 0;
    m_Inactive = m_ManualPlacement = m_RulesDisabled = 0;
  } else {
    ScoutIndex.Current = static_cast<int>(m_ScoutList.GetItemData(row));
    const int slot = m_ShownSlot = ScoutIndex.CurRec();
    if (reload) {
      ScoutData.Read(slot);
      Advancement.Read(slot);
      Varsity.Read(slot);
      Venture.Read(slot);
      SeaScout.Read(slot);
      DutyToGod.Read(slot);
      // Automatic placement is brought up to date on every load and stored at once, so merely
      // showing a scout can write his record. Manually placed badges are left as they are.
      if (!Advancement.ManualPlacement) {
        AssignBadgesToRanks(0, CString(), 0, 0, true);
        Advancement.Write(slot);
      }
      m_BoyScout = ScoutIndex.BoyScout[slot];
      m_Varsity = ScoutIndex.Varsity[slot];
      m_Venturer = ScoutIndex.Venturer[slot];
      m_SeaScout = ScoutIndex.SeaScout[slot];
      m_Inactive = Advancement.Inactive;
      // A scout may be in several programs; the first match in this order decides the display. One
      // flagged both Varsity and Venturer opens on Venturing.
      m_Display = m_SeaScout ? DISPLAY_SEA_SCOUT
                  : m_Venturer ? DISPLAY_VENTURING
                  : m_Varsity  ? DISPLAY_VARSITY
                               : DISPLAY_BOY_SCOUTS;
    }
    m_Name = ScoutIndex.GetName(slot, false);
    m_Age = AgeText();
    m_Rank = FieldText(AdvancementDefinitions().RankName[HighestRank]);
    m_Patrol = PatrolText(slot);
    m_Position1 = FieldText(ScoutData.PositionTitle[0]);
    m_Position2 = FieldText(ScoutData.PositionTitle[1]);
    m_ManualPlacement = Advancement.ManualPlacement;
    m_RulesDisabled = Advancement.RulesDisabled;
    CWnd* rulesBox = GetDlgItem(IDC_RULES_DISABLED);
    // The box shows by itself just for scouts whose rules are disabled already. This also hides it
    // again after Alt+D has revealed it for the previous scout.
    rulesBox->ShowWindow(m_RulesDisabled ? SW_SHOW : SW_HIDE);
    rulesBox->EnableWindow(MayChange());
    GetDlgItem(IDC_MANUAL)->EnableWindow(!m_RulesDisabled && MayChange());
  }
  // Must come before FillAwardList, which starts with UpdateData(TRUE) and would otherwise
  // overwrite the new scout's members with the values still in the controls.
  UpdateData(FALSE);
  FillAwardList();
  ShowPhoto();
}

void CIndividualAdvancementDlg::FillAwardList() {
  UpdateData(TRUE);
  m_AwardList.ResetContent();
  for (int key = 0; key < AWARD_KEYS; ++key) {
    const CString name = AwardRowName(m_Display, key);
    // Keys without a name in this display get no row, so row and key can differ; the key travels
    // as item data.
    if (name.IsEmpty()) continue;
    const int row = m_AwardList.AddString(name);
    if (row >= 0) m_AwardList.SetItemData(row, static_cast<DWORD_PTR>(key));
  }
  int start = 0;  // the key of the starting row
  switch (m_Display) {
    case DISPLAY_BOY_SCOUTS:
      // The next rank to earn; Palms once Eagle is complete.
      RefreshSlotDates();
      start = HighestRank;
      break;
    case DISPLAY_VARSITY:
      start = HasDate(Varsity.RequirementDate[AdvancementDefinitions().VarsityLastReq[kVarsityDenali]]) ? 1 : 0;
      break;
    // PrimaryBronze counts from 1: a value of 3 starts at key 2, and 0 gives -1, which is raised
    // to key 0.
    case DISPLAY_VENTURING: start = std::max(0, Venture.PrimaryBronze - 1); break;
    case DISPLAY_SEA_SCOUT:
      for (int rank : kSeaScoutRanks)
        if (HasDate(SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[rank]])) {
          start = rank - 1;
          break;
        }
      break;
  }
  SelectItemData(m_AwardList, static_cast<UINT>(start), true);
  UpdateAdvancementCaption();
}

void CIndividualAdvancementDlg::UpdateAdvancementCaption() {
  const int row = m_AwardList.GetCurSel();
  if (row < 0) return;
  CString text;
  m_AwardList.GetText(row, text);
  SetDlgItemText(IDC_ADVANCEMENT, text);
}

void CIndividualAdvancementDlg::ShowPhoto() {
  // Released first, so a scout without a photo, or whose file does not load, gets the default
  // picture instead of the previous scout's.
  m_Picture.Release();
  const int slot = SelectedSlot();
  if (slot >= 0) {
    // Replaces ScoutData in memory with the stored record. Program ticks survive this because they
    // wait in the dialog's members until WriteShownScout.
    ScoutData.Read(slot);
    if (ScoutData.PhotoNumber != PICTURE_NONE) {
      CWaitCursor wait;
      LoadPictureFile(GetPhotoPath(ScoutData.PhotoNumber, "Scout", slot, FileSet), m_Picture, true);
      m_Frame.MoveWindow(&m_FrameRect);
    }
  }
  GetDlgItem(IDC_DEFAULT_PICTURE)->ShowWindow(m_Picture.IsNull() ? SW_SHOW : SW_HIDE);
  m_Frame.ShowWindow(m_Picture.IsNull() ? SW_HIDE : SW_SHOW);
  InvalidateRect(&m_FrameRect);
}

void CIndividualAdvancementDlg::OnPaint() {
  // Constructed even when there is nothing to draw: CPaintDC validates the update region, and
  // without that Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (!m_Picture.IsNull()) DrawPicture(m_Frame, m_Picture, false, false, false);
}

// Two levels: viewing needs a scout in the list, while changing flags also needs the advancement
// right. Manual placement stays locked as long as the rules are disabled, since OnRulesDisabled
// forces it on.
void CIndividualAdvancementDlg::EnableControls() {
  const bool any = m_ScoutList.GetCount() > 0;
  const bool right = any && MayChange();
  for (int id : {IDC_SHOW_RULES_SWITCH, IDC_ADVANCEMENT, IDC_SPECIAL_AWARDS, IDC_LEADERSHIP, IDC_TRAINING,
                 IDC_DUTY_TO_GOD, IDC_NEXT, IDC_PREVIOUS, IDC_AWARD_LIST})
    GetDlgItem(id)->EnableWindow(any);
  GetDlgItem(IDC_PERSONAL_DATA)->EnableWindow(any && !m_FromScoutSheet);
  for (int id : {IDC_BOY_SCOUT, IDC_VARSITY, IDC_VENTURER, IDC_SEA_SCOUT, IDC_INACTIVE, IDC_RULES_DISABLED})
    GetDlgItem(id)->EnableWindow(right);
  GetDlgItem(IDC_MANUAL)->EnableWindow(right && !m_RulesDisabled);
}

void CIndividualAdvancementDlg::OnDisplay(UINT) { FillAwardList(); }

void CIndividualAdvancementDlg::OnAwardChange() { UpdateAdvancementCaption(); }

// Opens the selected row, then the previous or next row for as long as the
// dialog asks for it.
void CIndividualAdvancementDlg::OnAdvancement() {
  UpdateData(TRUE);
  Advancement.Inactive = m_Inactive;  // the dialog that writes the record keeps it
  int row = m_AwardList.GetCurSel();
  // Stepping past either end also ends the loop. Previous on row 0 gives -1, which clears the
  // selection until LoadScout picks a starting row again.
  while (row >= 0 && row < m_AwardList.GetCount()) {
    const int result = RunAwardDialog(m_Display, static_cast<int>(m_AwardList.GetItemData(row)), SelectionCode());
    if (result == AWARD_NEXT) ++row;
    else if (result == AWARD_PREVIOUS) --row;
    else break;
    m_AwardList.SetCurSel(row);
  }
  // No reload, so the user's unsaved program ticks are kept.
  LoadScout(false);
}

void CIndividualAdvancementDlg::OnProgram(UINT) {
  UpdateData(TRUE);
  // Both boxes are cleared even if one was ticked. Nothing is written here; the flags reach the
  // records when the scout is saved.
  if (ScoutData.Sex == 1 && (m_BoyScout || m_Varsity)) {
    Message(kFemaleRule, "Info");
    SetCheck(IDC_BOY_SCOUT, m_BoyScout, 0);
    SetCheck(IDC_VARSITY, m_Varsity, 0);
  }
}

void CIndividualAdvancementDlg::OnInactive() {
  // The button is asked directly because m_Inactive still has its old value at this point.
  // Unticking needs no confirmation.
  if (IsDlgButtonChecked(IDC_INACTIVE) && !ShowFeatureNote(NOTE_INACTIVE_SCOUT, true))
    SetCheck(IDC_INACTIVE, m_Inactive, 0);
}

void CIndividualAdvancementDlg::OnManualPlacement() {
  UpdateData(TRUE);
  if (m_ManualPlacement) {
    // Refusing restores the box and returns before WriteRuleSwitches, so nothing is stored.
    if (!YesNo(kManualOn, "Warning", false)) return SetCheck(IDC_MANUAL, m_ManualPlacement, 0);
  } else {
    if (!YesNo(kManualOff, "Warning", true)) return SetCheck(IDC_MANUAL, m_ManualPlacement, 1);
    // Cleared before the badges are re-sorted, so the placement runs with the record already set
    // to automatic.
    Advancement.ManualPlacement = 0;
    AssignBadgesToRanks(0, CString(), 0, 0, true);
  }
  WriteRuleSwitches();
}

void CIndividualAdvancementDlg::OnRulesDisabled() {
  UpdateData(TRUE);
  if (m_RulesDisabled) {
    if (!YesNo(kRulesOff, "Warning", false)) return SetCheck(IDC_RULES_DISABLED, m_RulesDisabled, 0);
    // Disabled rules imply manual placement, so that box is ticked and locked until the rules are
    // back on.
    SetCheck(IDC_MANUAL, m_ManualPlacement, 1);
    GetDlgItem(IDC_MANUAL)->EnableWindow(FALSE);
  } else {
    if (!YesNo(kRulesOn, "Warning", true)) return SetCheck(IDC_RULES_DISABLED, m_RulesDisabled, 1);
    // The record's flags are cleared before the rank dates are rechecked. LoadScout then copies
    // them into the members, which is why WriteRuleSwitches below stores zeros for both switches.
    Advancement.RulesDisabled = Advancement.ManualPlacement = 0;
    SetCheck(IDC_MANUAL, m_ManualPlacement, 0);
    RecheckRankDates();
    GetDlgItem(IDC_MANUAL)->EnableWindow(TRUE);
    RefreshSlotDates();
    LoadScout(false);
  }
  WriteRuleSwitches();
}

void CIndividualAdvancementDlg::WriteRuleSwitches() {
  Advancement.RulesDisabled = m_RulesDisabled;
  Advancement.ManualPlacement = m_ManualPlacement;
  // Writes the whole Advancement record, including badge or rank changes the caller has just made
  // in memory.
  if (m_ShownSlot >= 0) Advancement.Write(m_ShownSlot);
}

// Reveals the box without ticking it; the next LoadScout hides it again unless the rules are
// disabled.
void CIndividualAdvancementDlg::OnShowRulesSwitch() { GetDlgItem(IDC_RULES_DISABLED)->ShowWindow(SW_SHOW); }

// Runs a button's dialog for the scout shown and puts the index's position
// back, since the dialog may move it.
void CIndividualAdvancementDlg::RunButtonDialog(int button) {
  const int position = ScoutIndex.Current;
  RunAwardDialog(HUB_BUTTONS, button, SelectionCode());
  ScoutIndex.Current = position;
}

void CIndividualAdvancementDlg::OnPersonalData() {
  // The reload afterwards would drop the changes made here.
  if (!SaveBeforeLeaving()) return;
  RunButtonDialog(BUTTON_PERSONAL_DATA);
  LoadScout(true);
}

void CIndividualAdvancementDlg::OnLeadership() {
  if (!SaveBeforeLeaving()) return;
  RunButtonDialog(BUTTON_LEADERSHIP);
  LoadScout(true);
}

void CIndividualAdvancementDlg::OnSpecialAwards() {
  RunButtonDialog(BUTTON_SPECIAL_AWARDS);
  // The button dialogs share the record objects with this one, so the record is read again for the
  // scout shown. The members are left alone, so unsaved ticks remain and no save is needed
  // beforehand.
  Advancement.Read(ScoutIndex.CurRec());
}

void CIndividualAdvancementDlg::OnTraining() {
  RunButtonDialog(BUTTON_TRAINING);
  Advancement.Read(ScoutIndex.CurRec());
}

void CIndividualAdvancementDlg::OnDutyToGod() {
  RunButtonDialog(BUTTON_DUTY_TO_GOD);
  ScoutData.Read(ScoutIndex.CurRec());
  DutyToGod.Read(ScoutIndex.CurRec());
}

// Saves the scout shown (his records and the index as one); unless
// navigating, also the activity totals, and the dialog ends. A failed save
// keeps the dialog and the scout as they are.
bool CIndividualAdvancementDlg::SaveCurrentScout() {
  UpdateData(TRUE);
  // Uses m_ShownSlot, not the list row, because the list may already have moved to another scout.
  if (m_ShownSlot >= 0 && !SaveAsOne([this] { return WriteShownScout(); }, ScoutIndex)) return false;
  if (m_Navigating) return true;
  // Reached after a successful save, so the totals are counted from ranks that are already stored.
  RecalcScoutActivityTotals(ScoutsWithNewRank());  // writes the totals file
  EndDialog(IDCANCEL);
  return true;
}

bool CIndividualAdvancementDlg::WriteShownScout() {
  const int slot = m_ShownSlot;
  ScoutData.BoyScout = m_BoyScout;
  ScoutData.Varsity = m_Varsity;
  ScoutData.Venturer = m_Venturer;
  ScoutData.SeaScout = m_SeaScout;
  SetDefaultPrograms(false);
  // Copied from ScoutData and not from the members, because SetDefaultPrograms runs in between and
  // may settle the flags differently. The index and the record then agree.
  ScoutIndex.BoyScout[slot] = ScoutData.BoyScout;
  ScoutIndex.Varsity[slot] = ScoutData.Varsity;
  ScoutIndex.Venturer[slot] = ScoutData.Venturer;
  ScoutIndex.SeaScout[slot] = ScoutData.SeaScout;
  Advancement.Inactive = m_Inactive;
  // Stops at the first failed write, and SaveAsOne gets the failure as its result.
  return ScoutData.Write(slot) && Advancement.Write(slot) && ScoutIndex.Write();
}

// The base class is not called: SaveCurrentScout ends the dialog itself, and does so only when the
// save succeeded.
void CIndividualAdvancementDlg::OnCancel() { SaveCurrentScout(); }

// The activity totals of a scout follow his rank and its date alone, so only
// those whose rank changed while the dialog was open are counted again.
std::vector<int> CIndividualAdvancementDlg::ScoutsWithNewRank() const {
  std::vector<int> changed;
  for (int slot = 0; slot < SCOUT_SLOTS; ++slot)
    if (ScoutIndex.Rank[slot] != m_RanksAtOpen[slot] ||
        std::memcmp(ScoutIndex.RankDate[slot], m_RankDatesAtOpen[slot], sizeof m_RankDatesAtOpen[slot]) != 0)
      changed.push_back(slot);
  return changed;
}

bool CIndividualAdvancementDlg::SaveBeforeLeaving() {
  // Tells SaveCurrentScout to stop after the records. It is reset after a failed save as well, or
  // a later Close would save without ending the dialog.
  m_Navigating = true;
  const bool saved = SaveCurrentScout();
  m_Navigating = false;
  return saved;
}

void CIndividualAdvancementDlg::Step(bool forward) {
  if (!SaveBeforeLeaving()) return;
  // A reference, so GotoNext and GotoPrev move the index's own position.
  int& current = ScoutIndex.Current;
  const int last = ScoutIndex.Listed();
  // At most one step per listed scout, so the search ends even if nobody passes the filter.
  for (int steps = 0; steps < last; ++steps) {
    forward ? GotoNext("Scout", current, last, 1) : GotoPrev("Scout", current, last, 1);
    if (ScoutFilter.Passes(ScoutIndex.CurRec(), false)) break;
  }
  SelectItemData(m_ScoutList, static_cast<UINT>(current), true);
  LoadScout(true);
}

void CIndividualAdvancementDlg::OnNext() { Step(true); }
void CIndividualAdvancementDlg::OnPrevious() { Step(false); }

void CIndividualAdvancementDlg::OnScoutChange() {
  if (!SaveBeforeLeaving()) {
    // ScoutIndex.Current still points at the scout shown, since LoadScout has not run for the new
    // row; this puts the highlight back on him.
    SelectItemData(m_ScoutList, static_cast<UINT>(ScoutIndex.Current), true);
    return;
  }
  const int row = m_ScoutList.GetCurSel();
  // Clicking the scout already shown saves him but does not load him again.
  if (row >= 0 && static_cast<int>(m_ScoutList.GetItemData(row)) != ScoutIndex.Current) LoadScout(true);
}

void CIndividualAdvancementDlg::OnHelp() { ViewHelp("06.00"); }
