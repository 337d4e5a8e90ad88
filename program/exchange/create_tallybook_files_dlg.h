// "Create Tallybook Import Files": writes the finance program's three member
// files into a folder it remembers in the preferences.
#pragma once
#include "program/exchange/folder_location_dlg.h"

class CCreateTallybookFilesDlg : public CFolderLocationDlg {
 public:
  enum { IDD = 191 };

  explicit CCreateTallybookFilesDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// File > Create Tallybook Import Files.
void CreateTallybookFiles();
