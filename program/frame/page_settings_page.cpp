/*
 * Moves the margins, duplex flags, paper saver level and label sheet measures between
 * Preferences.PageSettings and the controls of one page. LoadSettings copies the record into the
 * members and ShowValues puts them on screen; handlers that need typed values call
 * UpdateData(TRUE) first. One set of label boxes serves two label blocks, and OnLabelKind swaps
 * them. Label switches, the paper saver choice and Restore Defaults change the record in memory at
 * once, while edited margins and duplex flags wait for SaveSettings.
 */
#include "program/frame/page_settings_page.h"

#include "library/foundation/program_info.h"
#include "library/reporting/page_choices.h"
#include "platform/gdiobj.h"
#include "program/shared/feature_notes.h"
#include "program/records/preferences.h"

namespace {

constexpr UINT IDC_DUPLEX = 1558, IDC_NON_DUPLEX = 2108, IDC_LEFT = 2516, IDC_TOP = 2518, IDC_RIGHT = 2517,
               IDC_BOTTOM = 2401, IDC_MAILING_LABELS = 1918, IDC_AWARD_LABELS = 1919, IDC_LABEL_LEFT = 2084,
               IDC_LABEL_TOP = 2087, IDC_LABEL_RIGHT = 2085, IDC_LABEL_BOTTOM = 2080, IDC_LABEL_STOCK = 1914,
               IDC_LABEL_WIDTH = 2088, IDC_LABEL_HEIGHT = 2082, IDC_PAPER_SAVER = 1954, IDC_RESTORE = 2485,
               IDC_PICTURE = 3027;
constexpr UINT IDB_LABEL_SHEET = 111;
// DDX_Radio numbers the buttons of a group from 0, so this value has to match the place of the
// award button in the group.
constexpr int kAwardCards = 1;
constexpr int kPageHeight = 1100;  // hundredths of an inch

CComboBox& Combo(CWnd* page, UINT id) { return *static_cast<CComboBox*>(page->GetDlgItem(id)); }

}  // namespace

IMPLEMENT_DYNCREATE(CPageSettings, CPreferencesPage)

BEGIN_MESSAGE_MAP(CPageSettings, CPreferencesPage)
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDC_DUPLEX, OnDuplex)
  ON_BN_CLICKED(IDC_NON_DUPLEX, OnNonDuplex)
  ON_BN_CLICKED(IDC_MAILING_LABELS, OnLabelKind)
  ON_BN_CLICKED(IDC_AWARD_LABELS, OnLabelKind)
  ON_CBN_SELCHANGE(IDC_LABEL_STOCK, OnSelectLabel)
  ON_EN_CHANGE(IDC_LABEL_WIDTH, OnSpacingChange)
  ON_EN_CHANGE(IDC_LABEL_HEIGHT, OnSpacingChange)
  ON_EN_CHANGE(IDC_LEFT, OnChange)
  ON_EN_CHANGE(IDC_TOP, OnChange)
  ON_EN_CHANGE(IDC_RIGHT, OnChange)
  ON_EN_CHANGE(IDC_BOTTOM, OnChange)
  ON_EN_CHANGE(IDC_LABEL_LEFT, OnChange)
  ON_EN_CHANGE(IDC_LABEL_TOP, OnChange)
  ON_EN_CHANGE(IDC_LABEL_RIGHT, OnChange)
  ON_EN_CHANGE(IDC_LABEL_BOTTOM, OnChange)
  ON_EN_KILLFOCUS(IDC_TOP, FillPaperSaver)
  ON_EN_KILLFOCUS(IDC_BOTTOM, FillPaperSaver)
  ON_CBN_SELCHANGE(IDC_PAPER_SAVER, OnPaperSaver)
  ON_BN_CLICKED(IDC_RESTORE, OnRestoreDefaults)
END_MESSAGE_MAP()

CPageSettings::CPageSettings() : CPreferencesPage(IDD) {}

void CPageSettings::DoDataExchange(CDataExchange* pDX) {
  CPreferencesPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DUPLEX, m_Duplex);
  DDX_Check(pDX, IDC_NON_DUPLEX, m_NonDuplex);
  DDX_EditBox(pDX, m_LeftBox, m_Left);
  DDX_EditBox(pDX, m_TopBox, m_Top);
  DDX_EditBox(pDX, m_RightBox, m_Right);
  DDX_EditBox(pDX, m_BottomBox, m_Bottom);
  DDX_Radio(pDX, IDC_MAILING_LABELS, m_LabelKind);
  DDX_EditBox(pDX, m_LabelLeftBox, m_LabelLeft);
  DDX_EditBox(pDX, m_LabelTopBox, m_LabelTop);
  DDX_EditBox(pDX, m_LabelRightBox, m_LabelRight);
  DDX_EditBox(pDX, m_LabelBottomBox, m_LabelBottom);
  DDX_EditBox(pDX, m_LabelWidthBox, m_LabelWidth);
  DDX_EditBox(pDX, m_LabelHeightBox, m_LabelHeight);
}

BOOL CPageSettings::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  AttachInchBoxes(this, {{&m_TopBox, IDC_TOP, 400},           {&m_BottomBox, IDC_BOTTOM, 200},
                         {&m_LeftBox, IDC_LEFT, 200},         {&m_RightBox, IDC_RIGHT, 200},
                         {&m_LabelTopBox, IDC_LABEL_TOP, 200}, {&m_LabelBottomBox, IDC_LABEL_BOTTOM, 200},
                         {&m_LabelLeftBox, IDC_LABEL_LEFT, 200}, {&m_LabelRightBox, IDC_LABEL_RIGHT, 200},
                         {&m_LabelWidthBox, IDC_LABEL_WIDTH, 850}, {&m_LabelHeightBox, IDC_LABEL_HEIGHT, 1100}});
  FillLabelStocks(Combo(this, IDC_LABEL_STOCK));
  m_Picture = ShowPicture(*static_cast<CStatic*>(GetDlgItem(IDC_PICTURE)), IDB_LABEL_SHEET);
  // LoadSettings returns at once while this is false, so it has to be set first.
  m_bInitialized = true;
  LoadSettings();
  return TRUE;
}

void CPageSettings::OnDestroy() {
  CPreferencesPage::OnDestroy();
  if (m_Picture) ::DeleteObject(m_Picture);
  m_Picture = nullptr;
}

// Any kind but 1 gives the mailing block, including the -1 that DDX_Radio yields when no button is
// set. The reference points into the record itself, so writing through it changes the record in
// memory.
LABEL_SETTINGS& CPageSettings::LabelBlock(int kind) {
  return kind == kAwardCards ? Preferences.PageSettings.AwardLabels : Preferences.PageSettings.MailingLabels;
}

// Filling an edit box sends EN_CHANGE just as typing does. The flag lets OnChange and
// OnSpacingChange tell the two apart; without it, showing values would count as an edit and clear
// the chosen label stock.
void CPageSettings::ShowValues() {
  m_bShowing = true;
  UpdateData(FALSE);
  m_bShowing = false;
}

void CPageSettings::ShowLabelBlock(const LABEL_SETTINGS& block) {
  m_LabelLeft = block.LeftMargin;
  m_LabelRight = block.RightMargin;
  m_LabelTop = block.TopMargin;
  m_LabelBottom = block.BottomMargin;
  m_LabelWidth = block.HorizontalPitch;
  m_LabelHeight = block.VerticalPitch;
  m_Across = block.Across;
  m_Down = block.Down;
  // The list is searched by labels per sheet: 3 across and 10 down look for the entry whose data
  // is 30.
  SelectItemData(Combo(this, IDC_LABEL_STOCK), static_cast<UINT>(m_Across * m_Down), true);
}

// Loads the label block of the kind the radio group shows, so Restore
// Defaults under Award card labels gives the award card defaults.
void CPageSettings::LoadSettings() {
  if (!m_bInitialized) return;
  const PAGE_SETTINGS& page = Preferences.PageSettings;
  m_Top = page.TopMargin;
  m_Bottom = page.BottomMargin;
  m_Left = page.LeftMargin;
  m_Right = page.RightMargin;
  m_Duplex = page.Duplex ? 1 : 0;
  m_NonDuplex = page.NonDuplex ? 1 : 0;
  ShowLabelBlock(LabelBlock(m_LabelKind));
  GetDlgItem(IDC_NON_DUPLEX)->EnableWindow(m_Duplex);
  ShowValues();
}

// The paper saver choices depend on the data font's height in the record as well as on the
// margins, so the list is built again at each activation.
BOOL CPageSettings::OnSetActive() {
  FillPaperSaver();
  return CPreferencesPage::OnSetActive();
}

// Reads the boxes first, because the height left for text comes from them: margins of 50 and 75
// leave 1100 - 50 - 75 = 975, or 9.75 inches. Leaving the top or bottom box runs this too; the
// side margins do not affect the height.
void CPageSettings::FillPaperSaver() {
  if (!m_bInitialized) return;
  UpdateData(TRUE);
  ::FillPaperSaver(Combo(this, IDC_PAPER_SAVER), kPageHeight - m_Top - m_Bottom,
                   Preferences.PageSettings.Font[FONT_DATA].lfHeight, Preferences.PageSettings.PaperSaver);
}

void CPageSettings::OnPaperSaver() {
  ShowFeatureNote(NOTE_PAPER_SAVER, false);
  CComboBox& list = Combo(this, IDC_PAPER_SAVER);
  // Stored at once because FillPaperSaver hands the record's level to the rebuilt list. With
  // nothing selected GetCurSel gives -1 and the level stays as it was.
  if (list.GetCurSel() >= 0)
    Preferences.PageSettings.PaperSaver = static_cast<int32_t>(list.GetItemData(list.GetCurSel()));
  m_bChanged = true;
}

void CPageSettings::OnDuplex() {
  UpdateData(TRUE);
  // A false answer from the note takes the tick back, and ShowValues below makes that visible.
  if (m_Duplex && !ShowFeatureNote(NOTE_DUPLEX_PRINTING, true)) m_Duplex = 0;
  // NonDuplex is kept only together with Duplex, so switching Duplex off clears it as well as
  // disabling its box.
  if (!m_Duplex) m_NonDuplex = 0;
  GetDlgItem(IDC_NON_DUPLEX)->EnableWindow(m_Duplex);
  ShowValues();
  m_bChanged = true;
}

void CPageSettings::OnNonDuplex() {
  ShowFeatureNote(NOTE_DUPLEX_PRINTING, false);
  m_bChanged = true;
}

// Stores the boxes into the block they belong to, then shows the block now chosen. The old kind
// must be saved before UpdateData overwrites m_LabelKind: going from mailing (0) to award cards
// (1), shown stays 0, so the boxes go to MailingLabels and AwardLabels is loaded. Across and Down
// have no boxes and travel in the members alone.
void CPageSettings::OnLabelKind() {
  const int shown = m_LabelKind;
  UpdateData(TRUE);
  LABEL_SETTINGS& block = LabelBlock(shown);
  block.LeftMargin = m_LabelLeft;
  block.RightMargin = m_LabelRight;
  block.TopMargin = m_LabelTop;
  block.BottomMargin = m_LabelBottom;
  block.HorizontalPitch = m_LabelWidth;
  block.VerticalPitch = m_LabelHeight;
  block.Across = m_Across;
  block.Down = m_Down;
  ShowLabelBlock(LabelBlock(m_LabelKind));
  ShowValues();
}

void CPageSettings::OnSelectLabel() {
  UpdateData(TRUE);
  m_bChanged = true;
  const LABEL_STOCK* stock = TakeChosenLabelStock(Combo(this, IDC_LABEL_STOCK), m_Across, m_Down, m_LabelWidth,
                                                  m_LabelHeight, m_LabelLeft);
  if (!stock) return;
  // The stock's measures must reach the boxes before OnLabelKind, which starts by reading them
  // back; otherwise the old contents would replace the new values.
  ShowValues();
  OnLabelKind();
  if (stock->perSheet == SMALL_LABEL_STOCK) ShowSmallLabelsNote();
}

void CPageSettings::OnSpacingChange() {
  if (m_bShowing) return;
  m_bChanged = true;
  // A typed width or height need not fit a listed stock any more, so none stays selected; m_Across
  // and m_Down keep their last values.
  Combo(this, IDC_LABEL_STOCK).SetCurSel(-1);
}

void CPageSettings::OnChange() {
  if (!m_bShowing) m_bChanged = true;
}

void CPageSettings::OnRestoreDefaults() {
  UpdateData(TRUE);
  Preferences.ResetPageSettings();
  LoadSettings();
  m_bChanged = true;
  FillPaperSaver();
  // SetCurSel sends no CBN_SELCHANGE, so OnPaperSaver does not run here; SaveSettings reads the
  // level from the list.
  Combo(this, IDC_PAPER_SAVER).SetCurSel(0);
  Combo(this, IDC_LABEL_STOCK).SetCurSel(-1);
}

bool CPageSettings::ValidateSettings() {
  UpdateData(TRUE);
  struct CHECK {
    CEditBox* box;
    const char* name;
  };
  const CHECK checks[] = {{&m_LeftBox, "Left Margin"},        {&m_RightBox, "Right Margin"},
                          {&m_TopBox, "Top Margin"},          {&m_BottomBox, "Bottom Margin"},
                          {&m_LabelLeftBox, "Left Margin"},   {&m_LabelRightBox, "Right Margin"},
                          {&m_LabelTopBox, "Top Margin"},     {&m_LabelBottomBox, "Bottom Margin"},
                          {&m_LabelWidthBox, "Label Width"},  {&m_LabelHeightBox, "Label Height"}};
  for (const CHECK& check : checks)
    if (!check.box->Valid(check.name, true)) return false;
  return true;
}

bool CPageSettings::SaveSettings() {
  // The members of a page without a window still hold their initial zeros, which must not replace
  // the stored margins.
  if (!m_bInitialized) return true;
  if (!ValidateSettings()) return false;
  PAGE_SETTINGS& page = Preferences.PageSettings;
  page.TopMargin = m_Top;
  page.BottomMargin = m_Bottom;
  page.LeftMargin = m_Left;
  page.RightMargin = m_Right;
  page.Duplex = m_Duplex;
  page.NonDuplex = m_NonDuplex;
  // Called here for its storing half: with the radio button unchanged, it writes the label boxes
  // to their own block and shows that same block again.
  OnLabelKind();
  CComboBox& list = Combo(this, IDC_PAPER_SAVER);
  if (list.GetCurSel() >= 0)
    page.PaperSaver = static_cast<int32_t>(list.GetItemData(list.GetCurSel()));
  return true;
}
