#include "converter/models/kestrane/checkKE.h"

#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <type_traits>

#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/layoutsKE.h"
#include "library/foundation/data_file.h"
#include "platform/files.h"

namespace {

class CSetCheckKE {
 public:
  explicit CSetCheckKE(const CString& folder) : folder_(folder) {}

  void Run() {
    for (size_t i = 0; i < FILES_KE; ++i) {
      const FileKE id = static_cast<FileKE>(i);
      if (!InFileSetKE(id)) continue;
      CheckSize(id, 0);
      if (FileRowsKE[i].AdultBaseName) CheckSize(id, 1);
    }
    CheckScouts();
    CheckIndexed<ADULT_INDEX_KE, ADULT_DATA_KE>(FileKE::AdultIndex, FileKE::AdultData,
                                                [this](const ADULT_DATA_KE& r, int n) {
                                                  Relative(FileKE::AdultData, n, "RelativeLink", r.RelativeLink);
                                                  Link(FileKE::AdultData, n, "POCLink", r.POCLink, CONTACTS_KE);
                                                  Link(FileKE::AdultData, n, "MBCLink", r.MBCLink, COUNSELORS_KE);
                                                });
    CheckIndexed<CONTACT_INDEX_KE, POC_DATA_KE>(FileKE::POCIndex, FileKE::POCData, [this](const POC_DATA_KE& r, int n) {
      Relative(FileKE::POCData, n, "RelativeLink", r.RelativeLink);
      Link(FileKE::POCData, n, "AdultLink", r.AdultLink, ADULTS_KE);
      Link(FileKE::POCData, n, "MBCLink", r.MBCLink, COUNSELORS_KE);
    });
    CheckIndexed<CONTACT_INDEX_KE, MBC_DATA_KE>(FileKE::MBCIndex, FileKE::MBCData, [this](const MBC_DATA_KE& r, int n) {
      Relative(FileKE::MBCData, n, "RelativeLink", r.RelativeLink);
      Link(FileKE::MBCData, n, "AdultLink", r.AdultLink, ADULTS_KE);
      Link(FileKE::MBCData, n, "POCLink", r.POCLink, CONTACTS_KE);
    });
    if (auto activity = ReadOne<ACTIVITY_KE>(FileKE::Activity))
      CheckOrder(FileKE::Activity, activity->Count, activity->Order, ACTIVITIES_KE);
  }

  const CString& Faults() const { return faults_; }

 private:
  static bool InRange(int value, int first, int last) { return value >= first && value <= last; }

  template <class... A>
  static CString Format(const char* format, const A&... args) {
    CString text;
    text.Format(format, args...);
    return text;
  }

  static CString Name(FileKE id, int kind) {
    const FILE_NAME_KE& names = FileNamesKE[static_cast<size_t>(id)];
    return kind == 1 ? names.AdultFileName : names.FileName;
  }

  void Fault(FileKE id, int kind, const CString& what) {
    faults_ += Name(id, kind) + ": " + what + "\n";
    bad_.insert(static_cast<int>(id) * 2 + kind);
  }

  bool Bad(FileKE id) const { return bad_.count(static_cast<int>(id) * 2) != 0; }

  // The file's size in bytes; -1 when it is missing.
  long long Bytes(FileKE id, int kind) const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, Name(id, kind)).GetString(), error);
    return error ? -1 : static_cast<long long>(bytes);
  }

  long long Records(FileKE id) const {
    const long long bytes = Bytes(id, 0);
    return bytes < 0 ? -1 : bytes / FileRowsKE[static_cast<size_t>(id)].RecordBytes;
  }

  void CheckSize(FileKE id, int kind) {
    const FILE_ROW_KE& row = FileRowsKE[static_cast<size_t>(id)];
    const long long bytes = Bytes(id, kind);
    if (bytes < 0) return Fault(id, kind, "missing");
    if (bytes % row.RecordBytes != 0)
      return Fault(id, kind,
                   Format("%d bytes, not a whole number of %d-byte records", static_cast<int>(bytes), row.RecordBytes));
    const long long records = bytes / row.RecordBytes;
    if (records > row.LastRecord + 1)
      Fault(id, kind, Format("%d records, more than the %d it holds", static_cast<int>(records), row.LastRecord + 1));
    else if (records == 0 && row.LastRecord == 0)
      Fault(id, kind, "holds no record");
  }

  // Record n as stored; null when the file is unsound or lacks it.
  template <class Layout>
  std::unique_ptr<Layout> Read(FileKE id, int n) {
    if (Bad(id) || n >= Records(id)) return nullptr;
    auto record = std::make_unique<Layout>();
    const FILE_ROW_KE& row = FileRowsKE[static_cast<size_t>(id)];
    CDataFileReader reader(false, true, folder_, Name(id, 0), row.RecordBytes, 0, row.LastRecord);
    if (!reader.Read(record.get(), row.RecordBytes, n)) return nullptr;
    return record;
  }

  template <class Layout>
  std::unique_ptr<Layout> ReadOne(FileKE id) {
    return InFileSetKE(id) ? Read<Layout>(id, 0) : nullptr;
  }

  // Checks the count and order of an index; false when they cannot be used.
  template <size_t N>
  bool CheckOrder(FileKE id, int count, const int32_t (&order)[N], int capacity) {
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

  void Link(FileKE id, int n, const char* field, int value, int records) {
    if (value != -1 && !InRange(value, 0, records - 1))
      Fault(id, 0, Format("record %d: %s %d outside 0 to %d or -1", n, field, value, records - 1));
  }

  // A relative is its family record x 10 + 1 to 3.
  void Relative(FileKE id, int n, const char* field, int value) {
    if (value != -1 && !(InRange(value / 10, 0, FAMILIES_KE - 1) && InRange(value % 10, 1, 3)))
      Fault(id, 0, Format("record %d: %s %d is no relative of a family record", n, field, value));
  }

  // The records an index lists, each checked by check.
  template <class Index, class Data, class Check>
  void CheckIndexed(FileKE indexId, FileKE dataId, Check check) {
    if (!InFileSetKE(indexId)) return;
    auto index = ReadOne<Index>(indexId);
    const int capacity = static_cast<int>(FileRowsKE[static_cast<size_t>(dataId)].LastRecord) + 1;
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

  void CheckScouts() {
    std::set<int> families;
    CheckIndexed<SCOUT_INDEX_KE, SCOUT_DATA_KE>(FileKE::ScoutIndex, FileKE::ScoutData,
                                                [&](const SCOUT_DATA_KE& r, int n) {
                                                  Link(FileKE::ScoutData, n, "FamilyRecord", r.FamilyRecord, FAMILIES_KE);
                                                  if (InRange(r.FamilyRecord, 0, FAMILIES_KE - 1))
                                                    families.insert(r.FamilyRecord);
                                                });
    for (int family : families) {
      auto record = Read<PARENT_DATA_KE>(FileKE::ParentData, family);
      if (!record) continue;
      for (const PERSON_KE* person : {&record->Relative1, &record->Relative2, &record->Relative3}) {
        Link(FileKE::ParentData, family, "AdultLink", person->AdultLink, ADULTS_KE);
        Link(FileKE::ParentData, family, "POCLink", person->POCLink, CONTACTS_KE);
        Link(FileKE::ParentData, family, "MBCLink", person->MBCLink, COUNSELORS_KE);
      }
      if (!InRange(record->ScoutCount, 0, FAMILY_SCOUTS_KE))
        Fault(FileKE::ParentData, 0, Format("record %d: ScoutCount %d outside 0 to 10", family, record->ScoutCount));
      for (int32_t scout : record->Scouts) Link(FileKE::ParentData, family, "Scouts", scout, SCOUTS_KE);
    }
  }

  CString folder_;
  CString faults_;
  std::set<int> bad_;
};

}  // namespace

bool CheckKESet(const CString& folder, CString* faults) {
  CSetCheckKE check(folder);
  check.Run();
  if (faults) *faults = check.Faults();
  return check.Faults().IsEmpty();
}
