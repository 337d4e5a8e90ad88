// The menu commands whose dialogs exist open them from the real frame.
#include <gtest/gtest.h>

#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

namespace {

class MenuCommands : public ProgramTest {};

TEST_F(MenuCommands, OpenTheirDialogsFromTheMenu) {
  // command id → dialog template it opens
  const std::pair<UINT, UINT> commands[] = {
      {32788, 148}, {32789, 180}, {32802, 180}, {32803, 180}, {32980, 180}, {32987, 180},
      {32892, 224}, {32790, 224}, {32885, 235}, {32882, 241}, {32887, 236},
  };
  StartWithEmptyDataSet();
  std::vector<UINT> opened;
  Run([&](CHeadlessUser& user) {
    for (auto [command, dialog] : commands) {
      ExpectDialog(dialog, [&opened, dialog = dialog](CHeadlessUser& inner) {
        opened.push_back(dialog);
        inner.Click(IDCANCEL);
      });
      user.ChooseMenu(command);
    }
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  });
  std::vector<UINT> expected;
  for (auto [command, dialog] : commands) expected.push_back(dialog);
  EXPECT_EQ(opened, expected);
}

}  // namespace
