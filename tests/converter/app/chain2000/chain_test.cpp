// The whole 2000 chain as the user runs it: a 2000 unit with two archives,
// each in a data folder, converted from the main dialog through the Kestrane
// and 2005 editions into a new data folder, which Quorvane's record model
// then opens without a message. The result keeps the invariants of every
// data set, and the 2000 source is left byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "converter/app/convert_dlg.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/converter/app/chain_checks.h"
#include "tests/support/edition2000/unit2000.h"

namespace {

constexpr UINT IDC_EDITION_2000 = 1001, IDC_LOCATION = 1008;
constexpr int kScouts = 6, kAdults = 3;

class Chain2000Test : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    ConversionSteps() = saved_;  // the three real steps
  }

  // The active set in the data folder, the archives in folders of their own;
  // change, where given, changes the active set.
  void WriteSets(const std::function<void(CFixture2000&)>& change = nullptr) {
    const UNIT_SIZE_2000 size{kScouts, kAdults, 2, 2, 4};
    auto write = [&](const CString& folder, const std::string& tag, int status) {
      CFixture2000 fixture;
      CUnitBuilder2000 unit(fixture, tag);
      unit.Build(size);
      if (status == 1 && change) change(fixture);
      ASSERT_TRUE(fixture.WriteSet(folder.GetString(), status));
      unit.WritePalms(folder.GetString(), status);
    };
    write(source_, "", 1);
    for (int n = 1; n <= 2; ++n) {
      const CString folder = JoinPath(source_, ("Archive " + std::to_string(n)).c_str());
      CreateFolder(folder);
      write(folder, "A" + std::to_string(n), 2);
    }
  }

  void Run() {
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Click(IDC_EDITION_2000);
      user.Type(IDC_LOCATION, source_);
      user.Click(IDOK);
    });
    ExpectDialog(130, [&](CHeadlessUser& user) {
      for (int n = 1; n <= 2; ++n) {
        user.Type(IDC_LOCATION, JoinPath(source_, ("Archive " + std::to_string(n)).c_str()));
        user.Click(IDOK);
      }
    });
    QueueMessageBoxAnswer(IDOK);   // active data converted
    QueueMessageBoxAnswer(IDOK);   // archive 1 converted
    QueueMessageBoxAnswer(IDYES);  // another archive
    QueueMessageBoxAnswer(IDOK);   // archive 2 converted
    QueueMessageBoxAnswer(IDNO);   // no further archive
    QueueMessageBoxAnswer(IDOK);   // the outcome
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }

  void ExpectOpens(int set, const CString& folder, const std::string& tag) {
    SCOPED_TRACE(folder.GetString());
    ASSERT_NO_FATAL_FAILURE(OpenConverted(set, folder));
    ExpectMemberOrders();
    EXPECT_EQ(ScoutIndex.Count, kScouts);
    EXPECT_EQ(AdultIndex.Count, kAdults);

    // Every scout under his own name, in a family of his own that is in use.
    std::vector<SCOUT_DATA> scouts;
    ASSERT_NO_FATAL_FAILURE(ReadListedScouts(folder, set, scouts));
    std::set<std::string> names, expected{"Able" + tag};
    for (int r = 1; r < kScouts; ++r) expected.insert("Scout" + tag + std::to_string(1000 + r).substr(1));
    std::set<int> families;
    for (const SCOUT_DATA& scout : scouts) {
      names.insert(FieldText(scout.Name.Last).GetString());
      EXPECT_STREQ(scout.Name.First, "Alan");
      ASSERT_GE(scout.FamilyRecord, 0);
      ExpectFamilyOf(scout.FamilyRecord);
      families.insert(scout.FamilyRecord);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(static_cast<int>(families.size()), kScouts);
    FamiliesInUse();  // the links of every family in use
    for (int f : families) {
      ASSERT_TRUE(ParentData.Read(f));
      EXPECT_TRUE(FieldText(ParentData.Parent[0].Name.Last).Find(("Parent" + tag).c_str()) == 0);
    }
    // The unit's own position and the Bugler service split at the Life date
    // (the Eagle's, 28 December 2003) came through the chain.
    bool webmaster = false, creditedPart = false, laterPart = false;
    for (int p = 1; p <= ScoutIndex.Count; ++p) {
      ASSERT_TRUE(ScoutData.Read(ScoutIndex.Order[p]));
      const std::string last = FieldText(ScoutData.Name.Last).GetString();
      if (last == "Scout" + tag + "002") webmaster = FieldText(ScoutData.PositionTitle[0]) == "Webmaster";
      if (last != "Able" + tag) continue;
      for (int k = 0; k < SCOUT_HISTORY; ++k) {
        if (FieldText(ScoutData.HistoryTitle[k]) != "Bugler") continue;
        const CString from = FieldText(ScoutData.HistoryFrom[k]), to = FieldText(ScoutData.HistoryTo[k]);
        creditedPart = creditedPart || (from == "20000101" && to == "20031228" && ScoutData.HistoryCredit[k] != 0);
        laterPart = laterPart || (from == "20031229" && to == "20031231" && ScoutData.HistoryCredit[k] == 0);
      }
    }
    EXPECT_TRUE(webmaster);
    EXPECT_TRUE(creditedPart);
    EXPECT_TRUE(laterPart);
    ExpectNoHoles(folder, set);
  }
};

TEST_F(Chain2000Test, ConvertedSetsOpenInQuorvane) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  const auto before = Snapshot(oldProgram_);
  Run();
  EXPECT_EQ(Boxes(), ConvertedBoxes(2));
  EXPECT_EQ(Status(), "0");
  EXPECT_EQ(Snapshot(oldProgram_), before);

  ExpectOpens(1, NewDataFolder, "");
  // The Eagle of each set is on the honor roll, in name order.
  ASSERT_NO_FATAL_FAILURE(ReadSortedHonorRoll());
  ASSERT_EQ(EagleHonorRoll.Count, 3);
  EXPECT_STREQ(EagleHonorRoll.LastName[0], "Able");
  EXPECT_STREQ(EagleHonorRoll.LastName[1], "AbleA1");
  EXPECT_STREQ(EagleHonorRoll.LastName[2], "AbleA2");
  ExpectOpens(2, ArchiveFolder(1), "A1");
  ExpectOpens(2, ArchiveFolder(2), "A2");

}

// Pictures kept with a 2000 set (beside the data, in its "Photo" folders in
// any spelling) belong to no member of that edition: each is named in the
// closing box, none passes under the success box.
TEST_F(Chain2000Test, PicturesKeptWithTheSetAreNamed) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  for (const char* folder : {"Photo", "PHOTO"}) CreateFolder(JoinPath(source_, folder));
  for (const char* picture : {"Scout000.jpg", "Photo/ADULT001.GIF", "PHOTO/scout002.bmp"})
    ASSERT_TRUE(WriteBytes(JoinPath(source_, picture), "a picture"));
  Run();
  EXPECT_EQ(Status(), "0");
  ASSERT_FALSE(MessageBoxPairs().empty());
  const std::string closing = MessageBoxPairs().back().first;
  for (const char* picture : {"\n\nScout000.jpg\n", "\n\nPhoto/ADULT001.GIF\n", "\n\nPHOTO/scout002.bmp\n"})
    EXPECT_NE(closing.find(std::string(picture) + "The members of the 2000 edition have no pictures"), std::string::npos)
        << closing;
}

// A scout and an adult listed without a name (an earlier import left them
// so): both converted in their own records with what those hold, and the
// next start names them once instead of refusing the set.
TEST_F(Chain2000Test, AScoutAndAnAdultWithoutANameAreKept) {
  CKeepDerivedKeys fewerDerivations;
  constexpr int kScout = 3, kAdult = 1;
  WriteSets([](CFixture2000& f) {
    for (const char* field : {"Last", "Nickname"}) {
      f.SetText("SPERW", kScout, field, "");
      f.SetText("LPERW", kAdult, field, "");
    }
    f.SetText("SDATAW", kScout, "First", "");
    f.SetText("ADATAW", kAdult, "First", "");
    f.SetText("ADATAW", kAdult, "BirthDate", "19700203");
  });
  Run();
  EXPECT_EQ(Boxes(), ConvertedBoxes(2));
  EXPECT_EQ(Status(), "0");

  ASSERT_NO_FATAL_FAILURE(ExpectOpensTellingUnnamed(1, NewDataFolder, kScout, kAdult));
  EXPECT_EQ(ScoutIndex.Count, kScouts);
  EXPECT_EQ(AdultIndex.Count, kAdults);
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_EQ(FieldText(ScoutData.Name.Last), "");
  EXPECT_EQ(FieldText(ScoutData.BirthDate), CUnitBuilder2000::Date(1991, 4, 4));
  ASSERT_GE(ScoutData.FamilyRecord, 0);
  ASSERT_TRUE(ParentData.Read(ScoutData.FamilyRecord));
  EXPECT_EQ(FieldText(ParentData.Parent[0].Name.Last), "Parent003");
  ASSERT_TRUE(Advancement.Read(kScout));
  // His advancement came with him: rank dates and the badges of his record.
  EXPECT_TRUE(std::any_of(std::begin(Advancement.RequirementDate), std::end(Advancement.RequirementDate),
                          [](const auto& date) { return date[0] != 0; }));
  EXPECT_TRUE(std::any_of(std::begin(Advancement.BadgeDate), std::end(Advancement.BadgeDate),
                          [](const auto& date) { return FieldText(date) == "20000104"; }));
  ASSERT_TRUE(AdultData.Read(kAdult));
  EXPECT_EQ(FieldText(AdultData.Name.First), "");
  EXPECT_EQ(FieldText(AdultData.BirthDate), "19700203");
  EXPECT_EQ(FieldText(AdultData.PositionDate[0]), "20000101");
  ExpectNoHoles(NewDataFolder, 1);
  // The archives, named throughout, open as before.
  ExpectOpens(2, ArchiveFolder(1), "A1");
  // Neither start nor exit takes them for free places: each start tells of them.
  StartAndExit(3, 1, NewDataFolder, [] {
    EXPECT_EQ(ScoutIndex.Count, kScouts);
    EXPECT_EQ(AdultIndex.Count, kAdults);
  }, kToldUnnamed);
}

}  // namespace
