// Move Up and Move Down of the chosen-field lists of the delimited export
// and import: the selected rows gather into one block one place above the
// first of them (below the last), never above the row floor (the import's
// key rows). move(from, to) moves one row and keeps its selection.
#pragma once
#include <functional>

#include "platform/afxwin.h"

using FIELD_ROW_MOVE = std::function<void(int from, int to)>;

void MoveSelectedFieldsUp(CListBox& list, int floor, const FIELD_ROW_MOVE& move);
void MoveSelectedFieldsDown(CListBox& list, int floor, const FIELD_ROW_MOVE& move);
