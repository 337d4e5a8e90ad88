// The handheld's side of a Sync: its database edited with the sqlite3 shell,
// and what happens to the set between the Download and the Sync (another
// computer on the same Data folder, a backup restored, a member deleted).
// Shared by the headless tests and those on real windows.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "program/administration/member_deletion.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "tests/program/communication/handheld/upload_fixture.h"

// The program folder (the handheld's folder in it) and the data folder
// used while the object lives; those before are put back after.
class CFoldersInUse {
 public:
  CFoldersInUse(const CString& program, const CString& data)
      : home_(std::getenv("QUORVANE_HOME")), program_(FileDir[0]), data_(FileDir[1]) {
    CopyText(FileDir[0], program);
    CopyText(FileDir[1], data);
    setenv("QUORVANE_HOME", program, 1);
  }
  ~CFoldersInUse() {
    CopyText(FileDir[0], program_);
    CopyText(FileDir[1], data_);
    setenv("QUORVANE_HOME", home_.c_str(), 1);
  }
  CFoldersInUse(const CFoldersInUse&) = delete;
  CFoldersInUse& operator=(const CFoldersInUse&) = delete;

 private:
  std::string home_;
  CString program_, data_;
};

// Another computer on the same Data folder: its own program folder (its own
// QV-Hikora folder, preferences and handheld copies).
class COtherComputer : public CFoldersInUse {
 public:
  COtherComputer() : CFoldersInUse(MakeTempFolder("other-computer"), FileDir[1]) {}
};

// The handheld's four changes: Carl's e-mail, the counselor's phone, the
// family's home phone and the adult's e-mail.
inline std::vector<std::string> FourEdits() {
  return {"UPDATE Scouts SET Email = 'carl@hand.example' WHERE ZELRecno = 0",
          "UPDATE MBC SET Phone1 = '555-8001' WHERE ZELRecno = 0",
          "UPDATE Parents SET HomePhone = '555-9001' WHERE ZELRecno = 0",
          "UPDATE Adults SET Email = 'pat@hand.example' WHERE ZELRecno = 0"};
}

// How many of the four are in the records; a record gone counts as not in.
inline int FourLoaded() {
  int in = 0;
  in += ScoutData.Read(kScout) && std::string(ScoutData.Email1) == "carl@hand.example";
  in += MBCIndex.GetIndex(kCounselor) > 0 && MBCData.Read(kCounselor) &&
        std::string(MBCData.Phone[0].Number) == "555-8001";
  in += ParentData.Read(kFamily) && std::string(ParentData.HomePhone.Number) == "555-9001";
  in += AdultData.Read(kAdult) && std::string(AdultData.Email1) == "pat@hand.example";
  return in;
}

// Eve's remarks edited, as any leader edits a scout.
inline void EditEve() {
  ASSERT_TRUE(ScoutData.Read(kEagle));
  CopyText(ScoutData.Remarks, "Edited elsewhere");
  ASSERT_TRUE(ScoutData.Write(kEagle));
}

// The counselor deleted as the counselors' window deletes him; its question
// answered Yes (on real windows the caller answers it).
inline void DeleteCounselor(int record) {
  MBCIndex.Current = MBCIndex.GetIndex(record);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(DeleteMBC());
  ClearMessageBoxes();
}

// A backup of the active set into folder, and its restore over the active
// set, as the Backup and Restore commands and the online copy's download do.
// The restore reopens the set behind the loading window, which closes itself.
inline void BackUp(const CString& folder) {
  CBackupSetSwitch set;
  ASSERT_TRUE(set.Begin(folder) && BackupActiveData(folder, nullptr) && set.Commit());
}
inline void RestoreOver(const CString& folder) {
  CRestoreRun run;
  ASSERT_TRUE(run.Begin() && RestoreActiveData(folder, true, true, nullptr, false) &&
              run.Commit([] { return OpenDatabase(false, false); }));
}

// The attendance file cut to half and the set opened by a program started
// on it, which holds nothing of the set before it reads it: the start finds
// the set damaged. answer answers its boxes in turn as the runner's windows
// do: the file named, OK; whether to exit the program, No, so that the
// leader can repair the set; what is left to do, OK.
inline void StartOnACutAttendanceFile(const std::function<void(const std::vector<int>&)>& answer) {
  const CString attend = JoinPath(FileDir[1], "Attend.qv4");
  const std::string bytes = ReadBytes(attend);
  ASSERT_TRUE(WriteBytes(attend, bytes.substr(0, bytes.size() / 2)));
  ParentIndex.Reset();
  ScoutIndex.Reset();
  answer({IDOK, IDNO, IDOK});
  OpenDatabase(false, false);
  ASSERT_TRUE(DataFilesDamaged);
}

class HandheldSides : public HandheldUpload {
 protected:
  void SetUp() override {
    HandheldUpload::SetUp();
    Preferences.HandheldListsPending = 0;
    handheld = MakeTempFolder("handheld-side");
  }

  // Each case of a table but the first starts from a fixture set up anew.
  void StartAfresh(bool first) {
    if (first) return;
    TearDown();
    SetUp();
  }

  // The handheld's own database: the file it took, edited there.
  CString HandheldSide(const std::vector<std::string>& edits) {
    const CString side = JoinPath(handheld, "handheld.qv4");
    EXPECT_TRUE(CopyFileTo(HandheldDatabasePath(), side));
    EditFile(side, edits);
    return side;
  }

  // A handheld's database carried off to a folder of its own, so that
  // another handheld can take the next download.
  static CString Carried(const CString& side, const char* name) {
    const CString file = JoinPath(MakeTempFolder(name), "handheld.qv4");
    EXPECT_TRUE(CopyFileTo(side, file));
    return file;
  }

  // A statement that sets entry n of a list field of a handheld database's
  // row in the list as it stands when the statement runs, so that edits of
  // entries of one row add up; a shorter list is lengthened with empty
  // entries. It walks the list entry by entry: the rest still to walk, and
  // the entries walked joined again, entry n replaced.
  static std::string SetEntry(const char* table, const char* field, int key, size_t n, const std::string& entry) {
    const std::string row = " WHERE ZELRecno = " + std::to_string(key), at = std::to_string(n);
    return std::string("UPDATE ") + table + " SET " + field + " = (WITH RECURSIVE walk(i, rest, done) AS (" +
           "SELECT 0, coalesce((SELECT " + field + " FROM " + table + row + "), '') || char(9), NULL UNION ALL " +
           "SELECT i + 1, substr(rest, instr(rest, char(9)) + 1), coalesce(done || char(9), '') || CASE WHEN i = " +
           at + " THEN " + Quoted(entry) + " ELSE substr(rest, 1, instr(rest, char(9)) - 1) END FROM walk " +
           "WHERE rest <> '' OR i <= " + at + ") SELECT done FROM walk WHERE rest = '' AND i > " + at + ")" + row;
  }

  CString handheld;
};
