// One list of fixed-size entries for PrintListCols, which takes its lists as
// arrays of entries and clears them as it prints.
#pragma once
#include <vector>

#include "platform/cstring.h"

class CListEntries {
 public:
  explicit CListEntries(int entrySize) : m_size(entrySize) {}
  // Adds the text, cut to the entry size.
  void Add(const CString& text);
  // Adds empty entries until the list holds count.
  void PadTo(int count);
  int Count() const { return static_cast<int>(m_data.size()) / m_size; }
  int Size() const { return m_size; }
  void* Data() { return m_data.empty() ? nullptr : m_data.data(); }

 private:
  int m_size;
  std::vector<char> m_data;
};

// PrintListCols with up to three lists (null for none) and their heads and
// widths; true when it printed.
struct LIST_PRINT_COLUMN {
  CListEntries* list;
  const char* head;
  int width;
};
bool PrintLists(const char* caption, int groups, bool keepGroups, std::vector<LIST_PRINT_COLUMN> columns);
// The same with group headings kept off the last headingRows rows of a column.
bool PrintLists(const char* caption, int groups, bool keepGroups, int headingRows,
                std::vector<LIST_PRINT_COLUMN> columns);
