// The upload's activities and their attendance.
#include <cstring>
#include <map>
#include <vector>

#include "library/foundation/formatters.h"
#include "library/foundation/parsers.h"
#include "program/communication/handheld/handheld_upload.h"
#include "program/communication/handheld/handheld_upload_rows.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"

namespace {

constexpr int kMarkerSize = 6;

// A time as the download split it: the digits and colons, and whether it
// was a morning time.
CString TimeText(const char* stored) {
  const CString time = FieldText(stored, 10);
  CString digits;
  for (char c : time.str())
    if ((c >= '0' && c <= '9') || c == ':') digits += c;
  return digits;
}
bool Morning(const char* stored) { return FieldText(stored, 10).Find("AM") >= 0; }

// A time field of the row: the stored time when the row leaves it as sent.
CString TakeTime(CDaoRecordset& rows, const char* field, const char* flagField, const char* stored) {
  if (HandheldLeftField(rows, field) && HandheldLeftField(rows, flagField)) return FieldText(stored, 10);
  const CString text = GetFieldText(rows, field);
  const bool morning = GetFieldLong(rows, flagField) != 0;
  if (text == TimeText(stored) && morning == Morning(stored)) return FieldText(stored, 10);
  if (text.IsEmpty()) return CString();
  return text + (morning ? " AM" : " PM");
}

// A text field: the row's, cut to the record's field, when it changed.
template <size_t N>
CString TakeActivityText(CDaoRecordset& rows, const char* field, const char (&stored)[N]) {
  const CString text = HandheldValue(rows, field, FieldText(stored));
  return text == FieldText(stored) ? FieldText(stored) : text.Left(static_cast<int>(N) - 1);
}

// Activity slot's row taken back: the activity leaves the date order and
// comes back under the same slot at the place its date, start time and type
// give; the values the handheld does not hold stay.
bool TakeActivity(CDaoRecordset& rows, int slot) {
  CActivity& a = Activity;
  const CString type = TakeActivityText(rows, "Type", a.Type[slot]);
  const CString shownDate = HandheldShortDate(a.Date[slot]);
  const CString dateText = HandheldValue(rows, "Date", shownDate);
  CString date = FieldText(a.Date[slot]);
  // A text that is no date keeps the activity on its day.
  if (dateText != shownDate && !GetFieldDate(rows, "Date").IsEmpty()) date = GetFieldDate(rows, "Date");
  const CString start = TakeTime(rows, "Time", "TimeAMPM", a.StartTime[slot]);
  const CString end = TakeTime(rows, "Time2", "Time2AMPM", a.EndTime[slot]);
  const CString shownAmount = HandheldAmount(a.Amount[slot]);
  const CString amountText = HandheldValue(rows, "Amount", shownAmount);
  const int amount = amountText == shownAmount ? a.Amount[slot] : CMarker.GetValue(amountText);
  const CString location = TakeActivityText(rows, "Location", a.Location[slot]);
  const CString remarks = TakeActivityText(rows, "Remarks", a.Remarks[slot]);
  if (type == FieldText(a.Type[slot]) && date == FieldText(a.Date[slot]) && start == FieldText(a.StartTime[slot]) &&
      end == FieldText(a.EndTime[slot]) && amount == a.Amount[slot] && location == FieldText(a.Location[slot]) &&
      remarks == FieldText(a.Remarks[slot]))
    return false;

  char level[10];
  std::memcpy(level, a.Level[slot], sizeof level);
  const int32_t onCalendar = a.OnCalendar[slot], cabin = a.CabinCamp[slot], summer = a.SummerCamp[slot],
                credit = a.Credit[slot], backpacking = a.Backpacking[slot], percent = a.AttendancePercent[slot];
  a.Remove(a.GetIndex(slot), false);
  const int position = a.Add(date, start, type);
  // The slot just freed is the first free one, so the activity keeps it.
  if (position <= 0 || a.Order[position] != slot) return true;
  std::memcpy(a.Level[slot], level, sizeof level);
  CopyText(a.Type[slot], type);
  CopyText(a.Date[slot], date);
  CopyText(a.StartTime[slot], start);
  CopyText(a.EndTime[slot], end);
  CopyText(a.Location[slot], location);
  CopyText(a.Remarks[slot], remarks);
  a.Amount[slot] = amount;
  a.OnCalendar[slot] = onCalendar;
  a.Credit[slot] = credit;
  a.AttendancePercent[slot] = percent;
  const bool camping = type == "Camping";
  a.CabinCamp[slot] = camping ? cabin : 0;
  a.SummerCamp[slot] = camping ? summer : 0;
  a.Backpacking[slot] = camping || type == "Hiking" ? backpacking : 0;
  return true;
}

// The attendance of one activity from a marker list: only members with a
// row in the handheld's member table, and only values the handheld changed.
template <typename Index>
bool TakeMarkers(CDaoRecordset& rows, const Index& index, const std::vector<bool>& marked, int32_t* values,
                 int count) {
  std::vector<char> fields(static_cast<size_t>(count) * kMarkerSize);
  const CString shown = HandheldMarkerList(values, count);
  ParseString(count, kMarkerSize, HandheldListValue(rows, "MarkerList", shown), fields.data(), "\t", true);
  bool changed = false;
  for (int position = 1; position <= index.Listed(); ++position) {
    const int member = index.SlotAt(position);
    if (member < 0 || member >= count || !marked[static_cast<size_t>(member)]) continue;
    const CString text = FieldText(&fields[static_cast<size_t>(member) * kMarkerSize], kMarkerSize);
    const int value = values[member];
    if (text == (value != 0 ? HandheldMarker(value) : CString())) continue;
    const int taken = CMarker.GetValue(text);
    if (taken == value) continue;
    values[member] = taken;
    changed = true;
  }
  return changed;
}

std::vector<bool> Marked(CDaoDatabase& db, const char* table, int count) {
  std::vector<bool> marked(static_cast<size_t>(count));
  for (int key : TableKeys(db, table, count))
    if (!PassedOver(table, key)) marked[static_cast<size_t>(key)] = true;
  return marked;
}

}  // namespace

bool MergeActivities(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ACTIVITIES)) return true;
  if (!Activity.Read()) return false;
  const std::vector<bool> scouts = Marked(db, "Scouts", ATTEND_SCOUTS);
  const std::vector<bool> adults = Marked(db, "Adults", ATTEND_ADULTS);
  bool& changed = UploadState().activitiesChanged;
  bool tableChanged = false;
  std::map<int, bool> recalc;
  // A key of a slot that holds no activity comes only from a damaged file.
  const auto listed = [](int slot) { return Activity.GetIndex(slot) > 0; };
  bool ok = ForEachRow(db, "Activities", ACTIVITY_SLOTS, [&](CDaoRecordset& rows, int slot) {
    if (!listed(slot)) {
      ++UploadState().skippedRows;
      return true;
    }
    recalc[slot] = GetFieldLong(rows, "RecalcAttend") != 0;
    if (TakeActivity(rows, slot)) tableChanged = true;
    return true;
  });
  const auto attendance = [&](const char* table, bool scoutBlock) {
    return ForEachRow(db, table, ACTIVITY_SLOTS, [&](CDaoRecordset& rows, int slot) {
      if (!listed(slot)) {
        ++UploadState().skippedRows;
        return true;
      }
      if (!Attend.Read(slot)) return false;
      const bool taken = scoutBlock ? TakeMarkers(rows, ScoutIndex, scouts, Attend.Value, ATTEND_SCOUTS)
                                    : TakeMarkers(rows, AdultIndex, adults, Attend.Value + ATTEND_SCOUTS,
                                                  ATTEND_ADULTS);
      if (taken && !Attend.Write(slot)) return false;
      changed = changed || taken;
      if (scoutBlock && recalc[slot]) {
        const int percent = Attend.ScoutAttendancePercent();
        if (percent != Activity.AttendancePercent[slot]) {
          Activity.AttendancePercent[slot] = percent;
          tableChanged = true;
        }
      }
      return true;
    });
  };
  ok = ok && attendance("ScoutAttend", true);
  ok = ok && attendance("AdultAttend", false);
  if (tableChanged) {
    changed = true;
    if (!Activity.Write()) return false;
  }
  return ok;
}
