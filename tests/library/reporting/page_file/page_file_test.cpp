// The page file: records laid out byte for byte, pages kept only with data,
// and every failure reported once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/support/small_disk.h"

namespace {

using namespace report_test;

int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

void PutInt(std::string& bytes, size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); }

TEST(PageFile, AbortReportShowsOnlyTheFirstFailure) {
  Report.Aborted = false;
  QueueMessageBoxAnswer(IDOK);
  AbortReport("Unable to write page file");
  AbortReport("second failure");
  EXPECT_TRUE(ReportAborted());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Report Error: Unable to write page file\n\nReport Aborted"});
  Report.Aborted = false;
}

TEST(PageFile, WrittenPagesLieAtTheirOffsets) {
  StartShortReport();
  StartPage(0, true);
  std::snprintf(Page.Member, sizeof Page.Member, "Avery Cole");
  AddBodyLines(1, 20);
  ASSERT_TRUE(EndReport(true));
  const std::string bytes = ReadBytes(Report.FilePath);
  ASSERT_EQ(bytes.size(), 2u * 141068);
  const size_t second = 141068;
  EXPECT_EQ(std::string(bytes.data() + 100), "Avery Cole");
  EXPECT_EQ(std::string(bytes.data() + second + 1036), "11/14/23\t(Page 2)");
  EXPECT_EQ(IntAt(bytes, second + 61036), -1500);
  EXPECT_EQ(IntAt(bytes, second + 61036 + 4), -11220);
  EXPECT_EQ(std::string(bytes.data() + second + 1036 + 2 * 600), "Member 16\t160");
  EXPECT_EQ(IntAt(bytes, second + 141036), 2 + 5);  // lines
  EXPECT_EQ(IntAt(bytes, second + 141040), 720);    // widest
  EXPECT_EQ(IntAt(bytes, second + 141044), 7 * 17);  // height
  EXPECT_EQ(IntAt(bytes, second + 141048), 2);       // first data line
  EXPECT_EQ(IntAt(bytes, second + 141052), 7);       // lines after the last data
  EXPECT_EQ(bytes[second + 141056], 1);              // holds data
  EXPECT_EQ(bytes[second + 141057], 1);              // heading line
  EXPECT_EQ(bytes[second + 141058], 0);              // no new section
  EXPECT_EQ(IntAt(bytes, second + 141060), 2);       // physical page
  EXPECT_EQ(bytes[second + 141064], 1);              // started
  EXPECT_EQ(bytes[141058], 1) << "the first page begins a section";
}

TEST(PageFile, RecordsBuiltByHandAreReadBack) {
  StartShortReport();
  std::string bytes(2 * 141068, '\0');
  const size_t second = 141068;
  std::memcpy(bytes.data() + second, "Expired", 8);
  std::memcpy(bytes.data() + second + 150 + 50, "Parent Two", 11);
  std::memcpy(bytes.data() + second + 550 + 60, "two@example.org", 16);
  PutInt(bytes, second + 1032, 2);
  std::memcpy(bytes.data() + second + 1036 + 600, "Den\t4", 6);
  PutInt(bytes, second + 61036 + 800, -400);
  PutInt(bytes, second + 61036 + 804, 5);
  PutInt(bytes, second + 141036, 2);
  PutInt(bytes, second + 141060, 7);
  ASSERT_TRUE(WriteBytes(Report.FilePath, bytes));
  ASSERT_TRUE(ReportFile(0, 1));
  EXPECT_STREQ(Page.Legend, "Expired");
  EXPECT_STREQ(Page.Addressee[1], "Parent Two");
  EXPECT_STREQ(Page.Email[1], "two@example.org");
  EXPECT_EQ(Page.Addressees, 2);
  EXPECT_STREQ(Page.Text[1], "Den\t4");
  EXPECT_EQ(Page.Codes[1][1], 5);
  EXPECT_EQ(Page.Lines, 2);
  EXPECT_EQ(Page.PhysicalPage, 7);
  EXPECT_EQ(DumpPageFile(Report.FilePath).substr(0, 8), "2 pages\n");
}

TEST(PageFile, AReportWithoutDataWritesNoPage) {
  StartShortReport();
  std::snprintf(Header.Title, sizeof Header.Title, "Empty");
  StartPage(0, true);
  BlankLine(3);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(EndReport(true));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
  EXPECT_EQ(ReadBytes(Report.FilePath).size(), 0u);
}

// A kept page is written without data; a report of kept pages alone still
// has no data.
TEST(PageFile, AKeptPageIsWrittenButIsNoDataOfItsOwn) {
  for (const bool withData : {true, false}) {
    SCOPED_TRACE(withData);
    StartShortReport();
    std::snprintf(Header.Title, sizeof Header.Title, "Kept");
    StartPage(0, true);
    KeepPage();
    FormFeed(1, false, false);
    if (withData) AddBodyLines(1, 3);
    if (!withData) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(EndReport(true), withData);
    const std::string bytes = ReadBytes(Report.FilePath);
    ASSERT_EQ(bytes.size(), (withData ? 2u : 1u) * 141068);
    EXPECT_EQ(std::string(bytes.data() + 1036 + 600), "Kept");
    EXPECT_EQ(bytes[141056], 0);  // no data
    EXPECT_EQ(bytes[141065], 1);  // kept
    EXPECT_EQ(IntAt(bytes, 141052), IntAt(bytes, 141036)) << "drawn to its last line";
    EXPECT_EQ(MessageBoxLines().size(), withData ? 0u : 1u);
  }
}

TEST(PageFile, AnEmptyPageAtTheEndIsNeitherWrittenNorCounted) {
  StartShortReport();
  StartPage(0, true);
  AddBodyLines(1, 3);
  FormFeed(1, false, false);
  EXPECT_TRUE(EndReport(false));
  EXPECT_EQ(Report.PagesWritten, 1);
  EXPECT_EQ(ReadBytes(Report.FilePath).size(), 141068u);
}

// The file of an earlier, longer report is written over, not emptied first:
// none of its bytes may remain in the pages or past them.
TEST(PageFile, AnEarlierReportLeavesNothingBehind) {
  StartShortReport();
  ASSERT_TRUE(WriteBytes(Report.FilePath, std::string(3 * 141068, '\x7f')));
  StartShortReport();
  StartPage(0, true);
  AddBodyLines(1, 3);
  ASSERT_TRUE(EndReport(true));
  const std::string bytes = ReadBytes(Report.FilePath);
  ASSERT_EQ(bytes.size(), 141068u);
  EXPECT_EQ(IntAt(bytes, 141036), 2 + 3);  // lines
  EXPECT_EQ(bytes.find('\x7f'), std::string::npos);
}

TEST(PageFile, AFullDiskStopsTheReportWithOneMessage) {
  CSmallDisk disk("full-report", 1 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  StartShortReport();
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", disk.Folder().GetString());
  ASSERT_TRUE(InitializeReport(true, 0, 1));
  ASSERT_TRUE(disk.Fill());
  StartPage(0, true);
  QueueMessageBoxAnswer(IDOK);
  AddBodyLines(1, 60);
  EXPECT_FALSE(EndReport(true));
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Report Error: Unable to write report file. Your hard drive may be full.\n\nIf you "
                                     "a generating a report for a large number of members, try regenerating the "
                                     "report with fewer members.\n\nReport Aborted"});
  FileDir[0][0] = 0;
}

// A link planted in the page file's place is refused: the file it points to
// is neither emptied nor written.
TEST(PageFile, APlantedLinkIsNeverWrittenThrough) {
  const CString folder = MakeTempFolder("planted");
  const CString elsewhere = JoinPath(MakeTempFolder("planted-target"), "precious.txt");
  ASSERT_TRUE(WriteBytes(elsewhere, "precious"));
  std::filesystem::create_symlink(elsewhere.GetString(), JoinPath(folder, "report.tmp").GetString());
  StartShortReport();
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", folder.GetString());
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(InitializeReport(true, 0, 1));
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Report Error: Unable to create report file.\n\nReport Aborted"});
  EXPECT_EQ(ReadBytes(elsewhere), "precious");
  FileDir[0][0] = 0;
}

// A new report starts on an empty page file: an earlier report's pages are
// gone before the first page of this one, so one that never finishes
// leaves none of them behind its own.
TEST(PageFile, ANewReportStartsOnAnEmptyFile) {
  StartShortReport();
  ASSERT_TRUE(WriteBytes(Report.FilePath, std::string(3 * 141068, '\x7f')));
  StartShortReport();
  EXPECT_EQ(ReadBytes(Report.FilePath).size(), 0u);
  StartPage(0, true);
  AddBodyLines(1, 3);
  ASSERT_TRUE(EndReport(true));
}

TEST(PageFile, AFolderThatCannotHoldTheFileStopsAtOnce) {
  StartShortReport();
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", JoinPath(TestHome(), "missing/folder").GetString());
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(InitializeReport(true, 0, 1));
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Report Error: Unable to create report file.\n\nReport Aborted"});
  FileDir[0][0] = 0;
}

TEST(PageFile, ReadingPastTheLastPageIsReported) {
  StartShortReport();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ReportFile(0, 3));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Report Error: Unable to read report file.\n\nReport Aborted"});
}

TEST(PageFile, AHeldFileReadsWhatIsWrittenAndIsLetGoByItsOwnHolderOnly) {
  StartShortReport();
  std::string bytes(2 * 141068, '\0');
  std::memcpy(bytes.data() + 141068, "Second", 7);
  ASSERT_TRUE(WriteBytes(Report.FilePath, bytes));
  {
    CPageFileReading outer;
    {
      CPageFileReading inner;
      ASSERT_TRUE(ReportFile(0, 1));
      EXPECT_STREQ(Page.Legend, "Second");
    }
    // Written in place while held: the held file reads the new record.
    std::memcpy(bytes.data(), "First", 6);
    ASSERT_TRUE(WriteBytes(Report.FilePath, bytes));
    ASSERT_TRUE(ReportFile(0, 0)) << "the inner holder left the outer one's file open";
    EXPECT_STREQ(Page.Legend, "First");
  }
  // Let go: a removed file is missed at the next read, not read from the old one.
  std::filesystem::remove(Report.FilePath);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ReportFile(0, 0));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Report Error: Unable to open report file.\n\nReport Aborted"});
}

TEST(PageFile, LabelsMustHoldTheirLines) {
  // 10-point label font: 14 units a line, 17 with the spacing; stock 80 labels are 50 units high,
  // room for 3 lines (17 + 17 + 14) but not for 4.
  struct Case {
    int lines;
    bool fits;
  };
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    SetTestClock(1700000000);
    if (!c.fits) QueueMessageBoxAnswer(IDOK);
    else report_test::AcceptLabelStart();
    EXPECT_EQ(StartDefaultReport(0, c.lines, 80), c.fits) << c.lines;
    if (c.fits) {
      EXPECT_TRUE(Report.LabelReport);
      EXPECT_FALSE(Report.CheckHeight);
      EXPECT_STREQ(Report.Name, "Mailing Labels");
    } else {
      EXPECT_EQ(MessageBoxLines(),
                std::vector<std::string>{"Label Size: Data will not fit on current label size.  Either select larger "
                                         "labels or a smaller font and try again."});
    }
  }
}

}  // namespace
