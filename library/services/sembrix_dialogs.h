// The two questions of the online lock: somebody else held the data while
// this leader worked, and whether to upload and unlock when leaving.
#pragma once
#include "platform/afxwin.h"

class CSembrixLocked : public CDialog {
public:
  enum { IDD = 16198 };
  static constexpr int IDC_EMAIL = 16201, IDC_HEADING = 16202, IDC_LOGIN = 16203, IDC_NAME = 16205,
                       IDC_FIRST_OPTION = 16206, IDC_PHONE = 16207, IDC_NOTE = 16217;

  // locked: the other leader still holds the data; else he released it.
  CSembrixLocked(bool locked, CString name, CString email, CString phone, CString date, CString time, CWnd* parent);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

private:
  bool m_bLocked;
  CString m_Name, m_Email, m_Phone, m_Login, m_Heading, m_FirstOption, m_Note;
};

class CSembrixUploadPrompt : public CDialog {
public:
  enum { IDD = 16200 };
  static constexpr int IDC_UPLOAD = 16208, IDC_KEEP_LOCKED = 16209;

  explicit CSembrixUploadPrompt(CWnd* parent);
  // 0: upload and unlock; 1: leave without uploading, keeping the lock.
  int m_Choice = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
