// The copies of the downloads a handheld may hold. Each download carries a
// mark of its own ("Definition" row -10, Item3: a cell the companion gives no
// meaning and carries back as it was) and is kept beside the database as
// "handheld.qv4.<n>.sent", n the mark's number; a Sync measures what the
// handheld changed against the copy of the mark its file brings back, so a
// download the handheld never took moves nothing on.
#pragma once
#include "platform/cstring.h"
#include "program/records/handheld_copies_kept.h"

// A new download's mark: one past the newest copy's number, a dash and 16
// random hexadecimal digits.
CString NewHandheldMark();
// Whether mark is the newest download's: the one the desktop last wrote.
bool IsNewestHandheldMark(const CString& mark);
// The download just written, kept as the copy of its mark. No copy goes
// here: a handheld may hold any download since the last one whose mark came
// back (Syncs that brought nothing, Downloads it never took, a second
// handheld). False when it could not be kept.
bool KeepDownloadCopy(const CString& mark);
// After a whole upload: the database as it was read back becomes the copy
// of its mark, and only the copies of earlier downloads go (the one kept from
// before marks included). The copies of later downloads stay until a mark
// of theirs comes back: another handheld, or this one, may hold them.
void KeepReadBackCopy(const CString& mark);
// The mark of the database in the handheld folder; empty when it carries
// none or cannot be read.
CString HandheldDatabaseMark();
// After a Sync's read-back, with the mark of the download the Sync wrote
// before the handheld's sync: when the file read back carries another mark,
// the handheld's sync put its own file in that download's place and no
// handheld took it; its copy goes, so that Syncs of a handheld that takes no
// download keep no copy each. A file that cannot be read keeps it.
void DropUntakenDownload(const CString& written);
