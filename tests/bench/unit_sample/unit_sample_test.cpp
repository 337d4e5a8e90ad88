/*
 * Checks the data set WriteUnitSample makes: its files against the catalogue, its records against
 * each other, its bytes for the same seed and through compression. The tests share one sample
 * written with seed 1 and read it by pointing the globals FileDir[1] and FileSet at its folder.
 * The record objects are globals too and hold the slot read last, so a check belongs between its
 * own Read and the next. The last two tests compare raw file bytes instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/globals.h"
#include "library/foundation/implode.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_catalogue.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/user_list.h"
#include "tests/support/test_support.h"

namespace {

// The name includes the extension; bytes is the size with every record present.
struct SampleFile {
  std::string name;
  size_t bytes;
};

// The active set's files as the catalogue gives them, with their full size.
std::vector<SampleFile> ActiveSetFiles() {
  std::vector<SampleFile> files;
  for (const DATA_FILE& file : DataFileCatalogue) {
    if (!file.InFileSet[1] || std::string(file.FileName) == "Preferences.zel") continue;
    // LastRecord is the highest record number, counted from 0, hence the + 1: a last record of 99
    // at 10 bytes each makes 1000 bytes.
    files.push_back({std::string(file.FileName) + ".qv4", size_t{file.RecordBytes} * (file.LastRecord + 1)});
    // An adult file shares the record length but has a last record of its own.
    if (file.AdultFileName)
      files.push_back({std::string(file.AdultFileName) + ".qv4", size_t{file.RecordBytes} * (file.AdultLastRecord + 1)});
  }
  return files;
}

// One sample for the whole runner: writing it takes a moment.
const CString& Sample() {
  // The static's initializer runs once, at the first call. It uses EXPECT, since ASSERT cannot
  // return from a function that gives back a value.
  static const CString folder = [] {
    CString made = MakeTempFolder("unit-sample");
    EXPECT_TRUE(WriteUnitSample(made, 1));
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(MessageBoxLines().empty()) << MessageBoxLines().front();
    return made;
  }();
  return folder;
}

std::string Bytes(const CString& folder, const std::string& name) {
  return ReadBytes(JoinPath(folder, name.c_str()));
}

TEST(UnitSample, FillsEveryFileOfTheActiveSetToItsCapacity) {
  const CString& folder = Sample();
  // The folder and the set number must be in place before the reads below, which are given no
  // folder themselves.
  std::strcpy(FileDir[1], folder);
  FileSet = 1;
  ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read() && POCIndex.Read() && MBCIndex.Read() && ParentIndex.Read());
  int families = 0;
  for (int family = 0; family < FAMILY_RECORDS; ++family) families += ParentIndex.InUse[family] == 1;

  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(static_cast<const char*>(folder)))
    written.insert(entry.path().filename().string());
  std::set<std::string> expected;
  for (const SampleFile& file : ActiveSetFiles()) {
    expected.insert(file.name);
    // Siblings share their family's record, so the families fill only the
    // first records of theirs.
    const size_t bytes = file.name == "ParentData.qv4" ? file.bytes / FAMILY_RECORDS * families : file.bytes;
    // For the families the division comes first and gives the length of one record: 5000 bytes for
    // 100 records with 60 in use make 5000 / 100 * 60 = 3000.
    EXPECT_EQ(Bytes(folder, file.name).size(), bytes) << file.name;
  }
  // Comparing whole sets catches a file that was not written as well as one the catalogue does not
  // name.
  EXPECT_EQ(written, expected);
  EXPECT_EQ(ScoutIndex.Count, SCOUT_SLOTS);
  EXPECT_EQ(AdultIndex.Count, ADULT_SLOTS);
  EXPECT_EQ(POCIndex.Count, POC_SLOTS);
  EXPECT_EQ(MBCIndex.Count, MBC_SLOTS);
  ASSERT_TRUE(Activity.Read());
  EXPECT_EQ(Activity.Count, ACTIVITY_SLOTS);
  std::set<std::string> years;
  // The first four characters of a date are taken as its year.
  for (int slot = 0; slot < ACTIVITY_SLOTS; ++slot) years.insert(std::string(Activity.Date[slot], 4));
  EXPECT_GE(years.size(), 15u);
  ASSERT_TRUE(UserList.Read());
  for (int f = 0; f < FUNDRAISERS; ++f) EXPECT_NE(UserList.FundraiserDefinition[f].Name[0], '\0') << f;
  // Activity Management and Delete Activities offer the user list's levels.
  std::set<std::string> levels, used;
  for (const auto& level : UserList.ActivityLevel)
    if (level[0]) levels.insert(level);
  for (int slot = 0; slot < ACTIVITY_SLOTS; ++slot) used.insert(Activity.Level[slot]);
  // A set holds a level at most once, so the count is 1 when the list offers it and 0 when an
  // activity uses an unknown one.
  for (const std::string& level : used) EXPECT_EQ(levels.count(level), 1u) << level;
  // At least one activity must use the list's first level.
  EXPECT_EQ(used.count(std::string(UserList.ActivityLevel[0])), 1u);

  // Each scout's record carries the index's name and, as the sheet fills
  // it, a nickname; each has advancement.
  for (int slot = 0; slot < SCOUT_SLOTS; ++slot) {
    ASSERT_TRUE(ScoutData.Read(slot));
    EXPECT_STREQ(ScoutData.Name.Last, ScoutIndex.LastName[slot]);
    EXPECT_STREQ(ScoutData.Name.Nickname, ScoutData.Name.First);
    // The number serves as an index into the family records, so it must not be negative.
    EXPECT_GE(ScoutData.FamilyRecord, 0);
    ASSERT_TRUE(Advancement.Read(slot, CString(), false, true));
    int dates = 0;
    // An empty string is a requirement without a date; each other one adds 1.
    for (const auto& date : Advancement.RequirementDate) dates += date[0] != '\0';
    EXPECT_GT(dates, 0) << "scout " << slot;
  }
}

// The permit's days are stored, as its page saves them with its dates.
TEST(UnitSample, TheTourPermitCarriesItsDays) {
  std::strcpy(FileDir[1], Sample());
  FileSet = 1;
  ASSERT_TRUE(TourPermit.Read());
  // Both end days count: 20 - 12 + 1 = 9.
  EXPECT_EQ(TourPermit.TotalDays, 9);  // 07/12 to 07/20
}

// Opens the sample as the active set with its indexes read.
void OpenSample() {
  std::strcpy(FileDir[1], Sample());
  FileSet = 1;
  ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read());
}

// Brothers and sisters point at one family record, which lists them all;
// every family record in use belongs to a scout.
TEST(UnitSample, SiblingsShareOneFamilyRecord) {
  OpenSample();
  std::map<int, std::vector<int>> families;
  for (int slot = 0; slot < SCOUT_SLOTS; ++slot) {
    ASSERT_TRUE(ScoutData.Read(slot));
    // Slots are added in ascending order, so the comparison below also fixes the order in which a
    // family lists its scouts.
    families[ScoutData.FamilyRecord].push_back(slot);
  }
  int inUse = 0;
  for (int family = 0; family < FAMILY_RECORDS; ++family) inUse += ParentIndex.InUse[family] == 1;
  // Equal counts, with each scout's family found in use below, leave no record in use without a
  // scout.
  EXPECT_EQ(inUse, static_cast<int>(families.size()));
  std::map<size_t, int> sizes;
  for (const auto& [family, scouts] : families) {
    // Counts families by their number of scouts: a family of two adds 1 to sizes[2].
    ++sizes[scouts.size()];
    EXPECT_EQ(ParentIndex.InUse[family], 1) << family;
    ASSERT_TRUE(ParentData.Read(family));
    EXPECT_EQ(ParentData.OwnRecord, family);
    // Ends the test on a mismatch, before the loop below compares entries beyond those the record
    // counts.
    ASSERT_EQ(ParentData.ScoutCount, static_cast<int>(scouts.size())) << "family " << family;
    for (size_t i = 0; i < scouts.size(); ++i) {
      EXPECT_EQ(ParentData.Scouts[i], scouts[i]);
      EXPECT_STREQ(ScoutIndex.LastName[scouts[i]], ScoutIndex.LastName[scouts[0]]);
    }
  }
  EXPECT_GE(sizes[2], 20);
  EXPECT_GE(sizes[3], 2);
  // The map is ordered by its key, so the last entry is the largest family: three scouts and no
  // more.
  EXPECT_EQ(sizes.rbegin()->first, 3u);
}

// Older scouts take part in Varsity, Venturing and Sea Scouts: some have
// reached awards there, others are on their way.
TEST(UnitSample, OlderYouthHaveTheOtherProgramsAwards) {
  OpenSample();
  int varsity = 0, pins = 0, venturers = 0, ventureAwards = 0, seaScouts = 0, seaRanks = 0;
  for (int slot = 0; slot < SCOUT_SLOTS; ++slot) {
    ASSERT_TRUE(Varsity.Read(slot) && Venture.Read(slot) && SeaScout.Read(slot));
    varsity += ScoutIndex.Varsity[slot];
    venturers += ScoutIndex.Venturer[slot];
    seaScouts += ScoutIndex.SeaScout[slot];
    pins += Varsity.CountPins();
    for (int award = 0; award < VENTURE_AWARDS; ++award) ventureAwards += Venture.Reported[award];
    for (int rank = 1; rank <= 4; ++rank) seaRanks += SeaScout.Reported[rank];
    int dates = 0;
    for (const auto& date : Venture.RequirementDate) dates += date[0] != '\0';
    // Holds in both directions: a venturer needs at least one requirement date, and a scout who is
    // no venturer must have none.
    EXPECT_EQ(dates > 0, ScoutIndex.Venturer[slot] == 1) << "scout " << slot;
  }
  EXPECT_GE(venturers, 15);
  EXPECT_GE(ventureAwards, 10);
  EXPECT_GE(varsity, 5);
  EXPECT_GE(pins, 5);
  EXPECT_GE(seaScouts, 5);
  EXPECT_GE(seaRanks, 5);
}

// The shared sample was written with seed 1, so a second run with 1 must match it byte for byte,
// while seed 2 must change at least the two files named at the end.
TEST(UnitSample, TheSameSeedGivesTheSameFiles) {
  const CString again = MakeTempFolder("unit-sample-again"), other = MakeTempFolder("unit-sample-other");
  ASSERT_TRUE(WriteUnitSample(again, 1));
  ASSERT_TRUE(WriteUnitSample(other, 2));
  // Compared inside EXPECT_TRUE, a mismatch reports the file's name rather than printing both
  // files' contents.
  for (const SampleFile& file : ActiveSetFiles())
    EXPECT_TRUE(Bytes(Sample(), file.name) == Bytes(again, file.name)) << file.name;
  EXPECT_FALSE(Bytes(Sample(), "ScoutIndex.qv4") == Bytes(other, "ScoutIndex.qv4"));
  EXPECT_FALSE(Bytes(Sample(), "Attend.qv4") == Bytes(other, "Attend.qv4"));
}

TEST(UnitSample, EveryFileRoundTripsThroughImplodeInEveryModeAndDictionary) {
  for (const SampleFile& file : ActiveSetFiles()) {
    const std::string plain = Bytes(Sample(), file.name);
    // Two types by three dictionary sizes make six round trips for each file.
    for (unsigned type : {CMP_BINARY, CMP_ASCII})
      for (unsigned dictionary : {CMP_DICT_1024, CMP_DICT_2048, CMP_DICT_4096}) {
        SCOPED_TRACE(testing::Message() << file.name << " type " << type << " dictionary " << dictionary);
        std::string packed, back;
        // An error code ends the whole test, since there would be nothing sound to compare; a mere
        // difference in the bytes lets the remaining combinations run.
        ASSERT_EQ(ImplodeBytes(plain, packed, type, dictionary), CMP_NO_ERROR);
        ASSERT_EQ(ExplodeBytes(packed, back), CMP_NO_ERROR);
        EXPECT_TRUE(back == plain) << "expanded " << back.size() << " of " << plain.size() << " bytes";
      }
  }
}

}  // namespace
