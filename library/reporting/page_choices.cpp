/*
 * Holds the label stocks and the steps behind the page, label and font choices that several
 * dialogs share. The lists store a value as item data, labels per sheet or line spacing, and a
 * choice is found again by that value rather than by its position. For fonts, ChooseReportFont
 * changes one slot, MatchDataSizes then carries a new size over to the partner slot, and
 * ReportFontDescription words the result.
 */
#include "library/reporting/page_choices.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "platform/gdiobj.h"

// The count per sheet identifies a stock, so it must stay unique and equal across times down, as
// in 3 × 10 = 30. FindLabelStock returns the first match.
const LABEL_STOCK LabelStocks[6] = {
    {"Continuous feed", 11, 1, 11, 350, 100},          {"20 per page  (Avery 5161)", 20, 2, 10, 400, 100},
    {"30 per page  (Avery 5160)", 30, 3, 10, 278, 100}, {"32 per page  (Avery 6570)", 32, 4, 8, 194, 125},
    {"40 per page", 40, 4, 10, 206, 100},              {"80 per page  (Avery 5267)", 80, 4, 20, 206, 50},
};

namespace {

struct PAPER_SAVER_LEVEL {
  const char* format;
  int spacing;  // the entry's item data; the line spacing
};
const PAPER_SAVER_LEVEL kPaperSaver[] = {{"None  (%d lines per page)", -3},
                                         {"Low    (%d lines per page)", -2},
                                         {"Med    (%d lines per page)", -1},
                                         {"High    (%d lines per page)", 0}};

}  // namespace

const LABEL_STOCK* FindLabelStock(int perSheet) {
  const auto* stock = std::find_if(std::begin(LabelStocks), std::end(LabelStocks),
                                   [&](const LABEL_STOCK& s) { return s.perSheet == perSheet; });
  return stock == std::end(LabelStocks) ? nullptr : stock;
}

// The count is attached at the index AddString returns, so it stays with its name even in a list
// that sorts its entries.
void FillLabelStocks(CComboBox& list) {
  for (const LABEL_STOCK& stock : LabelStocks)
    list.SetItemData(list.AddString(stock.name), static_cast<DWORD_PTR>(stock.perSheet));
}

void ShowSmallLabelsNote() {
  Message("Because the 6570 labels are relatively small, we recommend that you reduce your mailing label point "
          "size to 8 or 9. To do this, please display the File>Preferences dialog, go to the 'Report Fonts' tab, "
          "and click the 'Mail Label' button.",
          "Info");
}

const LABEL_STOCK* TakeChosenLabelStock(CComboBox& list, int& across, int& down, int& width, int& height,
                                        int& leftMargin) {
  // GetCurSel is negative when nothing is selected. The caller's values are written once a stock
  // has been found, so an early return leaves them all as they were.
  const int selection = list.GetCurSel();
  const LABEL_STOCK* stock = selection < 0 ? nullptr : FindLabelStock(static_cast<int>(list.GetItemData(selection)));
  if (!stock) return nullptr;
  across = stock->across;
  down = stock->down;
  width = stock->width;
  height = stock->height;
  // The other stocks leave the caller's margin alone.
  if (stock->perSheet == SMALL_LABEL_STOCK) leftMargin = SMALL_LABEL_LEFT_MARGIN;
  return stock;
}

HBITMAP ShowPicture(CStatic& picture, UINT bitmapId) {
  // The new picture is loaded first, so a missing resource leaves the old one on display.
  const auto bitmap = static_cast<HBITMAP>(LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(bitmapId), IMAGE_BITMAP,
                                                     0, 0, LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT));
  if (!bitmap) return nullptr;
  HBITMAP previous = picture.SetBitmap(bitmap);
  // SetBitmap hands back the former bitmap without freeing it, so it is deleted here or its handle
  // would leak.
  if (previous && previous != bitmap) ::DeleteObject(previous);
  return bitmap;
}

void AttachInchBoxes(CWnd* dialog, std::initializer_list<INCH_BOX> boxes) {
  for (const INCH_BOX& b : boxes) b.box->SubclassEdit(b.id, dialog, CEditBox::kNumber, 0, b.maximum, 2, "", " \"");
}

void FillPaperSaver(CComboBox& list, int available, int dataFontHeight, int spacing) {
  // A damaged record can hold a Data font without height: a line is then
  // counted as at least one hundredth.
  const int height = std::abs(dataFontHeight);
  list.ResetContent();
  for (const PAPER_SAVER_LEVEL& level : kPaperSaver) {
    CString entry;
    // The spacing is zero or negative, so subtracting it makes the line taller: with 1000
    // available and a height of 14, None gives 1000 / 17 = 58 lines and High 1000 / 14 = 71.
    entry.Format(level.format, available / std::max(1, height - level.spacing));
    // The spacing passes through UINT here and in the selection below, so that -3 becomes the same
    // unsigned value in both and can be matched.
    list.SetItemData(list.AddString(entry), static_cast<DWORD_PTR>(static_cast<UINT>(level.spacing)));
  }
  SelectItemData(list, static_cast<UINT>(spacing), true);
}

bool ChooseReportFont(CWnd* parent, LOGFONT& font, int32_t& size, COLORREF& color, int smallest, int largest) {
  // The dialog works on the caller's font through a pointer, so a copy is needed to undo its
  // changes on cancel. Colour and size are written on OK alone.
  const LOGFONT kept = font;
  CFontDialog dialog(&font, CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY | CF_LIMITSIZE, nullptr, parent);
  dialog.m_cf.rgbColors = color;
  dialog.m_cf.nSizeMin = smallest;
  dialog.m_cf.nSizeMax = largest;
  if (dialog.DoModal() != IDOK) {
    font = kept;
    return false;
  }
  dialog.GetCurrentFont(&font);
  color = dialog.GetColor();
  size = dialog.GetSize();
  return true;
}

bool MatchDataSizes(LOGFONT* fonts, int32_t* sizes, int chosen) {
  // Any slot other than Data is treated as Data Label, so callers must not pass further slots.
  const int other = chosen == DATA_FONT_SLOT ? DATA_LABEL_FONT_SLOT : DATA_FONT_SLOT;
  if (sizes[chosen] == sizes[other]) return false;
  Message(chosen == DATA_FONT_SLOT
              ? "To prevent alignment and spacing problems on reports, the Data and Data Label fonts must have the "
                "same point size. The Data Label point size has been changed to match this new setting."
              : "To prevent alignment and spacing problems on reports, the Data and Data Label fonts must have the "
                "same point size. The Data point size has been changed to match this new setting.",
          "Font Size");
  sizes[other] = sizes[chosen];
  // The point size and the LOGFONT height describe the same size and have to change together.
  fonts[other].lfHeight = fonts[chosen].lfHeight;
  return true;
}

CString ReportFontDescription(const LOGFONT& font, int32_t size) {
  // The extra byte ends a face name that fills its whole array.
  char face[sizeof font.lfFaceName + 1] = {};
  std::memcpy(face, font.lfFaceName, sizeof font.lfFaceName);
  CString text;
  // Tenths are cut off, so 105 shows as 10pt. Bold appears for a weight of exactly FW_BOLD.
  text.Format("%s (%dpt%s)", face, size / 10, font.lfWeight == FW_BOLD ? " Bold" : "");
  return text;
}
