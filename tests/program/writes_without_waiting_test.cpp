// Every file the programs write in place is opened through the platform's
// OpenFileToWrite (or its stream form OpenPrivateFile), which never waits and
// never writes through a link: a pipe nobody reads, or a device, put where a
// file is written would otherwise hold the program for good, and a planted
// link would have members' details written where it points. This check
// names every other open for writing outside the platform layer, however it
// is written: fopen with a mode that writes, the C++ output streams, open or
// openat to write or create, Qt's files. A file made afresh (O_CREAT with
// O_EXCL, as a work file renamed into place is) opens nothing that was there
// and is no such open.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/program/source_text.h"

namespace {

// Writes that are truly to no file, each with why.
const std::vector<source_text::ALLOWED_OPEN> kAllowedWrites = {
    {"library/services/cd_writer.cpp", "\"/dev/null\"", "the system's empty device for a tool's output, no file"},
};

// The opens for writing in a text without comments (literals kept): one
// "line: statement" each.
std::vector<std::string> OpensForWriting(const std::string& uncommented) {
  static const std::regex opens(
      // fopen with a mode that writes
      R"((\bstd::)?\b(fopen|freopen)\s*\([^;]*?,\s*"[^"]*[wa+][^"]*"\s*[,)])"
      // the C++ output streams
      R"(|\bstd::(basic_)?(o?fstream|filebuf)\b)"
      // open and openat to write or create, and creat
      R"(|(::|\b)open(at)?\s*\([^;]*\b(O_WRONLY|O_RDWR|O_CREAT)\b[^;]*;|(::|\b)creat\s*\()"
      // Qt's files opened to write
      R"(|\bopen\s*\(\s*Q(IODevice|File)::(WriteOnly|ReadWrite|Append))");
  return source_text::OpensIn(uncommented, opens, "O_EXCL", {"open", "fstream", "filebuf", "creat"});
}

TEST(WritesWithoutWaiting, TheFormsOfAnOpenForWritingAreNamedAndOnlyThey) {
  const struct {
    const char* code;
    bool named;
  } cases[] = {
      {"FILE* f = std::fopen(path, \"wb\");", true},
      {"FILE* f = fopen(JoinPath(a, b).GetString(), \"a\");", true},
      {"FILE* f = std::fopen(\n    path,\n    \"r+b\");", true},
      {"FILE* f = freopen(path, \"w\", stdout);", true},
      {"std::ofstream out(path, std::ios::binary);", true},
      {"std::fstream both(path);", true},
      {"const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);", true},
      {"int fd = open(path,\n O_RDWR);", true},
      {"const int fd = open(m_LogPath, O_APPEND | O_CREAT, 0600);", true},
      {"CFd fd(::openat(folderFd, name, O_WRONLY | O_NOFOLLOW));", true},
      {"const int fd = creat(path, 0600);", true},
      {"QFile file(path); file.open(QIODevice::WriteOnly);", true},
      {"FILE* f = OpenPrivateFile(path, \"wb\");", false},
      {"const int fd = OpenFileToWrite(path, O_WRONLY | O_CREAT | O_TRUNC);", false},
      {"const int fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);", false},
      {"FILE* f = std::fopen(path, \"rb\");", false},
      {"std::ifstream in(path);", false},
      {"const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);", false},
      {"QFile::remove(path);", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(!OpensForWriting(c.code).empty(), c.named);
  }
}

TEST(WritesWithoutWaiting, NoFileIsOpenedForWritingOutsideThePlatform) {
  EXPECT_EQ(source_text::OpensOutsidePlatform(OpensForWriting, kAllowedWrites), std::vector<std::string>{})
      << "Open files for writing with OpenFileToWrite or OpenPrivateFile (platform/files.h)";
}

}  // namespace
