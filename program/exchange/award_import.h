// The delimited import of members' awards and advancement: each line names
// a member by the four name columns (last name, first name or nickname as
// the index shows it, middle initial, suffix) and carries his whole list of
// the area, which replaces the stored one. Lines for members not found are
// skipped and not counted.
#pragma once
#include <cstdio>

#include "program/exchange/delimited_import.h"

class CWnd;

// Reads the open file to its end (or its first line with an empty first or
// second field) into the award area. Rank advancement and merit badges set
// advancement.written and note each scout's highest slot before his first
// line. Returns the members updated; a record that cannot be read or
// written ends the file, what was written staying.
// read, when given, receives what the reading met.
int ImportAwards(std::FILE* file, char delimiter, int area, IMPORTED_ADVANCEMENT& advancement, CWnd* countText,
                 IMPORT_LINES_READ* read = nullptr);
