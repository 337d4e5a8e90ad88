// The Denwick pack transfer files: scout and adult lines built field by
// field from their layouts (every field not set holds "f<n>", so a field
// read from the wrong place shows), both files counted together, adults
// alone, the Arrow of Light, a comma inside the e-mail, codes out of their
// tables, blank lines, a read-only file, files that cannot be read and a
// byte-order mark.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "program/exchange/denwick_transfer.h"
#include "program/exchange/import_cub_scouts_dlg.h"
#include "tests/program/exchange/outside_imports/imports_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kScoutBytes = 6104;

// A line of the first field and count fields after it; values by number.
std::string PackLine(const char* first, int count, const std::map<int, std::string>& values) {
  std::string line = first;
  for (int n = 1; n <= count; ++n) {
    const auto value = values.find(n);
    line += "," + (value != values.end() ? value->second : "f" + std::to_string(n));
  }
  return line + "\r\n";
}

std::map<int, std::string> CubValues() {
  return {{7, "3"},    {11, "9"},   {15, "a@x.org;b@x.org"}, {21, "7"},  {26, "0"},  {31, "0"},   {36, "0"},
          {49, "3"},   {51, "1"},   {55, "5"},   {56, "20240301"}, {63, "7"}, {67, "0"}, {71, "0"},
          {81, "2"},   {82, "1"},   {83, "1"},   {84, "5"},   {91, "0"},  {95, "0"},  {99, "0"},   {103, "c@x.org"},
          {109, "12"}, {110, "0"},  {111, "1"},  {112, "0"},  {113, "7"}, {120, "4"}, {121, "1"}, {129, "0"},
          {130, "0"},  {153, "0"},  {157, "0"},  {161, "0"},  {171, "6"}, {172, "0"}, {173, "0"}, {174, "0"},
          {175, "0"},  {196, "0"},  {197, "0"}};
}
std::string CubLine(std::map<int, std::string> values = {}) {
  for (const auto& [n, value] : CubValues()) values.emplace(n, value);
  return PackLine("Scout", PACK_SCOUT_FIELDS, values);
}

std::string LeaderLine(std::map<int, std::string> values = {}) {
  const std::map<int, std::string> fixed = {{7, "1"},  {21, "7"},  {25, "1"},  {29, "3"},  {33, "-1"}, {37, "one@x.org"},
                                            {44, "12"}, {48, "2"},  {49, "0"},  {57, "0"},  {58, "0"},  {64, "0"},
                                            {69, "0"},  {74, "0"},  {79, "0"},  {92, "8"},  {94, "1"},  {136, "Silver Beaver"},
                                            {137, "20200101"}, {336, "C32"}, {337, "20210101"}};
  for (const auto& [n, value] : fixed) values.emplace(n, value);
  for (int n = 138; n <= 335; ++n) values.emplace(n, "");
  for (int n = 338; n <= 535; ++n) values.emplace(n, "");
  return PackLine("adult", PACK_ADULT_FIELDS, values);
}

class DenwickImport : public OutsideImportTest {
 protected:
  void SetUp() override {
    OutsideImportTest::SetUp();
    for (int32_t& patrol : UnitInfo.Patrol) patrol = 3;
    ASSERT_TRUE(UnitInfo.Write());
  }
  void WriteTransferFile(const char* name, const std::string& text) { WriteImportFile(name, text); }

  // Runs the dialog on the folder, answering boxes; the last message shown,
  // and whether it closed.
  std::string Import(bool& closed, int boxes = 1) {
    ClearMessageBoxes();
    INT_PTR result = 0;
    ExpectDialog(CImportCubScoutsDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(CImportCubScoutsDlg::IDC_LOCATION, " " + files + "\\ ");
      for (int box = 0; box < boxes; ++box) user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      if (!user.Ended()) user.Click(IDCANCEL);
    });
    CImportCubScoutsDlg dialog(nullptr);
    result = dialog.DoModal();
    closed = result == IDOK;
    const std::vector<std::string> lines = MessageBoxLines();
    return lines.empty() ? std::string() : lines.back();
  }
};

TEST_F(DenwickImport, BothFilesAreReadAndCountedTogether) {
  WriteTransferFile("GraduateCubs.txt", CubLine() + "\r\n   \r\n" + LeaderLine());
  WriteTransferFile("graduate06.txt", CubLine({{6, "Second"}, {4, "Cub"}}));
  bool closed = false;
  EXPECT_EQ(Import(closed), "Info: Scouts imported:\t2\nAdults imported:\t1");
  EXPECT_TRUE(closed);
  ASSERT_TRUE(ScoutIndex.Read());
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Second Cub", "f6 f4"}));
  // The indexes show nicknames unless the formal name is chosen.
  EXPECT_EQ(Listed(AdultIndex), (std::vector<std::string>{"f6 f4"}));

  const RecordImage cub = Get("ScoutData", kScoutBytes, 0);
  struct TEXT {
    size_t offset;
    const char* text;
  };
  const TEXT scoutTexts[] = {
      {4, "f1"},     {9, "f2"},      {25, "f3"},     {41, "f"},      {43, "f4"},     {63, "f5"},
      {68, "f6"},    {106, "f8"},    {111, "f9"},    {125, "f10"},   {134, "f12"},   {160, "a@x.org"},
      {220, "b@x.org"}, {288, "f16"}, {297, "f17"},  {309, "f1"},    {312, "f19"},   {1364, "f20"},
      {1424 + 7, "f23"}, {1394, "f25"}, {1480, "f30"}, {1538, "f35"}, {1616, "f41"}, {1946, "f42"},
      {1973, "f45"}, {1796, "f48"},  {1982, "f50"},  {4684, "f52"},  {372, "f53"},   {381, "f54"},
      {84, "f202"}};
  for (const TEXT& t : scoutTexts) EXPECT_EQ(Text(cub, t.offset), t.text) << t.offset;
  EXPECT_EQ(cub.IntAt(104) & 0xFFFF, 3);
  EXPECT_EQ(cub.IntAt(132) & 0xFFFF, 0);  // type 9 is no phone type
  EXPECT_EQ(cub.IntAt(3488), 3);          // special needs
  EXPECT_EQ(cub.IntAt(3484), 1);          // health form
  EXPECT_EQ(cub.IntAt(448), 5);
  EXPECT_EQ(cub.IntAt(4668), 1);  // Boy Scout program
  EXPECT_EQ(cub.IntAt(420), 2);   // relations: first parent 2,
  EXPECT_EQ(cub.IntAt(424), 0);   // 12 is none of the table,
  EXPECT_EQ(cub.IntAt(428), 6);   // the alternate 6
  EXPECT_EQ(cub.IntAt(432), 1);
  const int family = cub.IntAt(416);
  ASSERT_GE(family, 0);
  ASSERT_TRUE(Advancement.Read(0));
  EXPECT_TRUE(Advancement.HasAward("Arrow of Light", "20240301"));

  const RecordImage home = Get("ParentData", kFamilyBytes, family);
  const TEXT familyTexts[] = {
      {4 + 5, "f58"},    {4 + 82, "f64"},  {4 + 164, "f75"},  {4 + 284, "f76"},  {4 + 328, "f79"},
      {4 + 358, "f80"},  {684 + 39, "f88"}, {684 + 164, "c@x.org"}, {1366, "f114"}, {1400, "f1"},
      {1403, "f118"},    {1479, "f127"},   {1548, "f135"},   {1628, "f1"},     {1631, "f139"},
      {1645, "f141"},    {1744 + 5, "f148"}, {2426, "f176"}, {2452, "f179"},   {2468, "f180"},
      {2548, "f181"},    {2645, "f187"},   {2744 + 11, "f194"}};
  for (const TEXT& t : familyTexts) EXPECT_EQ(Text(home, t.offset), t.text) << t.offset;
  EXPECT_EQ(home.IntAt(4 + 392), 1);  // sex
  EXPECT_EQ(home.IntAt(4 + 396), 5);  // occupation code
  EXPECT_EQ(home.IntAt(1392), 4);     // seat belts
  EXPECT_EQ(home.IntAt(1396), 1);     // trailer hitch
  EXPECT_EQ(home.IntAt(2824), 1);
  EXPECT_EQ(home.IntAt(2828), 0);
  EXPECT_EQ(home.IntAt(2868), family);

  const RecordImage leader = Get("AdultData", kAdultBytes, 0);
  const TEXT adultTexts[] = {
      {9, "f2"},      {104, "f8"},    {120, "f9"},    {217, "f15"},   {314 + 2, "f22"}, {314 + 3 * 28 + 2, "f34"},
      {426, "one@x.org"}, {556, "f38"}, {565, "f39"}, {604, "f40"},   {624, "f4"},      {657, "f42"},
      {687, "f43"},   {720 + 11, "f46"}, {796 + 11, "f55"}, {8176, "f63"}, {8292, "f73"}, {8794, "f93"},
      {11480, "f95"}, {948, "f96"},   {1020, "f97"},  {1092, "f98"},  {1132, "f99"},    {1204, "f10"},
      {1204 + 7 * 4, "f13"}, {4276, "Silver Beaver"}, {7276, "20200101"}, {1974, "C32"}, {2974, "20210101"},
      {84, "f536"}};
  for (const TEXT& t : adultTexts) EXPECT_EQ(Text(leader, t.offset), t.text) << t.offset;
  EXPECT_EQ(leader.IntAt(876), 1);
  EXPECT_EQ(leader.IntAt(884), 12);
  EXPECT_EQ(leader.IntAt(314) & 0xFFFF, 7);
  EXPECT_EQ(leader.IntAt(314 + 3 * 28) & 0xFFFF, 0);  // -1 is no phone type
  EXPECT_EQ(leader.IntAt(10300), 8);
  EXPECT_EQ(leader.IntAt(10296), 1);
  EXPECT_EQ(Text(leader, 4276 + 30), "");  // the empty pairs added nothing

  const std::string unit = FileBytes("UnitInfo");
  EXPECT_EQ(unit.at(56), 24);
  EXPECT_EQ(unit.at(56 + 4), 24);
  EXPECT_EQ(unit.at(56 + 8), 3);
}

TEST_F(DenwickImport, LinesThatCannotBeStoredAreCountedAndCodesOutOfTheirTablesAreNone) {
  struct CASE {
    const char* name;
    std::string text;
    std::string message;
    bool closed;
  };
  std::string commaInEmail = CubLine({{2, "Comma"}});
  commaInEmail.replace(commaInEmail.find("a@x.org;b@x.org"), 15, "a@x.org,b@x.org");
  const CASE cases[] = {
      {"adults only", LeaderLine(), "Info: Scouts imported:\t0\nAdults imported:\t1", true},
      {"a comma in the e-mail", commaInEmail + CubLine({{6, "Kept"}}),
       "Info: Scouts imported:\t1\nLines not imported:\t1", true},
      {"nothing but the comma", commaInEmail, "Info: Scouts imported:\t0\nLines not imported:\t1", false},
      {"blank lines", "\r\n\r\n  \r\n", "Info: Import files do not contain any scouts or adults.", false},
      {"a nameless adult", "adult,,,,\r\n", "Info: Scouts imported:\t0\nLines not imported:\t1", false},
      // Passed over whole: its rest is no line of its own.
      {"a line too long", CubLine({{6, "Long"}, {150, std::string(20000, 'x') + ",Scout,f1,f2,f3,Ghost"}}) +
                              CubLine({{6, "After"}}),
       "Info: Scouts imported:\t1\nLines not imported:\t1", true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTransferFile("GraduateCubs.txt", c.text);
    bool closed = false;
    EXPECT_EQ(Import(closed), c.message);
    EXPECT_EQ(closed, c.closed);
    ExpectSoundSet();
  }
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"After f4", "Kept f4"}));

  // Codes beyond their tables, and a Webelos with an Arrow of Light date.
  WriteTransferFile("GraduateCubs.txt", CubLine({{2, "Webb"}, {7, "8"}, {49, "9"}, {55, "4"}, {81, "-2"}}) +
                                            CubLine({{2, "Over"}, {55, "6"}}));
  bool closed = false;
  EXPECT_EQ(Import(closed), "Info: Scouts imported:\t2");
  ASSERT_TRUE(ScoutIndex.Read());
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    const RecordImage cub = Get("ScoutData", kScoutBytes, slot);
    const std::string first = Text(cub, 9);
    SCOPED_TRACE(first);
    ASSERT_TRUE(Advancement.Read(slot));
    if (first == "Webb") {
      EXPECT_EQ(cub.IntAt(104) & 0xFFFF, 0);
      EXPECT_EQ(cub.IntAt(3488), 0);
      EXPECT_EQ(cub.IntAt(448), 4);
      EXPECT_EQ(cub.IntAt(420), 0);
      EXPECT_EQ(Advancement.CountAwards(), 0);
    } else if (first == "Over") {
      EXPECT_EQ(cub.IntAt(448), 0);
    }
  }
}

TEST_F(DenwickImport, AReadOnlyFileIsImportedAndAMissingOneIsSaid) {
  bool closed = true;
  EXPECT_EQ(Import(closed), "Info: Unable to locate Denwick import files.");
  EXPECT_FALSE(closed);
  WriteTransferFile("graduate06.txt", CubLine());
  const CString path = JoinPath(files, "graduate06.txt");
  ASSERT_EQ(chmod(path.GetString(), 0444), 0);
  EXPECT_EQ(Import(closed), "Info: Scouts imported:\t1");
  EXPECT_TRUE(closed);
  EXPECT_EQ(ReadBytes(path), CubLine());
}

// Saved on another system the files may be named in any case: what is
// found is what is read, and left as it was.
TEST_F(DenwickImport, FilesNamedInAnotherCaseAreReadByTheirOwnNames) {
  const struct {
    const char* cubs;
    const char* graduates;
  } cases[] = {{"graduatecubs.txt", "GRADUATE06.TXT"}, {"GRADUATECUBS.TXT", "Graduate06.Txt"}};
  int imported = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cubs);
    const CString cubs = WriteImportFile(c.cubs, CubLine({{6, c.cubs}}));
    const CString graduates = WriteImportFile(c.graduates, CubLine({{6, c.graduates}}) + LeaderLine());
    bool closed = false;
    EXPECT_EQ(Import(closed), "Info: Scouts imported:\t2\nAdults imported:\t1");
    EXPECT_EQ(MessageBoxLines().size(), 1u);
    EXPECT_TRUE(closed);
    imported += 2;
    EXPECT_EQ(ReadBytes(cubs), CubLine({{6, c.cubs}}));
    ASSERT_EQ(::remove(cubs), 0);
    ASSERT_EQ(::remove(graduates), 0);
  }
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Listed(), imported);
  ExpectSoundSet();
}

// A file far larger than a pack's transfer file is refused by name before
// anything of it is read; the other file of the folder is still imported.
TEST_F(DenwickImport, AFileFarLargerThanATransferFileIsRefusedByName) {
  WriteTransferFile("GraduateCubs.txt", CubLine({{6, "Huge"}}));
  const CString huge = JoinPath(files, "GraduateCubs.txt");
  std::filesystem::resize_file(huge.GetString(), uint64_t{1} << 40);
  WriteTransferFile("graduate06.txt", CubLine());
  bool closed = false;
  EXPECT_EQ(Import(closed, 2), "Info: Scouts imported:\t1");
  EXPECT_EQ(MessageBoxLines().front(), "Error: The file\n\n" + std::string(huge.GetString()) +
                                           "\n\nis too large to be a Denwick transfer file: it holds 1,099,511,627,776 "
                                           "bytes, and at most 16,777,216 can be read.\n\nNothing was imported from it.");
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), std::vector<std::string>{"f6 f4"});
  ExpectSoundSet();
}

// A transfer file that cannot be read (far too large, a pipe nobody writes
// to, a device, a folder) is refused by name at once, in one box, the true
// one: no second box says the files hold no one. The import goes on with
// the folder's other file.
TEST_F(DenwickImport, AFileThatCannotBeReadIsToldInOneBoxAndTheOtherStillImported) {
  const CString cubs = JoinPath(files, "GraduateCubs.txt");
  const struct {
    const char* what;
    std::function<bool()> make;
    std::string refusal;
  } cases[] = {
      {"far too large", [&] { return MakeSparseFile(cubs, kTebibyte, CubLine()); },
       "The file\n\n" + cubs.str() +
           "\n\nis too large to be a Denwick transfer file: it holds 1,099,511,627,776 bytes, and at most "
           "16,777,216 can be read."},
      {"a named pipe", [&] { return MakeNamedPipe(cubs); }, NotAFileText(cubs, "a named pipe", "a Denwick transfer file")},
      {"a device", [&] { return ::symlink("/dev/zero", cubs) == 0; },
       NotAFileText(cubs, "a device", "a Denwick transfer file")},
      {"a folder", [&] { return ::mkdir(cubs, 0700) == 0; }, NotAFileText(cubs, "a folder", "a Denwick transfer file")},
  };
  const CString other = JoinPath(files, "graduate06.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make());
    const std::string before = AllFiles();
    bool closed = true;
    Import(closed);
    EXPECT_FALSE(closed);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: " + c.refusal + "\n\nNothing was imported from it."});
    EXPECT_EQ(AllFiles(), before);
    WriteTransferFile("graduate06.txt", CubLine({{6, c.what}, {4, "Cub"}}));
    EXPECT_EQ(Import(closed, 2), "Info: Scouts imported:\t1");
    EXPECT_TRUE(closed);
    ASSERT_EQ(::remove(cubs), 0);
    ASSERT_EQ(::remove(other), 0);
  }
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Listed(), 4);
  ExpectSoundSet();
}

// "CSV UTF-8" starts with a byte-order mark: the first line is still the
// Cub Scout it says, not an adult.
TEST_F(DenwickImport, AByteOrderMarkIsNoPartOfTheFirstLine) {
  WriteTransferFile("GraduateCubs.txt", "\xEF\xBB\xBF" + CubLine({{6, "Bom"}, {4, "Bert"}}) + LeaderLine());
  bool closed = false;
  EXPECT_EQ(Import(closed), "Info: Scouts imported:\t1\nAdults imported:\t1");
  EXPECT_TRUE(closed);
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), std::vector<std::string>{"Bom Bert"});
  ExpectSoundSet();
}

// The same members saved as UTF-8 (with or without the mark) or UTF-16,
// with any line ends, import as from Windows-1252, one a line, and blank lines or a spreadsheet's empty
// rows at the end of the file are no lines: the box tells no line left out.
TEST_F(DenwickImport, UnicodeNamesAndBlankLinesAtTheEndImportAsPlainText) {
  const std::string text =
      CubLine({{4, "M\xFCller"}, {6, "J\xFCrgen"}}) + LeaderLine({{4, "Zo\xEB"}, {6, "Ren\xE9" "e"}});
  std::vector<std::pair<std::string, std::string>> cases;
  for (const TEXT_FILE_FORM& form : TextFileForms())
    cases.emplace_back(TextFileFormName(form), Latin1InForm(text, form.form, form.end));
  for (const char* end : {"\r\n", "\r\n\n", "  \r\n", "\x1A", ",,,\r\n, ,\r\n"})
    cases.emplace_back(testing::PrintToString(end), text + end);
  std::vector<std::string> scouts, adults;
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    WriteTransferFile("GraduateCubs.txt", bytes);
    bool closed = false;
    EXPECT_EQ(Import(closed), "Info: Scouts imported:\t1\nAdults imported:\t1");
    scouts.push_back("J\xFCrgen M\xFCller");
    adults.push_back("Ren\xE9" "e Zo\xEB");
    ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read());
    EXPECT_EQ(Listed(ScoutIndex), scouts);
    EXPECT_EQ(Listed(AdultIndex), adults);
  }
  ExpectSoundSet();
}

// A character Windows-1252 cannot hold is stored as '?', and the box counts
// them.
TEST_F(DenwickImport, CharactersWindows1252CannotHoldAreCounted) {
  std::u32string text;
  for (const char c : CubLine({{4, "Nowak"}, {6, "~ukasz"}})) text += c == '~' ? U'\u0141' : static_cast<char32_t>(c);
  WriteTransferFile("GraduateCubs.txt", TextInForm(text, TEXT_FORM::Utf8));
  bool closed = false;
  EXPECT_EQ(Import(closed), "Info: Scouts imported:\t1\n\n1 character of the file that Windows-1252 cannot hold was "
                            "read as \"?\".");
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), std::vector<std::string>{"?ukasz Nowak"});
}

}  // namespace
