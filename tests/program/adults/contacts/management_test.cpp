// Points of Contact Management's caption and buttons, and the categories
// dialog, whose lines keep their numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/adults/poc_categories_dlg.h"
#include "program/adults/poc_management_dlg.h"
#include "tests/program/adults/contacts/contacts_fixture.h"

namespace {

// Runs the management dialog and the categories dialog by script and checks both what they show
// and what they store. A contact holds its category as a line number counted from 0, not as a
// name, so moving a name to another line leaves the contacts as they are. Contacts are put in
// place before RunManagement, because the caption is checked as soon as the dialog is up.
class ContactManagementTest : public ContactsTest {
 protected:
  static void RunManagement(DialogScript script) {
    CPOCManagementDlg dialog(nullptr);
    ExpectDialog(CPOCManagementDlg::IDD, std::move(script));
    dialog.DoModal();
  }
};

TEST_F(ContactManagementTest, TheCaptionCountsTheListedContacts) {
  RunManagement([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Points of Contact Management  (0 POCs)");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    EXPECT_FALSE(user.IsEnabled(IDC_POC_DELETE_LISTED));
    user.Click(IDCANCEL);
  });
  // This contact has no personal name and is indexed under its organisation, which is then its
  // whole line in the list. It also covers the singular caption, "1 POC" between "0 POCs" and "2
  // POCs".
  PutPOC(Contact("", "", "Camp Oak"), 0, "Camp Oak", "", 1);
  RunManagement([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Points of Contact Management  (1 POC)");
    EXPECT_EQ(user.Items(IDC_POC_LIST), std::vector<CString>{"Camp Oak"});
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  PutPOC(Contact("Robert", "Baden"), 1, "Baden", "Robert");
  RunManagement([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Points of Contact Management  (2 POCs)");
    // Edit/Review opens the chosen contact.
    ExpectDialog(CPOCDataDlg::IDD, [](CHeadlessUser& contact) {
      EXPECT_EQ(contact.Text(IDC_POC_LAST), "Baden");
      contact.Click(IDCANCEL);
    });
    user.Choose(IDC_POC_LIST, "Baden,   Robert");
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
}

TEST_F(ContactManagementTest, CategoriesKeepTheirLineNumbers) {
  PutPOC(Contact("Robert", "Baden").Int(kPOCCategory, 2), 0, "Baden", "Robert");
  // The index keeps its own category beside the one in the record, so both are set to 2, the third
  // line.
  POCIndex.Category[0] = 2;
  ASSERT_TRUE(POCIndex.Write());
  // This is a copy, because the dialog's save and the Reset below change the array it is taken
  // from.
  const std::string third = UserList.POCCategory[2];
  ASSERT_FALSE(third.empty());
  CPOCCategoriesDlg dialog(nullptr);
  ExpectDialog(CPOCCategoriesDlg::IDD, [third](CHeadlessUser& user) {
    EXPECT_EQ(std::string(user.Text(IDC_POC_CATEGORY_NAME + 2)), third);
    // The name moves to line 20; line 3 is left without a name.
    user.Type(IDC_POC_CATEGORY_NAME + 19, third.c_str());
    user.Type(IDC_POC_CATEGORY_NAME + 2, "");
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  UserList.Reset();
  ASSERT_TRUE(UserList.Read());
  EXPECT_EQ(std::string(UserList.POCCategory[2]), "");
  EXPECT_EQ(std::string(UserList.POCCategory[19]), third);
  // The contact keeps line 3, which the selection list no longer offers.
  EXPECT_EQ(StoredPOC(0).IntAt(kPOCCategory), 2);
  RunManagement([third](CHeadlessUser& user) {
    for (const CString& item : user.Items(IDC_POC_SELECTION)) EXPECT_NE(std::string(item), "");
    user.Choose(IDC_POC_SELECTION, third.c_str());
    EXPECT_EQ(user.Caption(), "Points of Contact Management  (0 POCs)");
    user.Click(IDCANCEL);
  });
}

TEST_F(ContactManagementTest, CancelAfterAChangeAsksAndNoKeepsTheNames) {
  // Comparing the whole file also catches a save that changed some other part of it.
  const std::string before = FileBytes("UserList");
  CPOCCategoriesDlg dialog(nullptr);
  ExpectDialog(CPOCCategoriesDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_POC_CATEGORY_NAME, "Changed");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
  EXPECT_EQ(FileBytes("UserList"), before);
}

}  // namespace
