// The Star rank (slot 5) with its six merit badge positions.
#pragma once
#include "program/advancement/star_life_dlg.h"

class CStarDlg : public CStarLifeDlg {
 public:
  enum { IDD = 162 };
  explicit CStarDlg(CWnd* parent = nullptr);
};
