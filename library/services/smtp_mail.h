// Mail sent straight to an SMTP server: one log-on, then one message per
// call, each built as a MIME file in the work folder. Visible (status line
// or progress bar) or, with a log path, unattended with errors logged.
#pragma once
#include <vector>

#include "library/foundation/progress_bar.h"
#include "library/services/smtp_session.h"
#include "platform/afxwin.h"

class CSMTPMail : public CDialog {
public:
  enum { IDD = 16269 };
  static constexpr int IDC_STATUS_LINE = 16319, IDC_PROGRESS = 16321;

  // total: messages to be sent, 0 for no progress bar; logPath: errors go
  // there instead of on screen; caption: shown as "Sending mail - %s".
  CSMTPMail(CWnd* parent, int total, CString logPath, CString caption);
  ~CSMTPMail() override;

  // port empty: 25. secure: TLS required (implicit on 465). With a user and
  // a password, TLS is required as well and the log-in made whenever the
  // server offers AUTH LOGIN.
  bool Logon(CString server, CString port, CString user, CString password, int secure, int show);
  // One message to count recipients, each entry a name and up to two
  // addresses separated by ";" or ",".
  bool SendMessage(CString from, char names[][100], char addresses[][100], CString subject, CString text,
                   CString attachments, int count);
  bool SendMessage(CString from, CString name, CString address, CString subject, CString text, CString attachments);
  using CWnd::SendMessage;
  // Disconnects, removes the work folder and hides the status window.
  void Logoff();

  void DisplayStatus();
  void HideStatus();
  // A text is shown as it is; an empty one counts the next message.
  void SetStatus(CString text);
  // Logs the text, answering false, or shows it, answering true (stop).
  bool DisplayError(CString text);
  static CString TempFolder();
  static CString MimeFile();

protected:
  // Separators and at signs become blanks, runs of blanks one.
  static void CleanName(char* name);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

private:
  bool Fail(const CString& text);
  // What the session's last failure tells the user: the outage's text unless
  // TLS was refused, could not be had or the server not confirmed.
  CString TlsRefusal(const CString& server, const char* outage) const;
  // The header lines written before the MIME file.
  static std::string HeaderLines(const CString& from, const std::vector<std::pair<CString, CString>>& recipients,
                                 const CString& subject);

  CProgressBar m_Progress;
  CStatic m_Status;
  CWnd* m_pParent;
  bool m_bShown = false;
  int m_nSent = 0;
  int m_nTotal;
  CString m_LogPath;
  CString m_Caption;
  CSmtpSession m_Session;
};
