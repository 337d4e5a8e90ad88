/*
 * Shows the About box and, for a few seconds, the credits in it. OnInitDialog fills the texts,
 * links, picture and tooltip; after that m_bCredits decides what is seen. OnAuthor sets it, hides
 * the contact lines and starts a timer, OnPaint draws the credits while it is set, and OnTimer
 * clears it and brings the lines back.
 */
#include "program/frame/about_dlg.h"

#include "library/foundation/builtin_settings.h"
#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "platform/gdi.h"
#include "program/records/preferences.h"

namespace {

constexpr int IDC_PRODUCT_NAME = 3124, IDC_VERSION = 3166, IDC_LEGAL = 2969, IDC_COMMENTS = 2965,
              IDC_PICTURE = 3048, IDC_WEB_LINK = 2891, IDC_UPDATE_LINK = 3080, IDC_CREDITS_AREA = 2911;
constexpr UINT IDB_ABOUT_PICTURE = 112;
constexpr UINT_PTR kCreditsTimer = 1;
// The maker's address, web link and support lines, and the update link.
constexpr int kContactBlock[] = {2745, 2798, 2846, IDC_WEB_LINK, 2892, 2893, 2894, IDC_UPDATE_LINK};

constexpr const char* kCredits =
    "Quorvane is written by Quorvane Software for the adult leaders of scout units.\n\n"
    "Our thanks go to the leaders whose ideas shaped it.";

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
  ON_BN_CLICKED(IDC_AUTHOR, OnAuthor)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD, nullptr) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_VERSION, m_Version);
  DDX_Text(pDX, IDC_LEGAL, m_Legal);
  DDX_Text(pDX, IDC_COMMENTS, m_Comments);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const auto colour = static_cast<unsigned long>(Preferences.HighlightColor);
  // The web link opens its own text.
  m_WebLink.SubclassStatic(IDC_WEB_LINK, this, "", colour, static_cast<unsigned long>(-1));
  m_UpdateLink.SubclassStatic(IDC_UPDATE_LINK, this, BuiltinSetting("UpdatePage"), colour,
                              static_cast<unsigned long>(-1));
  CWnd* name = GetDlgItem(IDC_PRODUCT_NAME);
  SetNewFont(name, FW_NORMAL, "Arial", 7, false);
  name->SetWindowText(GetProductName());
  m_Version.Format("*Version:  %s", GetProductVersion().GetString());
  m_Legal.Format("%s   -   %s", GetCopyright().GetString(), GetCompanyName().GetString());
  m_Comments = GetProductComments();
  // Moves the three strings set above into their controls through DoDataExchange, so it has to
  // follow them.
  UpdateData(FALSE);
  // The bitmap is loaded unshared, so the dialog owns it and OnDestroy must delete it. If loading
  // fails, the control keeps what it had.
  m_Picture = static_cast<HBITMAP>(LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDB_ABOUT_PICTURE), IMAGE_BITMAP,
                                             0, 0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
  if (m_Picture) {
    // SetBitmap hands back the bitmap it replaces, which the control no longer uses.
    HBITMAP previous = static_cast<CStatic*>(GetDlgItem(IDC_PICTURE))->SetBitmap(m_Picture);
    if (previous && previous != m_Picture) ::DeleteObject(previous);
  }
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.AddTool(GetDlgItem(IDC_PICTURE), "Records made simple for the leaders of your unit");
  return TRUE;
}

BOOL CAboutDlg::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before OnInitDialog has created the tooltip, hence the test. The tooltip
  // sees the mouse only through this relay.
  if (IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CAboutDlg::ShowContactBlock(bool show) {
  for (int id : kContactBlock)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CAboutDlg::OnAuthor() {
  // A further click while the credits show is ignored; it would start the 7 seconds again.
  if (m_bCredits) return;
  m_bCredits = true;
  SetTimer(kCreditsTimer, kCreditsTime);
  ShowContactBlock(false);
  Invalidate();
}

void CAboutDlg::OnPaint() {
  // Made even when there is nothing to draw: it marks the window as painted, and without it
  // Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (!m_bCredits) return;
  CRect area;
  GetDlgItem(IDC_CREDITS_AREA)->GetWindowRect(&area);
  // GetWindowRect gives screen coordinates, while the drawing needs those of the dialog.
  ScreenToClient(&area);
  dc.FillSolidRect(&area, RGB(0, 0, 96));
  CRect text(area.left + 40, area.top + 20, area.right - 20, area.bottom - 10);
  CFont font;
  // The size is in tenths of a point, so 90 is 9 points.
  font.CreatePointFont(90, "Arial Bold", &dc);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.DrawText(kCredits, &text, DT_WORDBREAK | DT_NOPREFIX);
  // The font must be out of the device context before it is destroyed at the end of the method.
  dc.SelectObject(old);
}

void CAboutDlg::OnTimer(UINT_PTR id) {
  if (id != kCreditsTimer) return CDialog::OnTimer(id);
  // A Windows timer repeats until it is killed, and the credits need it once.
  KillTimer(kCreditsTimer);
  m_bCredits = false;
  ShowContactBlock(true);
  Invalidate();
}

void CAboutDlg::OnDestroy() {
  CDialog::OnDestroy();
  if (m_Picture) ::DeleteObject(m_Picture);
  m_Picture = nullptr;
}

void ShowAboutBox() {
  CAboutDlg about;
  about.DoModal();
}
