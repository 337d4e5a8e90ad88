// The main window's only view: the generated home page, the unit's picture
// on its colour with the unit above it and the working mode below it.
#pragma once
#include "platform/app.h"

struct HomePageTexts {
  CString left;   // "(loading database)", else the unit: "Troop 123"
  CString right;  // "(Read-Only)", "(Satellite)" or nothing
};
// What the page says now.
HomePageTexts CurrentHomePageTexts();

class CQV4View : public CHtmlView {
  DECLARE_DYNCREATE(CQV4View)
public:
  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}

protected:
  afx_msg void OnRefreshBackground();
  DECLARE_MESSAGE_MAP()

private:
  void ShowHomePage(const HomePageTexts& texts);

  CString m_shown;  // what the page on the screen shows (CreateBackgroundHTML)
};
