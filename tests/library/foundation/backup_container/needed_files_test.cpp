// The container has no count or trailer: a file cut at an entry boundary
// reads as complete. A restore told which files it needs refuses such a
// backup, naming what is missing, before anything changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "tests/library/foundation/backup_container/boxes.h"
#include "tests/library/foundation/backup_container/layout.h"

namespace {

// Adds a data folder with an old ScoutData.qv4 that must survive a refusal. The backup lies beside
// that folder, not in it, so comparing the folder's tree is not disturbed by rewriting the backup.
class NeededFiles : public layout::ContainerTest {
protected:
  void SetUp() override {
    // Must run first: it creates root_, which the paths below are built from.
    ContainerTest::SetUp();
    target_ = JoinPath(root_, "Data");
    CreateFolder(target_);
    WriteBytes(JoinPath(target_, "ScoutData.qv4"), "old scouts");
    zip_ = JoinPath(root_, "QV4Data.bak");
  }

  // Builds the full text of the refusal box, one indented name per line in the order given; a
  // change to the wording or spacing has to be made here too.
  std::string Refusal(const std::vector<std::string>& missing, const char* kind = "backup") const {
    std::string list;
    for (const std::string& name : missing) list += "   " + name + "\n";
    return std::string("The ") + kind + " file is incomplete and cannot be restored:\n\n" + zip_.str() +
           "\n\nThese files are missing from it:\n\n" + list + "\nNothing has been changed.";
  }

  CString target_, zip_;
};

TEST_F(NeededFiles, ABackupCutAtAnyEntryBoundaryIsRefusedWithTheMissingNames) {
  const char names[][50] = {"ScoutIndex", "ScoutData", "Advancement", "AdultIndex", "Archive 1\\ScoutData"};
  std::vector<std::string> entries;
  for (const auto& name : names) entries.push_back(std::string(name) + ".qv4");
  // Taken once for the whole loop. That works because the complete backup, the one case that
  // changes the folder, comes last.
  const auto before = layout::Tree(target_);
  for (size_t cut = 0; cut <= entries.size(); ++cut) {
    SCOPED_TRACE("entries kept: " + std::to_string(cut));
    std::string bytes = layout::Header99();
    for (size_t i = 0; i < cut; ++i) bytes += layout::GoodEntry(entries[i], "new " + entries[i]);
    WriteBytes(zip_, bytes);
    if (cut == entries.size()) {
      EXPECT_TRUE(UncompressZIPFile(zip_, target_, layout::Header99().c_str(), "backup", {names, 5, ".qv4"}));
      // The backslash in the entry name becomes a subfolder on disk.
      EXPECT_EQ(ReadBytes(JoinPath(target_, "Archive 1/ScoutData.qv4")), "new Archive 1\\ScoutData.qv4");
      continue;
    }
    boxes::Answer({IDOK});
    EXPECT_FALSE(UncompressZIPFile(zip_, target_, layout::Header99().c_str(), "backup", {names, 5, ".qv4"}));
    // With three entries kept, the missing ones are AdultIndex.qv4 and Archive 1\ScoutData.qv4, in
    // the order of the needed list.
    const std::vector<std::string> missing(entries.begin() + static_cast<long>(cut), entries.end());
    EXPECT_EQ(boxes::Take(), (boxes::Shown{{Refusal(missing), "Incomplete File"}}));
    EXPECT_EQ(layout::Tree(target_), before);
  }
}

// Names compare as the system compares them, without regard to case; the
// district package's names come whole.
TEST_F(NeededFiles, WholeNamesAndCaseAsTheSystemHasThem) {
  const char names[][50] = {"UnitInfoTransfer.xfr", "ScoutDataTransfer.xfr", "AdultDataTransfer.xfr"};
  const std::string header = layout::Header99("District Transfer V1.01");
  WriteBytes(zip_, header + layout::GoodEntry("unitinfotransfer.XFR", "unit") +
                       layout::GoodEntry("ScoutDataTransfer.xfr", "scouts"));
  boxes::Answer({IDOK});
  // The list has no extension argument here, since its names already carry theirs. Only the adult
  // file is reported, so the entry differing in case counts as present.
  EXPECT_FALSE(UnzipFileList("District Transfer V1.01", zip_, target_, "transfer", {names, 3}));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{Refusal({"AdultDataTransfer.xfr"}, "transfer"), "Incomplete File"}}));
  // The scouts entry was intact, yet it is not written either: the refusal covers the whole
  // package.
  EXPECT_FALSE(FileExists(JoinPath(target_, "ScoutDataTransfer.xfr")));

  WriteBytes(zip_, header + layout::GoodEntry("unitinfotransfer.XFR", "unit") +
                       layout::GoodEntry("ScoutDataTransfer.xfr", "scouts") +
                       layout::GoodEntry("AdultDataTransfer.xfr", "adults"));
  EXPECT_TRUE(UnzipFileList("District Transfer V1.01", zip_, target_, "transfer", {names, 3}));
}

// A needed file the user let the restore skip (damaged) is missing as well;
// a header alone holds none of a long list, which is shortened.
TEST_F(NeededFiles, ASkippedOrLongMissingListIsStillRefused) {
  const char names[][50] = {"notes.txt", "ScoutData.qv4"};
  // The explicit length 6 keeps the leading zero byte. The data starts with a valid stream header,
  // but what follows does not expand to content matching the entry.
  WriteBytes(zip_, layout::Header99() + layout::Entry("notes.txt", 6, 0, std::string("\x00\x06garb", 6)) +
                       layout::GoodEntry("ScoutData.qv4", "new scouts"));
  // Two boxes are expected in this order: yes to going on past the damaged file, then OK to the
  // refusal.
  boxes::Answer({IDYES, IDOK});
  EXPECT_FALSE(UncompressZIPFile(zip_, target_, layout::Header99().c_str(), "backup", {names, 2}));
  const boxes::Shown shown = boxes::Take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].second, "Decompression Error");
  EXPECT_EQ(shown[1], (std::pair<std::string, std::string>{Refusal({"notes.txt"}), "Incomplete File"}));
  // The good entry after the damaged one is held back as well.
  EXPECT_EQ(ReadBytes(JoinPath(target_, "ScoutData.qv4")), "old scouts");

  char many[31][50];
  std::vector<std::string> listed;
  for (int i = 0; i < 31; ++i) {
    std::snprintf(many[i], sizeof many[i], "File%02d", i + 1);
    // The box names the first 12 files and sums up the rest: 31 - 12 = 19.
    if (i < 12) listed.push_back(std::string(many[i]) + ".qv4");
  }
  listed.push_back("and 19 more");
  WriteBytes(zip_, layout::Header99());
  boxes::Answer({IDOK});
  // Goes through the other restore function, which must refuse with the same text.
  EXPECT_FALSE(UncompressOldZIPFile(zip_, target_, layout::Header99().c_str(), "backup", {many, 31, ".qv4"}));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{Refusal(listed), "Incomplete File"}}));
  EXPECT_EQ(ReadBytes(JoinPath(target_, "ScoutData.qv4")), "old scouts");
}

}  // namespace
