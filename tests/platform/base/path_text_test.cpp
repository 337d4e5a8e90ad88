// Where typed text (Windows-1252) meets the file system's UTF-8 names.
#include <gtest/gtest.h>

#include "platform/path_text.h"

namespace {

struct PathTextCase {
  const char* text;  // as a field holds it
  const char* path;  // as the file system names it
};

// Each part of a path on its own: a typed name joined to a folder the
// environment named in UTF-8 converts only the typed part.
const PathTextCase kPathTextCases[] = {
    {"/home/ann/bk", "/home/ann/bk"},
    {"/home/ann/bk/M\xFCller", "/home/ann/bk/M\xC3\xBCller"},
    {"M\xFCller\x96Zo\xEB.mbr", "M\xC3\xBCller\xE2\x80\x93Zo\xC3\xAB.mbr"},
    {"\x80 Fund/", "\xE2\x82\xAC Fund/"},
    {"", ""},
};

TEST(PathText, TypedTextMeetsTheFileSystemInUtf8AndComesBackAsTyped) {
  for (const PathTextCase& c : kPathTextCases) {
    EXPECT_EQ(PathFromText(c.text), c.path) << c.text;
    EXPECT_EQ(TextFromPath(c.path), c.text) << c.path;
  }
}

TEST(PathText, APathAlreadyInUtf8IsLeftAsItIs) {
  const char* named = "/home/j\xC3\xBCrgen/Troop 12";
  EXPECT_EQ(PathFromText(named), named);
  EXPECT_EQ(PathFromText(PathFromText("/tmp/M\xFC")), "/tmp/M\xC3\xBC");
  // A folder typed in text under a home named in UTF-8: only the typed part converts.
  EXPECT_EQ(PathFromText("/home/j\xC3\xBCrgen/M\xFCller"), "/home/j\xC3\xBCrgen/M\xC3\xBCller");
}

TEST(PathText, APartWindows1252CannotHoldKeepsItsBytesSoTheTextStillNamesTheFile) {
  const char* named = "/home/ann/\xE4\xB8\xAD\xE6\x96\x87/M\xC3\xBCller";  // 中文, then Müller
  EXPECT_EQ(TextFromPath(named), "/home/ann/\xE4\xB8\xAD\xE6\x96\x87/M\xFCller");
  EXPECT_EQ(PathFromText(TextFromPath(named)), named);
  // Bytes that are no UTF-8 (a name another system wrote) are shown as they are.
  EXPECT_EQ(TextFromPath("/tmp/M\xFCller"), "/tmp/M\xFCller");
}

}  // namespace
