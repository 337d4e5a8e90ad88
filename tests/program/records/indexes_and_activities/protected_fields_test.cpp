// Protected sensitive fields: every getter and setter against the user's
// protection flags and the hidden-field preferences, the names reduced to
// initials, and the refusal of reports that need protected fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

// Runs the getters and setters of protected record fields directly on the global records, with no
// window, and compares what they return with what the records hold. Each test fills the globals,
// sets flags in UnitInfo (rights) or Preferences.HiddenFields (what reports hide), and calls the
// accessors, which read those globals at each call. The largest test drives a table of fields
// through a table of rules; the others cover the length of the stars, cutting to size, email,
// names and the refusal box. The state is shared by the whole process, so SetUp clears the
// records, indexes and flags before each test.
class ProtectedFieldsTest : public testing::Test {
 protected:
  void SetUp() override {
    ScoutData.Reset();
    AdultData.Reset();
    ParentData.Reset();
    POCData.Reset();
    MBCData.Reset();
    Preferences.Reset();
    UnitInfo.Reset();
    ScoutIndex.Reset();
    AdultIndex.Reset();
  }
  // The flags are cleared again here because they are global and would change what later tests of
  // other fixtures read. The records need no clearing here, since SetUp does that before each test
  // of this fixture.
  void TearDown() override {
    Preferences.Reset();
    UnitInfo.Reset();
  }
};

using Getter = CString (*)(CWnd*, bool);
using Setter = void (*)(const CString&);

// One row ties a field's storage to its accessors and to the two flags that govern it. The
// pointers lead straight into the global records, so a test can set the raw bytes and inspect them
// without passing through the code under test. Several rows share a flag: the five SSN rows all
// point at ProtectSSN and HideSSN.
struct SENSITIVE_FIELD {
  const char* name;
  char* field;
  Getter get;
  Setter set;
  int32_t* isProtected;
  int32_t* hidden;
};

// Builds the table afresh from the addresses of the globals, which stay valid after the local
// references are gone. A new protected field needs a row here to be covered; a row with the wrong
// flag shows up as a failure, because the test sets nothing but the flags its row names.
std::vector<SENSITIVE_FIELD> AllSensitiveFields() {
  UNIT_INFO& unit = UnitInfo;
  HIDDEN_FIELDS& hide = Preferences.HiddenFields;
  // The order matters to the rows below: 0 is the first parent, 1 the second, 2 the alternate
  // relative, and each must be paired with the accessors of the same person.
  FAMILY_PERSON* family[3] = {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate};
  return {
      {"ScoutSSN", ScoutData.SSN, GetScoutSSN, SetScoutSSN, &unit.ProtectSSN, &hide.HideSSN},
      {"ScoutDOB", ScoutData.BirthDate, GetScoutDOB, SetScoutDOB, &unit.ProtectBirthDate, &hide.HideBirthDate},
      {"ScoutLicense", ScoutData.LicenseNumber, GetScoutDriversLicense, SetScoutDriversLicense, &unit.ProtectLicense,
       &hide.HideLicense},
      {"ScoutSpecialNeeds", ScoutData.SpecialNeedsDescription, GetScoutSpecialNeeds, SetScoutSpecialNeeds,
       &unit.ProtectSpecialNeeds, &hide.HideSpecialNeeds},
      {"ScoutOtherMedical", ScoutData.OtherMedical, GetScoutOtherMedical, SetScoutOtherMedical,
       &unit.ProtectOtherMedical, &hide.HideOtherMedical},
      {"ScoutRemarks", ScoutData.Remarks, GetScoutRemarks, SetScoutRemarks, &unit.ProtectRemarks, &hide.HideRemarks},
      {"AdultSSN", AdultData.SSN, GetAdultSSN, SetAdultSSN, &unit.ProtectSSN, &hide.HideSSN},
      {"AdultDOB", AdultData.BirthDate, GetAdultDOB, SetAdultDOB, &unit.ProtectBirthDate, &hide.HideBirthDate},
      {"AdultLicense", AdultData.LicenseNumber, GetAdultDriversLicense, SetAdultDriversLicense, &unit.ProtectLicense,
       &hide.HideLicense},
      {"AdultSpecialNeeds", AdultData.SpecialNeeds, GetAdultSpecialNeeds, SetAdultSpecialNeeds,
       &unit.ProtectSpecialNeeds, &hide.HideSpecialNeeds},
      {"AdultOtherMedical", AdultData.OtherMedical, GetAdultOtherMedical, SetAdultOtherMedical,
       &unit.ProtectOtherMedical, &hide.HideOtherMedical},
      {"AdultRemarks", AdultData.Remarks, GetAdultRemarks, SetAdultRemarks, &unit.ProtectRemarks, &hide.HideRemarks},
      {"Parent1SSN", family[0]->SSN, GetParent1SSN, SetParent1SSN, &unit.ProtectSSN, &hide.HideSSN},
      {"Parent2SSN", family[1]->SSN, GetParent2SSN, SetParent2SSN, &unit.ProtectSSN, &hide.HideSSN},
      {"AltRelativeSSN", family[2]->SSN, GetAltRelativeSSN, SetAltRelativeSSN, &unit.ProtectSSN, &hide.HideSSN},
      {"Parent1License", family[0]->LicenseNumber, GetParent1DriversLicense, SetParent1DriversLicense,
       &unit.ProtectLicense, &hide.HideLicense},
      {"Parent2License", family[1]->LicenseNumber, GetParent2DriversLicense, SetParent2DriversLicense,
       &unit.ProtectLicense, &hide.HideLicense},
      {"AltRelativeLicense", family[2]->LicenseNumber, GetAltRelativeDriversLicense, SetAltRelativeDriversLicense,
       &unit.ProtectLicense, &hide.HideLicense},
      {"POCRemarks", POCData.Remarks, GetPOCRemarks, SetPOCRemarks, &unit.ProtectRemarks, &hide.HideRemarks},
      {"MBCRemarks", MBCData.Remarks, GetMBCRemarks, SetMBCRemarks, &unit.ProtectRemarks, &hide.HideRemarks},
  };
}

// Right (protected for this user) x preference (hidden on reports) -> what a
// report and a transfer show, and whether a save stores the new value.
struct RULE {
  // The first two members are written into the flags as they are. onReport is expected from a
  // getter called with false as its second argument, onTransfer from one called with true.
  int isProtected;
  int hidden;
  const char* onReport;
  const char* onTransfer;
  bool stored;
};

// Twenty fields times four rules. The two flags act on different outputs: the preference turns a
// report into stars but leaves a transfer alone, while the right empties a transfer and blocks a
// save but leaves a report alone. With protected 1 and hidden 0, a report therefore still shows
// 20110304, the transfer is empty and the setter changes nothing.
TEST_F(ProtectedFieldsTest, EveryFieldFollowsTheRightAndThePreference) {
  const RULE rules[] = {
      {0, 0, "20110304", "20110304", true},
      {0, 1, "********", "20110304", true},
      {1, 0, "20110304", "", false},
      {1, 1, "********", "", false},
  };
  for (const SENSITIVE_FIELD& f : AllSensitiveFields()) {
    for (const RULE& rule : rules) {
      SCOPED_TRACE(std::string(f.name) + " protected " + std::to_string(rule.isProtected) + " hidden " +
                   std::to_string(rule.hidden));
      // Written anew for each rule, since the setter of the rule before may have left 19990101
      // behind. The value has eight characters, which is why the rules expect eight stars, and it
      // also fits the birth date fields.
      std::strcpy(f.field, "20110304");
      *f.isProtected = rule.isProtected;
      *f.hidden = rule.hidden;
      // A null window means there is no control to replace, so the returned text is the whole
      // result.
      EXPECT_EQ(f.get(nullptr, false), CString(rule.onReport));
      EXPECT_EQ(f.get(nullptr, true), CString(rule.onTransfer));
      f.set("19990101");
      // Reads the raw field instead of calling the getter, which could return stars or nothing and
      // so hide whether the value was stored. Both flags are then cleared, because the next rows
      // may share them.
      EXPECT_STREQ(f.field, rule.stored ? "19990101" : "20110304");
      *f.isProtected = 0;
      *f.hidden = 0;
    }
  }
}

// Stars follow the length of the value up to a limit: 60 characters give 49 stars, three give
// three.
TEST_F(ProtectedFieldsTest, ReportsShowAtMostFortyNineStars) {
  Preferences.HiddenFields.HideRemarks = 1;
  std::memset(ScoutData.Remarks, 'x', 60);
  EXPECT_EQ(GetScoutRemarks(nullptr, false), CString('*', 49));
  // An empty field yields an empty string even while hidden, so a report does not suggest a value
  // where there is none.
  ScoutData.Remarks[0] = 0;
  EXPECT_EQ(GetScoutRemarks(nullptr, false), CString());
  // Calls the shared helper with its first flag set and its second clear, which is enough for
  // stars, one for each character of abc.
  EXPECT_EQ(GetProtectedValue(1, 0, "abc", nullptr, false), CString("***"));
}

// A value that is too long is cut, not refused: of the 16 characters given, the first 11 are kept
// and terminated. Copying them all would run past the field into what follows it in the record.
TEST_F(ProtectedFieldsTest, SettersFitTheField) {
  SetScoutSSN("123-45-6789-0000");
  EXPECT_STREQ(ScoutData.SSN, "123-45-6789");
}

TEST_F(ProtectedFieldsTest, EmailIsHiddenOnlyByThePreference) {
  std::strcpy(ScoutData.Email1, "a@x.org");
  std::strcpy(ScoutData.Email2, "b@x.org");
  std::strcpy(AdultData.Email2, "adult@x.org");
  std::strcpy(ParentData.Parent[1].Email1, "mom@x.org");
  std::strcpy(ParentData.Alternate.Email2, "gran@x.org");
  std::strcpy(POCData.Email1, "poc@x.org");
  std::strcpy(MBCData.Email2, "mbc@x.org");
  // The argument picks the address: 0 reads Email1 and 1 reads Email2.
  EXPECT_EQ(GetScoutEmail(0), CString("a@x.org"));
  EXPECT_EQ(GetScoutEmail(1), CString("b@x.org"));
  EXPECT_EQ(GetAdultEmail(1), CString("adult@x.org"));
  EXPECT_EQ(GetParent2Email(0), CString("mom@x.org"));
  // Only the second parent was given an address, so an empty answer here shows that the two
  // parents are not mixed up.
  EXPECT_EQ(GetParent1Email(0), CString());
  EXPECT_EQ(GetAltRelativeEmail(1), CString("gran@x.org"));
  EXPECT_EQ(GetPOCEmail(0), CString("poc@x.org"));
  EXPECT_EQ(GetMBCEmail(1), CString("mbc@x.org"));
  // Rights to other fields must not reach the email, which still comes back in full two lines
  // below.
  UnitInfo.ProtectRemarks = 1;
  UnitInfo.ProtectSSN = 1;
  EXPECT_EQ(GetScoutEmail(0), CString("a@x.org"));
  Preferences.HiddenFields.HideEmail = 1;
  EXPECT_EQ(GetScoutEmail(1), CString("*******"));
  EXPECT_EQ(GetMBCEmail(1), CString("*********"));
}

// A record number of -1 reads the record held in memory, while 0 and up reads the index. The two
// sources hold different names here, so an answer taken from the wrong one is noticed.
TEST_F(ProtectedFieldsTest, NamesFromTheRecordOrTheIndexReducedToInitials) {
  std::strcpy(ScoutData.Name.Last, "Baker");
  std::strcpy(ScoutData.Name.First, "Robert");
  std::strcpy(ScoutData.Name.Nickname, "Bob");
  // The index was just reset, so this first entry lands at record number 0.
  ScoutIndex.Add("Young", "Tom", "", "", false, -1);
  std::strcpy(AdultData.Name.Last, "Lee");
  std::strcpy(AdultData.Name.First, "Katherine");
  std::strcpy(AdultData.Name.Nickname, "Kate");
  std::strcpy(AdultData.SpouseName, "Sam");
  AdultIndex.Add("Ortiz", "Ana", "", "", false, -1);
  std::strcpy(ParentData.Parent[0].Name.Last, "Grant");
  std::strcpy(ParentData.Parent[0].Name.First, "Ada");
  std::strcpy(ParentData.Parent[1].Name.Last, "Hale");
  std::strcpy(ParentData.Parent[1].Name.Nickname, "Nan");
  std::strcpy(ParentData.Alternate.Name.Last, "Ives");
  std::strcpy(ParentData.Alternate.Name.First, "Otto");
  std::strcpy(ParentData.AlternateSpouse, "Una");

  EXPECT_EQ(GetScoutLastName(-1), CString("Baker"));
  // With true the getter returns the first name itself; with false it prefers the nickname, hence
  // Robert and then Bob.
  EXPECT_EQ(GetScoutFirstName(-1, true), CString("Robert"));
  EXPECT_EQ(GetScoutFirstName(-1, false), CString("Bob"));
  EXPECT_EQ(GetScoutLastName(0), CString("Young"));
  // Tom was added without a nickname, so asking for one falls back to the first name.
  EXPECT_EQ(GetScoutFirstName(0, false), CString("Tom"));
  // Scout record numbers run from 0 to 249, so 250 is one past the end and must give an empty name
  // instead of reading beyond the table.
  EXPECT_EQ(GetScoutLastName(250), CString());
  EXPECT_EQ(GetAdultFirstName(-1, false), CString("Kate"));
  EXPECT_EQ(GetAdultLastName(0), CString("Ortiz"));
  EXPECT_EQ(GetAdultSpouseName(), CString("Sam"));
  EXPECT_EQ(GetParent1FirstName(true), CString("Ada"));
  EXPECT_EQ(GetParent2FirstName(false), CString("Nan"));
  EXPECT_EQ(GetAltRelativeLastName(), CString("Ives"));

  // Shortens last names from the record and from the index alike. First names have a flag of their
  // own, so Robert stays whole until that one is set.
  Preferences.HiddenFields.LastNameInitial = 1;
  EXPECT_EQ(GetScoutLastName(-1), CString("B"));
  EXPECT_EQ(GetAdultLastName(0), CString("O"));
  EXPECT_EQ(GetParent1LastName(), CString("G"));
  EXPECT_EQ(GetParent2LastName(), CString("H"));
  EXPECT_EQ(GetScoutFirstName(-1, true), CString("Robert"));
  Preferences.HiddenFields.FirstNameInitial = 1;
  EXPECT_EQ(GetScoutFirstName(0, true), CString("T"));
  EXPECT_EQ(GetAdultFirstName(-1, true), CString("K"));
  // A spouse is stored as a single name and follows the first-name flag.
  EXPECT_EQ(GetAdultSpouseName(), CString("S"));
  EXPECT_EQ(GetAltRelativeFirstName(true), CString("O"));
  EXPECT_EQ(GetAltRelativeSpouseName(), CString("U"));
  // A parent without a nickname is called by the first name.
  EXPECT_EQ(GetParent1FirstName(false), GetParent1FirstName(true));
}

// Without the flag the name passes through unchanged; with it, an empty name must stay empty, as
// there is no first letter to take.
TEST_F(ProtectedFieldsTest, InitialOnly) {
  EXPECT_EQ(InitialOnly("", 1), CString());
  EXPECT_EQ(InitialOnly("Baker", 1), CString("B"));
  EXPECT_EQ(InitialOnly("Baker", 0), CString("Baker"));
}

// TRUE means refused, so a caller must stop on TRUE. A zero flag lets the report run and shows no
// box.
TEST_F(ProtectedFieldsTest, ReportsNeedingProtectedFieldsAreRefused) {
  EXPECT_FALSE(CheckReportProtectedFields(0, "Date of Birth", "Birthday List"));
  EXPECT_TRUE(RecordedMessageBoxes().empty());

  // An answer is queued before each call expected to show a box, as there is no user to close it.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(CheckReportProtectedFields(1, "Date of Birth", "Birthday List"));
  QueueMessageBoxAnswer(IDOK);
  // An empty report name selects the shorter message, which names just the field.
  EXPECT_TRUE(CheckReportProtectedFields(1, "Special Needs Description", ""));
  // Must be an ASSERT: the checks below index both boxes and would read past the end if one were
  // absent.
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Protected Fields"));
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            CString("The Birthday List Report includes some of the sensitive data fields in your system.\n\nOnly users "
                    "who have access to the following sensitive fields are allowed to run this report:\n\nDate of "
                    "Birth"));
  EXPECT_EQ(RecordedMessageBoxes()[1].caption, CString("Protected Fields"));
  EXPECT_EQ(RecordedMessageBoxes()[1].text,
            CString("Special Needs Description are hidden on your copy of the database."));
}

}  // namespace
