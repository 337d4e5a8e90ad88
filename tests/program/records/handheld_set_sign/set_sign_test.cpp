// The active set's sign beside the copies of the handheld's downloads: a
// set whose files are not as the program left them is known at the next
// start, whatever put them there; the program's own writes, also those a
// kill cut short, never count as such; a sign that cannot vouch asks.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/data_transaction.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/window.h"
#include "program/records/handheld_freed_places.h"
#include "program/records/handheld_set_sign.h"
#include "tests/program/records/record_files/record_fixture.h"
#include "tests/support/kept_handheld_copy.h"
#include "tests/support/small_disk.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMark[] = "3-0123456789abcdef";
// Three files of 8-byte records, as the set's files are records end to end.
const char* const kFiles[] = {"MBCIndex.qv4", "MBCData.qv4", "Activity.qv4"};

class SetSign : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    // The command's end comes on the test clock.
    SetTestClock(CTime(2026, 12, 18, 12, 0, 0).GetTime());
    for (const char* name : kFiles) ASSERT_TRUE(WriteBytes(Path(active, name), std::string(name).substr(0, 8) + "AAAABBBB"));
    ASSERT_TRUE(CreateFolder(HandheldFolder()));
    KeepHandheldCopy(HandheldCopyPath(kMark), kMark);
    ASSERT_TRUE(BeginHandheldNotes(kMark));
  }

  // The cases' changes work on the fixture from outside it.
 public:
  void TearDown() override {
    ClearTestClock();
    RecordFileTest::TearDown();
  }

  CString FileOf(const char* name) const { return JoinPath(active, name); }

  // Record n of the file written as the program writes it (made afresh
  // with DATA_CREATE).
  static void WriteRecord(const char* name, int n, const char* bytes, int mode = DATA_WRITE) {
    char record[8];
    std::memcpy(record, bytes, sizeof record);
    ASSERT_TRUE(
        DataFile(true, true, mode, CString(), CString(name).Left(CString(name).Find('.')), record, sizeof record, n, 0, 99));
  }

  // Other bytes of the same size, its times kept as they were.
  void ChangeBehind(const char* name) const {
    struct stat was {};
    ASSERT_EQ(::stat(FileOf(name), &was), 0);
    std::string bytes = ReadBytes(FileOf(name));
    bytes[9] = 'Z';
    ASSERT_TRUE(WriteBytes(FileOf(name), bytes));
    const struct timespec times[2] = {was.st_atim, was.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, FileOf(name), times, 0), 0);
  }

  void SetTimes(const char* name, time_t seconds) const {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, FileOf(name), times, 0), 0);
  }

  static std::string Sign() { return ReadBytes(HandheldDatabasePath() + ".sign"); }
  static void LaySign(const std::string& text) { ASSERT_TRUE(WriteBytes(HandheldDatabasePath() + ".sign", text)); }
};

// What the set's sign says after each change made since it was signed.
TEST_F(SetSign, TellsTheProgramsOwnWritesFromAnyOtherChange) {
  using Change = std::function<void(SetSign&)>;
  struct {
    const char* name;
    Change change;
    SET_SIGN found;
  } const cases[] = {
      {"nothing", [](SetSign&) {}, SET_SIGN::AsLeft},
      {"only a file's times", [](SetSign& t) { t.SetTimes("MBCData.qv4", 1700000000); }, SET_SIGN::AsLeft},
      {"the bytes put back as they were",
       [](SetSign& t) { ASSERT_TRUE(WriteBytes(t.FileOf("MBCData.qv4"), ReadBytes(t.FileOf("MBCData.qv4")))); },
       SET_SIGN::AsLeft},
      {"other bytes, size and times kept", [](SetSign& t) { t.ChangeBehind("MBCData.qv4"); }, SET_SIGN::Changed},
      {"an older file copied over, times of its own",
       [](SetSign& t) {
         ASSERT_TRUE(WriteBytes(t.FileOf("Activity.qv4"), "Activity" "OLDEROLD"));
         t.SetTimes("Activity.qv4", 1500000000);
       },
       SET_SIGN::Changed},
      {"a file removed", [](SetSign& t) { fs::remove(t.FileOf("MBCIndex.qv4").str()); }, SET_SIGN::Changed},
      {"a data file added", [](SetSign& t) { ASSERT_TRUE(WriteBytes(t.FileOf("POCData.qv4"), "new")); },
       SET_SIGN::Changed},
      {"a file of no set added", [](SetSign& t) { ASSERT_TRUE(WriteBytes(t.FileOf("notes.txt"), "x")); },
       SET_SIGN::AsLeft},
      {"a file replaced by a link to the same bytes",
       [](SetSign& t) {
         const CString elsewhere = JoinPath(MakeTempFolder("set-sign-elsewhere"), "MBCData.qv4");
         ASSERT_TRUE(WriteBytes(elsewhere, ReadBytes(t.FileOf("MBCData.qv4"))));
         fs::remove(t.FileOf("MBCData.qv4").str());
         fs::create_symlink(elsewhere.str(), t.FileOf("MBCData.qv4").str());
       },
       SET_SIGN::Changed},
      // A kill leaves the program's writes without a sign after them.
      {"written by the program", [](SetSign&) { WriteRecord("MBCData.qv4", 1, "NEWBYTES"); }, SET_SIGN::AsLeft},
      {"a file made by the program", [](SetSign&) { WriteRecord("POCData.qv4", 0, "MADENEW!", DATA_CREATE); }, SET_SIGN::AsLeft},
      {"written in a save of many files",
       [](SetSign&) {
         CDataTransaction save;
         WriteRecord("MBCData.qv4", 2, "HELDHELD");
         WriteRecord("Activity.qv4", 3, "HELDHELD");
         ASSERT_TRUE(save.Commit());
       },
       SET_SIGN::AsLeft},
      // A box inside the save lets the command's end come before its commit.
      {"written in a save the command's end came in",
       [](SetSign&) {
         CDataTransaction save;
         WriteRecord("MBCData.qv4", 2, "HELDHELD");
         RunFor(10);
         ASSERT_TRUE(save.Commit());
       },
       SET_SIGN::AsLeft},
      {"written by the program, another changed behind",
       [](SetSign& t) {
         WriteRecord("MBCData.qv4", 1, "NEWBYTES");
         t.ChangeBehind("Activity.qv4");
       },
       SET_SIGN::Changed},
      // Its command over, the file is signed again: a change behind it is one.
      {"written, the command over, then changed behind",
       [](SetSign& t) {
         WriteRecord("MBCData.qv4", 1, "NEWBYTES");
         RunFor(10);
         t.ChangeBehind("MBCData.qv4");
       },
       SET_SIGN::Changed},
      {"written, the command over, then written again",
       [](SetSign&) {
         WriteRecord("MBCData.qv4", 1, "NEWBYTES");
         RunFor(10);
         WriteRecord("MBCData.qv4", 1, "NEWERBYT");
       },
       SET_SIGN::AsLeft},
      {"every file written by the program",
       [](SetSign&) {
         for (const char* name : kFiles) WriteRecord(name, 1, "NEWBYTES");
       },
       SET_SIGN::Unknown},
      // A kill cuts at most the last mark short, before its file is written.
      {"a mark cut short, its file changed behind",
       [](SetSign& t) {
         LaySign(Sign() + "writing MBCDa");
         t.ChangeBehind("MBCData.qv4");
       },
       SET_SIGN::Changed},
      {"written by the program after a mark cut short",
       [](SetSign&) {
         LaySign(Sign() + "writing Activ");
         WriteRecord("MBCData.qv4", 1, "NEWBYTES");
         WriteRecord("Activity.qv4", 1, "NEWBYTES");
       },
       SET_SIGN::AsLeft},
      {"a line after the marks that is none", [](SetSign&) { LaySign(Sign() + "Activity.qv4 12\n"); },
       SET_SIGN::Unknown},
      {"the sign removed", [](SetSign&) { fs::remove((HandheldDatabasePath() + ".sign").str()); }, SET_SIGN::Unknown},
      {"the sign cut short", [](SetSign&) { LaySign(Sign().substr(0, Sign().size() - 6)); }, SET_SIGN::Unknown},
      {"a line that is none of the sign's", [](SetSign&) { LaySign("Activity.qv4 12\n" + Sign()); },
       SET_SIGN::Unknown},
      {"the sign a link to itself",
       [](SetSign&) {
         const CString moved = JoinPath(MakeTempFolder("set-sign-moved"), "sign");
         ASSERT_TRUE(WriteBytes(moved, Sign()));
         fs::remove((HandheldDatabasePath() + ".sign").str());
         fs::create_symlink(moved.str(), (HandheldDatabasePath() + ".sign").str());
       },
       SET_SIGN::Unknown},
      {"the sign a 1 TiB sparse file",
       [](SetSign&) {
         fs::remove((HandheldDatabasePath() + ".sign").str());
         ASSERT_TRUE(MakeSparseFile(HandheldDatabasePath() + ".sign", kTebibyte, Sign()));
       },
       SET_SIGN::Unknown},
      {"the sign a named pipe",
       [](SetSign&) {
         fs::remove((HandheldDatabasePath() + ".sign").str());
         ASSERT_TRUE(MakeNamedPipe(HandheldDatabasePath() + ".sign"));
       },
       SET_SIGN::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.change(*this);
    EXPECT_EQ(CompareActiveSet(), c.found);
  }
}

// Files no set holds are signed by their size and time, never read or
// waited on: a 1 TiB sparse file, a named pipe.
TEST_F(SetSign, SignsWhatNoSetHoldsWithoutReadingIt) {
  ASSERT_TRUE(MakeSparseFile(FileOf("Huge.qv4"), kTebibyte));
  ASSERT_TRUE(MakeNamedPipe(FileOf("Pipe.qv4")));
  ASSERT_TRUE(SignActiveSet());
  EXPECT_EQ(CompareActiveSet(), SET_SIGN::AsLeft);
  ASSERT_EQ(::truncate(FileOf("Huge.qv4"), (kTebibyte) - 8), 0);
  EXPECT_EQ(CompareActiveSet(), SET_SIGN::Changed);
}

// A start notes a set changed behind the program's back as replaced, drops
// the copies a sign that cannot vouch leaves, and signs the set again.
TEST_F(SetSign, TheStartRecordsWhatItFound) {
  ClearMessageBoxes();
  const std::string notes = ReadBytes(HandheldNotesPath());
  CheckSetAtStart();
  EXPECT_EQ(ReadBytes(HandheldNotesPath()), notes);
  EXPECT_FALSE(CFreedPlaces(kMark).SetReplaced());

  ChangeBehind("MBCData.qv4");
  CheckSetAtStart();
  EXPECT_TRUE(CFreedPlaces(kMark).SetReplaced());
  EXPECT_TRUE(CFreedPlaces(kMark).Usable());
  EXPECT_EQ(CompareActiveSet(), SET_SIGN::AsLeft);

  LaySign("garbage\n");
  CheckSetAtStart();
  EXPECT_FALSE(AnyHandheldCopyKept());
  // Without a copy no sign is kept, and the program's writes mark nothing.
  EXPECT_FALSE(FileExists(HandheldDatabasePath() + ".sign"));
  WriteRecord("MBCData.qv4", 1, "NEWBYTES");
  EXPECT_FALSE(FileExists(HandheldDatabasePath() + ".sign"));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

// The QV-Hikora folder read-only at a start that finds the set changed: it
// can neither note that nor remove the copy. One box says so, the sign is
// left for the next start, and until then no copy vouches for anything.
TEST_F(SetSign, AStartThatCannotRecordWhatItFoundVouchesForNothing) {
  ClearMessageBoxes();
  ChangeBehind("MBCData.qv4");
  const std::string sign = Sign();
  {
    CReadOnlyMount readOnly(HandheldFolder());
    if (!readOnly.Available()) GTEST_SKIP() << readOnly.Hint();
    QueueMessageBoxAnswer(IDOK);
    CheckSetAtStart();
    EXPECT_EQ(MessageBoxLines().size(), 1u);
    EXPECT_FALSE(CFreedPlaces(kMark).Usable());
    RunFor(10);
    WriteRecord("Activity.qv4", 1, "NEWBYTES");
    RunFor(10);
    EXPECT_EQ(Sign(), sign);
  }
  ClearMessageBoxes();
  CheckSetAtStart();
  EXPECT_TRUE(CFreedPlaces(kMark).Usable());
  EXPECT_TRUE(CFreedPlaces(kMark).SetReplaced());
}

}  // namespace
