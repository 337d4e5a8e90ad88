#include "converter/app/new_data_switch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "converter/app/conversion_run.h"
#include "library/zel.h"
#include "platform/whole_file.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"

namespace {

// The system's words where there are no plainer ones.
CString CauseOf(int error) {
  const CString cause = FileFailureCause(error);
  if (!cause.IsEmpty() || error == 0) return cause;
  return CString(std::strerror(error)) + ".";
}

// Whether an index of a set that passed the check lists anything.
template <class Table, class Layout>
bool ListsAny(const CString& folder, int set) {
  const CFileView view(BuildPath(Table::FileName, folder, set), sizeof(Layout));
  return view.Bytes() && static_cast<const Layout*>(view.Bytes())->Count != 0;
}

// The replaced set's pictures in a folder of pictures (below prefix): its
// members' pictures, named as Quorvane names them, go; every other entry is
// the user's own and stays ("Scout1.jpg" among them). The
// folder goes whole when they are all it holds and nothing new goes there,
// and so does anything else by its name (a file, a link).
void RetireMemberPictures(CRestoreSwitch& restore, const CString& target, const CString& prefix,
                          const CString& photos, bool newPictures) {
  namespace fs = std::filesystem;
  const fs::path folder = JoinPath(target, photos).GetString();
  std::vector<CString> pictures;
  bool others = false;
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(folder, ec)))
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const CString name = entry.path().filename().c_str();
      if (MemberPhotoName(name).IsEmpty())
        others = true;
      else
        pictures.push_back(name);
    }
  if (!others && !newPictures) {
    restore.Retire(prefix + photos);
    return;
  }
  for (const CString& name : pictures) restore.Retire(prefix + photos + "/" + name);
}

// The set the switch replaces goes with it, in the same step: every other
// spelling of the new set's files, and its members' attendance files and
// pictures, which the new set's members would otherwise find in their slots.
// A picture the new set brings replaces its namesake.
void RetireReplacedSet(CRestoreSwitch& restore, const CString& work, const CString& target, const CString& prefix,
                       int set) {
  ForEachFilterFile(work, "*.*", [&](const CString& name) {
    restore.RetireEverySpelling(prefix + name);
    return true;
  });
  CString attendance;
  attendance.Format("ScoutAttend*%s,AdultAttend*%s", FileExt[set], FileExt[set]);
  ForEachFilterEntry(target, attendance, [&](const CString& name) {
    restore.Retire(prefix + name);
    return true;
  });
  const bool newPictures = PhotosExist(JoinPath(work, "Photo"), "", "");
  for (const CString& photos : FileSpellings(target, "Photo"))
    RetireMemberPictures(restore, target, prefix, photos, newPictures && photos == "Photo");
}

}  // namespace

CNewDataSwitch::CNewDataSwitch(const CString& target, bool archive)
    : target_(target),
      root_(archive ? GetFolderName(TrimPath(target)) : target),
      below_(archive ? GetFileName(TrimPath(target)) : CString()),
      work_(JoinPath(TempFolder(), "Converted")) {}

CNewDataSwitch::~CNewDataSwitch() { EraseFolder(work_); }

bool CNewDataSwitch::Begin() {
  EraseFolder(work_);
  if (CreateFolder(work_)) return true;
  Message("Unable to create temp folder for file conversion", "Info");
  return false;
}

bool CNewDataSwitch::Commit() {
  if (!MakeNewDataFolder(target_)) return false;
  // The pictures keep their own folder below the data.
  CRestoreSwitch restore;
  const CString prefix = below_.IsEmpty() ? CString() : below_ + "/";
  const bool begun = restore.Begin(root_);
  // Judged by the work folder's files before they are staged away from it.
  if (begun) RetireReplacedSet(restore, work_, target_, prefix, below_.IsEmpty() ? 1 : 2);
  const bool switched = begun && restore.StageSet(work_, prefix) && restore.Commit();
  if (switched) return true;
  const int error = errno;
  if (!restore.Refused().empty()) refusal_ = JoinPath(root_, restore.Refused().c_str());
  const CString cause = CauseOf(error);
  if (!cause.IsEmpty()) refusal_ += (refusal_.IsEmpty() ? "" : "\n") + cause;
  CString text;
  text.Format("Unable to put the converted data into %s. Your data there are as they were.", target_.GetString());
  if (!refusal_.IsEmpty()) text += "\n\n" + refusal_;
  Error(text, "Error");
  return false;
}

void FinishCutShortSwitches(const CString& dataFolder) { FinishInterruptedRestores(dataFolder); }

TARGET_DATA FindTargetData(const CString& folder, int set, DATA_DAMAGE* damage) {
  if (!FileExists(folder, CString("*") + FileExt[set], false)) return TARGET_DATA::None;
  const int open = FileSet;
  FileSet = set;
  const bool sound = FindDataDamage(folder, damage);
  FileSet = open;
  if (!sound) return TARGET_DATA::Damaged;
  return ListsAny<CScoutIndex, SCOUT_INDEX>(folder, set) || ListsAny<CAdultIndex, ADULT_INDEX>(folder, set) ||
                 ListsAny<CMBCIndex, MBC_INDEX>(folder, set) || ListsAny<CPOCIndex, POC_INDEX>(folder, set) ||
                 ListsAny<CActivity, ACTIVITY_TABLE>(folder, set)
             ? TARGET_DATA::Members
             : TARGET_DATA::None;
}

bool TargetCanBeWritten(const CString& target) {
  CString folder = TrimPath(target);
  while (!folder.IsEmpty() && !FolderExists(folder)) {
    const CString above = GetFolderName(folder);
    if (above == folder) break;
    folder = above;
  }
  if (folder.IsEmpty() || ::access(folder.GetString(), W_OK | X_OK) == 0) return true;
  const int error = errno;
  // The folder not made yet is judged by the folder that would hold it.
  CString cause = CauseOf(error);
  if (error == EACCES || error == EPERM)
    cause = folder == TrimPath(target) ? CString("You do not have permission to write in it.")
                                       : "You do not have permission to write in " + folder + ", which is to hold it.";
  CString text;
  text.Format("The folder for the new data cannot be written:\n\n%s\n\n%s\n\nAsk for the right to write there, then "
              "run the conversion again.",
              target.GetString(), cause.GetString());
  Message(text, "Info");
  return false;
}
