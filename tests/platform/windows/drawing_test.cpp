#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/afxwin.h"
#include "platform/document.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/test_support.h"

namespace {

using Lines = std::vector<CString>;

// A window that paints a bar and a caption, as owner-drawn controls do.
class CBar : public CWnd {
public:
  int percent = 0;
  int paints = 0;

protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    ++paints;
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(0, 0, r.Width() * percent / 100, r.Height(), RGB(0, 100, 0));
    CFont font;
    font.CreatePointFont(120, "Arial");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER);
    CString text;
    text.Format("%d%%", percent);
    dc.TextOut(r.Width() / 2, 2, text);
    dc.SelectObject(old);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBar, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(Drawing, PaintingIsRecordedInDevicePixels) {
  CBar bar;
  ASSERT_TRUE(bar.CreateEx(0, "QvBar", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 20), nullptr, 0));
  bar.percent = 33;
  bar.Invalidate();
  bar.UpdateWindow();
  EXPECT_EQ(bar.paints, 1);
  bar.UpdateWindow();  // nothing to repaint
  EXPECT_EQ(bar.paints, 1);
  // 12 points at 96 per inch are 16 pixels high; "33%" is 32 pixels wide in the
  // Arial stand-in (3, 3 and % advance 1139, 1139 and 1821 of its 2048 units),
  // centred on 100.
  EXPECT_EQ(RecordedPaint(bar.m_hWnd), (Lines{"fill 0,0,66,20 006400", "text 84,2 \"33%\" Arial -16 400 000000"}));
  bar.DestroyWindow();
}

// Character spacing given to ExtTextOut places each character at its step,
// and right alignment takes the steps' sum as the text's width.
TEST(Drawing, ExtTextOutPlacesCharactersAtTheStepsGiven) {
  CBar bar;
  ASSERT_TRUE(bar.CreateEx(0, "QvBar", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 20), nullptr, 0));
  bar.UpdateWindow();
  CClientDC dc(&bar);
  const int steps[] = {30, 20, 10};
  RecordedPaint(bar.m_hWnd).clear();
  dc.ExtTextOut(10, 2, 0, nullptr, "ABC", 3, steps);
  dc.SetTextAlign(TA_RIGHT);
  dc.ExtTextOut(190, 2, 0, nullptr, "AB", 2, steps);
  const Lines painted = RecordedPaint(bar.m_hWnd);
  ASSERT_EQ(painted.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(painted[i].Find("text "), 0) << painted[i];
  EXPECT_EQ(painted[0].Left(12), CString("text 10,2 \"A"));
  EXPECT_EQ(painted[1].Left(12), CString("text 40,2 \"B"));
  EXPECT_EQ(painted[2].Left(12), CString("text 60,2 \"C"));
  EXPECT_EQ(painted[3].Left(13), CString("text 140,2 \"A"));
  EXPECT_EQ(painted[4].Left(13), CString("text 170,2 \"B"));
  bar.DestroyWindow();
}

TEST(Drawing, MappingModesTurnHundredthsOfAnInchIntoPixels) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_TEXT);
  POINT p[2] = {{100, -100}, {250, -50}};
  dc.LPtoDP(p, 2);
  EXPECT_EQ(CPoint(p[0].x, p[0].y), CPoint(96, 96));  // one inch right, one inch down
  EXPECT_EQ(CPoint(p[1].x, p[1].y), CPoint(240, 48));
  dc.DPtoLP(p, 2);
  EXPECT_EQ(CPoint(p[1].x, p[1].y), CPoint(250, -50));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1000, 1000);
  dc.SetViewportExt(500, -250);
  dc.SetViewportOrg(10, 300);
  POINT q = {200, 400};
  dc.LPtoDP(&q);
  EXPECT_EQ(CPoint(q.x, q.y), CPoint(110, 200));
  int saved = dc.SaveDC();
  dc.SetMapMode(MM_TEXT);
  dc.SetTextColor(RGB(1, 2, 3));
  EXPECT_TRUE(dc.RestoreDC(saved));
  EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

TEST(Drawing, PrintingRecordsEveryPageOfTheJob) {
  CPrintDialog print(FALSE, PD_RETURNDC);
  ASSERT_TRUE(print.GetDefaults());
  CDC* dc = print.GetPrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 600);
  EXPECT_EQ(dc->GetDeviceCaps(PHYSICALWIDTH), 5100);  // letter, 8.5 inches
  dc->SetMapMode(MM_LOENGLISH);
  DOCINFO info;
  info.lpszDocName = "Roster";
  ASSERT_GT(dc->StartDoc(&info), 0);
  for (int page = 1; page <= 2; ++page) {
    dc->StartPage();
    CString text;
    text.Format("Page %d", page);
    dc->TextOut(100, -100, text);
    dc->MoveTo(100, -200);
    dc->LineTo(750, -200);
    dc->EndPage();
  }
  dc->EndDoc();
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  const PrintJob& job = RecordedPrintJobs()[0];
  EXPECT_EQ(job.document, CString("Roster"));
  EXPECT_TRUE(job.finished);
  ASSERT_EQ(job.pages.size(), 2u);
  // The stock font, 0.11 inch high; the stock pen is one pixel wide at any scale.
  EXPECT_EQ(job.pages[1], (Lines{"text 600,600 \"Page 2\" MS Sans Serif -66 400 000000 on FFFFFF",
                                 "line 600,1200-4500,1200 1 000000"}));
}

TEST(Drawing, DocumentsOfAnyPaperAreRecordedLikePrintJobs) {
  RecordedPrintJobs().clear();
  DocumentRequest request;
  request.kind = DocumentKind::Pdf;
  request.path = "/tmp/envelope.pdf";
  request.page = CSize(413, 950);
  request.printer.orientation = DMORIENT_LANDSCAPE;
  request.margins = CRect(25, 50, 25, 50);
  request.dotsPerInch = 300;
  CDC dc;
  dc.AttachSurface(OpenDocument(request));
  ASSERT_NE(dc.Surface(), nullptr);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 2850);  // 9.5 inches across at 300 per inch
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), 1239);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 75);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 150);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2850 - 150);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 1239 - 300);
  ASSERT_GT(dc.StartDoc("Envelope"), 0);
  dc.StartPage();
  dc.TextOut(0, 0, "Addressee");
  dc.EndPage();
  dc.EndDoc();
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(RecordedPrintJobs()[0].printer, CString("/tmp/envelope.pdf"));
  EXPECT_EQ(RecordedPrintJobs()[0].pages,
            (std::vector<Lines>{{"text 0,0 \"Addressee\" MS Sans Serif -11 400 000000 on FFFFFF"}}));
  EXPECT_FALSE(FileExists("/tmp/envelope.pdf"));
  // A printer that is not there opens nothing.
  request.kind = DocumentKind::Printer;
  request.printer.name = "Nowhere";
  EXPECT_EQ(OpenDocument(request), nullptr);
}

// A 24-bit Windows bitmap file, bottom row first, each row padded to four bytes.
std::string BitmapFile(int width, int height, const std::vector<uint32_t>& topDown) {
  auto u32 = [](std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i)); };
  auto u16 = [](std::string& s, uint16_t v) { s += static_cast<char>(v); s += static_cast<char>(v >> 8); };
  int stride = (width * 3 + 3) / 4 * 4;
  std::string f = "BM";
  u32(f, static_cast<uint32_t>(54 + stride * height));
  u32(f, 0);
  u32(f, 54);
  u32(f, 40);
  u32(f, static_cast<uint32_t>(width));
  u32(f, static_cast<uint32_t>(height));
  u16(f, 1);
  u16(f, 24);
  for (int i = 0; i < 6; ++i) u32(f, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = topDown[static_cast<size_t>(y * width + x)];
      f += static_cast<char>(p & 0xFF);
      f += static_cast<char>((p >> 8) & 0xFF);
      f += static_cast<char>((p >> 16) & 0xFF);
    }
    f.append(static_cast<size_t>(stride - width * 3), '\0');
  }
  return f;
}

uint32_t Pixel(COLORREF c) { return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST(Drawing, LoadImageMapsTheGreysToTheThreeDColours) {
  CString path = JoinPath(MakeTempFolder("bitmaps"), "button.bmp");
  // The corner's colour (magenta) stands for transparent; the greys are the classic 3-D shades.
  std::string file = BitmapFile(2, 2, {0xFF00FF, 0xDFDFDF, 0x808080, 0xC0C0C0});
  ASSERT_TRUE(WriteFileAtomically(path, file.data(), file.size()));
  HGDIOBJ plain = LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->pixels, (std::vector<uint32_t>{0xFF00FF, 0xDFDFDF, 0x808080, 0xC0C0C0}));
  HGDIOBJ mapped = LoadImage(nullptr, path, IMAGE_BITMAP, 4, 4, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT);
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(CSize(mapped->width, mapped->height), CSize(4, 4));
  EXPECT_EQ(mapped->pixels[0], Pixel(GetSysColor(COLOR_3DFACE)));
  EXPECT_EQ(mapped->pixels[3], Pixel(GetSysColor(COLOR_3DLIGHT)));
  EXPECT_EQ(mapped->pixels[8], Pixel(GetSysColor(COLOR_3DSHADOW)));
  EXPECT_EQ(mapped->pixels[15], Pixel(GetSysColor(COLOR_3DFACE)));
  EXPECT_EQ(LoadImage(nullptr, "/no/such.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  // By resource number, as toolbars load theirs.
  HGDIOBJ resource = LoadImage(nullptr, MAKEINTRESOURCE(16196), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->resourceId, 16196u);
  for (HGDIOBJ h : {plain, mapped, resource}) DeleteObject(h);
}

// A bitmap file of any depth: the headers, the colour table and the rows as given.
std::string BitmapFileOf(int width, int height, int bits, const std::vector<uint32_t>& colours, const std::string& rows) {
  auto u32 = [](std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i)); };
  auto u16 = [](std::string& s, uint16_t v) { s += static_cast<char>(v); s += static_cast<char>(v >> 8); };
  const uint32_t offset = 54 + 4 * static_cast<uint32_t>(colours.size());
  std::string f = "BM";
  u32(f, offset + static_cast<uint32_t>(rows.size()));
  u32(f, 0);
  u32(f, offset);
  u32(f, 40);
  u32(f, static_cast<uint32_t>(width));
  u32(f, static_cast<uint32_t>(height));
  u16(f, 1);
  u16(f, static_cast<uint16_t>(bits));
  for (int i = 0; i < 4; ++i) u32(f, 0);
  u32(f, static_cast<uint32_t>(colours.size()));  // colours used
  u32(f, 0);
  for (uint32_t c : colours) u32(f, c);
  return f + rows;
}

// Every depth comes out as 0x00RRGGBB pixels, top row first, the rows' padding
// skipped; an index past the colour table is black.
TEST(Drawing, ReadBitmapFileGivesThePixelsTopRowFirst) {
  const uint32_t a = 0x112233, b = 0x445566, c = 0x778899;
  struct Case {
    const char* what;
    int width, height, bits;
    std::vector<uint32_t> colours;
    std::string rows;  // as the file holds them, bottom row first unless the height is negative
    std::vector<uint32_t> pixels;
  } cases[] = {
      {"1 bit, bottom up", 3, 2, 1, {a, b}, std::string("\xA0\0\0\0\x40\0\0\0", 8), {a, b, a, b, a, b}},
      {"4 bits, an index past the table", 3, 1, 4, {a, b}, std::string("\x01\x20\0\0", 4), {a, b, 0}},
      {"8 bits, top down", 2, -2, 8, {a, b, c}, std::string("\x02\x00\0\0\x01\x02\0\0", 8), {c, a, b, c}},
      {"24 bits, each row padded", 2, 2, 24, {},
       std::string("\x33\x22\x11\x66\x55\x44\0\0\x99\x88\x77\x00\x00\xFF\0\0", 16), {c, 0xFF0000, a, b}},
      {"32 bits, the fourth byte ignored", 1, 2, 32, {}, std::string("\x33\x22\x11\xFF\x66\x55\x44\x80", 8), {b, a}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const std::string file = BitmapFileOf(t.width, t.height, t.bits, t.colours, t.rows);
    HBITMAP h = ReadBitmapFile(file.data(), file.size());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(CSize(h->width, h->height), CSize(t.width, std::abs(t.height)));
    EXPECT_EQ(h->pixels, t.pixels);
    DeleteObject(h);
    // A row short is no bitmap.
    EXPECT_EQ(ReadBitmapFile(file.data(), file.size() - t.rows.size() / 2), nullptr);
  }
  // A colour table said to lie, or to reach, past the file's end.
  for (const auto& [at, value] : {std::pair{14, 0xFFFFFFF0u}, std::pair{46, 0x40000000u}, std::pair{46, 5u}}) {
    SCOPED_TRACE(at);
    std::string file = BitmapFileOf(2, 1, 8, {a, b}, std::string("\0\1\0\0", 4));
    for (int i = 0; i < 4; ++i) file[static_cast<size_t>(at + i)] = static_cast<char>(value >> (8 * i));
    EXPECT_EQ(ReadBitmapFile(file.data(), file.size()), nullptr);
  }
}

TEST(Drawing, DrawTextWrapsWordsAndCentres) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CFont font;
  LOGFONT lf = {};
  lf.lfHeight = -10;  // lines 9 + 2 pixels high (Windows ascent 1854, descent 434 of 2048 units)
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  CRect box(0, 0, 60, 100);
  CRect measure = box;
  // "one two three" is 60.6 pixels wide, one more than fits: "one two" (35) and "three four" (42.8).
  EXPECT_EQ(dc.DrawText("one two three four", &measure, DT_WORDBREAK | DT_CALCRECT), 22);
  EXPECT_EQ(measure, CRect(0, 0, 43, 22));
  CRect one(0, 0, 100, 40);
  EXPECT_EQ(dc.DrawText("&Save", &one, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_CALCRECT), 11);
  EXPECT_EQ(one.Width(), 23);  // "Save", 22.8 pixels: the prefix is not drawn
}

TEST(DrawingObjects, FromHandleGivesAnObjectOfTheClassAskedFor) {
  // A pen held by a plain drawing object: asked for as a pen, a pen comes back.
  CGdiObject holder;
  ASSERT_TRUE(holder.Attach(CreateGdiObject(GdiKind::Pen)));
  CPen* pen = CPen::FromHandle(static_cast<HPEN>(holder.GetSafeHandle()));
  ASSERT_NE(pen, nullptr);
  EXPECT_NE(dynamic_cast<CPen*>(static_cast<CGdiObject*>(pen)), nullptr);
  EXPECT_EQ(pen->GetSafeHandle(), holder.GetSafeHandle());
  EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(holder.GetSafeHandle())), pen);
  EXPECT_EQ(CGdiObject::FromHandle(holder.GetSafeHandle()), &holder);

  // An owner of the class asked for is itself the answer.
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
  EXPECT_EQ(CFont::FromHandle(static_cast<HFONT>(font.GetSafeHandle())), &font);
  EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);
}

TEST(DrawingObjects, ADeletedObjectIsNoLongerLiveThoughJustAskedAbout) {
  // Fewer objects than are remembered as live, and more: each asked about
  // right before it goes, and one asked about long before.
  for (int count : {1, 3, 9}) {
    std::vector<HGDIOBJ> objects;
    for (int i = 0; i < count; ++i) objects.push_back(CreateGdiObject(GdiKind::Pen));
    for (HGDIOBJ h : objects) EXPECT_TRUE(IsGdiObject(h));
    for (size_t i = objects.size(); i-- > 0;) {
      EXPECT_TRUE(IsGdiObject(objects[i])) << count << " objects, " << i;
      EXPECT_TRUE(DeleteObject(objects[i]));
      EXPECT_FALSE(IsGdiObject(objects[i])) << count << " objects, " << i;
      EXPECT_FALSE(DeleteObject(objects[i])) << "deleted twice";
      if (i > 0) {
        EXPECT_TRUE(IsGdiObject(objects[0]));
      }
    }
  }
}

}  // namespace
