// What Send (OK in the schedule modes) does with the message of the Send
// Email dialog: direct SMTP, the desktop's mail program, or the scheduled-mail
// database.
#include <algorithm>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/services/mail_database.h"
#include "library/services/mapi_email.h"
#include "library/services/smtp_mail.h"
#include "program/communication/email_schedule_dlg.h"
#include "program/communication/send_email_dlg.h"
#include "program/shared/feature_notes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

// Once 1,000 addresses are remembered, further new ones are still sent but no longer recorded, so
// a repeat among those goes out again.
constexpr int kMaxRemembered = 1000;
constexpr int kMaxMapiRecipients = 1000;
constexpr int kFieldChars = 260;  // name, address text and report file of an entry
constexpr int kScheduledRecipients = 1000;

struct ENTRY {
  CString name, address, report;
};

// An entry's text is name, tab, address text, tab, report file. Fields the text doesn't have stay
// empty, so a plain entry has an empty report.
ENTRY SplitEntry(const CString& text) {
  CString fields[3];
  ParseCString(3, kFieldChars, text, fields, "\t", true);
  return {fields[0], fields[1], fields[2]};
}

// Gives the one or two addresses of an entry, cut at the semicolon and trimmed: "a; b" becomes "a"
// and "b".
std::vector<CString> Addresses(const CString& text) {
  std::vector<CString> addresses;
  CString pieces[2];
  const int count = ParseCString(2, 100, text, pieces, ";", false);
  for (int i = 0; i < count; ++i) addresses.push_back(pieces[i].Trim());
  return addresses;
}

// The send loops ask this only after a failed message, because it stands behind && there. Yes ends
// the run, No goes on with the next entry.
bool StopSending() { return YesNo("Do you wish to stop sending messages?", "Send Email", true); }

// One message to one entry. Each of its addresses goes as a recipient of its
// own under the entry's name, so that two long addresses reach the server whole.
bool SendToEntry(CSMTPMail& mail, const CString& subject, const CString& body, const ENTRY& entry,
                 const CString& attachments) {
  // Two slots are enough because Addresses splits into at most two pieces. A higher limit there
  // needs larger arrays here.
  char names[2][100] = {};
  char addresses[2][100] = {};
  int count = 0;
  for (const CString& address : Addresses(entry.address)) {
    // A typed entry has its address text as its name. For "a;b" under the name "a;b" the
    // recipients are called "a" and "b"; otherwise both carry the entry's name.
    CopyText(names[count], entry.name == entry.address ? address : entry.name);
    CopyText(addresses[count], address);
    ++count;
  }
  // An entry without an address counts as a failed message, so the caller asks whether to stop.
  if (count == 0) return false;
  return mail.SendMessage(FieldText(Preferences.EmailAddress), names, addresses, subject, body, attachments, count);
}

// A server and the sender's address; otherwise the user is told what to do.
bool SmtpSettingsGiven(const char* missing) {
  if (!FieldText(Preferences.SMTPServer).IsEmpty() && !FieldText(Preferences.EmailAddress).IsEmpty()) return true;
  Message(missing, "Info");
  return false;
}

}  // namespace

void CSendEmailDlg::OnOK() {
  // Brings the controls into the members that the send methods read. When that fails, the dialog
  // stays open and nothing is sent.
  if (!UpdateData(TRUE)) return;
  if (List(IDC_TO).GetCount() == 0)
    return Message("You must specify at least one member/address in the 'To' box.", "Info");
  if (m_ScheduleMode == 0) {
    if (Preferences.EmailMethod == 0)
      SendSMTPMail();
    else
      SendMAPIMail();
    return;
  }
  // The dialog closes only once the message is stored; after a refusal the user can correct the
  // input and try again.
  if (StoreScheduledMessage()) EndDialog(IDOK);
}

// Joins the paths of the attachments shared by all recipients with tabs, the form SendSMTPMail
// extends by an entry's report: two files give "a\tb". Empty paths after the first are left out.
CString CSendEmailDlg::CommonAttachments() const {
  CString text = FieldText(m_Attachments.Path[0]);
  for (int i = 1; i < m_Attachments.Count; ++i) {
    const CString path = FieldText(m_Attachments.Path[i]);
    if (!path.IsEmpty()) text += "\t" + path;
  }
  return text;
}

bool CSendEmailDlg::SendSMTPMail() {
  if (!SmtpSettingsGiven("Invalid or missing SMTP settings. Please click the Email Options button and enter your "
                         "mail settings here."))
    return false;
  // One connection serves the whole run: logged on once here, used for each To entry and copy, and
  // logged off at the end.
  CSMTPMail mail(this, 0, "", "");
  if (!mail.Logon(FieldText(Preferences.SMTPServer), FieldText(Preferences.SMTPPort), FieldText(Preferences.SMTPUser),
                  FieldText(Preferences.SMTPPassword), Preferences.SMTPSecureLogin, 1))
    return true;
  const CString common = CommonAttachments();
  const std::vector<CString> copies = Entries(IDC_CC);
  // Sends the message to each CC entry as a message of its own. False means that the user chose to
  // stop; a failed copy the user passes over still gives true.
  auto sendCopies = [&](const CString& attachments) {
    for (const CString& copy : copies)
      if (!SendToEntry(mail, m_Subject, m_Body, SplitEntry(copy), attachments) && StopSending()) return false;
    return true;
  };
  std::vector<CString> seen;
  // Declared outside the loop because the copies of an ordinary message go out after it and use
  // the value the last To entry left.
  CString attachments = common + "\t";
  bool stopped = false;
  for (const CString& text : Entries(IDC_TO)) {
    const ENTRY entry = SplitEntry(text);
    if (m_Eliminate) {
      // Duplicates are compared by the whole address text, so "a;b" and "a" count as different
      // here, whereas the MAPI run compares single addresses.
      if (std::find(seen.begin(), seen.end(), entry.address) != seen.end()) continue;
      if (seen.size() < kMaxRemembered) seen.push_back(entry.address);
    }
    attachments = common + "\t" + entry.report;
    if (!SendToEntry(mail, m_Subject, m_Body, entry, attachments) && StopSending()) {
      stopped = true;
      break;
    }
    // In per-member mode the CC list gets a copy of each member's message with that member's
    // report. Three To entries and two CC entries make 3 + 3 x 2 = 9 messages; an ordinary message
    // makes 3 + 2 = 5.
    if (m_Individual && !sendCopies(attachments)) {
      stopped = true;
      break;
    }
  }
  // Stopping among the copies of an ordinary message ends the run at once.
  if (!stopped && !m_Individual && !sendCopies(attachments)) return false;
  mail.Logoff();
  Success("Email messages sent.", "Info", 75);
  return true;
}

namespace {

// The recipients of one MAPI message and the duplicate lists of the run.
struct MAPI_RUN {
  // In per-member mode this is emptied of recipients after each hand-over; otherwise it gathers
  // everyone for a single message.
  MailRequest message;
  std::vector<CString> toSeen, ccSeen;
  bool eliminate = false;

  // Whether address is a duplicate in list; a new one is recorded when asked.
  bool IsDuplicateAddress(const CString& address, std::vector<CString>& list, bool add) const {
    if (!eliminate) return false;
    if (std::find(list.begin(), list.end(), address) != list.end()) return true;
    if (add && list.size() < kMaxRemembered) list.push_back(address);
    return false;
  }

  // True when at least one address went in or the message was already full. False means that the
  // entry had no address or only duplicates, and SendMAPIMail then makes no per-member message for
  // it.
  bool AddMapiRecipients(const ENTRY& entry, MailRecipient::Kind kind) {
    if (message.recipients.size() >= kMaxMapiRecipients) {
      Message("Maximum number of recipients has been exceeded. Remaining recipients will not be included.", "Info");
      return true;
    }
    bool added = false;
    for (const CString& address : Addresses(entry.address)) {
      // The limit can be reached between the two addresses of an entry: with 999 recipients the
      // first still goes in and the second is left out.
      if (message.recipients.size() >= kMaxMapiRecipients) break;
      // A To address is looked up and recorded in toSeen. A copy is looked up in toSeen without
      // being recorded, then looked up and recorded in ccSeen, so someone in both lists gets the
      // message only as a To recipient.
      if (kind == MailRecipient::To ? IsDuplicateAddress(address, toSeen, true)
                                    : IsDuplicateAddress(address, toSeen, false) ||
                                          IsDuplicateAddress(address, ccSeen, true))
        continue;
      MailRecipient recipient;
      recipient.kind = kind;
      recipient.name = Preferences.EmailAddressOnly ? address : entry.name;
      recipient.address = address;
      message.recipients.push_back(recipient);
      added = true;
    }
    return added;
  }
};

// One hand-over to the mail program; true when it took the message.
bool SendMapiMessage(const MailRequest& message) {
  if (MapiSend && MapiSend(hMapiSession, message) == MAPI_SEND_SUCCESS) return true;
  Message("Unable to send mail.", "Info");
  return false;
}

}  // namespace

bool CSendEmailDlg::SendMAPIMail() {
  CWaitCursor wait;
  if (!OpenMAPIEmail()) {
    ShowFeatureNote(NOTE_MAPI_EMAIL, false);
    return false;
  }
  MAPI_RUN run;
  run.eliminate = m_Eliminate != 0;
  run.message.subject = m_Subject;
  run.message.body = m_Body.IsEmpty() ? CString(" ") : m_Body;
  for (int i = 0; i < m_Attachments.Count; ++i) run.message.attachments.push_back(FieldText(m_Attachments.Path[i]));
  const std::vector<CString> copies = Entries(IDC_CC);
  const MailRecipient::Kind copyKind = m_UseBCC ? MailRecipient::Bcc : MailRecipient::Cc;
  const std::vector<CString> to = Entries(IDC_TO);
  int sent = 0;
  for (const CString& text : to) {
    // Each per-member message has its own copies, so a CC address used for the previous member
    // must not count as a duplicate for this one.
    run.ccSeen.clear();
    const ENTRY entry = SplitEntry(text);
    // The recipients are added in both modes, as the call stands first. An ordinary message only
    // collects here and is sent after the loop.
    if (!run.AddMapiRecipients(entry, MailRecipient::To) || !m_Individual) continue;
    for (const CString& copy : copies) run.AddMapiRecipients(SplitEntry(copy), copyKind);
    // The report goes into a copy of the message; added to the shared one, it would also reach
    // every later member.
    MailRequest message = run.message;
    if (!entry.report.IsEmpty()) message.attachments.push_back(entry.report);
    if (SendMapiMessage(message))
      ++sent;
    else if (StopSending())
      break;
    // The next member starts with no recipients. Clearing toSeen as well lets two members who
    // share an address each have their own report sent to it.
    run.message.recipients.clear();
    run.toSeen.clear();
  }
  if (!m_Individual) {
    for (const CString& copy : copies) run.AddMapiRecipients(SplitEntry(copy), copyKind);
    if (SendMapiMessage(run.message)) ++sent;
  }
  if (!Preferences.EmailRetainSession) CloseMAPIEmail();
  m_MessagesSent += sent;
  if (!m_DisplayFirst) {
    // Counts list entries, not addresses: four To entries and one CC entry give 5, even if one of
    // them holds two addresses.
    const int recipients = static_cast<int>(to.size() + copies.size());
    if (sent == 1)
      FormatMessageA("%d email message (%d recipient%s) has been placed in your outbox.", "Info", 1, recipients,
                     recipients == 1 ? "" : "s");
    else
      FormatMessageA("%d email messages have been placed in your outbox.", "Info", sent);
  }
  Preferences.EmailDisplayFirst = m_DisplayFirst;
  Preferences.EmailUseBCC = m_UseBCC;
  Preferences.EmailEliminateDuplicates = m_Eliminate;
  Preferences.Write(FileDir[0]);
  // The dialog closes, and the pending address list and attachment are emptied, only when the mail
  // program took at least one message. After a complete failure everything stays for another try.
  if (sent > 0) {
    EmailList.Empty();
    SingleAttachment.Empty();
    EndDialog(IDOK);
  }
  return true;
}

bool CSendEmailDlg::StoreScheduledMessage() {
  // Checked whatever the preferred mail method is, because the stored message carries its own copy
  // of the server settings.
  if (!SmtpSettingsGiven("Scheduled messages require direct connection to your SMTP mail server. Please click the "
                         "Email Options button and enter your SMTP settings here."))
    return false;
  if (!m_DateBox.Valid("Date") || !m_TimeBox.Valid("Time", false)) return false;
  const std::vector<CString> to = Entries(IDC_TO);
  // The stored message holds 1,000 addresses: more are refused, never cut off.
  if (to.size() > static_cast<size_t>(kScheduledRecipients)) {
    FormatMessageA("A scheduled message can go to at most %d recipients; this one has %d in the To list.\n\nPlease "
                   "remove some recipients or split the message into several.",
                   "Info", kScheduledRecipients, static_cast<int>(to.size()));
    return false;
  }
  const CString folder = MailFolder();
  // An edited message leaves the index first; it gets its place back should
  // the new one not be stored.
  CString oldDate, oldTime, oldSubject;
  bool removed = false;
  if (m_ScheduleMode == 2) {
    // A negative slot means no current message; nothing is removed then and the message is stored
    // as a new one.
    const int slot = EmailIndex.CurRec();
    if (slot >= 0) {
      removed = true;
      oldDate = FieldText(EmailIndex.Date[slot]);
      oldTime = FieldText(EmailIndex.Time[slot]);
      oldSubject = FieldText(EmailIndex.Subject[slot]);
      EmailIndex.Remove(EmailIndex.Current, false, folder);
      // If the index can't be written without the old message, the method ends before the new one
      // is stored.
      if (!EmailIndex.Write(folder)) return false;
    }
  }
  EmailData.Reset();
  CopyText(EmailData.Subject, m_Subject);
  CopyText(EmailData.Text, m_Body);
  CopyText(EmailData.Date, m_SendDate);
  CopyText(EmailData.Time, m_SendTime);
  for (size_t i = 0; i < to.size(); ++i) {
    // The address text keeps both addresses (the field holds 119 characters).
    CString fields[2];
    // Only the name and the address text are taken; an entry's report file is not part of the
    // stored message.
    ParseCString(2, sizeof EmailData.Addresses[0], to[i], fields, "\t", true);
    CopyText(EmailData.Names[i], fields[0].Left(59));
    CopyText(EmailData.Addresses[i], fields[1]);
  }
  // The settings are copied as they are now, so a later change in the preferences doesn't alter
  // this message.
  CopyText(EmailData.Server, FieldText(Preferences.SMTPServer));
  CopyText(EmailData.Port, FieldText(Preferences.SMTPPort));
  CopyText(EmailData.User, FieldText(Preferences.SMTPUser));
  CopyText(EmailData.Password, FieldText(Preferences.SMTPPassword));
  CopyText(EmailData.Sender, FieldText(Preferences.EmailAddress));
  EmailData.SecureAuth = Preferences.SMTPSecureLogin ? 1 : 0;
  for (int i = 0; i < m_Attachments.Count; ++i) CopyText(EmailData.Attachments[i], FieldText(m_Attachments.Path[i]));
  const int position = ScheduleEmail(folder, EmailData);
  // Position 0 means not stored. The old entry then goes back under its saved date, time and
  // subject, and the place Add returns becomes the current one.
  if (position == 0) {
    if (removed) {
      EmailIndex.Current = EmailIndex.Add(oldDate, oldTime, oldSubject);
      EmailIndex.Write(folder);
    }
    return false;
  }
  EmailIndex.Read(folder);
  // Set after the index is read again, so that the position refers to the index with the new
  // message in it.
  EmailIndex.Current = position;
  return true;
}
