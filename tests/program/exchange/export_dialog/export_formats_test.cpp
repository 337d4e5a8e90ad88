// Export formats: the ".xpt" bytes a save writes, checked against files
// written by hand from the layout; formats read back with fields the
// layout lacks, a record type the dialog does not offer, short, unterminated
// and unreadable files; the overwrite question, the refusal of a list that
// would not fit, and the delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/foundation/get_text.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/program/exchange/export_dialog/export_dialog_fixture.h"

namespace {

// Drives the Export Data dialog through saves, loads and deletes of format files, then compares
// the bytes on disk and the message boxes that were recorded. Files a test needs are written
// before Run opens the dialog, and the results on disk are read once Run has cancelled it. Inside
// a script, a name prompt or a box answer is set up before the click or choice that brings it up.
// In the six ints passed to FormatFile, the first stands for included names, the second for tab
// delimiting, the third for the record type, the fourth for the second option and the last for
// long dates.
class ExportFormats : public ExportDialogTest {
 protected:
  // The name prompt: what it proposes, then the name typed.
  static void ExpectNamePrompt(const char* proposed, const char* typed) {
    // The script is only registered here and runs when the prompt opens, so this call has to come
    // before the Save click. Both pointers are captured by value and must still be valid then, as
    // string literals are.
    ExpectDialog(CGetText::IDD, [proposed, typed](CHeadlessUser& prompt) {
      EXPECT_EQ(prompt.Caption(), "Export Format");
      EXPECT_EQ(prompt.Text(CGetText::IDC_PROMPT), "Enter Export Name");
      EXPECT_EQ(prompt.Text(CGetText::IDC_TEXT), proposed);
      prompt.Type(CGetText::IDC_TEXT, typed);
      prompt.Click(IDOK);
    });
  }
};

TEST_F(ExportFormats, AFreeTypeIsSavedWithItsFieldNamesAndBothSpacers) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Scout Data");
    AddFields(user, {"Last Name", "Empty Field", "First Name", "Empty Field"});
    user.Choose(Dlg::IDC_FORMAT, "Tab delimited");
    user.Click(Dlg::IDC_INCLUDE_NAMES);
    user.Click(Dlg::IDC_LONG_DATES);
    // A name typed with a dot is saved under the part before it.
    ExpectNamePrompt(" New Export", "Scouts.old");
    user.Click(Dlg::IDC_SAVE);
    // The leading blank keeps the built-in entry apart from a saved format called "New Export";
    // both stand in the list after the second save.
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), (std::vector<std::string>{" New Export", "Scouts"}));
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), "Scouts");
    // " New Export" proposed and kept loses its leading blank.
    user.Choose(Dlg::IDC_FORMATS, " New Export");
    // Going back to " New Export" drops the earlier choices, so the area and fields are picked
    // afresh.
    user.Choose(Dlg::IDC_AREA, "Scout Data");
    AddFields(user, {"Nickname"});
    ExpectNamePrompt(" New Export", " New Export");
    user.Click(Dlg::IDC_SAVE);
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), (std::vector<std::string>{" New Export", "New Export", "Scouts"}));
  });
  // Names, tab and long dates give 1, 1 and a last 1. The spacer is written each time it was
  // added, in list order.
  EXPECT_EQ(ReadBytes(FormatPath("Scouts")),
            FormatFile({1, 1, EXPORT_SCOUTS, 0, 0, 1}, "Last Name\t\nEmpty Field\t\nFirst Name\t\nEmpty Field\t\n"));
  // The zeros show that the names, tab and long dates chosen for Scouts did not carry over into
  // this save.
  EXPECT_EQ(ReadBytes(FormatPath("New Export")), FormatFile({0, 0, EXPORT_SCOUTS, 0, 0, 0}, "Nickname\t\n"));
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(ExportFormats, AFixedTypeIsSavedWithoutFieldsAndItsListCannotChange) {
  Preferences.ExportFieldNames = 1;
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Scout Rank Dates");
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_EXPORT_FIELDS));
    EXPECT_TRUE(Items(user, Dlg::IDC_AVAILABLE).empty());
    // The loop covers the buttons that add, remove or move fields; the streamed id tells which one
    // failed.
    for (UINT id : {Dlg::IDC_ADD, Dlg::IDC_ADD_ALL, Dlg::IDC_REMOVE, Dlg::IDC_REMOVE_ALL, Dlg::IDC_MOVE_UP,
                    Dlg::IDC_MOVE_DOWN})
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    user.Click(Dlg::IDC_OPTION_SECOND);  // "BOR Only"
    EXPECT_EQ(Numbers(user, Dlg::IDC_EXPORT_FIELDS).size(), 34u);  // four names, thirty ranks
    user.Click(Dlg::IDC_INCLUDE_NAMES);
    ExpectNamePrompt(" New Export", "Ranks");
    user.Click(Dlg::IDC_SAVE);
  });
  // The 34 fields shown are not stored: the list area stays zero, and the record type with the 1
  // for the second option is what describes the export.
  EXPECT_EQ(ReadBytes(FormatPath("Ranks")), FormatFile({1, 0, EXPORT_RANK_DATES, 1, 0, 0}, ""));
}

TEST_F(ExportFormats, AnExistingFormatIsOverwrittenOnlyAfterYes) {
  const std::string old = FormatFile({0, 0, EXPORT_SCOUTS, 0, 0, 0}, "Suffix\t\n");
  ASSERT_TRUE(WriteBytes(FormatPath("Mine"), old));
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Scout Data");
    AddFields(user, {"Last Name"});
    ExpectNamePrompt(" New Export", "Mine");
    // The answer is queued ahead of the click because the question comes up while Save is still
    // running, after the name prompt.
    user.AnswerNextBox(IDNO);
    user.Click(Dlg::IDC_SAVE);
    ExpectNamePrompt(" New Export", "mine");  // the listed file, whatever the case
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_SAVE);
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), "Mine");
  });
  const std::string question =
      "Save Export Format: Export format (Mine) already exists.\n\nDo you wish to overwrite the existing file?";
  // Both questions name the format as it is listed, "Mine", although the second prompt was given
  // "mine".
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{question, question}));
  // The MB_DEFMASK bits hold the default button, and zero there means the first one.
  EXPECT_EQ(RecordedMessageBoxes().at(0).type & MB_DEFMASK, 0u);  // Yes is the default
  EXPECT_EQ(ReadBytes(FormatPath("Mine")), FormatFile({0, 0, EXPORT_SCOUTS, 0, 0, 0}, "Last Name\t\n"));
  // Nothing is found under the typed spelling, so the save replaced the listed file and did not
  // create a second one beside it.
  EXPECT_TRUE(ReadBytes(FormatPath("mine")).empty());
}

TEST_F(ExportFormats, AListThatWouldNotFitIsRefusedAndNothingIsWritten) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Activities");
    // The spacer stays available after being added, so it can be picked 300 times. At 13 bytes an
    // entry this makes 3,900 bytes, far below the 20,000 of the list area: the limit met here is
    // the number of fields.
    for (int i = 0; i < 300; ++i) AddFields(user, {"Empty Field"});
    ExpectNamePrompt(" New Export", "Spacers");
    user.Click(Dlg::IDC_SAVE);
    AddFields(user, {"Empty Field"});
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_SAVE);  // 301 fields: refused before the name is asked
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), (std::vector<std::string>{" New Export", "Spacers"}));
  });
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: There are too many fields to export to save them as an export format."});
  std::string spacers;
  for (int i = 0; i < 300; ++i) spacers += "Empty Field\t\n";
  // The file still holds the 300 entries of the first save, so the refused one left it alone.
  EXPECT_EQ(ReadBytes(FormatPath("Spacers")), FormatFile({0, 0, EXPORT_ACTIVITIES, 0, 0, 0}, spacers));
}

// Of the eight names in the file four are kept: the two MOS names and "Shoe Size" are dropped,
// "first name" matches whatever its case, and the second "Last Name" finds nothing left to take.
TEST_F(ExportFormats, AFormatLoadsWithoutTheFieldsTheLayoutLacks) {
  Preferences.IncludeMicOSay = 0;
  ASSERT_TRUE(WriteBytes(FormatPath("Scouts"),
                         FormatFile({1, 1, EXPORT_SCOUTS, 0, 0, 1},
                                    "Last Name\t\nMOS Foxman Date\t\nEmpty Field\t\nShoe Size\t\nfirst name\t\n"
                                    "Empty Field\t\nLast Name\t\nMOS Tribal Name\t\n")));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), (std::vector<std::string>{" New Export", "Scouts"}));
    user.Choose(Dlg::IDC_FORMATS, "Scouts");
    EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Scout Data");
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMAT), "Tab delimited");
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_CHECKED);
    EXPECT_EQ(user.Checked(Dlg::IDC_LONG_DATES), BST_CHECKED);
    EXPECT_EQ(user.Selection(Dlg::IDC_MEMBERS), " All Scouts");
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), "Scouts");
    // Both spacers come back and the spacer is still offered; a name found
    // once is not found again.
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS),
              (std::vector<std::string>{"Last Name", "Empty Field", "First Name", "Empty Field"}));
    // The item data carries the field numbers, and both spacers share 212, so a number does not
    // identify a single row.
    EXPECT_EQ(Numbers(user, Dlg::IDC_EXPORT_FIELDS), (std::vector<int>{1, 212, 2, 212}));
    const std::vector<std::string> available = Names(user, Dlg::IDC_AVAILABLE);
    // Loaded fields leave the available list as if added by hand: "Last Name" is gone, "Middle
    // Name" was not in the file and stays, and the spacer is there once.
    EXPECT_EQ(std::count(available.begin(), available.end(), "Empty Field"), 1);
    EXPECT_EQ(std::count(available.begin(), available.end(), "Last Name"), 0);
    EXPECT_EQ(std::count(available.begin(), available.end(), "Middle Name"), 1);
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

// The cases cover two reasons for a type to be missing: MBC and POC data are not offered when
// FileSet is 2, and the Duty to God type is offered only when LDSUnit is set.
TEST_F(ExportFormats, ATypeNotOfferedLoadsAsActivities) {
  const struct {
    int type;
    bool archive;
    bool lds;
  } cases[] = {{EXPORT_MBCS, true, false}, {EXPORT_POCS, true, true}, {EXPORT_DUTY_TO_GOD, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FileSet = c.archive ? 2 : 1;
    UnitInfo.LDSUnit = c.lds;
    ASSERT_TRUE(WriteBytes(FormatPath("Other"), FormatFile({0, 0, c.type, 0, 0, 0}, "Last Name\t\nLocation\t\n")));
    Run([](CHeadlessUser& user) {
      const std::vector<std::string> areas = Items(user, Dlg::IDC_AREA);
      EXPECT_EQ(std::count(areas.begin(), areas.end(), ExportRecordTypeName(EXPORT_DUTY_TO_GOD)),
                UnitInfo.LDSUnit ? 1 : 0);
      EXPECT_EQ(std::count(areas.begin(), areas.end(), "MBC Data"), FileSet == 2 ? 0 : 1);
      EXPECT_EQ(std::count(areas.begin(), areas.end(), "POC Data"), FileSet == 2 ? 0 : 1);
      user.Choose(Dlg::IDC_FORMATS, "Other");
      EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Activities");
      // The fields are matched against the Activities layout that was fallen back to, so
      // "Location" is kept and "Last Name" is not.
      EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), std::vector<std::string>{"Location"});
    });
  }
  // Keeps FileSet at 1 after the loop whatever the order of the cases; the last one happens to
  // leave it there already.
  FileSet = 1;
}

TEST_F(ExportFormats, ShortUnterminatedAndOutOfRangeFilesReadSafely) {
  // Twelve bytes: names, tab, scouts; zeros past the end.
  ASSERT_TRUE(WriteBytes(FormatPath("Short"), FormatFile({1, 1, EXPORT_SCOUTS}, "").substr(0, 12)));
  // A list without its zero: the first 300 names count.
  std::string endless = "First Name\t\n";
  while (endless.size() < 20000) endless += "Empty Field\t\n";
  // Cuts the list to exactly 20,000 bytes, which with the 104 before it fills the file to 20,104
  // and leaves no zero to end it. The "Last Name" appended next lies past the layout.
  endless.resize(20000);
  ASSERT_TRUE(WriteBytes(FormatPath("Unterminated"), FormatFile({0, 0, EXPORT_SCOUTS, 0, 0, 0}, endless) + "Last Name\t\n"));
  // Each int is outside the values a save writes in these tests, while the list is valid. The
  // dialog falls back to Activities, comma, no names and short dates, and still loads "Location".
  ASSERT_TRUE(WriteBytes(FormatPath("Wild"), FormatFile({7, -1, 99, 5, 2, 3}, "Location\t\n")));
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_FORMATS, "Short");
    EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Scout Data");
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMAT), "Tab delimited");
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_CHECKED);
    // The date int lies past the twelve bytes and counts as zero, which means short dates.
    EXPECT_EQ(user.Checked(Dlg::IDC_SHORT_DATES), BST_CHECKED);
    EXPECT_TRUE(Items(user, Dlg::IDC_EXPORT_FIELDS).empty());

    user.Choose(Dlg::IDC_FORMATS, "Unterminated");
    const std::vector<std::string> names = Names(user, Dlg::IDC_EXPORT_FIELDS);
    // A failed ASSERT returns from this lambda only; Run then still cancels the dialog.
    ASSERT_EQ(names.size(), 300u);
    EXPECT_EQ(names.front(), "First Name");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Empty Field"), 299);

    user.Choose(Dlg::IDC_FORMATS, "Wild");
    EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Activities");
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMAT), "Comma delimited");
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(Dlg::IDC_SHORT_DATES), BST_CHECKED);
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), std::vector<std::string>{"Location"});
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(ExportFormats, AFormatThatCannotBeReadLeavesTheDialogAsItWas) {
  ASSERT_TRUE(WriteBytes(FormatPath("Scouts"), FormatFile({0, 0, EXPORT_SCOUTS, 0, 0, 0}, "Suffix\t\n")));
  ASSERT_TRUE(WriteBytes(FormatPath("Gone"), FormatFile({0, 0, EXPORT_ADULTS, 0, 0, 0}, "Spouse\t\n")));
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_FORMATS, "Scouts");
    AddFields(user, {"Nickname"});
    // The file is removed while the dialog is open, so "Gone" is still listed and choosing it
    // meets a file that cannot be read.
    ASSERT_TRUE(CFile::Remove(FormatPath("Gone")));
    user.AnswerNextBox(IDOK);
    user.Choose(Dlg::IDC_FORMATS, "Gone");
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), "Scouts");
    EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Scout Data");
    // "Nickname" was added after loading and never saved. Its presence shows the dialog was left
    // untouched; reloading Scouts would have given "Suffix" alone.
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), (std::vector<std::string>{"Suffix", "Nickname"}));
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to read the export format Gone."});
}

// A format saved in another case (copied from another system) is listed,
// loaded and deleted as it is named.
TEST_F(ExportFormats, AFormatNamedInAnotherCaseLoadsAndIsDeletedAsFound) {
  // The path is built by hand because FormatPath appends a lower-case ".xpt".
  const CString file = JoinPath(CustomFolder(), "Scouts.XPT");
  ASSERT_TRUE(WriteBytes(file, FormatFile({1, 1, EXPORT_SCOUTS, 0, 0, 1}, "Last Name\t\n")));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), (std::vector<std::string>{" New Export", "Scouts"}));
    user.Choose(Dlg::IDC_FORMATS, "Scouts");
    EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Scout Data");
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), std::vector<std::string>{"Last Name"});
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_DELETE);
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), std::vector<std::string>{" New Export"});
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Custom Report: Delete Scouts?"});
  // Checks the file under its own spelling, so a delete aimed at "Scouts.xpt" would not pass where
  // case matters.
  EXPECT_FALSE(FileExists(file));
}

TEST_F(ExportFormats, DeleteAsksAndResetsTheDialog) {
  ASSERT_TRUE(WriteBytes(FormatPath("Scouts"), FormatFile({1, 1, EXPORT_SCOUTS, 0, 0, 1}, "Suffix\t\n")));
  Run([](CHeadlessUser& user) {
    // Answers the notice that no custom report is selected; no question about deleting comes up
    // for the built-in entry.
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_DELETE);  // " New Export" is no saved format
    user.Choose(Dlg::IDC_FORMATS, "Scouts");
    user.AnswerNextBox(IDNO);
    user.Click(Dlg::IDC_DELETE);
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), "Scouts");
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_DELETE);
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS), std::vector<std::string>{" New Export"});
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), " New Export");
    // The dialog is back at its defaults.
    EXPECT_EQ(user.Selection(Dlg::IDC_AREA), "Activities");
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMAT), "Comma delimited");
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_UNCHECKED);
    EXPECT_TRUE(Items(user, Dlg::IDC_EXPORT_FIELDS).empty());
  });
  // Three boxes in order: the notice, the question answered No, and the same question answered
  // Yes.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No custom report selected.",
                                                         "Custom Report: Delete Scouts?",
                                                         "Custom Report: Delete Scouts?"}));
  EXPECT_TRUE(ReadBytes(FormatPath("Scouts")).empty());
}

}  // namespace
