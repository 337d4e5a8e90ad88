/*
 * Runs the dialog that adds counselors from a delimited export to the unit's own, or replaces them
 * when the box is checked. OnOK reads the file into a local vector first and hands it to the save
 * only when it holds at least one counselor. What the reading skipped or where it stopped travels
 * in one IMPORT_LINES_READ and ends up in the closing message.
 */
#include "program/exchange/import_orvella_dlg.h"

#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "program/exchange/import_lines.h"
#include "program/exchange/orvella_counselors.h"
#include "program/records/preferences.h"

BEGIN_MESSAGE_MAP(CImportOrvellaDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CImportOrvellaDlg::CImportOrvellaDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CImportOrvellaDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Binds the control itself, not its value: OnOK asks it for the selection directly.
  DDX_Control(pDX, IDC_FORMAT, m_Format);
  DDX_Check(pDX, IDC_REPLACE, m_Replace);
}

BOOL CImportOrvellaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The order matters: OnOK uses the position in this list as the index into ExportDelimiter.
  m_Format.AddString("Comma delimited");
  m_Format.AddString("Tab delimited");
  // Any stored choice other than 1 starts the dialog on comma.
  m_Format.SetCurSel(Preferences.ExportDelimiterChoice == 1 ? 1 : 0);
  return TRUE;
}

void CImportOrvellaDlg::OnHelp() { ViewHelp("03.08"); }

void CImportOrvellaDlg::OnOK() {
  UpdateData(TRUE);
  // Asked before the file is picked, and only for a replacement; declining returns to the open
  // dialog.
  if (m_Replace &&
      !OKCancel("You have chosen to replace all of the existing counselor information in your unit database with "
                "the new counselor information from the import file.\n\nClick OK to continue.",
                "Delete Counselors", true))
    return;
  CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, nullptr, this);
  if (files.DoModal() != IDOK) return;
  // The file is read whole before any counselor goes: a cancelled or
  // unreadable file leaves the unit's counselors as they are.
  const CString path = files.GetPathName();
  if (RefuseImportFile(path, ORVELLA_BYTES, "an Orvella export", "The existing counselors were not changed."))
    return;
  std::vector<MBC_DATA> counselors;
  IMPORT_LINES_READ read;
  // Anything but 1, including the -1 of a box with no selection, becomes 0, so the index into
  // ExportDelimiter is 0 or 1.
  const int format = m_Format.GetCurSel() == 1 ? 1 : 0;
  if (!ReadOrvellaCounselors(path, ExportDelimiter[format], counselors, &read)) {
    Error("Unable to open import file.", "Error");
    return;
  }
  const CString stopped = ImportStopText(read.stop, "last name", "first name");
  // Built before the empty check because both outcomes use it. Each part starts with its own blank
  // line and is empty when there is nothing to tell.
  const CString notRead = (stopped.IsEmpty() ? CString() : "\n\n" + stopped) +
                          (read.tooLong > 0 ? "\n\n" + LongLinesText(read.tooLong, ORVELLA_LINE) : CString());
  if (counselors.empty()) {
    Message("No counselor could be read from the import file. The existing counselors were not changed." + notRead +
                "\n\nEach line must hold one counselor as Orvella exports it: the last name and the first name "
                "first, separated by the chosen delimiter.",
            "Info");
    return;
  }
  int added = 0;
  bool saved = false;
  {
    CWaitCursor wait;
    // The save sets added, the number the closing message gives; m_Replace decides whether the
    // existing counselors go.
    saved = SaveOrvellaCounselors(counselors, m_Replace != FALSE, added);
  }
  if (!saved) return;
  CString text;
  text.Format("Import complete - (%d record%s imported)", added, added == 1 ? "" : "s");
  // Where the reading stopped and text read otherwise are told in a box
  // that waits for the user.
  if (stopped.IsEmpty() && !read.Told())
    Success(text + notRead, "Info", 75);
  else
    Message(text + notRead + (read.Told() ? "\n\n" + ReadNotesText(read) : CString()), "Info");
  EndDialog(IDOK);
}

void ImportOrvellaCounselors() {
  CImportOrvellaDlg dialog(nullptr);
  dialog.DoModal();
}
