/*
 * Holds a scout's advancement record in memory and edits the partial badges, awards and training
 * courses in it. Read and Write move the whole record through CMemberRecordFile and run the rule
 * calls around that; the editing methods change memory only, so an edit lasts only once Write has
 * succeeded. Partial badges live in parallel arrays that share one slot index, with badge number 0
 * marking a free slot. Awards and training use the shared list helpers instead.
 */
#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/record_lists.h"

CAdvancement Advancement;
// Record number held in the global Advancement, or -1 when it was read from a folder outside the
// open set.
int AdvancementScout = -1;

char RankDatesTable[RANK_SLOTS][9];
// Slot 0 stands for no rank, so these start values describe a scout whose next slot is 1.
int HighestSlot = 0;
int NextSlot = 1;
int HighestRank = 0;

// The local static is built on the first call, so the order in which globals are initialised does
// not matter.
ADVANCEMENT_RULE_CALLS& AdvancementRuleCalls() {
  static ADVANCEMENT_RULE_CALLS calls;
  return calls;
}

namespace {

// The current rule set for the Star, Life and Eagle slots.
constexpr int32_t kCurrentRules = 2;

// Keeps a number inside the 200-entry badge tables: 1 to 199 pass, 0 (the free mark) and 200 do
// not.
bool ValidBadge(int badge) { return badge > 0 && badge < BADGE_NUMBERS; }

}  // namespace

void CAdvancement::Reset() {
  // The cast limits the clearing to the plain record; zeros leave each slot free and each text
  // empty.
  std::memset(static_cast<ADVANCEMENT*>(this), 0, sizeof(ADVANCEMENT));
  Version = kCurrentRecordVersion;
  // Zero would select the rules from before 9/1/94, so the current set is written after the
  // clearing.
  StarRules = LifeRules = EagleRules = kCurrentRules;
}

bool CAdvancement::Read(int record, const CString& folder, bool reassignBadges, bool skipDerivedDates) {
  if (!CMemberRecordFile::Read(record, folder)) return false;
  // The index in memory belongs to the open set: a record read from another
  // folder has no scout there to mark.
  if (this == &Advancement) AdvancementScout = IsOpenSetFolder(folder) ? record : -1;
  AdvancementRuleCalls().refreshSlotDates();
  if (!RepairDataFiles && !skipDerivedDates)
    AdvancementRuleCalls().fillDerivedRankDates(record, reassignBadges, CString(), folder);
  return true;
}

bool CAdvancement::Write(int record, const CString& folder, bool skipAwardCheck) {
  // The check runs before the save and its outcome is not looked at; the result is that of the
  // file write alone.
  if (FileSet == 1 && !skipAwardCheck) AdvancementRuleCalls().checkWorldConservationAward(record);
  return CMemberRecordFile::Write(record, folder);
}

// Empty places hold 0, so asking for badge 0 would match one; SetPartialBadge rejects such numbers
// first.
bool CAdvancement::HasEarnedBadge(int badge) const {
  for (int32_t placed : BadgeNumber)
    if (placed == badge) return true;
  return false;
}

int CAdvancement::FindPartialBadge(int badge) const {
  // Without this, a search for 0 would return the first free slot as a match.
  if (badge <= 0) return -1;
  for (int slot = 0; slot < PARTIAL_BADGES; ++slot)
    if (PartialBadge[slot] == badge) return slot;
  return -1;
}

// Returns 1 when the badge took a new slot, -1 when its existing slot was updated, and 0 when
// nothing was stored: bad number, badge already earned, or no slot left.
int CAdvancement::SetPartialBadge(int badge, const char* flags, const CString& start, const CString& lastProgress,
                                  const CString& remarks, bool merge) {
  if (!ValidBadge(badge)) return 0;
  if (HasEarnedBadge(badge)) {
    if (!merge) Message("Scout has already completed this Merit Badge.", AdvancementDefinitions().BadgeName[badge]);
    return 0;
  }
  // The badge's own slot when it has one, else the lowest free slot.
  int slot = -1;
  int result = 0;
  // Going downwards lets each lower free slot replace a higher one. With slots 0 and 1 taken by
  // other badges, slot moves from 14 down to 2 and result is 1; if slot 0 holds this badge, the
  // loop ends there with -1.
  for (int s = PARTIAL_BADGES - 1; s >= 0; --s) {
    if (PartialBadge[s] == badge) {
      slot = s;
      result = -1;
      break;
    }
    if (PartialBadge[s] == 0) {
      slot = s;
      result = 1;
    }
  }
  if (slot < 0) return 0;

  PartialBadge[slot] = badge;
  if (merge) {
    // Keep the earliest start and the latest progress; a merge without a
    // start date leaves the stored one.
    const size_t dateBytes = sizeof PartialStart[slot];
    // Dates are compared as text, so this needs dates whose text order is also their time order.
    if (!start.IsEmpty() && (!PartialStart[slot][0] || std::strncmp(start, PartialStart[slot], dateBytes) < 0))
      CopyText(PartialStart[slot], start);
    if (std::strncmp(lastProgress, PartialProgress[slot], dateBytes) > 0) CopyText(PartialProgress[slot], lastProgress);
    if (!remarks.IsEmpty()) CopyText(PartialRemarks[slot], remarks);
    // A merge only adds flags: stored 1 with incoming 0 stays 1, and null flags change nothing.
    for (int i = 0; i < PARTIAL_FLAGS; ++i)
      PartialFlags[slot][i] = (PartialFlags[slot][i] || (flags && flags[i])) ? 1 : 0;
  } else {
    CopyText(PartialStart[slot], start);
    CopyText(PartialProgress[slot], lastProgress);
    CopyText(PartialRemarks[slot], remarks);
    // Outside a merge the arguments replace everything: null flags clear all 50, and empty texts
    // empty their fields.
    for (int i = 0; i < PARTIAL_FLAGS; ++i) PartialFlags[slot][i] = flags ? flags[i] : 0;
  }
  // A partial badge keeps the requirements it was started with.
  if (result == 1) {
    CopyText(PartialRequirements[slot], AdvancementDefinitions().BadgeRequirements[badge]);
    CopyText(PartialYear[slot], AdvancementDefinitions().BadgeYear[badge]);
  }
  return result;
}

// A new per-slot field must be added here and in ClearPartialSlot, or it would stay behind when
// slots shift.
void CAdvancement::MovePartialSlot(int from, int to) {
  PartialBadge[to] = PartialBadge[from];
  // Flags are raw bytes in which 0 is a normal value, so a text copy would stop too early.
  std::memcpy(PartialFlags[to], PartialFlags[from], PARTIAL_FLAGS);
  CopyText(PartialRequirements[to], PartialRequirements[from]);
  CopyText(PartialYear[to], PartialYear[from]);
  CopyText(PartialRemarks[to], PartialRemarks[from]);
  CopyText(PartialStart[to], PartialStart[from]);
  CopyText(PartialProgress[to], PartialProgress[from]);
}

void CAdvancement::ClearPartialSlot(int slot) {
  PartialBadge[slot] = 0;
  std::memset(PartialFlags[slot], 0, PARTIAL_FLAGS);
  CopyText(PartialRequirements[slot], "");
  CopyText(PartialYear[slot], "");
  CopyText(PartialRemarks[slot], "");
  CopyText(PartialStart[slot], "");
  CopyText(PartialProgress[slot], "");
}

bool CAdvancement::RemovePartialBadge(int badge) {
  int slot = FindPartialBadge(badge);
  if (slot < 0) return false;
  // Closes the gap and keeps the order: removing slot 12 moves 13 to 12 and 14 to 13. Slot 14 then
  // still holds a copy, which the clearing below removes.
  for (int s = slot; s < PARTIAL_BADGES - 1; ++s) MovePartialSlot(s + 1, s);
  ClearPartialSlot(PARTIAL_BADGES - 1);
  return true;
}

// Null outputs are skipped, and a badge without a slot leaves all outputs untouched; flags needs
// room for 50 bytes.
bool CAdvancement::GetPartialBadge(int badge, char* flags, CString* requirements, CString* start,
                                   CString* lastProgress, CString* remarks, CString* year) const {
  int slot = FindPartialBadge(badge);
  if (slot < 0) return false;
  if (flags) std::memcpy(flags, PartialFlags[slot], PARTIAL_FLAGS);
  if (requirements) *requirements = PartialRequirements[slot];
  if (start) *start = PartialStart[slot];
  if (lastProgress) *lastProgress = PartialProgress[slot];
  if (remarks) *remarks = PartialRemarks[slot];
  if (year) *year = PartialYear[slot];
  return true;
}

bool CAdvancement::AddAward(const CString& name, const CString& date, int presented) {
  // The Arrow of Light is presented in the pack, before the scout joins.
  if (SameText(name, "Arrow Of Light")) presented = 1;
  return AddListEntry(AwardName, AwardDate, AwardPresented, name, date, presented);
}

int CAdvancement::CountAwards() const { return CountListEntries(AwardName); }

bool CAdvancement::HasAward(const CString& name, const CString& date) const {
  return HasListEntry(AwardName, AwardDate, name, date);
}

bool CAdvancement::AddTraining(const CString& course, const CString& date) {
  // Training has no presented array, hence the null pointer and the unused 0.
  return AddListEntry(TrainingName, TrainingDate, nullptr, course, date, 0);
}

int CAdvancement::CountTraining() const { return CountListEntries(TrainingName); }

bool CAdvancement::HasTraining(const CString& course, const CString& date) const {
  return HasListEntry(TrainingName, TrainingDate, course, date);
}
