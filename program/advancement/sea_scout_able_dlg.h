// The Sea Scout Able rank (rank 3).
#pragma once
#include "program/advancement/sea_scout_rank_dlg.h"

class CSeaScoutAbleDlg : public CSeaScoutRankDlg {
 public:
  enum { IDD = 3402 };
  explicit CSeaScoutAbleDlg(CWnd* parent = nullptr);
};
