// "Enter Date": asks for one date, with the special entries a caller allows.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CGetDate : public CDialog {
public:
  enum { IDD = 16069 };
  static constexpr UINT IDC_PROMPT = 1001, IDC_DATE = 1002;

  // date: yyyymmdd, empty, or a typed form that is converted first.
  CGetDate(CString date, CString prompt, CString allowed, CWnd* parent = nullptr);

  CString m_Date;  // yyyymmdd or a special entry after OK
  CString m_Prompt;
  CDate8 m_DateCtrl;
  CString m_Allowed;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// Runs "Enter Date"; false when it was cancelled. date receives the date as
// yyyymmdd when asValue is true, else as shown (mm/dd/yy or the entry's word).
bool GetDate(CString& date, CString prompt, CString allowed, bool asValue);
// The same into a caller's buffer of at least 9 characters.
bool GetDate(char* date, CString prompt, CString allowed, bool asValue);
