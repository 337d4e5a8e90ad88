// Where the data of each data set lives.
#pragma once
#include "platform/afx.h"

// True when the folder holds at least one file with the set's extension
// (FileExt); otherwise, when report is set, tells the user which data set is
// missing, in the start-up wording when atStartup is set.
bool CheckVersion(CString folder, int set, bool atStartup, bool report);
