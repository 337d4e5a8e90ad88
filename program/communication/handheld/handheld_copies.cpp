#include "program/communication/handheld/handheld_copies.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/file_utils.h"
#include "platform/dao.h"
#include "platform/files.h"
#include "program/communication/handheld/handheld_schema.h"

namespace {

// The copy's own table: a row for the set (kind -1, its identity as text)
// and one per place (kind, record number, identity in hexadecimal).
constexpr char kIdentityTable[] = "Identities";
constexpr int kSetRow = -1;

// The tables whose keys are the places of each kind.
constexpr std::pair<const char*, IDENTIFIED_PLACE> kPlaceTables[] = {
    {"Scouts", IDENTIFIED_PLACE::Scout},       {"Parents", IDENTIFIED_PLACE::Family},
    {"Adults", IDENTIFIED_PLACE::Adult},       {"MBC", IDENTIFIED_PLACE::Counselor},
    {"Activities", IDENTIFIED_PLACE::Activity}};

}  // namespace

HANDHELD_IDENTITIES HandheldIdentitiesNow(CDaoDatabase& db) {
  HANDHELD_IDENTITIES identities;
  identities.set = SetIdentity();
  for (const auto& [table, kind] : kPlaceTables) {
    CDaoRecordset rows(&db);
    if (!rows.Open(dbOpenTable, table) || !HasRecords(rows)) continue;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      const int key = GetFieldLong(rows, "ZELRecno");
      if (key >= 0) identities.places[{kind, key}] = PlaceIdentity(kind, key);
    }
  }
  return identities;
}

namespace {

bool WriteIdentities(CDaoDatabase& db, const HANDHELD_IDENTITIES& identities) {
  {
    CDaoTableDef table(&db);
    table.Create(kIdentityTable);
    AddHandheldKey(table, "ZELRecno");
    AddHandheldField(table, "Kind", false, 4);
    AddHandheldField(table, "Place", false, 4);
    AddHandheldField(table, "Identity", true, 50);
    table.Append();
    table.Close();
  }
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, kIdentityTable)) return false;
  int row = 0;
  const auto add = [&](int kind, int place, const CString& identity) {
    rows.AddNew();
    rows.SetFieldValue("ZELRecno", COleVariant(row++));
    rows.SetFieldValue("Kind", COleVariant(kind));
    rows.SetFieldValue("Place", COleVariant(place));
    rows.SetFieldValue("Identity", identity);
    rows.Update();
  };
  add(kSetRow, 0, identities.set);
  for (const auto& [place, identity] : identities.places) {
    CString hex;
    hex.Format("%08x", static_cast<unsigned>(identity));
    add(static_cast<int>(place.first), place.second, hex);
  }
  return !db.Failed();
}

// The file at from kept as the copy at kept with the identities, or nothing
// kept there: built beside it and put in its place whole, so a kill leaves
// the copy as it was or as it is meant to be.
bool KeepCopyAt(const CString& from, const CString& kept, const HANDHELD_IDENTITIES& identities) {
  const CString work = kept + ".part";
  std::remove(work);
  bool made = false;
  {
    CDaoDatabase source;
    made = source.Open(from, false, true) && source.SaveCopy(work);
  }
  if (made) {
    CDaoDatabase copy;
    made = copy.Open(work, false, false) && WriteIdentities(copy, identities) && copy.SaveCopy(kept);
  }
  std::remove(work);
  if (!made) std::remove(kept);
  return made;
}

}  // namespace

uint32_t HANDHELD_IDENTITIES::Of(IDENTIFIED_PLACE kind, int record) const {
  const auto found = places.find({kind, record});
  return found == places.end() ? 0 : found->second;
}

CString NewHandheldMark() {
  const std::vector<int> numbers = KeptHandheldNumbers();
  std::random_device random;
  const uint64_t bits = (uint64_t{random()} << 32) ^ random();
  CString mark;
  mark.Format("%d-%016llx", numbers.empty() ? 1 : numbers.back() + 1, static_cast<unsigned long long>(bits));
  const CString set = SetIdentity();
  // An identity no mark can hold names no set: the file then counts as no
  // other unit's either.
  if (!set.IsEmpty() && HandheldMarkNumber(mark + "-" + set) > 0) mark += "-" + set;
  return mark;
}

bool IsNewestHandheldMark(const CString& mark) {
  const std::vector<int> numbers = KeptHandheldNumbers();
  return !numbers.empty() && HandheldMarkNumber(mark) == numbers.back();
}

bool KeepDownloadCopy(const CString& mark) {
  const int number = HandheldMarkNumber(mark);
  if (number == 0) return false;
  HANDHELD_IDENTITIES identities;
  {
    CDaoDatabase written;
    if (!written.Open(HandheldDatabasePath(), false, true)) return false;
    identities = HandheldIdentitiesNow(written);
    if (written.Failed()) return false;
  }
  if (!KeepCopyAt(HandheldDatabasePath(), HandheldCopyPath(mark), identities)) return false;
  for (int kept : KeptHandheldNumbers())
    if (kept < number - kKeptDownloads) std::remove(NumberedHandheldCopyPath(kept));
  return true;
}

void KeepReadBackCopy(const CString& mark, const std::optional<HANDHELD_IDENTITIES>& identities) {
  // Without a copy the next Sync asks before it merges; a copy of another
  // download would count the desktop's later changes as the handheld's.
  if (!identities || !KeepCopyAt(HandheldDatabasePath(), HandheldCopyPath(mark), *identities))
    std::remove(HandheldCopyPath(mark));
}

std::optional<HANDHELD_IDENTITIES> ReadCopyIdentities(CDaoDatabase& copy) {
  if (copy.TableName(kIdentityTable).IsEmpty()) return std::nullopt;
  CDaoRecordset rows(&copy);
  if (!rows.Open(dbOpenTable, kIdentityTable) || !HasRecords(rows)) return std::nullopt;
  HANDHELD_IDENTITIES identities;
  bool set = false;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const int kind = GetFieldLong(rows, "Kind");
    const CString identity = GetFieldText(rows, "Identity");
    if (kind == kSetRow) {
      identities.set = identity;
      set = true;
    } else if (kind >= 0 && kind <= static_cast<int>(IDENTIFIED_PLACE::Activity)) {
      identities.places[{static_cast<IDENTIFIED_PLACE>(kind), GetFieldLong(rows, "Place")}] =
          static_cast<uint32_t>(std::strtoul(identity, nullptr, 16));
    }
  }
  if (copy.Failed() || !set) return std::nullopt;
  return identities;
}

CString HandheldDatabaseMark() {
  CDaoDatabase db;
  return db.Open(HandheldDatabasePath(), false, true) ? HandheldFileMark(db) : CString();
}

void DropUntakenDownload(const CString& written) {
  if (HandheldMarkNumber(written) == 0) return;
  {
    CDaoDatabase back;
    if (!back.Open(HandheldDatabasePath(), false, true)) return;
    const CString mark = HandheldFileMark(back);
    if (back.Failed() || mark == written) return;
  }
  // The copy of that number may be another download's by now: the read-back
  // of an older one of the same number.
  {
    CDaoDatabase copy;
    if (!OpenHandheldCopy(written, copy) || HandheldFileMark(copy) != written) return;
  }
  std::remove(HandheldCopyPath(written));
}
