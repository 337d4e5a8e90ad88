// The preferences record: the defaults compared byte for byte with an image
// built here from the layout's table, the damaged-file recovery, and the two
// partial resets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>

#include "library/foundation/text_scrambling.h"
#include "platform/process.h"
#include "program/records/preferences.h"
#include "record_fixture.h"

namespace {

// Checks how the preferences record is created, read, written and partly reset, by comparing its
// 21860 bytes with an image assembled here from numeric offsets. GoldenDefaults joins the direct
// field values with PageDefaults and FontDefaults, and the two reset tests use those helpers alone
// to predict a partial change. The file tests work on the global Preferences object and a fresh
// program folder; the fixture's SetUp must have loaded the record key first, since the stored
// password is encoded with it. SameBytes reports the offset of a mismatch, which leads back to the
// line that wrote that field.
constexpr size_t kBytes = 21860;

// Writes the values as consecutive four-byte integers, the offset being a local copy that moves on
// by 4: {2, 2, 1} at 2612 lands at 2612, 2616 and 2620. Zeros in a list change nothing in a fresh
// image, but they keep the later values in place and do overwrite when the image was filled with a
// pattern.
void Ints(RecordImage& image, size_t offset, std::initializer_list<int32_t> values) {
  for (int32_t value : values) {
    image.Int(offset, value);
    offset += 4;
  }
}

// A logical font as the screen (96 pixels per inch) records a point size.
void Font(RecordImage& image, int slot, int height, bool bold, bool underline, int size) {
  // A slot is 60 bytes, the size of a LOGFONT with one-byte characters, so slot 4 begins at 4300 +
  // 240 = 4540. The offsets below are relative to that start: weight at 16, underline at 21,
  // character set at 23, face name at 28.
  const size_t at = 4300 + 60 * slot;
  image.Int(at, height);
  image.Int(at + 16, bold ? 700 : 0);
  image.bytes()[at + 21] = underline ? 1 : 0;
  image.bytes()[at + 23] = 1;  // DEFAULT_CHARSET
  image.Text(at + 28, "Arial");
  // The sizes stand in their own array of integers after the fonts, in tenths of a point. The
  // height follows from the size: 160 is 16 points, 16 * 96 / 72 = 21.3, kept as -21, where the
  // minus sign asks for character height rather than cell height.
  image.Int(4940 + 4 * slot, size);
}

// Shared by the full image and the page reset test, so it must write just what ResetPageSettings
// sets to a value. The first list ends at 4212, where the font setting lies, which belongs to
// FontDefaults; the second has 19 integers and ends at 4224 + 76 = 4300, the first byte of the
// fonts.
void PageDefaults(RecordImage& image) {
  Ints(image, 4196, {75, 55, 25, 55});
  Ints(image, 4224, {50, 50, 55, 50, 278, 100, 3, 10, 25, 25, 55, 50, 278, 100, 3, 10, 950, 413, -3});
}

// Writes the font setting at 4212, which lies among the page fields, and eight of the ten font
// slots. Slots 6 and 7 are left out and rely on the caller's image being zero there. The order of
// the calls has no effect, because the slots do not overlap.
void FontDefaults(RecordImage& image) {
  image.Int(4212, 1);
  Font(image, 4, -21, true, false, 160);
  Font(image, 3, -16, true, false, 120);
  Font(image, 2, -13, true, true, 100);
  Font(image, 1, -13, true, false, 100);
  Font(image, 0, -13, false, false, 100);
  Font(image, 5, -13, false, false, 100);
  Font(image, 8, -13, true, false, 100);
  Font(image, 9, -13, false, false, 100);
}

// The record of a new installation, field by field from the layout table.
RecordImage GoldenDefaults() {
  RecordImage image(kBytes);
  image.Text(0, "quorvane.gif");
  // The array is larger than the text so that its tail is zero: EncodeName works in place, and
  // Text below copies up to the first zero byte. The literal is used instead of
  // DefaultAdministratorPassword(), so the image does not follow a changed setting.
  char password[20] = "kelpo";
  EncodeName(password, EncodeString, 1, 0);
  image.Text(1049, password);
  image.Int(1096, 1).Int(1100, 0x00406020);
  image.Int(1124, 1).Text(1856, "25");
  // Passive mode (2476) is off in a new record.
  image.Text(2112, "ftp.sembrix.com").Text(2212, "/").Int(2472, 21);
  // From here on, fields that default to zero are mostly not mentioned, because the image starts
  // as zeros.
  Ints(image, 2612, {2, 2, 1});
  image.Int(3624, 1).Int(3628, 30).Text(3636, "\\Program Files\\QV-Hikora");
  image.Int(4192, -3);
  PageDefaults(image);
  FontDefaults(image);
  // Report dialogs: each block from its first byte, every field in order.
  Ints(image, 4980, {1, 1, 0, 0});
  Ints(image, 5076, {1, 0, 1, 1, 0, 0, 0, 0, 0});
  Ints(image, 5192, {0, 1, 0});
  Ints(image, 5284, {1, 0, 0, 0, 0});
  Ints(image, 5384, {0, 0, 0, 0, 1, 0, 0, 0});
  Ints(image, 5496, {1, 1});
  Ints(image, 5584, {0, 0, 0, 0, 0, 1});
  Ints(image, 5688, {1, 1, 1, 0, 0});
  Ints(image, 5788, {0, 1, 0, 0, 1, 0, 1, 1, 1, 0});
  Ints(image, 5908, {0, 0, 1});
  Ints(image, 6000, {1});
  Ints(image, 6168, {1, 0, 0, 0});
  Ints(image, 7464, {1, 0, 1, 1, 0, 0});
  Ints(image, 7568, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
  Ints(image, 7784, {0, 0, 0, 1, 0});
  // The third value, at 8684 + 8 = 8692, is the 225 that the field test below reads back as
  // BlueCards.CardWidth.
  Ints(image, 8684, {90, 55, 225, 20, 75, 1, 0});
  Ints(image, 8876, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0});
  Ints(image, 9028, {60, 60, 22, 2, 1});
  Ints(image, 10668, {0, 1});
  Ints(image, 10840, {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0});
  Ints(image, 11108, {0, 1, 1, 1, 0, 0});
  Ints(image, 11212, {1, 0, 0});
  Ints(image, 11304, {1, 1, 1, 1, 0, 0, 0});
  Ints(image, 11412, {0, 0, 1});
  Ints(image, 11504, {0, 1, 0, 0});
  Ints(image, 11600, {0, 1, 0});
  Ints(image, 11692, {0, 1, 0, 0, 0, 0});
  Ints(image, 12360, {1, 0, 1, 0, 0, 1});
  Ints(image, 12464, {1, 0, 1, 1, 0, 0});
  Ints(image, 12568, {0, 1, 0});
  Ints(image, 13004, {0, 1, 0, 0, 0, 0, 0});
  Ints(image, 13112, {0, 1, 0, 0});
  Ints(image, 13208, {0, 1, 0, 0});
  Ints(image, 13304, {0, 1, 0, 0});
  Ints(image, 13400, {1, 1, 1});
  Ints(image, 13492, {1, 0, 0, 0});
  Ints(image, 13588, {1, 0, 1, 0, 0, 1, 0, 1, 0});
  Ints(image, 13704, {1, 0, 1, 0, 0, 0, 1, 0, 1});
  Ints(image, 13820, {1, 1, 0, 1, 1, 0, 0, 0});
  Ints(image, 14124, {1, 1, 0, 1, 0, 1});
  Ints(image, 14228, {1, 1, 1});
  Ints(image, 14320, {1, 0, 0, 0});
  Ints(image, 14416, {1, 0, 1, 1, 0});
  Ints(image, 14516, {1, 1, 1, 1, 1, 1, 1, 1});
  Ints(image, 14632, {0, 1, 0, 0, 0, 1, 1, 0});
  Ints(image, 14744, {1, 1, 1, 1, 1, 1, 1, 0, 0});
  Ints(image, 14860, {1, 1, 1});
  Ints(image, 14952, {0, -1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0});
  Ints(image, 15092, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
  Ints(image, 15216, {1, 1, 0});
  Ints(image, 15492, {1, 1, 0});
  Ints(image, 15584, {1, 1, 1, 0});
  Ints(image, 15680, {1, 0, 0, 0, 1, 1, 1});
  Ints(image, 15788, {0, 1, 0, 1, 0, 1, 0, 0, 0});
  Ints(image, 15904, {1});
  Ints(image, 15996, {1});
  Ints(image, 16244, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1});
  Ints(image, 16372, {1});
  // Program options.
  Ints(image, 20548, {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0x7F00, 0, 0, 0, 0, 1, 0});
  // -1 is stored as four bytes of 0xFF, so this field differs from an untouched one in its whole
  // width.
  image.Int(20820, -1).Int(20856, 1);
  return image;
}

// Where two images first differ, for a readable failure.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected)
    return ::testing::AssertionSuccess();
  // Sizes are compared before the search because the loop below has no bound of its own: with
  // equal sizes and unequal contents it must meet a difference before the end.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << "size " << actual.size() << " instead of " << expected.size();
  size_t at = 0;
  while (actual[at] == expected[at])
    ++at;
  // The bytes go through uint8_t and int so that they print as numbers from 0 to 255; a plain char
  // would print as a character, or turn negative for encoded bytes.
  return ::testing::AssertionFailure() << "first difference at byte " << at << ": " << int(uint8_t(actual[at]))
                                       << " instead of " << int(uint8_t(expected[at]));
}

class PreferencesTest : public RecordFileTest {
 protected:
  CString File() { return Path(program, "Preferences.zel"); }
};

TEST_F(PreferencesTest, CreateWritesTheDefaultsByteForByte) {
  // A value that is not the default, set beforehand, shows that Create resets the record instead
  // of saving what is in memory. The file and the object are then both compared with the image.
  Preferences.BackgroundColor = 5;
  ASSERT_TRUE(Preferences.Create(program));
  EXPECT_TRUE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
  EXPECT_TRUE(SameBytes(BytesOf<PREFERENCES>(Preferences, kBytes), GoldenDefaults().bytes()));
}

TEST_F(PreferencesTest, AMissingFileIsCreatedWithoutAWord) {
  ASSERT_FALSE(FileExists(File()));
  EXPECT_TRUE(Preferences.Read(program));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_TRUE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
}

// The program's record is reset when the program loads, before the record
// key is known, so its data access password is empty then; the first start
// makes the file with the default administrator's, whose rights a new
// installation has (the flag question of the Court of Honor among them).
TEST_F(PreferencesTest, TheFirstStartGetsTheDefaultAdministratorPassword) {
  // Puts the record in the state it has before the key is known; the password expected further
  // down can then only come from the reset inside Read.
  std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
  Preferences.BackgroundColor = 5;  // nor does a value of the record in memory stay
  ASSERT_FALSE(FileExists(File()));
  EXPECT_TRUE(Preferences.Read(program));
  // Encoded with the same arguments as in GoldenDefaults, but starting from the setting's current
  // value, so this comparison checks the password by itself before the whole file is compared.
  char expected[20] = {};
  std::strcpy(expected, DefaultAdministratorPassword());
  EncodeName(expected, EncodeString, 1, 0);
  EXPECT_STREQ(Preferences.DataAccessPassword, expected);
  EXPECT_TRUE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
}

TEST_F(PreferencesTest, ADamagedFileIsAnnouncedAndCreatedAnew) {
  // A file of 100 bytes cannot hold the 21860 bytes of the record.
  ASSERT_TRUE(WriteBytes(File(), std::string(100, 'x')));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(Preferences.Read(program));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            CString("Your preferences file has become damaged. A new preferences file will now be created."));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));
  EXPECT_TRUE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
  // Recreating the preferences settles the matter, so the flag that marks the data set as damaged
  // stays off, unlike after a refused member record.
  EXPECT_FALSE(DataFilesDamaged);
}

// Read at the program's start, before it holds its claims: a missing or
// damaged file's defaults serve at once, but nothing is written and nothing
// told until the start may write; then the file is made (the damage told)
// once, and a good file is never written.
TEST_F(PreferencesTest, AtTheStartDefaultsAreWrittenOnlyOnceTheStartMayWrite) {
  const struct {
    const char* file;
    const char* as;  // what is there, empty for nothing
    bool told;
  } cases[] = {{"missing", "", false}, {"damaged", "damaged", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The second case would otherwise start with the good file that the first one made.
    std::remove(File());
    if (*c.as) ASSERT_TRUE(WriteBytes(File(), std::string(100, 'x')));
    const std::string before = ReadBytes(File());
    // Empties the list of recorded boxes, so the counts below belong to this case alone.
    ClearMessageBoxes();
    // Memory must hold the full defaults at once, while the file's existence and its contents stay
    // as they were before the call.
    EXPECT_TRUE(Preferences.ReadAtStart(program));
    EXPECT_TRUE(SameBytes(BytesOf<PREFERENCES>(Preferences, kBytes), GoldenDefaults().bytes()));
    EXPECT_EQ(FileExists(File()), *c.as != '\0');
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    // An answer is queued just for the damaged case, where the delayed message is due now; the
    // missing file is made silently.
    if (c.told) QueueMessageBoxAnswer(IDOK);
    EXPECT_TRUE(Preferences.WriteDueDefaults());
    EXPECT_EQ(RecordedMessageBoxes().size(), c.told ? 1u : 0u);
    EXPECT_TRUE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
    // The second call finds nothing due: it still returns true, and the number of boxes stays at 1
    // or 0.
    EXPECT_TRUE(Preferences.WriteDueDefaults());
    EXPECT_EQ(RecordedMessageBoxes().size(), c.told ? 1u : 0u);
  }
}

// A file of the name in another case (copied from another system) is
// another file: the program's own is made and kept up, the other left as it is.
TEST_F(PreferencesTest, AFileNamedInAnotherCaseIsAnotherFile) {
  // Differs from the real name in letter case alone, so the test depends on a file system that
  // tells the two apart.
  const CString other = Path(program, "preferences.ZEL");
  ASSERT_TRUE(WriteBytes(other, std::string(100, 'x')));
  EXPECT_TRUE(Preferences.Read(program));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_TRUE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
  // The changed value makes the written file differ from the defaults while its size stays the
  // same, which proves that Write reached the program's own file; the other one must still hold
  // its 100 bytes.
  Preferences.BackgroundColor = 5;
  EXPECT_TRUE(Preferences.Write(program));
  EXPECT_EQ(ReadBytes(File()).size(), GoldenDefaults().bytes().size());
  EXPECT_FALSE(SameBytes(ReadBytes(File()), GoldenDefaults().bytes()));
  EXPECT_EQ(ReadBytes(other), std::string(100, 'x'));
}

TEST_F(PreferencesTest, WhileRepairingAMissingFileIsLeftAlone) {
  RepairDataFiles = true;
  EXPECT_TRUE(Preferences.Read(program));
  // Put back before the last check because the flag is global and TearDown does not clear it. The
  // Read above uses EXPECT, not ASSERT, so this line is reached even when it fails.
  RepairDataFiles = false;
  EXPECT_FALSE(FileExists(File()));
}

TEST_F(PreferencesTest, AFileThatMayNotBeOpenedIsNeitherDamagedNorReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: only another account's file stays closed to its reader";
  RecordImage image = GoldenDefaults();
  // One field differs from the defaults, so a file replaced by a new one would show up in the
  // final comparison, and a record that was read after all would show up in SMTPServer.
  image.Text(1344, "smtp.example.org");
  ASSERT_TRUE(WriteBytes(File(), image.bytes()));
  ASSERT_EQ(chmod(File(), 0600), 0);
  ASSERT_EQ(chmod(program, 0777), 0);  // the folder would take a new file
  // The result is a set of bits, 0 when all is well: 1 when the read or the write succeeded, 2
  // when a message appeared, 4 when the server name was filled. A result of 5 would mean that the
  // closed file was read. The lambda captures nothing and finds the folder through the global
  // FileDir[0].
  const int result = RunAsOrdinaryUser([] {
    const bool read = Preferences.Read(FileDir[0]);
    const bool written = Preferences.Write(FileDir[0]);
    return (!read && !written ? 0 : 1) | (RecordedMessageBoxes().empty() ? 0 : 2) |
           (Preferences.SMTPServer[0] == '\0' ? 0 : 4);
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(SameBytes(ReadBytes(File()), image.bytes()));
}

TEST_F(PreferencesTest, AReadOnlyFileIsReadAsItIs) {
  RecordImage image = GoldenDefaults();
  image.Text(1344, "smtp.example.org");
  ASSERT_TRUE(WriteBytes(File(), image.bytes()));
  ASSERT_EQ(chmod(File(), 0444), 0);
  // The folder is closed to writing as well, so Read can neither change the file nor put another
  // in its place.
  ASSERT_EQ(chmod(program, 0555), 0);
  // Bits again: 1 for a failed read, 2 for a message, 4 for a server name that did not arrive.
  const int result = RunAsOrdinaryUser([] {
    const bool read = Preferences.Read(FileDir[0]);
    return (read ? 0 : 1) | (RecordedMessageBoxes().empty() ? 0 : 2) |
           (std::strcmp(Preferences.SMTPServer, "smtp.example.org") == 0 ? 0 : 4);
  });
  // Runs before the checks, so the folder can be written to again whatever they find.
  chmod(program, 0755);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(SameBytes(ReadBytes(File()), image.bytes()));
}

TEST_F(PreferencesTest, ReadsTheFieldsOfAStoredRecord) {
  RecordImage image = GoldenDefaults();
  // Text writes no closing zero and clears nothing behind it, so a replacement must be at least as
  // long as the default it covers: "587" over "25" is fine, while a shorter text would keep the
  // old tail.
  image.Text(780, "/home/leader/exports").Int(1092, 1).Text(1344, "smtp.example.org").Text(1856, "587");
  // 4300 + 60 * 4 + 28 = 4568 is the face name of slot 4, read back as Font[FONT_TITLE]. Its
  // weight is not touched here, so the 700 checked below comes from FontDefaults.
  image.Int(2108, 1).Int(2624, 1).Int(4212, 0).Int(4296, 0).Text(4300 + 60 * 4 + 28, "Times New Roman");
  // Array elements are addressed by hand: 20468 + 12 = 20480 for HideBirthDate and 20620 + 84 =
  // 20704 for NoteShown[21].
  image.Int(20468 + 4 * 3, 1).Int(20620 + 4 * 21, 1).Text(20834, "Spring news");
  ASSERT_TRUE(WriteBytes(File(), image.bytes()));
  // The set does not matter: the record belongs to none.
  FileSet = 2;
  ASSERT_TRUE(Preferences.Read(program));
  EXPECT_STREQ(Preferences.WorkingFolder, "/home/leader/exports");
  EXPECT_EQ(Preferences.PromptForPassword, 1);
  EXPECT_STREQ(Preferences.SMTPServer, "smtp.example.org");
  EXPECT_STREQ(Preferences.SMTPPort, "587");
  EXPECT_EQ(Preferences.SembrixActive, 1);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
  EXPECT_EQ(Preferences.PageSettings.FontSetting, 0);
  EXPECT_EQ(Preferences.PageSettings.PaperSaver, 0);
  EXPECT_STREQ(Preferences.PageSettings.Font[FONT_TITLE].lfFaceName, "Times New Roman");
  EXPECT_EQ(Preferences.PageSettings.Font[FONT_TITLE].lfWeight, 700);
  EXPECT_EQ(Preferences.HiddenFields.HideBirthDate, 1);
  EXPECT_EQ(Preferences.NoteShown[21], 1);
  EXPECT_STREQ(Preferences.AnnouncementName, "Spring news");
  // This and the next value were not changed above; they show that defaults stored in the file are
  // read back from the right places too.
  EXPECT_EQ(Preferences.UnitRoster.AddressChoice, -1);
  EXPECT_EQ(Preferences.BlueCards.CardWidth, 225);
}

TEST(PreferencesReset, PageSettingsRestoreTouchesOnlyMarginsLabelsAndEnvelope) {
  CPreferences preferences;
  RecordImage before(kBytes);
  // Fills the data part of the object with a value that is no default, so that a byte changed by
  // mistake shows up. The cast to PREFERENCES keeps the fill to the kBytes of the record.
  std::memset(static_cast<PREFERENCES*>(&preferences), 0x11, kBytes);
  before.bytes() = BytesOf<PREFERENCES>(preferences, kBytes);
  preferences.ResetPageSettings();
  RecordImage expected = before;
  PageDefaults(expected);
  // The reset also clears the integers at 4216 and 4220. PageDefaults does not write them, since a
  // fresh image has zeros there, but here they hold the pattern. The font setting at 4212 must
  // keep it.
  Ints(expected, 4216, {0, 0});
  EXPECT_TRUE(SameBytes(BytesOf<PREFERENCES>(preferences, kBytes), expected.bytes()));
}

TEST(PreferencesReset, FontsRestoreTouchesOnlyTheFontBlockAndTheFontSetting) {
  CPreferences preferences;
  std::memset(static_cast<PREFERENCES*>(&preferences), 0x22, kBytes);
  RecordImage expected(kBytes);
  expected.bytes() = BytesOf<PREFERENCES>(preferences, kBytes);
  // Clears the 680 bytes from 4300 up to the report dialogs at 4980 before the fonts go in,
  // because ResetFonts also zeroes what Font does not write: the remaining LOGFONT bytes, the
  // empty slots and the 40 bytes between the fonts and their sizes.
  std::memset(expected.bytes().data() + 4300, 0, 4980 - 4300);
  FontDefaults(expected);
  preferences.ResetFonts();
  EXPECT_TRUE(SameBytes(BytesOf<PREFERENCES>(preferences, kBytes), expected.bytes()));
  // Slots 6 and 7 stay empty.
  for (int slot : {6, 7}) {
    EXPECT_EQ(preferences.PageSettings.FontSize[slot], 0);
    EXPECT_STREQ(preferences.PageSettings.Font[slot].lfFaceName, "");
  }
}

// The settings file lies in ProgramFolder() and not in the fixture's temporary folders, so it has
// to be removed by hand. Left behind, it would change the default password for later tests, whose
// expected image has a fixed one.
class DefaultPasswordTest : public RecordFileTest {
 protected:
  void TearDown() override {
    // Removing a file that does not exist is no error for std::filesystem::remove, so this also
    // works when the test stopped before writing it.
    std::filesystem::remove(Override().GetString());
    RecordFileTest::TearDown();
  }
  static CString Override() { return JoinPath(ProgramFolder(), "builtin_settings.txt"); }
};

TEST_F(DefaultPasswordTest, TheDefaultAdministratorPasswordIsASetting) {
  EXPECT_EQ(DefaultAdministratorPassword(), CString("kelpo"));
  // The value runs to the end of the line, inner space included. It takes effect at the next call,
  // although the function has already been asked once.
  ASSERT_TRUE(WriteBytes(Override(), "DefaultAdminPassword=Troop 12\n"));
  EXPECT_EQ(DefaultAdministratorPassword(), CString("Troop 12"));
  // Constructing the object is enough to fill the password from the current setting, already
  // encoded.
  CPreferences preferences;
  char expected[20] = "Troop 12";
  EncodeName(expected, EncodeString, 1, 0);
  EXPECT_STREQ(preferences.DataAccessPassword, expected);
  char plain[20];
  // DecodeName works in place, so a copy is decoded; the same three arguments as for encoding
  // bring the plain text back.
  std::strcpy(plain, preferences.DataAccessPassword);
  DecodeName(plain, EncodeString, 1, 0);
  EXPECT_STREQ(plain, "Troop 12");
}

}  // namespace
