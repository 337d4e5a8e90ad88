// Saved reports: text fields, the text, RTF and HTML files of a two-page
// sample against goldens, and the files read back by outside readers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_output.h"
#include "library/reporting/report_units.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/library/reporting/output/saved_sample.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

namespace {

using saved_sample::kTricky;
using saved_sample::WriteTwoPageSample;

// Saves a two-page sample through CReportDrawing and checks the files, their names, the escaping
// and the refusals. The steps have an order: the sample goes into the page file, the folder and
// name into the global Report, and then SaveReport writes and puts the output mode back to screen.
// SaveSample does this for the plain case and returns the path left in Report.OutputFile; tests
// that need other pages, widths or obstacles take the steps themselves. Where a save must fail, a
// message box answer is queued first and the recorded box compared.
std::string SaveSample(int mode, const char* name) {
  WriteTwoPageSample();
  const CString folder = MakeTempFolder("saved");
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.GetString());
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "%s", name);
  CReportDrawing drawing;
  EXPECT_TRUE(drawing.SaveReport(mode, 2));
  EXPECT_EQ(Report.OutputMode, OUTPUT_SCREEN);
  EXPECT_FALSE(Report.Printed);  // saved, not printed
  EXPECT_EQ(SingleAttachment, CString(Report.OutputFile));
  return Report.OutputFile;
}

// Returns what the program wrote and puts its exit status in code. Calls share one output file,
// which is read before the next run writes it.
std::string Output(const std::vector<std::string>& arguments, int& code) {
  const CString out = JoinPath(TestHome(), "program.out");
  code = RunProgram(arguments, out);
  return ReadBytes(out);
}

TEST(SavedTextFields, AlignAndCutToTheirColumns) {
  // TEXT_RIGHT keeps one blank after the text, TEXT_RIGHT_FLUSH none. Centring puts the odd blank
  // on the right: ab in 7 gets 2 before and 3 after.
  struct Case {
    const char* text;
    int subKind;
    int chars;
    // False lets a text longer than its column stand in full.
    bool cut;
    const char* written;
  } const cases[] = {
      {"42", TEXT_RIGHT, 6, true, "   42 "},
      {"42", TEXT_RIGHT_FLUSH, 6, true, "    42"},
      {"42", TEXT_LEFT, 6, true, "42    "},
      {"ab", TEXT_CENTER, 7, true, "  ab   "},
      {"Wolverine", TEXT_LEFT, 4, true, "Wolv"},
      {"Wolverine", TEXT_RIGHT, 4, true, "Wolv"},
      {"Wolverine", TEXT_LEFT, 4, false, "Wolverine"},  // font 9
      {"", TEXT_RIGHT, 3, true, "   "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextField(c.text, c.subKind, c.chars, c.cut), c.written) << c.text << " " << c.subKind;
}

TEST(SavedFileNames, TakeTheModesExtensionAndTheMembersName) {
  EXPECT_EQ(SavedFileName("Troop Roster", nullptr, OUTPUT_TEXT), "Troop Roster.txt");
  // A name that brings an extension keeps it, even when the mode's own differs.
  EXPECT_EQ(SavedFileName("roster.doc", nullptr, OUTPUT_RTF), "roster.doc");
  EXPECT_EQ(SavedFileName("Record", "Adams, Ann B.", OUTPUT_HTML), "Record Adams Ann B.html");
  // A slash would name a folder, so it becomes a blank.
  EXPECT_EQ(SavedFileName("Record", "Smith/Jones", OUTPUT_PDF), "Record Smith Jones.pdf");
  // A member's name is text; the file is named in the file system's UTF-8.
  EXPECT_EQ(SavedFileName("Record", "M\xFCller, J\xFCrgen", OUTPUT_PDF), "Record M\xC3\xBCller J\xC3\xBCrgen.pdf");
}

TEST(SavedEscapes, MemberTextsStayText) {
  // Backslash and braces steer RTF, so they take a backslash before them, and a byte above 127
  // becomes its hex code.
  EXPECT_EQ(RtfText("<b>{\\x}&\xE9"), "<b>\\{\\\\x\\}&\\'e9");
  // Here the braces pass unchanged, while angle brackets, ampersand and quote become entities; the
  // high byte goes out as it is.
  EXPECT_EQ(HtmlText("<b>{\\x}&\"\xE9"), "&lt;b&gt;{\\x}&amp;&quot;\xE9");
}

TEST(SavedReports, TextRtfAndHtmlOfTwoPagesMatchTheirGoldens) {
  const struct {
    int mode;
    const char* golden;
  } formats[] = {{OUTPUT_TEXT, "sample.txt"}, {OUTPUT_RTF, "sample.rtf"}, {OUTPUT_HTML, "sample.html"}};
  for (const auto& f : formats) {
    const std::string path = SaveSample(f.mode, "Troop Roster");
    report_test::ExpectGoldenAt(std::string("tests/library/reporting/output/goldens/") + f.golden,
                                ReadBytes(path.c_str()));
  }
}

TEST(SavedReports, OutsideReadersTakeTheFilesAndTheMemberReadsAsText) {
  int code = 0;
  const std::string rtf = SaveSample(OUTPUT_RTF, "Troop Roster");
  // The tricky name mixes signs special to RTF with signs special to HTML, so it comes back whole
  // only if the reader could undo the escapes.
  const std::string text = Output({"unrtf", "--text", rtf}, code);
  ASSERT_EQ(code, 0) << text;
  EXPECT_NE(text.find(kTricky), std::string::npos) << text;
  // This member is on the second page, so both pages reached the file.
  EXPECT_NE(text.find("Carter, Cal"), std::string::npos) << text;

  const std::string html = SaveSample(OUTPUT_HTML, "Troop Roster");
  const std::string errors = Output({"tidy", "-errors", "-q", html}, code);
  EXPECT_LT(code, 2) << errors;  // 1: warnings only
  // A second run has tidy rewrite the page, which shows how a parser understood it: the member's
  // brackets must still be entities. With -raw, bytes above 127 are not turned into entities.
  const std::string flat = Output({"tidy", "-q", "-raw", "-asxml", "--show-warnings", "no", html}, code);
  EXPECT_NE(flat.find("&lt;b&gt;{\\x}&amp;"), std::string::npos) << flat;
  EXPECT_EQ(flat.find("<b>{"), std::string::npos) << "the member's text became markup";
}

TEST(SavedReports, ANewSectionInOneWebPageIsSetOffByARule) {
  WriteTwoPageSample();
  // A first argument of 0 reads page 1, counted from 0, into Page, and 1 writes it back; without
  // the write the new flag would stay in memory.
  ASSERT_TRUE(ReportFile(0, 1));
  Page.BeginsSection = true;
  ASSERT_TRUE(ReportFile(1, 1));
  const CString folder = MakeTempFolder("sections");
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.GetString());
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "sections");
  CReportDrawing drawing;
  ASSERT_TRUE(drawing.SaveReport(OUTPUT_HTML, 2));
  const std::string html = ReadBytes(JoinPath(folder, "sections.html"));
  // Page 1 ends at 0.76in; an empty line of the body font (0.17in) on each
  // side of the rule; the second section repeats its headings.
  EXPECT_NE(html.find("<HR style=\"position:absolute; top:0.93in; left:0in\" width=\"100%\">\n\n"), std::string::npos)
      << html;
  // 0.76 + 0.17 puts the rule at 0.93, and another 0.17 puts the title at 1.10.
  EXPECT_NE(html.find("<font class=title style=\"position:absolute; top:1.10in;"), std::string::npos) << html;
}

TEST(SavedReports, AWideRtfFitsThePageOnlyWhenAskedTo) {
  for (const bool fit : {true, false}) {
    WriteTwoPageSample();
    // Must follow the sample, which sets WidestLine itself.
    Report.WidestLine = GetPageWidth(100, true) + 300;
    Report.FitToPage = fit;
    const CString folder = MakeTempFolder("wide");
    std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.GetString());
    std::snprintf(Report.OutputName, sizeof Report.OutputName, "wide");
    CReportDrawing drawing;
    ASSERT_TRUE(drawing.SaveReport(OUTPUT_RTF, 2));
    // Without the fit, the paper grows to the widest line plus both margins.
    const int paper = fit ? Report.PageWidth : Report.LeftMargin + Report.RightMargin + Report.WidestLine;
    const std::string rtf = ReadBytes(JoinPath(folder, "wide.rtf"));
    // Units are hundredths of an inch and RTF counts 1440 twips to the inch, so 850 gives 12240.
    // The closing backslash keeps a longer number from matching.
    EXPECT_NE(rtf.find("\\paperw" + std::to_string(paper * 1440 / 100) + "\\"), std::string::npos) << fit;
  }
}

TEST(SavedReports, FilesThatCannotBeMadeAreToldAndTheModeIsReset) {
  WriteTwoPageSample();
  const CString folder = MakeTempFolder("blocked");
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.GetString());
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "taken");
  // A folder takes the very name the save will use, extension included, so the file cannot be
  // created.
  ASSERT_TRUE(MakeDirectory(JoinPath(folder, "taken.txt")));
  CReportDrawing drawing;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(drawing.SaveReport(OUTPUT_TEXT, 2));
  EXPECT_EQ(Report.OutputMode, OUTPUT_SCREEN);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to create file (" + JoinPath(folder, "taken.txt") + ").\n\n" +
                                                JoinPath(folder, "taken.txt") +
                                                "\n\nis a folder, not a file, so it cannot be written as the saved "
                                                "report.");
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Save to Disk");
}

// A saved report is written only to a file of its own: a named pipe in its
// place holds nothing, and a link there (to a file elsewhere, to a device)
// is refused by name, the file it points to left as it was.
TEST(SavedReports, NothingInTheFilesPlaceIsWaitedOnOrWrittenThrough) {
  WriteTwoPageSample();
  const CString folder = MakeTempFolder("planted-report");
  const CString elsewhere = JoinPath(MakeTempFolder("planted-report-outside"), "notes.txt");
  ASSERT_TRUE(WriteBytes(elsewhere, "kept"));
  const CString path = JoinPath(folder, "taken.txt");
  const struct {
    const char* what;
    // Called inside the loop, once the last round's plant is gone, because the plants share one
    // path.
    std::function<bool()> plant;
    const char* kind;
  } plants[] = {
      {"a named pipe", [&] { return MakeNamedPipe(path); }, "a named pipe"},
      {"a link to a file", [&] { return ::symlink(elsewhere, path) == 0; }, "a link"},
      {"a link to a device", [&] { return ::symlink("/dev/null", path) == 0; }, "a link"},
  };
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.what);
    // Removes a link itself, not its target. In the first round there is nothing to remove, and
    // the result is ignored.
    std::remove(path);
    ASSERT_TRUE(plant.plant());
    std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", folder.GetString());
    std::snprintf(Report.OutputName, sizeof Report.OutputName, "taken");
    // Boxes left from the last round would spoil the count of one below.
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    CReportDrawing drawing;
    EXPECT_FALSE(drawing.SaveReport(OUTPUT_TEXT, 2));
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    const std::string text = RecordedMessageBoxes()[0].text.str();
    EXPECT_NE(text.find(path.str() + "\n\nis " + plant.kind + ", not a file"), std::string::npos) << text;
    EXPECT_EQ(ReadBytes(elsewhere), "kept");
  }
}

}  // namespace
