// The repair of a full unit's data set (the unit sample) by an administrator,
// links included, beside one read pass over every record of the set through
// the record classes. The ratio is printed and should stay under 4.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/kept_files.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "platform/msgbox.h"
#include "program/administration/database_repair.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_catalogue.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("database-repair", "ScoutIndex.qv4");
  return sample;
}

// Every data file of the active set, with its extension.
const std::vector<std::string>& SetFiles() {
  static const std::vector<std::string> files = [] {
    char names[40][50] = {};
    int count = 0;
    DataFileNames(names, &count, 1, "");
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) list.push_back(std::string(names[i]) + FileExt[1]);
    return list;
  }();
  return files;
}
std::vector<const char*> SetFileNames() {
  std::vector<const char*> names;
  for (const std::string& file : SetFiles()) names.push_back(file.c_str());
  return names;
}

void Restore() { PutBackFiles(SetFileNames()); }

int RecordsOf(const char* file, unsigned length) {
  const int64_t size = GetFileSize(BuildPath(file, "", FileSet), "");
  return size <= 0 ? 0 : static_cast<int>(size / length);
}

// Every record of a file through its class's read.
template <class Record, class Read>
bool ReadEach(Record& record, const char* file, Read read) {
  const int n = RecordsOf(file, sizeof(Record));
  for (int i = 0; i < n; ++i)
    if (!read(record, i)) return false;
  return n > 0;
}
template <class Record>
bool ReadEach(Record& record, const char* file) {
  return ReadEach(record, file, [](Record& r, int i) { return r.Read(i); });
}

// The records as stored, as the repair reads them: with the library's
// repair flag set the classes fill in nothing derived (the rank dates of
// advancement, the Sea Scout badge dates); adults and counselors without
// their linked records' dates.
bool ReadEverything() {
  const auto plain = [](auto& member, int i) { return member.Read(i, CString(), false); };
  RepairDataFiles = true;
  const bool read =
      Preferences.Read(FileDir[0]) && ScoutIndex.Read() && ReadEach(ScoutData, "ScoutData") &&
      ReadEach(Advancement, "Advancement") && ReadEach(Varsity, "Varsity") && ReadEach(Venture, "Venture") &&
      ReadEach(SeaScout, "SeaScout") && ReadEach(DutyToGod, "DutyToGod") && EagleHonorRoll.Read() &&
      ReadEach(ScoutFund, "ScoutFund") && ReadEach(ScoutOA, "ScoutOA") && ReadEach(ScoutMOS, "ScoutMOS") &&
      ParentIndex.Read() && ReadEach(ParentData, "ParentData") && AdultIndex.Read() &&
      ReadEach(AdultData, "AdultData", plain) && ReadEach(AdultFund, "AdultFund") && ReadEach(AdultOA, "AdultOA") &&
      ReadEach(AdultMOS, "AdultMOS") && Activity.Read() && ReadEach(ActivityDesc, "ActivityDesc") &&
      ReadEach(Attend, "Attend") && ActivityTotals.Read() && POCIndex.Read() && ReadEach(POCData, "POCData") &&
      MBCIndex.Read() && ReadEach(MBCData, "MBCData", plain) && UnitInfo.Read() && RecharterInfo.Read() &&
      TourPermit.Read() && DBAccess.Read() && UserList.Read();
  RepairDataFiles = false;
  return read;
}

// An intact set: the repair must find nothing.
bool Repair() {
  const bool ran = CDatabaseRepair().RunRepair();
  const std::vector<MessageBoxRecord>& boxes = RecordedMessageBoxes();
  if (boxes.size() != 1 || boxes[0].text != "No damage was detected.") {
    std::fprintf(stderr, "the repair found damage in the sample\n");
    return false;
  }
  return ran;
}

void BM_DatabaseRepair(benchmark::State& state) {
  Sample();
  // The administrator works on the set, so the links are repaired too.
  CopyText(FileDir[0], FileDir[1]);
  DBAccess.Reset();
  DBAccess.SetPassword(0, "bench");
  Preferences.SetDataAccessPassword("bench");
  if (!DBAccess.Write() || !Preferences.Write(FileDir[0])) std::fprintf(stderr, "the access could not be written\n");
  KeepFiles(SetFileNames());
  for (auto _ : state) {
    // Alternated, so the machine's other work weighs on both alike.
    double floor = 0, seconds = 0;
    for (int round = 0; round < 5; ++round) {
      const double read = BestSeconds(1, Restore, ReadEverything), repair = BestSeconds(1, Restore, Repair);
      floor = round == 0 ? read : std::min(floor, read);
      seconds = round == 0 ? repair : std::min(seconds, repair);
    }
    state.counters["ratio"] = seconds / floor;
    std::printf("read pass %.3f s, repair %.3f s, ratio %.2f\n", floor, seconds, seconds / floor);
  }
}
BENCHMARK(BM_DatabaseRepair)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
