/*
 * Lists the filtered scouts who already have, or still need, one chosen item, and runs the dialog
 * that picks the item. ValidateChoices turns the controls into m_choices, and BuildReport passes
 * those to BuildScoutAwardsTrainingReport. That walks the scout index, lets Decide read each
 * scout's records and fill a SCOUT_ITEM, and hands the result to PrintScout. The records sit in
 * shared globals such as Advancement and ScoutData, so a scout has to be decided and printed
 * before the next one is read. Heads and rows are laid out separately and have to agree on the
 * columns for each kind.
 */
#include "program/reports/advancement/rep_scout_awards_training_dlg.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "program/reports/advancement/badge_choices.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_HAVING_BADGE = 1790, IDC_NEEDING_TRAINING = 1798, IDC_ITEMS = 1799;
constexpr int IDC_OTHER = 1800, IDC_RETRAIN = 1801, IDC_RETRAIN_BEFORE = 1802, IDC_DOUBLE_SPACE = 1533;

// Indexed by AWARDS_TRAINING_KIND, so the words must stay in the order of that enum: four kinds of
// having, then five of needing.
constexpr const char* kKindWords[] = {"Merit Badge",  "Rank", "Special Award", "Training Course", "Merit Badge",
                                      "Pos'n of Responsibility", "Service Project Hours", "Special Awards",
                                      "Training Course"};
constexpr int kCampingNights = 200, kSummerCampCounted = 70;  // tenths of a night
constexpr int kEarlyServiceHours = 10, kStarLifeServiceHours = 60;  // tenths of an hour
constexpr int kSecondClassSlot = 3;

// What the report found for one scout.
struct SCOUT_ITEM {
  // A row is printed when this equals Having(kind), so in the needing kinds a scout is listed by
  // leaving it false.
  bool has = false;
  // Date text that sorts as plain text; stays empty when nothing was found.
  CString date;
  bool mark = false;
  // Whole days for a position, but tenths for camping nights and service hours; PrintScout formats
  // the two differently.
  int remaining = 0;
  // Four dates of eight characters and a terminator, in the order of the four World Conservation
  // heads.
  char conservation[4][9] = {};
};

// Relies on the HAVING_ values coming first in the enum; a new kind must go on the proper side of
// HAVING_TRAINING.
bool Having(int kind) { return kind <= HAVING_TRAINING; }
// Goes by the item's text, not its number, so the chosen line must already be free of its star
// (see ValidateChoices).
bool CampingBadge(const AWARDS_TRAINING_CHOICES& c) { return c.kind == NEEDING_BADGE && SameText(c.item, "Camping"); }
bool WorldConservation(const AWARDS_TRAINING_CHOICES& c) {
  return c.kind == NEEDING_AWARD && SameText(c.item, "World Conservation");
}
// True only when a cut-off date was given, so code that has passed this test may compare dates
// with retrainBefore.
bool Retraining(const AWARDS_TRAINING_CHOICES& c) { return c.kind == NEEDING_TRAINING && !c.retrainBefore.IsEmpty(); }

// The latest date of the entries named item (case ignored); false when none is.
bool LatestNamed(const char (*names)[30], const char (*dates)[9], int count, const CString& item, CString& date) {
  char latest[9] = {};
  bool found = false;
  for (int i = 0; i < count; ++i) {
    // Blank entries are skipped before the comparison, and FieldText gets the field size because
    // the name is a fixed 30-character field.
    if (names[i][0] == 0 || !SameText(FieldText(names[i], 30), item)) continue;
    found = true;
    KeepLatestDate(latest, dates[i]);
  }
  date = FieldText(latest, 9);
  return found;
}

// Eagle-required badges the next slot still lacks (palms need none).
bool RequiredBadgesMissing(int slot, int epoch) {
  // Uses the shared CountedRequired, not a parameter, so MeritBadge asks only after
  // CountEagleBadges has run for this scout. With 5 counted, a scout heading for Star lacks none,
  // while one heading for Life (7) still does.
  if (slot == STAR_SLOT) return CountedRequired < 4;
  if (slot == LIFE_SLOT) return CountedRequired < 7;
  return slot == EAGLE_SLOT && CountedRequired < (epoch == 0 ? 11 : 12);
}

void MeritBadge(int scout, const AWARDS_TRAINING_CHOICES& c, SCOUT_ITEM& found) {
  // A scout may have passed the last slot; the clamp keeps the rule lookups below within the known
  // slots.
  const int slot = std::min(NextSlot, LAST_SLOT);
  int epoch = RankEpoch(slot);
  SelectRulesEpoch(slot, epoch);
  // Indexed by badge number, so c.number must lie within 0 to 200. A nonzero entry after the count
  // means that the scout has the badge.
  int map[201] = {}, open = 0;
  bool electivesFull = false;
  CountEagleBadges(slot, map, epoch, open, electivesFull);
  if (map[c.number] != 0) {
    found.has = true;
    // The loop runs on after a match, so if a badge stands in two places the date of the later
    // place is shown.
    for (int p = 0; p < BADGE_PLACES; ++p)
      if (Advancement.BadgeNumber[p] == c.number) found.date = FieldText(Advancement.BadgeDate[p]);
    return;
  }
  // Set before the early return below, so the nights appear for every scout who needs Camping,
  // whatever his rank or mark.
  if (CampingBadge(c)) found.remaining = CampingNightsNeeded(scout);
  if (c.kind != NEEDING_BADGE || slot < STAR_SLOT || !RequiredBadgesMissing(slot, epoch)) return;
  const int kind = ClassifyEagleBadge(c.number, epoch);
  // With the rules disabled any badge is starred at this point. Otherwise a required one is, and a
  // REQUIRED_CHOICE_FILLED one only while the next slot comes before Eagle.
  found.mark = Advancement.RulesDisabled || kind == EAGLE_REQUIRED ||
               (slot < EAGLE_SLOT && kind == REQUIRED_CHOICE_FILLED);
}

// A position held now that counts toward the leadership requirement.
bool ServingInPosition() {
  for (int i = 0; i < SCOUT_POSITIONS; ++i)
    if (ScoutData.PositionTitle[i][0] && ScoutData.PositionCredit[i]) return true;
  return false;
}

// Starts from "has" and clears it only when the next rank has a position requirement, its date is
// blank, and RemainingTimeInRank leaves served empty. Scouts for whom the question does not arise
// thus stay off the list.
void PositionTime(int scout, SCOUT_ITEM& found) {
  found.has = true;
  const int entry = PositionRequirementEntry(NextSlot);
  if (entry < 0 || Advancement.RequirementDate[entry][0]) return;
  char served[9] = {};
  const int days = RemainingTimeInRank(scout, served, CString());
  if (served[0]) return;
  found.has = false;
  found.remaining = days;
  found.mark = ServingInPosition();
}

// Scouts heading for Second Class or lower are measured against the Second Class entry, but
// starred only when it is their very next rank. With 4 tenths served, 10 - 4 leaves 6 tenths of an
// hour; toward Star, 25 tenths leave 60 - 25 = 35. An undated requirement keeps the scout listed
// even when the hours are complete and 0 remains. Other ranks return with has still set and are
// not listed.
void ServiceHours(int scout, SCOUT_ITEM& found) {
  found.has = true;
  const int next = NextSlot;
  const int hours = ActivityTotals.ServiceTowardRank[scout];
  const int entry = ServiceRequirementEntry(next <= kSecondClassSlot ? kSecondClassSlot : next);
  if (entry < 0 || Advancement.RequirementDate[entry][0]) return;
  if (next <= kSecondClassSlot) {
    found.remaining = std::max(0, kEarlyServiceHours - hours);
    found.mark = next == kSecondClassSlot;
  } else if (next == STAR_SLOT || next == LIFE_SLOT) {
    found.remaining = std::max(0, kStarLifeServiceHours - hours);
    found.mark = true;
  } else {
    return;
  }
  found.has = false;
}

// Reads the scout's records and decides the item; false after a failed read.
bool Decide(int scout, const AWARDS_TRAINING_CHOICES& c, SCOUT_ITEM& found) {
  // Both reads come first because the helpers below take the scout from the shared records, not
  // from parameters.
  if (!ReadScoutAndFamily(scout) || !Advancement.Read(scout)) return false;
  found = SCOUT_ITEM();
  switch (c.kind) {
    case HAVING_BADGE:
    case NEEDING_BADGE:
      MeritBadge(scout, c, found);
      break;
    case HAVING_RANK:
      // The range test must precede the table lookup, as c.number is used directly as the index.
      found.has = c.number >= 1 && c.number <= LAST_SLOT && IsDateText(RankDatesTable[c.number]);
      if (found.has) found.date = FieldText(RankDatesTable[c.number]);
      break;
    case HAVING_AWARD:
    case NEEDING_AWARD:
      found.has = LatestNamed(Advancement.AwardName, Advancement.AwardDate, SCOUT_AWARDS, c.item, found.date);
      if (WorldConservation(c)) WorldConservationBadgeDates(found.conservation);
      break;
    case HAVING_TRAINING:
    case NEEDING_TRAINING:
      found.has = LatestNamed(Advancement.TrainingName, Advancement.TrainingDate, SCOUT_TRAINING, c.item, found.date);
      // The dates compare as text: a course of 20190501 is needed again when the cut-off is
      // 20200101. An undated course sorts before any cut-off and is needed too. The old date stays
      // in found.date so that it can be printed.
      if (found.has && Retraining(c) && std::strcmp(found.date, c.retrainBefore) < 0) found.has = false;
      break;
    case NEEDING_POSITION:
      PositionTime(scout, found);
      break;
    default:
      ServiceHours(scout, found);
      break;
  }
  return true;
}

// Text holds one tab-separated field for each code; the copy stops at the end of codes, so
// line.Codes must have room for them all.
void SetHeadLine(COLUMN_LINE& line, const char* text, std::initializer_list<int32_t> codes) {
  CopyText(line.Text, text);
  std::copy(codes.begin(), codes.end(), line.Codes);
}

// The heads; a second line goes under the first.
void SetHeads(const AWARDS_TRAINING_CHOICES& c) {
  // PrintScout repeats these widths in its blocks; change both together or the rows no longer
  // stand under their heads.
  const std::initializer_list<int32_t> widths = {30, 12, 20, 18, 20010};
  const char* amount = nullptr;
  if (c.kind == NEEDING_POSITION) amount = "\t\t\t\tDays";
  else if (c.kind == NEEDING_SERVICE) amount = "\t\t\t\tHours";
  else if (CampingBadge(c)) amount = "\t\t\t\tNights";
  // Tested first because this award has a layout of its own, with four dates in place of rank,
  // patrol and phone.
  if (WorldConservation(c)) {
    SetHeadLine(Column.Upper, "Name\tCit World\tEnv Science\tFish/Wildlife\tSoil/Water",
                {30, 20015, 20015, 20015, 20015});
    SetHeadLine(Column.Main, "\tBoth Required\tOne Required", {30, 20030, 20030});
  } else if (amount) {
    SetHeadLine(Column.Upper, c.kind == NEEDING_POSITION ? "Name\tRank\tPatrol\tPosition\tRemaining"
                                                         : "Name\tRank\tPatrol\tPhone\tRemaining",
                widths);
    SetHeadLine(Column.Main, amount, widths);
  } else if (Having(c.kind) || Retraining(c)) {
    // Among the needing kinds, only retraining has a date to show, that of the outdated course.
    SetHeadLine(Column.Main, "Name\tRank\tPatrol\tPhone\tDate", widths);
  } else {
    SetHeadLine(Column.Main, "Name\tRank\tPatrol\tPhone", {30, 12, 20, 18});
  }
}

CString ShownDate(const char* date) { return CDate8().Display(FieldText(date, 9)); }

void PrintScout(int scout, const AWARDS_TRAINING_CHOICES& c, const SCOUT_ITEM& found) {
  CReportBlock block(1);
  CString line;
  const CString name = ScoutIndex.GetName(scout, true);
  if (WorldConservation(c)) {
    line.Format("%s\t%s\t%s\t%s\t%s", name.GetString(), ShownDate(found.conservation[0]).GetString(),
                ShownDate(found.conservation[1]).GetString(), ShownDate(found.conservation[2]).GetString(),
                ShownDate(found.conservation[3]).GetString());
    block.Add(line, {30, 20015, 20015, 20015, 20015});
    block.Print(c.doubleSpace != 0);
    return;
  }
  const int rank = ScoutIndex.Rank[scout];
  // Slots above Eagle get a blank rank, and the test also keeps the name lookup within 1 to
  // EAGLE_SLOT.
  const CString rankName = rank > 0 && rank <= EAGLE_SLOT ? FieldText(AdvancementDefinitions().RankName[rank]) : "";
  const CString start = CString(found.mark ? "*" : "") + name + "\t" + rankName + "\t" + ScoutPatrolName(scout);
  if (c.kind == NEEDING_POSITION) {
    line.Format("%s\t%s\t%d", start.GetString(), FieldText(ScoutData.PositionTitle[0], 20).GetString(),
                found.remaining);
    block.Add(line, {30, 12, 20, 18, 20010});
  } else {
    const CString phone = HomePhoneFields();
    const bool amount = CampingBadge(c) || c.kind == NEEDING_SERVICE;
    // The remaining amount is in tenths here, so it goes through CMarker and not through a plain
    // %d as the days do.
    const CString last = amount ? CMarker.Display(found.remaining, true) : CDate8().Display(found.date);
    line.Format("%s\t%s\t%s", start.GetString(), phone.GetString(), last.GetString());
    // Six codes for the five heads: the phone brings two fields, and their widths 3 and 15
    // together fill the 18 of the Phone head.
    block.Add(line, {30, 12, 20, 3, 15, 20010});
  }
  block.Print(c.doubleSpace != 0);
}

}  // namespace

// Takes attended and prior nights off the 20 required, cabin nights excluded, then adds back
// summer camp nights beyond seven. For example, a total of 150 with 10 in cabins gives 140
// attended; 30 prior nights and 90 at summer camp (20 too many) make 200 - 140 - 30 + 20 = 50, or
// five nights.
int CampingNightsNeeded(int scout) {
  const int category = ActivityTotals.FindCategory("Camping");
  // Without the activity type there is no prior total.
  const int prior = category < 0 ? 0 : ActivityTotals.ScoutPrior[scout][category];
  const int attended = ActivityTotals.CampingTotal[scout] - ActivityTotals.CabinNights[scout];
  const int summerExcess = std::max(0, ActivityTotals.SummerCampNights[scout] - kSummerCampCounted);
  // The inner limit keeps prior cabin nights from cancelling attended ones; the outer one gives 0
  // once the scout has nights to spare.
  return std::max(0, kCampingNights - attended - std::max(0, prior - ActivityTotals.PriorCabinNights[scout]) +
                         summerExcess);
}

bool BuildScoutAwardsTrainingReport(const AWARDS_TRAINING_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  CString title;
  title.Format("Scouts %s %s", Having(c.kind) ? "Having" : "Needing", kKindWords[c.kind]);
  CopyText(Header.Title, title);
  CString subtitle = c.item;
  if (Retraining(c))
    subtitle.Format("%s (includes training before %s)", c.item.GetString(),
                    CDate8().Display(c.retrainBefore).GetString());
  CopyText(Header.Subtitle, subtitle);
  // Title, subtitle and heads are all filled in before StartPage begins the first page.
  SetHeads(c);
  StartPage(0, true);

  int listed = 0;
  bool marked = false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.SlotAt(p);
    if (!ScoutFilter.Passes(scout, false)) continue;
    if (c.kind == NEEDING_SERVICE && !ScoutIndex.BoyScout[scout]) continue;
    SCOUT_ITEM found;
    // A failed read ends the list, not just this scout; rows already printed stay and the count
    // covers only them.
    if (!Decide(scout, c, found)) break;
    // One test serves both directions: a needing kind lists those without the item, a having kind
    // those with it.
    if (found.has != Having(c.kind)) continue;
    PrintScout(scout, c, found);
    marked = marked || found.mark;
    ++listed;
  }
  CString note;
  const char* plural = listed == 1 ? "" : "s";
  // The star is explained only if at least one printed row carries it.
  if (!marked) note.Format("( %d Scout%s )", listed, plural);
  else if (c.kind == NEEDING_POSITION)
    note.Format("( %d Scout%s  *Currently serving in valid pos'n for next rank )", listed, plural);
  else note.Format("( %d Scout%s  *Applicable toward next rank )", listed, plural);
  CopyText(Report.Legend, note);
  return FinishReport();
}

// The range covers the nine consecutive ids 1790 to 1798, one button for each kind, so a new id
// must not break the run.
BEGIN_MESSAGE_MAP(CRepScoutAwardsTraining, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_HAVING_BADGE, IDC_NEEDING_TRAINING, OnKindClicked)
  ON_LBN_SELCHANGE(IDC_ITEMS, OnItemChosen)
  ON_EN_CHANGE(IDC_OTHER, OnOtherChanged)
  ON_BN_CLICKED(IDC_RETRAIN, OnRetrainClicked)
END_MESSAGE_MAP()

CRepScoutAwardsTraining::CRepScoutAwardsTraining(CWnd* parent) : CReportDialog(IDD, parent, "12.03l") {
  Remember(offsetof(PREFERENCES, ScoutAwardsTraining.DoubleSpace), m_doubleSpace, 0, 1);
  AttachDate(IDC_RETRAIN_BEFORE, m_retrainBefore);
}

void CRepScoutAwardsTraining::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // DDX_Radio stores the position of the checked button in its group, so the buttons must follow
  // the order of AWARDS_TRAINING_KIND.
  DDX_Radio(pDX, IDC_HAVING_BADGE, m_kind);
  DDX_Text(pDX, IDC_OTHER, m_other);
  DDX_Check(pDX, IDC_RETRAIN, m_retrain);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

BOOL CRepScoutAwardsTraining::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  // Comes after the base call, when the controls exist; m_listContent starts at -1, so this first
  // call always fills the list.
  OnKind();
  return TRUE;
}

void CRepScoutAwardsTraining::OnKindClicked(UINT) { OnKind(); }

// Brings the list, the typed item and the retraining controls into line with the chosen kind.
// UpdateData comes first because m_kind is stale until the radio buttons are read.
void CRepScoutAwardsTraining::OnKind() {
  UpdateData(TRUE);
  static constexpr int kContent[] = {LIST_BADGES, LIST_RANKS, LIST_AWARDS,   LIST_TRAINING, LIST_BADGES,
                                     LIST_NONE,   LIST_NONE,  LIST_AWARDS, LIST_TRAINING};
  const int content = kContent[m_kind];
  // Having and needing a badge share one list, so switching between them refills nothing and only
  // moves the selection back to the top.
  if (content != m_listContent) FillItems(content);
  auto* items = static_cast<CListBox*>(GetDlgItem(IDC_ITEMS));
  items->SetCurSel(items->GetCount() > 0 ? 0 : -1);
  // Only awards and courses may be typed in.
  const bool typed = content == LIST_AWARDS || content == LIST_TRAINING;
  // Clearing the box fires OnOtherChanged, which ignores empty text and so leaves the line
  // selected above alone.
  if (!typed) SetDlgItemText(IDC_OTHER, "");
  GetDlgItem(IDC_OTHER)->EnableWindow(typed);
  const bool training = m_kind == NEEDING_TRAINING;
  if (!training) {
    // CheckDlgButton sends no click message, so OnRetrainClicked does not run and the date has to
    // be cleared and disabled here.
    CheckDlgButton(IDC_RETRAIN, BST_UNCHECKED);
    EnableRetraining(false);
  }
  GetDlgItem(IDC_RETRAIN)->EnableWindow(training);
}

void CRepScoutAwardsTraining::FillItems(int content) {
  auto* items = static_cast<CListBox*>(GetDlgItem(IDC_ITEMS));
  items->ResetContent();
  m_listContent = content;
  auto addNames = [items](const char (*names)[30], int count) {
    for (int i = 0; i < count; ++i)
      if (names[i][0]) items->AddString(FieldText(names[i], 30));
  };
  if (content == LIST_BADGES) {
    FillMeritBadgeChoices(*items);
  } else if (content == LIST_RANKS) {
    // The slot travels as item data, added at the index AddString returns, so it stays right even
    // if the list sorts its lines.
    for (int slot = 1; slot <= LAST_SLOT; ++slot)
      items->SetItemData(items->AddString(FieldText(AdvancementDefinitions().RankName[slot], 12)), slot);
  } else if (content == LIST_AWARDS) {
    addNames(UserList.ScoutAward, static_cast<int>(std::size(UserList.ScoutAward)));
  } else if (content == LIST_TRAINING) {
    addNames(UserList.ScoutTraining, static_cast<int>(std::size(UserList.ScoutTraining)));
  }
}

void CRepScoutAwardsTraining::EnableRetraining(bool enabled) {
  // Emptying the date with the box keeps a hidden leftover from reaching the choices.
  if (!enabled) SetDlgItemText(IDC_RETRAIN_BEFORE, "");
  GetDlgItem(IDC_RETRAIN_BEFORE)->EnableWindow(enabled);
}

void CRepScoutAwardsTraining::OnRetrainClicked() { EnableRetraining(IsDlgButtonChecked(IDC_RETRAIN) == BST_CHECKED); }

// A line chosen replaces the typed item; an item typed replaces the line.
void CRepScoutAwardsTraining::OnItemChosen() { SetDlgItemText(IDC_OTHER, ""); }

void CRepScoutAwardsTraining::OnOtherChanged() {
  CString typed;
  GetDlgItemText(IDC_OTHER, typed);
  typed.Trim();
  // SetCurSel sends no selection message, so OnItemChosen does not run and wipe what is being
  // typed.
  if (!typed.IsEmpty()) static_cast<CListBox*>(GetDlgItem(IDC_ITEMS))->SetCurSel(-1);
}

bool CRepScoutAwardsTraining::ValidateChoices() {
  // Starting from fresh choices keeps an item, number or cut-off of an earlier run out of this
  // one.
  m_choices = AWARDS_TRAINING_CHOICES();
  m_choices.kind = m_kind;
  m_choices.doubleSpace = m_doubleSpace;
  if (m_kind != NEEDING_POSITION && m_kind != NEEDING_SERVICE) {
    CString typed = m_other;
    typed.Trim();
    if (!typed.IsEmpty()) {
      m_choices.item = m_other;
    } else {
      auto* items = static_cast<CListBox*>(GetDlgItem(IDC_ITEMS));
      if (NoneSelected("item", *items)) return false;
      CString line;
      items->GetText(items->GetCurSel(), line);
      // Stars in the list line are not part of the name; without them the item matches names such
      // as "Camping".
      line.Remove('*');
      m_choices.item = line;
      // Award and course lines are added without item data; those kinds are decided by name and do
      // not use the number.
      m_choices.number = static_cast<int>(items->GetItemData(items->GetCurSel()));
    }
  }
  if (m_kind == NEEDING_TRAINING && m_retrain) {
    if (m_retrainBefore.IsEmpty()) {
      Message("Invalid date.", "Info");
      return false;
    }
    m_choices.retrainBefore = m_retrainBefore;
  }
  return true;
}

// Uses what ValidateChoices stored, so that must have succeeded first.
bool CRepScoutAwardsTraining::BuildReport() { return BuildScoutAwardsTrainingReport(m_choices); }
