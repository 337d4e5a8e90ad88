// The whole run from the main dialog with stand-in edition steps: which box
// ends it, the status file, whether the instructions open and whether the
// archives are offered.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_dlg.h"
#include "converter/app/new_data_switch.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_LOCATION = 1008;

enum class Active { skip, ok, failedArea, stopped };
enum class Archive { notShown, skip, ok, stopped };

struct RunCase {
  const char* name;
  Active active;
  Archive archive;
  Strings boxes;
  std::string status;
  bool instructionsOpened;
};

class ConversionRunTest : public ConversionTest {
 protected:
  void Run(const RunCase& c) {
    WriteUnit(source_.GetString());
    WriteUnit((source_ + "/Archive 1").GetString(), ".qv3a", 'R');
    WriteBytes(JoinPath(FileDir[0], "convert.txt"), "After the conversion...\r\n");
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      if (c.active == Active::skip) return user.Click(IDCANCEL);
      user.Type(IDC_LOCATION, source_);
      ConversionSteps().from2005 = Step(c.active == Active::ok, c.active == Active::stopped ? -1 : 0);
      user.Click(IDOK);
      // A failed run leaves the dialog open; the user then skips.
      if (c.active != Active::ok) user.Click(IDCANCEL);
    });
    if (c.archive != Archive::notShown) {
      ExpectDialog(130, [&](CHeadlessUser& user) {
        if (c.archive == Archive::skip) return user.Click(IDCANCEL);
        user.Type(IDC_LOCATION, source_ + "/Archive 1");
        ConversionSteps().from2005 = Step(c.archive == Archive::ok, c.archive == Archive::stopped ? -1 : 0);
        user.Click(IDOK);
        if (c.archive == Archive::stopped) user.Click(IDCANCEL);
      });
    }
    // OK to every box, No to a further archive.
    for (const std::string& box : c.boxes) QueueMessageBoxAnswer(box.rfind("Convert Additional", 0) == 0 ? IDNO : IDOK);
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }

  // OK of the main dialog refused with one box: the dialog stays, and the
  // user cancels.
  static void RunRefused() {
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) {
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    QueueMessageBoxAnswer(IDOK);
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }
};

// How a Quorvane started while the converter runs (a process of its own,
// holding nothing of this one's) ended: refused by name, or opened its data,
// after the start's clean-up of the program folder, with or without the work
// folders.
enum QuorvaneEnd {
  kOpenedBesideTheRun = 0,
  kOpenedAndCleaned = 1,
  kRefusedForTheConversion = 43,
  kRefusedOtherwise = 44
};

int StartQuorvaneDuringRun(const CString& data) {
  const pid_t pid = fork();
  if (pid == 0) {
    CloseInstanceMarkers();
    ClearMessageBoxes();
    SetExitProgramHandler([] {
      const auto boxes = MessageBoxPairs();
      _exit(boxes.size() == 1 && boxes[0].second == "Data Files In Use" &&
                    boxes[0].first.find("are being converted by ConvertQV") != std::string::npos
                ? kRefusedForTheConversion
                : kRefusedOtherwise);
    });
    QueueMessageBoxAnswer(IDOK);
    if (!ClaimDataFolder(data)) _exit(kRefusedOtherwise);
    const bool cleaned = ClaimWorkFolders();
    EraseTempFolder();
    EraseTempDecryptFolder();
    _exit(cleaned ? kOpenedAndCleaned : kOpenedBesideTheRun);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A running Quorvane (a process of its own) holding its data folder and the
// program folder's work folders; -1 when it could not take them.
pid_t StartRunningQuorvane(const CString& data) {
  // Taken by this process's own erasing of the work folders.
  ReleaseWorkFolders();
  return StartClaimHolder([data] { return ClaimDataFolder(data) && ClaimWorkFolders(); });
}

// A run into a folder that a running Quorvane holds is refused by name before
// anything is asked or read there: the active data and the archive below them
// stay byte for byte, and the dialog stays for another try. Once Quorvane
// ended (killed, its lock file left), the run goes through and gives the
// folder up at its end; the next start's check finds both sets sound.
TEST_F(ConversionRunTest, ARunIntoAFolderQuorvaneHoldsIsRefusedByName) {
  ConvertEarlierUnit();
  ConvertEarlierUnit(2, ArchiveFolder(1));
  const pid_t quorvane = StartRunningQuorvane(NewDataFolder);
  ASSERT_GT(quorvane, 0);
  const auto before = Snapshot(NewDataFolder);
  RunRefused();
  EXPECT_EQ(Boxes(), Strings{"Data Files In Use: The data files at " + NewDataFolder.str() +
                             " are in use by Quorvane, on this computer or on another one that shares the folder."});
  EXPECT_NE(MessageBoxPairs()[0].first.find("\n\nClose Quorvane first, then run the conversion again."),
            std::string::npos);
  EXPECT_EQ(Snapshot(NewDataFolder), before);
  EXPECT_EQ(Status(), "none");
  EndClaimHolder(quorvane);

  WriteUnit(source_.GetString());
  ConversionSteps().from2005 = saved_.from2005;
  ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDialog(129, [&](CHeadlessUser& user) {
    user.Type(IDC_LOCATION, source_);
    user.Click(IDOK);
  });
  ExpectDialog(130, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  for (UINT answer : {IDYES, IDOK, IDOK}) QueueMessageBoxAnswer(answer);  // overwrite, complete, outcome
  RecordedMessageBoxes().clear();
  {
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }
  EXPECT_EQ(Status(), "0");
  ExpectSoundAtStart(NewDataFolder, 1);
  ExpectSoundAtStart(ArchiveFolder(1), 2);
  EXPECT_EQ(StartQuorvaneDuringRun(NewDataFolder), kOpenedAndCleaned);
}

// A Quorvane on data of its own holds the program folder's work folders: a
// run would share them, so it is refused by name, and gives the new data
// folder back at once.
TEST_F(ConversionRunTest, ARunWhileQuorvaneUsesTheWorkFoldersIsRefusedByName) {
  ConvertEarlierUnit();
  const pid_t quorvane = StartRunningQuorvane(MakeTempFolder("other-data"));
  ASSERT_GT(quorvane, 0);
  const auto before = Snapshot(NewDataFolder);
  RunRefused();
  EXPECT_EQ(Boxes(), Strings{"Work Folders In Use: The work folders in " + std::string(FileDir[0]) +
                             " are in use by Quorvane or by another run of ConvertQV."});
  EXPECT_EQ(Snapshot(NewDataFolder), before);
  EXPECT_EQ(StartQuorvaneDuringRun(NewDataFolder), kOpenedBesideTheRun);
  EndClaimHolder(quorvane);
}

// Quorvane started while a run converts, at two moments (while the 2005 step
// writes in the work folder, and while the archive dialog waits after the
// active data went in): on the same data it is refused by name; on data of
// its own it opens but leaves the work folders alone. The run goes through
// whole.
TEST_F(ConversionRunTest, AQuorvaneStartedDuringARunNeitherGetsInNorErasesItsWork) {
  WriteUnit(source_.GetString());
  const CString otherData = MakeTempFolder("other-data");
  std::vector<int> ends;
  const auto startBoth = [&] {
    ends.push_back(StartQuorvaneDuringRun(NewDataFolder));
    ends.push_back(StartQuorvaneDuringRun(otherData));
  };
  ConversionSteps().from2005 = [&](CString work, int& status, CProgressBar* bar) {
    const auto inWork = Snapshot(TempFolder());
    EXPECT_FALSE(inWork.empty());
    startBoth();
    EXPECT_EQ(Snapshot(TempFolder()), inWork);
    return saved_.from2005(work, status, bar);
  };
  ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDialog(129, [&](CHeadlessUser& user) {
    user.Type(IDC_LOCATION, source_);
    user.Click(IDOK);
  });
  ExpectDialog(130, [&](CHeadlessUser& user) {
    startBoth();
    user.Click(IDCANCEL);
  });
  for (UINT answer : {IDOK, IDOK}) QueueMessageBoxAnswer(answer);  // complete, outcome
  {
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }
  EXPECT_EQ(ends, (std::vector<int>{kRefusedForTheConversion, kOpenedBesideTheRun, kRefusedForTheConversion,
                                    kOpenedBesideTheRun}));
  EXPECT_EQ(Boxes(), (Strings{"Info: Active data conversion complete",
                              "Info: Conversion of data from your previous version to the new Quorvane formats "
                              "appears to have been successful."}));
  EXPECT_EQ(Status(), "0");
  ExpectSoundAtStart(NewDataFolder, 1);
  FileSet = 1;
  ASSERT_TRUE(ScoutIndex.Read(NewDataFolder));
  EXPECT_EQ(ScoutIndex.Listed(), 2);
}

// A converter killed in its run leaves its lock files behind: they keep
// nobody out, neither Quorvane nor the next run.
TEST_F(ConversionRunTest, AKilledConvertersLockFilesKeepNobodyOut) {
  ReleaseWorkFolders();
  const pid_t converter = fork();
  if (converter == 0) {
    CloseInstanceMarkers();
    if (ClaimRunFolders()) kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(converter, &status, 0), converter);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(FileExists(JoinPath(NewDataFolder, ".convertqv.lock")));
  EXPECT_EQ(StartQuorvaneDuringRun(NewDataFolder), kOpenedAndCleaned);
  EXPECT_TRUE(ClaimRunFolders());
  ReleaseRunFolders();
  EXPECT_TRUE(MessageBoxPairs().empty());
}

TEST_F(ConversionRunTest, OutcomeOfEachRun) {
  const std::string partial = "Error: Conversion of your data from your previous version to the new Quorvane formats was "
                              "only partially successful. One or more areas of your previous database could not be "
                              "converted.";
  const std::string success = "Info: Conversion of data from your previous version to the new Quorvane formats appears "
                              "to have been successful.";
  const std::string activeFailed = "Error: One or more errors occurred while converting your QV2005 Active Data Files.";
  const std::string archiveFailed = "Error: One or more errors occurred while converting your QV2005 Archive Data Files.";
  // "{new}" stands for the new data folder.
  const std::string nothing = "Error: Conversion of your data from your previous version to the new Quorvane formats "
                              "was not successful. One or more areas of your previous database could not be "
                              "converted, so nothing was changed: your data in {new} are as they were before the "
                              "conversion.";
  const RunCase cases[] = {
      {"both skipped", Active::skip, Archive::skip, {}, "none", true},
      {"active converted", Active::ok, Archive::skip, {"Info: Active data conversion complete", success}, "0", true},
      // Nothing is put in place unless every area succeeded, and the end says so.
      {"an area failed, the run went on", Active::failedArea, Archive::skip, {activeFailed, nothing}, "1", true},
      {"an area failed, an archive converted",
       Active::failedArea,
       Archive::ok,
       {activeFailed, "Info: Archive data conversion complete",
        "Convert Additional Archive: Do you have another archive that you would like to convert?", partial},
       "0",
       true},
      {"stopped at an area",
       Active::stopped,
       Archive::notShown,
       {activeFailed, "Error: SETUP was not able to convert your existing data to the new formats. Please locate a good "
                      "set of unit data and, optionally, archive files. Then, rerun SETUP and the data conversion."},
       "1",
       false},
      // The active data went in: the run converted data.
      {"an archive stopped",
       Active::ok,
       Archive::stopped,
       {"Info: Active data conversion complete", archiveFailed,
        "Error: Conversion of your active unit data from your previous version to the new Quorvane formats appears "
        "to have been successful. However, there were errors converting your archive data."},
       "0",
       true},
      {"only an archive, stopped", Active::skip, Archive::stopped, {archiveFailed, nothing}, "1", true},
      {"only an archive converted",
       Active::skip,
       Archive::ok,
       {"Info: Archive data conversion complete", "Convert Additional Archive: Do you have another archive that you would like to convert?", success},
       "0",
       true},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Run(c);
    Strings expected = c.boxes;
    for (std::string& box : expected)
      if (const size_t at = box.find("{new}"); at != std::string::npos) box.replace(at, 5, NewDataFolder.GetString());
    EXPECT_EQ(Boxes(), expected);
    if (c.active == Active::stopped) {
      const std::string note = "\n\nNothing was changed: your data in " + std::string(NewDataFolder.GetString()) +
                               " are as they were before the conversion.";
      const std::string text = MessageBoxPairs().back().first;
      EXPECT_EQ(text.substr(text.size() - std::min(text.size(), note.size())), note);
    }
    EXPECT_EQ(Status(), c.status);
    const std::vector<CString> expectedOpens =
        c.instructionsOpened ? std::vector<CString>{JoinPath(FileDir[0], "convert.txt")} : std::vector<CString>{};
    EXPECT_EQ(RecordedShellOpens(), expectedOpens);
    EXPECT_FALSE(FolderExists(TempFolder()));
    EXPECT_FALSE(FolderExists(TempDecryptFolder()));
  }
}

TEST_F(ConversionRunTest, ActiveRunCarriesTheOldNotesOver) {
  WriteUnit(source_.GetString());
  WriteBytes(JoinPath(oldProgram_, "QVNOTES.TXT"), "Camp in May\r\n");
  WriteBytes(JoinPath(FileDir[0], "notes.txt"), "older notes");
  const auto before = Snapshot(oldProgram_);
  ExpectDialog(129, [&](CHeadlessUser& user) {
    user.Type(IDC_LOCATION, source_);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  CConvertActiveDlg active;
  EXPECT_EQ(active.DoModal(), IDOK);
  EXPECT_TRUE(active.m_Converted);
  EXPECT_EQ(ReadBytes(JoinPath(FileDir[0], "notes.txt")), "Camp in May\r\n");
  EXPECT_FALSE(FileExists(JoinPath(FileDir[0], "sembrix_settings.txt")));  // no old preferences
  EXPECT_FALSE(FolderExists(TempFolder()));
  EXPECT_EQ(Snapshot(oldProgram_), before);
}

TEST_F(ConversionRunTest, NewDataHoldingMembersAreOverwrittenOnlyWhenTheUserAgrees) {
  WriteUnit(source_.GetString());
  ConvertEarlierUnit();
  bool stepRan = false;
  ConversionSteps().from2005 = [&stepRan](CString, int&, CProgressBar*) { return stepRan = true; };
  ExpectDialog(129, [&](CHeadlessUser& user) {
    user.Type(IDC_LOCATION, source_);
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CConvertActiveDlg active;
  active.DoModal();
  EXPECT_EQ(Boxes(), Strings{"Overwrite Existing Files: This location currently contains data. Converting from your old "
                             "database will overwrite ALL data in the current files."});
  EXPECT_FALSE(stepRan);
  EXPECT_FALSE(active.m_Converted);
}

TEST_F(ConversionRunTest, CommandLineNamesTheNewDataFolder) {
  const CString data = JoinPath(FileDir[0], "Data");
  const struct {
    std::vector<CString> arguments;
    CString folder;
  } cases[] = {
      {{}, data},
      {{""}, data},
      {{"/home/leader/My Unit/Data"}, "/home/leader/My Unit/Data"},
      {{"\"/home/leader/My Unit/Data\"", "ignored"}, "/home/leader/My Unit/Data"},
  };
  for (const auto& c : cases) EXPECT_EQ(NewDataFolderFrom(c.arguments), c.folder);
}

TEST_F(ConversionRunTest, CancelConvertsNothing) {
  ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CConvertDlg dialog({NewDataFolder});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Boxes(), Strings{});
  EXPECT_EQ(Status(), "none");
  EXPECT_TRUE(RecordedShellOpens().empty());
}

// A step that fails half way, after writing part of the new set: the
// target keeps its earlier set byte for byte, no work folder stays, and the
// status says the run failed, whether the user stopped there or went on.
TEST_F(ConversionRunTest, AStepFailingHalfWayLeavesTheTargetAsItWas) {
  for (const int stop : {-1, 0}) {
    SCOPED_TRACE(stop);
    TearDown();
    SetUp();
    WriteUnit(source_.GetString());
    ScoutIndex.Reset();
    ASSERT_NE(ScoutIndex.Add("Earlier", "Scout", "", "", false, -1), 0);
    ASSERT_TRUE(ScoutIndex.Write(NewDataFolder));
    WriteBytes(JoinPath(NewDataFolder, "UnitInfo.qv4"), "the unit as converted before");
    const auto before = Snapshot(NewDataFolder);
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Type(IDC_LOCATION, source_);
      ConversionSteps().from2005 = Step(false, stop);
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    if (stop == 0) ExpectDialog(130, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
    for (UINT answer : {IDYES, IDOK, IDOK}) QueueMessageBoxAnswer(answer);  // overwrite, step, outcome
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Snapshot(NewDataFolder), before);
    EXPECT_EQ(Status(), "1");
    EXPECT_FALSE(FolderExists(TempFolder()));
  }
}

// A pipe nobody reads in the status file's place holds no run's end: the
// status takes its place, for Quorvane's next start to read.
TEST_F(ConversionRunTest, TheStatusReplacesAPipeInItsPlace) {
  const CString status = JoinPath(FileDir[0], "ConvertStatus.zel");
  ASSERT_TRUE(MakeNamedPipe(status));
  WriteConvertStatus(false);
  EXPECT_EQ(Status(), "1");
  WriteConvertStatus(true);
  EXPECT_EQ(Status(), "0");
}

// A 2005 set with satellites given out is refused by the step's own check,
// which tells why: no second box says that errors occurred, and the run's
// end says that nothing was converted.
TEST_F(ConversionRunTest, ASetRefusedForItsSatellitesIsToldOnce) {
  WriteUnit(source_.GetString());
  fixture_.SetInt("DBAccess", 0, "Satellite", 1, 2);
  ASSERT_TRUE(fixture_.Write(source_.GetString(), ".qv3", 'A', "DBAccess"));
  ConversionSteps().from2005 = saved_.from2005;
  ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDialog(129, [&](CHeadlessUser& user) {
    user.Type(IDC_LOCATION, source_);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  for (UINT answer : {IDOK, IDOK}) QueueMessageBoxAnswer(answer);
  CConvertDlg dialog({NewDataFolder});
  dialog.DoModal();
  EXPECT_EQ(Boxes(), (Strings{"Info: Data cannot be converted while any satellites are currently distributed. You "
                              "should merge all of your Satellite data through the File>Database Management dialog "
                              "in Quorvane 2005 before converting your data to the new file formats.",
                              "Error: SETUP was not able to convert your existing data to the new formats. Please "
                              "locate a good set of unit data and, optionally, archive files. Then, rerun SETUP and "
                              "the data conversion."}));
  EXPECT_EQ(Status(), "1");
  EXPECT_EQ(Snapshot(NewDataFolder).size(), 0u);
  EXPECT_FALSE(FolderExists(TempFolder()));
}

// A target the user may not write to is found once, before any step, with
// one message; a folder not made yet is judged by the folder that will hold it.
TEST_F(ConversionRunTest, ATargetThatCannotBeWrittenIsToldOnce) {
  const CString readOnly = MakeTempFolder("read-only-target");
  const CString target = JoinPath(readOnly, "Data");
  ASSERT_EQ(chmod(readOnly, 0555), 0);
  // Root may write anywhere, so the check runs as an ordinary user.
  const int result = RunAsOrdinaryUser([&] {
    QueueMessageBoxAnswer(IDOK);
    if (TargetCanBeWritten(target)) return 1;
    const auto boxes = MessageBoxPairs();
    if (boxes.size() != 1) return 1;
    const auto& [text, caption] = boxes[0];
    return caption == "Info" && text == "The folder for the new data cannot be written:\n\n" +
                                            std::string(target.GetString()) + "\n\nYou do not have permission to "
                                            "write in " + readOnly.GetString() + ", which is to hold it.\n\nAsk for "
                                            "the right to write there, then run the conversion again."
               ? 0
               : 2;
  });
  chmod(readOnly, 0755);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(TargetCanBeWritten(target));
  EXPECT_TRUE(MessageBoxPairs().empty());
}

}  // namespace
