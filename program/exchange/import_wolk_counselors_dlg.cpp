/*
 * Checks the WOLK package in a folder, reads the chosen counselors into memory, asks before a
 * replacement and saves them. OnOK settles the folder and hands over to Import; only a true result
 * closes the dialog.
 */
#include "program/exchange/import_wolk_counselors_dlg.h"

#include <cerrno>
#include <vector>

#include <unistd.h>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/import_lines.h"
#include "program/exchange/wolk_counselors.h"
#include "program/records/member_indexes.h"

namespace {

constexpr char kCaption[] = "Import Counselors From WOLK";
constexpr char kContainer[] = "WOLK_MBCTransfer.bak";
constexpr char kTerminated[] = "Import terminated";

// CANCELLED is kept apart from FAILED so that a Cancel brings no error box; Import returns false
// for both.
enum class Outcome { DONE, CANCELLED, FAILED };

}  // namespace

CImportWOLKCounselorsDlg::CImportWOLKCounselorsDlg(CWnd* parent)
    : CFolderLocationDlg(IDD, parent, DefaultTargetPath(""), kCaption, kContainer, "03.08") {}

void CImportWOLKCounselorsDlg::DoDataExchange(CDataExchange* pDX) {
  CFolderLocationDlg::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_REPLACE, m_Replace);
  DDX_Check(pDX, IDC_WILLING, m_Willing);
}

void CImportWOLKCounselorsDlg::OnOK() {
  UpdateData(TRUE);
  m_Location = RemoveChars(m_Location, " ", "\\ ");
  // The cleaned location goes back to the control before MissingField looks at it.
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  if (Import()) EndDialog(IDOK);
}

bool CImportWOLKCounselorsDlg::Import() {
  CWaitCursor wait;
  // Starts as FAILED, so a read or save that returns false needs no assignment to reach the error
  // box.
  Outcome outcome = Outcome::FAILED;
  std::vector<WOLK_MBC_DATA> chosen;
  DATA_DAMAGE damage;
  // Saved on another system the package may be named in another case.
  const CString container = FoundFilePath(m_Location, kContainer);
  // A package that may not be read, or is not there, is told in one box,
  // with the outcome.
  if (RefuseImportFile(container, WOLK_PACKAGE_BYTES, "a WOLK package", kTerminated)) return false;
  if (::access(container.GetString(), R_OK) != 0) {
    Error(UnreadableFileText(container, "a WOLK package", errno) + "\n\n" + kTerminated, "Error");
    return false;
  }
  // An empty package exists and can be read, so it passes the access test and has to be caught
  // here. No system call failed, hence 0 in place of errno.
  if (GetFileSize(container, "") == 0) {
    Error(UnreadableFileText(container, "a WOLK package", 0) + "It is empty: it holds no counselor.\n\n" + kTerminated,
          "Error");
    return false;
  }
  bool declined = false;
  // The call reports in three ways besides its result: the counselors in chosen, what was found
  // broken in damage, and a No from the user in declined.
  if (ReadWOLKPackage(container, m_Willing != FALSE, chosen, &damage, &declined)) {
    // The whole file has been read and checked before anything changes.
    if (m_Replace &&
        !OKCancel("You have chosen to replace all of the existing counselor information in your unit database with "
                  "the new counselor information from the import file.\n\nClick OK to continue.",
                  "Delete Counselors", true))
      outcome = Outcome::CANCELLED;
    else if (SaveWOLKCounselors(chosen, m_Replace != FALSE))
      outcome = Outcome::DONE;
  }
  if (outcome == Outcome::DONE) {
    Success("Counselor files successfully imported", "Info", 75);
    // The save has changed the counselors, so the index is read again.
    MBCIndex.Read();
  } else if (outcome == Outcome::FAILED && !declined) {  // a No to the package's question says enough
    // Without a file named in damage, as when the save failed, there is only the bare "Import
    // terminated" to tell.
    Error(damage.File.IsEmpty() ? CString(kTerminated)
                                : ReceivedDamageText("WOLK package " + container, damage, kTerminated),
          "Error");
  }
  return outcome == Outcome::DONE;
}

void ImportWOLKCounselors() {
  CImportWOLKCounselorsDlg dialog(nullptr);
  dialog.DoModal();
}
