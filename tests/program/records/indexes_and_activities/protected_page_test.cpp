// A record page showing protected fields: the control becomes a disabled box
// of stars in place of the field, and saving the page keeps the stored value.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/afxwin.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/support/test_support.h"

namespace {

// Opens a real dialog on the headless platform to see what the protected-field getters do to a
// control passed to them. The page calls the getters in OnInitDialog and the setters in OnOK, as a
// record page would, and notes handles and positions before the getters run. Each test sets the
// flags, queues a script of user actions with ExpectDialog, runs DoModal, and then checks
// ScoutData. Both ids must exist in the dialog template that the fixture registers.
constexpr UINT kSSN = 1001, kRemarks = 1002;

// Shows the SSN and remarks of ScoutData as a page does and stores them on OK.
class CPersonalPage : public CDialog {
 public:
  enum { IDD = 9201 };
  CPersonalPage() : CDialog(IDD, nullptr) {}
  CString m_ssn, m_remarks;
  CRect m_ssnBefore;
  // Window handles taken before the getters run; an equal handle later proves that the control was
  // not replaced.
  HWND m_controlsBefore[2] = {};
  bool m_disableRemarks = false;

 protected:
  // The order counts. Disabling comes first because the getter treats a disabled control
  // differently, and the handles and rectangle must be noted before a getter can swap the control.
  // UpdateData comes last, since it copies the members just filled into whichever controls now
  // carry the ids.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (m_disableRemarks)
      GetDlgItem(kRemarks)->EnableWindow(FALSE);
    m_controlsBefore[0] = GetDlgItem(kSSN)->m_hWnd;
    m_controlsBefore[1] = GetDlgItem(kRemarks)->m_hWnd;
    GetDlgItem(kSSN)->GetWindowRect(&m_ssnBefore);
    // Client coordinates make the later comparison independent of where the dialog stands on the
    // screen.
    ScreenToClient(&m_ssnBefore);
    m_ssn = GetScoutSSN(GetDlgItem(kSSN), false);
    m_remarks = GetScoutRemarks(GetDlgItem(kRemarks), false);
    UpdateData(FALSE);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kSSN, m_ssn);
    DDX_Text(pDX, kRemarks, m_remarks);
  }
  // The base class goes first: it reads the controls into the members, which the setters then
  // store. The other way round, the old text would be stored.
  void OnOK() override {
    CDialog::OnOK();
    SetScoutSSN(m_ssn);
    SetScoutRemarks(m_remarks);
  }
};

class ProtectedPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // A static initialised by a lambda, so the templates are read and registered once per process,
    // at the first SetUp.
    static bool loaded = [] {
      CString path = JoinPath(QV_SOURCE_DIR, "tests/program/records/indexes_and_activities/fixtures/protected.dlg");
      return RegisterDialogTemplates(ReadBytes(path), path);
    }();
    ASSERT_TRUE(loaded);
    ScoutData.Reset();
    UnitInfo.Reset();
    Preferences.Reset();
    std::strcpy(ScoutData.SSN, "123-45-6789");
    std::strcpy(ScoutData.Remarks, "Allergic to bees");
  }
  void TearDown() override { UnitInfo.Reset(); }
};

TEST_F(ProtectedPageTest, ProtectedFieldIsADisabledBoxOfStarsAndIsNotSaved) {
  UnitInfo.ProtectSSN = 1;
  CPersonalPage page;
  // The script is only queued here and runs inside DoModal, so page, captured by reference, must
  // outlive that call.
  ExpectDialog(CPersonalPage::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(kSSN));
    EXPECT_TRUE(user.IsVisible(kSSN));
    // The box still holds the real text; the stars come from the password character.
    EXPECT_EQ(user.Text(kSSN), CString("123-45-6789"));
    CEdit* stars = static_cast<CEdit*>(user.Item(kSSN));
    EXPECT_EQ(stars->GetPasswordChar(), '*');
    EXPECT_FALSE(stars->GetStyle() & WS_BORDER);
    CRect now;
    stars->GetWindowRect(&now);
    page.ScreenToClient(&now);
    // The box starts 6 lower while its other three edges stay put, so it is 6 shorter than the
    // field it replaces.
    EXPECT_EQ(now.top, page.m_ssnBefore.top + 6);
    EXPECT_EQ(now.bottom, page.m_ssnBefore.bottom);
    EXPECT_EQ(now.left, page.m_ssnBefore.left);
    EXPECT_EQ(now.right, page.m_ssnBefore.right);
    // Whatever the box holds when the page is saved, the record keeps its value.
    stars->SetWindowText("000-00-0000");
    user.Type(kRemarks, "Needs glasses");
    user.Click(IDOK);
  });
  ASSERT_EQ(page.DoModal(), IDOK);
  // The text put into the box reached m_ssn, but the setter refused it because the field is
  // protected. The unprotected remarks were stored in the same save.
  EXPECT_STREQ(ScoutData.SSN, "123-45-6789");
  EXPECT_STREQ(ScoutData.Remarks, "Needs glasses");
}

// Two cases that must leave the control alone: a protected field whose control is already
// disabled, and an unprotected field with just the report preference set, which can still be
// edited and saved.
TEST_F(ProtectedPageTest, UnprotectedOrDisabledControlsStayAsTheyAre) {
  UnitInfo.ProtectRemarks = 1;
  Preferences.HiddenFields.HideSSN = 1;  // a report preference: pages show the value
  CPersonalPage page;
  page.m_disableRemarks = true;
  ExpectDialog(CPersonalPage::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Control(kSSN), page.m_controlsBefore[0]);
    EXPECT_EQ(user.Control(kRemarks), page.m_controlsBefore[1]);
    EXPECT_TRUE(user.IsEnabled(kSSN));
    EXPECT_EQ(static_cast<CEdit*>(user.Item(kSSN))->GetPasswordChar(), 0);
    EXPECT_EQ(static_cast<CEdit*>(user.Item(kRemarks))->GetPasswordChar(), 0);
    EXPECT_EQ(user.Text(kRemarks), CString("Allergic to bees"));
    user.Type(kSSN, "987-65-4321");
    user.Click(IDOK);
  });
  ASSERT_EQ(page.DoModal(), IDOK);
  EXPECT_STREQ(ScoutData.SSN, "987-65-4321");
  EXPECT_STREQ(ScoutData.Remarks, "Allergic to bees");
}

}  // namespace
