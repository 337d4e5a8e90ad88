/*
 * Lets the user choose font, size and colour for six kinds of report text and paints a sample of
 * each. The page works on its own copies, m_Font, m_Color and m_Size, which share one index; a
 * button changes the entries of its index, and OnPaint draws from the copies. SaveSettings copies
 * the arrays back to Preferences as a whole. The two award card fonts have no button and are
 * derived from other entries at that point.
 */
#include "program/frame/font_selection_page.h"

#include <cstring>

#include "library/reporting/page_choices.h"
#include "platform/commdlg.h"
#include "platform/gdi.h"

namespace {

constexpr UINT IDC_DATA = 1430, IDC_DATA_LABEL = 1446, IDC_COL_HEADER = 1350, IDC_SUBTITLE = 3193,
               IDC_TITLE = 3229, IDC_MAIL_LABEL = 1987, IDC_RESTORE = 2485, IDC_SAMPLES = 3014,
               IDC_TITLE_ROW = 3000, IDC_SUBTITLE_ROW = 2999, IDC_COL_HEADER_ROW = 2998, IDC_DATA_LABEL_ROW = 2997,
               IDC_DATA_ROW = 2996, IDC_MAIL_LABEL_ROW = 3001;

// Ties the control that marks a row's place to the index of the font shown there. OnPaint draws
// its lines by the order of the table, so the rows must stay sorted from top to bottom.
struct SAMPLE_ROW {
  UINT frame;
  int font;
};
// Top to bottom.
const SAMPLE_ROW kRows[] = {{IDC_TITLE_ROW, FONT_TITLE},           {IDC_SUBTITLE_ROW, FONT_SUBTITLE},
                            {IDC_COL_HEADER_ROW, FONT_COLUMN_HEADER}, {IDC_DATA_LABEL_ROW, FONT_DATA_LABEL},
                            {IDC_DATA_ROW, FONT_DATA},             {IDC_MAIL_LABEL_ROW, FONT_MAIL_LABEL}};

}  // namespace

IMPLEMENT_DYNCREATE(CFontSelection, CPreferencesPage)

BEGIN_MESSAGE_MAP(CFontSelection, CPreferencesPage)
  ON_WM_PAINT()
  ON_BN_CLICKED(IDC_TITLE, OnTitle)
  ON_BN_CLICKED(IDC_SUBTITLE, OnSubtitle)
  ON_BN_CLICKED(IDC_COL_HEADER, OnColHeader)
  ON_BN_CLICKED(IDC_DATA_LABEL, OnDataLabel)
  ON_BN_CLICKED(IDC_DATA, OnData)
  ON_BN_CLICKED(IDC_MAIL_LABEL, OnMailLabel)
  ON_BN_CLICKED(IDC_RESTORE, OnRestoreDefaults)
END_MESSAGE_MAP()

CFontSelection::CFontSelection() : CPreferencesPage(IDD) {}

void CFontSelection::DoDataExchange(CDataExchange* pDX) { CPreferencesPage::DoDataExchange(pDX); }

BOOL CFontSelection::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  CopyFromRecord();
  UpdateData(FALSE);
  m_bInitialized = true;
  return TRUE;
}

// The descriptions move as their bytes stand, so what the page does not
// change reaches the file exactly as it was read.
void CFontSelection::CopyFromRecord() {
  const PAGE_SETTINGS& page = Preferences.PageSettings;
  std::memcpy(m_Font, page.Font, sizeof m_Font);
  std::memcpy(m_Color, page.FontColor, sizeof m_Color);
  std::memcpy(m_Size, page.FontSize, sizeof m_Size);
}

// GetWindowRect answers in screen coordinates, while painting needs those of the page, hence the
// conversion.
CRect CFontSelection::ControlRect(UINT id) {
  CRect rect;
  GetDlgItem(id)->GetWindowRect(&rect);
  ScreenToClient(&rect);
  return rect;
}

void CFontSelection::OnPaint() {
  CPaintDC dc(this);
  CRect panel = ControlRect(IDC_SAMPLES);
  CBrush white(RGB(255, 255, 255));
  CBrush* oldBrush = dc.SelectObject(&white);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&black);
  dc.Rectangle(&panel);
  // A line between each two rows.
  for (size_t row = 1; row < std::size(kRows); ++row) {
    // Six rows need five lines, at the tops of rows 1 to 5; the border of the panel closes off the
    // first row.
    const int y = ControlRect(kRows[row].frame).top;
    dc.MoveTo(panel.left, y);
    dc.LineTo(panel.right, y);
  }
  // The old pen and brush go back before the local ones are destroyed at the end of the function.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  for (const SAMPLE_ROW& row : kRows) DrawSample(dc, row.frame, row.font);
}

void CFontSelection::DrawSample(CDC& dc, UINT frame, int i) {
  CRect rect = ControlRect(frame);
  // Keeps the text off the borders: a frame from 100 to 300 leaves 105 to 298 for the sample.
  rect.left += 5;
  rect.right -= 2;
  CFont font;
  font.CreateFontIndirect(&m_Font[i]);
  CFont* old = dc.SelectObject(&font);
  dc.SetTextColor(static_cast<COLORREF>(m_Color[i]));
  // Lets the white panel show behind the letters instead of a box in the background colour.
  dc.SetBkMode(TRANSPARENT);
  const CString sample = ReportFontDescription(m_Font[i], m_Size[i]);
  // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand in the
  // text as it is.
  dc.DrawText(sample, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SelectObject(old);
}

bool CFontSelection::ChooseReportFont(int i, int smallest, int largest) {
  COLORREF color = static_cast<COLORREF>(m_Color[i]);
  // The leading :: is needed to reach the global function; without it the name would mean this
  // method. The colour goes through a local because the array holds int32_t and the call takes a
  // COLORREF.
  const bool chosen = ::ChooseReportFont(this, m_Font[i], m_Size[i], color, smallest, largest);
  m_Color[i] = static_cast<int32_t>(color);
  // Repaints when nothing was chosen; after a choice the callers ask for the repaint and mark the
  // page as changed.
  if (!chosen) Invalidate();
  return chosen;
}

void CFontSelection::ChooseAndShow(int i, int smallest, int largest) {
  if (!ChooseReportFont(i, smallest, largest)) return;
  Invalidate();
  m_bChanged = true;
}


void CFontSelection::OnTitle() { ChooseAndShow(FONT_TITLE, 8, 20); }
void CFontSelection::OnSubtitle() { ChooseAndShow(FONT_SUBTITLE, 8, 20); }
void CFontSelection::OnColHeader() { ChooseAndShow(FONT_COLUMN_HEADER, 8, 16); }
void CFontSelection::OnMailLabel() { ChooseAndShow(FONT_MAIL_LABEL, 8, 12); }

// Like OnData, hands the index just changed to MatchDataSizes together with the font and size
// arrays, and repaints once more when that reports true. The other buttons leave this step out.
void CFontSelection::OnDataLabel() {
  if (!ChooseReportFont(FONT_DATA_LABEL, 8, 14)) return;
  Invalidate();
  m_bChanged = true;
  if (MatchDataSizes(m_Font, m_Size, FONT_DATA_LABEL)) Invalidate();
}

void CFontSelection::OnData() {
  if (!ChooseReportFont(FONT_DATA, 8, 14)) return;
  Invalidate();
  m_bChanged = true;
  if (MatchDataSizes(m_Font, m_Size, FONT_DATA)) Invalidate();
}

void CFontSelection::OnRestoreDefaults() {
  Preferences.ResetFonts();
  // ResetFonts works on the record, so the copies have to be fetched again; otherwise the page
  // would go on showing the old fonts and save them over the defaults.
  CopyFromRecord();
  Invalidate();
  m_bChanged = true;
}

bool CFontSelection::SaveSettings() {
  if (!m_bInitialized) return true;
  UpdateData(TRUE);
  // The second award card font is a full copy of the data font, made at each save, so it follows
  // what was chosen for the data.
  m_Font[FONT_AWARD_CARD_2] = m_Font[FONT_DATA];
  m_Color[FONT_AWARD_CARD_2] = m_Color[FONT_DATA];
  m_Size[FONT_AWARD_CARD_2] = m_Size[FONT_DATA];
  m_Font[FONT_AWARD_CARD] = m_Font[FONT_COLUMN_HEADER];
  // The first award card font is the column header font without its underline. The underline is
  // cleared in the copy, so the header keeps its own.
  m_Font[FONT_AWARD_CARD].lfUnderline = 0;
  m_Color[FONT_AWARD_CARD] = m_Color[FONT_COLUMN_HEADER];
  m_Size[FONT_AWARD_CARD] = m_Size[FONT_COLUMN_HEADER];
  PAGE_SETTINGS& page = Preferences.PageSettings;
  // Each copy takes its size from the page's array, so these arrays must match those of the record
  // in type and length.
  std::memcpy(page.Font, m_Font, sizeof m_Font);
  std::memcpy(page.FontColor, m_Color, sizeof m_Color);
  std::memcpy(page.FontSize, m_Size, sizeof m_Size);
  return true;
}
