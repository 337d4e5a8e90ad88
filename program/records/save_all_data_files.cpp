#include <sys/stat.h>

#include <string>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/persistent_frame.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_catalogue.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// The set read last, noted while this copy's claim on the data folder stood:
// its folder by name and as the file system knows it, and the data folder
// claimed.
struct OPENED_SET {
  std::string folder;
  dev_t device = 0;
  ino_t inode = 0;
  std::string claimed;
};

OPENED_SET& OpenedSet() {
  static OPENED_SET opened;
  return opened;
}

// Whether the open set's place holds another set than the one read: the
// folder was replaced or moved, or the claim on the data folder was lost (its
// lock file replaced: another program may hold the new one). Judged only
// under the claim it was read under, and for the folder named as then.
bool OpenedSetReplaced() {
  const OPENED_SET& opened = OpenedSet();
  if (opened.folder.empty() || opened.folder != FileDir[FileSet]) return false;
  const DATA_CLAIM claim = DataFolderClaim(opened.claimed.c_str());
  if (claim == DATA_CLAIM::None) return false;
  struct stat st {};
  return claim == DATA_CLAIM::Lost || ::stat(opened.folder.c_str(), &st) != 0 || st.st_dev != opened.device ||
         st.st_ino != opened.inode;
}

}  // namespace

void NoteOpenedSet() {
  OPENED_SET& opened = OpenedSet();
  opened = OPENED_SET();
  struct stat st {};
  if (DataFolderClaim(FileDir[1]) != DATA_CLAIM::Standing || ::stat(FileDir[FileSet], &st) != 0) return;
  opened.folder = FileDir[FileSet];
  opened.device = st.st_dev;
  opened.inode = st.st_ino;
  opened.claimed = FileDir[1];
}

void SaveAllDataFiles() {
  // A damaged database is never overwritten.
  if (DataFilesDamaged)
    return;
  if (OpenedSetReplaced()) {
    Error("The data files in\n" + CString(FileDir[FileSet]) +
              "\nare no longer the ones Quorvane opened: another program has replaced or moved them.\n\nQuorvane has "
              "saved nothing over them and saves nothing more until it is started again. Close Quorvane and start "
              "it again to work with the data there now.",
          "Data Files Replaced");
    DataFilesDamaged = true;
    return;
  }
  // Each write reports its own failure.
  Preferences.Write(FileDir[0]);
  ScoutIndex.Write();
  ParentIndex.Write();
  EagleHonorRoll.Write();
  AdultIndex.Write();
  POCIndex.Write();
  MBCIndex.Write();
  Activity.Write();
  ActivityTotals.Write();
  UnitInfo.Write();
  RecharterInfo.Write();
  TourPermit.Write();
  DBAccess.Write();
  UserList.Write();
}
