/*
 * Parses the tips from an embedded text and shows them one at a time in a dialog that paints the
 * tip itself. The tips must be loaded before the dialog runs, because OnInitDialog checks the
 * starting number against their count. The next and previous buttons change m_nCurrentTip, and
 * LoadTip then sets the title and invalidates the text for OnPaint to draw. OK, Cancel and Print
 * all end in OnCancel, which stores the results for the caller and releases the button pictures.
 */
#include "library/foundation/tip_of_the_day.h"

#include <cstring>

#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "platform/gdi.h"
#include "platform/resources.h"

namespace {

constexpr int kTitleGrowth = 14;
constexpr int kTextMargin = 10;
constexpr COLORREF kButtonFace = RGB(192, 192, 192);

// A button picture drawn on the classic grey, shown on the system's own face
// colour.
HBITMAP LoadButtonBitmap(UINT id) {
  // The caller owns the returned bitmap; OnCancel deletes both of the dialog's.
  HBITMAP h = LoadBitmapResource(id);
  if (!h) return nullptr;
  COLORREF face = GetSysColor(COLOR_3DFACE);
  // The pixels hold red in the high byte and blue in the low one, the reverse of a COLORREF, so
  // both colours are rebuilt before comparing.
  uint32_t from = (GetRValue(kButtonFace) << 16) | (GetGValue(kButtonFace) << 8) | GetBValue(kButtonFace);
  uint32_t to = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  for (uint32_t& p : h->pixels)
    if (p == from) p = to;
  return h;
}

// The fields of one line, split at bars that are not escaped; escapes decoded.
std::vector<CString> SplitTipLine(const std::string& line) {
  // Starts with one empty field, so there is one more field than there are unescaped bars:
  // "a\|b|c" gives "a|b" and "c". A lone backslash at the end of the line is kept as it is.
  std::vector<CString> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '|') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      char e = line[++i];
      fields.back() += e == 'n' ? '\n' : e;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

bool LoadTips(CTipOfTheDay& dialog, const char* resource) {
  const EmbeddedResource* r = FindResource(resource);
  dialog.m_nTipCount = 0;
  if (!r) return false;
  std::string_view text = r->data;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<CString> fields = SplitTipLine(line);
    // A wrong field count or a tip beyond kMaxTips stops the loading; the tips read so far stay in
    // the dialog although the result is false.
    if (fields.size() != 3 || dialog.m_nTipCount == CTipOfTheDay::kMaxTips) return false;
    int n = dialog.m_nTipCount++;
    // The topic is cut to 9 characters to leave room for the terminator.
    std::snprintf(dialog.m_HelpTopics[n], sizeof dialog.m_HelpTopics[n], "%s", fields[0].GetString());
    dialog.m_Titles[n] = fields[1];
    dialog.m_Texts[n] = fields[2];
  }
  return dialog.m_nTipCount > 0;
}

BEGIN_MESSAGE_MAP(CTipOfTheDay, CDialog)
  ON_BN_CLICKED(kNext, OnNext)
  ON_BN_CLICKED(kPrevious, OnPrev)
  ON_BN_CLICKED(kHelp, OnHelp)
  ON_BN_CLICKED(kPrint, OnPrint)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CTipOfTheDay::CTipOfTheDay(int textPointSize, bool showPrintButton, bool showPicture, const char* titleFace,
                           const char* textFace, CWnd* parent)
    : CDialog(IDD, parent), m_nTextSize(textPointSize * 10), m_bShowPrint(showPrintButton),
      m_bShowPicture(showPicture) {
  // A null face is stored as an empty name, which SetNewFont takes as keeping the current face.
  std::snprintf(m_TitleFace, sizeof m_TitleFace, "%s", titleFace ? titleFace : "");
  std::snprintf(m_TextFace, sizeof m_TextFace, "%s", textFace ? textFace : "");
}

void CTipOfTheDay::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPrint, m_Print);
  DDX_Control(pDX, kPicture, m_Picture);
  DDX_Control(pDX, kPrevious, m_Previous);
  DDX_Control(pDX, kNext, m_Next);
  DDX_Control(pDX, kStartup, m_StartupBox);
  DDX_Control(pDX, kTitle, m_Title);
  DDX_Control(pDX, kArea, m_TipArea);
  DDX_Check(pDX, kStartup, m_bStartup);
}

BOOL CTipOfTheDay::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; nothing below works on
  // them before that.
  CDialog::OnInitDialog();
  // A tip number from a damaged setting starts at the first tip.
  if (m_nCurrentTip < 0 || m_nCurrentTip >= m_nTipCount) m_nCurrentTip = 0;
  SetNewFont(&m_Title, FW_BOLD, m_TitleFace, kTitleGrowth, false);
  m_hNext = LoadButtonBitmap(16008);
  m_hPrevious = LoadButtonBitmap(16009);
  m_Next.SetBitmap(m_hNext);
  m_Previous.SetBitmap(m_hPrevious);
  LoadTip();
  if (!m_bShowPrint) m_Print.ShowWindow(SW_HIDE);
  if (!m_bShowPicture) m_Picture.ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  m_ToolTip.Create(this);
  m_ToolTip.AddTool(&m_Print, "Print all 'Tips of the Day'");
  m_ToolTip.AddTool(&m_Next, "Next tip");
  m_ToolTip.AddTool(&m_Previous, "Previous tip");
  m_ToolTip.AddTool(GetDlgItem(kHelp), "Additional help on this topic");
  m_ToolTip.Activate(TRUE);
  return TRUE;
}

BOOL CTipOfTheDay::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before OnInitDialog has created the tooltip, hence the test. The tooltip
  // sees the mouse over the buttons only through this relay.
  if (IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CTipOfTheDay::LoadTip() {
  m_Title.SetWindowText(m_nCurrentTip < m_nTipCount ? m_Titles[m_nCurrentTip] : CString());
  // No erasing is needed, since OnPaint fills the area white. The rectangle is the one OnPaint
  // stored last, and is empty before the first painting.
  InvalidateRect(&m_TextRect, FALSE);
}

void CTipOfTheDay::OnPaint() {
  CPaintDC dc(this);
  CRect area;
  m_TipArea.GetWindowRect(&area);
  ScreenToClient(&area);
  dc.FillSolidRect(&area, RGB(255, 255, 255));
  CBrush black(RGB(0, 0, 0));
  dc.FrameRect(&area, &black);
  int left = area.left;
  if (m_bShowPicture) {
    CRect picture;
    m_Picture.GetWindowRect(&picture);
    ScreenToClient(&picture);
    left = picture.right;
    CPen grey(PS_SOLID, 1, RGB(127, 127, 127));
    CPen* old = dc.SelectObject(&grey);
    dc.MoveTo(left, area.top + 2);
    dc.LineTo(left, area.bottom - 2);
    // The pen is destroyed at the end of this block, so it must be out of the device context by
    // then; the font below follows the same rule.
    dc.SelectObject(old);
  }
  // Computed before the test for a missing tip, so LoadTip and TextRect have the current area even
  // when there is no text to draw.
  m_TextRect = CRect(left + kTextMargin, area.top + kTextMargin, area.right - kTextMargin, area.bottom - kTextMargin);
  if (m_nCurrentTip >= m_nTipCount) return;
  CFont font;
  font.CreatePointFont(m_nTextSize, m_TextFace, &dc);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  // DT_NOPREFIX shows an ampersand in a tip as written instead of underlining the next letter.
  dc.DrawText(m_Texts[m_nCurrentTip], &m_TextRect, DT_WORDBREAK | DT_NOPREFIX);
  dc.SelectObject(old);
}

void CTipOfTheDay::OnNext() {
  if (m_nTipCount == 0) return;
  // Wraps from the last tip to the first; the test above also keeps the modulo from dividing by
  // zero.
  m_nCurrentTip = (m_nCurrentTip + 1) % m_nTipCount;
  m_Title.SetFocus();
  LoadTip();
}

void CTipOfTheDay::OnPrev() {
  if (m_nTipCount == 0) return;
  m_nCurrentTip = m_nCurrentTip == 0 ? m_nTipCount - 1 : m_nCurrentTip - 1;
  m_Title.SetFocus();
  LoadTip();
}

void CTipOfTheDay::OnHelp() {
  if (m_nCurrentTip < m_nTipCount) ViewHelp(m_HelpTopics[m_nCurrentTip]);
}

void CTipOfTheDay::OnPrint() {
  // Set before closing, because the dialog's result is IDCANCEL in this case too and only this
  // flag tells the caller to print.
  m_bPrintRequested = true;
  OnOK();
}

void CTipOfTheDay::OnOK() { OnCancel(); }

void CTipOfTheDay::OnCancel() {
  // Fetches the start-up tick while the controls still exist.
  UpdateData(TRUE);
  // Moves on to the tip for next time: with 5 tips, closing on index 4 stores 0.
  m_nCurrentTip = m_nTipCount > 0 ? (m_nCurrentTip + 1) % m_nTipCount : 0;
  // The buttons let go of the pictures before these are deleted, as they would otherwise refer to
  // dead handles.
  m_Next.SetBitmap(nullptr);
  m_Previous.SetBitmap(nullptr);
  ::DeleteObject(m_hNext);
  ::DeleteObject(m_hPrevious);
  m_hNext = m_hPrevious = nullptr;
  EndDialog(IDCANCEL);
}
