// A source file that cannot be copied into the work folder is named with
// its cause: a file larger than its edition's file can be (sparse, 1 TiB),
// something else than a file by its name (a pipe, a device, a folder, a link
// to nothing; a "Photo" that is no folder), a program folder without room for it (a real small disk), or
// the system's error. Nothing is converted and the new data folder stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/source_preparation.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/edition2000/unit2000.h"
#include "tests/support/small_disk.h"

namespace {

// The active dialog's edition buttons and source location.
constexpr int kCopyKE = 1000, kCopy2000 = 1001, kCopy2005 = 1002, kCopyLocation = 1008;

class CopyFailureTest : public ConversionTest {
 protected:
  void WriteSet2000() {
    CFixture2000 fixture;
    UNIT_SIZE_2000 size;
    size.Scouts = 2;
    size.Adults = 1;
    CUnitBuilder2000(fixture, "").Build(size);
    ASSERT_TRUE(fixture.WriteSet(source_.GetString(), 1));
  }

  // Runs the active dialog on the source of the edition: the one box it
  // shows, with the step never reached and the dialog left open.
  // With the source below the work folder, the work folder stays for it.
  std::string RefusedRun(int edition) {
    bool stepRan = false;
    ConversionSteps().from2005 = [&stepRan](CString, int&, CProgressBar*) { return stepRan = true; };
    ExpectDialog(CConvertActiveDlg::IDD, [&](CHeadlessUser& user) {
      user.Click(edition);
      user.Type(kCopyLocation, source_);
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    const auto before = Snapshot(NewDataFolder);
    CConvertActiveDlg active;
    active.DoModal();
    EXPECT_FALSE(stepRan);
    EXPECT_FALSE(active.m_Converted);
    EXPECT_TRUE(Snapshot(NewDataFolder) == before) << "the new data folder changed";
    EXPECT_EQ(FolderExists(TempFolder()), LiesBelow(source_, TempFolder()));
    const auto boxes = MessageBoxPairs();
    EXPECT_EQ(boxes.size(), 1u);
    if (boxes.empty()) return std::string();
    EXPECT_EQ(boxes[0].second, "Info");
    return boxes[0].first;
  }
};

// Each edition's data file and a member's picture, far larger than memory
// and than the disk: named with its size and the most its kind holds before
// a byte is copied. The largest files: a 2005 advancement record of 40,816
// bytes for records 0 to 249; a Kestrane venture record of 1,756 bytes for
// records 0 to 249; a 2000 scout positions record of 512 bytes for records 0
// to 199; a picture 256 MB.
TEST_F(CopyFailureTest, AFileLargerThanItsKindIsNamedBeforeAnythingIsCopied) {
  struct CASE {
    const char* name;
    int edition;
    std::function<void()> write;
    const char* file;  // below the source, made sparse
    std::string what;  // the file's kind and the most it holds
  };
  const CASE cases[] = {
      {"2005 data file", kCopy2005, [this] { WriteUnit(source_.GetString()); }, "Advancement.qv3",
       "a Quorvane 2005 data file: it holds 1,099,511,627,776 bytes, and at most 10,204,000 can be read."},
      {"Kestrane data file", kCopyKE, [this] { WriteSetKE(); }, "Venture.qv2",
       "a Quorvane KE data file: it holds 1,099,511,627,776 bytes, and at most 439,000 can be read."},
      {"2000 data file", kCopy2000, [this] { WriteSet2000(); }, "SPERW.DAT",
       "a Quorvane 2000 data file: it holds 1,099,511,627,776 bytes, and at most 102,400 can be read."},
      {"picture", kCopy2005, [this] { WriteUnit(source_.GetString()); }, "Photo/ann.jpg",
       "a picture: it holds 1,099,511,627,776 bytes, and at most 268,435,456 can be read."},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.write();
    const CString path = JoinPath(source_, c.file);
    CreateFolder(PathFolder(path));
    ASSERT_TRUE(MakeSparseFile(path, kTebibyte));
    EXPECT_EQ(RefusedRun(c.edition),
              "Unable to copy files to be converted.\n\nThe file\n\n" + std::string(path.GetString()) +
                  "\n\nis too large to be " + c.what);
    std::remove(path);
  }
}

// Something else than a file in place of a data file or a picture, which
// the copy would pass over and the set would then miss: named with its kind
// before a byte is copied, as the backup file is, and nothing waits on a
// pipe or a device.
TEST_F(CopyFailureTest, AnythingButAFileInPlaceOfASourceFileIsNamedWithItsKind) {
  const struct {
    const char* name;
    int edition;
    std::function<void()> write;
    const char* file;  // below the source
    const char* what;
  } sources[] = {
      {"2005 data file", kCopy2005, [this] { WriteUnit(source_.GetString()); }, "ScoutIndex.qv3",
       "a Quorvane 2005 data file"},
      {"Kestrane data file", kCopyKE, [this] { WriteSetKE(); }, "Venture.qv2", "a Quorvane KE data file"},
      {"2000 data file", kCopy2000, [this] { WriteSet2000(); }, "SPERW.DAT", "a Quorvane 2000 data file"},
      {"picture", kCopy2005, [this] { WriteUnit(source_.GetString()); }, "Photo/ann.jpg", "a picture"},
  };
  for (const auto& source : sources)
    for (const NOT_A_FILE& k : NotAFileKinds(JoinPath(TestHome(), "nowhere.qv3").str())) {
      SCOPED_TRACE(std::string(source.name) + " as " + k.kind);
      TearDown();
      SetUp();
      source.write();
      const CString path = JoinPath(source_, source.file);
      CreateFolder(PathFolder(path));
      std::remove(path);
      ASSERT_TRUE(k.make(path));
      EXPECT_EQ(RefusedRun(source.edition), "Unable to copy files to be converted.\n\n" + k.refusal(path, source.what));
    }
}

// Something else than a folder by the pictures' folder's name, in any case,
// would leave the members without pictures: named with its kind before a
// byte is copied, for either edition that keeps pictures.
TEST_F(CopyFailureTest, APhotoThatIsNoFolderIsNamedWithItsKind) {
  const char* const what = "the members' pictures";
  std::vector<NOT_A_FILE> kinds = NotAFileKinds(JoinPath(TestHome(), "nowhere").str());
  std::erase_if(kinds, [](const NOT_A_FILE& k) { return std::string(k.kind) == "a folder"; });
  kinds.push_back({"a file", [](const char* path) { return WriteBytes(path, "not pictures"); }, nullptr});
  for (const int edition : {kCopy2005, kCopyKE})
    for (const char* name : {"Photo", "PHOTO", "photo"})
      for (const NOT_A_FILE& k : kinds) {
        SCOPED_TRACE(std::string(name) + " as " + k.kind + (edition == kCopyKE ? " (Kestrane)" : " (2005)"));
        TearDown();
        SetUp();
        if (edition == kCopyKE) WriteSetKE();
        else WriteUnit(source_.GetString());
        const CString path = JoinPath(source_, name);
        ASSERT_TRUE(k.make(path));
        const std::string refusal = std::string(k.kind) == "a link to nothing"
                                        ? k.refusal(path, what)
                                        : path.str() + "\n\nis " + k.kind + ", not a folder, so it cannot be read as " +
                                              what + ".";
        EXPECT_EQ(RefusedRun(edition), "Unable to copy files to be converted.\n\n" + refusal);
      }
}

// The program folder, which holds the work folder, on a small disk nearly
// full: the file that does not fit is named with the room it needs and the
// room the disk has.
TEST_F(CopyFailureTest, TooLittleRoomInTheProgramFolderIsToldWithTheFreeRoom) {
  CSmallDisk disk("copy-failure-disk", 8 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  WriteUnit(source_.GetString());
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", disk.Folder().GetString());
  ASSERT_TRUE(disk.Fill(200 << 10));
  const std::string text = RefusedRun(kCopy2005);
  const std::string head = "Unable to copy files to be converted.\n\nInsufficient space to copy file:\t\n\n" +
                           std::string(source_.GetString()) + "/";
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  EXPECT_NE(text.find("KB required)\n\nThe disk that holds\n" + std::string(TempFolder().GetString()) + "/"),
            std::string::npos)
      << text;
  const size_t has = text.find("\nhas ");
  ASSERT_NE(has, std::string::npos) << text;
  const long long freeKb = std::stoll(text.substr(has + 5));
  EXPECT_GT(freeKb, 0);
  EXPECT_LE(freeKb, 200);
  EXPECT_NE(text.find(" KB free. Make room on it or choose another location."), std::string::npos) << text;
}

// A copy the system refuses (a folder stands where the copy goes) names the
// file and the system's words.
// What a source lying in the work folder (an archive unpacked from a backup
// set) finds beside it there stays: a folder in a data file's place refuses
// the copy.
TEST_F(CopyFailureTest, ACopyTheSystemRefusesIsToldWithItsCause) {
  source_ = JoinPath(TempFolder(), "Archive 1");
  ASSERT_TRUE(CreateFolder(source_));
  WriteUnit(source_.GetString());
  const CString blocked = JoinPath(TempFolder(), "Advancement.qv3");
  ASSERT_TRUE(CreateFolder(blocked));
  ASSERT_TRUE(WriteBytes(JoinPath(blocked, "kept"), "x"));
  const std::string text = RefusedRun(kCopy2005);
  EXPECT_EQ(text, "Unable to copy files to be converted:\n\n" + std::string(JoinPath(source_, "Advancement.qv3")) +
                      "\n\nIs a directory.");
}

}  // namespace
