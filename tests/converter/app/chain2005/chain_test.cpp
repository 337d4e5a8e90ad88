// The whole 2005 chain as the user runs it: a 2005 unit with two archives,
// from a data folder or from its backup sets, converted from the main dialog
// into a new data folder, which Quorvane's record model then opens without a
// message. The result holds the invariants every data set must keep, and the
// source is left byte for byte as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "converter/models/edition2005/files05.h"
#include "library/foundation/text_scrambling.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "tests/converter/app/chain2005/chain2005_fixture.h"

namespace {

TEST_F(Chain2005Test, ConvertedSetsOpenInQuorvane) {
  for (const bool fromBackup : {false, true}) {
    SCOPED_TRACE(fromBackup ? "backup sets" : "data folders");
    TearDown();
    SetUp();
    CKeepDerivedKeys fewerDerivations;
    WriteSets();
    if (fromBackup) PackSets();
    const auto before = Snapshot(oldProgram_);
    Run(fromBackup);
    Strings expected = ConvertedBoxes(2);
    if (fromBackup)
      expected.insert(expected.begin() + 1,
                      "Info: Your Archive file(s) have been decompressed from your backup set to "
                      "a temporary folder on your hard drive. Please specify the location of "
                      "each archive in the 'Location of existing files' box and click Convert "
                      "ARCHIVE Files to convert these files.");
    EXPECT_EQ(Boxes(), expected);
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(Snapshot(oldProgram_), before);

    ExpectOpens(1, NewDataFolder, "");
    ExpectHonorRoll();
    ExpectOpens(2, ArchiveFolder(1), "A1");
    ExpectOpens(2, ArchiveFolder(2), "A2");
  }
}

// A password as the 2005 edition keeps it: scrambled with its record key,
// where a character lies outside the scrambling's alphabet the letters
// before it scrambled once and the rest as typed.
std::string Kept05(const char* plain) {
  char text[101] = {};
  std::snprintf(text, sizeof text, "%s", plain);
  EncodeName(text, RecordKey05(), 1, 0);
  return text;
}

// A 2005 set whose administrator and access passwords hold '.', '!' and a
// letter beyond ASCII, and whose online copy's FTP password is "ftp.Pass!9":
// ConvertQV takes the administrator's as typed and converts; the converted
// access record holds the passwords as they were stored, each typed opens
// its own entry as Quorvane compares it, and the FTP password reaches the
// settings the first start takes over whole.
TEST_F(Chain2005Test, PasswordsWithAnyCharactersOpenTheConvertedSet) {
  CKeepDerivedKeys fewerDerivations;
  const struct {
    int slot;
    const char* typed;
    const char* clearTail;
  } held[] = {{0, "Camp.2024", ".2024"}, {1, "Zo\xEB!Troop", "\xEB!Troop"}, {2, "Trail!Mix", "!Mix"}};
  for (const auto& h : held) {
    SCOPED_TRACE(h.typed);
    const std::string kept = Kept05(h.typed);
    ASSERT_EQ(kept.size(), std::strlen(h.typed));
    EXPECT_EQ(kept.substr(kept.size() - std::strlen(h.clearTail)), h.clearTail);
  }
  WriteSets([&](CFixture05& active) {
    for (const auto& h : held) active.SetText("DBAccess", 0, "Password", Kept05(h.typed), h.slot);
  });
  std::string preferences(5556, '\0');
  const auto put = [&preferences](int offset, const std::string& text) {
    std::memcpy(&preferences[offset], text.data(), text.size());
  };
  const int32_t port = 2121, passive = 1;
  std::memcpy(&preferences[1640], &passive, sizeof passive);
  put(1644, "unit42");
  put(1674, Kept05("ftp.Pass!9"));
  std::memcpy(&preferences[1696], &port, sizeof port);
  put(1840, "ftp.example.org");
  put(1890, "/");
  ASSERT_TRUE(WriteBytes(JoinPath(oldProgram_, "Preferences.zel"), preferences));

  Run(false, "Camp.2024");
  const Strings boxes = Boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].rfind("Info: Conversion has transferred your Sembrix FTP Site settings", 0), 0u);
  EXPECT_EQ(Strings(boxes.begin() + 1, boxes.end()), ConvertedBoxes(2));
  EXPECT_EQ(Status(), "0");
  EXPECT_EQ(ReadBytes(JoinPath(FileDir[0], "sembrix_settings.txt")),
            "ftp.example.org\r\nunit42\r\nftp.Pass!9\r\n2121\r\n/\r\n1\r\n");

  ExpectOpens(1, NewDataFolder, "");
  CDBAccess converted;
  ASSERT_TRUE(converted.Read(NewDataFolder));
  for (const auto& h : held) {
    SCOPED_TRACE(h.typed);
    EXPECT_EQ(FieldText(converted.Password[h.slot]), CString(Kept05(h.typed).c_str()));
    CPreferences typed;
    typed.TakeDataAccessPassword(h.typed);
    EXPECT_EQ(converted.FindPassword(FieldText(typed.DataAccessPassword)), h.slot);
    // As a new password of this program it would be refused.
    EXPECT_FALSE(typed.SetDataAccessPassword(h.typed));
  }
}

// A scout, an adult, a counselor and a contact named in their indexes but
// not in their records: each converted record holds the name, and three
// starts, each saving at its exit, open the set with every member named.
TEST_F(Chain2005Test, MembersNamedInTheirIndexesOnlyKeepTheirNamesThroughThreeStarts) {
  CKeepDerivedKeys fewerDerivations;
  constexpr int kScout = 0, kAdult = 2;  // Ann Baker, Yan Young
  WriteSets([&](CFixture05& f) {
    const std::pair<const char*, int> records[] = {{"ScoutData", kScout}, {"AdultData", kAdult}, {"MBCData", 0},
                                                   {"POCData", 0}};
    for (const auto& [file, record] : records) {
      f.SetText(file, record, "Name.Last", "");
      f.SetText(file, record, "Name.First", "");
    }
  });
  Run(false);
  EXPECT_EQ(Boxes(), ConvertedBoxes(2));
  EXPECT_EQ(Status(), "0");

  StartAndExit(3, 1, NewDataFolder, [] {
    ExpectNamedMembers("Baker Al, Baker Ann, Cole Dan, Evans Eve", "Baker Bob, Cole Cy, Young Yan", "Mills Mo",
                       "Parks Pat");
  });
}

}  // namespace
