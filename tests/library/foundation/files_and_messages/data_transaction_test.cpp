#include "library/foundation/data_transaction.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/support/test_support.h"

namespace {

constexpr unsigned kRecord = 16;

// Three files one save changes: a record file gaining a record and changing
// one, an index rewritten whole, and a one-record file.
class DataTransactionTest : public testing::Test {
protected:
  void SetUp() override {
    std::memcpy(savedDir, FileDir, sizeof FileDir);
    std::memcpy(savedExt, FileExt, sizeof FileExt);
    folder = MakeTempFolder("transaction");
    std::strcpy(FileDir[1], folder);
    std::strcpy(FileExt[1], ".qv4");
    FileSet = 1;
    DataFilesDamaged = RepairDataFiles = false;
    SetExitProgramHandler([] {});
    ClearMessageBoxes();
    WriteOld();
  }
  void TearDown() override {
    std::memcpy(FileDir, savedDir, sizeof FileDir);
    std::memcpy(FileExt, savedExt, sizeof FileExt);
    DataFilesDamaged = RepairDataFiles = false;
    SetExitProgramHandler(nullptr);
  }

  CString Path(const char* file) const { return JoinPath(folder, CString(file) + ".qv4"); }
  void WriteOld() {
    ASSERT_TRUE(WriteBytes(Path("ScoutData"), std::string(kRecord * 3, 'a')));
    ASSERT_TRUE(WriteBytes(Path("ScoutIndex"), std::string(40, 'i')));
    ASSERT_TRUE(WriteBytes(Path("UnitInfo"), std::string(kRecord, 'u')));
  }
  static std::string OldState() {
    return std::string(kRecord * 3, 'a') + "|" + std::string(40, 'i') + "|" + std::string(kRecord, 'u');
  }
  static std::string NewState() {
    return std::string(kRecord, 'a') + std::string(kRecord, 'B') + std::string(kRecord, 'a') +
           std::string(kRecord, 'C') + "|" + std::string(24, 'I') + "|" + std::string(kRecord, 'U');
  }
  std::string State() const {
    return ReadBytes(Path("ScoutData")) + "|" + ReadBytes(Path("ScoutIndex")) + "|" + ReadBytes(Path("UnitInfo"));
  }

  // The writes of one save; false when one failed.
  static bool Writes() {
    std::string b(kRecord, 'B'), c(kRecord, 'C'), index(24, 'I'), unit(kRecord, 'U');
    return DataFile(true, true, DATA_WRITE, "", "ScoutData", b.data(), kRecord, 1, 0, 249) &&
           DataFile(true, true, DATA_WRITE, "", "ScoutIndex", index.data(), 24, 0, 0, 0) &&
           DataFile(true, true, DATA_WRITE, "", "ScoutData", c.data(), kRecord, 3, 0, 249) &&
           DataFile(true, true, DATA_WRITE, "", "UnitInfo", unit.data(), kRecord, 0, 0, 0);
  }
  static bool Save() {
    CDataTransaction save;
    return Writes() && save.Commit();
  }
  bool JournalLeft() const { return FileExists(DataJournalPath(folder)); }

  CString folder;
  char savedDir[4][260];
  char savedExt[4][10];
};

TEST_F(DataTransactionTest, WritesAreHeldUntilTheCommitAndReadBackMeanwhile) {
  {
    CDataTransaction save;
    ASSERT_TRUE(Writes());
    EXPECT_EQ(State(), OldState());
    char record[kRecord + 1] = {};
    ASSERT_TRUE(DataFile(true, true, DATA_READ, "", "ScoutData", record, kRecord, 3, 0, 249));
    EXPECT_EQ(std::string(record), std::string(kRecord, 'C'));
    ASSERT_TRUE(DataFile(true, true, DATA_READ, "", "ScoutData", record, kRecord, 2, 0, 249));
    EXPECT_EQ(std::string(record), std::string(kRecord, 'a'));
    char index[25] = {};
    ASSERT_TRUE(DataFile(true, true, DATA_READ, "", "ScoutIndex", index, 24, 0, 0, 0));
    EXPECT_EQ(std::string(index), std::string(24, 'I'));
    ASSERT_TRUE(save.Commit());
  }
  EXPECT_EQ(State(), NewState());
  EXPECT_FALSE(JournalLeft());
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(DataTransactionTest, AReaderSeesTheHeldWrites) {
  CDataTransaction save;
  CDataFileReader reader(true, true, "", "ScoutData", kRecord, 0, 249);
  char record[kRecord + 1] = {};
  ASSERT_TRUE(reader.Read(record, kRecord, 1));  // opens the file before the writes
  ASSERT_TRUE(Writes());
  for (const auto& [n, bytes] : std::vector<std::pair<int, std::string>>{
           {1, std::string(kRecord, 'B')}, {2, std::string(kRecord, 'a')}, {3, std::string(kRecord, 'C')}}) {
    ASSERT_TRUE(reader.Read(record, kRecord, n));
    EXPECT_EQ(std::string(record), bytes);
  }
  EXPECT_EQ(State(), OldState());
}

TEST_F(DataTransactionTest, WithoutACommitNothingIsWritten) {
  {
    CDataTransaction save;
    ASSERT_TRUE(Writes());
  }
  EXPECT_EQ(State(), OldState());
  // The next write outside a transaction goes straight to its file.
  std::string unit(kRecord, 'U');
  ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "UnitInfo", unit.data(), kRecord, 0, 0, 0));
  EXPECT_EQ(ReadBytes(Path("UnitInfo")), unit);
}

// Reads inside a save see the latest held write of every byte, whatever the
// sizes and overlaps of the writes before them.
TEST_F(DataTransactionTest, ReadsSeeTheLatestOfOverlappingHeldWrites) {
  struct HELD {
    int64_t offset;
    std::string bytes;
    bool whole;
  };
  struct CASE {
    const char* what;
    std::vector<HELD> writes;
    int64_t offset;
    unsigned length;
    HeldBytes outcome;
    std::string seen;  // '.' where the read's own bytes stay
  };
  const std::vector<CASE> cases = {
      {"none held", {}, 0, 4, HeldBytes::NONE, "...."},
      {"one record", {{4, "BBBB", false}}, 4, 4, HeldBytes::ALL, "BBBB"},
      {"written twice in place", {{4, "BBBB", false}, {4, "CCCC", false}}, 4, 4, HeldBytes::ALL, "CCCC"},
      {"a long write under a short", {{0, "LLLLLLLLLLLL", false}, {6, "ss", false}}, 4, 6, HeldBytes::ALL,
       "LLssLL"},
      {"a short write under a long", {{6, "ss", false}, {0, "LLLLLLLLLLLL", false}}, 4, 6, HeldBytes::ALL,
       "LLLLLL"},
      {"a long write far before the read", {{0, std::string(40, 'L'), false}, {50, "x", false}}, 36, 8,
       HeldBytes::SOME, "LLLL...."},
      {"pieces with a gap", {{0, "aa", false}, {3, "bb", false}}, 0, 5, HeldBytes::SOME, "aa.bb"},
      {"pieces without a gap", {{0, "aa", false}, {2, "bbb", false}}, 0, 5, HeldBytes::ALL, "aabbb"},
      {"whole, then a record", {{0, "WWWWWWWW", true}, {2, "rr", false}}, 0, 8, HeldBytes::ALL, "WWrrWWWW"},
      {"a record, then whole", {{2, "rr", false}, {0, "WWWW", true}}, 0, 4, HeldBytes::ALL, "WWWW"},
      {"past a whole file's end", {{0, "WWWW", true}}, 2, 4, HeldBytes::PAST_END, "WW.."},
  };
  const CString path = Path("Overlaps");
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    CDataTransaction save;
    for (const HELD& w : c.writes)
      ASSERT_TRUE(HoldDataWrite(path, w.offset, w.bytes.data(), static_cast<unsigned>(w.bytes.size()), w.whole));
    std::string read(c.length, '.');
    EXPECT_EQ(CopyHeldBytes(path, c.offset, read.data(), c.length), c.outcome);
    EXPECT_EQ(read, c.seen);
    EXPECT_EQ(HoldsDataFile(path), !c.writes.empty());
  }
}

// A whole file written again as it stands is left alone (not journalled, not
// touched); written back to its old bytes after a change, it is written.
TEST_F(DataTransactionTest, AWholeFileWrittenUnchangedIsLeftAlone) {
  struct CASE {
    const char* name;
    std::vector<char> writes;
    bool touched;
  };
  for (const CASE& c : {CASE{"unchanged", {'u'}, false}, CASE{"changed and back", {'X', 'u'}, true},
                        CASE{"changed", {'X'}, true}}) {
    SCOPED_TRACE(c.name);
    WriteOld();
    const timespec old[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path("UnitInfo"), old, 0), 0);
    {
      CDataTransaction save;
      std::string b(kRecord, 'B');
      ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "ScoutData", b.data(), kRecord, 1, 0, 249));
      for (char fill : c.writes) {
        std::string unit(kRecord, fill);
        ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "UnitInfo", unit.data(), kRecord, 0, 0, 0));
      }
      ASSERT_TRUE(save.Commit());
    }
    struct stat st {};
    ASSERT_EQ(stat(Path("UnitInfo"), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec != old[1].tv_sec, c.touched);
    EXPECT_EQ(ReadBytes(Path("UnitInfo")), std::string(kRecord, c.writes.back()));
    EXPECT_EQ(ReadBytes(Path("ScoutData")).substr(kRecord, kRecord), std::string(kRecord, 'B'));
  }
}

TEST_F(DataTransactionTest, AFailedWriteFailsTheCommitWithOneMessage) {
  CDataTransaction save;
  ASSERT_TRUE(Writes());
  std::string record(kRecord, 'X');
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(DataFile(false, true, DATA_WRITE, "", "NoSuchFile", record.data(), kRecord, 2, 0, 249));
  EXPECT_FALSE(save.Commit());
  EXPECT_EQ(State(), OldState());
  EXPECT_EQ(RecordedMessageBoxes().size(), 1u);
}

// Every step of the commit killed: after the start-up's recovery the three
// files are all old or all new, never a mix.
TEST_F(DataTransactionTest, AKillAtEveryStepLeavesTheOldOrTheNewState) {
  const std::vector<std::string> steps = sabotage::Steps([] { return Save(); });
  ASSERT_GE(steps.size(), 8u);
  EXPECT_EQ(State(), NewState());
  bool sawOld = false, sawNew = false;
  for (size_t step = 1; step <= steps.size(); ++step) {
    SCOPED_TRACE(steps[step - 1] + " (" + std::to_string(step) + ")");
    WriteOld();
    ASSERT_TRUE(sabotage::KilledAt(static_cast<int>(step), 0, [] { Save(); }));
    ASSERT_TRUE(FinishDataJournal(folder));
    EXPECT_FALSE(JournalLeft());
    const std::string state = State();
    EXPECT_TRUE(state == OldState() || state == NewState()) << state;
    (state == OldState() ? sawOld : sawNew) = true;
  }
  EXPECT_TRUE(sawOld && sawNew);
}

// A disk that fails at any step (a full disk at the journal's write or at a
// file's) leaves the old state and one message, or, once the journal is in
// place, the new state.
TEST_F(DataTransactionTest, ADiskFailingAtEveryStepLeavesTheOldStateAndOneMessage) {
  const size_t count = sabotage::Steps([] { return Save(); }).size();
  for (size_t step = 1; step <= count; ++step) {
    SCOPED_TRACE(step);
    WriteOld();
    ClearMessageBoxes();
    const bool saved = sabotage::FailingAt(static_cast<int>(step), [] { return Save(); });
    ASSERT_TRUE(FinishDataJournal(folder));
    EXPECT_EQ(State(), saved ? NewState() : OldState());
    EXPECT_EQ(RecordedMessageBoxes().size(), saved ? 0u : 1u);
    if (!saved) {
      EXPECT_GE(RecordedMessageBoxes()[0].text.Find("Nothing has been saved."), 0);
    }
    EXPECT_FALSE(DataFilesDamaged);
  }
}

// The unit file belongs to another account, which alone may write it, in a
// folder that would let it be replaced. A save writing it is refused before
// anything is written, with one message naming it; a journal a killed save
// left completes every other file, and the file keeps its bytes: the next
// start is not refused for good.
TEST_F(DataTransactionTest, AFileThisAccountMayNotWriteFailsNoStart) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the file is given to another account";
  const std::vector<std::string> steps = sabotage::Steps([] { return Save(); });
  const int firstApply = static_cast<int>(std::find(steps.begin(), steps.end(), "apply") - steps.begin());
  WriteOld();
  ASSERT_TRUE(sabotage::KilledAt(firstApply + 1, 0, [] { Save(); }));
  ASSERT_TRUE(JournalLeft());
  const std::string journal = ReadBytes(DataJournalPath(folder));
  ASSERT_EQ(std::remove(DataJournalPath(folder)), 0);
  WriteOld();
  ASSERT_EQ(chown(Path("UnitInfo"), 65534, 65534), 0);
  ASSERT_EQ(chmod(Path("UnitInfo"), 0644), 0);
  const std::string unitPath = Path("UnitInfo").str();
  const int result = RunWithoutFileRights([this, &journal, &unitPath] {
    const bool saved = Save();
    const auto boxes = RecordedMessageBoxes();
    const bool told = boxes.size() == 1 && boxes[0].text.Find(unitPath.c_str()) >= 0 &&
                      boxes[0].text.Find("Nothing has been saved.") >= 0;
    const bool refused = !saved && told && State() == OldState() && !JournalLeft() && !DataFilesDamaged;
    WriteBytes(DataJournalPath(folder), journal);
    REFUSED_FILE named;
    const bool finished = FinishDataJournal(folder, &named) && !JournalLeft() && named.path == unitPath.c_str() &&
                          named.error == EACCES;
    const std::string completed = std::string(NewState(), 0, NewState().rfind('|') + 1) + std::string(kRecord, 'u');
    return (refused ? 0 : 1) | (finished ? 0 : 2) | (State() == completed ? 0 : 4);
  });
  EXPECT_EQ(result, 0);
  ASSERT_EQ(chown(Path("UnitInfo"), 0, 0), 0);
}

// A save killed once its journal is in place, in a folder the leaders'
// group shares: the other leader's start completes it.
TEST_F(DataTransactionTest, AJournalInAFolderAGroupSharesIsFinishedByAnotherLeader) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the save is another account's";
  const std::vector<std::string> steps = sabotage::Steps([] { return Save(); });
  const int firstApply = static_cast<int>(std::find(steps.begin(), steps.end(), "apply") - steps.begin());
  folder = MakeLeadersFolder("shared-transaction", 02770);
  std::strcpy(FileDir[1], folder);
  WriteOld();
  ShareWithGroup(folder, kLeaders);
  ASSERT_TRUE(sabotage::KilledAt(firstApply + 1, 0, [] { Save(); }));
  ASSERT_TRUE(JournalLeft());
  const pid_t other = StartAsMember(kOtherLeader, kLeaders, [this] {
    return FinishDataJournal(folder) && !JournalLeft() && State() == NewState() ? 0 : 1;
  });
  EXPECT_EQ(WaitForAccount(other), 0);
}

// A journal damaged at any byte, or cut short, is dropped: the old state.
TEST_F(DataTransactionTest, ADamagedJournalIsDroppedAtStartUp) {
  const std::vector<std::string> steps = sabotage::Steps([] { return Save(); });
  int firstApply = 0;
  while (steps[static_cast<size_t>(firstApply)] != "apply") ++firstApply;
  WriteOld();
  ASSERT_TRUE(sabotage::KilledAt(firstApply + 1, 0, [] { Save(); }));
  const std::string journal = ReadBytes(DataJournalPath(folder));
  ASSERT_FALSE(journal.empty());
  for (size_t at = 0; at < journal.size(); ++at) {
    SCOPED_TRACE(at);
    std::string damaged = journal;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
    for (const std::string& bytes : {damaged, journal.substr(0, at)}) {
      ASSERT_TRUE(WriteBytes(DataJournalPath(folder), bytes));
      ASSERT_TRUE(FinishDataJournal(folder));
      EXPECT_FALSE(JournalLeft());
      EXPECT_EQ(State(), OldState());
    }
  }
  ASSERT_TRUE(WriteBytes(DataJournalPath(folder), journal));
  ASSERT_TRUE(FinishDataJournal(folder));
  EXPECT_EQ(State(), NewState());
}

}  // namespace
