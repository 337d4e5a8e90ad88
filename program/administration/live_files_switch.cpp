/*
 * Puts prepared program and data files into place together, or returns both folders to what they
 * were. Begin must precede Commit, which switches the data, then the program, then has the caller
 * reopen them. A failure at a later step puts back what the earlier ones switched.
 */
#include "program/administration/live_files_switch.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <vector>

#include "library/foundation/globals.h"

bool CLiveFilesSwitch::Begin() {
  emptied_.clear();
  return program_.Begin(FileDir[0]) && data_.Begin(FileDir[1]);
}

void CLiveFilesSwitch::RemoveWhenEmpty(const CString& folder) { emptied_.push_back(folder); }

bool CLiveFilesSwitch::Commit(const std::function<bool()>& reopen, const std::function<void()>& putBack) {
  switchError_ = 0;
  if (!data_.CommitHeld()) {
    switchError_ = errno;
    return false;
  }
  if (!program_.CommitHeld()) {
    switchError_ = errno;
    data_.PutBack();
    return false;
  }
  if (!reopen()) {
    program_.PutBack();
    data_.PutBack();
    if (putBack) putBack();
    // Loads the restored files again; switchError_ stays 0 here, which tells a failed reopen from
    // a failed switch.
    reopen();
    return false;
  }
  program_.Confirm();
  data_.Confirm();
  // Deepest first; a folder still holding anything stays.
  for (const CString& folder : emptied_) {
    const CString path = JoinPath(FileDir[1], NativePath(folder));
    std::vector<std::filesystem::path> folders{path.GetString()};
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path.GetString(), ec))
      if (entry.is_directory(ec) && !entry.is_symlink(ec)) folders.push_back(entry.path());
    for (auto at = folders.rbegin(); at != folders.rend(); ++at) ::rmdir(at->c_str());
  }
  return true;
}
