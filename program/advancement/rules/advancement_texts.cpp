/*
 * Builds two texts for the reports: the merged list of a badge's open requirements, and the
 * average months scouts take from the Scout rank to each later one. The averages read one scout
 * after another into Advancement, so the scout held there before the call is replaced.
 */
#include "program/advancement/rules/advancement_texts.h"

#include <cctype>

#include "library/foundation/date8.h"
#include "library/foundation/parsers.h"
#include "library/foundation/string_utils.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

CString ListRequirementNumbers(const CString& list, const char* done, int doneCount) {
  constexpr int kEntries = 100;
  char entries[kEntries][10];
  const int count = ParseString(kEntries, 10, list, entries, ",", false);
  // The first character of the list decides whether stems are letters or digits.
  const CString stemSet = std::isalpha(static_cast<unsigned char>(list.IsEmpty() ? ' ' : list[0]))
                              ? "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ."
                              : "1234567890.";
  CString text, previousStem;
  bool first = true;
  for (int i = 0; i < count; ++i) {
    if (i < doneCount && done[i]) continue;
    CString entry(entries[i]);
    entry.Trim();
    // For "1,2a,2b,2c,3a,5" with 2a done, 2c has the stem 2 of the entry before it and adds just
    // its c, giving "1,  2bc,  3a,  5".
    const CString stem = FilterString(entry, stemSet, true);
    if (first)
      text = entry;
    else if (stem == previousStem)
      text += FilterString(entry, stemSet, false);
    else
      text += ",  " + entry;
    first = false;
    previousStem = stem;
  }
  return text;
}

namespace {

constexpr int kRanksAfterScout = 6;  // Tenderfoot .. Eagle

const char* RankCompletion(int slot) { return Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]]; }

}  // namespace

void AverageMonthsToRank(char out[6][5], int patrol) {
  long long sum[kRanksAfterScout] = {};
  long long count[kRanksAfterScout] = {};
  // Per scout and rank the tenths of days served so far toward a rank he
  // does not have yet, 0 when he has it.
  static long long sofar[SCOUT_SLOTS][kRanksAfterScout];
  // sofar is static and keeps rows of earlier calls, so just the rows below counted, written in
  // this call, may be read.
  int counted = 0;
  const CString today = GetTodaysDate(false);
  CDate8 date;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.SlotAt(p);
    if (!ScoutIndex.BoyScout[scout] || (patrol != -1 && UnitInfo.Patrol[scout] != patrol)) continue;
    if (!Advancement.Read(scout)) break;
    const CString scoutRank = RankCompletion(1);
    if (!IsDateText(scoutRank)) continue;
    for (int r = 0; r < kRanksAfterScout; ++r) {
      // Slot 1 is Scout, so r = 0 stands for slot 2, Tenderfoot.
      const char* reached = RankCompletion(r + 2);
      if (IsDateText(reached)) {
        sum[r] += 10LL * date.ComputeDays(scoutRank, reached);
        ++count[r];
        sofar[counted][r] = 0;
      } else {
        sofar[counted][r] = 10LL * date.ComputeDays(scoutRank, today);
      }
    }
    ++counted;
  }
  for (int r = 0; r < kRanksAfterScout; ++r) {
    out[r][0] = 0;
    if (count[r] == 0) continue;
    // Scouts already longer on the way than the average so far pull it up.
    const long long firstAverage = sum[r] / count[r] + 5;
    // The limit stays fixed during this loop, so the order of the scouts has no effect.
    for (int i = 0; i < counted; ++i)
      if (sofar[i][r] > firstAverage) {
        sum[r] += sofar[i][r];
        ++count[r];
      }
    // Tenths of days become tenths of months: a sum of 13000 over 4 scouts gives 3255, times 12
    // over 365 is 107, shown as 10.7.
    const long long tenths = (sum[r] / count[r] + 5) * 12 / 365;
    CString text;
    text.Format("%lld.%lld", tenths / 10, tenths % 10);
    CopyText(out[r], text);
  }
}
