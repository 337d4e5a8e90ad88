// Fixed code tables shared by record layouts and dialogs. They stay all
// zero bytes until LoadSystemLists fills them.
#pragma once
#include "platform/afx.h"

extern char PhoneLabel[8][12];            // index 0 is the empty "no type"
extern char RelationLabel[12][12];        // relation of a family member to the scout
extern char CountryCodes[233][3];         // "US", the others alphabetically, one empty
extern char SpecialNeeds[9][25];
extern char CubBadges[6][8];
extern char OccupationDescription[30][50];  // entries 28 and 29 empty
extern int OccupationCodes[30];             // parallel to OccupationDescription

// Writes every entry of the tables above; calling it again rewrites them.
void LoadSystemLists();

// The occupation text of a code; empty when no entry has it.
CString OccupationCode(int code);

// Lays out consecutive fixed-width fields from position first on:
// starts[i] = p, p += lengths[i], ends[i] = p - 1.
void SetStartStop(int count, const int* lengths, int* starts, int* ends, int first);
