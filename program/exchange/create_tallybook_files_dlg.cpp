/*
 * Asks for a folder and writes three export files into it, one after the other. The remembered
 * folder is offered first, or a default one when there is none. OnOK has the folder made if needed
 * and stores it in the preferences only after all the files were written.
 */
#include "program/exchange/create_tallybook_files_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/tallybook_files.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

CCreateTallybookFilesDlg::CCreateTallybookFilesDlg(CWnd* parent)
    : CFolderLocationDlg(IDD, parent, "", "Select Target Folder", "", "03.12") {}

BOOL CCreateTallybookFilesDlg::OnInitDialog() {
  m_Location = FieldText(Preferences.TallybookFolder);
  if (m_Location.IsEmpty()) m_Location = DefaultTargetPath("");
  return CFolderLocationDlg::OnInitDialog();
}

void CCreateTallybookFilesDlg::OnOK() {
  UpdateData(TRUE);
  m_Location.Trim();
  // The trimmed text goes back into the control before it is checked, so a location of blanks
  // counts as missing.
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  if (!MakeDirectory(m_Location)) return;
  {
    // The block ends the wait cursor before the success message appears.
    CWaitCursor wait;
    // The first failure keeps the dialog open; the files written so far stay.
    if (!WriteTallybookVersion(m_Location) || !WriteTallybookScouts(m_Location) ||
        !WriteTallybookLeaders(m_Location))
      return;
  }
  Success("Files successfully created", "Export Tallybook Files", 75);
  CopyText(Preferences.TallybookFolder, m_Location);
  Preferences.Write(FileDir[0]);
  EndDialog(IDOK);
}

void CreateTallybookFiles() {
  CCreateTallybookFilesDlg dialog(nullptr);
  dialog.DoModal();
}
