/*
 * Shows a finished report from its page file and starts its printing, saving and mailing.
 * OnInitDialog closes the page file, works out the page count from the file's size and only then
 * sets the zoom; OnPaint places one or two sheets and has m_drawing draw them. The Save and Email
 * buttons only open a menu, whose choice comes back through the message map as a command for
 * OnSaveAs. After a command that leaves the viewer open, the focus goes back to m_keyTrap.
 */
#include "library/reporting/report_display.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "library/foundation/messages.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"
#include "platform/winres.h"

namespace {

// Posted by a paint that may have found text or pictures to tell about.
constexpr UINT WM_DRAWING_DONE = WM_APP + 37;
// The district program's long name: its menus offer no PDF.
constexpr const char* kDistrictProduct = "Wolkery";

}  // namespace

BEGIN_MESSAGE_MAP(CReportDisplay, CScrollDialog)
ON_WM_PAINT()
ON_MESSAGE(WM_DRAWING_DONE, OnDrawingDone)
ON_BN_CLICKED(16055, OnPrint)
ON_BN_CLICKED(16054, OnSave)
ON_BN_CLICKED(16102, OnEmail)
ON_COMMAND_RANGE(16087, 16089, OnSaveAs)
ON_COMMAND_RANGE(16106, 16108, OnSaveAs)
ON_COMMAND_RANGE(32774, 32775, OnSaveAs)
END_MESSAGE_MAP()

CReportDisplay::CReportDisplay(bool allowSave, bool canRebuild, bool mailAndSettingsDisabled, CWnd* parent)
    : CScrollDialog(canRebuild, mailAndSettingsDisabled, parent), m_allowSave(allowSave) {
  m_drawing.m_keepPages = true;
}

BOOL CReportDisplay::OnInitDialog() {
  m_placement = Report.Placement;
  m_restorePlacement = Report.RestorePlacement;
  CScrollDialog::OnInitDialog();
  m_currentPage = 1;
  ClosePageFile();  // what is shown is finished
  std::error_code error;
  const auto size = std::filesystem::file_size(Report.FilePath, error);
  // A file that cannot be measured gives no pages, and OnPaint then draws nothing; a part of a
  // record at the end is not counted.
  m_pageCount = error ? 0 : static_cast<int>(size / PAGE_RECORD_SIZE);
  m_layoutReady = true;
  m_zoomChoice = Report.InitialZoom;
  SelectZoom(Report.InitialZoom);
  return FALSE;  // the key trap has the focus
}

void CReportDisplay::OnPaint() {
  CPaintDC dc(this);
  if (Report.OutputMode != OUTPUT_SCREEN || m_pageCount <= 0) return;
  const CRect area = DisplayRect();
  // Clipped while the context still counts in pixels, as area does; after SetMapMode the same
  // numbers would mean hundredths of an inch.
  dc.IntersectClipRect(&area);
  dc.SetMapMode(MM_LOENGLISH);
  dc.SetViewportOrg(area.left, area.top);

  const int zoom = GetScale();
  const CSize view = DisplayUnits();
  const int width = zoom * Report.PageWidth / 100, height = zoom * Report.PageHeight / 100;
  const CPoint scrolled(m_hbar.GetScrollPos(), m_vbar.GetScrollPos());
  const CSize inset = SheetInset(zoom);
  // Centred when the sheet is lower than the view, otherwise held at the inset: a view of 700 and
  // a sheet of 550 give 75, while a sheet of 1100 would give -200 and so takes the inset.
  const int top = std::max<int>((view.cy - height) / 2, inset.cy) - scrolled.y;
  std::vector<std::pair<int, int>> sheets;  // page, left edge
  if (RightPageShown()) {
    // Three equal gaps, before, between and after the sheets: a view of 1000 with sheets of 425
    // gives 50, and left edges at 50 and 525.
    const int gap = (view.cx - 2 * width) / 3;
    sheets = {{m_currentPage, gap - scrolled.x}, {m_currentPage + 1, 2 * gap + width - scrolled.x}};
  } else {
    sheets = {{m_currentPage, std::max<int>((view.cx - width) / 2, inset.cx) - scrolled.x}};
  }
  m_drawing.DrawBackground(&dc, CSize(view.cx + 200, view.cy + 200));
  for (const auto& [page, left] : sheets) {
    const CPoint origin(left, top);
    m_drawing.DrawPaper(&dc, zoom, origin);
    m_drawing.DrawPage(page, &dc, zoom, origin);
  }
  // Posted, not called, so that a message box opens after this paint has ended and not in the
  // middle of it.
  PostMessage(WM_DRAWING_DONE);
}

LRESULT CReportDisplay::OnDrawingDone(WPARAM, LPARAM) {
  m_drawing.ReportDrawingProblems();
  return 0;
}

void CReportDisplay::OnPrint() {
  m_outputInProgress = true;
  const bool whole = m_drawing.OnPrint(m_pageCount, m_currentPage, TwoPageView(), this);
  m_outputInProgress = false;
  if (whole) OnClose();
  else m_keyTrap.SetFocus();
}

void CReportDisplay::ShowMenu(UINT menuId, CWnd* button) {
  if (!m_allowSave) {
    Message("This option is not available for reports that contain pictures.", "Info");
    m_keyTrap.SetFocus();
    return;
  }
  CMenu menu;
  if (!menu.LoadMenu(menuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // Removes by position, so the PDF entry must stay first in each of these menus.
  if (std::strcmp(Report.ProductName, kDistrictProduct) == 0) popup->DeleteMenu(0, MF_BYPOSITION);
  CRect r;
  button->GetWindowRect(&r);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, r.left, r.bottom, this);
  m_keyTrap.SetFocus();
}

void CReportDisplay::OnSave() {
  // The label menu goes before the ScoutNet one when both would apply.
  ShowMenu(Report.LabelReport ? IDR_SAVE_LABELS : Report.ScoutNetFile ? IDR_SAVE_SCOUTNET : IDR_SAVE, &m_save);
}

void CReportDisplay::OnEmail() { ShowMenu(Report.LabelReport ? IDR_MAIL_LABELS : IDR_MAIL, &m_email); }

void PreviewDefaultReport(bool allowSave) {
  CReportDisplay viewer(allowSave, true, false, nullptr);
  viewer.DoModal();
}
