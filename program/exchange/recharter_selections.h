// What the council recharter dialogs share: the members' charter selections
// kept in RecharterInfo and the combo boxes both entry dialogs fill.
#pragma once
#include "platform/cstring.h"

class CComboBox;

// Every member starts again without a charter code and with the Boys' Life
// flag of his personal data; stops at the first record that cannot be read.
void ResetRecharterSelections();
// 1 when every family in use has a member with Boys' Life for this charter.
int ComputeFullBoysLife();
// The recharter's unit number, or the unit record's when it has none, as
// four digits.
CString RecharterUnitNumberText();
// The unit levels with their numbers as item data, the first selected.
void FillRecharterUnitLevels(CComboBox& box);
// An empty entry (-1), then every adult by name with his record number;
// selects Preferences.EnrollmentReportBy (nothing when absent).
void FillReportGeneratedBy(CComboBox& box);
// The entry with the item data; firstWhenMissing else no selection.
void SelectByItemData(CComboBox& box, int data, bool firstWhenMissing);
// The selected entry's item data, -1 for none.
int SelectedItemData(const CComboBox& box);
