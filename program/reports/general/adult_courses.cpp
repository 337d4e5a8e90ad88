/*
 * Turns the training entries of the adult held in AdultData into two lists, courses and dates, and
 * prints a member's contact lines with such lists below. Both lists must stay in step, since a
 * course and its date are matched by position.
 */
#include "program/reports/general/adult_courses.h"

#include <algorithm>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/records/preferences.h"
#include "program/records/adult_data.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"

namespace {

// One byte is left for the terminating zero.
constexpr int kMostChars = COURSE_TEXT_BYTES - 1;
constexpr const char* kCodeStart = "   (";
// A member is kept together while the contact lines and the first rows fit, up to this many lines.
constexpr int kMostKeptLines = 5;

}  // namespace

CString CourseText(const CTrainingNames& names, const char* code) {
  const CString text = names.Of(code);
  if (text.GetLength() <= kMostChars) return text;
  // Steps back from the last "(" to the blanks before it. Without a "(" the result is negative and
  // the text is simply cut.
  const int codeAt = text.ReverseFind('(') - 3;
  if (codeAt <= 0 || text.Mid(codeAt, 4) != kCodeStart) return text.Left(kMostChars);
  const CString tail = text.Mid(codeAt);
  // Shortens the name and keeps the code. If the limit were 30, a text of 34 with a tail of 8
  // would keep 22 + 8 characters. A tail longer than the limit leaves no name and is cut itself.
  return text.Left(std::max(0, kMostChars - tail.GetLength())) + tail.Left(kMostChars);
}

CString CourseDate(const char* code, const char* date) {
  const CString stored = FieldText(date, 9);
  CString text = CDate8().Display(stored, false, 0);
  // Expiry is judged on the stored date, not on the display text.
  if (TrainingExpired(FieldText(code, 10), stored)) text += "#";
  return text;
}

int AddAdultCourses(CListEntries& courses, CListEntries& dates) {
  const CTrainingNames names(UserList, true, false);
  int count = 0;
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    const char* code = AdultData.TrainingCode[i];
    // An unused entry is skipped in both lists and isn't counted.
    if (!code[0]) continue;
    courses.Add(CourseText(names, FieldText(code, 10)));
    dates.Add(CourseDate(code, AdultData.TrainingDate[i]));
    ++count;
  }
  return count;
}

void PrintTrainingMember(const TRAINING_MEMBER& member, CListEntries& dates, CListEntries& courses) {
  // Courses print two to a row: 4 need (4 + 1) / 2 + 2 = 4 lines, while 10 would need 7 and are
  // held to 5.
  if (LinesOnPage(0, -1, 0) < std::min(kMostKeptLines, (courses.Count() + 1) / 2 + 2)) BreakPage();
  // Set after the possible break, so the page begun for this member isn't headed as a
  // continuation; ResetContinued ends it.
  CopyText(Header.Continued, member.name);
  CReportBlock block(2);
  CString line;
  line.Format("%s\t%s\t%s", member.name.GetString(), member.email.GetString(),
              PhoneFields(member.phone, false, Preferences.HiddenFields.HidePhones).GetString());
  block.Add(line, {1030, 1040, 1003, 1015});
  if (member.secondEmail) block.Add("\t" + member.email2, {1030, 1040});
  block.Print(true);
  PrintLists("", 2, false, {{&dates, "", member.dateWidth}, {&courses, "", member.courseWidth}});
  ResetContinued();
}
