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

// The window model's state is the platform's own: the library, the programs
// and the tools reach windows only through CWnd and the HWND functions.
TEST(PlatformHeaders, WindowStateStaysInThePlatform) {
  std::filesystem::path root(QV_SOURCE_DIR);
  int sources = 0;
  for (const char* folder : {"library", "program", "converter", "tools"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++sources;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line))
        EXPECT_TRUE(line.rfind("#include", 0) != 0 || line.find("platform/window_state.h") == std::string::npos)
            << entry.path().lexically_relative(root).generic_string() << ": " << line;
    }
  }
  EXPECT_GT(sources, 100);
}

}  // namespace
