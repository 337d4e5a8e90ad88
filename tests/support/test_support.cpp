#include "tests/support/test_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

CString TestHome() { return ProgramFolder(); }

CString MakeTempFolder(const char* name) {
  CString folder = JoinPath(TestHome(), name);
  std::filesystem::remove_all(folder.GetString());
  CreateFolder(folder);
  return folder;
}

std::string ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WriteBytes(const char* path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
