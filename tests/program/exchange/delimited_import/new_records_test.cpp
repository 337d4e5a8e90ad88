// New activities, adults, scouts, counselors and contacts from small files,
// checked as bytes at the offsets of the record layouts, and the ends of a
// file before its last line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/msgbox.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/mbc_data.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/program/exchange/delimited_import/import_fixture.h"
#include "tests/support/test_support.h"

namespace {

// A phone at its offset: type, area code, number.
void ExpectPhone(const RecordImage& r, size_t at, int type, const char* area, const char* number) {
  // The type takes only two bytes, since the area code starts at +2. The four-byte read also picks
  // up the first two characters of that code, and the mask drops them: for "434" the upper half
  // holds '4' and '3'.
  EXPECT_EQ(r.IntAt(at) & 0xFFFF, type) << "phone at " << at;
  EXPECT_EQ(TextAt(r, at + 2), area) << "phone at " << at;
  EXPECT_EQ(TextAt(r, at + 7), number) << "phone at " << at;
}

using NewRecordsTest = ImportTest;

// The nth value of a line goes to the nth number of the column list, so the second value, a date,
// lands in column 7. A line needs its first two values whatever columns they stand for: "Meeting"
// has no date, so it ends the import and "Service" is never reached.
TEST_F(NewRecordsTest, ActivitiesTakeTheirColumnsOverTheDefaults) {
  const int count = Import(IMPORT_ACTIVITIES, {1, 7, 2, 3, 4, 5, 6, 8, 9, 10},
                           "Camping,7/4/2015,Y,yes,N,n,Y,2.5,Camp Hope,Bring \"gear\"\r\n"
                           "Hiking,8/1/15\r\n"
                           "Meeting,,Y\r\n"
                           "Service,9/9/15\r\n");
  EXPECT_EQ(count, 2);
  // The whole file is one record that holds a table per column, so an entry's offset is the
  // table's start plus slot times entry width. Names are 10 bytes wide (20004, then 20014), dates
  // 9 (40004, then 40013) and numbers 4.
  const RecordImage t = Stored("Activity", kActivityBytes, 0, false);
  EXPECT_EQ(t.IntAt(464004), 2);  // count
  // Slot 0: every column applied; quotation marks are text.
  EXPECT_EQ(TextAt(t, 20004), "Camping");
  EXPECT_EQ(TextAt(t, 40004), "20150704");
  EXPECT_EQ(t.IntAt(424004), 1);  // cabin camp
  EXPECT_EQ(t.IntAt(432004), 1);  // summer camp
  EXPECT_EQ(t.IntAt(440004), 0);  // credit toward 2nd/1st class
  EXPECT_EQ(t.IntAt(416004), 0);  // on the calendar
  EXPECT_EQ(t.IntAt(448004), 1);  // backpacking
  // The value is kept as a whole number of tenths: 2.5 is stored as 25.
  EXPECT_EQ(t.IntAt(408004), 25);
  EXPECT_EQ(TextAt(t, 118004), "Camp Hope");
  EXPECT_EQ(TextAt(t, 178004), "Bring \"gear\"");
  EXPECT_EQ(TextAt(t, 4), "Troop");
  // Slot 1: a short line leaves the defaults.
  EXPECT_EQ(TextAt(t, 20014), "Hiking");
  EXPECT_EQ(TextAt(t, 40013), "20150801");
  EXPECT_EQ(TextAt(t, 14), "Troop");
  // These two start at 1, and slot 0 reached 0 only through its "N" and "n". A new activity whose
  // file lacks these columns therefore keeps them on.
  EXPECT_EQ(t.IntAt(416008), 1);
  EXPECT_EQ(t.IntAt(440008), 1);
  EXPECT_EQ(t.IntAt(424008), 0);
  EXPECT_EQ(t.IntAt(408008), 0);
}

// Cole's line fills every listed column but two, the nickname (5) and the Ordeal date (84), to
// show what the import puts in their place. Dunn's line stops after the names and shows the
// defaults. The column list and the values must stay in step: one value added or dropped shifts
// all that follow.
TEST_F(NewRecordsTest, AdultsFillTheirRecordsAndTheIndexKeepsTheOrderOfTheArrowColumns) {
  const int count =
      Import(IMPORT_ADULTS, {1, 2, 3, 5, 6, 7, 8, 10, 14, 20, 21, 23, 26, 30, 31, 38, 40, 41, 42, 43, 45, 58, 62, 65,
                             67, 80, 81, 82, 84, 91, 95, 101, 105},
             "Cole,Ann,Marie,,Female,Bob,12 Oak St,Springfield,PO Box 9,434-555-0100,555-0101,555-0103,555-0106,"
             "7/4/80,123-45-6789,N,eagle,6/1/1998,Y,Likes \"knots\",555-0199,1/2/2020,05,5,Y,Y,Y,3/3/1995,,"
             "4/4/2001,Y,Committee,yes\r\n"
             "Dunn,Dave\r\n");
  EXPECT_EQ(count, 2);
  // Into an empty data set the records go in line order, so the line's position is also the slot
  // in the data, OA, MOS and index files.
  const int cole = 0, dunn = 1;
  const RecordImage a = Stored("AdultData", kAdultRecord, cole, true);
  EXPECT_EQ(TextAt(a, 43), "Cole");
  EXPECT_EQ(TextAt(a, 9), "Ann");
  EXPECT_EQ(TextAt(a, 25), "Marie");
  // No value of the line is an initial; it is taken from "Marie".
  EXPECT_EQ(TextAt(a, 41), "M");
  EXPECT_EQ(TextAt(a, 68), "Ann");  // no nickname: the first name
  EXPECT_EQ(a.IntAt(876), 1);
  EXPECT_EQ(TextAt(a, 104), "Bob");
  EXPECT_EQ(TextAt(a, 120), "12 Oak St");
  EXPECT_EQ(TextAt(a, 180), "Springfield");
  EXPECT_EQ(TextAt(a, 217), "PO Box 9");
  // Home phone in the home slot, then work, cell and other in type order.
  ExpectPhone(a, 314, 7, "434", "555-0100");
  // Slots are 28 bytes apart and filled without gaps: the types 1, 3 and 6 take the three slots
  // after the home phone, although the types between them are missing.
  ExpectPhone(a, 342, 1, "", "555-0101");
  ExpectPhone(a, 370, 3, "", "555-0103");
  ExpectPhone(a, 398, 6, "", "555-0106");
  // Two digits of a year are resolved against the fixture's clock of 1 June 2024: 2080 would lie
  // ahead, so 80 becomes 1980.
  EXPECT_EQ(TextAt(a, 556), "19800704");
  EXPECT_EQ(TextAt(a, 565), "123-45-6789");
  EXPECT_EQ(a.IntAt(916), 0);  // unit leader
  EXPECT_EQ(a.IntAt(880), 7);  // highest rank
  EXPECT_EQ(TextAt(a, 595), "19980601");
  EXPECT_EQ(a.IntAt(920), 1);
  EXPECT_EQ(TextAt(a, 11480), "Likes \"knots\"");
  // A phone with a place of its own, outside the run of slots above. The number sits 7 bytes into
  // it, as in ExpectPhone.
  EXPECT_EQ(TextAt(a, 8236 + 7), "555-0199");
  EXPECT_EQ(TextAt(a, 8758), "20200102");
  // This column is kept as text, so its leading zero survives, while the "5" of the next check is
  // stored as a number.
  EXPECT_EQ(TextAt(a, 728), "05");
  EXPECT_EQ(a.IntAt(720), 5);
  EXPECT_EQ(a.IntAt(724), 1);
  EXPECT_EQ(TextAt(a, 10304), "Committee");
  EXPECT_EQ(a.IntAt(10424), 1);
  // A member without an Ordeal date: the stage is marked passed, so the
  // index rebuild keeps the member flag; the active flag is the record's.
  const RecordImage oa = Stored("AdultOA", kOARecord, cole, false);
  EXPECT_EQ(TextAt(oa, 9), "19950303");
  EXPECT_EQ(TextAt(oa, 18), "Complete");
  EXPECT_EQ(oa.IntAt(492), 1);
  const RecordImage mos = Stored("AdultMOS", kMOSRecord, cole, false);
  EXPECT_EQ(TextAt(mos, 0), "20010404");
  EXPECT_EQ(mos.IntAt(236), 1);
  // One record holds the index as tables of four-byte entries, hence 4 times the slot. The table
  // at 2012 follows the unit leader value of each record: 0 for Cole's "N" here, 1 for Dunn's
  // default below.
  const RecordImage index = Stored("AdultIndex", kAdultIndexBytes, 0, false);
  EXPECT_EQ(index.IntAt(4), 2);
  EXPECT_EQ(index.IntAt(4012 + 4 * cole), 1);
  EXPECT_EQ(index.IntAt(6012 + 4 * cole), 1);
  EXPECT_EQ(index.IntAt(2012 + 4 * cole), 0);
  // Two columns: unit leader by default, the nickname from the first name.
  const RecordImage d = Stored("AdultData", kAdultRecord, dunn, true);
  EXPECT_EQ(d.IntAt(916), 1);
  EXPECT_EQ(TextAt(d, 68), "Dave");
  EXPECT_EQ(index.IntAt(2012 + 4 * dunn), 1);
  EXPECT_EQ(index.IntAt(4012 + 4 * dunn), 0);
}

// Birth dates of adults (today 1 June 2024): a four-digit year whole, a
// two-digit year never in the future, a date that is no date empty.
TEST_F(NewRecordsTest, AdultBirthDatesTakeTheYearThatIsNoFutureDate) {
  // The two dates around the clock's day show the limit: 5/31/24 has passed and stays in 2024,
  // while 7/4/24 is still to come and goes back to 1924. A four-digit year is never moved. 2/29/01
  // is empty because 2001 has no 29 February.
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"7/4/01", "20010704"},   {"7/4/2001", "20010704"}, {"7/4/24", "19240704"}, {"5/31/24", "20240531"},
      {"7/4/1924", "19240704"}, {"7/4/80", "19800704"},   {"2/29/01", ""},        {"13/45/13", ""},
      {"2/30/2001", ""},        {"20131345", ""},
  };
  std::string lines;
  for (size_t i = 0; i < std::size(cases); ++i)
    lines += "Adult" + std::string(1, static_cast<char>('A' + i)) + ",Al," + cases[i].typed + "\r\n";
  // A bad date costs only the date, so the count equals the number of cases. The check must stop
  // the test on a mismatch, because the loop below takes slot i for line i.
  ASSERT_EQ(Import(IMPORT_ADULTS, {1, 2, 30}, lines), static_cast<int>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(TextAt(Stored("AdultData", kAdultRecord, static_cast<int>(i), true), 556), cases[i].stored)
        << cases[i].typed;
}

TEST_F(NewRecordsTest, HighestRankImportsTheRankAlone) {
  // Unlike Cole's line above, this one has neither the rank's date nor the column after it, and
  // both must stay unset. "Admiral" is no rank: Fox is still imported, with rank 0.
  ASSERT_EQ(Import(IMPORT_ADULTS, {1, 2, 40}, "Eve,Ed,Life\r\nFox,Fay,Admiral\r\n"), 2);
  const RecordImage eve = Stored("AdultData", kAdultRecord, 0, true);
  EXPECT_EQ(eve.IntAt(880), 6);
  EXPECT_EQ(TextAt(eve, 595), "");
  EXPECT_EQ(eve.IntAt(920), 0);
  EXPECT_EQ(Stored("AdultData", kAdultRecord, 1, true).IntAt(880), 0);
}

// One line feeds several files: the scout's own values go to ScoutData, the address, home phone
// and both adults to ParentData, and the Order of the Arrow values to ScoutOA. The second line
// repeats the name with nothing else, which gives a second scout to read the defaults from.
TEST_F(NewRecordsTest, ScoutsGetAFamilyOfTheirOwnAndKeepTheirProgramAndOrderOfTheArrowColumns) {
  const int count = Import(IMPORT_SCOUTS,
                           {1, 2, 6, 7, 19, 20, 22, 23, 29, 31, 32, 42, 43, 64, 65, 68, 93, 94, 95, 97, 99, 100, 101, 102,
                            108, 110, 155, 156, 157, 176, 177, 190},
                           "Adams,Al,M,12 Oak St,434-555-0100,555-0101,555-0103,555-0104,7/4/10,DL-77,VA,N,Y,N,Y,"
                           "2/2/2022,mother,Adams,Jane,Jr,Y,F,555-0200,555-0201,jane@example.org,111-22-3333,Cousin,"
                           "Olsen,Ola,555-0300,555-0301,Aunt\r\n"
                           "Adams,Al\r\n");
  EXPECT_EQ(count, 2);  // the same name twice: two scouts, no question
  const RecordImage s = Stored("ScoutData", kScoutRecord, 0, true);
  EXPECT_EQ(TextAt(s, 43), "Adams");
  EXPECT_EQ(TextAt(s, 68), "Al");
  EXPECT_EQ(s.IntAt(444), 0);
  // Work and cell; the pager finds no third slot.
  ExpectPhone(s, 104, 1, "", "555-0101");
  ExpectPhone(s, 132, 3, "", "555-0103");
  EXPECT_EQ(TextAt(s, 288), "20100704");
  EXPECT_EQ(TextAt(s, 390), "DL-77");
  EXPECT_EQ(TextAt(s, 410), "VA");
  // The record number of the scout's family. The second Adams gets family 1 further down, so an
  // equal last name does not make two scouts share one.
  EXPECT_EQ(s.IntAt(416), 0);  // family record
  EXPECT_EQ(s.IntAt(420), 2);  // mother
  EXPECT_EQ(s.IntAt(428), 11);  // not a relation of the list: Other
  EXPECT_EQ(s.IntAt(432), 1);
  // The second scout, who has only a name, holds 1 at this offset, so the 0 comes from the first
  // line and not from the default.
  EXPECT_EQ(s.IntAt(4668), 0);
  EXPECT_EQ(s.IntAt(4672), 1);

  const RecordImage f = Stored("ParentData", kFamilyRecord, 0, true);
  ExpectPhone(f, 1364, 7, "434", "555-0100");
  EXPECT_EQ(TextAt(f, 1548), "12 Oak St");
  // Each of the two adults in a family record is a block with the same inner offsets, the first at
  // 4 and the second at 1744. The last name is at +39, the first name at +5 and the nickname at
  // +64, which is again the first name when no column gives one.
  EXPECT_EQ(TextAt(f, 4 + 39), "Adams");
  EXPECT_EQ(TextAt(f, 4 + 5), "Jane");
  EXPECT_EQ(TextAt(f, 4 + 59), "Jr");
  EXPECT_EQ(TextAt(f, 4 + 64), "Jane");
  EXPECT_EQ(f.IntAt(4 + 392), 1);
  // The parent's home phone is the family's: hers holds only her work phone.
  ExpectPhone(f, 4 + 80, 1, "", "555-0201");
  ExpectPhone(f, 4 + 108, 0, "", "");
  EXPECT_EQ(TextAt(f, 4 + 164), "jane@example.org");
  EXPECT_EQ(TextAt(f, 4 + 284), "111-22-3333");
  EXPECT_EQ(TextAt(f, 1744 + 39), "Olsen");
  EXPECT_EQ(TextAt(f, 1744 + 64), "Ola");
  // The second adult has a home phone slot apart from the family's at 1364, so this number is kept
  // along with the scout's.
  ExpectPhone(f, 2424, 7, "", "555-0300");
  ExpectPhone(f, 1744 + 80, 1, "", "555-0301");
  EXPECT_EQ(TextAt(f, 2468), "Aunt");
  EXPECT_EQ(f.IntAt(2824), 1);
  EXPECT_EQ(f.IntAt(2828), 0);
  EXPECT_EQ(f.IntAt(2868), 0);
  EXPECT_EQ(Stored("ParentData", kFamilyRecord, 1, true).IntAt(2868), 1);
  EXPECT_EQ(Stored("ScoutData", kScoutRecord, 1, true).IntAt(416), 1);
  EXPECT_EQ(Stored("ScoutData", kScoutRecord, 1, true).IntAt(4668), 1);
  const RecordImage families = Stored("ParentIndex", 1000, 0, false);
  EXPECT_EQ(families.IntAt(0), 1);
  EXPECT_EQ(families.IntAt(4), 1);

  const RecordImage oa = Stored("ScoutOA", kOARecord, 0, false);
  // With a date in the line the date itself is stored, where Cole's record, lacking one, holds
  // "Complete".
  EXPECT_EQ(TextAt(oa, 18), "20220202");
  EXPECT_EQ(oa.IntAt(492), 1);
  // What the index rebuild made of them.
  const RecordImage index = Stored("ScoutIndex", kScoutIndexBytes, 0, false);
  EXPECT_EQ(index.IntAt(4), 2);
  EXPECT_EQ(index.IntAt(2012), 1);
  EXPECT_EQ(index.IntAt(3012), 1);
  EXPECT_EQ(index.IntAt(5012), 0);
  EXPECT_EQ(index.IntAt(6012), 1);
  // The entry after 5012 in the same table, so slot 1: the two scouts differ here just as their
  // records do at 4668.
  EXPECT_EQ(index.IntAt(5016), 1);
  EXPECT_EQ(TextAt(index, 12012), "Adams");
  const RecordImage unit = Stored("UnitInfo", 104044, 0, false);
  EXPECT_EQ(unit.IntAt(56), 24);
  EXPECT_EQ(unit.IntAt(60), 24);
}

TEST_F(NewRecordsTest, CounselorsTakeTheNamedBadgesUpToTheFirstEmptyColumn) {
  // Numbers are taken only for badges that have a name, so the test first makes sure that the
  // loaded definitions name 5 and 7.
  ASSERT_NE(AdvancementDefinitions().BadgeName[5][0], '\0');
  ASSERT_NE(AdvancementDefinitions().BadgeName[7][0], '\0');
  // Column 299 repeats over the rest of the line: 5 is taken, 250 and 0 are skipped without ending
  // the list, 7 is taken, and the empty value ends it before 99. The badges kept move together, so
  // 7 lies right after 5 and the next entry stays 0.
  const int count = Import(IMPORT_MBCS, {1, 2, 4, 11, 12, 10, 299},
                           "Irving,Ian,N,434-555-0400,555-0401,USA,5,250,0,7,,99\r\n"
                           "Jones,Jo\r\n");
  EXPECT_EQ(count, 2);
  const RecordImage m = Stored("MBCData", kMBCRecord, 0, true);
  EXPECT_EQ(TextAt(m, 43), "Irving");
  EXPECT_EQ(TextAt(m, 9), "Ian");
  EXPECT_EQ(m.IntAt(980), 0);
  ExpectPhone(m, 182, 7, "434", "555-0400");
  ExpectPhone(m, 210, 1, "", "555-0401");
  EXPECT_EQ(TextAt(m, 178), "US");
  EXPECT_EQ(m.IntAt(424), 5);
  EXPECT_EQ(m.IntAt(428), 7);
  EXPECT_EQ(m.IntAt(432), 0);
  EXPECT_EQ(Stored("MBCData", kMBCRecord, 1, true).IntAt(980), 1);
  const RecordImage index = Stored("MBCIndex", kMBCIndexBytes, 0, false);
  EXPECT_EQ(index.IntAt(4), 2);
  EXPECT_EQ(index.IntAt(2012), 0);
  EXPECT_EQ(index.IntAt(2016), 1);
}

TEST_F(NewRecordsTest, AnEmptyRepeatingColumnTakesNothingAndTheColumnsAfterItStillCount) {
  // The empty value uses up the repeating column, so the next value belongs to column 25. Were it
  // skipped without being counted, the remark would land in the wrong column or be lost.
  EXPECT_EQ(Import(IMPORT_MBCS, {1, 2, 299, 25}, "Irving,Ian,,Teaches later\r\n"), 1);
  const RecordImage m = Stored("MBCData", kMBCRecord, 0, true);
  EXPECT_EQ(m.IntAt(424), 0);
  EXPECT_EQ(TextAt(m, 1083), "Teaches later");
  EXPECT_EQ(Import(IMPORT_POCS, {1, 3, 299, 26}, "Keller,Kim,,Call first\r\n"), 1);
  const RecordImage c = Stored("POCData", kPOCRecord, 0, true);
  EXPECT_EQ(TextAt(c, 1004), "");
  EXPECT_EQ(TextAt(c, 600), "Call first");
}

TEST_F(NewRecordsTest, ContactsTakeTheirCategoryAndSkills) {
  // The category is looked up in this list regardless of case: "camp staff" finds entry 3, and
  // "Nothing", which is not in it, gives 0.
  CopyText(UserList.POCCategory[3], "Camp Staff");
  const int count = Import(IMPORT_POCS, {1, 3, 2, 11, 25, 299},
                           "Keller,Kim,Dr,USA,camp staff,Hiking,Knots,,Extra\r\n"
                           "Lane,Lou,Mr,,Nothing\r\n");
  EXPECT_EQ(count, 2);
  const RecordImage c = Stored("POCData", kPOCRecord, 0, true);
  EXPECT_EQ(TextAt(c, 4), "Dr");
  EXPECT_EQ(TextAt(c, 9), "Kim");
  EXPECT_EQ(TextAt(c, 43), "Keller");
  EXPECT_EQ(TextAt(c, 194), "US");
  EXPECT_EQ(c.IntAt(1000), 3);
  // Skills are 30 bytes apart. The empty value after "Knots" ends them, so "Extra" is not stored
  // and the third entry is empty.
  EXPECT_EQ(TextAt(c, 1004), "Hiking");
  EXPECT_EQ(TextAt(c, 1034), "Knots");
  EXPECT_EQ(TextAt(c, 1064), "");
  EXPECT_EQ(Stored("POCData", kPOCRecord, 1, true).IntAt(1000), 0);
  const RecordImage index = Stored("POCIndex", kPOCIndexBytes, 0, false);
  EXPECT_EQ(index.IntAt(4), 2);
  EXPECT_EQ(TextAt(index, 24012), "Dr");
}

TEST_F(NewRecordsTest, NewMembersStartWithoutTheAttendanceTheirSlotsHeld) {
  // Two activities, because each has an attendance record of its own and the clearing has to reach
  // both.
  ASSERT_EQ(Import(IMPORT_ACTIVITIES, {1, 7}, "Camping,7/4/2015\r\nHiking,8/1/2015\r\n"), 2);
  // What a member once at scout slot 0 and adult slot 0 left behind.
  for (int activity : {0, 1}) {
    Attend.Reset();
    // Slots 0 and ATTEND_SCOUTS are the first scout and the first adult, the ones the new members
    // will get. Slot 3 belongs to nobody imported here and must keep its 7.
    Attend.Value[0] = 10;
    Attend.Value[3] = 7;
    Attend.Value[ATTEND_SCOUTS] = 10;
    ASSERT_TRUE(Attend.Write(activity));
  }
  // Set in memory only. The 5 found in the file afterwards shows that the import wrote the totals,
  // and that it cleared the rows of the new members alone.
  ActivityTotals.ScoutPrior[0][0] = 4;
  ActivityTotals.ScoutPrior[3][0] = 5;
  ActivityTotals.AdultPrior[0][0] = 6;
  ASSERT_EQ(Import(IMPORT_SCOUTS, {1, 2}, "Adams,Al\r\n"), 1);
  ASSERT_EQ(Import(IMPORT_ADULTS, {1, 2}, "Cole,Ann\r\n"), 1);
  for (int activity : {0, 1}) {
    const RecordImage attend = Stored("Attend", 3000, activity, false);
    EXPECT_EQ(attend.IntAt(0), 0) << activity;
    EXPECT_EQ(attend.IntAt(4 * ATTEND_SCOUTS), 0) << activity;
    EXPECT_EQ(attend.IntAt(12), 7) << activity;  // another scout's
  }
  const RecordImage totals = Stored("ActivityTotals", sizeof(ACTIVITY_TOTALS), 0, false);
  EXPECT_EQ(totals.IntAt(0), 0);
  // Row 3 of the scouts' table, with ACTIVITY_CATEGORIES numbers to a row. The adults' table
  // follows after ATTEND_SCOUTS such rows, where the next check looks.
  EXPECT_EQ(totals.IntAt(4 * ACTIVITY_CATEGORIES * 3), 5);
  EXPECT_EQ(totals.IntAt(4 * ACTIVITY_CATEGORIES * ATTEND_SCOUTS), 0);
}

// A line without its first or second field ends the file where it stands:
// the reading notes the line, why (a NUL that cut the line short among
// them) and the lines left after it.
TEST_F(NewRecordsTest, ALineWithoutItsFirstTwoFieldsStopsTheReadingWhereItStands) {
  const struct {
    const char* what;
    std::string text;
    // The line is 0 when nothing stopped the reading; the last number tells which of the first two
    // fields was empty.
    int imported, line, empty;
    // True only if the NUL is what left the field empty: "Na\0med,Nora" loses its second field to
    // it, but ",Nora\0" had no first field to begin with.
    bool nul;
    int unread;
  } cases[] = {
      {"no first name", "Named,Nora\r\nOnlylast,\r\nAfter,Amy\r\n,Onlyfirst\r\nLate,Larry\r\n", 1, 2, 2, false, 3},
      {"a NUL in the last name", std::string("Na\0med,Nora\r\nGood,Gus\r\n", 23), 0, 1, 2, true, 1},
      {"a NUL first", std::string("\0Named,Nora\nGood,Gus", 20), 0, 1, 1, true, 1},
      {"a NUL after an empty first field", std::string(",Nora\0\nGood,Gus\n", 16), 0, 1, 1, false, 1},
      {"no last name on the last line", "Named,Nora\r\n,Onlyfirst\r\n", 1, 2, 1, false, 0},
      {"a blank line", "Named,Nora\r\n\r\nAfter,Amy", 1, 2, 1, false, 1},
      {"a byte-order mark and no last name", "\xEF\xBB\xBF,Bert\r\n", 0, 1, 1, false, 0},
      {"none", "Named,Nora\r\n", 1, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh files for each case, so that no member of the case before is there when the same names
    // come again.
    ASSERT_TRUE(AdultIndex.Create() && AdultData.Create());
    IMPORT_LINES_READ read;
    EXPECT_EQ(Import(IMPORT_ADULTS, {1, 2}, c.text, ',', &read), c.imported);
    EXPECT_EQ(read.lines, c.imported);
    EXPECT_EQ(read.stop.line, c.line);
    EXPECT_EQ(read.stop.emptyField, c.empty);
    EXPECT_EQ(read.stop.nul, c.nul);
    EXPECT_EQ(read.stop.unread, c.unread);
  }
}

// A spreadsheet's "CSV UTF-8" starts with a byte-order mark: the first
// member's name is read as the file means it.
TEST_F(NewRecordsTest, AByteOrderMarkIsNoPartOfTheFirstMembersName) {
  EXPECT_EQ(Import(IMPORT_ADULTS, {1, 2}, "\xEF\xBB\xBF" "Bom,Bert\r\nAble,Al\r\n"), 2);
  ASSERT_TRUE(AdultIndex.Read());
  ASSERT_EQ(AdultIndex.Listed(), 2);
  // Order counts from 1 and runs by name, so Able comes before Bom although Bom's line was first.
  EXPECT_STREQ(AdultIndex.LastName[AdultIndex.Order[1]], "Able");
  EXPECT_STREQ(AdultIndex.LastName[AdultIndex.Order[2]], "Bom");
  EXPECT_STREQ(AdultIndex.FirstName[AdultIndex.Order[2]], "Bert");
}

TEST_F(NewRecordsTest, AnEmptySecondFieldEndsTheFile) {
  EXPECT_EQ(Import(IMPORT_MBCS, {1, 2}, "Able,Amy\r\nBrown,\r\nCase,Cal\r\n"), 1);
  EXPECT_EQ(Stored("MBCIndex", kMBCIndexBytes, 0, false).IntAt(4), 1);
  // The same stop on the very first line: nothing is imported, although Case's line is complete.
  EXPECT_EQ(Import(IMPORT_MBCS, {1, 2}, ",Amy\r\nCase,Cal\r\n"), 0);
}

// A line longer than 19,999 characters is passed over whole and counted; the
// lines after it are read.
TEST_F(NewRecordsTest, ALineOfMoreThan19999CharactersIsPassedOverAndTheNextLinesRead) {
  // The ten characters of "Long,Line," are part of the length, so it must be at least 10. The
  // filler becomes the remark in column 25.
  const auto line = [](size_t length) { return "Long,Line," + std::string(length - 10, 'r'); };
  const struct {
    const char* what;
    std::string text;
    int imported;
    // A line passed over counts only in tooLong: with 20,000 characters, two lines are read and
    // one is too long.
    int lines, tooLong;  // as the import counts them
  } cases[] = {
      {"19,999 characters", line(19999) + "\r\nAfter,Al\r\n", 2, 2, 0},
      {"19,999 characters and LF", line(19999) + "\nAfter,Al\n", 2, 2, 0},
      {"20,000 characters", line(20000) + "\r\nAfter,Al\r\nBaker,Bo\r\n", 2, 2, 1},
      {"two long lines", line(20001) + "\r\n" + line(45000) + "\nAfter,Al\r\n", 1, 1, 2},
      {"a long last line", "After,Al\r\n" + line(20001), 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(MBCIndex.Create() && MBCData.Create());
    IMPORT_LINES_READ read;
    EXPECT_EQ(Import(IMPORT_MBCS, {1, 2, 25}, c.text, ',', &read), c.imported);
    EXPECT_EQ(read.lines, c.lines);
    EXPECT_EQ(read.tooLong, c.tooLong);
  }
  // The files still hold the last case, where the long line came second and left no record.
  const RecordImage last = Stored("MBCData", kMBCRecord, 0, true);
  EXPECT_EQ(TextAt(last, 43), "After");
}

TEST_F(NewRecordsTest, AFullIndexEndsTheFileAndTheIndexIsStillWritten) {
  for (int i = 0; i < MBC_SLOTS - 1; ++i) {
    char first[16];
    std::snprintf(first, sizeof first, "N%03d", i);
    ASSERT_NE(MBCIndex.Add("Filler", first, false, -1), 0);
  }
  // The message comes up during the import, so its answer has to be queued beforehand.
  QueueMessageBoxAnswer(IDOK);
  IMPORT_LINES_READ read;
  EXPECT_EQ(Import(IMPORT_MBCS, {1, 2}, "Xu,One\r\nYoung,Two\r\nZane,Three\r\n", ',', &read), 1);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: The maximum number of MBCs has already been reached."});
  EXPECT_EQ(ImportStopText(read.stop, "Last Name", "First Name"),
            "The import stopped at line 2: the maximum number had been reached, so it could not be added. The line "
            "after it was not read.");
  const RecordImage index = Stored("MBCIndex", kMBCIndexBytes, 0, false);
  // The fillers were added in memory only, so a full count in the file means that the index was
  // saved after the stop, with Xu in it.
  EXPECT_EQ(index.IntAt(4), MBC_SLOTS);
}

}  // namespace
