// What the scout record sheet opens of other parts of the program, and what
// it is opened by. Each call lives in scout_sheet_calls.cpp.
#pragma once

// The leadership positions of the current scout (selection: the sheet's
// member selection code).
void OpenScoutLeadership(int selection);
// Individual Advancement's hub buttons for the scout's record sheet and
// leadership, which sit a floor above it (the main window hands them in).
int OpenScoutSheetFromHub(int selection);
int OpenScoutLeadershipFromHub(int selection);
// The patrol the user chooses for a scout without one; 24 (none) when
// cancelled.
int ChooseScoutPatrol();
// Individual advancement, opened from a record sheet.
void OpenIndividualAdvancement(int selection);
void OpenScoutTraining(int selection);
void OpenScoutSpecialAwards(int selection);
void OpenScoutOA(int selection);
void OpenScoutMicOSay(int selection);
// The adult sheets are handed these two (MemberSheetCalls): the leadership
// positions of the adult at the adult index's current position, and the
// scout sheet of the family that holds the relative (family record x 10 +
// relative), on that relative's page, with the flags of the records it was
// opened from.
void OpenAdultLeadership(int selection);
void OpenRelativeRecord(int relativeLink, bool fromAdult, bool fromPOC, bool fromMBC);
