// The whole road of a unit's first scout: a fresh installation started, the
// scout added through the Scouts command of the main window, the program
// closed and started again, and the scout found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "program/scouts/scout_management_dlg.h"
#include "platform/msgbox.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

constexpr UINT ID_SCOUT_MANAGEMENT = 32880;

// A fresh installation: a program folder of its own, without the data that
// other tests left in theirs, which a start would find and ask about.
class FirstScout : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    const CString fresh = MakeTempFolder("fresh-installation");
    setenv("QUORVANE_HOME", fresh, 1);
  }
  void TearDown() override {
    StartUpTest::TearDown();
    setenv("QUORVANE_HOME", home.c_str(), 1);
  }
  const std::string home = std::string(TestHome());
};

TEST_F(FirstScout, IsAddedFromTheMainWindowAndFoundAfterARestart) {
  ExpectLoadingWindow();
  ExpectTipOfTheDay();
  RunProgram([](CHeadlessUser& user) {
    ExpectDialog(CScoutManagementDlg::IDD, [](CHeadlessUser& list) {
      EXPECT_TRUE(list.Items(CScoutManagementDlg::IDC_LIST).empty());
      ExpectPropertySheet([](CHeadlessUser& sheet) {
        sheet.Type(IDC_LAST, "Baker");
        sheet.Type(IDC_FIRST, "Sam");
        sheet.AnswerNextBox(IDNO);  // ScoutNET
        // A troop's new scout is asked for a patrol; none is named yet.
        ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& patrol) {
          EXPECT_EQ(patrol.Caption(), "Patrol Assignment");
          patrol.Click(CGetSelection::IDC_SECOND);
        });
        sheet.Click(IDOK);
        sheet.Click(IDCANCEL);
      });
      list.Click(CScoutManagementDlg::IDC_ADD_NEW);  // Add New
      list.Click(IDCANCEL);
    });
    user.ChooseMenu(ID_SCOUT_MANAGEMENT);
    user.AnswerNextBox(IDNO);  // Backup database?
    user.Close();
  });

  ExpectLoadingWindow();
  // One start-up window at a time: the online service's question waits
  // until the tip is closed.
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& tip) {
    EXPECT_EQ(MessageBoxLines().size(), 2u);
    tip.Escape();
  });
  QueueMessageBoxAnswer(IDNO);  // the online service's settings, offered once
  RunProgram([](CHeadlessUser& user) {
    ExpectDialog(CScoutManagementDlg::IDD, [](CHeadlessUser& list) {
      EXPECT_EQ(list.Items(CScoutManagementDlg::IDC_LIST), std::vector<CString>{"Baker,   Sam\tUnassigned"});
      ExpectPropertySheet([](CHeadlessUser& sheet) {
        EXPECT_EQ(sheet.Caption(), "Scout - Baker,   Sam");
        EXPECT_EQ(sheet.Text(IDC_FIRST), "Sam");
        sheet.Click(IDOK);
      });
      list.Click(IDOK);
      list.Click(IDCANCEL);
    });
    user.ChooseMenu(ID_SCOUT_MANAGEMENT);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  const std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].substr(0, 14), "Missing Data: ");
  EXPECT_EQ(boxes[1], "Exit Program: Backup database?");
  EXPECT_EQ(boxes[2].substr(0, 28), "Configure Sembrix Settings: ");
  EXPECT_EQ(boxes[3], "Exit Program: Backup database?");
}

}  // namespace
