/*
 * Prints reference lists from the stored definitions: awards, training and positions for adults or
 * for scouts, the merit badge numbers, and a worksheet for counting badge books. The build
 * functions share one opening step, then collect the named slots into entry lists and print them,
 * passing over slots without a name. Where a list has several columns, they are parallel lists
 * that must gain one entry apiece per slot and be sorted together. The dialog is given its build
 * function when constructed, so one class can serve any report that takes these choices.
 */
#include "program/reports/members/rep_system_definitions_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/advancement_definitions.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_AWARDS = 2700, IDC_TRAINING = 2701, IDC_POSITIONS = 2702;
constexpr int kNameWidth = 30;
constexpr int kAcross = 3;

// Every definition list starts the same way: its title alone, two blank lines.
bool BeginDefinitionList(const char* title) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, title);
  Header.TitleBlanks = 2;
  return true;
}

// The named entries in stored order under the caption, three sets across.
template <size_t N, size_t S>
bool PrintNames(const char* caption, const char (&names)[N][S], bool sorted) {
  // N and S are deduced from the array passed in. The entry is one byte longer than the field,
  // which leaves room for the terminator when a name fills all S characters.
  CListEntries list(S + 1);
  for (const auto& name : names)
    if (name[0]) list.Add(FieldText(name));
  if (sorted) ShellSort(StringAscending, list.Count(), list.Data(), list.Size());
  return PrintLists(caption, kAcross, false, {{&list, "", kNameWidth}});
}

// Two blank lines after a list that printed, before the next one.
void Gap(bool printed) {
  if (printed) BlankLine(2);
}

// Names, codes and terms are three parallel lists. A course adds to all three or to none, because
// one missing entry would shift the rows after it.
bool PrintAdultCourses() {
  CListEntries names(sizeof UserList.TrainingName[0] + 1), codes(sizeof UserList.TrainingCode[0] + 1), expire(10);
  for (int course = 0; course < TRAINING_COURSES; ++course) {
    if (!UserList.TrainingName[course][0]) continue;
    names.Add(FieldText(UserList.TrainingName[course]));
    codes.Add(FieldText(UserList.TrainingCode[course]));
    CString years;
    // A course with 0 years keeps an empty term, which is still added below to hold its row. "3
    // yrs" takes 6 of the entry's 10 bytes with its terminator.
    if (UserList.TrainingYears[course] != 0) years.Format("%d yrs", UserList.TrainingYears[course]);
    expire.Add(years);
  }
  // The names are the sort key; the codes and terms are passed along so that they move with their
  // course.
  ShellSort(StringAscending, names.Count(), names.Data(), names.Size(), codes.Data(), codes.Size(), expire.Data(),
            expire.Size());
  return PrintLists("Training Courses", 2, false,
                    {{&codes, "Code", 20000}, {&expire, "Expire", 20000}, {&names, "Course", 0}});
}

bool PrintAdultPositions() {
  CListEntries names(sizeof UserList.AdultPosition[0] + 1), codes(12);
  for (int position = 0; position < POSITION_SLOTS; ++position) {
    if (!UserList.AdultPosition[position][0]) continue;
    names.Add(FieldText(UserList.AdultPosition[position]));
    const CString code = FieldText(UserList.AdultPositionCode[position]);
    const CString second = FieldText(UserList.CommitteeCode[position]);
    CString text = code;
    // The second code follows in brackets when there is one: "A1" and "B2" give "A1  (B2)". The
    // spaces and brackets add four characters, which the entry size of 12 has to cover along with
    // both codes.
    if (!second.IsEmpty()) text.Format("%s  (%s)", code.GetString(), second.GetString());
    codes.Add(text);
  }
  ShellSort(StringAscending, names.Count(), names.Data(), names.Size(), codes.Data(), codes.Size());
  return PrintLists("Leadership Positions", kAcross, false, {{&codes, "Code", 20000}, {&names, "Position", 0}});
}

}  // namespace

bool BuildAdultSystemDefinitionsReport(const SYSTEM_DEFINITION_CHOICES& choices) {
  if (!BeginDefinitionList("Adult System Definitions")) return false;
  StartPage(0, true);
  if (choices.awards) Gap(PrintNames("Special Awards", UserList.AdultAward, false));
  if (choices.training) Gap(PrintAdultCourses());
  // The last list, so its result is not needed for a gap. The gaps above depend on whether a list
  // printed, so an empty one leaves no stray blank lines.
  if (choices.positions) PrintAdultPositions();
  return EndReport(true);
}

bool BuildScoutSystemDefinitionsReport(const SYSTEM_DEFINITION_CHOICES& choices) {
  if (!BeginDefinitionList("Scout System Definitions")) return false;
  StartPage(0, true);
  if (choices.awards) Gap(PrintNames("Special Awards", UserList.ScoutAward, false));
  if (choices.training) Gap(PrintNames("Training Courses", UserList.ScoutTraining, false));
  if (choices.positions) PrintNames("Leadership Positions", UserList.ScoutPosition, true);
  return EndReport(true);
}

bool BuildBadgeIDListReport() {
  if (!BeginDefinitionList("Merit Badge ID List")) return false;
  StartPage(0, true);
  // Six bytes hold a number of up to four digits with its point and terminator; "123." uses five.
  CListEntries ids(6), names(sizeof AdvancementDefinitions().BadgeName[0] + 1);
  // The printed ID is the slot number itself, starting at 1. Unnamed slots leave holes in the
  // numbering: if slot 5 has no name, "4." is followed by "6.". The lists are not sorted, so they
  // stay in ID order.
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    if (!AdvancementDefinitions().BadgeName[badge][0]) continue;
    CString id;
    id.Format("%d.", badge);
    ids.Add(id);
    names.Add(FieldText(AdvancementDefinitions().BadgeName[badge]));
  }
  PrintLists("", 0, false, {{&ids, "ID", 0}, {&names, "Badge", 0}});
  return EndReport(true);
}

bool BuildBookInventoryReport() {
  if (!BeginDefinitionList("MB Book Inventory Worksheet")) return false;
  // Nothing below prints the heads, so they are set before the page starts. The widths 21, 10 and
  // 59 are repeated for the rows and must stay the same in both places.
  SetColumnHeads({{"", 21}, {"# On Hand", 10}, {"Remarks", 59}});
  StartPage(0, true);
  CListEntries names(sizeof AdvancementDefinitions().BadgeName[0] + 1);
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge)
    if (AdvancementDefinitions().BadgeName[badge][0]) names.Add(FieldText(AdvancementDefinitions().BadgeName[badge]));
  BubbleSort(StringAscending, names.Count(), names.Data(), names.Size());
  // The sorted entries lie one after another, names.Size() bytes apart, so the pointer advances by
  // that size and not by the length of the name.
  const char* name = static_cast<const char*>(names.Data());
  for (int i = 0; i < names.Count(); ++i, name += names.Size()) {
    CReportBlock line(1);
    line.Add(CString(name) + "\t_________\t___________________________________________________________", {21, 10, 59});
    line.Print(false);
  }
  return EndReport(true);
}

// The build function is kept as a plain function pointer and called by BuildReport, so it decides
// which report the dialog's template and check boxes produce.
CRepSystemDefinitions::CRepSystemDefinitions(UINT templateId, CWnd* parent,
                                             bool (*build)(const SYSTEM_DEFINITION_CHOICES&))
    : CReportDialog(templateId, parent, "12.17"), m_build(build) {}

void CRepSystemDefinitions::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_AWARDS, m_choices.awards);
  DDX_Check(pDX, IDC_TRAINING, m_choices.training);
  DDX_Check(pDX, IDC_POSITIONS, m_choices.positions);
}

// With no type checked the build would print a title and no lists, so the user is told and the
// choices are refused.
bool CRepSystemDefinitions::ValidateChoices() {
  if (m_choices.awards || m_choices.training || m_choices.positions) return true;
  Message("No type selected for report.", AfxGetAppName());
  return false;
}

bool CRepSystemDefinitions::BuildReport() { return m_build(m_choices); }
