// The Venturing Bronze award for Religious Life: nine requirements counted
// like Arts and Hobbies, requirement 4 being 4a with 4b or 4c. Its religious
// emblem and completion become the Trust award's first two rows.
#pragma once
#include "program/advancement/venturing_bronze_dlg.h"

class CVenturingBronzeReligiousDlg : public CVenturingBronzeDlg {
 public:
  enum { IDD = 356 };
  explicit CVenturingBronzeReligiousDlg(CWnd* parent = nullptr);

 protected:
  bool CheckBronze() override;
  void TransferBronze() override;
};
