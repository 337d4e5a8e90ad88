/*
 * Checks an edit box whose context menu opens its text as a mail address or a website. RunMenu
 * attaches the box with one of the two menus, types the text, picks a command by right click and
 * closes the dialog. The platform records menus and opened links instead of showing them, and the
 * tests compare those records.
 */
#include <gtest/gtest.h>

#include "library/foundation/hyperlink_edit_box.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"

namespace {

class HyperlinkEditBox : public testing::Test {
protected:
  void SetUp() override {
    LoadControlTemplates();
    // These records are global, so leftovers from another test would spoil the comparisons.
    RecordedShellOpens().clear();
    RecordedPopupMenus().clear();
  }
  void TearDown() override {
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
    RecordedShellOpens().clear();
  }

  // Types text into a box with the menu and chooses command from its context menu.
  void RunMenu(int menuIndex, const char* text, UINT command) {
    CHyperlinkEditBox box;
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      user.Type(IDC_HOST_EDIT, text);
      // The choice has to be queued first, because the right click opens the menu and takes the
      // answer at once.
      ChooseFromNextPopupMenu(command);
      user.RightClick(IDC_HOST_EDIT);
      user.Click(IDCANCEL);
    });
    CControlHost host([&](CControlHost& dlg) { EXPECT_TRUE(box.SubclassEdit(IDC_HOST_EDIT, &dlg, menuIndex)); });
    host.DoModal();
  }
};

TEST_F(HyperlinkEditBox, SendsMailToTheAddress) {
  // The blanks round the address must not reach the link.
  RunMenu(CHyperlinkEditBox::EMAIL_MENU, "  leader@example.org ", ID_SEND_EMAIL);
  EXPECT_EQ(RecordedPopupMenus(), (std::vector<std::vector<CString>>{{"Send Email..."}}));
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{"mailto:leader@example.org"});
}

TEST_F(HyperlinkEditBox, MailGoesOnlyToOneCheckedAddress) {
  ClearMessageBoxes();
  // The refused address brings up a message box, which needs its answer before the menu runs.
  QueueMessageBoxAnswer(IDOK);
  // In a mailto link a question mark starts header fields, so this text would add a second
  // recipient.
  RunMenu(CHyperlinkEditBox::EMAIL_MENU, "leader@example.org?bcc=all@example.org", ID_SEND_EMAIL);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Invalid email address."));
  EXPECT_TRUE(RecordedShellOpens().empty());

  RunMenu(CHyperlinkEditBox::EMAIL_MENU, "leader@example.org%0ABcc:all@example.org", ID_SEND_EMAIL);
  // The percent sign becomes %25 and the colon %3A, so the mail program sees them as plain
  // characters of the address and not as a line break and a header.
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{"mailto:leader@example.org%250ABcc%3Aall@example.org"});
}

TEST_F(HyperlinkEditBox, VisitsTheWebsite) {
  RunMenu(CHyperlinkEditBox::WEB_MENU, "https://example.org/troop42", ID_VISIT_WEBSITE);
  EXPECT_EQ(RecordedPopupMenus(), (std::vector<std::vector<CString>>{{"Visit website..."}}));
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{"https://example.org/troop42"});
}

TEST_F(HyperlinkEditBox, BlankTextOpensNothing) {
  // Text of blanks alone counts as empty, for both menus.
  RunMenu(CHyperlinkEditBox::WEB_MENU, "   ", ID_VISIT_WEBSITE);
  RunMenu(CHyperlinkEditBox::EMAIL_MENU, "", ID_SEND_EMAIL);
  EXPECT_TRUE(RecordedShellOpens().empty());
}

TEST_F(HyperlinkEditBox, AttachesOnlyToADialogsControl) {
  CHyperlinkEditBox box;
  ExpectDialog(IDD_CONTROL_HOST, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  // The attempts run while the dialog initialises, when the edit control exists, so a refusal
  // comes from the arguments: no control number, no parent, or a parent that is no dialog.
  CControlHost host([&](CControlHost& dlg) {
    EXPECT_FALSE(box.SubclassEdit(0, &dlg, 0));
    EXPECT_FALSE(box.SubclassEdit(IDC_HOST_EDIT, nullptr, 0));
    CWnd* edit = dlg.GetDlgItem(IDC_HOST_EDIT);
    EXPECT_FALSE(box.SubclassEdit(IDC_HOST_EDIT, edit, 0));  // not a dialog
    // A refused call leaves the box without a window.
    EXPECT_EQ(box.m_hWnd, nullptr);
  });
  host.DoModal();
}

}  // namespace
