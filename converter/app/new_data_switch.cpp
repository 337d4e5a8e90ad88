#include "converter/app/new_data_switch.h"

#include <unistd.h>

#include <cerrno>

#include "converter/app/conversion_run.h"
#include "library/zel.h"

namespace {

// Stages the files of folder (not its subfolders) under prefix.
bool StageFolder(CRestoreSwitch& restore, const CString& folder, const CString& prefix) {
  CFileFind find;
  bool more = find.FindFile(JoinPath(folder, "*"));
  while (more) {
    more = find.FindNextFile();
    if (find.IsDirectory() || find.IsDots()) continue;
    if (!restore.StageFile(prefix + find.GetFileName(), find.GetFilePath())) return false;
  }
  return true;
}

}  // namespace

CNewDataSwitch::CNewDataSwitch(const CString& target)
    : target_(target), work_(JoinPath(TempFolder(), "Converted")) {}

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
  CRestoreSwitch restore(true);
  const CString photos = JoinPath(work_, "Photo");
  const bool switched = restore.Begin(target_) && StageFolder(restore, work_, "") &&
                        (!FolderExists(photos) || StageFolder(restore, photos, "Photo/")) && restore.Commit();
  if (switched) return true;
  const CString cause = FileFailureCause(errno);
  CString text;
  text.Format("Unable to put the converted data into %s. Your data there are as they were.", target_.GetString());
  Error(cause.IsEmpty() ? text : text + "\n\n" + cause, "Error");
  return false;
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
  CString text;
  text.Format("The folder for the new data cannot be written:\n\n%s\n\n%s\n\nPlease choose a folder you may write "
              "to, or ask for the right to write there, and convert again.",
              target.GetString(), FileFailureCause(error).GetString());
  Message(text, "Info");
  return false;
}
