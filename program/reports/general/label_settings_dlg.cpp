/*
 * Edits one set of label settings, mailing or award card, on working copies of its values.
 * OnInitDialog copies the stored values into members, the handlers change those, and Save checks
 * them all before writing them back through Stored. Two flags steer the dialog: m_changed decides
 * whether Cancel asks about saving, and m_showing keeps the dialog's own updates from counting as
 * edits.
 */
#include "program/reports/general/label_settings_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/reporting/page_choices.h"
#include "platform/gdiobj.h"
#include "program/records/preferences.h"

namespace {

constexpr UINT IDC_STOCK = 1914, IDC_HORIZONTAL = 2088, IDC_VERTICAL = 2082, IDC_LEFT = 2084, IDC_TOP = 2087,
              IDC_RIGHT = 2085, IDC_BOTTOM = 2080, IDC_PICTURE = 3027, IDC_HELP_BUTTON = 16000;
constexpr UINT IDB_LABEL_SHEET = 111;

}  // namespace

BEGIN_MESSAGE_MAP(CLabelSettingsDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_STOCK, OnSelectStock)
  ON_EN_CHANGE(IDC_TOP, OnMarginChange)
  ON_EN_CHANGE(IDC_RIGHT, OnMarginChange)
  ON_EN_CHANGE(IDC_LEFT, OnMarginChange)
  ON_EN_CHANGE(IDC_BOTTOM, OnMarginChange)
  ON_EN_CHANGE(IDC_HORIZONTAL, OnSpacingChange)
  ON_EN_CHANGE(IDC_VERTICAL, OnSpacingChange)
  ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CLabelSettingsDlg::CLabelSettingsDlg(int mode, CWnd* parent) : CDialog(IDD, parent), m_mode(mode) {}

// Returns a reference into the preferences, so assigning through it changes them directly. Any
// mode other than award cards gives the mailing labels.
LABEL_SETTINGS& CLabelSettingsDlg::Stored() const {
  PAGE_SETTINGS& page = Preferences.PageSettings;
  return m_mode == AWARD_CARD_LABELS ? page.AwardLabels : page.MailingLabels;
}

void CLabelSettingsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PICTURE, m_picture);
  DDX_Control(pDX, IDC_STOCK, m_stock);
  DDX_EditBox(pDX, m_horizontalBox, m_width);
  DDX_EditBox(pDX, m_verticalBox, m_height);
  DDX_EditBox(pDX, m_leftBox, m_left);
  DDX_EditBox(pDX, m_topBox, m_top);
  DDX_EditBox(pDX, m_rightBox, m_right);
  DDX_EditBox(pDX, m_bottomBox, m_bottom);
}

BOOL CLabelSettingsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  AttachInchBoxes(this, {{&m_horizontalBox, IDC_HORIZONTAL, 850}, {&m_verticalBox, IDC_VERTICAL, 1100},
                         {&m_leftBox, IDC_LEFT, 200},             {&m_topBox, IDC_TOP, 200},
                         {&m_rightBox, IDC_RIGHT, 200},           {&m_bottomBox, IDC_BOTTOM, 200}});
  FillLabelStocks(m_stock);
  m_bitmap = ShowPicture(m_picture, IDB_LABEL_SHEET);
  SetWindowText(m_mode == AWARD_CARD_LABELS ? "Award Card Label Settings" : "Mailing Label Settings");
  const LABEL_SETTINGS& stored = Stored();
  m_left = stored.LeftMargin;
  m_right = stored.RightMargin;
  m_top = stored.TopMargin;
  m_bottom = stored.BottomMargin;
  m_width = stored.HorizontalPitch;
  m_height = stored.VerticalPitch;
  m_across = stored.Across;
  m_down = stored.Down;
  // The stock is looked up by labels per sheet: 3 across and 10 down look for the entry with 30.
  SelectItemData(m_stock, static_cast<UINT>(m_across * m_down), true);
  ShowValues();
  return TRUE;
}

void CLabelSettingsDlg::ShowValues() {
  // Setting the text of an edit box raises EN_CHANGE during UpdateData. Without the flag, showing
  // the values would mark them as changed and clear the chosen stock.
  m_showing = true;
  UpdateData(FALSE);
  m_showing = false;
}

void CLabelSettingsDlg::OnSelectStock() {
  // Brings in what was typed in the boxes first, since ShowValues writes every field back and
  // would otherwise restore the older margins.
  UpdateData(TRUE);
  m_changed = true;
  const LABEL_STOCK* stock = TakeChosenLabelStock(m_stock, m_across, m_down, m_width, m_height, m_left);
  // With no stock taken the boxes keep what the user typed.
  if (!stock) return;
  ShowValues();
  if (stock->perSheet == SMALL_LABEL_STOCK) ShowSmallLabelsNote();
}

void CLabelSettingsDlg::OnMarginChange() {
  if (!m_showing) m_changed = true;
}

// Spacing of one's own is no stock of the list; across and down stay.
void CLabelSettingsDlg::OnSpacingChange() {
  if (m_showing) return;
  m_changed = true;
  // Clearing the selection from code sends no CBN_SELCHANGE, so OnSelectStock does not run and
  // overwrite the spacing just typed.
  m_stock.SetCurSel(-1);
}

bool CLabelSettingsDlg::Save() {
  UpdateData(TRUE);
  struct CHECK {
    CEditBox* box;
    const char* name;
  };
  const CHECK checks[] = {{&m_leftBox, "Left Margin"},   {&m_rightBox, "Right Margin"},
                          {&m_topBox, "Top Margin"},     {&m_bottomBox, "Bottom Margin"},
                          {&m_horizontalBox, "Label Width"}, {&m_verticalBox, "Label Height"}};
  // Every box is checked before the first value is stored, so a refusal leaves the preferences as
  // they were. The order of the table decides which refusal the user sees first.
  for (const CHECK& check : checks)
    if (!check.box->Valid(check.name, true)) return false;
  LABEL_SETTINGS& stored = Stored();
  stored.LeftMargin = m_left;
  stored.RightMargin = m_right;
  stored.TopMargin = m_top;
  stored.BottomMargin = m_bottom;
  stored.HorizontalPitch = m_width;
  stored.VerticalPitch = m_height;
  stored.Across = m_across;
  stored.Down = m_down;
  return true;
}

void CLabelSettingsDlg::OnOK() {
  // A refused value keeps the dialog open so that it can be corrected.
  if (Save()) EndDialog(IDOK);
}

// A value refused on the way out is not written; the dialog closes anyway.
void CLabelSettingsDlg::OnCancel() {
  // The tests run left to right: without changes nothing is asked, and Save runs only after the
  // user agreed. The caller gets IDOK only when the values were stored.
  const bool saved = m_changed && SaveChanges("Save changes?", "Data Changed") && Save();
  EndDialog(saved ? IDOK : IDCANCEL);
}

void CLabelSettingsDlg::OnHelp() { ViewHelp("12.06"); }

void CLabelSettingsDlg::OnDestroy() {
  CDialog::OnDestroy();
  // The dialog owns the bitmap that ShowPicture returned and releases it once; clearing the handle
  // keeps it from being deleted again.
  if (m_bitmap) ::DeleteObject(m_bitmap);
  m_bitmap = nullptr;
}
