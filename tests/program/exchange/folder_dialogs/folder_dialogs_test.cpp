// The folder dialogs of the imports and the Tallybook files: the browse
// picture puts the picked folder into the location, keeps the typed one when
// the picker is cancelled, and Help opens each dialog's own topic.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "program/exchange/create_tallybook_files_dlg.h"
#include "program/exchange/import_cub_scouts_dlg.h"
#include "program/exchange/import_tallybook_dlg.h"
#include "program/exchange/import_wolk_counselors_dlg.h"
#include "tests/support/test_support.h"

namespace {

// One row of the test's table. run opens the dialog and returns once it has closed; pickerTitle is
// compared with the title the folder picker is given, and helpPage is a file name in the Help
// folder that SetUp makes.
struct FolderDialogCase {
  const char* name;
  UINT templateId;
  std::function<void()> run;
  const char* pickerTitle;
  const char* helpPage;
};

class FolderDialogs : public ::testing::Test {
 protected:
  // Help pages are expected below FileDir[0], a global buffer, so its text is saved before it is
  // pointed at a temporary folder holding the two pages the cases name. TearDown copies the old
  // text back for later tests.
  void SetUp() override {
    std::strcpy(saved_, FileDir[0]);
    const CString program = MakeTempFolder("folderdialogs");
    std::strcpy(FileDir[0], program);
    help_ = JoinPath(program, "Help");
    CreateFolder(help_);
    WriteBytes(JoinPath(help_, "03.08 Importing.html"), "import");
    WriteBytes(JoinPath(help_, "03.12 Tallybook.html"), "tallybook");
    RecordedShellOpens().clear();
  }
  void TearDown() override {
    std::strcpy(FileDir[0], saved_);
    RecordedShellOpens().clear();
  }

  CString help_;

 private:
  // As large as FileDir[0] itself, so a copy in either direction fits.
  char saved_[sizeof FileDir[0]];
};

TEST_F(FolderDialogs, BrowseFillsTheLocationAndHelpOpensTheTopic) {
  using Dlg = CFolderLocationDlg;
  const FolderDialogCase cases[] = {
      {"Cub Scouts", CImportCubScoutsDlg::IDD, ImportCubScouts, "Select Import Folder", "03.08 Importing.html"},
      {"Tallybook import", CImportTallybookDlg::IDD, ImportFromTallybook, "Select Import Folder",
       "03.08 Importing.html"},
      {"Tallybook files", CCreateTallybookFilesDlg::IDD, CreateTallybookFiles, "Select Target Folder",
       "03.12 Tallybook.html"},
      {"WOLK", CImportWOLKCounselorsDlg::IDD, ImportWOLKCounselors, "Import Counselors From WOLK",
       "03.08 Importing.html"},
  };
  for (const auto& c : cases) {
    RecordedShellOpens().clear();
    // Registered before c.run(), because the script runs while that call has the dialog open.
    ExpectDialog(c.templateId, [&c](CHeadlessUser& user) {
      user.Type(Dlg::IDC_LOCATION, "/data/typed");
      ExpectFolderDialog([&c](FolderDialogRequest& r) {
        EXPECT_EQ(r.title, c.pickerTitle);
        EXPECT_EQ(r.selection, "/data/typed");
        r.chosen = "/media/stick/unit";
        return true;
      });
      user.Click(Dlg::IDC_BROWSE);
      EXPECT_EQ(user.Text(Dlg::IDC_LOCATION), "/media/stick/unit");
      // Returning false is the picker's Cancel: the location must keep the folder picked before,
      // not fall back to "/data/typed".
      ExpectFolderDialog([](FolderDialogRequest&) { return false; });
      user.Click(Dlg::IDC_BROWSE);
      EXPECT_EQ(user.Text(Dlg::IDC_LOCATION), "/media/stick/unit");
      user.Click(Dlg::IDC_HELP_TOPIC);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    c.run();
    // The whole list is compared, so the Help click must open one page and Browse none. Without
    // the clearing at the top of the loop, the second case would also see the first one's page.
    EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{JoinPath(help_, c.helpPage)}) << c.name;
  }
}

}  // namespace
