// The transfer file for the outside reporting system: the plain text of a
// small unit against goldens written from the section tables (Mic-O-Say on
// and off, unlabelled user fields, an adult the filter leaves out whom a
// scout's link still names, a phone with only an area code), the scrambled
// file against the test's own XOR of it, the value rules, and the ways out:
// Cancel, no plain file, no target, a member that cannot be read.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/location_dialog.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/exchange/vexa_file.h"
#include "tests/program/exchange/export_writer/export_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT kVEXASuccessBox = 16172;

std::string VEXAGolden(const char* name) {
  return ReadBytes(JoinPath(JoinPath(QV_SOURCE_DIR, "tests/program/exchange/vexa_file/goldens"), name));
}

std::string Xored(std::string bytes, const std::string& key) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

class VEXAFileTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    target = MakeTempFolder(("vexa-" + std::to_string(++serial_)).c_str());
    // Dunn is named by Adams's first relative, but the filter leaves her out.
    ASSERT_TRUE(ParentData.Read(0));
    ParentData.Parent[0].AdultLink = kDunn;
    ASSERT_TRUE(ParentData.Write(0));
    AdultIndex.LeaderReports[kCole] = 1;
    ASSERT_TRUE(AdultIndex.Write());
    ASSERT_TRUE(AdultFilter.Select(0));  // leaders only
    // Baker's work phone has an area code and no number.
    ASSERT_TRUE(ScoutData.Read(kBaker));
    Phone(ScoutData.Phone[0], 1, "540", "");
    ASSERT_TRUE(ScoutData.Write(kBaker));
  }
  void TearDown() override {
    AdultFilter.Reset(false);
    ExportTest::TearDown();
  }

  // The command with the folder typed into the path dialog (Cancel when
  // empty); success when the success box is expected.
  void Export(const CString& where, bool success) {
    ExpectDialog(CGetPath::IDD, [where](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(CGetPath::IDC_PATH), CString(FileDir[0]));
      if (where.IsEmpty()) return user.Click(IDCANCEL);
      user.Type(CGetPath::IDC_PATH, where);
      user.Click(IDOK);
    });
    if (success) ExpectDialog(kVEXASuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    ExportVEXAFile();
  }
  std::string Plain() { return Xored(ReadBytes(JoinPath(target, "VEXA.xfr")), Key()); }
  static std::string Key() { return std::string(BuiltinSetting("VEXAKey").GetString()); }
  bool PlainFileLeft() const { return FileExists(JoinPath(FileDir[0], "VEXA.tmp")); }

  CString target;
  static inline int serial_ = 0;
};

TEST_F(VEXAFileTest, TheKeyIsTwentyLettersAndDigits) {
  const std::string key = Key();
  EXPECT_EQ(key.size(), 20u);
  for (const char c : key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

TEST_F(VEXAFileTest, TheUnitIsWrittenAsTheGoldensSay) {
  for (const int micOSay : {1, 0}) {
    SCOPED_TRACE(micOSay);
    Preferences.IncludeMicOSay = micOSay;
    ClearMessageBoxes();
    Export(target, true);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    const char* golden = micOSay ? "vexa_mos_on.txt" : "vexa_mos_off.txt";
    if (std::getenv("QV_UPDATE_GOLDENS"))
      WriteBytes(JoinPath(JoinPath(QV_SOURCE_DIR, "tests/program/exchange/vexa_file/goldens"), golden), Plain());
    const std::string expected = VEXAGolden(golden);
    EXPECT_EQ(ReadBytes(JoinPath(target, "VEXA.xfr")).size(), expected.size());
    EXPECT_EQ(Plain(), expected);
    EXPECT_FALSE(PlainFileLeft());
  }
}

TEST_F(VEXAFileTest, ValuesLoseTheirCommasAndLineBreaks) {
  const struct {
    const char* value;
    const char* written;
  } cases[] = {
      {"", ","},
      {"Smith, Jr", "Smith Jr,"},
      {"one\r\ntwo\nthree", "onetwothree,"},
      {"tab\tstays", "tab\tstays,"},
  };
  for (const auto& c : cases) {
    std::string text;
    WriteVEXAField(text, c.value);
    EXPECT_EQ(text, c.written) << c.value;
  }
  std::string number;
  WriteVEXANumber(number, -1);
  EXPECT_EQ(number, "-1,");
}

TEST_F(VEXAFileTest, PhonesTakeTheirAreaCodeAndExtension) {
  const struct {
    int includeArea;
    const char *area, *number, *extension, *written;
  } cases[] = {
      {1, "540", "", "12", ","},  // no number: nothing, whatever else is stored
      {1, "540", "555-1000", "", "540-555-1000,"},
      {1, "", "555-1000", "", "434-555-1000,"},  // the default area code
      {1, "", "555-1000", "7", "434-555-1000 x7,"},
      {0, "540", "555-1000", "7", "555-1000 x7,"},
  };
  for (const auto& c : cases) {
    IncludeAreaCode = c.includeArea;
    PHONE_NUMBER phone{};
    Phone(phone, 1, c.area, c.number, c.extension);
    std::string text;
    WriteVEXAPhone(text, phone);
    EXPECT_EQ(text, c.written) << c.area << " " << c.number;
  }
}

TEST_F(VEXAFileTest, AUnitWithoutMembersGivesTheHeadersAlone) {
  ASSERT_TRUE(ScoutIndex.Create());
  ASSERT_TRUE(AdultIndex.Create());
  Export(target, true);
  const std::string plain = Plain();
  const std::string tail = "ADVANCEMENT\r\nINDIVIDUAL PROGRESS\r\n";
  ASSERT_GE(plain.size(), tail.size());
  EXPECT_EQ(plain.substr(plain.size() - tail.size()), tail);
  const std::string golden = VEXAGolden("vexa_mos_on.txt");
  const auto line = [](const std::string& text, int n) {
    size_t start = 0;
    for (int i = 0; i < n; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) + 2 - start);
  };
  // The SCOUTS header, then at once the ADULTS header.
  EXPECT_EQ(line(plain, 0), line(golden, 0));
  EXPECT_EQ(line(plain, 1), line(golden, 3));
  EXPECT_EQ(plain.size(), line(golden, 0).size() + line(golden, 3).size() + tail.size());
}

TEST_F(VEXAFileTest, CancelWritesNothing) {
  Export("", false);
  EXPECT_FALSE(FileExists(JoinPath(target, "VEXA.xfr")));
  EXPECT_FALSE(PlainFileLeft());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(VEXAFileTest, FailuresLeaveNoPlainFileAndNoSuccess) {
  // No folder to scramble into: the folder and the cause are named.
  QueueMessageBoxAnswer(IDOK);
  Export(JoinPath(target, "missing"), false);
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Unable to encrypt file.\n\nThe VEXA transfer file could not be written in\n" +
                     std::string(JoinPath(target, "missing")) + "\n\nThe file or its folder does not exist.",
                 "Info"}}));
  EXPECT_FALSE(PlainFileLeft());
  // No program folder for the plain file.
  ClearMessageBoxes();
  const std::string program = FileDir[0];
  std::strcpy(FileDir[0], JoinPath(target, "no program folder"));
  QueueMessageBoxAnswer(IDOK);
  Export(target, false);
  std::strcpy(FileDir[0], program.c_str());
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{{"Unable to create export file.", "Info"}}));
  EXPECT_FALSE(FileExists(JoinPath(target, "VEXA.xfr")));
  // No plain file to scramble.
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ScrambleTransferFile(JoinPath(target, "none.tmp"), JoinPath(target, "VEXA.xfr"), Key().c_str()));
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{"Unable to open file.", "Info"}}));
}

TEST_F(VEXAFileTest, AMemberThatCannotBeReadKeepsTheLastTransferFile) {
  ASSERT_TRUE(WriteBytes(JoinPath(target, "VEXA.xfr"), "last month's transfer"));
  // Baker's society record is gone: his line cannot be written.
  const CString mos = JoinPath(active, CString("ScoutMOS") + FileExt[1]);
  ASSERT_TRUE(WriteBytes(mos, ReadBytes(mos).substr(0, 1640)));
  ExpectFatalError();
  Export(target, false);
  EXPECT_EQ(ReadBytes(JoinPath(target, "VEXA.xfr")), "last month's transfer");
  EXPECT_FALSE(PlainFileLeft());
}

}  // namespace
