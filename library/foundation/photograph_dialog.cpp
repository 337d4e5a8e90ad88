/*
 * Runs the picture dialog around the text in its path box: loading, OK and Cancel take the path
 * from there through TypedPath, so Browse writes its choice into the box before it loads.
 * LoadPicture fills m_picture and invalidates the window, and OnPaint then draws it into the frame
 * control. m_bChanged marks a path not yet loaded, while m_bModified lasts until the dialog closes
 * and tells the caller whether to store.
 */
#include "library/foundation/photograph_dialog.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "platform/path_text.h"

namespace {

constexpr UINT IDC_PHOTO_BROWSE = 16024, IDC_PHOTO_PATH = 16025, IDC_PHOTO_FRAME = 16061;
constexpr UINT IDB_BROWSE = 16196;
constexpr int kPathLimit = 260;
// Pictures beyond 600 x 600 pixels slow the displays and reports down.
constexpr int64_t kLargePicture = 360000;

}  // namespace

BEGIN_MESSAGE_MAP(CPhotograph, CDialog)
  ON_STN_CLICKED(IDC_PHOTO_BROWSE, OnBrowse)
  ON_EN_KILLFOCUS(IDC_PHOTO_PATH, OnKillFocusPath)
  ON_EN_CHANGE(IDC_PHOTO_PATH, OnChangePath)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CPhotograph::CPhotograph(CString caption, CString path, CWnd* parent)
    : CDialog(IDD, parent), m_strPath(path), m_strCaption(caption) {}

void CPhotograph::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_PHOTO_BROWSE, m_browse);
  DDX_Control(pDX, IDC_PHOTO_FRAME, m_frame);
  DDX_Path(pDX, IDC_PHOTO_PATH, m_strPath);
}

BOOL CPhotograph::OnInitDialog() {
  CDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_PHOTO_PATH))->LimitText(kPathLimit);
  if (m_browseBitmap.LoadBitmap(IDB_BROWSE)) m_browse.SetBitmap(m_browseBitmap);
  // Kept before the first load, because drawing shrinks the frame control round the picture.
  m_frame.GetWindowRect(&m_frameRect);
  ScreenToClient(&m_frameRect);
  SetWindowText(m_strCaption);
  LoadPicture();
  m_toolTip.Create(this);
  m_toolTip.AddTool(&m_browse, "Browse");
  m_toolTip.Activate(TRUE);
  // Set last: filling the box from m_strPath also sends a change notice, which must not count as
  // the user's edit.
  m_bReady = true;
  return TRUE;
}

BOOL CPhotograph::PreTranslateMessage(MSG* pMsg) {
  if (IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

CString CPhotograph::TypedPath() {
  CString text;
  GetDlgItemText(IDC_PHOTO_PATH, text);
  return PathFromText(text);
}

void CPhotograph::LoadPicture() {
  m_strPath = TypedPath();
  {
    CWaitCursor wait;
    LoadPictureFile(m_strPath, m_picture, true);
  }
  // Back to full size first, or the new picture would be fitted into the space the last one left.
  m_frame.MoveWindow(&m_frameRect);
  Invalidate();
  // Multiplied in 64 bits so that huge pictures cannot overflow. 600 x 600 gives 360000 and
  // passes; 601 x 600 gives 360600 and brings the message.
  if (!m_picture.IsNull() && m_bChanged && int64_t{m_picture.Width()} * m_picture.Height() > kLargePicture)
    Message("You have selected a large image, which may cause certain displays and reports to be slow. "
            "We recommend that you use images no larger than 600 x 600 pixels.",
            "Info");
  m_bChanged = false;
}

void CPhotograph::OnBrowse() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                     "Images (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg|Bitmaps (*.bmp)|*.bmp|"
                     "GIF Files (*.gif)|*.gif|JPEG Files (*.jpg)|*.jpg|",
                     this);
  CString start = WorkingDir;
  // m_ofn holds just the pointer, so start must live until DoModal returns.
  dialog.m_ofn.lpstrInitialDir = start;
  if (dialog.DoModal() != IDOK) return;
  CString chosen = dialog.GetPathName();
  SetDlgItemText(IDC_PHOTO_PATH, TextFromPath(chosen));
  m_bModified = m_bChanged = true;
  LoadPicture();
  WorkingDir = GetFolderName(chosen);
}

void CPhotograph::OnKillFocusPath() { LoadPicture(); }

void CPhotograph::OnChangePath() {
  if (m_bReady) m_bModified = m_bChanged = true;
}

void CPhotograph::OnPaint() {
  // Not drawn through, but its construction validates the window; without it WM_PAINT would keep
  // coming.
  CPaintDC dc(this);
  DrawPicture(m_frame, m_picture, true, true, true);
}

void CPhotograph::OnOK() {
  if (m_bChanged) LoadPicture();
  m_strPath = TypedPath();
  m_picture.Release();
  EndDialog(IDOK);
}

// A yes to the question leaves m_bModified set although the dialog returns IDCANCEL, so a caller
// must go by the flag and not by the result.
void CPhotograph::OnCancel() {
  m_strPath = TypedPath();
  m_picture.Release();
  if (m_bModified && !SaveChanges("Save changes?", "Data Changed")) m_bModified = false;
  EndDialog(IDCANCEL);
}
