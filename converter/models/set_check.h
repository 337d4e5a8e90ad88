// The look over an older edition's data set before it is converted, as far
// as the editions share it: file sizes, index counts and order, links and
// relatives, each fault named with its file. Edition describes the set:
// File (its files), FILES, Row(id) (RecordBytes, LastRecord, AdultBaseName),
// Names(id), InSet(id), LastRecord(id, kind), Unscramble(id, record, n),
// IndexCapacity<Index>(dataId) and FAMILIES.
#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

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

  bool Bad(File id) const { return bad_.count(static_cast<int>(id) * 2) != 0; }

  // The file's size in bytes; -1 when it is missing.
  long long Bytes(File id, int kind) const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, Name(id, kind)).GetString(), error);
    return error ? -1 : static_cast<long long>(bytes);
  }

  long long Records(File id) const {
    const long long bytes = Bytes(id, 0);
    return bytes < 0 ? -1 : bytes / Edition::Row(id).RecordBytes;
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

  // A relative is its family record x 10 + 1 to 3.
  void Relative(File id, int n, const char* field, int value) {
    if (value != -1 && !(InRange(value / 10, 0, Edition::FAMILIES - 1) && InRange(value % 10, 1, 3)))
      Fault(id, 0, Format("record %d: %s %d is no relative of a family record", n, field, value));
  }

  // The records an index lists, each checked by check.
  template <class Index, class Data, class Check>
  void CheckIndexed(File indexId, File dataId, Check check) {
    if (!Edition::InSet(indexId)) return;
    auto index = ReadOne<Index>(indexId);
    const int capacity = Edition::template IndexCapacity<Index>(dataId);
    if (!index || !CheckOrder(indexId, index->Count, index->Order, capacity)) return;
    for (int p = 1; p <= index->Count; ++p) {
      const int n = index->Order[p];
      // A listed member's record must be there to be converted.
      if (!Bad(dataId) && n >= Records(dataId)) {
        Fault(dataId, 0, Format("record %d, listed at position %d of %s, is past the end of the file", n, p,
                                Name(indexId, 0).GetString()));
        continue;
      }
      if (auto record = Read<Data>(dataId, n)) check(*record, n);
    }
  }

 private:
  CString folder_;
  CString faults_;
  std::set<int> bad_;
};
