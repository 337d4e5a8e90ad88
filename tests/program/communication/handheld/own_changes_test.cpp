// The upload takes back only the handheld's own changes, to the unit's own
// members, and offers no download over what it could not save: files of
// another unit or of an older download, and data files that refuse writes,
// each through the Sync window as the leader meets them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "program/activities/activity_dlg.h"
#include "program/administration/database_repair.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/advancement/rules/import_check.h"
#include "program/exchange/orvella_counselors.h"
#include "program/records/advancement_definitions.h"
#include "tests/program/communication/handheld/own_changes_fixture.h"
#include "tests/program/records/identity_bytes.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/small_disk.h"

namespace {

using T = CHikoraTransferDlg;

const char kBackupWarning[] = "Synchronizing Data Files: Synchronizing data files is a very complicated procedure.";
const char kDownloadOffer[] = "Download Handheld: ";
const char kUnsavedStart[] = "Handheld Database: Not everything from your handheld was loaded: ";
const char kUnsavedEnd[] =
    "\n\nYour handheld keeps its changes: mend this and sync again. No download is offered now, so that they are not "
    "overwritten.";

const char kNothingSent[] =
    "Handheld Database: Nothing was loaded from your handheld: it did not send its data. The file still holds only "
    "what Quorvane wrote for it, and your handheld keeps its changes. Let the handheld's own sync finish, then sync "
    "again.";
const char kPassedOver[] =
    "Handheld Database: Your handheld's changes to the following were not loaded: each was deleted or replaced since "
    "the download.\n";
const char kNamesDiffer[] =
    "Handheld Database: Your handheld's changes to the following were not loaded: their names, or an activity's type "
    "and date, differ on this computer, so they cannot be taken for the member or activity your handheld was given.\n";
const char kOtherNames[] =
    "Handheld Database: Your handheld's changes to the following were not loaded: the download wrote other names in "
    "their rows, so they cannot be taken for the members your handheld was given.\n";
const char kSetReplaced[] =
    "Handheld Database: Your handheld's changes to the following were not loaded: since the download the data on "
    "this computer were replaced (restored, converted, new data files or data from another folder), so none of them "
    "can be taken for the member or activity your handheld was given.\n";

std::string Foreign(const std::string& why) {
  return "Handheld Database: Nothing was loaded from your handheld: " + why +
         ". The file seems to come from another unit's download or from an older one. Nothing on this computer was "
         "changed. If the handheld is this unit's, sync it with the computer whose download it holds; a Download "
         "replaces everything on the handheld with this unit's data, its changes included.";
}

// The fields the two sides change, as the records hold them after a sync.
struct MERGED {
  std::string scoutEmail, doctor, motherPhone, motherEmail, adultEmail, counselorPhone1, counselorPhone2, date1,
      date2, location, remarks;
  int carl = 0, eve = 0;
  size_t awards = 0, courses = 0;
  bool operator==(const MERGED&) const = default;
};

inline void PrintTo(const MERGED& s, std::ostream* out) {
  *out << s.scoutEmail << "|" << s.doctor << "|" << s.motherPhone << "|" << s.motherEmail << "|" << s.adultEmail
       << "|" << s.counselorPhone1 << "|" << s.counselorPhone2 << "|" << s.date1 << "|" << s.date2 << "|"
       << s.location << "|" << s.remarks << "|" << s.carl << "|" << s.eve << "|" << s.awards << "|" << s.courses;
}

// The adult Mary deleted and a newcomer in her place.
void ReplaceMary() {
  ASSERT_EQ(AdultIndex.Remove(AdultIndex.GetIndex(kMother), true), kMother);
  AdultData.Reset();
  CopyText(AdultData.Name.First, "Tom");
  CopyText(AdultData.Name.Last, "Reyes");
  AdultData.RelativeLink = AdultData.POCLink = AdultData.MBCLink = -1;
  ASSERT_TRUE(AdultData.Write(kMother));
  ASSERT_GT(AdultIndex.Add("Reyes", "Tom", "", "", false, kMother), 0);
  ASSERT_TRUE(AdultIndex.Write());
}

// The program folder and the data set copied onto a disk of the test's own
// and used there.
class CHomeOnDisk : public CFoldersInUse {
 public:
  CHomeOnDisk(const CString& disk, const CString& data)
      : CFoldersInUse(Copied(FileDir[0], JoinPath(disk, "program"), std::filesystem::copy_options::recursive),
                      Copied(data, JoinPath(disk, "unit"), std::filesystem::copy_options::none)) {}

 private:
  static CString Copied(const CString& from, const CString& to, std::filesystem::copy_options how) {
    std::filesystem::copy(from.str(), to.str(), how);
    return to;
  }
};

class HandheldOwnChanges : public HandheldSides {
 protected:
  // The Download button: the handheld takes the file, and the kept copy is
  // what it took.
  void DownloadThroughWindow() {
    RunDialog([](CHeadlessUser& user) {
      ExpectPalmWait();
      user.Click(T::IDC_DOWNLOAD);
    });
    ASSERT_EQ(Sent(CopyOf(HandheldDatabasePath())), Sent(HandheldDatabasePath()));
    // Members' medical data: private, as the database is.
    struct stat kept {};
    ASSERT_EQ(stat(CopyOf(HandheldDatabasePath()), &kept), 0);
    EXPECT_EQ(kept.st_mode & 0777, 0600u);
    ClearMessageBoxes();
  }

  // A case of a table: after the first, the fixture afresh; each begins with
  // a download the handheld takes. The copy kept of it.
  std::string StartCase(bool first) {
    StartAfresh(first);
    DownloadThroughWindow();
    return ReadBytes(CopyOf(HandheldDatabasePath()));
  }

  // The Sync button; the HotSync puts the handheld's database in place.
  // reload: the upload gets as far as reopening the data set.
  static void SyncThroughWindow(const CString& side, bool reload, int downloadAnswer = IDNO) {
    RunDialog([&](CHeadlessUser& user) {
      user.AnswerNextBox(IDYES);  // the warning
      ExpectPalmWait(IDOK, [&] {
        ASSERT_TRUE(CopyFileTo(side, HandheldDatabasePath()));
        if (reload) ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& loading) { loading.Wait(500); });
      });
      user.AnswerNextBox(downloadAnswer);
      user.Click(T::IDC_SYNC);
    });
  }

  // Where the Tenderfoot requirements' dates begin.
  static int Tenderfoot() { return AdvancementDefinitions().RankFirstReq[2]; }

  // E-mails, phones and a badge earned: a merge that saved would place the
  // badge and offer a download. With eagle also an Eagle date the rank check
  // takes back.
  static std::vector<std::string> UnsavableEdits(bool eagle) {
    const std::string badge = SqliteQuery(HandheldDatabasePath().str(), "SELECT min(ZELRecno) FROM MBList");
    EXPECT_FALSE(badge.empty());
    const CAdvancementDefinitions& d = AdvancementDefinitions();
    const size_t board = static_cast<size_t>(d.RankLastReq[EAGLE_SLOT] - d.RankFirstReq[EAGLE_SLOT]);
    return {"UPDATE Scouts SET Email = 'carl@hand.example'", "UPDATE Parents SET Parent1Phone1 = '555-9001'",
            "UPDATE Adults SET Email = 'pat@hand.example' WHERE ZELRecno = 0",
            SetEntry("MeritBadges", "BadgeList", kScout, std::stoul(badge), "05/20/24"),
            eagle ? SetEntry("Advancement", "Eagle", kScout, board, "05/05/24")
                  : std::string("SELECT 1 WHERE 0")};
  }

  // What the leader changes on the desktop after the download.
  void ChangeOnDesktop() {
    ASSERT_TRUE(ScoutData.Read(kScout));
    CopyText(ScoutData.Email1, "carl@desk.example");
    ASSERT_TRUE(ScoutData.Write(kScout));
    ASSERT_TRUE(ParentData.Read(kFamily));
    CopyText(ParentData.Parent[0].Phone[0].Number, "555-7001");
    ASSERT_TRUE(ParentData.Write(kFamily));
    ASSERT_TRUE(AdultData.Read(kAdult));
    CopyText(AdultData.Email1, "pat@desk.example");
    AdultData.AddTraining("WB", "20240515");
    ASSERT_TRUE(AdultData.Write(kAdult));
    ASSERT_TRUE(MBCData.Read(kCounselor));
    CopyText(MBCData.Phone[1].Number, "555-7002");
    ASSERT_TRUE(MBCData.Write(kCounselor));
    ASSERT_TRUE(Advancement.Read(kScout));
    CopyText(Advancement.RequirementDate[Tenderfoot()], "20240520");
    Advancement.AddAward("Mile Swim BSA", "20240525", 0);
    ASSERT_TRUE(Advancement.Write(kScout, CString(), true));
    ASSERT_TRUE(Activity.Read());
    CopyText(Activity.Location[campout], "Camp Pine");
    ASSERT_TRUE(Activity.Write());
    ASSERT_TRUE(Attend.Read(campout));
    Attend.Value[kScout] = 20;
    ASSERT_TRUE(Attend.Write(campout));
  }

  // What the leader changes on the handheld: other fields of the same
  // records, the adult's e-mail as on the desktop, and other entries of the
  // same lists.
  std::vector<std::string> HandheldEdits() {
    return {"UPDATE Scouts SET Doctor = 'Dr. Hill' WHERE ZELRecno = 0",
            "UPDATE Parents SET Parent1Email = 'mary@hand.example' WHERE ZELRecno = 0",
            "UPDATE Adults SET Email = 'pat@hand.example' WHERE ZELRecno = 0",
            "UPDATE MBC SET Phone1 = '555-8001' WHERE ZELRecno = 0",
            SetEntry("Advancement", "Tenderfoot", kScout, 1, "05/21/24"),
            "UPDATE Activities SET Remarks = 'Bring boots' WHERE ZELRecno = " + std::to_string(campout),
            SetEntry("ScoutAttend", "MarkerList", campout, kEagle, "")};
  }

  MERGED Records() {
    MERGED s;
    EXPECT_TRUE(ScoutData.Read(kScout));
    s.scoutEmail = ScoutData.Email1;
    s.doctor = ScoutData.Doctor;
    EXPECT_TRUE(ParentData.Read(kFamily));
    s.motherPhone = ParentData.Parent[0].Phone[0].Number;
    s.motherEmail = ParentData.Parent[0].Email1;
    EXPECT_TRUE(AdultData.Read(kAdult));
    s.adultEmail = AdultData.Email1;
    for (const auto& code : AdultData.TrainingCode) s.courses += code[0] ? 1 : 0;
    EXPECT_TRUE(MBCData.Read(kCounselor));
    s.counselorPhone1 = MBCData.Phone[0].Number;
    s.counselorPhone2 = MBCData.Phone[1].Number;
    EXPECT_TRUE(Advancement.Read(kScout));
    s.date1 = Advancement.RequirementDate[Tenderfoot()];
    s.date2 = Advancement.RequirementDate[Tenderfoot() + 1];
    s.awards = ScoutAwards().size();
    EXPECT_TRUE(Activity.Read());
    s.location = Activity.Location[campout];
    s.remarks = Activity.Remarks[campout];
    EXPECT_TRUE(Attend.Read(campout));
    s.carl = Attend.Value[kScout];
    s.eve = Attend.Value[kEagle];
    return s;
  }
  // The desktop's changes and the handheld's together; the adult's e-mail,
  // changed on both, as the handheld has it.
  static MERGED BothChanges() {
    return {"carl@desk.example", "Dr. Hill", "555-7001", "mary@hand.example", "pat@hand.example",
            "555-8001", "555-7002", "20240520", "20240521", "Camp Pine", "Bring boots", 20, 0, 3, 4};
  }
};

// A handheld that took an older download of the unit brings back what it
// changed; what the desktop changed since stays, and a field both changed
// takes the handheld's value.
TEST_F(HandheldOwnChanges, AnOlderDownloadBringsBackOnlyWhatTheHandheldChanged) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  DownloadThroughWindow();
  const CString side = HandheldSide(HandheldEdits());
  ChangeOnDesktop();
  SyncThroughWindow(side, true);
  EXPECT_EQ(Records(), BothChanges());
  // What the sync read back is the measure of the next one.
  EXPECT_EQ(Sent(CopyOf(side)), Sent(side));
  for (const std::string& box : MessageBoxLines()) EXPECT_NE(box.rfind(kDownloadOffer, 0), 0u) << box;
}

// A file written before downloads were marked, with no copy ever kept:
// one question comes before anything merges. No merges nothing and keeps the
// handheld's file; Yes merges as it always did: the handheld's value of each
// field it holds comes in.
TEST_F(HandheldOwnChanges, WithoutAKeptCopyTheLeaderIsAskedBeforeEveryFieldTheHandheldHoldsComesBack) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  ASSERT_EQ(std::remove(CopyOf(HandheldDatabasePath())), 0);
  Edit("UPDATE Definition SET Item3 = NULL WHERE ZELRecno = -10");
  EditFile(HandheldDatabasePath(), HandheldEdits());
  ChangeOnDesktop();
  const auto before = DataFiles();
  const std::string file = ReadBytes(HandheldDatabasePath());
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(ReadHandheldDatabase(true));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNoCopyQuestion});
  EXPECT_TRUE(DataFiles() == before);
  EXPECT_TRUE(ReadBytes(HandheldDatabasePath()) == file);
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDYES);
  Upload();
  MERGED expected = BothChanges();
  expected.scoutEmail = "";
  expected.motherPhone = "555-0101";
  expected.counselorPhone2 = "555-0202";
  expected.date1 = "";
  expected.location = "Camp Wood";
  expected.carl = 15;
  expected.awards = 2;
  expected.courses = 3;
  EXPECT_EQ(Records(), expected);
  // What it read back is the measure of the next sync: no question again.
  EXPECT_TRUE(FileExists(Handheld("handheld.qv4.sent")));
  ClearMessageBoxes();
  Edit("UPDATE Scouts SET Allergies = 'Dust' WHERE ZELRecno = 0");
  Upload();
  EXPECT_TRUE(MessageBoxLines().empty()) << testing::PrintToString(MessageBoxLines());
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_STREQ(ScoutData.Allergies, "Dust");
}

// A file of another unit's download (its mark names another set; the
// handheld shared by two units), whatever it changed and whatever names its
// rows hold, changes nothing and says so; the unit's own copy stays.
TEST_F(HandheldOwnChanges, AFileOfAnotherUnitChangesNothing) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const std::vector<std::string> cases[] = {
      {"UPDATE Scouts SET Name = 'Walker, Daniel', Doctor = 'Dr. Walker', Allergies = 'Bees' WHERE ZELRecno = 0"},
      {"UPDATE Scouts SET Name = 'Unit1, Scout' || ZELRecno, Email = 'unit1@example.org', Allergies = 'Dust'",
       "UPDATE Parents SET HomePhone = '555-1111', Parent1Email = 'unit1@example.org'",
       "UPDATE Adults SET Name = 'Unit1, Adult' || ZELRecno, Doctor = 'Dr. One'",
       "UPDATE MBC SET Name = 'Unit1, Counselor', Email = 'unit1@example.org'",
       "UPDATE Advancement SET Scout = '01/02/20'", "UPDATE Activities SET Location = 'Unit 1 Hall'"},
      // The unit's own names, as two units may share a few.
      {"UPDATE MBC SET Email = 'tom@walker.example'"},
  };
  for (const std::vector<std::string>& edits : cases) {
    SCOPED_TRACE(edits.front());
    const std::string sent = StartCase(&edits == cases);
    ASSERT_FALSE(SetIdentity().IsEmpty());
    std::string other = MarkOf(HandheldDatabasePath()).str();
    other = other.substr(0, other.find('-') + 17) + "-" + std::string(32, 'e');
    std::vector<std::string> statements = edits;
    statements.push_back("UPDATE Definition SET Item3 = '" + other + "' WHERE ZELRecno = -10");
    const CString side = HandheldSide(statements);
    const auto before = DataFiles();
    SyncThroughWindow(side, false);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kBackupWarning, 0), 0u);
    EXPECT_EQ(boxes[1], Foreign("it holds a download of other data than this unit's on this computer"));
    const auto after = DataFiles();
    for (const auto& [name, bytes] : before) EXPECT_TRUE(after.at(name) == bytes) << name << " changed";
    EXPECT_TRUE(ReadBytes(HandheldDatabasePath()) == ReadBytes(side));
    EXPECT_TRUE(ReadBytes(CopyOf(side)) == sent);
  }
}

// Data files that refuse the merge's writes: no download is offered over
// the handheld's changes, its file stays, and one box says what was not
// saved and why.
TEST_F(HandheldOwnChanges, AMergeThatCannotSaveOffersNoDownloadAndSaysWhy) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* name;
    const char* file;  // the file the box names
    const char* cause;
    const char* stopped;  // what the box says was not loaded, empty for nothing
  } cases[] = {
      {"a read-only family file", "ParentData.qv4", "The disk is read-only, so nothing can be saved on it.",
       "scouts and families"},
      {"a read-only data folder", "ScoutData.qv4", "The disk is read-only, so nothing can be saved on it.",
       "scouts and families, merit badges, adults"},
      {"a full disk", "ActivityTotals.qv4", "The disk is full. Make room on it and try again.", ""},
  };
  std::string skipped;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sent = StartCase(&c == cases);
    // On the full disk also an Eagle date the rank check takes back.
    const CString side = HandheldSide(UnsavableEdits(std::string(c.name) == "a full disk"));
    const std::string handheldFile = ReadBytes(side);
    std::unique_ptr<CReadOnlyMount> readOnly;
    std::unique_ptr<CSmallDisk> disk;
    const std::string name = c.name;
    CString folder = active;
    if (name == "a read-only family file") readOnly = std::make_unique<CReadOnlyMount>(Path(active, "ParentData.qv4"));
    if (name == "a read-only data folder") readOnly = std::make_unique<CReadOnlyMount>(active);
    if (name == "a full disk") {
      disk = std::make_unique<CSmallDisk>("handheld-full", 64 << 20);
      if (disk->Available()) {
        folder = JoinPath(disk->Folder(), "unit");
        std::filesystem::copy(active.str(), folder.str());
        CopyText(FileDir[1], folder);
        ASSERT_TRUE(disk->Fill());
      }
    }
    if ((readOnly && !readOnly->Available()) || (disk && !disk->Available())) {
      skipped += std::string(c.name) + ": " + (readOnly ? readOnly->Hint() : disk->Hint()) + "; ";
      ClearMessageBoxes();
      continue;
    }
    SyncThroughWindow(side, true);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kBackupWarning, 0), 0u);
    std::string expected = kUnsavedStart + Path(folder, c.file).str() + " could not be saved.\n\n" + c.cause;
    if (c.stopped[0]) expected += std::string("\n\nNot loaded: ") + c.stopped + ".";
    // The rank check's news is part of the one box.
    if (name == "a full disk")
      expected += "\n\nRank dates from your handheld that the advancement rules do not allow were taken back; they "
                  "are listed in \"" + ImportErrorsPath().str() + "\".";
    EXPECT_EQ(boxes[1], expected + kUnsavedEnd);
    if (name == "a full disk") {
      ASSERT_TRUE(Advancement.Read(kScout, CString(), false, true));
      EXPECT_STREQ(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[EAGLE_SLOT]], "");
    }
    EXPECT_TRUE(ReadBytes(HandheldDatabasePath()) == handheldFile);
    EXPECT_TRUE(ReadBytes(CopyOf(side)) == sent);
    readOnly.reset();
    if (disk) {
      CopyText(FileDir[1], active);
      disk.reset();
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// The program folder and the data on one disk that fills during the upload,
// as the handheld's sync ends or as the data set reopens after the rank
// check: one box says what could not be saved (and where the check's list
// went), and nothing else is shown: no news of the advancement rules, no box
// of a file written after the failure, no question about the new lists,
// which stay pending for a transfer that goes through.
TEST_F(HandheldOwnChanges, ADiskFillingDuringTheUploadShowsOnlyItsFailureBox) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* name;
    bool atReopen;
    const char* file;  // the first file that could not be saved
    const char* list;  // how the box tells of the check's list
  } cases[] = {
      {"as the handheld's sync ends", false, "ActivityTotals.qv4", "their list could not be written to"},
      {"as the data set reopens", true, "POCIndex.qv4", "they are listed in"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh(&c == cases);
    CSmallDisk disk("handheld-full-home", 64 << 20);
    if (!disk.Available()) GTEST_SKIP() << disk.Hint();
    const CHomeOnDisk moved(disk.Folder(), active);
    const CString data = FileDir[1];
    DownloadThroughWindow();
    // New lists came with the program since the download.
    Preferences.HandheldListsPending = 1;
    ASSERT_TRUE(Preferences.Write(FileDir[0]));
    const CString side = HandheldSide(UnsavableEdits(true));
    const std::string handheldFile = ReadBytes(side), sent = ReadBytes(CopyOf(side));
    RunDialog([&](CHeadlessUser& user) {
      user.AnswerNextBox(IDYES);  // the warning
      ExpectPalmWait(IDOK, [&] {
        ASSERT_TRUE(CopyFileTo(side, HandheldDatabasePath()));
        if (!c.atReopen) ASSERT_TRUE(disk.Fill());
        ExpectDialog(CStartupDlg::IDD, [&](CHeadlessUser& loading) {
          if (c.atReopen) ASSERT_TRUE(disk.Fill());
          loading.Wait(500);
        });
      });
      user.Click(T::IDC_SYNC);
    });
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kBackupWarning, 0), 0u);
    EXPECT_EQ(boxes[1], kUnsavedStart + Path(data, c.file).str() +
                            " could not be saved.\n\nThe disk is full. Make room on it and try again.\n\nRank dates "
                            "from your handheld that the advancement rules do not allow were taken back; " +
                            c.list + " \"" + ImportErrorsPath().str() + "\"." + kUnsavedEnd);
    EXPECT_EQ(Preferences.HandheldListsPending, 1);
    EXPECT_TRUE(ReadBytes(HandheldDatabasePath()) == handheldFile);
    EXPECT_TRUE(ReadBytes(CopyOf(side)) == sent);
    ClearMessageBoxes();
  }
}

// A member renamed on the desktop since the download (a nickname, a last
// name corrected, an adult, a counselor) still takes the handheld's changes,
// and keeps the desktop's new name.
TEST_F(HandheldOwnChanges, AMemberRenamedSinceTheDownloadTakesTheHandheldsChanges) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const auto renameScout = [](const char* last, const char* nickname) {
    ASSERT_TRUE(ScoutData.Read(kScout));
    CopyText(ScoutData.Name.Last, last);
    CopyText(ScoutData.Name.Nickname, nickname);
    ASSERT_TRUE(ScoutData.Write(kScout));
    ASSERT_EQ(ScoutIndex.Remove(ScoutIndex.GetIndex(kScout), false), kScout);
    ASSERT_GT(ScoutIndex.Add(last, "Carl", "", "", false, -1), 0);
    ASSERT_TRUE(ScoutIndex.Write());
  };
  struct CASE {
    const char* name;
    std::function<void()> rename;
    std::string kept;  // the new name, as the download writes it
  } cases[] = {
      {"a scout's nickname", [&] { renameScout("Baker", "Chip"); }, "Baker, Chip"},
      {"a scout's last name corrected", [&] { renameScout("Bakker", "Carl"); }, "Bakker, Carl"},
      {"an adult's nickname",
       [] {
         ASSERT_TRUE(AdultData.Read(kAdult));
         CopyText(AdultData.Name.Nickname, "Patrick");
         ASSERT_TRUE(AdultData.Write(kAdult));
       },
       "Adams, Patrick"},
      {"a counselor's last name",
       [] {
         ASSERT_TRUE(MBCData.Read(kCounselor));
         CopyText(MBCData.Name.Last, "Adamson");
         ASSERT_TRUE(MBCData.Write(kCounselor));
         ASSERT_EQ(MBCIndex.Remove(MBCIndex.GetIndex(kCounselor), false), kCounselor);
         ASSERT_GT(MBCIndex.Add("Adamson", "Pat", false, -1), 0);
         ASSERT_TRUE(MBCIndex.Write());
       },
       "Adamson, Pat"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase(&c == cases);
    const CString side = HandheldSide(FiveEdits());
    c.rename();
    SyncThroughWindow(side, true);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kBackupWarning, 0), 0u);
    ASSERT_TRUE(ScoutData.Read(kScout));
    EXPECT_STREQ(ScoutData.Email1, "carl@hand.example");
    const CString carl = HandheldMemberName(ScoutData.Name);
    ASSERT_TRUE(ScoutData.Read(kEagle));
    EXPECT_STREQ(ScoutData.Doctor, "Dr. Hill");
    ASSERT_TRUE(ParentData.Read(kFamily));
    EXPECT_STREQ(ParentData.Parent[0].Phone[0].Number, "555-9001");
    ASSERT_TRUE(AdultData.Read(kAdult));
    EXPECT_STREQ(AdultData.Email1, "pat@hand.example");
    const CString pat = HandheldMemberName(AdultData.Name);
    ASSERT_TRUE(MBCData.Read(kCounselor));
    EXPECT_STREQ(MBCData.Phone[0].Number, "555-8001");
    const CString counselor = HandheldMemberName(MBCData.Name);
    EXPECT_TRUE(c.kept == carl.str() || c.kept == pat.str() || c.kept == counselor.str()) << c.kept;
  }
}

// A member deleted on the desktop since the download, or whose place a new
// member took, gets none of the handheld's values (his attendance
// included); one box names him, and the rest merges.
TEST_F(HandheldOwnChanges, AMemberDeletedOrReplacedSinceTheDownloadIsPassedOverAndNamed) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  // A member's record as its data file holds it.
  const auto RecordBytes = [this](const char* file, size_t length, int record) {
    return ReadBytes(Path(active, CString(file) + ".qv4")).substr(length * static_cast<size_t>(record), length);
  };
  const auto deleteEve = [] {
    ASSERT_EQ(ScoutIndex.Remove(ScoutIndex.GetIndex(kEagle), true), kEagle);
    ASSERT_TRUE(ScoutIndex.Write());
    ScoutData.Reset();
    ASSERT_TRUE(ScoutData.Write(kEagle));
  };
  const auto addInPlace = [] {
    ScoutData.Reset();
    CopyText(ScoutData.Name.First, "Ann");
    CopyText(ScoutData.Name.Last, "Reyes");
    ScoutData.FamilyRecord = -1;
    ASSERT_TRUE(ScoutData.Write(kEagle));
    ASSERT_GT(ScoutIndex.Add("Reyes", "Ann", "", "", false, kEagle), 0);
    ASSERT_TRUE(ScoutIndex.Write());
  };
  struct CASE {
    const char* name;
    std::function<void()> change;
    std::string named;
    bool scout;  // the scout Eve changed, else the adult Mary
  } cases[] = {
      {"a scout deleted", deleteEve, "\nScout \"Young, Eve\"", true},
      {"a scout deleted and another added in his place",
       [&] {
         deleteEve();
         addInPlace();
       },
       "\nScout \"Young, Eve\"", true},
      {"an adult replaced", ReplaceMary, "\nAdult \"Baker, Mary\"", false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase(&c == cases);
    const CString side = HandheldSide(
        {"UPDATE Scouts SET Email = 'carl@hand.example' WHERE ZELRecno = 0",
         "UPDATE Scouts SET Doctor = 'Dr. Hill', Email = 'eve@hand.example' WHERE ZELRecno = 1",
         "UPDATE ScoutAwards SET AwardList = 'Den ChiefY' WHERE ZELRecno = 1",
         "UPDATE Adults SET Email = 'mary@hand.example', Allergies = 'Bees' WHERE ZELRecno = 1",
         SetEntry("ScoutAttend", "MarkerList", campout, kEagle, "2"),
         SetEntry("AdultAttend", "MarkerList", campout, kMother, "2")});
    c.change();
    const std::string scout = RecordBytes("ScoutData", sizeof(SCOUT_DATA), kEagle),
                      advancement = RecordBytes("Advancement", sizeof(ADVANCEMENT), kEagle),
                      adult = RecordBytes("AdultData", sizeof(ADULT_DATA), kMother);
    ASSERT_TRUE(Attend.Read(campout));
    const int eve = Attend.Value[kEagle], mary = Attend.Value[ATTEND_SCOUTS + kMother];
    SyncThroughWindow(side, true);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[1], kPassedOver + c.named);
    ASSERT_TRUE(ScoutData.Read(kScout));
    EXPECT_STREQ(ScoutData.Email1, "carl@hand.example");
    ASSERT_TRUE(Attend.Read(campout));
    if (c.scout) {
      EXPECT_TRUE(RecordBytes("ScoutData", sizeof(SCOUT_DATA), kEagle) == scout);
      EXPECT_TRUE(RecordBytes("Advancement", sizeof(ADVANCEMENT), kEagle) == advancement);
      EXPECT_EQ(Attend.Value[kEagle], eve);
      EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + kMother], 20);
    } else {
      EXPECT_TRUE(RecordBytes("AdultData", sizeof(ADULT_DATA), kMother) == adult);
      EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + kMother], mary);
      EXPECT_EQ(Attend.Value[kEagle], 20);
    }
  }
}

// An activity deleted on the desktop since the download, and another added
// that takes its place, keeps what the desktop gave it: the handheld's
// changes to the old one and its attendance are passed over and named.
TEST_F(HandheldOwnChanges, AnActivityReplacedSinceTheDownloadKeepsItsOwnValues) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  DownloadThroughWindow();
  const CString side = HandheldSide(
      {"UPDATE Activities SET Location = 'Trail Beta north loop' WHERE ZELRecno = " + std::to_string(campout),
       SetEntry("ScoutAttend", "MarkerList", campout, kScout, "3"),
       SetEntry("ScoutAttend", "MarkerList", campout, kEagle, "3"),
       "UPDATE Scouts SET Email = 'carl@hand.example' WHERE ZELRecno = 0"});
  ASSERT_TRUE(Activity.Read());
  Activity.Current = Activity.GetIndex(campout);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(DeleteActivity());
  ClearMessageBoxes();
  const int position = Activity.Add("20240601", "7:00 PM", "Meeting");
  ASSERT_EQ(Activity.Order[position], campout);
  CopyText(Activity.Date[campout], "20240601");
  CopyText(Activity.Type[campout], "Meeting");
  CopyText(Activity.Location[campout], "Town Hall");
  ASSERT_TRUE(Activity.Write());
  Attend.Reset();
  ASSERT_TRUE(Attend.Write(campout));
  SyncThroughWindow(side, true);
  const std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
  EXPECT_EQ(boxes[1], kPassedOver + std::string("\nActivity \"Camping\" of 05/25/24"));
  ASSERT_TRUE(Activity.Read());
  EXPECT_STREQ(Activity.Location[campout], "Town Hall");
  EXPECT_STREQ(Activity.Type[campout], "Meeting");
  ASSERT_TRUE(Attend.Read(campout));
  EXPECT_EQ(Attend.Value[kScout], 0);
  EXPECT_EQ(Attend.Value[kEagle], 0);
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_STREQ(ScoutData.Email1, "carl@hand.example");
}

// Syncs whose window is confirmed though the handheld sent nothing, however
// many, and as many Downloads the handheld never took as the copies kept
// leave room for, leave the measure where it was: the next real Sync takes
// the handheld's changes and keeps every change made on the desktop since
// its download. One Download more than that, and the Sync asks the missing
// copy's question: never that the unit's own file is another unit's.
TEST_F(HandheldOwnChanges, TransfersTheHandheldNeverTookRevertNothing) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* name;
    int syncs, downloads;
    bool asked;
  } cases[] = {
      {"a Sync and a Download", 1, 1, false},
      {"7 Syncs", 7, 0, false},
      {"20 Syncs", 20, 0, false},
      {"as many Downloads as the copies kept leave room for", 0, kKeptDownloads - 1, false},
      {"one Download more", 0, kKeptDownloads, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase(&c == cases);
    const CString side = HandheldSide(HandheldEdits());
    ChangeOnDesktop();
    const auto before = DataFiles();
    for (int n = 0; n < c.syncs; ++n) {
      RunDialog([](CHeadlessUser& user) {
        user.AnswerNextBox(IDYES);  // the warning
        ExpectPalmWait();
        user.Click(T::IDC_SYNC);
      });
      const std::vector<std::string> boxes = MessageBoxLines();
      ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
      EXPECT_EQ(boxes[1], kNothingSent);
      ClearMessageBoxes();
    }
    for (int n = 0; n < c.downloads; ++n) {
      RunDialog([](CHeadlessUser& user) {
        ExpectPalmWait();
        user.Click(T::IDC_DOWNLOAD);
      });
      EXPECT_TRUE(MessageBoxLines().empty());
    }
    EXPECT_TRUE(DataFiles() == before);
    SyncThroughWindow(side, !c.asked);
    const std::vector<std::string> boxes = MessageBoxLines();
    if (c.asked) {
      ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
      EXPECT_EQ(boxes[1], kNoCopyQuestion);
      EXPECT_TRUE(DataFiles() == before);
      continue;
    }
    for (const std::string& box : boxes) EXPECT_NE(box, kNoCopyQuestion);
    EXPECT_EQ(Records(), BothChanges());
  }
}

// Two handhelds downloaded in turn, each changing its own fields: each Sync
// takes its handheld's changes and keeps the desktop's and the other
// handheld's. The first one's Sync leaves the second one's copy.
TEST_F(HandheldOwnChanges, TwoHandheldsDownloadedInTurnEachSyncTakesItsOwnChanges) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  DownloadThroughWindow();
  std::vector<std::string> edits = HandheldEdits();
  const CString first = Carried(HandheldSide({edits.begin(), edits.begin() + 4}), "handheld-first");
  DownloadThroughWindow();
  edits = HandheldEdits();
  const CString second = Carried(HandheldSide({edits.begin() + 4, edits.end()}), "handheld-second");
  const std::string secondCopy = ReadBytes(CopyOf(second));
  ChangeOnDesktop();
  const auto sync = [](const CString& side) {
    SyncThroughWindow(side, true);
    for (const std::string& box : MessageBoxLines()) EXPECT_NE(box, kNoCopyQuestion);
    // The download offer's answer too, when none was made.
    ClearMessageBoxes();
  };
  sync(first);
  EXPECT_TRUE(ReadBytes(CopyOf(second)) == secondCopy);
  sync(second);
  EXPECT_EQ(Records(), BothChanges());
}

// A handheld synced 50 times with the file of its one download, never
// taking the Sync's own: no Sync leaves a copy more than the one of that
// download, and the 50th still takes only what the handheld changed since
// the 49th: a value the desktop changed after the handheld's came in stays,
// the handheld's new edit comes in.
TEST_F(HandheldOwnChanges, SyncsOfAHandheldThatTakesNoDownloadKeepOneCopy) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  DownloadThroughWindow();
  const CString side = HandheldSide(HandheldEdits());
  ChangeOnDesktop();
  constexpr int kSyncs = 50;
  for (int n = 1; n <= kSyncs; ++n) {
    SCOPED_TRACE("Sync " + std::to_string(n));
    if (n == kSyncs) {
      ASSERT_TRUE(ScoutData.Read(kScout));
      CopyText(ScoutData.Doctor, "Dr. Desk");
      ASSERT_TRUE(ScoutData.Write(kScout));
      EXPECT_EQ(SqliteQuery(side.str(), "UPDATE Scouts SET Allergies = 'Dust' WHERE ZELRecno = 0;"), "");
    }
    SyncThroughWindow(side, true);
    for (const std::string& box : MessageBoxLines()) EXPECT_NE(box, kNoCopyQuestion);
    ClearMessageBoxes();
    ASSERT_EQ(KeptHandheldNumbers().size(), 1u);
  }
  MERGED expected = BothChanges();
  expected.doctor = "Dr. Desk";
  EXPECT_EQ(Records(), expected);
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_STREQ(ScoutData.Allergies, "Dust");
}

// A copy of the handheld's download that is no such copy (cut short, text,
// a link to a file elsewhere, another unit's download): one question before
// anything merges. No leaves every data file and the handheld's file as they
// were; Yes merges as without a copy, and a link's file stays as it was.
TEST_F(HandheldOwnChanges, AnUnusableCopyAsksBeforeAnythingMerges) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const CString outside = JoinPath(MakeTempFolder("handheld-outside"), "notes.db");
  const char* const kinds[] = {"cut in half", "text", "a link", "another unit's download"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    StartCase(kind == kinds[0]);
    const CString side = HandheldSide(HandheldEdits());
    const CString copy = CopyOf(side);
    const std::string name = kind, bytes = ReadBytes(copy);
    if (name == "cut in half") {
      ASSERT_TRUE(WriteBytes(copy, bytes.substr(0, bytes.size() / 2)));
    } else if (name == "text") {
      ASSERT_TRUE(WriteBytes(copy, std::string(4096, 'x')));
    } else if (name == "a link") {
      ASSERT_TRUE(WriteBytes(outside, bytes));
      ASSERT_EQ(std::remove(copy), 0);
      ASSERT_EQ(symlink(outside, copy), 0);
    } else {
      ASSERT_EQ(SqliteQuery(copy.str(), "UPDATE Definition SET Item3 = '1-00000000000000aa' WHERE ZELRecno = -10; "
                                        "UPDATE Scouts SET Name = 'Walker, Daniel';"),
                "");
    }
    ChangeOnDesktop();
    const auto before = DataFiles();
    const std::string handheldFile = ReadBytes(side);
    SyncThroughWindow(side, false);
    std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[1], kNoCopyQuestion);
    EXPECT_TRUE(DataFiles() == before);
    EXPECT_TRUE(ReadBytes(HandheldDatabasePath()) == handheldFile);
    if (name != "a link") continue;
    ClearMessageBoxes();
    SyncThroughWindow(side, true, IDYES);
    EXPECT_EQ(Records().scoutEmail, "");
    EXPECT_TRUE(ReadBytes(outside) == bytes);
  }
}

// The Delete/Archive window answered: deleted without archiving.
void DeleteWithoutArchiving() {
  ExpectDialog(CDeleteArchiveMemberDlg::IDD, [](CHeadlessUser& user) {
    user.Click(CDeleteArchiveMemberDlg::IDC_ARCHIVE);
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDYES);
}

// A member deleted on the desktop since the download, and a newcomer who
// takes his place as the member windows add one and shares a name or more
// with him (a counselor of the same first name, an adult without a birth
// date by one of the same last or the same first name, a scout by his twin
// of the same family and birth date): the newcomer gets none of the
// handheld's values, and the box names the member deleted.
TEST_F(HandheldOwnChanges, ANewcomerInTheFreedPlaceOfADeletedMemberGetsNoneOfHisHandheldValues) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const auto newAdult = [](const char* last, const char* first) {
    return [last, first] {
      AdultIndex.Current = AdultIndex.GetIndex(kMother);
      DeleteWithoutArchiving();
      ASSERT_TRUE(DeleteAdult());
      AdultData.Reset();
      CopyText(AdultData.Name.First, first);
      CopyText(AdultData.Name.Nickname, first);
      CopyText(AdultData.Name.Last, last);
      AdultData.RelativeLink = AdultData.POCLink = AdultData.MBCLink = -1;
      const int position = AdultIndex.Add(last, first, "", "", false, -1);
      ASSERT_EQ(AdultIndex.Order[position], kMother);
      ASSERT_TRUE(AdultData.Write(kMother));
      ASSERT_TRUE(AdultIndex.Write());
    };
  };
  const auto adultValues = [this] {
    EXPECT_TRUE(AdultData.Read(kMother));
    EXPECT_TRUE(Attend.Read(campout));
    return std::vector<std::string>{AdultData.Email1, AdultData.Allergies, AdultData.Medications,
                                    std::to_string(Attend.Value[ATTEND_SCOUTS + kMother])};
  };
  const std::vector<std::string> adultEdits = {
      "UPDATE Adults SET Email = 'ryan@hand.example', Allergies = 'Penicillin', Medications = 'Insulin' "
      "WHERE ZELRecno = 1"};
  struct CASE {
    const char* name;
    std::function<void()> before;  // before the download
    std::function<std::vector<std::string>()> edits;
    std::function<void()> replace;
    std::function<std::vector<std::string>()> values;  // the newcomer's fields the edits change
    std::string named;
  } cases[] = {
      {"a counselor by one of the same first name", [] {},
       [] {
         return std::vector<std::string>{
             "UPDATE MBC SET Phone1 = '555-8001', Email = 'pat@hand.example', City = 'Newtown' WHERE ZELRecno = 0"};
       },
       [] {
         MBCIndex.Current = MBCIndex.GetIndex(kCounselor);
         QueueMessageBoxAnswer(IDYES);
         ASSERT_TRUE(DeleteMBC());
         ASSERT_NO_FATAL_FAILURE(AddNewcomerCounselor());
       },
       [] {
         EXPECT_TRUE(MBCData.Read(kCounselor));
         return std::vector<std::string>{MBCData.Phone[0].Number, MBCData.Email1, MBCData.Address.City};
       },
       "\nMerit badge counselor \"Adams, Pat\""},
      {"an adult without birth date by one of the same last name", [] {},
       [&] {
         std::vector<std::string> edits = adultEdits;
         edits.push_back(SetEntry("AdultAttend", "MarkerList", campout, kMother, "2"));
         return edits;
       },
       newAdult("Baker", "Margaret"), adultValues, "\nAdult \"Baker, Mary\""},
      {"an adult without birth date by one of the same first name", [] {},
       [&] {
         std::vector<std::string> edits = adultEdits;
         edits.push_back(SetEntry("AdultAttend", "MarkerList", campout, kMother, "2"));
         return edits;
       },
       newAdult("Young", "Mary"), adultValues, "\nAdult \"Baker, Mary\""},
      {"a scout by his twin",
       [] {
         ASSERT_TRUE(ScoutData.Read(kScout));
         CopyText(ScoutData.BirthDate, "20120301");
         ASSERT_TRUE(ScoutData.Write(kScout));
       },
       [this] {
         return std::vector<std::string>{
             "UPDATE Scouts SET Email = 'carl@hand.example', Allergies = 'Peanuts', Medications = 'EpiPen' "
             "WHERE ZELRecno = 0",
             SetEntry("ScoutAttend", "MarkerList", campout, kScout, "2"),
             SetEntry("Advancement", "Tenderfoot", kScout, 1, "05/21/24")};
       },
       [] {
         ScoutIndex.Current = ScoutIndex.GetIndex(kScout);
         DeleteWithoutArchiving();
         ASSERT_TRUE(DeleteCurrentScout());
         // His twin, with the family the scout window gives him anew.
         const int family = ParentIndex.Add();
         ASSERT_EQ(family, kFamily);
         ParentData.Reset();
         CopyText(ParentData.Parent[0].Name.First, "Mary");
         CopyText(ParentData.Parent[0].Name.Last, "Baker");
         for (FAMILY_PERSON* p : {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate})
           p->AdultLink = p->POCLink = p->MBCLink = -1;
         ParentData.OwnRecord = family;
         ASSERT_TRUE(ParentData.AddScout(kScout));
         ASSERT_TRUE(ParentData.Write(family) && ParentIndex.Write());
         ScoutData.Reset();
         CopyText(ScoutData.Name.First, "Cole");
         CopyText(ScoutData.Name.Nickname, "Cole");
         CopyText(ScoutData.Name.Last, "Baker");
         CopyText(ScoutData.BirthDate, "20120301");
         ScoutData.FamilyRecord = family;
         ScoutData.BoyScout = 1;
         const int position = ScoutIndex.Add("Baker", "Cole", "", "", false, -1);
         ASSERT_EQ(ScoutIndex.Order[position], kScout);
         ASSERT_TRUE(ScoutData.Write(kScout));
         ASSERT_TRUE(ScoutIndex.Write());
       },
       [this] {
         EXPECT_TRUE(ScoutData.Read(kScout));
         EXPECT_TRUE(Attend.Read(campout));
         EXPECT_TRUE(Advancement.Read(kScout));
         return std::vector<std::string>{ScoutData.Email1, ScoutData.Allergies, ScoutData.Medications,
                                         std::to_string(Attend.Value[kScout]),
                                         Advancement.RequirementDate[Tenderfoot() + 1]};
       },
       "\nScout \"Baker, Carl\""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh(&c == cases);
    c.before();
    DownloadThroughWindow();
    const CString side = HandheldSide(c.edits());
    c.replace();
    ClearMessageBoxes();
    const std::vector<std::string> own = c.values();
    SyncThroughWindow(side, true);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[1], kPassedOver + c.named);
    EXPECT_EQ(c.values(), own);
  }
}

// The counselors imported again with replace between the download and the
// sync, each now in another's place, many of the same first name: none gets
// another's handheld values. The box names the first few, gives the count,
// and says where the whole list is.
TEST_F(HandheldOwnChanges, CounselorsImportedAgainWithReplaceGetNoneOfAnothersHandheldValues) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  constexpr int kCounselors = 30;
  const char* const kFirst[] = {"Jacob", "Emily", "Ryan"};
  std::vector<MBC_DATA> list(kCounselors);
  for (int i = 0; i < kCounselors; ++i) {
    MBC_DATA& c = list[static_cast<size_t>(i)];
    c = MBC_DATA{};
    CopyText(c.Name.First, kFirst[i % 3]);
    CopyText(c.Name.Nickname, kFirst[i % 3]);
    CopyText(c.Name.Last, ("Cox" + std::string(1, static_cast<char>('A' + i))).c_str());
    c.AdultLink = c.RelativeLink = c.POCLink = -1;
  }
  int added = 0;
  ASSERT_TRUE(SaveOrvellaCounselors(list, true, added));
  ASSERT_EQ(added, kCounselors);
  DownloadThroughWindow();
  const CString side = HandheldSide({"UPDATE MBC SET Phone1 = '555-' || (1000 + ZELRecno)"});
  // The same list without its first: each counselor a place further down.
  ASSERT_TRUE(SaveOrvellaCounselors(std::vector<MBC_DATA>(list.begin() + 1, list.end()), true, added));
  ClearMessageBoxes();
  SyncThroughWindow(side, true);
  int others = 0;
  for (int slot : MBCIndex.ListedSlots()) {
    ASSERT_TRUE(MBCData.Read(slot));
    others += MBCData.Phone[0].Number[0] ? 1 : 0;
  }
  EXPECT_EQ(others, 0);
  std::string box = kPassedOver;
  for (int i = 0; i < 10; ++i)
    box += "\nMerit badge counselor \"" + std::string(list[static_cast<size_t>(i)].Name.Last) + ", " +
           list[static_cast<size_t>(i)].Name.First + "\"";
  box += "\n\n... and 20 more: all 30 are listed for you to read or print in \"" + ImportErrorsPath().str() + "\".";
  const std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
  EXPECT_EQ(boxes[1], box);
  const std::string listed = ReadBytes(ImportErrorsPath());
  for (const MBC_DATA& c : list)
    EXPECT_NE(listed.find("\tMerit badge counselor \"" + std::string(c.Name.Last) + ", " + c.Name.First + "\"\n"),
              std::string::npos)
        << c.Name.Last;
}

// A campout whose date, start time or location was corrected in the
// activity's own window since the download is the same campout: the
// handheld's marks all come in, and nothing is passed over.
TEST_F(HandheldOwnChanges, AnActivityCorrectedOnTheDesktopTakesTheHandheldsMarks) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* name;
    std::function<void(ACTIVITY_FIELDS&)> correct;
  } cases[] = {
      {"its date a day later", [](ACTIVITY_FIELDS& f) { f.date = "20240526"; }},
      {"its start time", [](ACTIVITY_FIELDS& f) { f.startTime = "8:00 PM"; }},
      {"its location", [](ACTIVITY_FIELDS& f) { f.location = "Camp Lake"; }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase(&c == cases);
    const CString side =
        HandheldSide({SetEntry("ScoutAttend", "MarkerList", campout, kScout, "3"),
                      SetEntry("ScoutAttend", "MarkerList", campout, kEagle, "3"),
                      SetEntry("AdultAttend", "MarkerList", campout, kMother, "3")});
    ASSERT_TRUE(Activity.Read());
    Activity.Current = Activity.GetIndex(campout);
    ASSERT_TRUE(Attend.Read(campout));
    const auto marks = [this] {
      EXPECT_TRUE(Attend.Read(campout));
      return std::vector<int>{Attend.Value[kScout], Attend.Value[kEagle], Attend.Value[ATTEND_SCOUTS + kMother]};
    };
    const std::vector<int> before = marks();
    ACTIVITY_FIELDS f;
    f.type = FieldText(Activity.Type[campout]);
    f.level = FieldText(Activity.Level[campout]);
    f.date = FieldText(Activity.Date[campout]);
    f.startTime = FieldText(Activity.StartTime[campout]);
    f.endTime = FieldText(Activity.EndTime[campout]);
    f.location = FieldText(Activity.Location[campout]);
    f.amount = Activity.Amount[campout];
    c.correct(f);
    ASSERT_TRUE(Attend.Read(campout));
    ASSERT_TRUE(SaveActivity(f, true, false));
    ASSERT_EQ(Activity.CurRec(), campout);
    SyncThroughWindow(side, true);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
    const std::vector<int> after = marks();
    int in = 0;
    for (size_t i = 0; i < after.size(); ++i) in += after[i] == 30 && before[i] != 30 ? 1 : 0;
    EXPECT_EQ(in, 3);
  }
}

// ---- The handheld's rows merge where their places hold whom they held ----

// A second counselor, whom the handheld leaves alone.
constexpr int kSecondCounselor = 1;
void AddSecondCounselor() { AddCounselor("Cole", "Dan", kSecondCounselor); }

// The files of a folder over those of another, as a file manager copies
// them; but one when named.
void CopyFiles(const CString& from, const CString& to, const std::string& but = std::string()) {
  for (const auto& entry : std::filesystem::directory_iterator(from.str()))
    if (entry.is_regular_file() && entry.path().filename() != but)
      std::filesystem::copy_file(entry.path(), std::filesystem::path(to.str()) / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

// A restore, its loading window expected.
void Restore(const CString& folder) {
  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) { user.Wait(500); });
  RestoreOver(folder);
  ResetHeadlessState();
}

// The set's files as an earlier set wrote them: no identity for the set or
// for any place.
void WithoutTheSetsIdentities(const CString& folder) {
  for (const char* name : {"ScoutIndex.qv4", "AdultIndex.qv4", "MBCIndex.qv4", "Activity.qv4", "UnitInfo.qv4"}) {
    const CString file = JoinPath(folder, name);
    ASSERT_TRUE(WriteBytes(file, WithoutIdentities(file.str(), ReadBytes(file))));
  }
}

// The start finds the set damaged, and File > Repair Database mends it.
void RepairAfterDamagedStart() {
  ASSERT_NO_FATAL_FAILURE(StartOnACutAttendanceFile([](const std::vector<int>& answers) {
    for (const int answer : answers) QueueMessageBoxAnswer(answer);
  }));
  QueueMessageBoxAnswer(IDOK);
  ExpectReportViewer([] {});
  ASSERT_TRUE(CDatabaseRepair().RunRepair());
}

// What happened to the set between the handheld's download and its Sync,
// by whom and where: the handheld's changes load wherever their members
// still hold their places (renamed, edited or not, by anyone, on any
// computer, through any copy of the set); one deleted or replaced since is
// passed over and named where the handheld changed him. A download from a
// set that had no identities yet (an earlier set, its Data folder or its
// unit file read-only) is never taken for one of data replaced since: its
// rows go by their names. A row whose name is not the one the download wrote
// in it is nobody's.
TEST_F(HandheldOwnChanges, ChangesLoadWhereverTheirMembersStillHoldTheirPlaces) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const CString backup = MakeTempFolder("backup-before-download"), older = MakeTempFolder("older-data");
  // An earlier set opened with its Data folder, or one file of it, read-only:
  // the start gives it no identities, leaves no journal and takes nothing
  // for damaged. Unmounted, the next start gives them.
  std::unique_ptr<CReadOnlyMount> readOnly;
  std::string skipped, scouts;
  const auto earlierSetStarted = [&, this](const CString& unwritable) {
    WithoutTheSetsIdentities(active);
    readOnly = std::make_unique<CReadOnlyMount>(unwritable);
    if (!readOnly->Available()) skipped += readOnly->Hint() + "; ";
    ClearMessageBoxes();
    ReopenAsStarted();
    if (!readOnly->Available()) return;
    ASSERT_TRUE(SetIdentity().IsEmpty());
    EXPECT_FALSE(FileExists(DataJournalPath(active)));
    EXPECT_FALSE(DataFilesDamaged);
  };
  const auto earlierSetReadOnly = [&] { earlierSetStarted(active); };
  const auto writableStart = [&] {
    readOnly.reset();
    ReopenAsStarted();
    ASSERT_FALSE(SetIdentity().IsEmpty());
  };
  const struct {
    const char* name;
    std::function<void()> before;  // before the download
    std::vector<std::string> more;  // the handheld's changes besides the four
    std::function<void()> between;
    int loaded;
    std::string named;
    const char* lead = kPassedOver;
    std::function<void()> after = [] {};
  } cases[] = {
      {"another computer on the shared folder edits a scout", [] {}, {},
       [] {
         COtherComputer other;
         EditEve();
       },
       4, ""},
      {"another computer deletes a counselor the handheld left alone", AddSecondCounselor, {},
       [] {
         COtherComputer other;
         DeleteCounselor(kSecondCounselor);
       },
       4, ""},
      {"another computer deletes the counselor the handheld changed, this one's program open", [] {}, {},
       [] {
         // This computer's program keeps the index it read.
         const MBC_INDEX read = MBCIndex;
         {
           COtherComputer other;
           DeleteCounselor(kCounselor);
         }
         static_cast<MBC_INDEX&>(MBCIndex) = read;
       },
       3, "\nMerit badge counselor \"Adams, Pat\""},
      {"another computer downloads for its own handheld", [] {}, {},
       [] {
         COtherComputer other;
         ASSERT_TRUE(WriteHandheldDatabase(false));
       },
       4, ""},
      {"a file manager's copy of a data file left in Data", [] {}, {},
       [this] {
         ASSERT_TRUE(CopyFileTo(Path(active, "ScoutData.qv4"), Path(active, "ScoutData - Copy.qv4")));
       },
       4, ""},
      {"a backup of the same members from before the download restored", [&] { BackUp(backup); }, {},
       [&] { Restore(backup); }, 4, ""},
      {"another leader's upload with a member replaced, from the online copy", [] {},
       {"UPDATE Adults SET Email = 'mary@hand.example' WHERE ZELRecno = 1"},
       [&, this] {
         // His set: this one, edited on his computer and backed up for upload.
         const CString his = MakeTempFolder("other-leader-data");
         CopyFiles(active, his);
         const CString ours = FileDir[1];
         {
           COtherComputer other;
           CopyText(FileDir[1], his);
           EditEve();
           ReplaceMary();
           BackUp(backup);
           CopyText(FileDir[1], ours);
         }
         Restore(backup);
       },
       4, "\nAdult \"Baker, Mary\""},
      {"an older copy of the Data folder, from before the counselor was replaced, put back",
       [&, this] {
         CopyFiles(active, older);
         DeleteCounselor(kCounselor);
         AddNewcomerCounselor();
       },
       {},
       [&, this] {
         CopyFiles(older, active);
         ReopenAsStarted();
       },
       3, "\nMerit badge counselor \"Newman, Pat\""},
      {"a repair after a start that found a data file damaged", [] {}, {},
       [] {
         RepairAfterDamagedStart();
         ReopenAsStarted();
         ASSERT_FALSE(DataFilesDamaged);
       },
       4, ""},
      {"new data files in the set's place, the access record kept", [] {}, {},
       [&, this] {
         const CString empty = MakeTempFolder("new-data-files");
         ASSERT_TRUE(CreateEmptyDataSet(empty));
         CopyFiles(empty, active, "DBAccess.qv4");
         ReopenAsStarted();
       },
       0,
       "\nScout \"Baker, Carl\"\nAdult \"Adams, Pat\"\nMerit badge counselor \"Adams, Pat\"\nFamily of scout \"Baker, "
       "Carl\"",
       kSetReplaced},
      {"a download from an earlier set opened read-only, its identities given at a later start", earlierSetReadOnly,
       {}, writableStart, 4, ""},
      {"a download from an earlier set opened read-only, the counselor replaced after a later start",
       earlierSetReadOnly, {},
       [&] {
         writableStart();
         DeleteCounselor(kCounselor);
         AddNewcomerCounselor();
       },
       3, "\nMerit badge counselor \"Adams, Pat\"", kNamesDiffer},
      {"an earlier set whose unit file may not be written, its identities given at a later start",
       [&, this] {
         earlierSetStarted(Path(active, "UnitInfo.qv4"));
         // The start gives them up without a word.
         EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
       },
       {}, writableStart, 4, ""},
      {"the unit's own download, Carl's row replaced by another unit's scout's", [] {},
       {"UPDATE Scouts SET Name = 'Walker, Daniel', Phone1 = '555-3001', Email = 'dan@walker.example', EmContact = "
        "'Ann Walker', EmPhone = '555-3002', Doctor = 'Dr. Walker', DocPhone = '555-3003', Allergies = 'Bees' "
        "WHERE ZELRecno = 0"},
       [&, this] { scouts = ReadBytes(JoinPath(active, "ScoutData.qv4")); }, 3, "\nScout \"Walker, Daniel\"",
       kOtherNames, [&, this] { EXPECT_TRUE(ReadBytes(JoinPath(active, "ScoutData.qv4")) == scouts); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh(&c == cases);
    c.before();
    ClearMessageBoxes();
    DownloadThroughWindow();
    std::vector<std::string> edits = FourEdits();
    edits.insert(edits.end(), c.more.begin(), c.more.end());
    const CString side = HandheldSide(edits);
    c.between();
    ClearMessageBoxes();
    SyncThroughWindow(side, true);
    const std::vector<std::string> boxes = MessageBoxLines();
    EXPECT_EQ(FourLoaded(), c.loaded);
    ASSERT_EQ(boxes.size(), c.named.empty() ? 1u : 2u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kBackupWarning, 0), 0u);
    if (!c.named.empty()) EXPECT_EQ(boxes[1], c.lead + c.named);
    c.after();
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// Two handhelds, each given a download in turn and each changing its own
// fields, synced in either order, with or without the first scout renamed
// on the desktop in between: both handhelds' changes come in, none is
// undone by the other's Sync, and no file is taken for another unit's.
TEST_F(HandheldOwnChanges, TwoHandheldsSyncedInEitherOrderBothLoad) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  for (const bool firstSyncsFirst : {true, false})
    for (const bool renamed : {false, true}) {
      SCOPED_TRACE(std::string(firstSyncsFirst ? "A then B" : "B then A") + (renamed ? ", Carl renamed" : ""));
      StartCase(firstSyncsFirst && !renamed);
      const CString a = Carried(HandheldSide({"UPDATE Scouts SET Email = 'carl@hand.example' WHERE ZELRecno = 0",
                                              "UPDATE MBC SET Phone1 = '555-8001' WHERE ZELRecno = 0"}),
                                "handheld-a");
      DownloadThroughWindow();
      const CString b = Carried(HandheldSide({"UPDATE Scouts SET Doctor = 'Dr. Hill' WHERE ZELRecno = 0",
                                              "UPDATE Adults SET Email = 'pat@hand.example' WHERE ZELRecno = 0"}),
                                "handheld-b");
      if (renamed) {
        ASSERT_TRUE(ScoutData.Read(kScout));
        CopyText(ScoutData.Name.Nickname, "Chip");
        ASSERT_TRUE(ScoutData.Write(kScout));
      }
      for (const CString& side : firstSyncsFirst ? std::vector<CString>{a, b} : std::vector<CString>{b, a}) {
        SyncThroughWindow(side, true);
        const std::vector<std::string> boxes = MessageBoxLines();
        EXPECT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
        ClearMessageBoxes();
      }
      ASSERT_TRUE(ScoutData.Read(kScout));
      EXPECT_STREQ(ScoutData.Email1, "carl@hand.example");
      EXPECT_STREQ(ScoutData.Doctor, "Dr. Hill");
      ASSERT_TRUE(MBCData.Read(kCounselor));
      EXPECT_STREQ(MBCData.Phone[0].Number, "555-8001");
      ASSERT_TRUE(AdultData.Read(kAdult));
      EXPECT_STREQ(AdultData.Email1, "pat@hand.example");
    }
}

// A handheld on its second download whose copy is gone, a member renamed on
// the desktop since: the Sync asks the missing copy's question, never takes
// the unit's own file for another unit's; Yes loads the changes of the
// members whose names still hold and names the renamed one with his family.
TEST_F(HandheldOwnChanges, ASecondDownloadWithoutItsCopyAsks) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  DownloadThroughWindow();
  DownloadThroughWindow();
  const CString side = HandheldSide(FourEdits());
  ASSERT_EQ(MarkOf(side).Left(2), "2-");
  ASSERT_EQ(std::remove(CopyOf(side)), 0);
  ASSERT_TRUE(ScoutData.Read(kScout));
  CopyText(ScoutData.Name.Nickname, "Chip");
  ASSERT_TRUE(ScoutData.Write(kScout));
  const auto before = DataFiles();
  SyncThroughWindow(side, false);
  std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(boxes);
  EXPECT_EQ(boxes[1], kNoCopyQuestion);
  EXPECT_TRUE(DataFiles() == before);
  ClearMessageBoxes();
  RunDialog([&](CHeadlessUser& user) {
    user.AnswerNextBox(IDYES);  // the warning
    ExpectPalmWait(IDOK, [&] {
      ASSERT_TRUE(CopyFileTo(side, HandheldDatabasePath()));
      ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& loading) { loading.Wait(500); });
    });
    user.AnswerNextBox(IDYES);  // the question
    user.AnswerNextBox(IDOK);   // the rows passed over
    user.Click(T::IDC_SYNC);
  });
  boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u) << testing::PrintToString(boxes);
  EXPECT_EQ(boxes[2], kNamesDiffer + std::string("\nScout \"Baker, Carl\"\nFamily of scout \"Baker, Carl\""));
  // The family goes with its one scout, who could not be vouched for.
  EXPECT_EQ(FourLoaded(), 2);
}

// After a Sync that passed changes over, the Download it offers says how
// many of the handheld's changes were not loaded and that a Download
// replaces them, and its default is No; without any passed over, Yes.
TEST_F(HandheldOwnChanges, TheDownloadOfferedAfterChangesPassedOverSaysWhatItReplaces) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  for (const bool deleted : {false, true}) {
    SCOPED_TRACE(deleted ? "the counselor deleted" : "nothing deleted");
    StartCase(!deleted);
    const std::string badge = SqliteQuery(HandheldDatabasePath().str(), "SELECT min(ZELRecno) FROM MBList");
    ASSERT_FALSE(badge.empty());
    const CString side = HandheldSide({"UPDATE MBC SET Phone1 = '555-8001' WHERE ZELRecno = 0",
                                       SetEntry("MeritBadges", "BadgeList", kScout, std::stoul(badge), "05/20/24")});
    if (deleted) DeleteCounselor(kCounselor);
    RunDialog([&](CHeadlessUser& user) {
      user.AnswerNextBox(IDYES);  // the warning
      ExpectPalmWait(IDOK, [&] {
        ASSERT_TRUE(CopyFileTo(side, HandheldDatabasePath()));
        ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& loading) { loading.Wait(500); });
      });
      user.AnswerNextBox(IDOK);  // the badge placed
      if (deleted) user.AnswerNextBox(IDOK);
      user.AnswerNextBox(IDNO);  // the offer
      user.Click(T::IDC_SYNC);
    });
    const std::vector<MessageBoxRecord>& boxes = RecordedMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    const MessageBoxRecord& offer = boxes.back();
    EXPECT_EQ(offer.caption, "Download Handheld");
    const std::string text = offer.text.str();
    const std::string lost =
        "\n\n1 of your handheld's changes was not loaded (named before). A Download replaces it on your handheld.";
    EXPECT_EQ(text.find(lost) != std::string::npos, deleted) << text;
    EXPECT_TRUE(text.ends_with("\n\nDo you want to download the new data at this time?")) << text;
    EXPECT_EQ(offer.type & MB_DEFMASK, deleted ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
  }
}

}  // namespace
