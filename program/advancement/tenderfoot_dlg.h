// The Tenderfoot rank (slot 2): asks before crediting an improvement dated
// less than 30 days after the fitness test.
#pragma once
#include "program/advancement/rank_dlg.h"

class CTenderfootDlg : public CRankDlg {
 public:
  enum { IDD = 163 };
  explicit CTenderfootDlg(CWnd* parent = nullptr);

 protected:
  bool RankCheck() override;
};
