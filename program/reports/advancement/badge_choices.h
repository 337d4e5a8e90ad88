// The merit badges as report dialogs offer them: the list of every badge by
// name, the Eagle-required set, a selection remembered by list position, and
// the short names that head a matrix's columns.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/afxwin.h"

// The 15 Eagle-required badges in the order their columns print.
constexpr int EAGLE_SET_BADGES = 15;
extern const int kEagleSetBadges[EAGLE_SET_BADGES];

// Every badge with a name, as stored ("*" Eagle-required, "#" discontinued);
// the list sorts itself by it. Item data: the badge number.
void FillMeritBadgeChoices(CListBox& list);
// The same in a combo box, after an entry for no badge (item data -1).
void FillMeritBadgeChoices(CComboBox& box, const char* noBadge);
// Selects exactly the entries of the badges given.
void SelectBadges(CListBox& list, const int* badges, int count);
// The badge numbers of the selected entries, top to bottom.
std::vector<int> ChosenBadges(const CListBox& list);
// A selection kept as one flag (1 selected) per list position, so the same
// badges come back while the list stays the same.
void SelectListPositions(CListBox& list, const int32_t* flags, int positions);
void StoreListPositions(const CListBox& list, int32_t* flags, int positions);

// Short column heads by badge number, empty for numbers without one.
constexpr int BADGE_ABBREVIATIONS = 200;
void FillBadgeAbbreviations(char (*heads)[16]);
