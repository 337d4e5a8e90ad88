// Word wrap as the text measurer measures: each line fits its room and the
// next word would not. Widths change with the fonts the measurer reads, so
// the cases assert what wrapping means rather than where lines end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/reporting/paragraph.h"
#include "library/reporting/report_text.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// Runs BuildParagraph with different widths, labels, indents and spacing, and checks the text and
// layout codes it leaves in the fixture's Lines. SetUp starts a short report before each case, and
// TearDown empties Page afterwards. Width and TextField are the two rulers: TextField takes the
// words and their room out of a built line, and Width measures them for comparison with that room.
// The last case carries the lines on to finished pages and compares their dump with a golden
// record.
const char kStory[] =
    "The troop hiked eleven miles along the ridge trail to Cedar Lake, set up camp before dark and cooked "
    "dinner by patrols. On Saturday the older scouts ran a first-aid course for the new scouts, while the "
    "leaders checked the canoes; in the afternoon everyone swam, fished or worked on merit badges.\n"
    "Sunday morning the unit held a short service, cleaned the site and was home by noon.";

// The line codes name FIXED_FONT, yet the wrap is checked against widths in BODY_FONT.
int Width(const std::string& text) { return ReportTextWidth(BODY_FONT, text.data(), static_cast<int>(text.size())); }

// The text field of a line: the last field, with its room in units.
std::string TextField(const Lines& lines, int i, int& room) {
  // A zero code ends the fields of a line, so this stops at the last one in use; the bound keeps a
  // completely filled line from being read past its end.
  int field = 0;
  while (field + 1 < REPORT_LINE_CODES && lines.codes[i][field + 1]) ++field;
  int font, sub, kind;
  GetCodes(lines.codes[i][field], room, font, sub, kind);
  EXPECT_EQ(font, FIXED_FONT) << "the text is never squeezed";
  std::string text = lines.text[i];
  // Double spacing leaves a line feed at the end of the text, which is no part of what has to fit.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  // Tabs divide the fields: "Notes:\tThe troop" gives "The troop", and a line without a tab is
  // returned whole.
  return text.substr(text.rfind('\t') == std::string::npos ? 0 : text.rfind('\t') + 1);
}

class Paragraphs : public testing::Test {
protected:
  void SetUp() override { StartShortReport(); }
  // Page outlives the fixture, so a page filled by one case would otherwise still be there for the
  // next.
  void TearDown() override { Page = REPORT_PAGE{}; }
  // New for each test, but shared by the calls within one: only entries below count belong to the
  // latest call.
  Lines lines;
};

TEST_F(Paragraphs, EachLineFitsAndTheNextWordWouldNot) {
  const std::string story = kStory;
  // Width 0 stands for the whole page width, as the room checked below shows; the others are in
  // characters.
  for (int width : {0, 60, 35, 12}) {
    int count = 0;
    // After the codes come the label, its width, the indent, double spacing and the width. The
    // first argument limits the lines, and count moves on past those written.
    BuildParagraph(100, count, kStory, lines.text, lines.codes, "", 0, 0, false, width);
    ASSERT_GT(count, 1) << width;
    size_t at = 0;  // where the line stands in the story
    for (int i = 0; i < count; ++i) {
      int room;
      const std::string line = TextField(lines, i, room);
      EXPECT_EQ(room, width ? CharsToInches(width) : GetPageWidth(100, true)) << width;
      EXPECT_LE(Width(line), room) << line;
      // Each line must be the very next piece of the story, so a lost, doubled or changed
      // character shows here. It stops the test because later positions build on this one.
      ASSERT_EQ(story.compare(at, line.size(), line), 0) << "at " << at << ": " << line;
      at += line.size();
      // At the end of the story at equals its size, where a std::string yields a null character,
      // so these looks ahead stay valid.
      const bool lineEnd = story[at] == '\n';
      if (lineEnd) ++at;
      // Blanks at a break belong to neither line. Whether there was one is kept for the measuring
      // below, since a break after a hyphen has none.
      const bool space = story[at] == ' ';
      while (story[at] == ' ') ++at;
      // A line cut short by a line feed, or the last one, may have room to spare.
      if (i + 1 < count && !lineEnd) {
        // For the last word find_first_of returns npos, and substr then runs to the end of the
        // story.
        const std::string word = story.substr(at, story.find_first_of(" \n", at) - at);
        EXPECT_GT(Width(line + (space ? " " : "") + word), room) << "'" << word << "' would have fitted after: " << line;
      }
    }
    EXPECT_EQ(at, story.size()) << "the whole story at width " << width;
  }
}

TEST_F(Paragraphs, ALineFeedEndsTheLineAndIsConsumed) {
  int count = 0;
  EXPECT_EQ(BuildParagraph(10, count, "Bring boots\nwater", lines.text, lines.codes, "", 0, 0, false, 0), 2);
  EXPECT_STREQ(lines.text[0], "Bring boots");
  EXPECT_STREQ(lines.text[1], "water");
  // Lines are added from count on, so it goes back to zero to write over the first result.
  count = 0;
  // A carriage return and line feed together make one line end, and the return leaves no trace in
  // the text.
  BuildParagraph(10, count, "Bring boots\r\n\r\nwater", lines.text, lines.codes, "", 0, 0, false, 0);
  ASSERT_EQ(count, 3) << "an empty line between two line ends";
  EXPECT_STREQ(lines.text[1], "");
  EXPECT_STREQ(lines.text[2], "water");
}

TEST_F(Paragraphs, ALabelGetsOneColonAndLaterLinesTheLabelWidth) {
  // With no colon, one or two, the label must come out as "Notes:".
  for (const char* label : {"Notes", "Notes:", "Notes::"}) {
    int count = 0;
    BuildParagraph(20, count, kStory, lines.text, lines.codes, label, 10, 0, false, 0);
    ASSERT_GT(count, 2);
    EXPECT_TRUE(std::string(lines.text[0]).starts_with("Notes:\tThe troop")) << lines.text[0];
    const int labelColumn = CharsToInches(10);  // wider than "Notes:" and one more
    EXPECT_EQ(lines.codes[0][0], LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, labelColumn));
    // Label and text share the page width: what the label column takes is missing from the text's
    // room.
    EXPECT_EQ(lines.codes[0][1], LayoutCode(CODE_TEXT, TEXT_LEFT, FIXED_FONT, GetPageWidth(100, true) - labelColumn));
    // The leading tab steps over the label column, so later lines start under the first line's
    // text.
    EXPECT_EQ(lines.text[1][0], '\t') << "an empty label field";
    EXPECT_EQ(lines.codes[1][0], LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, labelColumn));
  }
  // Without a label width the later lines start at the margin.
  int count = 0;
  // With label width 0 the column follows the label: six characters for "Notes:" and one more make
  // 7. The indent of 2 takes the first code and moves the other fields up by one.
  BuildParagraph(20, count, kStory, lines.text, lines.codes, "Notes", 0, 2, false, 50);
  EXPECT_EQ(lines.codes[0][0], 2) << "the indent field";
  EXPECT_EQ(lines.codes[0][1], LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, CharsToInches(7)));
  // The width of 50 covers label and text together, so the first line keeps 43 characters for its
  // text, while later lines, having no label field, get all 50.
  EXPECT_EQ(lines.codes[0][2], LayoutCode(CODE_TEXT, TEXT_LEFT, FIXED_FONT, CharsToInches(50) - CharsToInches(7)));
  EXPECT_EQ(lines.codes[1][0], 2);
  EXPECT_EQ(lines.codes[1][1], LayoutCode(CODE_TEXT, TEXT_LEFT, FIXED_FONT, CharsToInches(50)));
}

TEST_F(Paragraphs, HyphensAndCommasStayOnTheLineTheyEnd) {
  const std::string first = "Gear: first-";
  // Rounds up to whole characters of 8 units, so the text up to the hyphen just fits: 90 units
  // give 97 / 8 = 12 characters, room for 96.
  const int width = (Width(first) + 7) / 8;
  // Rounding up can leave a few spare units; if "aid" fitted into them there would be no break to
  // check.
  ASSERT_GT(Width("Gear: first-aid"), CharsToInches(width));
  int count = 0;
  BuildParagraph(10, count, "Gear: first-aid kit", lines.text, lines.codes, "", 0, 0, false, width);
  EXPECT_STREQ(lines.text[0], "Gear: first-");
  count = 0;
  BuildParagraph(10, count, "Gear: first,aid kit", lines.text, lines.codes, "", 0, 0, false, width);
  EXPECT_STREQ(lines.text[0], "Gear: first,");
}

TEST_F(Paragraphs, AWordWiderThanTheLineIsCutWhereItMustBe) {
  const char* word = "Supercalifragilisticexpialidocious";
  // Six characters hold several letters, while one may be narrower than a single letter.
  for (int width : {6, 1}) {
    int count = 0;
    BuildParagraph(100, count, word, lines.text, lines.codes, "", 0, 0, false, width);
    std::string joined;
    for (int i = 0; i < count; ++i) {
      const std::string line = lines.text[i];
      // A line takes at least one letter even where none fits; otherwise the wrap would never get
      // through the word.
      ASSERT_FALSE(line.empty()) << "every line moves on";
      // A single letter may be wider than the line, so only longer pieces have to fit.
      if (line.size() > 1) {
        EXPECT_LE(Width(line), CharsToInches(width)) << line;
      }
      if (i + 1 < count) {
        // The cut comes as late as possible: the next line's first letter would have overflowed
        // this one.
        EXPECT_GT(Width(line + lines.text[i + 1][0]), CharsToInches(width)) << line;
      }
      joined += line;
    }
    // No hyphen is put in at the cuts and no letter is lost.
    EXPECT_EQ(joined, word);
  }
}

TEST_F(Paragraphs, DoubleSpacingAndTheLineLimit) {
  int count = 3;
  EXPECT_EQ(BuildParagraph(6, count, kStory, lines.text, lines.codes, "", 0, 0, true, 30), 6);
  for (int i = 3; i < 6; ++i) EXPECT_TRUE(std::string(lines.text[i]).ends_with("\n")) << i << " more text follows";
  count = 0;
  BuildParagraph(6, count, "Short note", lines.text, lines.codes, "", 0, 0, true, 0);
  EXPECT_STREQ(lines.text[0], "Short note") << "no empty line after the last";
}

TEST_F(Paragraphs, AWrappedParagraphOnItsPages) {
  std::snprintf(Header.Title, sizeof Header.Title, "Campout Report");
  StartPage(0, true);
  int count = 0;
  BuildParagraph(REPORT_PAGE_LINES, count, kStory, lines.text, lines.codes, "Summary", 12, 0, true, 75);
  // BuildParagraph only fills the arrays; this puts the lines on the page that StartPage opened.
  BuildReportLines(lines.text, lines.codes, count, true);
  ASSERT_TRUE(EndReport(true));
  ExpectGolden("wrapped_paragraph", Dump(), "paragraphs");
}

}  // namespace
