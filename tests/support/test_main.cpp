// Every test process runs in its own temporary program folder, and in a
// temporary current folder that must stay empty: nothing the program or a
// test writes may land where the process was started (the source tree).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "library/foundation/restore_switch.h"
#include "library/foundation/zel_resources.h"
#include "platform/headless.h"
#include "tests/support/small_disk.h"

namespace {

// A message box or dialog that no test expected, and anything the headless
// user could not do, fails the test that caused it.
class HeadlessProblems : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetHeadlessState(); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // What a test mounts goes with the runner, however it ends.
  EnterOwnMountNamespace();
  std::string home = (std::filesystem::temp_directory_path() / ("quorvane-test-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("QUORVANE_HOME", home.c_str(), 1);
  // The markers and sockets of the copies a test starts stay with the run
  // instead of filling the user's runtime folder; a test's second copy
  // shares its first's.
  if (!std::getenv("QV_TEST_RUNTIME")) {
    const std::string runtime = home + "/runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QV_TEST_RUNTIME", "1", 1);
  }
  const std::filesystem::path work = home + "-cwd";
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  std::filesystem::current_path(work);
  setenv("TZ", "America/Chicago", 1);
  tzset();
  testing::InitGoogleTest(&argc, argv);
  // The library's embedded files, as every program registers them first.
  EmbedZelResources();
  testing::UnitTest::GetInstance()->listeners().Append(new HeadlessProblems);
  int result = RUN_ALL_TESTS();
  // A restore's set-aside files go on a thread of their own, which may still
  // be removing them in the folder.
  WaitForRemovedFiles();
  std::filesystem::remove_all(home);
  for (const auto& entry : std::filesystem::directory_iterator(work)) {
    std::fprintf(stderr, "Written into the current folder: %s\n", entry.path().filename().c_str());
    result = 1;
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(work);
  return result;
}
