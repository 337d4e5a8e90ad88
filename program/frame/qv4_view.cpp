#include "program/frame/qv4_view.h"

#include "library/foundation/globals.h"
#include "library/foundation/home_page.h"
#include "program/shared/frame_ids.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

IMPLEMENT_DYNCREATE(CQV4View, CHtmlView)

BEGIN_MESSAGE_MAP(CQV4View, CHtmlView)
  ON_COMMAND(ID_REFRESH_BACKGROUND, OnRefreshBackground)
END_MESSAGE_MAP()

HomePageTexts CurrentHomePageTexts() {
  HomePageTexts texts;
  if (ProgramStarting) {
    texts.left = "(loading database)";
    return texts;
  }
  texts.left.Format("%s %s", UnitTypeWord(UnitInfo.UnitLevel).GetString(),
                    FieldText(UnitInfo.UnitNumber).GetString());
  if (Preferences.SembrixActive && !SembrixDownloaded) texts.right = "(Read-Only)";
  else if (!DBAccess.IsAdministrator()) texts.right = "(Satellite)";
  return texts;
}

void CQV4View::OnInitialUpdate() {
  CHtmlView::OnInitialUpdate();
  ShowHomePage(HomePageTexts());
}

void CQV4View::OnRefreshBackground() { ShowHomePage(CurrentHomePageTexts()); }

void CQV4View::ShowHomePage(const HomePageTexts& texts) {
  // Read fresh each time, so a change on the Preferences sheet shows at once.
  const CString shows = CreateBackgroundHTML(FieldText(Preferences.BackgroundImage),
                                             static_cast<COLORREF>(Preferences.BackgroundColor), texts.left,
                                             texts.right);
  // The page on the screen shows the same already (as after every start's
  // loading passes): opened again it would only be laid out and drawn anew.
  if (shows == m_shown) return;
  m_shown = shows;
  Navigate2(BackgroundFile());
}
