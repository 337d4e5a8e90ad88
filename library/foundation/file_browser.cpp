/*
 * Sets up the standard open-file dialog to serve as a folder chooser, turning an empty pattern
 * into a filter that lists folders only.
 */
#include "library/foundation/file_browser.h"

IMPLEMENT_DYNAMIC(CBrowse, CFileDialog)

namespace {

// A pattern that matches no file, so that only folders are listed.
constexpr char kFoldersOnly[] = "File Folders|*.folders_only|";

CString Filter(const char* pattern) {
  if (!pattern || !*pattern) return kFoldersOnly;
  CString filter;
  filter.Format("Specific Filter|%s|", pattern);
  return filter;
}

}  // namespace

CBrowse::CBrowse(CString initialFolder, CString title, const char* pattern, CWnd* parent)
    : CFileDialog(TRUE, nullptr, "DefaultFileName", OFN_HIDEREADONLY, Filter(pattern), parent),
      m_Folder(initialFolder),
      m_Title(title.IsEmpty() ? CString("Select Folder") : title) {
  m_ofn.nFilterIndex = 1;
  // The dialog structure holds bare pointers, so the title and folder stay in members for its
  // lifetime.
  m_ofn.lpstrTitle = m_Title;
  if (!m_Folder.IsEmpty()) m_ofn.lpstrInitialDir = m_Folder;
}
