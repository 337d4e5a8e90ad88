// Every test process runs in its own temporary program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/msgbox.h"

namespace {

// A message box that no test expected fails the test that showed it, with its text.
class UnexpectedBoxes : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ClearMessageBoxes(); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& box : RecordedMessageBoxes())
      if (!box.expected)
        ADD_FAILURE() << "unexpected message box \"" << box.caption.GetString() << "\": " << box.text.GetString();
    ClearMessageBoxes();
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string home = (std::filesystem::temp_directory_path() / ("quorvane-test-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("QUORVANE_HOME", home.c_str(), 1);
  setenv("TZ", "America/Chicago", 1);
  tzset();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedBoxes);
  int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(home);
  return result;
}
