/*
 * Turns a membership export into scouts and families in three steps. ReadMembershipRows brings
 * both file layouts into the same row type, GroupMembership gathers the rows into households with
 * a boy of scout age, and SaveMembership puts these in place of the unit's scouts and families.
 * Households hold indexes into the rows, so SaveMembership must be given the same rows in the same
 * order. The saving helpers work through shared records such as ParentData and ScoutData, which
 * are filled in memory and then written, so the order of their calls matters.
 */
#include "program/exchange/lds_membership.h"

#include <cstdlib>
#include <iterator>
#include <utility>

#include "library/foundation/date8.h"
#include "library/foundation/parsers.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/import_lines.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/adult_data.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"
#include "program/members/member_links.h"

namespace {

constexpr int kMISLine = 350;  // a shorter line ends an MIS file
// Limits handed to SplitImportLine; the highest field MLSRow takes is number 30.
constexpr int kMLSFields = 50, kMLSWidth = 100;

struct STATE {
  const char* name;
  const char* code;
};
// Names are compared whole, so "Washington" and "Washington DC" do not clash and the order of the
// entries is free.
constexpr STATE kStates[] = {
    {"Alaska", "AK"},         {"Alabama", "AL"},        {"Arkansas", "AR"},       {"Arizona", "AZ"},
    {"California", "CA"},     {"Colorado", "CO"},       {"Connecticut", "CT"},    {"Washington DC", "DC"},
    {"Delaware", "DE"},       {"Florida", "FL"},        {"Georgia", "GA"},        {"Hawaii", "HI"},
    {"Iowa", "IA"},           {"Idaho", "ID"},          {"Illinois", "IL"},       {"Indiana", "IN"},
    {"Kansas", "KS"},         {"Kentucky", "KY"},       {"Louisiana", "LA"},      {"Massachusetts", "MA"},
    {"Maryland", "MD"},       {"Maine", "ME"},          {"Michigan", "MI"},       {"Minnesota", "MN"},
    {"Missouri", "MO"},       {"Mississippi", "MS"},    {"Montana", "MT"},        {"North Carolina", "NC"},
    {"North Dakota", "ND"},   {"Nebraska", "NE"},       {"New Hampshire", "NH"},  {"New Jersey", "NJ"},
    {"New Mexico", "NM"},     {"Nevada", "NV"},         {"New York", "NY"},       {"Ohio", "OH"},
    {"Oklahoma", "OK"},       {"Oregon", "OR"},         {"Pennsylvania", "PA"},   {"Rhode Island", "RI"},
    {"South Carolina", "SC"}, {"South Dakota", "SD"},   {"Tennessee", "TN"},      {"Texas", "TX"},
    {"Utah", "UT"},           {"Virginia", "VA"},       {"Vermont", "VT"},        {"Washington", "WA"},
    {"Wisconsin", "WI"},      {"West Virginia", "WV"},  {"Wyoming", "WY"},        {"Guam", "GU"},
    {"Puerto Rico", "PR"},    {"Virgin Islands", "VI"},
};
static_assert(std::size(kStates) == 54);

// The empty entry 0 makes the index equal the month's number: "Mar" is 3.
constexpr char kMonths[13][10] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

CString Stripped(CString text) {
  text.Trim();
  return text;
}

// The field at offset and width of an MIS line, stripped of blanks.
CString MISField(const CString& line, int offset, int width) {
  // Rows are made only from lines of at least 350 characters, so only the phone, at offset 350,
  // can lie past the end. A line of exactly 350 gives an empty phone.
  if (offset >= line.GetLength()) return CString();
  return Stripped(line.Mid(offset, width));
}

MEMBERSHIP_ROW MISRow(const CString& line) {
  MEMBERSHIP_ROW row;
  row.household = MISField(line, 13, 5);
  row.relationship = std::atoi(MISField(line, 18, 2).GetString());
  row.name = MISField(line, 20, 40);
  row.line1 = MISField(line, 145, 40);
  row.line2 = MISField(line, 185, 40);
  row.cityStateZip = MISField(line, 225, 40);
  row.zip = MISField(line, 305, 10);
  // Taken as it stands, while MLSRow has to convert its date.
  row.birthDate = MISField(line, 318, 8);
  row.sex = MISField(line, 342, 1);
  row.phone = MISField(line, 350, 20);
  return row;
}

// The longer separators must go first, or their quotes would stay in the fields. With tabs shown
// as |, "Smith","John",5 becomes "Smith|John",5 and then "Smith|John|5; the quote that opens the
// line stays on field 0, which is not used.
MEMBERSHIP_ROW MLSRow(CString line) {
  // Quotes have no meaning of their own: the separators with the quotes
  // around them go, then every remaining comma separates.
  for (const char* separator : {"\",\"", "\",", ",\"", ", ", ","}) line.Replace(separator, "\t");
  const std::vector<CString> fields = SplitImportLine(line, kMLSFields, kMLSWidth, "\t");
  MEMBERSHIP_ROW row;
  // Joined with a comma to match the MIS name, so that SplitName serves both layouts.
  row.name.Format("%s,%s", ImportField(fields, 4).GetString(), ImportField(fields, 5).GetString());
  row.household = Cut(ImportField(fields, 7), 5);
  row.relationship = std::atoi(Cut(ImportField(fields, 9), 2).GetString());
  row.phone = ImportField(fields, 10);
  row.email = ImportField(fields, 12);
  row.line1 = ImportField(fields, 13);
  row.line2 = ImportField(fields, 14);
  // The three parts are put in the order of the MIS city line for ParseAddress. A state that
  // StateCode does not know leaves its place empty.
  row.cityStateZip.Format("%s %s %s", ImportField(fields, 16).GetString(),
                          StateCode(ImportField(fields, 18)).GetString(), ImportField(fields, 17).GetString());
  row.zip = Cut(ImportField(fields, 17), 10);
  row.sex = Cut(ImportField(fields, 29), 6);
  row.birthDate = ConvertMISDate(ImportField(fields, 30));
  return row;
}

// Only the first letter counts, so "M" and "Male" both pass; an empty field is not male.
bool IsMale(const MEMBERSHIP_ROW& row) { return !row.sex.IsEmpty() && (row.sex[0] == 'M' || row.sex[0] == 'm'); }

struct NAME_PARTS {
  CString last, first;
};
// "Smith, John Q" gives the last name "Smith" and the first name "John Q"; an initial is not split
// off.
NAME_PARTS SplitName(const CString& name) {
  CString parts[2];
  ParseCString(2, 100, name, parts, ",", false);
  return {Stripped(parts[0]), Stripped(parts[1])};
}

// Both names, as they are stored.
bool Named(const MEMBERSHIP_ROW& row) {
  const NAME_PARTS parts = SplitName(row.name);
  return !parts.last.IsEmpty() && !parts.first.IsEmpty();
}

void FillName(FULL_NAME& name, const MEMBERSHIP_ROW& row) {
  const NAME_PARTS parts = SplitName(row.name);
  CopyText(name.Last, parts.last);
  CopyText(name.First, parts.first);
  CopyText(name.Nickname, parts.first);
}

// A head's or spouse's row: the relative, and the family's address and
// home phone.
void FillParent(FAMILY_PERSON& person, const MEMBERSHIP_ROW& row) {
  FillName(person.Name, row);
  CopyText(person.Email1, row.email);
  // The address belongs to the family in ParentData, not to the person, so each parent filled in
  // later overwrites it.
  ADDRESS& address = ParentData.HomeAddress;
  CopyText(address.Line1, row.line1);
  // An MLS row always takes this branch: the two blanks in its format keep the text from being
  // empty even without a city.
  if (!row.cityStateZip.IsEmpty()) {
    CopyText(address.Line2, row.line2);
    ParseAddress(row.cityStateZip, address.City, address.State, address.Zip);
  } else {
    // Without a city line the second address line is parsed as city, state and ZIP, and is not
    // copied to Line2.
    ParseAddress(row.line2, address.City, address.State, address.Zip);
  }
  // The separate ZIP field wins over the one parsed from the city text.
  if (!row.zip.IsEmpty()) CopyText(address.Zip, row.zip);
  PHONE_NUMBER& phone = ParentData.HomePhone;
  // Emptied first, so that nothing of an earlier parent's phone remains.
  phone = PHONE_NUMBER{};
  phone.Type = 7;  // "Home Phone"
  ParseAreaCode(row.phone.GetString(), phone.AreaCode, phone.Number);
}

// The old scouts' marks in the activities go before their slots are given
// out again: one pass over the attendance for all of them.
void ClearOldScoutsActivities(const std::vector<int>& slots) {
  if (slots.empty()) return;
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int activity = Activity.Order[p];
    if (!Attend.Read(activity)) return;
    for (int slot : slots) Attend.Value[slot] = 0;
    Attend.Write(activity);
  }
  for (int slot : slots) ActivityTotals.ClearScoutTotals(slot);
  ActivityTotals.Write();
}

// The adults, counselors and contacts linked to a person of a family that
// goes point at nobody afterwards.
bool BreakFamilyLinks() {
  // Runs over record numbers from 0 and skips those not in use, unlike the loops over Order, which
  // run over positions from 1.
  for (int family = 0; family < FAMILY_RECORDS; ++family) {
    if (!ParentIndex.InUse[family]) continue;
    if (!ParentData.Read(family)) return false;
    // The calls below take no family number; they work from ParentData, so the record and its
    // number must be set first.
    ParentData.OwnRecord = family;
    BreakParent1Links(true, true, true);
    BreakParent2Links(true, true, true);
    BreakAltRelativeLinks(true, true, true);
  }
  return true;
}

// The order matters: the old scouts' slots are collected and the family links broken while the
// indexes and family records still hold them, before the Create calls start these afresh. The
// first Create that fails ends the chain.
bool EraseScoutsAndFamilies() {
  std::vector<int> oldScouts;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) oldScouts.push_back(ScoutIndex.Order[p]);
  if (!BreakFamilyLinks()) return false;
  ClearOldScoutsActivities(oldScouts);
  return ScoutIndex.Create() && ScoutData.Create() && Advancement.Create() && Varsity.Create() &&
         Venture.Create() && SeaScout.Create() && DutyToGod.Create() && ScoutFund.Create() && ScoutOA.Create() &&
         ScoutMOS.Create() && ParentIndex.Create() && ParentData.Create();
}

bool AddHousehold(const std::vector<MEMBERSHIP_ROW>& rows, const MEMBERSHIP_HOUSEHOLD& household) {
  ParentData.Reset();
  // Relationship 1 fills Parent[0] and 2 fills Parent[1]; a second head in one household
  // overwrites the first.
  for (int j : household.parents) FillParent(ParentData.Parent[rows[j].relationship == 1 ? 0 : 1], rows[j]);
  int family = -1;
  for (int j : household.boys) {
    const MEMBERSHIP_ROW& row = rows[j];
    ResetScoutRecords();
    FillName(ScoutData.Name, row);
    CopyText(ScoutData.BirthDate, row.birthDate);
    CopyText(ScoutData.Email1, row.email);
    // The family record is taken with the first boy, and his brothers share it.
    if (family < 0) {
      family = ParentIndex.Add();
      if (family < 0) return false;
      ParentData.OwnRecord = family;
    }
    ScoutData.FamilyRecord = family;
    const FULL_NAME& name = ScoutData.Name;
    // Add returns a position in Order, with 0 for a refusal. The record number is looked up from
    // it below, and that is what the family and the scout's files use.
    const int position = ScoutIndex.Add(name.Last, name.First, name.Initial, name.Suffix, false, -1);
    if (position == 0) return false;
    ScoutIndex.Current = position;
    const int slot = ScoutIndex.Order[position];
    ParentData.AddScout(slot);
    // The family is written again after each boy, so that the record on file ends up holding all
    // of them.
    if (!WriteScoutRecords(slot) || !ParentData.Write(family)) return false;
  }
  return true;
}

}  // namespace

CString StateCode(CString name) {
  for (const STATE& state : kStates)
    if (name == state.name) return state.code;
  // "Utah" has given "UT" above; "UT" itself comes through here, while "utah" gives an empty text.
  return name.GetLength() == 2 ? name : CString();
}

// "07-Mar-1995" splits into "07", "Mar" and "1995", is put together as "3/7/1995" and goes through
// GetDate for the stored form.
CString ConvertMISDate(CString text) {
  CString parts[3];
  ParseCString(3, 100, text, parts, "-", false);
  const int month = StringIndex(13, kMonths, 10, parts[1].GetString(), -1);
  // Index 0 is the empty entry of kMonths, so it is refused along with a month that was not found.
  if (month < 1 || month > 12) return CString();
  CString typed;
  typed.Format("%d/%d/%d", month, std::atoi(parts[0].GetString()), std::atoi(parts[2].GetString()));
  CDate8 date;
  return date.GetDate(typed);
}

bool ReadMembershipRows(const CString& path, int type, std::vector<MEMBERSHIP_ROW>& rows, MEMBERSHIP_READ* read) {
  rows.clear();
  // Any type other than MIS_EXPORT is read as MLS.
  const bool mis = type == MIS_EXPORT;
  // An MLS file's empty rows at its end are commas, with or without quotes.
  CImportLines file(path, MEMBERSHIP_BYTES, mis ? "" : ",\"");
  if (!file.IsOpen()) return false;
  MEMBERSHIP_READ met;
  CString line;
  // The next line of the file, passing over (and noting) longer ones.
  const auto next = [&] {
    for (;;) {
      const LINE_READ result = file.Read(MEMBERSHIP_LINE, line);
      if (result != LINE_READ::TooLong) return result == LINE_READ::Line;
      met.tooLong.push_back(file.LineNumber());
    }
  };
  // For MLS this call uses up the header, the first line that is not too long. A file without one
  // gives no rows, yet the function still returns true.
  if (mis || next()) {  // an MLS file's header
    for (;;) {
      // Tested before the next line is read: with 1,000 rows taken, one more read tells whether
      // the file goes on. A file of exactly 1,000 rows gets no stop, while an overlong line after
      // them counts as more.
      if (static_cast<int>(rows.size()) == MEMBERSHIP_ROWS) {
        if (file.Read(MEMBERSHIP_LINE, line) != LINE_READ::End)
          met.stop.At(file.Reader(), "a membership file is read for at most 1,000 rows");
        break;
      }
      if (!next()) break;
      if (mis && line.GetLength() < kMISLine) {
        met.stop.At(file.Reader(), file.Reader().CutAtNul()
                                       ? "its text ends at a zero byte (NUL) before its 350th character, and a "
                                         "shorter line ends an MIS export"
                                       : "it holds fewer than 350 characters, and a shorter line ends an MIS export");
        break;
      }
      MEMBERSHIP_ROW row = mis ? MISRow(line) : MLSRow(line);
      row.line = file.LineNumber();
      rows.push_back(row);
    }
  }
  met.text = file.Text();
  // Filled only here, so a file that could not be opened leaves the caller's record untouched.
  if (read) *read = std::move(met);
  return true;
}

std::vector<MEMBERSHIP_HOUSEHOLD> GroupMembership(const std::vector<MEMBERSHIP_ROW>& rows, const CString& today,
                                                  std::vector<int>* nameless) {
  // A copy of the household numbers, in which a row is struck out by emptying its entry once it
  // has been taken; the rows themselves stay as they are.
  std::vector<CString> household;
  for (const MEMBERSHIP_ROW& row : rows) household.push_back(row.household);
  std::vector<MEMBERSHIP_HOUSEHOLD> households;
  const size_t count = rows.size();
  for (size_t r = 0; r < count; ++r) {
    if (household[r].IsEmpty()) continue;
    // Must be a copy: the loop below may empty household[r] itself, and the later rows still have
    // to be compared with its number.
    const CString current = household[r];
    MEMBERSHIP_HOUSEHOLD found;
    for (size_t j = r; j < count; ++j)
      if (household[j] == current && (rows[j].relationship == 1 || rows[j].relationship == 2)) {
        household[j].Empty();
        found.parents.push_back(static_cast<int>(j));
      }
    for (size_t j = r; j < count; ++j) {
      if (household[j] != current || rows[j].relationship < 3 || !IsMale(rows[j])) continue;
      // Struck out before the age test, so a boy of the wrong age is settled too and not looked at
      // again.
      household[j].Empty();
      CDate8 date;
      // A missing birth date counts as age 0 and so fails the test below. Ages 11 and 20 pass; 10
      // and 21 do not.
      const int age = rows[j].birthDate.IsEmpty() ? 0 : date.ComputeYears(rows[j].birthDate, today);
      if (age < 11 || age > 20) continue;
      // Only boys who passed the age test get here, so nameless holds no row that would have been
      // left out anyway.
      if (Named(rows[j]))
        found.boys.push_back(static_cast<int>(j));
      else if (nameless)
        nameless->push_back(static_cast<int>(j));
    }
    // A daughter's row keeps its number and starts the group again when r reaches it. The boys are
    // struck out by then, so that second group is empty and is dropped.
    if (!found.boys.empty()) households.push_back(found);
  }
  return households;
}

bool SaveMembership(const std::vector<MEMBERSHIP_ROW>& rows, const std::vector<MEMBERSHIP_HOUSEHOLD>& households) {
  // The records listed after the function are the ones saved together. Attend and ActivityTotals
  // are there for the attendance cleared, AdultData, MBCData and POCData for the family links
  // broken; a step that changes another file needs it added to the list.
  return SaveAsOne(
      [&] {
        if (!EraseScoutsAndFamilies()) return false;
        for (const MEMBERSHIP_HOUSEHOLD& household : households)
          if (!AddHousehold(rows, household)) return false;
        for (int32_t& patrol : UnitInfo.Patrol) patrol = UNIT_NO_PATROL;
        // AddHousehold adds to both indexes without writing them, so they are written once here,
        // after the last household.
        return ScoutIndex.Write() && ParentIndex.Write() && UnitInfo.Write();
      },
      ScoutIndex, ScoutData, Advancement, Varsity, Venture, SeaScout, DutyToGod, ScoutFund, ScoutOA, ScoutMOS,
      ParentIndex, ParentData, UnitInfo, Attend, ActivityTotals, AdultData, MBCData, POCData);
}
