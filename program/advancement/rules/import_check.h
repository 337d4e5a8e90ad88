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

// previousHighest: per scout record the highest completed slot (0-30) before
// the transfer. True when no date was erased; otherwise the user is told and
// the list is opened (without tell, a caller that tells in its own words).
bool CheckImportedAdvancement(const int previousHighest[SCOUT_SLOTS], bool tell = true);
// Lists the date of the slot's entry under the scout's name and erases it in
// Advancement (also when the line cannot be written). kind names the date
// ("Board of Review").
void AddImportError(ImportErrorList& list, bool* scoutListed, int scout, int slot, char date[9], const char* kind);
// The list's full path.
CString ImportErrorsPath();
