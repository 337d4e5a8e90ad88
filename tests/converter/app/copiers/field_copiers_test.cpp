// The Kestrane Eagle list file both ways, and the field copiers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "converter/app/field_copiers.h"
#include "library/zel.h"
#include "tests/support/test_support.h"

namespace {

// Exercises the Eagle list file through WriteEagleList, whose first argument picks the direction
// (true writes the file, false reads it), and then the copiers that move fixed-width fields
// between editions. Entries turns a list into text lines, skipping places whose first field is
// empty, so results compare without regard to gaps. Several targets are filled with 0x55
// beforehand, so a missing terminator or a place left uncleared shows up as a failed comparison.
std::vector<std::string> Entries(const EAGLE_LIST& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < EAGLE_LIST_ENTRIES; ++i)
    if (list.First[i][0]) lines.push_back(std::string(list.First[i]) + "|" + list.Second[i] + "|" + list.Date[i]);
  return lines;
}

TEST(EagleList, ReadsTheFileAsTheEditionWroteIt) {
  // The count in the file stands when no entries follow (3 stays 3), but entries found replace it:
  // 7 with two lines gives 2. Fields are cut to 19, 15 and 8 characters.
  const struct {
    const char* name;
    std::string bytes;  // null-free file, or "missing"
    int count;
    std::vector<std::string> entries;
  } cases[] = {
      {"missing", "missing", 0, {}},
      {"count only", "3\r\n", 3, {}},
      {"entries count themselves", "7\r\nBaker\tAnn\t20050401\r\nCole\tDan\t19991231\r\n", 2,
       {"Baker|Ann|20050401", "Cole|Dan|19991231"}},
      {"line feeds only", "1\nYoung\tYan\t20010101\n", 1, {"Young|Yan|20010101"}},
      {"long fields are cut", "1\r\nAbcdefghijklmnopqrstuvwxyz\tAbcdefghijklmnopqrs\t2005040199\r\n", 1,
       {"Abcdefghijklmnopqrs|Abcdefghijklmno|20050401"}},
      {"missing fields", "1\r\nSolo\r\n", 1, {"Solo||"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CString folder = MakeTempFolder("eagles");
    // The missing case writes no file, and reading must still succeed with an empty list.
    if (c.bytes != "missing") WriteBytes(JoinPath(folder, "EagleList.qv2"), c.bytes);
    auto list = std::make_unique<EAGLE_LIST>();
    // Entries looks at all the places, so any place the read fails to clear would appear as a used
    // entry.
    std::memset(list.get(), 0x55, sizeof *list);
    EXPECT_TRUE(WriteEagleList(false, list.get(), folder));
    EXPECT_EQ(list->Count, c.count);
    EXPECT_EQ(Entries(*list), c.entries);
  }
}

// A list file far larger than memory (sparse, with no line end: one line
// would take it all) is refused by name unread, and the list stays empty.
TEST(EagleList, AFileFarLargerThanAListIsRefusedByName) {
  const CString folder = MakeTempFolder("eagles_huge");
  const CString path = JoinPath(folder, "EagleList.qv2");
  ASSERT_TRUE(MakeSparseFile(path, kTebibyte, "1\r\nBaker\tAnn\t20050401\r\n"));
  auto list = std::make_unique<EAGLE_LIST>();
  std::memset(list.get(), 0x55, sizeof *list);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(WriteEagleList(false, list.get(), folder));
  EXPECT_EQ(list->Count, 0);
  // The file starts with a valid entry for Baker, so an empty result shows that nothing was taken
  // from it before the refusal.
  EXPECT_EQ(Entries(*list), std::vector<std::string>{});
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first.find("The file\n\n" + path.str() + "\n\nis too large to be an Eagle Honor Roll file"), 0u)
      << boxes[0].first;
  std::remove(path);
}

TEST(EagleList, WritesCountAndUsedEntriesWithCrLf) {
  const CString folder = MakeTempFolder("eagles_out");
  const CString path = JoinPath(folder, "EagleList.qv2");
  // The target already exists with other content and is read-only; the write must replace it all
  // the same.
  WriteBytes(path, "old");
  SetReadOnlyFile(path, true);
  auto list = std::make_unique<EAGLE_LIST>();
  std::memset(list.get(), 0, sizeof *list);
  list->Count = 2;
  std::strcpy(list->First[0], "Baker");
  std::strcpy(list->Second[0], "Ann");
  std::strcpy(list->Date[0], "20050401");
  std::strcpy(list->Second[1], "Free entry");  // first field empty: not written
  // Place 5 leaves a gap after place 0. The file closes it up, and the empty second field still
  // keeps its tab, hence two tabs after Cole.
  std::strcpy(list->First[5], "Cole");
  std::strcpy(list->Date[5], "19991231");
  EXPECT_TRUE(WriteEagleList(true, list.get(), folder));
  EXPECT_EQ(ReadBytes(path), "2\r\nBaker\tAnn\t20050401\r\nCole\t\t19991231\r\n");
  auto back = std::make_unique<EAGLE_LIST>();
  EXPECT_TRUE(WriteEagleList(false, back.get(), folder));
  EXPECT_EQ(Entries(*back), (std::vector<std::string>{"Baker|Ann|20050401", "Cole||19991231"}));
}

TEST(FieldCopiers, NameBlockOfTheEdition) {
  NAME05 name{};
  // The 51 bytes are fields of 5, 16, 2, 20 and 5 bytes and the three letters of Bob. The rest of
  // name stays zero from its initialisation, which ends the nickname.
  std::memcpy(&name, "Dr.\0\0" "Robert\0\0\0\0\0\0\0\0\0\0" "J\0" "Baden-Powell\0\0\0\0\0\0\0\0" "Sr.\0\0" "Bob", 64 - 13);
  FULL_NAME full;
  std::memset(&full, 0x55, sizeof full);
  CopyName05(&full, name);
  EXPECT_STREQ(full.Title, "Dr.");
  EXPECT_STREQ(full.First, "Robert");
  EXPECT_STREQ(full.Middle, "J");
  EXPECT_STREQ(full.Initial, "J");
  EXPECT_STREQ(full.Last, "Baden-Powell");
  EXPECT_STREQ(full.Suffix, "Sr.");
  EXPECT_STREQ(full.Nickname, "Bob");
  // Unterminated full-width fields stay within their own field.
  std::memset(&name, 'x', sizeof name);
  CopyName05(&full, name);
  // The 16-byte source field gives 15 characters, leaving room for the terminator.
  EXPECT_EQ(std::string(full.First), std::string(15, 'x'));
  EXPECT_EQ(std::string(full.Initial), "x");
  // Both bytes of the two-byte middle field arrive, while the initial takes just the first.
  EXPECT_EQ(std::string(full.Middle), "xx");
}

// The 120-byte target is two halves of 60. A semicolon or comma separates addresses, the blank
// after it is dropped, and a third address is left out.
TEST(FieldCopiers, EmailsSplitIntoTwo) {
  const struct {
    const char* text;
    const char* first;
    const char* second;
  } cases[] = {
      {"", "", ""},
      {"ann@example.org", "ann@example.org", ""},
      {"ann@example.org; bob@example.org", "ann@example.org", "bob@example.org"},
      {"ann@example.org,bob@example.org,carl@example.org", "ann@example.org", "bob@example.org"},
  };
  for (const auto& c : cases) {
    char target[120];
    std::memset(target, 0x55, sizeof target);
    SplitEmails(target, c.text);
    EXPECT_STREQ(target, c.first) << c.text;
    EXPECT_STREQ(target + 60, c.second) << c.text;
  }
  char target[120];
  SplitEmails(target, std::string(100, 'a').c_str());
  // Of 100 characters 59 are kept, so the terminator falls on byte 59 and the text stays out of
  // the second half.
  EXPECT_EQ(std::string(target), std::string(59, 'a'));
}

TEST(FieldCopiers, DatesRowsAndBytes) {
  char dates[27] = {}, rows[80] = {};
  // The literals are split because a digit right after \0 would be read as part of the octal
  // escape. The third row lies beyond the count of 2 and must not be copied.
  CopyDates(dates, "20050401\0" "19991231\0" "XXXXXXXXX", 2);
  EXPECT_STREQ(dates, "20050401");
  EXPECT_STREQ(dates + 9, "19991231");
  EXPECT_EQ(dates[18], 0);
  CopyRows40(rows, std::string(80, 'r').c_str(), 1);
  // A row is copied at its full 40 bytes with no place kept for a terminator.
  EXPECT_EQ(std::string(rows, 40), std::string(40, 'r'));
  EXPECT_EQ(rows[40], 0);
  const unsigned char bytes[] = {0, 1, 200, 255};
  // Values above 127 must not turn negative, and the fifth element guards against writing past the
  // count.
  int widened[5] = {-1, -1, -1, -1, -1};
  WidenBytes(widened, bytes, 4);
  EXPECT_EQ(std::vector<int>(widened, widened + 5), (std::vector<int>{0, 1, 200, 255, -1}));
}

}  // namespace
