// The dialogs and workers of other parts of the program that the adult
// dialogs open for the adult at the adult index's current position. Each
// runs modally without a parent and may move that position.
#pragma once
#include "program/advancement/awards_training_dlg.h"

// Special awards (ADULT_AWARDS_MODE) or training of the adult.
void RunAdultAwardsTraining(int mode, int selection);
void RunAdultLeadership(int selection);
void RunAdultOrderOfArrow(int selection);
void RunAdultMicOSay(int selection);

// Deletes or archives the adult after asking; true when it was removed.
// These three are defined by database administration (member_deletion.cpp).
bool DeleteAdult();
// Deletes the counselor at the counselor index's current position after
// asking; true when it was removed.
bool DeleteMBC();
// Deletes the contact at the contact index's current position after asking;
// true when it was removed.
bool DeletePOC();
// The point-of-contact record at the contact index's current position, in
// edit mode, with the flags of the records it was opened from.
void RunContactRecord(bool fromAdult, bool fromScout, bool fromMBC);
// The scout sheet of the family that holds the relative (family record x 10
// + relative), on that relative's page, with the flags of the records it
// was opened from.
void RunRelativeRecord(int relativeLink, bool fromAdult, bool fromPOC, bool fromMBC);
