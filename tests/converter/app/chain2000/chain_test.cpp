// The whole 2000 chain as the user runs it: a 2000 unit with two archives,
// each in a data folder, converted from the main dialog through the Kestrane
// and 2005 editions into a new data folder, which Quorvane's record model
// then opens without a message. The result keeps the invariants of every
// data set, and the 2000 source is left byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "converter/app/convert_dlg.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/dataset_encryption.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/parent_data.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/edition2000/unit2000.h"

namespace {

constexpr UINT IDC_EDITION_2000 = 1001, IDC_LOCATION = 1008;
constexpr int kScouts = 6, kAdults = 3;

template <class Table>
void ExpectSlotsOnce(const Table& table, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_TRUE(table.OrderIsSound());
  const std::set<int> slots(table.Order + 1, table.Order + Table::Capacity + 1);
  EXPECT_EQ(static_cast<int>(slots.size()), Table::Capacity);
  EXPECT_EQ(*slots.begin(), 0);
  EXPECT_EQ(*slots.rbegin(), Table::Capacity - 1);
}

class Chain2000Test : public ConversionTest {
 protected:
  void SetUp() override {
    ConversionTest::SetUp();
    ConversionSteps() = saved_;  // the three real steps
  }

  // The active set in the data folder, the archives in folders of their own.
  void WriteSets() {
    const UNIT_SIZE_2000 size{kScouts, kAdults, 2, 2, 4};
    auto write = [&](const CString& folder, const std::string& tag, int status) {
      CFixture2000 fixture;
      CUnitBuilder2000 unit(fixture, tag);
      unit.Build(size);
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
    FileSet = set;
    std::snprintf(FileDir[set], sizeof FileDir[set], "%s", folder.GetString());
    DataFilesDamaged = false;
    RecordedMessageBoxes().clear();
    ASSERT_TRUE(LoadRecordKey());
    EXPECT_TRUE(CheckDataFiles());
    ReadOpenSet();
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(Boxes(), Strings{});

    ExpectSlotsOnce(ScoutIndex, "scouts");
    ExpectSlotsOnce(AdultIndex, "adults");
    ExpectSlotsOnce(POCIndex, "contacts");
    ExpectSlotsOnce(MBCIndex, "counselors");
    EXPECT_EQ(ScoutIndex.Count, kScouts);
    EXPECT_EQ(AdultIndex.Count, kAdults);

    // Every scout under his own name, in a family of his own that is in use.
    const CString key = BuiltinSetting("RecordKey");
    const std::string scouts = ReadBytes(JoinPath(folder, CString("ScoutData") + FileExt[set]));
    std::set<std::string> names, expected{"Able" + tag};
    for (int r = 1; r < kScouts; ++r) expected.insert("Scout" + tag + std::to_string(1000 + r).substr(1));
    std::set<int> families;
    for (int p = 1; p <= ScoutIndex.Count; ++p) {
      const int slot = ScoutIndex.Order[p];
      ASSERT_LE((slot + 1) * sizeof(SCOUT_DATA), scouts.size());
      std::string record = scouts.substr(slot * sizeof(SCOUT_DATA), sizeof(SCOUT_DATA));
      ShiftRecordBytes(record.data(), static_cast<int>(record.size()), slot, key, -1);
      const auto* scout = reinterpret_cast<const SCOUT_DATA*>(record.data());
      names.insert(FieldText(scout->Name.Last).GetString());
      EXPECT_STREQ(scout->Name.First, "Alan");
      ASSERT_GE(scout->FamilyRecord, 0);
      ASSERT_LT(scout->FamilyRecord, FAMILY_RECORDS);
      EXPECT_EQ(ParentIndex.InUse[scout->FamilyRecord], 1);
      families.insert(scout->FamilyRecord);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(static_cast<int>(families.size()), kScouts);
    for (int f : families) {
      ASSERT_TRUE(ParentData.Read(f));
      for (const FAMILY_PERSON* person : {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate}) {
        EXPECT_TRUE(person->AdultLink == -1 || (person->AdultLink >= 0 && person->AdultLink < ADULT_SLOTS));
        EXPECT_TRUE(person->POCLink == -1 || (person->POCLink >= 0 && person->POCLink < POC_SLOTS));
        EXPECT_TRUE(person->MBCLink == -1 || (person->MBCLink >= 0 && person->MBCLink < MBC_SLOTS));
      }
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
    // No holes: each member file reaches its highest listed record.
    auto records = [&](const char* file, size_t bytes) {
      const std::string data = ReadBytes(JoinPath(folder, CString(file) + FileExt[set]));
      EXPECT_EQ(data.size() % bytes, 0u) << file;
      return static_cast<int>(data.size() / bytes);
    };
    EXPECT_GE(records("ScoutData", sizeof(SCOUT_DATA)), kScouts);
    EXPECT_GE(records("Advancement", sizeof(ADVANCEMENT)), kScouts);
    EXPECT_GE(records("AdultData", sizeof(ADULT_DATA)), kAdults);
  }
};

TEST_F(Chain2000Test, ConvertedSetsOpenInQuorvane) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  const auto before = Snapshot(oldProgram_);
  Run();
  EXPECT_EQ(Boxes(), (Strings{"Info: Active data conversion complete", "Info: Archive data conversion complete",
                              "Convert Additional Archive: Do you have another archive that you would like to convert?",
                              "Info: Archive data conversion complete",
                              "Convert Additional Archive: Do you have another archive that you would like to convert?",
                              "Info: Conversion of data from your previous version to the new Quorvane formats "
                              "appears to have been successful."}));
  EXPECT_EQ(Status(), "0");
  EXPECT_EQ(Snapshot(oldProgram_), before);

  ExpectOpens(1, NewDataFolder, "");
  // The Eagle of each set is on the honor roll, in name order.
  FileSet = 1;
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", NewDataFolder.GetString());
  ASSERT_TRUE(EagleHonorRoll.Read());
  ASSERT_EQ(EagleHonorRoll.Count, 3);
  EXPECT_STREQ(EagleHonorRoll.LastName[0], "Able");
  EXPECT_STREQ(EagleHonorRoll.LastName[1], "AbleA1");
  EXPECT_STREQ(EagleHonorRoll.LastName[2], "AbleA2");
  ExpectOpens(2, ArchiveFolder(1), "A1");
  ExpectOpens(2, ArchiveFolder(2), "A2");

}

}  // namespace
