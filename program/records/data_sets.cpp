#include "program/records/data_sets.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/data_location.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "platform/afxwin.h"
#include "platform/single_instance.h"
#include "platform/whole_file.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_checks.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/recharter_info.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

namespace fs = std::filesystem;

constexpr int kActiveSet = 1, kArchiveSet = 2, kTransferSet = 3;
const char kFirstArchive[] = "Archive 1";

// Files only the active set has: their reads in another set do nothing, so
// what the active set left in them is cleared.
void ResetActiveOnlyFiles() {
  EagleHonorRoll.Reset();
  POCIndex.Reset();
  POCData.Reset();
  MBCIndex.Reset();
  MBCData.Reset();
  Activity.Reset();
  ActivityDesc.Reset();
  Attend.Reset();
  RecharterInfo.Reset();
  TourPermit.Reset();
}

// An archive or a transfer set is read only when its files fit: a damaged
// one is refused by name and the open data stay as they are.
bool SetFits(int set) {
  DATA_DAMAGE damage;
  if (set == kActiveSet || FindSetDamage(set, &damage)) return true;
  const CString input = CString(set == kArchiveSet ? "archive in " : "transfer set in ") + FileDir[set];
  ReportReceivedDamage(input, damage, "It has not been opened: your data files are as they were.",
                       "Damaged Data File");
  return false;
}

}  // namespace

void ReadOpenSet() {
  ScoutIndex.Read();
  ParentIndex.Read();
  EagleHonorRoll.Read();
  AdultIndex.Read();
  POCIndex.Read();
  MBCIndex.Read();
  Activity.Read();
  ActivityTotals.Read();
  RecharterInfo.Read();
  TourPermit.Read();
  UnitInfo.Read();
  DBAccess.Read();
  UserList.Read();
  NoteOpenedSet();
}

bool FinishInterruptedSave(const CString& folder) {
  REFUSED_FILE refused;
  if (FinishDataJournal(folder, &refused)) {
    if (!refused.path.IsEmpty()) {
      const CString cause = FileFailureCause(refused.error);
      Error("An earlier save in\n" + folder + "\ncould not be completed in\n" + refused.path +
                (cause.IsEmpty() ? CString() : "\n\n" + cause) +
                "\n\nThat file keeps what it held before; the other files were saved.",
            "Database Error");
    }
    return true;
  }
  Error("An earlier save in\n" + folder +
            "\ncould not be completed.\n\nMake room on the disk or check that the folder can be written, "
            "then start the program again.",
        "Database Error");
  return false;
}

bool SwitchFileSet(int set) {
  if (set == FileSet) return true;
  // The start finishes only the sets open then; an archive opened later may
  // hold a save killed while it was open before.
  if (set < kActiveSet || set > 3 || !FinishInterruptedSave(FileDir[set]) ||
      !CheckVersion(FileDir[set], set, false, true) || !SetFits(set))
    return false;
  CWaitCursor wait;
  SaveAllDataFiles();
  if (set != kActiveSet) ResetActiveOnlyFiles();
  FileSet = set;
  ReadOpenSet();
  // Patrols belong to the active unit; archived and transferred scouts have none.
  if (FileSet != kActiveSet)
    for (int32_t& patrol : UnitInfo.Patrol) patrol = UNIT_NO_PATROL;
  return !DataFilesDamaged;
}

bool IsDatabaseEmpty() {
  return ScoutIndex.Listed() == 0 && AdultIndex.Listed() == 0 && MBCIndex.Listed() == 0 && POCIndex.Listed() == 0 &&
         Activity.Listed() == 0;
}

namespace {

// The folder, made where needed, with an empty set of that kind.
bool CreateSetIn(const CString& folder, int set) {
  if (!MakeDirectory(folder)) return false;
  const int open = FileSet;
  FileSet = set;
  const bool made = CreateEmptyDataSet(folder);
  FileSet = open;
  return made;
}

bool HoldsAnyDataFiles(const CString& folder) {
  for (int set = kActiveSet; set <= kTransferSet; ++set)
    if (CheckVersion(folder, set, false, false)) return true;
  return false;
}

void RefuseOverDataFiles(const CString& folder) {
  Error("The folder " + folder + " already holds data files.\n\nA new empty data set is not made over them.",
        "Create Data Files");
}

// An empty set is never made over data files, whichever set they belong to.
bool HoldsNoDataFiles(const CString& folder) {
  if (!HoldsAnyDataFiles(folder)) return true;
  RefuseOverDataFiles(folder);
  return false;
}

// Data files of any set in a first start's folder or its first archive.
bool HoldsDataFilesIn(const CString& folder) {
  return HoldsAnyDataFiles(folder) || HoldsAnyDataFiles(JoinPath(folder, kFirstArchive));
}

// Whether the file holds exactly what made holds.
bool HoldsSameBytes(const CString& path, const CString& made) {
  std::string bytes;
  return ReadWholeFile(made, bytes, static_cast<size_t>(GetFileSize(made, CString()))) &&
         FileHoldsExactly(path, bytes);
}

// Whether each entry of folder is a plain file holding exactly what made's
// file of that name holds or, with archive, the first archive's folder
// holding only such copies of made's: what a first start writes there and
// nothing else. The claim this copy holds on the folder is none of the
// unit's. A link is never such a copy: nothing is written through it.
bool HoldsOnlyCopiesOf(const CString& folder, const CString& made, bool archive) {
  std::error_code ec;
  if (fs::is_symlink(folder.GetString(), ec)) return false;
  for (fs::directory_iterator it(folder.GetString(), ec), end; !ec && it != end; it.increment(ec)) {
    const CString name(it->path().filename().string());
    const CString path = JoinPath(folder, name), own = JoinPath(made, name);
    std::error_code kind;
    const fs::file_type type = it->symlink_status(kind).type();
    if (type == fs::file_type::directory && archive && name == kFirstArchive) {
      if (!HoldsOnlyCopiesOf(path, own, false)) return false;
    } else if (!(type == fs::file_type::regular && HoldsSameBytes(path, own)) && !FolderLockHeld(folder, name)) {
      return false;
    }
  }
  return !ec;
}

// Data files in the folder or its first archive beyond the empty set made holds.
bool HoldsMoreThan(const CString& folder, const CString& made) {
  return HoldsDataFilesIn(folder) && !HoldsOnlyCopiesOf(folder, made, true);
}

CString FirstSetWork() { return JoinPath(TempFolder(), "First Data"); }

// The empty set and its first archive as a first start writes them, in the
// work folder below Temp; false, the user told which folder or file could not
// be made and why (Temp itself by what stands in its place).
bool MakeFirstSet(const CString& work) {
  EraseFolder(work);
  return CreateTempFolder() && CreateSetIn(work, kActiveSet) &&
         CreateSetIn(JoinPath(work, kFirstArchive), kArchiveSet);
}

// The first set with its archive, made in work, goes below the program
// folder with the configuration in one switch.
bool SwitchFirstSetIn(const CString& work, const CString& name) {
  CRestoreSwitch change;
  CDescriptorFile config;
  const CString below = name + "/";
  const CString text = ConfigText();
  const bool switched = change.Begin(FileDir[0]) && change.StageSet(work, below) &&
                        change.StageSet(JoinPath(work, kFirstArchive), below + kFirstArchive + "/") &&
                        change.Stage(ConfigFileName, config) &&
                        config.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
  config.Close();
  if (switched) change.Keep(ConfigFileName);
  if (switched && change.Commit()) return true;
  const int error = errno;
  CString message = "The new data files could not be put in " + JoinPath(FileDir[0], name) + ".";
  if (!change.Refused().empty()) message += "\n\n" + JoinPath(FileDir[0], change.Refused().c_str());
  message += "\n\n" + FileFailureWords(error);
  Error(message, "Create Data Files");
  return false;
}

}  // namespace

UNIT_DATA FindUnitData(const CString& folder) {
  if (!HoldsDataFilesIn(folder)) return UNIT_DATA::None;
  const CString work = FirstSetWork();
  // Files that cannot be compared are neither taken for the unit's nor made again.
  UNIT_DATA found = UNIT_DATA::Unknown;
  if (MakeFirstSet(work)) found = HoldsMoreThan(folder, work) ? UNIT_DATA::Held : UNIT_DATA::None;
  EraseFolder(work);
  return found;
}

bool CreateFirstDataSet(const CString& name) {
  const CString folder = JoinPath(FileDir[0], name);
  // The archive's path and every path below the folder are kept whole.
  if (!DataPathFits(folder, "Create Data Files")) return false;
  const CString work = FirstSetWork();
  bool made = MakeFirstSet(work);
  if (made && HoldsMoreThan(folder, work)) {
    RefuseOverDataFiles(folder);
    made = false;
  }
  if (made) {
    CopyText(FileDir[kActiveSet], folder);
    CopyText(FileDir[kArchiveSet], JoinPath(folder, kFirstArchive));
    made = SwitchFirstSetIn(work, name);
  }
  EraseFolder(work);
  return made;
}

bool CreateEmptyDataSet(const CString& folder) {
  if (!HoldsNoDataFiles(folder)) return false;
  // In the order that backups list the files; a file the set lacks is skipped.
  return ScoutIndex.Create(folder) && ScoutData.Create(folder) && Advancement.Create(folder) &&
         Varsity.Create(folder) && Venture.Create(folder) && SeaScout.Create(folder) && DutyToGod.Create(folder) &&
         EagleHonorRoll.Create(folder) && ScoutFund.Create(folder) && ScoutOA.Create(folder) &&
         ScoutMOS.Create(folder) && ParentIndex.Create(folder) && ParentData.Create(folder) &&
         AdultIndex.Create(folder) && AdultData.Create(folder) && AdultFund.Create(folder) &&
         AdultOA.Create(folder) && AdultMOS.Create(folder) && MBCIndex.Create(folder) && MBCData.Create(folder) &&
         POCIndex.Create(folder) && POCData.Create(folder) && Activity.Create(folder) &&
         ActivityDesc.Create(folder) && Attend.Create(folder) && ActivityTotals.Create(folder) &&
         UnitInfo.Create(folder) && RecharterInfo.Create(folder) && TourPermit.Create(folder) &&
         DBAccess.Create(folder) && UserList.Create(folder);
}

bool CreateArchiveSet(int number) {
  const CString folder = BuildArchivePath(number);
  const bool made = CreateSetIn(folder, kArchiveSet);
  // The current archive stays where it was unless the new one is whole.
  if (made) CopyText(FileDir[kArchiveSet], folder);
  return made;
}
