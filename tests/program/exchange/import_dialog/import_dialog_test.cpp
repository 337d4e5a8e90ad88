// The Import Data dialog run by scripts: the key rows that never move, Add
// below row two, the spacer offered again, the repeating field kept last,
// the empty-list messages, imports that leave the dialog open, and the
// counselor replacement that changes nothing unless the file brings
// counselors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/exchange/import_data_dlg.h"
#include "program/records/member_groups.h"
#include "program/records/preferences.h"
#include "tests/program/exchange/outside_imports/imports_fixture.h"

namespace {

using Dlg = CImportDataDlg;
using Names = std::vector<std::string>;
// The dialog that reports a plain success, and the control in it that holds the text. Imports with
// something more to tell use a message box instead, which the tests read through MessageBoxLines.
constexpr UINT kSuccessBox = 16172, kSuccessText = 16174;
// The one field that stays available after it has been added, so checks that a chosen field has
// left the available list must skip it.
constexpr const char* kSpacer = "Empty Field";

// Drives the real dialog through scripts. A test passes Run a script that picks format, area and
// fields and calls Continue for each file; afterwards it reads the recorded message boxes and the
// record files. Answers to boxes and file pickers must be queued before the click that raises
// them, since the click returns only when they are closed.
class ImportDialog : public OutsideImportTest {
 protected:
  void SetUp() override {
    OutsideImportTest::SetUp();
    // An import writes to the global Preferences (the delimiter choice, for one), so a copy is
    // kept and put back before the base class tears down.
    savedPreferences_ = Preferences;
  }
  void TearDown() override {
    Preferences = savedPreferences_;
    OutsideImportTest::TearDown();
  }

  // Runs the script in the open dialog, then closes it.
  static void Run(const std::function<void(CHeadlessUser&)>& script) {
    // The script is registered before ImportData opens the dialog and runs inside that call. The
    // check after it holds for every test here: whatever the script imported or was refused, the
    // dialog must still be open, and Cancel is what closes it.
    ExpectDialog(Dlg::IDD, [&script](CHeadlessUser& user) {
      script(user);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    ImportData();
  }
  static Names FieldNames(CHeadlessUser& user, UINT id) {
    Names names;
    for (const CString& item : user.Items(id)) {
      const std::string text = item.GetString();
      // An item may carry more columns after a tab; only the name before the first tab is kept.
      // Without a tab, find gives npos and substr returns the whole text.
      names.push_back(text.substr(0, text.find('\t')));
    }
    return names;
  }
  static std::vector<int> Selected(CHeadlessUser& user, UINT id) {
    // The list box is asked directly, as GetSel gives a positive value for a selected row, 0 for
    // an unselected one and -1 for an error; the test for more than 0 leaves out both of the
    // others.
    auto* list = static_cast<CListBox*>(user.Item(id));
    std::vector<int> selected;
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetSel(i) > 0) selected.push_back(i);
    return selected;
  }
  // Works by toggling: what is selected now is switched off, then the wanted rows are switched on.
  // Selected returns its own vector, so the toggling does not disturb the first loop. A row given
  // twice in items would end up unselected.
  static void SelectOnly(CHeadlessUser& user, UINT id, const std::vector<int>& items) {
    for (int i : Selected(user, id)) user.ToggleItem(id, i);
    for (int i : items) user.ToggleItem(id, i);
  }
  // Adds the available fields with these names, one at a time, at the end.
  static void AddFields(CHeadlessUser& user, const Names& names) {
    for (const std::string& name : names) {
      // Add inserts below the last selected import field, so the selection left by the previous
      // Add is cleared to make the next field go to the end.
      SelectOnly(user, Dlg::IDC_IMPORT_FIELDS, {});
      // Read again for each name, because an added field leaves the available list and the rows
      // below it move up. A name that is not found selects nothing new, and Add is clicked all the
      // same.
      const Names shown = FieldNames(user, Dlg::IDC_AVAILABLE);
      for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == name) {
          SelectOnly(user, Dlg::IDC_AVAILABLE, {static_cast<int>(i)});
          break;
        }
      user.Click(Dlg::IDC_ADD);
    }
  }
  // Continue with the file; the success box's text (empty when none came).
  std::string Continue(CHeadlessUser& user, const CString& path, bool success) {
    // Both expectations come before the click on OK, which opens the picker and then the result
    // box before it returns. The path is captured by value, so the handler holds its own copy.
    ExpectFileDialog([path](FileDialogRequest& request) {
      request.chosen = {path};
      return true;
    });
    std::string shown;
    // With success false no success box is expected. The caller must then have queued an answer
    // with AnswerNextBox for the message box that comes in its place, and gets an empty string
    // back.
    if (success)
      ExpectDialog(kSuccessBox, [&shown](CHeadlessUser& box) {
        shown = box.Text(kSuccessText).GetString();
        box.Click(IDOK);
      });
    user.Click(IDOK);
    return shown;
  }

  // Imports the comma-delimited file as adults; the closing box waits.
  void ImportAdultsToldInABox(const CString& path) {
    // For imports that do store records but have more to tell: the message box is answered in
    // advance, and the empty result shows that the success box did not come as well.
    Run([&](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
      user.Choose(Dlg::IDC_AREA, "Adult Data");
      user.AnswerNextBox(IDOK);
      EXPECT_EQ(Continue(user, path, false), "");
    });
  }

 private:
  CPreferences savedPreferences_;
};

TEST_F(ImportDialog, KeyRowsNeverMoveAndNothingGoesAboveThem) {
  const UINT kAdd = Dlg::IDC_ADD, kRemove = Dlg::IDC_REMOVE, kUp = Dlg::IDC_MOVE_UP, kDown = Dlg::IDC_MOVE_DOWN;
  // Rows count from 0, so the key rows are 0 and 1 and the first added field is 2. For example,
  // with Suffix at 2 and Nickname at 3 and row 2 selected, Add puts Middle Name at 3, moves
  // Nickname to 4 and selects row 3.
  const struct {
    const char* what;
    Names added;  // after the key rows
    // Rows selected in the import list before the click. Key rows among them are dropped: with 0
    // and 3 selected, Move Up takes just row 3 to 2, and with 0, 1 and 2 selected, Remove takes
    // out row 2 and leaves row 1 selected.
    std::vector<int> selected;
    UINT button;
    const char* adding;  // available field selected for Add
    Names after;
    std::vector<int> selectedAfter;
  } cases[] = {
      {"add below row two with row one selected", {"Suffix"}, {0}, kAdd, "Nickname",
       {"Last Name", "First Name", "Nickname", "Suffix"}, {2}},
      {"add below the last selection", {"Suffix", "Nickname"}, {2}, kAdd, "Middle Name",
       {"Last Name", "First Name", "Suffix", "Middle Name", "Nickname"}, {3}},
      {"add at the end with nothing selected", {"Suffix"}, {}, kAdd, "Nickname",
       {"Last Name", "First Name", "Suffix", "Nickname"}, {3}},
      {"key rows are not removed", {"Suffix"}, {0, 1, 2}, kRemove, nullptr, {"Last Name", "First Name"}, {1}},
      {"row three does not go up", {"Suffix", "Nickname"}, {2}, kUp, nullptr,
       {"Last Name", "First Name", "Suffix", "Nickname"}, {2}},
      {"key rows are deselected and stay", {"Suffix", "Nickname"}, {0, 3}, kUp, nullptr,
       {"Last Name", "First Name", "Nickname", "Suffix"}, {2}},
      {"row one does not go down", {"Suffix"}, {0}, kDown, nullptr, {"Last Name", "First Name", "Suffix"}, {}},
      {"row three goes down", {"Suffix", "Nickname"}, {2}, kDown, nullptr,
       {"Last Name", "First Name", "Nickname", "Suffix"}, {3}},
      {"the spacer is offered again", {kSpacer}, {}, kAdd, kSpacer,
       {"Last Name", "First Name", kSpacer, kSpacer}, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Run([&c](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_AREA, "Scout Data");
      EXPECT_EQ(FieldNames(user, Dlg::IDC_IMPORT_FIELDS), (Names{"Last Name", "First Name"}));
      EXPECT_TRUE(user.IsVisible(Dlg::IDC_REQUIRED_FIRST));
      EXPECT_TRUE(user.IsVisible(Dlg::IDC_REQUIRED_SECOND));
      AddFields(user, c.added);
      SelectOnly(user, Dlg::IDC_IMPORT_FIELDS, c.selected);
      // Starts from an empty selection, so that Add gets the one field named in the case. Cases
      // for the other buttons have a null name and leave the available list unselected.
      SelectOnly(user, Dlg::IDC_AVAILABLE, {});
      if (c.adding) {
        const Names shown = FieldNames(user, Dlg::IDC_AVAILABLE);
        for (size_t i = 0; i < shown.size(); ++i)
          if (shown[i] == c.adding) {
            user.ToggleItem(Dlg::IDC_AVAILABLE, static_cast<int>(i));
            break;
          }
      }
      user.Click(c.button);
      EXPECT_EQ(FieldNames(user, Dlg::IDC_IMPORT_FIELDS), c.after);
      EXPECT_EQ(Selected(user, Dlg::IDC_IMPORT_FIELDS), c.selectedAfter);
      const Names available = FieldNames(user, Dlg::IDC_AVAILABLE);
      // The spacer must be on offer exactly once, even in the case that has put it into the import
      // list twice. Any other field now in the import list must be gone from the available one, or
      // it could be chosen a second time.
      EXPECT_EQ(std::count(available.begin(), available.end(), kSpacer), 1);
      for (const std::string& name : c.after)
        if (name != kSpacer) {
          EXPECT_EQ(std::count(available.begin(), available.end(), name), 0) << name;
        }
    });
  }
  // Moves and removals that the key rows do not allow are passed over without a message.
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(ImportDialog, AddAllLeavesOneSpacerOutAndContactsKeyOnTheirFirstName) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "POC Data");
    EXPECT_EQ(FieldNames(user, Dlg::IDC_IMPORT_FIELDS), (Names{"Last Name", "First Name"}));
    // Add All moves every available field but the spacer, which is why the spacer is the single
    // item left on offer and does not occur among the chosen ones.
    user.Click(Dlg::IDC_ADD_ALL);
    const Names chosen = FieldNames(user, Dlg::IDC_IMPORT_FIELDS);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), kSpacer), 0);
    EXPECT_EQ(FieldNames(user, Dlg::IDC_AVAILABLE), Names{kSpacer});
    EXPECT_TRUE(Selected(user, Dlg::IDC_IMPORT_FIELDS).empty());
    // The skills column is read last, whatever came after it.
    EXPECT_EQ(chosen.back(), "*Skills/Interests");
    EXPECT_EQ(user.Text(Dlg::IDC_HINT), "*Repeat for each skill/interest in the POC record");
  });
}

TEST_F(ImportDialog, TheBadgesTaughtMoveToTheEndWithTheirMessage) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "MBC Data");
    EXPECT_TRUE(user.IsVisible(Dlg::IDC_REPLACE));
    // The repeating field is already last when it is added alone, so the hint appears but no
    // message does.
    AddFields(user, {"*Badges Taught"});
    EXPECT_EQ(user.Text(Dlg::IDC_HINT), "*Repeat for each merit badge in the counselor record");
    EXPECT_TRUE(MessageBoxLines().empty());
    // Row 2 is the badges field. Adding Remarks below it would leave the badges second to last, so
    // the dialog moves them back to the end and says why: Remarks lands at row 2 and the badges at
    // row 3.
    SelectOnly(user, Dlg::IDC_IMPORT_FIELDS, {2});
    const Names shown = FieldNames(user, Dlg::IDC_AVAILABLE);
    SelectOnly(user, Dlg::IDC_AVAILABLE,
               {static_cast<int>(std::find(shown.begin(), shown.end(), "Remarks") - shown.begin())});
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_ADD);
    EXPECT_EQ(FieldNames(user, Dlg::IDC_IMPORT_FIELDS),
              (Names{"Last Name", "First Name", "Remarks", "*Badges Taught"}));
    // The choice to replace existing records belongs to the counselor area and must disappear when
    // another area is chosen.
    user.Choose(Dlg::IDC_AREA, "Scout Data");
    EXPECT_FALSE(user.IsVisible(Dlg::IDC_REPLACE));
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{
                                   "Info: Since the number of badges taught can vary from counselor to counselor, "
                                   "the badges taught list should be imported last."}));
}

TEST_F(ImportDialog, AwardAreasShowTheirWholeLayoutFixed) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Scout Special Awards");
    // The layout is fixed here: the import list is filled but disabled, nothing is left to add,
    // and the marks for the two required rows are hidden along with the freedom to arrange fields.
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_IMPORT_FIELDS));
    EXPECT_FALSE(user.IsVisible(Dlg::IDC_REQUIRED_FIRST));
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_ADD));
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_REMOVE_ALL));
    EXPECT_TRUE(user.Items(Dlg::IDC_AVAILABLE).empty());
    EXPECT_GT(user.Items(Dlg::IDC_IMPORT_FIELDS).size(), 4u);
    EXPECT_EQ(user.Text(Dlg::IDC_HINT), "*Repeat for each special award in the scout record");
    EXPECT_EQ(user.Text(Dlg::IDC_NOTE).Left(12), "NOTE: Quorva");
  });
}

TEST_F(ImportDialog, EmptyListsAndEmptySelectionsAreToldSo) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Adult Data");
    SelectOnly(user, Dlg::IDC_IMPORT_FIELDS, {});
    // With nothing selected in either list, Remove and Move Up complain about the import fields
    // and Add about the available ones. The expected messages at the end follow this order of
    // clicks.
    for (UINT button : {Dlg::IDC_REMOVE, Dlg::IDC_MOVE_UP, Dlg::IDC_ADD}) {
      user.AnswerNextBox(IDOK);
      user.Click(button);
    }
    // No answer is queued for this click, as Remove All needs no selection and shows no box.
    user.Click(Dlg::IDC_REMOVE_ALL);
    // Remove All puts the key rows back; only a list emptied otherwise is
    // empty, which the award areas' fixed list never is, so empty it here.
    static_cast<CListBox*>(user.Item(Dlg::IDC_IMPORT_FIELDS))->ResetContent();
    user.AnswerNextBox(IDOK);
    // No file picker is expected: the empty list must be noticed before a file is asked for. View,
    // clicked next, gives the same message.
    user.Click(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_VIEW);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: No Import Field selected.", "Info: No Import Field selected.",
                                      "Info: No Available Field selected.", "Info: No fields selected for import.",
                                      "Info: No fields selected for import."}));
}

TEST_F(ImportDialog, EachImportCountsItsRecordsAndTheDialogStaysOpen) {
  const CString two = WriteImportFile("two.txt", "Able\tAl\r\nBaker\tBo\r\n");
  const CString one = WriteImportFile("one.txt", "Cole\tCy\r\n");
  const CString none = WriteImportFile("none.txt", "Nobody\tNo\r\n");
  // Set to 0 beforehand so that the 1 found at the end can only come from the tab format chosen in
  // the dialog.
  Preferences.ExportDelimiterChoice = 0;
  Run([&](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_FORMAT, "Tab delimited");
    user.Choose(Dlg::IDC_AREA, "Adult Data");
    EXPECT_EQ(Continue(user, two, true), "Import complete - (2 records imported)");
    EXPECT_EQ(Continue(user, one, true), "Import complete - (1 record imported)");
    // The file names somebody who is not among the adults imported above. No award is stored, yet
    // this counts as a finished import of 0 records and not as an error.
    user.Choose(Dlg::IDC_AREA, "Adult Special Awards");
    EXPECT_EQ(Continue(user, none, true), "Import complete - (0 records imported)");
    user.Choose(Dlg::IDC_AREA, "Adult Data");
    // Choosing an area clears the count shown for the previous import.
    EXPECT_EQ(user.Text(Dlg::IDC_COUNT), "");
    // A file that cannot be opened gives an error box in place of the success box, and the three
    // adults imported before it stay.
    user.AnswerNextBox(IDOK);
    EXPECT_EQ(Continue(user, JoinPath(files, "missing.txt"), false), "");
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: Unable to open import file."});
  EXPECT_EQ(Preferences.ExportDelimiterChoice, 1);
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(Listed(AdultIndex), (Names{"Al Able", "Bo Baker", "Cy Cole"}));
}

// A file of which nothing can be read is never a success: a folder cannot be
// opened, and a file without one readable line says how lines must look.
TEST_F(ImportDialog, AFileThatGivesNoLineIsToldAndNothingIsImported) {
  // The plain form, for files in which no line stopped the reading, such as an empty one or one of
  // zero bytes alone.
  const std::string noLine =
      "Error: No line could be read from the import file.\n\nEach line must hold one record: its fields in the order "
      "of \"Fields to Import\", separated by the chosen delimiter, with the first two fields filled in, and end "
      "with a line break.";
  // The same, saying where the reading stopped and why.
  const auto stopped = [&noLine](const std::string& why, const std::string& left) {
    const size_t at = noLine.find("\n\n");
    return noLine.substr(0, at) + " The import stopped at line 1: " + why +
           ", and a line without its first two fields ends the import. " + left + noLine.substr(at);
  };
  // Contents with zero bytes are built with an explicit length, as a plain literal would end at
  // the first one. In the garbage case the line ends are \r\n, \n and a lone \r, which make four
  // lines: the first has no delimiter and so no second field, and 3 are left unread. In the last
  // case 8 + 20000 characters exceed the 19999 a line may have.
  const struct {
    const char* what;
    CString path;
    std::string message;
  } cases[] = {
      {"a folder", files,
       "Error: " + NotAFileText(files, "a folder", "a delimited import file") + "\n\nNothing was imported."},
      {"garbage", WriteImportFile("garbage.bin", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01,\xC8", 21)),
       stopped("its second field (First Name) is empty", "The 3 lines after it were not read.")},
      {"NULs", WriteImportFile("nuls.txt", std::string(64, '\0')), noLine},
      {"a NUL before the text", WriteImportFile("nul.txt", std::string("\0Able,Al\r\n", 10)),
       stopped("its text ends at a zero byte (NUL) before its first field (Last Name)",
               "It was the last line of the file.")},
      {"only delimiters", WriteImportFile("commas.txt", ",,,,,\r\nAble,Al\r\n"),
       stopped("its first field (Last Name) is empty", "The line after it was not read.")},
      {"empty", WriteImportFile("empty.txt", ""), noLine},
      {"only long lines", WriteImportFile("long.txt", "Able,Al," + std::string(20000, 'x') + "\r\n"),
       "Error: No line could be read from the import file. 1 line longer than 19999 characters could not be read."
       "\n\nEach line must hold one record: its fields in the order of \"Fields to Import\", separated by the "
       "chosen delimiter, with the first two fields filled in, and end with a line break."},
  };
  const std::string before = AllFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorded boxes pile up over the whole test, so they are cleared to compare this case's
    // single message.
    ClearMessageBoxes();
    Run([&](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
      user.Choose(Dlg::IDC_AREA, "Adult Data");
      user.AnswerNextBox(IDOK);
      EXPECT_EQ(Continue(user, c.path, false), "");
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{c.message});
    // Whatever the file held, the record files must be byte for byte as they were before the first
    // case.
    EXPECT_EQ(AllFiles(), before);
  }
}

// A file of more than the longest lines any area takes, a sparse one far
// larger than memory among them, is refused by name before it is read, for
// the counselors' replacement as for any area.
TEST_F(ImportDialog, AFileLargerThanAnyAreaTakesIsRefusedByName) {
  const std::string before = AllFiles();
  // The second size is one byte past the limit of 67,108,864 bytes, so it checks the boundary
  // itself. It is widened to int64_t before the addition, which also gives both list elements the
  // same type.
  for (const int64_t size : {kTebibyte, int64_t{DELIMITED_IMPORT_BYTES} + 1})
    for (const bool replace : {false, true}) {
      SCOPED_TRACE(std::to_string(size) + (replace ? " replacing the counselors" : ""));
      const CString path = WriteImportFile("huge.txt", "");
      // The file starts with a well-formed record. If the dialog read it instead of refusing it by
      // size, an adult or counselor would be stored and the comparison of the files below would
      // fail.
      ASSERT_TRUE(MakeSparseFile(path, size, "Able,Al\r\n"));
      ClearMessageBoxes();
      Run([&](CHeadlessUser& user) {
        user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
        user.Choose(Dlg::IDC_AREA, replace ? "MBC Data" : "Adult Data");
        // A replacement asks for confirmation before it looks at the file, so it needs one answer
        // more than an ordinary import: first the question, then the refusal. That is also why 2
        // boxes are expected against 1.
        if (replace) {
          user.Click(Dlg::IDC_REPLACE);
          user.AnswerNextBox(IDOK);
        }
        user.AnswerNextBox(IDOK);
        EXPECT_EQ(Continue(user, path, false), "");
      });
      const auto boxes = MessageBoxPairs();
      ASSERT_EQ(boxes.size(), replace ? 2u : 1u);
      EXPECT_EQ(boxes.back().second, "Error");
      // A find result of 0 means that the message begins with this text. The actual size that
      // follows is not compared; the next check covers the limit and the closing sentence after
      // it.
      EXPECT_EQ(boxes.back().first.find("The file\n\n" + path.str() +
                                        "\n\nis too large to be a delimited import file: it holds "),
                0u)
          << boxes.back().first;
      EXPECT_NE(boxes.back().first.find("at most 67,108,864 can be read.\n\nNothing was imported."), std::string::npos) << boxes.back().first;
      EXPECT_EQ(AllFiles(), before);
      // Removed so that the next round builds its file afresh instead of writing over one that is
      // far larger.
      std::remove(path);
    }
}

// A pipe nobody writes to and a device are refused by name at once, before
// anything of them is read, and the dialog goes on to the next file.
TEST_F(ImportDialog, APipeOrADeviceIsRefusedByNameAtOnceAndTheDialogGoesOn) {
  const CString pipe = JoinPath(files, "fifo.csv");
  // Opening a pipe for reading normally waits until somebody opens it for writing. The kind of
  // file must therefore be found out first, or this test would hang here instead of failing.
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const CString good = WriteImportFile("good.txt", "Able,Al\r\n");
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replacing the counselors" : "adding adults");
    ClearMessageBoxes();
    Run([&](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
      user.Choose(Dlg::IDC_AREA, replace ? "MBC Data" : "Adult Data");
      if (replace) user.Click(Dlg::IDC_REPLACE);
      // Both refusals and the good import take place in one open dialog, which shows that a
      // refused file leaves it usable.
      for (const CString& path : {pipe, CString("/dev/zero")}) {
        if (replace) user.AnswerNextBox(IDOK);
        user.AnswerNextBox(IDOK);
        EXPECT_EQ(Continue(user, path, false), "");
      }
      if (replace) user.AnswerNextBox(IDOK);
      EXPECT_EQ(Continue(user, good, true), "Import complete - (1 record imported)");
    });
    std::vector<std::string> expected;
    for (const auto& [path, kind] : {std::pair<CString, const char*>{pipe, "a named pipe"}, {"/dev/zero", "a device"}}) {
      if (replace) expected.push_back("Delete Counselors: You have chosen to replace all of the existing counselor "
                                      "information in your unit database with the new counselor information from the "
                                      "import file.\n\nClick OK to continue.");
      expected.push_back("Error: " + NotAFileText(path, kind, "a delimited import file") + "\n\nNothing was imported.");
    }
    // The good file is confirmed too, so the question appears a third time. Replacing gives
    // question, error, question, error, question; adding adults gives the two errors alone.
    if (replace) expected.push_back(expected.front());
    EXPECT_EQ(MessageBoxLines(), expected);
  }
  // The two rounds fill different indexes: the first adds Al Able as an adult, the second as a
  // counselor.
  ASSERT_TRUE(AdultIndex.Read() && MBCIndex.Read());
  EXPECT_EQ(Listed(AdultIndex), (Names{"Al Able"}));
  EXPECT_EQ(Listed(MBCIndex), (Names{"Al Able"}));
}

// A line without its first two fields ends the import where it stands: the
// records before it stay, and the closing box says where it stopped, why,
// and how many lines were left unread.
TEST_F(ImportDialog, AnImportThatStopsEarlySaysWhereWhyAndWhatWasLeft) {
  const CString path = WriteImportFile(
      "stops.txt", "Named,Nora\r\nOnlylast,\r\nAfter,Amy\r\n,Onlyfirst\r\nLate,Larry\r\n");
  ImportAdultsToldInABox(path);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{
                "File Import: Import complete - (1 record imported)\n\nThe import stopped at line 2: its second field "
                "(First Name) is empty, and a line without its first two fields ends the import. The 3 lines after it "
                "were not read."});
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(Listed(AdultIndex), (Names{"Nora Named"}));
}

// The same names saved as UTF-8 (with the mark spreadsheets write or
// without) or as UTF-16, with any line ends, import as the same
// Windows-1252 names, one adult a line, a last name
// of 19 characters whole however many bytes hold it, whether the file adds
// adults or replaces the counselors (read twice).
TEST_F(ImportDialog, NamesInUtf8OrUtf16ImportAsInWindows1252) {
  // The last name has 19 characters, three of them outside ASCII, so it takes 22 bytes in UTF-8. A
  // limit applied to the bytes of the file instead of the converted characters would cut it short.
  const std::u32string text = U"M\u00FCller-L\u00FCdensch\u00EBidt,J\u00FCrgen\r\nZo\u00EB,Ren\u00E9e\r\n";
  // The literals are split after \xFC and \xE9 because a hexadecimal escape takes in every hex
  // digit that follows: "\xFCde" would be read as one number.
  const Names names = {"J\xFCrgen M\xFCller-L\xFC" "densch\xEBidt", "Ren\xE9" "e Zo\xEB"};
  Names adults;
  for (const TEXT_FILE_FORM& form : TextFileForms()) {
    SCOPED_TRACE(TextFileFormName(form));
    const CString path = WriteImportFile("names.csv", TextInForm(text, form.form, form.end));
    Run([&](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
      user.Choose(Dlg::IDC_AREA, "Adult Data");
      EXPECT_EQ(Continue(user, path, true), "Import complete - (2 records imported)");
      user.Choose(Dlg::IDC_AREA, "MBC Data");
      user.Click(Dlg::IDC_REPLACE);
      user.AnswerNextBox(IDOK);
      EXPECT_EQ(Continue(user, path, true), "Import complete - (2 records imported)");
    });
    // Adults are added anew for each form, so the expected list grows by one of each name. It is
    // ordered by last name, hence the first name goes in at the middle and the second at the end:
    // M Z, then M M Z Z. The counselors are replaced each time and stay at two.
    adults.insert(adults.begin() + static_cast<long>(adults.size() / 2), names[0]);
    adults.push_back(names[1]);
    ASSERT_TRUE(AdultIndex.Read() && MBCIndex.Read());
    EXPECT_EQ(Listed(AdultIndex), adults);
    EXPECT_EQ(Listed(MBCIndex), names);
  }
}

// A character Windows-1252 cannot hold is stored as '?', and the closing
// box, which then waits, says how many there were.
TEST_F(ImportDialog, CharactersWindows1252CannotHoldAreCountedInTheClosingBox) {
  // Two letters have no place in Windows-1252, one in a last name and one in a first name. The
  // third record has a question mark of its own, which is kept and must not be counted, so the box
  // says 2 and not 3.
  ImportAdultsToldInABox(WriteImportFile(
      "names.csv", TextInForm(U"\u0141ukasz,Ann\r\nNowak,\u017Baneta\r\nWho?,Al\r\n", TEXT_FORM::Utf8)));
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"File Import: Import complete - (3 records imported)\n\n2 characters of the file "
                                     "that Windows-1252 cannot hold were read as \"?\"."});
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(Listed(AdultIndex), (Names{"Ann ?ukasz", "?aneta Nowak", "Al Who?"}));
}

// Blank lines at the end of the file, and a spreadsheet's empty rows, are
// its end, and the import a plain success; such a line with lines after it
// ends the import there.
TEST_F(ImportDialog, BlankLinesAtTheEndAreTheEndOfTheFile) {
  const std::string two = "One,Ona\r\nTwo,Tom\r\n";
  // Besides line ends these are blanks, a \x1A, a zero byte and rows of bare delimiters. None
  // holds a field with text, so none may be counted as a record or reported as the place where the
  // import stopped.
  for (const std::string& end : {std::string("\r\n"), std::string("\r\n\r\n\n"), std::string("  \t\r\n"),
                                 std::string("\x1A"), std::string(1, '\0'), std::string(",,\r\n"),
                                 std::string(", ,\t,\r\n\r\n,,")}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const CString path = WriteImportFile("two.csv", two + end);
    Run([&](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
      user.Choose(Dlg::IDC_AREA, "Adult Data");
      EXPECT_EQ(Continue(user, path, true), "Import complete - (2 records imported)");
    });
  }
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  for (const std::string inner : {"\r\n", ",,\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(inner));
    ClearMessageBoxes();
    ImportAdultsToldInABox(WriteImportFile("inside.csv", "One,Ona\r\n" + inner + "Two,Tom\r\n" + inner));
    EXPECT_EQ(MessageBoxLines(),
              std::vector<std::string>{"File Import: Import complete - (1 record imported)\n\nThe import stopped at "
                                       "line 2: its first field (Last Name) is empty, and a line without its first two "
                                       "fields ends the import. The line after it was not read."});
  }
  ASSERT_TRUE(AdultIndex.Read());
  // Nothing is cleared between the files: seven files with 2 adults each and two files with 1 each
  // make 7 * 2 + 2 * 1 = 16.
  EXPECT_EQ(AdultIndex.Listed(), 16);
}

// The lines after one too long are read, and the closing box counts it.
TEST_F(ImportDialog, ALineTooLongIsCountedInTheClosingMessage) {
  const CString path =
      WriteImportFile("long.txt", "Able,Al\r\nLong,Line," + std::string(20000, 'x') + "\r\nBaker,Bo\r\n");
  ImportAdultsToldInABox(path);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"File Import: Import complete - (2 records imported)\n\n1 line longer than "
                                     "19999 characters could not be read."});
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(Listed(AdultIndex), (Names{"Al Able", "Bo Baker"}));
}

// Replacing the counselors: a file that cannot be read or names none leaves
// counselors and links byte-equal; one with counselors replaces them and
// breaks the links to the old ones.
TEST_F(ImportDialog, ACounselorReplacementChangesNothingUnlessTheFileBringsCounselors) {
  // The counselor is record 2 and holds 0 and 1, the numbers at which the adult and the contact
  // are put; both of those hold 2 in return. A replacement has to break the links on the side of
  // the adult and the contact, as those records remain.
  PutMBC(MBC().Int(972, 0).Int(976, 1), 2, "Old", "Otto");
  PutAdult(Adult().Int(912, 2), 0, "Old", "Ona");
  PutPOC(POC().Int(1612, 2), 1, "Old", "Opal");
  // Taken once the linked records are in place, so that the comparison covers the links as well as
  // the counselors.
  const std::string before = AllFiles();
  const struct {
    const char* what;
    const char* file;  // nullptr: a file that is not there
    const char* message;
  } unchanged[] = {
      {"missing", nullptr, "Error: Unable to open import file."},
      {"empty", "", "Info: The import file holds no counselors. The existing counselors were not changed."},
      {"first line without a first name", "Kent,\r\nLee,Lu\r\n",
       "Info: The import file holds no counselors. The existing counselors were not changed.\n\nThe import stopped "
       "at line 1: its second field (First Name) is empty, and a line without its first two fields ends the import. "
       "The line after it was not read."},
  };
  for (const auto& c : unchanged) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    const CString path = c.file ? WriteImportFile("mbc.txt", c.file) : JoinPath(files, "missing.txt");
    Run([&](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_AREA, "MBC Data");
      user.Click(Dlg::IDC_REPLACE);
      // The first answer confirms the replacement and the second closes the message about the
      // file. The user has thus agreed to the deletion in each case, and still nothing may be
      // deleted before the file is known to bring counselors.
      user.AnswerNextBox(IDOK);
      user.AnswerNextBox(IDOK);
      EXPECT_EQ(Continue(user, path, false), "");
    });
    EXPECT_EQ(MessageBoxPairs().size(), 2u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Delete Counselors");
    EXPECT_EQ(MessageBoxLines().back(), c.message);
    EXPECT_EQ(AllFiles(), before);
  }

  Run([&](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "MBC Data");
    user.Click(Dlg::IDC_REPLACE);
    // One answer is enough here: the confirmation. The result comes in the success box, which
    // Continue handles.
    user.AnswerNextBox(IDOK);
    EXPECT_EQ(Continue(user, WriteImportFile("mbc.txt", "Kent,Kim\r\nLee,Lu\r\n"), true),
              "Import complete - (2 records imported)");
  });
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (Names{"Kim Kent", "Lu Lee"}));
  // -1 stands for no link. The adult's and the contact's records are still there at 0 and 1, and
  // just their reference to the old counselor is gone.
  EXPECT_EQ(Get("AdultData", kAdultBytes, 0).IntAt(912), -1);
  EXPECT_EQ(Get("POCData", kPOCBytes, 1).IntAt(1612), -1);
}

}  // namespace

// What a spreadsheet's file holds beyond the plain layout: the export's own
// row of field names is passed over, another one imported and told; quoted
// fields that split are counted and their lines named; a Macintosh's file
// is told to be saved as UTF-8. The records stay as the reading gives them.
TEST_F(ImportDialog, ASpreadsheetsFileIsReadAsItStandsAndWhatItHeldOtherwiseIsTold) {
  // Quotation marks do not hold a field together. The row "Doe, Jr.",Jane gives the last name "Doe
  // with its opening mark, the first name Jr." with its blank and closing mark, and Jane as a
  // third field that is not stored. Counting those two and "Roe" makes the 3 fields reported.
  const struct {
    const char* what;
    std::string file;
    const char* told;  // after "Import complete - (n records imported)"; null: the success box
    int records;
    // The names as listed, first name before last name, ordered by last name. The two cases with
    // the byte \x9F expect the same adults: the notice depends on the lone carriage returns, and
    // the bytes are stored unchanged either way.
    Names adults;
  } cases[] = {
      {"the export's row of field names", "Last Name,First Name\r\nSmith,John\r\n", nullptr, 1, {"John Smith"}},
      {"another row of field names", "LAST_NAME,first name\r\nSmith,John\r\n",
       "Line 1 (\"LAST_NAME\", \"first name\") seems to hold field names, not a record: it was imported as one. "
       "Delete that record if it is none.",
       2, {"first name LAST_NAME", "John Smith"}},
      {"a comma inside quotation marks", "Smith,John\r\n\"Doe, Jr.\",Jane\r\n\"Roe\",Rick\r\n",
       "3 fields of the file held quotation marks, which are read as part of the text. Line 2 has another number of "
       "fields than line 1: a delimiter or a line break inside quotation marks splits a field, so the records of that "
       "line may be wrong. Save the file without quotation marks (with a delimiter that no field holds) and check the "
       "records imported.",
       3, {" Jr.\" \"Doe", "Rick \"Roe\"", "John Smith"}},
      {"a line break inside quotation marks", "Smith,John,x\r\nDoe,\"Jane\r\nAnn\",y\r\n",
       "2 fields of the file held quotation marks, which are read as part of the text. Lines 2 and 3 have another "
       "number of fields than line 1: a delimiter or a line break inside quotation marks splits a field, so the "
       "records of those lines may be wrong. Save the file without quotation marks (with a delimiter that no field "
       "holds) and check the records imported.",
       3, {"y Ann\"", "\"Jane Doe", "John Smith"}},
      {"a Macintosh's file", "M\x9Fller,J\x9Frgen\rSmith,John\r",
       "The lines of the file end in a carriage return alone, as a Macintosh ends them, and 2 characters of it were "
       "read as Windows-1252, where a Macintosh may have meant other letters. If names look wrong (such as "
       "\"M\x9Fller\"), save the file as \"CSV UTF-8\" and import it again.",
       2, {"J\x9Frgen M\x9Fller", "John Smith"}},
      {"the same bytes with Windows line ends", "M\x9Fller,J\x9Frgen\r\nSmith,John\r\n", nullptr, 2,
       {"J\x9Frgen M\x9Fller", "John Smith"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    // Starts each case with an empty index, so that the list compared at the end holds the adults
    // of this file alone.
    ASSERT_TRUE(AdultIndex.Create());
    const CString path = WriteImportFile("sheet.csv", c.file);
    CString complete;
    complete.Format("Import complete - (%d record%s imported)", c.records, c.records == 1 ? "" : "s");
    // Both ways must report the same count; they differ in the box. With something to tell, the
    // text follows the count in a message box, otherwise the success box comes and no message box
    // may be recorded.
    if (c.told) {
      ImportAdultsToldInABox(path);
      EXPECT_EQ(MessageBoxLines(),
                std::vector<std::string>{"File Import: " + std::string(complete.GetString()) + "\n\n" + c.told});
    } else {
      Run([&](CHeadlessUser& user) {
        user.Choose(Dlg::IDC_FORMAT, "Comma delimited");
        user.Choose(Dlg::IDC_AREA, "Adult Data");
        EXPECT_EQ(Continue(user, path, true), complete.GetString());
      });
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    }
    ASSERT_TRUE(AdultIndex.Read());
    EXPECT_EQ(Listed(AdultIndex), c.adults);
  }
}
