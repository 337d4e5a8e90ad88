#include "converter/app/edition2000/check2000.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "converter/app/edition2000/files2000.h"
#include "platform/files.h"

namespace {

class CSetCheck2000 {
 public:
  CSetCheck2000(const CString& folder, int status) : folder_(folder), status_(status) {}

  const CString& Faults() const { return faults_; }

  void Run() {
    for (size_t i = 0; i < FILES_2000; ++i) CheckSize(static_cast<File2000>(i));
    // A scout or adult without a name is kept, his records with him:
    // Quorvane's start asks for the name.
    CheckIndex(File2000::SNdxW, {File2000::SDataW, File2000::SPerW, File2000::AdvW, File2000::SpecAwW,
                                 File2000::LpHistW, File2000::OASctW, File2000::VenturW});
    CheckIndex(File2000::ANdxW, {File2000::ADataW, File2000::LPerW, File2000::OAAdltW});
    // Each counselor's and contact's name as the step takes it into the
    // Kestrane index: the last and the first name.
    const std::vector<int> counselors = CheckIndex(File2000::MbNdxW, {File2000::MbCounsW});
    for (int r : counselors) CheckCounselor(r);
    CheckNamed(File2000::MbNdxW, File2000::MbCounsW, 124, 140, counselors);
    CheckNamed(File2000::PNdxW, File2000::PocW, 6, 22, CheckIndex(File2000::PNdxW, {File2000::PocW}));
    CheckActivities();
  }

 private:
  template <class... A>
  static CString Format(const char* format, const A&... args) {
    CString text;
    text.Format(format, args...);
    return text;
  }

  void Fault(File2000 file, const CString& what) { faults_ += FileName2000(file, status_) + ": " + what + "\n"; }

  // Records in the file; -1 when it is missing or not part of the set.
  long long Records(File2000 file) const {
    if (!InSet2000(file, status_)) return -1;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, FileName2000(file, status_)).GetString(), error);
    return error ? -1 : static_cast<long long>(bytes / Row2000(file).RecordBytes);
  }

  void CheckSize(File2000 file) {
    if (!InSet2000(file, status_)) return;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(JoinPath(folder_, FileName2000(file, status_)).GetString(), error);
    // Only the Venturing file is optional: the step reads every other one.
    if (error) {
      if (file != File2000::VenturW) Fault(file, "missing");
      return;
    }
    const FILE_ROW_2000& row = Row2000(file);
    const auto records = static_cast<long long>(bytes / row.RecordBytes);
    if (bytes % row.RecordBytes != 0)
      Fault(file, Format("%d bytes, not a whole number of %d-byte records", static_cast<int>(bytes), row.RecordBytes));
    else if (records > row.LastRecord + 1)
      Fault(file, Format("%d records, more than the %d it holds", static_cast<int>(records), row.LastRecord + 1));
    else if (records == 0 && row.LastRecord == 0)
      Fault(file, "holds no record");
  }

  // Record 0 of a file that is there and whole; false otherwise.
  bool ReadHead(File2000 file, CRecord2000& record) {
    return Records(file) >= 1 && record.Read(folder_, status_, 0);
  }

  // The members of a sound index; every listed record must be in each of
  // the member files that are there.
  std::vector<int> CheckIndex(File2000 index, std::initializer_list<File2000> files) {
    CRecord2000 head(index);
    if (!ReadHead(index, head)) return {};
    const int count = head.Short(0);
    if (count < 0 || count > MEMBERS_2000) {
      Fault(index, Format("count %d outside 0 to %d", count, MEMBERS_2000));
      return {};
    }
    bool seen[MEMBERS_2000] = {};
    std::vector<int> members;
    for (int i = 1; i <= count; ++i) {
      const int record = head.Short(2 + 2 * i);
      if (record < 0 || record >= MEMBERS_2000) {
        Fault(index, Format("entry %d holds %d, outside 0 to %d", i, record, MEMBERS_2000 - 1));
        continue;
      }
      if (seen[record]) {
        Fault(index, Format("entry %d repeats record %d", i, record));
        continue;
      }
      seen[record] = true;
      members.push_back(record);
      for (File2000 file : files) {
        const long long records = Records(file);
        if (records >= 0 && record >= records)
          Fault(file, Format("record %d, listed at entry %d of %s, is past the end of the file", record, i,
                             FileName2000(index, status_).GetString()));
      }
    }
    return members;
  }

  // Every listed member has a name in the record the index takes it from:
  // Quorvane keeps no counselor or contact without one.
  void CheckNamed(File2000 index, File2000 names, int last, int other, const std::vector<int>& members) {
    CRecord2000 record(names);
    for (size_t i = 0; i < members.size(); ++i) {
      const int r = members[i];
      if (r >= Records(names) || !record.Read(folder_, status_, r)) continue;
      if (record.Byte(last) == 0 && record.Byte(other) == 0)
        return Fault(names, Format("record %d, listed at entry %d of %s, has no name", r, static_cast<int>(i) + 1,
                                   FileName2000(index, status_).GetString()));
    }
  }

  void CheckCounselor(int r) {
    if (r >= Records(File2000::MbCounsW)) return;
    CRecord2000 counselor(File2000::MbCounsW);
    if (!counselor.Read(folder_, status_, r)) return;
    const int badges = counselor.Short(0);
    if (badges < 0 || badges > COUNSELOR_BADGES_2000)
      Fault(File2000::MbCounsW, Format("record %d: %d badges, outside 0 to %d", r, badges, COUNSELOR_BADGES_2000));
  }

  void CheckActivities() {
    CRecord2000 table(File2000::ActivW), types(File2000::ActDefW);
    if (!InSet2000(File2000::ActivW, status_) || !ReadHead(File2000::ActivW, table)) return;
    const bool typed = ReadHead(File2000::ActDefW, types);
    const int count = table.Short(0);
    if (count < 0 || count > ACTIVITIES_2000) {
      Fault(File2000::ActivW, Format("count %d outside 0 to %d", count, ACTIVITIES_2000));
      return;
    }
    for (int i = 1; i <= count; ++i) {
      const int record = table.Short(3206 + 2 * i);
      if (record < 0 || record >= ACTIVITIES_2000) {
        Fault(File2000::ActivW, Format("activity %d: record %d outside 0 to %d", i, record, ACTIVITIES_2000 - 1));
        continue;
      }
      for (File2000 file : {File2000::AttendW, File2000::ActDscW}) {
        const long long records = Records(file);
        if (records >= 0 && record >= records)
          Fault(file, Format("record %d of activity %d is past the end of the file", record, i));
      }
      if (typed && !HoldsActivity(table, types, i))
        Fault(File2000::ActivW, Format("activity %d has no date, type, location or remarks", i));
    }
  }

  // Whether activity i keeps a text the step carries: its date, the code of
  // the type its letter names, its location or its remarks.
  static bool HoldsActivity(const CRecord2000& table, const CRecord2000& types, int i) {
    bool typed = false;
    for (int t = 0; t < ACTIVITY_TYPES_2000; ++t)
      if (table.Byte(19342 + i) == types.Byte(58 + t)) typed = !types.Text(68 + 6 * t).Left(5).IsEmpty();
    return typed || table.Byte(12133 + 9 * i) != 0 || table.Byte(20143 + 18 * i) != 0 ||
           table.Byte(34561 + 31 * i) != 0;
  }

  CString folder_;
  int status_;
  CString faults_;
};

}  // namespace

bool Check2000Set(const CString& folder, int status, CString* faults) {
  CSetCheck2000 check(folder, status);
  check.Run();
  if (faults) *faults = check.Faults();
  return check.Faults().IsEmpty();
}
