// Lists printed side by side: up to three parallel lists (entry i of each
// forms one row) laid out in column groups across the page, continued on
// the next pages. An entry of the first list that begins with a line feed is
// a group heading spanning its row.
#pragma once

// The caption that asks only how many rows the first page part would take.
constexpr const char* kCountRows = "CountRows";

// groups 0: as many as fit. keepGroups: a group begun in the last column of
// a page moves to the next page. headingRows: group headings stay off that
// many rows at the foot of a column. A negative count leaves out empty
// entries at the end of the first list. Widths are positive layout codes
// (characters 0: as wide as the longest entry). A list may be null. Returns
// the rows of a column group; the lists are cleared.
int PrintListCols(const char* caption, int groups, bool keepGroups, int headingRows, int count, void* list1,
                  int len1, const char* head1, int width1, void* list2, int len2, const char* head2, int width2,
                  void* list3, int len3, const char* head3, int width3);
// Whether, in any of groups columns of rows entries from start, one of the
// bottom depth rows below limit begins with a line feed.
bool GroupHeaderOnBottom(const void* list, int len, int rows, int groups, int start, int limit, int depth);
