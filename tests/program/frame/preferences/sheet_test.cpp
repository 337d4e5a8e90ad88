// The Preferences sheet: what OK, Cancel and the "Save changes?" answers
// write, page by page, and the unit values a failed OK had stored.
#include <gtest/gtest.h>

#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

// Runs the whole Preferences sheet and checks what closing it does to the two records, both in
// memory and in their files. For the matrix, ChangePage makes one typical edit on a page, the
// chosen answer closes the sheet, and HasChange looks for that edit in either copy. The fixture's
// markers, NextTip 7 and UnitNumber 99, exist only in memory at the start, so finding them in a
// file proves a write. The remaining tests cover the captions and help, an OK that a later page
// refuses, and a user without administrator rights.
enum Answer { PRESS_OK, PRESS_CANCEL, CANCEL_THEN_YES, CANCEL_THEN_NO };

struct SheetCase {
  const char* name;
  int page;
  bool change;
  Answer answer;
  INT_PTR result;
  bool written;   // both files hold what memory held, the change included
  bool kept;      // memory ends with the change
};

// The change of each page: the city and the large toolbar (page 0), the
// colour (page 1), the left margin (page 2), the title font (page 3) and
// hiding phones (page 4).
void ChangePage(CHeadlessUser& user, int page) {
  switch (page) {
    case 0:
      user.Type(IDC_CITY, "Salem");
      // The box starts ticked, so this click clears it and HasChange looks for 0.
      user.Click(IDC_LARGE_TOOLBAR);
      break;
    case 1: user.Choose(IDC_COLOR_LIST, "Red"); break;
    case PAGE_SETTINGS_PAGE: user.Type(IDC_LEFT, "1.00"); break;
    case REPORT_FONTS_PAGE:
      ExpectFontDialog([](FontDialogRequest& r) {
        // Only the size is changed, in tenths of a point, and that is the field HasChange reads
        // for this page.
        r.pointSize = 90;
        return true;
      });
      user.Click(IDC_TITLE_FONT);
      break;
    default: user.Click(IDC_HIDE_PHONES); break;
  }
}
// Serves both the records in memory and copies read from the files. Page 0 needs the city and the
// toolbar together, one from each record, so a save that reached only one of them does not count.
bool HasChange(const PREFERENCES& prefs, const UNIT_INFO& unit, int page) {
  switch (page) {
    case 0: return FieldText(unit.City) == "Salem" && prefs.LargeToolbar == 0;
    // A colour value keeps red in its lowest byte, so pure red is 0x0000FF.
    case 1: return prefs.BackgroundColor == 0x0000FF;
    case PAGE_SETTINGS_PAGE: return prefs.PageSettings.LeftMargin == 100;
    case REPORT_FONTS_PAGE: return prefs.PageSettings.FontSize[FONT_TITLE] == 90;
    default: return prefs.HiddenFields.HidePhones == 1;
  }
}

class SheetMatrix : public PreferencesTest, public testing::WithParamInterface<SheetCase> {};

TEST_P(SheetMatrix, WritesWhatTheAnswerAsksFor) {
  const SheetCase& c = GetParam();
  const INT_PTR result = RunSheet([&](CHeadlessUser& user) {
    if (c.page != 0) user.SelectPage(c.page);
    if (c.change) ChangePage(user, c.page);
    switch (c.answer) {
      case PRESS_OK: user.Click(IDOK); break;
      case PRESS_CANCEL: user.Click(IDCANCEL); break;
      // The answer has to be waiting before Cancel is clicked, because the question opens during
      // that click.
      case CANCEL_THEN_YES: user.AnswerNextBox(IDYES); user.Click(IDCANCEL); break;
      case CANCEL_THEN_NO: user.AnswerNextBox(IDNO); user.Click(IDCANCEL); break;
    }
  });
  EXPECT_EQ(result, c.result);
  const bool asked = c.answer == CANCEL_THEN_YES || c.answer == CANCEL_THEN_NO;
  // An unchanged sheet must close on Cancel without a question, and OK must not ask at all.
  EXPECT_EQ(MessageBoxPairs().size(), asked ? 1u : 0u);
  if (asked) {
    EXPECT_EQ(MessageBoxPairs()[0], (std::pair<std::string, std::string>{"Save changes?", "Data Changed"}));
  }
  EXPECT_EQ(PreferencesWritten(), c.written);
  EXPECT_EQ(UnitWritten(), c.written);
  // OK on an unchanged sheet still writes both files, so the markers arrive there while the edit
  // does not.
  EXPECT_EQ(HasChange(StoredPreferences(), *StoredUnit(), c.page), c.written && c.change);
  EXPECT_EQ(HasChange(Preferences, UnitInfo, c.page), c.kept);
  // No puts the preferences back from their file and the unit as it was.
  EXPECT_EQ(Preferences.NextTip, c.answer == CANCEL_THEN_NO ? kFileNextTip : kMemoryNextTip);
  // In SettingsChangedNo the typed Salem must be gone from memory again, although the city belongs
  // to the unit record and not to the preferences.
  EXPECT_EQ(FieldText(UnitInfo.City), c.kept && c.page == 0 ? "Salem" : "Lexington");
}

// The same five outcomes are listed for each page, so a new page needs its five rows as well as a
// branch in ChangePage and HasChange. Yes after Cancel ends the sheet with IDOK, just like OK
// itself; No ends it with IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Pages, SheetMatrix,
    testing::Values(SheetCase{"SettingsUnchangedOK", 0, false, PRESS_OK, IDOK, true, false},
                    SheetCase{"SettingsUnchangedCancel", 0, false, PRESS_CANCEL, IDCANCEL, false, false},
                    SheetCase{"SettingsChangedOK", 0, true, PRESS_OK, IDOK, true, true},
                    SheetCase{"SettingsChangedYes", 0, true, CANCEL_THEN_YES, IDOK, true, true},
                    SheetCase{"SettingsChangedNo", 0, true, CANCEL_THEN_NO, IDCANCEL, false, false},
                    SheetCase{"BackgroundUnchangedOK", 1, false, PRESS_OK, IDOK, true, false},
                    SheetCase{"BackgroundUnchangedCancel", 1, false, PRESS_CANCEL, IDCANCEL, false, false},
                    SheetCase{"BackgroundChangedOK", 1, true, PRESS_OK, IDOK, true, true},
                    SheetCase{"BackgroundChangedYes", 1, true, CANCEL_THEN_YES, IDOK, true, true},
                    SheetCase{"BackgroundChangedNo", 1, true, CANCEL_THEN_NO, IDCANCEL, false, false},
                    SheetCase{"PageSettingsUnchangedOK", 2, false, PRESS_OK, IDOK, true, false},
                    SheetCase{"PageSettingsUnchangedCancel", 2, false, PRESS_CANCEL, IDCANCEL, false, false},
                    SheetCase{"PageSettingsChangedOK", 2, true, PRESS_OK, IDOK, true, true},
                    SheetCase{"PageSettingsChangedYes", 2, true, CANCEL_THEN_YES, IDOK, true, true},
                    SheetCase{"PageSettingsChangedNo", 2, true, CANCEL_THEN_NO, IDCANCEL, false, false},
                    SheetCase{"ReportFontsUnchangedOK", 3, false, PRESS_OK, IDOK, true, false},
                    SheetCase{"ReportFontsUnchangedCancel", 3, false, PRESS_CANCEL, IDCANCEL, false, false},
                    SheetCase{"ReportFontsChangedOK", 3, true, PRESS_OK, IDOK, true, true},
                    SheetCase{"ReportFontsChangedYes", 3, true, CANCEL_THEN_YES, IDOK, true, true},
                    SheetCase{"ReportFontsChangedNo", 3, true, CANCEL_THEN_NO, IDCANCEL, false, false},
                    SheetCase{"HiddenFieldsUnchangedOK", 4, false, PRESS_OK, IDOK, true, false},
                    SheetCase{"HiddenFieldsUnchangedCancel", 4, false, PRESS_CANCEL, IDCANCEL, false, false},
                    SheetCase{"HiddenFieldsChangedOK", 4, true, PRESS_OK, IDOK, true, true},
                    SheetCase{"HiddenFieldsChangedYes", 4, true, CANCEL_THEN_YES, IDOK, true, true},
                    SheetCase{"HiddenFieldsChangedNo", 4, true, CANCEL_THEN_NO, IDCANCEL, false, false}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST_F(PreferencesTest, ShowsFivePagesWithTheirCaptionsAndOKCancelHelp) {
  const CString help = JoinPath(FileDir[0], "Help");
  CreateFolder(help);
  WriteBytes(JoinPath(help, "03.17 Preferences.html"), "p");
  // The list of opened files outlives a single test, so it is emptied before the help click and
  // again at the end.
  RecordedShellOpens().clear();
  RunSheet([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Preferences");
    EXPECT_EQ(user.Text(IDOK), "OK");
    EXPECT_EQ(user.Text(IDCANCEL), "Cancel");
    EXPECT_EQ(user.Text(IDC_TAB_HELP), "Help");
    // The order of these captions has to match the page numbers used by SelectPage, where Page
    // Settings is 2 and Hidden Fields is 4. The leading spaces are part of the compared text.
    EXPECT_EQ(user.Items(AFX_IDC_TAB_CONTROL),
              (std::vector<CString>{" Default Settings", "    Background", "  Page Settings", "   Report Fonts",
                                    "   Hidden Fields"}));
    user.Click(IDC_TAB_HELP);
    EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{JoinPath(help, "03.17 Preferences.html")});
    user.Click(IDCANCEL);
  });
  RecordedShellOpens().clear();
}

// A page that fails after the first one stored its values: the sheet stays
// on the failing page; No then leaves neither record changed in memory, so
// nothing of it reaches a file at shut-down either.
TEST_F(PreferencesTest, AFailedOKFollowedByNoLeavesTheUnitAsItWas) {
  RunSheet([](CHeadlessUser& user) {
    user.Type(IDC_CITY, "Salem");
    user.Type(IDC_AREA_CODE, "540");
    user.SelectPage(1);
    user.Type(IDC_IMAGE, "");
    user.AnswerNextBox(IDOK);
    // OK stores the first page's values in the unit record before page 1 refuses its empty image
    // name, which leaves a half-applied change in memory.
    user.Click(IDOK);
    EXPECT_EQ(MessageBoxLines().back(), "Info: Background image required.");
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(static_cast<CPropertySheet*>(user.Window())->GetActiveIndex(), 1);
    EXPECT_EQ(FieldText(UnitInfo.City), "Salem");  // stored in memory by the first page
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(FieldText(UnitInfo.City), "Lexington");
  EXPECT_EQ(FieldText(UnitInfo.AreaCode), "434");
  // The unit returns to its state in memory before the sheet, not to its file: rereading the file
  // would have given 12.
  EXPECT_EQ(FieldText(UnitInfo.UnitNumber), "99");  // what memory held before the sheet
  EXPECT_FALSE(UnitWritten());
  EXPECT_FALSE(PreferencesWritten());
}

TEST_F(PreferencesTest, AFailedOKFollowedByAnUnchangedCancelAlsoRestores) {
  // A stored picture name the page refuses: nothing was changed by the user.
  CopyText(Preferences.BackgroundImage, "home.png");
  RunSheet([](CHeadlessUser& user) {
    user.SelectPage(1);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(MessageBoxLines().back(), "Info: Background image type must be a BMP, JPG, or GIF file.");
    // No answer is queued: the refused name came from the record and no box was edited, so Cancel
    // closes without asking.
    user.Click(IDCANCEL);
  });
  // Even without a question, Cancel has to undo what the first page stored during the failed OK.
  EXPECT_EQ(FieldText(UnitInfo.UnitNumber), "99");
  EXPECT_EQ(FieldText(UnitInfo.City), "Lexington");
  EXPECT_FALSE(UnitWritten());
}

TEST_F(PreferencesTest, ASatelliteSeesTheNoteAndWritesOnlyThePreferences) {
  LogIn(USER_FULL);
  ASSERT_TRUE(Preferences.Write(FileDir[0]));
  Preferences.NextTip = kMemoryNextTip;
  // The note is expected before the sheet is run and outside its script, since no click in the
  // script brings it up.
  ExpectDialog(16045, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "System Message - Administrator Settings");
    user.Click(IDCANCEL);
  });
  RunSheet([](CHeadlessUser& user) {
    // These controls must be locked for a user who may not change the unit's values, while the
    // toolbar choice stays open.
    for (UINT id : {IDC_CITY, IDC_ZIP, IDC_AREA_CODE, IDC_US_FORMAT, IDC_SCOUT_PHONE1, IDC_INCLUDE_AREA_CODE})
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    EXPECT_TRUE(user.IsEnabled(IDC_LARGE_TOOLBAR));
    user.Click(IDC_LARGE_TOOLBAR);
    user.Click(IDOK);
  });
  EXPECT_TRUE(PreferencesWritten());
  // The toolbar box was cleared by the click above, so 0 in the file shows that this user's own
  // choice was saved.
  EXPECT_EQ(StoredPreferences().LargeToolbar, 0);
  // The unit number 99 stays in memory only, so OK left the unit file as SetUp wrote it.
  EXPECT_FALSE(UnitWritten());
}

}  // namespace
}  // namespace preferences_test
