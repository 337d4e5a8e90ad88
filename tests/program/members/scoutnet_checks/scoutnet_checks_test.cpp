// The ScoutNET field check of a scout with its family record: the first
// missing item, the completeness of the relatives in the hundreds, the
// state fields only with U.S. formats, and both forms of the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/foundation/globals.h"
#include "program/members/scoutnet_checks.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

// A scout with everything the files need and a complete first parent.
void CompleteScout() {
  // Both records are globals that the cases change in place, so the reset drops whatever the case
  // before left in them.
  ScoutData.Reset();
  ParentData.Reset();
  CopyText(ScoutData.Name.Last, "Baker");
  CopyText(ScoutData.Name.First, "Sam");
  CopyText(ScoutData.BirthDate, "20120304");
  CopyText(ScoutData.Grade, "7");
  // A nonzero relation makes the first parent count. With 0 here the same names and address give
  // 32, a result without any hundred.
  ScoutData.Relation[0] = 1;
  ADDRESS& home = ParentData.HomeAddress;
  CopyText(home.Line1, "12 Elm St");
  CopyText(home.City, "Springfield");
  CopyText(home.State, "IL");
  CopyText(home.Zip, "62701");
  CopyText(ParentData.HomePhone.AreaCode, "217");
  CopyText(ParentData.HomePhone.Number, "555-1234");
  CopyText(ParentData.Parent[0].Name.Last, "Baker");
  CopyText(ParentData.Parent[0].Name.First, "John");
}

// Adds to the records as they stand, so CompleteScout has to run first. The address fills only its
// second line, which is enough for the alternate to count as complete.
void CompleteAlternate() {
  ScoutData.Relation[2] = 3;
  CopyText(ParentData.Alternate.Name.Last, "Grant");
  CopyText(ParentData.Alternate.Name.First, "Ann");
  ADDRESS& a = ParentData.AlternateAddress;
  CopyText(a.Line2, "Box 4");
  CopyText(a.City, "Decatur");
  CopyText(a.State, "IL");
  CopyText(a.Zip, "62521");
  CopyText(ParentData.AlternateHomePhone.AreaCode, "217");
  CopyText(ParentData.AlternateHomePhone.Number, "555-4321");
}

// One change to the complete scout and the number expected for it. The hundreds add up the
// complete relatives: 100 for the first parent, 200 for the second, 400 for the alternate. The
// rest is the first missing item, or 0. A bad zip gives 107: the first parent still counts, and
// item 7 is wrong.
struct Case {
  const char* name;
  std::function<void()> change;
  int result;
};

TEST(ScoutNetChecks, FirstMissingItemAndCompleteRelatives) {
  // The last case expects a missing state to be reported, which happens only with this flag set.
  USTroop = 1;
  const Case cases[] = {
      {"complete", [] {}, 100},
      {"no last name", [] { ScoutData.Name.Last[0] = 0; }, 101},
      {"only the second address line", [] { std::swap(ParentData.HomeAddress.Line1, ParentData.HomeAddress.Line2); },
       100},
      {"bad zip", [] { CopyText(ParentData.HomeAddress.Zip, "6270"); }, 107},
      {"mailing address without city", [] { CopyText(ParentData.MailAddress.Line1, "PO Box 1"); }, 108},
      {"bad home phone", [] { CopyText(ParentData.HomePhone.Number, "12"); }, 112},
      // A page stores no area code beside no number.
      {"no home phone", [] { ParentData.HomePhone = PHONE_NUMBER{}; }, 133},
      {"area code without number", [] { ParentData.HomePhone.Number[0] = 0; }, 133},
      {"no grade", [] { ScoutData.Grade[0] = 0; }, 114},
      {"licence without state", [] { CopyText(ScoutData.LicenseNumber, "B1234"); }, 116},
      {"second parent's bad SSN", [] { CopyText(ParentData.Parent[1].SSN, "12-34"); }, 120},
      {"a parent without relation", [] { ScoutData.Relation[0] = 0; }, 32},
      {"both parents", [] {
         // The second parent needs a relation and a name but no address of his own; the result is
         // then 100 + 200 = 300.
         ScoutData.Relation[1] = 2;
         CopyText(ParentData.Parent[1].Name.Last, "Baker");
         CopyText(ParentData.Parent[1].Name.First, "Mary");
       }, 300},
      {"alternate relative alone", [] {
         // Without its relation the first parent no longer adds 100, so the 400 comes from the
         // alternate alone.
         ScoutData.Relation[0] = 0;
         CompleteAlternate();
       }, 400},
      {"alternate relative without state", [] {
         // The first parent stays complete and keeps his 100, while the alternate loses his 400
         // and reports item 22: 122.
         CompleteAlternate();
         ParentData.AlternateAddress.State[0] = 0;
       }, 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the change, or the gaps of earlier cases would add up.
    CompleteScout();
    c.change();
    CString text;
    EXPECT_EQ(CheckScoutNetFields(SCOUTNET_SCOUT, text, true), c.result);
    // The text is empty exactly when no item is missing: 300 leaves 0 and 32 leaves 32.
    EXPECT_EQ(text.IsEmpty(), c.result % 100 == 0);
  }
}

TEST(ScoutNetChecks, StatesAreRequiredOnlyWithUSFormats) {
  // One record is checked twice and only USTroop differs, so the step from 100 to 105 comes from
  // the flag alone.
  CompleteScout();
  ParentData.HomeAddress.State[0] = 0;
  CString text;
  USTroop = 0;
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_SCOUT, text, true), 100);
  USTroop = 1;
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_SCOUT, text, true), 105);
}

TEST(ScoutNetChecks, TheTextNamesEveryMissingItem) {
  ScoutData.Reset();
  ParentData.Reset();
  CopyText(ScoutData.Name.Last, "Baker");
  CopyText(ScoutData.Name.First, "Sam");
  CopyText(ParentData.HomeAddress.Line1, "12 Elm St");
  CopyText(ParentData.HomeAddress.City, "Springfield");
  CopyText(ParentData.HomeAddress.State, "IL");
  CopyText(ParentData.HomeAddress.Zip, "62701");
  USTroop = 1;
  CString text;
  // The reset left every relation at 0, so no hundred is added and 13 is the bare number of the
  // first gap, the date of birth. The text goes on to the later gaps all the same.
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_SCOUT, text, false), 13);
  EXPECT_EQ(text, "Date of Birth, Grade, At least one parent must be complete, Home Phone (unless there is none)");
  EXPECT_EQ(CheckScoutNetFields(SCOUTNET_SCOUT, text, true), 13);
  EXPECT_EQ(text,
            "All fields with green labels for the scout and at least one parent are required for the ScoutNET "
            "interface.\n\nThe following data fields have not been entered:\n\n\tDate of Birth\n\tGrade\n\tAt "
            "least one parent must be complete\n\tHome Phone (unless there is none)\n\nWould you like to enter the "
            "missing data at this time?");
}

}  // namespace
