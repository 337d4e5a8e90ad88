/*
 * Drives CSMTPMail and CSmtpSession against a CMailSink server on the local machine and checks
 * when the connection is encrypted, when a login is sent and which failure text reaches the log.
 * The tables start a fresh sink and a fresh client object for each row, so no row inherits a
 * connection. Where CSMTPMail is used, the order is to start the sink, log on to its port, send,
 * log off and then read what the sink recorded. CSmtpSession is driven directly where the TLS mode
 * or the kind of failure has to be seen without CSMTPMail in between.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "library/services/smtp_mail.h"
#include "platform/files.h"
#include "tests/library/services/mail/mail_sink.h"
#include "tests/support/test_support.h"

namespace {

using mailtest::CMailSink;
using mailtest::SinkOptions;

// Expected when a clear server that has a login is given a user and a password. A clear server
// without a login gives kNoEncryption instead. The texts here are compared whole with the log, so
// a changed wording in the mail code must be changed here too.
const char* const kNoClearPassword =
    "Unable to login to SMTP server. The server offers no encrypted connection, so your password was not sent.";
const char* const kNoGreeting =
    "Unable to initiate communication with SMTP server. Please contact your ISP for the correct address of your SMTP "
    "server.";
const char* const kBadLogin = "Unable to login to SMTP server. Your User ID or Password may be incorrect.";
const char* const kNoEncryption =
    "Unable to login to SMTP server. The server offers no encrypted connection, so nothing was sent.";
// The host handed to Logon is part of this text, which is why the row with the numeric host spells
// out its own copy.
const char* const kUnconfirmed =
    "The identity of the SMTP server localhost could not be confirmed, so nothing was sent.";
const char* const kNoConnection =
    "Unable to connect to SMTP server. Please contact your ISP for the correct address of your SMTP server and make "
    "sure your internet connection is working properly.";

class SmtpLogon : public mailtest::CMailTest {};

// One row holds the server's setup, the arguments for Logon and the expected outcome. The fields
// tls and login are compared only after a successful log-on, and failure only after a failed one,
// where it must not be null.
struct LogonCase {
  const char* name;
  SinkOptions server;
  const char* host;
  const char* port;  // "{port}" for the server's
  const char* user;
  const char* password;
  // With 0 the client still takes STARTTLS when it is offered and goes on in clear when it is not,
  // provided no login is wanted. With 1 a server without encryption is refused even without a
  // login.
  int secure;
  bool loggedOn;
  // Not compared in a row that fails: "wrong password" says true here because the login is tried
  // after STARTTLS, but the loop leaves before looking at it.
  bool tls;
  const char* login;  // as the server saw it, "" for none
  const char* failure;
};

TEST_F(SmtpLogon, TlsAndLoginFollowTheServerAndTheSettings) {
  REQUIRE_MAIL_SINK();
  const LogonCase cases[] = {
      {"clear server, no login", mailtest::Server("clear"), "localhost", "{port}", "", "", 0, true, false, "", nullptr},
      {"STARTTLS whenever offered", mailtest::Server("starttls"), "localhost", "{port}", "", "", 0, true, true, "", nullptr},
      {"login over STARTTLS", mailtest::Server("starttls", "scout:trail"), "localhost", "{port}", "scout", "trail", 0, true, true,
       "scout", nullptr},
      {"secure asks STARTTLS", mailtest::Server("starttls", "scout:trail"), "localhost", "{port}", "scout", "trail", 1, true, true,
       "scout", nullptr},
      {"no password, no login", mailtest::Server("starttls", "scout:trail"), "localhost", "{port}", "scout", "", 0, true, true, "",
       nullptr},
      {"no user, no login", mailtest::Server("starttls", "scout:trail"), "localhost", "{port}", "", "trail", 0, true, true, "",
       nullptr},
      {"no AUTH offered, none tried", mailtest::Server("starttls"), "localhost", "{port}", "scout", "trail", 0, true, true, "",
       nullptr},
      {"a login needs TLS", mailtest::Server("clear"), "localhost", "{port}", "scout", "trail", 0, false, false, "",
       kNoEncryption},
      {"password never in clear", mailtest::Server("clear", "scout:trail", true), "localhost", "{port}", "scout", "trail", 0, false,
       false, "", kNoClearPassword},
      {"secure needs TLS", mailtest::Server("clear"), "localhost", "{port}", "", "", 1, false, false, "",
       kNoEncryption},
      {"wrong password", mailtest::Server("starttls", "scout:trail"), "localhost", "{port}", "scout", "camp", 0, false, true, "",
       kBadLogin},
      {"host not in the certificate", mailtest::Server("starttls"), "127.0.0.1", "{port}", "", "", 0, false, false, "",
       "The identity of the SMTP server 127.0.0.1 could not be confirmed, so nothing was sent."},
      {"no such port", mailtest::Server("clear"), "localhost", "0", "", "", 0, false, false, "", kNoConnection},
  };
  // Each row logs on once. A failed row must leave exactly one log line and no message, while a
  // successful row must deliver one message and log nothing.
  for (const LogonCase& c : cases) {
    SCOPED_TRACE(c.name);
    CMailSink sink;
    ASSERT_TRUE(sink.Start(c.server));
    // The log path is the same for all rows, so a line left by an earlier failure would break the
    // comparison with a single text.
    unlink(log);
    CString port = c.port;
    // The sink's port is known only after Start. The row with port "0" holds no placeholder, so it
    // passes through unchanged and the connection misses the running sink.
    port.Replace("{port}", std::to_string(sink.Port()).c_str());
    CSMTPMail mail(nullptr, 0, log, "");
    const bool loggedOn = mail.Logon(c.host, port, c.user, c.password, c.secure, 0);
    EXPECT_EQ(loggedOn, c.loggedOn);
    if (!loggedOn) {
      // The vector has one element, so a second complaint about the same failure would fail the
      // row as well.
      EXPECT_EQ(Logged(), std::vector<std::string>{c.failure});
      EXPECT_TRUE(sink.Received().empty());
      // What follows needs a working session, and failure is null in the rows that reach it.
      continue;
    }
    EXPECT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "Bring a lamp.", ""));
    mail.Logoff();
    EXPECT_TRUE(Logged().empty());
    const auto received = sink.Received();
    // This has to be an ASSERT, because received[0] is read right after it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].tls, c.tls);
    EXPECT_EQ(received[0].login, c.login);
    EXPECT_EQ(received[0].to, std::vector<std::string>{"pat@example.org"});
  }
}

// The same server and host log on without trouble in the table above. The certificate setting is
// what differs here, so the refusal comes from the check of the certificate.
TEST_F(SmtpLogon, CertificatesAreCheckedAgainstTheTrustedAuthorities) {
  REQUIRE_MAIL_SINK();
  SetMailCertificateFile("");
  CMailSink sink;
  ASSERT_TRUE(sink.Start(mailtest::Server("starttls")));
  CSMTPMail mail(nullptr, 0, log, "");
  EXPECT_FALSE(mail.Logon("localhost", std::to_string(sink.Port()).c_str(), "", "", 0, 0));
  EXPECT_EQ(Logged(), std::vector<std::string>{kUnconfirmed});
}

// The server plays a man in the middle: it takes STARTTLS and AUTH out of
// its answer, refuses STARTTLS or shows a certificate that signs itself.
// Nothing of the message reaches it, even from a caller that tries to send
// after the failed log-on, and the failure is told for what it is.
TEST_F(SmtpLogon, AnInterceptingServerIsSentNothingAndNamed) {
  REQUIRE_MAIL_SINK();
  // Each server departs from a working STARTTLS server by one flag, so a failing row points to one
  // cause.
  SinkOptions stripped = mailtest::Server("starttls", "scout:trail"), refusing = mailtest::Server("starttls"),
              selfSigned = mailtest::Server("starttls");
  stripped.stripTls = true;
  refusing.refuseTls = true;
  selfSigned.selfSigned = true;
  const char* const refused = "The SMTP server localhost refused an encrypted connection, so nothing was sent.";
  const struct {
    const char* name;
    SinkOptions server;
    const char* user;
    int secure;
    // The first of the two log lines expected. The second is the same in each row and comes from
    // the send that follows.
    const char* told;
  } cases[] = {
      {"STARTTLS and AUTH taken out, login set", stripped, "scout", 0, kNoEncryption},
      {"STARTTLS and AUTH taken out, secure", stripped, "", 1, kNoEncryption},
      {"STARTTLS refused", refusing, "", 0, refused},
      {"STARTTLS refused, login set", refusing, "scout", 0, refused},
      {"certificate signed by itself", selfSigned, "", 0, kUnconfirmed},
      {"certificate signed by itself, login set and secure", selfSigned, "scout", 1, kUnconfirmed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMailSink sink;
    ASSERT_TRUE(sink.Start(c.server));
    unlink(log);
    CSMTPMail mail(nullptr, 0, log, "");
    // The password is passed even in the rows with an empty user, where no login is to be tried.
    EXPECT_FALSE(mail.Logon("localhost", std::to_string(sink.Port()).c_str(), c.user, "trail", c.secure, 0));
    // The message is built, as by a caller that went on after the log-on.
    ASSERT_TRUE(CreateFolder(CSMTPMail::TempFolder()));
    // The work folder was made just before, so the message file can be written and the failure
    // comes from beginning the mail on a session that is not logged on. Without the folder the log
    // would show a different text and the row would prove less.
    EXPECT_FALSE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Health form",
                                  "Birth date 2011-04-02, allergic to penicillin.", ""));
    mail.Logoff();
    // The order matters: the reason for the failed log-on comes first, then the refused send, and
    // nothing else.
    EXPECT_EQ(Logged(), (std::vector<std::string>{c.told, "Unable to begin mail message."}));
    EXPECT_EQ(sink.MessageBytes(), 0u);
    const std::string sent = sink.ClientSent();
    // The search covers the commands as well as the text, so an envelope sent without a body, or a
    // login attempt, would be caught too.
    for (const char* never : {"MAIL FROM", "RCPT", "DATA", "penicillin", "AUTH"})
      EXPECT_EQ(sent.find(never), std::string::npos) << never;
    EXPECT_TRUE(sink.Received().empty());
  }
  // With STARTTLS and AUTH in the answer the mail goes as before.
  CMailSink sink;
  // This is the counterpart of the stripped server, with the flag left off. It shows that the
  // checks above can see a message: the byte count rises and the word searched for turns up in the
  // stored file.
  ASSERT_TRUE(sink.Start(mailtest::Server("starttls", "scout:trail")));
  unlink(log);
  CSMTPMail mail(nullptr, 0, log, "");
  ASSERT_TRUE(mail.Logon("localhost", std::to_string(sink.Port()).c_str(), "scout", "trail", 0, 0));
  EXPECT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Health form",
                               "Birth date 2011-04-02, allergic to penicillin.", ""));
  mail.Logoff();
  EXPECT_TRUE(Logged().empty());
  EXPECT_GT(sink.MessageBytes(), 0u);
  ASSERT_EQ(sink.Received().size(), 1u);
  EXPECT_TRUE(sink.Received()[0].tls);
  EXPECT_EQ(sink.Received()[0].login, "scout");
  EXPECT_NE(ReadBytes(sink.Received()[0].file).find("penicillin"), std::string::npos);
}

// Implicit TLS tells a certificate that does not check from a server that
// answers in clear.
TEST_F(SmtpLogon, ImplicitTlsTellsWhyItFailed) {
  REQUIRE_MAIL_SINK();
  SinkOptions selfSigned = mailtest::Server("implicit");
  selfSigned.selfSigned = true;
  const struct {
    const char* name;
    SinkOptions server;
    CSmtpSession::TlsFailure failure;
  } cases[] = {
      {"certificate signed by itself", selfSigned, CSmtpSession::TlsFailure::Unconfirmed},
      {"a server in clear", mailtest::Server("clear"), CSmtpSession::TlsFailure::Refused},
  };
  // Both rows fail in Connect, so its result cannot tell them apart and Failure has to. The clear
  // server does not answer the TLS handshake, so there is no certificate to judge and the result
  // is Refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMailSink sink;
    ASSERT_TRUE(sink.Start(c.server));
    CSmtpSession session;
    EXPECT_FALSE(session.Connect("localhost", sink.Port(), 60, CSmtpSession::Tls::Implicit));
    EXPECT_EQ(session.Failure(), c.failure);
  }
}

// Walks the session through one message in the order SMTP requires: greeting, login, sender,
// recipient, text, end. Most steps are ASSERTs because the next command makes sense only after the
// one before it succeeded.
TEST_F(SmtpLogon, ImplicitTlsFromTheFirstByte) {
  REQUIRE_MAIL_SINK();
  CMailSink sink;
  ASSERT_TRUE(sink.Start(mailtest::Server("implicit", "scout:trail")));
  CSmtpSession session;
  ASSERT_TRUE(session.Connect("localhost", sink.Port(), 60, CSmtpSession::Tls::Implicit));
  ASSERT_TRUE(session.Hello());
  EXPECT_TRUE(session.Secured());
  ASSERT_TRUE(session.OffersLogin());
  EXPECT_TRUE(session.Authenticate("scout", "trail"));
  ASSERT_TRUE(session.BeginMessage("leader@example.org"));
  ASSERT_TRUE(session.AddRecipient("pat@example.org"));
  // A line that starts with a dot and a last line without a break are the two cases where SMTP
  // framing could change the text. The stored file must show the dot once and a line break added
  // at the end.
  const char text[] = "Subject: Hike\r\n\r\n.leading dot\r\nend";
  // The length leaves out the terminating zero of the array, which would otherwise become part of
  // the message.
  ASSERT_TRUE(session.Write(text, sizeof text - 1));
  ASSERT_TRUE(session.EndMessage());
  session.Disconnect();
  const auto received = sink.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(received[0].tls);
  EXPECT_EQ(received[0].login, "scout");
  EXPECT_EQ(ReadBytes(received[0].file), "Subject: Hike\r\n\r\n.leading dot\r\nend\r\n");
}

// TlsFor needs no server, so this test runs without the fixture. The last line shows that port 465
// alone does not select implicit TLS; the secure setting must be on too.
TEST(SmtpTls, SecureMeansImplicitOn465AndStartTlsElsewhere) {
  EXPECT_EQ(CSmtpSession::TlsFor(true, 465), CSmtpSession::Tls::Implicit);
  EXPECT_EQ(CSmtpSession::TlsFor(true, 587), CSmtpSession::Tls::Required);
  EXPECT_EQ(CSmtpSession::TlsFor(true, 25), CSmtpSession::Tls::Required);
  EXPECT_EQ(CSmtpSession::TlsFor(false, 465), CSmtpSession::Tls::WhenOffered);
}

// Whether this process may listen on the port (a privileged one needs root).
bool CanListenOn(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  // Lets the bind succeed while old connections on the port are still timing out. If socket
  // failed, this call fails too, and the fd >= 0 test below turns that into false.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool free = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // Closing gives the port back, so that the sink can listen on it afterwards.
  if (fd >= 0) close(fd);
  return free;
}

TEST_F(SmtpLogon, AnEmptyPortIs25AndSecure465IsImplicitTls) {
  REQUIRE_MAIL_SINK();
  if (!CanListenOn(25) || !CanListenOn(465)) GTEST_SKIP() << "ports 25 and 465 need root and must be free";
  CMailSink plain, implicit;
  SinkOptions on25 = mailtest::Server("clear"), on465 = mailtest::Server("implicit");
  on25.fixedPort = 25;
  on465.fixedPort = 465;
  ASSERT_TRUE(plain.Start(on25));
  ASSERT_TRUE(implicit.Start(on465));
  // The first row passes an empty port and must reach the sink on 25 in clear. The second passes
  // 465 with secure set and must reach the other sink over TLS, so each message also proves which
  // port was used.
  for (auto [port, secure, sink] : {std::tuple{"", 0, &plain}, std::tuple{"465", 1, &implicit}}) {
    CSMTPMail mail(nullptr, 0, log, "");
    ASSERT_TRUE(mail.Logon("localhost", port, "", "", secure, 0));
    EXPECT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "Text", ""));
    mail.Logoff();
    ASSERT_EQ(sink->Received().size(), 1u);
    EXPECT_EQ(sink->Received()[0].tls, secure == 1);
  }
  // Checked once for both rows, since the log is not deleted between them.
  EXPECT_TRUE(Logged().empty());
}

}  // namespace
