// The active set as the program last left it, kept beside the copies of the
// handheld's downloads ("handheld.qv4.sign") while any copy is kept, so that
// a set put in place behind the program's back is known at the next start:
// also an older Data folder copied over this one file by file, which leaves
// the set's stamp as it was. A line per data file of the set (the sum of its
// bytes, its size, its change time and its name), the line "whole", then a
// line "writing <name>" for each file the program began to write since,
// whose bytes a kill may have left anywhere.
#pragma once
#include <vector>

#include "platform/cstring.h"

// Before the program writes data files: those of the active set are marked
// as being written (once until the set is signed again), in one write.
// Nothing without a sign; true when there is one, to be signed again once
// the command is over.
bool MarkSetFilesWriting(const std::vector<CString>& paths);
// The set signed as it stands: when a download is about to be kept
// (copyComing), once a command's writes are on the disk, and at a start once
// it was compared. Without a copy kept no sign is kept either. False when it
// could not be written.
bool SignActiveSet(bool copyComing = false);

enum class SET_SIGN {
  // Every file not being written holds what the program left in it.
  AsLeft,
  // A file holds other bytes, is gone, or a data file was added.
  Changed,
  // The sign cannot be read, or every file was being written.
  Unknown
};
// The set as it stands against its sign.
SET_SIGN CompareActiveSet();

// A start that found the set changed or its sign unreadable and could record
// that neither in the notes nor by removing the copies: the sign is left as
// it is for the next start, and this run vouches for no copy. Each start
// decides afresh.
void HoldSignBack(bool held);
bool SignHeldBack();
