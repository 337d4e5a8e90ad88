/*
 * Packs texts into one flat buffer of equal-sized entries and hands up to three such lists to
 * PrintListCols as raw pointers and sizes.
 */
#include "program/reports/members/list_entries.h"

#include <utility>

#include "library/reporting/list_columns.h"
#include "program/records/record_text.h"

// The entry is added zeroed before the text goes in, so CopyText writes inside the buffer. Growing
// can move the buffer, which makes a pointer taken earlier from Data() stale.
void CListEntries::Add(const CString& text) {
  m_data.resize(m_data.size() + static_cast<size_t>(m_size));
  CopyText(m_data.data() + m_data.size() - m_size, static_cast<size_t>(m_size), text);
}

void CListEntries::PadTo(int count) {
  if (Count() < count) m_data.resize(static_cast<size_t>(count) * static_cast<size_t>(m_size));
}

bool PrintLists(const char* caption, int groups, bool keepGroups, std::vector<LIST_PRINT_COLUMN> columns) {
  return PrintLists(caption, groups, keepGroups, keepGroups ? 1 : 0, std::move(columns));
}

bool PrintLists(const char* caption, int groups, bool keepGroups, int headingRows,
                std::vector<LIST_PRINT_COLUMN> columns) {
  if (columns.empty() || columns[0].list->Count() == 0) return false;
  columns.resize(3, LIST_PRINT_COLUMN{nullptr, nullptr, 0});
  const auto data = [](const LIST_PRINT_COLUMN& c) { return c.list ? c.list->Data() : nullptr; };
  const auto size = [](const LIST_PRINT_COLUMN& c) { return c.list ? c.list->Size() : 0; };
  // The first list's count goes for all three, so a shorter second or third list has to be brought
  // up to it with PadTo first.
  return PrintListCols(caption, groups, keepGroups, headingRows, columns[0].list->Count(), data(columns[0]),
                       size(columns[0]), columns[0].head, columns[0].width, data(columns[1]), size(columns[1]),
                       columns[1].head, columns[1].width, data(columns[2]), size(columns[2]), columns[2].head,
                       columns[2].width) > 0;
}
