// Restoring a backup set: every file comes back byte-equal, and a restore
// that fails anywhere, the commit and the reopening included, leaves the
// live files as they were, the open data usable and no work files behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/private_files.h"
#include "library/foundation/text_scrambling.h"
#include "platform/headless.h"
#include "program/database/backup_set.h"
#include "program/database/password_note_dlg.h"
#include "program/database/restore_set.h"
#include "program/records/member_indexes.h"
#include "program/records/place_identities.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/database/backup_fixture.h"

namespace {

using namespace backuptest;

constexpr UINT kAccessPasswordDlg = 176, kEncryptionPasswordDlg = 3376;

class Restore : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
    AddArchive(1);
    AddArchive(3, 2);
    AddPicture("Photo", "Scout001.jpg");
    AddPicture("Archive 3/Photo", "Adult002.bmp");
    ASSERT_TRUE(BackUpWholeSet());
    backedUpData = Snapshot(data);
    backedUpProgram = Snapshot(program);
    ChangeEverything();
    changedData = Snapshot(data);
    changedProgram = Live(program);
    ClearMessageBoxes();
  }

  // What the leaders did after the backup.
  void ChangeEverything() {
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed scouts"));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "Archive 1/ScoutAttend7.qv4a"), "another member's attendance"));
    AddArchive(5);
    AddPicture("Photo", "Scout009.gif");
    ASSERT_TRUE(WriteBytes(JoinPath(program, "notes.txt"), "new notes"));
    ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Patrol A.mbr"), "changed members"));
    ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Campouts.gps"), "a new group"));
  }

  // The four steps into one run and its commit, as the dialog runs them.
  bool RunRestore(const std::function<bool()>& reopen) {
    CRestoreRun run;
    return run.Begin() && RestoreActiveData(target, true, true, nullptr, true) && RestoreArchives(target, nullptr) &&
           RestoreActivePhotos(target, nullptr) && RestoreArchivePhotos(target, nullptr) && run.Commit(reopen);
  }

  std::function<bool()> Reopen(bool works = true) {
    return [this, works] {
      ++reopened;
      return works || reopened > 1;
    };
  }

  // The program folder without the preferences, which the encryption
  // password dialog writes.
  static Files Live(const CString& folder) {
    Files files = Snapshot(folder);
    files.erase("Preferences.zel");
    return files;
  }

  void ExpectWorkFoldersGone() {
    EXPECT_FALSE(FolderExists(TempFolder()));
    EXPECT_FALSE(FolderExists(TempDecryptFolder()));
  }

  Files backedUpData, backedUpProgram, changedData, changedProgram;
  int reopened = 0;
};

TEST_F(Restore, EveryBackedUpFileComesBackByteEqualAndWhatTheBackupLacksGoes) {
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(reopened, 1);
  EXPECT_EQ(Snapshot(data), backedUpData);
  // "Other.txt" is not a layout file: removing the existing ones leaves it.
  EXPECT_EQ(Snapshot(program), backedUpProgram);
  ExpectWorkFoldersGone();
  CString date;
  date.Format("Restore files from backup made on %s?", CDate.Display(GetTodaysDate(false)).GetString());
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {date.GetString(), "Restore Database"}}));
}

// The identities of the set and of its places are in its files: a restore
// brings them back as they were backed up, also after the set was given
// another since (new data files, a member deleted and another added).
TEST_F(Restore, BringsBackTheIdentitiesOfTheSetAndOfItsPlaces) {
  const auto identities = [](const Files& files) {
    return std::make_pair(files.at("ScoutIndex.qv4").substr(25012, 2000), files.at("UnitInfo.qv4").substr(1062, 16));
  };
  const auto backedUp = identities(backedUpData);
  ASSERT_NE(backedUp.first, std::string(2000, '\0'));
  ASSERT_NE(backedUp.second, std::string(16, '\0'));
  ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read() && UnitInfo.Read());
  const int slot = ScoutIndex.Order[1];
  ScoutIndex.Remove(1, true);
  ASSERT_GT(ScoutIndex.Add("Newman", "Ned", "", "", false, -1), 0);
  ASSERT_TRUE(ScoutIndex.Write() && UnitInfo.Create());
  ASSERT_NE(identities(Snapshot(data)), backedUp);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(identities(Snapshot(data)), backedUp);
  ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read() && UnitInfo.Read());
  EXPECT_NE(PlaceIdentity(IDENTIFIED_PLACE::Scout, slot), 0u);
  EXPECT_EQ(SetIdentity().GetLength(), 32);
}

// Picture backups named in another case (copied through another system)
// are found and read as they are named.
TEST_F(Restore, PictureBackupsNamedInAnotherCaseAreRestored) {
  ASSERT_EQ(std::rename(JoinPath(target, "QV4DataPhoto.bak"), JoinPath(target, "qv4dataphoto.BAK")), 0);
  ASSERT_EQ(std::rename(JoinPath(target, "QV4ArchivePhoto.bak"), JoinPath(target, "QV4ARCHIVEPHOTO.BAK")), 0);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(Snapshot(data), backedUpData);
  ExpectWorkFoldersGone();
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
}

// An older set copied in another case beside the newer one, whole or in
// part: one file under two spellings, and which pictures go with which data
// cannot be told. The restore refuses the folder by name before anything of
// it is read, and the live data stay as they are.
TEST_F(Restore, AFolderHoldingTwoSetsUnderTwoSpellingsIsRefused) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> older;  // a file of the set and its spelling beside
  } layouts[] = {
      {"the whole set in lower case",
       {{"QV4Data.bak", "qv4data.bak"},
        {"QV4Archive.bak", "qv4archive.bak"},
        {"QV4DataPhoto.bak", "qv4dataphoto.bak"},
        {"QV4ArchivePhoto.bak", "qv4archivephoto.bak"}}},
      {"its data alone", {{"QV4Data.bak", "QV4DATA.BAK"}}},
      {"its pictures alone", {{"QV4DataPhoto.bak", "QV4DATAPHOTO.bak"}}},
      {"its archive pictures alone", {{"QV4ArchivePhoto.bak", "qv4ArchivePhoto.bak"}}},
  };
  const Files backup = Snapshot(target);
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    for (const auto& [name, spelled] : layout.older) {
      ASSERT_TRUE(WriteBytes(JoinPath(target, spelled.c_str()), "another set's " + name));
    }
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(RunRestore(Reopen()));
    const std::string exact = layout.older.front().first, other = layout.older.front().second;
    EXPECT_EQ(MessageBoxPairs(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"The folder\n\n" + std::string(target) + "\n\nholds both " + std::min(exact, other) + " and " +
                       std::max(exact, other) +
                       ": one file under two spellings, so two sets of files were put there. Nothing is read from "
                       "it, so that one set's data never go with the other's pictures.\n\nKeep one set in this "
                       "folder and move the other to a folder of its own.",
                   "File Restore"}}));
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(Snapshot(data), changedData);
    EXPECT_EQ(Live(program), changedProgram);
    ExpectWorkFoldersGone();
    for (const auto& older : layout.older) std::remove(JoinPath(target, older.second.c_str()));
    EXPECT_EQ(Snapshot(target), backup);
  }
  // The set alone restores.
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(Snapshot(data), backedUpData);
}

TEST_F(Restore, WithoutRestoringUserFilesTheLayoutsStay) {
  QueueMessageBoxAnswer(IDYES);
  CRestoreRun run;
  ASSERT_TRUE(run.Begin() && RestoreActiveData(target, false, false, nullptr, true) && run.Commit(Reopen()));
  EXPECT_EQ(ReadBytes(JoinPath(CustomFolder(), "Campouts.gps")), "a new group");
  EXPECT_EQ(ReadBytes(JoinPath(CustomFolder(), "Patrol A.mbr")), "changed members");
  EXPECT_EQ(ReadBytes(JoinPath(data, "ScoutData.qv4")), backedUpData.at("ScoutData.qv4"));
}

// Backup files from a disc are read-only: the copies are made writable and
// decrypted; a wrong encryption password gets one more try.
TEST_F(Restore, ReadOnlyFilesWithAnotherPasswordRestoreWithTheRightOne) {
  for (const char* name : BackupSetFiles) {
    if (!FileExists(JoinPath(target, name))) continue;
    ASSERT_TRUE(SetReadOnlyFile(JoinPath(target, name), true));
  }
  const Files backup = Snapshot(target);
  Preferences.SetEncryptionPassword("Campfire");
  ExpectDialog(kEncryptionPasswordDlg, [](CHeadlessUser& user) {
    user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Hike 2007");
    user.Click(IDOK);
  });
  for (int answer : {IDOK, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(Snapshot(data), backedUpData);
  EXPECT_EQ(Snapshot(target), backup);
  const auto boxes = MessageBoxPairs();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].second, "Database Decryption - QV4Data.bak");
  EXPECT_EQ(boxes[1].first.rfind("Decryption of your database failed:   QV4Data.bak\n\nThe file may be damaged", 0), 0u);
  ExpectWorkFoldersGone();
}

// A backup that does not decrypt with the typed password, a damaged one
// among them, keeps the password good backups are sealed with; so does a
// Cancel that does not save.
TEST_F(Restore, APasswordThatDoesNotDecryptIsNotKept) {
  const CString container = JoinPath(target, "QV4Data.bak");
  const std::string good = ReadBytes(container);
  std::string damaged = good;
  for (size_t at = damaged.size() / 3; at < damaged.size() / 3 + 40; ++at) damaged[at] = static_cast<char>(~damaged[at]);
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(CHeadlessUser&)> user;
    int boxes;  // each failed try says so twice (the decryption and the restore)
  } cases[] = {
      {"cut short, a guess typed", good.substr(0, good.size() / 2),
       [](CHeadlessUser& user) {
         user.Type(CPasswordNoteDlg::IDC_PASSWORD, "a guess");
         user.Click(IDOK);
       },
       3},
      {"damaged, the right one typed", damaged,
       [](CHeadlessUser& user) {
         user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Hike 2007");
         user.Click(IDOK);
       },
       3},
      {"sound, a guess typed, Cancel and No", good,
       [](CHeadlessUser& user) {
         user.Type(CPasswordNoteDlg::IDC_PASSWORD, "a guess");
         user.AnswerNextBox(IDNO);
         user.Click(IDCANCEL);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteBytes(container, c.bytes));
    Preferences.SetEncryptionPassword(c.bytes == good ? "not this one" : "Hike 2007");
    ASSERT_TRUE(Preferences.Write(program));
    const CString before = Preferences.EncryptionPasswordText();
    ExpectDialog(kEncryptionPasswordDlg, c.user);
    for (int box = 0; box < c.boxes; ++box) QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(RunRestore(Reopen()));
    EXPECT_EQ(Preferences.EncryptionPasswordText(), before);
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    EXPECT_EQ(stored.EncryptionPasswordText(), before);
    EXPECT_EQ(Snapshot(data), changedData);
    ExpectWorkFoldersGone();
    const auto boxes = MessageBoxPairs();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].second, "Database Decryption - QV4Data.bak");
    ClearMessageBoxes();
  }
  // The good backup still restores with the kept password, without a question.
  ASSERT_TRUE(WriteBytes(container, good));
  Preferences.SetEncryptionPassword("Hike 2007");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(Snapshot(data), backedUpData);
}

// A password that decrypts the backup is kept for the backups to come.
TEST_F(Restore, APasswordThatDecryptsIsKeptAndWritten) {
  Preferences.SetEncryptionPassword("Campfire");
  ExpectDialog(kEncryptionPasswordDlg, [](CHeadlessUser& user) {
    user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Hike 2007");
    user.Click(IDOK);
  });
  for (int answer : {IDOK, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(Preferences.EncryptionPasswordText(), CString("Hike 2007"));
  CPreferences stored;
  ASSERT_TRUE(stored.Read(program));
  EXPECT_EQ(stored.EncryptionPasswordText(), CString("Hike 2007"));
}

// A backup sealed before passwords the stored form cannot hold whole were
// refused still opens with its password typed at the restore's question.
TEST_F(Restore, ABackupSealedWithAPasswordKeptPartlyInClearStillOpens) {
  CopyText(Preferences.EncryptionPassword, "Camp.2024!");  // as such a password was kept
  EncodeName(Preferences.EncryptionPassword, EncodeString, 1, 0);
  ASSERT_TRUE(BackUpWholeSet());
  const Files sealed = Snapshot(data);
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed after the backup"));
  Preferences.SetEncryptionPassword("Campfire");
  ExpectDialog(kEncryptionPasswordDlg, [](CHeadlessUser& user) {
    user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Camp.2024!");
    user.Click(IDOK);
  });
  for (int answer : {IDOK, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
  ASSERT_TRUE(RunRestore(Reopen()));
  EXPECT_EQ(Snapshot(data), sealed);
}

// A backup of a set whose passwords were kept partly in clear (the access
// record's administrator and the sealing password both "Camp.2024", another
// leader's "Zo\xEB!Troop"), restored on another home: both questions take
// what the leader types, and the preferences keep the typed passwords only
// once the restore went in.
TEST_F(Restore, AnotherHomeRestoresWithPasswordsKeptPartlyInClear) {
  const auto kept = [](const char* plain) {
    char stored[20] = {};
    std::strcpy(stored, plain);
    EncodeName(stored, EncodeString, 1, 0);
    return std::string(stored, sizeof stored);
  };
  ASSERT_EQ(kept("Camp.2024").substr(4, 5), ".2024");
  std::memcpy(DBAccess.Password[0], kept("Camp.2024").data(), 20);
  std::memcpy(DBAccess.Password[1], kept("Zo\xEB!Troop").data(), 20);
  ASSERT_TRUE(DBAccess.Write());
  std::memcpy(Preferences.EncryptionPassword, kept("Camp.2024").data(), 20);
  std::memcpy(Preferences.DataAccessPassword, kept("Camp.2024").data(), 20);
  ASSERT_TRUE(BackUpWholeSet());
  const Files sealed = Snapshot(data);

  for (const bool goesIn : {false, true}) {
    SCOPED_TRACE(goesIn ? "the restore goes in" : "No to the backup's date");
    // The other home: its own set and passwords.
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "the other home's scouts"));
    DBAccess.Reset();
    DBAccess.SetPassword(0, "Home");
    ASSERT_TRUE(DBAccess.Write());
    Preferences.SetEncryptionPassword("Campfire");
    Preferences.SetDataAccessPassword("Home");
    ASSERT_TRUE(Preferences.Write(program));
    const std::string preferences = ReadBytes(JoinPath(program, "Preferences.zel"));
    const CPreferences before = Preferences;
    ClearMessageBoxes();
    ExpectDialog(kEncryptionPasswordDlg, [](CHeadlessUser& user) {
      user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Camp.2024");
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    ExpectDialog(kAccessPasswordDlg, [](CHeadlessUser& user) {
      user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Zo\xEB!Troop");
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    for (int answer : {IDOK, IDOK, IDOK}) QueueMessageBoxAnswer(answer);
    QueueMessageBoxAnswer(goesIn ? IDYES : IDNO);
    EXPECT_EQ(RunRestore(Reopen()), goesIn);
    const std::vector<std::string> lines = MessageBoxLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Decrypting Data: Unable to decrypt file:", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Database Decryption - QV4Data.bak: Decryption of your database failed", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Info: Your Data Access Password does not currently match", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Restore Database: Restore files from backup made on", 0), 0u);
    if (!goesIn) {
      EXPECT_EQ(ReadBytes(JoinPath(program, "Preferences.zel")), preferences);
      EXPECT_EQ(std::memcmp(Preferences.EncryptionPassword, before.EncryptionPassword, 20), 0);
      EXPECT_EQ(std::memcmp(Preferences.DataAccessPassword, before.DataAccessPassword, 20), 0);
      continue;
    }
    EXPECT_EQ(Snapshot(data), sealed);
    EXPECT_EQ(std::memcmp(Preferences.EncryptionPassword, kept("Camp.2024").data(), 20), 0);
    EXPECT_EQ(std::memcmp(Preferences.DataAccessPassword, kept("Zo\xEB!Troop").data(), 20), 0);
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    EXPECT_EQ(std::memcmp(stored.EncryptionPassword, kept("Camp.2024").data(), 20), 0);
    ExpectWorkFoldersGone();
  }
}

// Each failure: how it is set up, and the dialogs and answers the user gives.
struct FAILURE {
  const char* name;
  std::function<void(const CString& target)> arrange;
  bool reopenWorks;
};

// The archive container decrypts but its last entry is cut short.
void DamageArchives(const CString& target) {
  const CString path = JoinPath(target, "QV4Archive.bak");
  const CString password = StoredEncryptionPassword();
  ASSERT_EQ(DecryptData(path, password, true), DECRYPT_OK);
  std::string bytes = ReadBytes(path);
  bytes.resize(bytes.size() - 5);
  ASSERT_TRUE(WriteBytes(path, bytes));
  ASSERT_TRUE(EncryptData(path, password, true));
}

bool FailTheFirstMoveIntoPlace(int, const char* what) { return std::strcmp(what, "keep old file") != 0; }

TEST_F(Restore, AFailureAnywhereLeavesTheLiveFilesAndNoWorkFiles) {
  const FAILURE failures[] = {
      {"second wrong encryption password",
       [](const CString&) {
         Preferences.SetEncryptionPassword("wrong");
         ExpectDialog(kEncryptionPasswordDlg, [](CHeadlessUser& user) {
           user.Type(CPasswordNoteDlg::IDC_PASSWORD, "still wrong");
           user.Click(IDOK);
         });
       },
       true},
      {"unknown password, then Cancel",
       [](const CString&) {
         Preferences.SetDataAccessPassword("nobody");
         ExpectDialog(kAccessPasswordDlg, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
       },
       true},
      {"No to the date question", [](const CString&) { QueueMessageBoxAnswer(IDNO); }, true},
      {"damaged archive container",
       [](const CString& target) {
         DamageArchives(target);
         QueueMessageBoxAnswer(IDYES);
       },
       true},
      {"full disk during the commit",
       [](const CString&) {
         QueueMessageBoxAnswer(IDYES);
         SetDiskStepHook(FailTheFirstMoveIntoPlace);
       },
       true},
      {"the data do not open", [](const CString&) { QueueMessageBoxAnswer(IDYES); }, false},
  };
  const Files backup = Snapshot(target);
  for (const FAILURE& failure : failures) {
    SCOPED_TRACE(failure.name);
    ASSERT_TRUE(WriteBytes(JoinPath(target, "QV4Archive.bak"), backup.at("QV4Archive.bak")));
    char access[sizeof Preferences.DataAccessPassword];
    failure.arrange(target);
    std::memcpy(access, Preferences.DataAccessPassword, sizeof access);
    reopened = 0;
    EXPECT_FALSE(RunRestore(Reopen(failure.reopenWorks)));
    SetDiskStepHook(nullptr);
    EXPECT_EQ(Snapshot(data), changedData);
    EXPECT_EQ(Live(program), changedProgram);
    ExpectWorkFoldersGone();
    // The password the open data were opened with is the one in force.
    EXPECT_EQ(std::memcmp(access, Preferences.DataAccessPassword, sizeof access), 0);
    EXPECT_EQ(reopened, failure.reopenWorks ? 0 : 2);
    Preferences.SetEncryptionPassword("Hike 2007");
    Preferences.SetDataAccessPassword("Chief");
    ClearMessageBoxes();
  }
}

// Power lost while the files are switched in or opened: the next start
// takes the restore back in both folders.
TEST_F(Restore, ACommitCutShortIsUndoneAtTheNextStart) {
  // The steps up to the commit (the two switches' work folders then go), and all.
  QueueMessageBoxAnswer(IDYES);
  const int staged = static_cast<int>(sabotage::Steps([this] {
                                        CRestoreRun run;
                                        EXPECT_TRUE(run.Begin() && RestoreActiveData(target, true, true, nullptr, true));
                                        EXPECT_TRUE(RestoreArchives(target, nullptr) && RestoreActivePhotos(target, nullptr) &&
                                                    RestoreArchivePhotos(target, nullptr));
                                      }).size()) - 2;
  QueueMessageBoxAnswer(IDYES);
  const int last = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(RunRestore(Reopen())); }).size());
  ASSERT_LT(staged, last);
  std::vector<int> cuts{0};  // 0: while the data are opened
  for (int i = 0; i < 3; ++i) cuts.push_back(staged + 1 + (last - 3 - staged) * i / 2);
  for (const int cut : cuts) {
    SCOPED_TRACE("cut at step " + std::to_string(cut) + " of " + std::to_string(last));
    ChangeEverything();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDYES);
    EXPECT_TRUE(sabotage::KilledAt(cut, 0, [this] { RunRestore([] { return kill(getpid(), SIGKILL) == 0; }); }));
    // As the next start does.
    for (const CString& folder : {program, data}) EXPECT_TRUE(CleanInterruptedWork(folder));
    EraseTempFolder();
    EraseTempDecryptFolder();
    EXPECT_EQ(Snapshot(data), changedData);
    EXPECT_EQ(Live(program), changedProgram);
  }
}

// The name field of a container's first entry header, changed in place.
void PatchFirstEntryName(const CString& path, const std::function<void(char* name)>& change) {
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), size_t{ZIP_HEADER_LENGTH + sizeof(ZIP_ENTRY_HEADER)});
  change(bytes.data() + ZIP_HEADER_LENGTH + 8);
  ASSERT_TRUE(WriteBytes(path, bytes));
}

// A picture file beside the data file is taken only where it was made with
// it: by the tie the backup writes, or, in a file written before there were
// ties, when each picture is of a member the restored set lists. Otherwise
// it is left out, one box says so, and no restored member keeps a picture
// of the replaced set.
TEST_F(Restore, APictureFileNotMadeWithTheDataFileIsLeftOut) {
  std::vector<CString> listed;
  AddListedPictures(data, 1, "Photo", listed);
  ASSERT_FALSE(listed.empty());
  const CString photos = JoinPath(target, "QV4DataPhoto.bak");
  const std::string tiedBytes = ReadBytes(photos);
  const std::string member = std::string(listed[0].Mid(6)) + ".jpg";  // a listed scout's picture
  const auto untie = [](char* name) {
    std::memset(name + std::strlen(name) + 1, 0, ZIP_NAME_SIZE - std::strlen(name) - 1);
  };
  const struct {
    const char* name;
    std::function<void()> make;  // the picture file beside the data file
    bool taken;
  } cases[] = {
      {"the file made with the data file", [] {}, true},
      {"another backup's file",
       [&] {
         // A backup without pictures made later into the folder: the earlier
         // picture file is put back beside it.
         CBackupSetSwitch set;
         ASSERT_TRUE(set.Begin(target));
         ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr));
         ASSERT_TRUE(set.Commit());
         ASSERT_TRUE(WriteBytes(photos, tiedBytes));
       },
       false},
      {"an older file of the set's members",
       [&] {
         PatchFirstEntryName(photos, [&](char* name) {
           std::strcpy(name, ("Photo\\" + member).c_str());
           untie(name);
         });
       },
       true},
      {"an older file of other members",
       [&] {
         PatchFirstEntryName(photos, [&](char* name) {
           std::strcpy(name, "Photo\\Scout249.jpg");
           untie(name);
         });
       },
       false},
  };
  const Files backup = Snapshot(target);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [file, bytes] : backup) ASSERT_TRUE(WriteBytes(JoinPath(target, file.c_str()), bytes));
    c.make();
    ChangeEverything();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDYES);
    if (!c.taken) QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(RunRestore(Reopen()));
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), c.taken ? 1u : 2u);
    if (!c.taken) {
      EXPECT_EQ(boxes[1].first, "The pictures of\n\n" + std::string(photos) +
                                    "\n\nhave been left out: that file was not made with\n\n" +
                                    std::string(JoinPath(target, "QV4Data.bak")) +
                                    "\n\nso its pictures may show other members.\n\nThe restored members have no "
                                    "pictures.");
      EXPECT_EQ(boxes[1].second, "File Restore");
    }
    // No picture of the replaced set stays; the file's own come only when taken.
    EXPECT_FALSE(FileExists(JoinPath(data, "Photo/Scout009.gif")));
    std::vector<std::string> pictures;
    for (const auto& [file, bytes] : Snapshot(JoinPath(data, "Photo"))) pictures.push_back(file);
    EXPECT_EQ(pictures.empty(), !c.taken);
    ExpectWorkFoldersGone();
  }
}

TEST_F(Restore, AFolderWithoutTheDataFileHoldsNoBackupWhateverTheWorkFolderHolds) {
  CreateFolder(TempDecryptFolder());
  ASSERT_TRUE(CopyFileTo(JoinPath(target, "QV4Data.bak"), JoinPath(TempDecryptFolder(), "QV4Data.bak")));
  const CString empty = MakeTempFolder("restore-empty");
  CRestoreRun run;
  ASSERT_TRUE(run.Begin());
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(RestoreActiveData(empty, true, true, nullptr, true));
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: The folder " + std::string(empty) + " holds no backup (QV4Data.bak)."});
}

// A satellite whose password the backup does not know: the message, the
// dialog, and the restore goes on with a password the backup knows.
TEST_F(Restore, ASatelliteGoesOnWithAPasswordTheBackupKnows) {
  // The backup's data access record knows "Patrol" in slot 3; this computer
  // still works under an old password.
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), backedUpData.at("ScoutData.qv4")));
  DBAccess.SetPassword(3, "Patrol");
  ASSERT_TRUE(DBAccess.Write());
  {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  }
  const Files satelliteBackup = Snapshot(data);
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed scouts"));
  Preferences.SetDataAccessPassword("Old password");
  ExpectDialog(kAccessPasswordDlg, [](CHeadlessUser& user) {
    user.Type(CPasswordNoteDlg::IDC_PASSWORD, "Patrol");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDYES);
  CRestoreRun run;
  ASSERT_TRUE(run.Begin() && RestoreActiveData(target, false, false, nullptr, true) && run.Commit(Reopen()));
  EXPECT_EQ(MessageBoxLines().at(0),
            "Info: Your Data Access Password does not currently match any of the passwords associated with this "
            "database.\n\nPlease enter a valid password.");
  EXPECT_EQ(ReadBytes(JoinPath(data, "ScoutData.qv4")), satelliteBackup.at("ScoutData.qv4"));
  CPreferences expected;
  expected.SetDataAccessPassword("Patrol");
  EXPECT_EQ(std::memcmp(expected.DataAccessPassword, Preferences.DataAccessPassword, 20), 0);
  ExpectWorkFoldersGone();
}

}  // namespace
