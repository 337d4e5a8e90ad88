// ConvertQV's main dialog and application: OK runs the whole conversion
// (active data, archives, Eagle honor roll, outcome, status file).
#pragma once
#include <vector>

#include "platform/afxwin.h"

class CConvertDlg : public CDialog {
public:
  enum { IDD = 102 };
  // arguments: the command line without the program; the first names the
  // new data folder.
  explicit CConvertDlg(std::vector<CString> arguments, CWnd* parent = nullptr);

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  DECLARE_MESSAGE_MAP()

private:
  std::vector<CString> m_arguments;
  HICON m_hIcon;  // the program's icon
};

// The new data folder a command line names: its first argument without
// enclosing quotes, else "Data" in the program folder.
CString NewDataFolderFrom(const std::vector<CString>& arguments);

class CConvertApp : public CWinApp {
public:
  BOOL InitInstance() override;

protected:
  DECLARE_MESSAGE_MAP()
};
