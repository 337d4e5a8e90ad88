/*
 * Sends messages through CSMTPMail to a CMailSink and checks what arrives: the envelope, the
 * header block as written, and the message as Python's email reader understands it. A test first
 * calls Start, which launches the fixture's sink and logs on, then sends, logs off and reads the
 * stored messages back. The failure tests show two ways of reporting: with a log path the problem
 * is written to the file, and with an empty one a message box appears. The last test covers the
 * status window and the work folder, which exist between Logon and Logoff.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "library/services/smtp_mail.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/library/services/mail/mail_sink.h"
#include "tests/support/test_support.h"

namespace {

using mailtest::CMailSink;
using mailtest::ReadBack;
using Lines = std::vector<std::string>;

class SmtpMessages : public mailtest::CMailTest {
protected:
  // The fixed clock makes the time stamp in the log predictable, so that tests can compare the log
  // file whole.
  void SetUp() override {
    CMailTest::SetUp();
    SetTestClock(1781272800);  // 06/12/26 09:00:00 in Chicago
  }

  // Logs on to a STARTTLS server that refuses the given address.
  bool Start(CSMTPMail& mail, const std::vector<std::string>& refused = {}) {
    // Secure is passed as 1 below, so a log-on that succeeds here has gone through STARTTLS.
    mailtest::SinkOptions options = mailtest::Server("starttls");
    options.refused = refused;
    // The order of the two operands matters: the port can be asked for only once the sink runs,
    // and a failed start skips the log-on.
    return sink.Start(options) && mail.Logon("localhost", std::to_string(sink.Port()).c_str(), "", "", 1, 0);
  }

  // Takes the zero-based number of a message in the order received. A number past the end fails
  // the test and gives back an empty result instead of reading outside the vector. EXPECT is used
  // because an ASSERT cannot stand in a function that returns a value.
  ReadBack Read(size_t message) {
    ReadBack read;
    const auto received = sink.Received();
    EXPECT_GT(received.size(), message);
    if (received.size() > message) {
      EXPECT_TRUE(mailtest::ReadWithPythonEmail(received[message].file, read));
    }
    return read;
  }

  CMailSink sink;
};

// Gives repeatable bytes that cover all 256 values in each block of 256, zeros and line breaks
// included. The i / 256 term shifts each block: byte 0 is 0, while byte 256 is 1792 + 1, which
// leaves 1. Lost or swapped blocks would therefore show.
std::string Bytes(int size) {
  std::string bytes(static_cast<size_t>(size), '\0');
  for (int i = 0; i < size; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

// Traces three recipients with address lists into envelope and headers. The first address becomes
// the To line and each later one a CC line that repeats its owner's name.
TEST_F(SmtpMessages, RecipientsBecomeToAndCopyLinesAndEveryAddressIsInTheEnvelope) {
  REQUIRE_MAIL_SINK();
  CSMTPMail mail(nullptr, 0, "", "");
  ASSERT_TRUE(Start(mail));
  char names[3][100] = {"Pat Smith", "kim@example.org", "O'Brien, Sean @home"};
  // Lists may be split by semicolons or commas. In the last one the blank entry gives no address,
  // and the expected envelope takes the two addresses around it but not the one named third.
  char addresses[3][100] = {"pat@example.org;lee@example.org", "kim@example.org",
                            "sean@example.org, ,x@example.org,third@example.org"};
  ASSERT_TRUE(mail.SendMessage("leader@example.org", names, addresses, "Campout", "See you.", "", 3));
  mail.Logoff();
  const auto received = sink.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].from, "leader@example.org");
  EXPECT_EQ(received[0].to,
            (Lines{"pat@example.org", "lee@example.org", "kim@example.org", "sean@example.org", "x@example.org"}));
  // The header block as written, before the MIME headers.
  const std::string raw = ReadBytes(received[0].file);
  // A name equal to its address is dropped, leaving the brackets alone. The comma and the at sign
  // are taken out of the last name, since unquoted they would change how the address line is
  // parsed.
  EXPECT_EQ(raw.substr(0, raw.find("Date: ")),
            "From: leader@example.org\r\nTo: Pat Smith<pat@example.org>\r\nCC: Pat Smith<lee@example.org>\r\n"
            "CC: <kim@example.org>\r\nCC: O'Brien Sean home<sean@example.org>\r\nCC: O'Brien Sean home<x@example.org>\r\n"
            "Subject: Campout\r\n");
  const ReadBack read = Read(0);
  EXPECT_EQ(read.headers, (Lines{"From: leader@example.org", "To: Pat Smith <pat@example.org>",
                                 "CC: Pat Smith <lee@example.org>", "CC: kim@example.org",
                                 "CC: O'Brien Sean home <sean@example.org>", "CC: O'Brien Sean home <x@example.org>",
                                 "Subject: Campout"}));
  EXPECT_EQ(read.body, "See you.\n");
}

// Each message carries one Message-ID of its own under the sender's domain,
// which the reader takes without a defect.
TEST_F(SmtpMessages, EveryMessageHasItsOwnMessageId) {
  REQUIRE_MAIL_SINK();
  CSMTPMail mail(nullptr, 0, "", "");
  ASSERT_TRUE(Start(mail));
  ASSERT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "See you.", ""));
  ASSERT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "See you.", ""));
  ASSERT_TRUE(mail.SendMessage("Troop 12 leader", "Pat", "pat@example.org", "Campout", "See you.", ""));
  mail.Logoff();
  ASSERT_EQ(sink.Received().size(), 3u);
  std::vector<std::string> ids;
  for (size_t m = 0; m < 3; ++m) {
    const ReadBack read = Read(m);
    ASSERT_EQ(read.messageIds.size(), 1u) << m;
    const std::string& id = read.messageIds[0];
    // The reader's entry is the id followed by its count of defects; the ending compared here is
    // 10 characters long.
    EXPECT_EQ(id.substr(id.size() - 10), " defects:0") << id;
    EXPECT_EQ(id.front(), '<') << id;
    ids.push_back(id.substr(0, id.find(' ')));
  }
  EXPECT_EQ(ids[0].substr(ids[0].find('@')), "@example.org>");
  // The first two messages are alike in every field, so an id derived from the content alone would
  // fail here.
  EXPECT_NE(ids[0], ids[1]);
  // A sender without an address still gives a well-formed id.
  EXPECT_EQ(ids[2].substr(ids[2].find('@')), "@localhost>");
}

TEST_F(SmtpMessages, AttachmentsArriveIdenticalAndUnreadableOnesAreSkipped) {
  REQUIRE_MAIL_SINK();
  const CString folder = MakeTempFolder("mail_attachments");
  const CString pdf = JoinPath(folder, "Permission Slip.pdf"), text = JoinPath(folder, "roster.txt");
  // The text file holds a line with a single dot, which would end the mail early if it were sent
  // as it stands, and it ends without a line break.
  const std::string pdfBytes = Bytes(200 * 1024 + 1), textBytes = ".starts with a dot\r\n.\r\nend without a break";
  ASSERT_TRUE(WriteBytes(pdf, pdfBytes));
  ASSERT_TRUE(WriteBytes(text, textBytes));
  CSMTPMail mail(nullptr, 0, "", "");
  ASSERT_TRUE(Start(mail));
  // Paths are separated by tabs. The missing file stands in the middle, so the arrival of the last
  // one shows that skipping does not end the list.
  const CString attachments = pdf + "\t" + JoinPath(folder, "missing.rtf") + "\t" + text;
  // The body mixes both kinds of line break and holds two Windows-1252 bytes, E9 and 80. They must
  // come back as UTF-8 for the accented e and the euro sign, and each break as a single newline.
  ASSERT_TRUE(mail.SendMessage("leader@example.org", "Pat Smith", "pat@example.org", "Forms",
                               "Line one\n.line two\r\nCaf\xE9 \x80 5\n", attachments));
  mail.Logoff();
  const ReadBack read = Read(0);
  EXPECT_EQ(read.body, "Line one\n.line two\nCaf\xC3\xA9 \xE2\x82\xAC 5\n");
  // The first file holds a byte pattern and no real PDF, so its type can come only from the name.
  EXPECT_EQ(read.attachments, (Lines{"Permission Slip.pdf application/pdf", "roster.txt text/plain"}));
  EXPECT_EQ(ReadBytes(JoinPath(read.folder, "Permission Slip.pdf")), pdfBytes);
  EXPECT_EQ(ReadBytes(JoinPath(read.folder, "roster.txt")), textBytes);
}

TEST_F(SmtpMessages, HeaderTextsCannotAddHeadersAndForeignLettersAreEncoded) {
  REQUIRE_MAIL_SINK();
  CSMTPMail mail(nullptr, 0, "", "");
  ASSERT_TRUE(Start(mail));
  // Line breaks and the control character 07 are removed, not replaced. The injected text
  // therefore joins the line it was in, as "CampoutBcc:" shows, and no new header begins.
  ASSERT_TRUE(mail.SendMessage("leader@example.org\r\n", "Jos\xE9 M\xFCller\r\nX-Evil: 1",
                               "jose@example.org\n", "Campout\r\nBcc: evil@example.org\x07", "Text", ""));
  // The subject is too long for one encoded word, so it also tests that the pieces join without a
  // gap. The literal is split after FC because the c that follows would be read as another hex
  // digit.
  ASSERT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org",
                               "Sommerlager in M\xFCnchen \x96 Anmeldung bis Freitag, bitte r\xFC"
                               "ckmelden und mitbringen: Schlafsack",
                               "Text", ""));
  mail.Logoff();
  const auto received = sink.Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].to, Lines{"jose@example.org"});
  EXPECT_EQ(received[0].from, "leader@example.org");
  EXPECT_EQ(Read(0).headers, (Lines{"From: leader@example.org",
                                    "To: \"Jos\xC3\xA9 M\xC3\xBCllerX-Evil: 1\" <jose@example.org>",
                                    "Subject: CampoutBcc: evil@example.org"}));
  EXPECT_EQ(Read(1).headers,
            (Lines{"From: leader@example.org", "To: Pat <pat@example.org>",
                   "Subject: Sommerlager in M\xC3\xBCnchen \xE2\x80\x93 Anmeldung bis Freitag, bitte "
                   "r\xC3\xBC"
                   "ckmelden und mitbringen: Schlafsack"}));
}

TEST_F(SmtpMessages, ARefusedRecipientIsLoggedWhileTheOthersReceive) {
  REQUIRE_MAIL_SINK();
  CSMTPMail mail(nullptr, 0, log, "");
  ASSERT_TRUE(Start(mail, {"gone@example.org"}));
  char names[2][100] = {"Pat Smith", "Lee Gone"};
  char addresses[2][100] = {"pat@example.org", "gone@example.org;kim@example.org"};
  // The send still counts as successful. The refused address comes first in its list, so the
  // delivery to the one after it shows that the list goes on.
  EXPECT_TRUE(mail.SendMessage("leader@example.org", names, addresses, "Campout", "Text", "", 2));
  mail.Logoff();
  EXPECT_EQ(ReadBytes(log), "06/12/26 09:00:00   Unable to add recipient: Lee Gone <gone@example.org>\n");
  EXPECT_EQ(sink.Recipients(), (std::vector<Lines>{{"pat@example.org", "kim@example.org"}}));
  struct stat status {};
  ASSERT_EQ(stat(log, &status), 0);
  // The log names recipients, so only its owner may read it.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(SmtpMessages, ARefusedRecipientOnScreenStopsThatMessageOnly) {
  REQUIRE_MAIL_SINK();
  CSMTPMail mail(nullptr, 0, "", "");
  ASSERT_TRUE(Start(mail, {"gone@example.org"}));
  ClearMessageBoxes();
  // The answer has to be queued before the send, which opens the message box.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(mail.SendMessage("leader@example.org", "Lee Gone", "gone@example.org", "Campout", "Text", ""));
  EXPECT_EQ(MessageBoxLines(), Lines{"Info: Unable to add recipient: Lee Gone <gone@example.org>"});
  // The same session takes the next message, so the one given up must not leave a half-finished
  // envelope behind.
  EXPECT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "Text", ""));
  mail.Logoff();
  EXPECT_EQ(sink.Recipients(), std::vector<Lines>{{"pat@example.org"}});
}

TEST_F(SmtpMessages, AMessageThatCannotBeBuiltIsLoggedAndNotSent) {
  REQUIRE_MAIL_SINK();
  CSMTPMail mail(nullptr, 0, log, "");
  // Logon makes the work folder, so the folder can be replaced by a file only after this step.
  ASSERT_TRUE(Start(mail));
  // The work folder turned into a file: the message file cannot be made.
  std::filesystem::remove_all(CSMTPMail::TempFolder().GetString());
  ASSERT_TRUE(WriteBytes(CSMTPMail::TempFolder(), "in the way"));
  EXPECT_FALSE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "Text", ""));
  std::filesystem::remove(CSMTPMail::TempFolder().GetString());
  EXPECT_EQ(ReadBytes(log), "06/12/26 09:00:00   Unable to create message.\n");
  // The folder is put back by hand, because no further Logon follows that would make it.
  ASSERT_TRUE(std::filesystem::create_directory(CSMTPMail::TempFolder().GetString()));
  EXPECT_TRUE(mail.SendMessage("leader@example.org", "Kim", "kim@example.org", "Campout", "Text", ""));
  mail.Logoff();
  EXPECT_EQ(sink.Recipients(), std::vector<Lines>{{"kim@example.org"}});
}

TEST_F(SmtpMessages, TheStatusWindowCountsMessagesAndLogoffCleansUp) {
  REQUIRE_MAIL_SINK();
  CDialog parent;
  ASSERT_TRUE(parent.Create(CSMTPMail::IDD));
  {
    // The last argument of Logon is 1 in this test, which brings up the window. The parent stays
    // disabled until Logoff, which also destroys the window and removes the work folder.
    CSMTPMail mail(&parent, 0, "", "Troop 42");
    ASSERT_TRUE(sink.Start(mailtest::Server("clear")));
    ASSERT_TRUE(mail.Logon("localhost", std::to_string(sink.Port()).c_str(), "", "", 0, 1));
    EXPECT_FALSE(parent.IsWindowEnabled());
    CString title, status;
    mail.GetWindowText(title);
    EXPECT_EQ(title, "Sending mail - Troop 42");
    EXPECT_TRUE(FolderExists(CSMTPMail::TempFolder()));
    // The first message is shown without a number, and counting becomes visible with the second.
    for (const char* expected : {"Sending message", "Sending message 2"}) {
      EXPECT_TRUE(mail.SendMessage("leader@example.org", "Pat", "pat@example.org", "Campout", "Text", ""));
      mail.GetDlgItemText(CSMTPMail::IDC_STATUS_LINE, status);
      EXPECT_EQ(status, expected);
    }
    mail.Logoff();
    EXPECT_FALSE(IsWindow(mail.m_hWnd));
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_FALSE(FolderExists(CSMTPMail::TempFolder()));
  }
  {
    // With 2 as the second argument the window shows the progress bar and hides the status line.
    // An empty last argument gives the plain title.
    CSMTPMail mail(&parent, 2, "", "");
    ASSERT_TRUE(mail.Logon("localhost", std::to_string(sink.Port()).c_str(), "", "", 0, 1));
    CString title;
    mail.GetWindowText(title);
    EXPECT_EQ(title, "Sending Mail");
    EXPECT_FALSE(mail.GetDlgItem(CSMTPMail::IDC_STATUS_LINE)->IsWindowVisible());
    EXPECT_TRUE(mail.GetDlgItem(CSMTPMail::IDC_PROGRESS)->IsWindowVisible());
    mail.Logoff();
  }
  // The second log-on sends nothing, so the count stays at the two messages of the first block.
  EXPECT_EQ(sink.Received().size(), 2u);
  parent.DestroyWindow();
}

}  // namespace
