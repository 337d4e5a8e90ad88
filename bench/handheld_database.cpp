// Writing the handheld database: about 10,500 rows of the handheld's shape
// through our database classes, beside the same rows written by SQLite's own
// interface (prepared statements, one transaction) into the same tables.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/peer_table.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/frame/program_parts.h"

namespace {

// Derives one set of rows from the real schema and writes it twice, once through the DAO classes
// and once through raw SQLite calls. Tables builds the rows on first use and both benchmarks loop
// over them, so field order, types and texts are the same on each side. Every iteration deletes
// its file and starts from an empty database. The reporter then finds both results by their
// registered names and prints the ratio of their times.
CBenchFolder Folder("handheld");

// Rows per table as a full unit's download writes them.
const struct {
  // The names must match tables that CreateHandheldSchema makes, since Shape asks the database for
  // their fields. The counts add up to 10,373 rows.
  const char* table;
  int rows;
} kShape[] = {{"Definition", 30},   {"MBlist", 140},     {"Scouts", 250},      {"Parents", 200},
              {"MeritBadges", 250}, {"PartialMB", 250},  {"Advancement", 250}, {"Varsity", 250},
              {"Venture", 250},     {"SeaScout", 250},   {"ScoutAwards", 251}, {"Adults", 500},
              {"AdultAwards", 501}, {"AdultTraining", 501}, {"MBC", 500},      {"Activities", 2000},
              {"ScoutAttend", 2000}, {"AdultAttend", 2000}};

// One table's fields and the value each row puts in them: numbers for number
// fields, texts filling a fifth of a memo or most of a short text.
struct TableRows {
  std::string name;
  int rows = 0;
  std::vector<DaoFieldDescription> fields;
  // Runs parallel to fields: texts[f] belongs to fields[f], and a number field holds an empty text
  // to keep the indexes in step.
  std::vector<std::string> texts;
};

// Creates a scratch database only to read back each table's fields, so a change of schema reaches
// both benchmarks without an edit here.
std::vector<TableRows> Shape() {
  std::string path = Folder.Path() + "/shape.qv4";
  std::remove(path.c_str());
  CDaoDatabase db;
  db.Create(path.c_str());
  CreateHandheldSchema(db);
  std::vector<TableRows> tables;
  for (const auto& shaped : kShape) {
    TableRows table{shaped.table, shaped.rows, db.Fields(shaped.table), {}};
    for (const DaoFieldDescription& field : table.fields) {
      // A memo of size 1000 gets 200 characters and a text of size 40 gets 30. The length also
      // picks the fill letter: 30 % 26 is 4, so that text is all 'e'.
      int length = field.type == dbLong ? 0 : field.type == dbMemo ? field.size / 5 : field.size * 3 / 4;
      table.texts.push_back(std::string(static_cast<size_t>(length), 'a' + static_cast<char>(length % 26)));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

// Kept for the life of the process, which the SQLite side relies on: it binds pointers into these
// texts without copying them.
const std::vector<TableRows>& Tables() {
  static const std::vector<TableRows> tables = Shape();
  return tables;
}

int64_t RowCount() {
  int64_t rows = 0;
  for (const TableRows& table : Tables()) rows += table.rows;
  return rows;
}

void BM_OurClasses(benchmark::State& state) {
  std::string path = Folder.Path() + "/ours.qv4";
  for (auto _ : state) {
    std::remove(path.c_str());
    CDaoDatabase db;
    db.Create(path.c_str());
    CreateHandheldSchema(db);
    for (const TableRows& table : Tables()) {
      // Lives for one table, so each recordset is gone before the next opens and before the
      // database closes.
      CDaoRecordset rows(&db);
      rows.Open(dbOpenTable, table.name.c_str());
      for (int row = 0; row < table.rows; ++row) {
        rows.AddNew();
        rows.SetFieldValue("ZELRecno", COleVariant(row));
        // Starts at 1 because field 0 is taken to be ZELRecno, already set by name above.
        for (size_t f = 1; f < table.fields.size(); ++f) {
          const DaoFieldDescription& field = table.fields[f];
          if (field.type == dbLong)
            rows.SetFieldValue(field.name, COleVariant(row));
          else
            rows.SetFieldValue(field.name, table.texts[f].c_str());
        }
        rows.Update();
      }
    }
    db.Close();
    // Failure is looked at once per iteration, after Close, and not row by row.
    if (db.Failed()) state.SkipWithError(db.ErrorText().GetString());
  }
  state.counters["rows"] = static_cast<double>(RowCount());
}

// Quoting is needed for the index names, which contain a dot. The name itself must hold no double
// quote, as none is doubled here.
std::string Quote(const std::string& name) { return "\"" + name + "\""; }

void BM_SqliteDirect(benchmark::State& state) {
  std::string path = Folder.Path() + "/peer.qv4";
  for (auto _ : state) {
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // One transaction spans the tables and all their rows; without it SQLite would commit every
    // insert by itself.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const TableRows& table : Tables()) {
      std::string columns, values;
      for (size_t f = 0; f < table.fields.size(); ++f) {
        const DaoFieldDescription& field = table.fields[f];
        columns += (f ? ", " : "") + Quote(field.name.str()) + (field.type == dbLong ? " INTEGER" : " TEXT");
        values += (f ? ", ?" : "?");
      }
      // The unique index exists before the first row, so its upkeep is part of each insert. Row
      // numbers from 0 upwards keep ZELRecno unique within a table.
      std::string create = "CREATE TABLE " + Quote(table.name) + " (" + columns + "); CREATE UNIQUE INDEX " +
                           Quote(table.name + ".ZELRecno") + " ON " + Quote(table.name) + " (ZELRecno)";
      sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
      std::string insert = "INSERT INTO " + Quote(table.name) + " VALUES (" + values + ")";
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr);
      for (int row = 0; row < table.rows; ++row) {
        for (size_t f = 0; f < table.fields.size(); ++f) {
          // SQLite counts bound parameters from 1, the field list from 0.
          int column = static_cast<int>(f) + 1;
          if (table.fields[f].type == dbLong)
            sqlite3_bind_int(statement, column, row);
          else
            sqlite3_bind_text(statement, column, table.texts[f].data(), static_cast<int>(table.texts[f].size()),
                              SQLITE_STATIC);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A statement must be reset before it can be bound again. Old bindings survive the reset,
        // but each row overwrites every one.
        sqlite3_reset(statement);
      }
      // Finalized for each table, since sqlite3_close refuses to close a connection that still has
      // open statements.
      sqlite3_finalize(statement);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  state.counters["rows"] = static_cast<double>(RowCount());
}

class HandheldReporter : public CPeerTableReporter {
 protected:
  void PrintTable() override {
    const Result* ours = Find("OurClasses");
    const Result* peer = Find("SqliteDirect");
    // Prints nothing if either result is not found. Times of 30 ms and 20 ms would print 1.50.
    if (ours && peer)
      std::printf("\n%.0f rows, our classes / SQLite's interface: %.2f (goal at most 1.5)\n",
                  ours->counters.at("rows"), ours->time / peer->time);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
  benchmark::Initialize(&argc, argv);
  // The names given here are the ones HandheldReporter looks up, so they must change together.
  benchmark::RegisterBenchmark("OurClasses", BM_OurClasses)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SqliteDirect", BM_SqliteDirect)->Unit(benchmark::kMillisecond);
  HandheldReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
