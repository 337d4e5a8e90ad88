// Every test of this runner that changes a global puts it back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/zel.h"
#include "platform/msgbox.h"
#include "tests/library/foundation/utilities/settings_guard.h"
#include "tests/support/test_support.h"

namespace {

TEST(LibraryGlobals, StartFromTheirLoadValues) {
  EXPECT_EQ(FileSet, 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(FileDir[i], "");
    EXPECT_STREQ(FileExt[i], "");
  }
  EXPECT_TRUE(ConfigFileName.IsEmpty());
  EXPECT_TRUE(WorkingDir.IsEmpty());
  EXPECT_TRUE(TEMP_ZIP_FILE.IsEmpty());
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_FALSE(RepairDataFiles);
  EXPECT_TRUE(ProgramStarting);
  EXPECT_EQ(USTroop, 0);
  EXPECT_EQ(IncludeAreaCode, 0);
  EXPECT_TRUE(DefaultAreaCode.IsEmpty());
  EXPECT_EQ(FormalNameOnReports, 0);
  EXPECT_TRUE(ActivityDefault.StartDate.IsEmpty());
  EXPECT_TRUE(ActivityDefault.EndDate.IsEmpty());
  EXPECT_TRUE(ActivityDefault.Level.IsEmpty());
  EXPECT_TRUE(EmailList.IsEmpty());
  EXPECT_TRUE(SingleAttachment.IsEmpty());
  EXPECT_STREQ(ExportDelimiter[0], ",");
  EXPECT_STREQ(ExportDelimiter[1], "\t");
  EXPECT_FALSE(SembrixDownloaded);
  EXPECT_EQ(sizeof(EncodeString), 68u);
  EXPECT_STREQ(EncodeString, "");  // until the program loads the key
}

TEST(BuiltinSettings, RecordKeyIsAPermutationOfTheSixtySevenCharacters) {
  SettingsGuard guard;
  std::string key = BuiltinSetting("RecordKey").str();
  std::string expected = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-&# ";
  std::string sortedKey = key, sortedExpected = expected;
  std::sort(sortedKey.begin(), sortedKey.end());
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(sortedKey, sortedExpected);

  ASSERT_TRUE(LoadRecordKey());
  EXPECT_EQ(std::string(EncodeString), key);
}

// An override file larger than any list of settings (sparse, far larger
// than memory) is not taken: the built-in values stand.
TEST(BuiltinSettings, AnOverrideFileFarLargerThanItsSettingsIsNotTaken) {
  SettingsGuard guard;
  const CString path = JoinPath(TestHome(), "builtin_settings.txt");
  const CString builtin = BuiltinSetting("RecordKey");
  ASSERT_TRUE(MakeSparseFile(path, kTebibyte, "RecordKey=short\r\n"));
  EXPECT_EQ(BuiltinSetting("RecordKey"), builtin);
  EXPECT_TRUE(LoadRecordKey());
  CFile::Remove(path);
}

// An override file that cannot be read, a sparse one far larger than
// memory, a pipe nobody writes to or a folder, is passed over at once: the
// built-in values stand, and the start tells the user once, by name and why,
// that it was not read.
TEST(BuiltinSettings, AnOverrideFileThatCannotBeReadIsToldOnceByName) {
  SettingsGuard guard;
  const CString path = JoinPath(TestHome(), "builtin_settings.txt");
  const CString builtin = BuiltinSetting("RecordKey");
  const std::string notRead = "\n\nIt was not read: the settings built into the program are used.";
  const struct {
    const char* what;
    std::function<bool()> make;
    std::string told;
  } cases[] = {
      {"too large", [&] { return MakeSparseFile(path, kTebibyte, "RecordKey=short\r\n"); },
       "The file\n\n" + path.str() +
           "\n\nis too large to be the built-in settings: it holds 1,099,511,627,776 bytes, and at most 1,048,576 "
           "can be read."},
      {"a named pipe", [&] { return MakeNamedPipe(path); },
       NotAFileText(path, "a named pipe", "the built-in settings")},
      {"a folder", [&] { return ::mkdir(path, 0700) == 0; }, NotAFileText(path, "a folder", "the built-in settings")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    ASSERT_TRUE(c.make());
    EXPECT_EQ(BuiltinSetting("RecordKey"), builtin);
    EXPECT_TRUE(LoadRecordKey());
    QueueMessageBoxAnswer(IDOK);
    TellUnreadBuiltinSettings();
    TellUnreadBuiltinSettings();
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: " + c.told + notRead});
    ASSERT_EQ(::remove(path), 0);
  }
  ClearMessageBoxes();
  TellUnreadBuiltinSettings();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{}) << "no file: nothing to tell";
}

// A byte-order mark that an editor wrote first is no part of the first name.
TEST(BuiltinSettings, AByteOrderMarkIsNoPartOfTheFirstName) {
  SettingsGuard guard;
  const CString path = JoinPath(TestHome(), "builtin_settings.txt");
  ASSERT_TRUE(WriteBytes(path, "\xEF\xBB\xBFPassphrase=first\r\nOther=second\r\n"));
  EXPECT_EQ(BuiltinSetting("Passphrase"), "first");
  EXPECT_EQ(BuiltinSetting("Other"), "second");
  CFile::Remove(path);
}

TEST(BuiltinSettings, UnknownNameIsEmpty) {
  EXPECT_TRUE(BuiltinSetting("NoSuchSetting").IsEmpty());
  EXPECT_TRUE(BuiltinSetting("").IsEmpty());
}

TEST(BuiltinSettings, FileInTheProgramFolderOverridesSingleNames) {
  SettingsGuard guard;
  CString path = JoinPath(TestHome(), "builtin_settings.txt");
  std::string builtinKey = BuiltinSetting("RecordKey").str();
  ASSERT_TRUE(WriteBytes(path, "# local values\r\nPassphrase= two words \r\nRecordKey=short\r\n"));
  EXPECT_EQ(BuiltinSetting("Passphrase"), " two words ");
  EXPECT_EQ(BuiltinSetting("RecordKey"), "short");

  // A key of the wrong length would scramble records unreadably: refused.
  std::strcpy(EncodeString, "");
  EXPECT_FALSE(LoadRecordKey());
  EXPECT_STREQ(EncodeString, "");
  // So would one of the right length with a zero byte inside: it ends early.
  std::string withZero = builtinKey;
  withZero[18] = '\0';
  ASSERT_TRUE(WriteBytes(path, "RecordKey=" + withZero + "\n"));
  EXPECT_EQ(BuiltinSetting("RecordKey").GetLength(), 67);
  EXPECT_FALSE(LoadRecordKey());
  EXPECT_STREQ(EncodeString, "");

  CFile::Remove(path);
  EXPECT_EQ(BuiltinSetting("RecordKey").str(), builtinKey);
}

}  // namespace
