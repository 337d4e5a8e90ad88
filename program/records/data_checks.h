// Consistency checks of a data set's files, cheap enough for every start:
// each file's size against its record length and record range, each sorted
// table's count, order and free places against the texts it keeps, and each
// member file against the table that gives out its record numbers. A file
// that does not fit is reported instead of being read as if it were whole.
#pragma once
#include "platform/cstring.h"

// What a check found: the file's name (with the set's extension) and what is
// wrong with it, in words for the user.
struct DATA_DAMAGE {
  CString File;
  CString Problem;
};

// Checks every file of the open set in folder ("" for the open set's own)
// without touching the record objects. False with the first damage found.
bool FindDataDamage(const CString& folder, DATA_DAMAGE* damage);

// The start-up's check of the open set: on damage the user is told which
// file and what is wrong, once, and the data are marked damaged through the
// usual fatal path (only restore and repair stay usable). True when all fit.
bool CheckDataFiles();
