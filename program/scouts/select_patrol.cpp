/*
 * Builds tab-separated pick lists of the patrols that have a name and lets the user choose one by
 * its number.
 */
#include "program/scouts/select_patrol.h"

#include "library/foundation/selection_dialog.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

int AddNamedPatrolItems(CString& items) {
  int count = 0;
  for (int patrol = 0; patrol < UNIT_PATROLS; ++patrol) {
    const CString name = FieldText(UnitInfo.PatrolName[patrol]);
    if (name.IsEmpty()) continue;
    items.AppendFormat("%s\t\t%d\n", name.GetString(), patrol);
    ++count;
  }
  return count;
}

int SelectPatrol() {
  CString items;
  items.Format("Unassigned\t\t%d\n", UNIT_NO_PATROL);
  // The 1 is the Unassigned line already in items, so three named patrols make a count of 4.
  const int count = 1 + AddNamedPatrolItems(items);
  CGetSelection select("Patrol Assignment", items, count, "patrol", "Select", "Cancel", true);
  select.m_UpperText = "\nSelect Patrol";
  select.m_SelectedItem = UNIT_NO_PATROL;
  if (select.DoModal() != IDOK) return UNIT_NO_PATROL;
  return select.m_SelectedItem;
}
