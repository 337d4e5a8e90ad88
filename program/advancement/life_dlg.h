// The Life rank (slot 6) with its five merit badge positions. Reaching Life
// ends a Bugler's credited service at the Board of Review.
#pragma once
#include "program/advancement/star_life_dlg.h"

class CLifeDlg : public CStarLifeDlg {
 public:
  enum { IDD = 156 };
  explicit CLifeDlg(CWnd* parent = nullptr);

 protected:
  void RankCompleted() override;
};
