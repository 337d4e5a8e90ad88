// The open-file dialog reduced to choosing a folder (CBrowse), optionally
// showing the files of one pattern. The chosen path is "DefaultFileName" in
// the folder shown, or a file picked there; callers keep its folder part.
#pragma once
#include "platform/commdlg.h"

class CBrowse : public CFileDialog {
  DECLARE_DYNAMIC(CBrowse)
public:
  // pattern: files to show ("QV4Data.bak;QV4Archive.bak"); empty shows folders only.
  CBrowse(CString initialFolder, CString title, const char* pattern, CWnd* parent = nullptr);

private:
  CString m_Folder;
  CString m_Title;
};
