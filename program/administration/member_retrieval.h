// Members moved back into the active data: out of an archive (set 2) or out
// of a transfer set received from another unit (set 3). Each member moves as
// one save: he is whole in the active set and gone from the source, or the
// files are as they were.
#pragma once
#include "platform/cstring.h"

constexpr int kRetrieveFromArchive = 2, kRetrieveFromTransfer = 3;

// The pick list of the source's members until the user closes it; then the
// set open at the start is open again, its index rebuilt and the activity
// totals recomputed. From an archive while the active set is open the user
// picks the archive first.
void RetrieveScout(int sourceSet);
void RetrieveAdult(int sourceSet);

// Expands "QV4Transfer.bak" of folder (and "QV4TransferPhoto.bak" when
// there) into the transfer set's folder (FileDir slot 3), which the caller
// has made. Only the transfer set's own files are taken: a package holding
// anything else, or a damaged set, is refused whole. False after telling the user.
bool ReceiveTransferPackage(CString folder);

// The receive commands: the package from a folder the user picks, unpacked
// into a work folder of this run, the members retrieved from it, the work
// folder removed.
void ReceiveScouts();
void ReceiveAdults();
