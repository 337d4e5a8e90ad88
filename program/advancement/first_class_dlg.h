// The First Class rank (slot 4): an emptied activity requirement empties the
// scout's First Class activity date.
#pragma once
#include "program/advancement/rank_dlg.h"

class CFirstClassDlg : public CRankDlg {
 public:
  enum { IDD = 151 };
  explicit CFirstClassDlg(CWnd* parent = nullptr);

 protected:
  void RankUpdate() override;
};
