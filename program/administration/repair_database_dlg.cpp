/*
 * Runs the repair on OK or leads to the dialog for new empty data files. RepairDatabase ignores
 * how the dialog ended: it then copies the settings, rewrites the header records and opens the
 * data, and only then redraws the main window.
 */
#include "program/administration/repair_database_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "program/administration/database_repair.h"
#include "program/administration/new_data_files_dlg.h"
#include "program/database/startup.h"

namespace {

constexpr UINT_PTR kBlinkTimer = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CRepairDatabaseDlg, CDialog)
  ON_WM_TIMER()
  ON_BN_CLICKED(IDC_NEW, OnNew)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CRepairDatabaseDlg::CRepairDatabaseDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CRepairDatabaseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  StartBlinkingNote(this, IDC_NOTE, kBlinkTimer);
  return TRUE;
}

// The note blinks while the dialog waits.
void CRepairDatabaseDlg::OnTimer(UINT_PTR id) {
  if (id == kBlinkTimer) BlinkNote(this, IDC_NOTE);
  CDialog::OnTimer(id);
}

void CRepairDatabaseDlg::OnOK() {
  KillTimer(kBlinkTimer);
  CDatabaseRepair().RunRepair();
  EndDialog(IDOK);
}

void CRepairDatabaseDlg::OnNew() {
  CNewDataFilesDlg files(this);
  // IDCANCEL closes this dialog without passing through OnOK, so no repair runs after new files
  // were made. If the inner dialog is cancelled, this one stays open for another choice.
  if (files.DoModal() == IDOK) EndDialog(IDCANCEL);
}

void CRepairDatabaseDlg::OnHelp() { ViewHelp("03.18"); }

void RepairDatabase() {
  CRepairDatabaseDlg(nullptr).DoModal();
  CopySettingsToLibrary();
  RewriteHeaderRecords();
  if (!OpenDatabase(false, false)) {
    ExitProgram();
    return;
  }
  if (CWnd* main = AfxGetMainWnd()) main->Invalidate(TRUE);
}
