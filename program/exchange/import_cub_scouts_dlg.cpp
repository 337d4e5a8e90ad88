/*
 * Looks in a folder the user names for the transfer files of a pack and imports the people they
 * hold. OnOK tidies the typed location, tries each name in kTransferFiles and hands the same
 * PACK_TRANSFER_COUNTS to ImportPackTransferFile for each file found, so one closing message
 * covers them together. OnOK ends the dialog only when a scout or an adult was imported; otherwise
 * it stays open for another folder.
 */
#include "program/exchange/import_cub_scouts_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/denwick_transfer.h"
#include "program/exchange/import_lines.h"

namespace {

constexpr const char* kTransferFiles[] = {"GraduateCubs.txt", "graduate06.txt"};

}  // namespace

CImportCubScoutsDlg::CImportCubScoutsDlg(CWnd* parent)
    : CFolderLocationDlg(IDD, parent, DefaultTargetPath(""), "Select Import Folder", "graduate*.*;*.dat", "03.08") {}

void CImportCubScoutsDlg::OnOK() {
  UpdateData(TRUE);
  m_Location = RemoveChars(m_Location, "\\ ", " ");
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  if (!InsertDiskette(m_Location[0], 0)) return;
  PACK_TRANSFER_COUNTS counts;
  bool found = false, allRead = true;
  {
    CWaitCursor wait;
    for (const char* name : kTransferFiles) {
      // Saved on another system the file may be named in another case.
      const CString file = FoundFileName(m_Location, name);
      if (file.IsEmpty()) continue;
      found = true;
      if (!ImportPackTransferFile(m_Location, file, counts)) allRead = false;
    }
  }
  if (!found) {
    Message("Unable to locate Denwick import files.", "Info");
    return;
  }
  const bool imported = counts.scouts > 0 || counts.adults > 0;
  // Refused lines alone still lead to the summary below: with 0 scouts, 0 adults and 3 refused the
  // user is told of the 3, and the dialog stays open.
  if (!imported && counts.refused == 0) {
    // A file that could not be read has been told: whether it holds anyone
    // is not known.
    if (allRead) Message("Import files do not contain any scouts or adults.", "Info");
    return;
  }
  CString text;
  text.Format("Scouts imported:\t%d", counts.scouts);
  if (counts.adults > 0) text.AppendFormat("\nAdults imported:\t%d", counts.adults);
  if (counts.refused > 0) text.AppendFormat("\nLines not imported:\t%d", counts.refused);
  if (counts.text.Any()) text += "\n\n" + TextReadText(counts.text);
  Message(text, "Info");
  if (imported) EndDialog(IDOK);
}

void ImportCubScouts() {
  CImportCubScoutsDlg dialog(nullptr);
  dialog.DoModal();
}
