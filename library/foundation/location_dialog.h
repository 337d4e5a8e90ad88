// "Enter Location" (CGetPath): a path typed with folder completion or picked
// through the browse picture; and GetPath, which runs it or a browser.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"

class CGetPath : public CDialog {
public:
  enum { IDD = 16023 };
  static constexpr UINT IDC_PROMPT = 16030, IDC_PATH_LABEL = 16031, IDC_PATH = 16025, IDC_BROWSE = 16024;
  static constexpr UINT IDB_BROWSE = 16196;

  // An empty caption keeps "Enter Location"; browseText goes to the folder browser.
  CGetPath(CString path, CString caption, CString prompt, CString browseText, CWnd* parent = nullptr);

  CString m_Path;  // the entered path after IDOK

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  void FitPrompt();

  CStatic m_BrowsePicture;
  CAutoComplete m_PathEdit;
  CStatic m_Prompt;
  CBitmap m_Bitmap;
  CToolTipCtrl m_ToolTip;
  CString m_Caption;
  CString m_PromptText;
  CString m_BrowseText;
};

// Asks for a folder: with browseForFolder the system's folder browser, else
// "Enter Location". The path is trimmed of blanks and trailing separators
// first and after. False on Cancel, the path unchanged.
bool GetPath(CString& path, CString caption, CString prompt, bool browseForFolder, CString browseText);
// The same into a buffer of 260 characters; browsing uses the file dialog
// (browseText: the files to show) and keeps the folder of the choice.
bool GetPath(char* path, CString caption, CString prompt, bool browseForFile, CString browseText);

// A folder as typed: leading blanks and trailing blanks and separators off.
CString TrimPath(const CString& path);
// The browse picture (bitmap 16196) of a dialog that asks for a folder, with
// its "Browse" tool tip; call from OnInitDialog once the controls are attached.
void SetUpBrowsePicture(CWnd* dialog, CStatic& picture, CBitmap& bitmap, CToolTipCtrl& toolTip);
