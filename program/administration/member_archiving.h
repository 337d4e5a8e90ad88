// Copies of one member into another data set: an archive (set 2) or the
// transfer set (set 3). The caller has read the member's records into the
// record objects; the copy adds him to the target set's index in the next
// free slot with his records, a service entry for this unit, his positions
// moved into the history, his photo and his attendance as a text file, and
// ends with the active set open again.
#pragma once
#include "library/foundation/globals.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/records/data_sets.h"
#include "program/records/kept_records.h"

// Reads the member's records of the open set into the record objects, as
// the copies take them (a scout's family too).
bool ReadScoutRecords(int slot);
bool ReadAdultRecords(int slot);

// True when the member is in the target set and the active set is open again.
bool CopyScoutToFileSet(int set, int slot, const LEAVING& leaving, bool withPhoto);
bool CopyAdultToFileSet(int set, int slot, const LEAVING& leaving, bool withPhoto);

// The files outside the record files that copies made since the last call
// (attendance files and photos), to be removed when their save is undone.
void RemoveCopiedFiles();
void ForgetCopiedFiles();

// A save as one (SaveAsOne) of a move between sets: when it fails, the
// files its copies made go again and the set open at its start is read
// again, since switching sets inside the save read held writes (a switch
// would save what memory holds, so the set is only named again).
template <class Write, class... Records>
bool SaveMoveAsOne(Write write, Records&... records) {
  const int open = FileSet;
  ForgetCopiedFiles();
  if (SaveAsOne(write, records...)) {
    ForgetCopiedFiles();
    return true;
  }
  RemoveCopiedFiles();
  FileSet = open;
  ReadOpenSet();
  return false;
}

// Copies the active set's photo of a member into the open set's photo folder
// under another kind or slot; the type stored, PICTURE_NONE for none.
int CopyMemberPhoto(const char* fromPrefix, int type, int fromSlot, const char* toPrefix, int toSlot);
// The same from a photo file (of any set; none when empty or missing).
int CopyPhotoFile(const CString& photo, const char* toPrefix, int toSlot);
