// The remarks page: the unit's field labels, the remarks as stored and as a
// user without the right sees them, and the file links, which open
// documents with the desktop but never start a program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/file_links.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/useraction.h"
#include "program/shared/define_field_labels_dlg.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"
#include "tests/support/test_support.h"

namespace {

using R = COtherFieldsPart;
constexpr int kPage = CScoutMain::PAGE_REMARKS;
// Within a scout record.
constexpr size_t kOtherTexts = 3492, kOtherChecks = 3612, kOtherLinks = 3628, kRemarks = 4684;

// Gives the remarks tests a scout with chosen remarks and first link, plus a temporary folder for
// the files that links point to. The list of documents handed to the desktop is shared between
// tests, so SetUp empties it and a test sees only its own.
class Remarks : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    RecordedShellOpens().clear();
    folder_ = MakeTempFolder("links");
  }
  // The family record is written along with the scout that belongs to it. The link goes into the
  // first of the link fields, which the first link button opens.
  void PutSam(const char* remarks, const CString& link1 = "") {
    PutFamilyRecord(FamilyOf(0, {0}), 0);
    PutScout(Scout("Sam", "Baker", 0).Text(kRemarks, remarks).Text(kOtherLinks, link1), 0);
  }
  // Creates a file in the temporary folder and returns its path. It uses EXPECT_TRUE because
  // ASSERT_TRUE cannot be used in a function that returns a value; a failed write is reported and
  // the path is returned all the same.
  CString File(const char* name, const std::string& bytes) {
    const CString path = JoinPath(folder_, name);
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
  }
  CString folder_;
};

TEST_F(Remarks, CaptionsComeFromTheUnitsLabels) {
  // One label is set in each group, at a different position, so a mix-up of groups or indexes
  // would show. They have to be written before the sheet opens.
  CopyText(UnitInfo.ScoutFieldLabels.Text[0], "Church");
  CopyText(UnitInfo.ScoutFieldLabels.Check[2], "Med form");
  CopyText(UnitInfo.ScoutFieldLabels.Button[3], "Permit");
  ASSERT_TRUE(UnitInfo.Write());
  PutSam("");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Text(R::IDC_CUSTOM_LABEL1), "Church:");
    // A label left empty in the unit shows as "Label:". The colon is added by the page and is not
    // part of the stored text.
    EXPECT_EQ(user.Text(R::IDC_CUSTOM_LABEL1 + 1), "Label:");
    EXPECT_EQ(user.Text(R::IDC_CHECK1 + 2), "Med form:");
    EXPECT_EQ(user.Text(R::IDC_CHECK1), "Label:");
    EXPECT_EQ(user.Text(R::IDC_LINK_BUTTON1 + 3), "Permit:");
    EXPECT_EQ(user.ToolTip(R::IDC_BROWSE1), "Browse");
    // The compared beginning is exactly 23 characters long, including the last space.
    EXPECT_EQ(user.Text(R::IDC_INSTRUCTION).Left(23), "Use this area to enter ");
    user.Click(IDCANCEL);
  });
}

TEST_F(Remarks, DefineFieldLabelsRelabelsThePageAndKeepsWhatWasTyped) {
  PutSam("");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    // Typed before the labels are redefined, so the check below shows that relabelling does not
    // reload the fields from the record.
    user.Type(R::IDC_CUSTOM1, "St. Mark");
    ExpectDialog(CDefineFieldLabelsDlg::IDD, [](CHeadlessUser& labels) {
      // Field 3220 of the labels dialog holds the first text label, the one shown beside the field
      // just filled.
      labels.Type(3220, "Church");
      labels.Click(IDOK);
    });
    user.Click(R::IDC_DEFINE_LABELS);
    EXPECT_EQ(user.Text(R::IDC_CUSTOM_LABEL1), "Church:");
    EXPECT_EQ(user.Text(R::IDC_CUSTOM1), "St. Mark");
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
}

TEST_F(Remarks, SaveStoresTheFieldsAndTrimsTheRemarks) {
  PutSam("old");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Type(R::IDC_CUSTOM1 + 1, "Blue");
    user.Click(R::IDC_CHECK1 + 3);
    // Spaces on both sides and the line break at the end are removed on saving, which leaves
    // "text".
    user.Type(R::IDC_REMARKS, "  text  \r\n");
    user.Type(R::IDC_LINK1 + 1, "/home/unit/permit.pdf");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  const RecordImage scout = ScoutRecord(0);
  // Texts take 30 bytes each, so the second starts at 30. Checks take four bytes, which puts the
  // fourth at 12, and links take 260, which puts the second at 260.
  EXPECT_EQ(Text(scout, kOtherTexts + 30), "Blue");
  EXPECT_EQ(scout.IntAt(kOtherChecks + 12), 1);
  EXPECT_EQ(scout.IntAt(kOtherChecks), 0);
  EXPECT_EQ(Text(scout, kOtherLinks + 260), "/home/unit/permit.pdf");
  EXPECT_EQ(Text(scout, kRemarks), "text");
}

TEST_F(Remarks, LongerRemarksFromTheRecordStayWhole) {
  // 600 characters are more than the 399 the field accepts from a paste. Text that came from the
  // record must not be cut to that limit when the scout is saved.
  const std::string remarks(600, 'r');
  PutSam(remarks.c_str());
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    // Changes another field, so the record is saved without the remarks being touched by the user.
    user.Type(R::IDC_CUSTOM1, "x");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(Text(ScoutRecord(0), kRemarks), remarks);
}

// A long paste is cut to the room of the remarks as it goes in, so nothing
// is cut behind a warning at OK; a field that refuses its text keeps the
// scout open on that field, and nothing is saved until it is put right.
TEST_F(Remarks, APasteIsCutToTheFieldAndARefusedFieldKeepsTheScoutOpen) {
  PutSam("old");
  const std::string pasted(4203, 'p');
  Edit(0, [&pasted, this](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Focus(R::IDC_REMARKS);
    // Selects "old" so that the paste replaces it. If it stayed, only 396 of the 399 characters
    // would be left for the pasted text.
    UserSelectAll(user.Control(R::IDC_REMARKS));
    user.Paste(pasted.c_str());
    EXPECT_EQ(user.Text(R::IDC_REMARKS), CString('p', 399));
    // A text the program put there past the field's limit.
    user.Item(R::IDC_CUSTOM1)->SetWindowText(CString('c', 40));
    user.AnswerNextBox(IDOK);  // no more than 29 characters
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(R::IDC_CUSTOM1));
    // The remarks themselves were valid, but the refused field stops the whole save, so the file
    // still has the old text.
    EXPECT_EQ(Text(ScoutRecord(0), kRemarks), "old");
    user.Type(R::IDC_CUSTOM1, "St. Mark");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  // Only the first box is compared, because the ScoutNET question of the second OK follows it.
  EXPECT_EQ(MessageBoxLines().front(), "Quorvane: Please enter no more than 29 characters.");
  const RecordImage scout = ScoutRecord(0);
  EXPECT_EQ(Text(scout, kRemarks), std::string(399, 'p'));
  EXPECT_EQ(Text(scout, kOtherTexts), "St. Mark");
}

TEST_F(Remarks, ProtectedRemarksAreStarsAndKeptBySave) {
  UnitInfo.ProtectRemarks = 1;
  ASSERT_TRUE(UnitInfo.Write());
  PutSam("private words");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_FALSE(user.IsEnabled(R::IDC_REMARKS));
    // Find gives -1 when the text does not occur, so no part of the display contains the real
    // word.
    EXPECT_EQ(user.Text(R::IDC_REMARKS).Find("private"), -1);
    user.Type(R::IDC_CUSTOM1, "x");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  // The field held the masked text during the save. Writing the field back would have replaced the
  // real remarks with it.
  EXPECT_EQ(Text(ScoutRecord(0), kRemarks), "private words");
}

// The link buttons: a document goes to the desktop; a program, a script or
// a missing file is refused with a message and nothing is opened.
TEST_F(Remarks, LinksOpenDocumentsOnly) {
  const CString document = File("minutes.pdf", "%PDF-1.4\n");
  // The cases cover both name and content. "report.pdf.sh" is judged by its last extension, while
  // "notes.txt" and "form.doc" have harmless names but begin like a script and an ELF program. The
  // ELF literal is split because the E would otherwise be read as another hex digit, and its
  // length of 6 is 1 + 3 + 2 bytes. "gone.pdf" is not created.
  const struct {
    CString path;
    const char* message;  // empty: opened
  } cases[] = {
      {document, ""},
      {File("setup.exe", "MZ\x90"), "is a program"},
      {File("report.pdf.sh", "echo hi\n"), "is a program"},
      {File("notes.txt", "#!/bin/sh\nrm -rf ~\n"), "is a program"},
      {File("form.doc", std::string("\x7F" "ELF\x02\x01", 6)), "is a program"},
      {File("launcher.desktop", "[Desktop Entry]\n"), "is a program"},
      {JoinPath(folder_, "gone.pdf"), "was not found"},
  };
  PutSam("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.GetString());
    // Both records are emptied for each case, since the checks below expect exactly one box or
    // none and would otherwise count those of earlier cases.
    RecordedShellOpens().clear();
    RecordedMessageBoxes().clear();
    // Replaces the scout in slot 0 with one that has this case's link. The family written before
    // the loop is still the right one.
    Put("ScoutData", Scout("Sam", "Baker", 0).Text(kOtherLinks, c.path), 0);
    Edit(0, [&](CHeadlessUser& user) {
      user.SelectPage(kPage);
      // An answer is queued only where a refusal is expected.
      if (*c.message) user.AnswerNextBox(IDOK);
      user.Click(R::IDC_LINK_BUTTON1);
      if (*c.message) {
        // After a refusal the focus goes to the link field, where the path can be corrected.
        EXPECT_EQ(user.FocusId(), static_cast<UINT>(R::IDC_LINK1));
      }
      user.Click(IDCANCEL);
    });
    if (*c.message) {
      EXPECT_TRUE(RecordedShellOpens().empty());
      ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
      EXPECT_NE(RecordedMessageBoxes()[0].text.Find(c.message), -1);
    } else {
      EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{document});
      EXPECT_TRUE(RecordedMessageBoxes().empty());
    }
  }
}

TEST_F(Remarks, AnEmptyLinkOpensNothingAndFailureIsTold) {
  const CString document = File("minutes.pdf", "%PDF-1.4\n");
  PutSam("", document);
  // This handler reports failure, as if the desktop could not open the document.
  SetShellOpenHandler([](const CString&, const CString&, const ShellOpenFailed&) { return false; });
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    // The second link is empty, and no answer is queued because the click must not open a box.
    user.Click(R::IDC_LINK_BUTTON1 + 1);  // empty
    user.AnswerNextBox(IDOK);
    user.Click(R::IDC_LINK_BUTTON1);
    user.Click(IDCANCEL);
  });
  // The handler is set globally, so it is removed before later tests open documents.
  SetShellOpenHandler(nullptr);
  // A single line shows that the failed open was reported and the empty link caused no message.
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: Unable to open specified file. Please check the file link and try again."});
}

TEST_F(Remarks, BrowseStartsInTheLinksFolderAndTakesTheChosenFile) {
  const CString document = File("minutes.pdf", "%PDF-1.4\n");
  PutSam("", document);
  CString started;
  // Stands in for the file dialog: it notes the folder the dialog would start in, supplies a
  // chosen path and returns true for a confirmed choice.
  ExpectFileDialog([&](FileDialogRequest& request) {
    started = request.initialFolder;
    request.chosen = {JoinPath(folder_, "permit.pdf")};
    return true;
  });
  Edit(0, [&](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Click(R::IDC_BROWSE1);
    EXPECT_EQ(user.Text(R::IDC_LINK1), JoinPath(folder_, "permit.pdf"));
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  // The start folder is the one that holds the file already linked, here the temporary folder with
  // minutes.pdf.
  EXPECT_EQ(started, folder_);
  EXPECT_EQ(Text(ScoutRecord(0), kOtherLinks), std::string(JoinPath(folder_, "permit.pdf")));
}

}  // namespace
