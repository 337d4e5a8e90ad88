// The loaded adult's training courses as the adult reports print them: the
// course text with its code, and the completion date with "#" when that
// completion has expired.
#pragma once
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
