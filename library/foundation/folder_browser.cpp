/*
 * Runs the shell's folder browser and keeps the selected path and the status line in step with it.
 * DoModal hands the shell a pointer to this object; the shell's messages return through the static
 * Callback to CallbackFunction, which stores the browser's window before calling a handler. The
 * helpers that send messages need that window, so they work only while the browser runs.
 */
#include "library/foundation/folder_browser.h"

#include "platform/path_text.h"

namespace {

constexpr int kShortNameLimit = 45;

}  // namespace

CFolderDialog::CFolderDialog(CString initialFolder, CString title, CString third, unsigned long flags, CWnd* owner)
    : m_InitialFolder(initialFolder), m_SelectedPath(initialFolder), m_Third(third), m_Title(title) {
  m_BrowseInfo.hwndOwner = owner ? owner->m_hWnd : nullptr;
  m_BrowseInfo.pszDisplayName = m_DisplayName;
  // Without BIF_STATUSTEXT the browser has no status line for SetStatusText to fill.
  m_BrowseInfo.ulFlags = static_cast<UINT>(flags) | BIF_STATUSTEXT;
  m_BrowseInfo.lpfn = Callback;
}

INT_PTR CFolderDialog::DoModal() {
  m_SelectedPath = m_InitialFolder;
  m_BrowseInfo.lpszTitle = m_Title;
  m_BrowseInfo.lParam = reinterpret_cast<LPARAM>(this);
  LPITEMIDLIST item = SHBrowseForFolder(&m_BrowseInfo);
  m_Browser = nullptr;
  INT_PTR result = IDCANCEL;
  if (item) {
    if (SHGetPathFromIDList(item, m_Path)) {
      m_SelectedPath = m_Path;
      result = IDOK;
    }
    // The shell allocated the item list and leaves it to the caller, so its own allocator must
    // free it.
    LPMALLOC shell = nullptr;
    if (SHGetMalloc(&shell) == 0) {
      shell->Free(item);
      shell->Release();
    }
  }
  // OnSelChanged moves m_SelectedPath while the user browses; this undoes that after a cancel.
  if (result != IDOK) m_SelectedPath = m_InitialFolder;
  return result;
}

int CFolderDialog::Callback(HWND browser, UINT message, LPARAM lParam, LPARAM data) {
  return reinterpret_cast<CFolderDialog*>(data)->CallbackFunction(browser, message, lParam);
}

int CFolderDialog::CallbackFunction(HWND browser, UINT message, LPARAM lParam) {
  m_Browser = browser;
  if (message == BFFM_INITIALIZED) OnInitDialog();
  else if (message == BFFM_SELCHANGED) OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
  return 0;
}

void CFolderDialog::OnInitDialog() {
  SetSelection(m_InitialFolder);
  ShowPath(m_InitialFolder);
}

void CFolderDialog::OnSelChanged(LPCITEMIDLIST item) {
  char path[260] = {};
  // An item without a file system path leaves the last path and status line standing.
  if (!SHGetPathFromIDList(item, path)) return;
  m_SelectedPath = path;
  ShowPath(path);
}

void CFolderDialog::EnableOK(bool enable) { ::SendMessage(m_Browser, BFFM_ENABLEOK, 0, enable ? 1 : 0); }

void CFolderDialog::SetSelection(CString path) {
  ::SendMessage(m_Browser, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(path.GetString()));
}

void CFolderDialog::SetSelection(LPCITEMIDLIST item) {
  ::SendMessage(m_Browser, BFFM_SETSELECTION, FALSE, reinterpret_cast<LPARAM>(item));
}

void CFolderDialog::ShowPath(const CString& path) { SetStatusText(ShortName(TextFromPath(path))); }

void CFolderDialog::SetStatusText(CString text) {
  ::SendMessage(m_Browser, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

CString CFolderDialog::ShortName(CString path) {
  if (path.GetLength() <= kShortNameLimit) return path;
  CString shortName;
  // A path of 60 characters becomes 3 + 3 + 42 = 48.
  shortName.Format("%s...%s", path.Left(3), path.Right(42));
  return shortName;
}
