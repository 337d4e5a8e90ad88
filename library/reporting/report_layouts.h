// The report being built: its state, its headings and the page in progress.
// Every report of both programs is laid out through these five globals; the
// page record is also the record of the page file "report.tmp", so its layout
// is fixed byte for byte (32-bit little-endian integers, natural alignment).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/window.h"

constexpr int REPORT_PAGE_LINES = 100;  // lines a page holds
constexpr int REPORT_LINE_CHARS = 600;  // bytes of one line's text
constexpr int REPORT_LINE_CODES = 200;  // layout codes of one line
constexpr int REPORT_FONTS = 10;
constexpr int PAGE_ADDRESSEES = 8;

// Report fonts by role (the font digit of a layout code).
constexpr int BODY_FONT = 0;       // body text, blank lines, the unit of LinesOnPage's reserve
constexpr int HEADING_FONT = 1;    // date and page line, "(cont)" line
constexpr int COLUMN_FONT = 2;     // main column-header line
constexpr int SUBTITLE_FONT = 3;   // subtitle and group headings
constexpr int TITLE_FONT = 4;      // title
constexpr int LABEL_FONT = 5;      // mailing labels and envelopes
constexpr int UPPER_COLUMN_FONT = 8;  // upper column-header lines
constexpr int FIXED_FONT = 9;      // text the viewer never squeezes

// Output modes of the viewer while it writes pages.
constexpr int OUTPUT_SCREEN = 0, OUTPUT_TEXT = 1, OUTPUT_RTF = 2, OUTPUT_HTML = 3, OUTPUT_PDF = 4;
// The viewer closed for a ScoutNET file, which the caller writes.
constexpr int OUTPUT_SCOUTNET = 5;

struct CURRENT_REPORT {
  char Name[600];          // first title printed, or "Mailing Labels"; names saved and mailed files
  char FilePath[260];      // the page file
  char OutputFolder[260];  // of saved and mailed files
  char OutputName[260];    // base name of saved files; per-member builders put their report code here
  char OutputFile[260];    // file the viewer is writing
  char Legend[100];        // note after the date on the first page's heading line
  char ProductName[100];
  char DocumentTitle[100];  // print job and saved files
  int32_t Orientation;      // 1 portrait, 2 landscape
  int32_t PagesWritten;
  int32_t PageNumber;    // printed number of the current page
  int32_t PhysicalPage;  // odd: front side of a sheet
  bool BackSides;        // some page with data lies on an even physical page
  bool LabelReport;
  bool EnvelopeReport;
  int32_t LinesPerLabel;
  int32_t LabelsPlaced;
  int32_t FirstLabel;  // chosen in the label start dialog
  bool Aborted;
  bool CheckHeight;  // break pages by height (not for labels)
  bool NumberPages;
  int32_t OutputMode;  // OUTPUT_...
  bool PerMember;      // each member's pages can be mailed to that member
  bool MailRequested;
  bool ScoutNetFile;  // can also be saved as a ScoutNET file
  bool VerticalHeadings;
  int32_t WidestLine;  // of all written pages, in units
  bool FitToPage;
  bool HasData;  // some page with data was written
  bool Printed;  // printed (not saved or mailed), for builders after the viewer closes
  WINDOWPLACEMENT Placement;  // of the viewer window
  int32_t RestorePlacement;
  BOOL PrintColors;
  BOOL DuplexOffered;
  int32_t TwoPassDuplex;  // the printer cannot print both sides
  int32_t ButtonImages;
  int32_t InitialZoom;
  int32_t PageWidth, PageHeight;
  int32_t LeftMargin, TopMargin, RightMargin, BottomMargin;
  int32_t PrinterLeft, PrinterTop;  // set by the viewer while printing
  int32_t LabelsAcross, LabelsDown, LabelWidth, LabelHeight;
  int32_t LineSpacing;  // added to every line height (negative: more room)
  bool TurnedSpacing;   // add the spacing once more to lines with turned text
  LOGFONT Font[REPORT_FONTS];
  int32_t FontSize[REPORT_FONTS];  // tenths of a point
  COLORREF FontColor[REPORT_FONTS];
  COLORREF Background;  // of the viewer around the sheet
  int32_t Reserved;
};
static_assert(sizeof(CURRENT_REPORT) == 2804);
static_assert(offsetof(CURRENT_REPORT, Orientation) == 1940);
static_assert(offsetof(CURRENT_REPORT, Placement) == 1992);
static_assert(offsetof(CURRENT_REPORT, Font) == 2116);

struct REPORT_HEADER {
  char Title[600];
  char Continued[600];  // printed as "%s (cont)"
  char Subtitle[600];
  char Group[600];
  char Date[600];  // of the heading line, mm/dd/yy; empty for envelopes
  char Reserved1[450];
  char Letterhead[4][80];
  char Reserved2[82];
  int32_t TitleBlanks;  // blank lines after each heading
  int32_t ContinuedBlanks;
  int32_t SubtitleBlanks;
  int32_t GroupBlanks;
  int32_t TitleFont;
  int32_t Reserved3;
  int32_t SubtitleFont;
  int32_t GroupFont;
  bool PrintLetterhead;  // at the top of each section's first page
  bool TitleOnce;
  bool ContinuedOnce;
  bool SubtitleUntilData;
  bool GroupUntilData;
  int32_t SubtitleLine;  // line index at which each was last printed
  int32_t GroupLine;
  int32_t ColumnLine;
  int32_t GroupContinues;  // from the previous page
};
static_assert(sizeof(REPORT_HEADER) == 3908);
static_assert(offsetof(REPORT_HEADER, TitleBlanks) == 3852);
static_assert(offsetof(REPORT_HEADER, SubtitleLine) == 3892);

struct COLUMN_LINE {
  char Text[REPORT_LINE_CHARS];
  int32_t Codes[REPORT_LINE_CODES];
};

struct COLUMN_HEADER {
  COLUMN_LINE Main;    // printed lowest
  COLUMN_LINE Upper;   // first upper line; its codes serve both upper lines
  COLUMN_LINE Upper2;  // second upper line
  int32_t Blanks;      // blank lines after the headers and the group heading
  bool UntilData;
};
static_assert(sizeof(COLUMN_HEADER) == 4208);
static_assert(offsetof(COLUMN_HEADER, Upper) == 1400);
static_assert(offsetof(COLUMN_HEADER, Blanks) == 4200);

constexpr int TABLE_COLUMNS = 80;

struct TABLE_HEADER {
  char Heading[TABLE_COLUMNS][50];
  char RowHeading[200];
  int32_t Align[TABLE_COLUMNS];
  int32_t Rule[TABLE_COLUMNS];  // thickness of the rule after each column
  int32_t RowLabelWidth;
  int32_t Width[TABLE_COLUMNS];  // units
  int32_t Columns;
  bool Vertical;  // one character per heading line
  bool Enclose;
};
static_assert(sizeof(TABLE_HEADER) == 5172);
static_assert(offsetof(TABLE_HEADER, Align) == 4200);
static_assert(offsetof(TABLE_HEADER, Columns) == 5164);

struct REPORT_PAGE {
  char Legend[100];
  char Member[50];  // whose section begins on this page
  char Addressee[PAGE_ADDRESSEES][50];
  char Email[PAGE_ADDRESSEES][60];
  int32_t Addressees;
  char Text[REPORT_PAGE_LINES][REPORT_LINE_CHARS];
  int32_t Codes[REPORT_PAGE_LINES][REPORT_LINE_CODES];
  int32_t Lines;
  int32_t Widest;     // units, at least the printable width
  int32_t Height;     // used, in units (positive)
  int32_t FirstData;  // lines before it are headings
  int32_t DataEnd;    // line count after the last data block
  bool HasData;
  bool HeadingLine;    // the first line is the date and page line
  bool BeginsSection;  // first page of the report or of a member
  int32_t PhysicalPage;
  bool Started;
  bool Kept;  // written though it holds no data
};
static_assert(sizeof(REPORT_PAGE) == 141068);
static_assert(offsetof(REPORT_PAGE, Member) == 100);
static_assert(offsetof(REPORT_PAGE, Addressee) == 150);
static_assert(offsetof(REPORT_PAGE, Email) == 550);
static_assert(offsetof(REPORT_PAGE, Addressees) == 1032);
static_assert(offsetof(REPORT_PAGE, Text) == 1036);
static_assert(offsetof(REPORT_PAGE, Codes) == 61036);
static_assert(offsetof(REPORT_PAGE, Lines) == 141036);
static_assert(offsetof(REPORT_PAGE, Widest) == 141040);
static_assert(offsetof(REPORT_PAGE, Height) == 141044);
static_assert(offsetof(REPORT_PAGE, FirstData) == 141048);
static_assert(offsetof(REPORT_PAGE, DataEnd) == 141052);
static_assert(offsetof(REPORT_PAGE, HasData) == 141056);
static_assert(offsetof(REPORT_PAGE, HeadingLine) == 141057);
static_assert(offsetof(REPORT_PAGE, BeginsSection) == 141058);
static_assert(offsetof(REPORT_PAGE, PhysicalPage) == 141060);
static_assert(offsetof(REPORT_PAGE, Started) == 141064);
static_assert(offsetof(REPORT_PAGE, Kept) == 141065);

constexpr long PAGE_RECORD_SIZE = sizeof(REPORT_PAGE);

// The report being built; one per process, one report at a time.
extern CURRENT_REPORT Report;
extern REPORT_HEADER Header;
extern REPORT_PAGE Page;
extern TABLE_HEADER Table;
extern COLUMN_HEADER Column;
