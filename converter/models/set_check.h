// The look over an older edition's data set before it is converted, as far
// as the editions share it: file sizes, index counts and order, links and
// relatives, each fault named with its file. Edition describes the set:
// File (its files), FILES, Row(id) (RecordBytes, LastRecord, AdultBaseName),
// Names(id), InSet(id), LastRecord(id, kind), Unscramble(id, record, n),
// IndexCapacity<Index>(dataId), FAMILIES, the member files (SCOUT_INDEX,
// SCOUT_DATA, PARENT_DATA, ADULT_DATA, POC_DATA, MBC_DATA), the ranges of
// links to them (SCOUT_LINKS, ADULT_LINKS, CONTACT_LINKS, COUNSELOR_LINKS)
// and FAMILY_SCOUTS.
#pragma once
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/files.h"

template <class Edition>
class CSetCheckBase {
 public:
  using File = typename Edition::File;
  explicit CSetCheckBase(const CString& folder) : folder_(folder) {}

  const CString& Faults() const { return faults_; }

 protected:
  static bool InRange(int value, int first, int last) { return value >= first && value <= last; }

  template <class... A>
  static CString Format(const char* format, const A&... args) {
    CString text;
    text.Format(format, args...);
    return text;
  }

  static CString Name(File id, int kind) {
    const auto& names = Edition::Names(id);
    return kind == 1 ? names.AdultFileName : names.FileName;
  }

  void Fault(File id, int kind, const CString& what) {
    faults_ += Name(id, kind) + ": " + what + "\n";
    bad_.insert(static_cast<int>(id) * 2 + kind);
  }

  bool Bad(File id, int kind = 0) const { return bad_.count(static_cast<int>(id) * 2 + kind) != 0; }

  // The file's size in bytes; -1 when it is missing.
  long long Bytes(File id, int kind) const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, Name(id, kind)).GetString(), error);
    return error ? -1 : static_cast<long long>(bytes);
  }

  // Whole records of the file; -1 when it is missing.
  long long Records(File id, int kind = 0) const {
    const long long bytes = Bytes(id, kind);
    return bytes < 0 ? -1 : bytes / Edition::Row(id).RecordBytes;
  }

  // Whether record n can be read from a sound file of the set; a file the
  // set lacks reads as nothing and needs no record.
  bool Holds(File id, int kind, int n) const {
    return !Edition::InSet(id) || Bad(id, kind) || n < Records(id, kind);
  }

  // Every file of the set whole, within its records.
  void CheckSizes() {
    for (size_t i = 0; i < Edition::FILES; ++i) {
      const File id = static_cast<File>(i);
      if (!Edition::InSet(id)) continue;
      CheckSize(id, 0);
      if (Edition::Row(id).AdultBaseName) CheckSize(id, 1);
    }
  }

  void CheckSize(File id, int kind) {
    const auto& row = Edition::Row(id);
    const long long bytes = Bytes(id, kind);
    if (bytes < 0) return Fault(id, kind, "missing");
    const int last = Edition::LastRecord(id, kind);
    if (bytes % row.RecordBytes != 0)
      return Fault(id, kind,
                   Format("%d bytes, not a whole number of %d-byte records", static_cast<int>(bytes), row.RecordBytes));
    const long long records = bytes / row.RecordBytes;
    if (records > last + 1)
      Fault(id, kind, Format("%d records, more than the %d it holds", static_cast<int>(records), last + 1));
    else if (records == 0 && last == 0)
      Fault(id, kind, "holds no record");
  }

  // Record n as stored, unscrambled; null when the file is unsound or lacks it.
  template <class Layout>
  std::unique_ptr<Layout> Read(File id, int n) {
    if (Bad(id) || n >= Records(id)) return nullptr;
    auto record = std::make_unique<Layout>();
    const auto& row = Edition::Row(id);
    CDataFileReader reader(false, true, folder_, Name(id, 0), row.RecordBytes, 0, row.LastRecord);
    if (!reader.Read(record.get(), row.RecordBytes, n)) return nullptr;
    Edition::Unscramble(id, record.get(), n);
    return record;
  }

  template <class Layout>
  std::unique_ptr<Layout> ReadOne(File id) {
    return Edition::InSet(id) ? Read<Layout>(id, 0) : nullptr;
  }

  // Checks the count and order of an index; false when they cannot be used.
  template <size_t N>
  bool CheckOrder(File id, int count, const int32_t (&order)[N], int capacity) {
    if (!InRange(count, 0, capacity)) {
      Fault(id, 0, Format("count %d outside 0 to %d", count, capacity));
      return false;
    }
    std::set<int> seen;
    bool sound = true;
    for (int p = 1; p <= count; ++p) {
      const int record = order[p];
      if (!InRange(record, 0, capacity - 1)) {
        Fault(id, 0, Format("order entry %d holds %d, outside 0 to %d", p, record, capacity - 1));
        sound = false;
      } else if (!seen.insert(record).second) {
        Fault(id, 0, Format("order entry %d repeats record %d", p, record));
        sound = false;
      }
    }
    return sound;
  }

  void Link(File id, int n, const char* field, int value, int records) {
    if (value != -1 && !InRange(value, 0, records - 1))
      Fault(id, 0, Format("record %d: %s %d outside 0 to %d or -1", n, field, value, records - 1));
  }

  // A link to a record of target: in range, and inside that file.
  void LinkTo(File id, int n, const char* field, int value, File target, int records) {
    if (value != -1 && !InRange(value, 0, records - 1)) return Link(id, n, field, value, records);
    if (value != -1 && !Holds(target, 0, value))
      Fault(id, 0, Format("record %d: %s %d is past the end of %s", n, field, value, Name(target, 0).GetString()));
  }

  // A relative is its family record x 10 + 1 to 3.
  void Relative(File id, int n, const char* field, int value, File families) {
    if (value == -1) return;
    if (!(InRange(value / 10, 0, Edition::FAMILIES - 1) && InRange(value % 10, 1, 3)))
      return Fault(id, 0, Format("record %d: %s %d is no relative of a family record", n, field, value));
    if (!Holds(families, 0, value / 10))
      Fault(id, 0, Format("record %d: %s %d is a relative of family record %d, past the end of %s", n, field, value,
                          value / 10, Name(families, 0).GetString()));
  }

  // Each member file (id, kind) must hold a record for every listed member.
  struct MemberFile {
    File id;
    int kind;
  };
  void CheckMemberFiles(File indexId, const std::vector<int>& members, std::initializer_list<MemberFile> files) {
    for (const MemberFile& file : files)
      for (size_t p = 0; p < members.size(); ++p)
        if (!Holds(file.id, file.kind, members[p])) {
          Fault(file.id, file.kind,
                Format("record %d, listed at position %d of %s, is past the end of the file", members[p],
                       static_cast<int>(p) + 1, Name(indexId, 0).GetString()));
          break;
        }
  }

  // The scouts of the index with their member files, and the family records
  // they name: the relatives' links inside their files, the count of scouts
  // inside its table, the scouts listed inside theirs.
  template <class Index, class Scout, class Family>
  void CheckScoutsAndFamilies(std::initializer_list<MemberFile> memberFiles) {
    constexpr File parents = Edition::PARENT_DATA, scouts = Edition::SCOUT_DATA;
    std::set<int> families;
    CheckIndexed<Index, Scout>(
        Edition::SCOUT_INDEX, scouts,
        [&](const Scout& r, int n) {
          LinkTo(scouts, n, "FamilyRecord", r.FamilyRecord, parents, Edition::FAMILIES);
          if (InRange(r.FamilyRecord, 0, Edition::FAMILIES - 1)) families.insert(r.FamilyRecord);
        },
        memberFiles);
    for (int family : families) {
      auto record = Read<Family>(parents, family);
      if (!record) continue;
      for (const auto* person : {&record->Relative1, &record->Relative2, &record->Relative3}) {
        LinkTo(parents, family, "AdultLink", person->AdultLink, Edition::ADULT_DATA, Edition::ADULT_LINKS);
        LinkTo(parents, family, "POCLink", person->POCLink, Edition::POC_DATA, Edition::CONTACT_LINKS);
        LinkTo(parents, family, "MBCLink", person->MBCLink, Edition::MBC_DATA, Edition::COUNSELOR_LINKS);
      }
      if (!InRange(record->ScoutCount, 0, Edition::FAMILY_SCOUTS))
        Fault(parents, 0,
              Format("record %d: ScoutCount %d outside 0 to %d", family, record->ScoutCount, Edition::FAMILY_SCOUTS));
      for (int32_t scout : record->Scouts) LinkTo(parents, family, "Scouts", scout, scouts, Edition::SCOUT_LINKS);
    }
  }

  // The activity table's order, and the records of each listed activity.
  // The table's places are carried as they stand, so its free places must be
  // what Quorvane's start expects of them: each record not listed once, and
  // none keeping an activity's date.
  template <class Table>
  void CheckActivities(File table, int capacity, std::initializer_list<MemberFile> files) {
    auto activity = ReadOne<Table>(table);
    if (!activity || !CheckOrder(table, activity->Count, activity->Order, capacity)) return;
    CheckListedHold(table, *activity, "holds no activity");
    CheckFreePlaces(table, *activity, capacity);
    CheckMemberFiles(table, std::vector<int>(activity->Order + 1, activity->Order + 1 + activity->Count), files);
  }

  // Whether place r of an index or of the activity table holds an entry:
  // some text that Quorvane keeps for one (a free place has them all
  // cleared). Each layout has the fields it has.
  template <class Table>
  static bool HoldsEntry(const Table& t, int r) {
    bool any = false;
    const auto text = [&](const auto& field) { any = any || field[r][0] != '\0'; };
    if constexpr (requires { t.LastName[r]; }) text(t.LastName);
    if constexpr (requires { t.FirstName[r]; }) text(t.FirstName);
    if constexpr (requires { t.MiddleInitial[r]; }) text(t.MiddleInitial);
    if constexpr (requires { t.Suffix[r]; }) text(t.Suffix);
    if constexpr (requires { t.Title[r]; }) text(t.Title);
    if constexpr (requires { t.Date[r]; }) text(t.Date);
    if constexpr (requires { t.Type[r]; }) text(t.Type);
    if constexpr (requires { t.Location[r]; }) text(t.Location);
    if constexpr (requires { t.Remarks[r]; }) text(t.Remarks);
    if constexpr (requires { t.StartTime[r]; }) text(t.StartTime);
    if constexpr (requires { t.EndTime[r]; }) text(t.EndTime);
    if constexpr (requires { t.Time[r]; }) text(t.Time);
    return any;
  }

  // Every listed place of a table whose order is sound holds an entry, as
  // Quorvane's start expects of the converted table.
  template <class Table>
  void CheckListedHold(File id, const Table& table, const char* empty) {
    for (int p = 1; p <= table.Count; ++p)
      if (!HoldsEntry(table, table.Order[p]))
        return Fault(id, 0, Format("order entry %d lists record %d, which %s", p, table.Order[p], empty));
  }

  // The places behind the count of a table whose listed places are sound.
  template <class Table>
  void CheckFreePlaces(File id, const Table& table, int capacity) {
    std::vector<int> placeOf(static_cast<size_t>(capacity), 0);
    for (int p = 1; p <= table.Count; ++p) placeOf[static_cast<size_t>(table.Order[p])] = p;
    for (int p = table.Count + 1; p <= capacity; ++p) {
      const int record = table.Order[p];
      if (!InRange(record, 0, capacity - 1))
        return Fault(id, 0, Format("free place %d holds %d, outside 0 to %d", p, record, capacity - 1));
      int& place = placeOf[static_cast<size_t>(record)];
      if (place != 0)
        return Fault(id, 0, Format(place <= table.Count ? "free place %d holds record %d, which is listed"
                                                        : "free place %d repeats record %d",
                                   p, record));
      place = p;
      char date[sizeof table.Date[0] + 1] = {};
      std::memcpy(date, table.Date[record], sizeof table.Date[0]);
      if (date[0])
        return Fault(id, 0, Format("record %d, at free place %d, keeps an activity dated %s: count %d is too low",
                                   record, p, date, static_cast<int>(table.Count)));
    }
  }

  // The records an index lists, each checked by check; every member file
  // must hold them. The listed record numbers, in index order.
  template <class Index, class Data, class Check>
  std::vector<int> CheckIndexed(File indexId, File dataId, Check check, std::initializer_list<MemberFile> files = {}) {
    if (!Edition::InSet(indexId)) return {};
    auto index = ReadOne<Index>(indexId);
    const int capacity = Edition::template IndexCapacity<Index>(dataId);
    if (!index || !CheckOrder(indexId, index->Count, index->Order, capacity)) return {};
    // A scout or adult imported without a name is kept, his record on file:
    // Quorvane's start asks for the name.
    if (dataId != Edition::SCOUT_DATA && dataId != Edition::ADULT_DATA) CheckListedHold(indexId, *index, "has no name");
    const std::vector<int> members(index->Order + 1, index->Order + 1 + index->Count);
    CheckMemberFiles(indexId, members, {{dataId, 0}});
    CheckMemberFiles(indexId, members, files);
    for (const int n : members)
      if (auto record = Read<Data>(dataId, n)) check(*record, n);
    return members;
  }

 private:
  CString folder_;
  CString faults_;
  std::set<int> bad_;
};
