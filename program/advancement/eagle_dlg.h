// The Eagle rank (slot 7) with its ten merit badge positions: the Star/Life
// design on its own template. Saving a newly earned Eagle offers the scout
// to the Eagle Honor Roll. DoModal ends with 0, 10 (Life) or 11 (Palms).
#pragma once
#include "program/advancement/star_life_dlg.h"

class CEagleDlg : public CStarLifeDlg {
 public:
  enum { IDD = 150 };
  explicit CEagleDlg(CWnd* parent = nullptr);

 protected:
  void BeforeRankStored() override;
  bool ServiceRestarts() const override;
  CString BadgeNote() const override;
};
