#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/report_layouts.h"
#include "platform/piece_reads.h"
#include "platform/process.h"
#include "platform/untouched_pages.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;  // text, caption

// Answers every box in order: No to the fatal question, OK to the rest.
void Answer(const Boxes& boxes) {
  for (const auto& b : boxes) QueueMessageBoxAnswer(b.second == "Fatal Error" ? IDNO : IDOK);
}

// The library globals a record file depends on, restored after each test.
class RecordFileTest : public testing::Test {
protected:
  void SetUp() override {
    std::memcpy(savedDir, FileDir, sizeof FileDir);
    std::memcpy(savedExt, FileExt, sizeof FileExt);
    std::memcpy(savedKey, EncodeString, sizeof EncodeString);
    folder = MakeTempFolder("records");
    std::strcpy(FileDir[0], TestHome());
    std::strcpy(FileDir[1], folder);
    std::strcpy(FileExt[1], ".qv4");
    std::strcpy(FileExt[2], ".qv4a");
    FileSet = 1;
    DataFilesDamaged = RepairDataFiles = false;
    SetExitProgramHandler([] {});
  }
  void TearDown() override {
    std::memcpy(FileDir, savedDir, sizeof FileDir);
    std::memcpy(FileExt, savedExt, sizeof FileExt);
    std::memcpy(EncodeString, savedKey, sizeof EncodeString);
    FileSet = 1;
    DataFilesDamaged = RepairDataFiles = Report.Aborted = false;
    SetExitProgramHandler(nullptr);
  }
  CString folder;
  char savedDir[4][260];
  char savedExt[4][10];
  char savedKey[68];
};

// What a file looks like before a call.
enum class State { Two, Missing, NoFolder, Device, Blocked };

struct Row {
  const char* name;
  int mode, n, first, last;
  bool fatal, enabled, damaged, repairing;
  State state;
  bool result;
  std::vector<const char*> captions;  // the boxes shown, in order
  std::string after;                  // file bytes after; "-" for no file
  std::string buffer = "WXYZ";        // the caller's buffer after the call
  bool damagedAfter = false;
  const char* file = "ScoutData";
};

const char* const kOpen = "Unable to Open File";
const char* const kRead = "Unable to Read File";
const char* const kWrite = "Unable to Write File";
const char* const kFatal = "Fatal Error";
const char* const kStays = "Database Error";
const std::string kTwo = "AAAABBBB";

std::string CauseText(State state) {
  if (state == State::Missing || state == State::NoFolder) return "\n\nThe file or its folder does not exist.";
  if (state == State::Device)
    return "\n\nA named pipe, a socket or a device stands in the file's place, and only a file is used.";
  return "";
}

std::vector<Row> MatrixRows() {
  using S = State;
  return {
      // name                      mode n  first last fatal enab  dmg    rep    state      result captions  after
      {"read record 1",              0, 1, 0, 249, true,  true,  false, false, S::Two,     true,  {}, kTwo, "BBBB"},
      {"read disabled, no file",     0, 1, 0, 249, true,  false, false, false, S::Missing, true,  {}, "-"},
      {"write disabled, no folder",  1, 0, 0, 0,   true,  false, false, false, S::NoFolder, true, {}, "-"},
      {"fatal while damaged",        0, 1, 0, 249, true,  true,  true,  false, S::Two,     false, {}, kTwo, "WXYZ", true},
      {"fatal write while damaged",  1, 0, 0, 0,   true,  true,  true,  false, S::Two,     false, {}, kTwo, "WXYZ", true},
      {"not fatal while damaged",    0, 1, 0, 249, false, true,  true,  false, S::Two,     true,  {}, kTwo, "BBBB", true},
      {"fatal while repairing",      0, 0, 0, 249, true,  true,  true,  true,  S::Two,     true,  {}, kTwo, "AAAA", true},
      {"read past end",              0, 3, 0, 249, false, true,  false, false, S::Two,     false, {}, kTwo},
      {"read past end, fatal",       0, 3, 0, 249, true,  true,  false, false, S::Two,     false, {kRead, kFatal, kStays}, kTwo, "WXYZ", true},
      {"read past end, repairing",   0, 3, 0, 249, true,  true,  false, true,  S::Two,     false, {}, kTwo},
      {"read missing file",          0, 0, 0, 249, false, true,  false, false, S::Missing, false, {kOpen}, "-"},
      {"read missing file, fatal",   0, 0, 0, 249, true,  true,  false, false, S::Missing, false, {kOpen, kFatal, kStays}, "-", "WXYZ", true},
      {"read missing, repairing",    0, 0, 0, 249, true,  true,  false, true,  S::Missing, false, {}, "-"},
      {"missing preferences",        0, 0, 0, 0,   false, true,  false, false, S::Missing, false, {}, "-", "WXYZ", false, "preferences.ZEL"},
      {"record -1",                  0, -1, 0, 249, false, true, false, false, S::Two,     false, {"Record Out of Range: -1"}, kTwo},
      {"record 250, fatal",          0, 250, 0, 249, true, true, false, false, S::Two,     false, {"Record Out of Range: 250", kFatal, kStays}, kTwo, "WXYZ", true},
      {"record 250, repairing",      1, 250, 0, 249, true, true, false, true,  S::Two,     false, {"Record Out of Range: 250"}, kTwo},
      {"rewrite single record",      1, 0, 0, 0,   true,  true,  false, false, S::Two,     true,  {}, "WXYZ"},
      {"write record 1",             1, 1, 0, 249, true,  true,  false, false, S::Two,     true,  {}, "AAAAWXYZ"},
      {"write record 0 of many",     1, 0, 0, 249, true,  true,  false, false, S::Two,     true,  {}, "WXYZBBBB"},
      {"write past the end",         1, 3, 0, 249, true,  true,  false, false, S::Two,     true,  {}, kTwo + std::string(4, '\0') + "WXYZ"},
      {"write single, no file",      1, 0, 0, 0,   true,  true,  false, false, S::Missing, true,  {}, "WXYZ"},
      {"write record, no file",      1, 1, 0, 249, false, true,  false, false, S::Missing, false, {kOpen}, "-"},
      {"create record 0",            4, 0, 0, 1000, true, true,  false, false, S::Two,     true,  {}, "WXYZ"},
      {"create record 0, no file",   4, 0, 0, 1000, true, true,  false, false, S::Missing, true,  {}, "WXYZ"},
      {"create record 5, no file",   4, 5, 0, 1000, false, true, false, false, S::Missing, false, {kOpen}, "-"},
      {"create record 0 off range",  4, 0, 1, 1000, false, true, false, false, S::Two,     false, {"Record Out of Range: 0"}, kTwo},
      {"single, no folder",          1, 0, 0, 0,   false, true,  false, false, S::NoFolder, false, {kOpen}, "-"},
      {"single, no folder, fatal",   1, 0, 0, 0,   true,  true,  false, false, S::NoFolder, false, {kOpen, kFatal, kStays}, "-", "WXYZ", true},
      {"failed rewrite keeps file",  1, 0, 0, 0,   false, true,  false, false, S::Blocked, false, {kWrite}, kTwo},
      {"failed create keeps file",   4, 0, 0, 1000, true, true,  false, false, S::Blocked, false, {kWrite}, kTwo},
      {"failed rewrite, repairing",  1, 0, 0, 0,   true,  true,  false, true,  S::Blocked, false, {}, kTwo},
      {"a device in its place",      1, 1, 0, 249, false, true,  false, false, S::Device,  false, {kOpen}, "-"},
      {"a device in its place, fatal", 4, 2, 0, 1000, true, true, false, false, S::Device, false, {kOpen}, "-"},
      {"other mode",                 2, 1, 0, 249, false, true,  false, false, S::Two,     true,  {}, kTwo},
  };
}

// One call on a file in the row's state: what it returns, shows and leaves.
using Call = std::function<bool(const Row&, const CString& dir, const CString& file, char* buffer)>;

void RunMatrix(const std::vector<Row>& rows, const Call& call) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ClearMessageBoxes();
    // A folder of each row's own: a full disk is told once per folder and command.
    static int serial = 0;
    CString dir = MakeTempFolder(("matrix-" + std::to_string(++serial)).c_str());
    CString file = r.file;
    CString path = JoinPath(dir, file.Find('.') < 0 ? file + ".qv4" : file);
    if (r.state == State::NoFolder) {
      dir = JoinPath(dir, "gone");
      path = JoinPath(dir, file + ".qv4");
    }
    if (r.state == State::Two || r.state == State::Blocked) WriteBytes(path, kTwo);
    if (r.state == State::Blocked) CreateFolder(ReplacementTempPath(path));
    // Never written to: a full disk is tried on a real one (AFullDiskKeepsTheFileAndTheSession).
    if (r.state == State::Device) std::filesystem::create_symlink("/dev/full", path.GetString());
    DataFilesDamaged = r.damaged;
    RepairDataFiles = r.repairing;

    Boxes expected;
    for (const char* caption : r.captions) {
      std::string text = path.str();
      // An open or write failure names its cause when the system gives one.
      if (caption == kOpen || caption == kWrite) text += CauseText(r.state);
      if (caption == kFatal)
        text = "A problem has occurred that is preventing you from working with these data files. Would you like to "
               "exit the program at this time?";
      if (caption == kStays)
        text = "You will only have access to the 'File/Restore' and 'File/Repair' menu items until this problem is "
               "resolved.";
      expected.emplace_back(text, caption);
    }
    Answer(expected);

    char buffer[5] = "WXYZ";
    EXPECT_EQ(call(r, dir, file, buffer), r.result);
    EXPECT_EQ(MessageBoxPairs(), expected);
    EXPECT_EQ(std::string(buffer, 4), r.buffer);
    EXPECT_EQ(DataFilesDamaged, r.damagedAfter);
    if (r.state != State::Device) {
      EXPECT_EQ(FileExists(path) ? ReadBytes(path) : "-", r.after);
      EXPECT_FALSE(FileExists(ReplacementTempPath(path)));
    }
  }
}

TEST_F(RecordFileTest, ErrorMatrix) {
  RunMatrix(MatrixRows(), [](const Row& r, const CString& dir, const CString& file, char* buffer) {
    return DataFile(r.fatal, r.enabled, r.mode, dir, file, buffer, 4, r.n, r.first, r.last);
  });
}

// A reader answers every read as DataFile does, and reads the leading bytes
// of several records through one open.
TEST_F(RecordFileTest, ReaderReadsAsDataFileDoes) {
  std::vector<Row> reads;
  for (const Row& r : MatrixRows())
    if (r.mode == DATA_READ) reads.push_back(r);
  ASSERT_GE(reads.size(), 10u);
  RunMatrix(reads, [](const Row& r, const CString& dir, const CString& file, char* buffer) {
    CDataFileReader reader(r.fatal, r.enabled, dir, file, 4, r.first, r.last);
    return reader.Read(buffer, 4, r.n);
  });
  // The same when the read was named ahead with others.
  RunMatrix(reads, [](const Row& r, const CString& dir, const CString& file, char* buffer) {
    CDataFileReader reader(r.fatal, r.enabled, dir, file, 4, r.first, r.last);
    reader.ExpectReads({{0, 4}, {r.n, 4}, {1, 4}});
    return reader.Read(buffer, 4, r.n);
  });

  WriteBytes(JoinPath(folder, "ScoutData.qv4"), "AAAABBBBCCCC");
  CDataFileReader reader(false, true, "", "ScoutData", 4, 0, 249);
  char buffer[5] = "WXYZ";
  ASSERT_TRUE(reader.Read(buffer, 2, 2));
  EXPECT_STREQ(buffer, "CCYZ");
  ASSERT_TRUE(reader.Read(buffer, 9, 1));  // no more than the record
  EXPECT_STREQ(buffer, "BBBB");
  ASSERT_TRUE(reader.Read(buffer, 4, 0));
  EXPECT_STREQ(buffer, "AAAA");
  EXPECT_FALSE(reader.Read(buffer, 4, 3));
}

// A pass that names its reads ahead gets what the file holds at each read,
// with the submission ring and without: in its own order, over more records
// than one request reads, with leading bytes only, past a write of a record
// it reads later, and for a record it did not name.
TEST_F(RecordFileTest, ReaderReadsNamedRecordsAheadAndSeesWritesBetween) {
  constexpr int kRecords = 300;
  constexpr unsigned kLength = 8;
  const auto record = [](int n, char mark = 'R') {
    return mark + std::string(7 - std::to_string(n).size(), '0') + std::to_string(n);
  };
  std::string bytes;
  for (int n = 0; n < kRecords; ++n) bytes += record(n);
  for (const bool ring : {true, false}) {
    SCOPED_TRACE(ring ? "ring" : "plain");
    UsePieceReadRing(ring);
    ClearMessageBoxes();
    WriteBytes(JoinPath(folder, "ScoutData.qv4"), bytes);
    std::vector<std::pair<int, unsigned>> expected;
    for (int i = 0; i < 250; ++i) expected.emplace_back(i * 7 % kRecords, i % 5 == 0 ? 3u : kLength);
    CDataFileReader reader(true, true, "", "ScoutData", kLength, 0, 999);
    reader.ExpectReads(expected);
    char buffer[kLength];
    for (size_t i = 0; i < expected.size(); ++i) {
      const auto [n, count] = expected[i];
      if (i == 100) {
        // Record 107 is read next, and was read ahead before this write.
        std::string changed = record(107, 'W');
        ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "ScoutData", changed.data(), kLength, 107, 0, 999));
        bytes.replace(107 * kLength, kLength, changed);
      }
      if (i == 120) {
        ASSERT_TRUE(reader.Read(buffer, kLength, 299));
        EXPECT_EQ(std::string(buffer, kLength), record(299));
      }
      std::memset(buffer, '-', sizeof buffer);
      ASSERT_TRUE(reader.Read(buffer, count, n)) << i;
      EXPECT_EQ(std::string(buffer, count), bytes.substr(static_cast<size_t>(n) * kLength, count)) << i;
    }
    EXPECT_EQ(MessageBoxPairs(), Boxes{});
  }
  UsePieceReadRing(true);
}

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// While files are kept open, every call answers as without (the whole
// matrix), a file is opened once for all its reads, and what is written or
// replaced since (a record in place, a whole file, a transaction's commit)
// is what the next read sees; at the end nothing stays open.
TEST_F(RecordFileTest, KeptFilesAnswerAsDataFileDoes) {
  {
    CKeepDataFilesOpen keep;
    RunMatrix(MatrixRows(), [](const Row& r, const CString& dir, const CString& file, char* buffer) {
      return DataFile(r.fatal, r.enabled, r.mode, dir, file, buffer, 4, r.n, r.first, r.last);
    });
  }
  WriteBytes(JoinPath(folder, "ScoutData.qv4"), "AAAABBBBCCCC");
  WriteBytes(JoinPath(folder, "UnitInfo.qv4"), "UUUU");
  const int before = OpenDescriptors();
  char buffer[5] = "WXYZ";
  const auto read = [&](const char* file, int n) {
    std::memcpy(buffer, "WXYZ", 4);
    EXPECT_TRUE(DataFile(true, true, DATA_READ, "", file, buffer, 4, n, 0, 249));
    return std::string(buffer, 4);
  };
  {
    CKeepDataFilesOpen keep;
    for (int n : {0, 1, 2, 1}) read("ScoutData", n);
    EXPECT_EQ(OpenDescriptors(), before + 1);
    EXPECT_EQ(read("UnitInfo", 0), "UUUU");
    EXPECT_EQ(OpenDescriptors(), before + 2);

    char record[5] = "DDDD";
    ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "ScoutData", record, 4, 1, 0, 249));
    EXPECT_EQ(read("ScoutData", 1), "DDDD");
    std::memcpy(record, "VVVV", 4);
    ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "UnitInfo", record, 4, 0, 0, 0));
    EXPECT_EQ(read("UnitInfo", 0), "VVVV");
    {
      CDataTransaction save;
      std::memcpy(record, "EEEE", 4);
      ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "ScoutData", record, 4, 2, 0, 249));
      std::memcpy(record, "TTTT", 4);
      ASSERT_TRUE(DataFile(true, true, DATA_WRITE, "", "UnitInfo", record, 4, 0, 0, 0));
      EXPECT_EQ(read("ScoutData", 2), "EEEE");
      ASSERT_TRUE(save.Commit());
    }
    EXPECT_EQ(read("ScoutData", 2), "EEEE");
    EXPECT_EQ(read("UnitInfo", 0), "TTTT");
    EXPECT_EQ(read("ScoutData", 0), "AAAA");
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(ReadBytes(JoinPath(folder, "ScoutData.qv4")), "AAAADDDDEEEE");
}

// A large record is read a piece at a time: every byte arrives wherever the
// record lies and whatever its memory held, and the whole pages of fresh
// memory that the file leaves blank are not written, so they take no memory.
TEST_F(RecordFileTest, LargeRecordsLeaveBlankPagesOfFreshMemoryUnused) {
  const size_t page = PageBytes();
  const size_t length = 40 * page + 123;
  std::string bytes(length, '\0');
  bytes[10] = 'a';
  bytes[3 * page + 5] = 'b';
  for (size_t i = 20 * page; i < 22 * page; ++i) bytes[i] = 'c';
  bytes[length - 1] = 'z';
  WriteBytes(JoinPath(folder, "Big.qv4"), bytes);

  struct Case {
    const char* name;
    size_t shift;  // where the record starts in its first page
    int before;    // what its memory holds: -1 fresh, -2 the file's bytes, else that byte
  };
  for (const Case& c : {Case{"fresh, page aligned", 0, -1}, Case{"fresh, mid-page", 100, -1},
                        Case{"holding other bytes", 100, 'x'}, Case{"holding the same bytes", 0, -2}}) {
    SCOPED_TRACE(c.name);
    const size_t pages = 42;
    auto* map = static_cast<char*>(mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(map, MAP_FAILED);
    char* record = map + c.shift;
    if (c.before == -2) std::memcpy(record, bytes.data(), length);
    if (c.before >= 0) std::memset(record, c.before, length);
    ASSERT_TRUE(DataFile(true, true, DATA_READ, "", "Big", record, static_cast<unsigned>(length), 0, 0, 0));
    // Residence first: reading the record back maps its pages.
    if (c.before == -1) {
      std::vector<unsigned char> resident(pages);
      ASSERT_EQ(mincore(map, pages * page, resident.data()), 0);
      for (size_t p = 0; p < pages; ++p) {
        const size_t from = std::max(p * page, c.shift) - c.shift, to = std::min((p + 1) * page, c.shift + length);
        if (to <= c.shift + from) {
          EXPECT_FALSE(resident[p] & 1) << "page " << p << " lies past the record";
          continue;
        }
        const bool whole = p * page >= c.shift && (p + 1) * page <= c.shift + length;
        const bool blank = bytes.find_first_not_of('\0', from) >= to - c.shift;
        EXPECT_EQ(bool(resident[p] & 1), !whole || !blank) << "page " << p;
      }
    }
    EXPECT_EQ(std::string(record, length), bytes);
    munmap(map, pages * page);
  }
}

TEST_F(RecordFileTest, EmptyFolderMeansTheOpenDataSet) {
  char record[6] = "hello";
  ASSERT_TRUE(DataFile(true, true, 4, "", "UnitInfo", record, 6, 0, 0, 0));
  EXPECT_EQ(ReadBytes(JoinPath(folder, "UnitInfo.qv4")), std::string("hello\0", 6));
  char back[6] = {};
  ASSERT_TRUE(DataFile(true, true, 0, "", "UnitInfo", back, 6, 0, 0, 0));
  EXPECT_STREQ(back, "hello");
}

// A read leaves the mode the user gave the file; a write makes it writable.
TEST_F(RecordFileTest, ReadOnlyFilesAreMadeWritableOnlyToBeWritten) {
  CString path = JoinPath(folder, "Lists.qv4");
  WriteBytes(path, "ABCDEFGH");
  SetReadOnlyFile(path, true);
  char buffer[4];
  ASSERT_TRUE(DataFile(true, true, DATA_READ, folder, "Lists", buffer, 4, 0, 0, 1));
  CDataFileReader reader(true, true, folder, "Lists", 4, 0, 1);
  ASSERT_TRUE(reader.Read(buffer, 4, 1));
  EXPECT_TRUE(IsReadOnlyFile(path));
  ASSERT_TRUE(DataFile(true, true, DATA_WRITE, folder, "Lists", buffer, 4, 0, 0, 1));
  EXPECT_FALSE(IsReadOnlyFile(path));
  EXPECT_EQ(ReadBytes(path), "EFGHEFGH");
}

// On a disk that is really full a write fails with the cause, the file
// stays as it was, to its length, and the data are not taken for damaged.
TEST_F(RecordFileTest, AFullDiskKeepsTheFileAndTheSession) {
  CSmallDisk disk("records-full", 1 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  const CString path = JoinPath(disk.Folder(), "ScoutData.qv4");
  const CString single = JoinPath(disk.Folder(), "UnitInfo.qv4");
  ASSERT_TRUE(WriteBytes(path, kTwo));
  ASSERT_TRUE(WriteBytes(single, "ABCD"));
  ASSERT_TRUE(disk.Fill());
  struct Case {
    const char* name;
    const char* file;
    int mode, n, last;
    CString path;
    std::string before;
  };
  const std::string big(8192, 'N');
  bool first = true;
  for (const Case& c : {Case{"record past the end", "ScoutData", DATA_WRITE, 40, 249, path, kTwo},
                        Case{"new file", "ScoutData", DATA_CREATE, 0, 249, path, kTwo},
                        Case{"single record", "UnitInfo", DATA_WRITE, 0, 0, single, "ABCD"}}) {
    SCOPED_TRACE(c.name);
    ClearMessageBoxes();
    if (first) QueueMessageBoxAnswer(IDOK);
    std::string record = big;
    EXPECT_FALSE(DataFile(true, true, c.mode, disk.Folder(), c.file, record.data(), 4096, c.n, 0, c.last));
    // Told once for the folder while the command lasts.
    EXPECT_EQ(MessageBoxPairs(),
              (first ? Boxes{{c.path.str() + "\n\nThe disk is full. Make room on it and try again.", kWrite}} : Boxes{}));
    EXPECT_EQ(ReadBytes(c.path), c.before);
    EXPECT_FALSE(DataFilesDamaged);
    first = false;
  }
  disk.Empty();
  char record[4] = {'W', 'X', 'Y', 'Z'};
  EXPECT_TRUE(DataFile(true, true, DATA_WRITE, disk.Folder(), "ScoutData", record, 4, 1, 0, 249));
  EXPECT_EQ(ReadBytes(path), "AAAAWXYZ");
}

// A write that cannot be done is told once while the command lasts, not
// once for each record or file the command writes there; each file keeps
// its old bytes and the session goes on.
TEST_F(RecordFileTest, AWriteThatCannotBeDoneIsToldOncePerCommand) {
  const CString folder = MakeTempFolder("records-unwritable");
  const char* names[] = {"UnitInfo", "DBAccess", "Recharter"};
  for (const char* name : names) {
    const CString path = JoinPath(folder, CString(name) + ".qv4");
    ASSERT_TRUE(WriteBytes(path, "ABCD"));
    // A folder at the work file's name: the file cannot be re-made.
    ASSERT_TRUE(CreateFolder(ReplacementTempPath(path)));
  }
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  for (int pass = 0; pass < 3; ++pass)
    for (const char* name : names) {
      char record[4] = {'W', 'X', 'Y', 'Z'};
      EXPECT_FALSE(DataFile(true, true, DATA_WRITE, folder, name, record, 4, 0, 0, 0));
    }
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, kWrite);
  EXPECT_EQ(boxes[0].first.rfind(JoinPath(folder, "UnitInfo.qv4").str(), 0), 0u);
  for (const char* name : names) EXPECT_EQ(ReadBytes(JoinPath(folder, CString(name) + ".qv4")), "ABCD");
  EXPECT_FALSE(DataFilesDamaged);
}

TEST_F(RecordFileTest, SingleRecordRewriteInAReadOnlyFolderWritesInPlace) {
  const CString dir = MakeTempFolder("read-only-folder");
  const CString path = JoinPath(dir, "UnitInfo.qv4");
  WriteBytes(path, kTwo);  // longer than the record: nothing is cut off
  ASSERT_EQ(chmod(path, 0666), 0);
  ASSERT_EQ(chmod(dir, 0555), 0);
  // Root may write anywhere, so the call runs as an ordinary user.
  const int result = RunAsOrdinaryUser([&] {
    char record[4] = {'W', 'X', 'Y', 'Z'};
    const bool rewritten = DataFile(false, true, DATA_WRITE, dir, "UnitInfo", record, 4, 0, 0, 0);
    const bool created = DataFile(false, true, DATA_CREATE, dir, "UnitInfo", record, 4, 0, 0, 0);
    return rewritten && !created ? 0 : 1;
  });
  chmod(dir, 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(path), "WXYZBBBB");
}

// A data set the user may only read: a copy on a read-only share, or files
// of another account. Reading works; writing is refused with one plain word
// per command, and the data are not marked damaged.
TEST_F(RecordFileTest, AReadOnlyDataFolderCanBeViewed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: only files of another account stay read-only for their reader";
  const CString dir = MakeTempFolder("viewed-read-only");
  const CString path = JoinPath(dir, "ScoutData.qv4");
  ASSERT_TRUE(WriteBytes(path, kTwo));
  ASSERT_TRUE(WriteBytes(JoinPath(dir, "UnitInfo.qv4"), "UNIT"));
  for (const char* name : {"ScoutData.qv4", "UnitInfo.qv4"}) ASSERT_EQ(chmod(JoinPath(dir, name), 0444), 0);
  ASSERT_EQ(chmod(dir, 0555), 0);
  const int result = RunAsOrdinaryUser([&] {
    QueueMessageBoxAnswer(IDOK);
    char record[5] = "WXYZ";
    const bool read = DataFile(true, true, DATA_READ, dir, "ScoutData", record, 4, 1, 0, 249) &&
                      std::memcmp(record, "BBBB", 4) == 0;
    const bool written = DataFile(true, true, DATA_WRITE, dir, "ScoutData", record, 4, 1, 0, 249);
    const bool rewritten = DataFile(true, true, DATA_WRITE, dir, "UnitInfo", record, 4, 0, 0, 0);
    const auto boxes = MessageBoxPairs();
    const bool told = boxes.size() == 1 && boxes[0].second == "Unable to Open File" &&
                      boxes[0].first == path.str() + "\n\nThe data folder is read-only, so changes cannot be saved "
                                                     "there. You can still look at the records.";
    return (read ? 0 : 1) | (!written && !rewritten ? 0 : 2) | (told ? 0 : 4) | (!DataFilesDamaged ? 0 : 8);
  });
  chmod(dir, 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(path), kTwo);
}

// A folder that keeps each account's files its own (the sticky bit): a
// leader whose account did not make the files writes those the group may
// write in place, keeping them the other leader's, and is told once, not
// once per file, that it may not save those it may only read.
TEST_F(RecordFileTest, InAFolderThatKeepsEachAccountsFilesTheOtherLeaderWritesInPlaceOrIsToldOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the files are another account's";
  const CString dir = MakeLeadersFolder("sticky-data", 03775);
  const char* const names[] = {"UnitInfo.qv4", "RecharterInfo.qv4", "TourPermit.qv4"};
  for (const mode_t rights : {mode_t{0660}, mode_t{0640}}) {
    SCOPED_TRACE(rights);
    for (const char* name : names) {
      const CString path = JoinPath(dir, name);
      ASSERT_TRUE(WriteBytes(path, "OLD!"));
      ASSERT_EQ(chown(path, kLeader, kLeaders), 0);
      ASSERT_EQ(chmod(path, rights), 0);
    }
    const int result = WaitForAccount(StartAsMember(kOtherLeader, kLeaders, [&] {
      ClearMessageBoxes();
      QueueMessageBoxAnswer(IDOK);
      QueueMessageBoxAnswer(IDOK);
      int written = 0;
      for (const char* name : {"UnitInfo", "RecharterInfo", "TourPermit"}) {
        char record[5] = "NEW!";
        written += DataFile(false, true, DATA_WRITE, dir, name, record, 4, 0, 0, 0) ? 1 : 0;
      }
      return written * 10 + static_cast<int>(MessageBoxPairs().size());
    }));
    EXPECT_EQ(result, rights == 0660 ? 30 : 1);
    for (const char* name : names) {
      struct stat st {};
      ASSERT_EQ(stat(JoinPath(dir, name), &st), 0);
      EXPECT_EQ(st.st_uid, kLeader) << name;
      EXPECT_EQ(ReadBytes(JoinPath(dir, name)), rights == 0660 ? "NEW!" : "OLD!") << name;
    }
  }
}

TEST_F(RecordFileTest, FailuresNameTheirCauseInPlainWords) {
  const std::vector<std::pair<int, const char*>> causes = {
      {ENOSPC, "The disk is full. Make room on it and try again."},
      {EDQUOT, "Your share of the disk (disk quota) is used up. Make room and try again."},
      {EROFS, "The disk is read-only, so nothing can be saved on it."},
      {EACCES, "You do not have permission to use this file."},
      {EPERM, "You do not have permission to use this file."},
      {EIO, "The disk could not be read or written; it may be failing."},
      {EINVAL, ""},
      {0, ""},
  };
  for (const auto& [error, text] : causes) EXPECT_STREQ(FileFailureCause(error), text) << error;
}

// A run killed at any moment leaves each file whole: the old save or the
// new one, for whole-file saves and for records written in place.
TEST_F(RecordFileTest, AKilledSaveLeavesEachFileOldOrNew) {
  constexpr unsigned kWhole = 256 * 1024;  // large enough to be cut in the middle
  constexpr unsigned kRecord = 512;
  constexpr int kRecords = 8;
  const CString dir = MakeTempFolder("killed-saves");
  const CString whole = JoinPath(dir, "Activity.qv4");
  const CString copies = JoinPath(dir, "Attend.qv4");
  const CString records = JoinPath(dir, "ScoutData.qv4");
  ASSERT_TRUE(WriteBytes(whole, std::string(kWhole, 'A')));
  ASSERT_TRUE(WriteBytes(copies, std::string(kRecord * kRecords, 'A')));
  ASSERT_TRUE(WriteBytes(records, std::string(kRecord * kRecords, 'A')));
  // The child counts its finished saves where the parent can see them.
  auto* finished = static_cast<volatile int*>(
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(finished, MAP_FAILED);
  *finished = 0;
  // Every save writes generation g + 1 over generation g, one letter each.
  auto uniform = [](const std::string& bytes, size_t size, char& letter) {
    letter = bytes.empty() ? '?' : bytes[0];
    return bytes.size() == size && bytes.find_first_not_of(letter) == std::string::npos;
  };
  std::mt19937 random(63);
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    const int before = *finished;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int g = before;; ++g) {
        const char next = static_cast<char>('A' + (g + 1) % 26);
        std::vector<char> buffer(kWhole, next);
        bool ok = DataFile(true, true, DATA_WRITE, dir, "Activity", buffer.data(), kWhole, 0, 0, 0);
        ok = ok && CreateRecords(true, dir, "Attend", buffer.data(), kRecord, kRecords);
        for (int n = 0; ok && n < kRecords; ++n)
          ok = DataFile(true, true, DATA_WRITE, dir, "ScoutData", buffer.data(), kRecord, n, 0, 249);
        if (!ok) _exit(1);
        *finished = g + 1;
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const int done = *finished;
    const char oldLetter = static_cast<char>('A' + done % 26);
    const char newLetter = static_cast<char>('A' + (done + 1) % 26);
    char letter = 0;
    EXPECT_TRUE(uniform(ReadBytes(whole), kWhole, letter));
    EXPECT_TRUE(letter == oldLetter || letter == newLetter) << letter;
    EXPECT_TRUE(uniform(ReadBytes(copies), kRecord * kRecords, letter));
    EXPECT_TRUE(letter == oldLetter || letter == newLetter) << letter;
    const std::string written = ReadBytes(records);
    ASSERT_EQ(written.size(), kRecord * kRecords);
    for (int n = 0; n < kRecords; ++n) {
      EXPECT_TRUE(uniform(written.substr(n * kRecord, kRecord), kRecord, letter)) << n;
      EXPECT_TRUE(letter == oldLetter || letter == newLetter) << n << ": " << letter;
    }
  }
  munmap(const_cast<int*>(finished), sizeof(int));
  // A work file a killed run left behind does not stop the next save.
  char record[4] = {'N', 'E', 'X', 'T'};
  EXPECT_TRUE(DataFile(true, true, DATA_WRITE, dir, "Activity", record, 4, 0, 0, 0));
  EXPECT_EQ(ReadBytes(whole), "NEXT");
  EXPECT_FALSE(FileExists(ReplacementTempPath(whole)));
}

TEST_F(RecordFileTest, BuildPathResolvesBareNamesInTheSet) {
  std::strcpy(FileDir[2], "/data/Archive 3");
  EXPECT_EQ(BuildPath("ScoutData", "", 2), CString("/data/Archive 3/ScoutData.qv4a"));
  EXPECT_EQ(BuildPath("notes.txt", "", 2), CString("/data/Archive 3/notes.txt"));
  EXPECT_EQ(BuildPath("ScoutData", "/elsewhere", 1), CString("/elsewhere/ScoutData.qv4"));
  FileExt[3][0] = '\0';
  std::strcpy(FileDir[3], "/transfer");
  EXPECT_EQ(BuildPath("ScoutData", "", 3), CString("/transfer/ScoutData"));
}

TEST_F(RecordFileTest, DataFileFollowsFileSet) {
  CString archive = MakeTempFolder("Archive 1");
  std::strcpy(FileDir[2], archive);
  FileSet = 2;
  char record[4] = {'a', 'r', 'c', 'h'};
  ASSERT_TRUE(DataFile(true, true, 1, "", "ScoutData", record, 4, 0, 0, 0));
  EXPECT_EQ(ReadBytes(JoinPath(archive, "ScoutData.qv4a")), "arch");
  EXPECT_FALSE(FileExists(JoinPath(folder, "ScoutData.qv4")));
}

TEST_F(RecordFileTest, CreateRecordsWritesCopiesUpToRecord1000) {
  char record[3] = {'x', '\0', 'y'};
  EXPECT_TRUE(CreateRecords(true, folder, "Empty", record, 3, 0));
  EXPECT_FALSE(FileExists(JoinPath(folder, "Empty.qv4")));

  WriteBytes(JoinPath(folder, "Three.qv4"), std::string(30, 'o'));
  EXPECT_TRUE(CreateRecords(true, folder, "Three", record, 3, 3));
  EXPECT_EQ(ReadBytes(JoinPath(folder, "Three.qv4")), std::string("x\0yx\0yx\0y", 9));

  EXPECT_TRUE(CreateRecords(false, folder, "Disabled", record, 3, 3));
  EXPECT_FALSE(FileExists(JoinPath(folder, "Disabled.qv4")));

  CString path = JoinPath(folder, "Big.qv4");
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CreateRecords(true, folder, "Big", record, 3, 1002));
  EXPECT_EQ(ReadBytes(path).size(), 1001u * 3);
  ASSERT_EQ(MessageBoxPairs().size(), 3u);
  EXPECT_EQ(MessageBoxPairs()[0], std::make_pair(path.str(), std::string("Record Out of Range: 1001")));
  EXPECT_TRUE(DataFilesDamaged);
}

TEST_F(RecordFileTest, CheckFileVersion) {
  EXPECT_TRUE(CheckFileVersion(0, 0));
  EXPECT_TRUE(CheckFileVersion(2, 3));
  EXPECT_FALSE(DataFilesDamaged);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckFileVersion(1, 0));
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_EQ(MessageBoxPairs(),
            (Boxes{{"You are running an older version of Quorvane that does not recognize this newer file "
                    "format.\n\nYou must install the latest update patch from the Quorvane website before "
                    "you can work with this data.",
                    "Info"}}));
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

TEST_F(RecordFileTest, ScramblingByteByByte) {
  std::strcpy(EncodeString, "ABC");
  // 0xBE + 'B' wraps to zero, so 'B' is added once more.
  std::string plain = Bytes({0x00, 0xBE, 0xBF, 0xFF, 0x78});
  struct Case {
    int start;
    std::string scrambled;
  };
  for (const Case& c : {Case{0, Bytes({0x00, 0x42, 0x02, 0x40, 0xBA})}, Case{2, Bytes({0x00, 0xFF, 0x01, 0x42, 0xB9})},
                        Case{5, Bytes({0x00, 0xFF, 0x01, 0x42, 0xB9})}}) {
    SCOPED_TRACE(c.start);
    std::string record = plain;
    EncryptRecord(record.data(), 5, c.start);
    EXPECT_EQ(record, c.scrambled);
    DecryptRecord(record.data(), 5, c.start);
    EXPECT_EQ(record, plain);
  }
}

TEST_F(RecordFileTest, ScramblingKeepsZerosAndRoundTrips) {
  ASSERT_TRUE(LoadRecordKey());
  std::string zeros(40, '\0');
  EncryptRecord(zeros.data(), 40, 7);
  EXPECT_EQ(zeros, std::string(40, '\0'));

  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (int start : {0, 1, 66, 67, 249, 1000}) {
    SCOPED_TRACE(start);
    std::string record = all;
    EncryptRecord(record.data(), 256, start);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(record[i] == 0, all[i] == 0) << i;
    std::string other = record;
    DecryptRecord(other.data(), 256, start + 1);
    EXPECT_NE(other, all);
    DecryptRecord(record.data(), 256, start);
    EXPECT_EQ(record, all);
  }
  std::string same = "Smith";
  std::string moved = same;
  EncryptRecord(same.data(), 5, 0);
  EncryptRecord(moved.data(), 5, 1);
  EXPECT_NE(same, moved);
  std::string untouched = "abc";
  EncryptRecord(untouched.data(), 0, 0);
  DecryptRecord(untouched.data(), -1, 0);
  EXPECT_EQ(untouched, "abc");
}

// Records far longer than the key, crossing the stretches the key is laid
// out in, with keys short, of the record key's length and longer than a
// stretch lays out: every byte follows the key byte of its place.
TEST_F(RecordFileTest, LongRecordsScrambleByTheKeyByteOfEachPlace) {
  ASSERT_TRUE(LoadRecordKey());
  const std::string recordKey = EncodeString;
  std::string plain;
  for (int i = 0; i < 13000; ++i) plain += static_cast<char>(i % 7 == 0 ? 0 : (i * 37) % 256);
  for (const std::string& key : {std::string("AB"), recordKey, std::string(300, 'Q') + "xyz"})
    for (int length : {1, 66, 67, 68, 4095, 4096, 4097, 4200, 13000})
      for (int start : {0, 5, 66, 299, 1000}) {
        SCOPED_TRACE(testing::Message() << key.size() << " " << length << " " << start);
        std::string record = plain.substr(0, static_cast<size_t>(length));
        ShiftRecordBytes(record.data(), length, start, key.c_str(), 1);
        int wrong = 0;
        for (int i = 0; i < length; ++i) {
          const auto value = static_cast<unsigned char>(plain[static_cast<size_t>(i)]);
          const auto shift = static_cast<unsigned char>(key[static_cast<size_t>(start + i) % key.size()]);
          const auto moved = static_cast<unsigned char>(value + shift);
          const unsigned char expected = value == 0 ? 0 : moved == 0 ? shift : moved;
          if (static_cast<unsigned char>(record[static_cast<size_t>(i)]) != expected) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        ShiftRecordBytes(record.data(), length, start, key.c_str(), -1);
        EXPECT_EQ(record, plain.substr(0, static_cast<size_t>(length)));
      }
}

// A scrambled record written by another program following the same layout reads back plain.
TEST_F(RecordFileTest, ScrambledRecordFileBuiltByteByByte) {
  std::strcpy(EncodeString, "AB");
  // Two 4-byte records: "Al" + 2 zeros at record 0, "Bo" + 2 zeros at record 1, scrambled with start = record.
  std::string disk = Bytes({'A' + 'A', 'l' + 'B', 0, 0, 'B' + 'B', 'o' + 'A', 0, 0});
  WriteBytes(JoinPath(folder, "ParentData.qv4"), disk);
  char record[4];
  ASSERT_TRUE(DataFile(true, true, 0, "", "ParentData", record, 4, 1, 0, 499));
  DecryptRecord(record, 4, 1);
  EXPECT_EQ(std::string(record, 4), std::string("Bo\0\0", 4));

  char write[4] = {'C', 'y', 0, 0};
  EncryptRecord(write, 4, 2);
  ASSERT_TRUE(DataFile(true, true, 1, "", "ParentData", write, 4, 2, 0, 499));
  EXPECT_EQ(ReadBytes(JoinPath(folder, "ParentData.qv4")), disk + Bytes({'C' + 'A', 'y' + 'B', 0, 0}));
}

TEST_F(RecordFileTest, WorkingFolders) {
  EXPECT_EQ(TempFolder(), JoinPath(TestHome(), "Temp"));
  EXPECT_EQ(TempDecryptFolder(), JoinPath(TestHome(), "TempDecrypt"));
  CString custom = CustomFolder();
  EXPECT_EQ(custom, JoinPath(TestHome(), "User Defined"));
  EXPECT_TRUE(FolderExists(custom));

  CreateFolder(JoinPath(TempFolder(), "inner"));
  WriteBytes(JoinPath(TempFolder(), "a.tmp"), "x");
  WriteBytes(JoinPath(JoinPath(TempFolder(), "inner"), "b"), "y");
  SetReadOnlyFile(JoinPath(TempFolder(), "a.tmp"), true);
  EraseTempFolder();
  EXPECT_FALSE(FolderExists(TempFolder()));
  CreateFolder(TempDecryptFolder());
  WriteBytes(JoinPath(TempDecryptFolder(), "ScoutData.qv4"), "x");
  EraseTempDecryptFolder();
  EXPECT_FALSE(FolderExists(TempDecryptFolder()));
  EraseTempFolder();  // already gone: nothing happens
}

// The work folders serve one running program at a time: while another one
// (a process of its own here) holds their claim, neither folder is erased;
// once it ended, killed with its lock file left, they are erased again.
TEST_F(RecordFileTest, WorkFoldersAnotherProgramUsesAreNotErased) {
  ReleaseWorkFolders();
  const pid_t other = StartClaimHolder([] { return ClaimWorkFolders(); });
  ASSERT_GT(other, 0);
  const std::vector<CString> inUse = {JoinPath(TempFolder(), "ScoutData.qv3"),
                                      JoinPath(TempDecryptFolder(), "backup.zel")};
  for (const CString& file : inUse) {
    ASSERT_TRUE(CreateFolder(PathFolder(file)));
    ASSERT_TRUE(WriteBytes(file, "in use"));
  }
  EXPECT_FALSE(ClaimWorkFolders());
  EraseTempFolder();
  EraseTempDecryptFolder();
  for (const CString& file : inUse) EXPECT_EQ(ReadBytes(file), "in use") << file.GetString();
  EndClaimHolder(other);
  EraseTempFolder();
  EraseTempDecryptFolder();
  EXPECT_FALSE(FolderExists(TempFolder()));
  EXPECT_FALSE(FolderExists(TempDecryptFolder()));
  EXPECT_TRUE(ClaimWorkFolders());
}

// Mail work files hold members' data: before the program folder is set they
// still go below the program's own folder, never into the current one.
TEST_F(RecordFileTest, MailWorkFolderIsNeverTheCurrentFolder) {
  EXPECT_EQ(MailWorkFolder(), JoinPath(TestHome(), "TempEmail"));
  const std::string kept = FileDir[0];
  FileDir[0][0] = '\0';
  const CString folder = MailWorkFolder();
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", kept.c_str());
  EXPECT_EQ(folder, JoinPath(ProgramFolder(), "TempEmail"));
  EXPECT_EQ(folder[0], '/');
}

// Without a program folder named in full the work folders have no name:
// nothing is made in, or erased from, the folder the process stands in.
TEST_F(RecordFileTest, WorkFoldersNeedAProgramFolderNamedInFull) {
  const std::string kept = FileDir[0];
  const std::filesystem::path standing = std::filesystem::current_path();
  const CString here = MakeTempFolder("work-folders-here");
  for (const char* name : {"Temp", "TempDecrypt"}) {
    ASSERT_TRUE(CreateFolder(JoinPath(here, name)));
    ASSERT_TRUE(WriteBytes(JoinPath(JoinPath(here, name), "keep.txt"), "someone's file"));
  }
  std::filesystem::current_path(here.GetString());
  for (const char* programFolder : {"", "Quorvane", "./Quorvane"}) {
    SCOPED_TRACE(programFolder);
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", programFolder);
    EXPECT_EQ(TempFolder(), "");
    EXPECT_EQ(TempDecryptFolder(), "");
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(CreateTempFolder());
    EraseTempFolder();
    EraseTempDecryptFolder();
  }
  std::filesystem::current_path(standing);
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", kept.c_str());
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>(
                                   3, {"No work folder can be made: the program folder is not known.", "Error"})));
  EXPECT_EQ(ReadBytes(JoinPath(JoinPath(here, "Temp"), "keep.txt")), "someone's file");
  EXPECT_EQ(ReadBytes(JoinPath(JoinPath(here, "TempDecrypt"), "keep.txt")), "someone's file");
  EXPECT_FALSE(std::filesystem::exists(JoinPath(here, "Quorvane").GetString()));
  EXPECT_TRUE(CreateTempFolder());
  EXPECT_TRUE(FolderExists(JoinPath(TestHome(), "Temp")));
}

}  // namespace
