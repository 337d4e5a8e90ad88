/*
 * Exercises the storing of member pictures in the Photo folder of a data set: how a path is built,
 * how a chosen file is imported, and how a folder is searched for pictures. An import starts from
 * a file outside the set, whose path goes into a char buffer that SavePhoto reads and then
 * empties. The result is the picture type, and the tests look up the stored file through
 * GetPhotoPath. FileSet decides which set receives an import, while GetPhotoPath is given its set
 * number directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "library/foundation/member_photos.h"
#include "platform/image.h"
#include "tests/library/foundation/pictures_and_controls/data_set_fixture.h"
#include "tests/library/foundation/pictures_and_controls/picture_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

class MemberPhotos : public DataSetTest {
protected:
  // A picture outside the data set, chosen by the user.
  CString Picture(const char* name, const std::string& bytes) {
    CString path = JoinPath(JoinPath(program_, "chosen"), name);
    WriteFixture(path, bytes);
    return path;
  }
  CString PhotoFolder() const { return JoinPath(data_, "Photo"); }
};

TEST_F(MemberPhotos, PathsNameTheSetFolderPrefixNumberAndType) {
  EXPECT_EQ(GetPhotoPath(PICTURE_GIF, "Scout", 7, 1), JoinPath(PhotoFolder(), "Scout007.gif"));
  // The number is padded to three digits, so 7 becomes 007 while 123 stands as it is; set 2 lies
  // in the archive folder.
  EXPECT_EQ(GetPhotoPath(PICTURE_BMP, "Adult", 123, 2), JoinPath(JoinPath(archive_, "Photo"), "Adult123.bmp"));
  EXPECT_EQ(GetPhotoPath(PICTURE_JPG, "Unit", 0, 1), JoinPath(PhotoFolder(), "Unit000.jpg"));
  // An unknown type or a set without a folder gives an empty path, not a partial one, so callers
  // can test for that.
  EXPECT_EQ(GetPhotoPath(4, "Scout", 7, 1), "");
  EXPECT_EQ(GetPhotoPath(PICTURE_NONE, "Scout", 7, 1), "");
  EXPECT_EQ(GetPhotoPath(PICTURE_BMP, "Scout", 7, 3), "");  // no transfer folder set
  EXPECT_EQ(GetPhotoPath(PICTURE_BMP, "Scout", 7, 9), "");
}

TEST_F(MemberPhotos, ImportCreatesThePhotoFolderAndEmptiesTheSource) {
  // SavePhoto writes to its first argument, so the path must be copied into a buffer and cannot be
  // passed straight from a CString.
  char source[260];
  std::snprintf(source, sizeof source, "%s", Picture("me.bmp", WhiteBitmap(8, 8)).GetString());
  // Picture writes only under the chosen folder, so a Photo folder found later was made by
  // SavePhoto.
  ASSERT_FALSE(FolderExists(PhotoFolder()));
  EXPECT_EQ(SavePhoto(source, "Scout", 7), PICTURE_BMP);
  EXPECT_STREQ(source, "");
  EXPECT_EQ(ReadBytes(GetPhotoPath(PICTURE_BMP, "Scout", 7, 1)), WhiteBitmap(8, 8));
}

TEST_F(MemberPhotos, TypeComesFromTheLastThreeLetters) {
  struct Case {
    const char* name;
    std::string bytes;
    int type;
  };
  CImage jpeg(4, 4, std::vector<uint32_t>(16, 0xFF336699));
  CString saved = JoinPath(program_, "saved.jpg");
  ASSERT_TRUE(jpeg.Save(saved));
  // The ending and the contents must both fit. "four.jpeg" ends in "peg" and is refused although
  // it holds a real JPEG, "dot.png" is refused although it holds a GIF, and "text.bmp" has a known
  // ending but no picture inside.
  const Case cases[] = {
      {"upper.JPG", ReadBytes(saved), PICTURE_JPG},
      {"four.jpeg", ReadBytes(saved), PICTURE_NONE},
      {"dot.gif", TinyGif(), PICTURE_GIF},
      {"dot.png", TinyGif(), PICTURE_NONE},
      {"text.bmp", "not a picture", PICTURE_NONE},
  };
  for (int i = 0; i < 5; ++i) {
    char source[260];
    std::snprintf(source, sizeof source, "%s", Picture(cases[i].name, cases[i].bytes).GetString());
    // The index serves as the member number, so the two accepted files become Adult000.jpg and
    // Adult002.gif.
    EXPECT_EQ(SavePhoto(source, "Adult", i), cases[i].type) << cases[i].name;
    EXPECT_STREQ(source, "") << cases[i].name;
  }
  EXPECT_EQ(ReadBytes(GetPhotoPath(PICTURE_JPG, "Adult", 0, 1)), ReadBytes(saved));
  EXPECT_TRUE(FileExists(GetPhotoPath(PICTURE_GIF, "Adult", 2, 1)));
  // Counting the files shows that the three refused imports left nothing behind, not even a work
  // file.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PhotoFolder().GetString())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
}

TEST_F(MemberPhotos, EmptySourceGivesNothing) {
  char source[260] = "";
  EXPECT_EQ(SavePhoto(source, "Scout", 1), PICTURE_NONE);
  EXPECT_FALSE(FolderExists(PhotoFolder()));
}

TEST_F(MemberPhotos, TheStoredPhotoItselfIsNotCopied) {
  CString stored = GetPhotoPath(PICTURE_BMP, "Scout", 12, 1);
  WriteFixture(stored, WhiteBitmap(5, 5));
  // The contents would be equal with or without a copy, so the inode number is compared to tell
  // the two apart.
  struct stat before {}, after {};
  ASSERT_EQ(stat(stored, &before), 0);
  char source[260];
  std::snprintf(source, sizeof source, "%s", stored.GetString());
  EXPECT_EQ(SavePhoto(source, "Scout", 12), PICTURE_BMP);
  EXPECT_STREQ(source, "");
  ASSERT_EQ(stat(stored, &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // a copy would have replaced the file
}

TEST_F(MemberPhotos, ReplacesAReadOnlyPhoto) {
  CString stored = GetPhotoPath(PICTURE_BMP, "Scout", 3, 1);
  WriteFixture(stored, WhiteBitmap(5, 5));
  SetReadOnlyFile(stored, true);
  char source[260];
  std::snprintf(source, sizeof source, "%s", Picture("new.bmp", WhiteBitmap(9, 9)).GetString());
  EXPECT_EQ(SavePhoto(source, "Scout", 3), PICTURE_BMP);
  EXPECT_EQ(ReadBytes(stored), WhiteBitmap(9, 9));
}

// The new bytes go to a work file before the stored photo is replaced, so a copy that fails early
// leaves the 5 x 5 picture whole.
TEST_F(MemberPhotos, AFailedCopyKeepsTheOldPhoto) {
  CString stored = GetPhotoPath(PICTURE_BMP, "Scout", 4, 1);
  WriteFixture(stored, WhiteBitmap(5, 5));
  CreateFolder(ReplacementTempPath(stored));  // the copy's work file cannot be made
  char source[260];
  std::snprintf(source, sizeof source, "%s", Picture("new.bmp", WhiteBitmap(9, 9)).GetString());
  // The error box opens inside SavePhoto, so its answer has to be queued before the call.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(SavePhoto(source, "Scout", 4), PICTURE_NONE);
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to copy picture to Photo folder.", "Error"}}));
  EXPECT_EQ(ReadBytes(stored), WhiteBitmap(5, 5));
  EXPECT_STREQ(source, "");
}

TEST_F(MemberPhotos, ImportGoesToTheOpenSet) {
  FileSet = 2;
  char source[260];
  std::snprintf(source, sizeof source, "%s", Picture("me.gif", TinyGif()).GetString());
  EXPECT_EQ(SavePhoto(source, "Scout", 1), PICTURE_GIF);
  EXPECT_TRUE(FileExists(JoinPath(JoinPath(archive_, "Photo"), "Scout001.gif")));
  EXPECT_FALSE(FolderExists(PhotoFolder()));
}

TEST_F(MemberPhotos, RemovingTheLastPhotoLeavesNoPhotos) {
  CString stored = GetPhotoPath(PICTURE_GIF, "Scout", 1, 1);
  WriteFixture(stored, TinyGif());
  EXPECT_TRUE(PhotosExist(PhotoFolder(), "", ""));
  ASSERT_TRUE(CFile::Remove(stored));
  EXPECT_FALSE(PhotosExist(PhotoFolder(), "", ""));
}

TEST_F(MemberPhotos, PhotosExistLooksForPicturesOrTheSetsBackup) {
  CString folder = PhotoFolder();
  EXPECT_FALSE(PhotosExist("", "", ""));
  EXPECT_FALSE(PhotosExist(folder, "", ""));
  WriteFixture(JoinPath(folder, "notes.txt"), "x");
  WriteFixture(JoinPath(folder, "Scout001.png"), TinyGif());
  EXPECT_FALSE(PhotosExist(folder, "", ""));
  // The contents are just "x", so a picture is recognised by its name alone, and capitals in the
  // ending make no difference.
  WriteFixture(JoinPath(folder, "Adult002.JPG"), "x");
  EXPECT_TRUE(PhotosExist(folder, "", ""));

  EXPECT_FALSE(PhotosExist(data_, "Data", "QV4"));
  // The backup's name is the third argument, then the second, then "Photo.bak"; asking for
  // "Archive" therefore does not find this file.
  WriteFixture(JoinPath(data_, "QV4DataPhoto.bak"), "x");
  EXPECT_TRUE(PhotosExist(data_, "Data", "QV4"));
  EXPECT_FALSE(PhotosExist(data_, "Archive", "QV4"));
  EXPECT_FALSE(PhotosExist("", "Data", "QV4"));
}

}  // namespace
