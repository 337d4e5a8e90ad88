// The summary of one activity that the trip paperwork is filled from (the
// tour permit sheet and the permission form): its dates and times, who is
// marked and how many of each kind of member go.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"
#include "program/records/activity.h"
#include "program/records/tour_permit.h"

struct ACTIVITY_SUMMARY {
  int32_t Days;
  int32_t Reserved4;
  int32_t BoyScouts;
  int32_t VarsityScouts;
  int32_t MaleVenturers;
  int32_t FemaleVenturers;
  int32_t MaleAdults;
  int32_t FemaleAdults;
  int32_t Scout[ATTEND_SCOUTS];  // 1: the scout's attendance value is not 0
  int32_t Adult[ATTEND_ADULTS];
  char Type[10];
  char Level[10];
  char Date[9];
  char EndDate[9];  // Date + Days - 1
  char StartTime[10];
  char EndTime[10];
  char Location[30];
  char Reserved[100];
};
static_assert(sizeof(ACTIVITY_SUMMARY) == 3220);
static_assert(offsetof(ACTIVITY_SUMMARY, BoyScouts) == 8 && offsetof(ACTIVITY_SUMMARY, FemaleAdults) == 28 &&
              offsetof(ACTIVITY_SUMMARY, Scout) == 32 && offsetof(ACTIVITY_SUMMARY, Adult) == 1032 &&
              offsetof(ACTIVITY_SUMMARY, Type) == 3032 && offsetof(ACTIVITY_SUMMARY, Level) == 3042 &&
              offsetof(ACTIVITY_SUMMARY, Date) == 3052 && offsetof(ACTIVITY_SUMMARY, EndDate) == 3061 &&
              offsetof(ACTIVITY_SUMMARY, StartTime) == 3070 && offsetof(ACTIVITY_SUMMARY, EndTime) == 3080 &&
              offsetof(ACTIVITY_SUMMARY, Location) == 3090 && offsetof(ACTIVITY_SUMMARY, Reserved) == 3120);

// The activity as its form shows it; the caller has checked the form.
struct ACTIVITY_FORM {
  CString type;
  CString level;
  CString date;  // yyyymmdd
  CString startTime;
  CString endTime;
  CString location;
  int amount = 0;  // tenths of unit
  CString unit;    // the type's amount label
};

// Fills the summary from the form and the activity's attendance. Members
// marked "not expected" ('*') are in the member arrays but not in the counts.
// Reads the personal records of the marked Venturers and adults.
void BuildActivitySummary(const ACTIVITY_FORM& form, const ATTEND_RECORD& attendance, ACTIVITY_SUMMARY& summary);

// Carries the summary into the tour permit: a permit for another departure
// date is begun afresh, one for the same date keeps its entries.
void PrefillTourPermit(const ACTIVITY_SUMMARY& summary, CTourPermit& permit);
