// Prints a report page file as text: each page's counters and flags, then
// its lines, each field as its layout code in words and its text. Tests compare
// reports against this text; developers read page files with qv_pagedump.
#pragma once
#include <string>

// The dump of the page file at path, read one page at a time; a file that
// cannot be read gives one line saying so.
std::string DumpPageFile(const char* path);
