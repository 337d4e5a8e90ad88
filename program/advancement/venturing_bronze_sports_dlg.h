// The Venturing Bronze award for Sports: nine requirements, ten when the
// essay or presentation of requirement 2 counts as two rows. Its completion
// becomes the Quest award's first row while that is empty.
#pragma once
#include "program/advancement/venturing_bronze_dlg.h"

class CVenturingBronzeSportsDlg : public CVenturingBronzeDlg {
 public:
  enum { IDD = 361 };
  explicit CVenturingBronzeSportsDlg(CWnd* parent = nullptr);

 protected:
  bool CheckBronze() override;
  void TransferBronze() override;
};
