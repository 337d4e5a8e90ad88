/*
 * Prints a grid of adults against training courses. BuildReport turns the selected list entries
 * into two parallel vectors, column heads and course codes, and BuildAdultTrainingMatrix sizes the
 * table from the heads, then walks the filtered adults. For each adult the record is read into
 * AdultData and every column's code is looked up there to mark the cell. The selection is
 * remembered as list positions, which FillCourses selects again whenever it fills the list.
 */
#include "program/reports/general/rep_adult_training_matrix_dlg.h"

#include <cstddef>

#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/advancement/badge_choices.h"
#include "program/reports/general/adult_courses.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_COURSES = 1962, IDC_SORT_BY_CODE = 3461, IDC_ADULTS = 1508, IDC_HOME_PHONE = 2280;
constexpr int IDC_EMAIL = 1579, IDC_PORTRAIT = 1670, IDC_NAME_AND_CODE = 1358, IDC_VERTICAL = 3210;
constexpr int kAdultLeadersItem = 1;
constexpr int kLabelChars = 40;
constexpr int kColumnChars = 5;
// From this many courses the table is printed across a landscape page.
constexpr int kLandscapeCourses = 40;
// The name, the phone and two e-mail addresses: the most rows PrintAdult adds for one adult.
constexpr int kMostRows = 4;

// The cell of a course: the adult's first entry of its code decides.
const char* CourseMark(const CString& code) {
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    if (!SameText(FieldText(AdultData.TrainingCode[i]), code)) continue;
    // Returning at the first match means an expired entry ahead of a current one for the same code
    // gives "#". A code that is not found gives an empty cell.
    return TrainingExpired(code, FieldText(AdultData.TrainingDate[i])) ? "#" : "X";
  }
  return "";
}

void PrintAdult(int slot, const ADULT_TRAINING_MATRIX_CHOICES& choices, CMatrixRows& rows) {
  rows.AddRow(AdultIndex.GetName(slot, true));
  // SetCell is given a column but no row, so the marks are set straight after the name row, before
  // the phone and e-mail rows are added.
  for (size_t k = 0; k < choices.codes.size(); ++k) rows.SetCell(static_cast<int>(k), CourseMark(choices.codes[k]));
  if (choices.includePhone) {
    CString phone = BuildPhone(AdultData.Phone[0], false, Preferences.HiddenFields.HidePhones);
    // Turns the tab in the phone text into a space so that the phone stays one piece of label
    // text.
    phone.Replace("\t", " ");
    rows.AddRow("   " + phone);
  }
  if (choices.includeEmail) {
    // An e-mail row appears only when the record holds that address, whereas the phone row is
    // added whenever phones were asked for.
    if (AdultData.Email1[0]) rows.AddRow("   " + GetAdultEmail(0));
    if (AdultData.Email2[0]) rows.AddRow("   " + GetAdultEmail(1));
  }
  rows.Print();
}

}  // namespace

bool BuildAdultTrainingMatrix(const ADULT_TRAINING_MATRIX_CHOICES& choices) {
  // The heads set the number of columns, but PrintAdult fills cells by the codes, so both vectors
  // must have the same length and order.
  const int columns = static_cast<int>(choices.heads.size());
  // 39 courses stay in portrait and 40 turn to landscape; portraitOnly keeps portrait even with
  // 60.
  const bool landscape = !choices.portraitOnly && columns >= kLandscapeCourses;
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  CopyText(Header.Title, UnitTitle("Leader Training Matrix"));
  Header.TitleFont = 2;
  StartPage(0, true);
  SetupMatrixTable(kLabelChars, columns, kColumnChars, choices.direction);
  SetTableWidth(kColumnChars);
  // All heads must be set before PrintMatrixHead prints them, and the table must be set up before
  // either.
  for (int k = 0; k < columns; ++k) SetMatrixHead(k, choices.heads[static_cast<size_t>(k)]);
  PrintMatrixHead(CString());
  CMatrixRows rows(kMostRows);
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.SlotAt(p);
    if (!AdultFilter.Passes(slot, false)) continue;
    // A failed read ends the grid at the adults already printed; the legend and FinishReport still
    // follow.
    if (!AdultData.Read(slot)) break;
    PrintAdult(slot, choices, rows);
  }
  if (UserList.AnyTrainingExpires()) CopyText(Report.Legend, kExpiredCourseLegend);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepAdultTrainingMatrix, CReportDialog)
  ON_BN_CLICKED(IDC_SORT_BY_CODE, OnSortByCode)
END_MESSAGE_MAP()

CRepAdultTrainingMatrix::CRepAdultTrainingMatrix(CWnd* parent) : CReportDialog(IDD, parent, "12.02f") {
  Remember(offsetof(PREFERENCES, AdultTrainingMatrix.CourseChoice), m_codeOnly, 0, 1);
  Remember(offsetof(PREFERENCES, AdultTrainingMatrix.IncludeHomePhone), m_includePhone, 0, 1);
  Remember(offsetof(PREFERENCES, AdultTrainingMatrix.IncludeEmail), m_includeEmail, 0, 1);
  Remember(offsetof(PREFERENCES, AdultTrainingMatrix.AlwaysPortrait), m_portraitOnly, 0, 1);
  // Binds each flag separately, 4 bytes apart, so flag 3 lies 12 bytes past the start of Course.
  // The stored array must hold at least MATRIX_COURSE_FLAGS entries of 32 bits.
  for (size_t i = 0; i < MATRIX_COURSE_FLAGS; ++i)
    Remember(offsetof(PREFERENCES, AdultTrainingMatrix.Course) + i * sizeof(int32_t), m_courseFlags[i], 0, 1);
}

CListBox& CRepAdultTrainingMatrix::CourseList() { return *static_cast<CListBox*>(GetDlgItem(IDC_COURSES)); }

void CRepAdultTrainingMatrix::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // A radio value is the button's place in its group: 0 is name and code, 1 the next button, which
  // heads the columns with the code alone.
  DDX_Radio(pDX, IDC_NAME_AND_CODE, m_codeOnly);
  DDX_Check(pDX, IDC_HOME_PHONE, m_includePhone);
  DDX_Check(pDX, IDC_EMAIL, m_includeEmail);
  DDX_Check(pDX, IDC_PORTRAIT, m_portraitOnly);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
}

BOOL CRepAdultTrainingMatrix::OnInitDialog() {
  // Set before the base call, which shows the members in the controls. The direction is not among
  // the remembered settings, so the dialog opens with vertical heads.
  m_heads = HEADS_VERTICAL;
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  FillCourses();
  m_toolTip.Create(this);
  m_toolTip.Activate(TRUE);
  m_toolTip.SetMaxTipWidth(300);
  m_toolTip.AddTool(GetDlgItem(IDC_PORTRAIT),
                    "From 40 courses on the table is printed in landscape; check this to keep it portrait.");
  return TRUE;
}

BOOL CRepAdultTrainingMatrix::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before OnInitDialog has created the tooltip, so its window is checked
  // before the event is relayed.
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(pMsg);
  return CReportDialog::PreTranslateMessage(pMsg);
}

// Every defined course, its text code first when sorting by code; the
// remembered list positions selected again.
void CRepAdultTrainingMatrix::FillCourses() {
  const bool codeFirst = IsDlgButtonChecked(IDC_SORT_BY_CODE) == BST_CHECKED;
  CListBox& list = CourseList();
  list.ResetContent();
  // Undefined courses, those with an empty name, get no entry. AddString returns the position
  // where the text landed, which need not be the end in a sorted list, so the course number is
  // attached to the right entry.
  for (int course = 0; course < TRAINING_COURSES; ++course)
    if (UserList.TrainingName[course][0])
      list.SetItemData(list.AddString(UserList.GetTrainingNameAt(course, true, codeFirst)),
                       static_cast<DWORD_PTR>(course));
  SelectListPositions(list, m_courseFlags, MATRIX_COURSE_FLAGS);
}

void CRepAdultTrainingMatrix::OnSortByCode() { FillCourses(); }

bool CRepAdultTrainingMatrix::ValidateChoices() { return !NoneSelected("Training Course", CourseList()); }

bool CRepAdultTrainingMatrix::BuildReport() {
  ADULT_TRAINING_MATRIX_CHOICES choices;
  CListBox& list = CourseList();
  for (int entry = 0; entry < list.GetCount(); ++entry) {
    // GetSel gives a positive value for a selected entry, 0 for an unselected one and a negative
    // one on error; the last two are both skipped.
    if (list.GetSel(entry) <= 0) continue;
    // Checked before adding, so 60 courses are accepted and the 61st selected entry shows the
    // message and ends without a report.
    if (static_cast<int>(choices.heads.size()) == MATRIX_MOST_COURSES) {
      Message("You may select a maximum of 60 training courses.", "Info");
      return false;
    }
    CString text;
    list.GetText(entry, text);
    const CString code = CUserList::ParseTrainingCode(text);
    // The choice affects the printed head only; the cells are matched on the code either way.
    choices.heads.push_back(m_codeOnly ? code : text);
    choices.codes.push_back(code);
  }
  choices.includePhone = m_includePhone;
  choices.includeEmail = m_includeEmail;
  choices.portraitOnly = m_portraitOnly;
  // Anything but horizontal becomes vertical, including the -1 that DDX_Radio stores when no
  // button is checked.
  choices.direction = m_heads == HEADS_HORIZONTAL ? HEADS_HORIZONTAL : HEADS_VERTICAL;
  if (!BuildAdultTrainingMatrix(choices)) return false;
  // Reached only after the report succeeded, so a failed attempt leaves the remembered selection
  // as it was.
  StoreListPositions(list, m_courseFlags, MATRIX_COURSE_FLAGS);
  return true;
}
