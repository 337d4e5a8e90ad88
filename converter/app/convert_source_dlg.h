// What the active and archive conversion dialogs share: the edition, the
// source location with Browse and "Search for files", the progress bar, and
// the run that brings the source into the work folder, takes it up to the
// 2005 format and converts it into the dialog's target.
#pragma once
#include "library/foundation/auto_complete.h"
#include "library/foundation/progress_bar.h"
#include "platform/afxwin.h"

class CConvertSourceDlg : public CDialog {
public:
  int m_Edition;
  CString m_SourceLocation;
  // Outcome of the last run: through to its end (never cleared once set), an
  // edition step failed, the user stopped the run.
  bool m_Converted = false;
  bool m_HadErrors = false;
  bool m_Aborted = false;
  // Why the last run's converted data could not be put in place (the file
  // and the cause); empty when they were, or when the run failed before.
  CString m_NotPutInPlace;
  // The source's files that the runs put in place could not carry, each
  // with why (paragraphs after two line breaks): kept over every run.
  CString m_NotCarried;

protected:
  // kind: 1 active data, 2 archives.
  CConvertSourceDlg(UINT templateId, CWnd* parent, int kind, int edition, CString location);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // The edition's usual location.
  afx_msg virtual void OnEdition() = 0;
  afx_msg void OnBrowse();
  afx_msg void OnSearch();
  DECLARE_MESSAGE_MAP()

  // The folder the run converts into.
  virtual CString Target() const = 0;
  // The bar shown at the start of a run.
  void StartProgress();
  // The source prepared in the work folder and converted, and the result
  // switched into the target.
  bool ConvertSource();

  CAutoComplete m_LocationEdit;
  CProgressBar m_Progress;

private:
  bool Archive() const { return m_Kind == 2; }

  int m_Kind;
};
