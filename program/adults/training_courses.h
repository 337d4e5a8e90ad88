// The pieces the adult training course dialogs share: the limits of a
// course, its expiry words and the list line "name\tcode\texpiry word".
#pragma once
#include "platform/afxwin.h"

constexpr int kCourseNameChars = 39;
constexpr int kCourseCodeChars = 4;

// The six expiry words, indexed by years of validity ("N/A" = never expires).
void FillExpiryWords(CComboBox& box);
// The years an expiry word stands for (case ignored); 0 for an unknown word.
int ExpiryYears(const CString& word);
CString ExpiryWord(int years);

struct COURSE_LINE {
  CString name;
  CString code;
  CString expires;
};
CString CourseLine(const COURSE_LINE& course);
COURSE_LINE SplitCourseLine(const CString& line);
