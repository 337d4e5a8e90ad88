// The fields the 2005 step rebuilds rather than moves, and the members and
// records at the edges: times, fundraisers, filler records, positions,
// histories, lists, links, e-mail texts and a full counselor index.
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "converter/app/conversion_report.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/user_list.h"
#include "tests/converter/app/from2005/from2005_fixture.h"

namespace {

// Checks the values that the 2005 conversion computes, chooses or drops instead of copying, with
// small cases made by hand. Apart from the time test, each test fills source records in the
// fixture, writes them out, runs an area's converter on created target files and reads the result
// back. Areas share state: adults look up their positions in the UserList held in memory, so its
// content at the time of ConvertAdults05 matters. Fields are mostly planted by name; where the
// user lists are filled by position, two helpers write at raw offsets into a record that must
// already be long enough.
void PutText05(std::vector<char>& record, int offset, const std::string& text) {
  std::memcpy(record.data() + offset, text.c_str(), text.size() + 1);
}
// memcpy lets the offset be any number, aligned or not; the four bytes from it on must lie inside
// the record.
void PutInt05(std::vector<char>& record, int offset, int value) { std::memcpy(record.data() + offset, &value, 4); }

}  // namespace

class From2005Edges : public From2005Test {
 protected:
  // The current files of the adult area and the user lists.
  void CreateAdultFiles() {
    // The adult area uses the position list too, so the user lists are created together with the
    // adult files.
    UserList.Create();
    AdultIndex.Create();
    AdultData.Create();
    AdultFund.Create();
    AdultOA.Create();
    AdultMOS.Create();
  }
};

// Any flag other than zero means morning, as the row with -1 shows, and an empty time stays empty
// whatever the flag says. The hour is not looked at: 12:00 with the flag set becomes "12:00 AM".
TEST(From2005Times, MorningFlagGivesAMOrPM) {
  struct TIME_ROW {
    const char* Time;
    int Morning;
    const char* Text;
  };
  const TIME_ROW rows[] = {{"", 1, ""}, {"7:30", 1, "7:30 AM"}, {"7:30", 0, "7:30 PM"}, {"12:00", -1, "12:00 AM"}};
  for (const TIME_ROW& row : rows) {
    // Six zero bytes hold the longest time here, the five characters of "12:00", and its
    // terminator, which the copy below does not bring along.
    char field[6] = {};
    std::memcpy(field, row.Time, std::strlen(row.Time));
    EXPECT_EQ(ActivityTime05(field, sizeof field, row.Morning), row.Text) << row.Time << " " << row.Morning;
  }
}

TEST_F(From2005Edges, TimesDescriptionsAndAttendanceOfTheUsedRecordsOnly) {
  // Activities at record numbers 2 and 5 only.
  fixture_.SetInt("Activity", 0, "Count", 2);
  // Element 0 is a placeholder, because places count from 1. With a Count of 2, places 1 and 2
  // list records 2 and 5; the numbers after them are free places.
  const int order[] = {0, 2, 5, 0, 1, 3, 4};
  for (int p = 1; p < 7; ++p) fixture_.SetInt("Activity", 0, "Order", order[p], p);
  for (int slot : {2, 5}) {
    fixture_.SetText("Activity", 0, "Date", slot == 2 ? "20050101" : "20050202", slot);
    fixture_.SetText("ActivityDesc", slot, "Description", "Trip " + std::to_string(slot));
    // Index 3 of the adults' attendance gets 42 in record 2 and 45 in record 5. It is expected
    // below at Value[250 + 3], as the adults' values start at 250 in the current record.
    fixture_.SetInt("Attend", slot, "Adult", 40 + slot, 3);
  }
  fixture_.SetText("Activity", 0, "StartTime", "7:30", 2);
  fixture_.SetInt("Activity", 0, "StartAM", 1, 2);
  // No flag is planted for the end time, so 9:15 has to come out as "9:15 PM".
  fixture_.SetText("Activity", 0, "EndTime", "9:15", 2);
  fixture_.SetInt("Activity", 0, "StartAM", 1, 5);  // a flag without a time
  fixture_.Record("ActivityDesc", 5);
  fixture_.Record("Attend", 5);
  WriteSource();
  Activity.Create();
  ActivityDesc.Create();
  Attend.Create();
  ActivityTotals.Create();
  ASSERT_TRUE(ConvertActivities05(source_));
  ASSERT_TRUE(Activity.Read());
  EXPECT_STREQ(Activity.StartTime[2], "7:30 AM");
  EXPECT_STREQ(Activity.EndTime[2], "9:15 PM");
  EXPECT_STREQ(Activity.StartTime[5], "");
  EXPECT_STREQ(Activity.EndTime[5], "");
  const auto emptyDesc = LayoutBytes<ACTIVITY_DESC>(*std::make_unique<CActivityDesc>());
  const auto emptyAttend = LayoutBytes<ATTEND_RECORD>(*std::make_unique<CAttend>());
  // Numbers 0, 1, 3 and 4 lie between the used records and must equal newly constructed ones, for
  // descriptions and attendance alike.
  for (int n = 0; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(ActivityDesc.Read(n) && Attend.Read(n));
    if (n == 2 || n == 5) {
      EXPECT_EQ(std::string(ActivityDesc.Description), "Trip " + std::to_string(n));
      EXPECT_EQ(Attend.Value[250 + 3], 40 + n);
    } else {
      EXPECT_TRUE(LayoutBytes<ACTIVITY_DESC>(ActivityDesc) == emptyDesc);
      EXPECT_TRUE(LayoutBytes<ATTEND_RECORD>(Attend) == emptyAttend);
    }
  }
  // Numbers 0 to 5 make six records: the file ends with the highest one in use.
  EXPECT_EQ(std::filesystem::file_size(TargetFile("ActivityDesc").GetString()), 6 * sizeof(ACTIVITY_DESC));
}

// The table keeps what the 2005 order lists, in that order; its free places
// become the unused record numbers, ascending and empty, whatever they held,
// and a listed activity without any text is left off and reported, so the
// main program's start takes the table.
TEST_F(From2005Edges, ActivityTableKeepsItsListedActivitiesAndFreesEveryOtherPlace) {
  // Listed: 5, 2 and 9; every free place names record 0.
  fixture_.SetInt("Activity", 0, "Count", 3);
  // Record 9 is listed but gets no text at all, which is the case that must be dropped and
  // reported. The listed order 5, 2 is not ascending, so sorting would be noticed.
  const int listed[] = {5, 2, 9};
  for (int p = 1; p <= 3; ++p) fixture_.SetInt("Activity", 0, "Order", listed[p - 1], p);
  fixture_.SetText("Activity", 0, "Date", "20050202", 5);
  fixture_.SetText("Activity", 0, "Type", "Hike", 2);
  // A free place that still keeps an activity.
  fixture_.SetText("Activity", 0, "Date", "20040101", 7);
  fixture_.SetText("Activity", 0, "Location", "Old camp", 7);
  // Nothing is written into these records; asking for number 9 makes both source files reach the
  // highest listed activity.
  fixture_.Record("ActivityDesc", 9);
  fixture_.Record("Attend", 9);
  WriteSource();
  Activity.Create();
  ActivityDesc.Create();
  Attend.Create();
  ActivityTotals.Create();
  // The report has to be started before the conversion for the dropped activity to show up in its
  // file.
  StartConversionReport();
  ASSERT_TRUE(ConvertActivities05(source_));
  ASSERT_TRUE(Activity.Read());
  EXPECT_TRUE(Activity.OrderIsSound());
  ASSERT_EQ(Activity.Count, 2);
  std::vector<int> order(Activity.Order + 1, Activity.Order + 1 + ACTIVITY_SLOTS);
  // After the two kept activities come the unused numbers in ascending order: 5, 2, 0, 1, 3, 4, 6
  // and so on. Record 9 is among them, as it lost its place.
  std::vector<int> expected = {5, 2};
  for (int slot = 0; slot < ACTIVITY_SLOTS; ++slot)
    if (slot != 5 && slot != 2) expected.push_back(slot);
  EXPECT_EQ(order, expected);
  EXPECT_STREQ(Activity.Date[5], "20050202");
  EXPECT_STREQ(Activity.Type[2], "Hike");
  // Record 7 held a date and a location but was not listed, so its texts have to be cleared;
  // record 9 was empty from the start.
  for (int slot : {7, 9}) {
    SCOPED_TRACE(slot);
    EXPECT_STREQ(Activity.Date[slot], "");
    EXPECT_STREQ(Activity.Location[slot], "");
  }
  ASSERT_FALSE(ConversionReportFile().IsEmpty());
  // The whole file is compared, so the blank line after the heading and the missing line break at
  // the end are part of the expectation.
  EXPECT_EQ(ReadBytes(ConversionReportFile().GetString()),
            "Some of your old data could not be carried over as they were:\r\n\r\n"
            "Activity record 9 has no date, type, location, remarks or time; it was left out.");
}

TEST_F(From2005Edges, FundraiserWithoutANameIsNotCopied) {
  std::vector<char>& list = fixture_.Record("UserList", 0);
  // The fundraisers start at 31984 and take 2820 bytes each, which puts the second at 34804.
  // Offsets below are relative to an entry.
  const int entry0 = 31984, entry1 = 31984 + 2820;
  PutText05(list, entry0, "Popcorn");
  // Product names start 30 bytes into the entry and take 21 bytes each, so this is product 1. The
  // prices add 4, one integer, to their lists at 1372 and 1612 to reach the same product.
  PutText05(list, entry0 + 30 + 21, "Caramel tin");
  PutInt05(list, entry0 + 1372 + 4, 1250);
  PutInt05(list, entry0 + 1612 + 4, 2000);
  PutInt05(list, entry0 + 1856, 1);
  // The second entry has a product and a price but no name of its own, and the name decides
  // whether an entry is copied.
  PutText05(list, entry1 + 30, "Orphan product");
  PutInt05(list, entry1 + 1372, 99);
  WriteSource();
  UserList.Create();
  ASSERT_TRUE(ConvertUserList05(source_));
  ASSERT_TRUE(UserList.Read());
  const FUNDRAISER_DEFINITION& popcorn = UserList.FundraiserDefinition[0];
  EXPECT_STREQ(popcorn.Name, "Popcorn");
  EXPECT_STREQ(popcorn.Item[1], "Caramel tin");
  EXPECT_EQ(popcorn.Wholesale[1], 1250);
  EXPECT_EQ(popcorn.Retail[1], 2000);
  EXPECT_EQ(popcorn.AllowReturns, 1);
  // The second definition has to equal that of a new CUserList in each byte, so not even the
  // orphan's price may come through.
  const auto defaults = std::make_unique<CUserList>();
  EXPECT_EQ(std::memcmp(&UserList.FundraiserDefinition[1], &defaults->FundraiserDefinition[1],
                        sizeof(FUNDRAISER_DEFINITION)),
            0);
}

TEST_F(From2005Edges, AdultPositionsHistoryAndLists) {
  CreateAdultFiles();
  // The name is copied into a string because the temporary CUserList is gone at the end of this
  // statement.
  const std::string known = std::make_unique<CUserList>()->AdultPosition[1];
  ASSERT_FALSE(known.empty());
  WriteIndex05("AdultIndex", 500, {{0, "First"}, {1, "Second"}});
  // Adult 0: a known position, an unknown one kept as Patrol Advisor by its
  // code, an unknown one with another code dropped.
  fixture_.SetText("AdultData", 0, "PositionName", known, 0);
  // Three positions, three outcomes: a name found in the list is kept with its code 1, "Den
  // Walker" keeps its own title, patrol and date because of code 20, and "Hut Keeper" with code 7
  // ends up as code 0 with an empty title.
  fixture_.SetInt("AdultData", 0, "PositionCode", 1, 0);
  fixture_.SetText("AdultData", 0, "PositionName", "Den Walker", 1);
  fixture_.SetInt("AdultData", 0, "PositionCode", 20, 1);
  fixture_.SetInt("AdultData", 0, "PositionPatrol", 3, 1);
  fixture_.SetText("AdultData", 0, "PositionDate", "20040905", 1);
  fixture_.SetText("AdultData", 0, "PositionName", "Hut Keeper", 2);
  fixture_.SetInt("AdultData", 0, "PositionCode", 7, 2);
  // Both adults hold a history name the list lacks, in two letter cases.
  fixture_.SetText("AdultData", 0, "LeaderPosition", "Trail Boss", 0);
  fixture_.SetText("AdultData", 0, "LeaderStart", "20010101", 0);
  fixture_.SetText("AdultData", 0, "LeaderEnd", "20020101", 0);
  fixture_.SetText("AdultData", 1, "LeaderPosition", "TRAIL BOSS", 0);
  fixture_.SetText("AdultData", 1, "LeaderStart", "20030101", 0);
  // Lists: an empty code or name is dropped even with its date.
  fixture_.SetText("AdultData", 0, "TrainingDate", "20050101", 0);
  // The code stands at index 1 while index 0 has just a date. The complete entry has to survive
  // alone, which the count of 1 below confirms; the awards are planted the same way.
  fixture_.SetText("AdultData", 0, "TrainingCode", "D76", 1);
  fixture_.SetText("AdultData", 0, "TrainingDate", "20050202", 1);
  fixture_.SetText("AdultData", 0, "AwardDate", "20050303", 0);
  fixture_.SetText("AdultData", 0, "AwardName", "Silver Beaver", 1);
  fixture_.SetInt("AdultData", 0, "AwardFlag", 1, 1);
  fixture_.SetText("AdultData", 0, "AwardDate", "20050404", 1);
  WriteSource();
  ASSERT_TRUE(ConvertUserList05(source_));
  // A trial run: adding the name shows which entry the conversion will use, and deleting it
  // restores the list. A result of 0 means that no entry was free.
  const int listed = UserList.AddAdultPosition("Trail Boss", false);
  ASSERT_NE(listed, 0) << "the list in the fixture has free entries";
  UserList.DeleteAdultPosition(listed);
  ASSERT_TRUE(ConvertAdults05(source_));

  // Adding the name in a third letter case returns the same entry, so the conversion added it
  // there and names are matched without regard to case.
  EXPECT_EQ(UserList.AddAdultPosition("trail boss", false), listed) << "added once, in memory";
  EXPECT_STREQ(UserList.AdultPositionCode[listed], "MC");
  ASSERT_TRUE(AdultData.Read(0, CString(), false));
  EXPECT_EQ(AdultData.PositionCode[0], 1);
  EXPECT_EQ(std::string(AdultData.PositionTitle[0]), known);
  EXPECT_EQ(AdultData.PositionCode[1], 20);
  EXPECT_EQ(AdultData.PositionPatrol[1], 3);
  EXPECT_STREQ(AdultData.PositionTitle[1], "Den Walker");
  EXPECT_STREQ(AdultData.PositionDate[1], "20040905");
  EXPECT_EQ(AdultData.PositionCode[2], 0);
  EXPECT_STREQ(AdultData.PositionTitle[2], "");
  EXPECT_STREQ(AdultData.HistoryName[0], "Trail Boss");
  EXPECT_STREQ(AdultData.HistoryFrom[0], "20010101");
  EXPECT_STREQ(AdultData.HistoryTo[0], "20020101");
  EXPECT_EQ(AdultData.CountTraining(), 1);
  EXPECT_TRUE(AdultData.HasTraining("D76", "20050202"));
  EXPECT_EQ(AdultData.CountAwards(), 1);
  EXPECT_TRUE(AdultData.HasAward("Silver Beaver", "20050404"));
  ASSERT_TRUE(AdultData.Read(1, CString(), false));
  // This adult's record said "TRAIL BOSS"; he gets the spelling of the entry that the first
  // adult's history created.
  EXPECT_STREQ(AdultData.HistoryName[0], "Trail Boss");
  EXPECT_STREQ(AdultData.HistoryFrom[0], "20030101");
  // The converted list on file never receives it.
  ASSERT_TRUE(UserList.Read());
  for (int slot = 1; slot < POSITION_SLOTS; ++slot) EXPECT_FALSE(SameText(UserList.AdultPosition[slot], "Trail Boss"));
}

TEST_F(From2005Edges, FullPositionListLeavesTheHistoryItsOwnName) {
  CreateAdultFiles();
  WriteIndex05("AdultIndex", 500, {{0, "Only"}});
  fixture_.SetText("AdultData", 0, "LeaderPosition", "Quartermaster Two", 0);
  fixture_.SetText("AdultData", 0, "LeaderStart", "20000101", 0);
  WriteSource();
  // Takes each user entry of the list in memory, which is the one the adult conversion consults,
  // so there is no room for the new name.
  for (int slot = FIRST_USER_POSITION; slot < POSITION_SLOTS; ++slot)
    CopyText(UserList.AdultPosition[slot], ("Taken " + std::to_string(slot)).c_str());
  ASSERT_TRUE(ConvertAdults05(source_));
  ASSERT_TRUE(AdultData.Read(0, CString(), false));
  // With no entry to be had, the history keeps the text of the old record together with its date
  // instead of being dropped.
  EXPECT_STREQ(AdultData.HistoryName[0], "Quartermaster Two");
  EXPECT_STREQ(AdultData.HistoryFrom[0], "20000101");
}

TEST_F(From2005Edges, LinksAndEmailsOfAdultsCounselorsAndContacts) {
  CreateAdultFiles();
  MBCIndex.Create();
  MBCData.Create();
  POCIndex.Create();
  POCData.Create();
  CUnitBuilder05 unit(fixture_);
  // Zed is added before Young although Young comes first by name, so adding order and name order
  // differ. The links below use the number that AddAdult returned.
  unit.AddAdult("Zed", "Zoe");
  const int adult = unit.AddAdult("Young", "Yan");
  const int contact = unit.AddContact("Young", "Yan");
  const int counselor = unit.AddCounselor("Xu", "Xi");
  unit.Finish();
  fixture_.SetInt("AdultData", adult, "POCLink", contact);
  fixture_.SetInt("POCData", contact, "AdultLink", adult);
  fixture_.SetInt("MBCData", counselor, "AdultLink", adult);
  // Two addresses in one field are split at a semicolon or a comma, and the blank after the
  // semicolon does not become part of the second address.
  fixture_.SetText("AdultData", adult, "Email", "yan@home.org; yan@work.org");
  fixture_.SetText("POCData", contact, "Email", "pat@one.org,pat@two.org");
  fixture_.SetText("MBCData", counselor, "Email", "xi@mb.org");
  WriteSource();
  // && stops at the first area that fails. The adults are converted first although their links
  // name a contact that has not been converted yet.
  ASSERT_TRUE(ConvertAdults05(source_) && ConvertContacts05(source_) && ConvertCounselors05(source_));
  ASSERT_TRUE(AdultData.Read(adult, CString(), false));
  EXPECT_EQ(AdultData.POCLink, contact);
  // The counselor links to this adult, but no link back was planted. The conversion carries links
  // over as they are and does not add the other direction, so the adult shows -1.
  EXPECT_EQ(AdultData.MBCLink, -1);
  EXPECT_STREQ(AdultData.Email1, "yan@home.org");
  EXPECT_STREQ(AdultData.Email2, "yan@work.org");
  ASSERT_TRUE(POCData.Read(contact));
  EXPECT_EQ(POCData.AdultLink, adult);
  EXPECT_STREQ(POCData.Email1, "pat@one.org");
  EXPECT_STREQ(POCData.Email2, "pat@two.org");
  ASSERT_TRUE(MBCData.Read(counselor, CString(), false));
  EXPECT_EQ(MBCData.AdultLink, adult);
  EXPECT_STREQ(MBCData.Email1, "xi@mb.org");
  EXPECT_STREQ(MBCData.Email2, "");
  ASSERT_TRUE(POCIndex.Read());
  EXPECT_EQ(POCIndex.GetName(contact, true), "Young,   Yan");
}

TEST_F(From2005Edges, FiveHundredCounselorsKeepTheirOrder) {
  MBCIndex.Create();
  MBCData.Create();
  CUnitBuilder05 unit(fixture_);
  // Names run against the numbers: record 0 is Name1000, record 1 is Name999 and record 499 is
  // Name501. An order taken from the record numbers would therefore not match the planted one.
  for (int n = 0; n < 500; ++n) unit.AddCounselor("Name" + std::to_string(1000 - n), "C");
  unit.Finish();
  WriteSource();
  ASSERT_TRUE(ConvertCounselors05(source_));
  ASSERT_TRUE(MBCIndex.Read());
  ASSERT_EQ(MBCIndex.Count, 500);
  // The source index as finished by the builder is the measure here, place by place from 1; the
  // first mismatch ends the test.
  for (int p = 1; p <= 500; ++p) ASSERT_EQ(MBCIndex.Order[p], fixture_.GetInt("MBCIndex", 0, "Order", p)) << p;
  EXPECT_EQ(MBCIndex.GetName(499), "Name501,   C");
}

TEST_F(From2005Edges, MemberIndexKeepsSlotsAndNames) {
  CreateAdultFiles();
  // Listed in name order at slots 4, 1 and 7; slot 1 listed twice as well.
  WriteIndex05("AdultIndex", 500, {{4, "Able"}, {1, "Baker"}, {7, "Cole"}});
  // Place 4 names slot 1 a second time. The repeated listing has to go, so Count falls from 4 to 3
  // and the order stays 4, 1, 7.
  fixture_.SetInt("AdultIndex", 0, "Count", 4);
  fixture_.SetInt("AdultIndex", 0, "Order", 1, 4);
  fixture_.SetText("AdultIndex", 0, "MiddleInitial", "Q", 7);
  fixture_.SetText("AdultIndex", 0, "Suffix", "Jr", 7);
  // The records get other last names than the index. Each side has to keep its own: slot 7 stays
  // Cole in the index while its record says Rec7.
  for (int r : {1, 4, 7}) fixture_.SetText("AdultData", r, "Name.Last", "Rec" + std::to_string(r));
  WriteSource();
  ASSERT_TRUE(ConvertAdults05(source_));
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(AdultIndex.Count, 3);
  EXPECT_EQ(std::vector<int>(AdultIndex.Order + 1, AdultIndex.Order + 4), (std::vector<int>{4, 1, 7}));
  EXPECT_STREQ(AdultIndex.LastName[7], "Cole");
  EXPECT_STREQ(AdultIndex.FirstName[7], "FCole");
  EXPECT_STREQ(AdultIndex.Initial[7], "Q");
  EXPECT_STREQ(AdultIndex.Suffix[7], "Jr");
  EXPECT_TRUE(AdultIndex.OrderIsSound());
  for (int r : {1, 4, 7}) {
    ASSERT_TRUE(AdultData.Read(r, CString(), false));
    EXPECT_EQ(std::string(AdultData.Name.Last), "Rec" + std::to_string(r));
  }
  // The highest listed slot is 7, so the file holds the eight records 0 to 7, fillers included.
  EXPECT_EQ(std::filesystem::file_size(TargetFile("AdultData").GetString()), 8 * sizeof(ADULT_DATA));
}

TEST_F(From2005Edges, AMemberThatCannotBeReadEndsTheAreaBeforeTheIndex) {
  CreateAdultFiles();
  // Record 0 can still be read after the file is cut below, record 9 cannot, so the conversion
  // fails after one member has been written.
  WriteIndex05("AdultIndex", 500, {{0, "Able"}, {9, "Baker"}});
  fixture_.SetText("AdultData", 0, "Name.Last", "Able");
  WriteSource();
  // The adult file ends before record 9.
  std::filesystem::resize_file(SourceFile("AdultData").GetString(), 2 * 11788);
  // The answers are queued before the conversion because it asks its questions while it runs.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ConvertAdults05(source_));
  // The flag lives outside this test, so it is put back before the files are read again.
  DataFilesDamaged = false;
  ASSERT_TRUE(AdultData.Read(0, CString(), false));
  EXPECT_STREQ(AdultData.Name.Last, "Able");
  // The member's record is already on file, but the index still lists nobody: it is written after
  // the members, so a broken-off area leaves it as created.
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(AdultIndex.Count, 0);
}

TEST_F(From2005Edges, ListsGainUserPositionsAndActivityTypesByName) {
  std::vector<char>& list = fixture_.Record("UserList", 0);
  // Adult positions start at 21900 with 20 bytes each, so this is entry 45 at 22800. Entry 30,
  // planted next, lies among the system's entries and must not turn up.
  PutText05(list, 21900 + 20 * 45, "Fire Warden");
  PutText05(list, 21900 + 20 * 30, "Old Role");  // the system's entries are not read
  PutText05(list, 28500 + 20 * 60, "Bugle Master");
  // The credit belongs to the scout position planted just above: both use index 60, one in steps
  // of 20 bytes from 28500, the other in steps of 4 from 30500.
  PutInt05(list, 30500 + 4 * 60, 1);
  // An activity type is spread over parallel lists, so index 5 is used for its name, unit, credit,
  // color and percentage, each with the step of its own list.
  PutText05(list, 31200 + 10 * 5, "Canoeing");
  PutText05(list, 31440 + 8 * 5, "Miles");
  PutInt05(list, 31632 + 4 * 5, 1);
  PutInt05(list, 31728 + 4 * 5, 0x00FF00);
  PutInt05(list, 31888 + 4 * 5, 50);
  WriteSource();
  UserList.Create();
  ASSERT_TRUE(ConvertUserList05(source_));
  ASSERT_TRUE(UserList.Read());
  // Taking the table by reference to an array of fixed size keeps POSITION_SLOTS in the type and
  // serves adult and scout positions alike. The search starts at 1, which leaves 0 free to mean
  // "not found".
  const auto slotOf = [](const char (&names)[POSITION_SLOTS][20], const char* name) {
    for (int slot = 1; slot < POSITION_SLOTS; ++slot)
      if (SameText(names[slot], name)) return slot;
    return 0;
  };
  // The old index 45 need not be kept; it is enough that the name lands among the user entries.
  EXPECT_GE(slotOf(UserList.AdultPosition, "Fire Warden"), FIRST_USER_POSITION);
  EXPECT_EQ(slotOf(UserList.AdultPosition, "Old Role"), 0);
  const int bugle = slotOf(UserList.ScoutPosition, "Bugle Master");
  ASSERT_GE(bugle, FIRST_USER_POSITION);
  EXPECT_EQ(UserList.PositionCredit[bugle], 1);
  const int canoeing = UserList.FindActivityType("Canoeing");
  // Ends the test if the type is missing, before a negative result could be used as an index
  // below.
  ASSERT_GE(canoeing, 0);
  EXPECT_STREQ(UserList.ActivityUnit[canoeing], "Miles");
  EXPECT_EQ(UserList.ActivityColor[canoeing], 0x00FF00);
  EXPECT_EQ(UserList.ActivityMinPercent[canoeing], 50);
  EXPECT_EQ(UserList.ActivityCredit[canoeing], 1);
}
