/*
 * Re-tests the dates of ranks that scouts gained in a transfer, erases those that break the date
 * rules and lists them in a text file. CheckImportedDates loads one scout at a time into the
 * global Advancement record, and CheckSlot and AddImportError work directly on that record. Slots
 * must run in ascending order, because an erased completion date is what makes the next completed
 * rank fail in turn. A record is saved only if the checks changed it, and the user is told after
 * the loop over the scouts has ended.
 */
#include "program/advancement/rules/import_check.h"

#include <cstdio>
#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/date_functions.h"
#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr const char* kBoardOfReview = "Board of Review";
// The be-active time of Star and above.
constexpr const char* kParticipation = "Participation";

constexpr const char* kIntroduction =
    "Quorvane incorporates most of the BSA advancement rules and will monitor your scouts' advancement to help "
    "ensure compliance with published guidelines.\n\nThe following dates appear to be invalid and should be "
    "corrected. Please review and enter the following advancement dates into Quorvane to get specific error "
    "details.\n\nNOTE: Once an invalid Board of Review (BOR) date has been located, that rank is considered "
    "incomplete and all successive BOR dates will be invalidated. Therefore, some of the later rank dates "
    "reported as errors below may be OK once the first invalid date is corrected.\n\n\n";

// Months of the previous rank before the be-active time of the slot is served.
int MonthsAfterPreviousRank(int slot) {
  if (slot == STAR_SLOT) return 4;
  return slot <= EAGLE_SLOT ? 6 : 3;
}

// Whether the slot's completion date fails the rules against the previous
// rank's date and, from Star on, the badges of its positions.
bool BoardOfReviewInvalid(int slot, const char* previous, const char* completion) {
  // An empty earlier date means that rank is incomplete or was just erased, so one bad date brings
  // down the completed ranks after it.
  if (!previous[0]) return true;
  const bool bothDates = IsDateText(previous) && IsDateText(completion);
  // Dates are eight digits with the year first, so text order is time order. Below Star only the
  // order counts, and two ranks on the same day pass.
  if (slot < STAR_SLOT) return bothDates && std::strncmp(previous, completion, 8) > 0;
  char due[9];
  AddMonthsToDate(previous, MonthsAfterPreviousRank(slot), due);
  // For Life after a previous date of 20200115, six months give 20200715: a completion on 20200714
  // fails, one on 20200715 goes on to the badge test. When either side is a word instead of a
  // date, this comparison is skipped.
  if (bothDates && std::strncmp(due, completion, 8) > 0) return true;
  const int first = AdvancementDefinitions().RankFirstSlot[slot];
  const int count = AdvancementDefinitions().RankLastSlot[slot] - first + 1;
  return !CheckDates(count, &Advancement.BadgeDate[first], completion, false);
}

// A requirement dated after the completion date.
bool RequirementAfterCompletion(int first, int last) {
  // CheckSlot gets here only with a filled completion entry. If it holds a word such as
  // "Complete", no date exceeds it, because digits sort before letters.
  const char* completion = Advancement.RequirementDate[last];
  for (int r = first; r < last; ++r) {
    const char* date = Advancement.RequirementDate[r];
    if (IsDateText(date) && CString(date).CompareNoCase(completion) > 0) return true;
  }
  return false;
}

// One scout's state during the check.
struct ScoutErrors {
  bool listed = false;  // his header line is in the list
  bool erased = false;  // a date of his was erased
};

void EraseDate(ImportErrorList& list, ScoutErrors& errors, int scout, int slot, char date[9], const char* kind) {
  AddImportError(list, &errors.listed, scout, slot, date, kind);
  errors.erased = true;
}

// The completion date is erased and listed at its first failure, so it can appear in the list only
// once per slot.
void CheckSlot(ImportErrorList& list, ScoutErrors& errors, int scout, int slot) {
  const int first = AdvancementDefinitions().RankFirstReq[slot];
  const int last = AdvancementDefinitions().RankLastReq[slot];
  char* completion = Advancement.RequirementDate[last];
  const char* previous = slot > 1 ? Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot - 1]] : "";
  // This runs even when the rank has no completion date yet, and erasing the date does not end the
  // check of the slot.
  if (slot >= STAR_SLOT && IsDateText(previous) && IsDateText(Advancement.RequirementDate[first])) {
    char due[9];
    AddMonthsToDate(previous, MonthsAfterPreviousRank(slot), due);
    if (std::strncmp(due, Advancement.RequirementDate[first], 8) > 0)
      EraseDate(list, errors, scout, slot, Advancement.RequirementDate[first], kParticipation);
  }
  if (!completion[0]) return;
  if (slot > 1 && BoardOfReviewInvalid(slot, previous, completion)) {
    EraseDate(list, errors, scout, slot, completion, kBoardOfReview);
    return;
  }
  // After an erasure "Complete" would hide what the user must enter again.
  if (errors.erased) return;
  if (RequirementAfterCompletion(first, last)) {
    EraseDate(list, errors, scout, slot, completion, kBoardOfReview);
    return;
  }
  // The completion entry is known to be filled here, so including last in the loop cannot
  // overwrite it.
  for (int r = first; r <= last; ++r)
    if (!Advancement.RequirementDate[r][0]) CopyText(Advancement.RequirementDate[r], "Complete");
}

}  // namespace

void TellImportErrors(const IMPORT_CHECK& check) {
  if (!check.listWritten) {
    Message("One or more of your scouts has invalid information in their advancement records.\n\nThe list of "
            "the invalid dates could not be written to \"" + ImportErrorsPath() +
                "\". Review the advancement of your scouts whose ranks were imported.",
            "Info");
    return;
  }
  Message("One or more of your scouts has invalid information in their advancement records.\n\nPrint the "
          "following list for use as a reference for correcting the problems.",
          "Info");
  ShellOpen(ImportErrorsPath());
}

// Repeated calls are harmless: without an open file it returns true, so the destructor does
// nothing after an explicit Close. The pointer is cleared even when fclose fails, since the stream
// may not be used afterwards.
bool ImportErrorList::Close() {
  if (!file) return true;
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  return closed;
}

CString ImportErrorsPath() { return JoinPath(ProgramFolder(), "Import Errors.txt"); }

// The date is cleared last because the line has to show it. The scout's flag is set only after a
// successful write, so if his first line is lost, his name is tried again with his next date.
void AddImportError(ImportErrorList& list, bool* scoutListed, int scout, int slot, char date[9], const char* kind) {
  CString description;
  description.Format("Invalid %s Date for %s:", kind, AdvancementDefinitions().RankName[slot]);
  const CString shown = CDate8().Display(date);
  // Lines end in a plain line feed, as every text file of the program does here.
  if (!list.file) list.file = OpenPrivateFile(ImportErrorsPath(), list.hasEntries ? "a" : "w");
  // Null when opening failed. After a failed write has closed the file, the next entry reopens it,
  // in append mode if earlier entries of this run must be kept.
  std::FILE* file = list.file;
  bool written = file != nullptr;
  if (file) {
    if (!list.hasEntries) std::fputs(kIntroduction, file);
    if (*scoutListed)
      std::fprintf(file, "\t%-50s%s\n", static_cast<const char*>(description), static_cast<const char*>(shown));
    else
      std::fprintf(file, "%s%s\n\t%-50s%s\n", list.hasEntries ? "\n" : "",
                   static_cast<const char*>(ScoutIndex.GetName(scout, false)), static_cast<const char*>(description),
                   static_cast<const char*>(shown));
    // Flushing after each entry brings a write error to light before the flags claim that the line
    // is there.
    written = std::fflush(file) == 0 && !std::ferror(file);
    if (!written) list.Close();
  }
  if (written) {
    list.hasEntries = true;
    *scoutListed = true;
  } else {
    // Nothing resets this flag, so one lost line is enough for the user to be told that the list
    // could not be written.
    list.writeFailed = true;
  }
  list.erased = true;
  date[0] = 0;
}

IMPORT_CHECK CheckImportedDates(const int previousHighest[SCOUT_SLOTS]) {
  ImportErrorList list;
  bool newEagles = false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.SlotAt(p);
    if (!Advancement.Read(scout)) break;
    const ADVANCEMENT before = Advancement;
    ScoutErrors errors;
    // Ranks held before the transfer are left alone: with a previous highest of 4, checking starts
    // at slot 5.
    for (int slot = previousHighest[scout] + 1; slot <= LAST_SLOT; ++slot) CheckSlot(list, errors, scout, slot);
    // Read after the slot checks, so an Eagle date they erased is empty here and adds nobody to
    // the roll.
    const char* eagle = Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[EAGLE_SLOT]];
    // A scout already on the roll (entered by hand, or by an earlier import) is listed once.
    if (eagle[0] && previousHighest[scout] < EAGLE_SLOT && ScoutData.Read(scout) &&
        !EagleHonorRoll.ListsFullName(ScoutData.Name, eagle) && EagleHonorRoll.AddFullName(ScoutData.Name, eagle))
      newEagles = true;
    // Most scouts of a large import come through unchanged.
    if (std::memcmp(&before, static_cast<ADVANCEMENT*>(&Advancement), sizeof before) != 0) Advancement.Write(scout);
  }
  if (newEagles) EagleHonorRoll.Write();
  // Closing can fail too, and that counts as a failed list. Failures met earlier are already in
  // writeFailed, since Close returns true once the file is gone.
  if (!list.Close()) list.writeFailed = true;
  return {list.erased, !list.writeFailed};
}

bool CheckImportedAdvancement(const int previousHighest[SCOUT_SLOTS]) {
  const IMPORT_CHECK check = CheckImportedDates(previousHighest);
  if (check.erased) TellImportErrors(check);
  return !check.erased;
}
