// The dialogs Individual Advancement opens for its scout: one row per award
// list entry of each display, and one per button of the hub. Every row has
// its dialog; the hub's Personal Data and Leadership, which belong to the
// scout sheet a floor above, are handed in by ConnectProgramParts.
#pragma once
#include <functional>

#include "platform/cstring.h"

enum AwardDisplay {
  DISPLAY_BOY_SCOUTS = 0,
  DISPLAY_VARSITY = 1,
  DISPLAY_VENTURING = 2,
  DISPLAY_SEA_SCOUT = 3,
  HUB_BUTTONS = 4,  // not an award list: the hub's own buttons
};
constexpr int AWARD_DISPLAYS = 4;
constexpr int AWARD_KEYS = 12;

// Keys every display has, and the result codes that move along the list.
enum { KEY_COMPLETED_BADGES = 9, KEY_PARTIAL_BADGES = 10, KEY_REMARKS = 11 };
enum { AWARD_PREVIOUS = 10, AWARD_NEXT = 11 };

// Keys of the HUB_BUTTONS rows.
enum HubButton {
  BUTTON_PERSONAL_DATA = 0,
  BUTTON_SPECIAL_AWARDS = 1,
  BUTTON_LEADERSHIP = 2,
  BUTTON_TRAINING = 3,
  BUTTON_DUTY_TO_GOD = 4,
};

// Runs the row's dialog modally for the scout at the index's current
// position, given the hub's selection code; returns the dialog's result.
using AwardDialogOpener = std::function<int(int selection)>;

// The row's text; empty when the display has no such key (key 8 exists only
// for Venturing).
CString AwardRowName(int display, int key);
// Runs the row's dialog; 0 for a key the display does not have.
int RunAwardDialog(int display, int key, int selection);
// Connects a dialog to a row and returns what the row held.
AwardDialogOpener SetAwardDialog(int display, int key, AwardDialogOpener opener);
