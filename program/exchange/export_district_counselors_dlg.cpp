/*
 * Runs the dialog that writes the district's counselor files: OnOK asks for a folder, hands it to
 * WriteDistrictMBCTransfer and closes the dialog.
 */
#include "program/exchange/export_district_counselors_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/exchange/district_transfer.h"

BEGIN_MESSAGE_MAP(CExportDistrictCounselorsDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CExportDistrictCounselorsDlg::CExportDistrictCounselorsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CExportDistrictCounselorsDlg::OnHelp() { ViewHelp("03.07"); }

void CExportDistrictCounselorsDlg::OnOK() {
  CString folder = DefaultTargetPath("");
  // A cancelled folder choice returns before EndDialog, so the dialog stays open.
  if (!GetPath(folder, "Select Export Location", "Select location to create counselor export.", false, "")) return;
  bool written;
  {
    // The inner block ends the wait cursor before the success message is shown.
    CWaitCursor wait;
    written = WriteDistrictMBCTransfer(folder, "");
  }
  if (written) Success("Files successfully created", "Export District Files", 75);
  EndDialog(IDOK);
}

void ExportDistrictCounselors() {
  CExportDistrictCounselorsDlg dialog(nullptr);
  dialog.DoModal();
}
