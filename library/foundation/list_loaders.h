// Filling list and combo boxes from tables of fixed-width texts and from the
// code tables. The loaders add to what the box already holds.
#pragma once
#include "platform/afx.h"

class CComboBox;
class CListBox;

// Adds entries 0 to count-1 of a table of width-byte texts (entry 0 and
// non-empty entries, or all with includeEmpty), each with its index as item
// data, then selects the item at position selection.
void LoadListBox(CListBox& box, int count, const void* table, int width, int selection, bool includeEmpty);
void LoadComboBox(CComboBox& box, int count, const void* table, int width, int selection, bool includeEmpty);

// The phone types without "Home Phone".
void LoadPhoneTypes(CComboBox& box, int selection);
void LoadRelations(CComboBox& box, int selection);
// Selects the first code that begins with currentCode.
void LoadCountryCodes(CComboBox& box, CString currentCode);
void LoadSpecialNeeds(CComboBox& box);
// The occupations and one empty item, each with its code as item data.
void LoadOccupationCodes(CComboBox& box);
void LoadCubBadges(CComboBox& box);
