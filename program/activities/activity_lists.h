// The activity types and levels as the activity dialogs offer them.
#pragma once
#include "platform/afxwin.h"

// Every defined type, item data = its type index.
void AddActivityTypes(CComboBox& box);
void AddActivityTypes(CListBox& box);
// Every defined level in list order, item data = its level index.
void AddActivityLevels(CComboBox& box);
void AddActivityLevels(CListBox& box);
// Selects the level that begins with the unit's kind word; none when no level does.
void SelectUnitLevel(CComboBox& levels);
