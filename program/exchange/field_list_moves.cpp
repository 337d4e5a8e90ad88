/*
 * Shifts the selected rows of a list box, making each move through the caller's callback.
 */
#include "program/exchange/field_list_moves.h"

#include <algorithm>

namespace {

bool Selected(CListBox& list, int i) { return list.GetSel(i) > 0; }

}  // namespace

void MoveSelectedFieldsUp(CListBox& list, int floor, const FIELD_ROW_MOVE& move) {
  int first = floor;
  while (first < list.GetCount() && !Selected(list, first)) ++first;
  if (first >= list.GetCount()) return;
  // Rows 2 and 4 selected, floor 0: 2 goes to 1, then 4 to 2. A first row already at the floor
  // stays, and the block grows under it.
  int target = std::max(first - 1, floor);
  for (int i = first; i < list.GetCount(); ++i) {
    if (!Selected(list, i)) continue;
    if (i > target)
      move(i, target++);
    else
      target = i + 1;
  }
}

void MoveSelectedFieldsDown(CListBox& list, int floor, const FIELD_ROW_MOVE& move) {
  int last = list.GetCount() - 1;
  while (last >= floor && !Selected(list, last)) --last;
  if (last < floor) return;
  // Works from the bottom, so a move leaves the rows still to be visited in place.
  int target = std::min(last + 1, list.GetCount() - 1);
  for (int i = last; i >= floor; --i) {
    if (!Selected(list, i)) continue;
    if (i < target)
      move(i, target--);
    else
      target = i - 1;
  }
}
