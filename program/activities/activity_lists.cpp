/*
 * Fills combo and list boxes with the type and level names held in UserList, and selects the level
 * matching the unit's kind.
 */
#include "program/activities/activity_lists.h"

#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

template <class Box, size_t N, size_t Width>
void AddNames(Box& box, const char (&names)[N][Width]) {
  // Blank names are skipped, so item data rather than the box position identifies the table entry:
  // with the second name blank, the third still carries 2.
  for (size_t index = 0; index < N; ++index)
    if (names[index][0]) box.SetItemData(box.AddString(FieldText(names[index])), static_cast<DWORD_PTR>(index));
}

}  // namespace

void AddActivityTypes(CComboBox& box) { AddNames(box, UserList.ActivityType); }
void AddActivityTypes(CListBox& box) { AddNames(box, UserList.ActivityType); }
void AddActivityLevels(CComboBox& box) { AddNames(box, UserList.ActivityLevel); }
void AddActivityLevels(CListBox& box) { AddNames(box, UserList.ActivityLevel); }

void SelectUnitLevel(CComboBox& levels) {
  const CString kind = UnitTypeWord(UnitInfo.UnitLevel);
  levels.SetCurSel(-1);
  if (kind.IsEmpty()) return;
  for (int item = 0; item < levels.GetCount(); ++item) {
    CString text;
    levels.GetLBText(item, text);
    // Only the leading characters count, and the first match wins.
    if (text.Left(kind.GetLength()).CompareNoCase(kind) == 0) {
      levels.SetCurSel(item);
      return;
    }
  }
}
