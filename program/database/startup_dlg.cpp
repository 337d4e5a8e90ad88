#include "program/database/startup_dlg.h"

#include "library/foundation/data_file.h"
#include "program/records/activity.h"
#include "program/records/index_rebuild.h"
#include "program/records/record_passes.h"
#include "program/records/report_services.h"
#include "program/shared/program_start.h"

namespace {

constexpr UINT_PTR kStartTimer = 0;

}  // namespace

BEGIN_MESSAGE_MAP(CStartupDlg, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CStartupDlg::CStartupDlg(int clearMarks, CWnd* parent) : CDialog(IDD, parent), m_clearMarks(clearMarks) {}

BOOL CStartupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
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
  // The passes read every member's records: each file is opened once.
  CKeepDataFilesOpen keep;
  // The window is never seen, so the passes draw no progress bar in it:
  // drawing it at every step was a tenth of their time.
  RebuildScoutIndex(m_clearMarks != 0, nullptr);
  ReachStartPoint(StartPoint::BetweenPasses);
  RebuildAdultIndex(nullptr);
  UpdatePatrolAdvisorPositions();
  // The tables were just read: what the rebuilds leave as it was is not written.
  RefreshMBCIndex(nullptr, DerivedWrite::OnlyIfChanged);
  RefreshPOCIndex(nullptr, DerivedWrite::OnlyIfChanged);
  RecalcActivityTotals(nullptr, DerivedWrite::OnlyIfChanged);
  BuildBadgeOrder();
  DeleteOrphanMemberFiles();
  CDialog::OnOK();
}
