// The Kestrane chain as the user runs it: a Kestrane unit with one archive,
// from data folders or from the edition's backup sets, converted from the
// main dialog through the 2005 edition into a new data folder, which
// Quorvane's record model then opens without a message. The source is left
// byte for byte as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "converter/app/convert_archive_dlg.h"
#include "converter/app/convert_dlg.h"
#include "library/foundation/backup_container.h"
#include "library/foundation/dataset_encryption.h"
#include "platform/headless.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/converter/app/chain_checks.h"

namespace {

constexpr UINT IDC_EDITION_KE = 1000, IDC_LOCATION = 1008;

void NoLinks(CFixture05& f, const std::string& file, int n, std::initializer_list<const char*> links) {
  for (const char* link : links) f.SetInt(file, n, link, -1);
}

// Records 0 to count - 1 listed in this order; the free numbers follow them
// in the order, as the edition keeps them.
void ListRecords(CFixture05& f, const std::string& index, int count) {
  const int capacity = (f.Find(index, "Order").Width / 4) - 1;
  f.SetInt(index, 0, "Count", count);
  for (int n = 0; n < capacity; ++n) f.SetInt(index, 0, "Order", n, n + 1);
}

void ListMembers(CFixture05& f, const std::string& index,
                 const std::vector<std::pair<std::string, std::string>>& names) {
  ListRecords(f, index, static_cast<int>(names.size()));
  for (size_t r = 0; r < names.size(); ++r) {
    f.SetText(index, 0, "LastName", names[r].first, static_cast<int>(r));
    f.SetText(index, 0, "FirstName", names[r].second, static_cast<int>(r));
  }
}

// One data set of the Kestrane edition: two brothers in one family, a scout
// without one, two adults, a counselor, a contact and an activity.
void BuildUnitKE(CFixture05& f, const std::string& tag) {
  const std::vector<std::pair<std::string, std::string>> scouts = {
      {"Baker" + tag, "Al"}, {"Baker" + tag, "Ann"}, {"Evans" + tag, "Eve"}};
  ListMembers(f, "ScoutIndex", scouts);
  for (int r = 0; r < 3; ++r) {
    f.SetText("ScoutData", r, "Name.Last", scouts[static_cast<size_t>(r)].first);
    f.SetText("ScoutData", r, "Name.First", scouts[static_cast<size_t>(r)].second);
    f.SetInt("ScoutData", r, "FamilyRecord", r < 2 ? 0 : -1);
    for (const char* file : {"Advancement", "Venture", "Fundraiser"}) f.Record(file, r);
    f.Record("ScoutOA", r, 0);
  }
  f.SetText("ScoutData", 2, "LeaderPosition", "Camp Cook", 0);
  f.SetText("ScoutData", 2, "LeaderStart", "20040101", 0);
  f.SetInt("ParentIndex", 0, "InUse", 1, 0);
  f.SetText("ParentData", 0, "Relative1.Name.Last", "Baker" + tag);
  for (const char* relative : {"Relative1", "Relative2", "Relative3"})
    for (const char* link : {".AdultLink", ".POCLink", ".MBCLink"})
      f.SetInt("ParentData", 0, relative + std::string(link), -1);
  f.SetInt("ParentData", 0, "ScoutCount", 2);
  for (int i = 0; i < 10; ++i) f.SetInt("ParentData", 0, "Scouts", i < 2 ? i : -1, i);
  ListMembers(f, "AdultIndex", {{"Young" + tag, "Yan"}, {"Zorn" + tag, "Zoe"}});
  for (int r = 0; r < 2; ++r) {
    NoLinks(f, "AdultData", r, {"RelativeLink", "POCLink", "MBCLink"});
    f.Record("ScoutOA", r, 1);
  }
  f.SetText("AdultData", 0, "TrainingName", "Basket Weaving", 0);
  ListMembers(f, "MBCIndex", {{"Mills" + tag, "Mo"}});
  NoLinks(f, "MBCData", 0, {"RelativeLink", "AdultLink", "POCLink"});
  ListMembers(f, "POCIndex", {{"Parks" + tag, "Pat"}});
  NoLinks(f, "POCData", 0, {"RelativeLink", "AdultLink", "MBCLink"});
  f.SetInt("POCData", 0, "Category", 1);
  ListRecords(f, "Activity", 1);
  f.SetText("Activity", 0, "Type", "Camping", 0);
  f.SetText("Activity", 0, "Date", "20050301", 0);
  f.SetText("Activity", 0, "Time", "7-9pm", 0);
  f.Record("ActivityDesc", 0);
  f.SetInt("Attend", 0, "Scout", 1, 0);
  f.SetInt("Profile", 0, "IsMaster", 1);
}

class ChainKETest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    oldProgram_ = MakeTempFolder("QuorvaneKE");
    source_ = JoinPath(oldProgram_, "Data");
    CreateFolder(source_);
    ConversionSteps() = saved_;  // the real steps
    std::remove(JoinPath(FileDir[0], "TrainingError.txt").GetString());
  }

  // change, where given, changes the active set.
  void WriteSets(const std::function<void(CFixture05&)>& change = nullptr) {
    CFixture05 active(LayoutsKE(), "");
    BuildUnitKE(active, "");
    if (change) change(active);
    active.AddEagle("Zed", "Zack", "19990101");
    active.AddEagle("Able", "Al", "20010101");
    ASSERT_TRUE(active.Write(source_.GetString(), ".qv2", 'A'));
    CFixture05 archive(LayoutsKE(), "");
    BuildUnitKE(archive, "A");
    CreateFolder(archiveSource());
    ASSERT_TRUE(archive.Write(archiveSource().GetString(), ".qv2a", 'R'));
  }
  CString archiveSource() const { return JoinPath(source_, "Archive"); }

  // The sets packed as the edition's "QVData.bak" and "QVArchive.bak"; the
  // loose files go.
  void PackSets() {
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, "Quorvane\xAE Kestrane", "");
    const CString packed = MakeTempFolder("packedKE");
    auto pack = [&](const CString& from, const char* pattern, const char* container) {
      std::vector<CString> names;
      CFileFind find;
      bool more = find.FindFile(JoinPath(from, pattern));
      while (more) {
        more = find.FindNextFile();
        names.push_back(find.GetFileName());
      }
      bool first = true;
      for (const CString& name : names) {
        ASSERT_TRUE(CopyFileTo(JoinPath(from, name), JoinPath(packed, name)));
        ASSERT_TRUE(CompressFileToZIP(JoinPath(source_, container), packed, name, first, header));
        first = false;
        std::remove(JoinPath(from, name).GetString());
      }
    };
    pack(source_, "*.qv2", "QVData.bak");
    pack(archiveSource(), "*.qv2a", "QVArchive.bak");
    EraseFolder(archiveSource());
  }

  // The active set's "Photo" folders, in whatever spelling, packed as the
  // edition's photo backup "QVDataPhoto.bak" (not sealed); the folders go.
  void PackPhotos() {
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, "Quorvane\xAE Kestrane", "");
    bool first = true;
    for (const CString& folder : FileSpellings(source_, "Photo")) {
      for (const auto& [path, bytes] : Snapshot(JoinPath(source_, folder))) {
        const CString entry = CString(path.c_str()).Mid(source_.GetLength() + 1);
        ASSERT_TRUE(CompressFileToZIP(JoinPath(source_, "QVDataPhoto.bak"), source_, entry, first, header));
        first = false;
      }
      EraseFolder(JoinPath(source_, folder));
    }
  }

  void Run(bool fromBackup) {
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Click(IDC_EDITION_KE);
      user.Type(IDC_LOCATION, source_);
      user.Click(IDOK);
    });
    ExpectDialog(130, [&](CHeadlessUser& user) {
      user.Click(IDC_EDITION_KE);
      user.Type(IDC_LOCATION, fromBackup ? source_ : archiveSource());
      user.Click(IDOK);
    });
    QueueMessageBoxAnswer(IDOK);  // active data converted
    QueueMessageBoxAnswer(IDOK);  // archive converted
    QueueMessageBoxAnswer(IDNO);  // no further archive
    QueueMessageBoxAnswer(IDOK);  // the outcome
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }

  // Opens a converted set as Quorvane does and looks at what it holds.
  void ExpectOpens(int set, const CString& folder, const std::string& tag) {
    SCOPED_TRACE(folder.GetString());
    ASSERT_NO_FATAL_FAILURE(OpenConverted(set, folder));
    ExpectMemberOrders();
    EXPECT_EQ(ScoutIndex.Count, 3);
    EXPECT_EQ(AdultIndex.Count, 2);
    EXPECT_EQ(POCIndex.Count, 1);
    EXPECT_EQ(MBCIndex.Count, 1);
    std::multiset<std::string> names;
    bool campCook = false;
    for (int p = 1; p <= ScoutIndex.Count; ++p) {
      ASSERT_TRUE(ScoutData.Read(ScoutIndex.Order[p]));
      names.insert(std::string(FieldText(ScoutData.Name.Last).GetString()) + "," +
                   FieldText(ScoutData.Name.First).GetString());
      ExpectFamilyOf(ScoutData.FamilyRecord);
      campCook = campCook || FieldText(ScoutData.HistoryTitle[0]) == "Camp Cook";
    }
    EXPECT_EQ(names,
              (std::multiset<std::string>{"Baker" + tag + ",Al", "Baker" + tag + ",Ann", "Evans" + tag + ",Eve"}));
    EXPECT_TRUE(campCook) << "the position only the history named";
    EXPECT_EQ(FamiliesInUse().size(), 1u);
    ExpectNoHoles(folder, set);
    EXPECT_EQ(Activity.Count, 1);
  }
};

TEST_F(ChainKETest, ConvertedSetsOpenInQuorvane) {
  for (const bool fromBackup : {false, true}) {
    SCOPED_TRACE(fromBackup ? "backup sets" : "data folders");
    TearDown();
    SetUp();
    CKeepDerivedKeys fewerDerivations;
    WriteSets();
    if (fromBackup) PackSets();
    const auto before = Snapshot(oldProgram_);
    Run(fromBackup);
    EXPECT_EQ(Boxes(), ConvertedBoxes(1));
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(Snapshot(oldProgram_), before);
    // The unmatched course of the active data only, opened for the user.
    const std::string log = ReadBytes(JoinPath(FileDir[0], "TrainingError.txt"));
    EXPECT_NE(log.find("\r\n\r\nYoung,   Yan\r\n\t\tBasket Weaving"), std::string::npos) << log;
    EXPECT_EQ(
        std::count(RecordedShellOpens().begin(), RecordedShellOpens().end(), JoinPath(FileDir[0], "TrainingError.txt")),
        1);

    ExpectOpens(1, NewDataFolder, "");
    ASSERT_NO_FATAL_FAILURE(ReadSortedHonorRoll());
    EXPECT_EQ(EagleHonorRoll.Count, 2);
    ExpectOpens(2, ArchiveFolder(1), "A");
  }
}

// Three Kestrane archives in one run, the first with pictures and attendance
// files, the second a backup set and the third a folder holding neither:
// each converted archive holds only its own files.
TEST_F(ChainKETest, ArchivesOfOneRunHoldOnlyTheirOwnFiles) {
  WriteSets();
  const std::map<std::string, std::string> own = {{"ScoutAttend000.qv2a", "ScoutAttend000.qv4a"},
                                                  {"AdultAttend000.qv2a", "AdultAttend000.qv4a"},
                                                  {"Photo/Scout000.jpg", "Photo/Scout000.jpg"},
                                                  {"Scout001.bmp", "Photo/Scout001.bmp"}};
  CreateFolder(JoinPath(archiveSource(), "Photo"));
  for (const auto& [file, carried] : own) ASSERT_TRUE(WriteBytes(JoinPath(archiveSource(), file.c_str()), file));
  const CString bare = MakeTempFolder("bareKE"), packed = MakeTempFolder("packed-bareKE");
  CFixture05 archive(LayoutsKE(), "");
  BuildUnitKE(archive, "B");
  ASSERT_TRUE(archive.Write(bare.GetString(), ".qv2a", 'R'));
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Quorvane\xAE Kestrane", "");
  bool first = true;
  for (const auto& [path, bytes] : Snapshot(bare)) {
    ASSERT_TRUE(CompressFileToZIP(JoinPath(packed, "QVArchive.bak"), bare, PathName(path.c_str()), first, header));
    first = false;
  }
  const std::vector<CString> locations{archiveSource(), packed, bare};
  ExpectDialog(130, [&](CHeadlessUser& user) {
    user.Click(IDC_EDITION_KE);
    for (const CString& location : locations) {
      user.Type(IDC_LOCATION, location);
      user.AnswerNextBox(IDOK);
      user.AnswerNextBox(location == locations.back() ? IDNO : IDYES);
      user.Click(IDOK);
    }
  });
  CConvertArchiveDlg dialog(1, source_, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  for (const auto& [file, carried] : own) {
    EXPECT_EQ(ReadBytes(JoinPath(ArchiveFolder(1), carried.c_str())), file);
    for (const int later : {2, 3}) EXPECT_FALSE(FileExists(JoinPath(ArchiveFolder(later), carried.c_str()))) << later;
  }
  for (const int number : {1, 2, 3}) ExpectSoundAtStart(ArchiveFolder(number), 2);
}

// A Kestrane unit's pictures wherever the edition kept them (its "Photo"
// folder or the photo backup, and beside the data), under names in any case,
// and an archive's attendance files: each comes where Quorvane opens it, or
// is named in the closing box; none is lost under the success box.
TEST_F(ChainKETest, EveryPictureAndAttendanceFileComesOrIsNamed) {
  auto spelled = [](const std::string& name, int spelling) {
    std::string out = name;
    for (size_t i = 0; i < out.size(); ++i) {
      const int c = static_cast<unsigned char>(out[i]);
      const bool upper = spelling == 1 || (spelling == 3 && i % 2 == 1);
      if (spelling != 0) out[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
    return out;
  };
  const std::map<std::string, std::string> pictures = {
      {"Photo/Scout000.jpg", "Al's picture"}, {"Photo/Adult000.gif", "the first adult's picture"},
      {"Scout001.bmp", "Ann's picture beside the data"}};
  const std::map<std::string, std::string> attendance = {
      {"ScoutAttend000.qv2a", "Al's attendance"}, {"AdultAttend249.qv2a", "an adult's attendance"},
      {"ScoutAttend250.qv2a", "beyond the slots"}, {"ScoutAttend0007.qv2a", "four digits"}};
  for (const bool fromBackup : {false, true}) {
    for (const int spelling : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(fromBackup ? "backup sets" : "data folders") + ", spelling " +
                   std::to_string(spelling));
      TearDown();
      SetUp();
      CKeepDerivedKeys fewerDerivations;
      WriteSets();
      for (const auto& [path, bytes] : pictures) {
        const size_t slash = path.find('/');
        const std::string at = slash == std::string::npos
                                   ? spelled(path, spelling)
                                   : spelled(path.substr(0, slash), spelling) + "/" +
                                         spelled(path.substr(slash + 1), spelling);
        if (slash != std::string::npos) CreateFolder(JoinPath(source_, at.substr(0, slash).c_str()));
        ASSERT_TRUE(WriteBytes(JoinPath(source_, at.c_str()), bytes));
      }
      for (const auto& [name, bytes] : attendance)
        ASSERT_TRUE(WriteBytes(JoinPath(archiveSource(), spelled(name, spelling).c_str()), bytes));
      if (fromBackup) {
        PackSets();
        PackPhotos();
      }
      Run(fromBackup);
      EXPECT_EQ(Status(), "0");
      const CString photos = JoinPath(NewDataFolder, "Photo");
      EXPECT_EQ(ReadBytes(JoinPath(photos, "Scout000.jpg")), "Al's picture");
      EXPECT_EQ(ReadBytes(JoinPath(photos, "Adult000.gif")), "the first adult's picture");
      // A backup set holds the data files only.
      EXPECT_EQ(ReadBytes(JoinPath(photos, "Scout001.bmp")), fromBackup ? "" : "Ann's picture beside the data");
      EXPECT_EQ(ReadBytes(JoinPath(ArchiveFolder(1), "ScoutAttend000.qv4a")), "Al's attendance");
      EXPECT_EQ(ReadBytes(JoinPath(ArchiveFolder(1), "AdultAttend249.qv4a")), "an adult's attendance");
      ASSERT_FALSE(MessageBoxPairs().empty());
      const std::string closing = MessageBoxPairs().back().first;
      for (const char* named : {"ScoutAttend250.qv2a\nIts name is no member's", "ScoutAttend0007.qv2a\nIts name"})
        EXPECT_NE(closing.find(named), std::string::npos) << closing;
      EXPECT_EQ(closing.find("Scout000"), std::string::npos) << closing;
    }
  }
}

// Two copies of a picture (one in "Photo", one beside the data) and two
// spellings of the "Photo" folder: of two that would land on one name the
// one in "Photo" comes and the other is named; every other picture comes.
TEST_F(ChainKETest, OfTwoPicturesOfOneNameOneComesAndTheOtherIsNamed) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  for (const char* folder : {"Photo", "PHOTO", "photo"}) CreateFolder(JoinPath(source_, folder));
  const std::map<std::string, std::string> files = {
      {"Photo/Scout000.jpg", "in Photo"}, {"Scout000.jpg", "beside the data"}, {"PHOTO/Scout000.jpg", "in PHOTO"},
      {"PHOTO/Adult001.gif", "only in PHOTO"}, {"photo/SCOUT002.JPG", "only in photo"}};
  for (const auto& [path, bytes] : files) ASSERT_TRUE(WriteBytes(JoinPath(source_, path.c_str()), bytes));
  Run(false);
  EXPECT_EQ(Status(), "0");
  const CString photos = JoinPath(NewDataFolder, "Photo");
  EXPECT_EQ(ReadBytes(JoinPath(photos, "Scout000.jpg")), "in Photo");
  EXPECT_EQ(ReadBytes(JoinPath(photos, "Adult001.gif")), "only in PHOTO");
  EXPECT_EQ(ReadBytes(JoinPath(photos, "Scout002.jpg")), "only in photo");
  ASSERT_FALSE(MessageBoxPairs().empty());
  const std::string closing = MessageBoxPairs().back().first;
  EXPECT_NE(closing.find("These files of your previous data could not be carried over:\n\n"), std::string::npos);
  EXPECT_NE(closing.find("\n\nScout000.jpg\nAnother picture by the same name, Photo/Scout000.jpg, was carried over."),
            std::string::npos)
      << closing;
  EXPECT_NE(closing.find("\n\nPHOTO/Scout000.jpg\nAnother picture by the same name, Photo/Scout000.jpg, was carried "
                         "over."),
            std::string::npos)
      << closing;
}

// ConvertQV's work folder made a link to a folder elsewhere: the link goes,
// the run converts through a folder of its own, and the folder elsewhere
// receives nothing of the unit.
TEST_F(ChainKETest, AWorkFolderLinkedElsewhereIsNeverWrittenThrough) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  const CString elsewhere = MakeTempFolder("temp-elsewhere");
  std::filesystem::remove_all(TempFolder().GetString());
  ASSERT_EQ(symlink(elsewhere, TempFolder()), 0);
  Run(false);
  EXPECT_EQ(Boxes(), ConvertedBoxes(1));
  EXPECT_EQ(Status(), "0");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.GetString()));
  ExpectOpens(1, NewDataFolder, "");
}

// A scout and an adult listed without a name (the edition's imports left
// them so): both converted in their own records with what those hold, and
// the next start names them once instead of refusing the set.
TEST_F(ChainKETest, AScoutAndAnAdultWithoutANameAreKept) {
  CKeepDerivedKeys fewerDerivations;
  constexpr int kScout = 2, kAdult = 1;
  WriteSets([](CFixture05& f) {
    for (const char* field : {"LastName", "FirstName"}) {
      f.SetText("ScoutIndex", 0, field, "", kScout);
      f.SetText("AdultIndex", 0, field, "", kAdult);
    }
    f.SetText("ScoutData", kScout, "Name.Last", "");
    f.SetText("ScoutData", kScout, "Name.First", "");
    f.SetText("AdultData", kAdult, "BirthDate", "19700203");
  });
  Run(false);
  EXPECT_EQ(Boxes(), ConvertedBoxes(1));
  EXPECT_EQ(Status(), "0");

  ASSERT_NO_FATAL_FAILURE(ExpectOpensTellingUnnamed(1, NewDataFolder, kScout, kAdult));
  EXPECT_EQ(ScoutIndex.Count, 3);
  EXPECT_EQ(AdultIndex.Count, 2);
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_EQ(FieldText(ScoutData.Name.First), "");
  EXPECT_EQ(FieldText(ScoutData.HistoryTitle[0]), "Camp Cook");
  ASSERT_TRUE(AdultData.Read(kAdult));
  EXPECT_EQ(FieldText(AdultData.BirthDate), "19700203");
  ExpectNoHoles(NewDataFolder, 1);
  ExpectOpens(2, ArchiveFolder(1), "A");
  // Neither start nor exit takes them for free places: each start tells of them.
  StartAndExit(3, 1, NewDataFolder, [] {
    EXPECT_EQ(ScoutIndex.Count, 3);
    EXPECT_EQ(AdultIndex.Count, 2);
  }, kToldUnnamed);
}

// The edition kept the names of members in their indexes, not always in
// their records (the sets here list their adults, counselor and contact so,
// and one scout too): each converted record holds the name, and three
// starts, each saving at its exit, open the set with every member named.
TEST_F(ChainKETest, MembersNamedInTheirIndexesOnlyKeepTheirNamesThroughThreeStarts) {
  CKeepDerivedKeys fewerDerivations;
  constexpr int kScout = 1;
  WriteSets([](CFixture05& f) {
    f.SetText("ScoutData", kScout, "Name.Last", "");
    f.SetText("ScoutData", kScout, "Name.First", "");
  });
  Run(false);
  EXPECT_EQ(Boxes(), ConvertedBoxes(1));
  EXPECT_EQ(Status(), "0");

  StartAndExit(3, 1, NewDataFolder, [] {
    ExpectNamedMembers("Baker Al, Baker Ann, Evans Eve", "Young Yan, Zorn Zoe", "Mills Mo", "Parks Pat");
  });
}

}  // namespace
