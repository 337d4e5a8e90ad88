/*
 * Replaces one stored list of a member for each line of a delimited file. ImportAwards finds the
 * member by name, ReadMember loads his record into the shared global records, ReplaceList
 * overwrites the area's list there and WriteMember saves it, so these steps must stay in this
 * order and finish for one slot before the next begins. A name that is not found costs only its
 * own line, while a failed read or write ends the run. Rank and merit badge lines also have the
 * member's badges assigned to his ranks again.
 */
#include "program/exchange/award_import.h"

#include <cstring>

#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/import_conversions.h"
#include "program/exchange/import_lines.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"

namespace {

// Award lines carry their list from the fifth column on.
constexpr int kFirstListColumn = 4;
constexpr const char* kDutyToGod = "Duty To God";

// The column pairs of a list: a pair whose date does not convert is left
// out and its entry taken by the next one; the pairs end at the first empty
// name column or when the list is full. name stores a pair's first column.
template <size_t N, size_t D, class Name>
void ImportPairs(CDelimitedLines& lines, char (&dates)[N][D], Name name) {
  // entry counts the pairs kept and c walks the columns. With names in columns 4, 6 and 8 and an
  // unusable date in column 7, the first pair fills entry 0 and the third fills entry 1.
  size_t entry = 0;
  for (int c = kFirstListColumn; entry < N && c < lines.Count() && lines.Column(c)[0] != '\0'; c += 2) {
    const CString date = lines.DateColumn(c + 1, lines.Column(c));
    if (date.IsEmpty()) continue;
    // A refused name leaves entry unchanged as well, so a date is stored only beside a name that
    // was taken.
    if (!name(entry, lines.Column(c))) continue;
    CopyText(dates[entry], date);
    ++entry;
  }
}

template <size_t N, size_t M>
void ClearList(char (&list)[N][M]) {
  // The whole array is zeroed, so entries beyond the line's last pair end up empty instead of
  // keeping older data. The size comes from the array type, which is why the list is passed by
  // reference.
  std::memset(list, 0, sizeof list);
}

// The requirement dates from index first to last, cleared and then taken
// from the columns in order.
template <size_t R, size_t D>
void ImportDates(CDelimitedLines& lines, char (&dates)[R][D], int first, int last) {
  int column = kFirstListColumn;
  for (int r = first; r <= last; ++r, ++column) {
    // An index outside the array is skipped but still uses up its column, which keeps the later
    // dates aligned. With first at 3, requirement 5 is read from column 4 + 2 = 6.
    if (r < 0 || r >= static_cast<int>(R)) continue;
    ImportText(dates[r], D, lines.DateColumn(column), 8);
  }
}

template <size_t N>
void ClearFlags(int32_t (&flags)[N]) {
  std::memset(flags, 0, sizeof flags);
}

// Adults and scouts keep their special awards alike (a name, a date and a
// presented flag each): the list is replaced by the line's.
template <class Record>
void ReplaceAwards(Record& record, CDelimitedLines& lines) {
  ClearList(record.AwardName);
  ClearList(record.AwardDate);
  ClearFlags(record.AwardPresented);
  ImportPairs(lines, record.AwardDate, [&](size_t i, const char* column) {
    ImportText(record.AwardName[i], column, 29);
    return true;
  });
}

bool AdultArea(int area) { return area == IMPORT_ADULT_AWARDS || area == IMPORT_ADULT_TRAINING; }

bool ReadMember(int area, int slot) {
  switch (area) {
    case IMPORT_ADULT_AWARDS:
    case IMPORT_ADULT_TRAINING: return AdultData.Read(slot);
    case IMPORT_VARSITY: return Varsity.Read(slot);
    case IMPORT_VENTURING: return Venture.Read(slot);
    case IMPORT_SEA_SCOUT: return SeaScout.Read(slot);
    // Two records are needed here: the certificates are in DutyToGod, the award itself goes into
    // the award list of Advancement.
    case IMPORT_DUTY_TO_GOD: return DutyToGod.Read(slot) && Advancement.Read(slot);
    default: return Advancement.Read(slot);
  }
}

bool WriteMember(int area, int slot) {
  switch (area) {
    case IMPORT_ADULT_AWARDS:
    case IMPORT_ADULT_TRAINING: return AdultData.Write(slot);
    case IMPORT_VARSITY: return Varsity.Write(slot);
    case IMPORT_VENTURING: return Venture.Write(slot);
    case IMPORT_SEA_SCOUT: return SeaScout.Write(slot);
    // DutyToGod is written only after Advancement was written.
    case IMPORT_DUTY_TO_GOD: return Advancement.Write(slot) && DutyToGod.Write(slot);
    default: return Advancement.Write(slot);
  }
}

bool HoldsDutyToGod() {
  // Eleven characters are compared without regard to case, so an entry such as "DUTY TO GOD Award"
  // counts as held too.
  for (const auto& name : Advancement.AwardName)
    if (FieldText(name).Left(11).CompareNoCase("duty to god") == 0) return true;
  return false;
}

// The area's list of the member read, replaced by the line's.
void ReplaceList(int area, CDelimitedLines& lines) {
  const CAdvancementDefinitions& defs = AdvancementDefinitions();
  switch (area) {
    case IMPORT_ADULT_AWARDS: return ReplaceAwards(AdultData, lines);
    case IMPORT_ADULT_TRAINING: {
      ADULT_DATA& a = AdultData;
      ClearList(a.TrainingCode);
      ClearList(a.TrainingDate);
      return ImportPairs(lines, a.TrainingDate, [&](size_t i, const char* column) {
        ImportText(a.TrainingCode[i], column, 3);
        return true;
      });
    }
    case IMPORT_SCOUT_AWARDS: return ReplaceAwards(Advancement, lines);
    case IMPORT_SCOUT_TRAINING: {
      CAdvancement& v = Advancement;
      ClearList(v.TrainingName);
      ClearList(v.TrainingDate);
      return ImportPairs(lines, v.TrainingDate, [&](size_t i, const char* column) {
        ImportText(v.TrainingName[i], column, 29);
        return true;
      });
    }
    case IMPORT_MERIT_BADGES: {
      CAdvancement& v = Advancement;
      ClearFlags(v.BadgeNumber);
      ClearList(v.BadgeDate);
      // A number that is no badge would index the per-badge tables: left out.
      ImportPairs(lines, v.BadgeDate, [&](size_t i, const char* column) {
        const int badge = ImportNumber(column);
        if (badge < 1 || badge >= CAdvancementDefinitions::BADGES) return false;
        // The badge goes to the same entry as its date, because ImportPairs stores the date at i
        // once this returns true.
        v.BadgeNumber[i] = badge;
        return true;
      });
      // Both calls come after the list is filled, so that they work with the imported badges and
      // not with the replaced ones.
      RefreshSlotDates();
      AssignBadgesToRanks(0, CString(), 0, 0, false);
      return;
    }
    case IMPORT_RANK_ADVANCEMENT: {
      CAdvancement& v = Advancement;
      // The range runs from the first requirement of slot 1 to the last one of LAST_SLOT, so one
      // line carries the dates of all these ranks in requirement order.
      const int first = defs.RankFirstReq[1], last = defs.RankLastReq[LAST_SLOT];
      ClearFlags(v.RankReported);
      ClearFlags(v.RankPresented);
      ImportDates(lines, v.RequirementDate, first, last);
      RefreshSlotDates();
      AssignBadgesToRanks(0, CString(), 0, 0, false);
      return;
    }
    case IMPORT_VARSITY:
      ClearFlags(Varsity.Reported);
      ClearFlags(Varsity.Presented);
      return ImportDates(lines, Varsity.RequirementDate, defs.VarsityFirstReq[1],
                         defs.VarsityLastReq[CAdvancementDefinitions::VARSITY_AWARDS - 1]);
    case IMPORT_VENTURING:
      ClearFlags(Venture.Reported);
      ClearFlags(Venture.Presented);
      return ImportDates(lines, Venture.RequirementDate, defs.VentureFirstReq[1],
                         defs.VentureLastReq[CAdvancementDefinitions::VENTURE_RANGES - 1]);
    case IMPORT_SEA_SCOUT:
      ClearFlags(SeaScout.Reported);
      ClearFlags(SeaScout.Presented);
      return ImportDates(lines, SeaScout.RequirementDate, defs.SeaScoutFirstReq[1],
                         defs.SeaScoutLastReq[CAdvancementDefinitions::SEA_SCOUT_RANKS - 1]);
    case IMPORT_DUTY_TO_GOD: {
      // The three certificates take ten columns each, 4 to 33, which leaves column at 34 for the
      // date of the award.
      int column = kFirstListColumn;
      for (auto* certificate : {DutyToGod.Deacon, DutyToGod.Teacher, DutyToGod.Priest})
        for (int i = 0; i < 10; ++i) {
          // certificate is only a pointer to rows of nine characters, so the row size is given by
          // hand: eight for the date and one for the terminator.
          CopyText(certificate[i], 9, "");
          ImportText(certificate[i], 9, lines.DateColumn(column++), 8);
        }
      // The award once, with its first date; a line without one adds none.
      const CString date = lines.DateColumn(column, kDutyToGod);
      if (!date.IsEmpty() && !HoldsDutyToGod()) Advancement.AddAward(kDutyToGod, date, 0);
      return;
    }
  }
}

}  // namespace

int ImportAwards(std::FILE* file, char delimiter, int area, IMPORTED_ADVANCEMENT& advancement, CWnd* countText,
                 IMPORT_LINES_READ* read) {
  // IMPORT_SCOUTS is turned away by name because it brings new records, not lists for members
  // already stored.
  if (area < IMPORT_ADULT_AWARDS || area > IMPORT_DUTY_TO_GOD || area == IMPORT_SCOUTS) return 0;
  CDelimitedLines lines(file, delimiter);
  lines.ExpectFieldNames(LayoutFieldNames(ImportAreaLayout(area)));
  // Merit badges belong here too, since ReplaceList assigns them to ranks and so can move the
  // highest slot.
  const bool ranks = area == IMPORT_RANK_ADVANCEMENT || area == IMPORT_MERIT_BADGES;
  int count = 0;
  while (lines.Next()) {
    // The parts are cut to the lengths NameColumn uses for new members (19, 15, 1 and 4), so an
    // overlong name is shortened alike in the search and in the record.
    char last[20], first[16], initial[2], suffix[5];
    ImportText(last, lines.Column(0), 19);
    ImportText(first, lines.Column(1), 15);
    ImportText(initial, lines.Column(2), 1);
    ImportText(suffix, lines.Column(3), 4);
    int slot = -1;
    const bool found = AdultArea(area) ? FindAdultByName(last, first, initial, suffix, slot)
                                       : FindScoutByName(last, first, initial, suffix, slot);
    if (!found) continue;
    if (!ReadMember(area, slot)) {
      lines.StopHere("the record of the member it names could not be read");
      break;
    }
    // This has to stand between the read and the replacement, while the record still holds the old
    // advancement.
    if (ranks) advancement.Note(slot, HighestSlot);
    ReplaceList(area, lines);
    if (!WriteMember(area, slot)) {
      lines.StopHere("what it holds could not be saved");
      break;
    }
    // Set only after a successful write, so a run that stops at its first member reports no
    // advancement as written.
    if (ranks) advancement.written = true;
    ShowImportCount(countText, ++count);
  }
  // Reached after an early stop as well, so the caller also learns the reason given to StopHere.
  if (read) *read = lines.Read();
  return count;
}
