#include "program/database/startup_dlg.h"

#include "program/records/activity.h"
#include "program/records/index_rebuild.h"
#include "program/records/member_indexes.h"
#include "program/records/record_passes.h"
#include "program/records/report_services.h"
#include "program/shared/program_start.h"

namespace {

constexpr int IDC_PROGRESS = 3088;
constexpr UINT_PTR kStartTimer = 0;
constexpr int kBarFontSize = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CStartupDlg, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CStartupDlg::CStartupDlg(int clearMarks, CWnd* parent) : CDialog(IDD, parent), m_clearMarks(clearMarks) {
  m_progress.Reset();
}

BOOL CStartupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_progress.SubclassDlgItem(IDC_PROGRESS, this);
  m_progress.m_nFontSize = kBarFontSize;
  // The passes start inside this window's loop, at its first turn.
  SetTimer(kStartTimer, 0);
  // The window is never meant to be seen: the main window shows the wait cursor.
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  GetWindowPlacement(&placement);
  placement.rcNormalPosition = CRect(-200, -100, 0, 0);
  SetWindowPlacement(&placement);
  return TRUE;
}

void CStartupDlg::OnTimer(UINT_PTR) {
  KillTimer(kStartTimer);
  OnOK();
}

void CStartupDlg::OnOK() {
  CWaitCursor wait;
  m_progress.m_nMaximum =
      ScoutIndex.Listed() + AdultIndex.Listed() + POCIndex.Listed() + MBCIndex.Listed() + Activity.Listed();
  RebuildScoutIndex(m_clearMarks != 0, &m_progress);
  ReachStartPoint(StartPoint::BetweenPasses);
  RebuildAdultIndex(&m_progress);
  UpdatePatrolAdvisorPositions();
  // The tables were just read: what the rebuilds leave as it was is not written.
  RefreshMBCIndex(&m_progress, DerivedWrite::OnlyIfChanged);
  RefreshPOCIndex(&m_progress, DerivedWrite::OnlyIfChanged);
  RecalcActivityTotals(&m_progress, DerivedWrite::OnlyIfChanged);
  BuildBadgeOrder();
  DeleteOrphanMemberFiles();
  CDialog::OnOK();
}
