// Containers built byte by byte from the layout (99-byte header text, then
// per file a 184-byte ZIP_ENTRY_HEADER and the implode stream), and the
// files of a folder to compare before and after.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "library/foundation/globals.h"
#include "library/foundation/implode.h"
#include "library/foundation/private_files.h"
#include "tests/support/test_support.h"

namespace layout {

inline std::string Header99(const std::string& text = "Quorvane   ") {
  std::string h = text.substr(0, 99);
  h.resize(99, ' ');
  return h;
}

inline uint32_t Crc(const std::string& bytes) {
  return UpdateCrc32(0xFFFFFFFFu, bytes.data(), bytes.size()) ^ 0xFFFFFFFFu;
}

inline std::string LE32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
  return s;
}

// One entry as the layout gives it: size, CRC, 176-byte name field, data.
inline std::string Entry(const std::string& name, uint32_t size, uint32_t crc, const std::string& data) {
  std::string field = name;
  field.resize(176, '\0');
  return LE32(size) + LE32(crc) + field + data;
}

inline std::string Packed(const std::string& plain, unsigned type = CMP_ASCII) {
  std::string packed;
  ImplodeBytes(plain, packed, type, CMP_DICT_4096);
  return packed;
}

// An entry whose size and CRC are right for its content.
inline std::string GoodEntry(const std::string& name, const std::string& plain) {
  const std::string packed = plain.empty() ? "" : Packed(plain);
  return Entry(name, static_cast<uint32_t>(packed.size()), plain.empty() ? 0 : Crc(plain), packed);
}

// Every file below folder with its bytes, by relative path; a folder shows
// as "<folder>", a link as "-> target". Links are not followed.
inline std::map<std::string, std::string> Tree(const CString& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder.GetString())) {
    const std::string rel = fs::relative(e.path(), folder.GetString()).string();
    if (e.is_symlink()) out[rel] = "-> " + fs::read_symlink(e.path()).string();
    else out[rel] = e.is_directory() ? "<folder>" : ReadBytes(e.path().string().c_str());
  }
  return out;
}

// The permission bits of path itself (a link is not followed); 0 when missing.
inline mode_t Mode(const CString& path) {
  struct stat st {};
  return ::lstat(path, &st) == 0 ? st.st_mode & 07777 : 0;
}

// A test's own program folder root_ (FileDir slot 0, the work file there)
// and the data-set extensions; no disk step hook is left behind.
class ContainerTest : public testing::Test {
protected:
  void SetUp() override {
    root_ = MakeTempFolder("container");
    std::strcpy(FileDir[0], root_);
    const char* ext[] = {".exe", ".qv4", ".qv4a", ".qv4t"};
    for (int i = 0; i < 4; ++i) std::strcpy(FileExt[i], ext[i]);
    TEMP_ZIP_FILE = JoinPath(root_, "~~~.$$$");
  }
  void TearDown() override {
    SetDiskStepHook(nullptr);
    FileDir[0][0] = '\0';
    for (auto& e : FileExt) e[0] = '\0';
    TEMP_ZIP_FILE.Empty();
  }

  CString root_;
};

// Files with every content longer than 40 bytes shown as its size and CRC,
// for comparisons whose failures must stay readable.
inline std::map<std::string, std::string> Digested(std::map<std::string, std::string> tree) {
  for (auto& [name, content] : tree)
    if (content.size() > 40) content = std::to_string(content.size()) + " bytes, CRC " + std::to_string(Crc(content));
  return tree;
}

inline std::map<std::string, std::string> Digest(const CString& folder) { return Digested(Tree(folder)); }

}  // namespace layout
