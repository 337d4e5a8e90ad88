// The upload's advancement tables: partial and earned merit badges, the rank
// requirements and the older-youth awards.
#include <cstddef>
#include <cstring>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/parsers.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_upload.h"
#include "program/communication/handheld/handheld_upload_rows.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"

namespace {

constexpr int kBadgeFields = 200;
constexpr int kBadgeFieldSize = 10;
// A field the desktop wrote is a short date and its letter; the handheld's
// own are the date alone.
constexpr int kSentBadgeLength = 9;

constexpr const char* kRankFields[] = {"Scout", "Tenderfoot", "SecondClass", "FirstClass", "Star", "Life", "Eagle"};

CString FieldName(const char* format, int n) {
  CString name;
  name.Format(format, n);
  return name;
}

// The partial-badge part of the record: from the badge numbers up to the
// requirement dates.
bool PartialsDiffer(const ADVANCEMENT& before, const ADVANCEMENT& after) {
  constexpr size_t first = offsetof(ADVANCEMENT, PartialBadge);
  constexpr size_t end = offsetof(ADVANCEMENT, RequirementDate);
  return std::memcmp(reinterpret_cast<const char*>(&before) + first, reinterpret_cast<const char*>(&after) + first,
                     end - first) != 0;
}

// Entry n of a "PartialMB" row as the download wrote it from the record, or
// as the handheld was given it.
bool PartialEntryAsSent(CDaoRecordset& rows, int n, const ADVANCEMENT& shown) {
  bool left = true;
  for (const char* format : {"Badge%d", "Badge%dReqt", "Badge%dStartdate", "Badge%dLastProgress", "Badge%dYear"})
    left = left && HandheldLeftField(rows, FieldName(format, n + 1));
  if (left) return true;
  if (GetFieldLong(rows, FieldName("Badge%d", n + 1)) != shown.PartialBadge[n]) return false;
  CString flags;
  for (int k = 0; k < PARTIAL_FLAGS; ++k) flags += shown.PartialFlags[n][k] ? '1' : '0';
  return GetFieldText(rows, FieldName("Badge%dReqt", n + 1)) == flags &&
         GetFieldText(rows, FieldName("Badge%dStartdate", n + 1)) == HandheldShortDate(shown.PartialStart[n]) &&
         GetFieldText(rows, FieldName("Badge%dLastProgress", n + 1)) == HandheldShortDate(shown.PartialProgress[n]);
}

// A date field of a partial badge: the stored date when the field is as the
// download wrote it for the badge (shown is its stored date), else the
// field's date.
CString PartialDate(CDaoRecordset& rows, const CString& field, const char* shown) {
  return GetFieldText(rows, field) == HandheldShortDate(shown) ? FieldText(shown, 9) : GetFieldDate(rows, field);
}

int ShownPartialEntry(const ADVANCEMENT& shown, int badge) {
  for (int n = 0; n < PARTIAL_BADGES; ++n)
    if (shown.PartialBadge[n] == badge) return n;
  return -1;
}

const ADVANCEMENT& ShownAdvancement(int key, const ADVANCEMENT& current) {
  const ADVANCEMENT* snapshot = Snapshot(UploadState().snapshot.advancement, key);
  return snapshot ? *snapshot : current;
}

}  // namespace

void ReadDateList(CDaoRecordset& rows, const char* field, char (*dates)[9], int count, int rankSlot, int scout,
                  const char (*shown)[9]) {
  if (!shown) shown = dates;
  const CString list = HandheldListValue(rows, field, HandheldDateList(shown[0], count));
  std::vector<char> fields(static_cast<size_t>(count) * 9);
  ParseString(count, 9, list, fields.data(), "\t", true);
  const int working = rankSlot > 0 ? WorkingRankSlot() : 0;
  CDate8 reader;
  for (int i = 0; i < count; ++i) {
    const CString text = FieldText(&fields[static_cast<size_t>(i) * 9], 9);
    if (text == HandheldDateList(shown[i], 1)) continue;
    const CString date = text == "__/__/__" ? CString() : reader.GetDate(text);
    if (date == FieldText(dates[i])) continue;
    std::memset(dates[i], 0, sizeof dates[i]);
    CopyText(dates[i], date);
    if (rankSlot > 0) MarkAdvancementChanged(scout, rankSlot == working);
  }
}

bool MergePartialBadges(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ADVANCEMENT)) return true;
  return ForEachRow(db, "PartialMB", RecordsOnFile(Advancement.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!Advancement.Read(key)) return false;
    CAdvancement& a = Advancement;
    const ADVANCEMENT before = a;
    const ADVANCEMENT& shown = ShownAdvancement(key, before);
    for (int n = 0; n < PARTIAL_BADGES; ++n) {
      // A badge begun under an older requirement list stays as the desktop
      // has it; an entry left as sent changes nothing.
      if (!GetFieldText(rows, FieldName("Badge%dYear", n + 1)).IsEmpty() || PartialEntryAsSent(rows, n, shown))
        continue;
      const int badge = GetFieldLong(rows, FieldName("Badge%d", n + 1));
      const CString reqt = GetFieldText(rows, FieldName("Badge%dReqt", n + 1));
      char flags[PARTIAL_FLAGS];
      for (int k = 0; k < PARTIAL_FLAGS; ++k) flags[k] = k < reqt.GetLength() && reqt[k] == '1' ? 1 : 0;
      const int entry = ShownPartialEntry(shown, badge);
      static const char kNone[9] = {};
      const char* start = entry >= 0 ? shown.PartialStart[entry] : kNone;
      const char* progress = entry >= 0 ? shown.PartialProgress[entry] : kNone;
      a.SetPartialBadge(badge, flags, PartialDate(rows, FieldName("Badge%dStartdate", n + 1), start),
                        PartialDate(rows, FieldName("Badge%dLastProgress", n + 1), progress), CString(), true);
    }
    if (!PartialsDiffer(before, a)) return true;
    MarkAdvancementChanged(key, false);
    return a.Write(key);
  });
}

bool MergeMeritBadges(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ADVANCEMENT)) return false;
  return ForEachRow(db, "MeritBadges", RecordsOnFile(Advancement.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!Advancement.Read(key)) return false;
    std::vector<char> fields(static_cast<size_t>(kBadgeFields) * kBadgeFieldSize);
    // A badge the handheld was given as placed earlier is not its news.
    ParseString(kBadgeFields, kBadgeFieldSize, HandheldListValue(rows, "BadgeList", CString()), fields.data(), "\t",
                true);
    bool placed = false;
    CDate8 reader;
    for (int n = 1; n < kBadgeFields; ++n) {
      const CString text = FieldText(&fields[static_cast<size_t>(n) * kBadgeFieldSize], kBadgeFieldSize);
      if (text.IsEmpty() || text.GetLength() >= kSentBadgeLength) continue;
      // A badge without a date would be earned on no day; one already placed
      // stays as the desktop has it, and neither is told as placed.
      const CString date = reader.GetDate(text);
      if (date.IsEmpty() || !AssignBadgesToRanks(n, date, 0, 0, false)) continue;
      UploadState().badgesPlaced = true;
      placed = true;
      int map[201];
      BuildBadgeSlotMap(map);
      MarkAdvancementChanged(key, map[n] != 0 && map[n] == WorkingRankSlot());
    }
    return !placed || Advancement.Write(key);
  });
}

bool MergeAdvancement(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ADVANCEMENT)) return false;
  {
    CDaoRecordset rows(&db);
    if (rows.Open(dbOpenTable, "Advancement") && HasRecords(rows)) UploadState().advancementRows = true;
  }
  return ForEachRow(db, "Advancement", RecordsOnFile(Advancement.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!Advancement.Read(key)) return false;
    CAdvancement& a = Advancement;
    const ADVANCEMENT before = a;
    const ADVANCEMENT& shown = ShownAdvancement(key, before);
    int& previous = UploadState().previousHighest[key];
    if (!Snapshot(UploadState().snapshot.advancement, key)) previous = HighestSlot;
    // The palm as the download named it; a scout past his last palm has none
    // and his palm dates stay.
    const int palm = HandheldCurrentPalmSlot();
    const CAdvancementDefinitions& d = AdvancementDefinitions();
    for (int rank = 1; rank <= EAGLE_SLOT; ++rank) {
      const int first = d.RankFirstReq[rank];
      int count = d.RankLastReq[rank] - first + 1;
      // Second and First Class: their board of review stays the desktop's.
      if (rank == 3 || rank == 4) --count;
      ReadDateList(rows, kRankFields[rank - 1], a.RequirementDate + first, count, rank, key,
                   shown.RequirementDate + first);
    }
    if (palm <= LAST_SLOT && GetFieldText(rows, "CurrentPalm") == FieldText(d.RankName[palm])) {
      const int first = d.RankFirstReq[palm];
      ReadDateList(rows, "Palm", a.RequirementDate + first, d.RankLastReq[palm] - first + 1, WorkingRankSlot(), key,
                   shown.RequirementDate + first);
    }
    return !std::memcmp(&before, static_cast<const ADVANCEMENT*>(&a), sizeof before) || a.Write(key);
  });
}

namespace {

// Reads every run of a table's row back into the record's dates, without
// flags; true when a date changed.
template <size_t N, size_t M>
bool ReadDateRuns(CDaoRecordset& rows, const DATE_RUN (&runs)[N], char (&dates)[M][9], const char (&shown)[M][9]) {
  char before[M][9];
  std::memcpy(before, dates, sizeof before);
  char(*run)[9] = dates;
  const char(*shownRun)[9] = shown;
  for (const DATE_RUN& r : runs) {
    ReadDateList(rows, r.field, run, r.count, 0, -1, shownRun);
    run += r.count;
    shownRun += r.count;
  }
  return std::memcmp(before, dates, sizeof before) != 0;
}

// An older-youth record merged from its table; written only when changed.
// shown gives the record as the download read it, null when it is as read
// now.
template <typename Record, typename Layout, size_t N>
bool MergeDateRuns(CDaoDatabase& db, const char* table, Record& record, const DATE_RUN (&runs)[N],
                   const std::map<int, Layout>* shown) {
  if (!HasUploadRight(ACCESS_ADVANCEMENT)) return true;
  return ForEachRow(db, table, RecordsOnFile(record.Catalogue), [&](CDaoRecordset& rows, int key) {
    if (!record.Read(key)) return false;
    const Layout current = record;
    const Layout* snapshot = shown ? Snapshot(*shown, key) : nullptr;
    const Layout& was = snapshot ? *snapshot : current;
    return !ReadDateRuns(rows, runs, record.RequirementDate, was.RequirementDate) || record.Write(key);
  });
}

}  // namespace

bool MergeVarsity(CDaoDatabase& db) {
  return MergeDateRuns<CVarsity, VARSITY>(db, "Varsity", Varsity, kVarsityRuns, nullptr);
}
bool MergeVenture(CDaoDatabase& db) {
  return MergeDateRuns<CVenture, VENTURE>(db, "Venture", Venture, kVentureRuns, nullptr);
}
// A Sea Scout record takes swimming dates from badges an earlier table may
// have placed.
bool MergeSeaScout(CDaoDatabase& db) {
  return MergeDateRuns(db, "SeaScout", SeaScout, kSeaScoutRuns, &UploadState().snapshot.seaScouts);
}
