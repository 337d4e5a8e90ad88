/*
 * Extends a typed absolute path to the first matching folder on disk. Each key goes to the edit
 * control first; the resulting text is then looked up and, on a match, replaced with the added
 * tail selected.
 */
#include "library/foundation/auto_complete.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/parsers.h"
#include "platform/path_text.h"

namespace {

constexpr int kMaxParts = 20;
constexpr int kPartSize = 100;

// The first folder whose name begins with the last part of path; empty when
// none. Paths here are absolute and separated by "/": there are no drives.
CString CompletePath(const CString& path) {
  char parts[kMaxParts][kPartSize];
  int count = ParseString(kMaxParts, kPartSize, path, parts, "/", true);
  if (count < 2) return CString();
  CString folder = parts[0];
  for (int i = 1; i < count - 1; ++i) folder += CString("/") + parts[i];
  CFileFind find;
  BOOL more = find.FindFile(folder + "/" + parts[count - 1] + "*");
  while (more) {
    // FindNextFile loads the entry and tells whether another follows, so the last match is still
    // examined.
    more = find.FindNextFile();
    if (find.IsDirectory() && !IsDefaultFolder(find.GetFileName())) return folder + "/" + find.GetFileName() + "/";
  }
  return CString();
}

}  // namespace

BEGIN_MESSAGE_MAP(CAutoComplete, CEdit)
  ON_WM_CHAR()
END_MESSAGE_MAP()

void CAutoComplete::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CEdit::OnChar(nChar, nRepCnt, nFlags);
  CString text;
  GetWindowText(text);
  int length = text.GetLength();
  // With "/hom" completed to "/home/", Backspace deletes the selected "e/"; length 4 is not beyond
  // 4, so the tail stays away.
  if (length < 4 || length <= m_nLastLength || text[0] != '/') {
    m_nLastLength = length;
    return;
  }
  const CString completed = TextFromPath(CompletePath(PathFromText(text)));
  if (completed.IsEmpty()) return;
  m_nLastLength = length;
  SetWindowText(completed);
  // Typing on replaces the selected tail.
  SetSel(length, -1);
  SendMessage(EM_SCROLLCARET);
}
