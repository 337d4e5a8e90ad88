// The converted set is written into a work folder of its own and goes into
// its target in one switch, as a restore's files do: a failed or stopped run
// leaves the target exactly as it was, and its work folder goes.
#pragma once
#include "platform/afx.h"
#include "program/records/data_checks.h"

class CNewDataSwitch {
 public:
  // An archive's target (archive set) goes in through a switch of the data
  // folder above it: Quorvane's start finishes a switch cut short there, as
  // it does one of the active data.
  CNewDataSwitch(const CString& target, bool archive);
  // The work folder goes, whatever was switched in.
  ~CNewDataSwitch();
  CNewDataSwitch(const CNewDataSwitch&) = delete;
  CNewDataSwitch& operator=(const CNewDataSwitch&) = delete;

  // An empty work folder; false (the user told) when it cannot be made.
  bool Begin();
  const CString& WorkFolder() const { return work_; }
  // Creates the target when needed and switches every file of the work
  // folder and of its "Photo" folder in; false (the user told, with the
  // file and the cause) with the target as it was.
  bool Commit();
  // After a refused Commit: the file that stood in the way and the cause.
  const CString& Refusal() const { return refusal_; }

 private:
  CString target_, root_, below_, work_, refusal_;
};

// A switch a killed run left in the data folder (a conversion's, of the
// active data or of an archive, or a restore's) is finished or taken back,
// as Quorvane's start does, before anything judges what the folder holds:
// cut short, it may have set every file of a set aside. One a running
// program holds is left to it.
void FinishCutShortSwitches(const CString& dataFolder);

// What a folder a conversion would replace holds, judged from its data files
// of set (1 active, 2 archive) by Quorvane's own check, without a word to
// the user.
enum class TARGET_DATA {
  None,     // no data file of the set, or a sound set holding nothing typed
  Members,  // a sound set listing scouts, adults, counselors, contacts or activities
  Damaged,  // a data file that is missing, cannot be read or does not fit (damage says which)
};
TARGET_DATA FindTargetData(const CString& folder, int set, DATA_DAMAGE* damage);

// Whether data can be written into the target (or, while it does not exist,
// into the folder that will hold it); says so once when not.
bool TargetCanBeWritten(const CString& target);
