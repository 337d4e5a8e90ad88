// The dialog that writes the finance program's files: the folder it starts
// with, the one it remembers, an empty folder refused, a folder made anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/file_utils.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/exchange/create_tallybook_files_dlg.h"
#include "tests/program/exchange/tallybook_files/tallybook_fixture.h"

namespace {

// ExpectDialog takes this number where the other calls pass a dialog's IDD; it names the box that
// is confirmed once the files are written.
constexpr UINT kCreateSuccessBox = 16172;

// The dialog stores its folder in the global Preferences, so each test starts from reset
// preferences and hands the earlier ones back at the end.
class TallybookCreate : public TallybookTest {
 protected:
  void SetUp() override {
    TallybookTest::SetUp();
    saved_ = Preferences;
    Preferences.Reset();
  }
  void TearDown() override {
    Preferences = saved_;
    TallybookTest::TearDown();
  }
  CPreferences saved_;
};

TEST_F(TallybookCreate, TheFilesGoIntoANewFolderThatIsRemembered) {
  AddScout(0, "Adams", "Benny");
  const CString target = JoinPath(folder, "for tallybook");
  // The script must be in place before DoModal runs it, and in the same way the success box is
  // expected before the click that brings it up.
  ExpectDialog(CCreateTallybookFilesDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CCreateTallybookFilesDlg::IDC_LOCATION), DefaultTargetPath(""));
    EXPECT_EQ(user.ToolTip(CCreateTallybookFilesDlg::IDC_BROWSE), "Browse");
    // The blanks around the path must be trimmed: the files and the remembered folder are looked
    // for under the bare target.
    user.Type(CCreateTallybookFilesDlg::IDC_LOCATION, "  " + target + " ");
    ExpectDialog(kCreateSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  CCreateTallybookFilesDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(ReadBytes(JoinPath(target, "VERSION.DAT")), "QVW 2.0\r\nTROOP\r\n");
  EXPECT_EQ(ReadBytes(JoinPath(target, "SPERW.DAT")).substr(0, 5), "Adams");
  // No adult was added, so this is padding alone: 200 records of 512 bytes make 102400.
  EXPECT_EQ(ReadBytes(JoinPath(target, "LPERW.DAT")).size(), 102400u);
  EXPECT_EQ(FieldText(Preferences.TallybookFolder), target);
  // Clearing the copy in memory makes the next check prove that the folder was stored in the data
  // directory.
  Preferences.Reset();
  ASSERT_TRUE(Preferences.Read(FileDir[0]));
  EXPECT_EQ(FieldText(Preferences.TallybookFolder), target);

  ExpectDialog(CCreateTallybookFilesDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CCreateTallybookFilesDlg::IDC_LOCATION), target);
    user.Click(IDCANCEL);
  });
  CCreateTallybookFilesDlg again(nullptr);
  EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST_F(TallybookCreate, AnEmptyFolderIsAskedFor) {
  ExpectDialog(CCreateTallybookFilesDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CCreateTallybookFilesDlg::IDC_LOCATION, "   ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The refusal leaves the dialog open, so the script has to cancel it for DoModal to return.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CCreateTallybookFilesDlg dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Location required"});
}

}  // namespace
