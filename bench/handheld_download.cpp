// The download of the full unit's sample into the handheld database, beside
// its floor: the same record reads and the same rows inserted through
// SQLite's own interface (prepared statements, one transaction) into the same
// tables. The sample's 2,000 activities are dated within a year of today so
// that every one of them goes, as in a unit that uses the widest window
// (about 10,500 rows). The two run in turns; `download_over_floor` is the
// download's best processor time over the floor's; it must stay at most 2.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "platform/dao.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int kDays = 365;

// The sample with its activities spread over today plus or minus a year, in
// their order.
const CSampleUnitFolder& Unit() {
  static const CSampleUnitFolder unit("handheld-download", "Advancement.qv4");
  static const bool dated = [] {
    // The handheld folder goes beside the sample too.
    std::strcpy(FileDir[0], FileDir[1]);
    const CString first = CDate.SubtractTime(GetTodaysDate(false), 0, kDays);
    for (int p = 1; p <= Activity.Listed(); ++p)
      CopyText(Activity.Date[Activity.Order[p]], CDate.AddTime(first, 0, (p - 1) * 2 * kDays / Activity.Listed()));
    Preferences.HandheldDays = kDays;
    return Activity.Write();
  }();
  if (!dated) std::fprintf(stderr, "the activities could not be dated anew\n");
  return unit;
}

// What the download reads, in its order.
bool ReadWhatTheDownloadReads() {
  bool ok = true;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    ok = ScoutData.Read(slot) && ok;
    if (ScoutData.FamilyRecord >= 0) ok = ParentData.Read(ScoutData.FamilyRecord) && ok;
    ok = Advancement.Read(slot) && Varsity.Read(slot) && Venture.Read(slot) && SeaScout.Read(slot) && ok;
  }
  // The course catalogue reads every adult once before the rows do.
  for (int pass = 0; pass < 2; ++pass)
    for (int p = 1; p <= AdultIndex.Listed(); ++p) ok = AdultData.Read(AdultIndex.Order[p]) && ok;
  for (int p = 1; p <= MBCIndex.Listed(); ++p) ok = MBCData.Read(MBCIndex.Order[p]) && ok;
  for (int p = 1; p <= Activity.Listed(); ++p) ok = Attend.Read(Activity.Order[p]) && ok;
  return ok;
}

// One table of a finished download: its fields and its rows' values.
struct VALUE {
  int type = SQLITE_NULL;
  sqlite3_int64 number = 0;
  std::string text;
};
struct TABLE {
  std::string name;
  std::vector<std::string> fields;
  std::vector<std::vector<VALUE>> rows;
};

std::string Quote(const std::string& name) { return "\"" + name + "\""; }

// The rows the download wrote, read back once for the floor to insert.
const std::vector<TABLE>& Rows() {
  static const std::vector<TABLE> tables = [] {
    std::vector<TABLE> read;
    CDaoDatabase dao;
    dao.Open(HandheldDatabasePath());
    sqlite3* db = nullptr;
    sqlite3_open_v2(HandheldDatabasePath(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* name : {"Definition", "MBlist", "Scouts", "Parents", "MeritBadges", "PartialMB", "Advancement",
                             "Varsity", "Venture", "SeaScout", "ScoutAwards", "Adults", "AdultAwards",
                             "AdultTraining", "MBC", "Activities", "ScoutAttend", "AdultAttend"}) {
      TABLE table{name, {}, {}};
      for (const DaoFieldDescription& field : dao.Fields(name)) table.fields.push_back(field.name.str());
      sqlite3_stmt* select = nullptr;
      sqlite3_prepare_v2(db, ("SELECT * FROM " + Quote(name) + " ORDER BY rowid").c_str(), -1, &select, nullptr);
      while (sqlite3_step(select) == SQLITE_ROW) {
        std::vector<VALUE> row(table.fields.size());
        for (size_t f = 0; f < row.size(); ++f) {
          const int column = static_cast<int>(f);
          row[f].type = sqlite3_column_type(select, column);
          if (row[f].type == SQLITE_INTEGER) row[f].number = sqlite3_column_int64(select, column);
          if (row[f].type == SQLITE_TEXT)
            row[f].text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, column)),
                               static_cast<size_t>(sqlite3_column_bytes(select, column)));
        }
        table.rows.push_back(std::move(row));
      }
      sqlite3_finalize(select);
      read.push_back(std::move(table));
    }
    sqlite3_close(db);
    return read;
  }();
  return tables;
}

// Processor time, steadier than the clock on a shared machine.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool Download() { return WriteHandheldDatabase(false); }

// The floor: the download's reads, then its rows inserted through SQLite.
bool ReadAndInsertDirectly() {
  const bool read = ReadWhatTheDownloadReads();
  const std::string path = PathFolder(HandheldDatabasePath()).str() + "/peer.qv4";
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  bool inserted = true;
  for (const TABLE& table : Rows()) {
    std::string columns, values;
    for (size_t f = 0; f < table.fields.size(); ++f) {
      columns += (f ? ", " : "") + Quote(table.fields[f]);
      values += f ? ", ?" : "?";
    }
    const std::string create = "CREATE TABLE " + Quote(table.name) + " (" + columns + "); CREATE UNIQUE INDEX " +
                               Quote(table.name + ".ZELRecno") + " ON " + Quote(table.name) + " (ZELRecno)";
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, ("INSERT INTO " + Quote(table.name) + " VALUES (" + values + ")").c_str(), -1, &insert,
                       nullptr);
    for (const std::vector<VALUE>& row : table.rows) {
      for (size_t f = 0; f < row.size(); ++f) {
        const int column = static_cast<int>(f) + 1;
        if (row[f].type == SQLITE_INTEGER)
          sqlite3_bind_int64(insert, column, row[f].number);
        else if (row[f].type == SQLITE_TEXT)
          sqlite3_bind_text(insert, column, row[f].text.data(), static_cast<int>(row[f].text.size()), SQLITE_STATIC);
        else
          sqlite3_bind_null(insert, column);
      }
      inserted = sqlite3_step(insert) == SQLITE_DONE && inserted;
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return read && inserted;
}

// The two alternate, so that the machine's load falls on both alike; the best
// processor time of each counts.
void BM_DownloadOverFloor(benchmark::State& state) {
  Unit();
  Download();  // the first read of each advancement record may store dates it derives
  Rows();
  double best[2] = {1e9, 1e9};
  for (auto _ : state) {
    for (int which = 0; which < 2; ++which) {
      const double start = CpuSeconds();
      if (!(which == 0 ? Download() : ReadAndInsertDirectly())) state.SkipWithError("a run stopped");
      best[which] = std::min(best[which], CpuSeconds() - start);
    }
  }
  size_t rows = 0;
  for (const TABLE& table : Rows()) rows += table.rows.size();
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["download_ms"] = best[0] * 1000;
  state.counters["floor_ms"] = best[1] * 1000;
  state.counters["download_over_floor"] = best[0] / best[1];
}
BENCHMARK(BM_DownloadOverFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
