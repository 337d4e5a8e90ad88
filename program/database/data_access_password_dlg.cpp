/*
 * Takes the data access password the user types, keeps it in Preferences and lets DBAccess decide
 * whether it counts. The dialog handles typing, OK and going back; two free functions show a
 * prompt or the dialog, verify the result and write both records once it passes. They share the
 * global Preferences and DBAccess, so verification must follow the change in memory and writing
 * must follow verification.
 */
#include "program/database/data_access_password_dlg.h"

#include <cstring>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "program/records/db_access.h"
#include "program/records/field_protection.h"
#include "program/records/preferences.h"
#include "program/shared/frame_ids.h"

namespace {

constexpr int IDC_HELP_TOPIC = 16000;
constexpr UINT_PTR kBlinkTimer = 1;
constexpr int kPasswordChars = CPasswordNoteDlg::kPasswordChars;
constexpr int kTries = 3;

const char kNote[] =
    "To help protect sensitive personal data, Quorvane requires a Data Access Password for all users.\n\nThis will "
    "affect database backups, Sembrix data uploads, and data files distributed through the Database Management "
    "dialog. Anyone without this password will not be able to restore a set of data files created through any of "
    "these program functions.\n\nIf you have just installed the program and are going to be the database "
    "administrator, please define a password below. Otherwise, the database administrator should have provided "
    "you with a password.\n\nTo change your existing password, simply enter the new password that was assigned to "
    "you by your database administrator.\n\nNOTE: If you are the database administrator, you can control levels of "
    "access by defining additional passwords. Please see the File>Database Management dialog and the associated "
    "section of the PDF User's Manual.";

// The array bounds the length through strnlen, so a password that fills it without a terminating
// zero is not read past its end.
int CurrentPasswordSlot() {
  const char* stored = Preferences.DataAccessPassword;
  return DBAccess.FindPassword(std::string(stored, strnlen(stored, sizeof Preferences.DataAccessPassword)).c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataAccessPasswordDlg, CPasswordNoteDlg)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDataAccessPasswordDlg::CDataAccessPasswordDlg(CWnd* parent)
    : CPasswordNoteDlg(IDD, parent, kNote, kBlinkTimer) {}

void CDataAccessPasswordDlg::OnHelp() { ViewHelp("03.14"); }

// The first password defined becomes the administrator's; any other must
// match one the database (or a backup) holds, as it is stored there.
bool CDataAccessPasswordDlg::SetsNewPassword() const { return DBAccess.Password[0][0] == '\0'; }

void CDataAccessPasswordDlg::OnOK() {
  // UpdateData runs the base class's checks; when one refuses the text, the dialog stays open and
  // nothing is stored.
  if (!UpdateData(TRUE)) return;
  if (MissingField("Password", *static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD)), false)) return;
  // Must be tested before the copy below, which fills entry 0. The first password goes through
  // SetDataAccessPassword and its stored form is copied; once the entry is filled, a password goes
  // to Preferences alone.
  if (!SetsNewPassword()) {
    Preferences.TakeDataAccessPassword(m_password);
  } else if (Preferences.SetDataAccessPassword(m_password)) {
    std::memcpy(DBAccess.Password[0], Preferences.DataAccessPassword, sizeof DBAccess.Password[0]);
  }
  CDialog::OnOK();
}

// Only what this dialog may have changed goes back: the password in effect
// (as stored) and an administrator entry filled since the record was written.
// Other unsaved changes of both records stay.
void CDataAccessPasswordDlg::Revert() {
  CPreferences stored;
  // Read makes a missing file (one in another case is another file); with
  // none there is nothing stored to go back to.
  if (FileExists(JoinPath(FileDir[0], CPreferences::FileName)) && stored.Read(FileDir[0]))
    std::memcpy(Preferences.DataAccessPassword, stored.DataAccessPassword, sizeof Preferences.DataAccessPassword);
  CDBAccess written;
  // When the written record cannot be read, or its entry 0 is filled, the entry in memory stays as
  // it is.
  if (written.Read() && written.Password[0][0] == '\0')
    std::memset(DBAccess.Password[0], 0, sizeof DBAccess.Password[0]);
}

bool AskDataAccessPassword() {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Room for 19 characters and the terminating zero, empty again on each try.
    char password[kPasswordChars + 1] = {};
    if (!GetText(password, kPasswordChars, "DB Access Password", "Please enter your password.", true)) return false;
    Preferences.TakeDataAccessPassword(password);
    if (DBAccess.VerifyPassword(CString())) {
      Preferences.Write(FileDir[0]);
      DBAccess.Write();
      return true;
    }
  }
  return false;
}

void SettleDataAccessPassword() {
  // Taken before the dialog can overwrite the password, for the comparison at the end.
  const int before = CurrentPasswordSlot();
  // The dialog's result is not looked at: Cancel runs Revert, and the loop then ends only if
  // verification passes; otherwise a fresh dialog opens.
  do {
    CDataAccessPasswordDlg dlg(nullptr);
    dlg.DoModal();
  } while (!DBAccess.VerifyPassword(CString()));
  Preferences.Write(FileDir[0]);
  DBAccess.Write();
  if (CurrentPasswordSlot() != before) {
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
    ReleaseFieldProtection();
    ApplyFieldProtection();
  }
}
