/*
 * Sends a run of mails over one SMTP session. Logon opens the link and settles encryption and
 * log-in, each SendMessage call builds its body in the one file named by MimeFile and then runs
 * one mail transaction, and Logoff closes the link and clears the work folder. As the messages
 * share that file, they must go one after another. Errors go through DisplayError, whose answer
 * depends on whether a log path was given. A failed Logon has already disconnected and hidden the
 * window; a failed SendMessage does neither, so Logoff is still due.
 */
#include "library/services/smtp_mail.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "library/foundation/date8.h"
#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/status_window.h"
#include "library/foundation/time_functions.h"
#include "library/foundation/window_layout.h"
#include "library/services/mime_message.h"

namespace {

constexpr int kTimeoutSeconds = 60;
constexpr int kMaxAttachments = 20;
constexpr int kMaxPath = 259;
constexpr int kAddressesPerEntry = 2;
constexpr int kAddressLength = 59;
constexpr const char* kNoConnection =
    "Unable to connect to SMTP server. Please contact your ISP for the correct address of your SMTP server and make "
    "sure your internet connection is working properly.";
constexpr const char* kNoEncryption =
    "Unable to login to SMTP server. The server offers no encrypted connection, so nothing was sent.";

// Pieces of text between any of the separators, empty ones skipped, each cut
// to length, at most limit of them.
std::vector<CString> Pieces(const CString& text, const char* separators, int limit, int length, bool trim) {
  std::vector<CString> pieces;
  int start = 0;
  while (start <= text.GetLength() && static_cast<int>(pieces.size()) < limit) {
    int end = start;
    while (end < text.GetLength() && !std::strchr(separators, text[end])) ++end;
    CString piece = text.Mid(start, end - start).Left(length);
    if (trim) piece.Trim();
    if (!piece.IsEmpty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

// Name and address as one header value: "Name<address>", or "<address>".
std::string Mailbox(const CString& name, const CString& address) {
  std::string shown = HeaderText(name);
  // An encoded word must stand apart from the bracket to be read as one.
  if (shown.rfind("=?", 0) == 0) shown += ' ';
  return shown + "<" + StripControls(address).str() + ">";
}

}  // namespace

CSMTPMail::CSMTPMail(CWnd* parent, int total, CString logPath, CString caption)
    : CDialog(IDD, parent), m_pParent(parent), m_nTotal(total), m_LogPath(logPath), m_Caption(caption) {}

CSMTPMail::~CSMTPMail() {
  if (m_bShown) HideStatus();
}

void CSMTPMail::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS, m_Progress);
  DDX_Control(pDX, IDC_STATUS_LINE, m_Status);
}

BOOL CSMTPMail::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Progress.m_nMaximum = m_nTotal;
  if (!m_Caption.IsEmpty()) {
    CString title;
    title.Format("Sending mail - %s", m_Caption.GetString());
    SetWindowText(title);
  }
  return TRUE;
}

CString CSMTPMail::TempFolder() { return MailWorkFolder(); }

CString CSMTPMail::MimeFile() { return JoinPath(TempFolder(), "message.mime"); }

bool CSMTPMail::Logon(CString server, CString port, CString user, CString password, int secure, int show) {
  if (show) DisplayStatus();
  SetStatus("Connecting to mail server...");
  // Text without leading digits gives 0 from atoi and so fails the range check like a port out of
  // range.
  const int number = port.IsEmpty() ? 25 : std::atoi(port);
  if (number <= 0 || number > 65535) return Fail(kNoConnection);
  if (!m_Session.Connect(server, number, kTimeoutSeconds, CSmtpSession::TlsFor(secure != 0, number)))
    return Fail(TlsRefusal(server, kNoConnection));
  if (!m_Session.Hello())
    return Fail(TlsRefusal(server, "Unable to initiate communication with SMTP server. Please contact your ISP for the "
                                   "correct address of your SMTP server."));
  // Either one left empty means no log-in at all. A secured server that does not offer AUTH LOGIN
  // is used without one, and the password stays here.
  if (!user.IsEmpty() && !password.IsEmpty()) {
    // With a log-in set nothing goes in clear: a server that offers no
    // STARTTLS may be a man in the middle who took it out of the answer.
    if (!m_Session.Secured())
      return Fail(m_Session.OffersLogin() ? "Unable to login to SMTP server. The server offers no encrypted "
                                            "connection, so your password was not sent."
                                          : kNoEncryption);
    if (m_Session.OffersLogin() && !m_Session.Authenticate(user, password))
      return Fail("Unable to login to SMTP server. Your User ID or Password may be incorrect.");
  }
  // SendMessage writes its MIME file into this folder, so it has to exist before the first
  // message.
  MakeWorkFolder(TempFolder());
  if (m_nTotal > 0 && m_bShown) {
    m_Status.ShowWindow(SW_HIDE);
    m_Progress.ShowWindow(SW_SHOW);
  }
  return true;
}

// Reads the failure recorded by the last Connect or Hello. Only the next Connect resets it, so it
// outlives the closing of the link.
CString CSMTPMail::TlsRefusal(const CString& server, const char* outage) const {
  CString text;
  switch (m_Session.Failure()) {
    case CSmtpSession::TlsFailure::None:
      return outage;
    case CSmtpSession::TlsFailure::NotOffered:
      return kNoEncryption;
    case CSmtpSession::TlsFailure::Refused:
      text.Format("The SMTP server %s refused an encrypted connection, so nothing was sent.", server.GetString());
      break;
    case CSmtpSession::TlsFailure::Unconfirmed:
      text.Format("The identity of the SMTP server %s could not be confirmed, so nothing was sent.",
                  server.GetString());
      break;
  }
  return text;
}

bool CSMTPMail::Fail(const CString& text) {
  DisplayError(text);
  m_Session.Disconnect();
  HideStatus();
  return false;
}

bool CSMTPMail::SendMessage(CString from, CString name, CString address, CString subject, CString text,
                            CString attachments) {
  // The zeroed arrays and the limit of 99 keep a closing zero in place even when a longer text is
  // cut.
  char names[1][100] = {};
  char addresses[1][100] = {};
  std::strncpy(names[0], name, 99);
  std::strncpy(addresses[0], address, 99);
  return SendMessage(from, names, addresses, subject, text, attachments, 1);
}

bool CSMTPMail::SendMessage(CString from, char names[][100], char addresses[][100], CString subject, CString text,
                            CString attachments, int count) {
  // Counts this message before anything can fail, so the number shown is that of attempts.
  SetStatus("");
  // Tabs part the paths, and blanks are kept because they may belong to a file name.
  std::vector<CString> files = Pieces(attachments, "\t", kMaxAttachments, kMaxPath, false);
  // A message that could not be built is never sent, in log mode either.
  if (!WriteMimeMessage(MimeFile(), text, files, std::time(nullptr), from)) {
    DisplayError("Unable to create message.");
    return false;
  }
  // Without a transaction the server would refuse every recipient.
  from = StripControls(from);
  if (!m_Session.BeginMessage(from)) {
    DisplayError("Unable to begin mail message.");
    return false;
  }
  // Every address goes into the list for the header lines, refused ones too, while accepted counts
  // those the server took.
  std::vector<std::pair<CString, CString>> recipients;
  int accepted = 0;
  for (int j = 0; j < count; ++j) {
    char name[100];
    std::memcpy(name, names[j], sizeof name);
    name[99] = '\0';
    // A name that only repeats the address is dropped, giving "<address>" alone. Otherwise
    // CleanName would turn its at sign into a blank and show a mangled address.
    if (std::strcmp(name, addresses[j]) == 0)
      name[0] = '\0';
    else
      CleanName(name);
    const CString shownName = StripControls(name);
    for (const CString& piece : Pieces(addresses[j], ";,", kAddressesPerEntry, kAddressLength, true)) {
      const CString address = StripControls(piece);
      recipients.emplace_back(shownName, address);
      if (m_Session.AddRecipient(address)) {
        ++accepted;
        continue;
      }
      CString refused;
      refused.Format("Unable to add recipient: %s <%s>", shownName.GetString(), address.GetString());
      // On screen the first refusal gives up the whole message; with a log path the remaining
      // recipients are still tried. The transaction left open is reset by the next BeginMessage.
      if (DisplayError(refused)) return false;
    }
  }
  const std::string headers = HeaderLines(from, recipients, subject);
  // The order matters: without an accepted recipient DATA is never begun, the first Write begins
  // it, and the header lines must precede the MIME file, which carries on the header block as no
  // blank line is written between them.
  if (accepted == 0 || !m_Session.Write(headers.data(), headers.size()) || !m_Session.AppendFile(MimeFile()) ||
      !m_Session.EndMessage()) {
    DisplayError("Unable to send mail message.");
    return false;
  }
  if (m_bShown) m_Progress.Increment(1);
  return true;
}

std::string CSMTPMail::HeaderLines(const CString& from, const std::vector<std::pair<CString, CString>>& recipients,
                                   const CString& subject) {
  std::string lines = "From: " + StripControls(from).str() + "\r\n";
  // Three recipients give one "To:" line and two "CC:" lines.
  for (size_t i = 0; i < recipients.size(); ++i)
    lines += (i == 0 ? "To: " : "CC: ") + Mailbox(recipients[i].first, recipients[i].second) + "\r\n";
  return lines + "Subject: " + HeaderText(subject) + "\r\n";
}

// Works in place in two passes: "Doe, Jane" becomes "Doe  Jane" and then "Doe Jane". The write
// position never overtakes the read position, and a leading run of blanks shrinks to one.
void CSMTPMail::CleanName(char* name) {
  for (char* c = name; *c; ++c)
    if (*c == ';' || *c == ',' || *c == '@') *c = ' ';
  char* out = name;
  for (const char* in = name; *in; ++in)
    if (!(*in == ' ' && out > name && out[-1] == ' ')) *out++ = *in;
  *out = '\0';
}

void CSMTPMail::Logoff() {
  m_Session.Disconnect();
  const CString folder = TempFolder();
  // rmdir removes only an empty folder, so the files have to go first.
  if (FolderExists(folder)) {
    EraseFiles(folder, "*.*", nullptr, false);
    rmdir(folder);
  }
  HideStatus();
}

void CSMTPMail::DisplayStatus() {
  // Without a window m_bShown stays false, and the later status and progress steps are skipped.
  if (!Create(IDD, m_pParent)) return;
  if (m_pParent) m_pParent->EnableWindow(FALSE);
  ShowWindow(SW_SHOW);
  m_bShown = true;
  if (!m_LogPath.IsEmpty()) SetWindowLocation(this, 4, 2);
}

void CSMTPMail::HideStatus() { CloseStatusWindow(*this, m_pParent, m_bShown); }

void CSMTPMail::SetStatus(CString text) {
  if (text.IsEmpty()) {
    // The count goes up even with no window shown. The first message reads "Sending message", the
    // second "Sending message 2".
    if (++m_nSent == 1)
      text = "Sending message";
    else
      text.Format("Sending message %d", m_nSent);
  }
  if (!m_bShown) return;
  m_Status.SetWindowText(text);
  // Shown while the mail goes out, before any loop turns.
  UpdateWindow();
}

bool CSMTPMail::DisplayError(CString text) {
  if (m_LogPath.IsEmpty()) {
    Message(text, "Info");
    return true;
  }
  // A log that cannot be opened or written is passed over, and the answer is still false, so
  // unattended sending goes on to the next recipient.
  const int fd = OpenFileToWrite(m_LogPath, O_WRONLY | O_APPEND | O_CREAT);
  if (fd >= 0) {
    CString line;
    line.Format("%s %s   %s\n", GetTodaysDate(true).GetString(), GetCurTime(true).GetString(), text.GetString());
    const bool written = write(fd, line.GetString(), static_cast<size_t>(line.GetLength())) == line.GetLength();
    close(fd);
    (void)written;
  }
  return false;
}
