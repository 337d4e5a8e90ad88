/*
 * Runs the three-page tour permit sheet over the shared TourPermit record. LoadPages and SavePages
 * call LoadData and SaveData on the pages in turn, and OK saves them before it writes the record
 * and builds the report from it. The training dates report has its own button and does not save
 * the pages first.
 */
#include "program/reports/general/rep_activity_tour_permit.h"

#include "library/foundation/program_info.h"
#include "program/records/tour_permit.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kPages = 3;

}  // namespace

IMPLEMENT_DYNCREATE(CRepActivityTourPermit, CTabDialog)

BEGIN_MESSAGE_MAP(CRepActivityTourPermit, CTabDialog)
  ON_COMMAND(IDC_CHECK_YPT, OnCheckYpt)
END_MESSAGE_MAP()

CRepActivityTourPermit::CRepActivityTourPermit(CWnd* parent)
    : CTabDialog("Tour Permit Assistance", false, false, parent, 0) {
  for (int i = 0; i < kPages; ++i) AddPage(Page(i));
}

// The array order is the tab order, and index must lie between 0 and kPages - 1.
CTripPage* CRepActivityTourPermit::Page(int index) {
  CTripPage* pages[kPages] = {&m_General, &m_Itinerary, &m_Transportation};
  return pages[index];
}

BOOL CRepActivityTourPermit::OnInitDialog() {
  AddButton("OK", IDOK);
  AddButton("&New Tour Permit", IDC_TAB_DELETE);
  AddButton("Cancel", IDCANCEL);
  AddButton("Help", IDC_TAB_HELP);
  LoadPages();
  return CTabDialog::OnInitDialog();
}

void CRepActivityTourPermit::LoadPages() {
  for (int i = 0; i < kPages; ++i) Page(i)->LoadData();
}

void CRepActivityTourPermit::SavePages() {
  for (int i = 0; i < kPages; ++i) Page(i)->SaveData();
}

// The sheet stays open for further changes and reports.
bool CRepActivityTourPermit::OnOK() {
  SavePages();
  // When the write fails, no report is built and the sheet stays open.
  if (!TourPermit.Write()) return true;
  if (BuildTourPermitReport())
    ShowReport(IDOK, true);
  else
    ReportNotShown();
  return true;
}

bool CRepActivityTourPermit::OnCancel() {
  SavePages();
  EndDialog(IDCANCEL);
  return true;
}

void CRepActivityTourPermit::OnHelp() { ViewHelp("12.01h"); }

void CRepActivityTourPermit::OnDelete() {
  // The reset has to come first: LoadPages then fills the pages from the emptied record, replacing
  // what was typed.
  TourPermit.Reset();
  LoadPages();
}

void CRepActivityTourPermit::OnCheckYpt() {
  if (BuildYouthProtectionReport())
    ShowReport(IDC_CHECK_YPT, true);
  else
    ReportNotShown();
}

void OpenTourPermit(CWnd* parent) {
  CRepActivityTourPermit sheet(parent);
  sheet.DoModal();
}
