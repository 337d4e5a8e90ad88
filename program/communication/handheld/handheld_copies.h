// The copies of the downloads a handheld may hold. Each download carries a
// mark of its own ("Definition" row -10, Item3: a cell the companion gives no
// meaning and carries back as it was) naming the set it was written from,
// and is kept beside the database as "handheld.qv4.<n>.sent", n the mark's
// number. A copy also holds, in a table of its own the handheld never sees,
// the identities of the set and of each place (scout, family, adult,
// counselor, activity) its rows were written from: a Sync measures what the
// handheld changed against the copy of the mark its file brings back, and
// merges a row only where its place still holds the same identity.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/cstring.h"
#include "program/records/handheld_copies_kept.h"
#include "program/records/place_identities.h"

// How many downloads are kept besides the newest: enough for a few
// handhelds, each of which may hold any of them. The newest does not count,
// as a Sync writes one its handheld usually puts its own file over.
inline constexpr int kKeptDownloads = 4;

// The identities a copy was written from.
struct HANDHELD_IDENTITIES {
  CString set;
  std::map<std::pair<IDENTIFIED_PLACE, int>, uint32_t> places;
  // The identity the place held when the copy was written; 0 for none.
  uint32_t Of(IDENTIFIED_PLACE kind, int record) const;
};

// A new download's mark: one past the newest copy's number, a dash and 16
// random hexadecimal digits, and the active set's identity when it has one.
CString NewHandheldMark();
// Whether mark is the newest download's: the one the desktop last wrote.
bool IsNewestHandheldMark(const CString& mark);
// The download just written, kept as the copy of its mark with the
// identities its rows' places hold now; copies more than kKeptDownloads
// downloads before it go. False when it could not be kept.
bool KeepDownloadCopy(const CString& mark);
// After a whole upload: the database as it was read back becomes the copy
// of its mark, with the identities of the places its rows were taken for
// (those of the copy it was measured against; none for a place whose rows
// were passed over, so they stay so). No other copy goes: another handheld
// may hold it. Without identities the copy of the mark goes (the next Sync
// of the file asks first).
void KeepReadBackCopy(const CString& mark, const std::optional<HANDHELD_IDENTITIES>& identities);
// The identities the places of the database's rows hold in the active set
// now, with the set's.
HANDHELD_IDENTITIES HandheldIdentitiesNow(CDaoDatabase& db);
// The identities a copy holds; none for a copy kept without them.
std::optional<HANDHELD_IDENTITIES> ReadCopyIdentities(CDaoDatabase& copy);
// The mark of the database in the handheld folder; empty when it carries
// none or cannot be read.
CString HandheldDatabaseMark();
// After a Sync's read-back, with the mark of the download the Sync wrote
// before the handheld's sync: when the file read back carries another mark,
// the handheld's sync put its own file in that download's place and no
// handheld took it; its copy goes, so that Syncs of a handheld that takes no
// download keep no copy each. A file that cannot be read keeps it.
void DropUntakenDownload(const CString& written);
