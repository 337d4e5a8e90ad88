// "Import From Tallybook": replaces the unit's scouts, families and adults by
// the members of the finance program's transfer files in a folder. Both
// files are read and checked first; then the member files are replaced as
// one save, so a bad folder changes nothing.
#pragma once
#include "program/exchange/folder_location_dlg.h"

class CImportTallybookDlg : public CFolderLocationDlg {
 public:
  enum { IDD = 217 };

  explicit CImportTallybookDlg(CWnd* parent);

 protected:
  void OnOK() override;

 private:
  // Asks before the unit's members are erased, naming the records left out.
  static bool ConfirmErase(int leftOut);
  static CString LeftOutText(int leftOut);
};

// File > Import > From Tallybook.
void ImportFromTallybook();
