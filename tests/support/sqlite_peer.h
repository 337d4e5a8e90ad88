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
// Damages the file as a bad sector would, in one byte: the record of the
// table's last row (the shell's dbstat finds its page) says its first field
// is longer than it is, so the engine calls the file malformed once a read
// comes to that row; a count of the rows still passes. False when the page
// or such a record could not be found.
bool DamageLastRow(const std::string& file, const std::string& table);
// Damages the file as a bad sector would at the start of a table's root
// page (sqlite_schema's rootpage): its first 8 bytes, the page's header,
// become 0xFF, so the engine calls the file malformed at the first read of
// the table, while the file opens and the other tables read. False when the
// table or its page could not be found.
bool DamageRootPage(const std::string& file, const std::string& table);
