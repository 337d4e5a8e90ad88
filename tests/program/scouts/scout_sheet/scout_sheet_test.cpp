// The scout record sheet driven as a user drives it: a new scout added and
// every file it writes checked byte by byte, an edit that changes nothing
// writing nothing, the e-mail rules, the ScoutNET question, a new scout that
// cannot get a family record leaving nothing behind, Prev and Next, the
// Arrow of Light award and the buttons a user without the right sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "library/foundation/selection_dialog.h"
#include "program/shared/command_registry.h"
#include "platform/process.h"
#include "program/records/member_filters.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_management_dlg.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Control ids the tests type into and read. The tab chain test below repeats many of them as bare
// numbers, such as 1579 for IDC_EMAIL1, so a changed id has to be changed there too.
constexpr UINT IDC_ADDRESS1 = 1020, IDC_CITY = 1290, IDC_HOME_PHONE = 2281, IDC_PHONE1 = 2285,
               IDC_DOB = 1528, IDC_GRADE = 1703, IDC_EMAIL1 = 1579, IDC_EMAIL_BUTTON1 = 2613, IDC_EMAIL2 = 1581, IDC_REPORTS1 = 1584,
               IDC_REPORTS2 = 1587, IDC_BADGE = 1424, IDC_LICENSE = 1539, IDC_LICENSE_STATE = 1945;

// The whole question as it reads when only the parent is missing. It matches after TypeScout; a
// test that leaves more fields empty gets a longer list and compares pieces of the text instead.
const std::string kScoutNetQuestion =
    "Missing Data: All fields with green labels for the scout and at least one parent are required for the ScoutNET "
    "interface.\n\nThe following data fields have not been entered:\n\n\tAt least one parent must be "
    "complete\n\nWould you like to enter the missing data at this time?";

// Drives the sheet through scripts. The answers to message boxes and the dialogs to come are set
// up before the click that raises them, and the results are then read from the files rather than
// from the sheet.
class ScoutSheet : public ScoutSheetTest {
 protected:
  // Every field the ScoutNET check asks of the scout, so that only the
  // missing parent remains.
  static void TypeScout(CHeadlessUser& user, const char* last, const char* first) {
    user.Type(IDC_LAST, last);
    user.Type(IDC_FIRST, first);
    // City, state and zip are not typed because a new scout starts with those of the unit record.
    user.Type(IDC_ADDRESS1, "12 Elm St");
    user.Type(IDC_HOME_PHONE, "5551234");
    user.Type(IDC_DOB, "03/04/2012");
    user.Type(IDC_GRADE, "7");
  }
  std::string Text(const RecordImage& record, size_t offset) { return LinksTest::Text(record, offset); }
};

// Follows one new scout through a complete save and then checks the files one after another:
// scout, family, family index, unit, scout index and advancement.
TEST_F(ScoutSheet, AddingAFirstScoutWritesItsFamilyIndexesAndEveryPerScoutFile) {
  // Left-overs at slot 0 that the new scout's reset records must replace.
  RecordImage junk(sizeof(ADVANCEMENT));
  junk.Text(100, "old badge");
  WritePlain("Advancement.qv4", junk, 0);
  // The fixture's crew would never be asked for a patrol. Number 5 is the place of "Hawks" in the
  // name table and comes back below as the scout's stored patrol.
  UnitInfo.UnitLevel = kTroop;
  CopyText(UnitInfo.PatrolName[5], "Hawks");

  Add([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Add New Scout");
    EXPECT_EQ(user.Text(IDC_CITY), "Springfield");
    TypeScout(user, "Baker", "Sam");
    // The blanks around the address are there on purpose: the record must hold it without them.
    user.Type(IDC_EMAIL1, " sam@example.org ");
    user.Type(IDC_PHONE1, "5559876");
    EXPECT_EQ(user.Caption(), "Scout - Baker,   Sam");
    // Answers the ScoutNET question that OK will raise. No lets the save go on with the parent
    // still missing.
    user.AnswerNextBox(IDNO);
    // A troop's scout without a patrol is given one.
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& pick) {
      EXPECT_EQ(pick.Caption(), "Patrol Assignment");
      pick.Choose(CGetSelection::IDC_LIST, "Hawks\t");
      pick.Click(IDOK);
    });
    user.Click(IDOK);
    // Ready for the next new scout.
    EXPECT_EQ(user.Caption(), "Add New Scout");
    EXPECT_EQ(user.Text(IDC_LAST), "");
    user.Click(IDCANCEL);
  });
  // A single box means that the last Cancel asked nothing: the emptied sheet for the next scout
  // does not count as changed.
  EXPECT_EQ(MessageBoxLines(), Lines{kScoutNetQuestion});

  const RecordImage scout = ScoutRecord(0);
  EXPECT_EQ(Text(scout, kScoutName + kLast), "Baker");
  EXPECT_EQ(Text(scout, kScoutName + kFirst), "Sam");
  // No nickname was typed, so the save fills it in from the first name.
  EXPECT_EQ(Text(scout, kScoutName + kNickname), "Sam");
  // Dates are typed as month/day/year and stored as year, month, day without separators:
  // 03/04/2012 becomes 20120304.
  EXPECT_EQ(Text(scout, kScoutBirth), "20120304");
  EXPECT_EQ(Text(scout, kScoutGrade), "7");
  EXPECT_EQ(Text(scout, kScoutEmail1), "sam@example.org");
  // Nobody ticked the reports box. With no address marked, the save marks the scout's first one.
  EXPECT_EQ(scout.IntAt(kScoutReports1), 1);
  EXPECT_EQ(scout.IntAt(kScoutFamily), 0);
  // The scout's own phone carries the unit's default label and area code.
  EXPECT_EQ(scout.bytes()[kScoutPhone], 3);
  // A stored phone has its label in the first byte, the area code from byte 2 and the number from
  // byte 7. The typed 5559876 gains its hyphen on the way.
  EXPECT_EQ(Text(scout, kScoutPhone + 2), "217");
  EXPECT_EQ(Text(scout, kScoutPhone + 7), "555-9876");

  const RecordImage family = FamilyRecord(0);
  EXPECT_EQ(family.IntAt(kOwnRecord), 0);
  EXPECT_EQ(family.IntAt(kScoutCount), 1);
  EXPECT_EQ(family.IntAt(kScoutList), 0);
  // Unused places in the family's scout list hold -1, since 0 is a valid slot, here Sam's own.
  EXPECT_EQ(family.IntAt(kScoutList + 4), -1);
  EXPECT_EQ(Text(family, kHomeAddress), "12 Elm St");
  // The city, state and zip lie at 60, 80 and 83 bytes into the address and come from the unit
  // record; the country at 94 was not typed either.
  EXPECT_EQ(Text(family, kHomeAddress + 60), "Springfield");
  EXPECT_EQ(Text(family, kHomeAddress + 80), "IL");
  EXPECT_EQ(Text(family, kHomeAddress + 83), "62701");
  EXPECT_EQ(Text(family, kHomeAddress + 94), "US");
  EXPECT_EQ(family.bytes()[kHomePhone], 7);
  EXPECT_EQ(Text(family, kHomePhone + 2), "217");
  EXPECT_EQ(Text(family, kHomePhone + 7), "555-1234");
  // No relative is complete for the ScoutNET files.
  for (int relative = 1; relative <= 3; ++relative) EXPECT_EQ(family.IntAt(kBlock[relative] + 4 + 400), 0);

  // The index is a row of four-byte flags, low byte first: record 0 is taken and record 1 is free.
  // The explicit length 8 keeps the zero bytes, at which a plain literal would be cut off.
  EXPECT_EQ(FileBytes("ParentIndex").substr(0, 8), std::string("\1\0\0\0\0\0\0\0", 8));
  // Reads into a separate object so that the patrol is checked on disk and not in the UnitInfo
  // still held in memory.
  CUnitInfo unit;
  ASSERT_TRUE(unit.Read());
  EXPECT_EQ(unit.Patrol[0], 5);
  const auto index = IndexOnFile();
  EXPECT_EQ(index->Count, 1);
  // Order counts from 1 and holds slots, while the name arrays are indexed by slot. The first
  // scout in sorted order is therefore Order[1], which gives slot 0.
  EXPECT_EQ(index->Order[1], 0);
  EXPECT_STREQ(index->LastName[0], "Baker");
  EXPECT_STREQ(index->FirstName[0], "Sam");

  // Compares with a freshly reset record, which shows that the "old badge" left at slot 0 was
  // overwritten and not inherited by the new scout.
  CAdvancement reset;
  EXPECT_EQ(FileBytes("Advancement").substr(0, sizeof(ADVANCEMENT)), BytesOf(reset, sizeof(ADVANCEMENT)));
  // Started again, the program finds the scout.
  ScoutIndex.Reset();
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.GetName(ScoutIndex.Order[1], false), "Baker,   Sam");
}

TEST_F(ScoutSheet, AnEditThatChangesNothingWritesNothing) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  // Taken after the helpers have written their records, so a difference at the end can only come
  // from the sheet.
  const std::string files = FileBytes("ScoutData") + FileBytes("ParentData") + FileBytes("ScoutIndex") +
                            FileBytes("UnitInfo") + FileBytes("Advancement");
  Edit(0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Scout - Baker,   Sam");
    EXPECT_EQ(user.Text(IDC_LAST), "Baker");
    EXPECT_FALSE(user.IsVisible(IDC_SIBLINGS));
    // This scout has no parent, yet OK raises no ScoutNET question: without an edit there is
    // neither a check nor a save.
    user.Click(IDOK);
  });
  EXPECT_EQ(FileBytes("ScoutData") + FileBytes("ParentData") + FileBytes("ScoutIndex") + FileBytes("UnitInfo") +
                FileBytes("Advancement"),
            files);
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Each row gives the two addresses typed, the state wanted for the two reports boxes, and what the
// record must then hold.
TEST_F(ScoutSheet, EmailsMoveUpAndAReportsFlagNeedsItsAddress) {
  struct Case {
    const char *email1, *email2;
    bool box1, box2;
    const char *stored1, *stored2;
    int reports1, reports2;
  };
  // In the first row only the second address exists, so it moves to the first place and its mark
  // moves with it, giving flags 1 and 0. In the second row both boxes are ticked, but the second
  // has no address and loses its flag.
  const Case cases[] = {
      {"", "b@x.org", false, true, "b@x.org", "", 1, 0},
      {"a@x.org", "", true, true, "a@x.org", "", 1, 0},
      {"a@x.org", "b@x.org", false, true, "a@x.org", "b@x.org", 0, 1},
      // Nothing marked anywhere: the scout's first address becomes the one.
      {"a@x.org", "b@x.org", false, false, "a@x.org", "b@x.org", 1, 0},
  };
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  // The rows share one scout, so each starts from the addresses and flags that the row before it
  // saved.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.email1) + "|" + c.email2);
    Edit(0, [&](CHeadlessUser& user) {
      user.Type(IDC_EMAIL1, c.email1);
      user.Type(IDC_EMAIL2, c.email2);
      // A click toggles the box, so it is clicked only when its state differs from the one the row
      // asks for.
      if (user.Checked(IDC_REPORTS1) != (c.box1 ? 1 : 0)) user.Click(IDC_REPORTS1);
      if (user.Checked(IDC_REPORTS2) != (c.box2 ? 1 : 0)) user.Click(IDC_REPORTS2);
      user.AnswerNextBox(IDNO);
      user.Click(IDOK);
    });
    const RecordImage scout = ScoutRecord(0);
    EXPECT_EQ(Text(scout, kScoutEmail1), c.stored1);
    EXPECT_EQ(Text(scout, kScoutEmail2), c.stored2);
    EXPECT_EQ(scout.IntAt(kScoutReports1), c.reports1);
    EXPECT_EQ(scout.IntAt(kScoutReports2), c.reports2);
    RecordedMessageBoxes().clear();
  }
}

// Yes means the user wants to fill in the missing data, so OK stops before anything is written and
// the sheet remains open with the typed name.
TEST_F(ScoutSheet, YesToTheScoutNetQuestionSavesNothingAndShowsTheField) {
  Add([&](CHeadlessUser& user) {
    user.Type(IDC_LAST, "Baker");
    user.Type(IDC_FIRST, "Sam");
    user.AnswerNextBox(IDYES);
    user.Click(IDOK);
    EXPECT_EQ(user.Caption(), "Scout - Baker,   Sam");
    // The first missing item, the address, has the focus.
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_ADDRESS1));
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
  const Lines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].substr(0, 14), "Missing Data: ");
  // The missing fields are listed in a fixed order, and the first of them is the one that gets the
  // focus. The city is not among them because the unit supplied it.
  EXPECT_NE(boxes[0].find("\n\tAddress\n\tDate of Birth\n\tGrade\n\tAt least one parent must be complete\n"),
            std::string::npos);
  EXPECT_EQ(boxes[1], "Data Changed: Save changes?");
  EXPECT_EQ(IndexOnFile()->Count, 0);
  // All the flags are still zero, so no family record was reserved for the scout that was not
  // saved.
  EXPECT_EQ(FileBytes("ParentIndex"), std::string(1000, '\0'));
}

// A new scout used to stay in the index without a family record and reach
// the file at exit.
TEST_F(ScoutSheet, ANewScoutWithoutAFreeFamilyRecordLeavesNoScoutBehind) {
  // Marks every family record as taken, in memory and then on file, so that the save finds none
  // for the new scout.
  for (int32_t& used : ParentIndex.InUse) used = 1;
  ASSERT_TRUE(ParentIndex.Write());
  const std::string scouts = FileBytes("ScoutData");
  Add([&](CHeadlessUser& user) {
    TypeScout(user, "Baker", "Sam");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.AnswerNextBox(IDOK);  // no family record
    user.Click(IDOK);
    // The failed save does not clear the sheet for another scout; what was typed is still there to
    // be tried again.
    EXPECT_EQ(user.Text(IDC_LAST), "Baker");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  const Lines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1], "Parent File: Error in parent file.  Cannot save data.");
  EXPECT_EQ(ScoutIndex.Count, 0);
  // The scout's entry has to be gone from the index in memory too, because whatever stays there
  // could be written out later.
  EXPECT_EQ(ScoutIndex.Order[1], 0);
  EXPECT_EQ(IndexOnFile()->Count, 0);
  EXPECT_EQ(FileBytes("ScoutData"), scouts);
}

TEST_F(ScoutSheet, PrevAndNextWrapAroundAndTheRecordListFollows) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutFamilyRecord(FamilyOf(1, {1}), 1);
  PutScout(Scout("Amy", "Able", 0), 0);
  PutScout(Scout("Ben", "Baker", 1), 1);
  // Selects all scouts, so both names appear in the record list and Prev and Next can reach either
  // of them.
  ScoutFilter.Select(-1);
  Edit(0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_TAB_SELECTOR), (std::vector<CString>{"Able,   Amy", "Baker,   Ben"}));
    // Amy comes first, so Prev wraps round to Ben. The sheet announces this in a box, whose answer
    // must be waiting before the click.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_PREV);
    EXPECT_EQ(user.Text(IDC_LAST), "Baker");
    EXPECT_EQ(user.Selection(IDC_TAB_SELECTOR), "Baker,   Ben");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_NEXT);
    EXPECT_EQ(user.Caption(), "Scout - Able,   Amy");
    user.Choose(IDC_TAB_SELECTOR, "Baker,   Ben");
    EXPECT_EQ(user.Text(IDC_FIRST), "Ben");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: Beginning of file - wrapping around to last Scout",
                                      "Info: End of file - wrapping around to first Scout"}));
}

// Saves the same badge twice. The first round adds the award and the second must find it already
// there.
TEST_F(ScoutSheet, ArrowOfLightIsAddedOnce) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  for (int round = 0; round < 2; ++round) {
    Edit(0, [round](CHeadlessUser& user) {
      // Choosing the badge at index 5 opens the date dialog, and the date typed here becomes the
      // date of the award.
      ExpectDialog(CGetDate::IDD, [](CHeadlessUser& date) {
        date.Type(CGetDate::IDC_DATE, "05/01/2023");
        date.Click(IDOK);
      });
      // The second round opens with badge 5 already set. Going to 4 first turns the choice of 5
      // into a change again.
      if (round == 1) user.ChooseIndex(IDC_BADGE, 4);
      user.ChooseIndex(IDC_BADGE, 5);
      user.AnswerNextBox(IDNO);                  // ScoutNET
      if (round == 0) user.AnswerNextBox(IDOK);  // the award
      user.Click(IDOK);
    });
  }
  const Lines boxes = MessageBoxLines();
  // Two ScoutNET questions and one award notice. A fourth box would mean that the award had been
  // announced again.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1], "Info: Arrow of Light has been added to Baker,   Sam's records.");
  ASSERT_TRUE(Advancement.Read(0));
  int awards = 0;
  // Counts over all the award places, since a duplicate could stand anywhere in the record.
  for (int i = 0; i < SCOUT_AWARDS; ++i)
    if (std::string(Advancement.AwardName[i]) == "Arrow of Light") {
      ++awards;
      EXPECT_STREQ(Advancement.AwardDate[i], "20230501");
    }
  EXPECT_EQ(awards, 1);
}

TEST_F(ScoutSheet, AUserWithoutTheScoutsRightSeesALockedSheet) {
  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  PutScout(Scout("Tom", "Baker", 0), 1);
  // Logs in with a right other than the one for scouts. This comes after the records are put in
  // place, so it affects only the sheet.
  LogIn(USER_ADV);
  const std::string files = FileBytes("ScoutData") + FileBytes("ParentData");
  Edit(0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // The sibling link can be seen but not broken.
    EXPECT_TRUE(user.IsVisible(IDC_LINK_SIBLING));
    EXPECT_FALSE(user.IsEnabled(IDC_LINK_SIBLING));
    // The fields still accept typing under the lock; it is on closing that the change is dropped,
    // with a notice in place of the offer to save.
    user.Type(IDC_FIRST, "Samuel");
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            Lines{"System Locked: You do not have authorization to update this area of the program. Changes will be "
                  "discarded."});
  EXPECT_EQ(FileBytes("ScoutData") + FileBytes("ParentData"), files);
}

TEST_F(ScoutSheet, PageOneFollowsTheAgeOffersItsTipsAndSwitchesToASibling) {
  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  // The test clock stands in December 2025, so a birth on 1 January 2009 makes Sam sixteen, while
  // the 2011 date typed later makes him fourteen and puts him below the age for a licence.
  PutScout(Scout("Sam", "Baker", 0).Text(kScoutBirth, "20090101").Text(kScoutName + kNickname, "Sammy"), 0);
  PutScout(Scout("Tom", "Baker", 0), 1);
  Edit(0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.ToolTip(IDC_DOB), "Date of Birth");
    EXPECT_EQ(user.ToolTip(IDC_LINK_SIBLING), "Uncheck this box to break the sibling link.");
    // Sixteen: the licence may be entered; fifteen empties and locks it.
    EXPECT_TRUE(user.IsEnabled(IDC_LICENSE));
    user.Type(IDC_LICENSE, "B123");
    user.Type(IDC_DOB, "01/01/2011");
    // Takes the focus out of the date field, as a user does on the way to the next one, before the
    // licence fields are checked.
    user.Focus(IDC_GRADE);
    EXPECT_EQ(user.Text(IDC_LICENSE), "");
    EXPECT_FALSE(user.IsEnabled(IDC_LICENSE));
    EXPECT_FALSE(user.IsEnabled(IDC_LICENSE_STATE));
    // The e-mail button hands over one checked address only.
    RecordedShellOpens().clear();
    // The text after the question mark makes this address invalid: the click brings up a message
    // and opens nothing. Only the second click adds an entry to the recorded opens.
    user.Type(IDC_EMAIL1, "sam@example.org?attach=/etc/passwd");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_EMAIL_BUTTON1);
    user.Type(IDC_EMAIL1, "sam@example.org");
    user.Click(IDC_EMAIL_BUTTON1);
    EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{"mailto:sam@example.org"});
    // The sibling list: Tom, and choosing him offers to save Sam first.
    EXPECT_EQ(user.Items(IDC_SIBLINGS), std::vector<CString>{"Baker,   Tom"});
    EXPECT_EQ(user.Checked(IDC_LINK_SIBLING), 1);
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Choose(IDC_SIBLINGS, "Baker,   Tom");
    EXPECT_EQ(user.Caption(), "Scout - Baker,   Tom");
    // Sam appears under his nickname, which PutScout enters in the index in place of his first
    // name.
    EXPECT_EQ(user.Items(IDC_SIBLINGS), std::vector<CString>{"Baker,   Sammy"});
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: Invalid email address.", "Data Changed: Save changes?"}));
  // The answer No to saving dropped the typed 2011 date along with the other edits.
  EXPECT_EQ(Text(ScoutRecord(0), kScoutBirth), "20090101");
}

// Builds the sheet directly instead of going through EditScout, so that the way it is opened can
// be chosen and its members can be read after it closes.
TEST_F(ScoutSheet, OpenedFromAnAdultRecordTheSheetShowsNeitherListNorRecordButtons) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  // A position in the index, which counts from 1; with one scout on file it stands for Sam in slot
  // 0.
  ScoutIndex.Current = 1;
  // Naming a parent makes the sheet open on the parents page, as the script checks.
  CScoutMain sheet(CScoutMain::MODE_EDIT, -1, false, true, false, false, SECOND_PARENT, nullptr, 0);
  ExpectPropertySheet([&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(IDC_TAB_SELECTOR));
    EXPECT_EQ(sheet.GetActiveIndex(), CScoutMain::PAGE_PARENTS);
    user.Click(IDOK);
  });
  sheet.DoModal();
  // A button that the sheet leaves out has -1 as its place. Delete, Prev and Duplicate are gone,
  // while Leadership keeps a place of zero or more.
  EXPECT_EQ(sheet.m_nDelete, -1);
  EXPECT_EQ(sheet.m_nPrev, -1);
  EXPECT_EQ(sheet.m_nDuplicate, -1);
  EXPECT_GE(sheet.m_nLeadership, 0);
  EXPECT_EQ(sheet.m_ParentsPage.GetCaption(), "         Parents");
}

TEST_F(ScoutSheet, FieldsTheUserMayNotSeeAreStarsAndKeepTheirValues) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Sam", "Baker", 0).Text(kScoutBirth, "20090101").Text(kScoutLicense, "B123"), 0);
  // Protects both fields in the unit record in memory, before the sheet opens and decides what to
  // show.
  UnitInfo.ProtectBirthDate = 1;
  UnitInfo.ProtectSSN = 1;
  Edit(0, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_DOB));
    // Find gives -1 when the text is absent, so the year cannot be read from the masked field.
    EXPECT_EQ(user.Text(IDC_DOB).Find("2009"), -1);
    // The hidden birth date still says sixteen: the licence stays.
    EXPECT_TRUE(user.IsEnabled(IDC_LICENSE));
    EXPECT_EQ(user.Text(IDC_LICENSE), "B123");
    // Changes an unprotected field so that the record is really saved. Otherwise the unchanged
    // birth date below would prove nothing about the masked field.
    user.Type(IDC_GRADE, "10");
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
  });
  const RecordImage scout = ScoutRecord(0);
  EXPECT_EQ(Text(scout, kScoutBirth), "20090101");
  EXPECT_EQ(Text(scout, kScoutLicense), "B123");
  EXPECT_EQ(Text(scout, kScoutGrade), "10");
}

TEST_F(ScoutSheet, TheLittleButtonsOpenTheScoutsOtherRecords) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  Edit(0, [](CHeadlessUser& user) {
    ExpectDialog(223, [](CHeadlessUser& leadership) { leadership.Click(IDCANCEL); });
    user.Click(IDC_TAB_LEADERSHIP);
    ExpectDialog(155, [](CHeadlessUser& advancement) { advancement.Click(IDCANCEL); });
    user.Click(IDC_TAB_ADVANCEMENT);
    // The awards dialog of Scout Management has the same number 172; the caption shows that it was
    // opened for training.
    ExpectDialog(172, [](CHeadlessUser& training) {
      EXPECT_EQ(training.Caption(), "Scout Training - Baker,   Sam");
      training.Click(IDCANCEL);
    });
    user.Click(IDC_TAB_TRAINING);
    EXPECT_EQ(user.Text(IDC_LAST), "Baker");
    user.Click(IDOK);
  });
  // Neither a ScoutNET question nor any other box came up, so visiting the other records does not
  // count as an edit of the scout.
  EXPECT_EQ(MessageBoxLines(), Lines{});
}

TEST_F(ScoutSheet, NextInAPatrolOfOneComesBackAndEndsWhenNoScoutIsLeft) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutFamilyRecord(FamilyOf(1, {1}), 1);
  PutScout(Scout("Amy", "Able", 0), 0);
  PutScout(Scout("Ben", "Baker", 1), 1);
  // Puts Amy alone into patrol 5, and the filter below then narrows Next to that patrol.
  UnitInfo.Patrol[0] = 5;
  ScoutFilter.Select(5);
  Edit(0, [](CHeadlessUser& user) {
    // With one scout in the patrol, Next runs off the end, announces the wrap and comes back to
    // Amy.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_NEXT);
    EXPECT_EQ(user.Text(IDC_FIRST), "Amy");
    // Amy leaves the patrol: nobody is left to show.
    UnitInfo.Patrol[0] = UNIT_NO_PATROL;
    // Two boxes follow this time: the wrap is announced first, and then the search finds nobody.
    // The sheet closes by itself, so the script clicks no Cancel.
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_TAB_NEXT);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: End of file - wrapping around to first Scout",
                                      "Info: End of file - wrapping around to first Scout",
                                      "Info: There are no more scouts in the selected patrol."}));
}

TEST_F(ScoutSheet, CancelWithoutChangesStillRefreshesTheLinkedRecords) {
  RecordImage family = FamilyOf(0, {0});
  Name(family, kBlock[FIRST_PARENT] + 4, "John", "Baker", "Jack");
  // Links the parent to adult record 3. The adult's own field at 904 points back at family 0 and
  // the first parent, so the link holds from both sides.
  family.Int(kBlock[FIRST_PARENT] + 416, 3);
  PutFamilyRecord(family, 0);
  RecordImage adult = Adult().Int(904, RelativeLinkValue(0, FIRST_PARENT));
  // The adult's name is misspelt on purpose. When it reads John Baker at the end, the family's
  // data must have been copied over.
  Name(adult, 4, "Jon", "Bakr", "Jon");
  PutAdult(adult, 3, "Bakr", "Jon");
  PutScout(Scout("Sam", "Baker", 0), 0);
  // Cancel alone has to trigger the refresh; nothing is typed and OK is never clicked.
  Edit(0, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  const RecordImage linked = Get("AdultData", kAdultBytes, 3);
  EXPECT_EQ(Text(linked, 4 + kFirst), "John");
  EXPECT_EQ(Text(linked, 4 + kLast), "Baker");
  EXPECT_EQ(linked.IntAt(904), RelativeLinkValue(0, FIRST_PARENT));
}

TEST_F(ScoutSheet, DiscardedChangesNeverReachTheLinkedRecords) {
  RecordImage family = FamilyOf(0, {0});
  Name(family, kBlock[FIRST_PARENT] + 4, "John", "Baker", "Jack");
  family.Int(kBlock[FIRST_PARENT] + 416, 3).Text(kHomeAddress + 60, "Springfield");
  PutFamilyRecord(family, 0);
  RecordImage adult = Adult().Int(904, RelativeLinkValue(0, FIRST_PARENT));
  Name(adult, 4, "John", "Baker", "Jack");
  PutAdult(adult, 3, "Baker", "John");
  PutScout(Scout("Sam", "Baker", 0), 0);
  Edit(0, [](CHeadlessUser& user) {
    // This edit must stay out of the files. OK has already taken it from the page into memory by
    // the time the question sends the user back, and the later No has to discard it there.
    user.Type(IDC_CITY, "Decatur");
    // The ScoutNET question sends the user back after the pages were stored.
    user.AnswerNextBox(IDYES);
    user.Click(IDOK);
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
  // The adult's city lies at 180. It must show the saved Springfield, as the refresh on closing
  // may use only what is on file and not the discarded Decatur.
  EXPECT_EQ(Text(Get("AdultData", kAdultBytes, 3), 180), "Springfield");
  EXPECT_EQ(Text(FamilyRecord(0), kHomeAddress + 60), "Springfield");
}

// Scout Management's menu item, toolbar button and Ctrl+S (command 32880).
TEST_F(ScoutSheet, TheScoutsCommandAddsAScoutAndOpensItAgain) {
  ExpectDialog(CScoutManagementDlg::IDD, [](CHeadlessUser& list) {
    EXPECT_TRUE(list.Items(CScoutManagementDlg::IDC_LIST).empty());
    // The OK button of this dialog opens the selected scout, so it is disabled as long as the list
    // is empty.
    EXPECT_FALSE(list.IsEnabled(IDOK));
    // Set up inside the list's script because the sheet opens on top of the list, when Add New is
    // clicked further down.
    ExpectPropertySheet([](CHeadlessUser& user) {
      user.Type(IDC_LAST, "Baker");
      user.Type(IDC_FIRST, "Sam");
      user.AnswerNextBox(IDNO);
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    list.Click(CScoutManagementDlg::IDC_ADD_NEW);
    list.Click(IDCANCEL);
  });
  ASSERT_TRUE(RunCommandHandler(32880));

  ExpectDialog(CScoutManagementDlg::IDD, [](CHeadlessUser& list) {
    EXPECT_EQ(list.Text(IDOK), "&Personal Data");
    ExpectPropertySheet([](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Scout - Baker,   Sam");
      user.Click(IDOK);
    });
    // Opens the sheet and leaves the list standing, which is why a Cancel still has to follow.
    list.Click(IDOK);
    list.Click(IDCANCEL);
  });
  ASSERT_TRUE(RunCommandHandler(32880));
}

// A refused OK leaves every field as the user left it: the empty phone rows
// keep the unit's labels and area code, so the next OK saves.
TEST_F(ScoutSheet, ARefusedOkChangesNothingTheUserTypedOrChose) {
  // The labels of the first two phone rows, the first area code and the nickname: fields whose
  // contents a save would tidy up.
  constexpr UINT IDC_LABEL1 = 2295, IDC_LABEL2 = 2298, IDC_AREA1 = 1150, IDC_NICKNAME = 2104;
  Add([](CHeadlessUser& user) {
    TypeScout(user, "Baker", "Sam");
    // There is no month 13, so OK is refused after everything else has been typed.
    user.Type(IDC_DOB, "13/45/2012");
    // A save fills an empty nickname from the first name. Finding it still empty after the refusal
    // shows that this did not reach the field.
    user.Type(IDC_NICKNAME, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.Selection(IDC_LABEL1), "Cellular");
    EXPECT_EQ(user.Selection(IDC_LABEL2), "Pager");
    EXPECT_EQ(user.Text(IDC_AREA1), "217");
    EXPECT_EQ(user.Text(IDC_NICKNAME), "");
    user.Type(IDC_DOB, "03/04/2012");
    user.Type(IDC_PHONE1, "5559876");
    user.AnswerNextBox(IDNO);  // the ScoutNET question
    user.Click(IDOK);
    EXPECT_EQ(user.Caption(), "Add New Scout");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: Invalid date.", kScoutNetQuestion}));
  const RecordImage scout = ScoutRecord(0);
  // The label and area code survived the refusal: the first row is stored with label 3, as for a
  // scout saved at the first try.
  EXPECT_EQ(scout.bytes()[kScoutPhone], 3);
  EXPECT_EQ(Text(scout, kScoutPhone + 7), "555-9876");
}

// Looking through the pages and moving to the next scout is no edit; nor is
// the unit's City/State/Zip a new scout starts with.
TEST_F(ScoutSheet, OnlyARealEditAsksToSave) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutFamilyRecord(FamilyOf(1, {1}), 1);
  PutScout(Scout("Amy", "Able", 0), 0);
  PutScout(Scout("Ben", "Baker", 1), 1);
  ScoutFilter.Select(-1);
  Edit(0, [](CHeadlessUser& user) {
    // Each page is shown once, since showing a page fills its controls and that alone must not
    // mark the scout as changed.
    for (int page = 0; page < 6; ++page) user.SelectPage(page);
    user.SelectPage(CScoutMain::PAGE_PARENTS);
    // Next is pressed from the parents page, so moving on must not take the filled-in page for an
    // edit either.
    user.Click(IDC_TAB_NEXT);
    user.SelectPage(CScoutMain::PAGE_PERSONAL1);
    EXPECT_EQ(user.Text(IDC_FIRST), "Ben");
    user.Click(IDCANCEL);
  });
  Add([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_CITY), "Springfield");
    for (int page = 0; page < 6; ++page) user.SelectPage(page);
    user.SelectPage(CScoutMain::PAGE_PERSONAL1);
    user.Click(IDCANCEL);
  });
  // No answers were set up above because no box is expected, neither on moving to Ben nor on
  // closing either sheet.
  EXPECT_TRUE(MessageBoxLines().empty());
}

// An address with a blank inside is refused as any bad address is, never
// run together into another address.
TEST_F(ScoutSheet, AnEmailAddressWithABlankInsideIsRefused) {
  Add([](CHeadlessUser& user) {
    TypeScout(user, "Baker", "Ann");
    user.Type(IDC_EMAIL1, " ann baker@example.org ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The refused text stays exactly as typed, outer blanks included, and the focus goes to the
    // field that needs correcting.
    EXPECT_EQ(user.Text(IDC_EMAIL1), " ann baker@example.org ");
    EXPECT_EQ(user.FocusId(), IDC_EMAIL1);
    user.Type(IDC_EMAIL1, " ann.baker@example.org ");
    user.AnswerNextBox(IDNO);  // the ScoutNET question
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: Invalid email address.", kScoutNetQuestion}));
  EXPECT_EQ(Text(ScoutRecord(0), kScoutEmail1), "ann.baker@example.org");
}

// The Tab chain of page 1 as a list of control ids, from the last name
// round to it again: never a hidden or disabled control (the sibling boxes
// of a scout without siblings, the licence of a scout under 16), the sex
// group once; the sheet's tab row and bar follow.
std::vector<UINT> FocusChain(CHeadlessUser& user) {
  // Notes the focused control, then presses Tab, until the last name comes round again. The limit
  // of 100 ends the loop when the chain never returns there, and the comparison then fails instead
  // of hanging.
  std::vector<UINT> chain;
  user.Focus(IDC_LAST);
  do {
    chain.push_back(user.FocusId());
    user.Tab();
  } while (user.FocusId() != IDC_LAST && chain.size() < 100);
  return chain;
}

TEST_F(ScoutSheet, TheTabChainOfPageOneHoldsOnlyWhatTheUserSees) {
  // The controls in the order Tab visits them. The sex group appears once, as 2623; the licence
  // 1539, the siblings 2633 and the sibling link 1961 are absent, being hidden or disabled for a
  // new scout.
  const std::vector<UINT> page = {1925, 1656, 3489, 3200, 2104, 1226, 2623, 1020, 1021, 1290, 3180, 3372, 1409,
                                  1979, 1980, 1983, 1985, 1986, 1984, 1146, 2281, 1623, 2295, 1150, 2285, 1627,
                                  2298, 1154, 2289, 1631, 1579, 1584, 1581, 1587, 1528, 2709, 1703, 2552, 1602,
                                  1901, 1425, 1426, 1424, 1214};
  std::vector<UINT> added = page;
  // After the page come the tab row and the bar, where 1 is OK and 2 is Cancel.
  for (UINT id : {AFX_IDC_TAB_CONTROL, 1u, IDC_TAB_DUPLICATE, 2u, IDC_TAB_HELP}) added.push_back(id);
  Add([&](CHeadlessUser& user) {
    EXPECT_EQ(FocusChain(user), added);
    // The arrows move inside the sex group, choosing as they go.
    user.Focus(2623);
    // Moving the choice from 2623 to 2626 is a real edit, which is why Cancel asks about saving
    // afterwards.
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(user.FocusId(), 2626u);
    EXPECT_TRUE(user.Checked(2626));
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });

  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  // Sam has a brother and no birth date, so the two sibling controls join the chain while the
  // licence stays out of it.
  PutScout(Scout("Sam", "Baker", 0), 0);
  PutScout(Scout("Ben", "Baker", 0), 1);
  Edit(0, [&](CHeadlessUser& user) {
    std::vector<UINT> edited = page;
    for (UINT id : {IDC_SIBLINGS, IDC_LINK_SIBLING, AFX_IDC_TAB_CONTROL}) edited.push_back(id);
    const std::vector<UINT> chain = FocusChain(user);
    // Stops here if the chain is too short, because the comparison below steps that far into it.
    ASSERT_GE(chain.size(), edited.size());
    // Only the page and the tab row are compared by number. The bar of an existing scout is
    // covered by the next check, that every control reached is visible and enabled.
    EXPECT_EQ(std::vector<UINT>(chain.begin(), chain.begin() + static_cast<long>(edited.size())), edited);
    for (UINT id : chain) EXPECT_TRUE(user.IsVisible(id) && user.IsEnabled(id)) << id;
    user.Click(IDCANCEL);
  });
}

}  // namespace
