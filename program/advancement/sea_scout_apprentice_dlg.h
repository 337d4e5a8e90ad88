// The Sea Scout Apprentice rank (rank 1).
#pragma once
#include "program/advancement/sea_scout_rank_dlg.h"

class CSeaScoutApprenticeDlg : public CSeaScoutRankDlg {
 public:
  enum { IDD = 3404 };
  explicit CSeaScoutApprenticeDlg(CWnd* parent = nullptr);
};
