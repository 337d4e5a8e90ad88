// What the rank, palm and merit badge dialogs share when they edit a rank
// slot of the scout held in Advancement.
#pragma once
#include <functional>

#include "platform/afxwin.h"

// A badge's reported and presented flags from its line's R and P.
void StoreBadgeRP(int badge, int reported, int presented);
// Whether a date field's text is what a record may hold: empty, a date or a
// special word. A mistyped date stays in its field until OK refuses it.
bool IsStoredDateForm(const CString& text);
// Cancel of a dialog that changes the record in place: after a change a Yes
// to "Save changes?" runs save, otherwise the scout's record is read back.
// True when the caller ends now; false when save ran instead.
bool CancelRecordChanges(bool changed, int scout, const std::function<void()>& save);
// The badge chosen in a list of badges to add, 0 after telling the user that
// none is chosen or that it is already placed.
int ChosenUnusedBadge(CListBox& badges);
