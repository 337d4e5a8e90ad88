// Shared by the chain tests: a converted set opened as Quorvane opens it, and
// the invariants every converted data set keeps whatever edition it came from.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/dataset_encryption.h"
#include "program/records/adult_data.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/mbc_data.h"
#include "program/records/poc_data.h"
#include "program/records/index_rebuild.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/next_start.h"

class ChainTest : public ConversionTest {
 protected:
  // The boxes of a run that converts the active data and `archives` archives.
  static Strings ConvertedBoxes(int archives) {
    Strings boxes = {"Info: Active data conversion complete"};
    for (int n = 1; n <= archives; ++n) {
      boxes.push_back("Info: Archive data conversion complete");
      boxes.push_back("Convert Additional Archive: Do you have another archive that you would like to convert?");
    }
    boxes.push_back(
        "Info: Conversion of data from your previous version to the new Quorvane formats appears to have been "
        "successful.");
    return boxes;
  }

  // Opens a converted set as Quorvane does: it must open with no message but
  // the boxes told ("caption: first line").
  static void OpenConverted(int set, const CString& folder, const Strings& told = {}) {
    FileSet = set;
    std::snprintf(FileDir[set], sizeof FileDir[set], "%s", folder.GetString());
    DataFilesDamaged = false;
    RecordedMessageBoxes().clear();
    ASSERT_TRUE(LoadRecordKey());
    EXPECT_EQ(NextStartDamage(), CString());
    EXPECT_TRUE(CheckDataFiles());
    ReadOpenSet();
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(Boxes(), told);
  }

  // Quorvane's starts on a converted set, each as the program runs one: the
  // start's check and reads (OpenConverted), the member indexes rebuilt and
  // refreshed from the records as the start's passes do, what opened looked
  // at (opened), then the exit's save. Each start tells only the boxes told;
  // the next start's check must then find nothing either.
  static void StartAndExit(int starts, int set, const CString& folder, const std::function<void()>& opened,
                           const Strings& told = {}) {
    for (int start = 1; start <= starts; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      ClearMessageBoxes();
      for (size_t box = 0; box < told.size(); ++box) QueueMessageBoxAnswer(IDOK);
      ASSERT_NO_FATAL_FAILURE(OpenConverted(set, folder, told));
      RebuildScoutIndex(false, nullptr);
      RebuildAdultIndex(nullptr);
      RefreshMBCIndex(nullptr, DerivedWrite::OnlyIfChanged);
      RefreshPOCIndex(nullptr, DerivedWrite::OnlyIfChanged);
      opened();
      SaveAllDataFiles();
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_EQ(NextStartDamage(folder, set), CString());
    }
  }

  // The listed members of an index by their names ("Last First"), in its order.
  template <class Index>
  static std::string ListedNames(const Index& index) {
    std::string names;
    for (int p = 1; p <= index.Count; ++p) {
      const int slot = index.Order[p];
      names += (p > 1 ? ", " : "") + std::string(FieldText(index.LastName[slot]).GetString()) + " " +
               FieldText(index.FirstName[slot]).GetString();
    }
    return names;
  }
  static std::string RecordName(const FULL_NAME& name) {
    return std::string(FieldText(name.Last).GetString()) + " " + FieldText(name.First).GetString();
  }
  // Every listed member's record holds the names his index lists him by.
  template <class Index>
  static void ExpectRecordsNamedAsListed(const Index& index, const std::function<std::string(int slot)>& recorded) {
    for (int p = 1; p <= index.Count; ++p) {
      const int slot = index.Order[p];
      EXPECT_EQ(recorded(slot), std::string(FieldText(index.LastName[slot]).GetString()) + " " +
                                    FieldText(index.FirstName[slot]).GetString())
          << "record " << slot;
    }
  }
  // The four indexes list these members (as ListedNames gives them), each
  // named in his record as in his index.
  static void ExpectNamedMembers(const std::string& scouts, const std::string& adults, const std::string& counselors,
                                 const std::string& contacts) {
    EXPECT_EQ(ListedNames(ScoutIndex), scouts);
    EXPECT_EQ(ListedNames(AdultIndex), adults);
    EXPECT_EQ(ListedNames(MBCIndex), counselors);
    EXPECT_EQ(ListedNames(POCIndex), contacts);
    ExpectRecordsNamedAsListed(ScoutIndex, [](int s) { return ScoutData.Read(s) ? RecordName(ScoutData.Name) : ""; });
    ExpectRecordsNamedAsListed(
        AdultIndex, [](int s) { return AdultData.Read(s, CString(), false) ? RecordName(AdultData.Name) : ""; });
    ExpectRecordsNamedAsListed(
        MBCIndex, [](int s) { return MBCData.Read(s, CString(), false) ? RecordName(MBCData.Name) : ""; });
    ExpectRecordsNamedAsListed(POCIndex, [](int s) { return POCData.Read(s) ? RecordName(POCData.Name) : ""; });
  }

  // The box a start shows for a set holding members without a name.
  static inline const Strings kToldUnnamed = {"Member Without a Name: These members are listed without a name:"};

  // What the start tells of a set holding one scout and one adult without a
  // name, opened as set from folder.
  static void ExpectOpensTellingUnnamed(int set, const CString& folder, int scout, int adult) {
    ASSERT_NO_FATAL_FAILURE(OpenConverted(set, folder, kToldUnnamed));
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    const std::string listed = "\n    a scout (record " + std::to_string(scout) + ")\n    an adult (record " +
                               std::to_string(adult) + ")\n\n";
    EXPECT_NE(MessageBoxPairs()[0].first.find(listed), std::string::npos) << MessageBoxPairs()[0].first;
    ExpectMemberOrders();
    EXPECT_TRUE(std::count(ScoutIndex.Order + 1, ScoutIndex.Order + 1 + ScoutIndex.Count, scout));
    EXPECT_TRUE(std::count(AdultIndex.Order + 1, AdultIndex.Order + 1 + AdultIndex.Count, adult));
  }

  // Every order a permutation of the slots: the listed ones first, the free
  // ones behind the count.
  template <class Table>
  static void ExpectPermutation(const Table& table, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(table.OrderIsSound());
    const std::set<int> slots(table.Order + 1, table.Order + Table::Capacity + 1);
    EXPECT_EQ(static_cast<int>(slots.size()), Table::Capacity);
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), Table::Capacity - 1);
  }
  static void ExpectMemberOrders() {
    ExpectPermutation(ScoutIndex, "scouts");
    ExpectPermutation(AdultIndex, "adults");
    ExpectPermutation(POCIndex, "contacts");
    ExpectPermutation(MBCIndex, "counselors");
  }

  // The listed scouts of the open set read from the file itself and
  // decrypted with the record key, in list order.
  static void ReadListedScouts(const CString& folder, int set, std::vector<SCOUT_DATA>& listed) {
    const CString key = BuiltinSetting("RecordKey");
    const std::string scouts = ReadBytes(JoinPath(folder, CString("ScoutData") + FileExt[set]));
    ASSERT_EQ(scouts.size() % sizeof(SCOUT_DATA), 0u);
    listed.clear();
    for (int p = 1; p <= ScoutIndex.Count; ++p) {
      const int slot = ScoutIndex.Order[p];
      ASSERT_LE((slot + 1) * sizeof(SCOUT_DATA), scouts.size());
      std::string record = scouts.substr(slot * sizeof(SCOUT_DATA), sizeof(SCOUT_DATA));
      ShiftRecordBytes(record.data(), static_cast<int>(record.size()), slot, key, -1);
      listed.push_back(*reinterpret_cast<const SCOUT_DATA*>(record.data()));
    }
  }

  // A scout's family lies in range or is -1, and one he names is in use.
  static void ExpectFamilyOf(int familyRecord) {
    EXPECT_GE(familyRecord, -1);
    EXPECT_LT(familyRecord, FAMILY_RECORDS);
    if (familyRecord >= 0 && familyRecord < FAMILY_RECORDS) EXPECT_EQ(ParentIndex.InUse[familyRecord], 1);
  }

  // Every link of a family's people lies in range or is -1.
  static void ExpectFamilyLinks(int family) {
    SCOPED_TRACE(family);
    ASSERT_TRUE(ParentData.Read(family));
    for (const FAMILY_PERSON* person : {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate}) {
      EXPECT_TRUE(person->AdultLink == -1 || (person->AdultLink >= 0 && person->AdultLink < ADULT_SLOTS));
      EXPECT_TRUE(person->POCLink == -1 || (person->POCLink >= 0 && person->POCLink < POC_SLOTS));
      EXPECT_TRUE(person->MBCLink == -1 || (person->MBCLink >= 0 && person->MBCLink < MBC_SLOTS));
    }
  }
  // The families in use, each with its links checked.
  static std::vector<int> FamiliesInUse() {
    std::vector<int> families;
    for (int f = 0; f < FAMILY_RECORDS; ++f) {
      if (!ParentIndex.InUse[f]) continue;
      families.push_back(f);
      ExpectFamilyLinks(f);
    }
    return families;
  }

  // No holes: each member file reaches its highest listed record, the family
  // file its last family in use.
  static void ExpectNoHoles(const CString& folder, int set) {
    auto highest = [](const auto& index) {
      int most = -1;
      for (int p = 1; p <= index.Count; ++p) most = std::max(most, static_cast<int>(index.Order[p]));
      return most;
    };
    auto records = [&](const char* file, size_t bytes) {
      const std::string data = ReadBytes(JoinPath(folder, CString(file) + FileExt[set]));
      EXPECT_EQ(data.size() % bytes, 0u) << file;
      return static_cast<int>(data.size() / bytes);
    };
    EXPECT_GE(records("ScoutData", sizeof(SCOUT_DATA)), highest(ScoutIndex) + 1);
    EXPECT_GE(records("Advancement", sizeof(ADVANCEMENT)), highest(ScoutIndex) + 1);
    EXPECT_GE(records("AdultData", sizeof(ADULT_DATA)), highest(AdultIndex) + 1);
    int lastFamily = -1;
    for (int f = 0; f < FAMILY_RECORDS; ++f)
      if (ParentIndex.InUse[f]) lastFamily = f;
    EXPECT_GE(records("ParentData", sizeof(PARENT_DATA)), lastFamily + 1);
  }

  // The honor roll of the new data folder, in name order.
  void ReadSortedHonorRoll() {
    FileSet = 1;
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", NewDataFolder.GetString());
    ASSERT_TRUE(EagleHonorRoll.Read());
    for (int i = 0; i + 1 < EagleHonorRoll.Count; ++i)
      EXPECT_LE(CompareNoCase1252(EagleHonorRoll.LastName[i], EagleHonorRoll.LastName[i + 1]), 0) << i;
  }
};
