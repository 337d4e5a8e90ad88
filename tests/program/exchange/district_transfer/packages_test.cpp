// The unit and counselor packages read back by the district program's
// offsets: the fields of a scout and an adult, the positions a filter or an
// empty first position leaves empty, camping months around the year's start,
// a full unit, an empty one, the active counselors numbered from 0, and the
// database and filters left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "program/records/advancement_definitions.h"
#include "program/records/member_groups.h"
#include "tests/program/exchange/district_transfer/district_fixture.h"

namespace {

// ScoutDataTransfer.xfr
constexpr size_t kSName = 0, kSBSAID = 64, kSFamilyAddress = 84, kSAltAddress = 181, kSFamilyPhone = 278,
                 kSAltPhone = 306, kSEmail = 334, kSAltEmail = 384, kSBirth = 434, kSSSN = 443, kSGrade = 455,
                 kSSex = 460, kSArrow = 509, kSRanks = 518, kSEagleProject = 584, kSBadges = 588, kSLetter = 2388,
                 kSDenali = 2397, kSVenturing = 2442, kSPosValue = 2524, kSPosName = 2532, kSPosDate = 2592,
                 kSHistValue = 2612, kSHistName = 2672, kSHistFrom = 3122, kSHistTo = 3257, kSOAElection = 3392,
                 kSVigilName = 3437, kSOAPosition = 3467, kSRelation = 3580, kSGuardian = 3592, kSRelatives = 3604;
// AdultDataTransfer.xfr
constexpr size_t kAName = 0, kASpouse = 84, kAAddress = 100, kAPhones = 198, kAEmail = 310, kAEagleDate = 381,
                 kAEmployer = 390, kAOccupation = 420, kASex = 452, kAWork = 456, kAEagle = 460, kAPosName = 584,
                 kACode = 704, kASubCode = 716, kAPosDate = 728, kAHistName = 764, kAHistCode = 1214,
                 kAHistSubCode = 1259, kAHistFrom = 1304, kATrainCode = 1574, kATrainDate = 2074, kAAwardName = 2524,
                 kAAwardDate = 3524, kAVigilName = 4019, kAHasPosition = 4159, kARegistered = 4160;
// Within a name block.
constexpr size_t kNTitle = 0, kNFirst = 5, kNInitial = 21, kNLast = 23, kNSuffix = 43, kNNickname = 48;
// UnitInfoTransfer.xfr
constexpr size_t kUDate = 0, kUNeeds = 12, kUDay = 16, kULDS = 20, kUWord = 24, kUNumber = 30, kUPlace = 36,
                 kUPlaceAddress = 76, kUPlacePhone = 174, kUTime = 202, kURecipient = 212, kUMailAddress = 242,
                 kUWebsite = 389, kUCharter = 469, kUCharterAddress = 519, kUCharterPhone = 616, kUOriginal = 644,
                 kUExpires = 653, kUNeedsText = 751, kUMonths = 1751;
// MBCDataTransfer.xfr
constexpr size_t kMBSAID = 64, kMAddress = 84, kMEmail = 294, kMRecert = 362, kMSex = 392, kMUnit = 396,
                 kMBadges = 416, kMOrientation = 960, kMYouth = 969;

// Maps the name of each regular file directly in the folder to its whole contents. Subfolders are
// skipped and not searched.
std::map<std::string, std::string> FolderBytes(const CString& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path().c_str());
  return files;
}

// The names of the files that differ between two snapshots.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  // The first loop finds files that are new or altered, the second those that have vanished. Two
  // equal snapshots give an empty list.
  std::vector<std::string> names;
  for (const auto& [name, bytes] : after) {
    const auto old = before.find(name);
    if (old == before.end() || old->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : before)
    if (!after.count(name)) names.push_back(name);
  return names;
}

// Short access to the tables that give the index of a rank's or award's requirements, so the tests
// can place dates without fixed indexes.
const CAdvancementDefinitions& Defs() { return AdvancementDefinitions(); }

class DistrictPackages : public DistrictTransferTest {};

// Follows one scout, Al, from the record classes to his transfer record, with a filtered scout and
// a later one around him to show how records are numbered.
TEST_F(DistrictPackages, AScoutCarriesHisFamilyAdvancementAndPositionsAtHisIndexPosition) {
  ParentData.Reset();
  CopyText(ParentData.HomeAddress.Line1, "12 Elm St");
  CopyText(ParentData.HomeAddress.City, "Springfield");
  CopyText(ParentData.AlternateAddress.Line1, "4 Oak Rd");
  // The alternate address has a mailing address beside it while the home address has none, so both
  // outcomes of the choice between the two are tested below.
  CopyText(ParentData.AlternateMailAddress.Line1, "PO Box 9");
  CopyText(ParentData.HomePhone.Number, "555-1234");
  ParentData.HomePhone.Type = 7;
  CopyText(ParentData.AlternateHomePhone.Number, "555-9876");
  CopyText(ParentData.Alternate.Email1, "grandma@example.org");
  CopyText(ParentData.Parent[0].Name.First, "John");
  CopyText(ParentData.Parent[0].Name.Middle, "Quincy");
  CopyText(ParentData.Parent[0].Name.Last, "Adams");
  CopyText(ParentData.Parent[0].Name.Nickname, "Jack");
  CopyText(ParentData.Alternate.Name.Last, "Grant");
  ASSERT_TRUE(ParentData.Write(2));
  // The slots run against the order of the names: Adams is in slot 3, Baker in 1 and Cole in 0,
  // but their index positions are 1, 2 and 3. Numbering the records by slot would therefore fail
  // the test.
  AddScout(3, "Al", "Adams", 2);
  AddScout(1, "Bo", "Baker");
  AddScout(0, "Cy", "Cole");
  // Al, then Bo (no patrol, filtered out), then Cy.
  UnitInfo.Patrol[3] = 0;
  UnitInfo.Patrol[1] = UNIT_NO_PATROL;
  UnitInfo.Patrol[0] = 0;
  ScoutFilter.Select(0);

  // ScoutData is one shared record and still holds Cy from the last AddScout. Without this read,
  // the write below would put Cy's name into Al's slot.
  ASSERT_TRUE(ScoutData.Read(3));
  CopyText(ScoutData.Name.Title, "Mr");
  // Set so that the search for "Bert" further down can show that the middle name is left out and
  // the initial alone is carried.
  CopyText(ScoutData.Name.Middle, "Bert");
  CopyText(ScoutData.Name.Initial, "B");
  CopyText(ScoutData.Name.Suffix, "Jr");
  CopyText(ScoutData.Name.Nickname, "Alby");
  CopyText(ScoutData.BSAID, "BSA-77");
  const std::string email55 = "a.very.long.address.for.the.district@scouts.example.org";
  ASSERT_EQ(email55.size(), 55u);
  CopyText(ScoutData.Email1, email55.c_str());
  CopyText(ScoutData.BirthDate, "20110405");
  CopyText(ScoutData.SSN, "123-45-6789");
  CopyText(ScoutData.Grade, "7");
  ScoutData.Sex = 1;
  ScoutData.Relation[0] = 1;
  // Index 2 is used besides index 0 to check the spacing: the values are four bytes wide, so this
  // one is read back 8 bytes into its field.
  ScoutData.Relation[2] = 9;
  ScoutData.Guardian[2] = 1;
  ScoutData.PositionCode[0] = 3;
  ScoutData.PositionCredit[0] = 1;
  CopyText(ScoutData.PositionTitle[0], "Patrol Leader");
  CopyText(ScoutData.PositionDate[0], "20250301");
  ScoutData.HistoryCredit[0] = 1;
  CopyText(ScoutData.HistoryTitle[0], "Scribe");
  CopyText(ScoutData.HistoryFrom[0], "20240101");
  CopyText(ScoutData.HistoryTo[0], "20241231");
  ASSERT_TRUE(ScoutData.Write(3));
  Advancement.Reset();
  // A rank's date is taken from its last requirement. This one must appear in the first of the
  // seven rank slots.
  CopyText(Advancement.RequirementDate[Defs().RankLastReq[1]], "20220101");
  // A date on one requirement of rank 7 must not show up as a rank date; the record is expected to
  // hold the value 1 at kSEagleProject instead.
  CopyText(Advancement.RequirementDate[Defs().RankFirstReq[7] + 3], "20250505");
  // The badge number picks the slot in the record, not the place in this list: badge 5 is expected
  // 5 * 9 = 45 bytes into the badge dates, although it is entry 0 here.
  Advancement.BadgeNumber[0] = 5;
  CopyText(Advancement.BadgeDate[0], "20230303");
  CopyText(Advancement.AwardName[0], "ARROW OF LIGHT");
  CopyText(Advancement.AwardDate[0], "20200202");
  ASSERT_TRUE(Advancement.Write(3));
  Varsity.Reset();
  CopyText(Varsity.RequirementDate[Defs().VarsityLastReq[1]], "20240606");
  ASSERT_TRUE(Varsity.Write(3));
  Venture.Reset();
  const int ranger = Defs().VentureLastReq[3];
  // The requirement just before the last one of award 3 has its own slot in the record, the third
  // of the nine, while the award's own date goes into the eighth.
  CopyText(Venture.RequirementDate[ranger - 1], "20250707");  // Outdoor Bronze
  CopyText(Venture.RequirementDate[ranger], "20250808");
  CopyText(Venture.RequirementDate[Defs().VentureLastReq[6]], "20250909");  // Quest
  CopyText(Venture.RequirementDate[Defs().VentureLastReq[7]], "20251010");  // Trust: not carried
  ASSERT_TRUE(Venture.Write(3));
  ScoutOA.Reset(true);
  CopyText(ScoutOA.ElectionDate, "20240404");
  CopyText(ScoutOA.VigilName, "Kittanakoohkinawakiachtomeyoweet");  // 32 characters
  CopyText(ScoutOA.Position, "Chapter Chief");
  ASSERT_TRUE(ScoutOA.Write(3));
  // Taken after the last write of the setup, so a difference found later can only come from the
  // export.
  const auto before = FolderBytes(active);

  ASSERT_TRUE(WriteDistrictTransfer(kTroop, "123", "20251206", target, ""));
  // The export reads many records through the shared classes but must leave the files in the data
  // folder as they were, and its temporary folder must be gone afterwards.
  EXPECT_EQ(Changed(before, FolderBytes(active)), std::vector<std::string>{});
  EXPECT_FALSE(std::filesystem::exists(TempFolder().GetString()));
  const auto files = UnpackUnit();
  ASSERT_EQ(files.size(), 3u);
  const TransferFileBytes& scouts = files[1];
  // Records() divides and drops the remainder, so a cut-off last record would go unnoticed without
  // this check.
  ASSERT_EQ(scouts.bytes.size() % kScoutLength, 0u);
  ASSERT_EQ(scouts.Records(), 4);  // up to Cy at position 3
  EXPECT_TRUE(scouts.Record(0).AllZero());
  EXPECT_TRUE(scouts.Record(2).AllZero());  // Bo, filtered out
  EXPECT_EQ(scouts.Record(3).Text(kSName + kNFirst, 16), "Cy");

  const TransferRecord al = scouts.Record(1);
  EXPECT_EQ(al.Text(kSName + kNTitle, 5), "Mr");
  EXPECT_EQ(al.Text(kSName + kNFirst, 16), "Al");
  EXPECT_EQ(al.Text(kSName + kNInitial, 2), "B");
  EXPECT_EQ(al.Text(kSName + kNLast, 20), "Adams");
  EXPECT_EQ(al.Text(kSName + kNSuffix, 5), "Jr");
  EXPECT_EQ(al.Text(kSName + kNNickname, 16), "Alby");
  EXPECT_EQ(al.bytes().find("Bert"), std::string::npos);  // no middle name
  EXPECT_EQ(al.Text(kSBSAID, 20), "BSA-77");
  EXPECT_EQ(al.Text(kSFamilyAddress, 30), "12 Elm St");  // no mailing address: the home's
  // An address block is 97 bytes long, with the city 60 bytes in. The alternate address follows
  // directly at 84 + 97 = 181.
  EXPECT_EQ(al.Text(kSFamilyAddress + 60, 20), "Springfield");
  EXPECT_EQ(al.Text(kSAltAddress, 30), "PO Box 9");  // the alternate's mailing address
  // The comparison covers the low 16 bits of the phone block's first four bytes. The number's text
  // begins 7 bytes into the block.
  EXPECT_EQ(al.Int(kSFamilyPhone) & 0xFFFF, 7);
  EXPECT_EQ(al.Text(kSFamilyPhone + 7, 14), "555-1234");
  EXPECT_EQ(al.Text(kSAltPhone + 7, 14), "555-9876");
  // 55 characters fill the 50-byte slot, without terminator.
  EXPECT_EQ(al.bytes().substr(kSEmail, 50), email55.substr(0, 50));
  EXPECT_EQ(al.Text(kSAltEmail, 50), "grandma@example.org");
  EXPECT_EQ(al.Text(kSBirth, 9), "20110405");
  EXPECT_EQ(al.Text(kSSSN, 12), "123-45-6789");
  EXPECT_EQ(al.Text(kSGrade, 5), "7");
  EXPECT_EQ(al.Int(kSSex), 1);
  EXPECT_EQ(al.Text(kSArrow, 9), "20200202");
  EXPECT_EQ(al.Text(kSRanks, 9), "20220101");
  // Seven ranks take 9 bytes each; after the one dated rank, the other six slots must be zero.
  EXPECT_TRUE(al.Zero(kSRanks + 9, 6 * 9));
  EXPECT_EQ(al.Int(kSEagleProject), 1);
  EXPECT_EQ(al.Text(kSBadges + 5 * 9, 9), "20230303");
  EXPECT_TRUE(al.Zero(kSBadges, 5 * 9));
  EXPECT_EQ(al.Text(kSLetter, 9), "20240606");
  EXPECT_TRUE(al.Zero(kSDenali, 9));
  // Expected dates by slot of the record, whose order differs from that of the awards. The date of
  // the award that is not carried, 20251010, is missing from the list.
  const char* venturing[9] = {"", "", "20250707", "", "", "", "", "20250808", "20250909"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(al.Text(kSVenturing + 9 * i, 9), venturing[i]) << i;
  EXPECT_EQ(al.Int(kSPosValue), 1);
  EXPECT_EQ(al.Text(kSPosName, 30), "Patrol Leader");
  EXPECT_EQ(al.Text(kSPosDate, 9), "20250301");
  EXPECT_EQ(al.Int(kSHistValue), 1);
  EXPECT_EQ(al.Text(kSHistName, 30), "Scribe");
  EXPECT_EQ(al.Text(kSHistFrom, 9), "20240101");
  EXPECT_EQ(al.Text(kSHistTo, 9), "20241231");
  EXPECT_EQ(al.Text(kSOAElection, 9), "20240404");
  EXPECT_EQ(al.Text(kSVigilName, 30), "Kittanakoohkinawakiachtomeyow");  // 29 characters
  EXPECT_EQ(al.Text(kSOAPosition, 30), "Chapter Chief");
  EXPECT_EQ(al.Int(kSRelation), 1);
  EXPECT_EQ(al.Int(kSRelation + 8), 9);
  EXPECT_EQ(al.Int(kSGuardian + 8), 1);
  EXPECT_EQ(al.Text(kSRelatives + kNFirst, 16), "John");
  EXPECT_EQ(al.Text(kSRelatives + kNLast, 20), "Adams");
  EXPECT_TRUE(al.Zero(kSRelatives + kNNickname, 16));  // a relative's nickname stays empty
  // The relatives are three name blocks of 64 bytes: two parents at 0 and 64, then the alternate
  // at 128. They end at 3604 + 192 = 3796, where the zero remainder of the record begins.
  EXPECT_EQ(al.Text(kSRelatives + 128 + kNLast, 20), "Grant");
  EXPECT_TRUE(al.Zero(3796, kScoutLength - 3796));
}

// The four adults sort as Able, Bond, Cross and Dunn and so have positions 1 to 4. Leaving Ben out
// does not move the later ones up; his record 2 stays zero.
TEST_F(DistrictPackages, AdultsWithoutAFirstPositionAreLeftOutAndCodesFollowTheList) {
  AddAdult(0, "Ann", "Able", 4);     // Committee Member: MC and nothing
  AddAdult(1, "Ben", "Bond", 0);     // no position: not carried
  AddAdult(2, "Cal", "Cross", 17);   // Consultant: MC and "00"
  AddAdult(3, "Dee", "Dunn", 21);    // Advancement Chr: MC and 1
  ASSERT_TRUE(AdultData.Read(3));
  CopyText(AdultData.SpouseName, "Ed");
  CopyText(AdultData.HomeAddress.Line1, "1 Home Rd");
  // With both addresses filled in, the record must carry the mailing address and not the home
  // address.
  CopyText(AdultData.MailAddress.Line1, "PO Box 3");
  // Index 2 is the third phone block. Blocks are 28 bytes long, so its number is read at 198 + 56
  // + 7.
  CopyText(AdultData.Phone[2].Number, "555-0003");
  CopyText(AdultData.Email1, "dee@example.org");
  CopyText(AdultData.EagleDate, "19900101");
  CopyText(AdultData.Employer, "Mill");
  CopyText(AdultData.Occupation, "Miller");
  AdultData.Sex = 1;
  AdultData.OccupationType = 12;
  AdultData.HighestRank = 7;
  // The value is kept by unit level, and this level is the one passed to the export below. Ann has
  // none set, so her byte at kARegistered is expected to be 0.
  AdultData.RecharterValue[kTroop] = 1;
  CopyText(AdultData.PositionDate[0], "20250101");
  const char* history[] = {"Outdoors Chairman", "Advancement Chm", "Den Mother", ""};
  for (int i = 0; i < 3; ++i) {
    CopyText(AdultData.HistoryName[i], history[i]);
    CopyText(AdultData.HistoryFrom[i], "20200101");
  }
  // The record has room for 50 entries, so 52 are filled in to show that numbers 50 and 51 are
  // dropped. Entry 3 gets a date but no code; neither may be carried, and the entries after it
  // keep their places.
  for (int i = 0; i < 52; ++i) {
    CString code, name;
    code.Format("C%02d", i);
    // The name is longer than its 20-byte slot, which must then hold 19 characters and a closing
    // zero.
    name.Format("Award number %02d with a long name", i);
    CopyText(AdultData.TrainingCode[i], i == 3 ? "" : code.GetString());
    CopyText(AdultData.TrainingDate[i], "20210101");
    CopyText(AdultData.AwardName[i], name);
    CopyText(AdultData.AwardDate[i], "20220202");
  }
  ASSERT_TRUE(AdultData.Write(3));

  ASSERT_TRUE(WriteDistrictTransfer(kTroop, "123", "20251206", target, ""));
  const TransferFileBytes adults = UnpackUnit()[2];
  ASSERT_EQ(adults.Records(), 5);
  EXPECT_TRUE(adults.Record(0).AllZero());
  EXPECT_TRUE(adults.Record(2).AllZero());  // Ben
  // What is expected of one adult: the number of his record, the position's name, and the two
  // codes derived from it.
  struct CODES {
    int position;
    const char* name;
    const char* code;
    const char* subCode;
  };
  for (const CODES& c : {CODES{1, "Committee Member", "MC", ""}, CODES{3, "Consultant", "MC", "00"},
                         CODES{4, "Advancement Chr", "MC", "1"}}) {
    const TransferRecord r = adults.Record(c.position);
    EXPECT_EQ(r.Text(kAPosName, 30), c.name);
    EXPECT_EQ(r.Text(kACode, 3), c.code) << c.name;
    EXPECT_EQ(r.Text(kASubCode, 3), c.subCode) << c.name;
    EXPECT_EQ(r.Byte(kAHasPosition), 1);
  }
  const TransferRecord dee = adults.Record(4);
  EXPECT_EQ(dee.Text(kAName + kNFirst, 16), "Dee");
  EXPECT_EQ(dee.Text(kASpouse, 16), "Ed");
  EXPECT_EQ(dee.Text(kAAddress, 30), "PO Box 3");
  EXPECT_EQ(dee.Text(kAPhones + 2 * 28 + 7, 14), "555-0003");
  EXPECT_EQ(dee.Text(kAEmail, 50), "dee@example.org");
  EXPECT_EQ(dee.Text(kAEagleDate, 9), "19900101");
  EXPECT_EQ(dee.Text(kAEmployer, 30), "Mill");
  EXPECT_EQ(dee.Text(kAOccupation, 32), "Miller");
  EXPECT_EQ(dee.Int(kASex), 1);
  EXPECT_EQ(dee.Int(kAWork), 12);
  EXPECT_EQ(dee.Int(kAEagle), 1);
  EXPECT_EQ(dee.Text(kAPosDate, 9), "20250101");
  // The adult has one position, so the other three name slots of 30 bytes are empty up to the
  // codes at 704.
  EXPECT_TRUE(dee.Zero(kAPosName + 30, 90));
  // "Chairman" is looked up as "Chair", "Chm" as "Chr"; an unknown name is MC 00.
  const char* codes[3][2] = {{"MC", "9"}, {"MC", "1"}, {"MC", "00"}};
  // The file keeps the history names as they were typed; the other spelling serves just to look up
  // the codes. "Advancement Chm" thus gets sub-code 1, the same as Dee's current position
  // "Advancement Chr".
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dee.Text(kAHistName + 30 * i, 30), history[i]);
    EXPECT_EQ(dee.Text(kAHistCode + 3 * i, 3), codes[i][0]) << history[i];
    EXPECT_EQ(dee.Text(kAHistSubCode + 3 * i, 3), codes[i][1]) << history[i];
    EXPECT_EQ(dee.Text(kAHistFrom + 9 * i, 9), "20200101");
  }
  EXPECT_TRUE(dee.Zero(kAHistCode + 9, 3));  // an empty entry has no codes
  EXPECT_EQ(dee.Text(kATrainCode, 10), "C00");
  EXPECT_EQ(dee.Text(kATrainCode + 49 * 10, 10), "C49");
  EXPECT_TRUE(dee.Zero(kATrainCode + 3 * 10, 10));  // an entry without code stays empty
  EXPECT_TRUE(dee.Zero(kATrainDate + 3 * 9, 9));
  EXPECT_EQ(dee.Text(kATrainDate + 49 * 9, 9), "20210101");
  EXPECT_EQ(dee.Text(kAAwardName, 20), "Award number 00 wit");  // 19 characters
  EXPECT_EQ(dee.Text(kAAwardName + 49 * 20, 20), "Award number 49 wit");
  EXPECT_EQ(dee.Text(kAAwardDate + 49 * 9, 9), "20220202");
  EXPECT_EQ(dee.bytes().find("C50"), std::string::npos);
  EXPECT_EQ(dee.Byte(kAHasPosition), 1);
  EXPECT_EQ(dee.Byte(kARegistered), 1);
  EXPECT_EQ(adults.Record(1).Byte(kARegistered), 0);
  EXPECT_TRUE(dee.Zero(4161, kAdultLength - 4161));
}

// A month counts if a camping activity in the export date's year, no later than that date, was
// attended by a scout. Capitals in the type make no difference, as the three spellings below show.
TEST_F(DistrictPackages, TheUnitRecordCountsCampingMonthsOfThisYearUpToTheExportDate) {
  CopyText(UnitInfo.MeetingPlace, "Church Hall");
  CopyText(UnitInfo.MeetingAddress.Line1, "5 Church St");
  CopyText(UnitInfo.MeetingPhone.Number, "555-2222");
  CopyText(UnitInfo.MeetingTime, "7:00 PM");
  CopyText(UnitInfo.MailRecipient, "Ann Able");
  CopyText(UnitInfo.MailAddress.City, "Decatur");
  CopyText(UnitInfo.Website, "https://troop123.example.org");
  CopyText(UnitInfo.CharterOrganization, "First Church");
  CopyText(UnitInfo.CharterAddress.Zip, "62701");
  CopyText(UnitInfo.CharterPhone.Number, "555-3333");
  CopyText(UnitInfo.OriginalCharterDate, "19750101");
  CopyText(UnitInfo.ExpirationDate, "20261231");
  CopyText(UnitInfo.SpecialNeedsDescription, "Ramp at the side door");
  UnitInfo.SpecialNeeds = 6;
  UnitInfo.MeetingDay = 2;
  AddScout(0, "Al", "Adams");
  AddScout(1, "Bo", "Baker");
  AddActivity("20241215", "Camping", {0});   // last year
  AddActivity("20250110", "camping", {1});   // January
  AddActivity("20250301", "Camping", {});    // nobody came
  AddActivity("20250415", "Camping", {}, {2});  // adults only
  AddActivity("20250520", "Hiking", {0});
  AddActivity("20251206", "CAMPING", {0});   // the export date itself: December
  AddActivity("20251220", "Camping", {0});   // after the export date

  // Level and number are passed in as Crew 77 while the unit record says Troop 123. The file name
  // and the record must both use what was passed.
  ASSERT_TRUE(WriteDistrictTransfer(kCrew, "77", "20251206", target, ""));
  const TransferRecord unit = UnpackUnit("Crew 77 Transfer.xfr")[0].Record(0);
  EXPECT_EQ(unit.Text(kUDate, 12), "20251206");
  EXPECT_EQ(unit.Int(kUNeeds), 6);
  EXPECT_EQ(unit.Int(kUDay), 2);
  EXPECT_EQ(unit.Int(kULDS), 0);
  EXPECT_EQ(unit.Text(kUWord, 6), "Crew");
  EXPECT_EQ(unit.Text(kUNumber, 6), "77");
  EXPECT_EQ(unit.Text(kUPlace, 40), "Church Hall");
  EXPECT_EQ(unit.Text(kUPlaceAddress, 30), "5 Church St");
  EXPECT_EQ(unit.Text(kUPlacePhone + 7, 14), "555-2222");
  EXPECT_EQ(unit.Text(kUTime, 10), "7:00 PM");
  EXPECT_EQ(unit.Text(kURecipient, 30), "Ann Able");
  EXPECT_EQ(unit.Text(kUMailAddress + 60, 20), "Decatur");
  // The mailing address block ends at 242 + 97 = 339; the 50 bytes between it and the website must
  // stay empty.
  EXPECT_TRUE(unit.Zero(339, 50));
  EXPECT_EQ(unit.Text(kUWebsite, 80), "https://troop123.example.org");
  EXPECT_EQ(unit.Text(kUCharter, 50), "First Church");
  EXPECT_EQ(unit.Text(kUCharterAddress + 83, 11), "62701");
  EXPECT_EQ(unit.Text(kUCharterPhone + 7, 14), "555-3333");
  EXPECT_EQ(unit.Text(kUOriginal, 9), "19750101");
  EXPECT_EQ(unit.Text(kUExpires, 9), "20261231");
  EXPECT_EQ(unit.Text(kUNeedsText, 1000), "Ramp at the side door");
  // Built by length, since the months are bytes of value 0 or 1 and a string literal would end at
  // its first zero. Index 0 is January and index 11 December.
  std::string months(12, '\0');
  months[0] = months[11] = 1;
  EXPECT_EQ(unit.bytes().substr(kUMonths, 12), months);
  // The twelve month bytes end at 1751 + 12 = 1763, and the rest of the record is zero.
  EXPECT_TRUE(unit.Zero(1763, kUnitLength - 1763));
}

TEST_F(DistrictPackages, AnEmptyUnitGetsTheUnitRecordAndTwoEmptyFiles) {
  ASSERT_TRUE(WriteDistrictTransfer(kTroop, "123", "20251206", target, ""));
  const auto files = UnpackUnit();
  EXPECT_EQ(files[0].bytes.size(), kUnitLength);
  // Without members the two files are not zero bytes long: they still hold the empty record 0, one
  // full record length of zeros.
  EXPECT_EQ(files[1].bytes, std::string(kScoutLength, '\0'));
  EXPECT_EQ(files[2].bytes, std::string(kAdultLength, '\0'));
}

TEST_F(DistrictPackages, AFullUnitFillsPositionsUpTo250And500) {
  // The files must be lengthened before members are added, because the fixture creates them with
  // fewer records than a full unit needs.
  GrowScoutFiles(250);
  GrowAdultFiles(500);
  for (int slot = 0; slot < 250; ++slot) {
    CString last;
    // Three digits with leading zeros make the order of names equal to the order of slots, so slot
    // 249 lands at position 250.
    last.Format("Scout%03d", slot);
    AddScout(slot, "S", last);
  }
  for (int slot = 0; slot < 500; ++slot) {
    CString last;
    last.Format("Adult%03d", slot);
    AddAdult(slot, "A", last, 10);
  }
  ASSERT_TRUE(WriteDistrictTransfer(kTroop, "123", "20251206", target, ""));
  // Even at full size the export must finish without showing a message box.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  const auto files = UnpackUnit();
  // 250 scouts and the empty record 0 make 251 records; in the same way 500 adults make 501.
  ASSERT_EQ(files[1].Records(), 251);
  ASSERT_EQ(files[2].Records(), 501);
  EXPECT_TRUE(files[1].Record(0).AllZero());
  EXPECT_TRUE(files[2].Record(0).AllZero());
  EXPECT_EQ(files[1].Record(250).Text(kSName + kNLast, 20), "Scout249");
  EXPECT_EQ(files[2].Record(500).Text(kAName + kNLast, 20), "Adult499");
  EXPECT_EQ(files[2].Record(500).Text(kACode, 3), "SM");
}

TEST_F(DistrictPackages, AnLDSUnitsGroupsAreFoundWithoutTouchingTheFilters) {
  AddScout(4, "Al", "Adams");
  AddAdult(7, "Ann", "Able", 4);
  // A selection that differs from the reset state, so that a search which merely reset the filter
  // afterwards would be noticed.
  ScoutFilter.Select(0);
  const CScoutFilter scoutFilter = ScoutFilter;
  const CAdultFilter adultFilter = AdultFilter;
  // No group has been written at this point, so both answers must be no.
  EXPECT_FALSE(ScoutsInLDSGroups());
  EXPECT_FALSE(AdultsInLDSGroups());
  MEMBER_GROUP team{};
  int count = 0;
  GroupMembers(team, MEMBER_SCOUT, &count)[4] = 1;
  ASSERT_TRUE(WriteMemberGroup("LDS_Team", team));
  MEMBER_GROUP crew{};
  // Slot 9 is marked in the group but has no adult in the index. Such an entry must not count as a
  // member.
  GroupMembers(crew, MEMBER_ADULT, &count)[9] = 1;  // nobody listed there
  ASSERT_TRUE(WriteMemberGroup("LDS_Crew", crew));
  EXPECT_TRUE(ScoutsInLDSGroups());
  EXPECT_FALSE(AdultsInLDSGroups());
  // Slot 9 stays marked in the same structure; adding Ann's slot 7 turns the answer to yes. The
  // scout above was found in the team's group and she is found in the crew's, so more than one
  // group is searched.
  GroupMembers(crew, MEMBER_ADULT, &count)[7] = 1;
  ASSERT_TRUE(WriteMemberGroup("LDS_Crew", crew));
  EXPECT_TRUE(AdultsInLDSGroups());
  EXPECT_EQ(BytesOf<SCOUT_FILTER>(ScoutFilter, sizeof(SCOUT_FILTER)),
            BytesOf<SCOUT_FILTER>(scoutFilter, sizeof(SCOUT_FILTER)));
  EXPECT_EQ(BytesOf<ADULT_FILTER>(AdultFilter, sizeof(ADULT_FILTER)),
            BytesOf<ADULT_FILTER>(adultFilter, sizeof(ADULT_FILTER)));
}

TEST_F(DistrictPackages, ATypedUnitNumberCannotLeaveTheChosenFolder) {
  // The slash becomes a blank, so "../12" turns into ".. 12" and the result is one plain file name
  // inside the target folder.
  ASSERT_TRUE(WriteDistrictTransfer(kTroop, "../12", "20251206", target, ""));
  EXPECT_TRUE(std::filesystem::exists(JoinPath(target, "Troop .. 12 Transfer.xfr").GetString()));
}

TEST_F(DistrictPackages, TheCounselorPackageNumbersTheActiveCounselorsFromZero) {
  // Sorted by name the counselors are Able, Bond and Cross. Ben is inactive and takes up no
  // record, so Ann is record 0 and Cal record 1, unlike scouts and adults, whose gaps are kept.
  AddCounselor(5, "Ann", "Able", true);
  AddCounselor(2, "Ben", "Bond", false);
  AddCounselor(0, "Cal", "Cross", true);
  ASSERT_TRUE(MBCData.Read(0));
  // Longer than the 20-byte slot: the first 20 characters fill it completely, with no closing zero
  // before the address at 84.
  CopyText(MBCData.BSAID, "ID-0123456789-0123456789");  // 24 characters
  CopyText(MBCData.Address.Line1, "3 Mill Rd");
  CopyText(MBCData.Email1, "cal@example.org");
  CopyText(MBCData.RecertificationDate, "20240101");
  CopyText(MBCData.OrientationDate, "20230101");
  CopyText(MBCData.YouthProtectionDate, "20250101");
  MBCData.Sex = 1;
  // The badge numbers themselves are stored, four bytes each and in this order; the unused place
  // after them reads 0.
  MBCData.BadgeTaught[0] = 12;
  MBCData.BadgeTaught[1] = 130;
  ASSERT_TRUE(MBCData.Write(0));
  // The two unit numbers differ to show where each goes: 4321 from the recharter record into the
  // counselor's record, 99 from the unit record into the file name.
  CopyText(RecharterInfo.UnitNumber, "4321");
  CopyText(UnitInfo.UnitNumber, "99");
  // Levels count from 0 in the order Troop, Team, Post, Crew, Ship, so 4 gives the word "Ship" in
  // the file name.
  UnitInfo.UnitLevel = 4;
  // The export must pick the active counselors whatever is selected here, and then bring this
  // selection back unchanged.
  MBCFilter.Select(1);  // the user's last choice: inactive counselors
  const CMBCFilter before = MBCFilter;

  ASSERT_TRUE(WriteDistrictMBCTransfer(target, ""));
  EXPECT_EQ(BytesOf<MBC_FILTER>(MBCFilter, sizeof(MBC_FILTER)), BytesOf<MBC_FILTER>(before, sizeof(MBC_FILTER)));
  const auto files = Unpack("Ship 99 MBC Transfer.xfr", "District MBC Transfer V1.01", {{"MBCDataTransfer.xfr", kMBCLength}});
  ASSERT_EQ(files[0].Records(), 2);
  const TransferRecord able = files[0].Record(0), cross = files[0].Record(1);
  EXPECT_EQ(able.Text(kNFirst, 16), "Ann");
  EXPECT_EQ(cross.Text(kNLast, 20), "Cross");
  EXPECT_EQ(cross.bytes().substr(kMBSAID, 20), "ID-0123456789-012345");
  EXPECT_EQ(cross.Text(kMAddress, 30), "3 Mill Rd");
  EXPECT_EQ(cross.Text(kMEmail, 59), "cal@example.org");
  EXPECT_EQ(cross.Text(kMRecert, 9), "20240101");
  EXPECT_EQ(cross.Int(kMSex), 1);
  EXPECT_EQ(cross.Text(kMUnit, 20), "4321");
  EXPECT_EQ(cross.Int(kMBadges), 12);
  EXPECT_EQ(cross.Int(kMBadges + 4), 130);
  EXPECT_EQ(cross.Int(kMBadges + 8), 0);
  EXPECT_EQ(cross.Text(kMOrientation, 9), "20230101");
  EXPECT_EQ(cross.Text(kMYouth, 9), "20250101");
  // The last date takes 9 bytes from 969, so the zero remainder starts at 978.
  EXPECT_TRUE(cross.Zero(978, kMBCLength - 978));
}

}  // namespace
