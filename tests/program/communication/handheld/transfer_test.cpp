// The transfer dialog's runs: the conduit switched around a Palm run, the
// Pocket PC's instruction file and sync program, the checks before anything
// is written, and the runs that follow a sync.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "library/foundation/success_dlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/communication/handheld/handheld_sync_dlg.h"
#include "program/communication/handheld/handheld_transfer_dlg.h"
#include "tests/program/communication/handheld/handheld_fixture.h"
#include "tests/support/test_support.h"

namespace {

using T = CHikoraTransferDlg;

const std::string kUpdateLists =
    "Update Advancement Requirements: If this is your first time downloading your data to Hikora in Quorvane 2008, "
    "you should now synchronize your data to ensure that the new advancement requirements lists have been updated.";
// An array and not a pointer, so that sizeof gives the length of this opening; only that much of
// the warning is compared.
const char kSyncWarningStart[] = "Synchronizing Data Files: Synchronizing data files is a very complicated procedure.";

// These take the place of the step that reads the handheld's data back in a sync. The result says
// whether advancement changed, which decides whether a download is offered.
bool ChangesMerged(bool) { return true; }
bool NothingMerged(bool) { return false; }

// Installs NothingMerged before each test and puts the earlier read-back function back afterwards,
// so a sync ends without a download offer unless the test installs ChangesMerged.
class HandheldTransfer : public HandheldTest {
 protected:
  void SetUp() override {
    HandheldTest::SetUp();
    saved_ = SetHandheldReadBack(NothingMerged);
  }
  void TearDown() override {
    SetHandheldReadBack(saved_);
    HandheldTest::TearDown();
  }

  // An outside program of the handheld folder: a shell script.
  static void MakeProgram(const char* name, const std::string& script) {
    // A test may make two programs, so this has to succeed for a folder that already exists.
    ASSERT_TRUE(CreateFolder(HandheldFolder()));
    const CString path = Handheld(name);
    ASSERT_TRUE(WriteBytes(path, "#!/bin/sh\n" + script));
    ASSERT_EQ(chmod(path, 0700), 0);
  }

  // Must be called before the click that opens the dialog, as the check runs while that click is
  // still being handled. The lambda keeps only the pointer and runs after this function has
  // returned, so pass string literals.
  static void ExpectSuccess(const char* text) {
    ExpectDialog(CSuccess::IDD, [text](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), text);
      EXPECT_EQ(box.Caption(), "Info");
      box.Click(IDOK);
    });
  }

  // Gives each recorded start as one line: program name without its folder, arguments in brackets,
  // then "hidden" and the start folder where they apply. An expected line without " in " thus also
  // states that no start folder was set.
  static std::vector<std::string> Launches() {
    std::vector<std::string> lines;
    for (const ProgramLaunch& launch : RecordedProgramStarts()) {
      std::string line = PathName(launch.program).str();
      for (const CString& arg : launch.args) line += " [" + arg.str() + "]";
      if (launch.hidden) line += " hidden";
      if (!launch.folder.IsEmpty()) line += " in " + launch.folder.str();
      lines.push_back(line);
    }
    return lines;
  }

  HandheldReadBack saved_ = nullptr;
};

// One switch around a run makes four launches, with a restart after each change. The launch counts
// of 8 and 12 in the tests are multiples of these four.
const std::vector<std::string> kConduitAround = {"ucconfigcmd [/ENABLE] [Quorvane Hikora] hidden",
                                                 "ucconfigcmd [/HSRESTART] hidden",
                                                 "ucconfigcmd [/DISABLE] [Quorvane Hikora] hidden",
                                                 "ucconfigcmd [/HSRESTART] hidden"};

TEST_F(HandheldTransfer, APalmDownloadRunsInsideTheConduitSwitchAndAsksOnceForTheNewLists) {
  MakeProgram("ucconfigcmd", "");
  RunDialog([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(T::IDC_DAYS), "30");
    EXPECT_EQ(user.Checked(T::IDC_PALM), BST_CHECKED);
    EXPECT_FALSE(user.IsEnabled(T::IDC_LOCATION));
    EXPECT_EQ(user.Text(T::IDC_LOCATION), "\\Program Files\\QV-Hikora");
    // Dialogs and box answers are arranged before the click, because the click returns only when
    // the whole run is over.
    ExpectPalmWait();
    user.AnswerNextBox(IDCANCEL);
    user.Click(T::IDC_DOWNLOAD);
    EXPECT_EQ(Launches(), kConduitAround);
    // The lists are pending no more: the next download asks nothing.
    ExpectPalmWait();
    user.Click(T::IDC_DOWNLOAD);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kUpdateLists});
  EXPECT_EQ(Launches().size(), 8u);
  EXPECT_TRUE(FileExists(HandheldDatabasePath()));
  EXPECT_FALSE(FileExists(Handheld("SyncInfo.txt")));
  EXPECT_TRUE(FolderExists(Handheld("In")));
  EXPECT_TRUE(FolderExists(Handheld("Out")));
  // The cleared flag went to the program folder's preferences at once.
  CPreferences stored;
  // Read from disk into a separate object, so the check does not depend on the Preferences held in
  // memory.
  ASSERT_TRUE(stored.Read(FileDir[0]));
  EXPECT_EQ(stored.HandheldListsPending, 0);
}

TEST_F(HandheldTransfer, DaysOutsideTheirRangeStopTheRunBeforeAnythingIsWritten) {
  Preferences.HandheldListsPending = 0;
  // The values just outside both ends of the range, 30 to 365.
  for (const char* days : {"29", "366"}) {
    SCOPED_TRACE(days);
    ClearMessageBoxes();
    RunDialog([days](CHeadlessUser& user) {
      user.Type(T::IDC_DAYS, days);
      user.AnswerNextBox(IDOK);
      user.Click(T::IDC_DOWNLOAD);
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Days must be between 30 and 365"});
    EXPECT_FALSE(FileExists(HandheldDatabasePath()));
  }
  // Close kept what was typed last, as the settings are kept.
  EXPECT_EQ(Preferences.HandheldDays, 366);
}

TEST_F(HandheldTransfer, APocketPCRunWritesItsInstructionsAndWaitsForTheSyncProgramToTakeThem) {
  if (access("/bin/sh", X_OK) != 0) GTEST_SKIP() << "no /bin/sh for the stand-in sync program";
  Preferences.HandheldListsPending = 0;
  // Leaves a file behind if it is ever started, which the end of the test uses to show that a
  // Pocket PC run does not touch the conduit.
  MakeProgram("ucconfigcmd", "touch conduit-started\n");
  // The copy keeps the instructions for the check below, and removing the original tells the
  // waiting dialog that they were taken. Because of the && it is removed only after a good copy.
  MakeProgram("syncppc", "cp SyncInfo.txt seen.txt && rm SyncInfo.txt\n");
  // The scripts have to run here and not just be noted, since seen.txt comes from syncppc itself.
  RecordProgramStarts(false);
  RunDialog([](CHeadlessUser& user) {
    user.Click(T::IDC_POCKET_PC);
    EXPECT_TRUE(user.IsEnabled(T::IDC_LOCATION));
    // Spaces in front and a doubled backslash at the end: the instruction file must get the
    // location trimmed and with a single closing backslash, while the preferences keep it as
    // typed.
    user.Type(T::IDC_LOCATION, "  \\Storage Card\\QV-Hikora\\\\");
    ExpectDialog(CHikoraSyncDlg::IDD, [](CHeadlessUser& wait) {
      EXPECT_EQ(wait.Text(CHikoraSyncDlg::IDC_WAIT_TEXT),
                "\nExecuting Quorvane Sync. Please wait for synchronization to finish.");
      EXPECT_FALSE(wait.IsVisible(IDOK));
      EXPECT_FALSE(wait.IsVisible(CHikoraSyncDlg::IDC_TRADEMARK));
      // Polls for at most 400 times 25 ms, or 10 seconds, so a script that never runs fails the
      // test instead of hanging it.
      for (int i = 0; i < 400 && FileExists(Handheld("SyncInfo.txt")); ++i) usleep(25000);
      // The file is gone, but the dialog notices only when its time moves on, which Wait does
      // next.
      ASSERT_FALSE(wait.Ended());
      wait.Wait(1000);
      EXPECT_TRUE(wait.Ended());
    });
    ExpectSuccess("Download complete");
    user.Click(T::IDC_DOWNLOAD);
  });
  const std::string folder = HandheldFolder().str();
  EXPECT_EQ(ReadBytes(Handheld("seen.txt")),
            folder + "/In/\r\n" + folder + "/Out/\r\n\\Storage Card\\QV-Hikora\\");
  EXPECT_TRUE(FileExists(HandheldDatabasePath()));
  // No conduit for a Pocket PC; the location went to the preferences.
  EXPECT_FALSE(FileExists(Handheld("conduit-started")));
  EXPECT_EQ(Preferences.HandheldType, 1);
  EXPECT_STREQ(Preferences.HandheldLocation, "  \\Storage Card\\QV-Hikora\\\\");
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(HandheldTransfer, APocketPCRunWithoutItsSyncProgramOrLocationStops) {
  Preferences.HandheldListsPending = 0;
  Preferences.HandheldType = 1;
  RunDialog([](CHeadlessUser& user) {
    // Spaces alone count as no location, and the run stops before the database is written.
    user.Type(T::IDC_LOCATION, "   ");
    user.AnswerNextBox(IDOK);
    user.Click(T::IDC_DOWNLOAD);
    EXPECT_FALSE(FileExists(HandheldDatabasePath()));
    // With a location the file and the database are written; the missing
    // sync program ends the wait at once, and nothing follows.
    user.Type(T::IDC_LOCATION, "\\My Documents");
    user.AnswerNextBox(IDOK);
    user.Click(T::IDC_DOWNLOAD);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: QV-Hikora Location required",
                                                         "Info: Unable to begin Pocket PC sync."}));
  EXPECT_TRUE(FileExists(HandheldDatabasePath()));
  EXPECT_TRUE(FileExists(Handheld("SyncInfo.txt")));
  EXPECT_TRUE(RecordedProgramStarts().empty());
}

TEST_F(HandheldTransfer, CreateNewDatabaseAsksFirstAndFillsOnlyTheDefinitions) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  MakeProgram("ucconfigcmd", "");
  // With a scout in the unit, the empty Scouts table below shows that the erase leaves the unit's
  // data out and not that there was none.
  ScoutIndex.Add("Adams", "Ben", "", "", false, 0);
  RunDialog([](CHeadlessUser& user) {
    user.AnswerNextBox(IDNO);
    user.Click(T::IDC_ERASE);
    EXPECT_TRUE(RecordedProgramStarts().empty());
    user.AnswerNextBox(IDYES);
    ExpectPalmWait();
    ExpectSuccess("Handheld data successfully removed");
    user.Click(T::IDC_ERASE);
  });
  const std::string question =
      "Erase Handheld Database: Are you sure you wish to remove all of the unit data from your handheld?";
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{question, question}));
  // The second button, No, is the default, so pressing Enter by mistake erases nothing.
  EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
  EXPECT_EQ(Launches(), kConduitAround);
  EXPECT_EQ(Count("Definition"), "28\n");
  for (const char* table : {"MBlist", "Scouts", "Parents", "Advancement", "Adults", "MBC", "Activities"})
    EXPECT_EQ(Count(table), "0\n") << table;
  // Still pending: an erase never asks about the lists.
  EXPECT_EQ(Preferences.HandheldListsPending, 1);
}

TEST_F(HandheldTransfer, ASyncWhoseReadBackChangedAdvancementOffersTheDownloadInsideIt) {
  MakeProgram("ucconfigcmd", "");
  SetHandheldReadBack(ChangesMerged);
  RunDialog([](CHeadlessUser& user) {
    // Answers are used in the order they are queued, so these calls must follow the run: warning,
    // wait, offer, the inner download's wait, lists.
    user.AnswerNextBox(IDYES);  // the warning
    ExpectPalmWait();
    user.AnswerNextBox(IDYES);  // the download offer
    ExpectPalmWait();
    user.AnswerNextBox(IDCANCEL);  // the lists, asked by the inner download
    user.Click(T::IDC_SYNC);
  });
  const std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].substr(0, sizeof kSyncWarningStart - 1), kSyncWarningStart);
  EXPECT_EQ(boxes[1].substr(0, 61), "Download Handheld: Quorvane has finished loading the new data");
  EXPECT_EQ(boxes[2], kUpdateLists);
  // The inner download runs under the outer switch.
  EXPECT_EQ(Launches(), kConduitAround);
}

TEST_F(HandheldTransfer, ASyncEndsEarlyWhenWarnedOffCancelledOrWhenNothingChanged) {
  MakeProgram("ucconfigcmd", "");
  Preferences.HandheldListsPending = 0;
  SetHandheldReadBack(NothingMerged);
  RunDialog([](CHeadlessUser& user) {
    user.AnswerNextBox(IDNO);
    user.Click(T::IDC_SYNC);
    EXPECT_FALSE(FileExists(HandheldDatabasePath()));
    user.AnswerNextBox(IDYES);
    // The wait is cancelled only after the database was written, so the file exists although the
    // sync goes no further.
    ExpectPalmWait(IDCANCEL);
    user.Click(T::IDC_SYNC);
    EXPECT_TRUE(FileExists(HandheldDatabasePath()));
    user.AnswerNextBox(IDYES);
    ExpectPalmWait();
    user.Click(T::IDC_SYNC);
  });
  // No offer without changed advancement.
  EXPECT_EQ(MessageBoxLines().size(), 3u);
  // Three syncs of four launches each: the conduit is switched on and off again even for the one
  // refused at the warning and the one cancelled during the wait.
  EXPECT_EQ(Launches().size(), 12u);
}

// The Sync of the lists' question switches the conduit itself, inside the
// run that asked.
TEST_F(HandheldTransfer, TheListsQuestionAnsweredOKRunsASync) {
  MakeProgram("ucconfigcmd", "");
  SetHandheldReadBack(NothingMerged);
  RunDialog([](CHeadlessUser& user) {
    ExpectPalmWait();
    user.AnswerNextBox(IDOK);   // the lists
    user.AnswerNextBox(IDYES);  // the sync's warning
    ExpectPalmWait();
    user.Click(T::IDC_DOWNLOAD);
  });
  EXPECT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_EQ(Launches().size(), 8u);
  // The third launch is a second enable before any disable, so the sync's switch lies within the
  // download's. That makes eight launches, where a download offered by a sync adds none.
  EXPECT_EQ(Launches()[2], "ucconfigcmd [/ENABLE] [Quorvane Hikora] hidden");
}

}  // namespace
