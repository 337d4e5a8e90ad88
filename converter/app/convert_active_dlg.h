// Conversion of the active data: the user names the edition and where its
// data or backup set lie; the run brings them into the work folder and runs
// the edition steps up to the current format in the new data folder.
#pragma once
#include "library/foundation/auto_complete.h"
#include "library/foundation/progress_bar.h"
#include "library/foundation/static_link.h"
#include "platform/afxwin.h"

class CConvertActiveDlg : public CDialog {
public:
  enum { IDD = 129 };
  explicit CConvertActiveDlg(CWnd* parent = nullptr);

  // Converts m_SourceLocation of m_Edition into the new data folder; true
  // when the run went through to its end.
  bool ConvertActiveData();

  int m_Edition = 2;
  CString m_SourceLocation;
  CString m_NewData;
  // Outcome of the last run: through to its end (never cleared once set), an
  // edition step failed, the user stopped the run.
  bool m_Converted = false;
  bool m_HadErrors = false;
  bool m_Aborted = false;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnEdition();
  afx_msg void OnBrowse();
  afx_msg void OnSearch();
  DECLARE_MESSAGE_MAP()

private:
  // The source prepared and converted, and the result switched in.
  bool ConvertIntoNewData();

  CStaticLink m_HelpLink;
  CAutoComplete m_LocationEdit;
  CProgressBar m_Progress;
};
