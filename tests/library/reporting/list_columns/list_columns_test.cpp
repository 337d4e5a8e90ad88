// Lists side by side: how many column groups, where pages are cut, group
// headings kept off the foot of a column, and no entry lost or repeated.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "library/reporting/list_columns.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// Feeds PrintListCols and GroupHeaderOnBottom flat buffers of fixed-width entries, in which a
// leading newline marks a group heading. A test either asks for the row count alone, or prints the
// list, ends the report and looks at the written pages. The fixture begins a report and its first
// page before a test. Pages are then read back one at a time into the global Page, where Columns
// picks the list lines apart.
constexpr int kEntry = 40;

// A caller's list: count entries of kEntry characters.
struct List {
  // Zero-filled, with one spare entry past the last, so even an empty list has a valid buffer and
  // ends in an empty entry.
  std::vector<char> bytes;
  explicit List(const std::vector<std::string>& entries) : bytes(entries.size() * kEntry + kEntry) {
    for (size_t i = 0; i < entries.size(); ++i) std::snprintf(&bytes[i * kEntry], kEntry, "%s", entries[i].c_str());
  }
  void* data() { return bytes.data(); }
};

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Scout " + std::to_string(i));
  return names;
}

// Passing kCountRows where the title goes returns the rows without printing. The count is separate
// from the entries because it may be negative.
int CountRows(std::vector<std::string> entries, int groups, int count) {
  List list(entries);
  return PrintListCols(kCountRows, groups, false, 0, count, list.data(), kEntry, "", 10, nullptr, 0, "", 0, nullptr,
                       0, "", 0);
}

class ListColumns : public testing::Test {
protected:
  void SetUp() override {
    StartShortReport();
    std::snprintf(Header.Title, sizeof Header.Title, "Advancement");
    StartPage(0, true);
  }
  // Page is global, so its lines are wiped before another test can see them.
  void TearDown() override { Page = REPORT_PAGE{}; }
};

TEST_F(ListColumns, GroupsAcrossThePage) {
  // 90 columns across; each entry takes 10 + 2 + 2.
  struct Case {
    int entries, groups, count, rows;
  };
  // Six groups of 14 take 84 of the 90 columns; a seventh would need 98. Rows are rounded up: 7
  // entries in the 2 groups asked for make 4 rows.
  const Case cases[] = {
      {4, 0, 4, 2},    // 4 entries: 2 groups of 2
      {9, 0, 9, 3},    // room for 6 groups, 9 entries: 3 of 3
      {5, 0, 5, 2},    // 3 groups
      {6, 0, 6, 2},    // 3 groups
      {7, 0, 7, 2},    // 6 groups
      {3, 0, 3, 1},    // no more groups than entries
      {7, 2, 7, 4},    // the caller's choice
      {0, 0, 0, 0},    // nothing
  };
  for (const Case& c : cases) EXPECT_EQ(CountRows(Names(c.entries), c.groups, c.count), c.rows) << c.entries;
  std::vector<std::string> trailing = Names(4);
  trailing.resize(9);  // five empty entries at the end
  // Without the five empties 4 entries are left, 2 groups of 2 as in the first case; counted in
  // full, the 9 make 3 rows.
  EXPECT_EQ(CountRows(trailing, 0, -9), 2) << "a negative count leaves the empty end out";
  EXPECT_EQ(CountRows(trailing, 0, 9), 3);
  // 200 entries in 2 groups need 100 rows, more than a page holds, so the count stops at the
  // page's lines.
  const int fit = LinesOnPage(BODY_FONT, -1, 0);
  EXPECT_EQ(CountRows(Names(200), 2, 200), fit) << "the first page part";
  EXPECT_EQ(Page.Lines, 3) << "counting prints nothing";
}

TEST_F(ListColumns, GroupHeaderOnBottomLooksAtEachColumnsFoot) {
  // Two columns of 4 rows from entry 0: column 0 is 0-3, column 1 is 4-7.
  std::vector<std::string> entries = Names(8);
  entries[2] = "\nPatrol";
  entries[6] = "\nCrew";
  List list(entries);
  EXPECT_TRUE(GroupHeaderOnBottom(list.data(), kEntry, 4, 2, 0, 8, 2));
  // With one heading row only the last row counts, entries 3 and 7, and neither is a heading.
  EXPECT_FALSE(GroupHeaderOnBottom(list.data(), kEntry, 4, 2, 0, 8, 1));
  EXPECT_FALSE(GroupHeaderOnBottom(list.data(), kEntry, 4, 2, 0, 2, 2)) << "beyond the limit";
  EXPECT_TRUE(GroupHeaderOnBottom(list.data(), kEntry, 3, 2, 4, 10, 1)) << "from start 4: columns 4-6 and 7-9";
  EXPECT_FALSE(GroupHeaderOnBottom(list.data(), kEntry, 5, 1, 0, 8, 2));
}

// The entries of the list lines on one page, column by column.
std::vector<std::vector<std::string>> Columns(int groups, int gap) {
  std::vector<std::vector<std::string>> columns(static_cast<size_t>(groups));
  for (int line = 0; line < Page.Lines; ++line) {
    // List lines are told from titles and other lines by their first field, whose code is the bare
    // gap width.
    if (Page.Codes[line][0] != gap) continue;
    std::vector<std::string> fields;
    std::string text = Page.Text[line];
    for (size_t at = 0;;) {
      const size_t tab = text.find('\t', at);
      fields.push_back(text.substr(at, tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    size_t k = 0;
    for (int g = 0; g < groups; ++g) {
      ++k;  // the gap
      const bool heading = Page.Codes[line][k] / 1000 % 10 == HEADING_FONT;
      columns[static_cast<size_t>(g)].push_back((heading ? "\n" : "") + fields[k]);
      // A heading fills its group with one field, a plain entry with three. Three plain groups
      // have their texts in fields 1, 5 and 9; with a heading in the first group they are in 1, 3
      // and 7.
      k += heading ? 1 : 3;
    }
  }
  return columns;
}

TEST_F(ListColumns, GroupsStayTogetherAndNoEntryIsLostOrRepeated) {
  std::vector<std::string> entries;
  for (int group = 1; entries.size() < 120; ++group) {
    entries.push_back("\nPatrol " + std::to_string(group));
    // A heading is followed by 3 to 9 entries: group 1 has 3 + 5 % 7 = 8, group 2 has 3 + 10 % 7 =
    // 6. The running index makes the names unique, so a repeat shows.
    for (int i = 0; i < 3 + group * 5 % 7; ++i) entries.push_back("Scout " + std::to_string(entries.size()));
  }
  List list(entries);
  const int count = static_cast<int>(entries.size());
  const int groups = 3, headingRows = 2;
  // Three groups of 18 leave 36 of the 90 columns, shared by 4 gaps of 9.
  const int gap = (90 - 3 * 18) / 4;
  EXPECT_EQ(PrintListCols("", groups, true, headingRows, count, list.data(), kEntry, "", 12, nullptr, 0, "", 4,
                          nullptr, 0, "", 0),
            (count + 2) / 3);
  EXPECT_EQ(list.bytes[0], 0) << "the list is cleared";
  ASSERT_TRUE(EndReport(true));
  ASSERT_GE(Report.PagesWritten, 3);

  std::vector<std::string> printed;
  for (int page = 0; page < Report.PagesWritten; ++page) {
    ASSERT_TRUE(ReportFile(0, page));
    const auto columns = Columns(groups, gap);
    const size_t rows = columns[0].size();
    std::string lastHeading;
    for (const auto& column : columns)
      for (size_t r = 0; r < rows; ++r) {
        const std::string& entry = column[r];
        if (entry.empty()) continue;
        if (entry[0] == '\n') {
          // With 10 rows in a column and 2 heading rows, a heading may stand no lower than row 7,
          // counted from 0.
          EXPECT_LT(r, rows - headingRows) << "page " << page + 1 << ": " << entry.substr(1) << " at a column's foot";
          lastHeading = entry;
        }
        printed.push_back(entry);
      }
    // A group begun in the page's last column goes on to the next page only
    // when it began the part.
    const bool lastPage = page + 1 == Report.PagesWritten;
    // The number printed so far is the index of the next page's first entry; if that is no
    // heading, the page break cuts a group.
    if (!lastPage && printed.size() < entries.size() && entries[printed.size()][0] != '\n') {
      // Takes the rightmost column with an entry in its first row, since a short part can leave
      // columns empty.
      const auto& last = columns[columns[2][0].empty() ? (columns[1][0].empty() ? 0 : 1) : 2];
      for (const std::string& entry : last)
        EXPECT_FALSE(!entry.empty() && entry[0] == '\n') << "page " << page + 1 << ": " << entry.substr(1) << " cut";
    }
  }
  EXPECT_EQ(printed, entries);
}

TEST_F(ListColumns, ACutGroupWithCaptionAndHeads) {
  std::snprintf(Header.Subtitle, sizeof Header.Subtitle, "Troop 12");
  Header.SubtitleBlanks = 0;
  PrintSubtitle();
  // The electives begin in the first page's last column: they move to the
  // next page and run on to a third.
  std::vector<std::string> badges = {
      "\nEagle Required", "Camping", "Citizenship in Community", "Citizenship in Nation", "Citizenship in World",
      "Communication", "Cooking", "Emergency Preparedness", "Environmental Science", "Family Life", "First Aid",
      "Personal Fitness", "Personal Management", "Swimming", "\nElectives", "Archery", "Astronomy", "Canoeing",
      "Chess", "Climbing", "Fishing", "Geocaching", "Kayaking", "Knots", "Leatherwork", "Orienteering",
      "Pioneering", "Rowing", "Sculpture", "Wilderness Survival", "Woodwork", "Backpacking", "Geology", "Insect Study"};
  std::vector<std::string> dates;
  // Headings get an empty date so that both lists keep the same index; the other days run from 01
  // to 09.
  for (size_t i = 0; i < badges.size(); ++i)
    dates.push_back(badges[i][0] == '\n' ? "" : "0" + std::to_string(1 + i % 9) + "/14/23");
  List names(badges), when(dates);
  const int count = static_cast<int>(badges.size());
  PrintListCols("Merit Badges Earned", 2, true, 2, count, names.data(), kEntry, "Badge", 0, when.data(), kEntry,
                "Date", 20009, nullptr, 0, "", 1);
  EXPECT_STREQ(Header.Subtitle, "Troop 12") << "the report's subtitle comes back";
  Lines().Body(1).Build();
  ASSERT_TRUE(EndReport(true));
  ExpectGolden("cut_group", Dump(), "list_columns");
}

}  // namespace
