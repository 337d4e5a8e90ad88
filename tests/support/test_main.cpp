// Every test process runs in its own temporary program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  std::string home = (std::filesystem::temp_directory_path() / ("quorvane-test-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("QUORVANE_HOME", home.c_str(), 1);
  setenv("TZ", "America/Chicago", 1);
  tzset();
  testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(home);
  return result;
}
