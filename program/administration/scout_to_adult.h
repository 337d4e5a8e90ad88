// An older scout who leaves the unit becomes an adult leader record of the
// active set before he is archived.
#pragma once
#include "platform/afx.h"

// Makes the adult from the scout's loaded records (scout, family, advancement,
// O/A, Mic-O-Say, fundraiser) and writes it; with transferAttendance his
// attendance and totals become the adult's. When the adult index refuses
// the name nothing is made; false only for a failed write.
bool MakeAdultFromScout(int scoutSlot, const CString& becameLeader, bool transferAttendance);
