// The data access record: passwords and rights read from a record built from
// the layout, and the rights query as a table of profile x area.
#include <gtest/gtest.h>

#include <filesystem>

#include "library/foundation/text_scrambling.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "record_fixture.h"

namespace {

constexpr size_t kAccessBytes = 12052;

std::string Scrambled(const char* plain) {
  char text[20] = {};
  std::strcpy(text, plain);
  EncodeName(text, EncodeString, 1, 0);
  return text;
}

size_t RightAt(int area, int slot) { return 9052 + 120 * (area - 1) + 4 * slot; }

class DBAccessTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    savedPreferences_ = Preferences;
    // Administrator "chief"; profile 3 "adv" may change advancement only;
    // profile 5 "clerk" everything but sees no protected field except DOB;
    // slot 12, which no dialog fills, "ghost" with the scouts' area.
    RecordImage record(kAccessBytes);
    record.Text(20, Scrambled("chief").c_str()).Text(20 + 20 * 3, Scrambled("adv").c_str());
    record.Text(20 + 20 * 5, Scrambled("clerk").c_str()).Text(20 + 20 * 12, Scrambled("ghost").c_str());
    record.Text(740, "20240115");
    for (int area = 1; area <= 9; ++area) {
      record.Int(RightAt(area, 0), 1);
      record.Int(RightAt(area, 5), 1);
    }
    record.Int(RightAt(2, 3), 1).Int(RightAt(21, 5), 1).Int(RightAt(9, 12), 1);
    // A damaged administrator row: the field rights come back on every read.
    record.Int(RightAt(20, 0), 0);
    // Rights stored in areas that are not guarded change nothing.
    record.Int(RightAt(12, 3), 1).Int(RightAt(12, 0), 1);
    ASSERT_TRUE(WriteBytes(Path(active, "DBAccess.qv4"), record.bytes()));
    ASSERT_TRUE(DBAccess.Read(""));
  }
  void TearDown() override {
    Preferences = savedPreferences_;
    SembrixDownloaded = false;
    DBAccess.Reset();
    RecordFileTest::TearDown();
  }
  static void LogIn(const char* plain) { std::strcpy(Preferences.DataAccessPassword, Scrambled(plain).c_str()); }

  CPreferences savedPreferences_;
};

TEST_F(DBAccessTest, ReadsPasswordsAndRightsFromTheLayout) {
  EXPECT_EQ(DBAccess.GetPassword(0), CString("chief"));
  EXPECT_EQ(DBAccess.GetPassword(3), CString("adv"));
  EXPECT_EQ(DBAccess.GetPassword(4), CString(""));
  EXPECT_STREQ(DBAccess.LastBackupDate, "20240115");
  EXPECT_EQ(DBAccess.FindPassword(Scrambled("clerk").c_str()), 5);
  EXPECT_EQ(DBAccess.FindPassword(Scrambled("ghost").c_str()), 12);
  EXPECT_EQ(DBAccess.FindPassword(Scrambled("nobody").c_str()), -1);
  EXPECT_EQ(DBAccess.FindPassword(""), -1);
  EXPECT_EQ(DBAccess.Rights[19][0], 1);
}

TEST_F(DBAccessTest, RightsByProfileAndArea) {
  static constexpr int areas[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 19, 20, 21, 25, 26, -1, 1000};
  struct Row {
    const char* password;
    int rights[std::size(areas)];
  };
  // Areas outside 0-9 and 20-25 are not guarded: 1 for anyone, even a stranger.
  const Row rows[] = {
      //                 0  1  2  3  4  5  6  7  8  9 10 12 19 20 21 25 26 -1 1000
      {"chief", /*  */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"adv", /*    */ {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
      {"clerk", /*  */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1}},
      {"ghost", /*  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
      {"stranger", /**/ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
  };
  for (const Row& row : rows) {
    LogIn(row.password);
    for (size_t i = 0; i < std::size(areas); ++i)
      EXPECT_EQ(DBAccess.HasAccess(areas[i], false), row.rights[i]) << row.password << " area " << areas[i];
  }
  Preferences.DataAccessPassword[0] = '\0';
  for (size_t i = 0; i < std::size(areas); ++i)
    EXPECT_EQ(DBAccess.HasAccess(areas[i], false), rows[4].rights[i]) << "no password, area " << areas[i];
}

TEST_F(DBAccessTest, AdministratorFullAndNoAccess) {
  struct Case {
    const char* password;
    bool administrator, full, none;
  };
  const Case cases[] = {{"chief", true, true, false},
                        {"clerk", false, true, false},
                        {"adv", false, false, false},
                        {"stranger", false, false, true},
                        {"", false, false, true}};
  for (const Case& c : cases) {
    LogIn(c.password);
    EXPECT_EQ(DBAccess.IsAdministrator(), c.administrator) << c.password;
    EXPECT_EQ(DBAccess.HasFullAccess(), c.full) << c.password;
    EXPECT_EQ(DBAccess.HasNoAccess(), c.none) << c.password;
  }
}

TEST_F(DBAccessTest, InAnArchiveOnlyTheAdministratorMayChangeAnything) {
  FileSet = 2;
  LogIn("clerk");
  for (int area : {0, 1, 6, 9, 21, 12})
    EXPECT_EQ(DBAccess.HasAccess(area, true), 0) << area;
  EXPECT_TRUE(DBAccess.HasNoAccess());
  LogIn("chief");
  for (int area : {0, 1, 6, 9, 21})
    EXPECT_EQ(DBAccess.HasAccess(area, true), 1) << area;
}

TEST_F(DBAccessTest, OnlineReadOnlyGrantsNothingUnlessAskedToIgnoreIt) {
  Preferences.SembrixActive = 1;
  SembrixDownloaded = false;
  LogIn("chief");
  for (int area : {0, 1, 9, 20})
    EXPECT_EQ(DBAccess.HasAccess(area, false), 0) << area;
  EXPECT_EQ(DBAccess.HasAccess(9, true), 1);
  SembrixDownloaded = true;
  EXPECT_EQ(DBAccess.HasAccess(9, false), 1);
}

TEST_F(DBAccessTest, VerifyPasswordErasesOnlyTheGivenFolderFiles) {
  LogIn("adv");
  EXPECT_TRUE(DBAccess.VerifyPassword(""));
  EXPECT_TRUE(RecordedMessageBoxes().empty());

  LogIn("stranger");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(DBAccess.VerifyPassword(""));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            CString("Your Data Access Password does not currently match any of the passwords associated with this "
                    "database.\n\nPlease enter a valid password."));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));
  EXPECT_TRUE(FileExists(Path(active, "DBAccess.qv4")));

  CString unpacked = MakeTempFolder("record-files-unpacked");
  ASSERT_TRUE(WriteBytes(Path(unpacked, "ScoutData.qv4"), "x"));
  ASSERT_TRUE(WriteBytes(Path(unpacked, "notes.txt"), "x"));
  CreateFolder(Path(unpacked, "Photo"));
  ASSERT_TRUE(WriteBytes(Path(Path(unpacked, "Photo"), "s1.jpg"), "x"));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(DBAccess.VerifyPassword(unpacked));
  EXPECT_FALSE(FileExists(Path(unpacked, "ScoutData.qv4")));
  EXPECT_FALSE(FileExists(Path(unpacked, "notes.txt")));
  EXPECT_TRUE(FileExists(Path(Path(unpacked, "Photo"), "s1.jpg")));
}

TEST_F(DBAccessTest, ResetLeavesOnlyTheAdministratorWithRightsAndNoPasswords) {
  DBAccess.Reset();
  RecordImage expected(kAccessBytes);
  for (int slot = 0; slot < 10; ++slot)
    expected.Int(8932 + 4 * slot, -1);
  for (int area : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25})
    expected.Int(RightAt(area, 0), 1);
  EXPECT_EQ(BytesOf<DB_ACCESS_RECORD>(DBAccess, kAccessBytes), expected.bytes());
  LogIn("kelpo");
  EXPECT_FALSE(DBAccess.IsAdministrator());
  DBAccess.SetPassword(0, DefaultAdministratorPassword());
  EXPECT_TRUE(DBAccess.IsAdministrator());
  // Create writes the reset record, without the password just set.
  ASSERT_TRUE(DBAccess.Create(""));
  EXPECT_EQ(ReadBytes(Path(active, "DBAccess.qv4")), expected.bytes());
}

TEST_F(DBAccessTest, AFreshInstallationOpensAsTheAdministratorOfANewDataSet) {
  Preferences.Reset();
  DBAccess.Reset();
  DBAccess.SetPassword(0, DefaultAdministratorPassword());
  EXPECT_TRUE(DBAccess.IsAdministrator());
  EXPECT_TRUE(DBAccess.HasFullAccess());
}

TEST_F(DBAccessTest, TheDataSetLacksTheFileOutsideTheActiveSet) {
  FileSet = 3;
  DBAccess.Reset();
  EXPECT_TRUE(DBAccess.Write(""));
  EXPECT_FALSE(FileExists(Path(active, "DBAccess.qv4t")));
}

}  // namespace
