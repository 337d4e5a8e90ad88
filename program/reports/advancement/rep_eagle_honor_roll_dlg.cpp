/*
 * Prints the list of Eagles by name or by date, with a closing count, from the shared
 * EagleHonorRoll. The dialog keeps the order and one spacing option in the preferences and passes
 * both to BuildEagleHonorRoll, which sorts the roll before it prints a row.
 */
#include "program/reports/advancement/rep_eagle_honor_roll_dlg.h"

#include <cstddef>

#include "library/reporting/page_composition.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_BY_NAME = 1700, IDC_BY_DATE = 1701, IDC_SPACING = 1533;
constexpr int32_t kNameCode = 40, kDateCode = 20012;

}  // namespace

bool BuildEagleHonorRoll(int sort, bool spacing) {
  if (!BeginReport(true, 0, 0)) return false;
  const bool byDate = sort == HONOR_ROLL_BY_DATE;
  CopyText(Header.Title, UnitTitle("Eagle Honor Roll"));
  Header.TitleBlanks = 2;
  // The column order here must match the codes given to each line in the loop below, or headings
  // and data part ways.
  if (byDate) SetColumnHeads({{"Eagle Date", kDateCode}, {"Name", kNameCode}});
  else SetColumnHeads({{"Name", kNameCode}, {"Eagle Date", kDateCode}});
  // Grouping by year compares neighbouring rows, so it works only after this sort.
  EagleHonorRoll.Sort(byDate);
  StartPage(0, true);

  CString previousYear;
  for (int i = 0; i < EagleHonorRoll.Count; ++i) {
    CReportBlock line(1);
    if (byDate) {
      const CString year = EagleHonorRoll.GetYear(i);
      // Years 1998, 1998 and 2001 give one blank line, before the third row; the test on i keeps
      // one from appearing above the first.
      if (spacing && i > 0 && year != previousYear) BlankLine(1);
      previousYear = year;
      line.Add(EagleHonorRoll.GetLine(i), {kDateCode, kNameCode});
    } else {
      line.Add(EagleHonorRoll.GetLine(i), {kNameCode, kDateCode});
    }
    line.Print(!byDate && spacing);
  }
  CString note;
  note.Format("( %d Eagle%s since original charter )", EagleHonorRoll.Count, EagleHonorRoll.Count == 1 ? "" : "s");
  CopyText(Report.Legend, note);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepEagleHonorRoll, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_BY_NAME, IDC_BY_DATE, OnSortClicked)
END_MESSAGE_MAP()

CRepEagleHonorRoll::CRepEagleHonorRoll(CWnd* parent) : CReportDialog(IDD, parent, "12.03t") {
  Remember(offsetof(PREFERENCES, EagleHonorRollReport.OrderChoice), m_sort, HONOR_ROLL_BY_NAME, HONOR_ROLL_BY_DATE);
  Remember(offsetof(PREFERENCES, EagleHonorRollReport.Setting), m_spacing, 1, 1);
}

void CRepEagleHonorRoll::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // DDX_Radio stores the button's zero-based place in its group, so the HONOR_ROLL values must
  // follow the button order.
  DDX_Radio(pDX, IDC_BY_NAME, m_sort);
  DDX_Check(pDX, IDC_SPACING, m_spacing);
}

BOOL CRepEagleHonorRoll::OnInitDialog() {
  CReportDialog::OnInitDialog();
  ApplyLabelRule();
  return TRUE;
}

void CRepEagleHonorRoll::OnSortClicked(UINT) {
  // Brings the clicked choice into m_sort first; otherwise the label would follow the previous
  // order.
  UpdateData(TRUE);
  ApplyLabelRule();
}

// The one check box means double spacing by name, year groups by date.
void CRepEagleHonorRoll::ApplyLabelRule() {
  GetDlgItem(IDC_SPACING)->SetWindowText(m_sort == HONOR_ROLL_BY_DATE ? "Group by year" : "Double space");
}

bool CRepEagleHonorRoll::BuildReport() { return BuildEagleHonorRoll(m_sort, m_spacing != 0); }
