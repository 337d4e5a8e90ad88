// The Send Email dialog: recipients picked from the records or typed, sent
// over SMTP to the loopback peer or handed to the desktop's mail program.
#include <gtest/gtest.h>

#include "library/foundation/data_file.h"
#include "library/foundation/get_text.h"
#include "library/foundation/success_dlg.h"
#include "platform/files.h"
#include "library/reporting/report_layouts.h"
#include "platform/shell.h"
#include "program/reports/report_viewer_call.h"
#include "tests/program/communication/mail_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Dlg = CSendEmailDlg;
using Lines = std::vector<std::string>;

// A recipient row is the shown name, a tab, then the address part, with a semicolon between two
// addresses. kLongAddress is joined on as an adjacent literal, so it has to stay a macro for a
// string literal. Rows are compared character for character, so the three spaces after the comma
// count.
const CString kPat = "Able,   Pat\tpat@example.org;" kLongAddress;
const CString kKim = "Baker,   Kim\tkim@example.org";

// Copies the rows into std::string so that they can be compared with a Lines literal.
std::vector<std::string> Texts(const std::vector<CString>& items) {
  std::vector<std::string> texts;
  for (const CString& item : items) texts.emplace_back(item.GetString());
  return texts;
}

// Adds nothing to the fixture; it gives these tests their suite name.
class SendEmail : public MailDialogsTest {};

TEST_F(SendEmail, SourcesAndMembersWithAFirstAddress) {
  // With every category blanked and only slot 2 named, the source list must show a single category
  // line between "POCs" and "POCs w/ Filter". Blank slots get no line.
  for (auto& category : UserList.POCCategory) category[0] = '\0';
  CopyText(UserList.POCCategory[2], "Chartered Org");
  ASSERT_TRUE(UserList.Write());
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(Texts(user.Items(Dlg::IDC_SOURCE)),
              (Lines{"Adults", "   Adults w/ Filter", "MBCs", "   MBCs w/ Filter", "POCs", "   Chartered Org",
                     "   POCs w/ Filter", "Scouts", "   Scouts w/ Filter", "Parents", "Select Member Group(s)"}));
    // Lee has only a second address.
    EXPECT_EQ(user.Items(Dlg::IDC_MEMBERS), (std::vector<CString>{kPat, kKim}));
    EXPECT_EQ(user.Caption(), "Send Email");
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_REMOVE));
    // Direct SMTP: no BCC, nothing displayed first.
    EXPECT_FALSE(user.IsVisible(Dlg::IDC_USE_BCC));
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_DISPLAY_FIRST));
    user.Click(IDCANCEL);
  });
}

TEST_F(SendEmail, AddingTypedAndChosenRecipients) {
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    // Row 1 is Kim. The selection is made first so that the typing below has something to clear;
    // if it survived, Kim would turn up in the To list as well.
    user.ToggleItem(Dlg::IDC_MEMBERS, 1);
    // Typing deselects the members: only the typed address goes.
    AddTyped(user, "scout@example.org");
    // A typed address has no name of its own, so the same text stands on both sides of the tab.
    EXPECT_EQ(user.Items(Dlg::IDC_TO), (std::vector<CString>{"scout@example.org\tscout@example.org"}));
    user.ToggleItem(Dlg::IDC_MEMBERS, 0);
    user.Click(Dlg::IDC_TO_BUTTON);
    user.Click(Dlg::IDC_TO_BUTTON);  // twice: one entry
    // The start of an entry already there is not added.
    AddTyped(user, "able");
    // Pat comes before scout although scout was added first, so the list does not follow the order
    // of adding. "able" matches the start of "Able,   Pat" without regard to case and is dropped,
    // yet the edit field is still cleared.
    EXPECT_EQ(user.Items(Dlg::IDC_TO), (std::vector<CString>{kPat, "scout@example.org\tscout@example.org"}));
    EXPECT_EQ(user.Text(Dlg::IDC_OTHER), "");
    // Nothing chosen or typed: typing deselected the members.
    user.AnswerNextBox(IDOK);
    // The answer is queued before the click because the message box opens and waits inside the
    // click. The same order holds wherever a box is expected.
    user.Click(Dlg::IDC_CC_BUTTON);
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_REMOVE);
    user.ChooseIndex(Dlg::IDC_TO, 0);
    user.Click(Dlg::IDC_REMOVE);
    EXPECT_EQ(user.Items(Dlg::IDC_TO).size(), 1u);
    user.Click(IDCANCEL);
  });
  // The two texts differ only in the capital R: the first comes from the CC button, the second
  // from Remove with no To row selected.
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: No Recipient selected.", "Info: No recipient selected."}));
}

TEST_F(SendEmail, EmptyToListAndMissingSettingsKeepTheDialogOpen) {
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    // Both faults are present at this first OK, the empty To list and the missing settings, but
    // only the recipient message appears. The settings are complained about once an address has
    // been added.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    AddTyped(user, "kim@example.org");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (Lines{"Info: You must specify at least one member/address in the 'To' box.",
                   "Info: Invalid or missing SMTP settings. Please click the Email Options button and enter your mail "
                   "settings here."}));
}

// Each To entry gets a message of its own with only its addresses; a copy
// goes to each CC entry separately, never as a CC header.
TEST_F(SendEmail, SmtpSendsOneMessagePerEntry) {
  REQUIRE_MAIL_SINK();
  mailtest::CMailSink sink;
  ASSERT_TRUE(StartSink(sink));
  const CString attachment = JoinPath(TestHome(), "minutes.txt");
  ASSERT_TRUE(WriteBytes(attachment, "Minutes of the committee\n"));
  // Set before the dialog opens, since the caption and tooltip checked first thing in the steps
  // below already depend on it.
  SingleAttachment = attachment;
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Send Email (with 1 attachment)");
    EXPECT_EQ(user.ToolTip(Dlg::IDC_ATTACHMENTS), "minutes.txt");
    user.ToggleItem(Dlg::IDC_MEMBERS, 0);
    user.ToggleItem(Dlg::IDC_MEMBERS, 1);
    user.Click(Dlg::IDC_TO_BUTTON);
    // The last argument sends the typed address to the CC list instead of the To list.
    AddTyped(user, "copy@example.org", true);
    user.Type(Dlg::IDC_SUBJECT, "Campout");
    user.Type(Dlg::IDC_BODY, "Meet at the church.");
    // Registered ahead of the OK click, because the success dialog opens while that click is still
    // being handled.
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), "Email messages sent.");
      box.Click(IDOK);
    });
    user.Click(IDOK);
    user.Click(IDCANCEL);  // the dialog stayed open
  });
  // Two To entries and one CC entry make three messages. Only the first has two envelope
  // recipients, because Pat's single entry holds two addresses.
  EXPECT_EQ(sink.Recipients(), (std::vector<Lines>{{"pat@example.org", kLongAddress},
                                                  {"kim@example.org"},
                                                  {"copy@example.org"}}));
  ASSERT_EQ(sink.Received().size(), 3u);
  mailtest::ReadBack first;
  ASSERT_TRUE(mailtest::ReadWithPythonEmail(sink.Received()[0].file, first));
  // Pat's second address travels in a CC header of Pat's own message. The name loses its comma and
  // padding here: "Able,   Pat" becomes "Able Pat".
  EXPECT_EQ(first.headers, (Lines{"From: leader@example.org",
                                  "To: Able Pat <pat@example.org>",
                                  "CC: Able Pat <" kLongAddress ">",
                                  "Subject: Campout"}));
  EXPECT_EQ(first.attachments, (Lines{"minutes.txt text/plain"}));
  mailtest::ReadBack copy;
  ASSERT_TRUE(mailtest::ReadWithPythonEmail(sink.Received()[2].file, copy));
  // Index 1 is the To header, after From. The copied person is addressed directly, and as name and
  // address are the same text only the bare address is written.
  EXPECT_EQ(copy.headers[1], "To: copy@example.org");
  EXPECT_EQ(copy.body, "Meet at the church.\n");
  EXPECT_TRUE(SingleAttachment.IsEmpty());  // Cancel let go of it
}

TEST_F(SendEmail, SmtpWithEliminateDuplicatesSendsAnAddressTextOnce) {
  REQUIRE_MAIL_SINK();
  mailtest::CMailSink sink;
  ASSERT_TRUE(StartSink(sink));
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    // Has to be clicked before OK, as it decides whether the second kim@ entry is sent.
    user.Click(Dlg::IDC_ELIMINATE);
    user.ToggleItem(Dlg::IDC_MEMBERS, 1);
    user.Click(Dlg::IDC_TO_BUTTON);
    AddTyped(user, "kim@example.org");
    AddTyped(user, "pat@example.org");
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) { box.Click(IDOK); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  // "Baker, Kim" and the typed kim@ have the same address text.
  EXPECT_EQ(sink.Recipients(), (std::vector<Lines>{{"kim@example.org"}, {"pat@example.org"}}));
}

TEST_F(SendEmail, MapiPutsEveryoneInOneMessage) {
  // Method 1 hands the mail to the recorder instead of SMTP. It is set before the dialog opens
  // because it also decides whether the BCC box is visible.
  Preferences.EmailMethod = 1;
  Preferences.EmailEliminateDuplicates = 1;
  // The checks below count from zero and index the first mail, so nothing may be left from an
  // earlier test.
  RecordedMails().clear();
  const INT_PTR result = RunSendEmail(0, 0, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsVisible(Dlg::IDC_USE_BCC));
    user.Click(Dlg::IDC_USE_BCC);
    EXPECT_EQ(user.Text(Dlg::IDC_CC_BUTTON), "BCC >>");
    user.ToggleItem(Dlg::IDC_MEMBERS, 0);
    user.ToggleItem(Dlg::IDC_MEMBERS, 1);
    user.Click(Dlg::IDC_TO_BUTTON);
    AddTyped(user, "kim@example.org", true);  // already a To address
    AddTyped(user, "treasurer@example.org", true);
    user.Type(Dlg::IDC_SUBJECT, "Dues");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  ASSERT_EQ(RecordedMails().size(), 1u);
  const MailRequest& mail = RecordedMails()[0];
  EXPECT_EQ(mail.subject, "Dues");
  // An empty body is handed over as a single space.
  EXPECT_EQ(mail.body, " ");
  std::vector<std::string> recipients;
  for (const MailRecipient& r : mail.recipients)
    recipients.push_back(std::to_string(r.kind) + " " + r.name.GetString() + " <" + r.address.GetString() + ">");
  // The leading number is the MAPI recipient class: 1 is To, 3 is BCC. Pat gives two recipients
  // under one name, Kim one and the treasurer one, which makes the 4 in the message below. The
  // typed kim@ is gone, and names keep their comma and spaces, unlike in the SMTP headers.
  EXPECT_EQ(recipients, (Lines{"1 Able,   Pat <pat@example.org>", "1 Able,   Pat <" kLongAddress ">",
                               "1 Baker,   Kim <kim@example.org>", "3 treasurer@example.org <treasurer@example.org>"}));
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: 1 email message (4 recipients) has been placed in your outbox."}));
  // The choices are kept in the preferences file.
  CPreferences stored;
  // Read into a fresh object, so the values must come from the file and not from the Preferences
  // in memory.
  ASSERT_TRUE(stored.Read(FileDir[0]));
  EXPECT_EQ(stored.EmailUseBCC, 1);
  EXPECT_EQ(stored.EmailEliminateDuplicates, 1);
}

// Per-member reports: the viewer's addressees fill the To list, each with its
// own report; the CC entry is copied on each message.
TEST_F(SendEmail, PerMemberReportsOverMapi) {
  Preferences.EmailMethod = 1;
  RecordedMails().clear();
  // One line per member: name, address and report path, parted by tabs. Kim's two tabs in a row
  // are an empty address, which leaves her out of the mails and puts her in the warning as "Kim
  // Baker".
  EmailList = "Able_Pat\tpat@example.org\t/reports/pat.pdf\nBaker_Kim\t\t/reports/kim.pdf\n"
              "Dale_Ray\tray@example.org\t/reports/ray.pdf\n";
  // Answers the first box, the one about missing addresses. The answer queued inside the steps is
  // for the second, the outbox message.
  QueueMessageBoxAnswer(IDOK);
  const INT_PTR result = RunSendEmail(1, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Send Email (with individual attachments)");
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_TO_BUTTON));
    EXPECT_TRUE(user.IsVisible(Dlg::IDC_NOTE));
    EXPECT_FALSE(user.IsVisible(Dlg::IDC_SAVE_GROUP));
    EXPECT_EQ(user.Text(Dlg::IDC_DISPLAY_FIRST), "Display message(s) prior to sending");
    user.DoubleClickItem(Dlg::IDC_MEMBERS, 1);  // no To entries can be added
    AddTyped(user, "committee@example.org", true);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: The following members do not have email addresses:\n\nKim Baker\n",
                                      "Info: 2 email messages have been placed in your outbox."}));
  ASSERT_EQ(RecordedMails().size(), 2u);
  for (size_t m = 0; m < 2; ++m) {
    const MailRequest& mail = RecordedMails()[m];
    ASSERT_EQ(mail.recipients.size(), 2u);
    // Three lines minus Kim leave two mails, so index 1 is Ray and not the second line of
    // EmailList.
    EXPECT_EQ(mail.recipients[0].address, m == 0 ? "pat@example.org" : "ray@example.org");
    EXPECT_EQ(mail.recipients[1].address, "committee@example.org");
    EXPECT_EQ(mail.recipients[1].kind, MailRecipient::Cc);
    EXPECT_EQ(mail.attachments, (std::vector<CString>{m == 0 ? "/reports/pat.pdf" : "/reports/ray.pdf"}));
  }
  // The run uses up the list; it has to be filled again before another per-member mailing.
  EXPECT_TRUE(EmailList.IsEmpty());
}

TEST_F(SendEmail, RecipientGroupsAreSavedListedAndDeleted) {
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    user.ToggleItem(Dlg::IDC_MEMBERS, 1);
    user.Click(Dlg::IDC_TO_BUTTON);
    AddTyped(user, "typed@example.org", true);
    user.AnswerNextBox(IDOK);  // typed addresses are not kept
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) {
      EXPECT_EQ(ask.Caption(), "Email Recipient Group");
      // The name is made fit for a file: the colon becomes a dash and ".old" gives way to ".erg",
      // so "Den: 3.old" is saved as "Den- 3.erg".
      ask.Type(CGetText::IDC_TEXT, "Den: 3.old");
      ask.Click(IDOK);
    });
    user.Click(Dlg::IDC_SAVE_GROUP);
    // One byte per member: Kim is adult slot 1.
    std::string group(4500, '\0');
    // The position in the file is the member slot, so Kim's mark is byte 1 and the other 4499
    // bytes stay zero. The typed address leaves no trace.
    group[1] = 1;
    EXPECT_EQ(ReadBytes(JoinPath(CustomFolder(), "Den- 3.erg")), group);
    // Group lines are indented by three spaces and shown without the extension. The new group can
    // be chosen at once, without reopening the dialog.
    user.Choose(Dlg::IDC_SOURCE, "   Den- 3");
    EXPECT_EQ(user.Items(Dlg::IDC_MEMBERS), (std::vector<CString>{kKim}));
    // Listed selected: CC takes them at once.
    user.Click(Dlg::IDC_CC_BUTTON);
    EXPECT_EQ(user.Items(Dlg::IDC_CC), (std::vector<CString>{kKim, "typed@example.org\ttyped@example.org"}));
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_DELETE_GROUP);
    // The chosen line vanishes with its file, so the selection falls back to the first source.
    EXPECT_EQ(user.Selection(Dlg::IDC_SOURCE), "Adults");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: Manually entered email addresses cannot be saved in a recipient group.",
                                      "Recipient Group: Delete Den- 3?"}));
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Den- 3.erg")));
}

// A group saved in another case (copied from another system) is listed,
// read and deleted as it is named.
TEST_F(SendEmail, ARecipientGroupNamedInAnotherCaseIsReadAndDeletedAsFound) {
  // Where file names are case sensitive, a path rebuilt with a lower-case ".erg" would miss this
  // file. Reading and deleting must use the name as found in the folder.
  const CString file = JoinPath(CustomFolder(), "Den 4.ERG");
  std::string group(4500, '\0');
  group[1] = 1;  // Kim, adult slot 1
  ASSERT_TRUE(CreateFolder(CustomFolder()));
  ASSERT_TRUE(WriteBytes(file, group));
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_SOURCE, "   Den 4");
    EXPECT_EQ(user.Items(Dlg::IDC_MEMBERS), (std::vector<CString>{kKim}));
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_DELETE_GROUP);
    EXPECT_EQ(user.Selection(Dlg::IDC_SOURCE), "Adults");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Recipient Group: Delete Den 4?"});
  EXPECT_FALSE(FileExists(file));
}

TEST_F(SendEmail, TheViewersMailOpensTheDialogOnTheSavedReport) {
  // Selects the single-report route, which mails SingleAttachment and leaves the To button
  // enabled, unlike the per-member run.
  Report.PerMember = false;
  CopyText(Report.DocumentTitle, "Adult Phone List");
  const CString saved = JoinPath(TestHome(), "phone.pdf");
  ASSERT_TRUE(WriteBytes(saved, "%PDF"));
  SingleAttachment = saved;
  // Must be in place before MailReport is called, since that call opens the dialog and returns
  // only after it has closed.
  ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Send Email (with 1 attachment)");
    EXPECT_EQ(user.Text(Dlg::IDC_SUBJECT), "Adult Phone List");
    EXPECT_EQ(user.Text(Dlg::IDC_BODY), "Report Attached...");
    EXPECT_TRUE(user.IsEnabled(Dlg::IDC_TO_BUTTON));
    user.Click(IDCANCEL);
  });
  MailReport();
  EXPECT_TRUE(SingleAttachment.IsEmpty());
}

}  // namespace
