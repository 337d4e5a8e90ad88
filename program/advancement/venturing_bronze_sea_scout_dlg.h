// The Venturing Bronze award for Sea Scouts: every requirement is needed.
#pragma once
#include "program/advancement/venturing_bronze_dlg.h"

class CVenturingBronzeSeaScoutDlg : public CVenturingBronzeDlg {
 public:
  enum { IDD = 359 };
  explicit CVenturingBronzeSeaScoutDlg(CWnd* parent = nullptr);

 protected:
  bool CheckBronze() override { return CheckEveryRequirement(); }
};
