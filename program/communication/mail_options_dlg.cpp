/*
 * Carries the mail preferences through a dialog and back. OnInitDialog copies them into members,
 * DoDataExchange moves the members to and from the controls, and OnOK checks the input and stores
 * it. Preferences is the state shared with the rest of the program, and OnOK leaves it untouched
 * until the length limits and the port check have both passed.
 */
#include "program/communication/mail_options_dlg.h"

#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

BEGIN_MESSAGE_MAP(CMailOptionsDlg, CDialog)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CMailOptionsDlg::CMailOptionsDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Each DDV_MaxChars has to follow the DDX_Text of its own control directly, because a failed check
// returns the focus to the control exchanged last. The radio groups exchange a position counted
// from 0: m_Method is 0 for SMTP, and m_AddressOnly is 0 for name and address.
void CMailOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SMTP, m_Method);
  DDX_Text(pDX, IDC_SERVER, m_Server);
  DDV_MaxChars(pDX, m_Server, 59);
  DDX_Text(pDX, IDC_PORT, m_Port);
  DDV_MaxChars(pDX, m_Port, 4);
  DDX_Text(pDX, IDC_USER, m_User);
  DDV_MaxChars(pDX, m_User, 59);
  DDX_Text(pDX, IDC_PASSWORD, m_Password);
  DDV_MaxChars(pDX, m_Password, 59);
  DDX_Text(pDX, IDC_ADDRESS, m_Address);
  DDV_MaxChars(pDX, m_Address, 59);
  DDX_Check(pDX, IDC_SECURE, m_Secure);
  DDX_Radio(pDX, IDC_NAME_AND_ADDRESS, m_AddressOnly);
  DDX_Check(pDX, IDC_RETAIN, m_Retain);
  DDX_Check(pDX, IDC_OMIT_PREFIX, m_OmitPrefix);
  DDX_Check(pDX, IDC_USE_SIGNATURE, m_UseSignature);
  DDX_Text(pDX, IDC_SIGNATURE, m_Signature);
  DDV_MaxChars(pDX, m_Signature, 199);
}

BOOL CMailOptionsDlg::OnInitDialog() {
  m_Method = Preferences.EmailMethod ? 1 : 0;
  m_Server = FieldText(Preferences.SMTPServer);
  m_Port = FieldText(Preferences.SMTPPort);
  m_User = FieldText(Preferences.SMTPUser);
  m_Password = FieldText(Preferences.SMTPPassword);
  m_Address = FieldText(Preferences.EmailAddress);
  m_Secure = Preferences.SMTPSecureLogin ? 1 : 0;
  m_AddressOnly = Preferences.EmailAddressOnly ? 1 : 0;
  m_Retain = Preferences.EmailRetainSession;
  m_OmitPrefix = Preferences.EmailOmitSMTPPrefix;
  m_UseSignature = Preferences.EmailUseSignature;
  m_Signature = FieldText(Preferences.EmailSignature);
  // The base call comes last because it runs the exchange that puts the members filled above into
  // the controls.
  return CDialog::OnInitDialog();
}

// A false UpdateData means a limit was exceeded and the user has been told, so the dialog stays
// open.
void CMailOptionsDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // An empty port stands for the standard one.
  if (!AllDigits(m_Port, false)) {
    GetDlgItem(IDC_PORT)->SetFocus();
    return;
  }
  Preferences.EmailMethod = m_Method;
  CopyText(Preferences.SMTPServer, m_Server);
  CopyText(Preferences.SMTPPort, m_Port);
  CopyText(Preferences.SMTPUser, m_User);
  CopyText(Preferences.SMTPPassword, m_Password);
  CopyText(Preferences.EmailAddress, m_Address);
  Preferences.SMTPSecureLogin = m_Secure ? 1 : 0;
  Preferences.EmailAddressOnly = m_AddressOnly;
  Preferences.EmailRetainSession = m_Retain;
  Preferences.EmailOmitSMTPPrefix = m_OmitPrefix;
  Preferences.EmailUseSignature = m_UseSignature;
  CopyText(Preferences.EmailSignature, m_Signature);
  EndDialog(IDOK);
}

void CMailOptionsDlg::OnHelp() { ViewHelp("03.05"); }
