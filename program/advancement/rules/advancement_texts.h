// The pieces of advancement text that the advancement reports, the handheld
// transfer and the VEXA export share, built from the scout held in
// Advancement.
#pragma once
#include "platform/cstring.h"

// The open requirement numbers of a merit badge: list holds the requirement
// codes separated by commas, done one flag per code (doneCount of them; codes
// beyond them count as open). Codes of the same number (numbered lists) or
// letter run (lettered lists) are merged: "1,  2bc,  3a,  5".
CString ListRequirementNumbers(const CString& list, const char* done, int doneCount);

// The average months from the Scout rank to Tenderfoot, Second Class, First
// Class, Star, Life and Eagle ("%d.%d"; empty where nobody has the rank yet)
// over the Boy Scout program's scouts of the patrol (-1 any).
void AverageMonthsToRank(char out[6][5], int patrol);
