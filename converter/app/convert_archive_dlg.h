// Conversion of archives, one after another, into the numbered archive
// folders of the new data.
#pragma once
#include <vector>

#include "converter/app/convert_source_dlg.h"

class CConvertArchiveDlg : public CConvertSourceDlg {
public:
  enum { IDD = 130 };
  // edition and location: those of the active data's dialog.
  CConvertArchiveDlg(int edition, const CString& location, CWnd* parent = nullptr);

  // Converts one archive into the selected target and keeps location, as
  // chosen, among those converted (the chain may put the work folder in
  // m_SourceLocation's place); true when the user wants no further archive.
  bool ConvertArchiveData(CString location);

  CString m_BaseFolder;
  int m_ArchiveNumber = 0;
  // The sources converted in this run, as the user chose them (ConvertedSource), sorted.
  std::vector<CString> m_ConvertedLocations;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEdition() override;
  CString Target() const override;
  afx_msg void OnTargetChanged();
  DECLARE_MESSAGE_MAP()

private:
  // Selects the first archive folder that holds no members; false (and the
  // dialog closed) when all 100 do.
  bool FindFreeArchive();
  // The source a location is to the user: the folder itself, or for an
  // archive unpacked into the work folder the backup file with the archive's
  // folder in it (".../QV05Archive.bak/Archive 2").
  CString ConvertedSource(const CString& location) const;

  CComboBox m_Target;
  // The backup file whose archives lie unpacked in the work folder; empty
  // when none do.
  CString m_UnpackedBackup;
};
