// The prompt for a newly completed merit badge, before the rules place it.
#pragma once

// Asks the badge's completion date (and, with the preference, its counselor)
// into the caller's buffers; false when the badge is not to be added.
bool AskBadgeCompletion(int badge, char date[9], char counselorName[40], char counselorID[20], bool alwaysAsk);
