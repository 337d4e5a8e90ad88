// What the application aids (Eagle, palm, World Conservation) share: the
// dialog over one scout picked from a list, the readiness question before a
// form for a rank not yet earned, and the unit in which a badge was earned.
#pragma once
#include <functional>

#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

// A report dialog whose only choice of member is one scout in a list.
class CScoutApplicationDialog : public CReportDialog {
 protected:
  using CReportDialog::CReportDialog;
  // Lists every scout of the index that meets the condition (no selection
  // filter applies), the current scout selected.
  void ListScouts(std::function<bool(int slot)> condition);
  // The scout picked in the list.
  int ChosenScout() const;
};

// Whether the rules find the scout ready for the rank or palm in rankSlot;
// when not, asks "<name> is not ready to apply for <what>..." and answers
// the user's Yes.
bool ReadyOrPrintAnyway(int rankSlot, int scout, const char* what);

// The scout held in ScoutData: whether a badge dated so was earned in this
// unit (not before the date he joined), else the prior-service period whose
// from and to dates hold the date, -1 for none.
bool EarnedInUnit(const char* date);
int PriorServicePeriod(const char* date);
