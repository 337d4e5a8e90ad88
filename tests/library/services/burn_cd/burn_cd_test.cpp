/*
 * Runs the CD writing dialog with a headless user against a pseudo-drive, an image file named by a
 * stdio: path, and reads the image back with xorriso. Handlers for dialogs are queued with
 * ExpectDialog before DoModal, because the dialog lives inside that call. The fixture supplies the
 * source files, and its Write helper covers writes that succeed. Other tests build their own
 * CBurnCD to check refusals, failed writes and the layout that AddFile records.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "library/services/burn_cd.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "tests/library/services/burn_cd/iso_reader.h"
#include "tests/support/test_support.h"

namespace {

using isotest::IsoPaths;
using isotest::IsoVolumeId;
using isotest::WriteAndWait;
using Strings = std::vector<std::string>;

// Id of the dialog that announces a finished write. It is expected as a dialog and answered there,
// so a successful write leaves MessageBoxLines empty.
constexpr UINT kSuccessBox = 16172;

class BurnCD : public testing::Test {
protected:
  // A failed assertion here keeps the test body from running, so the tests can rely on the three
  // source files. The image is only named; the first write creates it.
  void SetUp() override {
    folder_ = MakeTempFolder("burn_cd");
    image_ = std::string(JoinPath(folder_, "disc.iso"));
    drive_ = "stdio:" + image_;
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak", "report.txt"})
      ASSERT_TRUE(WriteBytes(JoinPath(folder_, name), std::string("contents of ") + name));
  }

  // Writes the files to the pseudo-drive (below folder on the disc when given).
  void Write(const Strings& names, const std::string& discFolder, bool erase, const char* label = "Backup") {
    // The burner is selected before files are added, and each AddFile path starts with that same
    // drive; what follows the drive is the folder on the disc.
    CBurnCD burn(label);
    ASSERT_TRUE(burn.SelectBurner(drive_.c_str()));
    for (const std::string& name : names) ASSERT_TRUE(burn.AddFile((drive_ + discFolder).c_str(), name.c_str(), folder_));
    // The handler runs inside DoModal below, while the locals it captures by reference are still
    // alive.
    ExpectDialog(CBurnCD::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(CBurnCD::IDC_STATUS), "Please insert a writable disc before proceeding.");
      EXPECT_FALSE(user.IsVisible(CBurnCD::IDC_ERASE_CD));
      if (erase) user.Click(CBurnCD::IDC_ERASE);
      bool disabled = false;
      WriteAndWait(user, &disabled);
      EXPECT_TRUE(disabled);
    });
    // Queued ahead as well, since this box opens before DoModal returns.
    ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
    EXPECT_EQ(burn.DoModal(), IDOK);
    EXPECT_EQ(MessageBoxLines(), Strings{});
  }

  CString folder_;
  // The plain path, for the ISO reader; drive_ is the same path with the prefix that makes xorriso
  // treat a file as a drive.
  std::string image_;
  std::string drive_;
};

// The second write must add to the image and keep the first file, while its own label becomes the
// volume id. Mixed slashes and a trailing one in the disc folder still give /Export/2007.
TEST_F(BurnCD, WritesFilesIntoTheRootAndAFolderUnderTheLabel) {
  Write({"QV4Data.bak"}, "", false);
  Write({"report.txt"}, "/Export\\2007\\", false, "ScoutNET Export");
  EXPECT_EQ(IsoPaths(image_), (Strings{"/", "/Export", "/Export/2007", "/Export/2007/report.txt", "/QV4Data.bak"}));
  EXPECT_EQ(IsoVolumeId(image_), "ScoutNET Export");
}

TEST_F(BurnCD, EraseLeavesOnlyTheNewFiles) {
  Write({"QV4Data.bak", "report.txt"}, "", false);
  Write({"QV4Archive.bak"}, "", true);
  EXPECT_EQ(IsoPaths(image_), (Strings{"/", "/QV4Archive.bak"}));
}

// SelectBurner and AddFile accept the path although its folder does not exist; the drive is found
// not ready only when OK is clicked. The dialog must then stay open with both buttons enabled, so
// that the user can try again or cancel.
TEST_F(BurnCD, ADriveThatIsNotThereKeepsTheDialogUsable) {
  CBurnCD burn("Backup");
  const std::string missing = "stdio:" + std::string(JoinPath(folder_, "no such folder/disc.iso"));
  ASSERT_TRUE(burn.SelectBurner(missing.c_str()));
  ASSERT_TRUE(burn.AddFile(missing.c_str(), "report.txt", folder_));
  ExpectDialog(CBurnCD::IDD, [](CHeadlessUser& user) {
    // The answer is queued before the click because the box opens during it.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_TRUE(user.IsEnabled(IDOK));
    EXPECT_TRUE(user.IsEnabled(IDCANCEL));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(burn.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(),
            Strings{"Info: CD-R drive not ready. Please insert a writable disk and make sure the drive door is closed."});
}

// The file must exist when AddFile is called, since a missing one would be skipped there, so it is
// removed only once the dialog is open.
TEST_F(BurnCD, AFailedWriteSaysSoAndCancels) {
  CBurnCD burn("Backup");
  ASSERT_TRUE(burn.SelectBurner(drive_.c_str()));
  ASSERT_TRUE(burn.AddFile(drive_.c_str(), "report.txt", folder_));
  ExpectDialog(CBurnCD::IDD, [&](CHeadlessUser& user) {
    // The file goes between the check and the write: the kit fails.
    ASSERT_TRUE(CFile::Remove(JoinPath(folder_, "report.txt")));
    user.AnswerNextBox(IDOK);
    WriteAndWait(user);
  });
  EXPECT_EQ(burn.DoModal(), IDCANCEL);
  // Told with the kit's own reason.
  EXPECT_EQ(MessageBoxLines(),
            Strings{"Info: Unable to copy files to CD. This disc may be either full or defective.\n\nThe disc writing "
                    "program (xorriso) said:\nxorriso : FAILURE : Cannot determine attributes of source file '" +
                    std::string(JoinPath(folder_, "report.txt")) + "' : No such file or directory"});
}

// xorriso as it breaks off on a busy computer (a race of its library's
// threads): a write crashes after the data are written or before, and the
// kit's crash handler ends it with its words and exit code 1 - or a signal
// ends it outright. The real kit does every write that is not cut short.
struct BrokenOffCase {
  const char* name;
  std::string write;  // shell commands for a write, the real xorriso as $real
  // Counts starts, not successes: 2 means that the first write broke off and was tried once more.
  int writes;         // the writes started
  // Whether the disc holds the file in the end, which decides between the success box with IDOK
  // and the failure message with IDCANCEL.
  bool written;
};

// The failure message is expected to quote the first of these two lines, not the ABORT line.
const char kCrashWords[] = "echo 'UNIX-SIGNAL:  SIGSEGV  errno= 13'; echo 'xorriso : ABORT : Program done.'; exit 1";

// Puts a shell script named xorriso first on PATH and checks that the outcome follows the disc,
// not the exit code. A crash after the data were written counts as success with no second write; a
// crash before them leads to one retry, and a second crash to the failure message.
TEST_F(BurnCD, AKitThatBreaksOffIsToldByWhatTheDiscHolds) {
  const std::string crash = kCrashWords;
  const BrokenOffCase cases[] = {
      {"crashed once the data were written", "$real \"$@\"; " + crash, 1, true},
      {"killed once the data were written", "$real \"$@\"; kill -KILL $$", 1, true},
      {"crashed before the disc counted them, once",
       "[ -e \"$0.crashed\" ] || { : > \"$0.crashed\"; " + crash + "; }; $real \"$@\"", 2, true},
      {"crashed before the disc counted them, every time", crash, 2, false},
  };
  for (const BrokenOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The script keeps its .writes and .crashed marks beside itself, so each case needs its own
    // folder to count from zero.
    const CString kit = MakeTempFolder("breaking_kit");
    const std::string script = std::string(JoinPath(kit, "xorriso"));
    // ${PATH#*:} drops the first PATH entry, which is the script's own folder, so $real finds the
    // installed xorriso and does not call the script again. Only calls with -commit are counted
    // and broken off; others pass straight through.
    ASSERT_TRUE(WriteBytes(script.c_str(),
                           "#!/bin/sh\nreal=\"env PATH=${PATH#*:} xorriso\"\n"
                           "case \" $* \" in *\" -commit \"*) echo >> \"$0.writes\";; *) exec $real \"$@\";; esac\n" +
                               c.write + "\n"));
    ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
    // Without this, the file from an earlier case would satisfy the check of what the disc holds.
    std::filesystem::remove(image_);
    // Copied to a string because setenv may invalidate the pointer that getenv returns.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (std::string(kit) + ":" + path).c_str(), 1);
    CBurnCD burn("Backup");
    ASSERT_TRUE(burn.SelectBurner(drive_.c_str()));
    ASSERT_TRUE(burn.AddFile((drive_ + "/Export").c_str(), "QV4Data.bak", folder_));
    ExpectDialog(CBurnCD::IDD, [&](CHeadlessUser& user) {
      if (!c.written) user.AnswerNextBox(IDOK);
      WriteAndWait(user);
    });
    if (c.written) ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
    const INT_PTR ended = burn.DoModal();
    ::setenv("PATH", path.c_str(), 1);
    // The script adds one newline per write, so two writes read back as "\n\n".
    EXPECT_EQ(ReadBytes((script + ".writes").c_str()), std::string(c.writes, '\n'));
    if (c.written) {
      EXPECT_EQ(ended, IDOK);
      EXPECT_EQ(MessageBoxLines(), Strings{});
      EXPECT_EQ(IsoPaths(image_), (Strings{"/", "/Export", "/Export/QV4Data.bak"}));
    } else {
      EXPECT_EQ(ended, IDCANCEL);
      EXPECT_EQ(MessageBoxLines(), Strings{"Info: Unable to copy files to CD. This disc may be either full or "
                                           "defective.\n\nThe disc writing program (xorriso) said:\n"
                                           "UNIX-SIGNAL:  SIGSEGV  errno= 13"});
    }
    // Each case compares the whole list of boxes, so those of this case must not carry over.
    RecordedMessageBoxes().clear();
  }
}

// No dialog handler is queued: the message box alone appears and DoModal returns IDCANCEL.
TEST_F(BurnCD, NoFilesEndsTheDialogAtOnce) {
  CBurnCD burn("Transfer");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(burn.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: Error - No files specified for transfer to CD."});
}

// A folder path behind the image is accepted but cut off, so the device equals drive_ alone. The
// prefix is matched without regard to case.
TEST_F(BurnCD, SelectBurnerTakesStdioPathsOnly) {
  CBurnCD burn("Backup");
  EXPECT_FALSE(burn.SelectBurner(folder_));
  EXPECT_FALSE(burn.SelectBurner("/dev/null"));
  EXPECT_TRUE(burn.SelectBurner((drive_ + "/Export/2007/").c_str()));
  EXPECT_EQ(burn.Drive().device, drive_.c_str());
  EXPECT_TRUE(burn.SelectBurner(("STDIO:" + image_).c_str()));
}

struct AddCase {
  const char* discFolder;  // after the drive
  // The folder recorded with each file: backslashes between the parts, none at either end, and
  // empty for the root.
  const char* target;
  // Parents come before their children, as /Export/2007 gives Export and then Export\2007.
  Strings folders;
};

// Three files go to the same folder, so a folder recorded per file would show up as a duplicate.
// The deepest case has eleven levels: the target keeps all of them, but the folder list ends at
// the ninth.
TEST_F(BurnCD, AddFileRecordsTargetsAndEachFolderOnce) {
  const AddCase cases[] = {
      {"", "", {}},
      {"/", "", {}},
      {"/Export\\2007\\", "Export\\2007", {"Export", "Export\\2007"}},
      {"/Export/2007 ", "Export\\2007", {"Export", "Export\\2007"}},
      {"/a/b/c/d/e/f/g/h/i/j/k", "a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k",
       {"a", "a\\b", "a\\b\\c", "a\\b\\c\\d", "a\\b\\c\\d\\e", "a\\b\\c\\d\\e\\f", "a\\b\\c\\d\\e\\f\\g",
        "a\\b\\c\\d\\e\\f\\g\\h", "a\\b\\c\\d\\e\\f\\g\\h\\i"}},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.discFolder);
    CBurnCD burn("Backup");
    ASSERT_TRUE(burn.SelectBurner(drive_.c_str()));
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak", "report.txt"})
      ASSERT_TRUE(burn.AddFile((drive_ + c.discFolder).c_str(), name, folder_));
    ASSERT_EQ(burn.Layout().files.size(), 3u);
    EXPECT_EQ(burn.Layout().files[2].first, JoinPath(folder_, "report.txt"));
    EXPECT_EQ(std::string(burn.Layout().files[2].second), c.target);
    Strings folders;
    for (const CString& f : burn.Layout().folders) folders.emplace_back(f);
    EXPECT_EQ(folders, c.folders);
  }
}

// A missing file is skipped with a true result and takes no place in the table. The same file
// added repeatedly does take one each time, so 100 additions fill it and the next returns false
// with a message.
TEST_F(BurnCD, AddFileSkipsMissingFilesAndRefusesTheHundredFirst) {
  CBurnCD burn("Backup");
  ASSERT_TRUE(burn.SelectBurner(drive_.c_str()));
  EXPECT_TRUE(burn.AddFile(drive_.c_str(), "missing.bak", folder_));
  EXPECT_TRUE(burn.Layout().files.empty());
  for (int i = 0; i < CBurnCD::kMaxFiles; ++i) ASSERT_TRUE(burn.AddFile(drive_.c_str(), "report.txt", folder_));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(burn.AddFile(drive_.c_str(), "report.txt", folder_));
  EXPECT_EQ(burn.Layout().files.size(), 100u);
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: Maximum file count exceeded."});
}

TEST_F(BurnCD, AddFileRefusesOnceTheFolderTableIsFull) {
  CBurnCD burn("Backup");
  ASSERT_TRUE(burn.SelectBurner(drive_.c_str()));
  // Twelve files nine folders deep fill the table; the rest are dropped.
  for (int i = 0; i < 12; ++i)
    ASSERT_TRUE(burn.AddFile((drive_ + "/f" + std::to_string(i) + "/b/c/d/e/f/g/h/i").c_str(), "report.txt", folder_));
  // Eleven files add 11 x 9 = 99 folders and the twelfth has room for just one more, yet its
  // AddFile still returns true.
  EXPECT_EQ(burn.Layout().folders.size(), 100u);
  QueueMessageBoxAnswer(IDOK);
  // The folder /f0 is already in the table, so the refusal depends on the table being full and not
  // on a new folder being needed.
  EXPECT_FALSE(burn.AddFile((drive_ + "/f0").c_str(), "report.txt", folder_));
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: Maximum folder count exceeded."});
}

// The label with its spaces and semicolon must stay a single argument, and the file name that
// begins with a dash appears only inside absolute paths, where it cannot be taken for an option.
TEST_F(BurnCD, TheWriteNamesEveryFileOnceAsAnArgument) {
  CdLayout layout;
  layout.volumeLabel = "Backup; rm -rf /";
  layout.folders = {"Export"};
  layout.files = {{"/tmp/-a b.bak", "Export"}, {"/tmp/c.bak", ""}};
  const std::vector<CString> args = CdWriteArguments("stdio:/tmp/d.iso", layout);
  const Strings got(args.begin(), args.end());
  // The comparison starts at -volid, so the arguments ahead of it are left unchecked.
  const auto volid = std::find(got.begin(), got.end(), "-volid");
  ASSERT_NE(volid, got.end());
  EXPECT_EQ(Strings(volid, got.end()),
            (Strings{"-volid", "Backup; rm -rf /", "-mkdir", "/Export", "--", "-map", "/tmp/-a b.bak",
                     "/Export/-a b.bak", "-map", "/tmp/c.bak", "/c.bak", "-commit"}));
}

}  // namespace
