/*
 * Reads the folder's Tallybook files into two vectors, counts what they would bring, asks before
 * erasing, and saves the vectors as the unit's members. OnOK returns without EndDialog on a
 * failure or a No, so the dialog stays open for another folder.
 */
#include "program/exchange/import_tallybook_dlg.h"

#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "program/exchange/tallybook_files.h"
#include "program/records/member_indexes.h"

CImportTallybookDlg::CImportTallybookDlg(CWnd* parent)
    : CFolderLocationDlg(IDD, parent, DefaultTargetPath(""), "Select Import Folder", "SPERW.DAT;LPERW.DAT", "03.08") {}

void CImportTallybookDlg::OnOK() {
  UpdateData(TRUE);
  m_Location = TrimPath(m_Location);
  // MissingField is given the edit control, not m_Location, so the trimmed text must be back in
  // the control first.
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  std::vector<TALLYBOOK_SCOUT> scouts;
  std::vector<TALLYBOOK_LEADER> leaders;
  {
    CWaitCursor wait;
    // Both files whole and checked before anything is asked or erased.
    if (!ReadTallybookFiles(m_Location, scouts, leaders)) return;
  }
  // Counted before the question, which has to name the records that will be left out.
  const TALLYBOOK_COUNTS counts = CountTallybookRecords(scouts, leaders);
  const int leftOut = counts.leftOut;
  // Files that bring nobody would only empty the unit.
  if (counts.members == 0) {
    Message("The Tallybook files hold no scout or adult leader that could be imported. Nothing was changed.",
            "Info");
    return;
  }
  // A unit without scouts and adults has nothing to erase and is not asked.
  if ((ScoutIndex.Count > 0 || AdultIndex.Count > 0) && !ConfirmErase(leftOut)) return;
  {
    CWaitCursor wait;
    // The save is all or nothing.
    if (!SaveTallybookMembers(scouts, leaders)) return;
  }
  if (leftOut == 0)
    Success("Files successfully imported", "Info", 75);
  else
    Message("Files imported.\n\n" + LeftOutText(leftOut), "Info");
  EndDialog(IDOK);
}

// Used both in the question before the save and in the message after it, so the wording has to fit
// both.
CString CImportTallybookDlg::LeftOutText(int leftOut) {
  CString text;
  text.Format("%d %s of the Tallybook files could not be imported (no last or first name, or no room left in the "
              "unit).",
              leftOut, leftOut == 1 ? "record" : "records");
  return text;
}

bool CImportTallybookDlg::ConfirmErase(int leftOut) {
  const CString erase =
      "Importing from Tallybook will erase any existing scouts or adult leaders in your unit database.\n\n"
      "Do you wish to continue?";
  // With nothing left out the question stands alone; otherwise the count comes before it, such as
  // "3 records of the Tallybook files could not be imported".
  if (leftOut == 0) return YesNo(erase, "Warning", true);
  return YesNo(LeftOutText(leftOut) + "\n\n" + erase, "Warning", false);
}

void ImportFromTallybook() {
  CImportTallybookDlg dialog(nullptr);
  dialog.DoModal();
}
