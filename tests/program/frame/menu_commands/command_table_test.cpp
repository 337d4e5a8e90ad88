// The menu commands' table: the data state and the user decide whether a
// command opens its dialog or which boxes refuse it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "library/foundation/globals.h"
#include "library/foundation/selection_dialog.h"
#include "library/reporting/scroll_dialog.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "program/activities/fundraiser_dlg.h"
#include "program/administration/backup_database_dlg.h"
#include "program/administration/repair_database_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/data_access_password_dlg.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

namespace {

enum State { ACTIVE, ARCHIVE, DAMAGED };
enum User { CHIEF = 0, SATELLITE = 1 };  // the administrator; a password holding only advancement

const std::string kArchived = "Info: This option not available when working with Archived data.";
const std::string kAdminOnly = "Info: This option may only be performed by the database administrator.";
const std::string kFatal =
    "Fatal Error: A problem has occurred that is preventing you from working with these data files. Would you like "
    "to exit the program at this time?";
const std::string kRestoreOnly =
    "Database Error: You will only have access to the 'File/Restore' and 'File/Repair' menu items until this "
    "problem is resolved.";
const std::string kTransferArchived =
    "Info: This option not available when working with Archived data. Scouts/adults must be retrieved back into the "
    "active unit before they can be transferred. After transferring, you should re-archive these members.";

struct CASE {
  UINT command;
  State state;
  User user;
  UINT dialog;  // the dialog opened, 0 for none
  std::vector<std::string> boxes;
};

class MenuCommandTable : public ProgramTest {
protected:
  static void Enter(State state, User user) {
    DataFilesDamaged = state == DAMAGED;
    FileSet = state == ARCHIVE ? 2 : 1;
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[user], sizeof Preferences.DataAccessPassword);
  }
};

TEST_F(MenuCommandTable, StateAndRightsDecideBetweenDialogAndRefusal) {
  const CASE cases[] = {
      // Commands whose dialogs exist.
      {32882, ACTIVE, CHIEF, 241, {}},          // Promote To Next School Grade
      {32882, ARCHIVE, CHIEF, 0, {kArchived}},  // not in an archive
      {32882, ACTIVE, SATELLITE, 241, {}},      // any user
      {32788, ARCHIVE, SATELLITE, 148, {}},     // Adult Management also in an archive
      {32788, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      {32980, ACTIVE, SATELLITE, 180, {}},  // Define Activity Levels
      {32785, ACTIVE, SATELLITE, 147, {}},  // Define Activity Types
      {32785, ARCHIVE, CHIEF, 0, {kArchived}},
      {32784, ACTIVE, SATELLITE, 145, {}},  // Set Prior Totals
      {32784, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      {32791, ACTIVE, SATELLITE, 346, {}},  // Define Adult Training
      {32791, ARCHIVE, CHIEF, 0, {kArchived}},
      {32898, ARCHIVE, SATELLITE, 152, {}},  // Group Credit also in an archive
      {32899, ACTIVE, CHIEF, 152, {}},
      {32807, ACTIVE, SATELLITE, 152, {}},
      {32804, ARCHIVE, SATELLITE, 153, {}},  // Group Credit Early Rank Requirements
      {32805, ACTIVE, SATELLITE, 154, {}},   // Group Credit Merit Badges
      {33001, ACTIVE, SATELLITE, 353, {}},   // Group Credit Varsity Requirements
      {33002, ARCHIVE, CHIEF, 3416, {}},     // Group Credit Venturing Requirements
      {33003, ACTIVE, CHIEF, 3408, {}},      // Group Credit Sea Scout Requirements
      {32808, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      {32887, ARCHIVE, CHIEF, 0, {kArchived}},
      {32985, ACTIVE, SATELLITE, 209, {}},  // Group Members
      {32800, ACTIVE, SATELLITE, 206, {}},  // Fundraiser Sales and Payments
      {32800, ARCHIVE, CHIEF, 0, {kArchived}},
      {32799, ARCHIVE, CHIEF, 0, {kArchived}},  // Create/Edit Fundraisers
      {32985, ARCHIVE, CHIEF, 0, {kArchived}},
      {33025, DAMAGED, SATELLITE, CDataAccessPasswordDlg::IDD, {}},  // no guard at all
      {32900, ACTIVE, SATELLITE, 177, {}},  // Database Management/Passwords: any user while the password is the first one
      {32900, ARCHIVE, CHIEF, 0, {kArchived}},
      {32900, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      // Repair Database: the administrator's, outside archives, also with damaged data.
      {32782, ACTIVE, SATELLITE, 0, {kAdminOnly}},
      {32782, ARCHIVE, CHIEF, 0, {kArchived}},
      // Backup and Restore run with damaged data; every other command is refused.
      {32773, DAMAGED, SATELLITE, CBackupDatabaseDlg::IDD, {}},
      {32776, DAMAGED, SATELLITE, CRestoreDatabaseDlg::IDD, {}},
      {32880, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      {32984, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      // Administrator only.
      {32984, ACTIVE, SATELLITE, 0, {kAdminOnly}},  // Delete Empty Archives
      {32780, ACTIVE, SATELLITE, 0, {kAdminOnly}},  // Create New Archive
      {32945, ACTIVE, SATELLITE, 0, {kAdminOnly}},  // Receive Scouts
      {32779, ACTIVE, SATELLITE, 0, {kAdminOnly}},  // Import From Tallybook
      {32778, ARCHIVE, SATELLITE, 0, {kAdminOnly}},  // ASCII import runs in an archive, for the administrator
      // Transfers answer an archive with their own message, before any guard.
      {32946, ARCHIVE, SATELLITE, 0, {kTransferArchived}},
      {32948, ARCHIVE, CHIEF, 0, {kTransferArchived}},
      {32946, ACTIVE, SATELLITE, 0, {kAdminOnly}},
      {32946, ACTIVE, CHIEF, 348, {}},  // Transfer Scouts To Another Unit
      {32948, ACTIVE, CHIEF, 348, {}},
      {32781, ACTIVE, SATELLITE, 191, {}},  // Create Tallybook Import Files, for any user
      {32781, ARCHIVE, CHIEF, 0, {kArchived}},
      {32779, ACTIVE, CHIEF, 217, {}},  // Import From Tallybook
      {32779, ARCHIVE, CHIEF, 0, {kArchived}},
      {33029, ACTIVE, SATELLITE, 16023, {}},  // Export VEXA asks for its folder
      {33029, ARCHIVE, CHIEF, 0, {kArchived}},
      {32783, ARCHIVE, CHIEF, 0, {kArchived}},
      {32783, ACTIVE, SATELLITE, 144, {}},  // Activity Management
      {33004, ARCHIVE, SATELLITE, 3379, {}},  // Group Credit Duty To God Requirements
      {32931, ARCHIVE, SATELLITE, 341, {}},   // Send Email Message
      {32931, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      {32937, ARCHIVE, CHIEF, 0, {kArchived}},  // Email Database
      {32937, ACTIVE, SATELLITE, 188, {}},
      {32975, ARCHIVE, CHIEF, 0, {kArchived}},  // Quorvane Sembrix
      {32975, ACTIVE, SATELLITE, 184, {}},
      {32777, ARCHIVE, SATELLITE, 193, {}},  // Export ASCII Delimited, also from an archive
      {32777, DAMAGED, CHIEF, 0, {kFatal, kRestoreOnly}},
      {32978, ACTIVE, SATELLITE, 190, {}},  // Export WOLK Unit Information
      {32978, ARCHIVE, CHIEF, 0, {kArchived}},
      {32979, ACTIVE, SATELLITE, 364, {}},  // Export WOLK MB Counselors
      {32986, ACTIVE, SATELLITE, 0, {kAdminOnly}},  // Import Counselors From WOLK
      {32986, ARCHIVE, CHIEF, 0, {kArchived}},
      {32968, ARCHIVE, SATELLITE, 0, {kArchived}},  // Transfer Data to QV-Hikora
  };
  StartWithEmptyDataSet([] {
    DBAccess.SetPassword(CHIEF, DefaultAdministratorPassword());
    DBAccess.SetPassword(SATELLITE, "satellite");
    DBAccess.Rights[ACCESS_ADVANCEMENT - 1][SATELLITE] = 1;
    DBAccess.Write();  // as saved: Database Management/Passwords reads it again when closed
  });
  Run([&](CHeadlessUser& user) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(testing::Message() << c.command << " state " << c.state << " user " << c.user);
      Enter(c.state, c.user);
      ClearMessageBoxes();
      for (const std::string& box : c.boxes) QueueMessageBoxAnswer(box == kFatal ? IDNO : IDOK);
      UINT opened = 0;
      if (c.dialog)
        ExpectDialog(c.dialog, [&opened, &c](CHeadlessUser& inner) {
          opened = c.dialog;
          inner.Click(IDCANCEL);
        });
      user.ChooseMenu(c.command);
      EXPECT_EQ(opened, c.dialog);
      EXPECT_EQ(MessageBoxLines(), c.boxes);
      EXPECT_EQ(PendingDialogScripts(), 0);
    }
    Enter(ACTIVE, CHIEF);
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  });
}

// Repair Database opens with damaged data too, and the data are opened again
// whichever way its dialog ends: cancelled, or after a repair.
TEST_F(MenuCommandTable, RepairDatabaseReopensTheDataAfterItsDialog) {
  StartWithEmptyDataSet([] { DBAccess.SetPassword(CHIEF, DefaultAdministratorPassword()); });
  Run([](CHeadlessUser& user) {
    Enter(DAMAGED, CHIEF);
    ExpectDialog(CRepairDatabaseDlg::IDD, [](CHeadlessUser& dialog) { dialog.Click(IDCANCEL); });
    // The reopened set is checked as a started one is: it lacks its member
    // files, so the user is told and the data stay for restore and repair.
    ClearMessageBoxes();
    for (int answer : {IDOK, IDNO, IDOK, IDOK, IDNO, IDOK}) QueueMessageBoxAnswer(answer);
    user.ChooseMenu(32782);
    EXPECT_TRUE(DataFilesDamaged);
    ASSERT_GE(MessageBoxPairs().size(), 3u);
    EXPECT_EQ(MessageBoxPairs()[MessageBoxPairs().size() - 3].second, "Damaged Data File");
    // The set holds no member files: they are made, and the summary shown.
    Enter(ACTIVE, CHIEF);
    ExpectDialog(CRepairDatabaseDlg::IDD, [](CHeadlessUser& dialog) {
      dialog.AnswerNextBox(IDOK);
      dialog.Click(IDOK);
    });
    ExpectDialog(CScrollDialog::IDD, [](CHeadlessUser& viewer) { viewer.Click(CScrollDialog::IDC_CLOSE); });
    ExpectLoadingWindow();
    ClearMessageBoxes();
    user.ChooseMenu(32782);
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Database Damaged");
    EXPECT_TRUE(FileExists(JoinPath(FileDir[1], "ScoutData.qv4")));
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

// Create/Edit Fundraisers shows its pricing note, then the list of
// fundraisers, and the chosen one opens in its dialog.
TEST_F(MenuCommandTable, CreateEditFundraisersShowsItsNoteThenTheChoice) {
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) {
    bool noted = false, edited = false;
    ExpectDialog(CFYI::IDD, [&noted](CHeadlessUser& note) {
      noted = true;
      note.Click(IDCANCEL);
    });
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
      list.ChooseIndex(CGetSelection::IDC_LIST, 0);
      list.Click(IDOK);
    });
    ExpectDialog(CFundraiserDlg::IDD, [&edited](CHeadlessUser& dialog) {
      edited = dialog.Text(2097) == "Popcorn";
      dialog.Click(IDCANCEL);
    });
    user.ChooseMenu(32799);
    EXPECT_TRUE(noted);
    EXPECT_TRUE(edited);
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

// Transfer Data to QV-Hikora shows its note, then the transfer dialog.
TEST_F(MenuCommandTable, TransferDataToQVHikoraShowsItsNoteThenTheDialog) {
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) {
    std::vector<UINT> opened;
    ExpectDialog(CFYI::IDD, [&opened](CHeadlessUser& note) {
      opened.push_back(CFYI::IDD);
      note.Click(IDCANCEL);
    });
    ExpectDialog(344, [&opened](CHeadlessUser& dialog) {
      opened.push_back(344);
      dialog.Click(IDCANCEL);
    });
    user.ChooseMenu(32968);
    EXPECT_EQ(opened, (std::vector<UINT>{CFYI::IDD, 344}));
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

// Delete Activities shows its note first (Cancel ends the command); Generate
// Schedule opens at once.
TEST_F(MenuCommandTable, DeleteActivitiesAsksItsNoteAndGenerateScheduleOpens) {
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) {
    std::vector<UINT> opened;
    const auto note = [&opened](int answer) {
      ExpectDialog(CFYI::IDD, [&opened, answer](CHeadlessUser& box) {
        opened.push_back(CFYI::IDD);
        box.Click(answer);
      });
    };
    const auto dialog = [&opened](UINT id) {
      ExpectDialog(id, [&opened, id](CHeadlessUser& inner) {
        opened.push_back(id);
        inner.Click(IDCANCEL);
      });
    };
    note(IDCANCEL);
    user.ChooseMenu(32786);
    note(IDOK);
    dialog(143);
    user.ChooseMenu(32786);
    dialog(146);
    user.ChooseMenu(32787);
    EXPECT_EQ(opened, (std::vector<UINT>{CFYI::IDD, CFYI::IDD, 143, 146}));
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

// Import Counselors From WOLK shows the importing note first (Cancel ends
// the command), then its dialog.
TEST_F(MenuCommandTable, TheWOLKImportShowsTheImportingNoteFirst) {
  StartWithEmptyDataSet([] { DBAccess.SetPassword(CHIEF, DefaultAdministratorPassword()); });
  Run([](CHeadlessUser& user) {
    Enter(ACTIVE, CHIEF);
    std::vector<UINT> opened;
    for (int answer : {IDCANCEL, IDOK})
      ExpectDialog(CFYI::IDD, [&opened, answer](CHeadlessUser& note) {
        opened.push_back(CFYI::IDD);
        note.Click(answer);
      });
    user.ChooseMenu(32986);
    ExpectDialog(214, [&opened](CHeadlessUser& dialog) {
      opened.push_back(214);
      dialog.Click(IDCANCEL);
    });
    user.ChooseMenu(32986);
    EXPECT_EQ(opened, (std::vector<UINT>{CFYI::IDD, CFYI::IDD, 214}));
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

TEST_F(MenuCommandTable, NotepadMakesTheNotesFileOnceAndKeepsItsText) {
  const CString notes = JoinPath(TestHome(), "notes.txt");
  std::remove(notes);
  StartWithEmptyDataSet();
  RecordedShellOpens().clear();
  Run([&](CHeadlessUser& user) {
    DataFilesDamaged = true;  // runs whatever the state
    user.ChooseMenu(32774);
    EXPECT_EQ(ReadBytes(notes), "");
    WriteBytes(notes, "Bring the canoes back by Friday.\r\n");
    user.ChooseMenu(32774);
    EXPECT_EQ(ReadBytes(notes), "Bring the canoes back by Friday.\r\n");
    DataFilesDamaged = false;
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  ASSERT_EQ(RecordedShellOpens().size(), 2u);
  EXPECT_EQ(RecordedShellOpens()[0], notes);
}

// Without a program for the notes, the FAQ or a manual the user is told so,
// with the place of the file or address, instead of nothing happening.
TEST_F(MenuCommandTable, FilesNoProgramOpensAreToldWithTheirPlace) {
  StartWithEmptyDataSet();
  SetShellOpenHandler([](const CString&, const CString&, const ShellOpenFailed&) { return false; });
  Run([&](CHeadlessUser& user) {
    for (UINT id : {32774u, 32967u, 32965u}) {
      user.AnswerNextBox(IDOK);
      user.ChooseMenu(id);
    }
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  SetShellOpenHandler(nullptr);
  const std::vector<std::string> lines = MessageBoxLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Info: No program to open text files was found on this computer.\n\n" +
                          std::string(JoinPath(TestHome(), "notes.txt")));
  EXPECT_EQ(lines[1].rfind("Info: No program to open web pages was found on this computer.\n\nhttp", 0), 0u)
      << lines[1];
  // The manual is looked for in two places: both are named.
  EXPECT_EQ(lines[2], "Info: manual.pdf was not found in either place the program looks for it:\n\n" +
                          std::string(JoinPath(TestHome(), "manual.pdf")) + "\n" +
                          std::string(JoinPath(ExecutableFolder(), "manual.pdf")));
}

TEST_F(MenuCommandTable, TheChurchImportLeavesTheMenuOfOtherUnitsForTheRun) {
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.MenuText(32973), CString());
    EXPECT_EQ(user.MenuText(32779), CString("From Tallybook..."));
    UnitInfo.LDSUnit = 1;
    EXPECT_EQ(user.MenuText(32973), CString());
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

}  // namespace
