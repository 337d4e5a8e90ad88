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
// Deletes or archives the scout at the scout index's current position after
// asking; true when the scout is gone. Defined by database administration
// (member_deletion.cpp).
bool DeleteCurrentScout();
// Opens the adult, contact (LINK_POC) or counselor (LINK_MBC) record
// numbered link in its own editor, as reached from a scout's relative; the
// flags say from which records the scout sheet itself was opened.
void OpenLinkedMember(int kind, int link, bool fromAdult, bool fromPOC, bool fromMBC);
