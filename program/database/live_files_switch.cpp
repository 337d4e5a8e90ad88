#include "program/database/live_files_switch.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/private_files.h"

bool CLiveFilesSwitch::Begin() {
  emptied_.clear();
  return program_.Begin(FileDir[0]) && data_.Begin(FileDir[1]);
}

void CLiveFilesSwitch::RemoveWhenEmpty(const CString& folder) { emptied_.push_back(folder); }

namespace {

// Starts work on a thread of its own, unless the disk steps are numbered
// (they must then come in order) or no thread can be had: then the caller
// runs it.
std::thread Beside(const std::function<void()>& work) {
  if (DiskStepsNumbered()) return std::thread();
  try {
    return std::thread(work);
  } catch (const std::system_error&) {
    return std::thread();
  }
}

}  // namespace

// The two folders' syncs wait for the disk at the same time.
bool CLiveFilesSwitch::CommitBoth() {
  bool programIn = false;
  int programError = 0;
  std::thread helper = Beside([&] {
    programIn = program_.CommitHeld();
    programError = errno;
  });
  if (helper.joinable()) {
    const bool dataIn = data_.CommitHeld();
    const int dataError = errno;
    helper.join();
    if (dataIn && programIn) return true;
    if (dataIn) data_.PutBack();
    if (programIn) program_.PutBack();
    if (dataIn)
      NoteFailure(LIVE_PROGRAM, programError);
    else
      NoteFailure(LIVE_DATA, dataError);
    return false;
  }
  if (!data_.CommitHeld()) {
    NoteFailure(LIVE_DATA, errno);
    return false;
  }
  if (!program_.CommitHeld()) {
    NoteFailure(LIVE_PROGRAM, errno);
    data_.PutBack();
    return false;
  }
  return true;
}

void CLiveFilesSwitch::NoteFailure(LIVE_FOLDER folder, int error) {
  switchError_ = error;
  const std::string& refused = In(folder).Refused();
  const char* target = folder == LIVE_PROGRAM ? FileDir[0] : FileDir[1];
  switchRefused_ = refused.empty() ? CString() : JoinPath(target, refused.c_str());
}

bool CLiveFilesSwitch::Commit(const std::function<bool()>& reopen, const std::function<void()>& putBack) {
  switchError_ = 0;
  switchRefused_.Empty();
  if (!CommitBoth()) return false;
  if (!reopen()) {
    program_.PutBack();
    data_.PutBack();
    if (putBack) putBack();
    reopen();
    return false;
  }
  std::thread helper = Beside([this] { program_.Confirm(); });
  if (!helper.joinable()) program_.Confirm();
  data_.Confirm();
  if (helper.joinable()) helper.join();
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
