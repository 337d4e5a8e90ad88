// The awards a Court of Honor run collects: which ones qualify for the
// period (with their marks), the list rows, the 4403 lines and the card
// lines. The tables stay filled after a build, so the award cards and card
// labels print from the same awards the report listed.
#pragma once
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/cstring.h"

constexpr int COH_MAX_AWARDS = 5000;

// Award classes; the coded ones (ranks, Varsity, Venturing, Sea Scout, O/A)
// carry a four-character "ccnn" prefix that orders them and is never printed.
enum COH_CLASS : short {
  COH_MERIT_BADGE,
  COH_RANK,
  COH_VARSITY_RANK,
  COH_VENTURING,
  COH_SEA_SCOUT,
  COH_SCOUT_SPECIAL,  // Varsity pins too
  COH_SCOUT_OA,
  COH_SCOUT_TRAINING,
  COH_SCOUT_SERVICE_STAR,
  COH_ADULT_SPECIAL,
  COH_ADULT_OA,
  COH_ADULT_TRAINING,
  COH_ADULT_SERVICE_STAR,
  COH_CLASSES
};
constexpr int COH_PREFIX = 4;
// Classes whose award text begins with the prefix.
bool CohCodedClass(int awardClass);
// "ccnn" and the name: the class and slot that order a coded award.
CString CohCodedAward(int awardClass, int slot, const CString& name);
// The award text as printed: without its prefix when the class has one.
CString CohPrintedAward(int awardClass, const CString& award);

// "Awards to Include".
enum COH_INCLUDE { COH_PERIOD_AND_EARLIER, COH_PERIOD_ONLY, COH_NOT_PRESENTED };

// What decides whether an award qualifies, and what the update pass sets.
struct COH_PERIOD {
  int include = COH_PERIOD_AND_EARLIER;
  CString start;  // yyyymmdd; may be empty in COH_NOT_PRESENTED
  CString end;
  bool courtOfHonor = true;
  bool advancementReport = true;  // the 4403
  bool updatePass = false;
};

// Raised by the marks the list used; they choose the legend's lines.
struct COH_LEGEND {
  bool earlier = false;      // an "R" or "P"
  bool serviceStar = false;  // a "#"
  bool joined = false;       // an "&"
};

// Whether an award dated date (yyyymmdd, "Complete" or empty) qualifies;
// mark gets "", "R", "P", with "&" appended when joined (the member's
// joined-unit date) is after the award. reported or presented null: a kind
// without that flag (always reported, resp. presented). In the update pass
// a qualifying award's flags are set.
bool AwardQualifies(const COH_PERIOD& period, const char* date, const char* joined, CString& mark, int32_t* presented,
                    int32_t* reported, COH_LEGEND& legend);

// The names the 4403 and card lines carry: "Last Suffix", "First Initial".
struct COH_RECIPIENT {
  bool adult = false;
  int slot = 0;
  CString last;
  CString first;
  CString displayName;  // as the member list shows it
};

// A 4403 line: "%-25s\t%-17s\t%02d\t%-23s\t%s" (last, first, class, award
// with its prefix, displayed date), each field cut to its width; 79 bytes.
CString Format4403Line(const COH_RECIPIENT& who, int awardClass, const CString& award, const CString& shownDate);
// A card line: as the 4403 line with the award in 40 columns; 96 bytes.
CString FormatCardLine(const COH_RECIPIENT& who, int awardClass, const CString& award, const CString& shownDate);
// The fields of a 4403 or card line, trailing blanks of the columns dropped.
struct COH_LINE_FIELDS {
  CString last;
  CString first;
  int awardClass = 0;
  CString award;  // with its prefix
  CString date;
};
bool ParseCourtOfHonorLine(const CString& line, COH_LINE_FIELDS& fields);

// One listed award: columns 1 and 2 are category and award (by recipient)
// or award and member (by award); column 3 the date and the mark.
struct COH_ROW {
  short awardClass = 0;
  CString column1;
  CString column2;
  CString column3;
};

// A summary table of names (merit badges, special awards, service stars).
struct COH_TALLY {
  explicit COH_TALLY(int capacity) : capacity(capacity) {}
  struct ENTRY {
    CString name;
    CString item;
    int count = 0;
    int presentedLater = 0;  // the 'P' awards among them
  };
  int capacity;
  std::vector<ENTRY> entries;  // in the order first counted
  // Counts name (case-insensitive); an award marked "&" is not counted, a
  // full table takes no new name.
  void Add(const CString& name, const CString& item, const CString& mark);
  void Clear();
};

// What one build recorded; kept until the next build.
struct COH_TABLES {
  std::vector<COH_ROW> rows;
  std::vector<CString> lines4403;
  std::vector<CString> cardLines;
  struct WORKSHEET_ENTRY {
    int slot;
    int place;  // the earned-badge entry
  };
  std::vector<WORKSHEET_ENTRY> worksheet;
  COH_TALLY meritBadges{200};
  COH_TALLY specialAwards{200};
  COH_TALLY serviceStars{20};
  void Clear();
};

// Records a qualifying award: the card line unless the mark holds "&" or
// "P", then for classes 0-4 the 4403 line, then the list row. False, after
// telling the user, when COH_MAX_AWARDS are recorded already.
bool RecordAward(COH_TABLES& tables, const COH_RECIPIENT& who, bool byAward, int awardClass, const CString& category,
                 const CString& award, const CString& shownDate, const CString& mark);

// Sorts items by their text, without case and skipping blanks, so padded
// columns sort by their words; each key is made once, and the items move
// once, after their places are sorted.
template <typename T, typename Text>
void SortByWords(std::vector<T>& items, Text text) {
  std::vector<CString> keys;
  keys.reserve(items.size());
  for (const T& item : items) {
    keys.push_back(text(item));
    keys.back().Remove(' ');
  }
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](size_t a, size_t b) { return CompareNoCase1252(keys[a], keys[b]) < 0; });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}
