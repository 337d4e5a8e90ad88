// Copying a linked person's shared fields: every group lands at its offset,
// both copy modes, the spouse and vehicle rules, the change passed on to the
// other parent's records, new records listed in their indexes, and nothing
// written for a user who may not write the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/members/family_copy.h"
#include "program/members/member_links.h"
#include "tests/program/scouts/links_fixture.h"

namespace {

// The record number of the test family. A relative's link is this number times ten plus the
// relative's number, so the first parent is 31, the second parent 32 and the alternate relative 33
// in the tests below.
constexpr int kFamily = 3;

class FamilyCopyTest : public LinksTest {
 protected:
  // The Baker family: the first parent with every shared field filled, the
  // second parent "Mary" called "Molly", two vehicles kept with the adult.
  static RecordImage Bakers() {
    RecordImage family = Family(kFamily);
    const size_t p = kBlock[FIRST_PARENT];
    family.Text(p + 4, "Mr").Text(p + 4 + 21, "Quincy").Text(p + 4 + 37, "Q").Text(p + 4 + 59, "Jr");
    Name(family, p + 4, "John", "Baker", "Jack");
    // Each phone takes 28 bytes: a short, a text at +2 and the number at +7. The three phones
    // start at p + 84, p + 112 and p + 140 and end at p + 168, where the first e-mail begins.
    family.Short(p + 84, 1).Text(p + 86, "312").Text(p + 91, "555-0101");
    family.Short(p + 112, 3).Text(p + 119, "555-0102");
    family.Short(p + 140, 4).Text(p + 147, "555-0103").Text(p + 161, "12");
    family.Text(p + 168, "john@baker.org").Int(p + 408, 1).Text(p + 228, "jb@work.com").Int(p + 412, 0);
    family.Text(p + 288, "123-45-6789").Text(p + 300, "19700405").Text(p + 309, "B1234567").Text(p + 329, "IL");
    family.Text(p + 332, "Engineer").Text(p + 362, "Acme Tools").Int(p + 396, 0).Int(p + 400, 7);
    Name(family, kBlock[SECOND_PARENT] + 4, "Mary", "Baker", "Molly");
    family.Int(kBlock[SECOND_PARENT] + 396, 1);
    family.Short(1364, 7).Text(1366, "312").Text(1371, "555-0100");
    family.Int(1392, 5).Text(1392 + 11, "Ford").Text(1392 + 27, "Taurus");
    family.Int(1468, 4).Text(1468 + 11, "Honda").Int(1544, 1);
    // An address is 97 bytes, with the city at +60, the state at +80 and the ZIP code at +83, so
    // the mailing address starts at 1548 + 97 = 1645.
    family.Text(1548, "12 Elm St").Text(1608, "Springfield").Text(1628, "IL").Text(1631, "62701");
    family.Text(1645, "PO Box 9").Text(1705, "Springfield");
    family.Int(2824, 1).Int(2828, 0);
    return family;
  }

  // The copy functions work on the family held in the global ParentData, not on an argument.
  // Writing the record and reading it back gives memory and disk the same starting state; with the
  // file alone changed, a copy would still use the old values.
  void PutFamily(const RecordImage& family) {
    PutFamilyRecord(family, kFamily);
    ASSERT_TRUE(ParentData.Read(kFamily));
  }

  RecordImage FamilyOnDisk() { return Get("ParentData", kFamilyBytes, kFamily); }
  RecordImage AdultOnDisk(int n) { return Get("AdultData", kAdultBytes, n); }
};

// The parent has no adult link and the adult index is empty, so the copy has to create a record,
// which lands in slot 0. Both sides are then compared as raw bytes.
TEST_F(FamilyCopyTest, ANewAdultTakesEveryGroupOfTheParentAtItsOffsetAndBothSidesAreLinked) {
  const RecordImage family = Bakers();
  PutFamily(family);
  // Whatever an adult who left held at that slot is cleared.
  const struct {
    const char* file;
    // The size of one record. The new adult gets slot 0, so the old bytes fill exactly the record
    // that must be cleared, and the whole file can be compared afterwards.
    size_t size;
  } societies[] = {{"AdultFund", 36256}, {"AdultOA", 1500}, {"AdultMOS", 1640}};
  for (const auto& s : societies) ASSERT_TRUE(WriteBytes(FilePath(s.file), std::string(s.size, 'x')));

  CopyParentToAdult(FIRST_PARENT, false);

  const RecordImage adult = AdultOnDisk(0);
  const size_t p = kBlock[FIRST_PARENT];
  // One row for each copied group: where it starts on either side, and its full width. Comparing
  // the width and not the text also catches leftover bytes behind the end of a string.
  struct GROUP {
    const char* name;
    size_t adultAt;
    size_t familyAt;
    size_t size;
  };
  // On the adult's side the groups lie end to end from 104 to 546, for example 104 + 16 = 120, 120
  // + 97 = 217 and 217 + 97 = 314, so a size that is too long runs into the next row.
  const GROUP groups[] = {
      {"name", 4, p + 4, 80},
      {"spouse: the second parent's nickname", 104, kBlock[SECOND_PARENT] + 68, 16},
      {"home address", 120, 1548, 97},
      {"mailing address", 217, 1645, 97},
      {"home phone", 314, 1364, 28},
      {"phones 1-3", 342, p + 84, 84},
      {"e-mail 1", 426, p + 168, 60},
      {"e-mail 2", 486, p + 228, 60},
      {"e-mail flags", 548, p + 408, 8},
      {"social security number", 565, p + 288, 12},
      {"licence number", 604, p + 309, 20},
      {"licence state", 624, p + 329, 3},
      {"occupation", 657, p + 332, 30},
      {"employer", 687, p + 362, 30},
      {"vehicles", 720, 1392, 152},
      {"vehicle link flag", 872, 1544, 4},
      {"sex", 876, p + 396, 4},
      {"occupation code", 884, p + 400, 4},
  };
  for (const GROUP& g : groups) EXPECT_EQ(Bytes(adult, g.adultAt, g.size), Bytes(family, g.familyAt, g.size)) << g.name;
  EXPECT_EQ(Bytes(adult, 556, 9), std::string(9, '\0')) << "the date of birth never goes to an adult";
  EXPECT_EQ(adult.IntAt(904), 31);
  EXPECT_EQ(adult.IntAt(908), -1);
  EXPECT_EQ(adult.IntAt(912), -1);
  EXPECT_EQ(adult.IntAt(916), 1) << "a new adult is on leader reports";

  // The family record changed only in the parent's adult link.
  RecordImage expected = family;
  // The link holds the adult's slot, so 0 is a real link and -1 means none. The rest of the record
  // must equal the original, so any other write to the family fails here.
  expected.Int(p + 416, 0);
  EXPECT_EQ(FamilyOnDisk().bytes(), expected.bytes());

  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(AdultIndex.Count, 1);
  EXPECT_STREQ(AdultIndex.LastName[0], "Baker");
  // The index lists the nickname Jack, although the first name in the record is John.
  EXPECT_STREQ(AdultIndex.FirstName[0], "Jack");
  EXPECT_STREQ(AdultIndex.Initial[0], "Q");
  EXPECT_EQ(AdultIndex.LeaderReports[0], 1);
  // The adult's fundraiser and society records are empty, an adult's.
  for (const auto& s : societies) {
    RecordImage empty(s.size);
    empty.Int(s.size - 4, 1);
    EXPECT_EQ(FileBytes(s.file), empty.bytes()) << s.file;
  }
}

// Linking the first parent to an existing adult (only the adult's non-empty
// values come over), then saving the scout and linking the adult again.
TEST_F(FamilyCopyTest, EachModeCopiesWhatItShouldAndKeepsTheRest) {
  RecordImage family = Bakers();
  family.Int(kBlock[FIRST_PARENT] + 396, 1).Int(kBlock[FIRST_PARENT] + 416, 2);
  PutFamily(family);
  RecordImage adult = Adult();
  Name(adult, 4, "Joan", "Baker", "Jo");
  adult.Text(120, "99 Oak Ave").Text(426, "adult@baker.org").Int(548, 1).Text(565, "987-65-4321");
  adult.Int(904, 31);  // sex 0 and no date of birth, e-mail 2, phones or occupation code
  PutAdult(adult, 2, "Baker", "Jo");

  struct CASE {
    bool onlyNonEmpty;
    const char* email1;
    const char* email2;
    const char* birthDate;
    int sex;
    const char* phone1;
    int occupationCode;
    const char* ssn;
  };
  const CASE cases[] = {
      {true, "adult@baker.org", "jb@work.com", "19700405", 1, "555-0101", 7, "987-65-4321"},
      {false, "adult@baker.org", "", "", 0, "", 0, "987-65-4321"},
  };
  for (const CASE& c : cases) {
    // The copy changes the family, so the original is put back for each mode; otherwise the second
    // run would start from the result of the first.
    PutFamily(family);
    ASSERT_TRUE(AdultData.Read(2));
    const std::string adultFile = FileBytes("AdultData");
    CopyAdultToParent(2, c.onlyNonEmpty);

    const RecordImage after = FamilyOnDisk();
    const size_t p = kBlock[FIRST_PARENT];
    SCOPED_TRACE(c.onlyNonEmpty ? "only non-empty" : "all");
    EXPECT_EQ(Text(after, p + 4 + kFirst), "Joan") << "the name always comes whole";
    EXPECT_EQ(Text(after, p + 4 + kNickname), "Jo");
    EXPECT_EQ(Text(after, 1548), "99 Oak Ave");
    EXPECT_EQ(Text(after, p + 168), c.email1);
    EXPECT_EQ(after.IntAt(p + 408), 1);
    EXPECT_EQ(Text(after, p + 228), c.email2);
    EXPECT_EQ(Text(after, p + 300), c.birthDate);
    EXPECT_EQ(after.IntAt(p + 396), c.sex);
    EXPECT_EQ(Text(after, p + 91), c.phone1);
    EXPECT_EQ(after.IntAt(p + 400), c.occupationCode);
    EXPECT_EQ(Text(after, p + 288), c.ssn);
    EXPECT_EQ(after.IntAt(p + 416), 2);
    EXPECT_EQ(FileBytes("AdultData"), adultFile) << "the adult record is left to its caller";
  }

  // Saving the scout after the link: now the adult takes the parent's
  // e-mail 2, which it lacked.
  PutFamily(family);
  CopyAdultToParent(2, true);
  CopyParentToAdult(FIRST_PARENT, false);
  const RecordImage saved = AdultOnDisk(2);
  EXPECT_EQ(Text(saved, 486), "jb@work.com");
  EXPECT_EQ(Text(saved, 556), "") << "the date of birth stays with the relative";
  EXPECT_EQ(saved.IntAt(876), 1);
  EXPECT_EQ(saved.IntAt(904), 31);
  ASSERT_TRUE(AdultIndex.Read());
  EXPECT_EQ(AdultIndex.Count, 1) << "the adult keeps its one entry";
  // The name arrays are indexed by record slot, not by position in the index, so the single entry
  // stands at [2].
  EXPECT_STREQ(AdultIndex.FirstName[2], "Jo");
}

TEST_F(FamilyCopyTest, TheSpouseIsTheOtherParentsNicknameAndIsNeverEmptied) {
  struct CASE {
    const char* what;
    int relative;
    const char* secondParentFirst;
    bool towardsAdult;
    const char* adultSpouse;
    const char* expected;  // the adult's spouse, or the spouse field of the relative
  };
  // In the second row the nickname Molly is still on record, but a partner without a first name
  // does not count, so the adult keeps Old. In the fourth the adult's empty spouse leaves Molly in
  // place, although mode all empties other fields.
  const CASE cases[] = {
      {"parent with a named partner", FIRST_PARENT, "Mary", true, "Old", "Molly"},
      {"parent whose partner has no first name", FIRST_PARENT, "", true, "Old", "Old"},
      {"adult's spouse to the first parent", FIRST_PARENT, "Mary", false, "Sue", "Sue"},
      {"empty spouse, even in mode all", FIRST_PARENT, "Mary", false, "", "Molly"},
      {"adult's spouse to the alternate relative", ALTERNATE_RELATIVE, "Mary", false, "Sue", "Sue"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    RecordImage family = Bakers();
    // Zeroing all 16 bytes first leaves no letters of Mary behind when the case has an empty first
    // name. The nickname is a separate field and stays.
    family.bytes().replace(kBlock[SECOND_PARENT] + 4 + kFirst, 16, 16, '\0');
    family.Text(kBlock[SECOND_PARENT] + 4 + kFirst, c.secondParentFirst);
    Name(family, kBlock[ALTERNATE_RELATIVE] + 4, "Ann", "Grant", "Ann");
    family.Text(2452, "Ed").Int(kBlock[c.relative] + 416, 1);
    PutFamily(family);
    RecordImage adult = Adult();
    Name(adult, 4, "Pat", "Grant", "Pat");
    adult.Text(104, c.adultSpouse).Int(904, 30 + c.relative);
    Put("AdultData", adult, 1);
    ASSERT_TRUE(AdultData.Read(1));

    if (c.towardsAdult) {
      CopyParentToAdult(c.relative, false);
      EXPECT_EQ(Text(AdultOnDisk(1), 104), c.expected);
    } else {
      CopyAdultToParent(1, false);
      // The first parent's spouse is the second parent's nickname, so copying a spouse changes
      // another person's block. The alternate relative has a spouse field of its own, at 2452.
      const size_t spouse = c.relative == ALTERNATE_RELATIVE ? 2452 : kBlock[SECOND_PARENT] + 4 + kNickname;
      EXPECT_EQ(Text(FamilyOnDisk(), spouse), c.expected);
    }
  }
}

TEST_F(FamilyCopyTest, TheAlternateRelativesVehicleGoesToTheAdultsFirstOnlyWhenLinked) {
  struct CASE {
    int linkFlag;
    bool onlyNonEmpty;
    int adultFlagBefore;
    const char* make;
    int adultFlag;
  };
  // The vehicle follows the family's link flag in both modes, while the flag itself follows the
  // mode, with 0 counting as empty. So {1, true, 0} brings the Volvo but leaves the adult's flag
  // at 0, and {0, true, 1} keeps both the Buick and the 1.
  const CASE cases[] = {
      {0, false, 0, "Buick", 0},
      {1, true, 0, "Volvo", 0},  // the flag itself comes over only in mode all
      {1, false, 0, "Volvo", 1},
      {0, false, 1, "Buick", 0},  // a cleared flag is passed on, with no vehicle
      {0, true, 1, "Buick", 1},
  };
  for (const CASE& c : cases) {
    RecordImage family = Bakers();
    Name(family, kBlock[ALTERNATE_RELATIVE] + 4, "Ann", "Grant", "Ann");
    family.Int(2744, 5).Text(2744 + 11, "Volvo").Int(2820, c.linkFlag).Int(kBlock[ALTERNATE_RELATIVE] + 416, 1);
    PutFamily(family);
    RecordImage adult = Adult();
    Name(adult, 4, "Ann", "Grant", "Ann");
    adult.Text(720 + 11, "Buick").Text(796 + 11, "Jeep").Int(872, c.adultFlagBefore).Int(904, 33);
    PutAdult(adult, 1, "Grant", "Ann");

    CopyParentToAdult(ALTERNATE_RELATIVE, c.onlyNonEmpty);

    const RecordImage after = AdultOnDisk(1);
    EXPECT_EQ(Text(after, 720 + 11), c.make) << c.linkFlag << c.onlyNonEmpty;
    EXPECT_EQ(Text(after, 796 + 11), "Jeep");
    EXPECT_EQ(after.IntAt(872), c.adultFlag);
    // PutAdult lists the adult again in each case, so the index is emptied to keep earlier entries
    // from piling up.
    AdultIndex.Reset();
  }
}

// A contact linked to the second parent is saved: the family fields and the
// first parent's nickname change, so the first parent's adult is rewritten.
TEST_F(FamilyCopyTest, ACopyToOneParentIsPassedOnToTheOtherParentsRecords) {
  RecordImage family = Bakers();
  // The first parent is adult 2 and the second parent is contact 4, so a copy that comes in
  // through one parent has to go out through the other.
  family.Int(kBlock[FIRST_PARENT] + 416, 2).Int(kBlock[SECOND_PARENT] + 420, 4);
  PutFamily(family);
  RecordImage adult = Adult();
  Name(adult, 4, "John", "Baker", "Jack");
  adult.Text(104, "Molly").Text(120, "12 Elm St").Int(904, 31);
  PutAdult(adult, 2, "Baker", "Jack");
  RecordImage poc = POC();
  Name(poc, 4, "Mary", "Baker", "Mae");
  poc.Text(84, "Johnny").Text(100, "7 Pine Rd").Short(198, 7).Text(205, "555-0177").Int(1604, 32);
  PutPOC(poc, 4, "Baker", "Mary");
  ASSERT_TRUE(POCData.Read(4));

  // Link 32 leads to the second parent, who takes the nickname Mae, while the contact's spouse
  // Johnny becomes the first parent's nickname. Both then reach adult 2, Johnny as its nickname
  // and Mae as its spouse. The test does not load that adult beforehand.
  CopyPOCToParent(4, false);

  const RecordImage after = FamilyOnDisk();
  EXPECT_EQ(Text(after, kBlock[SECOND_PARENT] + 4 + kNickname), "Mae");
  EXPECT_EQ(Text(after, kBlock[FIRST_PARENT] + 4 + kNickname), "Johnny");
  EXPECT_EQ(Text(after, 1548), "7 Pine Rd");
  EXPECT_EQ(Text(after, 1371), "555-0177");
  EXPECT_EQ(after.IntAt(kBlock[SECOND_PARENT] + 420), 4);
  const RecordImage firstParentsAdult = AdultOnDisk(2);
  EXPECT_EQ(Text(firstParentsAdult, 120), "7 Pine Rd");
  EXPECT_EQ(Text(firstParentsAdult, 321), "555-0177");
  EXPECT_EQ(Text(firstParentsAdult, 104), "Mae") << "its spouse is the second parent's nickname";
  EXPECT_EQ(Text(firstParentsAdult, 4 + kNickname), "Johnny");
  EXPECT_EQ(Get("POCData", kPOCBytes, 4).IntAt(1604), 32);
}

TEST_F(FamilyCopyTest, NothingIsCopiedFromAPersonWithoutBothNames) {
  RecordImage family = Bakers();
  // The last name and the nickname Jack remain, so this also shows that a nickname does not stand
  // in for a missing first name.
  family.bytes().replace(kBlock[FIRST_PARENT] + 4 + kFirst, 16, 16, '\0');
  PutFamily(family);
  const std::string before = FileBytes("ParentData") + FileBytes("POCData") + FileBytes("POCIndex");

  CopyParentToPOC(FIRST_PARENT, false);
  CopyParentToAdult(FIRST_PARENT, true);

  EXPECT_EQ(FileBytes("ParentData") + FileBytes("POCData") + FileBytes("POCIndex"), before);
  EXPECT_EQ(POCIndex.Count, 0);
  EXPECT_EQ(AdultIndex.Count, 0);
  EXPECT_EQ(ParentData.Parent[0].POCLink, -1);
}

TEST_F(FamilyCopyTest, AUserWhoMayNotWriteTheRecordsChangesNothing) {
  struct CASE {
    const char* what;
    int user;
    int fileSet;
    bool readOnlyOnline;
  };
  // The first two rows are stopped by the user's rights. The last two log in as the chief, so
  // there it is the state of the files that stops the copy.
  const CASE cases[] = {
      {"scouts' area only", USER_SCOUTS, 1, false},
      {"advancement only", USER_ADV, 1, false},
      {"online copy read-only", USER_CHIEF, 1, true},
      {"archive", USER_CHIEF, 2, false},
  };
  PutFamily(Bakers());
  RecordImage adult = Adult();
  Name(adult, 4, "John", "Baker", "Jack");
  // Link 31 gives the copy back to the parent a valid target, so a missing link cannot be the
  // reason why nothing is written.
  adult.Text(120, "1 New St").Int(904, 31);
  PutAdult(adult, 2, "Baker", "Jack");
  const std::string before = FileBytes("ParentData") + FileBytes("AdultData") + FileBytes("AdultIndex");
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ParentData.Read(kFamily));
    ASSERT_TRUE(AdultData.Read(2));
    LogIn(c.user);
    FileSet = c.fileSet;
    Preferences.SembrixActive = c.readOnlyOnline ? 1 : 0;
    SembrixDownloaded = false;

    CopyParentToAdult(FIRST_PARENT, false);
    CopyAdultToParent(2, false);
    CopyAdultToPOC(2, false);

    // The next case reads its records before it sets its own file set, so the archive must not
    // stay selected.
    FileSet = 1;
    EXPECT_EQ(FileBytes("ParentData") + FileBytes("AdultData") + FileBytes("AdultIndex"), before);
    EXPECT_EQ(ParentData.Parent[0].AdultLink, -1);
    EXPECT_EQ(POCIndex.Count, 0);
  }
}

TEST_F(FamilyCopyTest, ADeclinedDuplicateNameCreatesNothingAndLeavesTheParentUnlinked) {
  PutFamily(Bakers());
  // The adult record itself is blank. The question comes from the index entry, which matches the
  // parent's last name and nickname.
  PutAdult(Adult(), 0, "Baker", "Jack");
  const std::string before = FileBytes("ParentData") + FileBytes("AdultData");

  QueueMessageBoxAnswer(IDNO);
  CopyParentToAdult(FIRST_PARENT, false);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Baker, Jack: Duplicate Name in Adult File - Save anyway?"}));
  EXPECT_EQ(FileBytes("ParentData") + FileBytes("AdultData"), before);
  EXPECT_EQ(ParentData.Parent[0].AdultLink, -1);
  EXPECT_EQ(AdultIndex.Count, 1);

  QueueMessageBoxAnswer(IDYES);
  CopyParentToAdult(FIRST_PARENT, false);
  // Slot 0 belongs to the namesake, so the accepted copy goes to slot 1, and the index then holds
  // the same name twice.
  EXPECT_EQ(FamilyOnDisk().IntAt(kBlock[FIRST_PARENT] + 416), 1);
  EXPECT_EQ(AdultOnDisk(1).IntAt(904), 31);
  EXPECT_EQ(AdultIndex.Count, 2);
}

TEST_F(FamilyCopyTest, AnAdultMadeACounselorAndAContactListedByItsOrganization) {
  RecordImage adult = Adult();
  Name(adult, 4, "Lee", "Ortiz", "Lee");
  adult.Text(84, "123456789").Text(486, "lee@ortiz.net").Int(552, 1).Int(876, 1).Text(687, "Ortiz Bakery");
  // The adult already points to contact 6, which does not point back. The copy must update that
  // contact and add its link to adult 5.
  adult.Int(908, 6);
  PutAdult(adult, 5, "Ortiz", "Lee");
  RecordImage poc = POC();
  Name(poc, 4, "L", "Ortiz", "L");
  poc.Text(500, "Ortiz Bakery").Int(1616, 1);
  PutPOC(poc, 6, "Ortiz Bakery", "", 1);
  ASSERT_TRUE(AdultData.Read(5));

  CopyAdultToMBC(5, false);
  CopyAdultToPOC(5, false);

  const RecordImage mbc = Get("MBCData", kMBCBytes, 0);
  EXPECT_EQ(Bytes(mbc, 4, 80), Bytes(adult, 4, 80));
  EXPECT_EQ(Text(mbc, 988), "123456789");
  EXPECT_EQ(Text(mbc, 354), "lee@ortiz.net");
  EXPECT_EQ(mbc.IntAt(420), 1);
  EXPECT_EQ(mbc.IntAt(984), 1);
  EXPECT_EQ(mbc.IntAt(980), 1) << "a new counselor is active";
  EXPECT_EQ(mbc.IntAt(972), 5);
  EXPECT_EQ(MBCIndex.Active[0], 1);
  EXPECT_STREQ(MBCIndex.LastName[0], "Ortiz");

  const RecordImage contact = Get("POCData", kPOCBytes, 6);
  EXPECT_EQ(Text(contact, 4 + kFirst), "Lee");
  EXPECT_EQ(Text(contact, 370), "lee@ortiz.net");
  EXPECT_EQ(contact.IntAt(1608), 5);
  ASSERT_TRUE(POCIndex.Read());
  EXPECT_EQ(POCIndex.Count, 1);
  // The person in the record is now Lee Ortiz, but the contact stays listed by its organization,
  // and its entry is updated in place.
  EXPECT_STREQ(POCIndex.Organization[6], "Ortiz Bakery");
  EXPECT_EQ(POCIndex.GetName(6, false), "Ortiz Bakery");

  const RecordImage source = AdultOnDisk(5);
  // 0 is the slot of the new counselor, not a missing link. The contact link 6, set beforehand,
  // has to survive the same write.
  EXPECT_EQ(source.IntAt(912), 0) << "the adult is written with its new counselor link";
  EXPECT_EQ(source.IntAt(908), 6);
}

}  // namespace
