// The "Export" button driven with the dialog's state: the Save As dialog with
// the proposed name and the work folder, the defaults and the work folder
// kept afterwards, and the ways out: no fields, Cancel, a file that cannot
// be made and a run that stops, which leaves the file of that name alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "tests/program/exchange/export_writer/export_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT kSuccessBox = 16172;

class RunExportTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    folder = MakeTempFolder("run-export");
    target = JoinPath(folder, "Scout.txt");
    WorkingDir = folder;
    Preferences.ExportFieldNames = 0;
    Preferences.ExportDelimiterChoice = 0;
    Preferences.ExportDateFormat = 0;
    choices = Choices(EXPORT_SCOUTS, 1, 1, 0, {1, 2});
  }

  // The file dialog answered with path (Cancel when empty); what it was asked.
  void AnswerFileDialog(const CString& path) {
    auto asked = std::make_shared<FileDialogRequest>();
    ExpectFileDialog([asked, path](FileDialogRequest& request) {
      *asked = request;
      if (path.IsEmpty()) return false;
      request.chosen = {path};
      return true;
    });
    lastAsked_ = asked;
  }
  const FileDialogRequest& Asked() const { return *lastAsked_; }

  static std::vector<std::string> WorkFilesIn(const CString& where) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(where.GetString()))
      if (entry.path().filename().string().find(".~new") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  }

  CString folder, target;
  EXPORT_CHOICES choices;
  std::shared_ptr<FileDialogRequest> lastAsked_;
};

TEST_F(RunExportTest, TheFileIsAskedForAndTheChoicesAreKept) {
  const CString other = MakeTempFolder("run-export-elsewhere");
  const CString chosen = JoinPath(other, "Troop.txt");
  AnswerFileDialog(chosen);
  ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_TRUE(RunExport(choices, nullptr));
  EXPECT_FALSE(Asked().open);
  EXPECT_EQ(Asked().fileName, "Scout.txt");
  EXPECT_EQ(Asked().defaultExtension, "txt");
  EXPECT_EQ(Asked().initialFolder, folder);
  EXPECT_TRUE(Asked().flags & OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(Asked().flags & OFN_HIDEREADONLY);
  EXPECT_EQ(ReadBytes(chosen), "Last Name\tFirst Name\r\nAdams\tBen\r\nBaker\tCarl\r\n");
  EXPECT_EQ(WorkingDir, other);
  // The defaults, in memory and in the program folder's preferences.
  CPreferences stored;
  ASSERT_TRUE(stored.Read(FileDir[0]));
  for (const PREFERENCES* p : {static_cast<const PREFERENCES*>(&Preferences), static_cast<const PREFERENCES*>(&stored)}) {
    EXPECT_EQ(p->ExportFieldNames, 1);
    EXPECT_EQ(p->ExportDelimiterChoice, 1);
    EXPECT_EQ(p->ExportDateFormat, 1);
  }
  EXPECT_EQ(WorkFilesIn(other), std::vector<std::string>{});
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(RunExportTest, AnExistingFileIsReplacedWhole) {
  ASSERT_TRUE(WriteBytes(target, std::string(100000, 'x')));
  AnswerFileDialog(target);
  ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_TRUE(RunExport(choices, nullptr));
  EXPECT_EQ(ReadBytes(target), "Last Name\tFirst Name\r\nAdams\tBen\r\nBaker\tCarl\r\n");
}

TEST_F(RunExportTest, NoFieldsMeansNoFile) {
  choices.fields.clear();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(RunExport(choices, nullptr));
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{{"No fields selected for export.", "Info"}}));
  EXPECT_EQ(Preferences.ExportFieldNames, 0);
}

TEST_F(RunExportTest, CancelChangesNothing) {
  AnswerFileDialog("");
  WorkingDir = "/nowhere";
  EXPECT_FALSE(RunExport(choices, nullptr));
  EXPECT_EQ(WorkingDir, "/nowhere");
  EXPECT_EQ(Preferences.ExportDelimiterChoice, 0);
  EXPECT_FALSE(FileExists(target));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(RunExportTest, AFileThatCannotBeMadeLeavesTheDefaults) {
  AnswerFileDialog(JoinPath(JoinPath(folder, "missing"), "Scout.txt"));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(RunExport(choices, nullptr));
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{{"Unable to create export file.", "Error"}}));
  EXPECT_EQ(Preferences.ExportFieldNames, 0);
  EXPECT_EQ(WorkingDir, folder);
}

TEST_F(RunExportTest, AStoppedRunLeavesTheFileOfThatNameAsItWas) {
  ASSERT_TRUE(WriteBytes(target, "last week's export\r\n"));
  // Baker's society record is gone: his row cannot be read.
  ASSERT_TRUE(WriteBytes(JoinPath(active, CString("ScoutMOS") + FileExt[1]),
                         ReadBytes(JoinPath(active, CString("ScoutMOS") + FileExt[1])).substr(0, 1640)));
  AnswerFileDialog(target);
  ExpectFatalError();
  EXPECT_FALSE(RunExport(choices, nullptr));
  EXPECT_EQ(ReadBytes(target), "last week's export\r\n");
  EXPECT_EQ(WorkFilesIn(folder), std::vector<std::string>{});
  EXPECT_FALSE(MessageBoxLines().empty());
  // The defaults and the folder are kept as after any run that wrote.
  EXPECT_EQ(Preferences.ExportFieldNames, 1);
  EXPECT_EQ(WorkingDir, folder);
}

}  // namespace
