// The e-mail options and the attachment list.
#include <gtest/gtest.h>

#include "platform/commdlg.h"
#include "program/communication/email_attachments_dlg.h"
#include "program/communication/mail_options_dlg.h"
#include "tests/program/communication/mail_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Options = CMailOptionsDlg;
using Files = CEmailAttachmentsDlg;

// Each test scripts a modal dialog before opening it: ExpectDialog takes the dialog's ID and a
// lambda that plays the user, and the DoModal or button click that follows runs it. Nested dialogs
// work the same way, the inner script being set within the outer one just before its click. What
// the dialogs did is then read from the global Preferences, from the dialog still open behind
// them, or from the recorded message boxes.
class MailOptions : public MailDialogsTest {};

TEST_F(MailOptions, ShowsAndStoresThePreferences) {
  CopyText(Preferences.SMTPServer, "smtp.example.org");
  CopyText(Preferences.SMTPPort, "25");
  CopyText(Preferences.SMTPPassword, "s3cret");
  ExpectDialog(Options::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(Options::IDC_SMTP), 1);
    EXPECT_EQ(user.Text(Options::IDC_SERVER), "smtp.example.org");
    EXPECT_EQ(user.Text(Options::IDC_ADDRESS), "leader@example.org");
    // Anything but digits in the port keeps the dialog open, silently.
    user.Type(Options::IDC_PORT, "58x");
    user.Click(IDOK);
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(Options::IDC_PORT));
    // Unlike "58x", an empty port lets OK through, and it is stored empty rather than as a number.
    user.Type(Options::IDC_PORT, "");  // the standard port
    user.Click(Options::IDC_MAPI);
    user.Type(Options::IDC_USER, "leader");
    user.Click(Options::IDC_SECURE);
    user.Click(Options::IDC_ADDRESS_ONLY);
    user.Click(Options::IDC_USE_SIGNATURE);
    user.Type(Options::IDC_SIGNATURE, "Pat Able, Scoutmaster");
    user.Click(IDOK);
  });
  Options(nullptr).DoModal();
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(Preferences.EmailMethod, 1);
  EXPECT_EQ(FieldText(Preferences.SMTPPort), "");
  EXPECT_EQ(FieldText(Preferences.SMTPUser), "leader");
  // The script never touches the password, so OK has to carry the old one through unchanged.
  EXPECT_EQ(FieldText(Preferences.SMTPPassword), "s3cret");
  EXPECT_EQ(Preferences.SMTPSecureLogin, 1);
  EXPECT_EQ(Preferences.EmailAddressOnly, 1);
  EXPECT_EQ(Preferences.EmailUseSignature, 1);
  EXPECT_EQ(FieldText(Preferences.EmailSignature), "Pat Able, Scoutmaster");
}

// The signature follows the options: a new one replaces the old in the text.
TEST_F(MailOptions, TheSendEmailDialogFollowsTheOptions) {
  Preferences.EmailUseSignature = 1;
  CopyText(Preferences.EmailSignature, "Pat");
  RunSendEmail(0, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CSendEmailDlg::IDC_BODY), "\r\n\r\nPat");
    ExpectDialog(Options::IDD, [](CHeadlessUser& options) {
      options.Type(Options::IDC_SIGNATURE, "Kim");
      options.Click(Options::IDC_MAPI);
      options.Click(IDOK);
    });
    user.Click(CSendEmailDlg::IDC_OPTIONS);
    // Only the signature after the two line breaks is exchanged: "Pat" must be gone, not followed
    // by "Kim".
    EXPECT_EQ(user.Text(CSendEmailDlg::IDC_BODY), "\r\n\r\nKim");
    EXPECT_TRUE(user.IsVisible(CSendEmailDlg::IDC_USE_BCC));
    EXPECT_TRUE(user.IsEnabled(CSendEmailDlg::IDC_DISPLAY_FIRST));
    user.Click(IDCANCEL);
  });
}

TEST_F(MailOptions, AttachmentListCancelledLeavesTheMessageAsItWas) {
  // Named in UTF-8 as the file dialog gives it; listed as its text.
  const CString map = JoinPath(TestHome(), "Kart\xC3\xA9.txt");
  const CString roster = JoinPath(TestHome(), "roster.pdf");
  ASSERT_TRUE(WriteBytes(roster, "%PDF"));
  // Set before the dialog opens, this makes the roster the message's first attachment.
  SingleAttachment = roster;
  RunSendEmail(0, 0, [&](CHeadlessUser& user) {
    ExpectDialog(Files::IDD, [&](CHeadlessUser& list) {
      // An item is the file name, a tab and the full path.
      EXPECT_EQ(list.Items(Files::IDC_LIST), (std::vector<CString>{"roster.pdf\t" + roster}));
      ExpectFileDialog([&](FileDialogRequest& request) {
        request.chosen = {map};
        return true;
      });
      list.Click(Files::IDC_ADD);
      EXPECT_EQ(list.Items(Files::IDC_LIST).size(), 2u);
      // The added file went to the end, so index 0 is still the roster.
      list.ChooseIndex(Files::IDC_LIST, 0);
      list.Click(Files::IDC_REMOVE);
      EXPECT_EQ(list.Items(Files::IDC_LIST), (std::vector<CString>{"Kart\xE9.txt\t" + JoinPath(TestHome(), "Kart\xE9.txt")}));
      // The list now differs from the one it opened with, so Cancel asks. The answer must be
      // waiting before the click.
      list.AnswerNextBox(IDNO);  // Save changes? No
      list.Click(IDCANCEL);
    });
    user.Click(CSendEmailDlg::IDC_ATTACHMENTS);
    EXPECT_EQ(user.Caption(), "Send Email (with 1 attachment)");
    // The edited list also held one file, so the count in the caption cannot tell the two apart;
    // this name can.
    EXPECT_EQ(user.ToolTip(CSendEmailDlg::IDC_ATTACHMENTS), "roster.pdf");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
}

TEST_F(MailOptions, TwentyAttachmentsLeaveNoRoomAndNoneLeaveNothingToRemove) {
  Files files(nullptr);
  ExpectDialog(Files::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(Files::IDC_ADD));
    EXPECT_FALSE(user.IsEnabled(Files::IDC_REMOVE));
    user.Click(IDOK);
  });
  files.DoModal();
  // Fills the same object directly, without the file dialog: Count and the paths must agree, f0 up
  // to kMaxAttachments - 1.
  files.m_Attachments.Count = kMaxAttachments;
  for (int i = 0; i < kMaxAttachments; ++i)
    CopyText(files.m_Attachments.Path[i], ("/data/f" + std::to_string(i)).c_str());
  ExpectDialog(Files::IDD, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(Files::IDC_ADD));
    EXPECT_TRUE(user.IsEnabled(Files::IDC_REMOVE));
    user.Click(IDOK);
  });
  files.DoModal();
  EXPECT_EQ(files.m_Attachments.Count, kMaxAttachments);
}

}  // namespace
