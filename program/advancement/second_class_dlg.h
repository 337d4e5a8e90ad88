// The Second Class rank (slot 3): keeps the scout's activity date and the
// service hours toward his next rank in step with the requirements.
#pragma once
#include "program/advancement/rank_dlg.h"

class CSecondClassDlg : public CRankDlg {
 public:
  enum { IDD = 161 };
  explicit CSecondClassDlg(CWnd* parent = nullptr);

 protected:
  void RankUpdate() override;
};
