// The upload: a small unit downloaded, the companion's edits made with the
// sqlite3 shell, and the records read after the merge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/program_info.h"
#include "tests/program/communication/handheld/upload_fixture.h"
#include "tests/support/folder_files.h"

namespace {

TEST_F(HandheldUpload, ASyncWithoutChangeLeavesEveryRecordFileAsItWas) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  EXPECT_EQ(SqliteQuery(HandheldDatabasePath().str(),
                        "SELECT replace(AwardList, char(9), '|') FROM ScoutAwards WHERE ZELRecno = 0"),
            "Arrow Of Light06/01/25Y|Religious EmblemN\n");
  // What the handheld is given differs from the records: short dates, one
  // of two long addresses, no palm for a scout past his last one; 100.5
  // nights keep their decimal.
  const std::string db = HandheldDatabasePath().str();
  EXPECT_EQ(SqliteQuery(db, "SELECT Class1 FROM Scouts WHERE ZELRecno = 0"), "07/04/18\n");
  EXPECT_EQ(SqliteQuery(db, "SELECT Parent1Email FROM Parents WHERE ZELRecno = 0"),
            "mary.baker.at.home@longmail.example\n");
  EXPECT_EQ(SqliteQuery(db, "SELECT Amount FROM Activities WHERE Type = 'Camping'"), "100.5\n");
  EXPECT_EQ(SqliteQuery(db, "SELECT ZELRecno, quote(CurrentPalm) FROM Advancement"), "0|'Bronze Palm'\n1|NULL\n");
  SyncOwnDownloadOver();
  const auto before = DataFiles();
  EXPECT_FALSE(Upload());
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  const auto after = DataFiles();
  for (const auto& [name, bytes] : before) EXPECT_TRUE(after.at(name) == bytes) << name << " changed";
}

// The companion's award lists replace the desktop's: entries it sent back
// unchanged keep their stored dates, new ones take the two-digit-year rule.
TEST_F(HandheldUpload, AnAwardListFromTheHandheldReplacesTheRecords) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* list;
    std::vector<AWARD_ROW> scout;
  } cases[] = {
      {"Arrow Of Light06/01/25Y\tMile Swim BSA07/04/24N",
       {{"Arrow Of Light", "19250601", 1}, {"Mile Swim BSA", "20240704", 0}}},
      {"Arrow Of Light06/02/25Y\tReligious EmblemN", {{"Arrow Of Light", "20250602", 1}, {"Religious Emblem", "", 0}}},
      {"\tDen ChiefY\t\tReligious EmblemY", {{"Den Chief", "", 1}, {"Religious Emblem", "", 1}}},
      {"", {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.list);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit("UPDATE ScoutAwards SET AwardList = " + Quoted(c.list) + " WHERE ZELRecno = 0");
    EXPECT_FALSE(Upload());
    EXPECT_EQ(ScoutAwards(), c.scout);
  }
}

// The handheld's date lists replace the record's dates one by one.
TEST_F(HandheldUpload, DateListsOfTheOlderYouthAwardsComeBack) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* letter;  // the five dates of the Varsity Letter
    std::vector<std::string> dates;
  } cases[] = {
      // As written: the 1925 date keeps its century.
      {"06/01/25\t01/10/24\t__/__/__\t__/__/__\t__/__/__", {"19250601", "20240110", "", "", ""}},
      // Cleared, re-dated under the two-digit-year rule, set.
      {"__/__/__\t06/01/25\t07/04/24\t__/__/__\t__/__/__", {"", "20250601", "20240704", "", ""}},
      // Not a date, and fields missing at the end: empty.
      {"13/45/24\t01/10/24", {"", "20240110", "", "", ""}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.letter);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit("UPDATE Varsity SET Letter = " + Quoted(c.letter) + " WHERE ZELRecno = 0");
    SyncOwnDownloadOver();
    EXPECT_FALSE(Upload());
    ASSERT_TRUE(Varsity.Read(kScout));
    std::vector<std::string> dates;
    for (int i = 0; i < 5; ++i) dates.push_back(Varsity.RequirementDate[i]);
    EXPECT_EQ(dates, c.dates);
    EXPECT_STREQ(Varsity.RequirementDate[5], "20231201");  // Denali untouched
  }
}

TEST_F(HandheldUpload, AnAdultsAwardListIsReplacedToo) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE AdultAwards SET AwardList = " + Quoted("Scouter's Key06/01/99Y\tSilver Beaver02/03/24N") +
       " WHERE ZELRecno = 0");
  Upload();
  EXPECT_EQ(AdultAwards(), (std::vector<AWARD_ROW>{{"Scouter's Key", "19990601", 1}, {"Silver Beaver", "20240203", 0}}));
}

// The training list replaces the adult's: courses sent back as written keep
// their stored dates, others are read by their code in brackets.
TEST_F(HandheldUpload, ATrainingListFromTheHandheldReplacesTheAdults) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  std::string written =
      SqliteQuery(HandheldDatabasePath().str(), "SELECT TrainingList FROM AdultTraining WHERE ZELRecno = 0");
  ASSERT_FALSE(written.empty());
  written.pop_back();
  std::vector<std::string> entries;
  for (size_t start = 0, tab; start <= written.size(); start = tab + 1) {
    tab = written.find('\t', start);
    if (tab == std::string::npos) tab = written.size();
    entries.push_back(written.substr(start, tab - start));
  }
  ASSERT_EQ(entries.size(), 3u) << written;
  std::string edited;
  for (const std::string& entry : entries)
    if (entry.find("ZZZ9") == std::string::npos) edited += entry + "\t";  // ZZZ9 removed on the handheld
  edited += "Youth Protection (Y01)02/01/24\tWood Badge (WB)";
  Edit("UPDATE AdultTraining SET TrainingList = " + Quoted(edited) + " WHERE ZELRecno = 0");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(AdultData.Read(kAdult, CString(), false));
  std::map<std::string, std::string> courses;
  for (int i = 0; i < ADULT_TRAINING; ++i)
    if (AdultData.TrainingCode[i][0]) courses[AdultData.TrainingCode[i]] = AdultData.TrainingDate[i];
  EXPECT_EQ(courses, (std::map<std::string, std::string>{
                         {"S11", "19990301"}, {"SFS", ""}, {"Y01", "20240201"}, {"WB", ""}}));
}

// A counselor's changed contact fields come back cut to the record's
// fields; his linked adult hears of them only when the handheld marked the
// counselor updated.
TEST_F(HandheldUpload, ACounselorsContactChangesAndTheirCopy) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* set;  // the companion's change of the "MBC" row
    const char* email1;
    const char* email2;
    const char* city;
    const char* adultCity;  // after the copy to the linked adult
  } cases[] = {
      {"Email = 'a@x.example, b@y.example', City = 'Newtown', MBCUpdated = 0", "a@x.example", "b@y.example",
       "Newtown", ""},
      {"Email = 'solo@x.example', City = 'Newtown', MBCUpdated = 1", "solo@x.example", "", "Newtown", "Newtown"},
      {"City = 'A city name far longer than its field', MBCUpdated = 0", "pat.adams.counselor@longmail.example",
       "pat.adams.second@longmail.example", "A city name far lon", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.set);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit(std::string("UPDATE MBC SET ") + c.set + " WHERE ZELRecno = 0");
    EXPECT_FALSE(Upload());
    ASSERT_TRUE(MBCData.Read(kCounselor));
    EXPECT_STREQ(MBCData.Email1, c.email1);
    EXPECT_STREQ(MBCData.Email2, c.email2);
    EXPECT_STREQ(MBCData.Address.City, c.city);
    EXPECT_STREQ(MBCData.Phone[1].Number, "555-0202");
    EXPECT_EQ(MBCData.Phone[1].Type, 2);
    ASSERT_TRUE(AdultData.Read(kAdult, CString(), false));
    EXPECT_STREQ(AdultData.HomeAddress.City, c.adultCity);
  }
}

// An adult's changes: the "N/A" shown for his class 2 physical comes back
// as it went (he is past forty), and the counselor he is hears of the
// change once marked updated.
TEST_F(HandheldUpload, AnAdultsChangesAndTheirCopy) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE Adults SET Class1 = '05/05/24', City = 'Newtown', Email = 'pat@x.example;', AdultUpdated = 1 "
       "WHERE ZELRecno = 0");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(AdultData.Read(kAdult, CString(), false));
  EXPECT_STREQ(AdultData.Class1Physical, "20240505");
  EXPECT_STREQ(AdultData.Class2Physical, "N/A");
  EXPECT_STREQ(AdultData.HomeAddress.City, "Newtown");
  EXPECT_STREQ(AdultData.Email1, "pat@x.example");
}

// A family person's changes reach the adult linked to that person only when
// the handheld marked the person updated; the adult's own row, left as it
// was, does not undo the copy.
TEST_F(HandheldUpload, AFamilyPersonsChangesAndTheirCopy) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* set;
    const char* email1;
    const char* email2;
    const char* adultEmail1;
  } cases[] = {
      {"Parent1Email = 'a@x.example;b@y.example', Parent1Updated = 0", "a@x.example", "b@y.example",
       "mary.baker.at.home@longmail.example"},
      {"Parent1Email = 'a@x.example', Parent1Updated = 1", "a@x.example", "", "a@x.example"},
      // Left as sent, both long addresses stay.
      {"City = 'Newtown', Parent1Updated = 0", "mary.baker.at.home@longmail.example",
       "mary.baker.work@longmail.example", "mary.baker.at.home@longmail.example"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.set);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit(std::string("UPDATE Parents SET ") + c.set + " WHERE ZELRecno = 0");
    EXPECT_FALSE(Upload());
    ASSERT_TRUE(ParentData.Read(kFamily));
    EXPECT_STREQ(ParentData.Parent[0].Email1, c.email1);
    EXPECT_STREQ(ParentData.Parent[0].Email2, c.email2);
    ASSERT_TRUE(AdultData.Read(kMother, CString(), false));
    EXPECT_STREQ(AdultData.Email1, c.adultEmail1);
  }
}

// The adult's change passed on to the counselor he is stays, though the
// counselor's row comes later with the old values the handheld was given.
TEST_F(HandheldUpload, ACopyToALinkedRecordIsNotUndoneByItsOwnRow) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE Adults SET City = 'Newtown', AdultUpdated = 1 WHERE ZELRecno = 0");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(MBCData.Read(kCounselor));
  EXPECT_STREQ(MBCData.Address.City, "Newtown");
}

// A scout's contact and medical fields: "," splits the e-mail text, a
// cleared date empties the stored one, the rest stays.
TEST_F(HandheldUpload, AScoutsChanges) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit(std::string("UPDATE Scouts SET Email = 'c1@x.example, c2@y.example', Class1 = '__/__/__', Class3 = "
                   "'02/03/24', Phone2Label = '") +
       PhoneLabel[3] + "', Other = 'Asthma' WHERE ZELRecno = 0");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_STREQ(ScoutData.Email1, "c1@x.example");
  EXPECT_STREQ(ScoutData.Email2, "c2@y.example");
  EXPECT_STREQ(ScoutData.Physical[0], "");
  EXPECT_STREQ(ScoutData.Physical[2], "20240203");
  EXPECT_EQ(ScoutData.Phone[1].Type, 3);
  EXPECT_STREQ(ScoutData.OtherMedical, "Asthma");
  EXPECT_STREQ(ScoutData.Name.Last, "Baker");
}

TEST_F(HandheldUpload, APhoneChangedOnTheHandheld) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit(std::string("UPDATE MBC SET Phone2Label = '") + PhoneLabel[3] +
       "', Phone2Area = '98765', Phone3 = '555-0303' WHERE ZELRecno = 0");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(MBCData.Read(kCounselor));
  EXPECT_EQ(MBCData.Phone[1].Type, 3);
  EXPECT_STREQ(MBCData.Phone[1].AreaCode, "9876");
  EXPECT_STREQ(MBCData.Phone[1].Number, "555-0202");
  EXPECT_STREQ(MBCData.Phone[2].Number, "555-0303");
}

// Without the scouts' right the scouts' awards stay; the adults' are merged.
TEST_F(HandheldUpload, AnAreaWithoutItsRightIsLeftAlone) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  Edit("UPDATE AdultAwards SET AwardList = '' WHERE ZELRecno = 0");
  Edit("UPDATE Varsity SET Letter = '' WHERE ZELRecno = 0");
  DBAccess.Reset();
  DBAccess.SetPassword(0, "chief");
  DBAccess.SetPassword(1, "clerk");
  DBAccess.Rights[ACCESS_ADULTS - 1][1] = 1;
  ASSERT_TRUE(DBAccess.Write());
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[1], sizeof Preferences.DataAccessPassword);
  Upload();
  EXPECT_EQ(ScoutAwards().size(), 2u);
  EXPECT_TRUE(AdultAwards().empty());
  ASSERT_TRUE(Varsity.Read(kScout));
  EXPECT_STREQ(Varsity.RequirementDate[0], "19250601");
  // What was left is still news to the next sync by a user with the right.
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
  Upload();
  EXPECT_TRUE(ScoutAwards().empty());
  ASSERT_TRUE(Varsity.Read(kScout));
  EXPECT_STREQ(Varsity.RequirementDate[0], "");
}

TEST_F(HandheldUpload, AHandheldOfAnotherVersionIsRefusedAndNothingMerged) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const CString product = GetProductName();
  struct CASE {
    const char* update;  // what the companion left in "Definition"
    std::string message;
  } cases[] = {
      {"UPDATE Definition SET Item40 = '0' WHERE ZELRecno = -2",
       "This version of " + product.str() + " is newer than the version of QV-Hikora that you are currently using. "
       "You must download and install the latest version of QV-Hikora before you will be able to sync your data.\n\n"
       "You can download a new SETUP file for the latest version at:\n\n" + BuiltinSetting("HikoraDownloadPage").str()},
      {"UPDATE Definition SET Item40 = '2' WHERE ZELRecno = -2",
       "This version of " + product.str() + " is older than the version of QV-Hikora that you are currently using. "
       "You must download and install the latest Quorvane program update before you will be able to sync your "
       "data.\n\nYou can download the latest program update from our website:\n\n" +
           BuiltinSetting("UpdatePage").str()},
      {"UPDATE Definition SET Item40 = NULL WHERE ZELRecno = -2", ""},
      {"DELETE FROM Definition WHERE ZELRecno = -2", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.update);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit(c.update);
    Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
    if (c.message.empty()) {
      EXPECT_FALSE(Upload());
      EXPECT_TRUE(RecordedMessageBoxes().empty());
      EXPECT_TRUE(ScoutAwards().empty());
    } else {
      QueueMessageBoxAnswer(IDOK);
      EXPECT_FALSE(ReadHandheldDatabase(true));
      ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
      EXPECT_EQ(RecordedMessageBoxes()[0].text.str(), c.message);
      EXPECT_EQ(RecordedMessageBoxes()[0].caption.str(), "Info");
      EXPECT_EQ(ScoutAwards().size(), 2u);
    }
  }
}

// Keys the desktop never writes reach no record read; the user hears how
// many rows were passed over, and the good rows are still merged.
TEST_F(HandheldUpload, RowsOfKeysOutsideTheRecordsArePassedOver) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("INSERT INTO ScoutAwards (ZELRecno, AwardList) VALUES (300, 'Den ChiefY'), (-5, 'Den ChiefY')");
  Edit("INSERT INTO AdultAwards (ZELRecno, AwardList) VALUES (500, 'Den ChiefY')");
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(Upload());
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text.str(),
            "2 rows of the handheld database were passed over: they name no record of this unit.");
  EXPECT_TRUE(ScoutAwards().empty());
}

// A key inside the unit's range but past the end of its record file (every
// file of this unit holds two records or fewer): each such row, in every
// table, is passed over and counted, the data stay usable and every other
// row is still merged.
TEST_F(HandheldUpload, RowsPastTheEndOfTheirRecordFileArePassedOverAndTheRestMerged) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  const std::string db = HandheldDatabasePath().str();
  int copied = 0;
  for (const char* table : {"Scouts", "Parents", "PartialMB", "MeritBadges", "Advancement", "Varsity", "Venture",
                            "SeaScout", "ScoutAwards", "Adults", "AdultAwards", "AdultTraining", "MBC"}) {
    // Record 0's row again as record 100.
    Edit(std::string("CREATE TABLE Copy AS SELECT * FROM ") + table +
         " WHERE ZELRecno = 0; UPDATE Copy SET ZELRecno = 100; INSERT INTO " + table +
         " SELECT * FROM Copy; DROP TABLE Copy");
    copied += std::stoi(SqliteQuery(db, std::string("SELECT count(*) FROM ") + table + " WHERE ZELRecno = 100;"));
  }
  ASSERT_GE(copied, 8);
  // Rows of later tables change something.
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  Edit("UPDATE MBC SET Phone3 = '555-0303' WHERE ZELRecno = 0");
  auto before = DataFiles();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(Upload());
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text.str(), std::to_string(copied) +
                                                      " rows of the handheld database were passed over: they name no "
                                                      "record of this unit.");
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_TRUE(ScoutAwards().empty());
  ASSERT_TRUE(MBCData.Read(kCounselor));
  EXPECT_STREQ(MBCData.Phone[2].Number, "555-0303");
  // Nothing else was written; no file grew.
  auto after = DataFiles();
  for (const char* changed : {"Advancement", "MBCData"}) {
    EXPECT_EQ(after[changed].size(), before[changed].size()) << changed;
    before.erase(changed);
    after.erase(changed);
  }
  EXPECT_TRUE(after == before);
  EXPECT_TRUE(ScoutIndex.Write());
}

// A table or field the upload reads, taken out of the handheld's file (with
// its description, or only from the file's tables as another tool would
// leave it): before anything is merged the upload names what is missing in
// one box, every file of the unit stays byte for byte, and no download is
// offered.
TEST_F(HandheldUpload, ATableOrFieldTheUploadReadsMissingRefusesTheWholeFile) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  // Changes in the first table merged and in the last.
  Edit("UPDATE Scouts SET Email = 'carl.baker@new.example' WHERE ZELRecno = 0");
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  Edit("UPDATE AdultAttend SET MarkerList = ''");
  const std::string path = HandheldDatabasePath().str();
  const std::string made = ReadBytes(HandheldDatabasePath());
  struct CASE {
    std::string name, sql, told;  // sql on the case's copy, attached as c
  };
  std::vector<CASE> cases;
  // Every table and field the download made but those of the version and
  // the badge list, which go only to the handheld.
  std::istringstream layout(SqliteQuery(path,
                                        "SELECT TableName, FieldName FROM ZELFields WHERE TableName NOT IN "
                                        "('Definition', 'MBlist') ORDER BY rowid"));
  std::string last;
  bool first = false;
  for (std::string line; std::getline(layout, line);) {
    const size_t bar = line.find('|');
    const std::string table = line.substr(0, bar), field = line.substr(bar + 1);
    const std::string where = "WHERE TableName = '" + table + "'";
    if (table != last) {
      cases.push_back({table, "DROP TABLE c." + table + "; DELETE FROM c.ZELFields " + where +
                                  "; DELETE FROM c.ZELIndexes " + where,
                       "Table \"" + table + "\": There is no such table."});
      cases.push_back({table + ", still described", "DROP TABLE c." + table,
                       "Table \"" + table + "\": no such table: " + table});
      // The key is indexed: only its description goes.
      cases.push_back({table + ".ZELRecno", "DELETE FROM c.ZELFields " + where + " AND FieldName = 'ZELRecno'",
                       "Table \"" + table + "\", field \"ZELRecno\": There is no such field."});
      last = table;
      first = true;
    }
    if (field == "ZELRecno") continue;
    const std::string drop = "ALTER TABLE c." + table + " DROP COLUMN \"" + field + "\"";
    cases.push_back({table + "." + field,
                     drop + "; DELETE FROM c.ZELFields " + where + " AND FieldName = '" + field + "'",
                     "Table \"" + table + "\", field \"" + field + "\": There is no such field."});
    // Read as the text of its quoted name, a field described but lacking
    // would be merged over every record: the first of each table.
    if (std::exchange(first, false))
      cases.push_back({table + "." + field + ", still described", drop,
                       "Table \"" + table + "\": no such column: " + field});
  }
  ASSERT_GT(cases.size(), 300u);
  // Each case's copy of the file, made by one run of the shell.
  const CString copies = MakeTempFolder("handheld-cases");
  std::string script;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string copy = JoinPath(copies, CString(std::to_string(i).c_str())).str();
    script += "VACUUM INTO '" + copy + "'; ATTACH '" + copy + "' AS c; " + cases[i].sql + "; DETACH c;\n";
  }
  ASSERT_EQ(SqliteQuery(path, script), "");
  const auto before = EveryEntryBelow(active);
  for (size_t i = 0; i < cases.size(); ++i) {
    const CASE& c = cases[i];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(std::rename(JoinPath(copies, CString(std::to_string(i).c_str())), HandheldDatabasePath()), 0);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    // The set's loading window of a reopening would come unexpected.
    EXPECT_FALSE(ReadHandheldDatabase(true)) << "no download offered";
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Handheld Database: Nothing was loaded from your handheld: "
                                                          "its database lacks a part the upload reads.\n\n" +
                                                          c.told});
  }
  EXPECT_TRUE(EveryEntryBelow(active) == before);
  // The whole file still merges.
  ASSERT_TRUE(WriteBytes(HandheldDatabasePath(), made));
  ClearMessageBoxes();
  Upload();
  EXPECT_TRUE(ScoutAwards().empty());
}

// A table whose key field the companion renamed fails at the first row
// that is read, in the version check before anything is merged: the walk
// ends there, the failure is told once, and no record file changes.
TEST_F(HandheldUpload, AFailureInTheMiddleOfATableEndsTheUploadAndIsToldOnce) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  Edit("ALTER TABLE Definition RENAME COLUMN ZELRecno TO Renamed");
  Edit("UPDATE ZELFields SET FieldName = 'Renamed' WHERE TableName = 'Definition' AND FieldName = 'ZELRecno'");
  const auto before = DataFiles();
  QueueMessageBoxAnswer(IDOK);
  // Nothing merged: the data set is not reopened.
  EXPECT_FALSE(ReadHandheldDatabase(true));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Handheld Database: Nothing was loaded from your handheld: its "
                                                        "database lacks a part the upload reads.\n\nTable "
                                                        "\"Definition\", field \"ZELRecno\": There is no such field."});
  EXPECT_TRUE(DataFiles() == before);
  EXPECT_EQ(ScoutAwards().size(), 2u);
}

// A database the disk damaged (one byte of a row's record: in the
// description of the fields, in a table's last row, in the file's schema)
// is told as the file the upload cannot access, with the engine's words,
// once: never as a field it lacks. Nothing the handheld changed is merged,
// and the data set is not reopened.
TEST_F(HandheldUpload, ADamagedDatabaseIsToldAsOneThatCannotBeAccessed) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const std::string path = HandheldDatabasePath().str();
  const struct {
    const char* damaged;  // the table whose last row is damaged
    std::string words;
  } cases[] = {
      {"ZELFields", "Table \"Definition\": database disk image is malformed"},
      {"ScoutAwards", "Table \"ScoutAwards\": database disk image is malformed"},
      {"sqlite_schema", "Database \"" + path + "\": database disk image is malformed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damaged);
    std::remove(path.c_str());
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
    ASSERT_TRUE(DamageLastRow(path, c.damaged));
    const auto before = DataFiles();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(ReadHandheldDatabase(true));
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to access database.\n\n" + c.words});
    EXPECT_TRUE(DataFiles() == before);
    EXPECT_EQ(ScoutAwards().size(), 2u);
  }
}

// A database damaged in any one of its tables (8 bytes of 0xFF over the
// header of the table's root page, or the last row's record, as a bad sector
// leaves them) is refused whole, wherever that table comes in the merge: the
// failure told once with the engine's words, nothing the handheld changed in
// the tables before it taken in, every file of the data set as it was, and
// neither the advancement check nor the reopening of the set after it.
TEST_F(HandheldUpload, ADatabaseDamagedInAnyTableIsRefusedBeforeAnythingIsMerged) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* table;
    bool (*damage)(const std::string& file, const std::string& table);
  };
  std::vector<CASE> cases;
  for (const char* table : {"Definition", "MBlist", "Scouts", "Parents", "MeritBadges", "PartialMB", "Advancement",
                            "Varsity", "Venture", "SeaScout", "ScoutAwards", "Adults", "AdultAwards",
                            "AdultTraining", "MBC", "Activities", "ScoutAttend", "AdultAttend"})
    cases.push_back({table, DamageRootPage});
  for (const char* table : {"AdultTraining", "Activities", "AdultAttend"}) cases.push_back({table, DamageLastRow});
  const std::string path = HandheldDatabasePath().str();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  // Changes in the first tables merged and in the last.
  Edit("UPDATE Scouts SET Email = 'carl.baker@new.example' WHERE ZELRecno = 0; "
       "UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0; UPDATE Activities SET Location = 'Camp Lake'");
  const std::string edited = ReadBytes(path.c_str());
  // Nothing is merged, so each case starts from the same data set.
  const auto before = EveryEntryBelow(active);
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.table) + (c.damage == DamageRootPage ? ", root page" : ", last row"));
    ASSERT_TRUE(WriteBytes(path.c_str(), edited));
    ASSERT_TRUE(c.damage(path, c.table));
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    // The set's loading window of a reopening would come unexpected.
    EXPECT_FALSE(ReadHandheldDatabase(true));
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to access database.\n\nTable \"" +
                                                          std::string(c.table) +
                                                          "\": database disk image is malformed"});
    EXPECT_TRUE(EveryEntryBelow(active) == before);
  }
}

// The handheld's database is paged in by the database library, never read
// whole: one far larger than memory (sparse) is refused at its first page
// when it holds no database, and read as the database it holds otherwise.
TEST_F(HandheldUpload, ADatabaseFileFarLargerThanMemoryIsReadOnlyAsFarAsItsPages) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const std::string path = HandheldDatabasePath().str();
  ASSERT_TRUE(CreateFolder(PathFolder(path.c_str())));
  const auto before = DataFiles();
  ASSERT_TRUE(MakeSparseFile(path.c_str(), kTebibyte));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ReadHandheldDatabase(true));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to access database."});
  EXPECT_TRUE(DataFiles() == before);
  ClearMessageBoxes();
  std::remove(path.c_str());

  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kTebibyte)), 0);
  // The cleared award list comes in as from any database, and the copy kept
  // of it holds its pages only.
  Upload();
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_TRUE(ScoutAwards().empty());
  EXPECT_LT(std::filesystem::file_size(CopyOf(HandheldDatabasePath()).str()), uintmax_t{16} << 20);
  std::remove(path.c_str());
}

TEST_F(HandheldUpload, AMissingDatabaseIsTold) {
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ReadHandheldDatabase(true));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text.str(), "Unable to locate handheld database.");
  ClearMessageBoxes();
  EXPECT_FALSE(ReadHandheldDatabase(false));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

}  // namespace
