// "Define Field Labels", driven headlessly: the scout and adult label blocks
// of the unit record, trimming, the save question, and the administrator's
// right.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/process.h"
#include "program/shared/define_field_labels_dlg.h"
#include "program/records/unit_info.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Runs the label dialog against the global UnitInfo by scripted user actions. Each test puts known
// labels in the record, registers a script with ExpectDialog, and then calls DoModal, during which
// the script types and clicks; afterwards the test compares the result code, the recorded message
// boxes and the record. The control ids run in step with the label arrays: IDC_TEXT4 is 3220 + 3
// and belongs to Text[3], IDC_BUTTON4 is 1229 + 3 and belongs to Button[3].
constexpr int IDC_TEXT1 = 3220, IDC_TEXT4 = 3223, IDC_CHECK1 = 1284, IDC_CHECK3 = 1286, IDC_BUTTON1 = 1229;
constexpr int IDC_BUTTON4 = 1232, IDC_HELP_TOPIC = 16000;

class DefineFieldLabelsTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    // The record is global, so it is emptied before four labels are set; labels left by another
    // test would otherwise show up in the dialog.
    UnitInfo.Reset();
    std::strcpy(UnitInfo.ScoutFieldLabels.Text[0], "Church");
    std::strcpy(UnitInfo.ScoutFieldLabels.Check[2], "Camp Form");
    std::strcpy(UnitInfo.ScoutFieldLabels.Button[3], "Photo");
    std::strcpy(UnitInfo.AdultFieldLabels.Text[0], "Employer");
  }
  void TearDown() override {
    UnitInfo.Reset();
    UsersTest::TearDown();
  }
  // Copies the struct's raw bytes, so a comparison also notices a change behind a label's
  // terminating zero, which a string comparison would miss.
  static std::string Block(const OTHER_FIELD_LABELS& labels) {
    return std::string(reinterpret_cast<const char*>(&labels), sizeof labels);
  }
};

TEST_F(DefineFieldLabelsTest, ShowsTheKindsLabelsAndStoresThemTrimmedOfBlanksAndColons) {
  // Taken before the dialog runs, to prove that editing the scout labels leaves the adult block
  // alone.
  const std::string adultBefore = Block(UnitInfo.AdultFieldLabels);
  CDefineFieldLabelsDlg dialog(CDefineFieldLabelsDlg::SCOUT_LABELS, nullptr);
  ExpectDialog(CDefineFieldLabelsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Define Field Labels");
    EXPECT_EQ(user.Text(IDC_TEXT1), "Church");
    EXPECT_EQ(user.Text(IDC_CHECK3), "Camp Form");
    EXPECT_EQ(user.Text(IDC_BUTTON4), "Photo");
    EXPECT_EQ(user.Text(IDOK), "OK");
    user.Type(IDC_TEXT4, "Allergies:");
    // Colons and blanks are mixed at the end, so trimming has to go on until neither is left: "
    // Med Form :: " becomes "Med Form".
    user.Type(IDC_CHECK1, "  Med Form :: ");
    user.Type(IDC_BUTTON1, "Permission Slip");  // 15 characters: the last one does not fit
    EXPECT_EQ(user.Text(IDC_BUTTON1), "Permission Sli");
    // Clearing a label is a valid edit: "Church" is replaced by an empty text, not kept.
    user.Type(IDC_TEXT1, "");
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.m_changed);
  const OTHER_FIELD_LABELS& labels = UnitInfo.ScoutFieldLabels;
  EXPECT_STREQ(labels.Text[0], "");
  EXPECT_STREQ(labels.Text[3], "Allergies");
  EXPECT_STREQ(labels.Check[0], "Med Form");
  EXPECT_STREQ(labels.Check[2], "Camp Form");
  EXPECT_STREQ(labels.Button[0], "Permission Sli");
  EXPECT_STREQ(labels.Button[3], "Photo");
  EXPECT_TRUE(Block(UnitInfo.AdultFieldLabels) == adultBefore);
  // The record reaches its file with the sheet that opened the dialog.
  EXPECT_FALSE(std::filesystem::exists(std::string(Path(active, "UnitInfo.qv4"))));
}

TEST_F(DefineFieldLabelsTest, CancelAfterAChangeAsksWhetherToKeepIt) {
  struct CANCEL_CASE {
    int answer;
    int result;
    const char* stored;
  };
  // Yes stores the trimmed "Pastor" and closes as if OK had been clicked; No closes as Cancel and
  // keeps the old label.
  const CANCEL_CASE cases[] = {{IDYES, IDOK, "Pastor"}, {IDNO, IDCANCEL, "Employer"}};
  for (const CANCEL_CASE& c : cases) {
    // The Yes round leaves "Pastor" in the record, so each round puts the starting label back.
    std::strcpy(UnitInfo.AdultFieldLabels.Text[0], "Employer");
    ClearMessageBoxes();
    CDefineFieldLabelsDlg dialog(CDefineFieldLabelsDlg::ADULT_LABELS, nullptr);
    ExpectDialog(CDefineFieldLabelsDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(IDC_TEXT1), "Employer");
      user.Type(IDC_TEXT1, "Pastor:");
      // The answer is queued before the click, because the question opens while the click is being
      // handled.
      user.AnswerNextBox(c.answer);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
    EXPECT_STREQ(UnitInfo.AdultFieldLabels.Text[0], c.stored);
  }
  // The No round came last, so the record holds "Employer" again; here a Cancel without typing
  // must close with no question.
  ClearMessageBoxes();
  CDefineFieldLabelsDlg untouched(CDefineFieldLabelsDlg::ADULT_LABELS, nullptr);
  ExpectDialog(CDefineFieldLabelsDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_EQ(untouched.DoModal(), IDCANCEL);
  EXPECT_FALSE(untouched.m_changed);
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(DefineFieldLabelsTest, OnlyTheAdministratorStoresLabels) {
  struct LOCK_CASE {
    int user;
    int online;
  };
  // A satellite with every area; the administrator while the online copy is read-only.
  const LOCK_CASE cases[] = {{USER_FULL, 0}, {USER_CHIEF, 1}};
  for (const LOCK_CASE& c : cases) {
    LogIn(c.user);
    Preferences.SembrixActive = c.online;
    ClearMessageBoxes();
    // Built after the login and the preference are set, so that the dialog opens under the rights
    // of this case.
    CDefineFieldLabelsDlg dialog(CDefineFieldLabelsDlg::SCOUT_LABELS, nullptr);
    ExpectDialog(CDefineFieldLabelsDlg::IDD, [](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(IDOK), "Locked");
      EXPECT_FALSE(user.IsEnabled(IDOK));
      // The field still takes text while OK is locked; the change is refused at closing, where a
      // notice takes the place of the save question.
      user.Type(IDC_TEXT1, "Temple");
      user.AnswerNextBox(IDOK);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"System Locked: You do not have authorization to update "
                                                          "this area of the program. Changes will be discarded."});
    EXPECT_STREQ(UnitInfo.ScoutFieldLabels.Text[0], "Church");
  }
}

TEST_F(DefineFieldLabelsTest, HelpOpensTheTopicOfTheKind) {
  const std::filesystem::path help = std::filesystem::path(FileDir[0]) / "Help";
  std::filesystem::create_directories(help);
  WriteBytes((help / "05.01 Scout Remarks.html").c_str(), "<html></html>");
  WriteBytes((help / "08.01a Adult Remarks.html").c_str(), "<html></html>");
  // The list of opened files is shared, so earlier entries are dropped to make indexes 0 and 1
  // below belong to the two rounds of this loop.
  RecordedShellOpens().clear();
  for (int kind : {CDefineFieldLabelsDlg::SCOUT_LABELS, CDefineFieldLabelsDlg::ADULT_LABELS}) {
    CDefineFieldLabelsDlg dialog(kind, nullptr);
    ExpectDialog(CDefineFieldLabelsDlg::IDD, [](CHeadlessUser& user) {
      user.Click(IDC_HELP_TOPIC);
      user.Click(IDCANCEL);
    });
    dialog.DoModal();
  }
  // Stops the test here if an open is missing, since the next lines index the list; Find gives -1
  // when the name is not in the path.
  ASSERT_EQ(RecordedShellOpens().size(), 2u);
  EXPECT_NE(RecordedShellOpens()[0].Find("05.01 Scout Remarks.html"), -1);
  EXPECT_NE(RecordedShellOpens()[1].Find("08.01a Adult Remarks.html"), -1);
}

}  // namespace
