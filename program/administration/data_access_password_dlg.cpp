/*
 * Takes a data access password into the preferences, either through the dialog or through a plain
 * question with a limited number of tries. The dialog's OnOK changes the records in memory only,
 * and its OnCancel reads them back from storage. AskDataAccessPassword instead checks every entry
 * against the database and writes both records as soon as one matches.
 */
#include "program/administration/data_access_password_dlg.h"

#include <cstring>

#include "library/foundation/get_text.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"

namespace {

constexpr int IDC_NOTE = 3070, IDC_REMINDER = 3167, IDC_PASSWORD = 2202, IDC_HELP_TOPIC = 16000;
constexpr UINT_PTR kBlinkTimer = 1;
constexpr UINT kBlinkInterval = 700;
constexpr int kPasswordChars = 19;
constexpr int kTries = 3;

const char kNote[] =
    "To help protect sensitive personal data, Quorvane requires a Data Access Password for all users.\n\nThis will "
    "affect database backups, Sembrix data uploads, and data files distributed through the Database Management "
    "dialog. Anyone without this password will not be able to restore a set of data files created through any of "
    "these program functions.\n\nIf you have just installed the program and are going to be the database "
    "administrator, please define a password below. Otherwise, the database administrator should have provided "
    "you with a password.\n\nTo change your existing password, simply enter the new password that was assigned to "
    "you by your database administrator.\n\nNOTE: If you are the database administrator, you can control levels of "
    "access by defining additional passwords. Please see the File>Database Management dialog and the assocated "
    "section of the PDF User's Manual.";

}  // namespace

BEGIN_MESSAGE_MAP(CDataAccessPasswordDlg, CDialog)
  ON_EN_CHANGE(IDC_PASSWORD, OnPasswordChange)
  ON_WM_TIMER()
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDataAccessPasswordDlg::CDataAccessPasswordDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDataAccessPasswordDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PASSWORD, m_password);
  DDV_MaxChars(pDX, m_password, kPasswordChars);
  DDX_Text(pDX, IDC_NOTE, m_note);
}

BOOL CDataAccessPasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetNewFont(GetDlgItem(IDC_REMINDER), FW_BOLD, "", 0, false);
  m_note = kNote;
  UpdateData(FALSE);
  static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD))->LimitText(kPasswordChars);
  // Cleared after the controls are filled, since setting the edit box can fire OnPasswordChange,
  // and a dialog nobody has touched would then ask about saving.
  m_changed = false;
  SetTimer(kBlinkTimer, kBlinkInterval);
  return TRUE;
}

void CDataAccessPasswordDlg::OnPasswordChange() { m_changed = true; }

// The reminder blinks while the dialog is open.
void CDataAccessPasswordDlg::OnTimer(UINT_PTR id) {
  if (id == kBlinkTimer) {
    CWnd* reminder = GetDlgItem(IDC_REMINDER);
    reminder->ShowWindow(reminder->IsWindowVisible() ? SW_HIDE : SW_SHOW);
  }
  CDialog::OnTimer(id);
}

void CDataAccessPasswordDlg::OnHelp() { ViewHelp("03.14"); }

void CDataAccessPasswordDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (MissingField("Password", *static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD)), false)) return;
  // Has to come before the copy below, which takes the stored bytes from the preferences and not
  // the typed text.
  Preferences.SetDataAccessPassword(m_password);
  // The first password defined becomes the administrator's.
  if (DBAccess.Password[0][0] == '\0')
    std::memcpy(DBAccess.Password[0], Preferences.DataAccessPassword, sizeof DBAccess.Password[0]);
  CDialog::OnOK();
}

void CDataAccessPasswordDlg::OnCancel() {
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    // OnOK can refuse an empty or overlong password, and the dialog then stays open instead of
    // being cancelled.
    OnOK();
    return;
  }
  // Every unsaved change of both records is dropped, not only the password.
  Preferences.Read(FileDir[0]);
  DBAccess.Read();
  CDialog::OnCancel();
}

bool AskDataAccessPassword() {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // One byte more than the 19 characters allowed, for the terminator; the buffer starts zeroed
    // on each try, so nothing of the last entry is left in it.
    char password[kPasswordChars + 1] = {};
    if (!GetText(password, kPasswordChars, "DB Access Password", "Please enter your password.", true)) return false;
    // The check below is not handed the typed text, so the password has to be in the preferences
    // first. A miss stays there in memory until the next try replaces it, and only a match is
    // written.
    Preferences.SetDataAccessPassword(password);
    if (DBAccess.VerifyPassword(CString())) {
      Preferences.Write(FileDir[0]);
      DBAccess.Write();
      return true;
    }
  }
  return false;
}
