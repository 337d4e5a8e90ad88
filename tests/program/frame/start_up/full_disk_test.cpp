// The program folder and the data on a disk that is full: the start and the
// close cannot write, say that the disk is full, keep every file as it was,
// and the session goes on with the data as they were read.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tests/program/frame/start_up/start_up_fixture.h"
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

}  // namespace
