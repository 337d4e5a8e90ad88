// The search for lost data files: which places each kind covers, and the
// dialog that runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "library/foundation/globals.h"
#include "library/foundation/locate_files_dialog.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/test_support.h"

namespace {

// Four flags in a row are easy to swap. The order is local, removable, CD, network, and the tables
// of the tests below rely on it.
DRIVE_KINDS Kinds(bool local, bool removable, bool cdrom, bool network) {
  DRIVE_KINDS k;
  k.local = local;
  k.removable = removable;
  k.cdrom = cdrom;
  k.network = network;
  return k;
}

// A tree standing in for the computer: a home folder and one mount point of
// each kind, with the table the system would give for them. It stands in the
// build folder: the temporary folder may itself lie below a system folder
// (a memory file system under /dev), whose mounts the search passes over.
class Volumes : public testing::Test {
protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's
    // folders. A folder left by an earlier run with the same number is removed before the new one
    // is made.
    const std::filesystem::path root = std::string(QV_BINARY_DIR "/volumes-") + std::to_string(getpid());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    root_ = root.c_str();
    // The blank in this name is deliberate: it reaches the table through the mount point below the
    // home folder and so needs the escape that Line writes.
    home_ = Make("home user");
    disk_ = Make("disk");
    stick_ = Make("stick");
    cd_ = Make("cd");
    share_ = Make("share");
    odd_ = Make("odd");
    ram_ = Make("ram");
    // The order of the lines matters, because the expected places are compared in table order. The
    // system mounts at the top, the memory file system and the floppy must not turn up in any
    // result. Nor may the last two lines, whose folders are not created here: one lies inside the
    // home folder, which is searched already, the other directly below the root.
    table_ = "sysfs /sys sysfs rw 0 0\n"
             "proc /proc proc rw 0 0\n"
             "/dev/sda1 / ext4 rw 0 0\n"
             "/dev/sda2 /boot ext4 rw 0 0\n"
             "tmpfs /run tmpfs rw 0 0\n" +
             Line("/dev/sdz7", disk_, "ext4") + Line("/dev/sdz8", stick_, "vfat") + Line("/dev/sr9", cd_, "iso9660") +
             Line("server:/export", share_, "nfs4") + Line("pool/data", odd_, "zfs") + Line("tmpfs", ram_, "tmpfs") +
             Line("/dev/fd0", Make("floppy"), "vfat") + Line("/dev/sdz9", JoinPath(home_, "inside"), "ext4") +
             Line("/dev/sdz9", JoinPath(root_, "gone"), "ext4");
  }

  void TearDown() override { std::filesystem::remove_all(root_.GetString()); }

  // Works below root_, so SetUp has to set that first. The outcome of CreateFolder is not passed
  // on.
  CString Make(const char* name) {
    CString folder = JoinPath(root_, name);
    CreateFolder(folder);
    return folder;
  }
  // The table writes a blank as \040.
  static std::string Line(const CString& device, const CString& mountPoint, const char* type) {
    // Fields in the table are separated by blanks, so a raw blank in a mount point would push the
    // file system type out of its place. Blanks are the one character escaped here, so test names
    // must keep to ordinary characters otherwise.
    CString escaped = mountPoint;
    escaped.Replace(" ", "\\040");
    return device.str() + " " + escaped.str() + " " + type + " rw 0 0\n";
  }

  CString root_, home_, disk_, stick_, cd_, share_, odd_, ram_;
  std::string table_;
};

TEST_F(Volumes, EachKindCoversItsPlaces) {
  struct Case {
    const char* name;
    DRIVE_KINDS kinds;
    // The places in the order the search must return them: the home folder first if local drives
    // are wanted, then the mounts. The "odd" volume is in each row because its type fits none of
    // the four kinds and is therefore covered whatever is ticked.
    std::vector<CString> roots;
  } cases[] = {
      {"local", Kinds(true, false, false, false), {home_, disk_, odd_}},
      {"removable", Kinds(false, true, false, false), {stick_, odd_}},
      {"cd", Kinds(false, false, true, false), {cd_, odd_}},
      {"network", Kinds(false, false, false, true), {share_, odd_}},
      {"all", Kinds(true, true, true, true), {home_, disk_, stick_, cd_, share_, odd_}},
  };
  for (const Case& c : cases) {
    // The home folder is passed with a slash at its end but expected without one, so the search
    // has to tidy it before returning it.
    EXPECT_EQ(SearchRoots(c.kinds, table_.c_str(), home_ + "/"), c.roots) << c.name;
  }
}

TEST_F(Volumes, AtMostTwentySixPlaces) {
  std::string table;
  for (int i = 0; i < 40; ++i) {
    // Names run from v00 to v39, and each folder is really created before it enters the table.
    CString name;
    name.Format("v%02d", i);
    table += Line("pool/x", Make(name), "zfs");
  }
  // No kind is asked for and no home folder given, so the 40 volumes of the unusual type are the
  // sole candidates. The list stops at 26 of them.
  EXPECT_EQ(SearchRoots(Kinds(false, false, false, false), table.c_str(), "").size(), 26u);
}

TEST(LocateFiles, NothingTickedIsRefused) {
  CLocateFiles dlg("UnitInfo");
  ExpectDialog(CLocateFiles::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Locate Data Files");
    EXPECT_EQ(user.Checked(CLocateFiles::IDC_LOCAL), BST_CHECKED);
    EXPECT_EQ(user.Checked(CLocateFiles::IDC_REMOVABLE), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(CLocateFiles::IDC_CDROM), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(CLocateFiles::IDC_NETWORK), BST_UNCHECKED);
    // Local drives start out ticked, so this click clears the last tick and leaves nothing to
    // search.
    user.Click(CLocateFiles::IDC_LOCAL);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No drives selected to search"});
}

TEST(LocateFiles, FindsTheDataBelowTheHomeFolder) {
  char savedExt[10];
  // The extension is shared by the whole program, so it is saved and put back at the end. It must
  // be set before the dialog is constructed, because the constructor already builds the file name
  // from it.
  std::strcpy(savedExt, FileExt[1]);
  std::strcpy(FileExt[1], ".qv4");
  const char* savedHome = std::getenv("HOME");
  // The text is copied because the pointer from getenv may no longer be good once setenv has run.
  std::string keepHome = savedHome ? savedHome : "";
  CString home = MakeTempFolder("home");
  CString data = JoinPath(JoinPath(home, "Documents"), "Troop 12");
  ASSERT_TRUE(CreateFolder(data));
  // The extension is in capitals on disk and in small letters in the name searched for, so the
  // match has to ignore case.
  ASSERT_TRUE(WriteBytes(JoinPath(data, "UnitInfo.QV4"), "x"));
  setenv("HOME", home, 1);

  CLocateFiles found("UnitInfo");
  EXPECT_EQ(found.m_FileName, "UnitInfo.qv4");
  ExpectDialog(CLocateFiles::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_EQ(found.DoModal(), IDOK);
  // The result is the folder that holds the file, two levels below the home folder, without the
  // file name.
  EXPECT_EQ(found.m_FoundFolder, data);

  // Only CD volumes (and volumes of unusual kinds), which hold no such file.
  CLocateFiles missing("UnitInfo");
  // One click clears the local tick and the next sets the CD tick, so the home folder, which does
  // hold the file, is left out.
  ExpectDialog(CLocateFiles::IDD, [](CHeadlessUser& user) {
    user.Click(CLocateFiles::IDC_LOCAL);
    user.Click(CLocateFiles::IDC_CDROM);
    user.Click(IDOK);
  });
  // A search that finds nothing ends with IDCANCEL although OK was clicked, and it raises no
  // message box. A caller that wants to tell the user has to do so itself.
  EXPECT_EQ(missing.DoModal(), IDCANCEL);
  EXPECT_TRUE(MessageBoxLines().empty());

  // The environment belongs to the whole process, so later tests would otherwise search the
  // temporary home folder.
  setenv("HOME", keepHome.c_str(), 1);
  std::strcpy(FileExt[1], savedExt);
}

}  // namespace
