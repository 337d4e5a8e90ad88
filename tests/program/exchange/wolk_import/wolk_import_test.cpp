// The district program's counselor file: its scrambling, and its import
// through the dialog with files built byte by byte from the district
// program's layouts and scrambled by this test's own lines of the rule:
// the unit's own counselors first, then the willing ones, duplicates on a
// second import, a replacement that breaks the old counselors' links, and
// damaged files that change nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/builtin_settings.h"
#include "platform/headless.h"
#include "program/exchange/import_wolk_counselors_dlg.h"
#include "program/exchange/wolk_counselors.h"
#include "program/records/member_groups.h"
#include "program/records/unit_info.h"
#include "tests/program/scouts/links_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kIndexBytes = 32032, kRecordBytes = 1916;
constexpr UINT kSuccessBox = 16172;
constexpr char kTerminated[] = "Error: Import terminated";

std::string Key() { return std::string(BuiltinSetting("WOLKKey").GetString()); }

// The district program's scrambling: each non-zero byte plus its key byte,
// the key byte itself where that sum is 0.
std::string Scramble(std::string bytes, int offset) {
  const std::string key = Key();
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0) continue;
    const auto k = static_cast<unsigned char>(key[(offset + i) % key.size()]);
    const auto s = static_cast<unsigned char>(b + k);
    bytes[i] = static_cast<char>(s == 0 ? k : s);
  }
  return bytes;
}

// One district counselor record, plain.
struct DISTRICT_COUNSELOR {
  const char* first;
  const char* last;
  std::vector<const char*> units;
  int willing;
  int slot;
  RecordImage Image() const {
    RecordImage r(kRecordBytes);
    r.Text(0, "Dr").Text(5, first).Text(21, "Q").Text(23, last).Text(43, "Sr").Text(48, "Nick");
    r.Text(64, "BSA-1").Text(84, "9 Elm St").Text(84 + 60, "Peoria").Text(182 + 28 + 7, "555-0101");
    r.Short(182 + 28, 3);
    r.Text(294, "counselor@example.org").Text(353, "20200101").Text(362, "20240101");
    r.Int(792, 1).Int(796, 42);
    for (size_t u = 0; u < units.size(); ++u) r.Text(800 + 5 * u, units[u]);
    r.Int(820, willing);
    // An empty entry between badges, and a number no badge has.
    r.Int(824, 12).Int(828, 0).Int(832, 130).Int(836, 4000);
    r.Text(1368, "20210101").Text(1377, "20220202");
    return r;
  }
};

class WOLKImportTest : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    UnitInfo.Reset();
    CopyText(UnitInfo.UnitNumber, "123");
    source = MakeTempFolder(("wolk-source-" + std::to_string(++serial)).c_str());
    location = MakeTempFolder(("wolk-location-" + std::to_string(serial)).c_str());
    // In name order: Able (slot 3), Baker (0), Cole (7), Dunn (1).
    counselors = {{"Amy", "Able", {"77", "", "123"}, 0, 3},
                  {"Bob", "Baker", {"5"}, 1, 0},
                  {"Cid", "Cole", {"9"}, 0, 7},
                  {"Dot", "Dunn", {"123", "123", ""}, 1, 1}};
  }
  void TearDown() override {
    // What the import left opens at the next start; the files the fixture
    // leaves out are given empty.
    if (!IsSkipped() && !HasFatalFailure()) {
      CompleteActiveSet();
      EXPECT_EQ(NextStartDamage(), CString());
    }
    LinksTest::TearDown();
  }

  // The table of damaged files builds on these.
 public:
  // MBCIndex.dt1 listing the counselors by position.
  RecordImage Index() const {
    RecordImage index(kIndexBytes);
    index.Int(0, 1).Int(4, static_cast<int>(counselors.size()));
    for (size_t p = 0; p < counselors.size(); ++p) {
      const int slot = counselors[p].slot;
      index.Int(8 + 4 * (p + 1), slot).Text(2012 + 20 * slot, counselors[p].last).Text(12012 + 16 * slot,
                                                                                       counselors[p].first);
    }
    return index;
  }
  // MBCData.dt1 with records 0..last, scrambled.
  std::string Records(int last = 7) const {
    std::string bytes((last + 1) * kRecordBytes, '\0');
    for (const DISTRICT_COUNSELOR& c : counselors)
      if (c.slot <= last) bytes.replace(c.slot * kRecordBytes, kRecordBytes, Scramble(c.Image().bytes(), 0));
    return bytes;
  }
  void Pack(const RecordImage& index, const std::string& records, const char* program = "Wolkery") {
    ASSERT_TRUE(WriteBytes(JoinPath(source, "MBCIndex.dt1"), index.bytes()));
    ASSERT_TRUE(WriteBytes(JoinPath(source, "MBCData.dt1"), records));
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, program, "");
    const CString container = JoinPath(location, "WOLK_MBCTransfer.bak");
    std::remove(container);
    ASSERT_TRUE(CompressFileToZIP(container, source, "MBCIndex.dt1", true, header));
    ASSERT_TRUE(CompressFileToZIP(container, source, "MBCData.dt1", false, header));
  }

 protected:
  // Runs the dialog: the location, the two options, OK; then the boxes the
  // script queued were answered.
  INT_PTR Import(bool replace, bool willing, const std::function<void(CHeadlessUser&)>& more = {},
                 std::vector<int> answers = {-1}) {
    if (answers == std::vector<int>{-1}) answers = replace ? std::vector<int>{IDOK} : std::vector<int>{};
    ExpectDialog(CImportWOLKCounselorsDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Checked(CImportWOLKCounselorsDlg::IDC_REPLACE), 1);
      EXPECT_EQ(user.Checked(CImportWOLKCounselorsDlg::IDC_WILLING), 0);
      user.Type(CImportWOLKCounselorsDlg::IDC_LOCATION, "  " + location + " ");
      if (!replace) user.Click(CImportWOLKCounselorsDlg::IDC_REPLACE);
      if (willing) user.Click(CImportWOLKCounselorsDlg::IDC_WILLING);
      for (int answer : answers) user.AnswerNextBox(answer);
      if (success_) ExpectDialog(kSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
      success_ = false;
      user.Click(IDOK);
      if (more) more(user);
      if (!user.Ended()) user.Click(IDCANCEL);
    });
    CImportWOLKCounselorsDlg dialog(nullptr);
    return dialog.DoModal();
  }
  // The next import ends with the success box.
  void ExpectSuccess() { success_ = true; }
  bool success_ = false;

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int p = 1; p <= MBCIndex.Listed(); ++p) {
      const int slot = MBCIndex.Order[p];
      names.push_back(std::string(MBCIndex.FirstName[slot]) + " " + MBCIndex.LastName[slot]);
    }
    return names;
  }
  // Everything an import may change, as the files hold it.
  std::string Stored() {
    return FileBytes("MBCIndex") + FileBytes("MBCData") + FileBytes("AdultData") + FileBytes("POCData") +
           FileBytes("ParentData");
  }

  static inline int serial = 0;
  CString source, location;

 public:
  std::vector<DISTRICT_COUNSELOR> counselors;
};

TEST(WOLKScrambling, TheKeyIsSixtySevenDifferentCharacters) {
  const std::string key = Key();
  ASSERT_EQ(key.size(), 67u);
  EXPECT_EQ(std::string(key.c_str()).size(), 67u);
  EXPECT_EQ(std::set<char>(key.begin(), key.end()).size(), 67u);
  char loaded[WOLK_KEY_LENGTH + 1];
  EXPECT_TRUE(WOLKKey(loaded));
}

TEST(WOLKScrambling, BothWaysMatchTheRuleAndNoPlainByteScramblesToZero) {
  const std::string key = Key();
  for (int offset : {0, 5, 66, 130}) {
    std::string plain;
    for (int b = 0; b < 256; ++b) plain.push_back(static_cast<char>(b));
    // The byte 256 - k at every position: stored as k itself.
    for (size_t i = 0; i < 67; ++i)
      plain.push_back(static_cast<char>(256 - static_cast<unsigned char>(key[(offset + plain.size()) % 67])));
    std::string scrambled = plain;
    EncryptWOLKRecord(scrambled.data(), static_cast<int>(scrambled.size()), offset);
    EXPECT_EQ(scrambled, Scramble(plain, offset)) << offset;
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(scrambled[i] == 0, plain[i] == 0) << offset << " " << i;
    for (size_t i = 256; i < plain.size(); ++i)
      EXPECT_EQ(scrambled[i], key[(offset + i) % 67]) << offset << " " << i;
    DecryptWOLKRecord(scrambled.data(), static_cast<int>(scrambled.size()), offset);
    EXPECT_EQ(scrambled, plain) << offset;
  }
}

TEST_F(WOLKImportTest, OwnCounselorsComeFirstThenTheWillingAndASecondImportDuplicates) {
  Pack(Index(), Records());
  ExpectSuccess();
  EXPECT_EQ(Import(false, true), IDOK);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  // Added in this order: Able and Dunn (their unit), then Baker (willing);
  // Cole serves elsewhere and is not willing.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amy Able", "Bob Baker", "Dot Dunn"}));
  EXPECT_EQ(MBCIndex.Order[1], 0);  // Able took the first slot
  EXPECT_EQ(MBCIndex.Order[2], 2);  // Baker the third
  EXPECT_FALSE(std::filesystem::exists(TempFolder().GetString()));

  const RecordImage able = Get("MBCData", kMBCBytes, 0);
  EXPECT_EQ(Text(able, 4 + 0), "Dr");
  EXPECT_EQ(Text(able, 4 + 5), "Amy");
  EXPECT_EQ(Text(able, 4 + 21), "Q");  // the initial is the middle name too
  EXPECT_EQ(Text(able, 4 + 37), "Q");
  EXPECT_EQ(Text(able, 4 + 39), "Able");
  EXPECT_EQ(Text(able, 4 + 59), "Sr");
  EXPECT_EQ(Text(able, 4 + 64), "Nick");
  EXPECT_EQ(Text(able, 84), "9 Elm St");
  EXPECT_EQ(Text(able, 84 + 60), "Peoria");
  EXPECT_EQ(able.IntAt(182 + 28) & 0xFFFF, 3);
  EXPECT_EQ(Text(able, 182 + 28 + 7), "555-0101");
  EXPECT_EQ(Text(able, 294), "counselor@example.org");
  // The district's gap and the unknown number are left out of the list.
  EXPECT_EQ(able.IntAt(424), 12);
  EXPECT_EQ(able.IntAt(428), 130);
  EXPECT_EQ(able.IntAt(432), 0);
  EXPECT_EQ(able.IntAt(968), -1);  // no links
  EXPECT_EQ(able.IntAt(972), -1);
  EXPECT_EQ(able.IntAt(976), -1);
  EXPECT_EQ(able.IntAt(980), 1);  // active
  EXPECT_EQ(able.IntAt(984), 1);
  EXPECT_EQ(Text(able, 988), "BSA-1");
  EXPECT_EQ(Text(able, 1029), "20210101");
  EXPECT_EQ(Text(able, 1038), "20220202");
  EXPECT_EQ(Text(able, 1065), "20200101");
  EXPECT_EQ(Text(able, 1074), "20240101");
  EXPECT_EQ(MBCIndex.Active[0], 1);

  ExpectSuccess();
  EXPECT_EQ(Import(false, false), IDOK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amy Able", "Amy Able", "Bob Baker", "Dot Dunn", "Dot Dunn"}));
}

// The unit's number matches whatever its case; an empty entry names no
// unit, not even one whose number is missing.
TEST_F(WOLKImportTest, UnitNumbersMatchIgnoringCaseAndEmptyEntriesNever) {
  counselors[2].units = {"12A"};
  CopyText(UnitInfo.UnitNumber, "12a");
  Pack(Index(), Records());
  ExpectSuccess();
  EXPECT_EQ(Import(false, false), IDOK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Cid Cole"}));
  CopyText(UnitInfo.UnitNumber, "");
  ExpectSuccess();
  EXPECT_EQ(Import(false, false), IDOK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Cid Cole"}));
}

TEST_F(WOLKImportTest, AReplacementBreaksTheOldCounselorsLinksFirst) {
  PutMBC(MBC().Int(972, 0).Int(976, 1).Int(968, 42), 2, "Old", "Ona");
  PutAdult(Adult().Int(912, 2), 0, "Old", "Ona");
  PutPOC(POC().Int(1612, 2), 1, "Old", "Ona");
  PutFamilyRecord(Family(4).Int(kBlock[2] + 424, 2), 4);
  MEMBER_GROUP group{};
  int count = 0;
  GroupMembers(group, MEMBER_MBC, &count)[2] = 1;
  ASSERT_TRUE(WriteMemberGroup("Counselors", group));
  Pack(Index(), Records());
  ExpectSuccess();
  EXPECT_EQ(Import(true, false), IDOK);
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Delete Counselors");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amy Able", "Dot Dunn"}));
  EXPECT_EQ(Get("AdultData", kAdultBytes, 0).IntAt(912), -1);
  EXPECT_EQ(Get("POCData", kPOCBytes, 1).IntAt(1612), -1);
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 4).IntAt(kBlock[2] + 424), -1);
  ASSERT_TRUE(ReadMemberGroup("Counselors", group));
  EXPECT_EQ(GroupMembers(group, MEMBER_MBC, &count)[2], 0);
}

TEST_F(WOLKImportTest, CancellingTheReplacementChangesNothing) {
  PutMBC(MBC(), 2, "Old", "Ona");
  Pack(Index(), Records());
  const std::string before = Stored();
  ExpectDialog(CImportWOLKCounselorsDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CImportWOLKCounselorsDlg::IDC_LOCATION, location);
    user.AnswerNextBox(IDCANCEL);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CImportWOLKCounselorsDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
}

TEST_F(WOLKImportTest, AnEmptyLocationIsAskedFor) {
  ExpectDialog(CImportWOLKCounselorsDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CImportWOLKCounselorsDlg::IDC_LOCATION, " \\ ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Text(CImportWOLKCounselorsDlg::IDC_LOCATION), "");
    user.Click(IDCANCEL);
  });
  CImportWOLKCounselorsDlg dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Location required"});
}

TEST_F(WOLKImportTest, DamagedFilesAreRefusedBeforeAnythingChanges) {
  struct CASE {
    const char* name;
    std::function<void(WOLKImportTest&)> pack;
    std::vector<std::string> boxes;  // the captions of all boxes
    std::vector<int> answers;
    const char* damage;  // the file and its problem the last box names, or none
  };
  constexpr char kGarbled[] = "\"MBCIndex.dt1\" cannot be used.\n\nIts list of counselors is garbled";
  const CASE cases[] = {
      {"count 501", [](WOLKImportTest& t) { t.Pack(t.Index().Int(4, 501), t.Records()); }, {"Error"}, {IDOK},
       kGarbled},
      {"count below 0", [](WOLKImportTest& t) { t.Pack(t.Index().Int(4, -1), t.Records()); }, {"Error"}, {IDOK},
       kGarbled},
      {"slot 600", [](WOLKImportTest& t) { t.Pack(t.Index().Int(8 + 4 * 2, 600), t.Records()); }, {"Error"},
       {IDOK}, kGarbled},
      {"a slot listed twice", [](WOLKImportTest& t) { t.Pack(t.Index().Int(8 + 4 * 2, 3), t.Records()); },
       {"Error"}, {IDOK}, kGarbled},
      {"short record file", [](WOLKImportTest& t) { t.Pack(t.Index(), t.Records(3)); }, {"Error"}, {IDOK},
       "\"MBCData.dt1\" cannot be used.\n\nIt holds only 4 records, but the list of counselors includes record 7"},
      {"short index", [](WOLKImportTest& t) {
         RecordImage index = t.Index();
         index.bytes().resize(kIndexBytes - 1);
         t.Pack(index, t.Records());
       }, {"Error"}, {IDOK}, "\"MBCIndex.dt1\" cannot be used.\n\nThe file has been cut short."},
      {"a listed counselor without a name", [](WOLKImportTest& t) {
         t.counselors[2].first = "";
         t.counselors[2].last = "";
         t.Pack(t.Index(), t.Records());
       }, {"Error"}, {IDOK}, "\"MBCData.dt1\" cannot be used.\n\nThe counselor of record 7, on its list, has no name."},
      {"wrong header", [](WOLKImportTest& t) { t.Pack(t.Index(), t.Records(), "Orvella"); },
       {"File Version"}, {IDNO}, nullptr},
  };
  PutMBC(MBC().Int(972, 0), 2, "Old", "Ona");
  PutAdult(Adult().Int(912, 2), 0, "Old", "Ona");
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    counselors[2] = {"Cid", "Cole", {"9"}, 0, 7};
    c.pack(*this);
    const std::string before = Stored();
    ClearMessageBoxes();
    EXPECT_EQ(Import(true, true, [](CHeadlessUser& user) { EXPECT_FALSE(user.Ended()); }, c.answers), IDCANCEL);
    EXPECT_EQ(Stored(), before);
    std::vector<std::string> captions;
    for (const auto& [text, caption] : MessageBoxPairs()) captions.push_back(caption);
    EXPECT_EQ(captions, c.boxes);
    if (c.damage) {
      // The package named, then the file and what is wrong with it.
      const std::string text = MessageBoxPairs().back().first;
      const std::string named = "The WOLK package " + std::string(JoinPath(location, "WOLK_MBCTransfer.bak")) +
                                " is damaged: its file " + c.damage;
      EXPECT_EQ(text.rfind(named, 0), 0u) << text;
      EXPECT_EQ(text.substr(text.size() - 17), "Import terminated") << text;
    } else {
      // No to the question is the end: no box after it.
      EXPECT_EQ(MessageBoxPairs().back().first.rfind("This file appears to have been made with a different program", 0),
                0u);
    }
    EXPECT_FALSE(std::filesystem::exists(TempFolder().GetString()));
  }
}

// A package whose counselor file expands to 64 MB from a few hundred KB:
// the file holds 5000 records at most, so it is refused by name before the
// disk of the work folder fills, and nothing changes.
TEST_F(WOLKImportTest, ACounselorFileExpandingPastWhatItCanHoldIsRefusedBeforeTheDiskFills) {
  Pack(Index(), Records());
  const CString container = JoinPath(location, "WOLK_MBCTransfer.bak");
  // The index entry kept, the counselor file's entry a bomb.
  std::string bytes = ReadBytes(container);
  uint32_t indexBytes;
  std::memcpy(&indexBytes, bytes.data() + ZIP_HEADER_LENGTH, sizeof indexBytes);
  bytes.resize(ZIP_HEADER_LENGTH + sizeof(ZIP_ENTRY_HEADER) + indexBytes);
  const std::string bomb = ZeroBombEntry("MBCData.dt1", int64_t{64} << 20);
  ASSERT_FALSE(bomb.empty());
  ASSERT_TRUE(WriteBytes(container, bytes + bomb));
  const std::string before = Stored();
  CSmallDisk disk("wolk-bomb", 16 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  char programFolder[sizeof FileDir[0]];
  std::memcpy(programFolder, FileDir[0], sizeof programFolder);
  CopyText(FileDir[0], disk.Folder());
  const int64_t free = disk.Free();
  EXPECT_EQ(Import(true, true, [](CHeadlessUser& user) { EXPECT_FALSE(user.Ended()); }, {IDOK, IDOK}), IDCANCEL);
  std::memcpy(FileDir[0], programFolder, sizeof programFolder);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (std::pair<std::string, std::string>{
                          "File appears to be damaged:\n\nMBCData.dt1\n" + container.str() +
                              "\n\nIt expands to more than the 9355 KB such a file can hold. Nothing has been "
                              "changed.",
                          "Decompression Error"}));
  EXPECT_EQ(MessageBoxLines().back(), kTerminated);
  EXPECT_GT(disk.Free(), free - (10 << 20));
  EXPECT_EQ(Stored(), before);
}

// A package far larger than its two files can be (sparse, far larger than
// memory) is refused by name before any of it is read, and so is a pipe
// nobody writes to, a device or a folder in its place, and an empty file,
// at once, in one box that ends the import: nothing changes, and the next import goes through.
TEST_F(WOLKImportTest, APackageFarLargerThanItsFilesOrNoFileIsRefusedByName) {
  Pack(Index(), Records());
  const CString container = JoinPath(location, "WOLK_MBCTransfer.bak");
  const std::string package = ReadBytes(container);
  const struct {
    const char* what;
    std::function<bool()> make;
    std::string refusal;  // its start
  } cases[] = {
      {"far too large", [&] { return MakeSparseFile(container, kTebibyte, package); },
       "The file\n\n" + container.str() + "\n\nis too large to be a WOLK package: it holds 1,099,511,627,776 bytes"},
      {"a named pipe", [&] { return MakeNamedPipe(container); }, NotAFileText(container, "a named pipe", "a WOLK package")},
      {"a device", [&] { return ::symlink("/dev/zero", container) == 0; },
       NotAFileText(container, "a device", "a WOLK package")},
      {"a folder", [&] { return ::mkdir(container, 0700) == 0; }, NotAFileText(container, "a folder", "a WOLK package")},
      {"empty", [&] { return WriteBytes(container, ""); },
       "The file\n\n" + container.str() + "\n\ncannot be read as a WOLK package.\n\nIt is empty: it holds no counselor."},
  };
  const std::string before = Stored();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(container);
    ASSERT_TRUE(c.make());
    ClearMessageBoxes();
    EXPECT_EQ(Import(true, true, [](CHeadlessUser& user) { EXPECT_FALSE(user.Ended()); }, {IDOK}), IDCANCEL);
    const auto boxes = RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string text = boxes[0].text.str();
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_TRUE(boxes[0].expected);
    EXPECT_EQ(text.rfind(c.refusal, 0), 0u) << text;
    EXPECT_TRUE(text.ends_with(".\n\nImport terminated")) << text;
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(std::filesystem::exists(TempFolder().GetString()));
  }
  std::remove(container);
  ASSERT_TRUE(WriteBytes(container, package));
  ClearMessageBoxes();
  ExpectSuccess();
  EXPECT_EQ(Import(false, true), IDOK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amy Able", "Bob Baker", "Dot Dunn"}));
}

// A package that is not there, in its folder or with its folder, is told
// in one box in the package's words, with the outcome, and nothing changes.
TEST_F(WOLKImportTest, APackageThatIsNotThereIsToldInOneBox) {
  const std::string before = Stored();
  const CString folder = location;
  for (const CString& where : {folder, JoinPath(folder, "gone")}) {
    SCOPED_TRACE(where.str());
    location = where;
    ClearMessageBoxes();
    EXPECT_EQ(Import(true, true, [](CHeadlessUser& user) { EXPECT_FALSE(user.Ended()); }, {IDOK}), IDCANCEL);
    EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                     {"The file\n\n" + JoinPath(where, "WOLK_MBCTransfer.bak").str() +
                                          "\n\ncannot be read as a WOLK package.\n\nThe file or its folder does not "
                                          "exist.\n\nImport terminated",
                                      "Error"}}));
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(std::filesystem::exists(TempFolder().GetString()));
  }
}

// Saved on another system the package may be named in another case: the
// one found is read.
TEST_F(WOLKImportTest, APackageNamedInAnotherCaseIsRead) {
  Pack(Index(), Records());
  const CString container = JoinPath(location, "WOLK_MBCTransfer.bak");
  const CString other = JoinPath(location, "wolk_mbctransfer.BAK");
  ASSERT_EQ(std::rename(container, other), 0);
  const std::string package = ReadBytes(other);
  ClearMessageBoxes();
  ExpectSuccess();
  EXPECT_EQ(Import(false, true), IDOK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amy Able", "Bob Baker", "Dot Dunn"}));
  EXPECT_EQ(ReadBytes(other), package);
}

// Its two files may be named in the package in any case: each is expanded
// by the name it is read by.
TEST_F(WOLKImportTest, ThePackagesFilesNamedInAnotherCaseAreRead) {
  ASSERT_TRUE(WriteBytes(JoinPath(source, "mbcindex.DT1"), Index().bytes()));
  ASSERT_TRUE(WriteBytes(JoinPath(source, "MBCDATA.dt1"), Records()));
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Wolkery", "");
  const CString container = JoinPath(location, "WOLK_MBCTransfer.bak");
  ASSERT_TRUE(CompressFileToZIP(container, source, "mbcindex.DT1", true, header));
  ASSERT_TRUE(CompressFileToZIP(container, source, "MBCDATA.dt1", false, header));
  ClearMessageBoxes();
  ExpectSuccess();
  EXPECT_EQ(Import(false, true), IDOK);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Amy Able", "Bob Baker", "Dot Dunn"}));
  EXPECT_FALSE(std::filesystem::exists(TempFolder().GetString()));
}

TEST_F(WOLKImportTest, AnIndexThatFillsUpMidwayAddsNobody) {
  for (int n = 0; n < 499; ++n) {
    CString last;
    last.Format("Held%03d", n);
    ASSERT_GT(MBCIndex.Add(last, "X", false, -1), 0);
  }
  // Their records, as far as the last slot given out.
  MBCData.Reset();
  ASSERT_TRUE(MBCData.Write(498));
  ASSERT_TRUE(MBCIndex.Write());
  Pack(Index(), Records());
  const std::string before = Stored();
  EXPECT_EQ(Import(false, false, [](CHeadlessUser& user) { EXPECT_FALSE(user.Ended()); }, {IDOK, IDOK}), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: The maximum number of MBCs has already been reached.",
                                                         kTerminated}));
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(MBCIndex.Listed(), 499);
}

}  // namespace
