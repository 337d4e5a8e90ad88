// The dialogs and workers of other parts of the program that the adult
// dialogs open for the adult at the adult index's current position. Each
// runs modally without a parent and may move that position.
#pragma once
#include "program/advancement/awards_training_dlg.h"

// Special awards (ADULT_AWARDS_MODE) or training of the adult.
void RunAdultAwardsTraining(int mode, int selection);
void RunAdultOrderOfArrow(int selection);
void RunAdultMicOSay(int selection);

// The point-of-contact record at the contact index's current position, in
// edit mode, with the flags of the records it was opened from.
void RunContactRecord(bool fromAdult, bool fromScout, bool fromMBC);
// Opens the adult, contact (LINK_POC) or counselor (LINK_MBC) record
// numbered link in its own editor, as reached from a scout's relative; the
// flags say from which records the scout sheet itself was opened. The scout
// sheet is handed it (MemberSheetCalls).
void OpenLinkedMember(int kind, int link, bool fromAdult, bool fromPOC, bool fromMBC);
