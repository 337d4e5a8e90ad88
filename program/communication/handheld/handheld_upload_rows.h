// What the upload's mergers share: the state of one upload, with the records
// as they stood before it, and the walk over a table's rows.
#pragma once
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dao.h"
#include "program/advancement/rules/import_check.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_layouts.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_catalogue.h"

// The records as the download gave them to the handheld. A handheld field is
// compared with these, not with the record as it stands when its table is
// merged: an earlier table may already have changed the record (a copy from
// a linked adult, a badge placed), and a row the handheld left alone must
// not undo that.
struct UPLOAD_SNAPSHOT {
  std::map<int, PARENT_DATA> families;
  // The adult as shown (a class 2 physical not needed reads "N/A") and his
  // other medical text as the download wrote it.
  std::map<int, std::pair<ADULT_DATA, CString>> adults;
  std::map<int, MBC_DATA> counselors;
  std::map<int, ADVANCEMENT> advancement;
  std::map<int, SEA_SCOUT> seaScouts;
};

// Rows of a handheld database as texts: per table (names without regard to
// case) the rows by key, each its fields by name.
using HANDHELD_ROW = std::unordered_map<std::string, CString, DaoNameHash, DaoNameEqual>;
using HANDHELD_ROWS = std::unordered_map<std::string, std::map<int, HANDHELD_ROW>, DaoNameHash, DaoNameEqual>;

// Keys whose rows are passed over whole, in every table keyed by them:
// their member or activity was deleted since the download, or another took
// its place.
struct PASSED_KEYS {
  std::set<int> scouts, families, adults, counselors, activities;
  bool Empty() const {
    return scouts.empty() && families.empty() && adults.empty() && counselors.empty() && activities.empty();
  }
};

// What one upload has found so far.
struct UPLOAD_STATE {
  // Rows whose key names no record (the desktop writes none such).
  int skippedRows = 0;
  // The "MeritBadges" table brought at least one new badge.
  bool badgesPlaced = false;
  // The "Advancement" table has rows.
  bool advancementRows = false;
  // Per scout the highest completed rank slot before the upload; a scout the
  // handheld did not report stands at the last slot, so none of his dates
  // is checked again.
  int previousHighest[SCOUT_SLOTS] = {};
  // Scouts whose advancement this upload changed.
  std::vector<int> touched;
  // An activity or its attendance changed.
  bool activitiesChanged = false;
  // What the rank check took back, and whether the rules changed records
  // afterwards: told at the end, in the upload's one failure box when it
  // could not save all it merged.
  IMPORT_CHECK rankCheck;
  bool rulesChangedRecords = false;
  UPLOAD_SNAPSHOT snapshot;
  // The kept copy of what the handheld was given (none when there is no
  // copy), and its row of the row being merged.
  HANDHELD_ROWS sent;
  const HANDHELD_ROW* sentRow = nullptr;
  PASSED_KEYS passed;
};

UPLOAD_STATE& UploadState();

// Sets the scout's changed flag and, with currentRank, the flag of the rank
// he works on.
void MarkAdvancementChanged(int scout, bool currentRank);

// The rank slot the scout in Advancement works on: one past his highest
// completed slot.
int WorkingRankSlot();

bool HasUploadRight(int area);

// The snapshot's copy of record key, null when it has none.
template <typename T>
const T* Snapshot(const std::map<int, T>& records, int key) {
  const auto found = records.find(key);
  return found == records.end() ? nullptr : &found->second;
}

// The kept copy's row of the table with the key, null when it has none.
const HANDHELD_ROW* SentRow(const char* table, int key);

// Whether the table's row with the key is passed over: what it belongs to
// is no longer what the download gave the handheld.
bool PassedOver(const char* table, int key);

// Visits the rows of a table whose keys name one of count records and hands
// each key to merge until it returns false. Rows of the negative keys are the
// desktop's own lists; keys past the records (count: RecordsOnFile of the
// file the merge reads) come only from a damaged file and would reach a fatal
// record read, so they are passed over and counted (unless passed over and
// named already).
// A table that cannot be opened ends the walk as a failed merge does (the
// engine's error is told at the end).
template <typename Merge>
bool ForEachRow(CDaoDatabase& db, const char* table, int count, Merge merge) {
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, table)) return false;
  if (!HasRecords(rows)) return true;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const int key = GetFieldLong(rows, "ZELRecno");
    if (key < 0 || PassedOver(table, key)) continue;
    if (key >= count) {
      ++UploadState().skippedRows;
      continue;
    }
    UploadState().sentRow = SentRow(table, key);
    const bool merged = merge(rows, key);
    UploadState().sentRow = nullptr;
    if (!merged) return false;
  }
  return true;
}

// A field of the row being merged as the merge takes it: shown (the record's
// value as the download writes it) where the handheld left the field as it
// was given, so the desktop's later change stays; else the row's text.
// Without a kept row, the row's text.
CString HandheldValue(CDaoRecordset& rows, const char* field, const CString& shown);
// The same for a list of tab-separated entries in fixed places, entry by
// entry.
CString HandheldListValue(CDaoRecordset& rows, const char* field, const CString& shown);
// Whether the handheld left the field as it was given (false without a kept
// row).
bool HandheldLeftField(CDaoRecordset& rows, const char* field);

// The keys of a table's rows that name one of count records.
std::vector<int> TableKeys(CDaoDatabase& db, const char* table, int count);

// Fills the snapshot from the records the handheld database's rows name.
void TakeUploadSnapshot(CDaoDatabase& db);
