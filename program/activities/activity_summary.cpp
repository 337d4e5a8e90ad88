/*
 * Turns an activity form and its attendance into a summary of dates, marked members and head
 * counts, then carries that into a tour permit. BuildActivitySummary zeroes the summary, copies
 * the form fields, then walks the listed scouts and adults. Scouts are counted either by the
 * unit's single kind or, in further passes through ScoutFilter, by member group. Counting
 * Venturers and adults loads their personal records into the shared ScoutData and AdultData,
 * replacing what was there.
 */
#include "program/activities/activity_summary.h"

#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/statistics.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

// A "not expected" mark is held as the negated character code, -42 in ASCII.
constexpr int kNotExpected = -'*';

bool Counted(int value) { return value != 0 && value != kNotExpected; }

void CountVenturer(int slot, ACTIVITY_SUMMARY& summary) {
  ScoutData.Read(slot);
  ++(ScoutData.Sex ? summary.FemaleVenturers : summary.MaleVenturers);
}

// A unit of one kind counts every marked scout by that kind.
void CountByUnitKind(int slot, ACTIVITY_SUMMARY& summary) {
  const CString kind = UnitTypeWord(UnitInfo.UnitLevel);
  if (kind == "Troop" || kind == "Post")
    ++summary.BoyScouts;
  else if (kind == "Team")
    ++summary.VarsityScouts;
  else if (kind == "Crew" || kind == "Ship")
    CountVenturer(slot, summary);
}

// A unit of several kinds counts its scouts by their unit's member group.
void CountByMemberGroup(const ATTEND_RECORD& attendance, ACTIVITY_SUMMARY& summary) {
  // Select changes the shared filter, so a copy is kept and put back after the three passes.
  const CScoutFilter saved = ScoutFilter;
  for (int code : {SELECT_TROOP, SELECT_TEAM, SELECT_CREW}) {
    ScoutFilter.Select(code);
    for (int position = 1; position <= ScoutIndex.Listed(); ++position) {
      const int slot = ScoutIndex.SlotAt(position);
      if (!Counted(attendance.Value[slot]) || !ScoutFilter.Passes(slot, false)) continue;
      if (code == SELECT_TROOP)
        ++summary.BoyScouts;
      else if (code == SELECT_TEAM)
        ++summary.VarsityScouts;
      else
        CountVenturer(slot, summary);
    }
  }
  // The attendance list goes on showing what its combo box says.
  ScoutFilter = saved;
}

}  // namespace

void BuildActivitySummary(const ACTIVITY_FORM& form, const ATTEND_RECORD& attendance, ACTIVITY_SUMMARY& summary) {
  std::memset(&summary, 0, sizeof summary);
  CopyText(summary.Type, form.type);
  CopyText(summary.Level, form.level);
  CopyText(summary.Date, form.date);
  summary.Days = ComputeActivityLength(form.amount, form.unit);
  CDate8 date;
  // Both end days count, so 3 days from 20240610 end on 20240612.
  CopyText(summary.EndDate, date.AddTime(form.date, 0, summary.Days - 1));
  CopyText(summary.StartTime, form.startTime);
  CopyText(summary.EndTime, form.endTime);
  CopyText(summary.Location, form.location);

  // When set, the counting waits for CountByMemberGroup; counting in the loop below as well would
  // enter a scout twice.
  const bool byGroup = UnitInfo.LDSUnit && Preferences.MonitorLDSGroups;
  for (int position = 1; position <= ScoutIndex.Listed(); ++position) {
    const int slot = ScoutIndex.SlotAt(position);
    const int value = attendance.Value[slot];
    if (value == 0) continue;
    summary.Scout[slot] = 1;
    if (!byGroup && Counted(value)) CountByUnitKind(slot, summary);
  }
  for (int position = 1; position <= AdultIndex.Listed(); ++position) {
    const int slot = AdultIndex.SlotAt(position);
    // Adults follow the scouts in the one Value array: with 250 scout places, adult slot 3 is at
    // index 253.
    const int value = attendance.Value[ATTEND_SCOUTS + slot];
    if (value == 0) continue;
    summary.Adult[slot] = 1;
    if (!Counted(value)) continue;
    AdultData.Read(slot);
    ++(AdultData.Sex ? summary.FemaleAdults : summary.MaleAdults);
  }
  if (byGroup) CountByMemberGroup(attendance, summary);
}

void PrefillTourPermit(const ACTIVITY_SUMMARY& summary, CTourPermit& permit) {
  // The comparison must come before the copies below, which make the two dates equal.
  if (std::strncmp(summary.Date, permit.DepartureDate, sizeof permit.DepartureDate) != 0) permit.Reset();
  std::memcpy(permit.Level, summary.Level, sizeof permit.Level);
  std::memcpy(permit.DepartureDate, summary.Date, sizeof permit.DepartureDate);
  std::memcpy(permit.ReturnDate, summary.EndDate, sizeof permit.ReturnDate);
  // The days go with the dates they count, on the page and the printed permit.
  permit.TotalDays = summary.Days;
  const bool camping = SameText(FieldText(summary.Type), "camping");
  // Camping for 4 days is short term and for 5 long term; other activities are "One Day" up to 1
  // day and "Touring Camp" from 2.
  const char* trip = camping ? (summary.Days < 5 ? "Short Term Camp" : "Long Term Camp")
                             : (summary.Days < 2 ? "One Day" : "Touring Camp");
  CopyText(permit.TripType, trip);
  // With no scouts counted, the numbers already on the permit stay; otherwise the whole group is
  // replaced, zeros included.
  if (summary.BoyScouts || summary.VarsityScouts || summary.MaleVenturers || summary.FemaleVenturers) {
    permit.Party[BOY_SCOUTS] = summary.BoyScouts;
    permit.Party[VARSITY_SCOUTS] = summary.VarsityScouts;
    permit.Party[VENTURERS_MALE] = summary.MaleVenturers;
    permit.Party[VENTURERS_FEMALE] = summary.FemaleVenturers;
  }
  if (summary.MaleAdults || summary.FemaleAdults) {
    permit.Party[ADULTS_MALE] = summary.MaleAdults;
    permit.Party[ADULTS_FEMALE] = summary.FemaleAdults;
  }
  // The total is summed from the permit, not the summary, so kept numbers count too: 8 kept Boy
  // Scouts and 2 newly counted men give 10.
  permit.Party[PARTY_TOTAL] = 0;
  for (int count : {BOY_SCOUTS, VARSITY_SCOUTS, VENTURERS_MALE, VENTURERS_FEMALE, ADULTS_MALE, ADULTS_FEMALE})
    permit.Party[PARTY_TOTAL] += permit.Party[count];
}
