// A small unit for the delimited export: two scouts (Adams with his family,
// his societies and awards; Baker with nothing but his name), two adults
// (Cole with every kind of field, Dunn with her name), two counselors, one
// contact and three activities. Every value differs, so a field written
// under another number shows in the goldens, which were written from the
// field tables (goldens/*.txt) and not from the writer's output.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/exchange/export_writer.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

// Builds record files and global settings with known contents, and gives tests a way to export
// them and read the result back as bytes. SetUp saves the globals it is about to change, fixes the
// clock, resets filters and unit data, then writes the members, counselors, contacts and
// activities; TearDown puts the saved values back. The record objects are globals that act as a
// buffer: one is reset, filled and written under a record number, then reused for the next. The
// names in the indexes are entered separately from those in the records, so the two must be
// changed together. A test makes its settings with Choices and passes them to Export.
class ExportTest : public RecordFileTest {
 protected:
  // Record numbers, counted separately for each kind of record, which is why 0 and 1 come back.
  // The compiler accepts kCole where kAdams is meant, so take the name that belongs to the file
  // being written.
  enum { kAdams = 0, kBaker = 1, kCole = 0, kDunn = 1, kIrving = 0, kJones = 1, kKeller = 0 };

  // The order matters: globals are saved before they are changed, and UnitInfo is reset before its
  // names are filled in. The Make functions hold ASSERT checks, which leave just the function they
  // stand in, so after a failure SetUp still goes on to the next one.
  void SetUp() override {
    RecordFileTest::SetUp();
    // Noon on 1 June 2024, so that a result depending on the current date is the same on whatever
    // day the tests run.
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    ResetRulesEngine();
    LoadSystemLists();
    savedPreferences_ = Preferences;
    Preferences.Reset();
    Preferences.IncludeMicOSay = 1;
    Preferences.FormalName = 1;
    savedAreaCode_ = DefaultAreaCode;
    savedIncludeArea_ = IncludeAreaCode;
    // The records have phones without an area code, phones with 434 itself and phones with others
    // such as 540, so each relation to this default occurs. Changing it changes which phones count
    // as local.
    DefaultAreaCode = "434";
    IncludeAreaCode = 1;
    // SetUp leaves WorkingDir as it is; the copy lets a test change it and TearDown put it back.
    savedWorkingDir_ = WorkingDir;
    // The filters are globals that an earlier test in the same process may have set, so they are
    // reset before each test.
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    MBCFilter.Reset(false);
    POCFilter.Reset(false);
    UserList.Reset();
    UnitInfo.Reset();
    CopyText(UnitInfo.PatrolName[1], "Hawks");
    // The labels are for element 0 of Text and Check, the same elements the scout and adult
    // records fill below.
    CopyText(UnitInfo.ScoutFieldLabels.Text[0], "Troop Job");
    CopyText(UnitInfo.ScoutFieldLabels.Check[0], "Camp Card");
    CopyText(UnitInfo.AdultFieldLabels.Text[0], "Committee");
    CopyText(UnitInfo.AdultFieldLabels.Check[0], "Trained");
    // Indexed by scout record number; the value is the place in PatrolName, so Adams is in Hawks.
    // It has to follow UnitInfo.Reset.
    UnitInfo.Patrol[kAdams] = 1;
    MakeScouts();
    MakeAdults();
    MakeCounselors();
    MakeContacts();
    MakeActivities();
    out = JoinPath(MakeTempFolder("export-out"), "export.txt");
  }
  // Restores what SetUp saved and ends with the base class, the reverse of SetUp. The filters,
  // UserList and UnitInfo are not restored here; the next SetUp resets them.
  void TearDown() override {
    Preferences = savedPreferences_;
    DefaultAreaCode = savedAreaCode_;
    IncludeAreaCode = savedIncludeArea_;
    WorkingDir = savedWorkingDir_;
    ClearTestClock();
    RecordFileTest::TearDown();
  }

  // Takes the type as an int so that calls can pass plain numbers, and narrows it to the 16 bits
  // of the record. An empty area is stored as empty; the default area code is not filled in here.
  static void Phone(PHONE_NUMBER& phone, int type, const char* area, const char* number, const char* extension = "") {
    phone.Type = static_cast<int16_t>(type);
    CopyText(phone.AreaCode, area);
    CopyText(phone.Number, number);
    CopyText(phone.Extension, extension);
  }
  // Country is set to US even if the other parts are empty, so an address made from empty strings
  // is not wholly blank.
  static void Address(ADDRESS& a, const char* line1, const char* line2, const char* city, const char* state,
                      const char* zip) {
    CopyText(a.Line1, line1);
    CopyText(a.Line2, line2);
    CopyText(a.City, city);
    CopyText(a.State, state);
    CopyText(a.Zip, zip);
    CopyText(a.Country, "US");
  }
  // The initial is derived from the middle name: Robert gives R, and an empty middle name gives an
  // empty initial. Title is not touched, so a caller that needs one sets it after this call.
  static void Name(FULL_NAME& name, const char* last, const char* first, const char* middle = "",
                   const char* suffix = "", const char* nickname = "") {
    CopyText(name.Last, last);
    CopyText(name.First, first);
    CopyText(name.Middle, middle);
    CopyText(name.Initial, CString(middle).Left(1));
    CopyText(name.Suffix, suffix);
    CopyText(name.Nickname, nickname);
  }

  // Writes Baker's blank side records first, while the shared objects are still empty, and then
  // fills the same objects for Adams. The other way round, Baker would be written with Adams's
  // awards and dates.
  void MakeScouts() {
    ASSERT_TRUE(ScoutIndex.Create());
    ASSERT_TRUE(ParentIndex.Create());
    // The braced list makes all the Create calls, from left to right, before the loop checks the
    // first result. A failure therefore does not tell which of them failed.
    for (bool created : {ScoutData.Create(), ParentData.Create(), Advancement.Create(), Varsity.Create(),
                         Venture.Create(), SeaScout.Create(), DutyToGod.Create(), ScoutOA.Create(), ScoutMOS.Create()})
      ASSERT_TRUE(created);
    // Baker's records are all empty.
    for (bool written : {ScoutOA.Write(kBaker), ScoutMOS.Write(kBaker), Advancement.Write(kBaker, CString(), true),
                         Varsity.Write(kBaker), Venture.Write(kBaker), SeaScout.Write(kBaker), DutyToGod.Write(kBaker)})
      ASSERT_TRUE(written);
    // The last argument is the record number, which ties the index entry to the record written
    // under it. The initial and suffix repeat what the record holds: R for Robert, and Jr.
    ASSERT_GT(ScoutIndex.Add("Adams", "Ben", "R", "Jr", false, kAdams), 0);
    ASSERT_GT(ScoutIndex.Add("Baker", "Carl", "", "", false, kBaker), 0);
    // These index values are set by record number after Add and reach the file with the Write
    // below, so a new one belongs before that call.
    ScoutIndex.Rank[kAdams] = 3;
    CopyText(ScoutIndex.RankDate[kAdams], "20230610");
    ScoutIndex.BoyScout[kAdams] = 1;
    ScoutIndex.SeaScout[kAdams] = 1;
    ScoutIndex.OAFlag[kAdams] = 1;
    ASSERT_TRUE(ScoutIndex.Write());
    // Marks family record 0 as used. It is the record that FamilyRecord of Adams names and that
    // ParentData is written to, so the three must agree.
    ParentIndex.InUse[0] = 1;
    ASSERT_TRUE(ParentIndex.Write());

    ScoutData.Reset();
    // A reference to the global, not a copy: what is set through it is what ScoutData.Write
    // stores.
    SCOUT_DATA& s = ScoutData;
    Name(s.Name, "Adams", "Ben", "Robert", "Jr", "Benny");
    s.FamilyRecord = 0;
    Phone(s.Phone[0], 3, "540", "555-2000", "12");
    Phone(s.Phone[1], 1, "", "555-3000");
    CopyText(s.Email1, "ben@example.org");
    CopyText(s.BSAID, "123456789");
    // Dates are stored as text in the order year, month, day, so 20100315 is 15 March 2010. The
    // export turns them into the chosen format: the activity date 20240105 comes out as 01/05/24
    // in the dialog tests.
    CopyText(s.BirthDate, "20100315");
    CopyText(s.SSN, "123-45-6789");
    CopyText(s.LicenseNumber, "D1234");
    CopyText(s.LicenseState, "VA");
    CopyText(s.Grade, "8");
    CopyText(s.School, "Oldtown Middle");
    CopyText(s.Church, "St. Mark's");
    CopyText(s.JoinedDate, "20210901");
    CopyText(s.CubFrom, "20160901");
    CopyText(s.CubTo, "20210228");
    s.CubBadge = 4;
    s.BoysLife = 1;
    s.SwimmingLevel = 2;
    CopyText(s.SwimmingDate, "20220701");
    // The comma is part of the test: it stands inside a value and must not pass for the start of a
    // new field in a comma-delimited file.
    CopyText(s.Remarks, "Likes knots, maps");
    CopyText(s.EmergencyContact[0], "Ann Adams");
    Phone(s.EmergencyPhone[0], 0, "", "555-4000");
    s.HealthForm = 1;
    CopyText(s.Doctor, "Dr. Hill");
    Phone(s.DoctorPhone, 0, "434", "555-5000");
    CopyText(s.InsuranceCompany, "Acme");
    CopyText(s.PolicyNumber, "P-1");
    CopyText(s.PolicyGroup, "G-2");
    CopyText(s.Medications, "None");
    CopyText(s.Allergies, "Peanuts");
    CopyText(s.OtherMedical, "Asthma");
    CopyText(s.Physical[0], "20230101");
    CopyText(s.TetanusDate, "20200505");
    CopyText(s.PositionTitle[0], "Patrol Leader");
    CopyText(s.PositionDate[0], "20230901");
    CopyText(s.Other.Text[0], "Quartermaster");
    s.Other.Check[0] = 1;
    s.Relation[2] = 7;
    // Set outright, so that this element is 0 whatever Reset leaves in it.
    s.Guardian[1] = 0;
    ASSERT_TRUE(ScoutData.Write(kAdams));
    // Without this Reset everything not set for Baker would keep the value Adams had, as both go
    // through the same object.
    ScoutData.Reset();
    Name(ScoutData.Name, "Baker", "Carl");
    ASSERT_TRUE(ScoutData.Write(kBaker));

    ParentData.Reset();
    PARENT_DATA& f = ParentData;
    Address(f.HomeAddress, "12 Elm St", "Apt 4", "Oldtown", "VA", "22901");
    Address(f.MailAddress, "PO Box 7", "", "Oldtown", "VA", "22902");
    Phone(f.HomePhone, 7, "", "555-1000");
    Name(f.Parent[0].Name, "Adams", "Tom", "Lee", "", "Tommy");
    Phone(f.Parent[0].Phone[0], 1, "202", "555-6000");
    CopyText(f.Parent[0].Email1, "tom@example.org");
    CopyText(f.Parent[0].SSN, "111-22-3333");
    CopyText(f.Parent[0].LicenseNumber, "T999");
    CopyText(f.Parent[0].LicenseState, "VA");
    CopyText(f.Parent[0].Employer, "Mill Co");
    CopyText(f.Parent[0].Occupation, "Engineer");
    f.Parent[0].OccupationType = 172099;
    Name(f.Parent[1].Name, "Adams", "Ann");
    f.Parent[1].Sex = 1;
    Phone(f.Parent[1].Phone[0], 2, "434", "555-6100");
    // Same type as the phone above but another number, so an export that looks a phone up by its
    // type shows which of the two it took.
    Phone(f.Parent[1].Phone[1], 2, "434", "555-6199");
    CopyText(f.Parent[1].Occupation, "Teacher");
    f.Parent[1].OccupationType = 273099;
    f.Vehicle[0].SeatBelts = 5;
    f.Vehicle[0].TrailerHitch = 1;
    CopyText(f.Vehicle[0].Year, "19");
    CopyText(f.Vehicle[0].Make, "Ford");
    CopyText(f.Vehicle[0].Model, "Escape");
    CopyText(f.Vehicle[0].License, "ABC123");
    CopyText(f.Vehicle[0].PerPerson, "100");
    CopyText(f.Vehicle[0].PerAccident, "300");
    CopyText(f.Vehicle[0].Property, "50");
    // The alternate contact lives inside the family record and has nothing to do with the adult
    // Dana Cole, although the last names are the same.
    Name(f.Alternate.Name, "Cole", "Sam");
    CopyText(f.AlternateSpouse, "Pat");
    Address(f.AlternateAddress, "9 Oak Rd", "", "Newtown", "MD", "20601");
    Phone(f.AlternateHomePhone, 7, "301", "555-7000");
    Phone(f.Alternate.Phone[0], 6, "", "555-8000", "9");
    CopyText(f.Alternate.Email1, "sam@example.org");
    CopyText(f.Alternate.LicenseState, "MD");
    CopyText(f.Alternate.Employer, "Bank");
    CopyText(f.Alternate.Occupation, "Teller");
    f.Alternate.OccupationType = 132099;
    CopyText(f.AlternateRemarks, "Call first");
    f.AlternateVehicle.SeatBelts = 7;
    CopyText(f.AlternateVehicle.Make, "Kia");
    // The number is the one in FamilyRecord of Adams, and the element marked in ParentIndex.InUse.
    ASSERT_TRUE(ParentData.Write(0));

    ScoutOA.Reset(true);
    CopyText(ScoutOA.ElectionDate, "20230401");
    CopyText(ScoutOA.CallOutDate, "20230415");
    CopyText(ScoutOA.OrdealDate, "20230520");
    CopyText(ScoutOA.Position, "Elangomat");
    CopyText(ScoutOA.PositionDate, "20230601");
    CopyText(ScoutOA.Remarks, "Lodge 1");
    ASSERT_TRUE(ScoutOA.Write(kAdams));
    ScoutMOS.Reset(true);
    CopyText(ScoutMOS.FoxmanDate, "20220601");
    ScoutMOS.SheSheBeCouncil = 1;
    CopyText(ScoutMOS.Responsibility, "Drummer");
    CopyText(ScoutMOS.ResponsibilityDate, "20220801");
    CopyText(ScoutMOS.TribalName, "Swift Fox");
    ASSERT_TRUE(ScoutMOS.Write(kAdams));

    Advancement.Reset();
    Advancement.ManualPlacement = 1;
    CopyText(Advancement.AwardName[0], "Duty to God");
    CopyText(Advancement.AwardDate[0], "20230301");
    CopyText(Advancement.AwardName[1], "Honor Medal");
    CopyText(Advancement.AwardDate[1], "20220505");
    CopyText(Advancement.TrainingName[0], "Den Chief");
    CopyText(Advancement.TrainingDate[0], "20220110");
    // A few dates are set far apart and the rest stay empty, so the goldens show both dated and
    // undated requirements. Elements 9 and 10 are neighbours with different dates.
    CopyText(Advancement.RequirementDate[0], "20210905");
    CopyText(Advancement.RequirementDate[9], "20211001");
    CopyText(Advancement.RequirementDate[10], "20211010");
    Advancement.BadgeNumber[0] = 1;
    CopyText(Advancement.BadgeDate[0], "20220610");
    // Element 1 is left empty between badge 1 and badge 12. The gap is what makes a list of slots
    // differ from a list of earned badges.
    Advancement.BadgeNumber[2] = 12;
    CopyText(Advancement.BadgeDate[2], "20220815");
    ASSERT_TRUE(Advancement.Write(kAdams, CString(), true));
    Varsity.Reset();
    CopyText(Varsity.RequirementDate[0], "20220101");
    CopyText(Varsity.RequirementDate[4], "20220301");
    ASSERT_TRUE(Varsity.Write(kAdams));
    Venture.Reset();
    CopyText(Venture.RequirementDate[0], "20220404");
    // Elements 71 and 72 are neighbours with different dates, so an index that is off by one shows
    // in the output.
    CopyText(Venture.RequirementDate[71], "20230101");
    CopyText(Venture.RequirementDate[72], "20230202");
    CopyText(Venture.RequirementDate[122], "20230303");
    ASSERT_TRUE(Venture.Write(kAdams));
    SeaScout.Reset();
    CopyText(SeaScout.RequirementDate[9], "20230505");
    ASSERT_TRUE(SeaScout.Write(kAdams));
    DutyToGod.Reset();
    CopyText(DutyToGod.Deacon[9], "20200101");
    CopyText(DutyToGod.Teacher[0], "20210101");
    ASSERT_TRUE(DutyToGod.Write(kAdams));
  }

  // As with the scouts, Dunn's blank records are written before the shared objects are filled for
  // Cole.
  void MakeAdults() {
    ASSERT_TRUE(AdultIndex.Create());
    for (bool created : {AdultData.Create(), AdultOA.Create(), AdultMOS.Create()}) ASSERT_TRUE(created);
    for (bool written : {AdultOA.Write(kDunn), AdultMOS.Write(kDunn)}) ASSERT_TRUE(written);
    ASSERT_GT(AdultIndex.Add("Cole", "Dana", "M", "Sr", false, kCole), 0);
    ASSERT_GT(AdultIndex.Add("Dunn", "Eve", "", "", false, kDunn), 0);
    AdultIndex.OAValue[kCole] = 1;
    ASSERT_TRUE(AdultIndex.Write());

    AdultData.Reset();
    ADULT_DATA& a = AdultData;
    Name(a.Name, "Cole", "Dana", "Marie", "Sr", "Dee");
    a.Sex = 1;
    CopyText(a.SpouseName, "Chris");
    Address(a.HomeAddress, "5 Pine Ct", "", "Oldtown", "VA", "22901");
    // Fills in nothing but the country, which gives a mailing address that has no street or city
    // and yet is not entirely empty.
    Address(a.MailAddress, "", "", "", "", "");
    Phone(a.Phone[0], 3, "434", "555-1100");
    Phone(a.Phone[1], 5, "", "555-1200");
    // Shares its type with Phone[0] and differs in the number, the same test of a lookup by type
    // as in the family record.
    Phone(a.Phone[2], 3, "434", "555-1399");
    // Just the second address is filled here, while Adams has just the first, so between them both
    // cases occur.
    CopyText(a.Email2, "dana@example.org");
    CopyText(a.BSAID, "A77");
    CopyText(a.BirthDate, "19750704");
    CopyText(a.SSN, "999-88-7777");
    CopyText(a.LicenseNumber, "C555");
    CopyText(a.LicenseState, "VA");
    CopyText(a.Employer, "County");
    CopyText(a.Occupation, "Nurse");
    CopyText(a.Church, "Grace");
    a.OccupationType = 212099;
    CopyText(a.JoinedDate, "20150101");
    a.LeaderReports = 1;
    CopyText(a.LeaderDate, "20160101");
    a.HighestRank = 7;
    CopyText(a.EagleDate, "19930505");
    a.SwimmingLevel = 1;
    CopyText(a.SwimmingDate, "20230606");
    CopyText(a.Remarks, "First aid");
    CopyText(a.EmergencyContact2, "Chris Cole");
    Phone(a.EmergencyPhone2, 0, "", "555-1500", "4");
    CopyText(a.OtherMedical, "Diabetic");
    CopyText(a.TetanusShot, "20190909");
    // The second vehicle is filled and the first left empty, the reverse of the family record, so
    // values taken from the wrong vehicle show.
    a.Vehicle[1].SeatBelts = 8;
    a.Vehicle[1].TrailerHitch = 1;
    CopyText(a.Vehicle[1].Model, "Van");
    CopyText(a.PositionTitle[0], "Committee Chair");
    CopyText(a.PositionDate[0], "20200101");
    // Elements 1 and 2 stay empty and this title has no date, so the positions contain a gap and
    // an undated entry.
    CopyText(a.PositionTitle[3], "Treasurer");
    CopyText(a.OtherFields.Text[0], "Finance");
    a.OtherFields.Check[0] = 1;
    CopyText(a.AwardName[0], "Silver Beaver");
    CopyText(a.AwardDate[0], "20190909");
    CopyText(a.TrainingCode[0], "C31");
    CopyText(a.TrainingDate[0], "20200202");
    CopyText(a.TrainingCode[1], "ZZ9");
    CopyText(a.TrainingDate[1], "20210303");
    ASSERT_TRUE(AdultData.Write(kCole));
    // Clears Cole's values out of the shared object before Dunn is written from it.
    AdultData.Reset();
    Name(AdultData.Name, "Dunn", "Eve");
    ASSERT_TRUE(AdultData.Write(kDunn));

    AdultOA.Reset(true);
    CopyText(AdultOA.VigilDate, "20100808");
    CopyText(AdultOA.VigilName, "Wise Owl");
    ASSERT_TRUE(AdultOA.Write(kCole));
    AdultMOS.Reset(true);
    AdultMOS.TribalCouncil = 1;
    CopyText(AdultMOS.HonoredWomanDate, "20110909");
    CopyText(AdultMOS.Remarks, "Cook");
    ASSERT_TRUE(AdultMOS.Write(kCole));
  }

  // The active mark is held twice, in the index and in the record. Irving gets it in both; Jones
  // is given it in neither, and the two places have to be kept in step.
  void MakeCounselors() {
    ASSERT_TRUE(MBCIndex.Create());
    ASSERT_TRUE(MBCData.Create());
    ASSERT_GT(MBCIndex.Add("Irving", "Ida", false, kIrving), 0);
    ASSERT_GT(MBCIndex.Add("Jones", "Jay", false, kJones), 0);
    MBCIndex.Active[kIrving] = 1;
    ASSERT_TRUE(MBCIndex.Write());
    MBCData.Reset();
    MBC_DATA& m = MBCData;
    Name(m.Name, "Irving", "Ida");
    m.Sex = 1;
    m.Active = 1;
    Address(m.Address, "3 Ash Ln", "", "Oldtown", "VA", "22903");
    Phone(m.Phone[0], 7, "434", "555-9000");
    Phone(m.Phone[1], 4, "", "555-9100");
    CopyText(m.Email1, "ida@example.org");
    CopyText(m.BSAID, "MBC77");
    CopyText(m.CertificationDate, "20180101");
    CopyText(m.RecertificationDate, "20210101");
    CopyText(m.OrientationDate, "20180202");
    CopyText(m.YouthProtectionDate, "20230303");
    CopyText(m.Remarks, "Evenings only");
    // Badge 12 stands before badge 1 so that the stored order differs from the order by number,
    // and the output shows which of them was used.
    m.BadgeTaught[0] = 12;
    m.BadgeTaught[1] = 1;
    ASSERT_TRUE(MBCData.Write(kIrving));
    MBCData.Reset();
    Name(MBCData.Name, "Jones", "Jay");
    ASSERT_TRUE(MBCData.Write(kJones));
  }

  void MakeContacts() {
    ASSERT_TRUE(POCIndex.Create());
    ASSERT_TRUE(POCData.Create());
    ASSERT_GT(POCIndex.Add("Keller", "Kay", "L", "Dr.", 0, false, kKeller), 0);
    ASSERT_TRUE(POCIndex.Write());
    POCData.Reset();
    POC_DATA& c = POCData;
    Name(c.Name, "Keller", "Kay", "Lynn");
    // Set after the Name call, which leaves the title alone. It matches the title given to the
    // index above.
    CopyText(c.Name.Title, "Dr.");
    CopyText(c.SpouseName, "Lee");
    Address(c.Address, "1 Park Dr", "Suite 2", "Parkville", "VA", "22905");
    Phone(c.Phone[0], 1, "434", "555-7700", "101");
    CopyText(c.Email1, "kay@example.org");
    CopyText(c.Website, "www.example.org");
    CopyText(c.Position, "Ranger");
    CopyText(c.Organization, "State Park");
    CopyText(c.Occupation, "Naturalist");
    c.Category = 2;
    CopyText(c.Remarks, "Call ahead");
    CopyText(c.Skill[0], "Knots");
    // Element 1 is left empty, so the repeated skills have a gap to deal with.
    CopyText(c.Skill[2], "Canoeing");
    ASSERT_TRUE(POCData.Write(kKeller));
  }

  void MakeActivities() {
    Activity.Reset();
    const struct {
      const char* date;
      // The third activity has the type of the first in lower case, which lets a test show that a
      // filter on Camping finds both.
      const char* type;
      const char* start;
      const char* end;
      int amount;
      int percent;
      // Lake Anna, VA holds a comma. In the comma-delimited file of the dialog tests it becomes
      // "Lake Anna  VA": a space replaces the comma and the space after it remains.
      const char* location;
      const char* remarks;
    } activities[] = {
        {"20240105", "Camping", "7:00 PM", "9:00 PM", 20, 75, "Lake Anna, VA", "Cold"},
        {"20240210", "Hiking", "", "", 55, 0, "Trail", ""},
        {"20240315", "camping", "", "", 0, 0, "", ""},
    };
    for (const auto& a : activities) {
      // Add returns a position in Order, and Order gives the slot where the activity's values are
      // kept. The arrays are indexed by slot, so using the position directly could fill in another
      // activity.
      const int slot = Activity.Order[Activity.Add(a.date, a.start, a.type)];
      CopyText(Activity.Date[slot], a.date);
      CopyText(Activity.Type[slot], a.type);
      CopyText(Activity.StartTime[slot], a.start);
      CopyText(Activity.EndTime[slot], a.end);
      CopyText(Activity.Location[slot], a.location);
      CopyText(Activity.Remarks[slot], a.remarks);
      Activity.Amount[slot] = a.amount;
      Activity.AttendancePercent[slot] = a.percent;
    }
    // Positions in Order count from 1, so this is the Camping activity of 5 January, the earliest
    // of the three. It alone gets a level and the marks below.
    const int first = Activity.Order[1];
    CopyText(Activity.Level[first], "Unit");
    Activity.CabinCamp[first] = 1;
    Activity.Credit[first] = 1;
    Activity.OnCalendar[first] = 1;
    // One Write after the loop stores all three activities, so any further change to them belongs
    // above it.
    ASSERT_TRUE(Activity.Write());
  }

  // The choices of a fixed type, or of a free type with the given fields
  // (every field of its layout when none are given).
  static EXPORT_CHOICES Choices(int type, int delimiter, int dateFormat, int option = 0,
                                std::vector<int> numbers = {}) {
    EXPORT_CHOICES c;
    c.recordType = type;
    c.delimiter = delimiter;
    c.dateFormat = dateFormat;
    c.option = option;
    c.includeNames = 1;
    // The layout depends on the option as well as on the type, so both must be the ones put into
    // the choices.
    const auto layout = ExportLayoutFields(type, option);
    if (numbers.empty()) {
      c.fields = layout;
    } else {
      // The outer loop runs over the numbers, so the fields keep the caller's order: for
      // activities {13, 1} puts Location before Activity Date. A number given twice is added
      // twice, and one that the layout lacks is dropped without a message.
      for (int n : numbers)
        for (const auto& field : layout)
          if (field.number == n) c.fields.push_back(field);
    }
    return c;
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
  // export the file is still read and returned. Each call writes to the same path, so a test that
  // compares two exports keeps the returned strings.
  std::string Export(const EXPORT_CHOICES& choices) {
    EXPECT_EQ(WriteExportFile(choices, out), ExportOutcome::Complete);
    return ReadBytes(out);
  }

  // Set at the end of SetUp, in a temporary folder; the file itself is written by Export.
  CString out;
  CPreferences savedPreferences_;
  CString savedAreaCode_;
  int savedIncludeArea_ = 0;
  CString savedWorkingDir_;
};
