/*
 * Prints up to three parallel lists in column groups that read downwards and then across, over as
 * many pages as they need. PrintListCols settles the widths, the number of groups and the gaps in
 * a LIST_LAYOUT, then repeats one cycle per page part: headings, PlanPart for the rows and the end
 * of the part, and PrintPartLine for each row. The end of one part is the start of the next. The
 * caption and the column heads go through the shared Header and Column, so the report's own
 * subtitle is saved before and put back afterwards.
 */
#include "library/reporting/list_columns.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

namespace {

struct LIST_COLUMN {
  char* list;
  int len;
  const char* head;
  int chars;  // shown width
  int font;
};

// Entries lie len bytes apart and may fill their slot without a terminator. A null list gives
// empty entries, so callers need not test for one.
std::string_view EntryOf(const void* list, int len, int i) {
  if (!list || len <= 0) return {};
  const char* entry = static_cast<const char*>(list) + static_cast<size_t>(i) * static_cast<size_t>(len);
  return {entry, strnlen(entry, static_cast<size_t>(len))};
}

bool IsGroupHeading(std::string_view entry) { return !entry.empty() && entry[0] == '\n'; }

// The first entry among the bottom depth rows of the columns that begins a
// group; -1 when there is none.
int BottomHeading(const void* list, int len, int rows, int groups, int start, int limit, int depth) {
  for (int g = 0; g < groups; ++g)
    for (int i = std::max(rows - depth, 0); i < rows; ++i) {
      // Entries run down a column first: with 10 rows, 2 groups, start 0 and depth 2 the entries
      // looked at are 8, 9, 18 and 19.
      const int index = start + g * rows + i;
      if (index < limit && IsGroupHeading(EntryOf(list, len, index))) return index;
    }
  return -1;
}

struct LIST_LAYOUT {
  LIST_COLUMN column[3];
  int count;
  int groups;
  int gap;  // characters before each group
  bool keepGroups;
  int headingRows;

  std::string_view Entry(int c, int i) const { return EntryOf(column[c].list, column[c].len, i); }
  bool Heading(int i) const { return IsGroupHeading(Entry(0, i)); }
  // The sum is capped at 999 because a width has three digits in the layout code; one more would
  // change the font digit.
  int Chars() const { return std::min(column[0].chars + column[1].chars + column[2].chars, 999); }
  bool AnyHead() const {
    return std::any_of(column, column + 3, [](const LIST_COLUMN& c) { return c.head && c.head[0]; });
  }

  // Rows per column of the page part from start, with room for fit rows;
  // limit gets the end of the part.
  int PlanPart(int start, int fit, int& limit) const {
    // At least one row is planned even without room, so that each part moves on through the list.
    fit = std::max(fit, 1);
    // Rounds up: 25 entries in 3 groups need 9 rows. If 5 fit, the part takes 5 rows and ends at
    // entry 15.
    int rows = std::min((count - start + groups - 1) / groups, fit);
    limit = std::min(count, start + rows * groups);
    if (headingRows > 0)
      while (rows > headingRows) {
        // Each turn either adds a row, which shifts the entries in the columns, or cuts the part
        // before the heading found. Since rows exceeds headingRows, the first entry of the part is
        // never among those searched, and limit stays above start.
        const int heading = BottomHeading(column[0].list, column[0].len, rows, groups, start, limit, headingRows);
        if (heading < 0) break;
        if (rows < fit) {
          ++rows;
          limit = std::min(count, start + rows * groups);
        } else {
          limit = heading;  // the page is cut before the heading
        }
      }
    if (keepGroups && limit < count && !Heading(limit)) {
      // The group begun in the last column continues past the cut: it starts the next page.
      const int lastColumn = start + (limit - 1 - start) / rows * rows;
      // With 10 rows and limit 30 the last column begins at entry 20. A heading found at 26
      // becomes the new limit.
      for (int i = limit - 1; i >= lastColumn; --i)
        if (Heading(i)) {
          // A group that fills the whole part stays where it is; moving it would leave the part
          // empty and the printing loop without progress.
          if (i > start) limit = i;
          break;
        }
    }
    return rows;
  }
};

void ComputeWidth(LIST_COLUMN& column, int count) {
  if (column.chars != 0) return;
  size_t widest = column.head ? std::strlen(column.head) : 0;
  for (int i = 0; i < count; ++i) {
    const std::string_view entry = EntryOf(column.list, column.len, i);
    // Headings span all three lists, so their length must not widen the first one.
    if (!IsGroupHeading(entry)) widest = std::max(widest, entry.size());
  }
  // Two characters are added as space between columns: a longest entry of 18 gives a width of 20.
  column.chars = static_cast<int>(std::min<size_t>(widest + 2, 999));
}

int ChooseGroups(const LIST_LAYOUT& layout, int groups) {
  if (groups > 0) return groups;
  const int count = layout.count;
  groups = std::min(CharsPerLine() / std::max(layout.Chars(), 1), count);
  // Four entries stand two by two, and 5, 6 or 9 entries take at most three groups, which gives 2,
  // 2 and 3 rows.
  if (count == 4 && groups >= 2) groups = 2;
  if (groups > 3 && (count == 5 || count == 6 || count == 9)) groups = 3;
  return std::max(groups, 1);
}

struct SAVED_SUBTITLE {
  char text[sizeof Header.Subtitle];
  int32_t blanks, font, line;
  bool untilData;
};

SAVED_SUBTITLE SaveSubtitle() {
  SAVED_SUBTITLE saved;
  std::memcpy(saved.text, Header.Subtitle, sizeof saved.text);
  saved.blanks = Header.SubtitleBlanks;
  saved.font = Header.SubtitleFont;
  saved.line = Header.SubtitleLine;
  saved.untilData = Header.SubtitleUntilData;
  return saved;
}

void RestoreSubtitle(const SAVED_SUBTITLE& saved) {
  std::memcpy(Header.Subtitle, saved.text, sizeof saved.text);
  Header.SubtitleBlanks = saved.blanks;
  Header.SubtitleFont = saved.font;
  Header.SubtitleLine = saved.line;
  Header.SubtitleUntilData = saved.untilData;
}

// The thousands digit is the font and the rest the width: font 1 with 20 characters gives 1020.
int32_t WidthCode(const LIST_COLUMN& column) { return column.font * 1000 + column.chars; }

// The caption as a subtitle and the column heads, both until data follows.
void PrintPartHeadings(const LIST_LAYOUT& layout, const char* caption) {
  if (caption[0]) {
    std::snprintf(Header.Subtitle, sizeof Header.Subtitle, "%s", caption);
    Header.SubtitleUntilData = true;
    PrintSubtitle();
  }
  if (!layout.AnyHead()) return;
  ResetColumns();
  CLineBuilder line(Column.Main.Text, Column.Main.Codes);
  for (int g = 0; g < layout.groups; ++g) {
    // PrintPartLine adds the same gap field under the same condition; both must agree or the heads
    // no longer stand over their entries.
    if (layout.gap) line.Field("", layout.gap);
    for (const LIST_COLUMN& column : layout.column) line.Field(column.head ? column.head : "", WidthCode(column));
  }
  // Set before printing, so that the first data block after the heads drops them and later pages
  // do not repeat them.
  Column.UntilData = true;
  PrintColHeader(false);
}

void PrintPartLine(const LIST_LAYOUT& layout, int start, int rows, int limit, int row) {
  char text[1][REPORT_LINE_CHARS];
  int32_t codes[1][REPORT_LINE_CODES];
  CLineBuilder line(text[0], codes[0]);
  bool empty = true;
  for (int g = 0; g < layout.groups; ++g) {
    if (layout.gap) line.Field("", layout.gap);
    const int index = start + g * rows + row;
    if (index < limit && layout.Heading(index)) {
      const LIST_COLUMN& first = layout.column[0];
      // One field as wide as the whole group replaces the three, without the line feed and one
      // font number higher. The cap of 9 keeps the font a single digit.
      line.Field(layout.Entry(0, index).substr(1), std::min(first.font + 1, 9) * 1000 + layout.Chars());
      empty = false;
      continue;
    }
    for (int c = 0; c < 3; ++c) {
      // Places past the end still get empty fields, which hold the positions of the groups to
      // their right.
      const std::string_view entry = index < limit ? layout.Entry(c, index) : std::string_view();
      line.Field(entry, WidthCode(layout.column[c]));
      empty = empty && entry.empty();
    }
  }
  if (!empty) BuildReportLines(text, codes, 1, true);
}

}  // namespace

bool GroupHeaderOnBottom(const void* list, int len, int rows, int groups, int start, int limit, int depth) {
  return BottomHeading(list, len, rows, groups, start, limit, depth) >= 0;
}

int PrintListCols(const char* caption, int groups, bool keepGroups, int headingRows, int count, void* list1,
                  int len1, const char* head1, int width1, void* list2, int len2, const char* head2, int width2,
                  void* list3, int len3, const char* head3, int width3) {
  caption = caption ? caption : "";
  const bool counting = std::strcmp(caption, kCountRows) == 0;
  if (counting) caption = "";
  // A width of 1020 is taken apart into 20 characters and font 1, the reverse of WidthCode.
  LIST_LAYOUT layout{{{static_cast<char*>(list1), len1, head1, width1 % 1000, width1 / 1000 % 10},
                      {static_cast<char*>(list2), len2, head2, width2 % 1000, width2 / 1000 % 10},
                      {static_cast<char*>(list3), len3, head3, width3 % 1000, width3 / 1000 % 10}},
                     std::abs(count), 0, 0, keepGroups, headingRows};
  // The untrimmed count is kept for clearing the lists at the end.
  const int entries = layout.count;
  if (count < 0)
    while (layout.count > 0 && layout.Entry(0, layout.count - 1).empty()) --layout.count;
  if (layout.count == 0) return 0;
  // The order matters: the number of groups depends on the widths, and the gap on both.
  for (LIST_COLUMN& column : layout.column) ComputeWidth(column, layout.count);
  layout.groups = ChooseGroups(layout, groups);
  // The space left over is shared out before and after the groups: 100 characters with 3 groups of
  // 30 leave 10 / 4 = 2 for each gap.
  layout.gap = std::max(0, (CharsPerLine() - layout.groups * layout.Chars()) / (layout.groups + 1));

  int limit;
  // Counting returns before anything is printed or cleared, with two lines set aside for the
  // column heads.
  if (counting)
    return layout.PlanPart(0, LinesOnPage(BODY_FONT, -1, 0) - (layout.AnyHead() ? 2 : 0), limit);

  const int needed = (caption[0] ? 4 : 2) + (layout.AnyHead() ? 2 : 0);
  if (Page.HasData && LinesOnPage(BODY_FONT, -1, 0) < needed) BreakPage();
  // Saved after a possible page break, because printing the subtitle on the new page changes the
  // line it is recorded at.
  const SAVED_SUBTITLE saved = SaveSubtitle();
  for (int start = 0; start < layout.count; start = limit) {
    if (start > 0) {
      // The report's own subtitle heads the next page; the caption follows it.
      if (caption[0]) RestoreSubtitle(saved);
      BreakPage();
    }
    PrintPartHeadings(layout, caption);
    const int rows = layout.PlanPart(start, LinesOnPage(BODY_FONT, -1, 0), limit);
    for (int row = 0; row < rows; ++row) PrintPartLine(layout, start, rows, limit, row);
  }
  if (caption[0]) RestoreSubtitle(saved);
  BlankLine(1);
  for (const LIST_COLUMN& column : layout.column)
    if (column.list && column.len > 0)
      std::memset(column.list, 0, static_cast<size_t>(entries) * static_cast<size_t>(column.len));
  // Counts the rows of the whole list, regardless of page cuts: 25 entries in 3 groups give 9.
  return (layout.count + layout.groups - 1) / layout.groups;
}
