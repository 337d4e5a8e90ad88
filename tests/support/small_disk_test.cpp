// A runner killed while its mounts stand leaves nothing mounted: each kind
// of mount is made in a runner of its own (a fresh start of this one, as
// gtest's thread-safe death tests start it), which is then killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/files.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

const char kNoteVariable[] = "QV_KILLED_MOUNT_NOTE";

struct MOUNT_KIND {
  const char* name;
  // Mounts and gives the mounted folder; empty, with why in hint, when it could not.
  std::function<CString(std::string& hint)> mount;
};

// Each mount stands until the kill: its object is never destroyed.
const MOUNT_KIND kMountKinds[] = {
    {"SmallDisk",
     [](std::string& hint) {
       const auto* disk = new CSmallDisk("killed-small-disk", 1 << 20);
       hint = disk->Hint();
       return disk->Available() ? disk->Folder() : CString();
     }},
    {"ReadOnlyFolder",
     [](std::string& hint) {
       const CString folder = MakeTempFolder("killed-read-only");
       const auto* mount = new CReadOnlyMount(folder);
       hint = mount->Hint();
       return mount->Available() ? folder : CString();
     }},
};

bool IsMountPoint(const std::string& path) {
  struct stat own {}, parent {};
  return ::stat(path.c_str(), &own) == 0 && ::stat((path + "/..").c_str(), &parent) == 0 && own.st_dev != parent.st_dev;
}

class KilledMount : public testing::TestWithParam<MOUNT_KIND> {};

TEST_P(KilledMount, GoesWithItsRunner) {
  {
    CSmallDisk probe("can-mount", 1 << 20);
    if (!probe.Available()) GTEST_SKIP() << probe.Hint();
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The runner started afresh runs this test from its start too: the note
  // stays the first runner's.
  ASSERT_EQ(::setenv(kNoteVariable, JoinPath(MakeTempFolder("killed-mount"), "note"), 0), 0);
  const std::string note = std::getenv(kNoteVariable);
  // The runner started afresh mounts, names its mount and its home, and is killed.
  EXPECT_EXIT(
      {
        std::string hint;
        const CString mounted = GetParam().mount(hint);
        WriteBytes(std::getenv(kNoteVariable),
                   mounted.IsEmpty() ? "not mounted: " + hint : std::string(mounted) + "\n" + std::string(TestHome()));
        if (!mounted.IsEmpty()) ::kill(::getpid(), SIGKILL);
        std::_Exit(1);
      },
      testing::KilledBySignal(SIGKILL), "")
      << ReadBytes(note.c_str());
  const std::string said = ReadBytes(note.c_str());
  const size_t lineEnd = said.find('\n');
  ASSERT_NE(lineEnd, std::string::npos) << said;
  const std::string target = said.substr(0, lineEnd);
  const std::string home = said.substr(lineEnd + 1);
  EXPECT_FALSE(IsMountPoint(target)) << target;
  EXPECT_TRUE(WriteBytes(JoinPath(target.c_str(), "written"), "the folder is writable again"));
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  EXPECT_FALSE(ec) << ec.message();
  std::filesystem::remove_all(home + "-cwd", ec);
  EXPECT_FALSE(ec) << ec.message();
}

INSTANTIATE_TEST_SUITE_P(EachKind, KilledMount, testing::ValuesIn(kMountKinds),
                         [](const testing::TestParamInfo<MOUNT_KIND>& info) { return info.param.name; });

}  // namespace
