#include "library/reporting/page_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/label_start.h"
#include "library/reporting/labels.h"
#include "library/reporting/page_choices.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"
#include "library/reporting/tables.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

CCmdTarget Cursor;
bool Waiting = false;

void ShowWaitCursor(bool on) {
  if (on == Waiting) return;
  Waiting = on;
  if (on)
    Cursor.BeginWaitCursor();
  else
    Cursor.EndWaitCursor();
}

template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// The page file is read back from disk: a flag byte other than 0 or 1 (a
// damaged file) counts as set instead of being an invalid bool.
void NormaliseFlags(REPORT_PAGE& page) {
  for (bool* flag : {&page.HasData, &page.HeadingLine, &page.BeginsSection, &page.Started, &page.Kept}) {
    unsigned char byte;
    std::memcpy(&byte, flag, 1);
    *flag = byte != 0;
  }
}

// The file a report writes, open from InitializeReport until the report is
// finished: opening and closing it for every page cost more than the writes.
// Each report empties it first, so no page of an earlier report is ever read
// as one of this report, not even of one that never finished.
int PageFd = -1;
int64_t PageFileEnd = 0;  // bytes of the whole pages written

constexpr const char* kWriteFailed =
    "Unable to write report file. Your hard drive may be full.\n\nIf you a generating a report for a large number "
    "of members, try regenerating the report with fewer members.";

// Cuts what an earlier report left beyond the pages written, so that neither
// a stale page nor a half-written one is read as part of this report.
bool CutToWrittenPages() {
  struct stat status;
  if (::fstat(PageFd, &status) != 0) return false;
  return !S_ISREG(status.st_mode) || status.st_size == PageFileEnd || ::ftruncate(PageFd, PageFileEnd) == 0;
}

// A link planted in the page file's place is refused, never written through.
bool OpenPageFile(bool empty = false) {
  if (PageFd < 0)
    PageFd = OpenFileToWrite(Report.FilePath, O_RDWR | O_CREAT | (empty ? O_TRUNC : 0));
  return PageFd >= 0;
}

bool WriteAll(const char* bytes, size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t written = ::pwrite(PageFd, bytes, size, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written, size -= static_cast<size_t>(written), offset += written;
  }
  return true;
}

bool WritePage(int page) {
  const off_t offset = static_cast<off_t>(page) * PAGE_RECORD_SIZE;
  // Outside a report a page is written into the file as it stands, which is
  // then closed again.
  const bool outside = PageFd < 0;
  if (outside) {
    std::error_code error;
    PageFileEnd = static_cast<int64_t>(std::filesystem::file_size(Report.FilePath, error));
    if (error) PageFileEnd = 0;
  }
  // A page past the written ones leaves a gap that must read as zeros.
  bool ok = OpenPageFile() && (offset <= PageFileEnd || CutToWrittenPages());
  ok = ok && WriteAll(reinterpret_cast<const char*>(&Page), PAGE_RECORD_SIZE, offset);
  if (ok) PageFileEnd = std::max<int64_t>(PageFileEnd, offset + PAGE_RECORD_SIZE);
  if (ok && (!outside || ClosePageFile())) return true;
  ClosePageFile();
  AbortReport(kWriteFailed);
  return false;
}

// The page file as a CPageFileReading holds it open (nullptr: none does).
std::FILE* HeldForReading = nullptr;

std::FILE* OpenForReading() {
  std::FILE* file = OpenPlainFileStream(Report.FilePath);
  if (file) std::setvbuf(file, nullptr, _IONBF, 0);  // a second buffer would only copy the record
  return file;
}

bool ReadPage(int page) {
  std::FILE* file = HeldForReading ? HeldForReading : OpenForReading();
  if (!file) {
    AbortReport("Unable to open report file.");
    return false;
  }
  bool ok = std::fseek(file, static_cast<long>(page) * PAGE_RECORD_SIZE, SEEK_SET) == 0;
  ok = ok && std::fread(&Page, PAGE_RECORD_SIZE, 1, file) == 1;
  if (file != HeldForReading) std::fclose(file);
  NormaliseFlags(Page);
  if (!ok) AbortReport("Unable to read report file.");
  return ok;
}

}  // namespace

void AbortReport(CString text) {
  if (ReportAborted()) return;
  CString message;
  message.Format("%s\n\nReport Aborted", text);
  Error(message, "Report Error");
  Report.Aborted = true;
}

bool ReportAborted() { return Report.Aborted || DataFilesDamaged; }

bool InitializeReport(bool numberPages, int labelLines, int orientation) {
  // Cleared first, so that a failure of this report is reported even after
  // the last one was aborted.
  Report.Aborted = false;
  const CString folder = FileDir[0][0] ? CString(FileDir[0]) : ProgramFolder();
  CopyField(Report.FilePath, JoinPath(folder, "report.tmp"));
  if (PageFd >= 0) ::close(PageFd);
  PageFd = -1;
  PageFileEnd = 0;
  if (!OpenPageFile(true)) {
    AbortReport("Unable to create report file.");
    return false;
  }

  Page = REPORT_PAGE{};
  Page.BeginsSection = true;
  ResetTitle();
  ResetContinued();
  ResetSubtitle();
  ResetGroup();
  ResetColumns();
  ResetTable();

  CopyField(Header.Date, GetTodaysDate(true));
  Report.NumberPages = numberPages;
  Report.Orientation = orientation;
  Report.TurnedSpacing = true;

  if (labelLines != 0) {
    const int lines = std::abs(labelLines);
    if (!CheckLabelSettings(lines)) {
      Message("Data will not fit on current label size.  Either select larger labels or a smaller font and try "
              "again.",
              "Label Size");
      ClosePageFile();
      return false;
    }
    Report.LabelReport = true;
    Report.LinesPerLabel = lines;
    Report.LabelsPlaced = 0;  // the sheet starts at its first label
    Report.CheckHeight = false;
  } else {
    Report.CheckHeight = true;
  }
  if (Report.LabelReport) {
    CopyField(Report.Name, "Mailing Labels");
    // The page is begun first: the blank labels of a partly used sheet go on it.
    StartPage(0, true);
    if (Report.LabelsAcross > 1) {
      CLabelStart start(Report.LabelsDown, Report.LabelsAcross, labelLines < 0, nullptr);
      if (start.DoModal() != IDOK) {
        ClosePageFile();
        return false;
      }
    }
  }
  ShowWaitCursor(true);
  return true;
}

bool CheckLabelSettings(int lines) {
  const int h = -Report.Font[LABEL_FONT].lfHeight;
  const int s = Report.LineSpacing;
  return (h - s) * (lines - 1) + h < Report.LabelHeight;
}

bool ReportFile(int mode, int page) { return mode == 1 ? WritePage(page) : ReadPage(page); }

// Without the file every read opens it again, and reports why it cannot.
CPageFileReading::CPageFileReading() {
  if (HeldForReading) return;
  HeldForReading = OpenForReading();
  opened_ = HeldForReading != nullptr;
}

CPageFileReading::~CPageFileReading() {
  if (!opened_) return;
  std::fclose(HeldForReading);
  HeldForReading = nullptr;
}

bool ClosePageFile() {
  if (PageFd < 0) return true;
  const bool ok = CutToWrittenPages();
  const bool closed = ::close(PageFd) == 0;
  PageFd = -1;
  return ok && closed;
}

namespace {

// A heading shown only until data follows it is dropped once data lines
// follow the line where it was last printed.
bool DataFollowed(int printedLine) { return Page.HasData && Page.DataEnd > printedLine; }

}  // namespace

void KeepPage() { Page.Kept = true; }

bool EndPage() {
  if ((Page.HasData || Page.Kept) && !ReportAborted()) {
    // A kept page alone does not make the report one with data; without data
    // it is drawn whole.
    Report.HasData = Report.HasData || Page.HasData;
    if (!Page.HasData) Page.DataEnd = Page.Lines;
    if (Page.PhysicalPage % 2 == 0) Report.BackSides = true;
    Report.WidestLine = std::max(Report.WidestLine, Page.Widest);
    if (!ReportFile(1, Report.PagesWritten - 1)) return false;
  } else if (Page.Started || Report.LabelReport) {
    // Not kept: the next page takes its record. A label page is counted
    // when it begins, though it is never marked as started.
    --Report.PagesWritten;
  }
  if (Header.SubtitleUntilData && DataFollowed(Header.SubtitleLine)) {
    if (Header.TitleBlanks == 0) Header.TitleBlanks = Header.SubtitleBlanks;
    ResetSubtitle();
  }
  if (Header.GroupUntilData && DataFollowed(Header.GroupLine)) {
    if (Header.TitleBlanks == 0) Header.TitleBlanks = Header.GroupBlanks;
    ResetGroup();
  }
  if (Header.Group[0]) Header.GroupContinues = DataFollowed(Header.GroupLine);
  if (Column.UntilData && DataFollowed(Header.ColumnLine)) ResetColumns();
  Page = REPORT_PAGE{};
  return true;
}

bool EndReport(bool showMessage) {
  ShowWaitCursor(false);
  if (Report.LabelReport) {
    char empty[LABEL_LINES][LABEL_LINE_CHARS] = {};
    PrintLabel(empty, true, true, false);
  }
  // A started page without data is dropped, so it is not counted either;
  // so is the empty page begun after a full label sheet.
  if (Page.HasData || Page.Started || Report.LabelReport) EndPage();
  if (!ClosePageFile()) AbortReport(kWriteFailed);
  if (!Report.HasData) {
    if (showMessage) Message("No data qualifies for this report.", "Info");
    return false;
  }
  return !ReportAborted();
}

namespace {

void SetDefaultFont(int font, int tenths, bool bold, bool underline) {
  LOGFONT& lf = Report.Font[font];
  lf = LOGFONT{};
  lf.lfHeight = ReportFontHeight(tenths);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = underline;
  CopyField(lf.lfFaceName, "Arial");
  Report.FontSize[font] = tenths;
}

}  // namespace

bool StartDefaultReport(int landscape, int labelLines, int labelStock) {
  Page = REPORT_PAGE{};
  Header = REPORT_HEADER{};
  Report = CURRENT_REPORT{};
  CopyField(Report.ProductName, "Report");
  CopyField(Report.DocumentTitle, "Report");
  if (CWnd* main = AfxGetMainWnd()) main->GetWindowPlacement(&Report.Placement);
  Report.Placement.showCmd = SW_SHOWMAXIMIZED;
  Report.RestorePlacement = 1;
  Report.InitialZoom = -3;
  Report.PageWidth = landscape ? 1100 : 850;
  Report.PageHeight = landscape ? 850 : 1100;
  if (labelLines == 0) {
    Report.LeftMargin = 75, Report.TopMargin = 25, Report.RightMargin = 55, Report.BottomMargin = 55;
  } else {
    Report.LeftMargin = 50, Report.TopMargin = 55, Report.RightMargin = 50, Report.BottomMargin = 50;
    if (const LABEL_STOCK* s = FindLabelStock(labelStock)) {
      Report.LabelsAcross = s->across, Report.LabelsDown = s->down;
      Report.LabelWidth = s->width, Report.LabelHeight = s->height;
    }
  }
  Report.LineSpacing = -3;
  SetDefaultFont(TITLE_FONT, 160, true, false);
  SetDefaultFont(SUBTITLE_FONT, 120, true, false);
  SetDefaultFont(COLUMN_FONT, 100, true, true);
  SetDefaultFont(HEADING_FONT, 100, true, false);
  SetDefaultFont(UPPER_COLUMN_FONT, 100, true, false);
  for (int font : {BODY_FONT, LABEL_FONT, FIXED_FONT})
    SetDefaultFont(font, 100, false, false);
  Report.Background = RGB(0, 128, 128);
  return InitializeReport(true, labelLines, landscape ? 2 : 1);
}
