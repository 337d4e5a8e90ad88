// The work folders of the program folder are emptied at every start and
// close: a link in their place, or inside one, goes as a link and the folder
// it points to keeps everything it holds.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/program/frame/start_up/start_up_fixture.h"

TEST_F(StartUpTest, WorkFolderLinksNeverEmptyWhatTheyPointTo) {
  // The link's place below the program folder.
  for (const char* link : {"Temp", "TempDecrypt", "TempEmail", "Temp/Inside"}) {
    SCOPED_TRACE(link);
    std::filesystem::remove_all(DataFolder().GetString());
    for (const char* work : {"Temp", "TempDecrypt", "TempEmail"})
      std::filesystem::remove_all(JoinPath(TestHome(), work).GetString());
    MakeDataSet();
    UsePassword("chief");
    const CString target = MakeTempFolder((std::string("linked-") + PathName(link).GetString()).c_str());
    ASSERT_TRUE(WriteBytes(JoinPath(target, "keep.txt"), "kept"));
    ASSERT_TRUE(MakeDirectory(JoinPath(target, "Sub")));
    ASSERT_TRUE(WriteBytes(JoinPath(target, "Sub/deep.tmp"), "kept too"));
    const CString place = JoinPath(TestHome(), link);
    ASSERT_TRUE(MakeDirectory(PathFolder(place)));
    ASSERT_EQ(symlink(target, place), 0);

    ExpectLoadingWindow();
    RunProgram([](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(JoinPath(target, "keep.txt")), "kept");
    EXPECT_EQ(ReadBytes(JoinPath(target, "Sub/deep.tmp")), "kept too");
    struct stat st {};
    EXPECT_NE(lstat(place, &st), 0) << "the link stays in place";
  }
}
