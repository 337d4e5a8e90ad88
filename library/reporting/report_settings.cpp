/*
 * Lets the user edit copies of the page, label and font settings in Report. OnInitDialog loads the
 * copies into members, UpdateData moves them between members and controls, and the handlers change
 * them; only OnOK writes them back, so leaving the dialog another way changes nothing in Report.
 * Handlers read the controls first and show the members last, or typed values would be lost.
 * Because filling a box sends the same message as typing in it, m_showing marks the program's own
 * updates, which must not count as the user's.
 */
#include "library/reporting/report_settings.h"

#include <cstring>

#include "library/foundation/program_info.h"
#include "library/reporting/page_choices.h"
#include "platform/gdiobj.h"

namespace {

constexpr UINT IDB_LABEL_SPACING = 16145;

}  // namespace

// The Top and Bottom boxes (16123 and 16125) appear twice: each keystroke marks a change, but the
// spacing list is worked out again only when the box loses the focus.
BEGIN_MESSAGE_MAP(CReportSettings, CDialog)
ON_EN_CHANGE(16122, OnReportChange)
ON_EN_CHANGE(16123, OnReportChange)
ON_EN_CHANGE(16124, OnReportChange)
ON_EN_CHANGE(16125, OnReportChange)
ON_EN_CHANGE(16126, OnReportChange)
ON_EN_CHANGE(16127, OnReportChange)
ON_CBN_SELCHANGE(16128, OnReportChange)
ON_EN_CHANGE(16134, OnLabelChange)
ON_EN_CHANGE(16135, OnLabelChange)
ON_EN_CHANGE(16136, OnLabelChange)
ON_EN_CHANGE(16137, OnLabelChange)
ON_EN_CHANGE(16138, OnLabelChange)
ON_EN_CHANGE(16139, OnLabelChange)
ON_EN_KILLFOCUS(16123, FillSpacing)
ON_EN_KILLFOCUS(16125, FillSpacing)
ON_CBN_SELCHANGE(16141, OnSelchangeStock)
ON_BN_CLICKED(16129, OnTitle)
ON_BN_CLICKED(16130, OnSubtitle)
ON_BN_CLICKED(16131, OnColHeader)
ON_BN_CLICKED(16132, OnDataLabel)
ON_BN_CLICKED(16133, OnData)
ON_BN_CLICKED(16142, OnMailLabel)
END_MESSAGE_MAP()

CReportSettings::CReportSettings(CWnd* parent) : CDialog(IDD, parent) {}

// The dialog owns the bitmap it got from ShowPicture; the handle is still null if the dialog was
// never opened.
CReportSettings::~CReportSettings() {
  if (m_pictureBitmap) DeleteObject(m_pictureBitmap);
}

// Used in both directions: UpdateData(TRUE) reads the controls into the members, UpdateData(FALSE)
// shows the members. The font descriptions are read back too, so a new description has to be shown
// before the next read. The two combo boxes are only bound here; their selections are handled
// directly.
void CReportSettings::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 16001, m_picture);
  DDX_Control(pDX, 16129, m_title);
  DDX_Control(pDX, 16130, m_subtitle);
  DDX_Control(pDX, 16131, m_colHeader);
  DDX_Control(pDX, 16132, m_dataLabel);
  DDX_Control(pDX, 16133, m_data);
  DDX_Text(pDX, 16012, m_titleText);
  DDX_Text(pDX, 16013, m_subtitleText);
  DDX_Text(pDX, 16014, m_colHeaderText);
  DDX_Text(pDX, 16015, m_dataLabelText);
  DDX_Text(pDX, 16016, m_dataText);
  DDX_EditBox(pDX, m_pageWidthBox, m_pageWidth);
  DDX_EditBox(pDX, m_pageHeightBox, m_pageHeight);
  DDX_EditBox(pDX, m_leftBox, m_left);
  DDX_EditBox(pDX, m_topBox, m_top);
  DDX_EditBox(pDX, m_rightBox, m_right);
  DDX_EditBox(pDX, m_bottomBox, m_bottom);
  DDX_Control(pDX, 16128, m_spacing);
  DDX_Control(pDX, 16142, m_mailLabel);
  DDX_Text(pDX, 16017, m_mailLabelText);
  DDX_Control(pDX, 16141, m_stock);
  DDX_EditBox(pDX, m_labelLeftBox, m_labelLeft);
  DDX_EditBox(pDX, m_labelTopBox, m_labelTop);
  DDX_EditBox(pDX, m_labelRightBox, m_labelRight);
  DDX_EditBox(pDX, m_labelBottomBox, m_labelBottom);
  DDX_EditBox(pDX, m_labelWidthBox, m_labelWidth);
  DDX_EditBox(pDX, m_labelHeightBox, m_labelHeight);
}

BOOL CReportSettings::OnInitDialog() {
  // The edit boxes are attached before the first exchange binds the controls.
  AttachInchBoxes(this, {{&m_leftBox, IDC_LEFT, 200},           {&m_topBox, IDC_TOP, 400},
                         {&m_rightBox, IDC_RIGHT, 200},         {&m_bottomBox, IDC_BOTTOM, 200},
                         {&m_pageWidthBox, IDC_WIDTH, 1100},    {&m_pageHeightBox, IDC_HEIGHT, 1100},
                         {&m_labelLeftBox, IDC_LABEL_LEFT, 200}, {&m_labelTopBox, IDC_LABEL_TOP, 200},
                         {&m_labelRightBox, IDC_LABEL_RIGHT, 200}, {&m_labelBottomBox, IDC_LABEL_BOTTOM, 200},
                         {&m_labelWidthBox, IDC_LABEL_WIDTH, 1100}, {&m_labelHeightBox, IDC_LABEL_HEIGHT, 1100}});
  // The first exchange and the fills below send change messages, which would otherwise set
  // m_changed and clear the stock selection.
  m_showing = true;
  // This runs the first exchange, which binds the controls; the lists and the picture can't be
  // filled before it.
  CDialog::OnInitDialog();
  std::memcpy(m_fonts, Report.Font, sizeof m_fonts);
  std::memcpy(m_sizes, Report.FontSize, sizeof m_sizes);
  std::memcpy(m_colors, Report.FontColor, sizeof m_colors);

  FillLabelStocks(m_stock);
  m_pictureBitmap = ShowPicture(m_picture, IDB_LABEL_SPACING);

  m_pageWidth = Report.PageWidth;
  m_pageHeight = Report.PageHeight;
  // Report has one set of margins. Both groups of boxes start from it, and OnOK takes back the
  // group that belongs to the kind of report.
  m_left = m_labelLeft = Report.LeftMargin;
  m_top = m_labelTop = Report.TopMargin;
  m_right = m_labelRight = Report.RightMargin;
  m_bottom = m_labelBottom = Report.BottomMargin;
  m_labelWidth = Report.LabelWidth;
  m_labelHeight = Report.LabelHeight;
  m_labelsAcross = Report.LabelsAcross;
  m_labelsDown = Report.LabelsDown;
  // A stock is looked up by its labels per sheet: 3 across and 10 down look for 30.
  SelectItemData(m_stock, static_cast<UINT>(m_labelsAcross * m_labelsDown), false);
  DescribeFonts();
  UpdateData(FALSE);
  // The room for lines is the page height less both margins, such as 1100 - 50 - 50 = 1000. The
  // report's own spacing is passed here, whereas FillSpacing passes 0 and restores the selection
  // itself.
  FillPaperSaver(m_spacing, Report.PageHeight - m_top - m_bottom, m_fonts[DATA_FONT_SLOT].lfHeight,
                 Report.LineSpacing);

  // Only the group for this kind of report can be edited; the other still holds values loaded
  // above, which OnOK checks as well.
  const bool labels = Report.LabelReport;
  for (CWnd* control : {static_cast<CWnd*>(&m_title), static_cast<CWnd*>(&m_subtitle),
                        static_cast<CWnd*>(&m_colHeader), static_cast<CWnd*>(&m_dataLabel), static_cast<CWnd*>(&m_data),
                        static_cast<CWnd*>(&m_pageWidthBox), static_cast<CWnd*>(&m_pageHeightBox),
                        static_cast<CWnd*>(&m_leftBox), static_cast<CWnd*>(&m_topBox), static_cast<CWnd*>(&m_rightBox),
                        static_cast<CWnd*>(&m_bottomBox), static_cast<CWnd*>(&m_spacing)})
    control->EnableWindow(!labels);
  for (CWnd* control : {static_cast<CWnd*>(&m_mailLabel), static_cast<CWnd*>(&m_stock),
                        static_cast<CWnd*>(&m_labelLeftBox), static_cast<CWnd*>(&m_labelTopBox),
                        static_cast<CWnd*>(&m_labelRightBox), static_cast<CWnd*>(&m_labelBottomBox),
                        static_cast<CWnd*>(&m_labelWidthBox), static_cast<CWnd*>(&m_labelHeightBox)})
    control->EnableWindow(labels);
  m_showing = false;
  return TRUE;
}

// Change messages arrive while UpdateData runs, so the flag is needed only around it. It always
// ends as false: called within OnInitDialog, this would drop the flag too early.
void CReportSettings::ShowValues() {
  m_showing = true;
  UpdateData(FALSE);
  m_showing = false;
}

// Sets only the member texts; UpdateData(FALSE) or ShowValues has to follow before they are seen.
// The upper header and data copy slots have no text, as they follow other slots.
void CReportSettings::DescribeFonts() {
  m_titleText = ReportFontDescription(m_fonts[TITLE_FONT_SLOT], m_sizes[TITLE_FONT_SLOT]);
  m_subtitleText = ReportFontDescription(m_fonts[SUBTITLE_FONT_SLOT], m_sizes[SUBTITLE_FONT_SLOT]);
  m_colHeaderText = ReportFontDescription(m_fonts[COL_HEADER_FONT_SLOT], m_sizes[COL_HEADER_FONT_SLOT]);
  m_dataLabelText = ReportFontDescription(m_fonts[DATA_LABEL_FONT_SLOT], m_sizes[DATA_LABEL_FONT_SLOT]);
  m_dataText = ReportFontDescription(m_fonts[DATA_FONT_SLOT], m_sizes[DATA_FONT_SLOT]);
  m_mailLabelText = ReportFontDescription(m_fonts[MAIL_LABEL_FONT_SLOT], m_sizes[MAIL_LABEL_FONT_SLOT]);
}

void CReportSettings::OnReportChange() {
  if (!m_showing) m_changed = true;
}

// A size or margin typed by hand no longer matches a listed stock, so the selection is cleared.
// Setting it from code sends no selection message, so OnSelchangeStock does not run. The early
// return keeps the selection when ShowValues fills in a stock just chosen.
void CReportSettings::OnLabelChange() {
  if (m_showing) return;
  m_changed = true;
  m_stock.SetCurSel(-1);
}

// The lines per page follow the Top and Bottom boxes and the Data font; the
// page height is the report's own, whatever the Height box holds.
void CReportSettings::FillSpacing() {
  // Brings m_top and m_bottom up to date with what was typed before the room is worked out.
  UpdateData(TRUE);
  const int position = m_spacing.GetCurSel();
  FillPaperSaver(m_spacing, Report.PageHeight - m_top - m_bottom, m_fonts[DATA_FONT_SLOT].lfHeight, 0);
  // The choice is kept by its place in the list, since the values behind the places can change
  // with the room. With nothing selected, position is -1 and stays so.
  m_spacing.SetCurSel(position);
}

void CReportSettings::OnSelchangeStock() {
  UpdateData(TRUE);
  m_changed = true;
  // The counts, label size and left margin come from the stock; the other three margins are not
  // passed and keep what the user had.
  const LABEL_STOCK* stock =
      TakeChosenLabelStock(m_stock, m_labelsAcross, m_labelsDown, m_labelWidth, m_labelHeight, m_labelLeft);
  if (!stock) return;
  ShowValues();
  if (stock->perSheet == SMALL_LABEL_STOCK) ShowSmallLabelsNote();
}

// Shared by the font buttons; smallest and largest limit the size offered. False means no font was
// taken, and callers then leave the slots that follow this one alone.
bool CReportSettings::ChooseFont(int slot, int smallest, int largest) {
  // Takes in what was typed so far, because ShowValues below writes every box again.
  UpdateData(TRUE);
  if (!ChooseReportFont(this, m_fonts[slot], m_sizes[slot], m_colors[slot], smallest, largest)) return false;
  m_changed = true;
  DescribeFonts();
  ShowValues();
  return true;
}

void CReportSettings::OnTitle() { ChooseFont(TITLE_FONT_SLOT, 8, 20); }

void CReportSettings::OnSubtitle() { ChooseFont(SUBTITLE_FONT_SLOT, 8, 20); }

void CReportSettings::OnColHeader() {
  if (!ChooseFont(COL_HEADER_FONT_SLOT, 8, 16)) return;
  // The upper header lines follow the main one, without its underline.
  m_fonts[UPPER_HEADER_FONT_SLOT] = m_fonts[COL_HEADER_FONT_SLOT];
  // Must come after the copy above, which brings the underline along.
  m_fonts[UPPER_HEADER_FONT_SLOT].lfUnderline = 0;
  // A slot's font, size and color lie in three arrays and have to be copied together, as OnOK
  // stores all three.
  m_sizes[UPPER_HEADER_FONT_SLOT] = m_sizes[COL_HEADER_FONT_SLOT];
  m_colors[UPPER_HEADER_FONT_SLOT] = m_colors[COL_HEADER_FONT_SLOT];
}

void CReportSettings::OnDataLabel() {
  if (!ChooseFont(DATA_LABEL_FONT_SLOT, 8, 14)) return;
  // Matching can change the size of the Data font as well as the label's, so the texts, the data
  // copy and the line spacing are all renewed here.
  if (MatchDataSizes(m_fonts, m_sizes, DATA_LABEL_FONT_SLOT)) DescribeFonts();
  m_fonts[DATA_COPY_FONT_SLOT] = m_fonts[DATA_FONT_SLOT];
  m_sizes[DATA_COPY_FONT_SLOT] = m_sizes[DATA_FONT_SLOT];
  m_colors[DATA_COPY_FONT_SLOT] = m_colors[DATA_FONT_SLOT];
  // Has to come before FillSpacing, whose read of the controls would put the old descriptions back
  // into the members.
  ShowValues();
  FillSpacing();
}

void CReportSettings::OnData() {
  if (!ChooseFont(DATA_FONT_SLOT, 8, 14)) return;
  // Matching comes before the copy below, so that the copy gets the final size.
  if (MatchDataSizes(m_fonts, m_sizes, DATA_FONT_SLOT)) DescribeFonts();
  ShowValues();
  FillSpacing();
  m_fonts[DATA_COPY_FONT_SLOT] = m_fonts[DATA_FONT_SLOT];
  m_sizes[DATA_COPY_FONT_SLOT] = m_sizes[DATA_FONT_SLOT];
  m_colors[DATA_COPY_FONT_SLOT] = m_colors[DATA_FONT_SLOT];
}

void CReportSettings::OnMailLabel() { ChooseFont(MAIL_LABEL_FONT_SLOT, 8, 12); }

void CReportSettings::OnOK() {
  UpdateData(TRUE);
  struct CHECK {
    CEditBox* box;
    const char* name;
  };
  // Disabled boxes are checked too: their values are written back as well.
  const CHECK checks[] = {{&m_leftBox, "Left Margin"},        {&m_topBox, "Top Margin"},
                          {&m_rightBox, "Right Margin"},      {&m_bottomBox, "Bottom Margin"},
                          {&m_pageWidthBox, "Envelope Width"}, {&m_pageHeightBox, "Envelope Height"},
                          {&m_labelLeftBox, "Left Margin"},   {&m_labelTopBox, "Top Margin"},
                          {&m_labelRightBox, "Right Margin"}, {&m_labelBottomBox, "Bottom Margin"},
                          {&m_labelWidthBox, "Label Width"},  {&m_labelHeightBox, "Label Height"}};
  // The first value refused leaves the dialog open with Report untouched, since nothing is written
  // until all boxes have passed.
  for (const CHECK& check : checks)
    if (!check.box->Valid(check.name, true)) return;
  const bool labels = Report.LabelReport;
  Report.LeftMargin = labels ? m_labelLeft : m_left;
  Report.TopMargin = labels ? m_labelTop : m_top;
  Report.RightMargin = labels ? m_labelRight : m_right;
  Report.BottomMargin = labels ? m_labelBottom : m_bottom;
  Report.PageWidth = m_pageWidth;
  Report.PageHeight = m_pageHeight;
  // Without a selection the index is -1, and its item data would be the error value -1; the report
  // keeps its old spacing instead.
  if (m_spacing.GetCurSel() >= 0) Report.LineSpacing = static_cast<int32_t>(m_spacing.GetItemData(m_spacing.GetCurSel()));
  Report.LabelWidth = m_labelWidth;
  Report.LabelHeight = m_labelHeight;
  // The counts have no boxes of their own: they are the report's, or those of the last stock
  // chosen, even if its sizes were edited afterwards.
  Report.LabelsAcross = m_labelsAcross;
  Report.LabelsDown = m_labelsDown;
  // Whole arrays are copied, so the slots that follow others are stored too.
  std::memcpy(Report.Font, m_fonts, sizeof m_fonts);
  std::memcpy(Report.FontSize, m_sizes, sizeof m_sizes);
  std::memcpy(Report.FontColor, m_colors, sizeof m_colors);
  CDialog::OnOK();
}
