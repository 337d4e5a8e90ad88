// The prompt for a newly completed merit badge, before the rules place it.
#pragma once
#include <functional>

// Asks the badge's completion date (and, with the preference, its counselor)
// into the caller's buffers; false when the badge is not to be added.
bool AskBadgeCompletion(int badge, char date[9], char counselorName[40], char counselorID[20], bool alwaysAsk);
// The same without the question about a discontinued badge, for a caller
// that has asked it already.
bool AskCompletionDetails(int badge, char date[9], char counselorName[40], char counselorID[20], bool alwaysAsk);

enum REDATE_RESULT { REDATE_CANCELLED, REDATE_PLACED, REDATE_DISCARDED };

// Asks a new completion date for the badge at a badge position and places
// the badges again: placeSlot is the slot the caller works on (0 for none;
// a badge that leaves it is reported), the Boards of Review from stashSlot
// up come back only where the badges still allow them. storeEdits puts the
// caller's own edits into the record first. REDATE_DISCARDED: the user
// dropped every change and the scout's record was read back.
REDATE_RESULT RedateBadge(int position, int stashSlot, int placeSlot, bool rankContext, int scout,
                          const std::function<void()>& storeEdits);
