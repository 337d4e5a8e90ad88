/*
 * Fills two modal dialogs as they open. The first takes a lock record's holder from its caller and
 * words its advice by whether the lock still stands; its answer is just how DoModal ends. The
 * second leaves a radio choice in a public member.
 */
#include "library/services/sembrix_dialogs.h"

CSembrixLocked::CSembrixLocked(bool locked, CString name, CString email, CString phone, CString date, CString time,
                               CWnd* parent)
    : CDialog(IDD, parent), m_bLocked(locked), m_Name(name), m_Email(email), m_Phone(phone) {
  // UnlockFiles empties date and time, so a record released that way shows only the three blanks
  // here.
  m_Login.Format("%s   %s", date.GetString(), time.GetString());
}

void CSembrixLocked::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NAME, m_Name);
  DDX_Text(pDX, IDC_EMAIL, m_Email);
  DDX_Text(pDX, IDC_PHONE, m_Phone);
  DDX_Text(pDX, IDC_LOGIN, m_Login);
  DDX_Text(pDX, IDC_HEADING, m_Heading);
  DDX_Text(pDX, IDC_FIRST_OPTION, m_FirstOption);
  DDX_Text(pDX, IDC_NOTE, m_Note);
}

BOOL CSembrixLocked::OnInitDialog() {
  m_Note =
      "NOTE: This database was locked by another person after you logged on. This situation can happen if another "
      "Sembrix user manually unlocked the database or in the very rare situation where you and another Sembrix user "
      "logged into the unlocked database at precisely the same time.";
  if (m_bLocked) {
    m_Heading = "The data files are currently in use by another person and cannot be updated.";
    m_FirstOption = "1)  Have the other leader log off and then click 'Save' to upload your changes.";
  } else {
    m_Heading = "The data files were in use by another person who may have made updates.";
    m_FirstOption = "1)  Click 'Save' to overwrite the database with your changes.";
  }
  // The base call runs DoDataExchange, which copies the members into the controls: texts set after
  // it would not show.
  CDialog::OnInitDialog();
  return TRUE;
}

CSembrixUploadPrompt::CSembrixUploadPrompt(CWnd* parent) : CDialog(IDD, parent) {}

void CSembrixUploadPrompt::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Carries the index in the radio group starting at IDC_UPLOAD: 0 preselects uploading. OK writes
  // the choice back; Cancel does not.
  DDX_Radio(pDX, IDC_UPLOAD, m_Choice);
}

BOOL CSembrixUploadPrompt::OnInitDialog() {
  CDialog::OnInitDialog();
  // No member is exchanged for this caption, so it is set on the control itself.
  GetDlgItem(IDC_KEEP_LOCKED)
      ->SetWindowText(
          "Exit program without uploading database and leave web database locked.\n\nNOTE: If you are using a mobile "
          "computer and wish to take the database with you to make updates while away from your internet "
          "connection, this option will leave the database locked so other leaders cannot make changes until you "
          "upload the database.");
  return TRUE;
}
