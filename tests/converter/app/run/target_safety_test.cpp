// What a run may do to the data it replaces: a target holding files that
// cannot be read is asked about like one holding members; one made by a
// newer version is refused by name; a converted set that Quorvane's start
// would refuse is never put in place; a refused switch names its file and
// cause, and the run's end says why nothing went in; a switch cut short, of
// the active data or of an archive, is finished by the next start. After
// every conversion the set is one the start's check finds sound, and the
// user's own entries of its pictures' folder are as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_archive_dlg.h"
#include "converter/app/convert_dlg.h"
#include "converter/app/new_data_switch.h"
#include "library/foundation/backup_container.h"
#include "library/foundation/private_files.h"
#include "library/foundation/program_info.h"
#include "platform/headless.h"
#include "program/records/activity.h"
#include "program/records/data_checks.h"
#include "program/records/member_indexes.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/library/foundation/backup_container/sabotage.h"

namespace {

constexpr UINT IDC_SOURCE_LOCATION = 1008;

int32_t ReadInt(const std::string& bytes, int at) {
  int32_t value = 0;
  if (at >= 0 && static_cast<size_t>(at) + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

class TargetSafetyTest : public ConversionTest {
 protected:
  // Converts the small unit from source_ through the active dialog,
  // answering the overwrite question with answer when it comes.
  bool RunActiveDialog(UINT answer) {
    bool converted = false;
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Type(IDC_SOURCE_LOCATION, source_);
      user.AnswerNextBox(answer);
      if (answer == IDYES) user.AnswerNextBox(IDOK);  // "Active data conversion complete"
      user.Click(IDOK);
      converted = user.Ended();
      if (!converted) user.Click(IDCANCEL);
    });
    CConvertActiveDlg active;
    active.DoModal();
    return converted && active.m_Converted;
  }

  // The whole run from the main dialog, converting the active data from the
  // source with the overwrite question answered Yes: the run fails (before
  // and after come around the click that starts it), the user skips the
  // active and the archive dialog, and the boxes get OK.
  void RunFailingFromMainDialog(const std::function<void()>& before, const std::function<void()>& after) {
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Type(IDC_SOURCE_LOCATION, source_);
      before();
      user.Click(IDOK);
      after();
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    ExpectDialog(130, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
    for (UINT answer : {IDYES, IDOK, IDOK}) QueueMessageBoxAnswer(answer);
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }
};

// The earlier conversion's scout index cut short or gone: the user is asked,
// with the file and what is wrong with it, No first; No leaves every byte,
// Yes converts into a sound set. Nothing says the conversion failed before
// it began.
TEST_F(TargetSafetyTest, ATargetWhoseScoutIndexCannotBeReadIsAskedAbout) {
  const struct {
    const char* name;
    void (*damage)(const std::string& path);
    const char* problem;
  } cases[] = {
      {"cut to 20,000 bytes", [](const std::string& path) { std::filesystem::resize_file(path, 20000); },
       "The file has been cut short."},
      {"missing", [](const std::string& path) { std::filesystem::remove(path); }, "The file is missing."},
  };
  ASSERT_GT(sizeof(SCOUT_INDEX), 20000u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ConversionSteps().from2005 = saved_.from2005;
    WriteUnit(source_.GetString());
    ConvertEarlierUnit();
    c.damage(JoinPath(NewDataFolder, "ScoutIndex.qv4").GetString());
    const auto before = Snapshot(NewDataFolder);
    RecordedMessageBoxes().clear();

    EXPECT_FALSE(RunActiveDialog(IDNO));
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    const auto& box = RecordedMessageBoxes()[0];
    EXPECT_EQ(box.caption.str(), "Overwrite Existing Files");
    EXPECT_EQ(box.type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
    const std::string text = box.text.str();
    EXPECT_EQ(text.rfind("This location currently contains data, and its file \"ScoutIndex.qv4\" cannot be read as "
                         "it is:\n\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(c.problem), std::string::npos) << text;
    EXPECT_NE(text.find("Converting from your old database will overwrite ALL data in the current files.\n\nDo you "
                        "wish to continue?"),
              std::string::npos)
        << text;
    EXPECT_EQ(Snapshot(NewDataFolder), before);

    RecordedMessageBoxes().clear();
    EXPECT_TRUE(RunActiveDialog(IDYES));
    EXPECT_EQ(Boxes(), (Strings{"Overwrite Existing Files: This location currently contains data, and its file "
                                "\"ScoutIndex.qv4\" cannot be read as it is:",
                                "Info: Active data conversion complete"}));
    ExpectSoundAtStart(NewDataFolder, 1);
  }
}

// A sound earlier conversion with members is asked about as always; a
// folder holding only an empty set (the one Quorvane makes at its first
// start) is not.
TEST_F(TargetSafetyTest, AnEmptySetIsReplacedWithoutAQuestion) {
  ConversionSteps().from2005 = saved_.from2005;
  WriteUnit(source_.GetString());
  FileSet = 1;
  ASSERT_TRUE(CreateEmptyDataSet(NewDataFolder));
  DATA_DAMAGE damage;
  EXPECT_EQ(FindTargetData(NewDataFolder, 1, &damage), TARGET_DATA::None);
  EXPECT_TRUE(RunActiveDialog(IDOK));
  EXPECT_EQ(Boxes(), Strings{"Info: Active data conversion complete"});
  EXPECT_EQ(FindTargetData(NewDataFolder, 1, &damage), TARGET_DATA::Members);
  ExpectSoundAtStart(NewDataFolder, 1);
}

// Counselors, contacts or activities typed into a set without members are
// data too: replacing them is asked first, No keeps them.
TEST_F(TargetSafetyTest, ASetHoldingOnlyCounselorsContactsOrActivitiesIsAskedAbout) {
  ConversionSteps().from2005 = saved_.from2005;
  WriteUnit(source_.GetString());
  const struct {
    const char* held;
    std::function<bool()> add;
  } cases[] = {
      {"a counselor", [] { return MBCIndex.Add("Hill", "Hal", false, -1) != 0 && MBCIndex.Write(NewDataFolder); }},
      {"a contact",
       [] { return POCIndex.Add("Ives", "Ian", "", "", 0, false, -1) != 0 && POCIndex.Write(NewDataFolder); }},
      {"an activity",
       [] {
         const int position = Activity.Add("20050101", "", "Camping");
         if (position == 0) return false;
         std::strcpy(Activity.Date[Activity.Order[position]], "20050101");
         std::strcpy(Activity.Type[Activity.Order[position]], "Camping");
         return Activity.Write(NewDataFolder);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    std::filesystem::remove_all(NewDataFolder.GetString());
    CreateFolder(NewDataFolder);
    FileSet = 1;
    ASSERT_TRUE(CreateEmptyDataSet(NewDataFolder));
    ASSERT_TRUE(c.add());
    ExpectSoundAtStart(NewDataFolder, 1);
    DATA_DAMAGE damage;
    EXPECT_EQ(FindTargetData(NewDataFolder, 1, &damage), TARGET_DATA::Members);
    const auto before = Snapshot(NewDataFolder);
    RecordedMessageBoxes().clear();
    EXPECT_FALSE(RunActiveDialog(IDNO));
    EXPECT_EQ(Boxes(), Strings{"Overwrite Existing Files: This location currently contains data. Converting from "
                               "your old database will overwrite ALL data in the current files."});
    EXPECT_EQ(Snapshot(NewDataFolder), before);
  }
}

// The earlier set's own files in a target (its members' attendance files
// for an archive, its pictures in two spellings of their folder and in any
// case).
std::vector<std::string> EarlierMemberFiles(int kind) {
  std::vector<std::string> files{"Photo/Scout001.jpg", "Photo/Scout002.jpg", "Photo/adult003.GIF",
                                 "photo/Adult000.gif"};
  if (kind == 2) files.insert(files.end(), {"ScoutAttend001.qv4a", "AdultAttend000.qv4a"});
  return files;
}
// What the user keeps beside them in the pictures' folder: a folder of group
// pictures, a logo, a list, a readme, and pictures named like a member's
// but not as Quorvane names one (three digits, a picture type of its own).
const char* const kUsersOwnPictureEntries[] = {"Photo/Camp 2004/Lake.jpg", "Photo/Troop 12 logo.gif",
                                               "Photo/Scouts.txt",         "Photo/readme.txt",
                                               "Photo/Scout1.jpg",         "Photo/Scout2004.jpg",
                                               "Photo/Adult7.png"};

// Converted over an earlier set, the new one leaves none of the earlier
// members' files: their attendance files and pictures go in the same switch,
// a picture the new set brings replaces its namesake, every entry the user
// keeps in the pictures' folder stays as it was, and a kill at any step of
// the switch leaves the one set or the other, never both, and the user's
// entries with either.
TEST_F(TargetSafetyTest, ConvertingOverASetLeavesNoneOfItsMembersFiles) {
  const CString later = MakeTempFolder("later");
  for (const int kind : {1, 2}) {
    for (const bool newPicture : {false, true}) {
      SCOPED_TRACE(std::string(kind == 1 ? "unit" : "archive") + (newPicture ? " with a picture" : ""));
      const CString target = kind == 1 ? NewDataFolder : ArchiveFolder(1);
      std::filesystem::remove_all(later.GetString());
      WriteUnit(later.GetString(), kind == 1 ? ".qv3" : ".qv3a", kind == 1 ? 'A' : 'R');
      if (newPicture) {
        ASSERT_TRUE(WriteBytes(JoinPath(later, "Scout001.jpg"), "new"));
      }
      const auto convert = [&] {
        SetFileNames2005(kind == 1 ? ".qv3" : ".qv3a");
        ConversionSteps().from2005 = saved_.from2005;
        bool hadErrors = false, aborted = false;
        return ConvertIntoTarget(later, target, kind, nullptr, "failed", hadErrors, aborted);
      };
      const auto earlier = [&] {
        std::filesystem::remove_all(NewDataFolder.GetString());
        CreateFolder(NewDataFolder);
        ConvertEarlierUnit(kind, target);
        for (const std::string& file : EarlierMemberFiles(kind)) {
          CreateFolder(JoinPath(target, PathFolder(file.c_str())));
          ASSERT_TRUE(WriteBytes(JoinPath(target, file.c_str()), "earlier"));
        }
        for (const char* file : kUsersOwnPictureEntries) {
          CreateFolder(JoinPath(target, PathFolder(file)));
          ASSERT_TRUE(WriteBytes(JoinPath(target, file), file));
        }
      };
      const auto expectUsersOwn = [&] {
        for (const char* file : kUsersOwnPictureEntries) EXPECT_EQ(ReadBytes(JoinPath(target, file)), file);
      };
      const auto earlierLeft = [&] {
        int left = 0;
        for (const std::string& file : EarlierMemberFiles(kind))
          left += ReadBytes(JoinPath(target, file.c_str())) == "earlier";
        return left;
      };
      earlier();
      const std::vector<std::string> steps = sabotage::Steps([&] { EXPECT_TRUE(convert()); });
      EXPECT_EQ(earlierLeft(), 0);
      expectUsersOwn();
      EXPECT_FALSE(FolderExists(JoinPath(target, "photo")));
      EXPECT_EQ(ReadBytes(JoinPath(target, "Photo/Scout001.jpg")), newPicture ? "new" : "");
      ExpectSoundAtStart(target, kind);
      if (!newPicture || kind != 2) continue;
      // The switch's steps from the journal's naming on, the first and the
      // last of each run of steps of one kind.
      const size_t first = std::find(steps.begin(), steps.end(), "keep old file") - steps.begin();
      ASSERT_LT(first, steps.size());
      for (size_t step = first - 2; step <= steps.size(); ++step) {
        if (step > first - 2 && step < steps.size() && steps[step - 2] == steps[step - 1] &&
            steps[step - 1] == steps[step])
          continue;
        SCOPED_TRACE("killed at " + steps[step - 1]);
        earlier();
        ASSERT_TRUE(sabotage::KilledAt(static_cast<int>(step), 0, [&] { convert(); }));
        ASSERT_TRUE(FinishInterruptedRestores(NewDataFolder));
        const bool in = ReadBytes(JoinPath(target, "Photo/Scout001.jpg")) == "new";
        EXPECT_EQ(earlierLeft(), in ? 0 : static_cast<int>(EarlierMemberFiles(kind).size()));
        expectUsersOwn();
        ExpectSoundAtStart(target, kind);
      }
    }
  }
}

// A conversion makes a new set: converted over the active set, it carries
// an identity of its own and its scouts and activities new ones, so no row
// a handheld was given from the set before merges into it. The next start
// opens it.
TEST_F(TargetSafetyTest, ASetConvertedOverTheActiveOneCarriesNewIdentities) {
  const CString target = NewDataFolder;
  // The set's identity, and those of the places its tables list.
  const auto identities = [&] {
    std::vector<std::string> found{ReadBytes(JoinPath(target, "UnitInfo.qv4")).substr(1062, 16)};
    for (const auto& [file, bytes] : {std::pair{"ScoutIndex.qv4", 25012}, std::pair{"Activity.qv4", 472012}}) {
      const std::string table = ReadBytes(JoinPath(target, file));
      const int count = file[0] == 'S' ? ReadInt(table, 4) : ReadInt(table, 464004);
      const int order = file[0] == 'S' ? 8 : 464008;
      for (int p = 1; p <= count; ++p) found.push_back(table.substr(bytes + 4 * ReadInt(table, order + 4 * p), 4));
    }
    return found;
  };
  ConvertEarlierUnit(1, target);
  const std::vector<std::string> before = identities();
  ASSERT_GT(before.size(), 2u);
  const CString later = MakeTempFolder("later");
  WriteUnit(later.GetString(), ".qv3", 'A');
  SetFileNames2005(".qv3");
  bool hadErrors = false, aborted = false;
  ASSERT_TRUE(ConvertIntoTarget(later, target, 1, nullptr, "failed", hadErrors, aborted));
  const std::vector<std::string> after = identities();
  EXPECT_NE(after[0], std::string(16, '\0'));
  EXPECT_NE(after[0], before[0]);
  for (size_t i = 1; i < after.size(); ++i) {
    EXPECT_NE(after[i], std::string(4, '\0')) << i;
    EXPECT_EQ(std::count(before.begin() + 1, before.end(), after[i]), 0) << i;
  }
  ExpectSoundAtStart(target, 1);
}

// The step wrote a set whose activity table the start would refuse: the
// user learns which file and why, the earlier data stay byte for byte, the
// end says nothing was changed and the status tells whoever started the
// converter that the run did not go through.
TEST_F(TargetSafetyTest, AConvertedSetTheStartWouldRefuseIsNotPutInPlace) {
  WriteUnit(source_.GetString());
  ConvertEarlierUnit();
  const auto before = Snapshot(NewDataFolder);
  RecordedMessageBoxes().clear();
  RunFailingFromMainDialog(
      [] {
        ConversionSteps().from2005 = [](CString, int&, CProgressBar*) {
          EXPECT_TRUE(CreateEmptyDataSet(FileDir[FileSet]));
          Activity.Count = 1;
          return Activity.Write(FileDir[FileSet]);
        };
      },
      [] {});
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].second, "Overwrite Existing Files");
  EXPECT_EQ(boxes[1].second, "Error");
  EXPECT_EQ(boxes[1].first, "The converted data have not been put in place: Quorvane would not open them, because "
                            "their file \"Activity.qv4\" is damaged.\n\nIts list of activities includes an empty "
                            "record (0): the count of activities (1) is too high.\n\nYour data in " +
                                std::string(NewDataFolder.GetString()) + " are as they were.");
  EXPECT_EQ(boxes[2].second, "Error");
  EXPECT_EQ(boxes[2].first,
            "Conversion of your data from your previous version to the new Quorvane formats was not successful. One "
            "or more areas of your previous database could not be converted, so nothing was changed: your data in " +
                std::string(NewDataFolder.GetString()) +
                " are as they were before the conversion.\n\nIf possible, you should locate a good set of unit data "
                "files and then try the data conversion again.");
  EXPECT_EQ(Snapshot(NewDataFolder), before);
  EXPECT_EQ(Status(), "1");
  ExpectSoundAtStart(NewDataFolder, 1);
}

// A set made by a newer Quorvane (a listed scout's advancement record
// carries format version 1, written byte by byte) is refused by name before
// the overwrite question, as the restore refuses it, and keeps every byte.
TEST_F(TargetSafetyTest, AnActiveTargetMadeByANewerVersionIsRefusedByName) {
  WriteUnit(source_.GetString());
  ConvertEarlierUnit();
  const CString advancement = JoinPath(NewDataFolder, "Advancement.qv4");
  std::string bytes = ReadBytes(advancement);
  ASSERT_GE(bytes.size(), 4u);
  // Record 0, the first scout's: its leading little-endian int.
  bytes.replace(0, 4, std::string("\x01\x00\x00\x00", 4));
  ASSERT_TRUE(WriteBytes(advancement, bytes));
  const auto before = Snapshot(NewDataFolder);
  RecordedMessageBoxes().clear();
  bool stepRan = false;
  ConversionSteps().from2005 = [&stepRan](CString, int&, CProgressBar*) { return stepRan = true; };

  EXPECT_FALSE(RunActiveDialog(IDOK));
  const std::string product = GetProductName().GetString();
  EXPECT_EQ(MessageBoxLines(),
            Strings{"Info: The data set in " + std::string(NewDataFolder.GetString()) + " was made by a newer version of " +
                    product + ": its file \"Advancement.qv4\" has a newer file format.\n\nIts record 0 has format "
                    "version 1; this version reads up to version 0.\n\nYou are running an older version of " + product +
                    " that does not recognize this newer file format. You must install the latest update patch from "
                    "the Quorvane website before you can work with this data.\n\nA conversion would replace it with "
                    "older data, so nothing has been converted and these data have not been changed."});
  EXPECT_FALSE(stepRan);
  EXPECT_TRUE(Snapshot(NewDataFolder) == before) << "the new data folder changed";
  EXPECT_EQ(SwitchFolders(NewDataFolder), std::vector<std::string>{});
}

// An archive of a newer version: choosing it is refused by name and the
// first free archive is chosen again; the archive keeps every byte.
TEST_F(TargetSafetyTest, AnArchiveMadeByANewerVersionIsNotOffered) {
  ConvertEarlierUnit(2, ArchiveFolder(1));
  const CString advancement = JoinPath(ArchiveFolder(1), "Advancement.qv4a");
  std::string bytes = ReadBytes(advancement);
  ASSERT_GE(bytes.size(), 4u);
  bytes.replace(0, 4, std::string("\x02\x00\x00\x00", 4));
  ASSERT_TRUE(WriteBytes(advancement, bytes));
  const auto before = Snapshot(ArchiveFolder(1));
  RecordedMessageBoxes().clear();
  ExpectDialog(130, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(1003), ArchiveFolder(2));
    user.AnswerNextBox(IDOK);
    user.Choose(1003, ArchiveFolder(1));
    EXPECT_EQ(user.Selection(1003), ArchiveFolder(2));
    user.Click(IDCANCEL);
  });
  CConvertArchiveDlg archive(kEdition2005, source_, nullptr);
  archive.DoModal();
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Info");
  EXPECT_EQ(MessageBoxPairs()[0].first.rfind("The data set in " + std::string(ArchiveFolder(1).GetString()) +
                                                  " was made by a newer version of ",
                                              0),
            0u)
      << MessageBoxPairs()[0].first;
  EXPECT_NE(MessageBoxPairs()[0].first.find("its file \"Advancement.qv4a\" has a newer file format.\n\nIts record 0 "
                                            "has format version 2;"),
            std::string::npos);
  EXPECT_TRUE(Snapshot(ArchiveFolder(1)) == before) << "the archive changed";
}

// The converted set is whole, but the switch that would put it in place is
// refused (the disk fails as the first earlier file is set aside): the user
// is told at once with the file and the cause, and the end of the run says
// that the conversion was complete but could not be put in place, and why,
// not that areas could not be converted. Nothing changed.
TEST_F(TargetSafetyTest, ARefusedSwitchEndsSayingTheConversionCouldNotBePutInPlace) {
  WriteUnit(source_.GetString());
  ConvertEarlierUnit();
  const auto before = Snapshot(NewDataFolder);
  RecordedMessageBoxes().clear();
  ConversionSteps().from2005 = saved_.from2005;
  RunFailingFromMainDialog(
      [] { SetDiskStepHook([](int, const char* what) { return std::strcmp(what, "keep old file") != 0; }); },
      [] { SetDiskStepHook(nullptr); });
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].second, "Overwrite Existing Files");
  const std::string folder = NewDataFolder.GetString();
  const std::string head = "Unable to put the converted data into " + folder + ". Your data there are as they were.\n\n";
  ASSERT_EQ(boxes[1].first.rfind(head, 0), 0u) << boxes[1].first;
  const std::string why = boxes[1].first.substr(head.size());
  EXPECT_EQ(why.rfind(folder + "/", 0), 0u) << why;
  EXPECT_NE(why.find("\nThe disk could not be read or written; it may be failing."), std::string::npos) << why;
  EXPECT_EQ(boxes[2].second, "Error");
  EXPECT_EQ(boxes[2].first, "Conversion of your data from your previous version to the new Quorvane formats was "
                            "complete, but the converted data could not be put in place:\n\n" +
                                why + "\n\nNothing was changed: your data in " + folder +
                                " are as they were before the conversion.\n\nOnce this is put right, try the data "
                                "conversion again.");
  EXPECT_TRUE(Snapshot(NewDataFolder) == before) << "the new data folder changed";
  EXPECT_EQ(Status(), "1");
  EXPECT_EQ(SwitchFolders(NewDataFolder), std::vector<std::string>{});
  ExpectSoundAtStart(NewDataFolder, 1);
}

// A target file the system will not let go (a sticky folder's file of
// another owner): the message names that file and the real cause.
TEST_F(TargetSafetyTest, ARefusedSwitchNamesTheFileAndTheCause) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own the files an ordinary user may not replace";
  // Outside the test's own folder, which only its owner may enter.
  std::string top = (std::filesystem::temp_directory_path() / "qv-sticky-XXXXXX").string();
  ASSERT_NE(mkdtemp(top.data()), nullptr);
  const CString sticky = JoinPath(top.c_str(), "Data"), program = JoinPath(top.c_str(), "Program");
  ASSERT_TRUE(CreateFolder(sticky) && CreateFolder(program));
  ASSERT_EQ(chmod(top.c_str(), 0755), 0);
  ASSERT_EQ(chmod(sticky, 01777), 0);
  ASSERT_EQ(chmod(program, 01777), 0);
  ASSERT_TRUE(WriteBytes(JoinPath(sticky, "ScoutIndex.qv4"), "earlier"));
  const auto before = Snapshot(sticky);
  const int result = RunAsOrdinaryUser([&] {
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", program.GetString());
    CNewDataSwitch newData(sticky, false);
    if (!newData.Begin() || !WriteBytes(JoinPath(newData.WorkFolder(), "ScoutIndex.qv4"), "converted")) return 3;
    QueueMessageBoxAnswer(IDOK);
    if (newData.Commit()) return 4;
    const auto boxes = MessageBoxPairs();
    if (boxes.size() != 1) return 5;
    const std::string expected = "Unable to put the converted data into " + std::string(sticky.GetString()) +
                                 ". Your data there are as they were.\n\n" +
                                 JoinPath(sticky, "ScoutIndex.qv4").GetString() +
                                 "\nYou do not have permission to use this file.";
    return boxes[0].first == expected && boxes[0].second == "Error" ? 0 : 6;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Snapshot(sticky), before);
  EXPECT_EQ(SwitchFolders(sticky), std::vector<std::string>{});
  std::filesystem::remove_all(top);
}

// The pictures go in with the data, below the active data's "Photo" and
// below an archive's own.
TEST_F(TargetSafetyTest, PicturesGoInWithTheirSet) {
  ConversionSteps().from2005 = saved_.from2005;
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    const CString set = MakeTempFolder("set-with-pictures");
    SetFileNames2005(kind == 1 ? ".qv3" : ".qv3a");
    WriteUnit(set.GetString(), kind == 1 ? ".qv3" : ".qv3a", kind == 1 ? 'A' : 'R');
    ASSERT_TRUE(WriteBytes(JoinPath(set, "Scout1.jpg"), "a picture"));
    const CString target = kind == 1 ? NewDataFolder : ArchiveFolder(2);
    bool hadErrors = false, aborted = false;
    EXPECT_TRUE(ConvertIntoTarget(set, target, kind, nullptr, "failed", hadErrors, aborted));
    EXPECT_EQ(ReadBytes(JoinPath(target, "Photo/Scout1.jpg")), "a picture");
    ExpectSoundAtStart(target, kind);
    EXPECT_EQ(SwitchFolders(NewDataFolder), std::vector<std::string>{});
  }
  SetFileNames2005(".qv3");
}

// A step failing half way, for the active data and for an archive, stopped
// there or not: the target keeps every byte and no switch is left behind.
TEST_F(TargetSafetyTest, AStepFailingHalfWayLeavesItsTargetAsItWas) {
  for (const int kind : {1, 2})
    for (const int stop : {-1, 0}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", stop " << stop);
      TearDown();
      SetUp();
      const CString target = kind == 1 ? NewDataFolder : ArchiveFolder(1);
      ConvertEarlierUnit(kind, target);
      const auto before = Snapshot(NewDataFolder);
      ConversionSteps().from2005 = Step(false, stop);
      QueueMessageBoxAnswer(IDOK);  // the step's failure
      bool hadErrors = false, aborted = false;
      EXPECT_FALSE(ConvertIntoTarget(source_, target, kind, nullptr, "failed", hadErrors, aborted));
      EXPECT_TRUE(hadErrors);
      EXPECT_EQ(aborted, stop == -1);
      EXPECT_EQ(Snapshot(NewDataFolder), before);
      EXPECT_EQ(SwitchFolders(NewDataFolder), std::vector<std::string>{});
      EXPECT_EQ(SwitchFolders(target), std::vector<std::string>{});
      ExpectSoundAtStart(target, kind);
    }
}

// A run killed inside the switch of the active data or of an archive, with
// some of the earlier files set aside: the switch's journal lies in the
// data folder, where the next start finishes it before anything is read,
// and the set is the new conversion, whole.
TEST_F(TargetSafetyTest, ASwitchCutShortIsFinishedByTheNextStart) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    TearDown();
    SetUp();
    const CString target = kind == 1 ? NewDataFolder : ArchiveFolder(1);
    ConvertEarlierUnit(kind, target);
    // The new set: one scout the earlier one did not have.
    const CString later = MakeTempFolder("later");
    {
      CFixture05 fixture;
      CUnitBuilder05 unit(fixture);
      unit.AddScout("Young", "Zed");
      unit.Finish();
      ASSERT_TRUE(fixture.Write(later.GetString(), kind == 1 ? ".qv3" : ".qv3a", kind == 1 ? 'A' : 'R'));
    }
    // Killed as the third of the earlier files is set aside.
    ASSERT_TRUE(sabotage::KilledAtNamed("keep old file", 3, [&] {
      SetFileNames2005(kind == 1 ? ".qv3" : ".qv3a");
      ConversionSteps().from2005 = saved_.from2005;
      bool hadErrors = false, aborted = false;
      ConvertIntoTarget(later, target, kind, nullptr, "failed", hadErrors, aborted);
    }));
    // Cut short: earlier files are set aside, in a switch of the data folder.
    ASSERT_EQ(SwitchFolders(NewDataFolder).size(), 1u);
    FileSet = kind;
    DATA_DAMAGE damage;
    EXPECT_FALSE(FindDataDamage(target, &damage));

    // What Quorvane's start does to its data folder before it reads a file.
    EXPECT_TRUE(CleanInterruptedWork(NewDataFolder));
    EXPECT_EQ(SwitchFolders(NewDataFolder), std::vector<std::string>{});
    ExpectSoundAtStart(target, kind);
    FileSet = kind;
    ASSERT_TRUE(ScoutIndex.Read(target));
    ASSERT_EQ(ScoutIndex.Count, 1);
    EXPECT_STREQ(ScoutIndex.LastName[ScoutIndex.Order[1]], "Young");
    FileSet = 1;
  }
}


// A 2005 set listing a scout without a name (its imports wrote such
// scouts): converted whole, the scout kept with his record, and the set is
// one the next start opens.
TEST_F(TargetSafetyTest, AScoutWithoutANameIsConvertedAndKept) {
  ConversionSteps().from2005 = saved_.from2005;
  fixture_ = CFixture05();
  CUnitBuilder05 unit(fixture_);
  unit.AddScout("Baker", "Ann");
  const int nameless = unit.AddScout("", "");
  fixture_.SetText("ScoutData", nameless, "BirthDate", "20120304");
  unit.Finish();
  ASSERT_TRUE(fixture_.Write(source_.GetString(), ".qv3", 'A'));
  EXPECT_TRUE(RunActiveDialog(IDOK));
  EXPECT_EQ(Boxes(), Strings{"Info: Active data conversion complete"});
  ExpectSoundAtStart(NewDataFolder, 1);
  const std::string index = ReadBytes(JoinPath(NewDataFolder, "ScoutIndex.qv4"));
  ASSERT_EQ(index.size(), sizeof(SCOUT_INDEX));
  SCOUT_INDEX listed;
  std::memcpy(&listed, index.data(), sizeof listed);
  EXPECT_EQ(listed.Count, 2);
  DATA_DAMAGE damage;
  FileSet = 1;
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", NewDataFolder.GetString());
  ASSERT_TRUE(FindDataDamage(CString(), &damage)) << damage.Problem;
  ASSERT_EQ(damage.Unnamed.size(), 1u);
  EXPECT_EQ(damage.Unnamed[0].Record, nameless);
}

}  // namespace
