// The Scout rank (slot 1): asks before crediting an age requirement dated
// less than 11 years after the birth date.
#pragma once
#include "program/advancement/rank_dlg.h"

class CScoutRankDlg : public CRankDlg {
 public:
  enum { IDD = 160 };
  explicit CScoutRankDlg(CWnd* parent = nullptr);

 protected:
  bool RankCheck() override;
};
