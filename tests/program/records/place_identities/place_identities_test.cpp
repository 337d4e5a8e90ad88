// The identities of the places the handheld carries and of the set itself:
// given as a place is taken, kept while it stays (edits, renames, re-sorts,
// refreshes), gone with it and never given again; in the bytes the layouts
// left zero, so every copy of the files carries them. An earlier set gets
// them at its first start that may write it; a killed save leaves them
// whole and never gives one to two places.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "program/records/activity.h"
#include "program/records/index_rebuild.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/place_identities.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/records/killed_saves.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Where each table keeps the identities of its places, by record number.
constexpr size_t kScoutIdentities = 25012, kFamilyIdentities = 26012, kAdultIdentities = 33512,
                 kCounselorIdentities = 22012, kActivityIdentities = 472012, kSetIdentity = 1062;

uint32_t WordAt(const std::string& bytes, size_t offset) {
  uint32_t value = 0;
  if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

class PlaceIdentities : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    ScoutIndex.Reset();
    ParentIndex.Reset();
    AdultIndex.Reset();
    MBCIndex.Reset();
    Activity.Reset();
    UnitInfo.Reset();
    Preferences.SembrixActive = 0;
    SembrixDownloaded = false;
  }
  void TearDown() override {
    Preferences.SembrixActive = 0;
    RecordFileTest::TearDown();
  }

  std::string File(const char* name) { return ReadBytes(Path(active, name)); }
};

// One kind of place: how one is taken, edited under another name, freed,
// and the file and offset of its table's identities.
struct KIND {
  const char* name;
  IDENTIFIED_PLACE kind;
  const char* file;
  size_t identities;
  std::function<int(const char* name)> take;  // the record number taken
  std::function<void(int record, const char* name)> edit;
  std::function<void(int record)> free;
  std::function<bool()> write;
};

template <class Index>
int Slot(const Index& index, int position) {
  return position > 0 ? static_cast<int>(index.Order[position]) : -1;
}

int AddActivity(const char* date) {
  const int position = Activity.Add(date, "", "Camping");
  const int slot = Slot(Activity, position);
  if (slot >= 0) {
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Type[slot], "Camping");
  }
  return slot;
}

// Scouts and adults: the same adding, editing and removing.
template <class Index>
KIND Person(const char* name, IDENTIFIED_PLACE kind, const char* file, size_t identities, Index& index) {
  const auto add = [&index](const char* last) { return Slot(index, index.Add(last, "Pat", "", "", false, -1)); };
  return {name,
          kind,
          file,
          identities,
          add,
          [&index, add](int slot, const char* last) {
            index.Remove(index.GetIndex(slot), false);
            add(last);
          },
          [&index](int slot) { index.Remove(index.GetIndex(slot), true); },
          [&index] { return index.Write(); }};
}

const std::vector<KIND>& Kinds() {
  static const std::vector<KIND> kinds = {
      Person("scouts", IDENTIFIED_PLACE::Scout, "ScoutIndex.qv4", kScoutIdentities, ScoutIndex),
      {"families", IDENTIFIED_PLACE::Family, "ScoutIndex.qv4", kFamilyIdentities,
       [](const char*) { return ParentIndex.Add(); }, [](int, const char*) {},
       [](int record) { ParentIndex.Remove(record); },
       [] { return ParentIndex.Write() && ScoutIndex.Write(); }},
      Person("adults", IDENTIFIED_PLACE::Adult, "AdultIndex.qv4", kAdultIdentities, AdultIndex),
      {"counselors", IDENTIFIED_PLACE::Counselor, "MBCIndex.qv4", kCounselorIdentities,
       [](const char* name) { return Slot(MBCIndex, MBCIndex.Add(name, "Kim", false, -1)); },
       [](int slot, const char* name) {
         MBCIndex.Remove(MBCIndex.GetIndex(slot), false);
         MBCIndex.Add(name, "Kim", false, -1);
       },
       [](int slot) { MBCIndex.Remove(MBCIndex.GetIndex(slot), true); }, [] { return MBCIndex.Write(); }},
      {"activities", IDENTIFIED_PLACE::Activity, "Activity.qv4", kActivityIdentities,
       [](const char* name) { return AddActivity(name[0] == 'M' ? "20240301" : "20240101"); },
       [](int slot, const char*) {
         Activity.Remove(Activity.GetIndex(slot), false);
         AddActivity("20241231");
       },
       [](int slot) { Activity.Remove(Activity.GetIndex(slot), true); }, [] { return Activity.Write(); }},
  };
  return kinds;
}

TEST_F(PlaceIdentities, GivenAsAPlaceIsTakenKeptThroughEditsGoneWithItAndNeverGivenAgain) {
  for (const KIND& k : Kinds()) {
    SCOPED_TRACE(k.name);
    const int miller = k.take("Miller"), adams = k.take("Adams");
    ASSERT_GE(miller, 0);
    ASSERT_GE(adams, 0);
    ASSERT_TRUE(k.write());
    const uint32_t first = PlaceIdentity(k.kind, miller), second = PlaceIdentity(k.kind, adams);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(WordAt(File(k.file), k.identities + 4 * static_cast<size_t>(miller)), first);
    EXPECT_EQ(PlaceIdentity(k.kind, miller + 2), 0u) << "a place never taken";

    // Renamed: another position in the order, the same record and identity.
    k.edit(miller, "Zimmer");
    ASSERT_TRUE(k.write());
    EXPECT_EQ(PlaceIdentity(k.kind, miller), first);
    EXPECT_EQ(PlaceIdentity(k.kind, adams), second);

    k.free(miller);
    EXPECT_EQ(PlaceIdentity(k.kind, miller), 0u);
    ASSERT_TRUE(k.write());
    EXPECT_EQ(WordAt(File(k.file), k.identities + 4 * static_cast<size_t>(miller)), 0u);

    // The newcomer takes the freed record, never its identity.
    EXPECT_EQ(k.take("Newman"), miller);
    ASSERT_TRUE(k.write());
    const uint32_t newcomer = PlaceIdentity(k.kind, miller);
    EXPECT_NE(newcomer, 0u);
    EXPECT_NE(newcomer, first);
    EXPECT_NE(newcomer, second);
    EXPECT_EQ(PlaceIdentity(k.kind, adams), second);
  }
}

// A pass that refreshes an index from the members' records writes it again:
// the identities stay with the records, whatever order the names take.
TEST_F(PlaceIdentities, ARefreshOfAnIndexFromTheRecordsKeepsThem) {
  const int a = Slot(MBCIndex, MBCIndex.Add("Baker", "Al", false, -1));
  const int b = Slot(MBCIndex, MBCIndex.Add("Adams", "Bo", false, -1));
  ASSERT_TRUE(MBCIndex.Write());
  const uint32_t first = PlaceIdentity(IDENTIFIED_PLACE::Counselor, a),
                 second = PlaceIdentity(IDENTIFIED_PLACE::Counselor, b);
  // The records as another program left them, one renamed.
  ASSERT_TRUE(MBCData.Create());
  for (const auto& [slot, last] : {std::pair{b, "Adams"}, std::pair{a, "Zimmer"}}) {
    MBCData.Reset();
    CopyText(MBCData.Name.Last, last);
    CopyText(MBCData.Name.First, "Al");
    ASSERT_TRUE(MBCData.Write(slot));
  }
  RefreshMBCIndex(nullptr);
  EXPECT_STREQ(MBCIndex.LastName[a], "Zimmer");
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Counselor, a), first);
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Counselor, b), second);
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Counselor, a), first);
}

// The two index files of families are written apart by some commands: a
// record freed in the one whose identity the other still holds gives the
// newcomer a new one, and a free record reads as carrying none meanwhile.
TEST_F(PlaceIdentities, AFamilyRecordFreedWhoseIdentityStoodGivesTheNewcomerANewOne) {
  const int family = ParentIndex.Add();
  ASSERT_TRUE(ScoutIndex.Write());
  const uint32_t before = PlaceIdentity(IDENTIFIED_PLACE::Family, family);
  ASSERT_NE(before, 0u);
  ParentIndex.InUse[family] = 0;  // as the family index's file held it after a kill
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Family, family), 0u);
  EXPECT_EQ(ScoutIndex.Identities.Family[family], before);
  EXPECT_EQ(ParentIndex.Add(), family);
  ASSERT_TRUE(ScoutIndex.Write());
  EXPECT_NE(PlaceIdentity(IDENTIFIED_PLACE::Family, family), 0u);
  EXPECT_NE(PlaceIdentity(IDENTIFIED_PLACE::Family, family), before);
}

// Bytes from outside that give two places one identity: the later place
// gets a new one as the table is written, the first keeps its own.
TEST_F(PlaceIdentities, OneHeldTwiceIsGivenAnewToTheLaterPlace) {
  const int first = Slot(AdultIndex, AdultIndex.Add("Adams", "Al", "", "", false, -1));
  const int later = Slot(AdultIndex, AdultIndex.Add("Baker", "Bo", "", "", false, -1));
  AdultIndex.Identities.Place[first] = AdultIndex.Identities.Place[later] = 7;
  ASSERT_TRUE(AdultIndex.Write());
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Adult, first), 7u);
  EXPECT_NE(PlaceIdentity(IDENTIFIED_PLACE::Adult, later), 7u);
  EXPECT_NE(PlaceIdentity(IDENTIFIED_PLACE::Adult, later), 0u);
}

// Only the active set's places are asked for: an archive open has none.
TEST_F(PlaceIdentities, AnotherSetOpenAnswersNone) {
  const int slot = Slot(ScoutIndex, ScoutIndex.Add("Miller", "Pat", "", "", false, -1));
  ASSERT_TRUE(ScoutIndex.Write());
  ASSERT_TRUE(UnitInfo.Create());
  ASSERT_NE(PlaceIdentity(IDENTIFIED_PLACE::Scout, slot), 0u);
  FileSet = 2;
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Scout, slot), 0u);
  EXPECT_EQ(SetIdentity(), "");
}

TEST_F(PlaceIdentities, TheSetsOwnIsGivenOnceKeptInItsFilesAndNewWithNewFiles) {
  EXPECT_EQ(SetIdentity(), "") << "a unit record never written";
  ASSERT_TRUE(UnitInfo.Create());
  const CString identity = SetIdentity();
  EXPECT_EQ(identity.GetLength(), 32);
  EXPECT_NE(File("UnitInfo.qv4").substr(kSetIdentity, 16), std::string(16, '\0'));
  CopyText(UnitInfo.UnitNumber, "42");
  ASSERT_TRUE(UnitInfo.Write());
  UnitInfo.Reset();
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_EQ(SetIdentity(), identity);
  // New data files: another set.
  ASSERT_TRUE(UnitInfo.Create());
  EXPECT_NE(SetIdentity(), identity);
  EXPECT_EQ(SetIdentity().GetLength(), 32);
}

// A byte copy of the folder (a copy by hand, a shared folder, the online
// copy) is the same set with the same places.
TEST_F(PlaceIdentities, ACopyOfTheFolderCarriesThemAll) {
  const int scout = Slot(ScoutIndex, ScoutIndex.Add("Miller", "Pat", "", "", false, -1));
  const int family = ParentIndex.Add();
  const int activity = AddActivity("20240101");
  ASSERT_TRUE(ScoutIndex.Write() && ParentIndex.Write() && Activity.Write() && UnitInfo.Create());
  const uint32_t scoutId = PlaceIdentity(IDENTIFIED_PLACE::Scout, scout),
                 familyId = PlaceIdentity(IDENTIFIED_PLACE::Family, family),
                 activityId = PlaceIdentity(IDENTIFIED_PLACE::Activity, activity);
  const CString set = SetIdentity();
  const CString copy = MakeTempFolder("identities-copy");
  for (const auto& entry : std::filesystem::directory_iterator(active.GetString()))
    std::filesystem::copy_file(entry.path(), std::filesystem::path(copy.GetString()) / entry.path().filename());
  std::strcpy(FileDir[1], copy);
  ScoutIndex.Reset();
  ParentIndex.Reset();
  Activity.Reset();
  UnitInfo.Reset();
  ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read() && Activity.Read() && UnitInfo.Read());
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Scout, scout), scoutId);
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Family, family), familyId);
  EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Activity, activity), activityId);
  EXPECT_EQ(SetIdentity(), set);
}

// A set written before identities, built from the layouts: two scouts (slots
// 1 and 0, in name order), one family, an adult at slot 3, a counselor, an
// activity at slot 5, all their identity bytes zero.
class EarlierSet : public PlaceIdentities {
 protected:
  void SetUp() override {
    PlaceIdentities::SetUp();
    RecordImage scouts(35012);
    scouts.Int(0, 1).Int(4, 2).Int(8 + 4, 1).Int(8 + 8, 0);
    for (int p = 3; p <= 250; ++p) scouts.Int(8 + 4 * static_cast<size_t>(p), p - 1);
    scouts.Text(12012 + 20 * 1, "Adams").Text(17012 + 16 * 1, "Al").Text(12012, "Baker").Text(17012, "Bo");
    WritePlain("ScoutIndex.qv4", scouts, 0);
    RecordImage families(1000);
    families.Int(0, 1);
    WritePlain("ParentIndex.qv4", families, 0);
    RecordImage adults(42512);
    ListOnly(adults, 4, 8, 500, 3);
    adults.Text(12012 + 20 * 3, "Carter").Text(22012 + 16 * 3, "Cy");
    WritePlain("AdultIndex.qv4", adults, 0);
    RecordImage counselors(32012);
    ListOnly(counselors, 4, 8, 500, 0);
    counselors.Text(4012, "Dean").Text(14012, "Di");
    WritePlain("MBCIndex.qv4", counselors, 0);
    RecordImage activities(482044);
    ListOnly(activities, 464004, 464008, 2000, 5);
    activities.Text(20004 + 10 * 5, "Camping").Text(40004 + 9 * 5, "20240101");
    WritePlain("Activity.qv4", activities, 0);
    WritePlain("UnitInfo.qv4", RecordImage(104044).Text(1056, "42"), 0);
  }

  // A table listing one place: the current position 1, the count 1, the
  // order's first entry the slot, the other slots free in increasing order.
  static void ListOnly(RecordImage& table, size_t countAt, size_t orderAt, int capacity, int slot) {
    table.Int(0, 1).Int(countAt, 1).Int(orderAt + 4, slot);
    for (int p = 2, free = 0; p <= capacity; ++p, ++free) {
      if (free == slot) ++free;
      table.Int(orderAt + 4 * static_cast<size_t>(p), free);
    }
  }

  static bool ReadTables() {
    return ScoutIndex.Read() && ParentIndex.Read() && AdultIndex.Read() && MBCIndex.Read() && Activity.Read() &&
           UnitInfo.Read();
  }
  killed_saves::Files Files() { return killed_saves::Read(active); }
};

TEST_F(EarlierSet, GetsIdentitiesAtItsFirstStartThatMayWriteIt) {
  const struct {
    const char* name;
    std::function<void()> start;
    bool given;
  } cases[] = {
      {"the online copy opened read-only", [] { Preferences.SembrixActive = 1; }, false},
      {"data found damaged", [] { DataFilesDamaged = true; }, false},
      {"the online copy downloaded to update", [] { Preferences.SembrixActive = 1, SembrixDownloaded = true; },
       true},
      {"a set on this computer", [] {}, true},
  };
  const killed_saves::Files earlier = Files();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    killed_saves::Put(active, earlier);
    ASSERT_TRUE(ReadTables());
    c.start();
    GiveMissingIdentities();
    DataFilesDamaged = false;
    Preferences.SembrixActive = 0;
    SembrixDownloaded = false;
    if (!c.given) {
      EXPECT_EQ(Files(), earlier) << killed_saves::Differing(Files(), earlier);
      continue;
    }
    const std::string scouts = File("ScoutIndex.qv4"), adults = File("AdultIndex.qv4"),
                      counselors = File("MBCIndex.qv4"), activities = File("Activity.qv4");
    const std::vector<uint32_t> given = {
        WordAt(scouts, kScoutIdentities), WordAt(scouts, kScoutIdentities + 4), WordAt(scouts, kFamilyIdentities),
        WordAt(adults, kAdultIdentities + 12), WordAt(counselors, kCounselorIdentities),
        WordAt(activities, kActivityIdentities + 20)};
    for (uint32_t identity : given) EXPECT_NE(identity, 0u);
    EXPECT_NE(given[0], given[1]);
    // Nothing for the places not taken; the names and order as they were.
    EXPECT_EQ(WordAt(scouts, kScoutIdentities + 8), 0u);
    EXPECT_EQ(WordAt(scouts, kFamilyIdentities + 4), 0u);
    EXPECT_EQ(WordAt(adults, kAdultIdentities), 0u);
    EXPECT_EQ(WordAt(activities, kActivityIdentities), 0u);
    EXPECT_EQ(scouts.substr(0, kScoutIdentities), earlier.at("ScoutIndex.qv4").substr(0, kScoutIdentities));
    EXPECT_EQ(scouts.substr(27012), earlier.at("ScoutIndex.qv4").substr(27012));
    EXPECT_NE(File("UnitInfo.qv4").substr(kSetIdentity, 16), std::string(16, '\0'));
    EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Adult, 3), given[3]);
    // Given once: the next start writes nothing.
    const killed_saves::Files once = Files();
    ASSERT_TRUE(ReadTables());
    GiveMissingIdentities();
    EXPECT_EQ(Files(), once);
  }
}

// The first start's giving is one save: a kill at any step leaves the set
// as it was (the next start gives them) or with every identity.
TEST_F(EarlierSet, AKillWhileTheyAreGivenLeavesNoneOrAll) {
  const killed_saves::Files earlier = Files();
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 100);
    killed_saves::Put(active, earlier);
    const bool killed = sabotage::KilledAt(step, 0, [] {
      if (ReadTables()) GiveMissingIdentities();
    });
    ASSERT_TRUE(FinishDataJournal(active));
    const killed_saves::Files files = Files();
    const bool none = files == earlier;
    const bool all = WordAt(files.at("ScoutIndex.qv4"), kScoutIdentities) != 0 &&
                     WordAt(files.at("Activity.qv4"), kActivityIdentities + 20) != 0 &&
                     WordAt(files.at("MBCIndex.qv4"), kCounselorIdentities) != 0 &&
                     files.at("UnitInfo.qv4").substr(kSetIdentity, 16) != std::string(16, '\0');
    EXPECT_TRUE(none || all) << killed_saves::Differing(files, earlier);
    if (!killed) {
      EXPECT_TRUE(all);
      break;
    }
  }
}

// A save that takes places, killed at each of its disk steps: the places
// listed afterwards each hold an identity, none held twice, and those that
// stood before keep theirs.
TEST_F(PlaceIdentities, AKilledSaveLeavesThemWholeAndNeverGivesOneTwice) {
  Slot(ScoutIndex, ScoutIndex.Add("Adams", "Al", "", "", false, -1));
  ParentIndex.Add();
  ASSERT_TRUE(ScoutIndex.Write() && ParentIndex.Write());
  const uint32_t standing = PlaceIdentity(IDENTIFIED_PLACE::Scout, 0), family = PlaceIdentity(IDENTIFIED_PLACE::Family, 0);
  const killed_saves::Files before = killed_saves::Read(active);
  const auto save = [] {
    ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read());
    SaveAsOne(
        [] {
          return ScoutIndex.Add("Baker", "Bo", "", "", false, -1) > 0 && ParentIndex.Add() >= 0 &&
                 ParentIndex.Write() && ScoutIndex.Write();
        },
        ScoutIndex, ParentIndex);
  };
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 100);
    killed_saves::Put(active, before);
    const bool killed = sabotage::KilledAt(step, 0, save);
    ASSERT_TRUE(FinishDataJournal(active));
    ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read());
    EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Scout, 0), standing);
    EXPECT_EQ(PlaceIdentity(IDENTIFIED_PLACE::Family, 0), family);
    // The same save again, from what the kill left: no identity twice.
    save();
    std::set<uint32_t> scouts, families;
    for (int slot : {0, 1}) {
      EXPECT_TRUE(scouts.insert(PlaceIdentity(IDENTIFIED_PLACE::Scout, slot)).second);
      EXPECT_TRUE(families.insert(PlaceIdentity(IDENTIFIED_PLACE::Family, slot)).second);
    }
    EXPECT_FALSE(scouts.count(0) || families.count(0));
    if (!killed) break;
  }
}

}  // namespace
