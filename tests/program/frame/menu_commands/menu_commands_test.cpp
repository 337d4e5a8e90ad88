// The menu commands whose dialogs exist open them from the real frame.
#include <gtest/gtest.h>

#include <cstring>

#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

namespace {

class MenuCommands : public ProgramTest {};

TEST_F(MenuCommands, OpenTheirDialogsFromTheMenu) {
  // command id → dialog template it opens
  const std::pair<UINT, UINT> commands[] = {
      {32788, 148}, {32889, 226}, {32793, 240}, {32794, 238}, {32789, 180}, {32802, 180}, {32803, 180}, {32980, 180}, {32987, 180},
      {32892, 224}, {32790, 224}, {32885, 235}, {32882, 241}, {32887, 236},
      {32884, 349}, {32902, 350}, {32904, 16003}, {32981, 343}, {33027, 3427}, {32964, 186}, {33004, 3379},
  };
  StartWithEmptyDataSet();
  std::vector<UINT> opened;
  Run([&](CHeadlessUser& user) {
    for (auto [command, dialog] : commands) {
      ExpectDialog(dialog, [&opened, dialog = dialog](CHeadlessUser& inner) {
        opened.push_back(dialog);
        // The pick list's "Cancel" is its second button.
        inner.Click(dialog == 16003 ? 8 : IDCANCEL);
      });
      // The prompt a pointer over the item left goes once the command is done.
      Frame(user)->SetMessageText(command);
      user.ChooseMenu(command);
      EXPECT_EQ(static_cast<CStatusBar*>(Frame(user)->GetMessageBar())->GetPaneText(0), "Ready") << command;
    }
    // The empty set's user is no administrator: the sheet's note comes first.
    ExpectDialog(16045, [](CHeadlessUser& note) { note.Click(IDCANCEL); });
    ExpectPropertySheet([&opened](CHeadlessUser& sheet) {
      opened.push_back(0);
      sheet.Click(IDCANCEL);
    }, "Preferences");
    user.ChooseMenu(ID_FILE_PREFERENCES);
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  });
  std::vector<UINT> expected;
  for (auto [command, dialog] : commands) expected.push_back(dialog);
  expected.push_back(0);  // the Preferences sheet
  EXPECT_EQ(opened, expected);
}

constexpr UINT kUnitGeneralInformation = 32884, kUnitLevel = 3305, kExpiration = 1277;

TEST_F(MenuCommands, ANewUnitLevelRebuildsTheHomePage) {
  // Only the administrator changes the unit record.
  StartWithEmptyDataSet([] {
    DBAccess.SetPassword(0, "chief");
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
  });
  Run([&](CHeadlessUser& user) {
    const size_t before = View(user)->Navigations().size();
    // Unchanged, the page stays.
    ExpectDialog(349, [](CHeadlessUser& inner) { inner.Click(IDCANCEL); });
    user.ChooseMenu(kUnitGeneralInformation);
    user.Wait(0);
    EXPECT_EQ(View(user)->Navigations().size(), before);
    ExpectDialog(349, [](CHeadlessUser& inner) {
      inner.Choose(kUnitLevel, "Crew");
      inner.Type(kExpiration, "12/31/26");
      inner.AnswerNextBox(IDNO);  // the missing ScoutNET data are left for later
      inner.Click(IDOK);
    });
    user.ChooseMenu(kUnitGeneralInformation);
    user.Wait(0);
    EXPECT_EQ(View(user)->Navigations().size(), before + 1);
    EXPECT_NE(HomePage().find("Crew"), std::string::npos);
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  });
}

}  // namespace
