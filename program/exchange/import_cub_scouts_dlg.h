// "Import Cub Scouts": adds the graduating Cub Scouts and adults of a
// pack's Denwick transfer files in a folder as new members.
#pragma once
#include "program/exchange/folder_location_dlg.h"

class CImportCubScoutsDlg : public CFolderLocationDlg {
 public:
  enum { IDD = 216 };

  explicit CImportCubScoutsDlg(CWnd* parent);

 protected:
  void OnOK() override;
};

// File > Import > Cub Scouts From Denwick (also Scouts > Receive Cub Scouts).
void ImportCubScouts();
