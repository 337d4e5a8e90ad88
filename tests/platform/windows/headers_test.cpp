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

// The library and the programs draw, print and write PDF files through the
// layer's own headers; only a program's start installs the Qt window system.
// The window model's state is the platform's own too: code above it reaches
// windows only through CWnd and the HWND functions.
TEST(PlatformHeaders, CodeAboveThePlatformIncludesNothingOfQt) {
  int files = 0;
  for (const char* area : {"library", "program", "converter"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(QV_SOURCE_DIR) / area)) {
      std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      ++files;
      bool start = entry.path().filename() == "main.cpp" && std::string(area) != "library";
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind("#include", 0) != 0) continue;
        bool allowed = start && line.find("\"platform/qt/qt_window_system.h\"") != std::string::npos;
        EXPECT_TRUE(allowed || (line.find("<Q") == std::string::npos && line.find("platform/qt/") == std::string::npos))
            << entry.path().string() << ": " << line;
        EXPECT_EQ(line.find("platform/window_state.h"), std::string::npos) << entry.path().string() << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 100);
}

// Tests of the code above the platform see windows as that code does, through
// CWnd, the HWND functions and the headless user (platform/headless.h).
TEST(PlatformHeaders, TestsAboveThePlatformIncludeNoWindowState) {
  int files = 0;
  for (const char* area : {"library", "program", "converter", "bench"}) {
    const std::filesystem::path root = std::filesystem::path(QV_SOURCE_DIR) / "tests" / area;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind("#include", 0) != 0) continue;
        EXPECT_EQ(line.find("platform/window_state.h"), std::string::npos) << entry.path().string() << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
