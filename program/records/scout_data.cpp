/*
 * Holds the global scout record, resets it to a new scout's defaults and passes leadership changes
 * to a history object built from the record's own arrays.
 */
#include "program/records/scout_data.h"

#include <cstring>

#include "program/records/user_list.h"

CScoutData ScoutData;

void CScoutData::Reset() {
  std::memset(static_cast<SCOUT_DATA*>(this), 0, sizeof(SCOUT_DATA));
  // Zero is a valid family record number, so the zero fill alone would not mean none.
  FamilyRecord = -1;
  Relation[0] = 1;   // "Father"
  Relation[1] = 2;   // "Mother"
  Relation[2] = 11;  // "Other"
  Guardian[0] = 1;
  Guardian[1] = 1;
  SetByReset = 1;
  Version = kCurrentRecordVersion;
}

void CScoutData::AddLeadership(int positionCode, int credit, const CString& from, const CString& to, bool announce) {
  History().Add(UserList.ScoutPositionName(positionCode), credit, from, to, announce);
}

void CScoutData::RemoveLeadership(int entry) { History().Remove(entry); }

CLeadershipHistory<SCOUT_HISTORY, 20> CScoutData::History() {
  return {HistoryTitle, HistoryFrom, HistoryTo, HistoryCredit};
}
