#include "program/exchange/import_wolk_counselors_dlg.h"

#include <vector>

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
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  if (Import()) EndDialog(IDOK);
}

bool CImportWOLKCounselorsDlg::Import() {
  CWaitCursor wait;
  Outcome outcome = Outcome::FAILED;
  std::vector<WOLK_MBC_DATA> chosen;
  DATA_DAMAGE damage;
  // Saved on another system the package may be named in another case.
  const CString container = FoundFilePath(m_Location, kContainer);
  // A package that may not be read is told in one box, with the outcome.
  if (RefuseImportFile(container, WOLK_PACKAGE_BYTES, "a WOLK package", "Import terminated")) return false;
  if (ReadWOLKPackage(container, m_Willing != FALSE, chosen, &damage)) {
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
    MBCIndex.Read();
  } else if (outcome == Outcome::FAILED) {
    Error(damage.File.IsEmpty() ? CString("Import terminated")
                                : ReceivedDamageText("WOLK package " + container, damage, "Import terminated"),
          "Error");
  }
  return outcome == Outcome::DONE;
}

void ImportWOLKCounselors() {
  CImportWOLKCounselorsDlg dialog(nullptr);
  dialog.DoModal();
}
