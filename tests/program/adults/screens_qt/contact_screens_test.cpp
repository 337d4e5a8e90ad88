// Points of Contact Management, the contact record and the categories as
// real windows, with a screenshot of each (build/screenshots/).
#include <gtest/gtest.h>

#include "program/adults/poc_categories_dlg.h"
#include "program/adults/poc_management_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/adults/contacts/contacts_fixture.h"

namespace {

// Opens three contact dialogs one after another over two stored contacts, cancelling each before
// the next is built. The callback for a dialog is registered by its template id just before that
// dialog's DoModal, which blocks until the callback clicks Cancel. The contacts differ on purpose:
// one is a person with a place, the other has a place only.
class ContactScreens : public ContactsTest {
 protected:
  void SetUp() override {
    ContactsTest::SetUp();
    UseQtWindows();
    RecordImage baden = Contact("Robert", "Baden", "Gilwell Park");
    baden.Text(kPOCEmail1, "baden@example.org").Int(kPOCReports1, 1).Text(kPOCSkills, "Camping");
    baden.Int(kPOCAdultLink, 0).Int(kPOCCategory, 0);
    PutPOC(baden, 0, "Baden", "Robert");
    // Without a person's name, the contact is indexed under its place, Camp Oak.
    PutPOC(Contact("", "", "Camp Oak"), 1, "Camp Oak", "", 1);
  }
};

TEST_F(ContactScreens, ManagementRecordAndCategories) {
  WhenDialogShows(CPOCManagementDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(CString(h->text), "Points of Contact Management  (2 POCs)");
    Screenshot(h, "poc_management");
    ClickOn(h, IDCANCEL);
  });
  CPOCManagementDlg management(nullptr);
  EXPECT_EQ(management.DoModal(), IDCANCEL);

  WhenDialogShows(CPOCDataDlg::IDD, [](HWND h) {
    WaitFor(200);
    // The caption puts the last name first, then a comma and three blanks.
    EXPECT_EQ(CString(h->text), "POC - Baden,   Robert");
    Screenshot(h, "poc_record");
    ClickOn(h, IDCANCEL);
  });
  // Must precede the record dialog, whose constructor receives no contact.
  POCIndex.Current = POCIndex.GetIndex(0);
  CPOCDataDlg record(POC_EDIT, SELECT_ALL, false, false, false, nullptr);
  EXPECT_EQ(record.DoModal(), IDCANCEL);

  WhenDialogShows(CPOCCategoriesDlg::IDD, [](HWND h) {
    WaitFor(200);
    Screenshot(h, "poc_categories");
    ClickOn(h, IDCANCEL);
  });
  CPOCCategoriesDlg categories(nullptr);
  EXPECT_EQ(categories.DoModal(), IDCANCEL);
}

}  // namespace
