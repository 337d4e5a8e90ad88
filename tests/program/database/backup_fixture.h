// A small unit's active data set with archives, pictures, notes and layouts
// made on demand, a backup target, and the backup files read back: each
// container's entry names in order, decrypted first where it is encrypted.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/globals.h"
#include "library/foundation/implode.h"
#include "library/foundation/restore_switch.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "program/database/backup_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_catalogue.h"
#include "tests/support/test_support.h"

namespace backuptest {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

// Every file below folder by relative path; folders as "<folder>". A
// restore's replaced files go on a thread of their own: they are gone first.
inline Files Snapshot(const CString& folder) {
  WaitForRemovedFiles();
  Files files;
  if (!FolderExists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder.GetString())) {
    const std::string name = fs::relative(entry.path(), folder.GetString()).string();
    files[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path().c_str());
  }
  return files;
}

// The entry names of a container (header of 99 characters, then entries of
// a 184-byte header and their data).
inline Strings EntryNames(const std::string& bytes) {
  Strings names;
  for (size_t at = 99; at + 184 <= bytes.size();) {
    uint32_t size;
    std::memcpy(&size, bytes.data() + at, 4);
    names.emplace_back(bytes.data() + at + 8);
    at += 184 + size;
  }
  return names;
}

// The expanded data of a container's entry; "" when there is none.
inline std::string EntryData(const std::string& bytes, const char* name) {
  for (size_t at = 99; at + 184 <= bytes.size();) {
    uint32_t size;
    std::memcpy(&size, bytes.data() + at, 4);
    if (std::strcmp(bytes.data() + at + 8, name) == 0) {
      std::string plain;
      ExplodeBytes(bytes.substr(at + 184, size), plain);
      return plain;
    }
    at += 184 + size;
  }
  return "";
}

// The small unit written once for the runner.
inline const Files& SmallUnit() {
  static const Files files = [] {
    const CString folder = MakeTempFolder("backup-small-unit");
    UNIT_SAMPLE_SIZE size;
    size.Scouts = size.Adults = size.Contacts = size.Counselors = size.Activities = 3;
    size.Fundraisers = 1;
    EXPECT_TRUE(WriteUnitSample(folder, 11, size));
    return Snapshot(folder);
  }();
  return files;
}

class BackupTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(LoadRecordKey());
    static int serial = 0;
    const std::string name = "backup-" + std::to_string(++serial);
    const Files& unit = SmallUnit();
    program = MakeTempFolder((name + "-program").c_str());
    data = MakeTempFolder((name + "-data").c_str());
    target = MakeTempFolder((name + "-target").c_str());
    for (const auto& [file, bytes] : unit) ASSERT_TRUE(WriteBytes(JoinPath(data, file.c_str()), bytes));
    const char* extensions[4] = {".exe", ".qv4", ".qv4a", ".qv4t"};
    for (int i = 0; i < 4; ++i) std::strcpy(FileExt[i], extensions[i]);
    std::strcpy(FileDir[0], program);
    std::strcpy(FileDir[1], data);
    FileSet = 1;
    DataFilesDamaged = RepairDataFiles = false;
    Preferences.Reset();
    ASSERT_TRUE(DBAccess.Read());
    std::strcpy(DBAccess.LastBackupDate, "20200101");
    ASSERT_TRUE(DBAccess.Write());
    ASSERT_TRUE(WriteBytes(JoinPath(program, "notes.txt"), "unit notes"));
    CreateFolder(CustomFolder());
    ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Patrol A.mbr"), "members"));
    ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Other.txt"), "not a layout"));
  }

  // The unit's passwords as restores use them: the encryption password of
  // the backups, and "Chief" both in the data and on this computer.
  void UseBackupPasswords() {
    Preferences.SetEncryptionPassword("Hike 2007");
    DBAccess.SetPassword(0, "Chief");
    ASSERT_TRUE(DBAccess.Write());
    Preferences.SetDataAccessPassword("Chief");
  }

  // Archive n with the 16 member files (a few bytes each) and attendance files.
  void AddArchive(int n, int attendance = 1) {
    const CString folder = JoinPath(data, ("Archive " + std::to_string(n)).c_str());
    CreateFolder(folder);
    char names[50][50] = {};
    int count = 0;
    DataFileNames(names, &count, 2, "");
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(WriteBytes(JoinPath(folder, (std::string(names[i]) + ".qv4a").c_str()), names[i]));
    for (int i = 1; i <= attendance; ++i) {
      ASSERT_TRUE(WriteBytes(JoinPath(folder, ("ScoutAttend" + std::to_string(i) + ".qv4a").c_str()), "s"));
      ASSERT_TRUE(WriteBytes(JoinPath(folder, ("AdultAttend" + std::to_string(i) + ".qv4a").c_str()), "a"));
    }
  }

  void AddPicture(const char* folder, const char* name) {
    CreateFolder(JoinPath(data, folder));
    ASSERT_TRUE(WriteBytes(JoinPath(JoinPath(data, folder), name), std::string("picture ") + name));
  }

  // The whole set backed up into the target as one backup: the data, the
  // archives and the pictures of both.
  bool BackUpWholeSet() {
    CBackupSetSwitch set;
    return set.Begin(target) && BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
           BackupActivePhotos(target, nullptr) && BackupArchivePhotos(target, nullptr) && set.Commit();
  }

  // The entries of a backup file; encrypted ones are decrypted with the
  // stored encryption password.
  Strings Entries(const char* file, bool encrypted) {
    const CString copy = JoinPath(MakeTempFolder("backup-read"), file);
    EXPECT_TRUE(CopyFileTo(JoinPath(target, file), copy));
    if (encrypted) {
      const CString password(Preferences.EncryptionPassword,
                             static_cast<int>(strnlen(Preferences.EncryptionPassword, 20)));
      EXPECT_EQ(DecryptData(copy, password, true), DECRYPT_OK);
    }
    return EntryNames(ReadBytes(copy));
  }

  // The active set's entries as the layout lists them.
  static Strings DataEntries() {
    char names[50][50] = {};
    int count = 0;
    DataFileNames(names, &count, 1, "");
    Strings entries;
    for (int i = 0; i < count; ++i) entries.push_back(std::string(names[i]) + ".qv4");
    entries.push_back("notes.txt");
    entries.push_back("Patrol A.mbr");
    return entries;
  }

  static Strings ArchiveEntries(int n, int attendance = 1) {
    char names[50][50] = {};
    int count = 0;
    DataFileNames(names, &count, 2, "");
    Strings entries;
    const std::string prefix = "Archive " + std::to_string(n) + "\\";
    for (int i = 0; i < count; ++i) entries.push_back(prefix + names[i] + ".qv4a");
    for (int i = 1; i <= attendance; ++i) entries.push_back(prefix + "ScoutAttend" + std::to_string(i) + ".qv4a");
    for (int i = 1; i <= attendance; ++i) entries.push_back(prefix + "AdultAttend" + std::to_string(i) + ".qv4a");
    return entries;
  }

  CString program, data, target;
};

}  // namespace backuptest
