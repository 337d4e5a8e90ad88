// The Sea Scout Ordinary rank (rank 2).
#pragma once
#include "program/advancement/sea_scout_rank_dlg.h"

class CSeaScoutOrdinaryDlg : public CSeaScoutRankDlg {
 public:
  enum { IDD = 3410 };
  explicit CSeaScoutOrdinaryDlg(CWnd* parent = nullptr);
};
