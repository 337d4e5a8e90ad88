// Page composition: report builders hand over blocks of lines (tab-separated
// texts with their layout codes); pages break by themselves and repeat their
// headings (date and page line, letterhead, title, continued line, subtitle,
// column headers, table heading, group heading).
#pragma once
#include <cstdint>

#include "library/reporting/report_layouts.h"

// A builder's rows: the engine copies them into the page and clears them.
using ReportLineTexts = char[][REPORT_LINE_CHARS];
using ReportLineCodes = int32_t[][REPORT_LINE_CODES];

// Begins a page (pageNumber 0: the next number).
void StartPage(int pageNumber, bool printHeaders);
// Adds a block of lines, breaking the page first when it does not fit;
// returns the lines added (0 after an abort).
int BuildReportLines(ReportLineTexts lines, ReportLineCodes codes, int count, bool data);
void BlankLine(int count);
// Ends the page and starts the next one with its headings.
void BreakPage();
// Ends the current section; the next one starts on a front side.
void FormFeed(int pageNumber, bool keepColumns, bool keepSubtitle);

int PrintTitle();
int PrintContinued();
int PrintSubtitle();
// once: printed only while *once is not 0, which is then cleared.
int PrintGroup(int* once = nullptr);
int PrintColHeader(bool asData);

// Whole lines of font that still fit, after reserve body lines and one line
// of headerFont (-1: none).
int LinesOnPage(int font, int headerFont, int reserve);

void ResetTitle();
void ResetContinued();
void ResetSubtitle();
void ResetGroup();
void ResetColumns();
void ResetPage();
