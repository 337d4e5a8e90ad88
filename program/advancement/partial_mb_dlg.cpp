/*
 * Edits the current scout's started merit badges inside the global Advancement record, one badge
 * in the controls at a time. m_Shown names the badge the controls belong to: StoreShownBadge moves
 * its ticks, dates and remark into the record and resets m_Shown to 0, then ShowSelectedBadge
 * loads the badge of the selected line. Code that takes a badge out of the record must reset
 * m_Shown itself before refilling the list, or the refill would store the old fields again. The
 * record reaches the file in OnOK; OnCancel reads the file back over it unless the user chooses to
 * save.
 */
#include "program/advancement/partial_mb_dlg.h"

#include <cstring>
#include <vector>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/advancement/award_dialogs.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/partial_req_dlg.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_NEW_BADGE = 1191, IDC_ADD = 1016, IDC_BADGES = 2075, IDC_START = 3176, IDC_PROGRESS = 1926;
constexpr int IDC_CREDIT = 1418, IDC_FRAME = 3100, IDC_CHECKLIST = 2479, IDC_REMARK = 2411, IDC_REMOVE = 2412;
constexpr int IDC_MODIFY = 2092, IDC_COMPLETED = 2344, IDC_ADV_REMARKS = 2103, IDC_HELP = 16000;
constexpr int kRemarkChars = 49;

// The edited requirement list lives in the definitions only while the editor
// runs; every way out rebuilds them from the built-in tables.
struct MERIT_BADGE_RESTORE {
  MERIT_BADGE_RESTORE() = default;
  // Copying is barred because a copy's destructor would reload the tables at some other moment
  // than the end of the guarded scope.
  MERIT_BADGE_RESTORE(const MERIT_BADGE_RESTORE&) = delete;
  MERIT_BADGE_RESTORE& operator=(const MERIT_BADGE_RESTORE&) = delete;
  ~MERIT_BADGE_RESTORE() { AdvancementDefinitions().LoadMeritBadges(); }
};

void NoBadgeSelected() { Message("No badge selected.", "Info"); }

}  // namespace

BEGIN_MESSAGE_MAP(CPartialMBDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAddBadge)
  ON_BN_CLICKED(IDC_REMOVE, OnRemoveBadge)
  ON_BN_CLICKED(IDC_CREDIT, OnCreditBadge)
  ON_BN_CLICKED(IDC_MODIFY, OnModifyRequirements)
  ON_LBN_SELCHANGE(IDC_BADGES, OnSelectBadge)
  ON_EN_CHANGE(IDC_START, OnChangeField)
  ON_EN_CHANGE(IDC_PROGRESS, OnChangeField)
  ON_EN_CHANGE(IDC_REMARK, OnChangeField)
  ON_COMMAND(ID_CHECKLIST_CHANGED, OnChangeField)
  ON_BN_CLICKED(IDC_COMPLETED, OnCompletedBadges)
  ON_BN_CLICKED(IDC_ADV_REMARKS, OnRemarks)
  ON_BN_CLICKED(IDC_HELP, OnHelp)
END_MESSAGE_MAP()

CPartialMBDlg::CPartialMBDlg(CWnd* parent) : CDialog(IDD, parent) {}

CPartialMBDlg::~CPartialMBDlg() = default;

void CPartialMBDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_OK);
  DDX_Date(pDX, m_StartCtrl, m_Start);
  DDX_Date(pDX, m_ProgressCtrl, m_Progress);
  DDX_Text(pDX, IDC_REMARK, m_Remark);
  DDV_MaxChars(pDX, m_Remark, kRemarkChars);
}

CListBox& CPartialMBDlg::Badges() { return *static_cast<CListBox*>(GetDlgItem(IDC_BADGES)); }
CComboBox& CPartialMBDlg::NewBadge() { return *static_cast<CComboBox*>(GetDlgItem(IDC_NEW_BADGE)); }

BOOL CPartialMBDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  NewCheckList();
  m_StartCtrl.SubclassEdit(IDC_START, this, "", 0);
  m_ProgressCtrl.SubclassEdit(IDC_PROGRESS, this, "", 0);
  // The limit stops typing at 49 characters, so the matching length check in DoDataExchange should
  // not have to refuse a typed remark.
  static_cast<CEdit*>(GetDlgItem(IDC_REMARK))->LimitText(kRemarkChars);
  CString title;
  title.Format("Partial Merit Badges - %s", ScoutIndex.GetName(ScoutIndex.CurRec(), false).GetString());
  SetWindowText(title);
  FillBadgeList(NewBadge(), Preferences.OmitCompletedBadges != 0);
  FillBadges(0);
  // Without permission to change data the dialog still opens for reading, but its OK button is
  // disabled.
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) {
    m_OK.SetWindowText("Locked");
    m_OK.EnableWindow(FALSE);
  }
  // Filling the controls during setup is not an edit, so any mark it left is dropped as the last
  // step.
  m_Changed = false;
  return TRUE;
}

// Gives the next badge an empty check list. The old window is destroyed first because the new one
// is created under the same control id.
void CPartialMBDlg::NewCheckList() {
  if (m_Requirements) m_Requirements->DestroyWindow();
  m_Requirements = std::make_unique<CCheckListControl>();
  m_Requirements->Create(this, IDC_CHECKLIST, IDC_FRAME, false, false, true, false, 2);
}

// Returns 0 when no line is selected, the same value m_Shown uses for no badge. The number comes
// from the line's item data, since line numbers and record slots need not agree.
int CPartialMBDlg::SelectedBadge() {
  const int line = Badges().GetCurSel();
  return line < 0 ? 0 : static_cast<int>(Badges().GetItemData(line));
}

// Rebuilds the list from the record and then shows the selected badge. As that last step stores
// whatever m_Shown still names, callers store or reset m_Shown beforehand.
void CPartialMBDlg::FillBadges(int selectLine) {
  CListBox& list = Badges();
  list.ResetContent();
  for (int slot = 0; slot < PARTIAL_BADGES; ++slot) {
    const int badge = Advancement.PartialBadge[slot];
    // Empty slots and numbers outside the definitions are skipped, which also keeps the BadgeName
    // index in range.
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    CString line;
    line.Format("%s  (%s reqts)", AdvancementDefinitions().BadgeName[badge],
                FieldText(Advancement.PartialYear[slot]).GetString());
    list.SetItemData(list.AddString(line), static_cast<DWORD_PTR>(badge));
  }
  list.SetCurSel(selectLine < list.GetCount() ? selectLine : 0);
  RefreshButtons();
  ShowSelectedBadge();
}

// Setting the selection from code sends no LBN_SELCHANGE, so callers that want the badge displayed
// must call ShowSelectedBadge themselves.
void CPartialMBDlg::SelectBadgeLine(int badge) {
  CListBox& list = Badges();
  for (int line = 0; line < list.GetCount(); ++line)
    if (static_cast<int>(list.GetItemData(line)) == badge) list.SetCurSel(line);
}

void CPartialMBDlg::RefreshButtons() {
  const int count = Badges().GetCount();
  // Adding is possible while the list has fewer lines than the record has slots; the other three
  // buttons need at least one badge.
  GetDlgItem(IDC_ADD)->EnableWindow(count < PARTIAL_BADGES);
  for (int id : {IDC_REMOVE, IDC_MODIFY, IDC_CREDIT}) GetDlgItem(id)->EnableWindow(count > 0);
}

// Does nothing when m_Shown is 0, so repeated calls are harmless. Field lengths and both dates are
// checked before the record is touched, and a refusal leaves m_Shown set so that the badge stays
// in the controls.
bool CPartialMBDlg::StoreShownBadge() {
  if (m_Shown == 0) return true;
  if (!UpdateData(TRUE)) return false;
  if (!m_StartCtrl.Valid(nullptr) || !m_ProgressCtrl.Valid(nullptr)) return false;
  char flags[PARTIAL_FLAGS] = {};
  // The stored flags are read first for two reasons: to detect changed ticks, and to keep the
  // flags beyond the last line of the check list as they were.
  Advancement.GetPartialBadge(m_Shown, flags, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (int line = 0; line < m_Requirements->GetCount() && line < PARTIAL_FLAGS; ++line) {
    const char checked = m_Requirements->GetCheck(line) == 1 ? 1 : 0;
    if (checked != (flags[line] ? 1 : 0)) m_Changed = true;
    flags[line] = checked;
  }
  Advancement.SetPartialBadge(m_Shown, flags, m_Start, m_Progress, m_Remark, false);
  // From here the controls belong to no badge until ShowSelectedBadge loads one.
  m_Shown = 0;
  return true;
}

void CPartialMBDlg::ShowSelectedBadge() {
  // The old badge must be stored before m_Shown and the check list are replaced, because both are
  // needed to store it.
  if (!StoreShownBadge()) return;
  m_Shown = SelectedBadge();
  NewCheckList();
  char flags[PARTIAL_FLAGS] = {};
  CString requirements;
  m_Start.Empty();
  m_Progress.Empty();
  m_Remark.Empty();
  if (m_Shown > 0) {
    Advancement.GetPartialBadge(m_Shown, flags, &requirements, &m_Start, &m_Progress, &m_Remark, nullptr);
    const std::vector<CString> entries = SplitRequirementList(requirements);
    // Ticks belong to requirements by position: flags[0] is the first entry of the split list,
    // flags[1] the second, and so on.
    for (size_t line = 0; line < entries.size(); ++line) {
      const int item = m_Requirements->AddString(entries[line]);
      m_Requirements->SetCheck(item, flags[line] ? 1 : 0);
    }
  }
  // Setting the text of an edit control raises EN_CHANGE at once, so the flag has to be up during
  // the whole transfer.
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
}

void CPartialMBDlg::OnSelectBadge() {
  // A badge that cannot be stored keeps its line.
  if (!StoreShownBadge()) {
    // The list box has already moved its selection when this handler runs, so it is set back to
    // the badge still in the controls.
    SelectBadgeLine(m_Shown);
    return;
  }
  ShowSelectedBadge();
}

void CPartialMBDlg::OnChangeField() {
  if (!m_Filling) m_Changed = true;
}

void CPartialMBDlg::OnAddBadge() {
  CComboBox& choice = NewBadge();
  const int chosen = choice.GetCurSel();
  if (chosen < 0) {
    NoBadgeSelected();
    return;
  }
  const int badge = static_cast<int>(choice.GetItemData(chosen));
  // A badge already started is brought up instead of getting a second entry.
  if (Advancement.FindPartialBadge(badge) >= 0) {
    SelectBadgeLine(badge);
    ShowSelectedBadge();
    return;
  }
  if (!CheckBadgeUnused(badge, true) || IsOutdatedBadge(badge, true)) return;
  if (!StoreShownBadge()) return;
  const char cleared[PARTIAL_FLAGS] = {};
  // The new entry starts without ticks, dates or remark. A result of 0 is taken to mean that no
  // slot was free.
  if (Advancement.SetPartialBadge(badge, cleared, "", "", "", false) == 0) {
    Message("Partial Merit Badges are full. Cannot add new entry.", "Info");
    return;
  }
  m_Changed = true;
  FillBadges(0);
  choice.SetCurSel(-1);
  // The refill has selected and shown the first line, so the new badge is now looked up by its
  // number and shown in its place.
  SelectBadgeLine(badge);
  ShowSelectedBadge();
}

void CPartialMBDlg::OnRemoveBadge() {
  if (Badges().GetCurSel() < 0 || m_Shown == 0) {
    NoBadgeSelected();
    return;
  }
  Advancement.RemovePartialBadge(m_Shown);
  // Must come before FillBadges: its store step would otherwise put the removed badge back, as
  // SetPartialBadge also creates entries.
  m_Shown = 0;
  m_Changed = true;
  FillBadges(0);
}

// Turns the shown partial badge into a completed one, with the latest progress date as the
// proposed completion date. A cancelled question or a failed placement returns before anything is
// marked as changed.
void CPartialMBDlg::OnCreditBadge() {
  if (Advancement.ManualPlacement) {
    Message("This option is not available for scouts in Manual MB Placement mode.", "Info");
    return;
  }
  if (Badges().GetCurSel() < 0 || m_Shown == 0) {
    NoBadgeSelected();
    return;
  }
  const int badge = m_Shown;
  if (!CheckBadgeUnused(badge, true)) return;
  // The proposed completion date must be a date, never the text as typed.
  if (!UpdateData(TRUE) || !m_ProgressCtrl.Valid(nullptr)) return;
  char date[9] = {}, name[40] = {}, id[20] = {};
  CString proposed;
  m_ProgressCtrl.GetData(proposed);
  CopyText(date, proposed);
  if (!AskBadgeCompletion(badge, date, name, id, false)) return;
  if (!AssignBadgesToRanks(badge, date, 1, 0, true)) return;
  CopyText(Advancement.Badge[badge].Counselor, name);
  CopyText(Advancement.Badge[badge].CounselorID, id);
  m_Changed = true;
  // The fields of the credited badge must not be stored again by the refill.
  m_Shown = 0;
  FillBadges(0);
}

// Lends the scout's own requirement list and year to the definitions, where the editor changes
// them in place. The entry is then removed and set anew while the definitions still hold the
// edited text, so this must finish before the guard goes out of scope.
void CPartialMBDlg::OnModifyRequirements() {
  if (!StoreShownBadge()) return;
  const int badge = SelectedBadge();
  if (badge == 0) {
    NoBadgeSelected();
    ShowSelectedBadge();
    return;
  }
  MERIT_BADGE_RESTORE restore;
  char flags[PARTIAL_FLAGS] = {};
  CString requirements, start, progress, remark, year;
  Advancement.GetPartialBadge(badge, flags, &requirements, &start, &progress, &remark, &year);
  CopyText(AdvancementDefinitions().BadgeRequirements[badge], requirements);
  CopyText(AdvancementDefinitions().BadgeYear[badge], year);
  CPartialReqDlg editor(ScoutIndex.GetName(ScoutIndex.CurRec(), false), badge,
                        AdvancementDefinitions().BadgeRequirements[badge], AdvancementDefinitions().BadgeYear[badge], this);
  if (editor.DoModal() == IDOK && (editor.m_LinesEdited || editor.m_YearEdited)) {
    // Ticks go by position, so after a list edit they could land on other requirements. A change
    // of the year alone keeps them.
    if (editor.m_LinesEdited) std::memset(flags, 0, sizeof flags);
    Advancement.RemovePartialBadge(badge);
    Advancement.SetPartialBadge(badge, flags, start, progress, remark, false);
    m_Changed = true;
  }
  const int line = Badges().GetCurSel();
  // Needed even after a cancelled editor, since the store at the top left no badge assigned to the
  // controls.
  FillBadges(line < 0 ? 0 : line);
}

void CPartialMBDlg::OnOK() {
  if (!StoreShownBadge()) return;
  const int slot = ScoutIndex.CurRec();
  const auto write = [this, slot] {
    // Without changes the scout's record alone is written; otherwise the scout is also flagged in
    // the index and the index is written too.
    if (!m_Changed) return Advancement.Write(slot);
    ScoutIndex.Changed[0][slot] = 1;  // Individual Progress
    return Advancement.Write(slot) && ScoutIndex.Write();
  };
  // A failed save keeps the dialog open. With no current scout there is nothing to write and the
  // dialog just closes.
  if (slot >= 0 && !SaveAsOne(write, ScoutIndex)) return;
  m_Requirements.reset();
  EndDialog(m_Result);
}

// Adding, removing and crediting alter the global record at once, so leaving without saving has to
// read the scout's record again to undo them. Choosing to save hands over to OnOK, which can still
// refuse and keep the dialog open.
void CPartialMBDlg::OnCancel() {
  if (m_Changed) {
    if (ConfirmDataChange(ACCESS_ADVANCEMENT, true)) {
      OnOK();
      return;
    }
  }
  // Unstored ticks of the shown badge are only compared when it is stored.
  if (ScoutIndex.CurRec() >= 0) Advancement.Read(ScoutIndex.CurRec());
  m_Requirements.reset();
  EndDialog(m_Result);
}

void CPartialMBDlg::OnCompletedBadges() {
  // Leaving goes through OnCancel so that unsaved changes are asked about first; m_Result then
  // tells the caller where to go next.
  m_Result = AWARD_PREVIOUS;
  OnCancel();
}

void CPartialMBDlg::OnRemarks() {
  m_Result = AWARD_NEXT;
  OnCancel();
}

void CPartialMBDlg::OnHelp() { ViewHelp("06.10"); }
