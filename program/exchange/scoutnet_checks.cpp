#include "program/exchange/scoutnet_checks.h"

#include <vector>

#include "library/foundation/edit_box.h"
#include "library/foundation/globals.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"

namespace {

bool Empty(const char* text) { return text[0] == '\0'; }
bool HasLine(const ADDRESS& a) { return !Empty(a.Line1) || !Empty(a.Line2); }
bool BadZip(const char* zip) { return !Empty(zip) && !ValidZip(zip); }
// A missing number is item 33 of its own; only a number that is there can be bad.
bool BadPhone(const PHONE_NUMBER& p) { return !Empty(p.Number) && !ValidPhone(p.AreaCode, p.Number, p.Extension); }
bool BadSSN(const char* ssn) { return !Empty(ssn) && !ValidSSAN(ssn); }

// A parent goes to ScoutNET with a relation and both names.
bool ParentComplete(const FAMILY_PERSON& parent, int relation) {
  return relation != 0 && !Empty(parent.Name.Last) && !Empty(parent.Name.First);
}

bool AlternateComplete(const PARENT_DATA& family, int relation) {
  const ADDRESS& a = family.AlternateAddress;
  return relation != 0 && !Empty(family.Alternate.Name.Last) && !Empty(family.Alternate.Name.First) &&
         HasLine(a) && !Empty(a.City) && !Empty(a.State) && !Empty(a.Zip) &&
         !Empty(family.AlternateHomePhone.Number);
}

struct Item {
  const char* name;
  bool missing;
};

std::vector<Item> ScoutItems(const SCOUT_DATA& scout, const PARENT_DATA& family, bool anyComplete) {
  const bool us = USTroop != 0;
  const ADDRESS& home = family.HomeAddress;
  const ADDRESS& mail = family.MailAddress;
  const ADDRESS& altHome = family.AlternateAddress;
  const ADDRESS& altMail = family.AlternateMailAddress;
  const FAMILY_PERSON& p1 = family.Parent[0];
  const FAMILY_PERSON& p2 = family.Parent[1];
  const FAMILY_PERSON& alt = family.Alternate;
  return {
      {"Last Name", Empty(scout.Name.Last)},
      {"First Name", Empty(scout.Name.First)},
      {"Address", !HasLine(home)},
      {"City", Empty(home.City)},
      {"State", us && Empty(home.State)},
      {"Zip Code", Empty(home.Zip)},
      {"Invalid Zip Code", BadZip(home.Zip)},
      {"Mailing City", HasLine(mail) && Empty(mail.City)},
      {"Mailing State", HasLine(mail) && us && Empty(mail.State)},
      {"Mailing Zip Code", HasLine(mail) && Empty(mail.Zip)},
      {"Invalid Mailing Zip Code", HasLine(mail) && BadZip(mail.Zip)},
      {"Invalid Phone", BadPhone(family.HomePhone)},
      {"Date of Birth", Empty(scout.BirthDate)},
      {"Grade", Empty(scout.Grade)},
      {"Invalid SSN", BadSSN(scout.SSN)},
      {"Scout Drivers License State", !Empty(scout.LicenseNumber) && Empty(scout.LicenseState)},
      {"Relative #1 Drivers License State", !Empty(p1.LicenseNumber) && Empty(p1.LicenseState)},
      {"Invalid Relative #1 SSN", BadSSN(p1.SSN)},
      {"Relative #2 Drivers License State", !Empty(p2.LicenseNumber) && Empty(p2.LicenseState)},
      {"Invalid Relative #2 SSN", BadSSN(p2.SSN)},
      {"Alt Relative City", HasLine(altHome) && Empty(altHome.City)},
      {"Alt Relative State", HasLine(altHome) && us && Empty(altHome.State)},
      {"Alt Relative Zip Code", HasLine(altHome) && Empty(altHome.Zip)},
      {"Invalid Alt Relative Zip Code", HasLine(altHome) && BadZip(altHome.Zip)},
      {"Alt Relative Mailing City", HasLine(altMail) && Empty(altMail.City)},
      {"Alt Relative Mailing State", HasLine(altMail) && us && Empty(altMail.State)},
      {"Alt Relative Mailing Zip Code", HasLine(altMail) && Empty(altMail.Zip)},
      {"Invalid Alt Relative Mailing Zip Code", HasLine(altMail) && BadZip(altMail.Zip)},
      {"Invalid Alt Relative Phone", BadPhone(family.AlternateHomePhone)},
      {"Alt Relative Drivers License State", !Empty(alt.LicenseNumber) && Empty(alt.LicenseState)},
      {"Invalid Alt Relative SSN", BadSSN(alt.SSN)},
      {"At least one parent must be complete", !anyComplete},
      {"Home Phone (unless there is none)", Empty(family.HomePhone.Number)},
  };
}

}  // namespace

int CheckScoutNetFields(int kind, CString& text, bool verbose) {
  text.Empty();
  if (kind != SCOUTNET_SCOUT) return 0;
  int complete = 0;
  if (ParentComplete(ParentData.Parent[0], ScoutData.Relation[0])) complete += SCOUTNET_FIRST_PARENT_COMPLETE;
  if (ParentComplete(ParentData.Parent[1], ScoutData.Relation[1])) complete += SCOUTNET_SECOND_PARENT_COMPLETE;
  if (AlternateComplete(ParentData, ScoutData.Relation[2])) complete += SCOUTNET_ALTERNATE_COMPLETE;

  int first = 0;
  CString names;
  const std::vector<Item> items = ScoutItems(ScoutData, ParentData, complete != 0);
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].missing) continue;
    if (first == 0) first = static_cast<int>(i) + 1;
    if (verbose)
      names += CString("\n\t") + items[i].name;
    else
      names += CString(names.IsEmpty() ? "" : ", ") + items[i].name;
  }
  if (verbose && first != 0)
    text = "All fields with green labels for the scout and at least one parent are required for the ScoutNET "
           "interface.\n\nThe following data fields have not been entered:\n" +
           names + "\n\nWould you like to enter the missing data at this time?";
  else if (!verbose)
    text = names;
  return first + complete;
}
