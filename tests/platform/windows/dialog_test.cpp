/*
 * Runs the demo dialogs with a scripted user in place of a real one. A test registers its scripts
 * first, then calls DoModal, which plays the script for the dialog that opens and returns its
 * result; members, m_log and the recorded message boxes are checked afterwards. Mistakes of a
 * script, and dialogs that open unexpectedly or not at all, are collected as problems, which the
 * tests of such faults take and compare.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/loop_watch.h"
#include "tests/platform/windows/demo_dialog.h"

namespace {

using Log = std::vector<CString>;

// Puts each test on a fixed clock, and clears it afterwards so that it does not carry over into
// tests outside this fixture.
class DemoDialog : public testing::Test {
protected:
  void SetUp() override {
    LoadDemoTemplates();
    SetTestClock(1700000000);
  }
  void TearDown() override { ClearTestClock(); }
};

TEST_F(DemoDialog, ValuesTypedAndChosenReachTheMembers) {
  CDemoDlg dlg;
  dlg.m_name = "Old";
  dlg.m_age = 11;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Demo Entry"));
    EXPECT_EQ(user.Text(1001), CString("Old"));  // loaded by DDX
    EXPECT_EQ(user.Text(1002), CString("11"));
    EXPECT_EQ(user.FocusId(), 1001u);             // first tab stop
    user.Type(1001, "Baden");
    user.Type(1002, "42");
    user.Choose(1004, "Team");
    user.Click(1005);
    user.Click(1008);
    user.Choose(1009, "Hiking");
    // The index counts from 0, so 3 is "Swimming"; it joins "Hiking" in the selection.
    user.ToggleItem(1009, 3);
    user.Click(IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_name, CString("Baden"));
  EXPECT_EQ(dlg.m_age, 42);
  // "Team" has index 1 both in the order the strings were added and in alphabetical order.
  EXPECT_EQ(dlg.m_unit, 1);
  EXPECT_EQ(dlg.m_active, 1);
  // Control 1008 is the third radio button of the group that starts at 1006, and DDX_Radio counts
  // from 0.
  EXPECT_EQ(dlg.m_kind, 2);
  EXPECT_EQ(dlg.m_chosen, (Log{"Hiking", "Swimming"}));
  // The five letters of "Baden" give five changes, the first of which also replaces "Old". Loading
  // "Old" itself is not logged, and the command posted during OnInitDialog arrives after "init".
  EXPECT_EQ(dlg.m_log, (Log{"init", "posted", "change name", "change name", "change name", "change name",
                            "change name", "unit Team"}));
}

TEST_F(DemoDialog, LimitsAndValidationKeepTheDialogOpen) {
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    user.Type(1001, "Abcdefghijkl");  // DDV_MaxChars limited the field to 10
    EXPECT_EQ(user.Text(1001), CString("Abcdefghij"));
    user.Type(1002, "4x2");           // number-only field drops the letter
    EXPECT_EQ(user.Text(1002), CString("42"));
    user.Type(1002, "130");
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), 1002u);
    // An empty field fails while being read as a number, before the range is looked at, so its
    // message differs from the one for 130.
    user.Type(1002, "");
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(1002, "13");
    user.Click(IDOK);
  });
  // One answer for each refused OK, the one with 130 and the one with the empty field. They are
  // queued before DoModal because the boxes open while it runs.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_age, 13);
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Please enter an integer between 0 and 120."));
  EXPECT_EQ(RecordedMessageBoxes()[1].text, CString("Please enter an integer."));
  EXPECT_EQ(RecordedMessageBoxes()[1].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(DemoDialog, LeavingABadDateShowsTheMessageAndKeepsTheFocus) {
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    user.Type(1003, "12/5/2024");
    user.Tab();  // a good date: nothing shown
    EXPECT_EQ(user.FocusId(), 1004u);
    user.Type(1003, "soon");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // the click moves the focus first: the check runs and takes it back
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), 1003u);
    user.Type(1003, "1/2/25");
    user.Click(IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  const MessageBoxRecord& box = RecordedMessageBoxes()[0];
  EXPECT_EQ(box.text, CString("Invalid date."));
  EXPECT_EQ(box.caption, CString("Info"));
  EXPECT_EQ(box.type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(dlg.m_date, CString("1/2/25"));
  int checks = 0;
  for (const auto& entry : dlg.m_log) checks += entry == "killfocus date";
  // The date field is left three times: by Tab with a good date, by the click on OK with "soon",
  // and by the last click with "1/2/25". Only the second shows a box.
  EXPECT_EQ(checks, 3);
}

TEST_F(DemoDialog, TimerTicksOnTheTestClockAndStops) {
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(1010), CString(""));
    user.Wait(499);
    EXPECT_EQ(user.Text(1010), CString(""));
    user.Wait(1);
    EXPECT_EQ(user.Text(1010), CString("Tick 1"));
    // Time for ten more ticks of 500 ms, but the handler kills its timer at the third.
    user.Wait(5000);
    EXPECT_EQ(user.Text(1010), CString("Tick 3"));
    user.Escape();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_ticks, 3);
}

TEST_F(DemoDialog, NestedDialogRunsItsOwnScriptAndDisablesTheOwner) {
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    user.Click(1011);
    // Back from the nested dialog the focus is on Details again, so Enter
    // would open it once more; OK is clicked.
    EXPECT_EQ(user.FocusId(), 1011u);
    user.Click(IDOK);
  });
  // This script plays while the first one is still inside its click on 1011, since the handler
  // there does not return until the nested dialog has closed.
  ExpectDialog(CDemoDetails::IDD, [&dlg](CHeadlessUser& user) {
    EXPECT_FALSE(dlg.IsWindowEnabled());
    EXPECT_EQ(user.Caption(), CString("Details"));
    user.Type(2001, "Needs a ride");
    user.Enter();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_remarks, CString("Needs a ride"));
  EXPECT_EQ(dlg.m_log.back(), CString("details closed"));
}

TEST_F(DemoDialog, CloseBoxAndEscapeCancel) {
  for (int how = 0; how < 2; ++how) {
    CDemoDlg dlg;
    ExpectDialog(CDemoDlg::IDD, [how](CHeadlessUser& user) {
      user.Type(1001, "Changed");
      if (how) user.Close();
      else user.Escape();
    });
    // Neither way out runs OnOK, so the typed name is not copied and m_name stays empty.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_name, CString(""));
  }
}

TEST_F(DemoDialog, UnexpectedDialogsAndUnreachableControlsAreFaults) {
  CDemoDlg dlg;
  // With no script registered the dialog is recorded as a problem and ends as cancelled, so the
  // test does not hang.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    user.Item(1001)->EnableWindow(FALSE);
    // A fault does not stop the script: the click on the unknown control below is still tried and
    // recorded.
    user.Type(1001, "x");
    user.Click(4242);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // the script left it open
  ExpectDialog(CDemoDetails::IDD, [](CHeadlessUser&) {});
  std::vector<CString> problems = TakeHeadlessProblems();
  // One problem comes from the first DoModal, three from the second (disabled control, unknown
  // control, dialog left open) and one from the script whose dialog was never opened.
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0], CString("unexpected dialog 9001 \"Demo Entry\""));
  EXPECT_EQ(problems[1], CString("cannot type into control 1001 of dialog 9001 \"Demo Entry\": it is disabled"));
  EXPECT_EQ(problems[2], CString("dialog 9001 \"Demo Entry\" has no control 4242"));
  EXPECT_EQ(problems[3], CString("the script left dialog 9001 \"Demo Entry\" open"));
  EXPECT_EQ(problems[4], CString("expected dialog 9002 never opened"));
}

// Work that runs long gives the user turns at the window it shows: the
// script is asked at each turn until it has acted; another window does not
// ask it, and a script that never acted is a fault.
TEST_F(DemoDialog, TheUserActsOnAWindowShownWhileTheProgramWorks) {
  CDemoDlg dlg;
  // Created modeless, so no modal loop runs; the test hands out the turns itself and must destroy
  // the window at the end.
  ASSERT_TRUE(dlg.Create(CDemoDlg::IDD, nullptr));
  dlg.ShowWindow(SW_SHOW);
  int asked = 0;
  ExpectWhileBusy(CDemoDlg::IDD, [&asked](CHeadlessUser& user) {
    if (++asked < 3) return false;
    user.Type(1001, "Busy");
    return true;
  });
  ExpectWhileBusy(CDemoDetails::IDD, [](CHeadlessUser&) { return true; });
  // The script declines turns 1 and 2 and acts on turn 3; turns 4 and 5 no longer ask it, which
  // leaves the count at 3.
  for (int turn = 0; turn < 5; ++turn) TakeInputWhileBusy(dlg);
  EXPECT_EQ(asked, 3);
  CString typed;
  dlg.GetDlgItemText(1001, typed);
  EXPECT_EQ(typed, CString("Busy"));
  dlg.DestroyWindow();
  std::vector<CString> problems = TakeHeadlessProblems();
  EXPECT_EQ(problems, std::vector<CString>{"expected busy window 9002 never took the user's input"});
}

// A dialog that ends itself during OnInitDialog is never shown to the user.
class CSelfCancelling : public CDialog {
public:
  CSelfCancelling() : CDialog(9002) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    EndDialog(IDABORT);
    return TRUE;
  }
};

TEST_F(DemoDialog, EndDialogDuringInitNeedsNoScript) {
  CSelfCancelling dlg;
  // Had the dialog been shown, the lack of a script would have ended it with IDCANCEL; getting
  // IDABORT back shows that the result set during init was kept.
  EXPECT_EQ(dlg.DoModal(), IDABORT);
  EXPECT_FALSE(IsWindow(dlg.m_hWnd));
}

TEST_F(DemoDialog, MissingTemplateIsAFault) {
  CDialog dlg(9999);
  EXPECT_EQ(dlg.DoModal(), -1);
  std::vector<CString> problems = TakeHeadlessProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], CString("dialog template 9999 is missing"));
}

TEST_F(DemoDialog, PropertySheetCreatesPagesOnlyWhenShown) {
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    user.Click(1012);
    user.Click(IDOK);
  });
  ExpectPropertySheet([&dlg](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Options"));
    // All three tabs are listed from the start, although only the first page has been created so
    // far.
    EXPECT_EQ(user.Items(AFX_IDC_TAB_CONTROL), (Log{"General", "Details", "Notes"}));
    EXPECT_FALSE(user.IsVisible(ID_APPLY_NOW));
    EXPECT_EQ(user.FocusId(), 3001u);  // the first control of the page shown
    user.Type(3001, "Bear");
    user.SelectPage(1);
    // Selecting the page creates it, and its field then shows m_years, still 0.
    EXPECT_EQ(user.Text(3101), CString("0"));
    user.Spin(3102, 3);                // the spin writes its buddy
    EXPECT_EQ(user.Text(3101), CString("3"));
    user.Type(3101, "150");
    user.AnswerNextBox(IDOK);
    user.SelectPage(2);                // refused: the page does not validate
    EXPECT_EQ(user.Text(3101), CString("150"));
    user.Type(3101, "12");
    user.SelectPage(0);
    EXPECT_EQ(user.Text(3001), CString("Bear"));
    user.Click(IDOK);
    EXPECT_TRUE(dlg.m_log.size() > 0);
  }, "Options");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nickname, CString("Bear"));
  EXPECT_EQ(dlg.m_years, 12);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Please enter an integer between 0 and 99."));
  // Returning to General logs "active" but no second "init", the refused move to Notes logs
  // nothing, and OK applies only the two pages that were created.
  EXPECT_EQ(dlg.m_log, (Log{"init", "posted", "init General", "active General", "init Details", "active Details",
                            "active General", "apply General", "apply Details", "notes never loaded"}));
}

// The tab control keeps the focus while its arrow keys turn the pages; a page
// that does not validate keeps its place, and the ends do not wrap.
TEST_F(DemoDialog, ArrowKeysOnTheSheetsTabsTurnThePages) {
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    user.Click(1012);
    user.Click(IDCANCEL);
  });
  ExpectPropertySheet([](CHeadlessUser& user) {
    auto* sheet = static_cast<CPropertySheet*>(user.Window());
    user.Focus(AFX_IDC_TAB_CONTROL);
    // Already on the first page, so the key changes nothing.
    user.PressKey(VK_LEFT);
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(AFX_IDC_TAB_CONTROL));
    user.Type(3101, "150");
    // Typing moved the focus into the page; the arrow keys turn pages only from the tab control,
    // so it has to be focused again.
    user.Focus(AFX_IDC_TAB_CONTROL);
    user.AnswerNextBox(IDOK);
    user.PressKey(VK_RIGHT);  // refused: the page does not validate
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    user.Type(3101, "12");
    user.Focus(AFX_IDC_TAB_CONTROL);
    user.PressKey(VK_RIGHT);
    // The press before this one reached the last page, index 2, so this one must leave it there.
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(sheet->GetActiveIndex(), 2);
    EXPECT_EQ(sheet->GetTabControl()->GetCurSel(), 2);
    user.Click(IDCANCEL);
  }, "Options");
  dlg.DoModal();
}

}  // namespace
