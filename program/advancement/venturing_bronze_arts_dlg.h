// The Venturing Bronze award for Arts and Hobbies: nine of its twelve
// requirements, a lettered group counting only when all its parts are done.
#pragma once
#include "program/advancement/venturing_bronze_dlg.h"

class CVenturingBronzeArtsDlg : public CVenturingBronzeDlg {
 public:
  enum { IDD = 354 };
  explicit CVenturingBronzeArtsDlg(CWnd* parent = nullptr);

 protected:
  bool CheckBronze() override;
};
