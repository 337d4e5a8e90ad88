// A folder a switch may have written, read after the switch was killed at
// any step, going in or being taken back: where the folder can be written it
// is settled first; mounted read-only it stays byte for byte as it is, and
// each name reads as what settling it would have left: the new files, or
// the old ones, never some of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "platform/msgbox.h"
#include "tests/library/foundation/backup_container/layout.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/support/small_disk.h"

namespace {

using FolderFiles = std::map<std::string, std::string>;

const char* const kSwitchedNames[] = {"QV4Data.bak", "QV4Archive.bak", "QV4DataPhoto.bak", "mine.txt"};

// A switch that replaces one file, adds one and retires one.
class SwitchedFolderRead : public layout::ContainerTest {
protected:
  void SetUp() override {
    ContainerTest::SetUp();
    target_ = JoinPath(root_, "Backups");
    Lay();
  }
  void Lay() {
    std::filesystem::remove_all(target_.GetString());
    CreateFolder(target_);
    for (const auto& [name, bytes] : Old()) WriteBytes(JoinPath(target_, name.c_str()), bytes);
  }
  bool Switch() {
    CRestoreSwitch change;
    if (!change.Begin(target_)) return false;
    for (const auto& [name, bytes] : New()) {
      if (name == "mine.txt") continue;
      CDescriptorFile out;
      if (!change.Stage(name.c_str(), out) || !out.Write(bytes.data(), static_cast<UINT>(bytes.size())) || !out.Sync())
        return false;
      out.Close();
      change.Keep(name.c_str());
    }
    change.Retire("QV4Archive.bak");
    return change.Commit();
  }
  static FolderFiles Old() {
    return {{"QV4Archive.bak", "old archives"}, {"QV4Data.bak", "old data"}, {"mine.txt", "the user's own"}};
  }
  static FolderFiles New() {
    return {{"QV4Data.bak", "new data"}, {"QV4DataPhoto.bak", "new photos"}, {"mine.txt", "the user's own"}};
  }
  // Every entry of the folder, work folders included.
  FolderFiles Everything() const {
    FolderFiles files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(target_.GetString()))
      files[e.path().lexically_relative(target_.GetString()).string()] =
          e.is_directory() ? "<folder>" : ReadBytes(e.path().c_str());
    return files;
  }
  // The names as the folder's reader sees them.
  static FolderFiles Read(const CSwitchedFolder& folder) {
    FolderFiles files;
    for (const char* name : kSwitchedNames) {
      const CString path = folder.Path(name);
      if (!path.IsEmpty() && FileExists(path)) files[name] = ReadBytes(path);
    }
    return files;
  }
  CString target_;
};

TEST_F(SwitchedFolderRead, AKilledSwitchReadsAsItsSettlingLeavesItWritableOrNot) {
  const int steps = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(Switch()); }).size());
  ASSERT_EQ(Read([this] {
              CSwitchedFolder folder;
              EXPECT_TRUE(folder.Settle(target_, "Info"));
              return folder;
            }()),
            New());
  std::vector<std::string> boxes;
  SetMessageBoxHandler([&boxes](const char* text, const char* caption, UINT) {
    boxes.push_back(std::string(caption) + ": " + text);
    return IDOK;
  });
  std::string skipped;
  int told = 0, old = 0, renewed = 0;
  // Killed going in (failAt 0), and killed while a failed step is taken back.
  for (int failAt = 0; failAt <= steps; ++failAt)
    for (int killAt = failAt + 1; killAt <= steps + 1; ++killAt) {
      SCOPED_TRACE("failing step " + std::to_string(failAt) + ", killed at step " + std::to_string(killAt));
      Lay();
      if (!sabotage::KilledAt(killAt, failAt, [this] { Switch(); })) continue;
      const FolderFiles left = Everything();
      FolderFiles readOnly;
      {
        CReadOnlyMount mount(target_);
        if (!mount.Available()) {
          skipped = mount.Hint();
        } else {
          boxes.clear();
          CSwitchedFolder folder;
          const bool settled = folder.Settle(target_, "Info");
          readOnly = Read(folder);
          EXPECT_TRUE(readOnly == Old() || readOnly == New()) << testing::PrintToString(readOnly);
          EXPECT_EQ(Everything(), left);
          // Told once where it could not settle the switch, else not at all.
          EXPECT_EQ(boxes.size(), settled ? 0u : 1u) << testing::PrintToString(boxes);
          if (!settled && !boxes.empty())
            EXPECT_EQ(boxes[0], "Info: The folder\n\n" + std::string(target_) +
                                    "\n\nholds files whose writing was cut short, and the folder cannot be written "
                                    "to finish it. The files that counted when it stopped are read; nothing is "
                                    "changed there.");
          told += settled ? 0 : 1;
        }
      }
      boxes.clear();
      CSwitchedFolder folder;
      EXPECT_TRUE(folder.Settle(target_, "Info"));
      EXPECT_EQ(boxes, std::vector<std::string>{});
      const FolderFiles settled = Read(folder);
      EXPECT_EQ(Everything(), settled);
      EXPECT_TRUE(settled == Old() || settled == New());
      if (skipped.empty()) EXPECT_EQ(readOnly, settled);
      old += settled == Old() ? 1 : 0;
      renewed += settled == New() ? 1 : 0;
    }
  SetMessageBoxHandler(nullptr);
  EXPECT_GT(old, 0);
  EXPECT_GT(renewed, 0);
  if (!skipped.empty()) GTEST_SKIP() << "read-only half: " << skipped;
  EXPECT_GT(told, 0);
}

}  // namespace
