// The open data set: switching between the active data, an archive and the
// transfer set, and the empty-database test.
#pragma once
#include "platform/cstring.h"

// Saves the open set and opens set (1 active, 2 archive, 3 transfer) from its
// folder in FileDir. False, with nothing changed, when the folder holds no
// data of that set or, for an archive or a transfer set, when its files do
// not fit (the user is told which); false also when the data are damaged
// afterwards.
bool SwitchFileSet(int set);
// A save killed half-way in the folder is completed, or dropped when it never
// counted, before any of its files is read. False, after telling the user,
// when it cannot be completed: the folder's files must not be used then.
bool FinishInterruptedSave(const CString& folder);
// True when no scout, adult, counselor, contact or activity exists.
bool IsDatabaseEmpty();
// Gives the folder a new empty data set of the open set's kind (FileSet):
// each of its files with one empty record, the lists with their defaults.
// Every record object is reset, so the caller reads the data again. False
// at the first file that could not be written, which has told the user, and
// false, with nothing written, when the folder already holds data files of
// any set.
bool CreateEmptyDataSet(const CString& folder);
// What a first start's folder and its first archive hold, as FindUnitData
// tells it.
enum class UNIT_DATA {
  None,     // no data files, or only the empty ones a first start writes
  Held,     // data files of the unit (of any set)
  Unknown,  // the empty files to compare with could not be made (the user was told where and why)
};
// Whether the folder (a first start's) or its first archive holds data files
// of any set beyond the empty ones a first start writes there: a folder
// holding those alone, byte for byte as CreateFirstDataSet writes them, and
// nothing else but this copy's claim, is made again by a first start. A link
// in the folder's place never holds only those. Like CreateEmptyDataSet it
// may leave every record object reset.
UNIT_DATA FindUnitData(const CString& folder);
// A first start's data: an empty set in the program folder's folder name,
// with its first archive, and the configuration naming them, made aside and
// switched into the program folder at once, so that a start killed on the
// way leaves all of them or none. FileDir slots 1 and 2 name them. False,
// the user told, when the folder's path is too long for a data folder
// (DataPathFits), when the folder holds unit data (FindUnitData; the empty
// files of a first start are replaced) or nothing could be switched in.
bool CreateFirstDataSet(const CString& name);
// Makes the folder of archive number with an empty archive set and points
// FileDir slot 2 at it (only when the whole set was made). Like CreateEmptyDataSet it leaves every record object
// reset: the caller reads the open set again.
bool CreateArchiveSet(int number);
// Reads every file of the open set into its record object.
void ReadOpenSet();
