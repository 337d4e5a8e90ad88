// The program folder and the data on a disk that is full: the start and the
// close cannot write, say that the disk is full, keep every file as it was,
// and the session goes on with the data as they were read. A work folder
// the start cannot write in decides nothing about the data folder's files.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/msgbox.h"
#include "platform/window.h"
#include "program/records/db_access.h"
#include "program/records/unit_info.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/small_disk.h"

namespace {

// Every file below folder with its bytes, the copy's lock aside.
std::map<std::string, std::string> FullDiskFiles(const CString& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetString()))
    if (entry.is_regular_file() && entry.path().filename() != ".quorvane.lock")
      files[entry.path().string()] = ReadBytes(entry.path().c_str());
  return files;
}

// The whole program folder on a small disk of the test's own.
class FullDiskStart : public StartUpTest {
protected:
  void SetUp() override {
    home = std::getenv("QUORVANE_HOME");
    disk = std::make_unique<CSmallDisk>("full-disk-home", 32 << 20);
    if (!disk->Available()) GTEST_SKIP() << disk->Hint();
    setenv("QUORVANE_HOME", disk->Folder(), 1);
    StartUpTest::SetUp();
  }
  void TearDown() override {
    if (disk->Available()) StartUpTest::TearDown();
    setenv("QUORVANE_HOME", home.c_str(), 1);
    disk.reset();
  }

  std::string home;
  std::unique_ptr<CSmallDisk> disk;
};

TEST_F(FullDiskStart, StartAndCloseSayTheDiskIsFullAndKeepEveryFile) {
  MakeDataSet();
  UsePassword("chief", [] { Preferences.CheckForUpdates = 0; });
  const auto data = FullDiskFiles(DataFolder());
  const std::string preferences = ReadBytes(JoinPath(TestHome(), "Preferences.zel"));
  ASSERT_TRUE(disk->Fill());
  // Once for the data folder at the start (its new indexes) and, the start's
  // command long over, once for each folder at the close.
  for (int i = 0; i < 3; ++i) QueueMessageBoxAnswer(IDOK);
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) {
    captions.push_back(box.second);
    EXPECT_NE(box.first.find("The disk is full. Make room on it and try again."), std::string::npos) << box.first;
  }
  EXPECT_FALSE(captions.empty());
  for (const std::string& caption : captions) EXPECT_EQ(caption, "Unable to Write File");
  EXPECT_TRUE(FullDiskFiles(DataFolder()) == data);
  EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "Preferences.zel")), preferences);
}

// The close after a start that had room: with nothing changed it writes
// nothing and says nothing; with changes in two files of the data folder it
// says once that the disk is full, though the box turns the loop as the
// window system's own box does (the end-of-command timer fires meanwhile),
// and keeps the files as they were. The next start, with room again, opens
// the data as they were.
TEST_F(FullDiskStart, TheCloseWritesOnlyWhatChangedAndTellsAFullDiskOnce) {
  MakeDataSet();
  UsePassword("chief", [] { Preferences.CheckForUpdates = 0; });
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  ASSERT_TRUE(MessageBoxLines().empty());
  const auto data = FullDiskFiles(DataFolder());
  const auto stamps = FileStamps(DataFolder());
  const std::string preferences = JoinPath(TestHome(), "Preferences.zel").str();
  const auto preferencesStamp = FileStamps(TestHome())[preferences];
  ASSERT_TRUE(disk->Fill());

  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    user.Close();
  });
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_EQ(FileStamps(DataFolder()), stamps);
  EXPECT_EQ(FileStamps(TestHome())[preferences], preferencesStamp);

  SetMessageBoxHandler([](const char* text, const char* caption, UINT type) {
    const int answer = AnswerMessageBoxHeadlessly(text, caption, type);
    RunFor(50);
    return answer;
  });
  QueueMessageBoxAnswer(IDOK);
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    CopyText(UnitInfo.UnitNumber, "456");
    DBAccess.SetPassword(1, "deputy");
    user.Close();
  });
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {JoinPath(DataFolder(), "UnitInfo.qv4").str() +
                                        "\n\nThe disk is full. Make room on it and try again.",
                                    "Unable to Write File"}}));
  EXPECT_TRUE(FullDiskFiles(DataFolder()) == data);

  disk->Empty();
  ExpectTheNextStartOpens();
  EXPECT_TRUE(FullDiskFiles(DataFolder()) == data);
}

// The data folder holds only the empty files an earlier version's first
// start wrote before it was killed, and the work folder where the start
// makes its own empty files to compare them with cannot be written: a file
// in its place, mounted read-only, or a disk with too little room left. The
// start says which folder or file it could not make and why, and decides
// nothing: the files are taken neither for the unit's data nor for a new
// set, and no location is saved. The next start with room makes the set as
// a first start does, and it opens.
TEST_F(FullDiskStart, EmptyFilesThatCannotBeComparedAreToldAndDecideNothing) {
  enum class BLOCKED { File, ReadOnly, Full };
  StorePreferences([] {
    std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
    Preferences.PromptBackupOnExit = 0;
    Preferences.ShowTips = 0;
  });
  ASSERT_TRUE(SetDataSetGlobals());
  const CString temp = JoinPath(TestHome(), "Temp"), work = JoinPath(temp, "First Data");
  for (const BLOCKED blocked : {BLOCKED::File, BLOCKED::ReadOnly, BLOCKED::Full}) {
    SCOPED_TRACE(static_cast<int>(blocked));
    for (const char* name : {"Data", "config.zel", "Temp"})
      std::filesystem::remove_all(JoinPath(TestHome(), name).GetString());
    FileSet = 1;
    ASSERT_TRUE(WriteKilledFirstStartFiles(DataFolder()));
    const auto before = FullDiskFiles(DataFolder());
    std::unique_ptr<CReadOnlyMount> mount;
    if (blocked == BLOCKED::File) ASSERT_TRUE(WriteBytes(temp, "not a folder"));
    if (blocked == BLOCKED::ReadOnly) {
      ASSERT_TRUE(MakeDirectory(temp));
      mount = std::make_unique<CReadOnlyMount>(temp);
      if (!mount->Available()) GTEST_SKIP() << mount->Hint();
    }
    // Room for some of the empty files, not for all of them.
    if (blocked == BLOCKED::Full) ASSERT_TRUE(disk->Fill(512 << 10));
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    RunUntilItCloses();
    EXPECT_TRUE(DataFilesDamaged);
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    switch (blocked) {
      case BLOCKED::File:
        EXPECT_EQ(boxes[0], std::make_pair("Unable to create folder.\n\n" + temp.str() +
                                               "\n\nis a file, not a folder, so it cannot be used as the program's "
                                               "work folder.",
                                           std::string("Error")));
        break;
      case BLOCKED::ReadOnly:
        EXPECT_EQ(boxes[0], std::make_pair("Unable to create folder.\n\n" + work.str() +
                                               "\n\nThe disk is read-only, so nothing can be saved on it.",
                                           std::string("Error")));
        break;
      case BLOCKED::Full:
        EXPECT_EQ(boxes[0].second, "Unable to Write File");
        EXPECT_EQ(boxes[0].first.rfind(work.str() + "/", 0), 0u) << boxes[0].first;
        EXPECT_NE(boxes[0].first.find("\n\nThe disk is full. Make room on it and try again."), std::string::npos)
            << boxes[0].first;
        break;
    }
    EXPECT_FALSE(FileExists(JoinPath(TestHome(), "config.zel")));
    EXPECT_TRUE(FullDiskFiles(DataFolder()) == before);

    mount.reset();
    std::remove(temp);
    disk->Empty();
    ExpectANewEmptySet();
    EXPECT_EQ(NextStartDamage(), CString());
  }
}

}  // namespace
