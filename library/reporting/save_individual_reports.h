// "Save Individual Report(s)": where a per-member report's files go when it
// is saved, one file per member, or Save as Single File, which clears
// Report.PerMember. OK stores the folder in Report.OutputFolder and
// WorkingDir.
//
//   CSaveIndividualReports folder(OUTPUT_RTF, this);
//   if (folder.DoModal() == IDOK && Report.PerMember) ...  // one file per member
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"

class CSaveIndividualReports : public CDialog {
public:
  enum { IDD = 16099 };
  static constexpr UINT IDC_EXPLANATION = 16030, IDC_PATH = 16025, IDC_BROWSE = 16024, IDC_SINGLE_FILE = 16100;

  // outputType: OUTPUT_TEXT ... OUTPUT_PDF.
  CSaveIndividualReports(int outputType, CWnd* parent);

  CString m_Path;
  CString m_Explanation;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnSingleFile();
  DECLARE_MESSAGE_MAP()

private:
  CStatic m_BrowsePicture;
  CAutoComplete m_PathEdit;
  CBitmap m_Bitmap;
  int m_OutputType;
  CToolTipCtrl m_ToolTip;
};
