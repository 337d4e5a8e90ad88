// Starts on sets a leader already has: files named in another case, as a
// copy from another system leaves them, and a scout listed without a name,
// as imports wrote him before they asked for one. Each reaches the start's
// questions, and so does the next start.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "library/foundation/success_dlg.h"
#include "platform/msgbox.h"
#include "program/records/data_checks.h"
#include "program/records/preferences.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// The names of the set's files as the program writes them.
std::vector<std::string> SetFileNames(const CString& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.GetString()))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  return names;
}

void Respell(const CString& folder, int (*change)(int)) {
  for (const std::string& name : SetFileNames(folder)) {
    std::string other = name;
    for (char& c : other) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    fs::rename(JoinPath(folder, name.c_str()).GetString(), JoinPath(folder, other.c_str()).GetString());
  }
}

// A scout whose record holds his birth date and nothing of his name.
void AddNamelessScout() {
  const int position = ScoutIndex.Add("Avery", "Sam", "", "", false, -1);
  ASSERT_NE(position, 0);
  const int slot = ScoutIndex.Order[position];
  CopyText(ScoutIndex.LastName[slot], "");
  CopyText(ScoutIndex.FirstName[slot], "");
  ASSERT_TRUE(ScoutIndex.Write());
  ScoutData.Reset();
  CopyText(ScoutData.BirthDate, "20120304");
  ASSERT_TRUE(ScoutData.Write(slot));
}

struct EXISTING_SET {
  const char* What;
  int (*Spell)(int);  // the files' names in another case, or as written
  bool Nameless;
};

const EXISTING_SET kSets[] = {
    {"files in upper case", ::toupper, false},
    {"files in lower case", ::tolower, false},
    {"a scout without a name", nullptr, true},
    {"a scout without a name, files in upper case", ::toupper, true},
};

class ExistingSetStart : public StartUpTest, public ::testing::WithParamInterface<EXISTING_SET> {};

TEST_P(ExistingSetStart, ReachesTheStartsQuestionsNowAndNextTime) {
  const EXISTING_SET& set = GetParam();
  MakeDataSet([&] {
    if (set.Nameless) AddNamelessScout();
  });
  // Asked once on a set with members, and not what this is about.
  UsePassword("chief", [] { Preferences.SembrixSettingsPrompt = 0; });
  const std::vector<std::string> written = SetFileNames(DataFolder());
  if (set.Spell) Respell(DataFolder(), set.Spell);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "next start");
    ClearMessageBoxes();
    if (set.Nameless) QueueMessageBoxAnswer(IDOK);
    ExpectLoadingWindow();
    RunProgram([](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_STREQ(UnitInfo.UnitNumber, "123");
      user.Close();
    });
    for (const auto& box : MessageBoxPairs()) EXPECT_NE(box.second, "Damaged Data File") << box.first;
    if (!set.Nameless) {
      EXPECT_TRUE(MessageBoxLines().empty());
    } else {
      ASSERT_EQ(MessageBoxPairs().size(), 1u);
      EXPECT_EQ(MessageBoxPairs()[0].second, "Member Without a Name");
      EXPECT_NE(MessageBoxPairs()[0].first.find("a scout (record 0)"), std::string::npos) << MessageBoxPairs()[0].first;
      EXPECT_EQ(ScoutIndex.Listed(), 1);
    }
    std::vector<std::string> named = SetFileNames(DataFolder());
    for (const std::string& name : written)
      EXPECT_NE(std::find(named.begin(), named.end(), name), named.end()) << name;
  }
}

// A case's name for its test: the words of What.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.What;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(LeadersSets, ExistingSetStart, ::testing::ValuesIn(kSets), CaseName<EXISTING_SET>);

// A scout, an adult, a counselor and a contact listed by their names in
// their indexes and by none in their records, which hold nothing else (as
// earlier editions left members): every start opens the set with each of
// them named, its exit saves, and the next start's check finds nothing.
TEST_F(StartUpTest, MembersNamedInTheirIndexesOnlyOpenNamedAtEveryStart) {
  MakeDataSet([] {
    ASSERT_GT(ScoutIndex.Add("Avery", "Sam", "", "", false, -1), 0);
    ASSERT_GT(AdultIndex.Add("Young", "Yan", "", "", false, -1), 0);
    ASSERT_GT(MBCIndex.Add("Mills", "Mo", false, -1), 0);
    ASSERT_GT(POCIndex.Add("Parks", "Pat", "", "", 0, false, -1), 0);
    ASSERT_TRUE(ScoutIndex.Write() && AdultIndex.Write() && MBCIndex.Write() && POCIndex.Write());
  });
  UsePassword("chief", [] { Preferences.SembrixSettingsPrompt = 0; });
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_STREQ(ScoutIndex.LastName[ScoutIndex.Order[1]], "Avery");
      EXPECT_STREQ(AdultIndex.LastName[AdultIndex.Order[1]], "Young");
      EXPECT_STREQ(MBCIndex.LastName[MBCIndex.Order[1]], "Mills");
      EXPECT_STREQ(POCIndex.LastName[POCIndex.Order[1]], "Parks");
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(NextStartDamage(), CString());
  }
}


// The renaming killed after some of the files: the next start renames the
// rest and reads the set whole.
TEST_F(StartUpTest, ARenamingKilledHalfWayIsFinishedByTheNextStart) {
  for (const int killed : {1, 10, 20}) {
    SCOPED_TRACE(killed);
    fs::remove_all(DataFolder().GetString());
    MakeDataSet();
    UsePassword("chief");
    const std::vector<std::string> written = SetFileNames(DataFolder());
    Respell(DataFolder(), ::toupper);
    ASSERT_TRUE(sabotage::KilledAtNamed("rename", killed, [] {
      DATA_DAMAGE damage;
      FindDataDamage(CString(), &damage);
    }));
    ExpectTheNextStartOpens();
    const std::vector<std::string> named = SetFileNames(DataFolder());
    for (const std::string& name : written)
      EXPECT_NE(std::find(named.begin(), named.end(), name), named.end()) << name;
  }
}

// A set that is whole but cannot be used where it is: named in upper case
// on a disk that cannot be written, or beside another set's files in
// another case. The start says what stands in the way in one box, calls
// nothing damaged, and every file stays as it was.
struct UNUSABLE_SET {
  const char* What;
  bool ReadOnlyDisk;
  const char* Words;
};

const UNUSABLE_SET kUnusableSets[] = {
    {"files in upper case on a read-only disk", true,
     "It is named \"SCOUTINDEX.QV4\" here and could not be given the name Quorvane reads. The disk is read-only"},
    {"another set's files in upper case beside it", false,
     "holds both SCOUTINDEX.QV4 and ScoutIndex.qv4: one file under two spellings"},
};

class UnusableSetStart : public StartUpTest, public ::testing::WithParamInterface<UNUSABLE_SET> {};

TEST_P(UnusableSetStart, IsToldInOneBoxAndLeftAsItIs) {
  const UNUSABLE_SET& set = GetParam();
  MakeDataSet();
  UsePassword("chief");
  if (set.ReadOnlyDisk) {
    Respell(DataFolder(), ::toupper);
  } else {
    for (const std::string& name : SetFileNames(DataFolder())) {
      std::string other = name;
      for (char& c : other) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      ASSERT_TRUE(WriteBytes(JoinPath(DataFolder(), other.c_str()), "another set's " + name));
    }
  }
  const auto before = FolderBytes(DataFolder());
  std::unique_ptr<CReadOnlyMount> mount;
  if (set.ReadOnlyDisk) {
    mount = std::make_unique<CReadOnlyMount>(DataFolder());
    if (!mount->Available()) GTEST_SKIP() << mount->Hint();
  }
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDYES);
  // Nothing is loaded.
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    user.Close();
  });
  mount.reset();
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u) << testing::PrintToString(MessageBoxLines());
  EXPECT_EQ(boxes[0].second, "Data Files");
  EXPECT_NE(boxes[0].first.find(set.Words), std::string::npos) << boxes[0].first;
  EXPECT_EQ(boxes[1].second, "Fatal Error");
  for (const auto& [text, caption] : boxes) {
    std::string words = text + caption;
    std::transform(words.begin(), words.end(), words.begin(), ::tolower);
    EXPECT_EQ(words.find("damaged data"), std::string::npos) << text;
    EXPECT_EQ(words.find("restore your"), std::string::npos) << text;
  }
  EXPECT_TRUE(FolderBytes(DataFolder()) == before);
}

// A set copied with another account's rights (sudo cp): the user may not
// read its files. The start says so and what helps, in one box; it offers
// no restore over data that are whole, and changes nothing.
TEST_F(StartUpTest, ASetOfAnotherAccountIsToldAsOneTheUserMayNotRead) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the files are given to another account";
  MakeDataSet();
  UsePassword("chief");
  const std::vector<std::string> names = SetFileNames(DataFolder());
  for (const std::string& name : names) {
    const CString path = JoinPath(DataFolder(), name.c_str());
    ASSERT_EQ(chown(path, 65534, 65534), 0);
    ASSERT_EQ(chmod(path, 0600), 0);
  }
  const auto before = FolderBytes(DataFolder());
  const int result = RunWithoutFileRights([&] {
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDYES);
    bool damaged = false;
    RunProgram([&damaged](CHeadlessUser& user) {
      damaged = DataFilesDamaged;
      user.Close();
    });
    const auto boxes = MessageBoxPairs();
    const bool told = boxes.size() == 2 && boxes[0].second == "Data Files" &&
                      boxes[0].first.find("cannot be used.\n\nYou do not have permission to read it. Ask its owner or "
                                          "an administrator to give you the right to read the data files, then start "
                                          "Quorvane again.\n\nThe file is not damaged") != std::string::npos &&
                      boxes[1].second == "Fatal Error";
    // A child's failures reach the test only as its exit code: they are shown here.
    if (!told)
      for (const auto& [text, caption] : boxes) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return (told ? 0 : 1) | (damaged ? 0 : 2);
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(FolderBytes(DataFolder()) == before);
  for (const std::string& name : names) chown(JoinPath(DataFolder(), name.c_str()), 0, 0);
}

// The data folder (or the folder a link named Data leads to) belongs to
// another account, which alone may open it. With the configuration and
// without it, the start names the folder and the right that is missing, in
// one box; it advises no restore over data that are whole, and changes
// nothing.
TEST_F(StartUpTest, ADataFolderOfAnotherAccountIsToldAsOneTheUserMayNotOpen) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the folder is given to another account";
  const CString kept = JoinPath(TestHome(), "Other Disk");
  for (const bool linked : {false, true})
    for (const bool configured : {true, false}) {
      SCOPED_TRACE(std::string(linked ? "a link" : "the folder") + (configured ? "" : ", no configuration"));
      fs::remove_all(DataFolder().GetString());
      fs::remove_all(kept.GetString());
      MakeDataSet();
      UsePassword("chief");
      if (!configured) std::remove(JoinPath(TestHome(), "config.zel"));
      if (linked) {
        fs::rename(DataFolder().GetString(), kept.GetString());
        ASSERT_EQ(symlink(kept, DataFolder()), 0);
      }
      const CString folder = linked ? kept : DataFolder();
      ASSERT_EQ(chown(folder, 65534, 65534), 0);
      ASSERT_EQ(chmod(folder, 0700), 0);
      const auto before = FolderBytes(folder);
      const std::string told =
          "The data folder " + DataFolder().str() + " cannot be used.\n\nYou do not have permission to open it. Ask "
          "its owner or an administrator to give you the right to open the data folder and read the data files, "
          "then start Quorvane again.\n\nThe folder is not damaged, and Quorvane has not changed any of your data "
          "files: do not restore a backup over them, which would put older data in their place.";
      const int result = RunWithoutFileRights([&] {
        bool damaged = false;
        RunProgram([&damaged](CHeadlessUser& user) {
          damaged = DataFilesDamaged;
          user.Close();
        });
        const auto boxes = MessageBoxPairs();
        const bool right = boxes.size() == 1 && boxes[0].second == "Data Files" && boxes[0].first == told;
        // A child's failures reach the test only as its exit code: they are shown here.
        if (!right)
          for (const auto& [text, caption] : boxes) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return (right ? 0 : 1) | (damaged ? 0 : 2);
      });
      EXPECT_EQ(result, 0);
      EXPECT_TRUE(FolderBytes(folder) == before);
      EXPECT_EQ(FileExists(JoinPath(TestHome(), "config.zel")), configured);
      ASSERT_EQ(chown(folder, 0, 0), 0);
      if (linked) fs::remove(DataFolder().GetString());
    }
  fs::remove_all(kept.GetString());
}

INSTANTIATE_TEST_SUITE_P(LeadersSets, UnusableSetStart, ::testing::ValuesIn(kUnusableSets), CaseName<UNUSABLE_SET>);
// An archive folder named in another case, as a copy from another system
// leaves it, or a link of the user's in an archive's place: File > Open
// Archive Files lists it and opens it, the configuration records it, and
// the next start takes it up as the current archive.
struct ARCHIVE_PLACE {
  const char* What;
  const char* Name;  // the folder's name in the data folder
  bool Linked;       // a link of that name to the archive kept elsewhere
};

const ARCHIVE_PLACE kArchivePlaces[] = {
    {"upper case", "ARCHIVE 2", false},
    {"lower case", "archive 2", false},
    {"as written", "Archive 2", false},
    {"a link", "Archive 2", true},
};

class ArchivePlaceStart : public StartUpTest, public ::testing::WithParamInterface<ARCHIVE_PLACE> {};

constexpr UINT ID_OPEN_ARCHIVE_FILES = 32775;

TEST_P(ArchivePlaceStart, OpensFromTheMenuNowAndNextTime) {
  const ARCHIVE_PLACE& place = GetParam();
  MakeDataSet();
  ASSERT_TRUE(CreateArchiveSet(1));
  ASSERT_TRUE(CreateArchiveSet(2));
  FileSet = 2;
  AddScoutRecords("Archived", "Sam");
  FileSet = 1;
  UsePassword("chief", [] { Preferences.SembrixSettingsPrompt = 0; });
  const CString written = JoinPath(DataFolder(), "Archive 2");
  const CString kept = JoinPath(TestHome(), "Kept Archive");
  std::filesystem::remove_all(kept.GetString());
  std::filesystem::rename(written.GetString(), (place.Linked ? kept : JoinPath(DataFolder(), place.Name)).GetString());
  if (place.Linked) {
    ASSERT_EQ(symlink(kept, written), 0);
  }
  const CString archive = JoinPath(DataFolder(), place.Name);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "next start");
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([&archive](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      const CString title = user.Caption();
      ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
        EXPECT_EQ(list.Items(CGetSelection::IDC_LIST), (std::vector<CString>{"Archive 1\t", "Archive 2\t"}));
        list.Choose(CGetSelection::IDC_LIST, "Archive 2\t");
        list.Click(IDOK);
      });
      ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
        EXPECT_EQ(box.Text(CSuccess::kTextId), "Archive 2 successfully loaded");
        box.Click(IDOK);
      });
      user.ChooseMenu(ID_OPEN_ARCHIVE_FILES);
      EXPECT_EQ(FileSet, 2);
      EXPECT_EQ(CString(FileDir[2]), archive);
      EXPECT_EQ(ScoutIndex.Listed(), 1);
      EXPECT_EQ(user.Caption(), title + " - Archive 2");
      user.Close();
    });
    EXPECT_TRUE(MessageBoxLines().empty());
    EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")),
              DataFolder().str() + "\n" + archive.str() + "\n");
    EXPECT_EQ(std::filesystem::is_symlink(written.GetString()), place.Linked);
  }
  std::filesystem::remove_all(kept.GetString());
}

INSTANTIATE_TEST_SUITE_P(LeadersArchives, ArchivePlaceStart, ::testing::ValuesIn(kArchivePlaces),
                         CaseName<ARCHIVE_PLACE>);

// A program folder whose path holds a line break, and the data set a first
// start made in it: the configuration names the set whole, so no start
// searches for it or asks where it is.
class LineBreakHomeStart : public OtherProgramFolderStart {
protected:
  std::string ProgramFolderIn(const std::string& home) const override { return home + "/leader\nhome"; }
};

TEST_F(LineBreakHomeStart, EveryStartOpensTheSetWithoutSearching) {
  ASSERT_NE(TestHome().Find('\n'), -1);
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "next start");
    ClearMessageBoxes();
    ExpectLoadingWindow();
    if (start == 0) ExpectTipOfTheDay();
    RunProgram([](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_EQ(CString(FileDir[1]), DataFolder());
      EXPECT_EQ(CString(FileDir[2]), JoinPath(DataFolder(), "Archive 1"));
      if (Preferences.PromptBackupOnExit) user.AnswerNextBox(IDNO);
      user.Close();
    });
    for (const std::string& box : MessageBoxLines()) EXPECT_EQ(box, "Exit Program: Backup database?");
    EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")),
              DataFolder().str() + "\n" + JoinPath(DataFolder(), "Archive 1").str() + "\n");
    if (start == 0) UsePassword(DefaultAdministratorPassword());
  }
}

}  // namespace
