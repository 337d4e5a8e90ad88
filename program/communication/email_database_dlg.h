// "Email Database": backs the data up into the work folder and hands the
// backup files to a new message of the Send Email dialog.
#pragma once
#include "platform/afxwin.h"

class CEmailDatabaseDlg : public CDialog {
 public:
  enum { IDD = 188 };
  static constexpr int IDC_PHOTOS = 2302;

  explicit CEmailDatabaseDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int m_Photos = 0;
};

void EmailDatabase();
