/*
 * Fills list and combo boxes from tables in which each text occupies a fixed number of bytes. The
 * general loaders take an untyped table with its width and store the table index as item data. The
 * named loaders append one code table each, and apart from the occupations they set no item data,
 * so there the position in the box is what identifies an entry.
 */
#include "library/foundation/list_loaders.h"

#include <cstring>

#include "library/foundation/code_tables.h"
#include "platform/afxwin.h"

namespace {

// An entry that fills its whole width ends there.
CString EntryText(const void* table, int width, int i) {
  const char* p = static_cast<const char*>(table) + static_cast<ptrdiff_t>(i) * width;
  return CString(p, static_cast<int>(strnlen(p, static_cast<size_t>(width))));
}

// List and combo boxes share the loading; only the box type differs.
template <class Box>
void LoadBox(Box& box, int count, const void* table, int width, int selection, bool includeEmpty) {
  for (int i = 0; i < count; ++i) {
    CString text = EntryText(table, width, i);
    // Skipped entries shift the later ones up, so the index is kept as item data: from "A", "",
    // "C" the last lands at position 1 with data 2 in an unsorted box. The selection below counts
    // box positions, not table indexes.
    if (includeEmpty || i == 0 || !text.IsEmpty())
      box.SetItemData(box.AddString(text), static_cast<DWORD_PTR>(i));
  }
  box.SetCurSel(selection);
}

// The array's type supplies both the entry count and the width; a smaller count loads only the
// leading entries.
template <size_t N, size_t W>
void AddEntries(CComboBox& box, const char (&table)[N][W], size_t count = N) {
  for (size_t i = 0; i < count; ++i)
    box.AddString(EntryText(table, W, static_cast<int>(i)));
}

}  // namespace

void LoadListBox(CListBox& box, int count, const void* table, int width, int selection, bool includeEmpty) {
  LoadBox(box, count, table, width, selection, includeEmpty);
}

void LoadComboBox(CComboBox& box, int count, const void* table, int width, int selection, bool includeEmpty) {
  LoadBox(box, count, table, width, selection, includeEmpty);
}

void LoadPhoneTypes(CComboBox& box, int selection) {
  AddEntries(box, PhoneLabel, 7);
  box.SetCurSel(selection);
}

void LoadRelations(CComboBox& box, int selection) {
  AddEntries(box, RelationLabel);
  box.SetCurSel(selection);
}

void LoadCountryCodes(CComboBox& box, CString currentCode) {
  AddEntries(box, CountryCodes);
  box.SelectString(-1, currentCode);
}

void LoadSpecialNeeds(CComboBox& box) {
  AddEntries(box, SpecialNeeds);
  box.SetCurSel(0);
}

void LoadCubBadges(CComboBox& box) {
  AddEntries(box, CubBadges);
  box.SetCurSel(0);
}

void LoadOccupationCodes(CComboBox& box) {
  // The two tables run in parallel, so a description and its code must keep the same index.
  for (int i = 0; i < 29; ++i)
    box.SetItemData(box.AddString(EntryText(OccupationDescription, 50, i)),
                    static_cast<DWORD_PTR>(OccupationCodes[i]));
  box.SetCurSel(0);
}
