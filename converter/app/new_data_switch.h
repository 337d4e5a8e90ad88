// The converted set is written into a work folder of its own and goes into
// its target in one switch, as a restore's files do: a failed or stopped run
// leaves the target exactly as it was, and its work folder goes.
#pragma once
#include "platform/afx.h"

class CNewDataSwitch {
 public:
  explicit CNewDataSwitch(const CString& target);
  // The work folder goes, whatever was switched in.
  ~CNewDataSwitch();
  CNewDataSwitch(const CNewDataSwitch&) = delete;
  CNewDataSwitch& operator=(const CNewDataSwitch&) = delete;

  // An empty work folder; false (the user told) when it cannot be made.
  bool Begin();
  const CString& WorkFolder() const { return work_; }
  // Creates the target when needed and switches every file of the work
  // folder and of its "Photo" folder in; false (the user told) with the
  // target as it was.
  bool Commit();

 private:
  CString target_, work_;
};

// Whether data can be written into the target (or, while it does not exist,
// into the folder that will hold it); says so once when not.
bool TargetCanBeWritten(const CString& target);
