/*
 * Decides whether completion dates of ranks may stand, and takes them away or puts them back when
 * badges or earlier dates change. CheckBoardOfReview, CheckParticipationDate and
 * CheckSeaScoutCompletion question the user about a date being entered, while CreditRankDate and
 * RankDatesValid judge without asking. They share the Advancement record, CurrentRankSlot,
 * NextSlot and RankDatesTable, so CurrentRankSlot must be set before a check that reads it. Code
 * that clears completion entries calls RefreshSlotDates afterwards. Stashing takes the dates out
 * so that badges can move, and restoring or rechecking puts back those that still hold.
 */
#include "program/advancement/rules/rank_dates.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

// Indexed by the rules epoch of a rank; a Board of Review before the entry's date conflicts with
// that epoch.
const char* const kEpochStart[3] = {"19200101", "19940901", "19990101"};
constexpr const char* kFamilyLifeFrom = "19940831";  // requirements after it need Family Life
// Badge numbers, used as indexes into the badge-to-slot map.
constexpr int kFamilyLife = 129, kCycling = 39, kHiking = 61;
constexpr const char* kIncomplete = "Some reqt(s) are incomplete. Credit anyway?";

// Requirements (numbered within the rank's run) that the rules of a Board of
// Review before the date did not have: "N/A" rather than "Complete".
struct OPTIONAL_REQUIREMENTS {
  int slot;
  const char* before;
  std::initializer_list<int> requirements;
};
// A rank may have several rows, each with its own limit, and the limit day itself is outside.
// Requirement 21 of slot 4 becomes "N/A" for a review on 20060531 but "Complete" for one on
// 20060601.
const OPTIONAL_REQUIREMENTS kOptional[] = {
    {2, "19990101", {2}},
    {3, "19990101", {6, 7, 8, 16, 17}},
    {4, "19990101", {3, 4, 5, 6, 10, 17, 18, 19}},
    {4, "20060601", {21}},
    {3, "20080101", {19}},
    {4, "20080101", {22}},
};

bool NotApplicable(int requirement, const char* boardOfReview) {
  for (const OPTIONAL_REQUIREMENTS& o : kOptional)
    if (o.slot == CurrentRankSlot && std::strcmp(boardOfReview, o.before) < 0)
      for (int r : o.requirements)
        if (r == requirement) return true;
  return false;
}

// Only the first argument has to be a date. Against a word such as "Complete" the result is false,
// since digits sort before letters; against an empty text it is true for each date.
bool Later(const char* date, const char* than) { return IsDateText(date) && std::strcmp(date, than) > 0; }

// " rank" after the name of Scout .. Eagle, nothing after a palm.
const char* RankWord(int slot) { return slot <= EAGLE_SLOT ? " rank" : ""; }

// Falls back on the current record when no advancement scout is set. Without a readable scout the
// age is 0, which passes the tests for 18. The call loads that scout into the global ScoutData.
int AgeOn(const CString& date) {
  const int scout = AdvancementScout >= 0 ? AdvancementScout : ScoutIndex.CurRec();
  if (scout < 0 || !ScoutData.Read(scout)) return 0;
  return CDate.ComputeYears(FieldText(ScoutData.BirthDate), date);
}

// The map gives the slot in which a badge is placed, so Family Life among the palms does not
// count.
bool FamilyLifePlaced() {
  int map[201];
  BuildBadgeSlotMap(map);
  return map[kFamilyLife] >= STAR_SLOT && map[kFamilyLife] <= EAGLE_SLOT;
}

// Returns the entry itself, not a copy, so callers can write the date through it.
char (&CompletionEntry(int slot))[9] { return Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]]; }

// The slot's badges must all be there; later ones are noted with the latest date.
bool BadgesComplete(int slot, const char* boardOfReview, bool& later, char* latest) {
  // Stops at the first empty position, so later and latest are complete only when the result is
  // true. later is set but never cleared, which lets the caller go on collecting in it.
  for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p) {
    if (!Advancement.BadgeNumber[p]) return false;
    if (Later(Advancement.BadgeDate[p], boardOfReview)) later = true;
    KeepLatestDate(latest, Advancement.BadgeDate[p]);
  }
  return true;
}

}  // namespace

// Returns whether the date may stand. Some failures are final, others the user can override. epoch
// stays 0 except when the review predates the rules its badges were counted under; then it names
// those rules. Blank requirements in dates may be filled in before the last questions, so a false
// result does not mean that dates is unchanged.
bool CheckBoardOfReview(int last, char dates[][9], int* epoch, int silent) {
  const int s = CurrentRankSlot;
  const char* bor = dates[last];
  *epoch = 0;
  // Removing the date is accepted without further tests.
  if (!bor[0]) return true;
  if (s > 1) {
    if (NextSlot < s) {
      FormatMessageA("Board of Review invalid. Scout has not completed %s%s.", "Info",
                     AdvancementDefinitions().RankName[s - 1], RankWord(s - 1));
      return false;
    }
    // A special word in place of the earlier date counts as done, not as a date.
    if (Later(RankDatesTable[s - 1], bor)) {
      FormatMessageA("Board of Review date cannot be earlier than %s%s date.", "Info",
                     AdvancementDefinitions().RankName[s - 1], RankWord(s - 1));
      return false;
    }
  }
  // This is only a notice: the check continues, and the later rank's date stays as it is.
  if (s < LAST_SLOT && IsDateText(RankDatesTable[s + 1]) && std::strcmp(RankDatesTable[s + 1], bor) < 0)
    FormatMessageA("Board of Review date should not be later than %s%s date (%s).", "Info",
                   AdvancementDefinitions().RankName[s + 1], RankWord(s + 1),
                   CDate.Display(FieldText(RankDatesTable[s + 1]), false, 0));

  bool later = false;
  char latest[9] = {};
  if (s >= STAR_SLOT) {
    const int rules = RankEpoch(s);
    // For example, badges counted under epoch 2 with a review on 19980615, which is before
    // 19990101. With silent set, the conflict is handed back through epoch without a question.
    if (s <= EAGLE_SLOT && rules >= 0 && rules <= 2 && std::strcmp(bor, kEpochStart[rules]) < 0) {
      if (silent) {
        *epoch = rules;
        return false;
      }
      // Yes means that the badges are to be reapplied, so the date is refused for now and epoch
      // tells the caller why.
      if (ExplainEarlierRules(bor, rules)) {
        *epoch = rules;
        return false;
      }
      // The order matters: the question appears only with manual placement, and without it the
      // date is refused at once.
      if (!Advancement.ManualPlacement || !YesNo("Credit this rank anyway?", "Advancement", true)) return false;
    }
    if (!BadgesComplete(s, bor, later, latest)) {
      Message("All MBs must be complete in order to credit rank.", "Info");
      return false;
    }
  }
  for (int r = 0; r < last; ++r) {
    if (!dates[r][0]) {
      // Asked at most once, because a yes fills this and the following blanks before the loop goes
      // on. With entries 2 and 5 blank, the question comes at 2 and entry 5 is already filled when
      // reached.
      if (!YesNo(kIncomplete, "Advancement", true)) return false;
      for (int e = r; e < last; ++e)
        if (!dates[e][0]) std::strcpy(dates[e], NotApplicable(e, bor) ? "N/A" : "Complete");
    }
    if (Later(dates[r], bor)) later = true;
    KeepLatestDate(latest, dates[r]);
  }
  // One question covers late badges and late requirements, since both loops set the same flag.
  if (later && !YesNo("Board of Review date earlier than other requirement date(s). Credit anyway?", "Advancement",
                      true))
    return false;
  // latest holds the latest of the badge and requirement dates, so the review date itself does not
  // bring in Family Life.
  if (s == EAGLE_SLOT && std::strcmp(latest, kFamilyLifeFrom) > 0 && !FamilyLifePlaced() &&
      !Advancement.RulesDisabled) {
    Message("Must have Family Life if any reqt's completed after 08/31/94.", "Info");
    return false;
  }
  // The age is questioned only for the rank that is next to be completed, not when the date of a
  // rank already held is changed.
  if (NextSlot == s && !Advancement.RulesDisabled && AgeOn(bor) >= 18 &&
      !YesNo("Completed after 18th birthday. Credit anyway?", "Advancement", true))
    return false;
  return true;
}

bool ExplainEarlierRules(const CString& boardOfReview, int epoch) {
  const char* familyLife = "Family Life was not Eagle-req'd until 09/01/94.\n      ";
  const CString shown = CDate.Display(boardOfReview, false, 0);
  CString text;
  // Under epoch 2 the Family Life sentence is added only if the review also predates 19940901: a
  // review in 1993 gets both reasons, one in 1997 only the second.
  if (epoch == 2)
    text.Format("Board of Review date (%s) indicates that this scout completed the rank under the advancement rules "
                "that were in effect prior to April 1999. However, one of the following problems exist:\n\n(1) One "
                "or more of the reqts were completed after 04/01/99, or\n\n(2) %sHiking/Cycling were not "
                "Eagle-req'd until 01/01/99.\n      Pers Fitness was not a separate Eagle category until 01/01/99.",
                shown, std::strcmp(boardOfReview, kEpochStart[1]) < 0 ? familyLife : "");
  else
    text.Format("Board of Review:  %s\n\n%s", shown, familyLife);
  text += "\n\nIf case #2 applies to this scout, Quorvane can automatically reapply this scout's badges based on the "
          "earlier advancement rules. Would you like to reapply the scout's badges?";
  return YesNo(text, "Advancement Error", true);
}

bool CheckParticipationDate(const CString& date) {
  // An empty entry or a special word has no time to check and passes.
  if (!IsDateText(date)) return true;
  const int s = CurrentRankSlot;
  // The range test keeps the index inside the table; a slot outside it is treated like a missing
  // previous rank.
  const char* previous = s >= 1 && s <= LAST_SLOT ? RankDatesTable[s - 1] : "";
  if (!previous[0]) {
    Message("'Participation' date invalid. Scout has not completed previous rank.", "Info");
    return false;
  }
  const int months = s == STAR_SLOT ? 4 : s == LIFE_SLOT || s == EAGLE_SLOT ? 6 : 3;
  const CString due = CDate.AddTime(FieldText(RankDatesTable[s - 1]), months, 0);
  // The due day itself is enough. For Life after 20230310 the date is due on 20230910, and only an
  // earlier one brings the question.
  if (std::strcmp(date, due) < 0 && !YesNo("Insufficient time in rank--credit 'Participation' anyway?", "Advancement", true))
    return false;
  return true;
}

// The same pattern as CheckBoardOfReview on the SeaScout record, without badges, rules epochs or
// age. Blank requirements become "Complete" in dates once the user agrees.
bool CheckSeaScoutCompletion(int last, char dates[][9], int rank) {
  const char* completion = dates[last];
  if (!completion[0]) return true;
  if (rank > 1) {
    const char* previous = SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[rank - 1]];
    if (!previous[0]) {
      FormatMessageA("Completion date invalid. Scout has not completed %s.", "Info",
                     AdvancementDefinitions().SeaScoutRankName[rank - 1]);
      return false;
    }
    if (Later(previous, completion)) {
      FormatMessageA("Completion date cannot be earlier than %s date.", "Info",
                     AdvancementDefinitions().SeaScoutRankName[rank - 1]);
      return false;
    }
  }
  // Rank 4 is the last, so it has no successor to compare with. As above, this only informs.
  if (rank < 4) {
    const char* next = SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[rank + 1]];
    if (IsDateText(next) && std::strcmp(next, completion) < 0)
      FormatMessageA("Completion date should not be later than %s date (%s).", "Info",
                     AdvancementDefinitions().SeaScoutRankName[rank + 1], CDate.Display(CString(next), false, 0));
  }
  bool later = false;
  for (int r = 0; r < last; ++r) {
    if (!dates[r][0]) {
      if (!YesNo(kIncomplete, "Advancement", true)) return false;
      for (int e = r; e < last; ++e)
        if (!dates[e][0]) std::strcpy(dates[e], "Complete");
    }
    if (Later(dates[r], completion)) later = true;
  }
  return !later || YesNo("Completion date earlier than other requirement date(s). Credit anyway?", "Sea Scout", true);
}

// Credits the date without asking, and only when nothing stands against it: the previous rank is
// complete and not later, and each requirement is filled and not later. On false nothing has been
// written.
bool CreditRankDate(int slot, int count, char dates[][9], const CString& date) {
  if (slot < 1 || slot > LAST_SLOT || count < 1) return false;
  if (slot > 1 && (NextSlot < slot || Later(RankDatesTable[slot - 1], date))) return false;
  for (int r = 0; r < count - 1; ++r)
    if (!dates[r][0] || Later(dates[r], date)) return false;
  CopyText(dates[count - 1], date);
  // The table gets the date as well as the entry, so that both agree when the highest rank is
  // determined again.
  CopyText(RankDatesTable[slot], date);
  FindHighestRank();
  return true;
}

// The strict counterpart of CheckBoardOfReview for RecheckRankDates: what the user could override
// there fails here, and neither RulesDisabled nor manual placement makes an exception.
bool RankDatesValid(char dates[][9], int count) {
  const int s = CurrentRankSlot;
  if (count < 1) return false;
  const char* bor = dates[count - 1];
  char latest[9] = {};
  for (int r = 0; r < count - 1; ++r) {
    if (!dates[r][0] || Later(dates[r], bor)) return false;
    KeepLatestDate(latest, dates[r]);
  }
  if (s >= STAR_SLOT) {
    if (s == STAR_SLOT || s == LIFE_SLOT) {
      // A badge the rank needed before it became Eagle-required.
      struct REQUIRED_FROM {
        int badge;
        const char* from;
      };
      const REQUIRED_FROM lateRequired[] = {{kFamilyLife, "19940901"}, {kCycling, "19990101"}, {kHiking, "19990101"}};
      int map[201];
      int open = 0;
      bool full = false;
      CountEagleBadges(s, map, RankEpoch(s), open, full);
      const int need = s == STAR_SLOT ? 4 : 7;
      // The badge matters only when the count is exactly what the rank needs. A Star with 4
      // required badges, Cycling among them, fails for a review on 19981231, because without
      // Cycling only 3 are left; with 5 it could be spared.
      for (const REQUIRED_FROM& r : lateRequired)
        if (map[r.badge] && map[r.badge] <= s && RequiredCount == need && std::strcmp(bor, r.from) < 0) return false;
    }
    bool later = false;
    if (!BadgesComplete(s, bor, later, latest) || later) return false;
  }
  if (s == EAGLE_SLOT && std::strcmp(latest, kFamilyLifeFrom) > 0 && !FamilyLifePlaced()) return false;
  if (NextSlot == s && AgeOn(bor) >= 18) return false;
  return true;
}

// Erases the completion dates above the slot and keeps the slot's own. Callers that want it gone
// too pass one less, as ConfirmBadgeRemoval does.
void ClearRankDatesFrom(int slot) {
  for (int s = slot + 1; s <= LAST_SLOT; ++s)
    if (s >= 1) CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[s]], "");
  RefreshSlotDates();
}

bool ConfirmBadgeRemoval(int slot) {
  RefreshSlotDates();
  // HighestSlot was refreshed just above. A rank beyond it is incomplete, so its badges can go
  // without a question.
  if (slot > HighestSlot) return true;
  const CString text =
      CString("Merit badges can only be removed on incomplete ranks. If you proceed, Quorvane will erase the Board of "
              "Review dates for this rank and any higher ranks that the scout has completed. When you have finished "
              "editing the scout's records, you will need to reenter Board of Review dates for these ranks.") +
      "\n\nIf you just need to change the completion date of this badge, click NO to this message. Then, "
      "double-click the badge and enter the new date in the popup window." +
      "\n\nClick YES to demote the scout and remove this badge from the scout's records.";
  if (!YesNo(text, "Caution", false)) return false;
  ClearRankDatesFrom(slot - 1);
  return true;
}

// Moves the completion dates from the slot upward into saved, indexed by slot, and leaves their
// entries empty. Slots below the start stay empty in saved.
void StashBoardOfReviewDates(int slot, char saved[31][9]) {
  std::memset(saved, 0, 31 * 9);
  for (int s = slot < 1 ? 1 : slot; s <= LAST_SLOT; ++s) {
    CopyText(saved[s], CompletionEntry(s));
    CopyText(CompletionEntry(s), "");
  }
  RefreshSlotDates();
}

// Puts stashed dates back from Star upward until the first gap or the first rank whose last badge
// position is empty or dated after the review. From that rank on the dates remain erased, whatever
// the user answers; false tells the caller that he chose to discard his changes.
bool RestoreBoardOfReviewDates(int slot, char saved[31][9], bool rankContext) {
  for (int s = slot < STAR_SLOT ? STAR_SLOT : slot; s <= LAST_SLOT && saved[s][0]; ++s) {
    const int last = AdvancementDefinitions().RankLastSlot[s];
    if (Advancement.BadgeNumber[last] && std::strncmp(Advancement.BadgeDate[last], saved[s], 8) <= 0) {
      CopyText(CompletionEntry(s), saved[s]);
      continue;
    }
    CString text = "The date that you have entered makes the following Board of Review date(s) invalid:\n\n";
    // Starts at the failing rank itself, so the message names each date about to be lost.
    for (int t = s; t <= LAST_SLOT; ++t)
      if (saved[t][0])
        text += "\t" + CDate.Display(FieldText(saved[t]), false, 0) + "\t" + AdvancementDefinitions().RankName[t] + "\n";
    CString step;
    step.Format("%s\nIf you proceed, these dates will be erased. When you have finished editing the scout's records, "
                "you will need to reenter Board of Review dates for these ranks.",
                text.GetString());
    // text and step take turns as source and target, because Format must not read from the string
    // it is writing.
    text.Format("%s\n\nClick OK to proceed.", step.GetString());
    step.Format(rankContext ? "%s\nClick CANCEL to discard all of your changes to this scout's rank."
                            : "%s\nClick CANCEL to discard all of your changes to this scout's Merit Badges.",
                text.GetString());
    const bool proceed = OKCancel(step, "Caution", false);
    RefreshSlotDates();
    return proceed;
  }
  RefreshSlotDates();
  return true;
}

// Takes the dates out first, so that badges are assigned again without completed ranks in the way,
// then tests each date against the new placement.
void RecheckRankDates() {
  char saved[31][9];
  StashBoardOfReviewDates(STAR_SLOT, saved);
  AssignBadgesToRanks(0, CString(), 0, 0, true);
  for (int s = STAR_SLOT; s <= LAST_SLOT && saved[s][0]; ++s) {
    // The date goes back before the test, because RankDatesValid reads it from the last entry of
    // the run and the rank from CurrentRankSlot. CurrentRankSlot keeps the last tested rank
    // afterwards.
    CopyText(CompletionEntry(s), saved[s]);
    CurrentRankSlot = s;
    const int first = AdvancementDefinitions().RankFirstReq[s];
    const int count = AdvancementDefinitions().RankLastReq[s] - first + 1;
    if (!RankDatesValid(&Advancement.RequirementDate[first], count)) {
      // Stopping here leaves the higher ranks erased as well, since they cannot stand on an
      // incomplete one.
      CopyText(CompletionEntry(s), "");
      break;
    }
  }
  RefreshSlotDates();
}
