// The Preferences sheet over a data set whose administrator is logged in:
// both record files written as an earlier run left them, and a marker in
// memory for each that only a write of the record puts into its file.
#pragma once
#include <cstring>
#include <memory>

#include "library/foundation/code_tables.h"
#include "platform/headless.h"
#include "program/frame/preferences_dlg.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "tests/program/frame/users_fixture.h"

namespace preferences_test {

// Controls of the Default Settings page.
constexpr UINT IDC_CITY = 1290, IDC_ZIP = 3372, IDC_AREA_CODE = 1145, IDC_AREA_CODE_LABEL = 2907,
               IDC_US_FORMAT = 3319, IDC_SCOUT_PHONE1 = 2577, IDC_LARGE_TOOLBAR = 3366, IDC_HIGHLIGHT = 3367,
               IDC_FORMAL_NAME = 1674, IDC_INCLUDE_AREA_CODE = 1772, IDC_MIC_O_SAY = 2078, IDC_MONITOR_LDS = 2621,
               IDC_REACTIVATE = 3209, IDC_SHOW_TIPS = 3228;
// Controls of the Background page.
constexpr UINT IDC_COLOR_LIST = 1357, IDC_RED = 2404, IDC_GREEN = 1707, IDC_BLUE = 1201, IDC_RED_SPIN = 2681,
               IDC_PREVIEW = 3014, IDC_MOVING_WATER = 3482, IDC_STILL_WATER = 3484, IDC_IMAGE = 1758,
               IDC_BROWSE = 1219;
// Controls of the Page Settings page.
constexpr UINT IDC_DUPLEX = 1558, IDC_NON_DUPLEX = 2108, IDC_LEFT = 2516, IDC_TOP = 2518, IDC_RIGHT = 2517,
               IDC_BOTTOM = 2401, IDC_MAILING_LABELS = 1918, IDC_AWARD_LABELS = 1919, IDC_LABEL_LEFT = 2084,
               IDC_LABEL_TOP = 2087, IDC_LABEL_RIGHT = 2085, IDC_LABEL_BOTTOM = 2080, IDC_LABEL_STOCK = 1914,
               IDC_LABEL_WIDTH = 2088, IDC_LABEL_HEIGHT = 2082, IDC_PAPER_SAVER = 1954, IDC_RESTORE = 2485;
// Controls of the Report Fonts page.
constexpr UINT IDC_DATA_FONT = 1430, IDC_DATA_LABEL_FONT = 1446, IDC_COL_HEADER_FONT = 1350,
               IDC_SUBTITLE_FONT = 3193, IDC_TITLE_FONT = 3229, IDC_MAIL_LABEL_FONT = 1987;
// Controls of the Hidden Fields page.
constexpr UINT IDC_LAST_INITIAL = 2423, IDC_FIRST_INITIAL = 2422, IDC_HIDE_PHONES = 2424, IDC_HIDE_EMAIL = 2421,
               IDC_HIDE_SSN = 2427, IDC_HIDE_DOB = 2417, IDC_HIDE_LICENSE = 1541, IDC_HIDE_SPECIAL_NEEDS = 2654,
               IDC_HIDE_MEDICAL = 3370, IDC_HIDE_REMARKS = 2426, IDC_NOTE_CAPTION = 3448, IDC_NOTE = 3447;
constexpr int PAGE_SETTINGS_PAGE = 2, REPORT_FONTS_PAGE = 3, HIDDEN_FIELDS_PAGE = 4;

constexpr int kFileNextTip = 3, kMemoryNextTip = 7;

class PreferencesTest : public UsersTest {
 protected:
  void SetUp() override {
    Preferences.Reset();
    UsersTest::SetUp();
    savedUSTroop_ = USTroop;
    USTroop = 1;  // ZIP codes checked as a U.S. unit's
    LoadSystemLists();
    Preferences.NextTip = kFileNextTip;
    ASSERT_TRUE(Preferences.Write(FileDir[0]));
    UnitInfo.Reset();
    CopyText(UnitInfo.City, "Lexington");
    CopyText(UnitInfo.AreaCode, "434");
    CopyText(UnitInfo.UnitNumber, "12");
    ASSERT_TRUE(UnitInfo.Write());
    // What only a write carries into the files.
    Preferences.NextTip = kMemoryNextTip;
    CopyText(UnitInfo.UnitNumber, "99");
  }
  void TearDown() override {
    USTroop = savedUSTroop_;
    UnitInfo.Reset();
    UsersTest::TearDown();
  }

  // By value: a reference to one of its members keeps it alive.
  static CPreferences StoredPreferences() {
    CPreferences stored;
    EXPECT_TRUE(stored.Read(FileDir[0]));
    return stored;
  }
  static std::unique_ptr<CUnitInfo> StoredUnit() {
    auto stored = std::make_unique<CUnitInfo>();
    EXPECT_TRUE(stored->Read());
    return stored;
  }
  static bool PreferencesWritten() { return StoredPreferences().NextTip == kMemoryNextTip; }
  static bool UnitWritten() { return FieldText(StoredUnit()->UnitNumber) == "99"; }

  // Runs the sheet as the menu command builds it.
  static INT_PTR RunSheet(DialogScript script) {
    CPreferencesDlg sheet(0, "Preferences", nullptr);
    ExpectPropertySheet(std::move(script), "Preferences");
    return sheet.DoModal();
  }
  // Runs the sheet on one page; OK at the end when the script left it open.
  static void OnPage(int page, const DialogScript& script) {
    RunSheet([&](CHeadlessUser& user) {
      user.SelectPage(page);
      script(user);
      if (!user.Ended()) user.Click(IDOK);
    });
  }

 private:
  int savedUSTroop_ = 0;
};

}  // namespace preferences_test
