// The system's folder browser with a status line (CFolderDialog).
#pragma once
#include "platform/commdlg.h"

class CFolderDialog {
public:
  CFolderDialog(CString initialFolder = "", CString title = "Current location", CString third = "",
                unsigned long flags = 0, CWnd* owner = nullptr);
  virtual ~CFolderDialog() = default;

  // IDOK when the user confirmed a folder of the file system, else IDCANCEL
  // (the selected path then stays the initial folder).
  virtual INT_PTR DoModal();
  CString GetPathName() const { return m_SelectedPath; }

  // Paths longer than 45 characters as their first 3 and last 42, joined by "...".
  static CString ShortName(CString path);

protected:
  virtual void OnInitDialog();
  virtual void OnSelChanged(LPCITEMIDLIST item);
  virtual int CallbackFunction(HWND browser, UINT message, LPARAM lParam);

  void EnableOK(bool enable);
  void SetSelection(CString path);
  void SetSelection(LPCITEMIDLIST item);
  void SetStatusText(CString text);
  // The status line names a path of the file system as its text.
  void ShowPath(const CString& path);

  BROWSEINFO m_BrowseInfo;
  CString m_InitialFolder;
  CString m_SelectedPath;
  CString m_Third;
  CString m_Title;
  char m_DisplayName[260] = {};
  char m_Path[260] = {};
  HWND m_Browser = nullptr;  // while the browser runs

private:
  static int Callback(HWND browser, UINT message, LPARAM lParam, LPARAM data);
};
