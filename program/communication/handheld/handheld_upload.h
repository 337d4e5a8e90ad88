// The upload: what the handheld changed, taken back into the records after
// a Sync.
#pragma once

// Reads "handheld.qv4" back and merges it; true when advancement records
// were changed (a new download is then worth offering).
bool ReadHandheldDatabase(bool showMessages);
