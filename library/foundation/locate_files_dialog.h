// "Locate Data Files" (CLocateFiles): searches the kinds of places the user
// ticks for a data file of the open data set.
#pragma once
#include <vector>

#include "platform/afxwin.h"

// The kinds of places a search can cover.
struct DRIVE_KINDS {
  bool cdrom = false;
  bool local = false;  // the home folder and other fixed disks
  bool network = false;
  bool removable = false;
};

// Where a search of those kinds looks, in order, at most 26 places: the home
// folder (local), then the volumes of mountTable (the /proc/self/mounts
// format) that exist. System folders, memory file systems, diskettes and
// volumes of undetermined kind are left out; volumes of kinds not named
// above are always taken.
std::vector<CString> SearchRoots(const DRIVE_KINDS& kinds, const CString& mountTable, const CString& home);
// The running system's mount table.
CString ReadMountTable();
// A device or mount point of the table, which writes blanks and a few other
// characters as \ooo.
CString UnescapeMountField(const CString& field);

class CLocateFiles : public CDialog {
public:
  enum { IDD = 16017 };
  static constexpr UINT IDC_LOCAL = 16018, IDC_REMOVABLE = 16019, IDC_CDROM = 16020, IDC_NETWORK = 16021;

  // baseName: a data file's name without its extension.
  CLocateFiles(CString baseName, CWnd* parent = nullptr);

  int m_CDRom = 0;
  int m_Local = 1;
  int m_Network = 0;
  int m_Removable = 0;
  CString m_FoundFolder;  // after IDOK: the folder that holds the file
  CString m_FileName;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};
