// The unit's definitions that the awards and training dialog and group credit
// offer, by the list they keep (the modes of AwardsTrainingMode; group
// credit's modes are the first four of them).
#pragma once
#include "platform/afxwin.h"

// Fills the sorted list with the non-empty definitions and selects the first
// row. Adult training courses show as "name   (code)", or "(code)   name"
// with codeFirst, each with its course index as item data.
void FillAwardDefinitions(CListBox& list, int mode, bool codeFirst);
// Runs the dialog that defines the mode's list: Define Adult Training for
// adult training, Define List for the others (the Varsity pins are built in).
void DefineAwardList(int mode, CWnd* parent);
// Define Adult Training belongs to the adults, a floor above: the main window
// hands it in (ConnectProgramParts). Returns the definer it replaces.
using AdultTrainingDefiner = void (*)(CWnd* parent);
AdultTrainingDefiner SetAdultTrainingDefiner(AdultTrainingDefiner define);
