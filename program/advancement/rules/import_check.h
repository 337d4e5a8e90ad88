// The check after advancement arrived from outside (imports, the handheld
// transfer): the date rules applied to every rank above the rank each scout
// held before, bad dates erased and listed in "Import Errors.txt" in the
// program folder.
#pragma once
#include "platform/cstring.h"
#include "program/records/member_indexes.h"

#include <cstdio>

// The run's state of the list of erased dates. The file stays open for the
// run (a large import lists hundreds of dates); Close ends it.
struct ImportErrorList {
  bool hasEntries = false;   // the file holds lines of this run
  bool writeFailed = false;  // a line could not be written
  bool erased = false;       // a date was erased
  std::FILE* file = nullptr;
  // False when the last lines could not be written.
  bool Close();
  ~ImportErrorList() { Close(); }
};

// What the check did: whether it erased dates, and whether their list was
// written whole.
struct IMPORT_CHECK {
  bool erased = false;
  bool listWritten = true;
};
// previousHighest: per scout record the highest completed slot (0-30) before
// the transfer. The check alone, for a caller that tells the user only once
// it knows the rest of its work was saved.
IMPORT_CHECK CheckImportedDates(const int previousHighest[SCOUT_SLOTS]);
// The message of erased dates: their list is opened, or the user is told it
// could not be written.
void TellImportErrors(const IMPORT_CHECK& check);
// The check, and the message when it erased dates; true when none was.
bool CheckImportedAdvancement(const int previousHighest[SCOUT_SLOTS]);
// Lists the date of the slot's entry under the scout's name and erases it in
// Advancement (also when the line cannot be written). kind names the date
// ("Board of Review").
void AddImportError(ImportErrorList& list, bool* scoutListed, int scout, int slot, char date[9], const char* kind);
// The list's full path.
CString ImportErrorsPath();
