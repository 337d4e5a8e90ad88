// The work files of backups and restores: never written through a link
// someone planted, private to the user, and gone after a killed run once the
// next start has cleaned up.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "library/foundation/backup_container.h"
#include "library/foundation/private_files.h"
#include "tests/library/foundation/backup_container/layout.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/library/foundation/backup_container/sample_data.h"

namespace {

// Asks about the name itself without following it, so a link counts even if its target is missing.
bool IsLink(const CString& path) { return std::filesystem::is_symlink(path.GetString()); }

// Keeps sources, output and restore target in separate folders below the test's root, next to a
// victim file and a victim folder that planted links point to. Work files turn up in the root as
// well as in the output folder, which is why the tests compare or clean both.
class WorkFiles : public layout::ContainerTest {
protected:
  void SetUp() override {
    ContainerTest::SetUp();
    source_ = JoinPath(root_, "src");
    out_ = JoinPath(root_, "out");
    data_ = JoinPath(root_, "Data");
    victim_ = JoinPath(root_, "victim.txt");
    victimFolder_ = JoinPath(root_, "victim");
    for (const CString& folder : {source_, out_, data_, victimFolder_}) CreateFolder(folder);
    WriteBytes(JoinPath(source_, "Scout.qv4"), sample::Records(20000, 5));
    WriteBytes(JoinPath(source_, "notes.txt"), sample::Text());
    WriteBytes(victim_, "precious");
    WriteBytes(JoinPath(victimFolder_, "keep.txt"), "precious too");
  }

  bool ListToOut() {
    // The file list is passed as rows of 50 characters, so a name added here must fit in 49 and
    // the count of 2 must follow.
    const char names[][50] = {"Scout.qv4", "notes.txt"};
    return ZipFileList("District Transfer V1.01", source_, names, 2, out_, "District.xfr", nullptr);
  }
  // With first set a new backup is begun in backup.tmp; without it the files are added to the one
  // there.
  bool BackupToOut(bool first) {
    return FilterCopyZip(source_, out_, "*.qv4,*.txt", first, layout::Header99().c_str(), nullptr, "");
  }
  // Puts the container together by hand, header first and then the given entries, so a test
  // decides exactly which names and bytes the restore meets.
  bool RestoreIntoData(const std::string& entries) {
    WriteBytes(JoinPath(root_, "in.bak"), layout::Header99() + entries);
    return UncompressZIPFile(JoinPath(root_, "in.bak"), data_, layout::Header99().c_str(), "backup");
  }
  // Makes folder/name a link to the given target. symlink refuses a name that already exists, so
  // the place must be cleared before. The ASSERT only leaves this helper, not the test that called
  // it.
  void Plant(const char* folder, const char* name, const CString& to) {
    ASSERT_EQ(::symlink(to, JoinPath(folder, name)), 0) << name;
  }

  CString source_, out_, data_, victim_, victimFolder_;
};

// Each fixed name the work uses, and a link inside the target of a restore:
// the work goes around the link or stops, and what the link points to is
// never written.
TEST_F(WorkFiles, PlantedLinksAreNeverWrittenThrough) {
  const std::string records = sample::Records(3000, 2);
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::function<bool()> work;
    // Whether the work should succeed despite the link. It can where the link's name is replaced
    // or passed by, and must fail where the work would have to go through it.
    bool works;
    bool told = true;  // a failure is reported to the user
  } cases[] = {
      {"the compressed stream's work file", [&] { Plant(root_, "~~~.$$$", victim_); },
       [&] { return CompressFileToZIP(JoinPath(root_, "one.bak"), source_, "Scout.qv4", true, "h"); }, true},
      {"the file list's container", [&] { Plant(root_, "compressed.tmp", victim_); }, [&] { return ListToOut(); },
       true},
      {"the package written", [&] { Plant(out_, "District.xfr", victim_); }, [&] { return ListToOut(); }, true},
      {"the backup begun", [&] { Plant(out_, "backup.tmp", victim_); }, [&] { return BackupToOut(true); }, false},
      {"the backup added to", [&] { Plant(out_, "backup.tmp", victim_); }, [&] { return BackupToOut(false); },
       false},
      {"a single compressed stream", [&] { Plant(root_, "one.imp", victim_); },
       [&] {
         // This call returns false without showing a message box, hence the second false in its
         // case.
         unsigned long crc = 0, size = 0;
         return CompressFileA(&crc, &size, JoinPath(source_, "Scout.qv4"), JoinPath(root_, "one.imp"));
       },
       false, false},
      {"a restored file", [&] { Plant(data_, "ScoutData.qv4", victim_); },
       [&] { return RestoreIntoData(layout::GoodEntry("ScoutData.qv4", records)); }, true},
      {"a restored file's folder", [&] { Plant(data_, "Photo", victimFolder_); },
       [&] { return RestoreIntoData(layout::GoodEntry("Photo\\keep.txt", records)); }, false},
      {"a file where a folder goes", [&] { Plant(data_, "Photo", victim_); },
       [&] { return RestoreIntoData(layout::GoodEntry("Photo\\Scout001.bmp", records)); }, false},
      {"a work folder's name", [&] { Plant(data_, ".restore-planted", victimFolder_); },
       [&] { return RestoreIntoData(layout::GoodEntry("notes.txt", records)) && CleanInterruptedWork(data_); }, true},
  };
  // The victim folder's keep.txt has the same name as the entry restored as Photo\keep.txt, so a
  // restore that followed the Photo link would overwrite it and change this tree.
  const auto victims = layout::Tree(victimFolder_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts with empty folders. remove_all deletes a planted link itself and does not
    // descend into its target, so the victims survive the clearing too.
    for (const CString& folder : {out_, data_}) {
      std::filesystem::remove_all(folder.GetString());
      CreateFolder(folder);
    }
    // These names lie in the root, which is not emptied as a whole because it holds the sources
    // and victims.
    for (const char* name : {"~~~.$$$", "compressed.tmp", "one.imp"})
      std::filesystem::remove(JoinPath(root_, name).GetString());
    c.plant();
    for (int i = 0; i < 3; ++i) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(c.work(), c.works);
    // Holds in both directions: a box is expected exactly when the work fails and its case says
    // so, and a case that works must show none.
    EXPECT_EQ(!RecordedMessageBoxes().empty(), !c.works && c.told);
    ClearMessageBoxes();
    EXPECT_EQ(ReadBytes(victim_), "precious");
    EXPECT_EQ(layout::Tree(victimFolder_), victims);
  }
  // The last case planted this link and nothing has cleared the folder since, so it has been
  // through CleanInterruptedWork. A new case must go before that one, or the link is gone by now.
  EXPECT_TRUE(IsLink(JoinPath(data_, ".restore-planted"))) << "a link is no work folder of ours";
}

TEST_F(WorkFiles, NewFilesAndFoldersArePrivateAndAReplacedFileKeepsItsMode) {
  ASSERT_TRUE(ListToOut());
  EXPECT_EQ(layout::Mode(JoinPath(out_, "District.xfr")), 0600u);
  ::chmod(JoinPath(out_, "District.xfr"), 0644);
  ASSERT_TRUE(ListToOut());
  EXPECT_EQ(layout::Mode(JoinPath(out_, "District.xfr")), 0644u);
  EXPECT_FALSE(IsLink(JoinPath(out_, "District.xfr")));

  ASSERT_TRUE(BackupToOut(true));
  EXPECT_EQ(layout::Mode(JoinPath(out_, "backup.tmp")), 0600u);
  unsigned long crc = 0, size = 0;
  ASSERT_TRUE(CompressFileA(&crc, &size, JoinPath(source_, "notes.txt"), JoinPath(root_, "one.imp")));
  EXPECT_EQ(layout::Mode(JoinPath(root_, "one.imp")), 0600u);

  // The backslashes in the entry's name become folder levels, and both levels created on the way
  // must be private, not just the last.
  ASSERT_TRUE(RestoreIntoData(layout::GoodEntry("Photo\\Deep\\Scout001.bmp", "pic")));
  EXPECT_EQ(layout::Mode(JoinPath(data_, "Photo")), 0700u);
  EXPECT_EQ(layout::Mode(JoinPath(data_, "Photo/Deep")), 0700u);
  EXPECT_EQ(layout::Mode(JoinPath(data_, "Photo/Deep/Scout001.bmp")), 0600u);
}

// A backup killed anywhere leaves the package it was to replace as it was,
// and after the next start's clean-up no work file of it remains.
TEST_F(WorkFiles, AKilledBackupLeavesTheOldPackageAndNoWorkFiles) {
  WriteBytes(JoinPath(out_, "District.xfr"), "previous package");
  // A full run counts the steps and also leaves the finished package, whose bytes are kept to
  // recognise a replaced one later. The old package is then put back.
  const int listSteps = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(ListToOut()); }).size());
  const std::string package = ReadBytes(JoinPath(out_, "District.xfr"));
  const int backupSteps = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(BackupToOut(true)); }).size());
  WriteBytes(JoinPath(out_, "District.xfr"), "previous package");
  // The counting run left backup.tmp behind. It must go before the snapshot below, or every trial
  // would be compared with a tree that contains it.
  std::filesystem::remove(JoinPath(out_, "backup.tmp").GetString());
  const auto before = layout::Tree(root_);
  // The fixed seed picks the same steps in every run, so a failing trial can be repeated.
  std::mt19937 gen(163);
  std::set<std::string> seen;
  for (int trial = 0; trial < 20; ++trial) {
    WriteBytes(JoinPath(out_, "District.xfr"), "previous package");
    const bool list = trial % 2 == 0;
    // The first kill comes at the list's last step, after the package was replaced.
    const unsigned steps = static_cast<unsigned>(list ? listSteps : backupSteps);
    // Steps count from 1, so the remainder is shifted: with 12 steps, draws give 1 to 12. Step 0
    // would never kill.
    const int step = trial == 0 ? listSteps : 1 + static_cast<int>(gen() % steps);
    SCOPED_TRACE(std::string(list ? "file list" : "backup") + " killed at step " + std::to_string(step));
    EXPECT_TRUE(sabotage::KilledAt(step, 0, [&] { list ? ListToOut() : BackupToOut(true); }));
    // The file list keeps its container in the root and writes its package in the output folder,
    // so both need cleaning.
    EXPECT_TRUE(CleanInterruptedWork(root_));
    EXPECT_TRUE(CleanInterruptedWork(out_));
    const std::string now = ReadBytes(JoinPath(out_, "District.xfr"));
    EXPECT_TRUE(now == "previous package" || now == package);
    seen.insert(now == package ? "new" : "old");
    auto tree = layout::Tree(root_);
    // Either package is allowed and was checked above, so its entry is set to the old text and the
    // comparison covers everything else in the tree.
    tree["out/District.xfr"] = "previous package";
    EXPECT_EQ(layout::Digested(tree), layout::Digested(before));
  }
  EXPECT_EQ(seen.size(), 2u) << "kills fell both before and after the package was replaced";
}

// A failure at any step of a backup is reported, keeps the old package and
// leaves no work file.
TEST_F(WorkFiles, AFailedBackupStepIsReportedAndLeavesNoWorkFile) {
  WriteBytes(JoinPath(out_, "District.xfr"), "previous package");
  const int steps = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(ListToOut()); }).size());
  WriteBytes(JoinPath(out_, "District.xfr"), "previous package");
  const auto before = layout::Tree(root_);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (int i = 0; i < 2; ++i) QueueMessageBoxAnswer(IDOK);
    const bool written = sabotage::FailingAt(step, [this] { return ListToOut(); });
    // The two sides differ exactly when a failure was reported or a success stayed silent.
    EXPECT_NE(RecordedMessageBoxes().empty(), !written);
    ClearMessageBoxes();
    auto tree = layout::Tree(root_);
    // A late failure can still leave the package written. The old text is put back both in the
    // tree to compare and on the disk, so the next step starts from the same state.
    if (written) {
      // Only the sync of the folder comes after the package is in place.
      EXPECT_EQ(step, steps);
      tree["out/District.xfr"] = "previous package";
      WriteBytes(JoinPath(out_, "District.xfr"), "previous package");
    }
    EXPECT_EQ(layout::Digested(tree), layout::Digested(before));
  }
}

// Only the work files' names go, files and links, never a folder; a work
// folder that a running restore holds stays.
TEST_F(WorkFiles, CleaningUpRemovesOnlyWorkFiles) {
  for (const char* name : {"~~~.$$$", "~~~.$$$a1B2c3", "compressed.tmpXy12Zz", "backup.tmp", "ScoutData.qv4.~new",
                           "District.xfr.~newQw12Er"})
    WriteBytes(JoinPath(data_, name), "left over");
  Plant(data_, "compressed.tmp", victim_);
  CreateFolder(JoinPath(data_, ".restore-dead12/new"));
  WriteBytes(JoinPath(data_, ".restore-dead12/new/ScoutData.qv4"), "staged");
  const CString live = JoinPath(data_, ".restore-live12");
  CreateFolder(JoinPath(live, "new"));
  WriteBytes(JoinPath(live, "new/ScoutData.qv4"), "staged by a running copy");
  // A flock belongs to the open descriptor, so it also counts against a second open of the folder
  // in this same process. It marks the folder as in use and must be held until the clean-up has
  // returned.
  const int held = ::open(live, O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  WriteBytes(JoinPath(data_, "notes.txt"), "the unit's notes");
  // Near misses: a work file's name with a further ending, and below a folder whose name begins
  // like one. Both must stay.
  WriteBytes(JoinPath(data_, "backup.tmp.txt"), "the user's own");
  CreateFolder(JoinPath(data_, "compressed.tmp.d"));

  EXPECT_TRUE(CleanInterruptedWork(data_));
  ::close(held);
  // Compares the whole tree, so something removed too much shows as well as something left over.
  // The unlocked .restore-dead12 is gone with its contents, and so is the planted link, while its
  // target is checked next.
  EXPECT_EQ(layout::Tree(data_), (std::map<std::string, std::string>{
                                     {".restore-live12", "<folder>"},
                                     {".restore-live12/new", "<folder>"},
                                     {".restore-live12/new/ScoutData.qv4", "staged by a running copy"},
                                     {"notes.txt", "the unit's notes"},
                                     {"backup.tmp.txt", "the user's own"},
                                     {"compressed.tmp.d", "<folder>"}}));
  EXPECT_EQ(ReadBytes(victim_), "precious");
  // A folder that does not exist has nothing to clean and counts as success.
  EXPECT_TRUE(CleanInterruptedWork(JoinPath(root_, "no such folder")));
}

}  // namespace
