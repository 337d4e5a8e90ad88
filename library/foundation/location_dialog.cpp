/*
 * Asks the user for a folder, either typed into CGetPath or picked in a browser. The two GetPath
 * functions are the entry points: they trim the starting path, run the dialog that the flag
 * selects, and write the caller's path only after IDOK. CGetPath's browse picture calls GetPath
 * again with the folder browser, so the two are nested one level deep at most. SetUpBrowsePicture
 * and TrimPath also serve other dialogs that ask for a folder.
 */
#include "library/foundation/location_dialog.h"

#include <cstdio>

#include "library/foundation/file_browser.h"
#include "library/foundation/folder_browser.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "library/foundation/window_layout.h"
#include "platform/files.h"
#include "platform/path_text.h"

namespace {

constexpr int kPathChars = 259;

}  // namespace

CString TrimPath(const CString& path) { return RemoveChars(path, " \\/", " "); }

void SetUpBrowsePicture(CWnd* dialog, CStatic& picture, CBitmap& bitmap, CToolTipCtrl& toolTip) {
  if (bitmap.LoadBitmap(CGetPath::IDB_BROWSE)) {
    // SetBitmap hands back the picture shown before, which is deleted here unless it is the one
    // just set. The new bitmap stays with the caller's CBitmap, which must last as long as the
    // control shows it.
    HBITMAP previous = picture.SetBitmap(bitmap);
    if (previous && previous != bitmap.m_hObject) ::DeleteObject(previous);
  }
  toolTip.Create(dialog);
  toolTip.AddTool(&picture, "Browse");
  toolTip.Activate(TRUE);
}

BEGIN_MESSAGE_MAP(CGetPath, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CGetPath::CGetPath(CString path, CString caption, CString prompt, CString browseText, CWnd* parent)
    : CDialog(IDD, parent), m_Path(path), m_Caption(caption), m_PromptText(prompt), m_BrowseText(browseText) {}

void CGetPath::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_BrowsePicture);
  DDX_Control(pDX, IDC_PROMPT, m_Prompt);
  DDX_Path(pDX, IDC_PATH, m_Path);
}

BOOL CGetPath::OnInitDialog() {
  CDialog::OnInitDialog();
  SetUpBrowsePicture(this, m_BrowsePicture, m_Bitmap, m_ToolTip);
  m_PathEdit.SubclassDlgItem(IDC_PATH, this);
  if (!m_Caption.IsEmpty()) SetWindowText(m_Caption);
  // The prompt is fitted before centering because it can change the height of the dialog.
  FitPrompt();
  m_Prompt.SetWindowText(m_PromptText);
  CenterWindow();
  return TRUE;
}

// The prompt takes the lines its text needs; everything below it moves down
// (or up) by the difference.
void CGetPath::FitPrompt() {
  CRect prompt;
  m_Prompt.GetWindowRect(&prompt);
  CClientDC dc(&m_Prompt);
  // The text is measured in the dialog's font, as a device context starts with another one. The
  // old font goes back before the context is released.
  CFont* old = dc.SelectObject(GetFont());
  CRect text(0, 0, prompt.Width(), 0);
  // DT_CALCRECT draws nothing and only sets the rectangle to the height the wrapped text needs. If
  // the control is 13 high and the text needs 39, dy is 26: the prompt grows by 26, the controls
  // below move down by 26, and so does the dialog's lower edge.
  dc.DrawText(m_PromptText, &text, DT_CALCRECT | DT_WORDBREAK);
  dc.SelectObject(old);
  const int dy = text.Height() - prompt.Height();
  if (dy == 0) return;
  ResizeControl(&m_Prompt, 0, dy, false, false);
  for (UINT id : {IDC_PATH_LABEL, IDC_PATH, IDC_BROWSE, static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
    MoveControl(GetDlgItem(id), 0, dy);
  CRect dialog;
  GetWindowRect(&dialog);
  MoveWindow(dialog.left, dialog.top, dialog.Width(), dialog.Height() + dy);
}

BOOL CGetPath::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before OnInitDialog has created the tool tip, hence the window test. Mouse
  // messages go to the control under the pointer, so the tip sees them only when they are relayed
  // from here.
  if (IsWindow(m_ToolTip.m_hWnd) && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_RBUTTONDBLCLK)
    m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CGetPath::OnBrowse() {
  CString path;
  // Browsing starts from what is typed at the moment, not from m_Path, which is updated only on
  // OK.
  GetDlgItemText(IDC_PATH, path);
  if (GetPath(path, m_Caption, "", true, m_BrowseText)) SetDlgItemText(IDC_PATH, TextFromPath(path));
}

void CGetPath::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_Path.IsEmpty()) {
    Message("Path required.", "Info");
    GetDlgItem(IDC_PATH)->SetFocus();
    return;
  }
  EndDialog(IDOK);
}

void CGetPath::OnDestroy() {
  m_Bitmap.DeleteObject();
  CDialog::OnDestroy();
}

bool GetPath(CString& path, CString caption, CString prompt, bool browseForFolder, CString browseText) {
  const CString start = PathFromText(TrimPath(path));
  CString chosen;
  if (browseForFolder) {
    CFolderDialog browser(start, caption, browseText);
    if (browser.DoModal() != IDOK) return false;
    chosen = browser.GetPathName();
  } else {
    CGetPath entry(start, caption, prompt, browseText);
    if (entry.DoModal() != IDOK) return false;
    chosen = TrimPath(entry.m_Path);
  }
  path = chosen;
  return true;
}

// The chosen text is a CString, so the inner call goes to the other GetPath and not back to this
// one. False there means the typed dialog, with no browser first.
bool GetPath(char* path, CString caption, CString prompt, bool browseForFile, CString browseText) {
  CString chosen = path;
  if (browseForFile) {
    CBrowse browser(TrimPath(chosen), caption, browseText);
    if (browser.DoModal() != IDOK) return false;
    chosen = PathFolder(browser.GetPathName());
  } else if (!GetPath(chosen, caption, prompt, false, browseText)) {
    return false;
  }
  // At most 259 characters and the terminating null are written; a longer path is cut.
  std::snprintf(path, kPathChars + 1, "%s", chosen.GetString());
  return true;
}
