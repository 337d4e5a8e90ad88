// Printing a report: copies, the sides of duplex jobs (the manual split into
// fronts, a prompt and backs), the print dialog's own boxes and choices, and
// the margin check against the printer's unprintable edge.
#include <gtest/gtest.h>

#include "library/foundation/globals.h"
#include "library/reporting/print_dialog.h"
#include "platform/msgbox.h"
#include "tests/library/reporting/drawing/report_pages_test.h"

namespace {

using namespace drawing_test;
using namespace report_test;

// A per-member report: the first member has pages 1-3, the second page 4,
// which starts on the front of a new sheet (physical page 5).
void PerMemberReport() {
  // Starts the report over, so a case can call this again in a loop and get the same four pages.
  StartShortReport();
  // Odd physical pages are fronts and even ones backs. Number 4 is left out, so the back of the
  // second sheet has no page and "Page 4" opens the third sheet.
  const int physical[] = {1, 2, 3, 5};
  for (int page = 0; page < 4; ++page) {
    NewPage();
    char text[32];
    std::snprintf(text, sizeof text, "Page %d", page + 1);
    AddLine({{text, LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300)}});
    // The page index counts from zero, the physical page from one.
    WritePage(page, physical[page]);
  }
}

// What each printed side shows: "Page n", "blank" for the small square alone.
std::vector<std::string> Sides(const PrintJob& job) {
  std::vector<std::string> sides;
  for (const auto& calls : job.pages) {
    const auto texts = Texts(calls);
    // The first text is enough to name a side, as the reports here put one line on a page.
    // Anything unexpected becomes "?" and fails the comparison.
    if (!texts.empty())
      sides.push_back(texts[0].text.GetString());
    else if (calls.size() == 1 && calls[0].Find("fill ") == 0)
      sides.push_back("blank");
    else
      sides.push_back("?");
  }
  return sides;
}

std::unique_ptr<CDC> Printer() {
  auto dc = std::make_unique<CDC>();
  // Opens the surface with a default request, so PrintReport and PrintDuplexReport can be called
  // without the print dialog.
  dc->AttachSurface(OpenDocument(DocumentRequest()));
  return dc;
}

using Strings = std::vector<std::string>;

TEST(Printing, CopiesPrintTheRangeOnceEachInOneJob) {
  PerMemberReport();
  CReportDrawing drawing;
  auto dc = Printer();
  DOCINFO doc;
  doc.lpszDocName = "Report report";
  // First page, last page, copies. The range is repeated as a whole, giving 2, 3, 2, 3 and not 2,
  // 2, 3, 3.
  ASSERT_TRUE(drawing.PrintReport(dc.get(), &doc, 2, 3, 2));
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(RecordedPrintJobs()[0].document, "Report report");
  EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 2", "Page 3", "Page 2", "Page 3"}));
}

TEST(Printing, DuplexPrinterGetsBlankSidesWhereTheNumberingSkips) {
  PerMemberReport();
  CReportDrawing drawing;
  auto dc = Printer();
  DOCINFO doc;
  // The last argument 0 means the printer turns the sheets itself, so fronts and backs go out in
  // their natural order.
  ASSERT_TRUE(drawing.PrintDuplexReport(dc.get(), &doc, 1, 4, 2, 0));
  ASSERT_EQ(RecordedPrintJobs().size(), 2u) << "one job per copy";
  for (const PrintJob& job : RecordedPrintJobs())
    EXPECT_EQ(Sides(job), (Strings{"Page 1", "Page 2", "Page 3", "blank", "Page 4"}));
  // The blank side carries only the small square.
  CString square;
  // The square spans 428 to 432 by 548 to 552 units. At 100 units to the inch a unit is 6 dots, so
  // it is 24 dots wide.
  square.Format("fill %d,%d,%d,%d 000000", 428 * 6, 548 * 6, 432 * 6, 552 * 6);  // 600 dots per inch
  EXPECT_EQ(RecordedPrintJobs()[0].pages[3][0], square);
}

TEST(Printing, ManualDuplexPrintsFrontsThenAsksThenBacks) {
  PerMemberReport();
  CReportDrawing drawing;
  auto dc = Printer();
  DOCINFO doc;
  // Answers the prompt between fronts and backs; it has to be queued before printing starts.
  QueueMessageBoxAnswer(IDOK);
  ASSERT_TRUE(drawing.PrintDuplexReport(dc.get(), &doc, 1, 4, 2, 1));
  ASSERT_EQ(RecordedPrintJobs().size(), 2u);
  // The fronts are physical pages 1, 3 and 5, which show pages 1, 3 and 4. Both copies go into
  // this one job, so there is a single prompt.
  EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 1", "Page 3", "Page 4", "Page 1", "Page 3", "Page 4"}));
  // The backs are physical pages 2, 4 and 6. Number 4 was skipped and 6 lies past the end, yet
  // both are printed blank so that each sheet put back has its back side.
  EXPECT_EQ(Sides(RecordedPrintJobs()[1]), (Strings{"Page 2", "blank", "blank", "Page 2", "blank", "blank"}));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Duplex Printing");
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "When the front sides of this report have finished printing, please remove and re-insert all of the pages "
            "back into the printer to print the back sides.\n\nAfter you have reinserted the pages in the correct "
            "order, click OK to continue.");
}

TEST(Printing, ManualDuplexCancelledAfterTheFrontsEndsQuietly) {
  PerMemberReport();
  CReportDrawing drawing;
  auto dc = Printer();
  DOCINFO doc;
  // Cancel answers the prompt to put the pages back, and OK closes the notice that follows.
  QueueMessageBoxAnswer(IDCANCEL);
  QueueMessageBoxAnswer(IDOK);
  // Cancelling at the prompt still counts as success; only the job with the fronts exists.
  EXPECT_TRUE(drawing.PrintDuplexReport(dc.get(), &doc, 1, 4, 1, 1));
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[1].text, "Report cancelled by user.");
  EXPECT_EQ(RecordedMessageBoxes()[1].caption, "Info");
}

TEST(Printing, RangeStartingOnABackSideStartsWithItsFront) {
  PerMemberReport();
  CReportDrawing drawing;
  auto dc = Printer();
  DOCINFO doc;
  // The range is page 2 alone, the back of the first sheet. Page 1 is printed with it, as page 2
  // would otherwise land on a front.
  ASSERT_TRUE(drawing.PrintDuplexReport(dc.get(), &doc, 2, 2, 1, 0));
  EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 1", "Page 2"}));
}

TEST(Printing, PrinterPagesStartAtTheMarginsLessThePrintersEdge) {
  PerMemberReport();
  CReportDrawing drawing;
  auto dc = Printer();
  DOCINFO doc;
  // Set by hand because this case calls PrintReport directly instead of going through OnPrint.
  drawing.m_printing = true;
  // PrinterLeft and PrinterTop say where printing starts: the margins less an edge of 25 units
  // that the printer cannot reach.
  Report.PrinterLeft = Report.LeftMargin - 25;
  Report.PrinterTop = Report.TopMargin - 25;
  ASSERT_TRUE(drawing.PrintReport(dc.get(), &doc, 1, 1, 1));
  // A left margin of 75 less 25 leaves 50 units, at 6 dots each 300; the top margin is used up by
  // the edge and leaves 0.
  EXPECT_EQ(Texts(RecordedPrintJobs()[0].pages[0])[0].at, CPoint(50 * 6, 0));
}

// ---------------------------------------------------------------------------
// The Print command and its dialog.

struct Choice {
  // Null leaves the copies field as the dialog filled it, while an empty string really empties it.
  const char* copies = nullptr;
  UINT range = 0;  // IDC_PRINT_SELECTION, IDC_PRINT_PAGES or 0 for all
};

// Must be called before OnPrint, which shows the dialog and so runs this script. The look comes
// first, to see the dialog before any choice changes it.
void ExpectPrintDialog(Choice choice, std::function<void(CHeadlessUser&)> look = nullptr) {
  // Captured by value: the script runs after this function has returned and its parameters are
  // gone.
  ExpectDialog(PRINTDLGORD, [=](CHeadlessUser& user) {
    if (look) look(user);
    if (choice.copies) user.Type(IDC_PRINT_COPIES, choice.copies);
    if (choice.range) user.Click(choice.range);
    user.Click(IDOK);
  });
}

CRect Placed(CHeadlessUser& user, UINT id) {
  CRect r;
  user.Item(id)->GetWindowRect(&r);
  // Client coordinates of the dialog, so places of controls can be compared wherever the dialog
  // stands on the screen.
  user.Window()->ScreenToClient(&r);
  return r;
}

TEST(PrintCommand, CurrentPagesOfTheTwoPageViewAndTheBoxesOfABlackReport) {
  PerMemberReport();
  Report.DuplexOffered = false;
  CReportDrawing drawing;
  ExpectPrintDialog({}, [](CHeadlessUser& user) {
    // Four pages with page 3 current in the two-page view: the pair on view is 3 and 4.
    EXPECT_EQ(user.Text(IDC_PRINT_SELECTION), "Current Pages  (pages 3 - 4)");
    EXPECT_FALSE(user.IsVisible(IDC_PRINT_COLLATE));
    // The hidden box stays checked, so copies remain collated although the user cannot change it.
    EXPECT_EQ(user.Checked(IDC_PRINT_COLLATE), BST_CHECKED);
    EXPECT_FALSE(user.IsVisible(CZELPrintDialog::IDC_COLOR_PRINTING));
    EXPECT_FALSE(user.IsVisible(CZELPrintDialog::IDC_DUPLEX_PRINTING));
    const CRect radio = Placed(user, IDC_PRINT_SELECTION);
    // With the colour box hidden the duplex box moves up into its place, 35 below the radio
    // button; when both show it stands at 55.
    EXPECT_EQ(Placed(user, CZELPrintDialog::IDC_DUPLEX_PRINTING).top, radio.top + 35);
  });
  EXPECT_TRUE(drawing.OnPrint(4, 3, true, nullptr)) << "the whole report was printed";
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 1", "Page 2", "Page 3", "Page 4"}));
  EXPECT_TRUE(Report.Printed);
}

TEST(PrintCommand, ColourAndDuplexBoxesShowWhenTheReportHasThem) {
  PerMemberReport();
  // One font in a colour is enough for the colour box to appear.
  Report.FontColor[SUBTITLE_FONT] = RGB(0, 0, 160);
  Report.DuplexOffered = true;
  // BackSides starts the duplex box checked, and TwoPassDuplex adds the note about a non-duplex
  // printer to its label.
  Report.BackSides = true;
  Report.TwoPassDuplex = 1;
  Report.PrintColors = TRUE;
  CReportDrawing drawing;
  // For the boxes that come after the print dialog: Cancel at the prompt for the backs, then OK
  // for the notice.
  QueueMessageBoxAnswer(IDCANCEL);
  QueueMessageBoxAnswer(IDOK);
  ExpectPrintDialog({"2", IDC_PRINT_SELECTION}, [](CHeadlessUser& user) {
    // Page 4 is the last one, so even the two-page view has a single current page.
    EXPECT_EQ(user.Text(IDC_PRINT_SELECTION), "Current Page  (page 4)");
    ASSERT_TRUE(user.IsVisible(CZELPrintDialog::IDC_COLOR_PRINTING));
    ASSERT_TRUE(user.IsVisible(CZELPrintDialog::IDC_DUPLEX_PRINTING));
    EXPECT_EQ(user.Text(CZELPrintDialog::IDC_DUPLEX_PRINTING), "Duplex Printing (Non-duplex printer)");
    EXPECT_EQ(user.Checked(CZELPrintDialog::IDC_DUPLEX_PRINTING), BST_CHECKED);
    const CRect radio = Placed(user, IDC_PRINT_SELECTION), colour = Placed(user, CZELPrintDialog::IDC_COLOR_PRINTING);
    EXPECT_EQ(colour.top, radio.top + 35);
    EXPECT_EQ(colour.right, radio.right + 15);
    EXPECT_EQ(Placed(user, CZELPrintDialog::IDC_DUPLEX_PRINTING).top, radio.top + 55);
    // The box starts checked from PrintColors; this click clears it, which is checked in Report
    // after printing.
    user.Click(CZELPrintDialog::IDC_COLOR_PRINTING);
  });
  EXPECT_FALSE(drawing.OnPrint(4, 4, true, nullptr)) << "only the current page: the viewer stays";
  EXPECT_FALSE(Report.PrintColors);
  // Page 4 is a front without a back: the fronts of both copies, then the
  // prompt, cancelled here.
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 4", "Page 4"}));
  EXPECT_EQ(RecordedMessageBoxes().size(), 2u);
}

TEST(PrintCommand, CopiesTextGivesTheCopiesAndThePrinterMakesOneOfEach) {
  const struct {
    const char* text;
    // Zero and an empty field both count as one copy.
    size_t sides;
  } cases[] = {{"3", 3}, {"0", 1}, {"", 1}};
  for (const auto& c : cases) {
    PerMemberReport();
    // The recorded jobs pile up over the passes, and each pass expects exactly one.
    RecordedPrintJobs().clear();
    CReportDrawing drawing;
    // Only the current page is printed, one side for each copy, so the number of sides in the job
    // equals the number of copies.
    ExpectPrintDialog({c.text, IDC_PRINT_SELECTION});
    drawing.OnPrint(4, 2, false, nullptr);
    ASSERT_EQ(RecordedPrintJobs().size(), 1u) << c.text;
    EXPECT_EQ(RecordedPrintJobs()[0].pages.size(), c.sides) << c.text;
  }
}

TEST(PrintCommand, RefusedPageRangeKeepsTheCopiesTyped) {
  PerMemberReport();
  CReportDrawing drawing;
  // Scripted directly rather than through ExpectPrintDialog, since this case clicks OK twice in
  // the same dialog.
  ExpectDialog(PRINTDLGORD, [](CHeadlessUser& user) {
    user.Type(IDC_PRINT_COPIES, "2");
    user.Click(IDC_PRINT_PAGES);
    user.Type(IDC_PRINT_FROM, "3");
    // The report has four pages, so a range up to 9 is refused.
    user.Type(IDC_PRINT_TO, "9");
    // The answer is prepared first because the click on OK brings up the box.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The dialog is still open after the refusal and must not have reset its copies.
    EXPECT_EQ(user.Text(IDC_PRINT_COPIES), "2");
    user.Type(IDC_PRINT_TO, "4");
    user.Click(IDOK);
  });
  // False because a range was printed, not the whole report.
  EXPECT_FALSE(drawing.OnPrint(4, 1, false, nullptr));
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 3", "Page 4", "Page 3", "Page 4"}));
}

TEST(PrintCommand, OnePageReportNeverPrintsDuplex) {
  StartShortReport();
  NewPage();
  AddLine({{"Only", LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300)}});
  WritePage(0);
  // Duplex is both offered and switched on, so only the page count can be what turns it off.
  Report.DuplexOffered = true;
  Report.BackSides = true;
  CReportDrawing drawing;
  ExpectPrintDialog({});
  EXPECT_TRUE(drawing.OnPrint(1, 1, false, nullptr));
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  // One side and no blank back, which a duplex job would have added.
  EXPECT_EQ(RecordedPrintJobs()[0].pages.size(), 1u);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST(PrintCommand, MarginsInsideThePrintersEdgeAreQuestioned) {
  PerMemberReport();
  Report.LeftMargin = 10;  // the headless printer cannot print the outer 25 units
  CReportDrawing drawing;
  ExpectPrintDialog({});
  // No to the question, then OK for the hint about where margins are set.
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  // Refusing ends the command before a job is started, and PrinterLeft is back at zero as after a
  // finished print.
  EXPECT_FALSE(drawing.OnPrint(4, 1, false, nullptr));
  EXPECT_TRUE(RecordedPrintJobs().empty());
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "One or more margins are set outside the printable area of the page.\n\nContinue anyway?");
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Margin Error");
  EXPECT_EQ(RecordedMessageBoxes()[1].text,
            "You can adjust your margins on the Page Settings tab of the File>Preferences dialog.");
  EXPECT_EQ(Report.PrinterLeft, 0);

  // Removes the boxes of the first half, so the count below covers the second print alone.
  RecordedMessageBoxes().clear();
  Report.LeftMargin = 75;
  // The left margin now clears the 25 units, so the right one alone has to raise the question.
  Report.RightMargin = 10;
  ExpectPrintDialog({});
  // Yes goes straight on to printing without the hint, hence a single box this time.
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(drawing.OnPrint(4, 1, false, nullptr));
  EXPECT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Report.PrinterLeft, 0) << "cleared after printing";
}

// A machine without a printer prints to a PDF file, as does anyone choosing
// the PDF entry; Cancel in the file dialog goes back to the print dialog.
// The file dialog opens in the working folder, which then follows the file;
// the status line says what the chosen entry does.
TEST(PrintCommand, PrintsToAPdfFileWithoutAPrinterOrWhenChosen) {
  // No printer at all, a printer passed over for the PDF entry, and no printer with the first file
  // dialog cancelled.
  const struct {
    bool printerInstalled;
    bool cancelFirst;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& c : cases) {
    PerMemberReport();
    RecordedPrintJobs().clear();
    // Replaces the shared list of installed printers before the dialog reads it in this pass.
    HeadlessPrinters() = c.printerInstalled ? std::vector<CString>{"Headless Printer"} : std::vector<CString>{};
    CReportDrawing drawing;
    const CString folder = MakeTempFolder("print_to_file");
    const CString working = MakeTempFolder("working");
    WorkingDir = working;
    // Capturing by reference works here because OnPrint runs the dialog while the locals of this
    // pass still exist.
    ExpectDialog(PRINTDLGORD, [&](CHeadlessUser& user) {
      std::vector<CString> offered(user.Items(IDC_PRINT_PRINTER));
      std::vector<CString> expected;
      if (c.printerInstalled) expected.push_back("Headless Printer");
      expected.push_back(kPdfFilePrinter);
      EXPECT_EQ(offered, expected);
      // An installed printer is preselected; the PDF entry comes up by itself only when it stands
      // alone.
      EXPECT_EQ(user.Text(IDC_PRINT_PRINTER), c.printerInstalled ? "Headless Printer" : kPdfFilePrinter);
      EXPECT_EQ(user.Text(IDC_PRINT_STATUS), c.printerInstalled ? "Ready" : "Writes the pages to a PDF file");
      if (c.printerInstalled) user.Choose(IDC_PRINT_PRINTER, kPdfFilePrinter);
      // The status follows the choice at once, before OK is clicked.
      EXPECT_EQ(user.Text(IDC_PRINT_STATUS), "Writes the pages to a PDF file");
      if (c.cancelFirst) {
        // Returning false is the user's Cancel. This script serves the first OK only; the next
        // click needs the one registered below.
        ExpectFileDialog([](FileDialogRequest&) { return false; });
        user.Click(IDOK);
        EXPECT_TRUE(user.IsVisible(IDOK)) << "still asking";
      }
      ExpectFileDialog([&](FileDialogRequest& request) {
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.title, "Print to File");
        EXPECT_EQ(request.defaultExtension, "pdf");
        EXPECT_EQ(request.filters.size(), 1u);
        EXPECT_EQ(request.initialFolder, working);
        // The name is given without an extension; the default extension makes it roster.pdf, as
        // the recorded job shows.
        request.chosen = {JoinPath(folder, "roster")};
        return true;
      });
      user.Click(IDOK);
    });
    EXPECT_TRUE(drawing.OnPrint(4, 1, false, nullptr));
    ASSERT_EQ(RecordedPrintJobs().size(), 1u);
    EXPECT_EQ(RecordedPrintJobs()[0].printer, JoinPath(folder, "roster.pdf")) << "the PDF's path";
    EXPECT_EQ(Sides(RecordedPrintJobs()[0]), (Strings{"Page 1", "Page 2", "Page 3", "Page 4"}));
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    // The working folder has moved from where the dialog opened to where the file was saved.
    EXPECT_EQ(WorkingDir, folder);
  }
  // A global too: left alone, it would send later tests to this temporary folder.
  WorkingDir.Empty();
}

}  // namespace
