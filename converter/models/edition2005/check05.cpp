#include "converter/models/edition2005/check05.h"

#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <type_traits>

#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/layouts05.h"
#include "library/foundation/data_file.h"
#include "platform/files.h"

namespace {

class CSetCheck {
 public:
  explicit CSetCheck(const CString& folder) : folder_(folder) {}

  void Run() {
    for (size_t i = 0; i < FILES05; ++i) {
      const File05 id = static_cast<File05>(i);
      if (!InFileSet05(id)) continue;
      CheckSize(id, 0);
      if (FileRows05[i].AdultBaseName) CheckSize(id, 1);
    }
    CheckScouts();
    CheckAdults();
    CheckIndexed<POC_INDEX05, POC_DATA05>(File05::POCIndex, File05::POCData, [this](const POC_DATA05& r, int n) {
      Relative(File05::POCData, n, "RelativeLink", r.RelativeLink);
      Link(File05::POCData, n, "AdultLink", r.AdultLink, ADULTS05);
      Link(File05::POCData, n, "MBCLink", r.MBCLink, ADULTS05);
    });
    CheckIndexed<MBC_INDEX05, MBC_DATA05>(File05::MBCIndex, File05::MBCData, [this](const MBC_DATA05& r, int n) {
      Relative(File05::MBCData, n, "RelativeLink", r.RelativeLink);
      Link(File05::MBCData, n, "AdultLink", r.AdultLink, ADULTS05);
      Link(File05::MBCData, n, "POCLink", r.POCLink, ADULTS05);
    });
    if (auto activity = ReadOne<ACTIVITY05>(File05::Activity))
      CheckOrder(File05::Activity, activity->Count, activity->Order, ACTIVITIES05);
    if (auto roll = ReadOne<EAGLE_HONOR_ROLL05>(File05::EagleHonorRoll); roll && !InRange(roll->Count, 0, EAGLES05))
      Fault(File05::EagleHonorRoll, 0, Format("count %d outside 0 to %d", roll->Count, EAGLES05));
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

  static CString Name(File05 id, int kind) {
    const FILE_NAME05& names = FileNames05[static_cast<size_t>(id)];
    return kind == 1 ? names.AdultFileName : names.FileName;
  }

  void Fault(File05 id, int kind, const CString& what) {
    faults_ += Name(id, kind) + ": " + what + "\n";
    bad_.insert(static_cast<int>(id) * 2 + kind);
  }

  bool Bad(File05 id) const { return bad_.count(static_cast<int>(id) * 2) != 0; }

  // How many records the file holds; -1 when it is missing.
  long long Records(File05 id, int kind) const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, Name(id, kind)).GetString(), error);
    if (error) return -1;
    return static_cast<long long>(bytes / FileRows05[static_cast<size_t>(id)].RecordBytes);
  }

  void CheckSize(File05 id, int kind) {
    const FILE_ROW05& row = FileRows05[static_cast<size_t>(id)];
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, Name(id, kind)).GetString(), error);
    if (error) return Fault(id, kind, "missing");
    const int last = kind == 1 ? row.AdultLastRecord : row.LastRecord;
    if (bytes % row.RecordBytes != 0)
      return Fault(id, kind,
                   Format("%d bytes, not a whole number of %d-byte records", static_cast<int>(bytes), row.RecordBytes));
    const long long records = static_cast<long long>(bytes / row.RecordBytes);
    if (records > last + 1)
      Fault(id, kind, Format("%d records, more than the %d it holds", static_cast<int>(records), last + 1));
    else if (records == 0 && last == 0)
      Fault(id, kind, "holds no record");
  }

  // Record n as stored, unscrambled; null when the file is unsound or lacks it.
  template <class Layout>
  std::unique_ptr<Layout> Read(File05 id, int n) {
    if (Bad(id) || n >= Records(id, 0)) return nullptr;
    auto record = std::make_unique<Layout>();
    const FILE_ROW05& row = FileRows05[static_cast<size_t>(id)];
    CDataFileReader reader(false, true, folder_, Name(id, 0), row.RecordBytes, 0, row.LastRecord);
    if (!reader.Read(record.get(), row.RecordBytes, n)) return nullptr;
    if (row.Scrambled) DecryptRecord05(record.get(), static_cast<int>(row.RecordBytes), n);
    return record;
  }

  template <class Layout>
  std::unique_ptr<Layout> ReadOne(File05 id) {
    return InFileSet05(id) ? Read<Layout>(id, 0) : nullptr;
  }

  // Checks the count and order of an index; false when they cannot be used.
  template <size_t N>
  bool CheckOrder(File05 id, int count, const int32_t (&order)[N], int capacity) {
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

  void Link(File05 id, int n, const char* field, int value, int records) {
    if (value != -1 && !InRange(value, 0, records - 1))
      Fault(id, 0, Format("record %d: %s %d outside 0 to %d or -1", n, field, value, records - 1));
  }

  // A relative is its family record x 10 + 1 to 3.
  void Relative(File05 id, int n, const char* field, int value) {
    if (value != -1 && !(InRange(value / 10, 0, SCOUTS05 - 1) && InRange(value % 10, 1, 3)))
      Fault(id, 0, Format("record %d: %s %d is no relative of a family record", n, field, value));
  }

  // The records an index lists, each checked by check.
  template <class Index, class Data, class Check>
  void CheckIndexed(File05 indexId, File05 dataId, Check check) {
    if (!InFileSet05(indexId)) return;
    auto index = ReadOne<Index>(indexId);
    constexpr int capacity = static_cast<int>(std::extent_v<decltype(Index::Order)>) - 1;
    if (!index || !CheckOrder(indexId, index->Count, index->Order, capacity)) return;
    for (int p = 1; p <= index->Count; ++p) {
      const int n = index->Order[p];
      // A listed member's record must be there to be converted.
      if (!Bad(dataId) && n >= Records(dataId, 0)) {
        Fault(dataId, 0, Format("record %d, listed at position %d of %s, is past the end of the file", n, p,
                                Name(indexId, 0).GetString()));
        continue;
      }
      if (auto record = Read<Data>(dataId, n)) check(*record, n);
    }
  }

  void CheckScouts() {
    std::set<int> families;
    CheckIndexed<SCOUT_INDEX05, SCOUT_DATA05>(File05::ScoutIndex, File05::ScoutData,
                                              [&](const SCOUT_DATA05& r, int n) {
                                                Link(File05::ScoutData, n, "FamilyRecord", r.FamilyRecord, SCOUTS05);
                                                if (InRange(r.FamilyRecord, 0, SCOUTS05 - 1))
                                                  families.insert(r.FamilyRecord);
                                              });
    for (int family : families) {
      auto record = Read<PARENT_DATA05>(File05::ParentData, family);
      if (!record) continue;
      for (const PERSON05* person : {&record->Relative1, &record->Relative2, &record->Relative3}) {
        Link(File05::ParentData, family, "AdultLink", person->AdultLink, ADULTS05);
        Link(File05::ParentData, family, "POCLink", person->POCLink, ADULTS05);
        Link(File05::ParentData, family, "MBCLink", person->MBCLink, ADULTS05);
      }
      if (!InRange(record->ScoutCount, 0, 10))
        Fault(File05::ParentData, 0, Format("record %d: ScoutCount %d outside 0 to 10", family, record->ScoutCount));
      for (int32_t scout : record->Scouts) Link(File05::ParentData, family, "Scouts", scout, SCOUTS05);
    }
  }

  void CheckAdults() {
    CheckIndexed<ADULT_INDEX05, ADULT_DATA05>(File05::AdultIndex, File05::AdultData, [this](const ADULT_DATA05& r, int n) {
      Relative(File05::AdultData, n, "RelativeLink", r.RelativeLink);
      Link(File05::AdultData, n, "POCLink", r.POCLink, ADULTS05);
      Link(File05::AdultData, n, "MBCLink", r.MBCLink, ADULTS05);
    });
  }

  CString folder_;
  CString faults_;
  std::set<int> bad_;
};

}  // namespace

bool Check2005Set(const CString& folder, CString* faults) {
  CSetCheck check(folder);
  check.Run();
  if (faults) *faults = check.Faults();
  return check.Faults().IsEmpty();
}
