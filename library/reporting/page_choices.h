// Choices of page, label and font settings offered both by the Preferences
// pages and by the report viewer's settings dialog: the label stocks, the
// Paper Saver list with its lines per page, and the report font choice with
// its rule that the Data and Data Label fonts keep one size.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "library/foundation/edit_box.h"

#include "platform/afxwin.h"

struct LABEL_STOCK {
  const char* name;
  int perSheet;  // the list entry's item data: across × down
  int across, down, width, height;
};
extern const LABEL_STOCK LabelStocks[6];
// The small labels also get a narrower left margin and a word on the font.
constexpr int SMALL_LABEL_STOCK = 32, SMALL_LABEL_LEFT_MARGIN = 50;

// The stock with perSheet labels, or nullptr.
const LABEL_STOCK* FindLabelStock(int perSheet);
void FillLabelStocks(CComboBox& list);
// Advice after the small labels were chosen.
void ShowSmallLabelsNote();
// The stock chosen in the list sets the count across and down and the label
// size, the small labels also the left margin; nullptr (nothing changed)
// when no stock is chosen. The caller shows the values, then the advice.
const LABEL_STOCK* TakeChosenLabelStock(CComboBox& list, int& across, int& down, int& width, int& height,
                                        int& leftMargin);

// Shows the bitmap resource in the picture control (a picture the control
// held before is freed); the caller frees the returned bitmap when its
// window goes. nullptr when the resource is missing.
HBITMAP ShowPicture(CStatic& picture, UINT bitmapId);

// Edit boxes of lengths in inches: hundredths shown with two decimals and
// the inch sign, from 0 to the maximum.
struct INCH_BOX {
  CEditBox* box;
  UINT id;
  int maximum;
};
void AttachInchBoxes(CWnd* dialog, std::initializer_list<INCH_BOX> boxes);

// Refills the Paper Saver list (item data: the line spacing -3 to 0) with the
// lines that fit the available height in units for a Data font of that
// LOGFONT height, and selects spacing (the first entry when missing).
void FillPaperSaver(CComboBox& list, int available, int dataFontHeight, int spacing);

// Report font slots a user can choose, as a report's layout codes number them.
constexpr int DATA_FONT_SLOT = 0, DATA_LABEL_FONT_SLOT = 1, COL_HEADER_FONT_SLOT = 2, SUBTITLE_FONT_SLOT = 3,
              TITLE_FONT_SLOT = 4, MAIL_LABEL_FONT_SLOT = 5, UPPER_HEADER_FONT_SLOT = 8, DATA_COPY_FONT_SLOT = 9;

// Runs the font dialog on one slot within the sizes offered (points); on OK
// the slot takes the face, size (tenths of a point) and colour chosen. False
// when cancelled, with the font as it was.
bool ChooseReportFont(CWnd* parent, LOGFONT& font, int32_t& size, COLORREF& color, int smallest, int largest);
// After a choice of the Data (chosen 0) or Data Label (chosen 1) font the
// other takes its size, since report lines align the two; true when it had to.
bool MatchDataSizes(LOGFONT* fonts, int32_t* sizes, int chosen);
// "Arial (10pt Bold)".
CString ReportFontDescription(const LOGFONT& font, int32_t size);
