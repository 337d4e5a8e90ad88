/*
 * Lists the scouts in a selection dialog and acts on the button that closes it: edit the chosen
 * scout, add new ones, or do nothing on any other result.
 */
#include "program/scouts/scout_records_command.h"

#include "library/foundation/selection_dialog.h"
#include "program/frame/command_guards.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/scouts/scout_main.h"

void OpenScoutRecords() {
  if (!CommandAllowed(true, true, false)) return;
  ScoutFilter.Select(-1);
  CString items;
  // Positions count from 1. Each row pairs a name with its Order entry, not its position: if
  // Order[1] is 7, the first row ends in 7.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p)
    items.AppendFormat("%s\t\t%d\n", ScoutIndex.GetName(ScoutIndex.Order[p], false).GetString(), ScoutIndex.Order[p]);
  CGetSelection pick("Scouts", items, ScoutIndex.Listed(), "scout", "Personal Data", "Add New", true);
  pick.m_UpperText = "Select a scout to see his records, or add a new scout.";
  pick.m_SortedFrom = -1;
  // "Personal Data" needs a scout in the list.
  pick.m_OKLow = 0;
  pick.m_OKHigh = SCOUT_SLOTS + 1;
  switch (pick.DoModal()) {
    case IDOK: EditScout(pick.m_SelectedItem, -1); break;
    case CGetSelection::IDSECOND: AddScouts(); break;
    default: break;
  }
}
