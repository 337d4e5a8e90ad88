// A data set with a few adults who have e-mail addresses, the mail settings
// of the preferences, and the loopback SMTP peer of the mail tests.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "library/services/smtp_session.h"
#include "program/communication/send_email_dlg.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/library/services/mail/mail_sink.h"
#include "tests/program/adults/adults_fixture.h"

// Pat's second address: with the first, longer than a name field.
#define kLongAddress "pat.able.at.home.address@a-long-example-domain.org"

class MailDialogsTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    UserList.Reset();
    ASSERT_TRUE(UserList.Write());
    ScoutFilter.Reset(false);
    POCFilter.Reset(false);
    MBCFilter.Reset(false);
    EmailList.Empty();
    SingleAttachment.Empty();
    Preferences.EmailMethod = 0;
    Preferences.EmailUseSignature = 0;
    Preferences.EmailEliminateDuplicates = 0;
    Preferences.EmailDisplayFirst = 0;
    Preferences.EmailUseBCC = 0;
    CopyText(Preferences.EmailAddress, "leader@example.org");
    std::strcpy(FileDir[0], TestHome());
    SetMailCertificateFile(mailtest::Certificates().ca);
    RecordImage pat = Person("Pat", "Able");
    pat.Text(kAdultEmail1, "pat@example.org").Text(kAdultEmail2, kLongAddress);
    PutAdult(pat, 0, "Able", "Pat");
    RecordImage kim = Person("Kim", "Baker");
    kim.Text(kAdultEmail1, "kim@example.org");
    PutAdult(kim, 1, "Baker", "Kim");
    RecordImage lee = Person("Lee", "Cole");  // no address: never listed
    lee.Text(kAdultEmail2, "lee@example.org");
    PutAdult(lee, 2, "Cole", "Lee");
  }
  void TearDown() override {
    SetMailCertificateFile("");
    AdultsTest::TearDown();
  }

  // Starts the peer on a port of at most four digits, the most the
  // preferences hold, and points the SMTP settings at it.
  static bool StartSink(mailtest::CMailSink& sink) {
    mailtest::SinkOptions options = mailtest::Server("starttls");
    options.fixedPort = FreeShortPort();
    if (!options.fixedPort || !sink.Start(options)) return false;
    CopyText(Preferences.SMTPServer, "localhost");
    CopyText(Preferences.SMTPPort, std::to_string(sink.Port()).c_str());
    Preferences.SMTPSecureLogin = 1;
    return true;
  }
  static int FreeShortPort() {
    for (int tries = 0, port = 2000 + getpid() % 7000; tries < 200; ++tries, port = 2000 + (port - 1999) % 7999) {
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<uint16_t>(port));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(fd);
      if (free) return port;
    }
    return 0;
  }

  static INT_PTR RunSendEmail(int individual, int mode, DialogScript script) {
    CSendEmailDlg dialog(individual, false, mode, nullptr);
    ExpectDialog(CSendEmailDlg::IDD, std::move(script));
    return dialog.DoModal();
  }

  // Types an address and adds it to the To (or CC) list.
  static void AddTyped(CHeadlessUser& user, const char* address, bool copy = false) {
    user.Type(CSendEmailDlg::IDC_OTHER, address);
    user.Click(copy ? CSendEmailDlg::IDC_CC_BUTTON : CSendEmailDlg::IDC_TO_BUTTON);
  }
};
