#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"
#include "tests/support/sqlite_peer.h"
#include "tests/support/test_support.h"

namespace {

// A key and two texts of 5 and 255 characters, a memo of 300 and a number,
// made as the handheld's tables are.
void MakeTable(CDaoDatabase& db, const char* name) {
  CDaoTableDef table(&db);
  table.Create(name);
  auto field = [&](const char* fieldName, short type, int size) {
    CDaoFieldInfo info;
    info.m_strName = fieldName;
    info.m_nType = type;
    info.m_lSize = size;
    info.m_lAttributes = dbVariableField | dbUpdatableField;
    info.m_bAllowZeroLength = type != dbLong;
    table.CreateField(info);
  };
  field("ZELRecno", dbLong, 4);
  CDaoIndexFieldInfo key;
  key.m_strName = "ZELRecno";
  CDaoIndexInfo index;
  index.m_strName = "ZELRecno";
  index.m_pFieldInfos = &key;
  index.m_nFields = 1;
  index.m_bPrimary = index.m_bUnique = true;
  table.CreateIndex(index);
  field("Short", dbText, 5);
  field("Badge1Startdate", dbText, 255);
  field("Notes", dbMemo, 300);
  field("Count", dbLong, 4);
  table.Append();
  table.Close();
}

CString NewDatabase(const char* name, const std::function<void(CDaoDatabase&)>& fill) {
  CString path = JoinPath(MakeTempFolder(name), "handheld.qv4");
  CDaoDatabase db;
  EXPECT_TRUE(db.Create(path));
  MakeTable(db, "MBlist");
  fill(db);
  db.Close();
  return path;
}

struct EngineRule {
  const char* name;
  std::function<void(CDaoDatabase&)> write;
  const char* error;  // the kept error, empty for none
  const char* query;  // what sqlite3 then finds
  const char* found;
};

void AddRow(CDaoDatabase& db, int key, const std::function<void(CDaoRecordset&)>& set) {
  CDaoRecordset rows(&db);
  rows.Open(dbOpenTable, "MBList");
  rows.AddNew();
  rows.SetFieldValue("ZELRecno", COleVariant(key));
  set(rows);
  rows.Update();
}

TEST(DaoEngine, RulesAsTheOtherReaderSeesThem) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const EngineRule rules[] = {
      {"text longer than its width",
       [](CDaoDatabase& db) {
         AddRow(db, 1, [](CDaoRecordset& r) { r.SetFieldValue("Badge1Startdate", CString('x', 256)); });
         AddRow(db, 2, [](CDaoRecordset& r) { r.SetFieldValue("Short", "12345"); });
       },
       "Table \"MBlist\", field \"Badge1Startdate\": A text of 256 characters is longer than the field's 255.",
       "SELECT count(*) FROM MBlist", "0\n"},
      {"unset has no value, empty is a value",
       [](CDaoDatabase& db) { AddRow(db, 7, [](CDaoRecordset& r) { r.SetFieldValue("Short", ""); }); }, "",
       "SELECT ZELRecno, quote(Short), quote(Badge1Startdate), quote(Count) FROM MBlist", "7|''|NULL|NULL\n"},
      {"names without case",
       [](CDaoDatabase& db) {
         AddRow(db, 3, [](CDaoRecordset& r) {
           r.SetFieldValue("badge1STARTDATE", "07/04/26");
           r.SetFieldValue("count", COleVariant(-42));
         });
       },
       "", "SELECT Badge1Startdate, Count FROM MBlist", "07/04/26|-42\n"},
      {"a repeated key",
       [](CDaoDatabase& db) {
         AddRow(db, 9, [](CDaoRecordset&) {});
         AddRow(db, 9, [](CDaoRecordset&) {});
       },
       "Table \"MBlist\", field \"ZELRecno\": The key 9 is in the table already.", "SELECT ZELRecno FROM MBlist",
       "9\n"},
      {"a row without key",
       [](CDaoDatabase& db) {
         CDaoRecordset rows(&db);
         rows.Open(dbOpenTable, "MBlist");
         rows.AddNew();
         rows.Update();
       },
       "Table \"MBlist\", field \"ZELRecno\": The row has no key.", "SELECT count(*) FROM MBlist", "0\n"},
      {"Windows-1252 outside, UTF-8 inside",
       [](CDaoDatabase& db) {
         AddRow(db, 4, [](CDaoRecordset& r) { r.SetFieldValue("Notes", "caf\xe9 \xae"); });
       },
       "", "SELECT hex(Notes) FROM MBlist", "636166C3A920C2AE\n"},
      {"a field the table lacks",
       [](CDaoDatabase& db) { AddRow(db, 5, [](CDaoRecordset& r) { r.SetFieldValue("Nothing", "x"); }); },
       "Table \"MBlist\", field \"Nothing\": There is no such field.", "SELECT count(*) FROM MBlist", "0\n"},
      {"a text for a number",
       [](CDaoDatabase& db) { AddRow(db, 6, [](CDaoRecordset& r) { r.SetFieldValue("Count", "12"); }); },
       "Table \"MBlist\", field \"Count\": A number field cannot hold a text.", "SELECT count(*) FROM MBlist",
       "0\n"},
      {"a table the file lacks",
       [](CDaoDatabase& db) {
         CDaoRecordset rows(&db);
         EXPECT_FALSE(rows.Open(dbOpenTable, "Scouts\"; DROP TABLE MBlist; --"));
       },
       "Table \"Scouts\"; DROP TABLE MBlist; --\": There is no such table.", "SELECT count(*) FROM MBlist", "0\n"},
  };
  for (const EngineRule& rule : rules) {
    SCOPED_TRACE(rule.name);
    CString error;
    CString path = NewDatabase(rule.name, [&](CDaoDatabase& db) {
      rule.write(db);
      error = db.ErrorText();
      // After an error every operation does nothing.
      if (db.Failed()) {
        CDaoRecordset rows(&db);
        EXPECT_FALSE(rows.Open(dbOpenTable, "MBlist"));
        EXPECT_EQ(db.ErrorText(), error);
      }
    });
    EXPECT_EQ(error.str(), rule.error);
    EXPECT_EQ(SqliteQuery(path.str(), rule.query), rule.found);
  }
}

TEST(DaoEngine, FieldsAreDescribedInTheFile) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  CString path = NewDatabase("described", [](CDaoDatabase&) {});
  EXPECT_EQ(SqliteQuery(path.str(), "SELECT FieldName, Type, Size, Attributes FROM ZELFields WHERE TableName = 'MBlist' "
                                    "ORDER BY Position"),
            "ZELRecno|4|4|34\nShort|10|5|34\nBadge1Startdate|10|255|34\nNotes|12|300|34\nCount|4|4|34\n");
  EXPECT_EQ(SqliteQuery(path.str(), "SELECT IndexName, FieldName, IsPrimary, IsUnique FROM ZELIndexes"),
            "ZELRecno|ZELRecno|1|1\n");
  EXPECT_EQ(SqliteQuery(path.str(), "SELECT name FROM pragma_index_list('MBlist') WHERE \"unique\" = 1"),
            "MBlist.ZELRecno\n");

  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  EXPECT_EQ(db.TableName("MBLIST").str(), "MBlist");
  std::vector<DaoFieldDescription> fields = db.Fields("MBlist");
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[3].name.str(), "Notes");
  EXPECT_EQ(fields[3].type, dbMemo);
}

TEST(DaoRecordset, RowsComeBackInTheOrderTheyWereAdded) {
  CString path = NewDatabase("order", [](CDaoDatabase& db) {
    for (int key : {5, -1, 3, 250})
      AddRow(db, key, [&](CDaoRecordset& r) {
        if (key == 3) r.SetFieldValue("Short", "three");
      });
  });
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "mblist"));
  EXPECT_FALSE(rows.IsBOF());
  std::vector<int> keys;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    keys.push_back(rows.GetFieldValue("ZELRecno").lVal);
    COleVariant shortText = rows.GetFieldValue("SHORT");
    if (keys.back() == 3) {
      EXPECT_EQ(shortText.vt, VT_BSTR);
      EXPECT_EQ(shortText.strVal.str(), "three");
    } else {
      EXPECT_EQ(shortText.vt, VT_NULL);
    }
  }
  EXPECT_EQ(keys, (std::vector<int>{5, -1, 3, 250}));
  EXPECT_FALSE(db.Failed()) << db.ErrorText().str();
}

// A failure in the middle of a walk (a field the table lacks) ends it: the
// walk leaves the row it was on instead of visiting it for ever, and the
// first failure is the one kept.
TEST(DaoRecordset, AWalkEndsAtTheFirstFailure) {
  CString path = NewDatabase("failed-walk", [](CDaoDatabase& db) {
    for (int key : {1, 2, 3}) AddRow(db, key, [](CDaoRecordset&) {});
  });
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "MBlist"));
  std::vector<int> keys;
  int steps = 0;
  for (rows.MoveFirst(); !rows.IsEOF() && steps < 10; rows.MoveNext(), ++steps) {
    keys.push_back(rows.GetFieldValue("ZELRecno").lVal);
    if (keys.size() == 2) rows.GetFieldValue("Missing");
  }
  EXPECT_EQ(keys, (std::vector<int>{1, 2}));
  EXPECT_TRUE(rows.IsEOF());
  EXPECT_FALSE(rows.MoveFirst());
  EXPECT_TRUE(rows.IsEOF());
  EXPECT_EQ(db.ErrorText().str(), "Table \"MBlist\", field \"Missing\": There is no such field.");
}

TEST(DaoRecordset, AnEmptyTableIsAtItsBeginningAndEnd) {
  CString path = NewDatabase("empty", [](CDaoDatabase&) {});
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "MBlist"));
  EXPECT_TRUE(rows.IsBOF());
  EXPECT_TRUE(rows.IsEOF());
}

TEST(DaoRecordset, ReadsWhatTheOtherWriterAdded) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  CString path = NewDatabase("companion", [](CDaoDatabase&) {});
  SqliteQuery(path.str(), "INSERT INTO MBlist (ZELRecno, Notes, Count) VALUES (12, 'na\xc3\xafve', 3)");
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "MBlist"));
  ASSERT_FALSE(rows.IsEOF());
  EXPECT_EQ(rows.GetFieldValue("Notes").strVal.str(), "na\xefve");
  EXPECT_EQ(rows.GetFieldValue("Count").lVal, 3);
}

TEST(DaoDatabase, TheFileIsOwnerOnlyAndNeverMadeTwice) {
  CString folder = MakeTempFolder("create");
  CString path = JoinPath(folder, "handheld.qv4");
  {
    CDaoDatabase db;
    ASSERT_TRUE(db.Create(path));
  }
  struct stat info {};
  ASSERT_EQ(stat(path, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  CDaoDatabase again;
  EXPECT_FALSE(again.Create(path));
  EXPECT_NE(again.ErrorText().Find("The file already exists."), -1);

  // A link planted where the file goes is refused, and its target left alone.
  CString target = JoinPath(folder, "elsewhere.txt");
  ASSERT_TRUE(WriteBytes(target, "mine"));
  CString planted = JoinPath(folder, "planted.qv4");
  ASSERT_EQ(symlink(target, planted), 0);
  CDaoDatabase linked;
  EXPECT_FALSE(linked.Create(planted));
  EXPECT_EQ(ReadBytes(target), "mine");
}

// A copy holds the database's pages and nothing the file grew past them,
// replaces an older copy whole, is private and never written through a link
// left in its work file's place.
TEST(DaoDatabase, ACopyHoldsTheDatabaseAloneAndReplacesTheOldOneWhole) {
  CString path = NewDatabase("copied", [](CDaoDatabase& db) {
    for (int key : {7, 3}) AddRow(db, key, [](CDaoRecordset&) {});
  });
  ASSERT_EQ(::truncate(path, off_t{64} << 20), 0);
  const CString copy = path + ".sent";
  ASSERT_TRUE(WriteBytes(copy, "the older copy"));
  const CString target = JoinPath(PathFolder(path), "elsewhere.txt");
  ASSERT_TRUE(WriteBytes(target, "mine"));
  ASSERT_EQ(symlink(target, ReplacementTempPath(copy)), 0);
  {
    CDaoDatabase db;
    ASSERT_TRUE(db.Open(path, false, true));
    ASSERT_TRUE(db.SaveCopy(copy)) << db.ErrorText().str();
    EXPECT_FALSE(db.SaveCopy(JoinPath(PathFolder(path), "no-such-folder/handheld.qv4.sent")));
  }
  EXPECT_EQ(ReadBytes(target), "mine");
  EXPECT_FALSE(FileExists(ReplacementTempPath(copy)));
  struct stat info {};
  ASSERT_EQ(stat(copy, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_LT(info.st_size, 1 << 20);
  CDaoDatabase kept;
  ASSERT_TRUE(kept.Open(copy, false, true));
  CDaoRecordset rows(&kept);
  ASSERT_TRUE(rows.Open(dbOpenTable, "MBList"));
  std::vector<int> keys;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) keys.push_back(rows.GetFieldValue("ZELRecno").lVal);
  EXPECT_EQ(keys, (std::vector<int>{7, 3}));
}

// No database at all, or another program's, is not a handheld database;
// nothing calls it damaged.
TEST(DaoDatabase, AFileOfAnotherKindIsNotOpened) {
  CString path = JoinPath(MakeTempFolder("foreign"), "handheld.qv4");
  ASSERT_TRUE(WriteBytes(path, "not a database at all"));
  CDaoDatabase db;
  EXPECT_FALSE(db.Open(path));
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(db.ErrorText().str(), "Database \"" + path.str() + "\": The file is not a handheld database.");
  EXPECT_FALSE(db.Damaged());
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  std::remove(path);
  ASSERT_EQ(SqliteQuery(path.str(), "CREATE TABLE Other (x)"), "");
  CDaoDatabase other;
  EXPECT_FALSE(other.Open(path));
  EXPECT_EQ(other.ErrorText().str(), "Database \"" + path.str() + "\": The file is not a handheld database.");
  EXPECT_FALSE(other.Damaged());
}

// A file the engine finds malformed where a read comes to it (one byte of
// a row's record damaged, in the description of the fields, in a table or
// in the file's own schema) fails as damaged with the engine's words: never
// as a short list of fields or tables ("There is no such field.") nor as a
// walk that ended.
TEST(DaoDatabase, ADamagedFileFailsInTheEnginesWordsNotAsAShortList) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  constexpr const char* kMalformed = "database disk image is malformed";
  const struct {
    const char* name;
    const char* damaged;  // the table whose last row is damaged
    std::function<void(CDaoDatabase&)> read;
    std::string error;
  } cases[] = {
      {"the fields of a table", "ZELFields",
       [](CDaoDatabase& db) {
         CDaoRecordset rows(&db);
         EXPECT_FALSE(rows.Open(dbOpenTable, "MBlist"));
       },
       std::string("Table \"MBlist\": ") + kMalformed},
      {"a table looked for", "ZELFields",
       [](CDaoDatabase& db) {
         CDaoTableDef table(&db);
         EXPECT_FALSE(table.Create("Third"));
       },
       std::string("Table \"Third\": ") + kMalformed},
      {"a walk over the rows", "MBlist",
       [](CDaoDatabase& db) {
         CDaoRecordset rows(&db);
         ASSERT_TRUE(rows.Open(dbOpenTable, "MBlist"));
         int visited = 0;
         for (; !rows.IsEOF() && visited < 10; rows.MoveNext()) ++visited;
         EXPECT_EQ(visited, 2);
       },
       std::string("Table \"MBlist\": ") + kMalformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CString path = NewDatabase("damaged", [](CDaoDatabase& db) {
      for (int key : {1, 2, 3}) AddRow(db, key, [](CDaoRecordset&) {});
      MakeTable(db, "Second");
    });
    ASSERT_TRUE(DamageLastRow(path.str(), c.damaged));
    CDaoDatabase db;
    ASSERT_TRUE(db.Open(path)) << db.ErrorText().str();
    c.read(db);
    EXPECT_EQ(db.ErrorText().str(), c.error);
    EXPECT_TRUE(db.Damaged());
  }
  // The schema itself: the file does not open.
  const CString path = NewDatabase("damaged-schema", [](CDaoDatabase& db) { MakeTable(db, "Second"); });
  ASSERT_TRUE(DamageLastRow(path.str(), "sqlite_schema"));
  CDaoDatabase db;
  EXPECT_FALSE(db.Open(path));
  EXPECT_FALSE(db.IsOpen());
  EXPECT_TRUE(db.Damaged());
  EXPECT_NE(db.ErrorText().Find("malformed"), -1) << db.ErrorText().str();
}

// Reading every table finds the damage of any (8 bytes of 0xFF over a
// table's root page, a row's record) and names its table, also past a table
// the file describes but lacks, which it leaves to the recordset opening it.
TEST(DaoDatabase, ReadingEveryTableFindsTheDamageOfAnyAndPassesOverAMissingOne) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  constexpr const char* kMalformed = "database disk image is malformed";
  const struct {
    const char* name;
    bool (*damage)(const std::string& file, const std::string& table);
    const char* damaged;
  } cases[] = {
      {"sound", nullptr, ""},
      {"the first table's root page", DamageRootPage, "MBlist"},
      {"the first table's last row", DamageLastRow, "MBlist"},
      {"the last table's root page", DamageRootPage, "Third"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CString path = NewDatabase("read-every-table", [](CDaoDatabase& db) {
      for (int key : {1, 2, 3}) AddRow(db, key, [](CDaoRecordset& rows) { rows.SetFieldValue("Notes", "a memo"); });
      MakeTable(db, "Second");
      MakeTable(db, "Third");
    });
    ASSERT_EQ(SqliteQuery(path.str(), "DROP TABLE Second"), "");
    if (c.damage) {
      ASSERT_TRUE(c.damage(path.str(), c.damaged));
    }
    CDaoDatabase db;
    ASSERT_TRUE(db.Open(path)) << db.ErrorText().str();
    EXPECT_EQ(db.ReadEveryTable(), !c.damage);
    EXPECT_EQ(db.ErrorText().str(), c.damage ? "Table \"" + std::string(c.damaged) + "\": " + kMalformed : "");
    EXPECT_EQ(db.Damaged(), c.damage != nullptr);
    if (c.damage) continue;
    CDaoRecordset rows(&db);
    EXPECT_FALSE(rows.Open(dbOpenTable, "Second"));
    EXPECT_EQ(db.ErrorText().str(), "Table \"Second\": no such table: Second");
    EXPECT_FALSE(db.Damaged());
  }
}

// What a reader relies on is looked for before a row is read: a table or
// field the file lacks, or describes but lacks, fails the whole read and is
// named; a field described but lacking never reads as the text of its name.
TEST(DaoDatabase, ReadingEveryTableRefusesATableOrFieldAReaderReliesOn) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const std::vector<DaoTableFields> needed = {{"MBlist", {"ZELRecno", "Notes"}}, {"Second", {"ZELRecno"}}};
  const struct {
    const char* name;
    const char* sql;  // on the sound file
    std::string told;
  } cases[] = {
      {"sound", "", ""},
      {"a table not relied on, described but lacking", "DROP TABLE Third;", ""},
      {"a table gone", "DROP TABLE Second; DELETE FROM ZELFields WHERE TableName = 'Second';",
       "Table \"Second\": There is no such table."},
      {"a table described but lacking", "DROP TABLE Second;", "Table \"Second\": no such table: Second"},
      {"a field gone",
       "ALTER TABLE MBlist DROP COLUMN Notes; DELETE FROM ZELFields WHERE TableName = 'MBlist' AND FieldName = "
       "'Notes';",
       "Table \"MBlist\", field \"Notes\": There is no such field."},
      {"a field described but lacking", "ALTER TABLE MBlist DROP COLUMN Notes;",
       "Table \"MBlist\": no such column: Notes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CString path = NewDatabase("read-needed", [](CDaoDatabase& db) {
      AddRow(db, 1, [](CDaoRecordset& rows) { rows.SetFieldValue("Notes", "a memo"); });
      MakeTable(db, "Second");
      MakeTable(db, "Third");
    });
    if (*c.sql) {
      ASSERT_EQ(SqliteQuery(path.str(), c.sql), "");
    }
    CDaoDatabase db;
    ASSERT_TRUE(db.Open(path)) << db.ErrorText().str();
    EXPECT_EQ(db.ReadEveryTable(needed), c.told.empty());
    EXPECT_EQ(db.ErrorText().str(), c.told);
    EXPECT_FALSE(db.Damaged());
  }
  // A recordset on a field described but lacking fails too.
  const CString path = NewDatabase("read-lacking", [](CDaoDatabase& db) {
    AddRow(db, 1, [](CDaoRecordset& rows) { rows.SetFieldValue("Notes", "a memo"); });
  });
  ASSERT_EQ(SqliteQuery(path.str(), "ALTER TABLE MBlist DROP COLUMN Notes;"), "");
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  EXPECT_FALSE(rows.Open(dbOpenTable, "MBlist"));
  EXPECT_EQ(db.ErrorText().str(), "Table \"MBlist\": no such column: Notes");
}

}  // namespace

namespace {

bool SqliteMapped() { return ReadBytes("/proc/self/maps").find("libsqlite3") != std::string::npos; }

// The engine is loaded with the first database opened: a program that never
// exchanges with the handheld does not map it. A process of its own, so no
// earlier test has loaded it.
TEST(DaoEngine, IsLoadedWithTheFirstDatabaseOnly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool before = SqliteMapped();
        CDaoDatabase db;
        const bool created = db.Create(JoinPath(MakeTempFolder("engine"), "handheld.qv4"));
        db.Close();
        std::exit(!before && created && SqliteMapped() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
