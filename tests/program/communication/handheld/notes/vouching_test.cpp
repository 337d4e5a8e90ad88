// The upload merges a handheld's row only where the program can vouch that
// the place holds whom the download was written for: notes of the places
// freed that cannot vouch for their copy, a set replaced by any means, and
// a note that could not be kept each pass the rows over and name them, or
// ask first, and never mix one member's or activity's values into another.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/data_location.h"
#include "platform/files.h"
#include "program/activities/activity_dlg.h"
#include "program/activities/delete_activities_dlg.h"
#include "program/administration/member_deletion.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/records/handheld_freed_places.h"
#include "tests/program/communication/handheld/upload_fixture.h"
#include "tests/support/small_disk.h"

namespace {

const char kPassedOver[] =
    "Handheld Database: Your handheld's changes to the following were not loaded: since the download each was "
    "deleted on this computer, or another took its place.\n";
const char kSetReplaced[] =
    "Handheld Database: Your handheld's changes to the following were not loaded: since the download the data on "
    "this computer were replaced (restored, converted, new data files or data from another folder), so none of them "
    "can be taken for the member or activity your handheld was given.\n";
const char kForeign[] = "another unit's";

class HandheldVouching : public HandheldUpload {
 protected:
  // The download the handheld takes, and its edits: the counselor's phone,
  // e-mail and city, the campout's location and a mark, and Carl's e-mail.
  void DownloadAndEdit() {
    ASSERT_TRUE(WriteHandheldDatabase(false));
    mark = MarkOf(HandheldDatabasePath());
    ASSERT_FALSE(mark.IsEmpty());
    Edit("UPDATE MBC SET Phone1 = '555-0199', Email = 'pat@hand.example', City = 'Newtown' WHERE ZELRecno = 0");
    Edit("UPDATE Activities SET Location = 'Trail Beta north loop' WHERE ZELRecno = " + std::to_string(campout));
    Edit("UPDATE Scouts SET Email = 'carl@hand.example' WHERE ZELRecno = 0");
  }

  // The counselor deleted and a newcomer of the same first name in his
  // place; the campout deleted and a meeting in its slot. The boxes the
  // deletes showed; told: the counselor's delete tells of its note.
  std::vector<std::string> ReplaceCounselorAndCampout(bool told = false) {
    std::vector<std::string> boxes;
    [&] {
    MBCIndex.Current = MBCIndex.GetIndex(kCounselor);
    QueueMessageBoxAnswer(IDYES);
    if (told) QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(DeleteMBC());
    ASSERT_NO_FATAL_FAILURE(AddNewcomerCounselor());
    ASSERT_TRUE(Activity.Read());
    Activity.Current = Activity.GetIndex(campout);
    QueueMessageBoxAnswer(IDYES);
    ASSERT_TRUE(DeleteActivity());
    ASSERT_EQ(AddActivity("20240601", "Meeting", "7:00 PM", "", 10, [] {}), campout);
    ASSERT_TRUE(Activity.Write());
    }();
    boxes = MessageBoxLines();
    ClearMessageBoxes();
    return boxes;
  }

  // What the newcomers hold where the handheld changed their places' rows.
  std::vector<std::string> Newcomers() {
    EXPECT_TRUE(MBCData.Read(kCounselor));
    EXPECT_TRUE(Activity.Read());
    return {MBCData.Name.Last, MBCData.Phone[0].Number, MBCData.Email1, MBCData.Address.City,
            Activity.Location[campout]};
  }
  static std::vector<std::string> Untouched() { return {"Newman", "", "", "", "Camp Wood"}; }

  // Carl's e-mail, the counselor's first phone and the campout's location:
  // what the handheld's edits would change.
  std::vector<std::string> Unmerged() {
    EXPECT_TRUE(MBCData.Read(kCounselor));
    EXPECT_TRUE(Activity.Read());
    return {CarlsEmail(), MBCData.Phone[0].Number, Activity.Location[campout]};
  }

  std::string CarlsEmail() {
    EXPECT_TRUE(ScoutData.Read(kScout));
    return ScoutData.Email1;
  }

  static std::string Named() {
    return "\nMerit badge counselor \"Adams, Pat\"\nActivity \"Camping\" of " +
           HandheldShortDate(kCampoutDate).str();
  }

  CString mark;
};

// Notes that cannot vouch for the copy (deleted, emptied, a line that is no
// note, cut short, a link, a folder), spoilt before the delete or after it:
// the Sync asks the question a missing copy brings, never calls the unit's
// own file another unit's, and on Yes passes the newcomer's rows over and
// names them; what it can vouch for (Carl, still himself) comes in.
TEST_F(HandheldVouching, NotesThatCannotVouchForTheirCopyMixNothing) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const CString elsewhere = JoinPath(MakeTempFolder("notes-elsewhere"), "freed");
  const char* const kinds[] = {"deleted", "emptied", "a line that is no note", "cut short",
                               "a dangling link", "a link to a whole copy", "a folder"};
  bool first = true;
  for (const char* kind : kinds)
    for (const bool beforeDelete : {true, false}) {
      SCOPED_TRACE(std::string(kind) + (beforeDelete ? ", before the delete" : ", after the delete"));
      if (!first) {
        TearDown();
        SetUp();
      }
      first = false;
      DownloadAndEdit();
      const auto spoil = [&] {
        const CString notes = HandheldNotesPath();
        const std::string bytes = ReadBytes(notes), name = kind;
        ASSERT_NE(bytes.find("whole"), std::string::npos);
        std::filesystem::remove_all(notes.str());
        if (name == "emptied") ASSERT_TRUE(WriteBytes(notes, ""));
        if (name == "a line that is no note") ASSERT_TRUE(WriteBytes(notes, "Myers Emily 7\n" + bytes));
        if (name == "cut short") ASSERT_TRUE(WriteBytes(notes, bytes.substr(0, bytes.size() - 3)));
        if (name == "a dangling link") ASSERT_EQ(symlink(elsewhere + ".gone", notes), 0);
        if (name == "a link to a whole copy") {
          ASSERT_TRUE(WriteBytes(elsewhere, bytes));
          ASSERT_EQ(symlink(elsewhere, notes), 0);
        }
        if (name == "a folder") ASSERT_TRUE(CreateFolder(notes));
      };
      if (beforeDelete) spoil();
      ReplaceCounselorAndCampout();
      if (!beforeDelete) spoil();
      QueueMessageBoxAnswer(IDYES);
      QueueMessageBoxAnswer(IDOK);
      Upload();
      EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kNoCopyQuestion, kPassedOver + Named()}));
      EXPECT_EQ(Newcomers(), Untouched());
      EXPECT_EQ(CarlsEmail(), "carl@hand.example");
    }
}

// A set put in place of the one the download was written from (a restore,
// a conversion, the start's switch to another folder, or an older copy of
// the folder put back while the program was closed): every row is passed
// over and named, and the box says the set was replaced, not that each was
// deleted.
TEST_F(HandheldVouching, ASetReplacedSinceTheDownloadPassesEveryRowOverAndSaysSo) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const CString older = MakeTempFolder("older-data");
  for (const char* how : {"noted", "an older copy of the folder put back"}) {
    SCOPED_TRACE(how);
    if (std::string(how) != "noted") {
      TearDown();
      SetUp();
    }
    // An earlier download, and the folder as it stood after it.
    ASSERT_TRUE(WriteHandheldDatabase(false));
    std::filesystem::remove_all(older.str());
    std::filesystem::copy(active.str(), older.str(), std::filesystem::copy_options::recursive);
    DownloadAndEdit();
    if (std::string(how) == "noted") {
      ASSERT_TRUE(NoteReplacedSet());
    } else {
      std::filesystem::copy(older.str(), active.str(),
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    QueueMessageBoxAnswer(IDOK);
    Upload();
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kSetReplaced, 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[0].find("was deleted on this"), std::string::npos);
    EXPECT_NE(boxes[0].find("Merit badge counselor \"Adams, Pat\""), std::string::npos);
    EXPECT_EQ(Unmerged(), (std::vector<std::string>{"", "", "Camp Wood"}));
    // The next Sync of the handheld, still without a download, passes them
    // over again.
    ClearMessageBoxes();
    Edit("UPDATE Scouts SET Allergies = 'Dust' WHERE ZELRecno = 0");
    QueueMessageBoxAnswer(IDOK);
    Upload();
    EXPECT_EQ(MessageBoxLines().size(), 1u);
    EXPECT_EQ(Unmerged(), (std::vector<std::string>{"", "", "Camp Wood"}));
    ASSERT_TRUE(ScoutData.Read(kScout));
    EXPECT_STREQ(ScoutData.Allergies, "");
  }
}

// An older Data folder from before any download copied over the current
// one file by file while the program was closed, with the copy's times or
// its own: it carries no stamp, so the set's stamp stays, but the next start
// finds the set is not as the program left it. The Sync passes every row
// over as of a set replaced, and the counselor and the campout the older
// folder holds in the download's places get none of the handheld's values.
TEST_F(HandheldVouching, AnOlderFolderCopiedOverFileByFileMixesNothing) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  namespace fs = std::filesystem;
  for (const bool ownTimes : {false, true}) {
    SCOPED_TRACE(ownTimes ? "the older files' times kept" : "the copy's times");
    if (ownTimes) {
      TearDown();
      SetUp();
    }
    const CString older = MakeTempFolder(ownTimes ? "older-own-times" : "older-copy-times");
    fs::remove_all(older.str());
    fs::copy(active.str(), older.str(), fs::copy_options::recursive);
    ASSERT_FALSE(FileExists(JoinPath(older, "handheld.stamp")));
    // Before any download: a newcomer and a meeting in the places.
    ReplaceCounselorAndCampout();
    DownloadAndEdit();
    for (const auto& entry : fs::directory_iterator(older.str())) {
      if (!entry.is_regular_file()) continue;
      const fs::path to = fs::path(active.str()) / entry.path().filename();
      fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
      if (ownTimes) fs::last_write_time(to, fs::last_write_time(entry.path()));
    }
    ReopenAsStarted();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    Upload();
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind(kSetReplaced, 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("\nMerit badge counselor \"Newman, Pat\"\n"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("\nActivity \"Meeting\" of " + HandheldShortDate("20240601").str()), std::string::npos);
    EXPECT_EQ(Unmerged(), (std::vector<std::string>{"", "", "Camp Wood"}));
  }
}

}  // namespace
