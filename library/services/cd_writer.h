// The disc-writing kit: Debian's xorriso run as a child process with an
// argument list. A drive is a writer's device node or a "stdio:" path, which
// writes an ISO image file (the tests' pseudo-drive).
#pragma once
#include <vector>

#include "platform/afx.h"

class ChildProcess;

// The writer a typed destination lies on.
struct CdDrive {
  CString device;  // the drive as xorriso addresses it
  CString root;    // the leading part of the typed path that names the drive
};

// True when path names a writer: a "stdio:" path (the image is the path up
// to its first component ending in ".iso", else the whole path), a writer's
// device node or a link to it, or a folder on a disc mounted from a writer;
// the rest of the path is a folder on the disc.
bool FindCdWriter(const CString& path, CdDrive& drive);

struct CdDriveState {
  bool started = false;   // xorriso could be run
  bool acquired = false;  // the drive answered
  bool writer = false;    // it can write discs
  bool ready = false;     // a disc is loaded that takes files
  bool erasable = false;  // the disc can be blanked (rewritable media)
  bool rewritable = false; // the disc can be written over (rewritable media, an image file)
};
CdDriveState ProbeCdDrive(const CString& device);

// What to write: folders (relative, "\\" between names, parents first) and
// files (source path, target folder), under a volume label.
struct CdLayout {
  CString volumeLabel;
  std::vector<CString> folders;
  std::vector<std::pair<CString, CString>> files;
  bool keepSession = true;  // import the files already on the disc
};

// The argument list of one write (for the tests that read it).
std::vector<CString> CdWriteArguments(const CString& device, const CdLayout& layout);
// Starts the write or the quick erase in the background; the caller polls
// the child's end. What xorriso prints goes to words. False when it could
// not be started.
class CKitWords;
bool StartCdWrite(const CString& device, const CdLayout& layout, ChildProcess& child, CKitWords& words);
bool StartCdErase(const CString& device, ChildProcess& child, CKitWords& words);

// What xorriso prints during a run in the background, kept in memory for
// its end.
class CKitWords {
public:
  CKitWords() = default;
  CKitWords(const CKitWords&) = delete;
  CKitWords& operator=(const CKitWords&) = delete;
  ~CKitWords();
  // A fresh place for the next run's words; -1 when none could be made.
  int Renew();
  // What the run printed.
  CString Take();

private:
  int m_fd = -1;
};

// Whether the run broke off (xorriso caught a crash of its own, or a signal
// ended it) rather than ending on a failure it met.
bool KitBrokeOff(const CString& words, int exitCode);
// The kit's own reason for a run that failed: its lines naming a failure
// or the crash, else how it ended.
CString KitReason(const CString& words, int exitCode);
// True when the disc in the drive holds every file of the layout where the
// layout puts it, byte for byte as its source is (xorriso reads it back).
bool CdHoldsLayout(const CString& device, const CdLayout& layout);
// Ejects the disc of a real drive (an image file has nothing to eject).
void EjectCd(const CString& device);
