// The Sea Scout Quartermaster rank (rank 4).
#pragma once
#include "program/advancement/sea_scout_rank_dlg.h"

class CSeaScoutQuartermasterDlg : public CSeaScoutRankDlg {
 public:
  enum { IDD = 3412 };
  explicit CSeaScoutQuartermasterDlg(CWnd* parent = nullptr);
};
