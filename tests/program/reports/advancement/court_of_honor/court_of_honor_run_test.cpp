// A whole Court of Honor run through its dialog: the ScoutNET advancement
// file (read back by Python's csv) in its private folder and copied by the
// transfer dialog, the export (read back as TSV), the flag question in its
// forms, and the update pass on Yes; No, a failed build and a user without
// the advancement right leave the records as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "program/shared/feature_notes.h"
#include "program/reports/advancement/rep_court_of_honor_dlg.h"
#include "tests/program/reports/advancement/court_of_honor/court_of_honor_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

namespace {

// The tests click and type by control number, so these values must match the dialog resource; a
// renumbered control has to be changed here too.
constexpr UINT kExport = 2706, kSummary = 2709, kReport4403 = 2711, kPaperOnly = 2713, kCardLabels = 2716,
               kStartDate = 2726, kEndDate = 2727, kAwardsNeeded = 2729;
constexpr UINT kTransfer = 339, kTransferPath = 1975, kSuccessBox = 16172, kNoteBox = 16045;
// Length in bytes of one record in Advancement.qv4. AdvancementRecord multiplies it by the slot,
// so slot 2 starts at byte 87632; if the record layout grows, this must grow with it or the
// comparison cuts across two records.
constexpr int kAdvancementBytes = 43816;

using Files = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

// Takes a snapshot that maps file name to complete contents. Comparing two snapshots with ==
// therefore finds added, removed and changed files alike. Subfolders are skipped, and a folder
// that cannot be opened throws.
Files FolderFiles(const CString& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path().c_str());
  return files;
}

// The work folders a run left below the program's work folder.
Lines RunFolders() {
  Lines folders;
  std::error_code ec;
  // The error code form does not throw when the work folder does not exist yet: the loop then sees
  // no entries and the list is empty. Plain files are listed as well, so an empty result means
  // nothing at all was left behind.
  for (const auto& entry : std::filesystem::directory_iterator(TempFolder().GetString(), ec))
    folders.push_back(entry.path().filename().string());
  return folders;
}

// Empty parts in the middle are kept, but getline yields nothing after a final separator: "a||b"
// gives three parts and "a|b|" gives two. A text ending in a newline thus brings no empty last
// line, and the record counts below rely on that.
Lines Split(const std::string& text, char separator) {
  Lines parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// The file as Python's csv module reads it (see read_delimited.py).
Lines ReadDelimited(const char* mode, const CString& path) {
  const CString out = JoinPath(TestHome(), "delimited.txt");
  const std::string script =
      std::string(QV_SOURCE_DIR) + "/tests/program/reports/advancement/court_of_honor/read_delimited.py";
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. On
  // failure the script's own output is shown.
  EXPECT_EQ(RunProgram({"python3", script, mode, path.GetString()}, out), 0) << ReadBytes(out);
  return Split(ReadBytes(out), '\n');
}

// Returns the permission bits alone: a regular file with mode 0100600 gives 0600. A missing path
// gives -1, which matches no expected mode.
int Mode(const CString& path) {
  struct stat info {};
  return ::stat(path, &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// Adds to the unit a filled-in recharter record and a folder standing for the council's disk. Run
// drives one complete pass through the dialog; tests that need a refusal, a stop or a special
// viewer action script the dialog themselves.
class CourtOfHonorRunTest : public CourtOfHonorUnitTest {
 protected:
  void SetUp() override {
    CourtOfHonorUnitTest::SetUp();
    // What this run types is what the record holds already.
    CopyText(RecharterInfo.AwardsNeededDate, "20240615");
    // The same date the dialog uses as today in these tests. With both dates already stored, a run
    // that saves them again leaves the bytes as they were, so snapshots before and after can be
    // compared.
    CopyText(RecharterInfo.BoardOfReviewDate, "20240601");
    ASSERT_TRUE(RecharterInfo.Write());
    // Marks the note about the ScoutNET file as already seen, so that no extra dialog follows a
    // transfer. The test that wants the note sets this back to 0.
    Preferences.NoteShown[NOTE_SCOUTNET_FILE] = 1;
    council = MakeTempFolder("council");
  }

  // Runs the dialog once: the period of the fixture, no card labels, the
  // awards-needed date; choose sets the rest, then queue what OK brings.
  std::unique_ptr<CRepCourtOfHonor> Run(const std::function<void(CHeadlessUser&)>& choose,
                                        const std::function<void()>& afterReport) {
    // The script runs inside DoModal below, while the captured arguments are still alive, so
    // capturing by reference holds.
    ExpectDialog(CRepCourtOfHonor::IDD, [&](CHeadlessUser& user) {
      user.Type(kEndDate, "05/31/2024");
      user.Type(kAwardsNeeded, "06/15/2024");
      // A click toggles the box, so it is clicked only when it is checked; a blind click could
      // turn the labels on.
      if (user.Checked(kCardLabels)) user.Click(kCardLabels);
      choose(user);
      // OK brings up the viewer and what follows it before Click returns, so all of it must be
      // queued beforehand, with the viewer first.
      ExpectReportViewer([] {});
      afterReport();
      user.Click(IDOK);
      // A finished run leaves the dialog open. Without the Cancel that follows, DoModal would have
      // no end.
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    // The dialog is handed back so that a test can still read its award tables after it has
    // closed.
    auto dialog = std::make_unique<CRepCourtOfHonor>(nullptr);
    dialog->DoModal();
    return dialog;
  }

  static std::string AdvancementRecord(const Files& files, int slot) {
    // Cuts one scout's record out of a snapshot. Both at() and substr() throw if the file is
    // missing or the slot lies beyond its end, so a wrong slot does not pass as an empty match.
    return files.at("Advancement.qv4").substr(static_cast<size_t>(slot) * kAdvancementBytes, kAdvancementBytes);
  }

  CString council;
};

// MessageBoxLines joins caption and text with a colon and a blank, so this string starts with the
// caption "Reported/Presented Flags".
const std::string kBothQuestion =
    "Reported/Presented Flags: If this is your final copy of this report, you should update the "
    "'Reported/Presented' (R/P) flags for awards on this report. If this was just a draft report or if you have "
    "not yet created the Unit Advancement Report that you will be submitting to your council, you should NOT "
    "update the 'R/P' flags at this time. For more information on the 'R/P' flags, consult the online "
    "help.\n\nWould you like to update the 'Reported/Presented' flags for the awards included on this report?";

// Follows both outputs to their targets in the order the user meets them: transfer dialog, success
// box, note, file dialog for the export, and last the question about the flags, answered No.
TEST_F(CourtOfHonorRunTest, TheCouncilFileAndTheExportReachTheirTargetsAndNoChangesNothing) {
  MakeScoutNetComplete();
  EditAdult(0, [] { AdultData.PositionCode[0] = 10; });  // the Scoutmaster
  Preferences.NoteShown[NOTE_SCOUTNET_FILE] = 0;
  SettleAdvancement();
  // Taken after all set-up writes and after the reads have settled, so a difference found later
  // can come only from the run.
  const Files before = FolderFiles(active);
  const CString exportTarget = JoinPath(council, "awards.txt");
  auto dialog = Run([](CHeadlessUser& user) { user.Click(kExport); },
                    [&] {
                      // The work folder has to be examined from within this dialog, since it is
                      // gone once the run ends.
                      ExpectDialog(kTransfer, [&](CHeadlessUser& user) {
                        // Written 0600 into a folder of its own, and nowhere else.
                        const Lines folders = RunFolders();
                        ASSERT_EQ(folders.size(), 1u);
                        const CString folder = JoinPath(TempFolder(), folders[0].c_str());
                        EXPECT_EQ(Mode(folder), 0700);
                        // The name carries unit number 123 padded to four digits, 0123.
                        EXPECT_EQ(Mode(JoinPath(folder, "ADVS0123.CSV")), 0600);
                        EXPECT_FALSE(FileExists(JoinPath(program, "ADVS0123.CSV")));
                        // The slash and blank at the end are deliberate: the copy must still
                        // arrive as ADVS0123.CSV directly in the council folder, where it is read
                        // below.
                        user.Type(kTransferPath, council + "/ ");
                        user.Click(IDOK);
                      });
                      ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
                      ExpectDialog(kNoteBox, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
                      ExpectFileDialog([&](FileDialogRequest& request) {
                        EXPECT_EQ(request.title, "Export File Path");
                        EXPECT_EQ(request.fileName, "export.txt");
                        EXPECT_EQ(request.defaultExtension, "txt");
                        EXPECT_EQ(request.initialFolder, WorkingDir);
                        EXPECT_NE(request.flags & OFN_OVERWRITEPROMPT, 0u);
                        // The export waits in a work file until a target is chosen, so it must
                        // still exist at this moment.
                        EXPECT_TRUE(FileExists(JoinPath(program, "export.tmp")));
                        request.chosen = {exportTarget};
                        return true;
                      });
                      QueueMessageBoxAnswer(IDNO);
                    });
  EXPECT_EQ(MessageBoxLines(), Lines{kBothQuestion});

  const Lines records = ReadDelimited("csv", JoinPath(council, "ADVS0123.CSV"));
  // Two leading records, one award and the trailer make four; the assertion also guards the
  // indexing that follows.
  ASSERT_GE(records.size(), 4u);
  EXPECT_EQ(records[0], "001|1|A|20240601|120000|Quorvane KE|02.00");
  // The comma in "First Church, Inc" turns into a blank, which leaves two blanks in a row, and the
  // expiration date 20241231 is cut to year and month, 202412.
  EXPECT_EQ(records[1],
            "020|2|Troop|123|202412|Blue Ridge|Charlottesville|VA|22901|First Church  Inc|Pat||Adams|12 Oak Lane||||"
            "Oldtown|VA|22901||434|555|1212||||||20240601|20240615|20240601");
  const size_t awards = dialog->Awards().lines4403.size();
  // Two leading records and one trailer surround the awards: 10 awards would make 13 records,
  // numbered 1 to 13, with 13 in the trailer.
  ASSERT_EQ(records.size(), awards + 3);
  for (size_t i = 0; i < records.size(); ++i) {
    const Lines fields = Split(records[i], '|');
    EXPECT_EQ(fields[1], std::to_string(i + 1)) << records[i];
    if (i >= 2 && i < records.size() - 1) {
      // Nine fields: the record type, the running number, three for the name, birth date, SSN,
      // award date and award code.
      EXPECT_TRUE(fields[0] == "021" && fields.size() == 9u) << records[i];
    }
  }
  EXPECT_EQ(records.back(), "900|" + std::to_string(records.size()));
  // His own SSN as digits; a placeholder SSN stays out.
  const auto has = [&](const std::string& tail) {
    // Compares line ends because the running number at the front depends on how many awards come
    // before.
    for (const std::string& record : records)
      if (record.size() > tail.size() && record.compare(record.size() - tail.size(), tail.size(), tail) == 0)
        return true;
    return false;
  };
  // The SSN stored as 123-45-6780 appears without its dashes, and badge 10 as 010. Baker below has
  // 111-11-1111, which leaves his field empty.
  EXPECT_TRUE(has("|Dan||Clark|20100120|123456780|20240215|010"));
  EXPECT_TRUE(has("|Carl||Baker|20120704||20231001|RN"));

  EXPECT_EQ(RunFolders(), Lines{});
  EXPECT_FALSE(FileExists(JoinPath(program, "export.tmp")));
  const Lines rows = ReadDelimited("tsv", exportTarget);
  EXPECT_EQ(rows.size(), dialog->Awards().rows.size());
  // The complete line must match, including the blank after the date, which belongs to the third
  // column.
  EXPECT_NE(std::find(rows.begin(), rows.end(), std::string(ScoutIndex.GetName(kStar, true)) +
                                                    "|Merit Badge|Personal Fitness|02/15/24 "),
            rows.end());
  // The folder chosen for the export becomes the working folder.
  EXPECT_EQ(WorkingDir, council);

  // After No the files are unchanged byte for byte, and a new dialog still proposes 01/01/24, the
  // day after the old report end. A final run would have moved that start.
  EXPECT_EQ(FolderFiles(active), before);
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kStartDate), "01/01/24");
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor again(nullptr);
  again.DoModal();
}

// A discontinued badge ("Reptile Study#") reaches the council as an
// Eagle-required one ("Personal Fitness*") does, and the trailer counts both.
TEST_F(CourtOfHonorRunTest, MarkedBadgesReachTheCouncilFile) {
  MakeScoutNetComplete();
  ASSERT_TRUE(Advancement.Read(kStar));
  // The fixture fills badge places 0 and 1, so 2 is the next free one; the date lies within the
  // period.
  Advancement.BadgeNumber[2] = 199;
  CopyText(Advancement.BadgeDate[2], "20240305");
  ASSERT_TRUE(Advancement.Write(kStar, CString(), true));
  SettleAdvancement();
  Run([](CHeadlessUser&) {},
      [&] {
        ExpectDialog(kTransfer, [&](CHeadlessUser& user) {
          user.Type(kTransferPath, council);
          user.Click(IDOK);
        });
        ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
        QueueMessageBoxAnswer(IDNO);
      });
  // Read as raw bytes instead of through the csv module, so that the comma at the end of a record
  // and the CR LF are checked too.
  const std::string file = ReadBytes(JoinPath(council, "ADVS0123.CSV"));
  const Lines records = Split(file, '\n');
  EXPECT_NE(file.find(",Dan,,Clark,20100120,123456780,20240215,010,\r\n"), std::string::npos) << file;
  // Badge 199 goes out as 453, so the code in the file cannot be taken to be the badge number in
  // the record.
  EXPECT_NE(file.find(",Dan,,Clark,20100120,123456780,20240305,453,\r\n"), std::string::npos) << file;
  ASSERT_FALSE(records.empty());
  // Splitting at the line feed leaves the carriage return on the line. The trailer counts itself,
  // so its number equals the number of lines.
  EXPECT_EQ(records.back(), "900," + std::to_string(records.size()) + ",\r");
}

TEST_F(CourtOfHonorRunTest, SaveAsScoutNetInTheViewerGoesOnToTheTransferWithoutThePages) {
  MakeScoutNetComplete();
  SettleAdvancement();
  CString pages;
  // Scripted by hand because Run gives the viewer nothing to do, while here the viewer has to
  // choose the save.
  ExpectDialog(CRepCourtOfHonor::IDD, [&](CHeadlessUser& user) {
    user.Type(kEndDate, "05/31/2024");
    user.Type(kAwardsNeeded, "06/15/2024");
    if (user.Checked(kCardLabels)) user.Click(kCardLabels);
    ExpectDialog(CScrollDialog::IDD, [&](CHeadlessUser& viewer) {
      // The path is noted while the viewer is open, so the transfer step can check that the page
      // file has already been removed.
      pages = Report.FilePath;
      // The menu choice is queued first, since the click on Save opens the menu and needs the
      // answer at once.
      ChooseFromNextPopupMenu(CScrollDialog::ID_SAVE_SCOUTNET);
      viewer.Click(CScrollDialog::IDC_SAVE);
      EXPECT_TRUE(viewer.Ended());
    });
    ExpectDialog(kTransfer, [&](CHeadlessUser& transfer) {
      EXPECT_FALSE(FileExists(pages));
      transfer.Type(kTransferPath, council);
      transfer.Click(IDOK);
    });
    ExpectDialog(kSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  EXPECT_TRUE(FileExists(JoinPath(council, "ADVS0123.CSV")));
  // Saving from the viewer must not leave its output choice behind for the next report.
  EXPECT_EQ(Report.OutputMode, OUTPUT_SCREEN);
}

TEST_F(CourtOfHonorRunTest, YesSetsTheFlagsOfExactlyTheListedAwards) {
  SettleAdvancement();
  const Files before = FolderFiles(active);
  Run([](CHeadlessUser& user) { user.Click(kPaperOnly); }, [] { QueueMessageBoxAnswer(IDYES); });
  EXPECT_EQ(MessageBoxLines(), Lines{kBothQuestion});
  // Listed: reported now and presented.
  ASSERT_TRUE(Advancement.Read(kStar));
  // A sum of 2 means that both flags are set, as each is 0 or 1.
  EXPECT_EQ(Advancement.RankReported[STAR_SLOT] + Advancement.RankPresented[STAR_SLOT], 2);
  EXPECT_EQ(Advancement.Badge[10].Reported + Advancement.Badge[10].Presented, 2);
  EXPECT_EQ(Advancement.AwardPresented[0], 1);
  ASSERT_TRUE(Advancement.Read(kPalm));
  EXPECT_EQ(Advancement.RankPresented[EAGLE_SLOT], 1);
  // Not listed: presented before, so never reported by this run.
  EXPECT_EQ(Advancement.RankReported[1], 0);
  // The end of the period is stored as the last report end, from which the next start date is
  // worked out.
  EXPECT_STREQ(RecharterInfo.LastReportEnd, "20240531");

  // Only the records whose flags changed were written; nothing was printed.
  const Files after = FolderFiles(active);
  // EXPECT_TRUE with == keeps a failure from printing two records of 43816 bytes; the slot number
  // is enough to find the culprit.
  for (int slot : {static_cast<int>(kNew), static_cast<int>(kVenturer)})
    EXPECT_TRUE(AdvancementRecord(after, slot) == AdvancementRecord(before, slot)) << slot;
  for (const char* file : {"Varsity.qv4", "Venture.qv4", "SeaScout.qv4", "ScoutData.qv4"})
    EXPECT_TRUE(after.at(file) == before.at(file)) << file;
  EXPECT_FALSE(FileExists(Report.FilePath));

  // The next run starts the day after and finds nothing earlier to list.
  COH_CHOICES next;
  next.period.start = "20240601";
  next.period.end = "20240630";
  COH_TABLES tables;
  BuildCourtOfHonorReport(next, tables);
  // Find gives -1 for a letter that is absent, so -2 means neither mark is there. An R at position
  // 9 alone would give 9 - 1 = 8.
  for (const COH_ROW& row : tables.rows) EXPECT_EQ(row.column3.Find('R') + row.column3.Find('P'), -2) << row.column2;
}

TEST_F(CourtOfHonorRunTest, ACourtOfHonorAlonePresentsOnlyWhatTheCouncilHas) {
  // Switching off the 4403 leaves the ceremony list alone, so the question covers the Presented
  // flags and not the Reported ones.
  Run([](CHeadlessUser& user) { user.Click(kReport4403); }, [] { QueueMessageBoxAnswer(IDYES); });
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Would you like to update the 'Presented' flags for the awards included on this report?\n\nNOTE: "
                 "Quorvane will only update the 'Presented' flags for awards that are marked as having been "
                 "reported to council.",
                 "Presented Flags"}}));
  ASSERT_TRUE(Advancement.Read(kStar));
  // Both flags stay 0: the badge was not reported before, and this run reports nothing. Davis's
  // Eagle below was reported already and therefore becomes presented.
  EXPECT_EQ(Advancement.Badge[10].Reported + Advancement.Badge[10].Presented, 0);  // the council lacks it
  EXPECT_EQ(Advancement.AwardPresented[0], 1);  // special awards count as reported
  ASSERT_TRUE(Advancement.Read(kPalm));
  EXPECT_EQ(Advancement.RankPresented[EAGLE_SLOT], 1);
}

TEST_F(CourtOfHonorRunTest, OnlyTheAdvancementReportAsksForTheReportedFlags) {
  Run(
      [](CHeadlessUser& user) {
        user.Click(2701);  // "Court Of Honor" off
        user.Click(kPaperOnly);
      },
      [] { QueueMessageBoxAnswer(IDNO); });
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Reported Flags");
  // Only the part of the text that sets this question apart from the other two forms is compared.
  EXPECT_NE(MessageBoxPairs()[0].first.find("update the 'Reported' (R) flags"), std::string::npos);
}

// A leader who never typed a data access password (a first start: the
// preferences made with the defaults, the data set with the default
// administrator) holds the administrator's rights: the flags are offered.
TEST_F(CourtOfHonorRunTest, WithoutAPasswordOfHisOwnTheLeaderIsAskedAboutTheFlags) {
  DBAccess.Reset();
  DBAccess.SetPassword(0, DefaultAdministratorPassword());
  std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
  // The file has to go before the read, so that Read makes the preferences anew with their
  // defaults instead of loading stored ones. The login made by the fixture is cleared just above.
  std::remove(JoinPath(FileDir[0], "Preferences.zel"));
  ASSERT_TRUE(Preferences.Read(FileDir[0]));
  Run(
      [](CHeadlessUser& user) {
        user.Click(2701);  // "Court Of Honor" off
        user.Click(kPaperOnly);
      },
      [] { QueueMessageBoxAnswer(IDNO); });
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Reported Flags");
}

TEST_F(CourtOfHonorRunTest, WithoutTheAdvancementRightNothingIsStoredOrAsked) {
  LogIn(1);
  SettleAdvancement();
  const Files before = FolderFiles(active);
  // No answer is queued, because no message box is expected.
  Run([](CHeadlessUser& user) { user.Click(kPaperOnly); }, [] {});
  EXPECT_EQ(MessageBoxLines(), Lines{});
  EXPECT_EQ(FolderFiles(active), before);
  EXPECT_STREQ(RecharterInfo.AwardsNeededDate, "20240615");
  EXPECT_STREQ(RecharterInfo.LastReportEnd, "20231231");
}

// With the ScoutNET report chosen (the first choice) and data missing, the
// missing items are offered, the run stops, and the user is told how to have
// the court of honor on paper.
TEST_F(CourtOfHonorRunTest, MissingScoutNetDataStopsAndSaysHowToGetThePaperReport) {
  // MakeScoutNetComplete is left out on purpose, so the unit lacks data the council file needs.
  // The two answers are used in order: No to the list of missing items, then OK to the
  // explanation.
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    user.Type(kEndDate, "05/31/2024");
    user.Type(kAwardsNeeded, "06/15/2024");
    if (user.Checked(kCardLabels)) user.Click(kCardLabels);
    QueueMessageBoxAnswer(IDNO);  // no list of the missing items
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_TRUE(user.IsEnabled(kPaperOnly));
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  const Lines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u);
  // The first 24 characters are the caption, the joining colon and blank, and the first letter of
  // the text.
  EXPECT_EQ(boxes[0].substr(0, 24), "Missing ScoutNET Data: Y");
  EXPECT_EQ(boxes[1],
            "Info: The Court of Honor was not built, since its ScoutNET report needs the missing items.\n\nTo build "
            "it now without the ScoutNET file, choose \"Paper report only\" under \"4403 Option\" and click OK.");
}

TEST_F(CourtOfHonorRunTest, ProtectedBirthDatesRefuseTheCouncilFile) {
  MakeScoutNetComplete();
  // Set in memory after MakeScoutNetComplete has written the unit record, because that call is
  // what fills the record first.
  UnitInfo.ProtectBirthDate = 1;
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    user.Type(kEndDate, "05/31/2024");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"The Court of Honor/4403 (w/ ScoutNET option) Report includes some of the sensitive data fields in "
                 "your system.\n\nOnly users who have access to the following sensitive fields are allowed to run "
                 "this report:\n\nSocial Security Number\nDate of Birth",
                 "Protected Fields"}}));
  EXPECT_EQ(RunFolders(), Lines{});
}

TEST_F(CourtOfHonorRunTest, AFailedBuildClosesAndRemovesBothWorkFiles) {
  MakeScoutNetComplete();
  AddBusyScouts();
  // Must follow AddBusyScouts, so that the added scouts' records are settled too and the snapshot
  // holds still.
  SettleAdvancement();
  const Files before = FolderFiles(active);
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    user.Type(kEndDate, "05/31/2024");
    user.Type(kAwardsNeeded, "06/15/2024");
    // With the export on as well as the ScoutNET file, two work files are in play when the award
    // limit ends the build, and both must be gone afterwards.
    user.Click(kExport);
    QueueMessageBoxAnswer(IDOK);  // the award limit
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  ASSERT_EQ(MessageBoxLines().size(), 1u) << MessageBoxLines()[0];
  EXPECT_EQ(RunFolders(), Lines{});
  EXPECT_FALSE(FileExists(JoinPath(program, "export.tmp")));
  EXPECT_TRUE(FolderFiles(active) == before);
}

TEST_F(CourtOfHonorRunTest, ACouncilFileThatCannotBeMadeStopsTheRun) {
  MakeScoutNetComplete();
  // A plain file in this place makes creating the folder fail whatever rights the test runs with.
  ASSERT_TRUE(WriteBytes(TempFolder(), "a file where the work folder goes"));
  const Files before = FolderFiles(active);
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    user.Type(kEndDate, "05/31/2024");
    user.Type(kAwardsNeeded, "06/15/2024");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);  // no viewer is expected
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Unable to create ScoutNET advancement file.", "Info"}}));
  EXPECT_TRUE(FolderFiles(active) == before);
  // Taken away again so that the work folder can be made by later runs.
  ASSERT_TRUE(CFile::Remove(TempFolder()));
}

TEST_F(CourtOfHonorRunTest, AnExportThatCannotBeMadeIsToldAndTheRunGoesOn) {
  // A folder cannot be opened for writing as a file, so creating the export fails.
  ASSERT_TRUE(CreateFolder(JoinPath(program, "export.tmp")));  // a folder in its place
  Run(
      [](CHeadlessUser& user) {
        user.Click(kPaperOnly);
        user.Click(kExport);
        user.Click(kSummary);
      },
      [] {
        // The first answer closes the message about the export; the second says No to the flags,
        // which shows that the run went on to its end.
        QueueMessageBoxAnswer(IDOK);
        QueueMessageBoxAnswer(IDNO);
      });
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0], (std::pair<std::string, std::string>{"Unable to create export file.", "Info"}));
  // The clean-up must leave alone what the run did not create.
  EXPECT_TRUE(FolderExists(JoinPath(program, "export.tmp")));
}

// The note under the card settings opens the page that sells the card stock.
TEST_F(CourtOfHonorRunTest, TheCardPaperNoteOpensItsPage) {
  constexpr UINT kCardPaper = 2731;
  // The list of recorded opens is shared, so it is emptied first to make the count of one below
  // belong to this click.
  RecordedShellOpens().clear();
  ExpectDialog(CRepCourtOfHonor::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kCardPaper), "(order award card paper)");
    user.Click(kCardPaper);
    user.Click(IDCANCEL);
  });
  CRepCourtOfHonor dialog(nullptr);
  dialog.DoModal();
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
  // Only the scheme is compared, so the page may move without breaking the test.
  EXPECT_EQ(RecordedShellOpens()[0].Left(8), CString("https://"));
}

}  // namespace
