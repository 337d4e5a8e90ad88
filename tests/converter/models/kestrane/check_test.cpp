// The look over a Kestrane set before a conversion: a sound set passes, and
// each kind of damage is named with its file.
#include <filesystem>
#include <functional>

#include "converter/models/kestrane/checkKE.h"
#include "tests/converter/models/kestrane/kestrane_fixture.h"

namespace {

// Two scouts of one family, an adult who is its first parent, a counselor,
// a contact and an activity; indexes as a new Kestrane set holds them.
void SmallSet(CFixture05& f) {
  // Activity is compared by its full name first, because it also starts with A and would otherwise
  // get 250 places. AdultIndex gets 250, POCIndex 200.
  for (const char* index : {"ScoutIndex", "AdultIndex", "POCIndex", "MBCIndex", "Activity"}) {
    const int capacity = std::string(index) == "Activity" ? 1000 : std::string(index)[0] == 'S' ||
                                                                           std::string(index)[0] == 'A' ? 250 : 200;
    f.SetInt(index, 0, "CurrentPosition", 1);
    // Order positions count from 1 and records from 0, so position k holds record k - 1. The
    // places beyond Count are filled as well, since the check also looks for repeats among the
    // free places.
    for (int k = 1; k <= capacity; ++k) f.SetInt(index, 0, "Order", k - 1, k);
  }
  // Count says how many order positions are listed: here positions 1 and 2, which hold records 0
  // and 1.
  f.SetInt("ScoutIndex", 0, "Count", 2);
  f.SetInt("AdultIndex", 0, "Count", 1);
  f.SetInt("POCIndex", 0, "Count", 1);
  f.SetInt("MBCIndex", 0, "Count", 1);
  f.SetInt("Activity", 0, "Count", 1);
  f.SetText("AdultIndex", 0, "LastName", "Smith", 0);
  f.SetText("POCIndex", 0, "LastName", "White", 0);
  // The counselor gets a first name and no last name, so the damage case that clears it leaves the
  // listed record nameless.
  f.SetText("MBCIndex", 0, "FirstName", "Max", 0);
  f.SetText("Activity", 0, "Date", "20040301", 0);
  for (int s = 0; s < 2; ++s) {
    f.SetText("ScoutIndex", 0, "LastName", "Smith", s);
    f.SetInt("ScoutData", s, "FamilyRecord", 0);
  }
  f.SetInt("ParentIndex", 0, "InUse", 1, 0);
  f.SetInt("ParentData", 0, "ScoutCount", 2);
  // The ten places read 0, 1 and then eight times -1. The unused ones need -1 because 0 is a real
  // scout record.
  for (int i = 0; i < 10; ++i) f.SetInt("ParentData", 0, "Scouts", i < 2 ? i : -1, i);
  for (const char* relative : {"Relative1", "Relative2", "Relative3"})
    for (const char* link : {"AdultLink", "POCLink", "MBCLink"})
      f.SetInt("ParentData", 0, std::string(relative) + "." + link, -1);
  // Has to come after the loop that sets all nine links to -1. It ties the first parent to adult
  // record 0, and the adult's RelativeLink below is the way back.
  f.SetInt("ParentData", 0, "Relative1.AdultLink", 0);
  f.SetInt("AdultData", 0, "RelativeLink", 1);
  f.SetInt("AdultData", 0, "POCLink", -1);
  f.SetInt("AdultData", 0, "MBCLink", -1);
  // Contact and counselor stand alone, so their links are -1; a zero would point at record 0 of
  // the other file. The condition skips the link that would lead from a file to itself.
  for (const char* file : {"POCData", "MBCData"})
    for (const char* link : {"RelativeLink", "AdultLink", "POCLink", "MBCLink"})
      if (!(std::string(file) == "POCData" && std::string(link) == "POCLink") &&
          !(std::string(file) == "MBCData" && std::string(link) == "MBCLink"))
        f.SetInt(file, 0, link, -1);
  // Record 1 for the scouts and, with kind 1, record 0 for the adult: enough for every member the
  // two indexes list.
  f.Record("ScoutOA", 1);
  f.Record("ScoutOA", 0, 1);
  // Every member file holds a record for each listed member.
  for (const char* file : {"Advancement", "Venture", "Fundraiser"}) f.Record(file, 1);
  f.Record("ActivityDesc", 0);
  f.Record("Attend", 0);
  f.AddEagle("Smith", "Al", "20040512");
}

// Both tests start from SmallSet. It has to pass the check without a fault, or the damage cases
// would report more than their own.
class KestraneCheck : public KestraneTest {};

TEST_F(KestraneCheck, SoundSetsPass) {
  CFixture05 fixture = Fixture();
  SmallSet(fixture);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv2"));
  CString faults;
  EXPECT_TRUE(CheckKESet(folder_, &faults)) << faults.GetString();
  // The Eagle list lies beside the record files, and no record file reads it.
  EXPECT_EQ(FileOf("EagleList.qv2"), "1\nSmith\tAl\t20040512\n");

  // An archive holds only its own files.
  FileSet = 2;
  // The file set and the names are global state and both have to be switched before the check: one
  // decides which files belong, the other which suffix is looked for.
  SetFileNamesKE(".qv2a");
  const CString archive = MakeTempFolder("archiveKE");
  ASSERT_TRUE(fixture.Write(archive.GetString(), ".qv2a", 'R'));
  EXPECT_TRUE(CheckKESet(archive, &faults)) << faults.GetString();
  // UnitInfo was not written for the archive, so the pass above also shows that a file outside the
  // set is not reported missing.
  EXPECT_FALSE(std::filesystem::exists(std::string(archive.GetString()) + "/UnitInfo.qv2a"));
}

TEST_F(KestraneCheck, EachDamageIsNamedWithItsFile) {
  struct CASE {
    // The whole expected report, without its last line break.
    const char* Fault;
    // Changes the records in memory before they are written; null leaves the small set as it is.
    std::function<void(CFixture05&)> Damage;
    // Changes the files on disk afterwards, for removed files and broken lengths.
    std::function<void(const std::string& folder)> AfterWrite;
  };
  // Limits are tried just past their edge: index 200 makes 201 contact records, and count 251
  // exceeds 250. A length of 6850 is two records of 3420 bytes and 10 bytes over. One damage may
  // give several lines: scout record 5 is missing from five files, and each is named.
  const CASE cases[] = {
      {"Profile.qv2: missing", nullptr, [](const std::string& d) { std::filesystem::remove(d + "/Profile.qv2"); }},
      {"AdultOA.qv2: missing", nullptr, [](const std::string& d) { std::filesystem::remove(d + "/AdultOA.qv2"); }},
      {"ScoutData.qv2: 6850 bytes, not a whole number of 3420-byte records", nullptr,
       [](const std::string& d) { std::filesystem::resize_file(d + "/ScoutData.qv2", 6850); }},
      {"UnitInfo.qv2: holds no record", nullptr,
       [](const std::string& d) { std::filesystem::resize_file(d + "/UnitInfo.qv2", 0); }},
      {"POCData.qv2: 201 records, more than the 200 it holds", [](CFixture05& f) { f.Record("POCData", 200); },
       nullptr},
      {"ScoutIndex.qv2: count 251 outside 0 to 250", [](CFixture05& f) { f.SetInt("ScoutIndex", 0, "Count", 251); },
       nullptr},
      {"AdultIndex.qv2: order entry 1 holds 250, outside 0 to 249",
       [](CFixture05& f) { f.SetInt("AdultIndex", 0, "Order", 250, 1); }, nullptr},
      {"Activity.qv2: order entry 2 repeats record 0",
       [](CFixture05& f) {
         // With the count at 2, position 2 is a listed entry and no longer a free place, so the
         // repeat of record 0 is reported as an order entry.
         f.SetInt("Activity", 0, "Count", 2);
         f.SetInt("Activity", 0, "Order", 0, 2);
       },
       nullptr},
      {"Activity.qv2: record 1, at free place 2, keeps an activity dated 20040101: count 1 is too low",
       [](CFixture05& f) { f.SetText("Activity", 0, "Date", "20040101", 1); }, nullptr},
      {"Activity.qv2: free place 3 repeats record 1",
       [](CFixture05& f) { f.SetInt("Activity", 0, "Order", 1, 3); }, nullptr},
      {"MBCIndex.qv2: order entry 1 lists record 0, which has no name",
       [](CFixture05& f) { f.SetText("MBCIndex", 0, "FirstName", "", 0); }, nullptr},
      {"Activity.qv2: order entry 1 lists record 0, which holds no activity",
       [](CFixture05& f) { f.SetText("Activity", 0, "Date", "", 0); }, nullptr},
      {"ScoutData.qv2: record 5, listed at position 2 of ScoutIndex.qv2, is past the end of the file\n"
       "Advancement.qv2: record 5, listed at position 2 of ScoutIndex.qv2, is past the end of the file\n"
       "Venture.qv2: record 5, listed at position 2 of ScoutIndex.qv2, is past the end of the file\n"
       "Fundraiser.qv2: record 5, listed at position 2 of ScoutIndex.qv2, is past the end of the file\n"
       "ScoutOA.qv2: record 5, listed at position 2 of ScoutIndex.qv2, is past the end of the file",
       [](CFixture05& f) { f.SetInt("ScoutIndex", 0, "Order", 5, 2); }, nullptr},
      {"ScoutData.qv2: record 1: FamilyRecord 250 outside 0 to 249 or -1",
       [](CFixture05& f) { f.SetInt("ScoutData", 1, "FamilyRecord", 250); }, nullptr},
      {"ParentData.qv2: record 0: ScoutCount 11 outside 0 to 10",
       [](CFixture05& f) { f.SetInt("ParentData", 0, "ScoutCount", 11); }, nullptr},
      {"ParentData.qv2: record 0: MBCLink 200 outside 0 to 199 or -1",
       [](CFixture05& f) { f.SetInt("ParentData", 0, "Relative2.MBCLink", 200); }, nullptr},
      {"AdultData.qv2: record 0: RelativeLink 4 is no relative of a family record",
       [](CFixture05& f) { f.SetInt("AdultData", 0, "RelativeLink", 4); }, nullptr},
      {"MBCData.qv2: record 0: POCLink -2 outside 0 to 199 or -1",
       [](CFixture05& f) { f.SetInt("MBCData", 0, "POCLink", -2); }, nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.Fault);
    // A new folder and a new fixture for each case keep one case's damage out of the next.
    const CString folder = MakeTempFolder("damagedKE");
    CFixture05 fixture = Fixture();
    SmallSet(fixture);
    if (c.Damage) c.Damage(fixture);
    ASSERT_TRUE(fixture.Write(folder.GetString(), ".qv2"));
    if (c.AfterWrite) c.AfterWrite(folder.GetString());
    CString faults;
    EXPECT_FALSE(CheckKESet(folder, &faults));
    // Compares the full text, so an additional fault fails the case just as a missing one does.
    // Each reported line ends in a line break, hence the one added here.
    EXPECT_EQ(std::string(faults.GetString()), std::string(c.Fault) + "\n");
  }
}

}  // namespace
