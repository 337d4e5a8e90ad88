/*
 * Decides which awards count for the chosen period and turns them into the text and rows that the
 * printing code uses. A caller asks AwardQualifies first, which gives the mark, and then hands
 * award and mark to RecordAward, which fills the tables. Lines are built with fixed column widths
 * and tabs, so they sort by name and ParseCourtOfHonorLine can take them apart again. The mark
 * links the steps: it decides which tables an award enters and how a tally counts it.
 */
#include "program/reports/advancement/court_of_honor_awards.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "library/foundation/messages.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/record_text.h"

namespace {

// Dates compare as their yyyymmdd texts.
int CompareDates(const char* a, const char* b) { return std::strncmp(a, b, 8); }

// A null flag counts as set, so an award kind that keeps no such flag behaves as already reported
// or presented.
bool IsSet(const int32_t* flag) { return !flag || *flag != 0; }

CString Trimmed(CString text) {
  text.TrimRight();
  return text;
}

// Appends text as "%-W.Ws" prints it; cheaper than formatting, which took
// a good part of recording each of thousands of awards.
void AppendField(std::string& line, const CString& text, size_t width, bool padded = true) {
  // strnlen stops at the column width, so a longer text is cut and the padding count below cannot
  // go negative.
  const size_t length = strnlen(text.GetString(), width);
  line.append(text.GetString(), length);
  if (padded) line.append(width - length, ' ');
}

// "%-25.25s\t%-17.17s\t%02d\t%-{awardWidth}.{awardWidth}s\t%.8s"
CString FormatLine(const COH_RECIPIENT& who, int awardClass, const CString& award, const CString& shownDate,
                   size_t awardWidth) {
  std::string line;
  line.reserve(25 + 17 + awardWidth + 16);
  AppendField(line, who.last, 25);
  line += '\t';
  AppendField(line, who.first, 17);
  line += '\t';
  if (awardClass >= 0 && awardClass < 100) {
    line += static_cast<char>('0' + awardClass / 10);
    line += static_cast<char>('0' + awardClass % 10);
  } else {
    line += std::to_string(awardClass);
  }
  line += '\t';
  AppendField(line, award, awardWidth);
  line += '\t';
  AppendField(line, shownDate, 8, false);
  return CString(std::move(line));
}

}  // namespace

bool CohCodedClass(int awardClass) {
  return (awardClass >= COH_RANK && awardClass <= COH_SEA_SCOUT) || awardClass == COH_SCOUT_OA ||
         awardClass == COH_ADULT_OA;
}

// Class 1, slot 3 gives "0103" before the name, so plain text order follows class and slot. Two
// digits each keep the prefix at COH_PREFIX characters, which needs values below 100.
CString CohCodedAward(int awardClass, int slot, const CString& name) {
  CString text;
  text.Format("%02d%02d%s", awardClass, slot, name.GetString());
  return text;
}

CString CohPrintedAward(int awardClass, const CString& award) {
  return CohCodedClass(awardClass) ? award.Mid(COH_PREFIX) : award;
}

bool AwardQualifies(const COH_PERIOD& period, const char* date, const char* joined, CString& mark, int32_t* presented,
                    int32_t* reported, COH_LEGEND& legend) {
  mark.Empty();
  bool qualifies = false;
  // "Complete" has no day to compare, so it qualifies only while unpresented and gets no mark.
  if (std::strcmp(date, "Complete") == 0) {
    qualifies = !IsSet(presented);
  } else if (IsDateText(date)) {
    const bool beforeStart = !period.start.IsEmpty() && CompareDates(date, period.start) < 0;
    const bool afterEnd = CompareDates(date, period.end) > 0;
    switch (period.include) {
      case COH_PERIOD_AND_EARLIER:
        // With a start of 20240101, an unpresented award of 20231115 is marked "P" if reported and
        // "R" if not; a presented one drops out. Inside the period the flags are not looked at.
        if (beforeStart) {
          if (IsSet(presented)) return false;
          mark = IsSet(reported) ? "P" : "R";
        }
        break;
      case COH_PERIOD_ONLY:
        if (beforeStart) return false;
        break;
      default:
        if (IsSet(presented)) return false;
        if (IsSet(reported)) mark = "P";
        break;
    }
    if (afterEnd) {
      mark.Empty();
      return false;
    }
    // Tested before "&" is appended, so an "&" alone does not bring up the legend lines for
    // earlier awards.
    if (!mark.IsEmpty()) legend.earlier = true;
    if (IsDateText(joined) && CompareDates(joined, date) > 0) {
      mark += "&";
      legend.joined = true;
    }
    qualifies = true;
  }
  if (qualifies && period.updatePass) {
    // Reported is set first because the next line tests it: when both reports are chosen, one pass
    // sets both flags. Without the 4403, an unreported award stays unpresented.
    if (period.advancementReport && reported) *reported = 1;
    if (period.courtOfHonor && presented && IsSet(reported)) *presented = 1;
  }
  return qualifies;
}

CString Format4403Line(const COH_RECIPIENT& who, int awardClass, const CString& award, const CString& shownDate) {
  return FormatLine(who, awardClass, award, shownDate, 23);
}

CString FormatCardLine(const COH_RECIPIENT& who, int awardClass, const CString& award, const CString& shownDate) {
  return FormatLine(who, awardClass, award, shownDate, 40);
}

bool ParseCourtOfHonorLine(const CString& line, COH_LINE_FIELDS& fields) {
  CString parts[5];
  int start = 0;
  for (int i = 0; i < 5; ++i) {
    // The first four fields must end in a tab; the fifth runs to the end of the line. On failure
    // fields is left untouched.
    const int tab = i < 4 ? line.Find('\t', start) : line.GetLength();
    if (tab < 0) return false;
    parts[i] = line.Mid(start, tab - start);
    start = tab + 1;
  }
  fields.last = Trimmed(parts[0]);
  fields.first = Trimmed(parts[1]);
  fields.awardClass = std::atoi(parts[2]);
  fields.award = Trimmed(parts[3]);
  fields.date = Trimmed(parts[4]);
  return true;
}

void COH_TALLY::Add(const CString& name, const CString& item, const CString& mark) {
  if (mark.Find('&') >= 0) return;
  const int presentedLater = mark.Find('P') >= 0 ? 1 : 0;
  for (ENTRY& entry : entries) {
    // Folding keeps the length: only names as long can be the same.
    if (entry.name.GetLength() == name.GetLength() && SameText(entry.name, name)) {
      ++entry.count;
      entry.presentedLater += presentedLater;
      return;
    }
  }
  // A full table still counts names it already holds.
  if (static_cast<int>(entries.size()) < capacity) entries.push_back({name, item, 1, presentedLater});
}

void COH_TALLY::Clear() { entries.clear(); }

void COH_TABLES::Clear() {
  rows.clear();
  lines4403.clear();
  cardLines.clear();
  worksheet.clear();
  meritBadges.Clear();
  specialAwards.Clear();
  serviceStars.Clear();
}

bool RecordAward(COH_TABLES& tables, const COH_RECIPIENT& who, bool byAward, int awardClass, const CString& category,
                 const CString& award, const CString& shownDate, const CString& mark) {
  // Checked before anything is stored, so a refused award leaves no card or 4403 line without its
  // row.
  if (static_cast<int>(tables.rows.size()) >= COH_MAX_AWARDS) {
    Message("You have exceeded the maximum number of awards for this report. You should select a smaller time period "
            "and regenerate the report.",
            "Info");
    return false;
  }
  if (mark.Find('&') < 0 && mark.Find('P') < 0) {
    tables.cardLines.push_back(FormatCardLine(who, awardClass, award, shownDate));
    // Relies on the enum order: classes 0 to COH_SEA_SCOUT are the ones the 4403 carries.
    if (awardClass <= COH_SEA_SCOUT) tables.lines4403.push_back(Format4403Line(who, awardClass, award, shownDate));
  }
  COH_ROW row;
  row.awardClass = static_cast<short>(awardClass);
  row.column1 = byAward ? award : category;
  row.column2 = byAward ? who.displayName : award;
  row.column3 = shownDate + " " + mark;
  tables.rows.push_back(row);
  return true;
}
