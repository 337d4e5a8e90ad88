// The mail windows as real windows, and mail handed to the desktop's mail
// program through xdg-email (a stand-in on PATH that writes down what it got).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QLabel>
#include <cstdlib>

#include "library/services/mapi_email.h"
#include "library/services/smtp_mail.h"
#include "platform/files.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

class MailWindows : public testing::Test {
protected:
  // The switch to Qt windows is made before the test body, so the windows a test creates come
  // after it.
  void SetUp() override { UseQtWindows(); }
};

TEST_F(MailWindows, TheSendingWindowShowsItsStatus) {
  CSMTPMail mail(nullptr, 0, "", "Troop 42");
  mail.DisplayStatus();
  WaitFor(100);
  // The label is looked up once and read again after each SetStatus, so the window has to update
  // this same label and not replace it.
  auto* line = qobject_cast<QLabel*>(Peer(mail.m_hWnd, CSMTPMail::IDC_STATUS_LINE));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("Connecting to mail server..."));
  EXPECT_EQ(PeerWidget(mail.m_hWnd)->windowTitle(), QStringLiteral("Sending mail - Troop 42"));
  // Both calls pass the same text yet give different lines, first without a number and then with
  // 2, so the window counts between calls.
  mail.SetStatus("");
  EXPECT_EQ(line->text(), QStringLiteral("Sending message"));
  mail.SetStatus("");
  EXPECT_EQ(line->text(), QStringLiteral("Sending message 2"));
  ScreenshotOf(PeerWidget(mail.m_hWnd), "smtp_sending");
  mail.HideStatus();
  EXPECT_FALSE(IsWindow(mail.m_hWnd));
}

TEST_F(MailWindows, MailGoesToXdgEmailWithItsArguments) {
  const CString folder = MakeTempFolder("xdg_email");
  const CString got = JoinPath(folder, "arguments.txt");
  const CString script = JoinPath(folder, "xdg-email");
  // The script writes to a ".part" file and renames it at the end, so the wait below never sees
  // half of the arguments.
  ASSERT_TRUE(WriteBytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + std::string(got) +
                                     ".part\"\nmv \"" + std::string(got) + ".part\" \"" + std::string(got) + "\"\n"));
  ASSERT_EQ(chmod(script, 0700), 0);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The script's folder goes in front, so it is found before an installed xdg-email, while sh's
  // other programs stay reachable.
  setenv("PATH", (std::string(folder) + ":" + oldPath).c_str(), 1);

  ASSERT_TRUE(OpenMAPIEmail());
  MailRequest mail;
  mail.subject = "Caf\xE9\r\nBcc: all@example.org";
  mail.body = "Bring a lamp.";
  mail.recipients = {{"Pat", "pat@example.org", MailRecipient::To}, {"Lee", "lee@example.org", MailRecipient::Cc}};
  mail.attachments = {"/tmp/permission.pdf"};
  EXPECT_EQ(MapiSend(hMapiSession, mail), MAPI_SEND_SUCCESS);
  CloseMAPIEmail();
  setenv("PATH", oldPath.c_str(), 1);

  EXPECT_TRUE(WaitUntil([&] { return !ReadBytes(got).empty(); }));
  // The literal is split after \xA9 because a hex escape takes in all hex digits that follow, and
  // the B of "Bcc" is one. The line break is dropped, so "Bcc:" stays inside the subject argument.
  EXPECT_EQ(ReadBytes(got), "--utf8\n--subject\nCaf\xC3\xA9" "Bcc: all@example.org\n--body\nBring a lamp.\n--cc\n"
                            "lee@example.org\n--attach\n/tmp/permission.pdf\npat@example.org\n");
}

}  // namespace
