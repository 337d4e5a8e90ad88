// The loaded adult's training courses as the adult reports print them: the
// course text with its code, and the completion date with "#" when that
// completion has expired; and the member's block that the adults' and the
// scouts' training lists share.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

class CListEntries;
class CTrainingNames;

constexpr const char* kExpiredCourseLegend = "( # Training Course Expired )";
// A list entry's room for a course text, its terminator included.
constexpr int COURSE_TEXT_BYTES = 50;

// "name   (code)" in at most 49 characters: a longer text loses the end of
// the name, never the code, which is what identifies the course.
CString CourseText(const CTrainingNames& names, const char* code);
// The completion date, "#" after it when expired; empty without a date.
CString CourseDate(const char* code, const char* date);
// Every course of AdultData with a code, in record order; returns how many.
int AddAdultCourses(CListEntries& courses, CListEntries& dates);

// A member of a training list: the contact line (name, e-mail, phone), a
// second line for the second e-mail when one is stored, and the shown widths
// of the date and course columns.
struct TRAINING_MEMBER {
  CString name;
  CString email;
  PHONE_NUMBER phone;
  bool secondEmail;
  CString email2;
  int dateWidth;
  int courseWidth;
};
// The member's block: on a new page unless the contact lines and the first
// course rows fit, the name as the continued text, then the courses two across.
void PrintTrainingMember(const TRAINING_MEMBER& member, CListEntries& dates, CListEntries& courses);
