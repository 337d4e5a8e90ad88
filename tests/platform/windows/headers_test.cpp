#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The layer's public headers include no toolkit: code written against them
// builds and runs without Qt.
TEST(PlatformHeaders, IncludeNoQt) {
  std::filesystem::path folder = std::filesystem::path(QV_SOURCE_DIR) / "platform";
  int headers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".h") continue;
    ++headers;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("#include", 0) != 0) continue;
      EXPECT_TRUE(line.find("<Q") == std::string::npos && line.find("\"Q") == std::string::npos &&
                  line.find("platform/qt/") == std::string::npos)
          << entry.path().filename() << ": " << line;
    }
  }
  EXPECT_GT(headers, 20);
}

}  // namespace
