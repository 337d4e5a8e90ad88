// The look over a 2005 set before a conversion: a sound unit passes, and
// each kind of damage is named with its file.
#include <filesystem>
#include <functional>

#include "converter/models/edition2005/check05.h"
#include "tests/converter/models/edition2005/edition2005_fixture.h"

namespace {

// A small unit: three scouts in two families, a parent who leads, a
// counselor, a contact and two activities.
void SmallUnit(CFixture05& fixture) {
  // The damage cases below name records by number, so the order of these calls matters. Records
  // are numbered from 0 as they are added: Cy Jones is scout 2, and the camping trip is activity 0
  // though the meeting has the earlier date. The activity index lists by date and so puts activity
  // 1 before activity 0.
  CUnitBuilder05 unit(fixture);
  const int smiths = unit.AddFamily("Smith", "Pat");
  const int jones = unit.AddFamily("Jones", "Kim");
  unit.LinkScout(unit.AddScout("Smith", "Al"), smiths);
  unit.LinkScout(unit.AddScout("Smith", "Bo"), smiths);
  unit.LinkScout(unit.AddScout("Jones", "Cy"), jones);
  unit.LinkAdult(unit.AddAdult("Smith", "Pat"), smiths, 1);
  unit.AddAdult("Brown", "Lee");
  unit.AddCounselor("Green", "Max");
  unit.AddContact("White", "Sue");
  unit.AddActivity("20050301", "Camping", {0, 2});
  unit.AddActivity("20050201", "Meeting", {1});
  unit.Finish();
}

class Edition2005Check : public Edition2005Test {};

TEST_F(Edition2005Check, SoundSetsPass) {
  CFixture05 fixture;
  SmallUnit(fixture);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));
  CString faults;
  EXPECT_TRUE(Check2005Set(folder_, &faults)) << faults.GetString();

  // An archive holds only its own files.
  FileSet = 2;
  // The check is given only a folder, so the names it looks for come from the shared state set
  // here, and they must end as the written files do. TearDown puts FileSet back.
  SetFileNames2005(".qv3a");
  const CString archive = MakeTempFolder("archive2005");
  ASSERT_TRUE(fixture.Write(archive.GetString(), ".qv3a", 'R'));
  EXPECT_TRUE(Check2005Set(archive, &faults)) << faults.GetString();
}

// A contact known by his title alone, an undated activity with only its
// remarks: Quorvane keeps both, so the check lets them through.
TEST_F(Edition2005Check, EntriesWithOneTextPass) {
  // Clearing the other texts leaves the contact a title and the activity its remarks, one text
  // each. The cases further down that clear an entry's last text expect a fault instead.
  CFixture05 fixture;
  SmallUnit(fixture);
  const int contact = 0, activity = 1;
  // The index file holds a single record, number 0, so the contact within it is picked by the last
  // argument.
  fixture.SetText("POCIndex", 0, "LastName", "", contact);
  fixture.SetText("POCIndex", 0, "FirstName", "", contact);
  fixture.SetText("POCIndex", 0, "Title", "Dr.", contact);
  fixture.SetText("Activity", 0, "Date", "", activity);
  fixture.SetText("Activity", 0, "Type", "", activity);
  fixture.SetText("Activity", 0, "Remarks", "Court of Honor", activity);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));
  CString faults;
  EXPECT_TRUE(Check2005Set(folder_, &faults)) << faults.GetString();
}

TEST_F(Edition2005Check, FullUnitPasses) {
  CFixture05 fixture;
  CUnitBuilder05::FullSet(fixture);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));
  CString faults;
  EXPECT_TRUE(Check2005Set(folder_, &faults)) << faults.GetString();
  // Both files are filled to capacity, 500 adults and 2000 attendance records, so sets at the
  // limit have to pass.
  EXPECT_EQ(FileOf("AdultData.qv3").size(), 500u * sizeof(ADULT_DATA05));
  EXPECT_EQ(FileOf("Attend.qv3").size(), 2000u * sizeof(ATTEND05));
  // The index is read first because it turns a list position into a record number. Positions count
  // from 1, so Order[1] is the first scout listed.
  ASSERT_TRUE(ScoutIndex05.Read(folder_));
  EXPECT_EQ(ScoutIndex05.Count, 250);
  ASSERT_TRUE(ScoutData05.Read(ScoutIndex05.Order[1], folder_));
  EXPECT_STREQ(ScoutData05.Name.Last, "Family0");
}

TEST_F(Edition2005Check, EachDamageIsNamedWithItsFile) {
  // A case damages either the fixture before it is written or the folder afterwards, and leaves
  // the other function null. Removed and shortened files are made in the second way.
  struct CASE {
    const char* Damage;
    std::function<void(CFixture05&)> Before;               // on the fixture
    std::function<void(const std::string&)> After;          // on the written folder
    const char* Fault;
  };
  // Order entries count from 1, record numbers from 0. The cut file has 3 x 40816 - 5 = 122443
  // bytes. Two activities are listed, so place 3 is the first free one, and an untouched free
  // place holds the record one below its number: with record 5 put into place 4, the repeat is
  // found at place 6. Record 2 of the shortened scout file stands at position 1 because Jones is
  // listed before Smith.
  const CASE cases[] = {
      {"missing file", nullptr, [](const std::string& f) { std::filesystem::remove(f + "/Attend.qv3"); },
       "Attend.qv3: missing"},
      {"cut record", nullptr,
       [](const std::string& f) { std::filesystem::resize_file(f + "/Advancement.qv3", 3 * 40816 - 5); },
       "Advancement.qv3: 122443 bytes, not a whole number of 40816-byte records"},
      {"one-record file with two", [](CFixture05& x) { x.Record("UnitInfo", 1); }, nullptr,
       "UnitInfo.qv3: 2 records, more than the 1 it holds"},
      {"empty index", nullptr, [](const std::string& f) { std::filesystem::resize_file(f + "/MBCIndex.qv3", 0); },
       "MBCIndex.qv3: holds no record"},
      {"count past capacity", [](CFixture05& x) { x.SetInt("AdultIndex", 0, "Count", 501); }, nullptr,
       "AdultIndex.qv3: count 501 outside 0 to 500"},
      {"order out of range", [](CFixture05& x) { x.SetInt("ScoutIndex", 0, "Order", 250, 2); }, nullptr,
       "ScoutIndex.qv3: order entry 2 holds 250, outside 0 to 249"},
      {"order repeated", [](CFixture05& x) { x.SetInt("POCIndex", 0, "Order", 0, 2); x.SetInt("POCIndex", 0, "Count", 2); },
       nullptr, "POCIndex.qv3: order entry 2 repeats record 0"},
      {"activity order", [](CFixture05& x) { x.SetInt("Activity", 0, "Order", -3, 1); }, nullptr,
       "Activity.qv3: order entry 1 holds -3, outside 0 to 1999"},
      // The table's free places are carried as they stand: each a record of its own, none dated.
      {"activity free place out of range", [](CFixture05& x) { x.SetInt("Activity", 0, "Order", 2000, 3); }, nullptr,
       "Activity.qv3: free place 3 holds 2000, outside 0 to 1999"},
      {"activity free place repeated", [](CFixture05& x) { x.SetInt("Activity", 0, "Order", 5, 4); }, nullptr,
       "Activity.qv3: free place 6 repeats record 5"},
      {"activity free place listed", [](CFixture05& x) { x.SetInt("Activity", 0, "Order", 1, 3); }, nullptr,
       "Activity.qv3: free place 3 holds record 1, which is listed"},
      {"activity off its list", [](CFixture05& x) { x.SetInt("Activity", 0, "Count", 1); }, nullptr,
       "Activity.qv3: record 0, at free place 2, keeps an activity dated 20050301: count 1 is too low"},
      // What Quorvane keeps of a member or an activity must be there.
      {"counselor without a name",
       [](CFixture05& x) {
         // The only counselor loses both names, so order entry 1 lists a record with nothing to
         // call it by.
         x.SetText("MBCIndex", 0, "LastName", "", 0);
         x.SetText("MBCIndex", 0, "FirstName", "", 0);
       },
       nullptr, "MBCIndex.qv3: order entry 1 lists record 0, which has no name"},
      {"activity without a text",
       [](CFixture05& x) {
         // Activity 1 is the meeting, listed first for its earlier date, so the fault names order
         // entry 1.
         x.SetText("Activity", 0, "Date", "", 1);
         x.SetText("Activity", 0, "Type", "", 1);
       },
       nullptr, "Activity.qv3: order entry 1 lists record 1, which holds no activity"},
      {"listed member without a record", nullptr,
       [](const std::string& f) { std::filesystem::resize_file(f + "/ScoutData.qv3", 2 * 5984); },
       "ScoutData.qv3: record 2, listed at position 1 of ScoutIndex.qv3, is past the end of the file"},
      {"honor roll count", [](CFixture05& x) { x.SetInt("EagleHonorRoll", 0, "Count", 1001); }, nullptr,
       "EagleHonorRoll.qv3: count 1001 outside 0 to 1000"},
      {"family link", [](CFixture05& x) { x.SetInt("ScoutData", 1, "FamilyRecord", 250); }, nullptr,
       "ScoutData.qv3: record 1: FamilyRecord 250 outside 0 to 249 or -1"},
      {"relative's adult", [](CFixture05& x) { x.SetInt("ParentData", 1, "Relative2.AdultLink", 500); }, nullptr,
       "ParentData.qv3: record 1: AdultLink 500 outside 0 to 499 or -1"},
      {"family's scouts", [](CFixture05& x) { x.SetInt("ParentData", 0, "Scouts", -2, 4); }, nullptr,
       "ParentData.qv3: record 0: Scouts -2 outside 0 to 249 or -1"},
      {"adult's relative", [](CFixture05& x) { x.SetInt("AdultData", 1, "RelativeLink", 14); }, nullptr,
       "AdultData.qv3: record 1: RelativeLink 14 is no relative of a family record"},
      {"counselor's contact", [](CFixture05& x) { x.SetInt("MBCData", 0, "POCLink", 777); }, nullptr,
       "MBCData.qv3: record 0: POCLink 777 outside 0 to 499 or -1"},
      {"contact's relative", [](CFixture05& x) { x.SetInt("POCData", 0, "RelativeLink", 2501); }, nullptr,
       "POCData.qv3: record 0: RelativeLink 2501 is no relative of a family record"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.Damage);
    // A fresh folder for each case keeps a file cut or removed in one from reaching the next.
    const CString folder = MakeTempFolder("damaged2005");
    CFixture05 fixture;
    SmallUnit(fixture);
    if (c.Before) c.Before(fixture);
    // A failed ASSERT leaves the whole test, so the cases after it do not run.
    ASSERT_TRUE(fixture.Write(folder.GetString(), ".qv3"));
    if (c.After) c.After(folder.GetString());
    CString faults;
    EXPECT_FALSE(Check2005Set(folder, &faults));
    // The text is compared whole, line end included, so a damage must bring out its one fault and
    // no others that follow from it. A new check that also trips on one of these cases breaks the
    // test even if the named fault is still reported.
    EXPECT_EQ(std::string(faults.GetString()), std::string(c.Fault) + "\n");
  }
}

}  // namespace
