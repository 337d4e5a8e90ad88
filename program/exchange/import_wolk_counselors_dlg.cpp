#include "program/exchange/import_wolk_counselors_dlg.h"

#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/wolk_counselors.h"
#include "program/records/member_indexes.h"

namespace {

constexpr char kCaption[] = "Import Counselors From WOLK";
constexpr char kContainer[] = "WOLK_MBCTransfer.bak";

enum class Outcome { DONE, CANCELLED, FAILED };

}  // namespace

BEGIN_MESSAGE_MAP(CImportWOLKCounselorsDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CImportWOLKCounselorsDlg::CImportWOLKCounselorsDlg(CWnd* parent)
    : CDialog(IDD, parent), m_Location(DefaultTargetPath("")) {}

void CImportWOLKCounselorsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_Browse);
  DDX_Text(pDX, IDC_LOCATION, m_Location);
  DDX_Check(pDX, IDC_REPLACE, m_Replace);
  DDX_Check(pDX, IDC_WILLING, m_Willing);
}

BOOL CImportWOLKCounselorsDlg::OnInitDialog() {
  m_LocationEdit.SubclassDlgItem(IDC_LOCATION, this);
  CDialog::OnInitDialog();
  m_Browse.Show(this);
  return TRUE;
}

BOOL CImportWOLKCounselorsDlg::PreTranslateMessage(MSG* pMsg) {
  m_Browse.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CImportWOLKCounselorsDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_Location, kCaption, "", true, kContainer)) UpdateData(FALSE);
}

void CImportWOLKCounselorsDlg::OnHelp() { ViewHelp("03.08"); }

void CImportWOLKCounselorsDlg::OnDestroy() {
  m_Browse.Release();
  CDialog::OnDestroy();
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
  const CString container = JoinPath(m_Location, kContainer);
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
                                : ReceivedDamageText("district package " + container, damage, "Import terminated"),
          "Error");
  }
  return outcome == Outcome::DONE;
}

void ImportWOLKCounselors() {
  CImportWOLKCounselorsDlg dialog(nullptr);
  dialog.DoModal();
}
