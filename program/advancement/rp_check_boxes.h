// The "R / P" check boxes of the rank and award dialogs: R reported to
// council, P presented to the scout, and the OK button of a user who may not
// change advancement.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/afxwin.h"
#include "platform/commctl.h"

// Creates and activates the tool tip that explains R and P over the given
// controls of the dialog.
void CreateRPToolTip(CWnd* dialog, CToolTipCtrl& tip, std::initializer_list<int> ids);
// One more control under the same tip.
void AddRPTip(CWnd* dialog, CToolTipCtrl& tip, int id);
// Keeps P only with R: ticking P ticks R, clearing R clears P.
void PairRPChecks(CWnd* dialog, UINT reported, UINT presented, bool presentedClicked);
// The record's flags from the boxes: nothing counts as reported or presented
// without a completion date.
void StoreRPFlags(bool complete, int reported, int presented, int32_t& reportedFlag, int32_t& presentedFlag);
// Without the advancement right OK reads "Locked" and is disabled.
void LockWithoutAdvancementRight(CWnd* dialog);
