/*
 * Finds the data that ScoutNET still needs from scouts, adults and the unit, and offers to enter
 * or print what is missing. ScoutItems and AdultItems build tables of tests in a fixed order;
 * MissingItems turns a table into the number of its first failure and a text naming the failures.
 * Callers compare those numbers with limits, so the order of the tables matters.
 * CheckScoutNetFields tests members in the shared records, while CheckScoutNetData and
 * PrintMissingScoutNetData walk the indexes with records of their own.
 */
#include "program/members/scoutnet_checks.h"

#include <memory>
#include <vector>

#include "library/foundation/edit_box.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/members/scoutnet_unit_check.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/report_start.h"

namespace {

template <size_t N>
bool Empty(const char (&field)[N]) {
  // Blanks alone count as empty.
  return FieldText(field).Trim().IsEmpty();
}

bool HasLines(const ADDRESS& address) { return !Empty(address.Line1) || !Empty(address.Line2); }
template <size_t N>
bool BadZip(const char (&zip)[N]) {
  return !ValidZip(FieldText(zip));
}
bool BadPhone(const PHONE_NUMBER& p) {
  return !ValidPhone(FieldText(p.AreaCode), FieldText(p.Number), FieldText(p.Extension));
}
template <size_t N>
bool BadSSN(const char (&ssn)[N]) {
  // An empty SSN passes; only one that is filled in has to be valid.
  return !Empty(ssn) && !ValidSSAN(FieldText(ssn));
}
template <size_t N, size_t M>
bool LicenseWithoutState(const char (&number)[N], const char (&state)[M]) {
  return !Empty(number) && Empty(state);
}

// An item's place in its table, counted from 1, is the number callers get, so adding or moving one
// shifts what their limits mean.
struct Item {
  bool missing;
  const char* name;
};

// The items of an address that is filled only when it is used.
void OptionalAddress(std::vector<Item>& items, const ADDRESS& a, const char* city, const char* state,
                     const char* zip, const char* invalidZip) {
  // All four items are pushed even for an unused address, with missing false, so the items after
  // it keep their numbers.
  const bool used = HasLines(a);
  items.push_back({used && Empty(a.City), city});
  // A state is asked for only when USTroop is set.
  items.push_back({used && USTroop && Empty(a.State), state});
  items.push_back({used && Empty(a.Zip), zip});
  items.push_back({used && BadZip(a.Zip), invalidZip});
}

// A parent goes to ScoutNET with a relation and both names.
bool ParentComplete(const FAMILY_PERSON& parent, int relation) {
  return relation != 0 && !Empty(parent.Name.Last) && !Empty(parent.Name.First);
}

// Unlike the two parents, the alternate also needs a street line, city, state, zip and home phone
// to count as complete.
bool AlternateComplete(const PARENT_DATA& family, int relation) {
  const ADDRESS& a = family.AlternateAddress;
  return relation != 0 && !Empty(family.Alternate.Name.Last) && !Empty(family.Alternate.Name.First) &&
         HasLines(a) && !Empty(a.City) && !Empty(a.State) && !Empty(a.Zip) &&
         !Empty(family.AlternateHomePhone.Number);
}

// Adds one flag per complete relative. Callers take the item number back with % 100, which needs
// these flags to be multiples of 100.
int ScoutCompleteness(const SCOUT_DATA& s, const PARENT_DATA& f) {
  int complete = 0;
  if (ParentComplete(f.Parent[0], s.Relation[0])) complete += SCOUTNET_FIRST_PARENT_COMPLETE;
  if (ParentComplete(f.Parent[1], s.Relation[1])) complete += SCOUTNET_SECOND_PARENT_COMPLETE;
  if (AlternateComplete(f, s.Relation[2])) complete += SCOUTNET_ALTERNATE_COMPLETE;
  return complete;
}

std::vector<Item> ScoutItems(const SCOUT_DATA& s, const PARENT_DATA& f, bool anyRelativeComplete) {
  const FAMILY_PERSON& p1 = f.Parent[0];
  const FAMILY_PERSON& p2 = f.Parent[1];
  // These seven are items 1 to 7; the mailing address then takes 8 to 11.
  std::vector<Item> items = {
      {Empty(s.Name.Last), "Last Name"},
      {Empty(s.Name.First), "First Name"},
      {!HasLines(f.HomeAddress), "Address"},
      {Empty(f.HomeAddress.City), "City"},
      {USTroop && Empty(f.HomeAddress.State), "State"},
      {Empty(f.HomeAddress.Zip), "Zip Code"},
      {BadZip(f.HomeAddress.Zip), "Invalid Zip Code"},
  };
  OptionalAddress(items, f.MailAddress, "Mailing City", "Mailing State", "Mailing Zip Code",
                  "Invalid Mailing Zip Code");
  // Items 12 to 20. The license and SSN tests pass when the number is empty, so a scout with no
  // numbers for relative #2 raises neither of that relative's items.
  items.insert(items.end(), {
                                {BadPhone(f.HomePhone), "Invalid Phone"},
                                {Empty(s.BirthDate), "Date of Birth"},
                                {Empty(s.Grade), "Grade"},
                                {BadSSN(s.SSN), "Invalid SSN"},
                                {LicenseWithoutState(s.LicenseNumber, s.LicenseState), "Scout Drivers License State"},
                                {LicenseWithoutState(p1.LicenseNumber, p1.LicenseState),
                                 "Relative #1 Drivers License State"},
                                {BadSSN(p1.SSN), "Invalid Relative #1 SSN"},
                                {LicenseWithoutState(p2.LicenseNumber, p2.LicenseState),
                                 "Relative #2 Drivers License State"},
                                {BadSSN(p2.SSN), "Invalid Relative #2 SSN"},
                            });
  // The alternate's address takes items 21 to 24 and the mailing address after it 25 to 28.
  OptionalAddress(items, f.AlternateAddress, "Alt Relative City", "Alt Relative State", "Alt Relative Zip Code",
                  "Invalid Alt Relative Zip Code");
  OptionalAddress(items, f.AlternateMailAddress, "Alt Relative Mailing City", "Alt Relative Mailing State",
                  "Alt Relative Mailing Zip Code", "Invalid Alt Relative Mailing Zip Code");
  // Items 29 to 33. The last two, no complete relative and no home phone, lie beyond the limit of
  // 31 that ScoutsComplete uses.
  items.insert(items.end(), {
                                {BadPhone(f.AlternateHomePhone), "Invalid Alt Relative Phone"},
                                {LicenseWithoutState(f.Alternate.LicenseNumber, f.Alternate.LicenseState),
                                 "Alt Relative Drivers License State"},
                                {BadSSN(f.Alternate.SSN), "Invalid Alt Relative SSN"},
                                {!anyRelativeComplete, "At least one parent must be complete"},
                                {Empty(f.HomePhone.Number), "Home Phone (unless there is none)"},
                            });
  return items;
}

std::vector<Item> AdultItems(const ADULT_DATA& a) {
  std::vector<Item> items = {
      {Empty(a.Name.Last), "Last Name"},
      {Empty(a.Name.First), "First Name"},
      {!HasLines(a.HomeAddress), "Address"},
      {Empty(a.HomeAddress.City), "City"},
      {USTroop && Empty(a.HomeAddress.State), "State"},
      {Empty(a.HomeAddress.Zip), "Zip Code"},
      {BadZip(a.HomeAddress.Zip), "Invalid Zip Code"},
  };
  OptionalAddress(items, a.MailAddress, "Mailing City", "Mailing State", "Mailing Zip", "Invalid Mailing Zip Code");
  // Items 12 to 16, after the seven above and the four of the mailing address. The home phone, 16,
  // lies past the limit of 15 in AdultsComplete.
  items.insert(items.end(), {
                                {BadPhone(a.Phone[0]), "Invalid Phone"},
                                {Empty(a.BirthDate), "Date of Birth"},
                                {LicenseWithoutState(a.LicenseNumber, a.LicenseState), "Drivers License State"},
                                {BadSSN(a.SSN), "Invalid SSN"},
                                {Empty(a.Phone[0].Number), "Home Phone (unless there is none)"},
                            });
  return items;
}

// The number of the first missing item, and the text naming all of them.
int MissingItems(const std::vector<Item>& items, const char* heading, bool verbose, CString& message) {
  int first = 0;
  CString list;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].missing) continue;
    // 0 is kept for nothing missing, hence the + 1. If City at index 3 is the first failure, the
    // result is 4.
    if (first == 0) first = static_cast<int>(i) + 1;
    if (verbose)
      list += CString("\n\t") + items[i].name;
    else
      list += CString(list.IsEmpty() ? "" : ", ") + items[i].name;
  }
  // In verbose mode with nothing missing, message is left as it came in; ScoutFields and
  // AdultFields empty it beforehand.
  if (!verbose)
    message = list;
  else if (first != 0)
    message = CString(heading) + list + "\n\nWould you like to enter the missing data at this time?";
  return first;
}

int ScoutFields(const SCOUT_DATA& scout, const PARENT_DATA& family, CString& message, bool verbose) {
  message.Empty();
  // Completeness is used twice: it decides item 32 and is added to the item number returned.
  const int complete = ScoutCompleteness(scout, family);
  return MissingItems(ScoutItems(scout, family, complete != 0),
                      "All fields with green labels for the scout and at least one parent are required for the "
                      "ScoutNET interface.\n\nThe following data fields have not been entered:\n",
                      verbose, message) +
         complete;
}

int AdultFields(const ADULT_DATA& adult, CString& message, bool verbose) {
  message.Empty();
  // Only leaders are registered with the council.
  if (adult.PositionCode[0] == 0) return 0;
  return MissingItems(AdultItems(adult),
                      "Since this adult has a leadership position, all fields with green labels are required for "
                      "the ScoutNET interface.\n\nThe following data fields have not been entered:\n",
                      verbose, message);
}

}  // namespace

// A kind other than scout or adult is checked as the unit. Scouts and adults come from the shared
// records, so these must hold the wanted member.
int CheckScoutNetFields(int kind, CString& message, bool verbose) {
  if (kind == SCOUTNET_SCOUT) return ScoutFields(ScoutData, ParentData, message, verbose);
  if (kind == SCOUTNET_ADULT) return AdultFields(AdultData, message, verbose);
  return CheckUnitScoutNetFields(message, verbose);
}

bool EnterMissingScoutNetData(int kind, int lastAsked, int& item) {
  CString message;
  // The relative flags are dropped here, and item is set even when the answer is no. The question
  // comes up only for items up to lastAsked: for a scout with a limit of 31, an empty home phone
  // alone, item 33, does not ask.
  item = CheckScoutNetFields(kind, message, true) % 100;
  return item >= 1 && item <= lastAsked && YesNo(message, "Missing Data", true);
}

namespace {

// The walks read members into records of their own: the check may run while
// a sheet holds a member, unsaved, in the shared ones.
struct CWalkRecords {
  std::unique_ptr<CScoutData> scout = std::make_unique<CScoutData>();
  std::unique_ptr<CParentData> family = std::make_unique<CParentData>();
  std::unique_ptr<CAdultData> adult = std::make_unique<CAdultData>();

  // The scout and his family record.
  bool ReadScout(int slot) {
    if (!scout->Read(slot)) return false;
    const int record = scout->FamilyRecord;
    if (record >= 0 && record < FAMILY_RECORDS) return family->Read(record);
    // Without a valid family number the record is reset, or the previous scout's family would be
    // checked with this one.
    family->Reset();
    return true;
  }
  int ScoutMissing(CString& missing) const { return ScoutFields(*scout, *family, missing, false); }
  int AdultMissing(CString& missing) const { return AdultFields(*adult, missing, false); }
};

// Every listed scout with his family: items 1 to 31 keep the unit from the
// council's files (no complete parent or an empty home phone alone do not).
bool ScoutsComplete(CWalkRecords& records) {
  CString missing;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    if (!records.ReadScout(ScoutIndex.SlotAt(p))) return true;
    // A scout with one complete parent whose first gap is the city gives 4 plus the parent's flag;
    // the remainder is 4, which fails.
    const int item = records.ScoutMissing(missing) % 100;
    if (item >= 1 && item <= 31) return false;
  }
  return true;
}

// Every listed adult: items 1 to 15 fail; the home phone alone does not.
bool AdultsComplete(CWalkRecords& records) {
  CString missing;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    if (!records.adult->Read(AdultIndex.SlotAt(p))) return true;
    // AdultFields adds no flags, so the result is the item number itself; an adult without a
    // position gives 0 and passes.
    const int item = records.AdultMissing(missing);
    if (item >= 1 && item <= 15) return false;
  }
  return true;
}

}  // namespace

bool CheckScoutNetData() {
  CString missing;
  // A record that cannot be read ends a walk; what was read so far decides.
  CWalkRecords records;
  // The tests run from the unit on and stop at the first failure, so the walks are skipped when
  // the unit itself falls short.
  if (CheckScoutNetFields(SCOUTNET_UNIT, missing, false) == 0 && ScoutsComplete(records) && AdultsComplete(records))
    return true;
  if (YesNo("Your unit does not have all of the data items required for the ScoutNET interface. You will not be "
            "permitted to run ScoutNET reports until all of the required items are entered.\n\nWould you like to "
            "see a list of the missing items?",
            "Missing ScoutNET Data", true))
    if (PrintMissingScoutNetData()) ShowReport(0, true);
  // The result stays false even after the list was printed; the data has to pass on a later call.
  return false;
}

namespace {

constexpr int kMissingLines = 40;
constexpr int kNameWidth = 28;  // characters of room for the member's name

struct MISSING_LINES {
  char text[kMissingLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kMissingLines][REPORT_LINE_CODES] = {};
};

// One member's missing items as a paragraph led by the member, then a blank line.
void PrintMissingItems(MISSING_LINES& lines, const CString& label, const CString& items) {
  int count = 0;
  BuildParagraph(kMissingLines, count, items, lines.text, lines.codes, label, kNameWidth, 0, false, 0);
  BuildReportLines(lines.text, lines.codes, count, true);
  BlankLine(1);
}

}  // namespace

bool PrintMissingScoutNetData() {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Scouts/Adults Missing ScoutNET Data Fields");
  StartPage(0, true);
  // One buffer serves the whole report; PrintMissingItems starts each paragraph again with count
  // at 0.
  MISSING_LINES lines;
  CWalkRecords records;
  CString missing;
  if (CheckScoutNetFields(SCOUTNET_UNIT, missing, false) != 0 && !missing.IsEmpty())
    PrintMissingItems(lines, "Unit", missing);
  // Each group heading prints before its first member only.
  int firstScout = 1;
  CopyText(Header.Group, "Scouts");
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    // An unreadable record ends this group, but the adults and EndReport still run.
    if (!records.ReadScout(slot)) break;
    records.ScoutMissing(missing);
    // This looks at the text, not the number: a scout whose sole gap is the home phone is listed
    // here although ScoutsComplete passes him.
    if (missing.IsEmpty()) continue;
    PrintGroup(&firstScout);
    PrintMissingItems(lines, ScoutIndex.GetName(slot, false), missing);
  }
  int firstAdult = 1;
  CopyText(Header.Group, "Adults");
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.SlotAt(p);
    if (!records.adult->Read(slot)) break;
    records.AdultMissing(missing);
    // Adults without a position code have an empty text and are left out.
    if (missing.IsEmpty()) continue;
    PrintGroup(&firstAdult);
    PrintMissingItems(lines, AdultIndex.GetName(slot, false), missing);
  }
  return EndReport(true);
}
