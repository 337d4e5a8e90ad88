// A sample report for the viewer's tests: full letter pages of numbered
// lines, the viewer window placed at a known size.
#pragma once
#include <cstdio>

#include "library/reporting/report_display.h"
#include "tests/library/reporting/drawing/report_pages_test.h"

namespace viewer_test {

constexpr int kWindowWidth = 800, kWindowHeight = 600;

// Pages of a title, column headers and 40 lines "Page n line m" with two
// more columns; the viewer opens at zoom.
inline void WriteSampleReport(int pages, int zoom = CScrollDialog::kWholePage) {
  report_test::StartShortReport();
  Report.PageHeight = 1100;
  std::snprintf(Report.Name, sizeof Report.Name, "Troop Roster");
  Report.InitialZoom = zoom;
  Report.RestorePlacement = 1;
  Report.Placement = WINDOWPLACEMENT{};
  Report.Placement.length = sizeof(WINDOWPLACEMENT);
  Report.Placement.showCmd = SW_SHOWNORMAL;
  Report.Placement.rcNormalPosition = {0, 0, kWindowWidth, kWindowHeight};
  for (int page = 0; page < pages; ++page) {
    drawing_test::NewPage();
    drawing_test::AddLine({{"Troop Roster", LayoutCode(CODE_TEXT, TEXT_CENTER, TITLE_FONT, 720)}});
    drawing_test::AddLine({{"Member", LayoutCode(CODE_TEXT, TEXT_LEFT, COLUMN_FONT, 400)},
                           {"Patrol", LayoutCode(CODE_TEXT, TEXT_LEFT, COLUMN_FONT, 200)},
                           {"Nights", LayoutCode(CODE_TEXT, TEXT_RIGHT, COLUMN_FONT, 120)}});
    const char* patrols[] = {"Eagle", "Fox", "Owl", "Bear"};
    for (int line = 1; line <= 40; ++line) {
      char text[64], nights[16];
      std::snprintf(text, sizeof text, "Page %d line %d", page + 1, line);
      std::snprintf(nights, sizeof nights, "%d", (line * 7 + page) % 23);
      drawing_test::AddLine({{text, LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 400)},
                             {patrols[line % 4], LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 200)},
                             {nights, LayoutCode(CODE_TEXT, TEXT_RIGHT, BODY_FONT, 120)}});
    }
    drawing_test::WritePage(page);
  }
}

// The viewer's state as a user finds it.
inline CString ViewerState(CReportDisplay& viewer) {
  CString title;
  viewer.GetWindowText(title);
  CString zoom;
  const int sel = viewer.m_zoom.GetCurSel();
  if (sel >= 0) viewer.m_zoom.GetLBText(sel, zoom);
  CRect display;
  viewer.m_display.GetWindowRect(&display);
  SCROLLINFO v;
  viewer.m_vbar.GetScrollInfo(&v);
  CString out;
  out.Format("%s | page %d | zoom %s | v %d%s | h %d%s | display %dx%d | vbar %d-%d page %u", title.GetString(),
             viewer.m_currentPage, zoom.GetString(), viewer.m_vbar.GetScrollPos(),
             (viewer.m_vbar.GetStyle() & WS_VISIBLE) ? "" : " hidden", viewer.m_hbar.GetScrollPos(),
             (viewer.m_hbar.GetStyle() & WS_VISIBLE) ? "" : " hidden", display.Width(), display.Height(), v.nMin,
             v.nMax, v.nPage);
  return out;
}

}  // namespace viewer_test
