// Bringing a 2005 source into the work folder: a data folder, a backup set
// (the library's container, encrypted or not), the administrator check, and
// refusing damaged sets before anything reads them. The source's bytes never
// change.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/source_preparation.h"
#include "library/foundation/get_text.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr const char* kPattern = "*.qv3";

// The text goes through a zero-filled buffer of its own because EncodeName changes it in place.
// snprintf cuts anything longer than 100 characters, and the returned string ends at the first
// zero byte.
std::string Scrambled(const std::string& plain) {
  char text[101] = {};
  std::snprintf(text, sizeof text, "%s", plain.c_str());
  EncodeName(text, RecordKey05(), 1, 0);
  return text;
}

// Answers the next password question with text, or cancels it for null.
void AnswerPassword(const char* text) {
  // The handler runs only when the password dialog opens, so this has to be called before the copy
  // that asks. It keeps the pointer, not the characters, so text must still be valid by then; the
  // callers pass string literals.
  ExpectDialog(CGetText::IDD, [text](CHeadlessUser& user) {
    if (!text) return user.Click(IDCANCEL);
    user.Type(CGetText::IDC_TEXT, text);
    user.Click(IDOK);
  });
}

// Most tests write a set into source_, copy it to TempFolder() and compare snapshots of
// oldProgram_ from before and after. Such a snapshot must follow the last write of the setup, or
// the test's own changes would count as changes to the source.
class SourcePreparationTest : public ConversionTest {
 protected:
  // The location goes by reference because the copy may point it somewhere else, as the archive
  // test shows. The closing false asks for the data set; the archive test passes true.
  bool Copy(CString& location) {
    return CopySourceFiles(location, TempFolder(), kPattern, "QV05Data.bak", "QV05DataPhoto.bak", false);
  }
  // The set packed as the 2005 edition's backup "QV05Data.bak" in the source
  // folder, sealed with the (scrambled) password unless null.
  void PackBackup(const CString& from, const char* program = "Quorvane 2005", const char* password = "") {
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, program, "");
    const CString container = JoinPath(source_, "QV05Data.bak");
    // True for the first file only, so that the later calls add to the container instead of
    // beginning it.
    bool first = true;
    CFileFind find;
    bool more = find.FindFile(JoinPath(from, "*.qv3"));
    while (more) {
      // FindNextFile has to run before the file's name can be read, and its result says whether
      // another file follows. The last file is therefore still packed in the pass that sets more
      // to false.
      more = find.FindNextFile();
      // A failed ASSERT leaves this helper only, not the test that called it, and it compiles here
      // because the helper returns void.
      ASSERT_TRUE(CompressFileToZIP(container, from, find.GetFileName(), first, header));
      first = false;
    }
    // The default "" is not the same as null: the container still goes through EncryptData, sealed
    // with the scrambled empty password. Only null leaves it as CompressFileToZIP wrote it.
    if (password) ASSERT_TRUE(EncryptData(container, Scrambled(password).c_str(), true));
  }
};

TEST_F(SourcePreparationTest, DataFolderIsCopiedWithItsPicturesAndLeftAsItWas) {
  WriteUnit(source_.GetString());
  CreateFolder(JoinPath(source_, "Photo"));
  WriteBytes(JoinPath(source_, "Photo/Scout001.jpg"), "picture");
  WriteBytes(JoinPath(source_, "notes.txt"), "not data");
  const CString index = JoinPath(source_, "ScoutIndex.qv3");
  // Read-only on the source alone: the copy has to end up writable while this file keeps its flag,
  // which the two IsReadOnlyFile checks below tell apart.
  SetReadOnlyFile(index, true);
  const auto before = Snapshot(oldProgram_);
  CString location = source_;
  CreateFolder(TempFolder());
  EXPECT_TRUE(Copy(location));
  ClearReadOnlyFlags(TempFolder());
  EXPECT_EQ(location, source_);
  EXPECT_EQ(Boxes(), Strings{});
  EXPECT_EQ(ReadBytes(JoinPath(TempFolder(), "ScoutIndex.qv3")), ReadBytes(index));
  // The picture lay in the Photo folder but arrives beside the data files, at the top of the work
  // folder.
  EXPECT_EQ(ReadBytes(JoinPath(TempFolder(), "Scout001.jpg")), "picture");
  EXPECT_FALSE(FileExists(JoinPath(TempFolder(), "notes.txt")));
  EXPECT_FALSE(IsReadOnlyFile(JoinPath(TempFolder(), "ScoutIndex.qv3")));
  EXPECT_TRUE(IsReadOnlyFile(index));
  EXPECT_EQ(Snapshot(oldProgram_), before);
}

// A set saved through another system may name its files in any case, in
// a folder and in a backup alike: each comes to the work folder by the name
// the conversion opens it by, and the set goes through.
TEST_F(SourcePreparationTest, FilesNamedInAnotherCaseComeByTheNamesTheyAreOpenedBy) {
  WriteUnit(source_.GetString());
  const CString index = JoinPath(source_, "ScoutIndex.qv3"), unit = JoinPath(source_, "UnitInfo.qv3");
  // Read before the renames, since these paths no longer lead to a file afterwards.
  const std::string indexBytes = ReadBytes(index), unitBytes = ReadBytes(unit);
  ASSERT_EQ(std::rename(index, JoinPath(source_, "SCOUTINDEX.QV3")), 0);
  ASSERT_EQ(std::rename(unit, JoinPath(source_, "unitinfo.qv3")), 0);
  // The data folder has to come first: the backup pass packs the renamed files and then erases
  // them from the source, so that only the container can supply them.
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "a backup" : "a data folder");
    const CString from = source_;
    if (backup) {
      PackBackup(from);
      ASSERT_TRUE(EraseFiles(source_, "*.qv3", nullptr, false));
    }
    // Clears what the first pass copied; otherwise the checks below could succeed on its
    // leftovers.
    EraseFiles(TempFolder(), "*.*", nullptr, true);
    CreateFolder(TempFolder());
    CString location = source_;
    EXPECT_TRUE(Copy(location));
    EXPECT_EQ(Boxes(), Strings{});
    EXPECT_EQ(ReadBytes(JoinPath(TempFolder(), "ScoutIndex.qv3")), indexBytes);
    EXPECT_EQ(ReadBytes(JoinPath(TempFolder(), "UnitInfo.qv3")), unitBytes);
    // The file must arrive under the expected name only, not under both.
    EXPECT_FALSE(FileExists(JoinPath(TempFolder(), "SCOUTINDEX.QV3")));
  }
}

TEST_F(SourcePreparationTest, NothingAtTheLocation) {
  QueueMessageBoxAnswer(IDOK);
  CString location = source_;
  EXPECT_FALSE(Copy(location));
  EXPECT_EQ(Boxes(), Strings{"Info: Unable to find data files at location specified."});
}

TEST_F(SourcePreparationTest, AdministratorPasswordDecidesWhoConverts) {
  const char* const refused =
      "Info: Data may only be converted by a system administrator. Please contact your administrator to have them "
      "convert these files or to obtain the current administrator password for this database.";
  // The stored password is given in plain text and scrambled when the file is written. "kelpo"
  // converts without a question, but "kelpo2" asks and turns down "kelpo", so a stored password
  // that merely begins with that word gets no exemption. "secret" against "Secret" shows that case
  // counts.
  const struct {
    const char* stored;
    const char* answer;  // null: no question expected; "" cancelled
    bool converts;
  } cases[] = {
      {"", nullptr, true},          {"kelpo", nullptr, true}, {"secret", "secret", true},
      {"secret", "Secret", false},  {"secret", "", false},    {"kelpo2", "kelpo", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored + std::string(" / ") + (c.answer ? c.answer : "(none)"));
    // The framework has already called SetUp once and will call TearDown once more at the end, so
    // each case tears down first and sets up again. That gives every case a fresh fixture and
    // keeps the calls paired.
    TearDown();
    SetUp();
    WriteUnit(source_.GetString());
    // Only DBAccess is written again, over the copy WriteUnit has just made; the rest of the set
    // stays sound.
    fixture_.SetText("DBAccess", 0, "Password", c.stored[0] ? Scrambled(c.stored) : "", 0);
    ASSERT_TRUE(fixture_.Write(source_.GetString(), ".qv3", 'A', "DBAccess"));
    const auto before = Snapshot(oldProgram_);
    // An empty answer in the table becomes null here and so cancels the dialog; no case types an
    // empty password.
    if (c.answer) AnswerPassword(c.answer[0] ? c.answer : nullptr);
    if (!c.converts) QueueMessageBoxAnswer(IDOK);
    CString location = source_;
    CreateFolder(TempFolder());
    EXPECT_EQ(Copy(location), c.converts);
    EXPECT_EQ(Boxes(), c.converts ? Strings{} : Strings{refused});
    // A refusal also removes the work folder created just above, so nothing of the set is left
    // behind.
    EXPECT_EQ(FolderExists(TempFolder()), c.converts);
    EXPECT_EQ(Snapshot(oldProgram_), before);
  }
}

TEST_F(SourcePreparationTest, DamagedSetIsRefusedBeforeAnythingReadsIt) {
  const struct {
    const char* name;
    std::function<void(CFixture05&, const CString&)> damage;
    const char* fault;  // part of the box naming file and fault
  } cases[] = {
      {"truncated file",
       [](CFixture05&, const CString& source) {
         const CString path = JoinPath(source, "ScoutData.qv3");
         std::string bytes = ReadBytes(path);
         // Seven bytes off the end leave the last record incomplete, so the file's length no
         // longer fits whole records.
         WriteBytes(path, bytes.substr(0, bytes.size() - 7));
       },
       "ScoutData.qv3"},
      {"count 300",
       [](CFixture05& f, const CString& source) {
         f.SetInt("ScoutIndex", 0, "Count", 300);
         f.Write(source.GetString(), ".qv3", 'A', "ScoutIndex");
       },
       "count 300"},
      {"repeated order entry",
       [](CFixture05& f, const CString& source) {
         // Order entry 2 receives the value of entry 1, so one record is listed twice while the
         // count stays as it was.
         f.SetInt("ScoutIndex", 0, "Order", f.GetInt("ScoutIndex", 0, "Order", 1), 2);
         f.Write(source.GetString(), ".qv3", 'A', "ScoutIndex");
       },
       "repeats record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteUnit(source_.GetString());
    c.damage(fixture_, source_);
    const auto before = Snapshot(oldProgram_);
    bool stepRan = false;
    // Stands in for the 2005 step and only notes that it was reached. The assignment doubles as
    // the return value, so the step would report success.
    ConversionSteps().from2005 = [&stepRan](CString, int&, CProgressBar*) { return stepRan = true; };
    QueueMessageBoxAnswer(IDOK);
    CConvertActiveDlg active;
    active.m_SourceLocation = source_;
    CreateFolder(TempFolder());
    // Runs the whole active conversion instead of Copy, to show that the refusal also keeps the
    // later step from starting.
    EXPECT_FALSE(active.ConvertActiveData());
    const Strings boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 tests only whether the box begins with this text; the file and the
    // fault are looked for separately below.
    EXPECT_EQ(boxes[0].rfind("Info: Unable to convert the data files: they appear to be damaged.", 0), 0u);
    const std::string text = MessageBoxPairs()[0].first;
    EXPECT_NE(text.find(c.fault), std::string::npos) << text;
    EXPECT_FALSE(stepRan);
    EXPECT_FALSE(active.m_Converted || active.m_HadErrors || active.m_Aborted);
    EXPECT_EQ(Snapshot(NewDataFolder).size(), 0u);
    EXPECT_EQ(Snapshot(oldProgram_), before);
  }
}

TEST_F(SourcePreparationTest, BackupSetIsDecryptedOnACopyAndUnpacked) {
  CKeepDerivedKeys fewerDerivations;
  // Written once and packed again for each case, so this folder has to outlast the TearDown calls
  // in the loop.
  const CString packed = MakeTempFolder("packed");
  WriteUnit(packed.GetString());
  const std::string index = ReadBytes(JoinPath(packed, "ScoutIndex.qv3"));
  const char* const askPassword = "Database Decryption - QV05Data.bak: Decryption of your database failed:   QV05Data.bak";
  const char* const stillSealed = "Info: These files will need to be decrypted before they can be converted to the new "
                                  "file formats.";
  // The last case is sealed like the first and differs only in the program named in its header, so
  // it is the header that gets it refused.
  const struct {
    const char* name;
    const char* program;
    const char* password;  // sealed with; null: not sealed
    std::vector<const char*> answers;  // typed passwords, in order of the tries
    bool unpacked;
  } cases[] = {
      {"no password", "Quorvane 2005", "", {}, true},
      {"the right password", "Quorvane 2005", "troop42", {"troop42"}, true},
      {"a wrong password", "Quorvane 2005", "troop42", {"troop24"}, false},
      {"the question cancelled", "Quorvane 2005", "troop42", {nullptr}, false},
      {"another program's container", "Quorvane\xAE Kestrane", "", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PackBackup(packed, c.program, c.password);
    const auto before = Snapshot(oldProgram_);
    for (const char* answer : c.answers) AnswerPassword(answer);
    RecordedMessageBoxes().clear();
    // The cases raise different numbers of boxes, so several OK answers are queued for all of
    // them.
    for (int i = 0; i < 4; ++i) QueueMessageBoxAnswer(IDOK);
    CString location = source_;
    CreateFolder(TempFolder());
    EXPECT_EQ(Copy(location), c.unpacked);
    EXPECT_EQ(ReadBytes(JoinPath(TempFolder(), "ScoutIndex.qv3")), c.unpacked ? index : "");
    const Strings boxes = Boxes();
    if (!c.answers.empty()) {
      // Expected for the right password too: that case types a single, correct answer, so the
      // failure reported here comes from a try made before the user was asked.
      EXPECT_NE(std::find(boxes.begin(), boxes.end(), askPassword), boxes.end());
      EXPECT_EQ(std::find(boxes.begin(), boxes.end(), stillSealed) != boxes.end(), !c.unpacked);
    }
    if (c.password && !c.password[0] && c.unpacked) EXPECT_EQ(boxes, Strings{});
    EXPECT_EQ(Snapshot(oldProgram_), before);
  }
}

// A backup far larger than memory (sparse) is refused by name before it is
// copied for its decryption, which reads the copy whole.
TEST_F(SourcePreparationTest, ABackupFarLargerThanMemoryIsRefusedBeforeItIsCopied) {
  CreateFolder(source_);
  const CString container = JoinPath(source_, "QV05Data.bak");
  // A sparse file reports its full size without filling the disk. One tebibyte is 1024 to the
  // fourth power, the 1,099,511,627,776 bytes named in the box.
  ASSERT_TRUE(MakeSparseFile(container, kTebibyte, "ZEL"));
  RecordedMessageBoxes().clear();
  QueueMessageBoxAnswer(IDOK);
  CString location = source_;
  CreateFolder(TempFolder());
  EXPECT_FALSE(Copy(location));
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Info");
  EXPECT_EQ(boxes[0].first.find("The file\n\n" + container.str() +
                                "\n\nis too large to be a backup file: it holds 1,099,511,627,776 bytes"),
            0u)
      << boxes[0].first;
  // The decryption works on a copy in this folder, so its absence shows that the size was checked
  // before any copying.
  EXPECT_FALSE(FileExists(JoinPath(TempDecryptFolder(), "QV05Data.bak")));
  std::remove(container);
}

// A pipe nobody writes to, a device or a folder by the backup's name is
// refused by name at once, for either edition, and so is a link to
// nothing; a pipe among the data files is named before anything is copied;
// a pipe for the old preferences carries nothing over. Nothing waits on any
// of them.
TEST_F(SourcePreparationTest, NoFileByTheSourcesNamesIsReadAndNothingWaits) {
  CreateFolder(source_);
  CreateFolder(TempFolder());
  const CString container = JoinPath(source_, "QV05Data.bak");
  // The path handed over is one the test never creates; it gives the link to nothing its target.
  for (const NOT_A_FILE& k : NotAFileKinds(JoinPath(source_, "gone.bak").str())) {
    for (const bool kestrane : {false, true}) {
      SCOPED_TRACE(std::string(k.kind) + (kestrane ? " (Kestrane)" : " (2005)"));
      ASSERT_TRUE(k.make(container));
      RecordedMessageBoxes().clear();
      QueueMessageBoxAnswer(IDOK);
      CString location = source_;
      // The Kestrane copy is given the 2005 file names, so both editions meet the same object at
      // the same path.
      EXPECT_FALSE(kestrane ? CopySourceFilesKE(location, TempFolder(), kPattern, "QV05Data.bak", "QV05DataPhoto.bak")
                            : Copy(location));
      EXPECT_EQ(MessageBoxLines(), Strings{"Info: " + k.refusal(container, "a backup file")});
      EXPECT_FALSE(FileExists(JoinPath(TempDecryptFolder(), "QV05Data.bak")));
      // On POSIX systems std::remove deletes an empty folder as well as a file, pipe or link, so
      // one call makes room for the next kind.
      ASSERT_EQ(std::remove(container), 0);
    }
  }
  WriteUnit(source_.GetString());
  const CString index = JoinPath(source_, "ScoutIndex.qv3");
  std::remove(index);
  // Opening a pipe for reading normally blocks until a writer appears, so a copy that tried to
  // read this one would hang the test rather than fail a check.
  ASSERT_TRUE(MakeNamedPipe(index));
  RecordedMessageBoxes().clear();
  QueueMessageBoxAnswer(IDOK);
  CString location = source_;
  EXPECT_FALSE(Copy(location));
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: Unable to copy files to be converted.\n\n" +
                                       NotAFileText(index, "a named pipe", "a Quorvane 2005 data file")});
  EXPECT_FALSE(FileExists(JoinPath(TempFolder(), "ScoutIndex.qv3")));

  const CString preferences = JoinPath(oldProgram_, "Preferences.zel");
  std::remove(preferences);
  ASSERT_TRUE(MakeNamedPipe(preferences));
  RecordedMessageBoxes().clear();
  CarryOverSembrixSettings(source_);
  EXPECT_FALSE(FileExists(JoinPath(FileDir[0], "sembrix_settings.txt")));
  EXPECT_EQ(Boxes(), Strings{});
}

TEST_F(SourcePreparationTest, ArchiveBackupSetIsUnpackedForTheUserToConvertOneByOne) {
  CKeepDerivedKeys oneDerivation;
  const CString packed = MakeTempFolder("packed"), archive = JoinPath(packed, "Archive 1");
  // The archive's file names and set number are chosen before WriteUnit, so the unit is written as
  // an archive.
  SetFileNames2005(".qv3a");
  FileSet = 2;
  WriteUnit(archive.GetString(), ".qv3a", 'R');
  PackArchiveBackup05(packed, source_);
  const auto before = Snapshot(oldProgram_);
  QueueMessageBoxAnswer(IDOK);
  CString location = source_;
  CreateFolder(TempFolder());
  // The result is false although the unpacking worked: nothing is converted yet, because the user
  // first has to choose an archive. The location now points at the unpacked one.
  EXPECT_FALSE(CopySourceFiles(location, TempFolder(), "*.qv3a", "QV05Archive.bak", "QV05ArchivePhoto.bak", true));
  EXPECT_EQ(location, JoinPath(TempFolder(), "Archive 1"));
  const Strings boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Info: Your Archive file(s) have been decompressed from your backup set to a temporary folder on "
                      "your hard drive. Please specify the location of each archive in the 'Location of existing files' "
                      "box and click Convert ARCHIVE Files to convert these files.");
  const std::string index = ReadBytes(JoinPath(archive, "ScoutIndex.qv3a"));
  EXPECT_EQ(ReadBytes(JoinPath(location, "ScoutIndex.qv3a")), index);
  // The next press converts the unpacked archive from the work folder.
  EXPECT_TRUE(CopySourceFiles(location, TempFolder(), "*.qv3a", "QV05Archive.bak", "QV05ArchivePhoto.bak", true));
  EXPECT_EQ(ReadBytes(JoinPath(TempFolder(), "ScoutIndex.qv3a")), index);
  EXPECT_EQ(Snapshot(oldProgram_), before);
}

TEST_F(SourcePreparationTest, SembrixSettingsCarryOverForTheOwnerOnly) {
  // Zero-filled because put copies the characters without a terminator; the zeros around each text
  // end it.
  std::string record(5556, '\0');
  auto put = [&record](int offset, const std::string& text) { std::memcpy(&record[offset], text.data(), text.size()); };
  auto putInt = [&record](int offset, int32_t value) { std::memcpy(&record[offset], &value, sizeof value); };
  putInt(1640, 1);
  put(1644, "unit42");
  put(1674, Scrambled("p4ss"));
  putInt(1696, 2121);
  put(1840, "ftp.example.org");
  put(1890, "/web/data");
  WriteBytes(JoinPath(oldProgram_, "Preferences.zel"), record);
  QueueMessageBoxAnswer(IDOK);
  CarryOverSembrixSettings(source_ + "/");
  const CString path = JoinPath(FileDir[0], "sembrix_settings.txt");
  // The lines follow an order of their own, not that of the offsets: the value at 1840 comes first
  // and the one at 1640 last. The password, scrambled in the record, is written in plain text.
  EXPECT_EQ(ReadBytes(path), "ftp.example.org\r\nunit42\r\np4ss\r\n2121\r\n/web/data\r\n1\r\n");
  struct stat info {};
  ASSERT_EQ(stat(path, &info), 0);
  // Read and write for the owner and nothing for anyone else, since the file holds that plain
  // password.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].rfind("Info: Conversion has transferred your Sembrix FTP Site settings", 0), 0u);

  // No old preferences: no file and no message.
  std::remove(path);
  RecordedMessageBoxes().clear();
  std::remove(JoinPath(oldProgram_, "Preferences.zel"));
  CarryOverSembrixSettings(source_);
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(Boxes(), Strings{});
}

}  // namespace
