// The adult sheet's remarks page: the unit's adult labels, the remarks
// trimmed or kept when hidden, and the file links, which hand only an
// existing document to the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/file_links.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "program/shared/define_field_labels_dlg.h"
#include "program/records/record_text.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/support/test_support.h"

namespace {

using R = COtherFieldsPart;
constexpr int kPage = 3;
// Within an adult record.
constexpr size_t kOtherTexts = 10304, kOtherChecks = 10424, kOtherLinks = 10440, kRemarks = 11480;

class AdultRemarks : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    // Opens are recorded in a list shared by all tests, so it is emptied before each one.
    RecordedShellOpens().clear();
    folder_ = MakeTempFolder("adult_links");
  }
  void PutRobert(const char* remarks, const CString& link1 = "") {
    PutAdult(Person("Robert", "Baden").Text(kRemarks, remarks).Text(kOtherLinks, link1), 0, "Baden", "Robert");
  }
  CString File(const char* name, const std::string& bytes) {
    const CString path = JoinPath(folder_, name);
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
  }
  CString folder_;
};

// Each control has consecutive ids, so adding 1 to the first check's id gives the second. The
// label put in the scouts' set must not show up here: the link button still reads "Label:", the
// caption of anything unnamed.
TEST_F(AdultRemarks, CaptionsComeFromTheAdultLabels) {
  CopyText(UnitInfo.AdultFieldLabels.Text[0], "Church");
  CopyText(UnitInfo.AdultFieldLabels.Check[1], "Youth prot.");
  CopyText(UnitInfo.ScoutFieldLabels.Button[0], "Scout only");
  // Written before the sheet is opened, so that both the file and the unit in memory hold the
  // labels.
  ASSERT_TRUE(UnitInfo.Write());
  PutRobert("");
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Text(R::IDC_CUSTOM_LABEL1), "Church:");
    EXPECT_EQ(user.Text(R::IDC_CHECK1 + 1), "Youth prot.:");
    EXPECT_EQ(user.Text(R::IDC_CHECK1), "Label:");
    EXPECT_EQ(user.Text(R::IDC_LINK_BUTTON1), "Label:");
    EXPECT_EQ(user.ToolTip(R::IDC_BROWSE1 + 3), "Browse");
    EXPECT_NE(user.Text(R::IDC_INSTRUCTION).Find("the churches your adults attend"), -1);
    user.Type(R::IDC_CUSTOM1, "St. Mark");
    ExpectDialog(CDefineFieldLabelsDlg::IDD, [](CHeadlessUser& labels) {
      labels.Type(3221, "Lodge");
      labels.Click(IDOK);
    });
    user.Click(R::IDC_DEFINE_LABELS);
    EXPECT_EQ(user.Text(R::IDC_CUSTOM_LABEL1 + 1), "Lodge:");
    // Defining labels renames the captions while the page is open, and text already typed into the
    // fields has to survive that.
    EXPECT_EQ(user.Text(R::IDC_CUSTOM1), "St. Mark");
    user.Click(IDOK);
  });
  EXPECT_EQ(FieldText(UnitInfo.AdultFieldLabels.Text[1]), "Lodge");
  EXPECT_EQ(Text(StoredAdult(0), kOtherTexts), "St. Mark");
}

TEST_F(AdultRemarks, SaveStoresTheFieldsAndTrimsTheRemarks) {
  PutRobert("old");
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Type(R::IDC_CUSTOM1 + 3, "Blue");
    user.Click(R::IDC_CHECK1 + 2);
    user.Type(R::IDC_REMARKS, "  knots and  lashings \t\r\n");
    user.Type(R::IDC_LINK1 + 3, "C:\\Unit\\permit.pdf");
    user.Click(IDOK);
  });
  const RecordImage adult = StoredAdult(0);
  // Each text takes 30 bytes, 29 characters and a terminator, so the fourth starts at 3 * 30 = 90.
  // The checks are four-byte integers, which puts the third at 8, and the links are 260 bytes
  // apart.
  EXPECT_EQ(Text(adult, kOtherTexts + 90), "Blue");
  EXPECT_EQ(adult.IntAt(kOtherChecks + 8), 1);
  EXPECT_EQ(adult.IntAt(kOtherChecks), 0);
  EXPECT_EQ(Text(adult, kOtherLinks + 3 * 260), "C:\\Unit\\permit.pdf");
  // Only the ends are trimmed, line breaks and tab included; the double space inside the remarks
  // stays.
  EXPECT_EQ(Text(adult, kRemarks), "knots and  lashings");
}

// A field of the page that refuses its text keeps the adult open on that
// field; nothing is saved, and nothing cut, until it is put right.
TEST_F(AdultRemarks, ARefusedFieldKeepsTheAdultOpenOnIt) {
  PutRobert("old");
  RunSheet(ADULT_EDIT, 0, [this](CHeadlessUser& user) {
    user.SelectPage(kPage);
    // A text the program put there past the field's limit.
    user.Item(R::IDC_CUSTOM1 + 2)->SetWindowText(CString('c', 30));
    user.Type(R::IDC_REMARKS, "new");
    user.AnswerNextBox(IDOK);  // no more than 29 characters
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(R::IDC_CUSTOM1 + 2));
    // Read from the file while the sheet is still open: the new remarks must not have been saved
    // ahead of the refused field.
    EXPECT_EQ(Text(StoredAdult(0), kRemarks), "old");
    user.Type(R::IDC_CUSTOM1 + 2, "Lodge");
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines().front(), "Quorvane: Please enter no more than 29 characters.");
  const RecordImage adult = StoredAdult(0);
  EXPECT_EQ(Text(adult, kOtherTexts + 60), "Lodge");
  EXPECT_EQ(Text(adult, kRemarks), "new");
}

TEST_F(AdultRemarks, HiddenRemarksAreStarsAndKeptBySave) {
  UnitInfo.ProtectRemarks = 1;
  ASSERT_TRUE(UnitInfo.Write());
  // The outer spaces matter. A normal save would trim them, so finding them unchanged afterwards
  // shows that the stored remarks were left alone and not rewritten from the disabled box.
  PutRobert("  private words ");
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_FALSE(user.IsEnabled(R::IDC_REMARKS));
    EXPECT_EQ(user.Text(R::IDC_REMARKS).Find("private"), -1);
    // Another field is changed so that the OK has something to save.
    user.Type(R::IDC_CUSTOM1, "x");
    user.Click(IDOK);
  });
  EXPECT_EQ(Text(StoredAdult(0), kRemarks), "  private words ");
}

// Each link: the message it gets, or none when the desktop opens it.
TEST_F(AdultRemarks, LinksOpenOnlyExistingDocuments) {
  const CString document = File("minutes.pdf", "%PDF-1.4\n");
  // The same file spelled with backslashes. It must open, and the recorded path is expected in the
  // forward-slash form of the document.
  CString windowsPath = document;
  windowsPath.Replace('/', '\\');
  const CString folder = JoinPath(folder_, "scans");
  ASSERT_TRUE(CreateFolder(folder));
  // A null message means the click does nothing at all, an empty one that the document opens, and
  // other text is part of the expected refusal. The script row has a plain .txt name, so it can
  // only be recognised by its contents. The folder does exist, but it is still reported as not
  // found because it is no document.
  const struct {
    const char* name;
    CString link;
    const char* message;  // empty: opened
  } cases[] = {
      {"empty", "", nullptr},
      {"missing", JoinPath(folder_, "gone.pdf"), "was not found"},
      {"folder", folder, "was not found"},
      {"program", File("setup.exe", "MZ\x90"), "is a program"},
      {"script", File("notes.txt", "#!/bin/sh\nrm -rf ~\n"), "is a program"},
      {"url", "https://example.org/minutes.pdf", "was not found"},
      {"windows path", windowsPath, ""},
      {"document", document, ""},
  };
  PutRobert("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedShellOpens().clear();
    RecordedMessageBoxes().clear();
    Put("AdultData", Person("Robert", "Baden").Text(kOtherLinks, c.link), 0);
    RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
      user.SelectPage(kPage);
      // The null test has to come first, as the second half reads the first character of the
      // message.
      if (c.message && *c.message) user.AnswerNextBox(IDOK);
      user.Click(R::IDC_LINK_BUTTON1);
      if (c.message && *c.message) {
        // After a refusal the focus goes to the link's own field, where the path can be corrected.
        EXPECT_EQ(user.FocusId(), static_cast<UINT>(R::IDC_LINK1));
      }
      user.Click(IDCANCEL);
    });
    if (!c.message) {
      EXPECT_TRUE(RecordedShellOpens().empty());
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    } else if (*c.message) {
      EXPECT_TRUE(RecordedShellOpens().empty());
      ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
      EXPECT_NE(RecordedMessageBoxes()[0].text.Find(c.message), -1);
    } else {
      EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{document});
      EXPECT_TRUE(RecordedMessageBoxes().empty());
    }
  }
}

TEST_F(AdultRemarks, BrowseStartsInTheLinksFolder) {
  const CString document = File("minutes.pdf", "%PDF-1.4\n");
  PutRobert("", document);
  // Filled in by the dialog script, which runs during RunSheet, so it is declared outside and
  // captured by reference.
  CString started;
  ExpectFileDialog([&](FileDialogRequest& request) {
    started = request.initialFolder;
    request.chosen = {JoinPath(folder_, "permit.pdf")};
    // Returning true stands for the user confirming the choice.
    return true;
  });
  RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Click(R::IDC_BROWSE1);
    EXPECT_EQ(user.Text(R::IDC_LINK1), JoinPath(folder_, "permit.pdf"));
    user.Click(IDOK);
  });
  // The starting folder is taken from the link already in the field, without its file name.
  EXPECT_EQ(started, folder_);
  EXPECT_EQ(Text(StoredAdult(0), kOtherLinks), std::string(JoinPath(folder_, "permit.pdf")));
}

}  // namespace
