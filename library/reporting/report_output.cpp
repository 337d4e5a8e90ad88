// Saved reports: the page walk of CReportDrawing in an output mode writes
// each field to a text, RTF, HTML or PDF file instead of drawing it.
// Member texts are escaped for RTF and HTML; HTML declares windows-1252,
// the bytes the texts are kept in.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_file.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_output.h"
#include "library/reporting/report_text.h"
#include "library/reporting/report_units.h"
#include "platform/files.h"
#include "platform/path_text.h"

namespace {

// Indexed by output mode, so the order must follow OUTPUT_SCREEN to OUTPUT_PDF; the screen's entry
// is empty, and a mode above OUTPUT_PDF has no entry here.
const char* const kExtensions[] = {"", ".txt", ".rtf", ".html", ".pdf"};

// Units as "%d.%02d" inches.
CString Inches(int units) {
  CString text;
  // The sign is written apart because integer division loses it below one inch: -50 gives 0 and
  // 50, so without it the text would be "0.50" instead of "-0.50".
  text.Format("%s%d.%02d", units < 0 ? "-" : "", std::abs(units) / 100, std::abs(units) % 100);
  return text;
}

// 1440 twips make an inch and 100 units make an inch, so a page 850 units wide gives 12240.
int Twips(int units) { return units * 1440 / 100; }

// Never less than the printable width, so the ratio of printable width to this one can shrink a
// report but not enlarge it.
int Widest() { return std::max<int>(Report.WidestLine, GetPageWidth(100, true)); }

// Percent that fonts are scaled by for a wide report written to fit the page.
int FitPercent() {
  if (!Report.FitToPage) return 100;
  // With 750 printable units and a widest line of 1000 the ratio is 75, which is raised to 80:
  // fonts stop shrinking there, while tab spacing and PDF positions go on following the true
  // ratio.
  return std::max(80, std::min(100, GetPageWidth(100, true) * 100 / Widest()));
}

// RTF and HTML set their tab spacing narrower for a report fitted to the page.
int TabWidth(int width) {
  // PDF widths stay as they are because PdfX scales the finished position; scaling here too would
  // shrink them twice.
  if (!Report.FitToPage || Report.OutputMode == OUTPUT_PDF) return width;
  return static_cast<int>(static_cast<long long>(width) * GetPageWidth(100, true) / Widest());
}

// Tenths of a millimetre: 100 units are one inch and give 254. The product is taken in 64 bits so
// that it cannot overflow.
int PdfLength(int units) { return static_cast<int>(static_cast<long long>(units) * 254 / 100); }

int PdfX(int units) {
  // Scales across the page whether or not FitToPage is set. With 750 printable and 1000 widest, x
  // = 400 becomes 1016 and then 762; when both widths are equal nothing changes.
  return static_cast<int>(static_cast<long long>(GetPageWidth(100, true)) * PdfLength(units) / Widest());
}

// The result is not looked at here; a failed write stays marked on the stream until
// CloseReportFile tests it.
void WriteFile(FILE* file, const CString& text) { std::fwrite(text.GetString(), 1, text.GetLength(), file); }

// The room a text takes before it in its field, by its alignment.
int AlignmentOffset(int subKind, int width, int font, const char* text) {
  if (subKind == TEXT_LEFT) return 0;
  // Measured only when the text is not left aligned. A text wider than its field gets offset 0
  // below, so it starts at the field's left edge and runs over on the right.
  const int drawn = ReportTextWidth(font, text, static_cast<int>(std::strlen(text)));
  switch (subKind) {
    // Leaves two characters of room before the next column, which the flush kind does not. In a
    // field of 200 a text of 80 is put at 120 when flush and at 60 when centred.
    case TEXT_RIGHT: return std::max(0, width - CharsToInches(2) - drawn);
    case TEXT_RIGHT_FLUSH: return std::max(0, width - drawn);
    case TEXT_CENTER: return std::max(0, (width - drawn) / 2);
    default: return 0;
  }
}

}  // namespace

CString RtfText(const char* text) {
  CString out;
  // Read as unsigned bytes: a signed char above 127 would be negative, miss the test for hex
  // escapes and reach the file raw. Byte 0xE9 is written as \'e9.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == '\\' || *p == '{' || *p == '}') {
      out += '\\';
      out += static_cast<char>(*p);
    } else if (*p > 127) {
      CString hex;
      hex.Format("\\'%02x", *p);
      out += hex;
    } else {
      out += static_cast<char>(*p);
    }
  }
  return out;
}

// The single quote is not escaped, so an attribute holding this text must be put in double quotes.
// The ampersands added here are not escaped again, because the loop reads the source and not the
// output.
CString HtmlText(const char* text) {
  CString out;
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += *p;
    }
  }
  return out;
}

CString TextField(const char* text, int subKind, int chars, bool cut) {
  int length = static_cast<int>(std::strlen(text));
  // Without cut a text longer than the field is written whole and pushes the rest of the line to
  // the right.
  if (cut) length = std::min(length, chars);
  int lead = 0;
  if (subKind == TEXT_CENTER) lead = (chars - length) / 2;
  else if (subKind == TEXT_RIGHT) lead = chars - length - 1;
  else if (subKind == TEXT_RIGHT_FLUSH) lead = chars - length;
  lead = std::max(0, lead);
  CString out;
  // Pads to exactly chars columns when the text fits. For "abc" in 10 columns, TEXT_RIGHT gives
  // lead 6 and then "abc" padded to 4, leaving one blank as a gap; TEXT_RIGHT_FLUSH gives lead 7
  // and no gap.
  out.Format("%*s%-*.*s", lead, "", std::max(0, chars - lead), length, text);
  return out;
}

CString SavedFileName(const char* base, const char* member, int mode) {
  CString name;
  if (member) {
    CString who = member;
    // "Smith, John" becomes "Smith John", so the only dot this branch adds is the extension's.
    who.Remove(',');
    who.Remove('.');
    name.Format("%s %s%s", base, who.GetString(), kExtensions[mode]);
  } else {
    // A base name with a dot anywhere in it counts as already having its extension.
    name.Format("%s%s", base, std::strchr(base, '.') ? "" : kExtensions[mode]);
  }
  char clean[520];
  std::snprintf(clean, sizeof clean, "%s", name.GetString());
  CleanFileName(clean, false);
  // A member's name is text; the file is named in the file system's UTF-8.
  return PathFromText(clean);
}

bool CReportDrawing::SaveReport(int mode, int pageCount) {
  if (!MakeDirectory(Report.OutputFolder)) return false;
  Report.OutputMode = mode;
  m_printing = true;
  // Cleared once per save and set by CloseReportFile, which also runs between member sections, so
  // a failure in any one file makes the whole save return false.
  m_writeFailed = false;
  bool whole = true;
  {
    CPageFileReading reading;
    for (int page = 1; page <= pageCount && whole; ++page) whole = DrawPage(page, nullptr, 100, CPoint());
  }
  m_printing = false;
  // Must come before OutputMode is reset, since the closing text depends on the mode. It also runs
  // after a page failed, so that no file or PDF document stays open.
  CloseReportFile();
  // A saved or mailed copy is not a printed one: what waits for the printed
  // report (the individual reports' "changed" flags) stays.
  Report.OutputMode = OUTPUT_SCREEN;
  return whole && !m_writeFailed;
}

// Relies on Page already holding the page to be written, and for HTML on m_y still standing at the
// end of the page before.
bool CReportDrawing::BeginSavedPage(int page, int& first) {
  first = 0;
  const bool ownFile = Report.PerMember && Page.BeginsSection;
  if (page == 1 || ownFile) {
    // Finishes the previous member's file while OutputFile still names it; on page 1 nothing is
    // open and the call does nothing.
    CloseReportFile();
    m_pageTop = 0;
    return CreateReportFile();
  }
  switch (Report.OutputMode) {
    case OUTPUT_TEXT: std::fputs("\f", m_output); break;
    case OUTPUT_RTF: std::fputs("\\page\n", m_output); break;
    case OUTPUT_PDF: PdfLibrary.NewPage(m_pdf); break;
    case OUTPUT_HTML:
      // One web page runs on: a continued page drops its headings, a new
      // section is set off by a rule.
      if (!Page.BeginsSection) {
        first = Page.FirstData;
        WriteEmptyHtmlLine();
      } else {
        WriteEmptyHtmlLine();
        CString rule;
        rule.Format("<HR style=\"position:absolute; top:%sin; left:0in\" width=\"100%%\">\n\n",
                    Inches(-m_y).GetString());
        WriteFile(m_output, rule);
        WriteEmptyHtmlLine();
      }
      // m_y is negative down the output and m_pageTop positive: an m_y of -1100 makes the page
      // start 1100 units down.
      m_pageTop = -m_y;
      break;
  }
  return true;
}

// Writes no text: HTML fields are placed by absolute position, so a blank line is only a step of
// m_y by the height of an empty line.
void CReportDrawing::WriteEmptyHtmlLine() {
  const int32_t empty[2] = {EMPTY_LINE_CODE, 0};
  int fields = 0;
  m_y += GetLineInfo(empty, fields) + Report.LineSpacing;
}

bool CReportDrawing::CreateReportFile() {
  const int mode = Report.OutputMode;
  // Page must be the first page of the member's section, because the file name and the addressees
  // below are taken from it.
  const CString name = SavedFileName(Report.OutputName, Report.PerMember ? Page.Member : nullptr, mode);
  const CString path = JoinPath(Report.OutputFolder, name);
  std::snprintf(Report.OutputFile, sizeof Report.OutputFile, "%s", path.GetString());
  if (Report.PerMember) {
    // The count comes from the page record, so it is held to the eight entries the arrays have.
    for (int i = 0; i < std::min<int>(Page.Addressees, PAGE_ADDRESSEES); ++i) {
      // Names in last-first form end in a blank.
      CString who = Page.Addressee[i];
      who.Trim(' ');
      CString line;
      // One line per addressee, with name, address and file separated by tabs; a section with two
      // addressees lists the same file twice. Lines are added to EmailList, so the sections of one
      // save gather there.
      line.Format("%s\t%s\t%s\n", who.GetString(), Page.Email[i], path.GetString());
      EmailList += line;
    }
  } else {
    SingleAttachment = path;
  }

  // Saved reports hold members' details: only the user may read them.
  m_output = OpenPrivateFile(path, "wb");
  // Taken at once, because later library calls may change errno before the message is built.
  const int refused = errno;
  if (m_output && mode == OUTPUT_PDF) {
    // The writer makes the file only when the document ends; whether it can
    // be made is known now.
    std::fclose(m_output);
    // With m_output null only m_pdf marks the open document, so CloseReportFile skips its stream
    // part. The empty file left at the path is what its size test later recognises as a PDF that
    // was never written.
    m_output = nullptr;
    m_pdf = PdfLibrary.CreatePdf(0, 0);
    PdfLibrary.SetStrProp(m_pdf, PDF_PATH, path);
    PdfLibrary.SetStrProp(m_pdf, PDF_TITLE, Report.Name);
    PdfLibrary.SetNumProp(m_pdf, PDF_CREATED, 1);
    PdfLibrary.SetNumProp(m_pdf, PDF_PAGE_WIDTH, PdfLength(Report.PageWidth));
    PdfLibrary.SetNumProp(m_pdf, PDF_PAGE_HEIGHT, PdfLength(Report.PageHeight));
    PdfLibrary.BeginDoc(m_pdf);
    return true;
  }
  if (!m_output) {
    CString text;
    text.Format("Unable to create file (%s).", path.GetString());
    Error(text + "\n\n" + WriteRefusal(path, refused, "the saved report"), "Save to Disk");
    return false;
  }

  // Has to precede the first write to the stream. With this much buffered, a full disk may show
  // only when the file is closed.
  std::setvbuf(m_output, nullptr, _IOFBF, 1 << 16);
  CString head;
  if (mode == OUTPUT_RTF) {
    // Unless the report is fitted, the paper is made wide enough for the longest line: margins of
    // 50 and 50 with a widest line of 1000 give 1100 units, or 15840 twips.
    const int paper = Report.FitToPage ? Report.PageWidth : Report.LeftMargin + Report.RightMargin + Widest();
    head.Format("{\\rtf1\\ansi\n\\paperw%d\\paperh%d\\margl%d\\margt%d\\margr%d\\margb%d%s\n{\\fonttbl ",
                Twips(paper), Twips(Report.PageHeight), Twips(Report.LeftMargin), Twips(Report.TopMargin),
                std::min(360, Twips(Report.RightMargin)), std::min(360, Twips(Report.BottomMargin)),
                Report.PageWidth > Report.PageHeight ? "\\landscape" : "");
    // Entries follow the index of Report.Font, so SaveField can use the font number directly in
    // \f.
    for (int f = 0; f < REPORT_FONTS; ++f) {
      CString entry;
      entry.Format("{\\f%d\\fnil\\fprq2\\fcharset0 %s;}", f, RtfText(Report.Font[f].lfFaceName).GetString());
      head += entry;
    }
    // The lone semicolon is entry 0, the default colour, so the colour of font f is entry f + 1,
    // as SaveField writes it.
    head += "}\n{\\colortbl ;";
    for (int f = 0; f < REPORT_FONTS; ++f) {
      CString entry;
      const COLORREF c = Report.FontColor[f];
      entry.Format("\\red%d\\green%d\\blue%d;", GetRValue(c), GetGValue(c), GetBValue(c));
      head += entry;
    }
    head += "}\n\\uc1\n";
    WriteFile(m_output, head);
  } else if (mode == OUTPUT_HTML) {
    head.Format(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\">\n<HTML>\n<HEAD>\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\n"
        "<TITLE>%s</TITLE>\n<META NAME=\"Generator\" CONTENT=\"%s\">\n<META NAME=\"Description\" CONTENT=\"%s\">\n\n"
        "<style type=\"text/css\"><!--\n\n",
        HtmlText(Report.Name).GetString(), HtmlText(Report.ProductName).GetString(),
        HtmlText(Report.DocumentTitle).GetString());
    WriteFile(m_output, head);
    // These names must match kClasses in SaveField, or the fields lose their style. Fonts without
    // a class here have a null entry there.
    const std::pair<const char*, int> classes[] = {{"title", TITLE_FONT},          {"subtitle", SUBTITLE_FONT},
                                                   {"topheader", UPPER_COLUMN_FONT}, {"colheader", COLUMN_FONT},
                                                   {"label", HEADING_FONT},        {"data", BODY_FONT}};
    for (const auto& [className, font] : classes) BuildFontStyle(className, font);
    const int width = Report.FitToPage ? GetPageWidth(100, true) : Widest();
    CString tail;
    tail.Format("--></style>\n\n</HEAD>\n\n<BODY>\n\n<table border=0>\n<td><font style=\"width:%sin\"></font></td>\n\n",
                Inches(width + 50).GetString());
    WriteFile(m_output, tail);
  }
  return true;
}

// Sizes are tenths of a point times a percentage, hence the division by 1000: 100 at 80 percent
// gives 8pt. Fractions are dropped, so 95 at full size gives 9pt.
void CReportDrawing::BuildFontStyle(const char* className, int font) {
  const LOGFONT& lf = Report.Font[font];
  const COLORREF c = Report.FontColor[font];
  CString style;
  style.Format(
      "\t.%s{\n\t\tfont-family:%s, Arial;\n\t\tcolor:#%02X%02X%02X;\n\t\tfont-size:%dpt;\n\t\tfont-weight:%s;\n"
      "\t\tfont-style:%s;\n\t\ttext-decoration:%s}\n\n",
      className, HtmlText(lf.lfFaceName).GetString(), GetRValue(c), GetGValue(c), GetBValue(c),
      Report.FontSize[font] * FitPercent() / 1000, lf.lfWeight == FW_BOLD ? "bold" : "normal",
      lf.lfItalic ? "italic" : "normal", lf.lfUnderline ? "underline" : "normal");
  WriteFile(m_output, style);
}

// May be called with nothing open. Needs OutputMode and OutputFile as they were while writing, and
// for HTML m_y at the end of the last line.
void CReportDrawing::CloseReportFile() {
  if (m_pdf) {
    PdfLibrary.EndDoc(m_pdf);
    PdfLibrary.FreePdf(m_pdf);
    m_pdf = 0;
    if (GetFileSize(Report.OutputFile, "") == 0) {
      m_writeFailed = true;
      CString text;
      text.Format("Unable to write file (%s).", Report.OutputFile);
      Error(text, "Save to Disk");
    }
  }
  if (!m_output) return;
  if (Report.OutputMode == OUTPUT_RTF) {
    // Closes the group opened by the header's first brace.
    std::fputs("}", m_output);
  } else if (Report.OutputMode == OUTPUT_HTML) {
    CString tail;
    // A blank placed 13 units below the last position, so the page extends past its last line
    // although everything on it is positioned absolutely.
    tail.Format("<font style=\"position:absolute; top:%sin; left:0.0in\">&nbsp;</font>\n</table>\n\n</BODY>\n\n</HTML>\n",
                Inches(-m_y + 13).GetString());
    WriteFile(m_output, tail);
  }
  // Read before fclose, after which the stream may no longer be used. fclose writes out the
  // remaining buffer and can fail by itself, so both results count.
  const bool written = !std::ferror(m_output);
  if (std::fclose(m_output) != 0 || !written) {
    m_writeFailed = true;
    CString text;
    text.Format("Unable to write file (%s).", Report.OutputFile);
    Error(text, "Save to Disk");
  }
  m_output = nullptr;
}

void CReportDrawing::BeginSavedLine() {
  // Clears the tab stops and centring of the previous line; without it they would carry over, as
  // each field adds its own stops.
  if (Report.OutputMode == OUTPUT_RTF) std::fputs("\\pard", m_output);
}

void CReportDrawing::EndSavedLine() {
  // HTML and PDF need no line end, since their fields are placed by position.
  if (Report.OutputMode == OUTPUT_TEXT) std::fputs("\n", m_output);
  else if (Report.OutputMode == OUTPUT_RTF) std::fputs("\\par\n", m_output);
}

void CReportDrawing::SaveField(int zoom, const char* text, int32_t code, int lineHeight, bool) {
  int width, font, subKind, kind;
  GetCodes(code, width, font, subKind, kind);
  // Decided from the raw code, before the width is replaced and scaled below.
  const bool toMargin = kind == CODE_GRAPHIC && width == 0;
  const int printable = GetPageWidth(100, true);
  // A field as wide as the printable page stands for the whole line, so it is stretched to the
  // page's widest line and centred text stays centred over a wide table.
  if (width == printable) width = Page.Widest;
  width = TabWidth(zoom * width / 100);
  const int mode = Report.OutputMode;

  if (kind == CODE_GRAPHIC) {
    // For a graphic the font part of the code is the thickness. Only PDF draws rules, and the two
    // picture kinds are left out, but each graphic still moves m_x so that later fields keep their
    // columns.
    if (mode == OUTPUT_PDF && subKind != PICTURE_SQUARE && subKind != PICTURE_WIDE)
      SaveRule(width, toMargin, font, subKind, lineHeight);
    m_x += width;
    return;
  }
  // Font 9 is the body font that is never cut.
  const bool uncut = font == FIXED_FONT;
  if (uncut) font = BODY_FONT;
  const LOGFONT& lf = Report.Font[font];
  const int fontHeight = static_cast<int>(lf.lfHeight);  // negative
  CString out;
  if (mode == OUTPUT_TEXT) {
    out = TextField(text, subKind, InchesToChars(width), !uncut);
  } else if (mode == OUTPUT_RTF) {
    // A centred field spanning the line is left to RTF's own \qc. TabWidth is applied to the
    // comparison too, because width has already been through it.
    const bool centredLine = subKind == TEXT_CENTER && width == TabWidth(Page.Widest);
    const int offset = centredLine ? 0 : AlignmentOffset(subKind == TEXT_TURNED ? TEXT_CENTER : subKind, width, font, text);
    const int stop = Twips(m_x + offset - Report.PrinterLeft);
    // Every field ends in a tab that leads to the next field's stop, so only a line's first field
    // needs a tab before it, and only when it does not start at 0.
    if (stop != 0 && m_x == m_lineLeft) out = "\\tx0\\tab";
    CString field;
    // RTF counts font size in half points: 100 tenths of a point divided by 5 is 20, which is 10
    // points.
    field.Format("\\tx%d\\f%d\\fs%d\\cf%d%s%s%s%s %s%s%s%s\\tab", stop, font, Report.FontSize[font] / 5, font + 1,
                 lf.lfUnderline ? "\\ul" : "", lf.lfItalic ? "\\i" : "", lf.lfWeight == FW_BOLD ? "\\b" : "",
                 centredLine ? "\\qc" : "", RtfText(text).GetString(), lf.lfWeight == FW_BOLD ? "\\b0" : "",
                 lf.lfItalic ? "\\i0" : "", lf.lfUnderline ? "\\ul0" : "");
    out += field;
  } else if (mode == OUTPUT_HTML) {
    static const char* const kClasses[REPORT_FONTS] = {"data", "label", "colheader", "subtitle", "title",
                                                       nullptr, nullptr, nullptr, "topheader", "data"};
    // Turned text is written level here and in RTF, centred in its column; PDF output really turns
    // it.
    const int offset = AlignmentOffset(subKind == TEXT_TURNED ? TEXT_CENTER : subKind, width, font, text);
    CString cls;
    if (kClasses[font]) cls.Format("class=%s ", kClasses[font]);
    // Heights are negative, so this sets the text at the bottom of its line: with m_y -300, line
    // height -20 and font height -14 the top is 306 and the text ends at 320. Different fonts on
    // one line thus share a bottom edge.
    out.Format("<font %sstyle=\"position:absolute; top:%sin; left:%sin\">%s</font>\n", cls.GetString(),
               Inches(fontHeight - m_y - lineHeight).GetString(), Inches(m_x + offset).GetString(),
               HtmlText(text).GetString());
  } else if (mode == OUTPUT_PDF) {
    PdfLibrary.SetStrProp(m_pdf, PDF_FONT_FACE, lf.lfFaceName);
    PdfLibrary.SetNumProp(m_pdf, PDF_BOLD, lf.lfWeight == FW_BOLD);
    PdfLibrary.SetNumProp(m_pdf, PDF_ITALIC, lf.lfItalic != 0);
    PdfLibrary.SetNumProp(m_pdf, PDF_UNDERLINE, lf.lfUnderline != 0);
    PdfLibrary.SetNumProp(m_pdf, PDF_TEXT_COLOR, static_cast<int32_t>(Report.FontColor[font]));
    PdfLibrary.SetNumProp(m_pdf, PDF_FONT_SIZE, Report.FontSize[font] * FitPercent() / 1000);
    PdfLibrary.SetNumProp(m_pdf, PDF_TEXT_ANGLE, subKind == TEXT_TURNED ? 90 : 0);
    // Turned text takes one font height across, and fontHeight is negative: a column of 40 with
    // height -14 gives an offset of 13.
    const int offset =
        subKind == TEXT_TURNED ? (width + fontHeight) / 2 : AlignmentOffset(subKind, width, font, text);
    // The margins are added here because PDF positions count from the sheet's edge; in RTF the
    // file header sets them.
    const int x = PdfX(Report.LeftMargin + m_x + offset);
    const int y = PdfLength(fontHeight + Report.TopMargin - m_y - lineHeight);
    PdfLibrary.TextOut(m_pdf, x, y, text);
  }
  if (m_output && !out.IsEmpty()) WriteFile(m_output, out);
  m_x += width;
}

void CReportDrawing::SaveRule(int width, bool toMargin, int thickness, int subKind, int lineHeight) {
  CPoint from, to;
  if (!RuleEnds(100, width, toMargin, thickness, subKind, lineHeight, from, to)) return;
  PdfLibrary.SetNumProp(m_pdf, PDF_LINE_STYLE, 0);
  PdfLibrary.SetNumProp(m_pdf, PDF_LINE_WIDTH, 1);
  // y is negative down the page, so subtracting it adds depth: a top margin of 50 and y of -300
  // give 350 units, or 889. Only x is scaled to fit the width.
  PdfLibrary.MoveTo(m_pdf, PdfX(Report.LeftMargin + from.x), PdfLength(Report.TopMargin - from.y));
  PdfLibrary.LineTo(m_pdf, PdfX(Report.LeftMargin + to.x), PdfLength(Report.TopMargin - to.y));
}
