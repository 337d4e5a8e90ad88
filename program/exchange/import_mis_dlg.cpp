#include "program/exchange/import_mis_dlg.h"

#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "program/exchange/lds_membership.h"
#include "program/records/member_indexes.h"

BEGIN_MESSAGE_MAP(CImportMISDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CImportMISDlg::CImportMISDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CImportMISDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_MIS, m_ExportType);
}

void CImportMISDlg::OnHelp() { ViewHelp("03.08"); }

void CImportMISDlg::OnOK() {
  UpdateData(TRUE);
  CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, nullptr, this);
  if (files.DoModal() != IDOK) return;
  std::vector<MEMBERSHIP_ROW> rows;
  if (!ReadMembershipRows(files.GetPathName(), m_ExportType, rows)) {
    Error("Unable to open import file.", "Error");
    return;
  }
  // The whole file is read and grouped first: a wrong or empty file
  // leaves the unit's scouts and families as they are.
  const std::vector<MEMBERSHIP_HOUSEHOLD> households = GroupMembership(rows, GetTodaysDate(false));
  if (households.empty()) {
    CString text;
    text.Format("Unable to import data - This file may either be an %s export or is not a valid file.",
                m_ExportType == MIS_EXPORT ? "MLS" : "MIS");
    Message(text, "Info");
    return;
  }
  if (ScoutIndex.Listed() > 0 &&
      !YesNo("Importing this file will erase any existing scouts/parents in your unit database.\n\nDo you wish to "
             "continue?",
             "Warning", true))
    return;
  bool saved = false;
  {
    CWaitCursor wait;
    saved = SaveMembership(rows, households);
  }
  if (!saved) return;
  const int count = ScoutIndex.Listed();
  CString text;
  text.Format("Import complete - (%d record%s imported)", count, count == 1 ? "" : "s");
  Success(text, "Info", 75);
  EndDialog(IDOK);
}

void ImportFromMIS() {
  CImportMISDlg dialog(nullptr);
  dialog.DoModal();
}
