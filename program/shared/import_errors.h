// The lines of an import file that could not be taken as they came, listed
// for the user in "Import Errors.txt" in the program folder beside what the
// advancement check lists there.
#pragma once
#include <vector>

#include "platform/afx.h"

// One part of the list: its introduction and its entries, one a line.
struct IMPORT_ERROR_PART {
  CString introduction;
  std::vector<CString> entries;
};

// Writes the parts that have entries to "Import Errors.txt" (after what the
// file holds when append is set, else afresh), tells the user `told` and
// opens the list. When the list cannot be written the user is told
// `unwritten` followed by the list's path in quotes instead, each in a box
// with the caption. Nothing happens when no part has an entry.
void ListImportErrors(const std::vector<IMPORT_ERROR_PART>& parts, bool append, const CString& told,
                      const CString& unwritten, const char* caption = "Info");
