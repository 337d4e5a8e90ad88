#include "program/database/data_encryption_password_dlg.h"

#include <cstring>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/records/preferences.h"

namespace {

constexpr int IDC_HELP_TOPIC = 16000;
constexpr UINT_PTR kBlinkTimer = 0;

const char kNote[] =
    "Quorvane Software strongly encourages you to create a Data Encryption Password. While your database is always "
    "encrypted using a default, internal password every time you backup your data or upload the data to an FTP site "
    "via Sembrix, anyone with a current copy of Quorvane can decrypt it. Once you create your own Data Encryption "
    "Password, no one without that password can view any of the data from a database backup file or from a Sembrix "
    "database file, no matter how they obtain a copy of the file.\n\nPlease enter an encryption password below. A "
    "good password should be at least eight characters long and should contain both letters and numbers.";

}  // namespace

BEGIN_MESSAGE_MAP(CDataEncryptionPasswordDlg, CPasswordNoteDlg)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDataEncryptionPasswordDlg::CDataEncryptionPasswordDlg(CWnd* parent, bool writeOnOK)
    : CPasswordNoteDlg(IDD, parent, kNote, kBlinkTimer), m_writeOnOK(writeOnOK) {}

BOOL CDataEncryptionPasswordDlg::OnInitDialog() {
  m_password = Preferences.EncryptionPasswordText();
  return CPasswordNoteDlg::OnInitDialog();
}

void CDataEncryptionPasswordDlg::OnHelp() { ViewHelp("03.15"); }

CString CDataEncryptionPasswordDlg::Typed() const { return RemoveChars(m_password, " ", " "); }

// The password in effect, unchanged, is never a new one.
bool CDataEncryptionPasswordDlg::SetsNewPassword() const {
  return m_writeOnOK && !Preferences.HoldsEncryptionPassword(Typed());
}

// An empty password is accepted: the backups then carry the built-in key alone.
void CDataEncryptionPasswordDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  const CString password = Typed();
  if (SetsNewPassword()) Preferences.SetEncryptionPassword(password);
  else Preferences.TakeSealingPassword(password);
  if (m_writeOnOK) Preferences.Write(FileDir[0]);
  CDialog::OnOK();
}

// After an edit the password comes back as the program folder holds it;
// other settings changed in memory and not yet written stay. Without an edit
// nothing changes: a password set in memory and not yet written stays.
void CDataEncryptionPasswordDlg::Revert() {
  if (!m_changed) return;
  CPreferences stored;
  // Only the file of that very name: Read would make it, with the defaults.
  if (!FileExists(JoinPath(FileDir[0], CPreferences::FileName)) || !stored.Read(FileDir[0])) return;
  std::memcpy(Preferences.EncryptionPassword, stored.EncryptionPassword, sizeof Preferences.EncryptionPassword);
}
