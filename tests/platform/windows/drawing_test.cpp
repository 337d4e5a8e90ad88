#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/headless.h"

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
  // 12 points at 96 per inch are 16 pixels high; "33%" is 3 characters of 8 pixels.
  EXPECT_EQ(RecordedPaint(bar.m_hWnd), (Lines{"fill 0,0,66,20 006400", "text 88,2 \"33%\" Arial -16 400 000000"}));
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

TEST(Drawing, DrawTextWrapsWordsAndCentres) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CFont font;
  LOGFONT lf = {};
  lf.lfHeight = -10;  // characters 5 pixels wide, lines 12 high
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  CRect box(0, 0, 60, 100);
  CRect measure = box;
  // Twelve characters fit: "one two" and "three four".
  EXPECT_EQ(dc.DrawText("one two three four", &measure, DT_WORDBREAK | DT_CALCRECT), 24);
  EXPECT_EQ(measure, CRect(0, 0, 50, 24));
  CRect one(0, 0, 100, 40);
  EXPECT_EQ(dc.DrawText("&Save", &one, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_CALCRECT), 12);
  EXPECT_EQ(one.Width(), 20);  // the prefix is not drawn
}

}  // namespace

namespace {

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

}  // namespace
