// The last edition step: a 2005 data set (active data or one archive) in the
// work folder becomes the same set of the current format in the folder of the
// current FileSet, area by area.
#pragma once
#include "library/foundation/progress_bar.h"
#include "platform/afx.h"

// Status 1 for the active data, 2 for an archive; -1 when the run is to stop.
// True when every area succeeded; the bar (may be null) moves eleven times.
bool Convert2005ToCurrent(CString folder, int& status, CProgressBar* bar);

// False, with the satellite message and the status -1, while any
// satellite's data are given out; false without a message when the access
// record cannot be read.
bool CheckSatellites(const CString& folder, int& status);

// The areas; each reads the 2005 files of the folder and writes the current
// files of the open set, false at the first failed read or write.
bool ConvertUnitInfo05(const CString& folder);
bool ConvertRecharterInfo05(const CString& folder);
bool ConvertUserList05(const CString& folder);
bool ConvertAdults05(const CString& folder);
bool ConvertCounselors05(const CString& folder);
bool ConvertContacts05(const CString& folder);
bool ConvertActivities05(const CString& folder);

// The activity time text: "7:30 AM"; empty for an empty time.
CString ActivityTime05(const char* time, int size, int morning);
