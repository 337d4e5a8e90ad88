// Every file the programs read is opened through the platform's
// OpenPlainFile (or its stream and folder forms), which never waits: a pipe
// nobody writes to, or a device, put where a file is read would otherwise
// hold the program for good. This check names every other open for reading
// outside the platform layer, however it is written: fopen or the private
// open with a reading mode, the C++ input streams, open or openat for
// reading alone (a folder, opened as one, is no file), Qt's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/program/source_text.h"

namespace {

// Reads that are truly of no file, each with why.
const std::vector<source_text::ALLOWED_OPEN> kAllowedReads = {
    {"library/services/mime_message.cpp", "\"/dev/urandom\"", "random bytes from the system's device, no file"},
};

// The opens for reading in a text without comments (literals kept): one
// "line: statement" each.
std::vector<std::string> OpensForReading(const std::string& uncommented) {
  static const std::regex opens(
      // fopen and the private open with a mode that only reads
      R"((\bstd::)?\b(fopen|freopen|OpenPrivateFile)\s*\([^;]*?,\s*"r[bt]?"\s*[,)])"
      // the C++ input streams
      R"(|\bstd::(basic_)?(i?fstream|filebuf)\b)"
      // open and openat for reading alone, but a folder's
      R"(|(::|\b)open(at)?\s*\([^;]*\bO_RDONLY\b[^;]*;)"
      // Qt's files opened for reading
      R"(|\bQImageReader\b|\bopen\s*\(\s*Q(IODevice|File)::Read)");
  return source_text::OpensIn(uncommented, opens, "O_DIRECTORY", {"open", "OpenPrivateFile", "fstream", "filebuf", "QImageReader"});
}

TEST(ReadsWithoutWaiting, TheFormsOfAnOpenForReadingAreNamedAndOnlyThey) {
  const struct {
    const char* code;
    bool named;
  } cases[] = {
      {"FILE* f = std::fopen(path, \"r\");", true},
      {"FILE* f = fopen(JoinPath(a, b).GetString(), \"rb\");", true},
      {"FILE* f = std::fopen(\n    path,\n    \"rt\");", true},
      {"std::FILE* f = OpenPrivateFile(path, \"rb\");", true},
      {"std::ifstream in(path, std::ios::binary);", true},
      {"std::fstream both(path);", true},
      {"const int fd = ::open(path, O_RDONLY | O_CLOEXEC);", true},
      {"int fd = open(path,\n O_RDONLY);", true},
      {"CFd fd(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));", true},
      {"QFile file(path); file.open(QIODevice::ReadOnly);", true},
      {"QImageReader reader(path); reader.read();", true},
      {"FILE* f = OpenPlainFileStream(path, \"r\");", false},
      {"const int fd = OpenPlainFile(path);", false},
      {"CFd fd(OpenPlainFileAt(folderFd, name, false));", false},
      {"const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);", false},
      {"FILE* f = std::fopen(path, \"wb\");", false},
      {"FILE* f = std::fopen(path, \"r+b\");", false},
      {"FILE* f = std::fopen(path, \"a\");", false},
      {"std::ofstream out(path);", false},
      {"const int fd = ::open(path, O_RDWR | O_CLOEXEC);", false},
      {"QFile::remove(path);", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(!OpensForReading(c.code).empty(), c.named);
  }
}

TEST(ReadsWithoutWaiting, NoFileIsOpenedForReadingOutsideThePlatform) {
  EXPECT_EQ(source_text::OpensOutsidePlatform(OpensForReading, kAllowedReads), std::vector<std::string>{})
      << "Open files for reading with OpenPlainFile (platform/files.h)";
}

}  // namespace
