/*
 * Lists training courses for the adults who pass the adult filter. For each one
 * BuildAdultTrainingList reads the record into AdultData, has AddAdultCourses fill matching date
 * and course lists from it, and prints them with the contact details. The dialog contributes the
 * remembered choice of including adults without courses.
 */
#include "program/reports/general/rep_adult_training_list_dlg.h"

#include <cstddef>

#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/general/adult_courses.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_ADULTS = 1508, IDC_INCLUDE_UNTRAINED = 1787;
constexpr int kAdultLeadersItem = 1;
constexpr int kDateBytes = 10;

}  // namespace

bool BuildAdultTrainingList(bool includeUntrained) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Adult Leader Training List"));
  StartPage(0, true);
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.SlotAt(p);
    if (!AdultFilter.Passes(slot, false)) continue;
    // A failed read stops the walk, yet the report is still finished with the adults printed
    // before it.
    if (!AdultData.Read(slot)) break;
    // Created anew for each adult, so no course carries over to the next.
    CListEntries dates(kDateBytes), courses(COURSE_TEXT_BYTES);
    const int count = AddAdultCourses(courses, dates);
    // Tested after the record is read, because the count comes from the courses found in it. With
    // includeUntrained set, an adult with none is printed with two empty lists.
    if (count == 0 && !includeUntrained) continue;
    PrintTrainingMember({AdultIndex.GetName(slot, true), GetAdultEmail(0), AdultData.Phone[0], AdultData.Email2[0] != 0,
                         GetAdultEmail(1), 9, 36},
                        dates, courses);
  }
  // Depends on the course list as a whole, not on the adults printed.
  if (UserList.AnyTrainingExpires()) CopyText(Report.Legend, kExpiredCourseLegend);
  return FinishReport();
}

CRepAdultTrainingList::CRepAdultTrainingList(CWnd* parent) : CReportDialog(IDD, parent, "12.02e") {
  Remember(offsetof(PREFERENCES, AdultTrainingList.Setting), m_includeUntrained, 0, 1);
}

void CRepAdultTrainingList::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_UNTRAINED, m_includeUntrained);
}

BOOL CRepAdultTrainingList::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  return TRUE;
}

bool CRepAdultTrainingList::BuildReport() { return BuildAdultTrainingList(m_includeUntrained != 0); }
