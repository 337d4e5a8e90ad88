// Headings repeated across page ends, until-data headings, groups that do not
// fit, section ends and aborts, compared as whole page dumps.
#include <gtest/gtest.h>

#include "library/reporting/report_layouts.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// The leading tab leaves the first upper field empty, which puts "Years" above "Service". Call
// this before StartPage, which prints the column headers.
void SetColumns() {
  std::snprintf(Column.Upper.Text, sizeof Column.Upper.Text, "\tYears");
  std::snprintf(Column.Main.Text, sizeof Column.Main.Text, "Name\tService");
  Column.Main.Codes[0] = -400;  // no font digit: the header font is added
  Column.Main.Codes[1] = -10320;
}

TEST(PageComposition, HeadingsRepeatOnEveryPage) {
  StartShortReport();
  std::snprintf(Header.Title, sizeof Header.Title, "Troop 12 Adult Roster");
  std::snprintf(Header.Group, sizeof Header.Group, "Committee");
  SetColumns();
  StartPage(0, true);
  AddBodyLines(1, 14);
  // EndReport comes before the dump so that the last, partly filled page is part of it.
  ASSERT_TRUE(EndReport(true));
  ExpectGolden("headings_repeat", Dump());
}

TEST(PageComposition, UntilDataSubtitleAtThePageEndRepeatsOnce) {
  StartShortReport();
  std::snprintf(Header.Title, sizeof Header.Title, "Training Status");
  StartPage(0, true);
  AddBodyLines(1, 13);
  // The subtitle lands on the last line of the page; its data does not fit.
  std::snprintf(Header.Subtitle, sizeof Header.Subtitle, "Expired Courses");
  Header.SubtitleUntilData = true;
  Header.SubtitleBlanks = 0;
  PrintSubtitle();
  AddBodyLines(14, 16);
  EXPECT_EQ(Header.Subtitle[0], 0) << "data followed the subtitle";
  AddBodyLines(17, 30);
  ASSERT_TRUE(EndReport(true));
  ExpectGolden("until_data_subtitle", Dump());
}

TEST(PageComposition, GroupThatDoesNotFitStartsTheNextPage) {
  StartShortReport();
  std::snprintf(Header.Title, sizeof Header.Title, "Phone List");
  StartPage(0, true);
  AddBodyLines(1, 13);
  // No subtitle line with one line after it fits any more. The group is set only now, so the first
  // page shows no group heading.
  EXPECT_EQ(LinesOnPage(SUBTITLE_FONT, -1, 1), 0);
  std::snprintf(Header.Group, sizeof Header.Group, "Patrol Leaders");
  EXPECT_EQ(PrintGroup(), 1);
  AddBodyLines(14, 15);
  ASSERT_TRUE(EndReport(true));
  ExpectGolden("group_does_not_fit", Dump());
}

TEST(PageComposition, FormFeedStartsEachMemberOnAFrontSideFromPageOne) {
  StartShortReport();
  std::snprintf(Header.Title, sizeof Header.Title, "Individual Participation");
  Header.PrintLetterhead = true;  // on each member's first page only
  std::snprintf(Header.Letterhead[0], sizeof Header.Letterhead[0], "Troop 12");
  std::snprintf(Header.Letterhead[2], sizeof Header.Letterhead[2], "Springfield");
  StartPage(0, true);
  const char* members[] = {"Avery Cole", "Blake Dunn"};
  // Three lines fit on one page. Sixteen don't once headings are added, so the second member also
  // tests a continued section.
  const int lines[] = {3, 16};
  for (int m = 0; m < 2; ++m) {
    // The member's name and the continuation text are set before the lines, because a page may end
    // while they are being added.
    std::snprintf(Page.Member, sizeof Page.Member, "%s", members[m]);
    std::snprintf(Header.Continued, sizeof Header.Continued, "%s", members[m]);
    AddBodyLines(1, lines[m]);
    // Runs after the last member too, so EndReport must cope with a section that has just ended.
    FormFeed(1, false, false);
  }
  ASSERT_TRUE(EndReport(true));
  EXPECT_TRUE(Report.BackSides);
  ExpectGolden("form_feed", Dump());
}

TEST(PageComposition, AnOverLongLineAbortsTheReportOnce) {
  StartShortReport();
  std::snprintf(Header.Title, sizeof Header.Title, "Attendance Matrix");
  StartPage(0, true);
  AddBodyLines(1, 20);
  Lines wide;
  wide.Add("", {-1});
  // Overwrites the line that Add created and fills its text completely. Build must therefore
  // notice the length without relying on a terminator.
  std::memset(wide.text[0], 'X', REPORT_LINE_CHARS);  // no room for the terminator
  // The error box appears inside Build, so its answer is queued first.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(wide.Build(), 0);
  // Once aborted, the report accepts nothing more: a valid line gives 0 as well, and EndReport
  // returns false.
  EXPECT_EQ(Lines().Body(21).Build(), 0);
  FormFeed(1, false, false);
  EXPECT_FALSE(EndReport(true));
  // The list holds one message although three more calls followed the failure, so the error is
  // reported once.
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Report Error: Report line exceeds maximum length. If this is a matrix style report, "
                                     "try generating the report with fewer columns.\n\nReport Aborted"});
  ExpectGolden("abort", Dump());
}

}  // namespace
