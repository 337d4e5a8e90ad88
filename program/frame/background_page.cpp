/*
 * Lets the user choose a colour and a picture and keeps both in the Preferences record.
 * LoadSettings brings the record into the members and on to the controls; a list entry, a browsed
 * file or one of the two water buttons then changes members and controls together, and
 * SaveSettings checks the picture name before it writes back. The preview is painted from the
 * three number boxes: a list choice or a spin button asks for a repaint at once, typing when the
 * box loses the focus. LoadSettings, OnChange and SaveSettings do nothing until OnInitDialog has
 * set m_bInitialized.
 */
#include "program/frame/background_page.h"

#include <algorithm>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

constexpr UINT IDC_COLOR_LIST = 1357, IDC_RED = 2404, IDC_GREEN = 1707, IDC_BLUE = 1201, IDC_RED_SPIN = 2681,
               IDC_GREEN_SPIN = 2680, IDC_BLUE_SPIN = 2679, IDC_PREVIEW = 3014, IDC_MOVING_WATER = 3482,
               IDC_STILL_WATER = 3484, IDC_IMAGE = 1758, IDC_BROWSE = 1219;
constexpr UINT IDB_BROWSE = 16196;
// One less than the record's field, which leaves room for the terminating zero. The limit holds
// for a typed path as well as for a browsed one.
constexpr int kImageChars = sizeof Preferences.BackgroundImage - 1;

struct NAMED_COLOR {
  const char* name;
  int red, green, blue;
};
// The item data of an entry is its position here.
const NAMED_COLOR kColors[] = {
    {"White", 255, 255, 255},  {"Grey", 127, 127, 127},    {"Black", 0, 0, 0},         {"Red", 255, 0, 0},
    {"Green", 0, 255, 0},      {"Blue", 0, 0, 255},        {"Red, Medium", 160, 0, 0}, {"Green, Medium", 0, 160, 0},
    {"Blue, Medium", 0, 0, 160}, {"Cyan", 0, 255, 255},    {"Magenta", 255, 0, 255},   {"Yellow", 255, 255, 0},
    {"Red, Dark", 96, 0, 0},   {"Green, Dark", 0, 96, 0},  {"Blue, Dark", 0, 0, 96},   {"Aquamarine", 0, 127, 127},
    {"Khaki", 127, 127, 0},    {"Purple", 127, 0, 127},    {" Default", 32, 96, 64},
};

// The boxes take any digits; colours use 0 to 255.
int Component(int value) { return std::clamp(value, 0, 255); }

// Compares the last four characters without regard to case: "pond.JPG" ends in ".JPG" and passes,
// while "pond.jpeg" gives "jpeg" and is refused.
bool IsPictureName(const CString& image) {
  const CString ending = image.Right(4);
  for (const char* type : {".bmp", ".jpg", ".gif"})
    if (ending.CompareNoCase(type) == 0) return true;
  return false;
}

}  // namespace

IMPLEMENT_DYNCREATE(CBackground, CPreferencesPage)

BEGIN_MESSAGE_MAP(CBackground, CPreferencesPage)
  ON_WM_PAINT()
  ON_WM_DESTROY()
  ON_WM_VSCROLL()
  ON_CBN_SELCHANGE(IDC_COLOR_LIST, OnSelectColor)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_MOVING_WATER, OnMovingWater)
  ON_BN_CLICKED(IDC_STILL_WATER, OnStillWater)
  ON_EN_CHANGE(IDC_IMAGE, OnChange)
  ON_EN_CHANGE(IDC_RED, OnChange)
  ON_EN_CHANGE(IDC_GREEN, OnChange)
  ON_EN_CHANGE(IDC_BLUE, OnChange)
  ON_EN_KILLFOCUS(IDC_RED, RefreshPreview)
  ON_EN_KILLFOCUS(IDC_GREEN, RefreshPreview)
  ON_EN_KILLFOCUS(IDC_BLUE, RefreshPreview)
END_MESSAGE_MAP()

CBackground::CBackground() : CPreferencesPage(IDD) {}

// Serves both directions: UpdateData(FALSE) shows the members, UpdateData(TRUE) reads the
// controls. Code that changes just some members therefore reads first, or showing them would
// overwrite what the user typed in the other boxes.
void CBackground::DoDataExchange(CDataExchange* pDX) {
  CPreferencesPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_BrowsePicture);
  DDX_EditBox(pDX, m_RedBox, m_Red);
  DDX_EditBox(pDX, m_GreenBox, m_Green);
  DDX_EditBox(pDX, m_BlueBox, m_Blue);
  DDX_Path(pDX, IDC_IMAGE, m_Image);
}

BOOL CBackground::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  if (m_BrowseBitmap.LoadBitmap(IDB_BROWSE)) {
    HBITMAP previous = m_BrowsePicture.SetBitmap(m_BrowseBitmap);
    // SetBitmap hands back the image the control showed before, and the caller has to free it
    // unless it is the very bitmap just set.
    if (previous && previous != m_BrowseBitmap.m_hObject) ::DeleteObject(previous);
  }
  m_RedBox.SubclassEdit(IDC_RED, this, CEditBox::kNumber, 0, 255, 0, "", "");
  m_GreenBox.SubclassEdit(IDC_GREEN, this, CEditBox::kNumber, 0, 255, 0, "", "");
  m_BlueBox.SubclassEdit(IDC_BLUE, this, CEditBox::kNumber, 0, 255, 0, "", "");
  for (UINT spin : {IDC_RED_SPIN, IDC_GREEN_SPIN, IDC_BLUE_SPIN})
    static_cast<CSpinButtonCtrl*>(GetDlgItem(spin))->SetRange32(0, 255);
  static_cast<CEdit*>(GetDlgItem(IDC_IMAGE))->LimitText(kImageChars);
  // Has to come before LoadSettings, which returns at once while the flag is false.
  m_bInitialized = true;
  LoadSettings();
  // Filling the boxes sends EN_CHANGE, which OnChange takes for an edit, so the mark is cleared
  // once the values are shown.
  m_bChanged = false;
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.AddTool(&m_BrowsePicture, "Browse");
  return TRUE;
}

BOOL CBackground::PreTranslateMessage(MSG* pMsg) {
  // Messages can pass through here before OnInitDialog has created the tooltip window, hence the
  // test.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CPreferencesPage::PreTranslateMessage(pMsg);
}

void CBackground::LoadSettings() {
  if (!m_bInitialized) return;
  CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_COLOR_LIST));
  // Emptied first, so that loading again does not list the colours twice.
  list->ResetContent();
  for (int i = 0; i < static_cast<int>(std::size(kColors)); ++i)
    list->SetItemData(list->AddString(kColors[i].name), static_cast<DWORD_PTR>(i));
  m_Image = FieldText(Preferences.BackgroundImage);
  // The colour holds blue, green and red from the high byte to the low one, as a COLORREF does.
  // For example 4218912 is 0x406020, which gives blue 64, green 96 and red 32.
  const int colour = Preferences.BackgroundColor;
  m_Blue = (colour >> 16) & 0xFF;
  m_Green = (colour >> 8) & 0xFF;
  m_Red = colour & 0xFF;
  UpdateData(FALSE);
}

void CBackground::OnSelectColor() {
  CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_COLOR_LIST));
  // The index is -1 when nothing is selected, and GetItemData would then give no valid position in
  // the table.
  if (list->GetCurSel() < 0) return;
  // The table position comes from the item data and not from the selection, since a sorted list
  // can show the entries in another order than kColors.
  const NAMED_COLOR& chosen = kColors[list->GetItemData(list->GetCurSel())];
  // Keeps a picture path typed but not yet read; UpdateData(FALSE) below writes the image box too.
  UpdateData(TRUE);
  m_Red = chosen.red;
  m_Green = chosen.green;
  m_Blue = chosen.blue;
  UpdateData(FALSE);
  m_bChanged = true;
  RefreshPreview();
}

// Setting the bounds again brings a number above 255 back to 255.
void CBackground::RefreshPreview() {
  for (CEditBox* box : {&m_RedBox, &m_GreenBox, &m_BlueBox}) {
    box->SetNewMin(0);
    box->SetNewMax(255);
  }
  CRect preview;
  GetDlgItem(IDC_PREVIEW)->GetWindowRect(&preview);
  ScreenToClient(&preview);
  // The background need not be erased, because OnPaint fills the whole rectangle; this avoids
  // flicker.
  InvalidateRect(&preview, FALSE);
}

void CBackground::OnPaint() {
  CPaintDC dc(this);
  // Reads the boxes, so the preview shows the numbers now entered and not those last saved.
  UpdateData(TRUE);
  CRect preview;
  GetDlgItem(IDC_PREVIEW)->GetWindowRect(&preview);
  ScreenToClient(&preview);
  CBrush brush(RGB(Component(m_Red), Component(m_Green), Component(m_Blue)));
  CBrush* old = dc.SelectObject(&brush);
  dc.Rectangle(&preview);
  // The brush must be out of the device context before it is destroyed at the end of the function.
  dc.SelectObject(old);
}

// The spin buttons report here. RefreshPreview merely marks the area for painting, so the new
// colour is drawn after the base class has handled the message.
void CBackground::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  m_bChanged = true;
  RefreshPreview();
  CPreferencesPage::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CBackground::OnChange() {
  if (m_bInitialized) m_bChanged = true;
}

void CBackground::OnBrowse() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Images (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg|Bitmaps (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|"
                     "JPEG Files (*.jpg)|*.jpg||",
                     this);
  // The dialog structure keeps just a pointer to this text, so the string has to live until
  // DoModal returns.
  const CString folder = FileDir[0];
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return;
  const CString chosen = dialog.GetPathName();
  // A longer path is refused and not cut, since a shortened one would name another file or lose
  // its ending. The page keeps its earlier picture.
  if (chosen.GetLength() > kImageChars) {
    Message("The path of this picture is too long. Please choose a picture in a folder with a shorter path.", "Info");
    return;
  }
  UpdateData(TRUE);
  m_Image = chosen;
  UpdateData(FALSE);
  m_bChanged = true;
}

// Replaces the picture by a file of folder 0. The controls are read first, so colour numbers typed
// meanwhile survive the update.
void CBackground::SetWatercolor(const char* fileName) {
  UpdateData(TRUE);
  m_Image = JoinPath(FileDir[0], fileName);
  UpdateData(FALSE);
  m_bChanged = true;
}

void CBackground::OnMovingWater() { SetWatercolor("quorvane.gif"); }

void CBackground::OnStillWater() { SetWatercolor("quorvane.jpg"); }

// Both checks come before the first write, so a refusal leaves the record as it was. A page that
// was never opened has nothing to store and counts as saved.
bool CBackground::SaveSettings() {
  if (!m_bInitialized) return true;
  UpdateData(TRUE);
  if (m_Image.IsEmpty()) {
    Message("Background image required.", "Info");
    return false;
  }
  if (!IsPictureName(m_Image)) {
    Message("Background image type must be a BMP, JPG, or GIF file.", "Info");
    return false;
  }
  // The reverse of the split in LoadSettings: red 32, green 96 and blue 64 give 64 * 65536 + 96 *
  // 256 + 32 = 4218912. A typed 300 is stored as 255, so no component spills into the next byte.
  Preferences.BackgroundColor = Component(m_Blue) * 65536 + Component(m_Green) * 256 + Component(m_Red);
  CopyText(Preferences.BackgroundImage, m_Image);
  return true;
}

void CBackground::OnDestroy() {
  CPreferencesPage::OnDestroy();
  m_BrowseBitmap.DeleteObject();
}
