// The Order of the Arrow and Mic-O-Say dialogs for one member, and the menu
// commands that let the user pick members one after another.
#pragma once
#include "program/advancement/society_member_dlg.h"

// Runs the dialog for the member at the kind's index position (kind:
// SOCIETY_SCOUT or SOCIETY_ADULT; selection: the caller's selection code).
void RunOrderOfArrow(int kind, int selection);
void RunMicOSay(int kind, int selection);

// O/A > Scout/Adult and Mic-O-Say > Scout/Adult: the member list, then the
// dialog for the chosen member, until the list is left without a choice.
void OrderOfArrowCommand(int kind);
void MicOSayCommand(int kind);
