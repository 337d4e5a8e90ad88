/*
 * Converts between a course's years of validity and the expiry words, and joins or splits the
 * tabbed lines that show courses in a list.
 */
#include "program/adults/training_courses.h"

#include "library/foundation/parsers.h"
#include "program/records/advancement_definitions.h"
#include "program/records/record_text.h"

namespace {

constexpr int kExpiryWords = 6;
// Room for the longest course name, 39 characters, and its terminator.
constexpr int kLineField = 40;

}  // namespace

CString ExpiryWord(int years) {
  // Years outside 0 to 5 use entry 0, so 7 gives the same word as 0.
  if (years < 0 || years >= kExpiryWords) years = 0;
  return FieldText(AdvancementDefinitions().ValidityWord[years]);
}

void FillExpiryWords(CComboBox& box) {
  box.ResetContent();
  for (int years = 0; years < kExpiryWords; ++years) box.AddString(ExpiryWord(years));
}

int ExpiryYears(const CString& word) {
  for (int years = 0; years < kExpiryWords; ++years)
    if (SameText(ExpiryWord(years), word)) return years;
  return 0;
}

CString CourseLine(const COURSE_LINE& course) {
  CString line;
  line.Format("%s\t%s\t%s", course.name.GetString(), course.code.GetString(), course.expires.GetString());
  return line;
}

COURSE_LINE SplitCourseLine(const CString& line) {
  char fields[3][kLineField] = {};
  ParseString(3, kLineField, line, fields, "\t", true);
  return {fields[0], fields[1], fields[2]};
}
