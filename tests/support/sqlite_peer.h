// Debian's sqlite3 shell as the second reader and writer of the handheld
// database file: what our classes wrote is read back by it, and what the
// companion would change is written by it.
#pragma once
#include <string>

// Whether the sqlite3 shell is installed; the hint says how to get it.
bool SqliteAvailable();
const char* SqliteHint();
// Runs the statements on the file and gives what the shell printed: one line
// per row, columns joined by "|". Empty when the shell failed.
std::string SqliteQuery(const std::string& file, const std::string& sql);
