// Conversion of archives, one after another, into the numbered archive
// folders of the new data.
#pragma once
#include <vector>

#include "library/foundation/auto_complete.h"
#include "library/foundation/progress_bar.h"
#include "platform/afxwin.h"

class CConvertArchiveDlg : public CDialog {
public:
  enum { IDD = 130 };
  // edition and location: those of the active data's dialog.
  CConvertArchiveDlg(int edition, const CString& location, CWnd* parent = nullptr);

  // Converts one archive into the selected target; true when the user wants
  // no further archive.
  bool ConvertArchiveData(const CString& location);

  int m_Edition;
  CString m_SourceLocation;
  CString m_BaseFolder;
  bool m_Converted = false;
  bool m_HadErrors = false;
  bool m_Aborted = false;
  int m_ArchiveNumber = 0;
  // Source locations converted in this run, sorted.
  std::vector<CString> m_ConvertedLocations;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnEdition();
  afx_msg void OnBrowse();
  afx_msg void OnSearch();
  afx_msg void OnTargetChanged();
  DECLARE_MESSAGE_MAP()

private:
  // Selects the first archive folder that holds no members; false (and the
  // dialog closed) when all 100 do.
  bool FindFreeArchive();
  // The archive folder chosen in the target list.
  CString SelectedTarget() const;
  // The source prepared and converted, and the result switched in.
  bool ConvertIntoArchive();

  CComboBox m_Target;
  CAutoComplete m_LocationEdit;
  CProgressBar m_Progress;
};
