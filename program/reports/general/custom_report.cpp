/*
 * Turns the user's grid of field codes into a printed table of adults or scouts. A code is a
 * position in a catalogue, and the value functions translate the same codes back into text, so the
 * tables and the switches must be changed together. A build gathers the used columns, sets the
 * headings and starts the page, then reads a member's records, packs the addresses and passes a
 * value callback to the code that composes the lines. The values come from whatever the shared
 * record objects hold at that moment, so the reads have to come first.
 */
#include "program/reports/general/custom_report.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <functional>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/record_fields.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/general/personal_data_blocks.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// One selectable field. Its place in the table is its code, so inserting or moving an entry shifts
// the codes that the value functions test.
struct CATALOGUE_ENTRY {
  const char* name;
  int width;
};

// AdultValue relies on this order: 5 to 11 are the phones with the home phone first, 12 and 13 the
// e-mails, and from 26 on titles and dates alternate.
constexpr CATALOGUE_ENTRY kAdultFields[] = {
    {"", 0},                   {"Name", 30},          {"Spouse", 16},           {"Home Address", 30},
    {"Mailing Address", 30},   {"Home Phone", 18},    {"Work Phone", 18},       {"Fax", 18},
    {"Cellular", 18},          {"Pager", 18},         {"Voice Mail", 18},       {"Other Phone", 18},
    {"Email 1", 30},           {"Email 2", 30},       {"BSA ID#", 10},          {"DOB", 10},
    {"SSN", 12},               {"Drivers Lic", 20},   {"Employer", 30},         {"Occupation", 30},
    {"Boys' Life", 10},        {"Joined Unit", 14},   {"Became Leader", 14},    {"Class 1 Phys", 14},
    {"Class 2 Phys", 14},      {"Class 3 Phys", 14},  {"Lead Pos #1", 20},      {"Lead Pos #1 Date", 14},
    {"Lead Pos #2", 20},       {"Lead Pos #2 Date", 14}, {"Lead Pos #3", 20},   {"Lead Pos #3 Date", 14},
    {"Lead Pos #4", 20},       {"Lead Pos #4 Date", 14}};
// Catches an added or dropped entry, but not two entries that changed places.
static_assert(std::size(kAdultFields) == 34);

// The scout's own fields, codes 0 to 36. The home phone is code 4 and the other phones are 5 to
// 10, one lower than in the adults' table.
constexpr CATALOGUE_ENTRY kScoutFields[] = {
    {"", 0},                    {"Name", 30},                 {"Home Address", 30},
    {"Mailing Address", 30},    {"Home Phone", 18},           {"Work Phone", 18},
    {"Fax", 18},                {"Cellular", 18},             {"Pager", 18},
    {"Voice Mail", 18},         {"Other Phone", 18},          {"Email 1", 30},
    {"Email 2", 30},            {"BSA ID#", 10},              {"DOB", 10},
    {"Age", 5},                 {"SSN", 12},                  {"Grade", 7},
    {"School", 30},             {"Drivers Lic", 20},          {"Boys' Life", 10},
    {"Joined Unit", 14},        {"Class 1 Phys", 14},         {"Class 2 Phys", 14},
    {"Class 3 Phys", 14},       {"Swim Level", 10},           {"Emergency Contact", 30},
    {"Emergency Phone", 18},    {"Emergency Contact #2", 30}, {"Emergency Phone #2", 18},
    {"Current Rank", 15},       {"Date of Rank", 14},         {"Leadership Pos #1", 20},
    {"Lead Pos #1 Date", 20},   {"Leadership Pos #2", 20},    {"Lead Pos #2 Date", 20},
    {"Patrol", 20}};
// The first parent's entries; the second parent's repeat them as "Parent #2".
constexpr CATALOGUE_ENTRY kParentFields[] = {
    {"Parent #1 %s", 22},        {"Parent #1 Full Name", 30},   {"Parent #1 Work Ph", 18},
    {"Parent #1 Fax", 18},       {"Parent #1 Cellular", 18},    {"Parent #1 Pager", 18},
    {"Parent #1 Voice Mail", 18}, {"Parent #1 Other Ph", 18},   {"Parent #1 Email 1", 30},
    {"Parent #1 Email 2", 30},   {"Parent #1 SSN", 12},         {"Parent #1 Drivers Lic", 20},
    {"Parent #1 Employer", 30},  {"Parent #1 Occupation", 30}};
// Follows the parents' order, with four extra entries (spouse, two addresses, home phone) after
// the full name. From the work phone on, an entry therefore stands four places later than its
// counterpart in the parents' list.
constexpr CATALOGUE_ENTRY kRelativeFields[] = {
    {"Alt Parent %s", 22},          {"Alt Parent Full Name", 30},    {"Alt Parent Spouse", 16},
    {"Alt Parent Home Address", 30}, {"Alt Parent Mail Address", 30}, {"Alt Parent Home Ph", 18},
    {"Alt Parent Work Ph", 18},     {"Alt Parent Fax", 18},          {"Alt Parent Cellular", 18},
    {"Alt Parent Pager", 18},       {"Alt Parent Voice Mail", 18},   {"Alt Parent Other Ph", 18},
    {"Alt Parent Email 1", 30},     {"Alt Parent Email 2", 30},      {"Alt Parent SSN", 12},
    {"Alt Parent Drivers Lic", 20}, {"Alt Parent Employer", 30},     {"Alt Parent Occupation", 30}};
// First codes of the family sections: 37 scout entries, then 14 for each parent (37 + 14 = 51, 51
// + 14 = 65), then 18 for the relative, which makes 83 codes in all. The asserts below tie these
// numbers to the table sizes.
constexpr int kFirstParentField = 37, kSecondParentField = 51, kRelativeField = 65;
static_assert(std::size(kScoutFields) == kFirstParentField);
static_assert(kFirstParentField + 2 * std::size(kParentFields) + std::size(kRelativeFields) == 83);

constexpr int kAddressLines = 5;
using PackedAddress = char[kAddressLines][60];
// The highest rank that is looked up in the rank names; a rank outside 0 to 7 prints empty.
constexpr int kTopRank = 7;
// The phone types of the phone fields in catalogue order: work, fax,
// cellular, pager, voice mail, other.
constexpr int kPhoneTypes = 6;
// Lies outside the run of types 1 to 6, so the adults' home phone cannot be reached by subtracting
// from its code and is mapped separately.
constexpr int kHomePhoneType = 7;

// Adds to both lists together, so that one code indexes a name and its width.
void Add(CUSTOM_CATALOGUE& catalogue, const CString& name, int width) {
  catalogue.names.push_back(name);
  catalogue.widths.push_back(width);
}

template <size_t N>
CString Shown(const char (&date)[N]) {
  return CDate8().Display(FieldText(date), false, 0);
}

// A member's phone of the type, as its number alone.
CString PhoneOf(int type, const PHONE_NUMBER* phones, int count) {
  // Starts zeroed; when no phone of the type is found, the cell stays empty.
  PHONE_NUMBER phone{};
  if (!GetPhone(type, phone, phones, count, true)) return CString();
  return PhoneNumberOnly(phone, Preferences.HiddenFields.HidePhones);
}

CString Single(const PHONE_NUMBER& phone) { return PhoneNumberOnly(phone, Preferences.HiddenFields.HidePhones); }

// The licence with its state in parentheses when one is stored.
CString Licence(const CString& number, const char* state) {
  return state[0] ? number + " (" + FieldText(state, 3) + ")" : number;
}

// A column as the report prints it.
struct CUSTOM_COLUMN {
  // A code of 0 marks an empty cell, for which no value is asked.
  int codes[CUSTOM_LINES];
  CString heads[CUSTOM_LINES];
  int width;
};

// Adds the dialog's column unless none of its cells holds a field.
void GatherColumn(const CUSTOM_REPORT_CHOICES& choices, const CUSTOM_CATALOGUE& catalogue, int c,
                  std::vector<CUSTOM_COLUMN>& columns) {
  const int entries = static_cast<int>(catalogue.names.size());
  CUSTOM_COLUMN column{};
  bool used = false;
  for (int line = 0; line < CUSTOM_LINES; ++line) {
    // Keeps a code outside the catalogue from indexing past the lists: -1 becomes 0, no field, and
    // one too large becomes the last entry. The limits are valid because entry 0 is in both
    // catalogues.
    const int code = std::clamp(choices.fields[line][c], 0, entries - 1);
    column.codes[line] = code;
    column.heads[line] = catalogue.names[static_cast<size_t>(code)];
    // An address is named once, on the column's first line.
    if (line > 0 && IsAddressField(column.heads[line])) column.heads[line].Empty();
    // The stacked fields share one column, so the widest decides: Name (30) above DOB (10) and Age
    // (5) gives 30.
    column.width = std::max(column.width, catalogue.widths[static_cast<size_t>(code)]);
    used = used || code != 0;
  }
  // An unused column is left out altogether, so the columns to its right move left on the page.
  if (used) columns.push_back(column);
}

std::vector<CUSTOM_COLUMN> GatherColumns(const CUSTOM_REPORT_CHOICES& choices, const CUSTOM_CATALOGUE& catalogue) {
  std::vector<CUSTOM_COLUMN> columns;
  for (int c = 0; c < CUSTOM_COLUMNS; ++c) GatherColumn(choices, catalogue, c, columns);
  return columns;
}

// The headings stand on the lowest header rows, right above the data.
void SetCustomHeads(const std::vector<CUSTOM_COLUMN>& columns) {
  CString rows[3];  // top, middle, bottom
  for (size_t n = 0; n < columns.size(); ++n) {
    const CString* t = columns[n].heads;
    // Counts the heading lines down to the last one with text. It looks at the headings and not at
    // the codes, so an address that fills the column counts as one line, its repeated names having
    // been emptied.
    const int used = !t[2].IsEmpty() ? 3 : !t[1].IsEmpty() ? 2 : 1;
    for (int row = 0; row < 3; ++row) {
      // Shifts the headings down. With Name and DOB, used is 2, so the top row gets -1 (blank),
      // the middle row 0 (Name) and the bottom row 1 (DOB). A blank still adds its tab, which
      // keeps the later headings in their columns.
      const int text = row - (3 - used);
      rows[row] += (text >= 0 ? t[text] : CString()) + "\t";
    }
    Column.Main.Codes[n] = columns[n].width;
  }
  CopyText(Column.Upper.Text, RemoveChars(rows[0], "\t", " "));
  CopyText(Column.Upper2.Text, RemoveChars(rows[1], "\t", " "));
  CopyText(Column.Main.Text, rows[2]);
}

// Steps shared by both kinds up to the first page; false when nothing was
// begun.
bool StartCustomReport(const CUSTOM_REPORT_CHOICES& choices, const std::vector<CUSTOM_COLUMN>& columns,
                       const char* defaultTitle) {
  // Tested before BeginReport, so a refusal leaves no started report behind.
  if (columns.empty()) {
    Message("No data items selected.", "Info");
    return false;
  }
  int total = 0;
  for (const CUSTOM_COLUMN& column : columns) total += column.width;
  // The last argument is 1 only when portrait was not chosen and the widths reach 100 characters.
  // Four columns of 30 make 120 and pass 1; three make 90 and pass 0.
  if (!BeginReport(true, 0, !choices.portrait && total >= 100 ? 1 : 0)) return false;
  CopyText(Header.Title, choices.title.IsEmpty() ? CString(defaultTitle) : choices.title);
  SetCustomHeads(columns);
  StartPage(0, true);
  return true;
}

// One member's block: line L of each column holds the value of its field
// on line L.
void BuildMemberLine(const std::vector<CUSTOM_COLUMN>& columns, bool doubleSpace,
                      const std::function<CString(int code, int line)>& value) {
  // The text is built column by column but printed line by line, so all lines grow side by side.
  // Each cell ends with a tab even when it is empty; without it the later values would slide into
  // the wrong columns.
  CString lines[CUSTOM_LINES];
  std::vector<int32_t> codes;
  for (const CUSTOM_COLUMN& column : columns) {
    for (int line = 0; line < CUSTOM_LINES; ++line)
      lines[line] += (column.codes[line] ? value(column.codes[line], line) : CString()) + "\t";
    codes.push_back(column.width);
  }
  int count = 0;
  for (int line = 0; line < CUSTOM_LINES; ++line) {
    lines[line] = RemoveChars(lines[line], "\t", " ");
    if (!lines[line].IsEmpty()) count = line + 1;
  }
  CReportBlock block(CUSTOM_LINES);
  for (int line = 0; line < count; ++line) block.Add(lines[line], codes);
  block.Print(doubleSpace);
}

// The text of one adult field, taken from the record now in AdultData. The slot serves only the
// name lookup in the index, and the line only the addresses, which put a different packed row on
// each report line.
CString AdultValue(int slot, int code, int line, const PackedAddress& home, const PackedAddress& mail) {
  const ADULT_DATA& a = AdultData;
  // Code 5 asks for type 7, the home phone; codes 6 to 11 become types 1 to 6, work to other.
  if (code >= 5 && code <= 11) return PhoneOf(code == 5 ? kHomePhoneType : code - 5, a.Phone, 4);
  if (code >= 26) {
    // Titles stand on even distances from 26 and dates on odd ones: code 26 is the title of
    // position 0, code 33 the date of position 3.
    const int position = (code - 26) / 2;
    return (code - 26) % 2 ? Shown(a.PositionDate[position]) : FieldText(a.PositionTitle[position]);
  }
  switch (code) {
    case 1: return AdultIndex.GetName(slot, true);
    case 2: return GetAdultSpouseName();
    case 3: return FieldText(home[line]);
    case 4: return FieldText(mail[line]);
    case 12: case 13: return GetAdultEmail(code - 12);
    case 14: return FieldText(a.BSAID);
    case 15: return ReportDate(GetAdultDOB(nullptr, false));
    case 16: return GetAdultSSN(nullptr, false);
    case 17: return Licence(GetAdultDriversLicense(nullptr, false), a.LicenseState);
    case 18: return FieldText(a.Employer);
    case 19: return FieldText(a.Occupation);
    case 20: return YesNoText(a.BoysLife);
    case 21: return Shown(a.JoinedDate);
    case 22: return Shown(a.LeaderDate);
    case 23: return Shown(a.Class1Physical);
    case 24: return Shown(a.Class2Physical);
    case 25: return Shown(a.Class3Physical);
    default: return CString();
  }
}

// The protected texts of one parent or the alternate relative.
struct FAMILY_GETTERS {
  // Refers to the shared family record instead of copying it. Together with the function pointers
  // it lets one routine serve both parents and the relative, who differ only in their record and
  // getters.
  const FAMILY_PERSON& person;
  CString (*first)(bool);
  CString (*last)();
  CString (*email)(int);
  CString (*ssn)(CWnd*, bool);
  CString (*licence)(CWnd*, bool);
};

// The entries a parent and the relative share, by their place in the
// parents' list (0 first name ... 13 occupation).
CString FamilyValue(const FAMILY_GETTERS& g, int entry) {
  const bool formal = Preferences.FormalName != 0;
  // Entries 2 to 7 become phone types 1 to 6, so entry 2 is work and entry 7 is other.
  if (entry >= 2 && entry < 2 + kPhoneTypes) return PhoneOf(entry - 1, g.person.Phone, 3);
  switch (entry) {
    case 0: return g.first(formal);
    case 1: return g.first(formal) + " " + g.last();
    case 8: case 9: return g.email(entry - 8);
    case 10: return g.ssn(nullptr, false);
    case 11: return Licence(g.licence(nullptr, false), g.person.LicenseState);
    case 12: return FieldText(g.person.Employer);
    case 13: return FieldText(g.person.Occupation);
    default: return CString();
  }
}

// Packed once for each scout and then shared by all his cells.
struct SCOUT_ADDRESSES {
  PackedAddress home, mail, relativeHome, relativeMail;
};

// Handles the entries only the relative has and passes the rest to FamilyValue, with the code
// first made relative to 65.
CString RelativeValue(int code, int line, const SCOUT_ADDRESSES& packed) {
  const FAMILY_GETTERS relative{ParentData.Alternate, GetAltRelativeFirstName, GetAltRelativeLastName,
                                GetAltRelativeEmail, GetAltRelativeSSN, GetAltRelativeDriversLicense};
  switch (code - kRelativeField) {
    case 0: case 1: return FamilyValue(relative, code - kRelativeField);
    case 2: return GetAltRelativeSpouseName();
    case 3: return FieldText(packed.relativeHome[line]);
    case 4: return FieldText(packed.relativeMail[line]);
    case 5: return Single(ParentData.AlternateHomePhone);
    // Skips the four extra entries: code 71, the work phone, is place 6 here and entry 2 in the
    // parents' list.
    default: return FamilyValue(relative, code - kRelativeField - 4);
  }
}

CString ScoutValue(int slot, int code, int line, const SCOUT_ADDRESSES& packed) {
  const SCOUT_DATA& s = ScoutData;
  // The sections are tested from the highest start down, because a relative's code also lies above
  // both parents' starts. Code 52 thus stops at the second parent, as entry 1, the full name.
  if (code >= kRelativeField) return RelativeValue(code, line, packed);
  if (code >= kSecondParentField)
    return FamilyValue({ParentData.Parent[1], GetParent2FirstName, GetParent2LastName, GetParent2Email,
                        GetParent2SSN, GetParent2DriversLicense},
                       code - kSecondParentField);
  if (code >= kFirstParentField)
    return FamilyValue({ParentData.Parent[0], GetParent1FirstName, GetParent1LastName, GetParent1Email,
                        GetParent1SSN, GetParent1DriversLicense},
                       code - kFirstParentField);
  // Codes 5 to 10 become types 1 to 6. The home phone, code 4, is not among them, since it belongs
  // to the family record.
  if (code >= 5 && code <= 10) return PhoneOf(code - 4, s.Phone, static_cast<int>(std::size(s.Phone)));
  const int rank = ScoutIndex.Rank[slot];
  switch (code) {
    case 1: return ScoutIndex.GetName(slot, true);
    case 2: return FieldText(packed.home[line]);
    case 3: return FieldText(packed.mail[line]);
    case 4: return Single(ParentData.HomePhone);
    case 11: case 12: return GetScoutEmail(code - 11);
    case 13: return FieldText(s.BSAID);
    case 14: return ReportDate(GetScoutDOB(nullptr, false));
    // Only a date of birth the user may see gives the age.
    case 15: return AgeIfShown(GetScoutDOB(nullptr, false), FieldText(s.BirthDate));
    case 16: return GetScoutSSN(nullptr, false);
    case 17: return FieldText(s.Grade);
    case 18: return FieldText(s.School);
    case 19: return Licence(GetScoutDriversLicense(nullptr, false), s.LicenseState);
    case 20: return YesNoText(s.BoysLife);
    case 21: return Shown(s.JoinedDate);
    case 22: case 23: case 24: return Shown(s.Physical[code - 22]);
    case 25:
      // Levels other than 0 to 2 print empty, as the stored number is used as an index.
      return s.SwimmingLevel >= 0 && s.SwimmingLevel < 3 ? FieldText(AdvancementDefinitions().SwimmingLevel[s.SwimmingLevel])
                                                         : CString();
    // Contacts and their phones alternate: 26 and 27 belong to contact 0, 28 and 29 to contact 1.
    // The leadership titles and dates from 32 on are paired the same way.
    case 26: case 28: return FieldText(s.EmergencyContact[(code - 26) / 2]);
    case 27: case 29: return Single(s.EmergencyPhone[(code - 27) / 2]);
    case 30: return rank >= 0 && rank <= kTopRank ? FieldText(AdvancementDefinitions().RankName[rank]) : CString();
    case 31: return Shown(ScoutIndex.RankDate[slot]);
    case 32: case 34: return FieldText(s.PositionTitle[(code - 32) / 2]);
    case 33: case 35: return Shown(s.PositionDate[(code - 33) / 2]);
    case 36: {
      const int patrol = UnitInfo.Patrol[slot];
      // UNIT_PATROLS itself is accepted as a patrol number; anything outside prints empty.
      return patrol >= 0 && patrol <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
    }
    default: return CString();
  }
}

// The scout and his family; a family that cannot be read prints empty, never
// as the family read before. False when the scout cannot be read.
bool ReadScoutBlock(int slot) {
  // The scout has to be read first, because his record names the family. A negative number means
  // no family and is tested before it can be used for a read.
  if (!ScoutData.Read(slot)) return false;
  if (ScoutData.FamilyRecord < 0 || !ParentData.Read(ScoutData.FamilyRecord)) ParentData.Reset();
  return true;
}

}  // namespace

CUSTOM_CATALOGUE AdultCustomCatalogue() {
  CUSTOM_CATALOGUE catalogue;
  for (const CATALOGUE_ENTRY& entry : kAdultFields) Add(catalogue, entry.name, entry.width);
  return catalogue;
}

// Appends scout, first parent, second parent and relative in just the order the section starts
// assume. The name setting changes only wording, so a code means the same field either way.
CUSTOM_CATALOGUE ScoutCustomCatalogue(bool formalName) {
  CUSTOM_CATALOGUE catalogue;
  const char* firstName = formalName ? "First Name" : "Nickname";
  // Fills the %s with the chosen wording. It is called only for names that contain a percent sign,
  // since the name itself serves as the format.
  auto named = [firstName](const char* name) {
    CString text;
    text.Format(name, firstName);
    return text;
  };
  for (const CATALOGUE_ENTRY& entry : kScoutFields) Add(catalogue, entry.name, entry.width);
  for (const char* parent : {"Parent #1", "Parent #2"})
    for (const CATALOGUE_ENTRY& entry : kParentFields) {
      CString name = entry.name;
      // Makes the second parent's names from the first's: "Parent #1 %s" becomes "Parent #2 %s"
      // and then, without formal names, "Parent #2 Nickname".
      name.Replace("Parent #1", parent);
      Add(catalogue, name.Find('%') >= 0 ? named(name) : name, entry.width);
    }
  for (const CATALOGUE_ENTRY& entry : kRelativeFields)
    Add(catalogue, CString(entry.name).Find('%') >= 0 ? named(entry.name) : CString(entry.name), entry.width);
  return catalogue;
}

// Decides by the wording of the name, so an entry with "Address" in it is treated as an address,
// and renaming one changes how its column is headed.
bool IsAddressField(const CString& name) { return name.Find("Address") >= 0; }

bool BuildCustomAdultReport(const CUSTOM_REPORT_CHOICES& choices) {
  const std::vector<CUSTOM_COLUMN> columns = GatherColumns(choices, AdultCustomCatalogue());
  if (!StartCustomReport(choices, columns, "Custom Report - Adults")) return false;
  // Positions in the index order count from 1, and the last one is included.
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    // A failed read ends the list, but the report is still finished with the adults printed so
    // far.
    if (!AdultData.Read(slot)) break;
    PackedAddress home, mail;
    PackAddress(1, home, AdultData.HomeAddress, "", "");
    PackAddress(1, mail, AdultData.HomeAddress, AdultData.MailAddress, "", "");
    BuildMemberLine(columns, choices.doubleSpace != 0,
                     [&](int code, int line) { return AdultValue(slot, code, line, home, mail); });
  }
  return FinishReport();
}

bool BuildCustomScoutReport(const CUSTOM_REPORT_CHOICES& choices) {
  const std::vector<CUSTOM_COLUMN> columns =
      GatherColumns(choices, ScoutCustomCatalogue(Preferences.FormalName != 0));
  if (!StartCustomReport(choices, columns, "Custom Report - Scouts")) return false;
  SCOUT_LIST_WALK walk;
  walk.order = choices.sort;
  walk.patrol = choices.patrol;
  walk.rank = choices.rank;
  walk.groupPages = choices.separatePages != 0;
  walk.doubleSpace = choices.doubleSpace != 0;
  // Takes the date from ScoutData, so the scout's record must be in there when the walk asks for
  // the key.
  walk.birthKey = [] { return FieldText(ScoutData.BirthDate); };
  walk.print = [&](int slot) {
    // A scout who cannot be read is left out and the walk goes on. The addresses are packed after
    // this read, since they come from the family it loads.
    if (!ReadScoutBlock(slot)) return;
    SCOUT_ADDRESSES packed;
    PackAddress(1, packed.home, ParentData.HomeAddress, "", "");
    PackAddress(1, packed.mail, ParentData.HomeAddress, ParentData.MailAddress, "", "");
    PackAddress(1, packed.relativeHome, ParentData.AlternateAddress, "", "");
    PackAddress(1, packed.relativeMail, ParentData.AlternateAddress, ParentData.AlternateMailAddress, "", "");
    BuildMemberLine(columns, choices.doubleSpace != 0,
                     [&](int code, int line) { return ScoutValue(slot, code, line, packed); });
  };
  // Nothing is printed until here. The callbacks refer to this function's locals, which live until
  // the walk returns.
  WalkScoutList(walk);
  return FinishReport();
}
