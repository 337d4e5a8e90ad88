// The Venturing Bronze award for Outdoor and the Ranger award, which share
// the eight core requirements and eighteen electives: Bronze Outdoor needs
// four core and two electives, Ranger all core and four electives. Each has
// its own completion row, R and P, and its own answers to "credit anyway".
#pragma once
#include "program/advancement/venturing_bronze_dlg.h"

class CVenturingBronzeOutdoorDlg : public CVenturingBronzeDlg {
 public:
  enum { IDD = 357 };
  explicit CVenturingBronzeOutdoorDlg(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  bool CheckBronze() override;
};
