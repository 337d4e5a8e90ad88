// The main dialog as a program window: its icon, and F1 answered by the
// application's help.
#include <gtest/gtest.h>

#include <cstdio>

#include "converter/app/convert_dlg.h"
#include "platform/gdiobj.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "tests/converter/app/conversion_fixture.h"

namespace {

// Each test passes a script to WithMainDialog, which runs it on the headless dialog and then
// cancels. Window state is checked inside the script while the dialog is open; recorded shell
// opens and message boxes are checked after the helper returns.
class ProgramWindowTest : public ConversionTest {
 protected:
  // Shows the main dialog, runs the script on it, then cancels it.
  void WithMainDialog(const DialogScript& script) {
    // Registered before DoModal, which blocks until the click on Cancel ends the dialog; the
    // by-reference capture of the script stays valid until then.
    ExpectDialog(CConvertDlg::IDD, [&](CHeadlessUser& user) {
      script(user);
      user.Click(IDCANCEL);
    });
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }
  CString HelpContents() const { return JoinPath(JoinPath(ProgramFolder(), "Help"), "00.00.html"); }
};

TEST_F(ProgramWindowTest, IconIsTheProgramIconAndTheDragIcon) {
  WithMainDialog([](CHeadlessUser& user) {
    CWnd* window = user.Window();
    HICON big = window->GetIcon(TRUE);
    // A failed assertion returns from this lambda only, so the helper still cancels the dialog.
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->resourceId, 128u);
    EXPECT_EQ(window->GetIcon(FALSE), big);
    EXPECT_EQ(reinterpret_cast<HICON>(window->SendMessage(WM_QUERYDRAGICON)), big);
  });
}

TEST_F(ProgramWindowTest, F1OpensTheHelpContentsOrSaysItIsMissing) {
  CConvertApp app;
  CreateFolder(JoinPath(ProgramFolder(), "Help"));
  for (bool present : {true, false}) {
    SCOPED_TRACE(present ? "contents present" : "contents missing");
    // The first pass leaves the file behind, so without this the second would still find it.
    std::remove(HelpContents().GetString());
    if (present) WriteBytes(HelpContents().GetString(), "<html></html>");
    // Both records carry over between passes; clearing them makes the counts below this pass's
    // own.
    RecordedShellOpens().clear();
    ClearMessageBoxes();
    if (!present) QueueMessageBoxAnswer(IDOK);
    WithMainDialog([](CHeadlessUser& user) { user.PressKey(VK_F1); });
    if (present) {
      ASSERT_EQ(RecordedShellOpens().size(), 1u);
      EXPECT_EQ(RecordedShellOpens()[0], HelpContents());
      EXPECT_TRUE(RecordedMessageBoxes().empty());
    } else {
      EXPECT_TRUE(RecordedShellOpens().empty());
      ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
      EXPECT_EQ(RecordedMessageBoxes()[0].text, "The help file \"" + HelpContents() + "\" was not found.");
    }
  }
  std::remove(HelpContents().GetString());
}

}  // namespace
