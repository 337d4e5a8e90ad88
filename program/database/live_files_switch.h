// Replacing live files of the program folder and the active data folder all
// or nothing, proven by opening them: the new files are staged beside the
// live ones (CRestoreSwitch), one commit sets the live ones aside and moves
// the new ones in, and the program opens them; only then do the set-aside
// files go. When the opening fails they come back and are opened again. A
// run killed before the end is taken back at the next start
// (CleanInterruptedWork), or completed once the opening has succeeded: the
// data folder's switch decides for both folders (CRestoreSwitch::Follow),
// so a kill never leaves one folder new and the other old. The restore and
// the replacing imports replace files through this.
#pragma once
#include <functional>

#include "library/foundation/restore_switch.h"
#include "platform/afx.h"

enum LIVE_FOLDER { LIVE_PROGRAM = 0, LIVE_DATA = 1 };

class CLiveFilesSwitch {
public:
  CLiveFilesSwitch() = default;
  CLiveFilesSwitch(const CLiveFilesSwitch&) = delete;
  CLiveFilesSwitch& operator=(const CLiveFilesSwitch&) = delete;

  // Opens the switches on the program folder and the active data folder.
  bool Begin();
  // Where names relative to that folder are staged, kept and retired.
  CRestoreSwitch& In(LIVE_FOLDER folder) { return folder == LIVE_PROGRAM ? program_ : data_; }
  // The files the switch replaces go on a thread the caller does not wait
  // for (WaitForRemovedFiles waits).
  void RemoveReplacedLater() {
    program_.RemoveLater();
    data_.RemoveLater();
  }
  // Switches everything in and has reopen open it; false with the previous
  // files in place and opened again, after putBack restored what the
  // caller changed in memory for the new files.
  bool Commit(const std::function<bool()>& reopen, const std::function<void()>& putBack = {});
  // Why the files could not be switched in (an error number); 0 when they
  // were, or when the opening failed.
  int SwitchError() const { return switchError_; }
  // The entry that stood in the way, in full, when one did; empty otherwise.
  const CString& SwitchRefused() const { return switchRefused_; }

private:
  bool CommitBoth();
  // Keeps why the switch of the folder failed, taken at once.
  void NoteFailure(LIVE_FOLDER folder, int error);

  CRestoreSwitch program_, data_;
  int switchError_ = 0;
  CString switchRefused_;
};
