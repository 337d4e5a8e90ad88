#include "program/records/scout_data.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/sorting.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

CScoutData ScoutData;

namespace {

// The name of a position of the scout positions list; empty for a code
// outside the list.
const char* ScoutPositionName(int code) {
  return code >= 0 && code < POSITION_SLOTS ? UserList.ScoutPosition[code] : "";
}

}  // namespace

void CScoutData::Reset() {
  std::memset(static_cast<SCOUT_DATA*>(this), 0, sizeof(SCOUT_DATA));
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
  const int last = SCOUT_HISTORY - 1;
  if (HistoryTitle[last][0] != '\0') {
    if (announce)
      Message("Leadership History is full. Deleting oldest position to make room for new one.", "Info");
    if (std::strncmp(from, HistoryFrom[last], sizeof HistoryFrom[last]) < 0)
      return;
  }
  HistoryCredit[last] = credit;
  CopyText(HistoryTitle[last], ScoutPositionName(positionCode));
  CopyText(HistoryFrom[last], from);
  CopyText(HistoryTo[last], to);
  SortHistory();
}

void CScoutData::RemoveLeadership(int entry) {
  if (entry < 0 || entry >= SCOUT_HISTORY)
    return;
  HistoryCredit[entry] = 0;
  HistoryTitle[entry][0] = '\0';
  HistoryFrom[entry][0] = '\0';
  HistoryTo[entry][0] = '\0';
  SortHistory();
}

// Newest from-date first, without regard to case; equal dates keep their
// order and empty entries go last.
void CScoutData::SortHistory() {
  BubbleSort(StringDescending, SCOUT_HISTORY, HistoryFrom, sizeof HistoryFrom[0], HistoryTitle,
             sizeof HistoryTitle[0], HistoryTo, sizeof HistoryTo[0], HistoryCredit, sizeof HistoryCredit[0]);
}
