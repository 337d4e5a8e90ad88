/*
 * Lists a scout's earned merit badges under their ranks and lets the user add, remove or redate
 * one. Each edit changes the global Advancement record in memory, has the rules engine place the
 * badges again and rebuilds both lists from the result, so the rows are never edited singly. A
 * row's item data leads back to its rank slot and badge position. m_Changed tells OK whether to
 * write and Cancel whether there is anything to ask about, while m_Result carries the step code to
 * whichever of them closes the dialog.
 */
#include "program/advancement/completed_badges_dlg.h"

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/rank_edit.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_dates.h"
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

constexpr int IDC_RANK = 3090, IDC_NOTE = 3070, IDC_RANKS = 2075, IDC_COUNT = 3054, IDC_DATE = 1456,
              IDC_BADGE_LIST = 1191, IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_PREVIOUS = 2344,
              IDC_PARTIAL_BADGES = 2103, IDC_HELP_TOPIC = 16000;
constexpr int kHeader = -1;
constexpr int kLineSlot = 1000;  // a badge line's item data: slot x 1000 + position
// In dialog units: a badge line starts with a tab, so its name stands at 10 and its date at 90,
// while the rank headers stay at the left edge.
const int kTabStops[] = {10, 90};

}  // namespace

BEGIN_MESSAGE_MAP(CCompletedBadgesDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_BADGE_LIST, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_LBN_DBLCLK(IDC_RANKS, OnChangeBadgeDate)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_PARTIAL_BADGES, OnPartialBadges)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelpTopic)
END_MESSAGE_MAP()

CCompletedBadgesDlg::CCompletedBadgesDlg(const CString& previous, CWnd* parent)
    : CDialog(IDD, parent), m_PreviousCaption(previous) {}

int CCompletedBadgesDlg::Scout() { return ScoutIndex.SlotAt(ScoutIndex.Current); }

void CCompletedBadgesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RANKS, m_Ranks);
  DDX_Control(pDX, IDC_BADGE_LIST, m_Badges);
  DDX_Date(pDX, m_DateCtrl, m_Date);
}

BOOL CCompletedBadgesDlg::OnInitDialog() {
  // The base call runs the data exchange that attaches m_Ranks and m_Badges, so it must come
  // before anything fills them.
  CDialog::OnInitDialog();
  m_DateCtrl.SubclassEdit(IDC_DATE, this, CString(), 0);
  FindHighestRank();
  m_Ranks.SetTabStops(2, kTabStops);
  FillRanks();
  ShowRank("Current Rank:  %s", HighestRank);
  CString caption;
  caption.Format("Completed Merit Badges - %s", ScoutIndex.GetName(Scout(), false).GetString());
  SetWindowText(caption);
  SetDlgItemText(IDC_NOTE, Advancement.ManualPlacement
                               ? "NOTE: This dialog cannot be used for scouts in Manual MB Placement mode."
                               : "NOTE: This function will only adjust badges for ranks above the scout's current rank.");
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) {
    // Without the right to change data the dialog still opens for viewing, but its OK button is
    // disabled.
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  SetDlgItemText(IDC_PREVIOUS, m_PreviousCaption);
  return TRUE;
}

// The format must hold exactly one %s, which takes the rank's name.
void CCompletedBadgesDlg::ShowRank(const char* format, int slot) {
  CString text;
  text.Format(format, AdvancementDefinitions().RankName[slot]);
  SetDlgItemText(IDC_RANK, text);
}

void CCompletedBadgesDlg::FillRanks() {
  // ResetContent scrolls a list back to its top, so the first visible row of each list is noted
  // before the refill and restored after it.
  const int top = m_Ranks.GetTopIndex();
  m_Ranks.ResetContent();
  int count = 0;
  for (int slot = STAR_SLOT; slot <= LAST_SLOT; ++slot) {
    m_Ranks.SetItemData(m_Ranks.AddString(AdvancementDefinitions().RankName[slot]), static_cast<DWORD_PTR>(kHeader));
    for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p) {
      const int badge = Advancement.BadgeNumber[p];
      // A removed badge leaves a 0 at its position, so gaps within a rank's range are normal and
      // are skipped without being counted.
      if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
      CString line;
      line.Format("\t%s\t%s", AdvancementDefinitions().BadgeName[badge],
                  CDate.Display(FieldText(Advancement.BadgeDate[p]), false, 0).GetString());
      // Slot 6 and position 23 give 6023, from which 6023 / 1000 returns 6 and 6023 % 1000 returns
      // 23. This holds only while positions stay below 1000.
      m_Ranks.SetItemData(m_Ranks.AddString(line), static_cast<DWORD_PTR>(kLineSlot * slot + p));
      ++count;
    }
  }
  if (top > 0) m_Ranks.SetTopIndex(top);
  CString earned;
  earned.Format("Earned Merit Badges: %d", count);
  SetDlgItemText(IDC_COUNT, earned);
  const int badgeTop = m_Badges.GetTopIndex();
  // Refilled with every change, because with OmitCompletedBadges set the choice of badges depends
  // on those already earned.
  FillBadgeList(m_Badges, Preferences.OmitCompletedBadges != 0);
  if (badgeTop > 0) m_Badges.SetTopIndex(badgeTop);
}

bool CCompletedBadgesDlg::RefusedInManualMode() {
  if (!Advancement.ManualPlacement) return false;
  Message("This option is not available for scouts in Manual MB Placement mode.", "Info");
  return true;
}

int CCompletedBadgesDlg::SelectedBadgeLine() {
  const int row = m_Ranks.GetCurSel();
  // No selection is treated like a rank header: both give -1, and the one test below refuses them.
  // Callers can therefore take 0 as "stop, the user has been told".
  const int line = row < 0 ? kHeader : static_cast<int>(m_Ranks.GetItemData(row));
  if (line <= 0) {
    Message("No badge selected.", "Info");
    return 0;
  }
  return line;
}

void CCompletedBadgesDlg::OnAdd() {
  if (RefusedInManualMode()) return;
  if (!UpdateData(TRUE) || !m_DateCtrl.Valid(nullptr)) return;
  const int badge = ChosenUnusedBadge(m_Badges);
  if (!badge) return;
  BADGE_STATUS& details = Advancement.Badge[badge];
  // The prompt edits a copy, so a date changed there does not alter the dialog's own date field.
  char date[9] = {};
  CopyText(date, m_Date);
  if (!AskBadgeCompletion(badge, date, details.Counselor, details.CounselorID, false)) return;
  // When the placement is refused, the lists and m_Changed stay as they were.
  if (!AssignBadgesToRanks(badge, date, 0, 0, true)) return;
  FillRanks();
  // FindString matches the start of a row, so the tab that FillRanks puts before a badge name is
  // needed here; it also keeps rank headers from matching.
  m_Ranks.SetCurSel(m_Ranks.FindString(-1, CString("\t") + AdvancementDefinitions().BadgeName[badge]));
  m_Changed = true;
}

void CCompletedBadgesDlg::OnRemove() {
  if (RefusedInManualMode()) return;
  const int line = SelectedBadgeLine();
  if (!line) return;
  const int slot = line / kLineSlot, position = line % kLineSlot;
  if (!ConfirmBadgeRemoval(slot)) return;
  ShowRank("Rank:  %s", HighestSlot);
  // A badge earned again later must not arrive already reported.
  StoreBadgeRP(Advancement.BadgeNumber[position], 0, 0);
  // Cleared only after StoreBadgeRP has taken the badge number from this position. The placement
  // that follows gets badge 0, meaning nothing new is added and the remaining badges are just
  // placed again.
  Advancement.BadgeNumber[position] = 0;
  CopyText(Advancement.BadgeDate[position], "");
  AssignBadgesToRanks(0, CString(), 0, 0, true);
  FillRanks();
  m_Changed = true;
}

// A new date may move the badge and unsettle the Boards of Review from its
// rank up; the user may still discard every change made here.
void CCompletedBadgesDlg::OnChangeBadgeDate() {
  const int line = SelectedBadgeLine();
  if (!line) return;
  const int slot = line / kLineSlot, position = line % kLineSlot;
  // The stash starts at the badge's own slot. A placeSlot of 0 means no notice when the badge
  // moves to another rank, and the callback is empty because this dialog's edits are already in
  // the record.
  const REDATE_RESULT result = RedateBadge(position, slot, 0, false, Scout(), [] {});
  if (result == REDATE_CANCELLED) return;
  // Assigned rather than only set: after REDATE_DISCARDED the record has been read back, so
  // earlier additions and removals are gone too and nothing is left to save.
  m_Changed = result == REDATE_PLACED;
  RefreshSlotDates();
  ShowRank("Rank:  %s", HighestSlot);
  FillRanks();
}

// The badges and the index flags are saved as one; when that fails the
// dialog stays open with the changes made in it.
void CCompletedBadgesDlg::OnOK() {
  // With nothing changed the dialog closes without writing.
  if (m_Changed && !SaveAsOne([this] { return WriteBadges(); }, ScoutIndex)) return;
  EndDialog(m_Result);
}

bool CCompletedBadgesDlg::WriteBadges() {
  const int scout = Scout();
  ScoutIndex.Changed[0][scout] = ScoutIndex.Changed[1][scout] = 1;
  RefreshSlotDates();
  ScoutIndex.Rank[scout] = HighestRank;
  CopyText(ScoutIndex.RankDate[scout], RankDatesTable[HighestRank]);
  // The index is written only if the scout's record was; a false from either makes SaveAsOne fail
  // and keeps the dialog open.
  return Advancement.Write(scout) && ScoutIndex.Write();
}

void CCompletedBadgesDlg::OnCancel() {
  // Saving from the cancel question goes through OnOK, which closes the dialog itself; EndDialog
  // here serves the case where CancelRecordChanges returns true.
  if (CancelRecordChanges(m_Changed, Scout(), [this] { OnOK(); })) EndDialog(m_Result);
}

void CCompletedBadgesDlg::LeaveWithResult(int result) {
  // Stored before OnCancel, since both ways of closing, with or without saving, hand m_Result to
  // EndDialog.
  m_Result = result;
  OnCancel();
}

void CCompletedBadgesDlg::OnPrevious() { LeaveWithResult(kPrevious); }
void CCompletedBadgesDlg::OnPartialBadges() { LeaveWithResult(kPartialBadges); }
void CCompletedBadgesDlg::OnHelpTopic() { ViewHelp("06.09"); }
