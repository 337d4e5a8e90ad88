/*
 * Gives the Duty to God page its data and its completion rules. DutyToGodCertificateOf joins the
 * shared requirement definitions with one scout's flags and dates, and the view it returns points
 * into both, so edits through it change the record itself. The category checks walk a range of
 * requirement numbers and read the code at the start of each title to tell plain requirements from
 * lettered groups.
 */
#include "program/advancement/duty_to_god_rules.h"

#include <cstring>

#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"

const char* const kDutyToGodCategoryNames[DUTY_TO_GOD_CATEGORY_COUNT] = {
    "Priesthood Duties",    "Family Activities",    "Quorum Activities", "Spiritual Development",
    "Physical Development", "Personal Development", "Social Development"};
const char* const kDutyToGodCertificateNames[DUTY_TO_GOD_CERTIFICATES] = {
    "Deacon's Certificate", "Teacher's Certificate", "Priest's Certificate"};

namespace {

constexpr int kUnitsNeeded = 8, kAllRequiredCategories = 3;

// The last character of a requirement's code (its text's first word).
char CodeEnd(const char* title) {
  // For "3a Serve" the length is 2 and the result is 'a'. A title that is empty or starts with a
  // space gives '\0', which IsLetter rejects, so it counts as a plain code.
  const size_t length = std::strcspn(title, " ");
  return length == 0 ? '\0' : title[length - 1];
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

DUTY_TO_GOD_CERTIFICATE_VIEW DutyToGodCertificateOf(CDutyToGod& record, int certificate) {
  CAdvancementDefinitions& d = AdvancementDefinitions();
  switch (certificate) {
    case TEACHER_CERTIFICATE:
      return {d.DutyToGodTitle + CAdvancementDefinitions::TEACHER_FIRST_TITLE, d.TeacherFirst, d.TeacherLast,
              record.TeacherFlags, record.Teacher};
    case PRIEST_CERTIFICATE:
      return {d.DutyToGodTitle + CAdvancementDefinitions::PRIEST_FIRST_TITLE, d.PriestFirst, d.PriestLast,
              record.PriestFlags, record.Priest};
    // Any number other than the teacher's or priest's gets the deacon's view.
    default:
      return {d.DutyToGodTitle + CAdvancementDefinitions::DEACON_FIRST_TITLE, d.DeaconFirst, d.DeaconLast,
              record.DeaconFlags, record.Deacon};
  }
}

int DutyToGodNeeded(int category) { return category < kAllRequiredCategories ? 0 : kUnitsNeeded; }

bool DutyToGodGroupComplete(DutyToGodTitles titles, int& number, int last, const int32_t* flags) {
  bool complete = flags[number] != 0;
  while (number < last) {
    // A plain code or the next "a" starts something new. With codes 1a, 1b, 2a and number on 1a,
    // the walk ends on 1b. It goes on past an unticked member, so number still reaches the group's
    // end.
    const char end = CodeEnd(titles[number + 1]);
    if (!IsLetter(end) || end == 'a') break;
    ++number;
    complete = complete && flags[number] != 0;
  }
  return complete;
}

int DutyToGodCategoryUnits(DutyToGodTitles titles, int first, int last, const int32_t* flags) {
  int units = 0;
  for (int n = first; n <= last; ++n) {
    if (flags[n] == 0) continue;
    // DutyToGodGroupComplete moves n to the group's last member, so the loop resumes behind the
    // group. When the "a" is unticked the loop has already skipped it, and the ticked members
    // after it match neither branch.
    const char end = CodeEnd(titles[n]);
    if (!IsLetter(end))
      ++units;
    else if (end == 'a' && DutyToGodGroupComplete(titles, n, last, flags))
      ++units;
    // A later member of a group never counts by itself.
  }
  return units;
}

bool DutyToGodCategoryComplete(DutyToGodTitles titles, int first, int last, const int32_t* flags, int needed) {
  if (needed == 0) {
    for (int n = first; n <= last; ++n)
      if (flags[n] == 0) return false;
    return true;
  }
  return DutyToGodCategoryUnits(titles, first, last, flags) >= needed;
}

// A word such as "Complete" counts as set but is never the latest: the
// certificate's own field takes dates only.
CString LatestRequirementDate(const char (*dates)[9]) {
  char latest[9] = {};
  for (int i = 0; i < DUTY_TO_GOD_REQUIREMENT_DATES; ++i) {
    // One missing date is enough to leave the result empty.
    if (!dates[i][0]) return CString();
    KeepLatestDate(latest, dates[i]);
  }
  return CString(latest);
}
