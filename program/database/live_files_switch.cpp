#include "program/database/live_files_switch.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include "library/foundation/globals.h"
#include "library/foundation/private_files.h"

bool CLiveFilesSwitch::Begin() {
  if (!program_.Begin(FileDir[0]) || !data_.Begin(FileDir[1])) return false;
  // The data folder's switch decides for both.
  program_.Follow(data_);
  return true;
}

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
  // Settled, the data folder's switch stays in whatever happens next, and
  // the program folder's with it; the program folder's is let go first.
  data_.Settle();
  program_.Confirm();
  data_.Confirm();
  return true;
}
