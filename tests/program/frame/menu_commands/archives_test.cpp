// Switching to an archive and back, and Delete Empty Archives, on a data set
// with archives that hold scouts, adults or nobody.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/selection_dialog.h"
#include "library/foundation/success_dlg.h"
#include "platform/msgbox.h"
#include "program/records/data_sets.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Builds a data set on disk with one active scout and a chosen mix of archives, then plays the
// archive commands and checks message boxes, folders and the open set. FileSet selects the set
// that records are read from and written to, 1 for the active data and 2 for an archive, so set-up
// code that moves it to 2 has to move it back. Answers and dialog scripts are queued before the
// menu command that meets them, in the order in which the boxes appear. Closing the window asks
// about a backup, which takes one more answer.
enum Members { NOBODY, A_SCOUT, AN_ADULT };

// The first id serves both directions: it opens an archive from the active data and returns to the
// active data from an archive.
constexpr UINT ID_OPEN_ARCHIVE_FILES = 32775, ID_DELETE_EMPTY_ARCHIVES = 32984;
// Text first, then title, the order in which MessageBoxPairs reports a box.
const std::pair<std::string, std::string> kQuestion = {
    "This procedure will scan your existing archive files and will remove any archives that do not contain any "
    "scouts or adults.\n\nDo you wish to continue?",
    "Delete Empty Archives"};

class Archives : public ProgramTest {
protected:
  // The active data hold one scout; each archive n+1 holds members[n].
  void StartWithArchives(std::vector<Members> members, std::function<void()> after = nullptr) {
    // The list and the extra step are captured by value, so the preparation does not depend on the
    // caller's variables.
    StartWithEmptyDataSet([this, members, after] {
      // A whole new set, where the fixture's start-up left a few files.
      std::filesystem::remove_all(data.GetString());
      // remove_all deletes the folder along with its contents, so it is made again before the set
      // is created in it.
      ASSERT_TRUE(MakeDirectory(data));
      ASSERT_TRUE(CreateEmptyDataSet(data));
      // The user is the administrator.
      DBAccess.SetPassword(0, DefaultAdministratorPassword());
      ASSERT_TRUE(DBAccess.Write());
      // The user's password now equals the one in slot 0, which makes the user the administrator.
      // Delete Empty Archives refuses anyone else.
      Preferences.SetDataAccessPassword(DefaultAdministratorPassword());
      AddScout("Active", "Andy");
      for (size_t n = 0; n < members.size(); ++n) {
        ASSERT_TRUE(CreateArchiveSet(static_cast<int>(n) + 1));
        // From here the records go into the archive just created instead of the active data.
        FileSet = 2;
        if (members[n] == A_SCOUT) AddScout("Archived", "Sam");
        if (members[n] == AN_ADULT) {
          AdultIndex.Add("Archived", "Alice", "", "", false, -1);
          AdultIndex.Write();
        }
        // Back to the active data before the next archive is made and before the set is read
        // below.
        FileSet = 1;
      }
      // Memory may still hold an archive's records, so the active set is read again. The extra
      // step runs after that and can damage files without the set-up itself reading them.
      ReadOpenSet();
      if (after) after();
    });
  }
  // The scout's records in the open set, as Scout Management leaves them.
  static void AddScout(const char* last, const char* first) { AddScoutRecords(last, first); }
  bool ArchiveExists(int number) const { return FolderExists(JoinPath(data, ("Archive " + std::to_string(number)).c_str())); }
  // Agrees to the question, confirms the result and returns the boxes without the backup question.
  // Entry 0 is then the question and entry 1 the result, which the tests pick by index.
  std::vector<std::pair<std::string, std::string>> DeleteEmptyArchives() {
    Run([](CHeadlessUser& user) {
      user.AnswerNextBox(IDYES);
      user.AnswerNextBox(IDOK);
      user.ChooseMenu(ID_DELETE_EMPTY_ARCHIVES);
      EXPECT_EQ(FileSet, 1);
      EXPECT_EQ(ScoutIndex.Count, 1);  // the active data are open again
      user.AnswerNextBox(IDNO);  // no backup at exit
      user.Close();
    });
    auto boxes = MessageBoxPairs();
    // The backup question comes last, at the close. The check is needed because pop_back on an
    // empty vector is undefined.
    if (!boxes.empty()) boxes.pop_back();  // the backup question
    return boxes;
  }
};

TEST_F(Archives, DeleteEmptyArchivesRemovesOnlyTheArchivesWithoutMembers) {
  StartWithArchives({NOBODY, A_SCOUT, AN_ADULT});
  // Comparing the whole list also proves that no further box appeared. Archive 2 is kept for its
  // scout and archive 3 for its adult alone.
  EXPECT_EQ(DeleteEmptyArchives(),
            (std::vector<std::pair<std::string, std::string>>{
                kQuestion, {"The following archive contained no members and has been removed:\n\nArchive 1\n", "Info"}}));
  EXPECT_FALSE(ArchiveExists(1));
  EXPECT_TRUE(ArchiveExists(2));
  EXPECT_TRUE(ArchiveExists(3));
}

TEST_F(Archives, DeleteEmptyArchivesNamesSeveralInThePlural) {
  StartWithArchives({NOBODY, A_SCOUT, NOBODY});
  EXPECT_EQ(DeleteEmptyArchives()[1],
            (std::pair<std::string, std::string>{
                "The following archives contained no members and have been removed:\n\nArchive 1\nArchive 3\n", "Info"}));
  EXPECT_FALSE(ArchiveExists(1));
  // The archive left over keeps its number; it is not renamed to fill the gap left by archive 1.
  EXPECT_TRUE(ArchiveExists(2));
  EXPECT_FALSE(ArchiveExists(3));
}

TEST_F(Archives, WhenEveryArchiveWasEmptyANewOneIsMadeAtOnce) {
  StartWithArchives({NOBODY, NOBODY});
  // The new archive is announced in a dialog of its own after the result box, so its script must
  // be waiting before the command starts.
  ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
    EXPECT_EQ(box.Text(CSuccess::kTextId), "New Archive successfully created");
    box.Click(IDOK);
  });
  EXPECT_EQ(DeleteEmptyArchives()[1],
            (std::pair<std::string, std::string>{
                "The following archives contained no members and have been removed:\n\nArchive 1\nArchive 2\n\n\nYou "
                "currently have no archive files remaining. Since the system requires at least one set of archive "
                "files, we will now create an archive for you.",
                "Info"}));
  // Both archives were removed, so this is the new one, which takes number 1 again. It must be a
  // valid archive set, be the current archive folder and be named in the configuration file.
  EXPECT_TRUE(CheckVersion(JoinPath(data, "Archive 1"), 2, false, false));
  EXPECT_FALSE(ArchiveExists(2));
  EXPECT_EQ(CString(FileDir[2]), JoinPath(data, "Archive 1"));
  EXPECT_NE(ReadBytes(JoinPath(TestHome(), ConfigFileName)).find("Archive 1"), std::string::npos);
}

TEST_F(Archives, DeleteEmptyArchivesWithoutArchivesOrWhenDeclined) {
  StartWithArchives({});
  EXPECT_EQ(DeleteEmptyArchives()[1],
            (std::pair<std::string, std::string>{"No unused archives were located.", "Info"}));
  // Drops the boxes of the first run before the data set is built anew with one empty archive.
  ClearMessageBoxes();
  StartWithArchives({NOBODY});
  Run([](CHeadlessUser& user) {
    // Declines the question; no result box follows, so the next answer is for the backup question.
    user.AnswerNextBox(IDNO);
    user.ChooseMenu(ID_DELETE_EMPTY_ARCHIVES);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  EXPECT_TRUE(ArchiveExists(1));
}

TEST_F(Archives, OpeningAnArchiveAndReturningChangeTitleItemAndLocation) {
  StartWithArchives({NOBODY, NOBODY, A_SCOUT});
  Run([](CHeadlessUser& user) {
    const CString title = user.Caption();
    // Cancelling the list changes nothing.
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) { list.Click(CGetSelection::IDC_SECOND); });
    user.ChooseMenu(ID_OPEN_ARCHIVE_FILES);
    EXPECT_EQ(FileSet, 1);
    EXPECT_EQ(user.Caption(), title);

    // Two scripts are queued for one command: the list first, then the success message that
    // follows the choice.
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
      EXPECT_EQ(list.Caption(), "Open Archive");
      list.Choose(CGetSelection::IDC_LIST, "Archive 3\t");
      list.Click(IDOK);
    });
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), "Archive 3 successfully loaded");
      box.Click(IDOK);
    });
    user.ChooseMenu(ID_OPEN_ARCHIVE_FILES);
    EXPECT_EQ(FileSet, 2);
    // Order counts from 1. Position 0 means that the name starts with the last name, which differs
    // between the active and the archived scout and so shows whose data are loaded.
    EXPECT_EQ(ScoutIndex.GetName(ScoutIndex.Order[1], false).Find("Archived"), 0);
    EXPECT_EQ(user.Caption(), title + " - Archive 3");
    EXPECT_EQ(user.MenuText(ID_OPEN_ARCHIVE_FILES), CString("&Open Active Troop Data"));
    EXPECT_NE(ReadBytes(JoinPath(TestHome(), ConfigFileName)).find("Archive 3"), std::string::npos);
    // The item's text follows the unit level when the menu is read: level 3 turns Troop into Crew.
    UnitInfo.UnitLevel = 3;
    EXPECT_EQ(user.MenuText(ID_OPEN_ARCHIVE_FILES), CString("&Open Active Crew Data"));

    // Returning needs no list, so the success message is the only dialog expected.
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), "Active files successfully loaded");
      box.Click(IDOK);
    });
    user.ChooseMenu(ID_OPEN_ARCHIVE_FILES);
    EXPECT_EQ(FileSet, 1);
    EXPECT_EQ(ScoutIndex.GetName(ScoutIndex.Order[1], false).Find("Active"), 0);
    EXPECT_EQ(user.Caption(), title);
    EXPECT_EQ(user.MenuText(ID_OPEN_ARCHIVE_FILES), CString("&Open Archive Files..."));
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  // Nothing is left over: all four queued dialogs did appear.
  EXPECT_EQ(PendingDialogScripts(), 0);
}

TEST_F(Archives, AnArchiveThatCannotBeReadIsNamedAndKeptAndTheScanGoesOn) {
  // Archive 1's adult index is cut short: the archive is named and never
  // read, the data stay usable, and archive 2 is judged by its own files.
  StartWithArchives({NOBODY, A_SCOUT}, [this] {
    const CString index = JoinPath(JoinPath(data, "Archive 1"), "AdultIndex" + CString(FileExt[2]));
    // Three bytes replace the whole index. This happens after the set-up has finished with the
    // archive, so the command is the first to meet the damage.
    ASSERT_TRUE(WriteBytes(index, std::string(3, '\0')));
  });
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);  // the damaged archive
    user.AnswerNextBox(IDOK);  // none removed
    user.ChooseMenu(ID_DELETE_EMPTY_ARCHIVES);
    // The damage belongs to the archive alone: the active data must not be marked as damaged,
    // which would block most commands.
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(FileSet, 1);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  const auto boxes = MessageBoxPairs();
  // The question, the damaged archive, the result and the backup question.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1], (std::pair<std::string, std::string>{
                          "The archive in " + JoinPath(data, "Archive 1").str() +
                              " is damaged: its file \"AdultIndex.qv4a\" cannot be used.\n\nThe file has been cut "
                              "short.\n\nIt has not been opened: your data files are as they were.",
                          "Damaged Data File"}));
  EXPECT_EQ(boxes[2], (std::pair<std::string, std::string>{"No unused archives were located.", "Info"}));
  EXPECT_TRUE(ArchiveExists(1));
  EXPECT_TRUE(ArchiveExists(2));  // its scout was judged by its own files
}

}  // namespace
