/*
 * Creates the next free archive under a number that is fixed when the dialog opens and used again
 * on confirmation. OnInitDialog gets the number and ends the dialog when none is free; OnOK saves
 * the open set, makes the archive and reads the open set back into memory.
 */
#include "program/administration/create_archive_dlg.h"

#include "library/foundation/data_location.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "program/records/data_sets.h"
#include "program/records/record_catalogue.h"

BEGIN_MESSAGE_MAP(CCreateArchiveDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

int FirstFreeArchiveNumber() {
  // Gaps are filled first: with folders for 1, 2 and 4 present, the result is 3.
  for (int number = 1; number <= CCreateArchiveDlg::kMaxArchives; ++number)
    if (!FolderExists(BuildArchivePath(number))) return number;
  return 0;
}

void CreateNewArchive() {
  CCreateArchiveDlg dialog(false);
  dialog.DoModal();
}

CCreateArchiveDlg::CCreateArchiveDlg(bool createAtOnce, CWnd* parent)
    : CDialog(IDD, parent), m_CreateAtOnce(createAtOnce) {}

void CCreateArchiveDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_LABEL, m_Label);
}

BOOL CCreateArchiveDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Number = FirstFreeArchiveNumber();
  if (m_Number == 0) {
    Message("You cannot have more than 100 separate archives in the system.\n\nYou will need to delete one or more "
            "of your existing archives to create a new one.",
            "Unable to create archive.");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_Label.Format("New Archive:  Archive %d", m_Number);
  UpdateData(FALSE);
  // Success ends the dialog before the user sees it; a failure leaves it open with its label.
  if (m_CreateAtOnce) OnOK();
  return TRUE;
}

void CCreateArchiveDlg::OnOK() {
  // The number is free, so the folder is new and holds no files to overwrite.
  // Making the files resets every record object: what the open set holds in
  // memory is written first.
  SaveAllDataFiles();
  if (!CreateArchiveSet(m_Number)) {
    // Needed after a failure too, because the attempt may already have reset the record objects.
    ReadOpenSet();
    return;
  }
  ConfigFile(1);
  Success("New Archive successfully created", "Info", 75);
  ReadOpenSet();
  EndDialog(IDOK);
}

void CCreateArchiveDlg::OnHelp() { ViewHelp("03.11"); }
