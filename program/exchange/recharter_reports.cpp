/*
 * Builds the printed side of a recharter or an additional enrollment: the report with its member
 * lines, and the transmittal report with the members' personal data. ScoutNetMode, read through
 * Renewal, chooses between the charter and the enrollment layouts. The reports print their heads
 * and then call WriteScoutNetAdults and WriteScoutNetScouts for the members; the line and
 * application functions take the member from the shared records AdultData, ScoutData and
 * ParentData, which must be loaded before they run. Text is gathered in a CLines block, where tabs
 * part the fields and the codes go with them in order, and is then printed as a whole.
 */
#include "program/exchange/recharter_reports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "platform/files.h"
#include "program/exchange/scoutnet_charter_file.h"
#include "program/exchange/scoutnet_charter_rules.h"
#include "program/exchange/scoutnet_file.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

bool Renewal() { return ScoutNetMode == 0; }

// The arguments must fit the format in number and type. Since the text passes through Format, a
// percent sign meant for print has to be doubled, as in "100%% Boys' Life".
template <typename... A>
CString Text(const char* format, const A&... args) {
  CString text;
  text.Format(format, args...);
  return text;
}

// Lines of one BuildReportLines call.
class CLines {
 public:
  // The capacity has to allow for the greatest number of lines the block can get, counting
  // optional lines and the 12 that a paragraph may add.
  explicit CLines(int capacity) : block_(capacity) {}
  void Add(const CString& text, std::initializer_list<int32_t> codes) { block_.Add(text, codes); }
  // The text wrapped under its label, at most 12 lines.
  void Paragraph(const CString& text, const char* label, int labelWidth) {
    block_.AddParagraph(block_.Count() + 12, text, label, labelWidth);
  }
  void Print(int blanks) {
    block_.Print(false);
    if (blanks > 0) BlankLine(blanks);
  }

 private:
  CReportBlock block_;
};

void PrintOne(const CString& text, std::initializer_list<int32_t> codes, int blanks = 0) {
  CLines lines(1);
  lines.Add(text, codes);
  lines.Print(blanks);
}

CString ShortDate(const CString& date) { return CDate8().Display(date, false, 0); }
CString LongDate(const CString& date) { return CDate8().Display(date, false, 1); }
CString Money(int cents) { return CCash.Display(cents, true); }
CString UnitWord() { return FieldText(AdvancementDefinitions().UnitWord[ScoutNetUnitLevel()]); }
bool UseMailing() { return RecharterInfo.CouncilReportAddress == 1; }

// Up to three address lines of 60 characters; the rest stay empty.
struct PACKED_ADDRESS {
  char line[5][60] = {};
  int count = 0;
  CString operator[](int i) const { return FieldText(line[i]); }
};
bool AddressEmpty(const ADDRESS& address) {
  // The country is left out of the test, so an address holding nothing but a country counts as
  // empty and prints no lines.
  for (const CString& part : {FieldText(address.Line1), FieldText(address.Line2), FieldText(address.City),
                              FieldText(address.State), FieldText(address.Zip)})
    if (!part.IsEmpty()) return false;
  return true;
}
// An address nobody typed leaves its lines empty.
PACKED_ADDRESS Packed(const ADDRESS& address) {
  PACKED_ADDRESS packed;
  if (!AddressEmpty(address)) packed.count = PackAddress(1, packed.line, address, "", "");
  return packed;
}
// The home address, or the mailing address when the council gets those.
PACKED_ADDRESS Packed(const ADDRESS& home, const ADDRESS& mailing) {
  if (!UseMailing()) return Packed(home);
  PACKED_ADDRESS packed;
  packed.count = PackAddress(1, packed.line, home, mailing, "", "");
  return packed;
}

// This and IsExecutiveOfficer look at the adult currently in AdultData, so that record must be
// read before a slot is asked about.
CString PositionCodeOf(int slot) { return ScoutNetPositionCode(AdultData.PositionCode[slot]); }
bool IsExecutiveOfficer(int slot) { return PositionCodeOf(slot) == "IH"; }

// First name, middle initial, last name and suffix; a part left empty
// leaves no gap.
CString MemberName(const FULL_NAME& name) {
  CString joined;
  for (const CString& part : {FieldText(name.First), FieldText(name.Initial), FieldText(name.Last),
                              FieldText(name.Suffix)}) {
    // The space goes in front of a part, and only once something stands before it, so "Ann", "",
    // "Lee", "" becomes "Ann Lee" with no space at either end.
    if (part.IsEmpty()) continue;
    if (!joined.IsEmpty()) joined += ' ';
    joined += part;
  }
  return joined;
}
CString YesNoLetter(int flag) { return flag ? "Y" : "N"; }
CString SexLetter(int sex) { return sex == 1 ? "F" : "M"; }

// The problems of the run, "NONE" for an empty list; nothing more when the
// list cannot be read.
void PrintProblems() {
  PrintOne("Problems noted in this recharter application:\n", {1090});
  FILE* file = OpenPlainFileStream(CScoutNetErrorList::Path(), "r");
  if (!file) return;
  const int width = GetPageWidth(100, true);
  int count = 0;
  char text[100];
  while (std::fgets(text, sizeof text, file)) {
    const size_t length = std::strlen(text);
    if (length > 0) text[length - 1] = '\0';  // the line end
    PrintOne(text, {-width});
    ++count;
  }
  std::fclose(file);
  if (count == 0) PrintOne("NONE", {90});
}

// The adult chosen in Preferences is read into the shared AdultData, so nothing printed later may
// expect an earlier adult there. A negative choice is not read at all, and like a failed read it
// leaves out the "Report Generated By" lines.
void PrintReportHead() {
  PrintOne(Text("Date:\t%s\tTime:\t%s", ShortDate(FieldText(ScoutNetDate)), FieldText(ScoutNetTime)),
           {1006, 14, 1006, 14});
  const int by = Preferences.EnrollmentReportBy;
  const bool generatedBy = by >= 0 && AdultData.Read(by);
  PrintOne(generatedBy ? "Quorvane KE\tVersion:  V02.00\n\n" : "Quorvane KE\tVersion:  V02.00\n", {1020, 1020});
  if (generatedBy) {
    const PHONE_NUMBER& phone = AdultData.Phone[0];
    CLines lines(2);
    lines.Add(Text("Report Generated By:\t%s, %s\tPhone:\t(%s) %s", FieldText(AdultData.Name.Last),
                   FieldText(AdultData.Name.First), FieldText(phone.AreaCode), FieldText(phone.Number)),
              {1020, 30, 1007, 14});
    lines.Add(Text("\t\tEmail:\t%s", FieldText(AdultData.Email1)), {1020, 30, 1007, 30});
    lines.Print(0);
  }
  BlankLine(2);
}

void PrintExplanation() {
  struct GROUP {
    const char* heading;
    int32_t headingCode;
    std::initializer_list<const char*> items;
    std::initializer_list<int32_t> itemCodes;
    int blanks;
  };
  const GROUP groups[] = {
      {"ScoutNET Fields Being Transmitted\n", 1080,
       {"Unit mailing address", "Unit meeting location and phone number", "Unit special needs description, if any",
        "Chartered organization address and phone number"},
       {80},
       1},
      {"Adult leader data for leaders being chartered:", 1080,
       {"\t- name, home/mailing address, and home phone", "\t- date of birth", "\t- sex",
        "\t- social security number, if any", "\t- driver's license number and state",
        "\t- special needs description, if any"},
       {2, 80},
       1},
      {"Scout data for scouts being chartered:", 1080,
       {"\t- name, home/mailing address, and home phone", "\t- date of birth", "\t- sex", "\t- grade",
        "\t- social security number, if any", "\t- special needs description, if any"},
       {2, 80},
       0},
      {"\t- Data on each parent or other relative:", 0,
       {"\t- name, address, and home phone", "\t- relationship to scout and guardian designation (yes/no)",
        "\t- sex", "\t- social security number, if any", "\t- driver's license number and state",
        "\t- occupation code and employer"},
       {4, 80},
       1},
  };
  for (const GROUP& group : groups) {
    CLines lines(1 + static_cast<int>(group.items.size()));
    // A heading code of 0 marks a heading that begins with a tab and therefore has two fields; it
    // is given a pair of codes instead of one.
    if (group.headingCode)
      lines.Add(group.heading, {group.headingCode});
    else
      lines.Add(group.heading, {2, 80});
    for (const char* item : group.items) lines.Add(item, group.itemCodes);
    lines.Print(group.blanks);
  }
}

// The Executive Officer: the last adult in name order with a chartered
// position coded "IH"; his name and packed address, both empty without one.
struct OFFICER {
  CString name;
  PACKED_ADDRESS address;
};
// Only the inner loop is left on a match, so a later adult replaces an earlier one. AdultData ends
// up holding the last adult read, who need not be the officer, which is why the name and address
// are copied into the result at once.
OFFICER ExecutiveOfficer() {
  OFFICER officer;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    // The slot is checked against the range before it serves as the first index of AdultStatus,
    // and an adult who cannot be read is passed over.
    if (record < 0 || record >= ADULT_SLOTS || !AdultData.Read(record)) continue;
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
      if (RecharterInfo.AdultStatus[record][slot] == NOT_CHARTERED || !IsExecutiveOfficer(slot)) continue;
      officer.name = Text("%s %s", FieldText(AdultData.Name.First), FieldText(AdultData.Name.Last));
      officer.address = Packed(AdultData.HomeAddress, AdultData.MailAddress);
      break;
    }
  }
  return officer;
}

// Fewer than three lines left: the entry goes to a new page with the date
// head, the list's subtitle and its column heading.
void KeepEntryOnPage(const char* subtitle) {
  // Three is the height of the tallest entry: a main line, the second address line and, when there
  // is one, the third. Testing before the entry is printed keeps it from being split over two
  // pages.
  if (LinesOnPage(0, -1, 0) >= 3) return;
  PrintCharterPageHead(false);
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleUntilData = true;
  PrintSubtitle();
  PrintColHeader(false);
}

void SetColumns(const char* upper, std::initializer_list<REPORT_COLUMN> columns) {
  ResetColumns();
  SetColumnHeads(columns);
  if (upper) {
    CopyText(Column.Upper.Text, upper);
    // The upper heading borrows the codes of the main one, which is why SetColumnHeads has to run
    // first. With equal codes, the four tabs before "Birth" put it into the fifth field, above
    // "Date".
    std::memcpy(Column.Upper.Codes, Column.Main.Codes, sizeof Column.Upper.Codes);
  }
}

void StartList(const char* subtitle, bool untilData) {
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleUntilData = untilData;
  PrintSubtitle();
  PrintColHeader(false);
}

// Labels and counts are matched by position and the count iterator is not checked, so both lists
// need the same length. Each label is itself a format and needs exactly one %d.
void PrintTotals(std::initializer_list<const char*> labels, std::initializer_list<int> counts,
                 std::initializer_list<int32_t> codes) {
  CLines lines(1 + static_cast<int>(labels.size()));
  lines.Add("Unit Totals:", {1020});
  auto count = counts.begin();
  for (const char* label : labels) lines.Add(Text(label, *count++), codes);
  lines.Print(0);
}

// Area codes print in the member lists only.
class CAreaCodesShown {
 public:
  // The global is saved and set on construction and put back on destruction, so the scope of the
  // object is the stretch in which area codes show. Both list functions open a block for it that
  // ends before the totals.
  CAreaCodesShown() : saved_(IncludeAreaCode) { IncludeAreaCode = 1; }
  ~CAreaCodesShown() { IncludeAreaCode = saved_; }
  CAreaCodesShown(const CAreaCodesShown&) = delete;
  CAreaCodesShown& operator=(const CAreaCodesShown&) = delete;

 private:
  int saved_;
};

// The member totals are the return values of the two list calls, while the Boys' Life total adds
// two counters kept in RecharterInfo: 12 scouts and 3 adults print as 15.
void PrintEnrollmentLists() {
  PrintEnrollmentRosterHead();
  int youths = 0, adults = 0;
  {
    CAreaCodesShown areaCodes;
    SetColumns(nullptr, {{"Name", 30}, {"Address", 30}, {"Phone", 20}, {"B/L", 20010}});
    StartList("Youth Membership", false);
    youths = WriteScoutNetScouts(SCOUTNET_REPORT_LINES);
    ResetColumns();
    SetColumns(nullptr, {{"Name", 30}, {"Address", 30}, {"Phone", 20}, {"B/L", 20010}, {"Position", 20}});
    StartList("Leader Listing", false);
    adults = WriteScoutNetAdults(SCOUTNET_REPORT_LINES);
  }
  PrintTotals({"\tTotal Youth Printed:\t%d", "\tTotal Adults Printed:\t%d", "\tTotal B/L Printed:\t%d"},
              {youths, adults, RecharterInfo.ScoutsBoysLife + RecharterInfo.AdultsBoysLife}, {2, 1025, 10005});
}

// The totals come from counters in RecharterInfo, and PrintCharterUnitBlock prints the same
// counters before either list has run, so they have to be right before this function is called.
void PrintRenewalLists() {
  PrintCharterUnitBlock();
  {
    CAreaCodesShown areaCodes;
    SetColumns("\t\t\t\tBirth", {{"Position / Trained", 20},
                                 {"Name", 30},
                                 {"Address", 30},
                                 {"B/L", 20005},
                                 {"Date", 20012},
                                 {"Sex", 20007},
                                 {"Phone", 20}});
    StartList("Adult Members", true);
    WriteScoutNetAdults(SCOUTNET_REPORT_LINES);
    ResetColumns();
    SetColumns("\t\t\t\tBirth", {{"Rank", 12},
                                 {"Name", 30},
                                 {"Address", 30},
                                 {"B/L", 20005},
                                 {"Date", 20012},
                                 {"Grade", 20009},
                                 {"Sex", 20007},
                                 {"Phone", 20}});
    // The youth list begins on a page of its own.
    PrintCharterPageHead(false);
    StartList("Youth Members", true);
    WriteScoutNetScouts(SCOUTNET_REPORT_LINES);
  }
  PrintOne("Unit Leader Certification:\t______________________________\n", {1040, 50});
  const RECHARTER_INFO& r = RecharterInfo;
  PrintTotals({"\tPaid Adults:\t%d", "\tTransfer Adults:\t%d", "\tPaid Youths:\t%d", "\tTransfer Youths:\t%d",
               "\tTotal B/L Subs:\t%d"},
              {r.AdultsPaid, r.AdultsTransfer, r.ScoutsPaid, r.ScoutsTransfer, r.AdultsBoysLife + r.ScoutsBoysLife},
              {2, 1023, 10010});
}

// These two tables repeat the order of the lists in the recharter dialog, whose positions are the
// stored values: a frequency of 1 is "Bi-Weekly" in both. A change has to be made in both places.
const char* const kMeetingDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMeetingFrequencies[] = {
    "Weekly",    "Bi-Weekly", "1st week",  "2nd week",  "3rd week",       "4th week",         "1st & 2nd",       "1st & 3rd",
    "1st & 4th", "2nd & 3rd", "2nd & 4th", "3rd & 4th", "1st, 2nd & 3rd", "1st, 2nd and 4th", "1st, 3rd & 4th", "2nd, 3rd and 4th"};
template <size_t N>
CString NameOf(const char* const (&names)[N], int index) {
  // N is taken from the table passed in, so the bounds follow its length. A value outside them,
  // such as -1, prints as empty text.
  return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}

CString SpecialNeedsText(int category) {
  // Categories 1 to 8 have a text; 0, negative values and 9 upward give "None". SpecialNeedsLetter
  // keeps the same range and has to change along with this.
  if (category <= 0 || category >= 9) return "None";
  return FieldText(SpecialNeeds[category]);
}

}  // namespace

// The term ends two months after the month of the new expiry date. November 2024 gives month 13,
// which becomes 1 with the year raised, so "01/2025". Subtracting 12 once is enough, because 12 +
// 2 is the largest sum.
CString BoysLifeTermEnd(const CString& newExpireDate) {
  CDate8 date;
  int month = date.GetMonth(newExpireDate) + 2, year = date.GetYear(newExpireDate, true);
  if (month > 12) month -= 12, ++year;
  return Text("%02d/%04d", month, year);
}

// The term counts both its first and its last month, hence termMonths - 1. For November 2024 and
// 12 months, end is 24300 and begin 24289, which turns back into "02/2024"; up to the end in
// "01/2025" that makes twelve months. A term of 1 or less gives blanks, and that includes the 0
// which atoi makes of an empty term.
CString BoysLifeTermBegin(const CString& newExpireDate, int termMonths) {
  if (termMonths <= 1) return "__/____";
  CDate8 date;
  // Months counted from year 0 make the carry across year ends plain.
  const int end = date.GetYear(newExpireDate, true) * 12 + date.GetMonth(newExpireDate) - 1 + 2;
  const int begin = end - (termMonths - 1);
  return Text("%02d/%04d", begin % 12 + 1, begin / 12);
}

// The months run to the day after the old expiry, because the expiry day itself still belongs to
// the charter: one from 1 January to 31 December is measured up to the next 1 January, a span of
// twelve whole months. Without a first charter date the result is a blank to write on, not 0.
CString CharterTenure(const CString& firstCharter, const CString& oldExpireDate) {
  if (firstCharter.IsEmpty()) return "_____";
  CDate8 date;
  const CString dayAfter = date.AddTime(oldExpireDate, 0, 1);
  return Text("%d", date.ComputeMonths(firstCharter, dayAfter));
}

// Entry 0 doubles as the blank for values outside 1 to 8, so category 1 gives "D", 8 gives "V" and
// 9 gives the underscores.
CString SpecialNeedsLetter(int category) {
  static const char* const kLetters[] = {"_____", "D", "E", "H", "L", "M", "O", "U", "V"};
  return category > 0 && category < 9 ? kLetters[category] : kLetters[0];
}

// The first page also sets the report title and starts with a form feed, while later ones close
// the current page before opening the next. The date and unit lines after the branch are common to
// both.
void PrintCharterPageHead(bool first) {
  if (first) {
    CopyText(Header.Title, "Charter Renewal Report");
    FormFeed(1, false, false);
  } else {
    EndPage();
    StartPage(0, false);
  }
  CLines lines(2);
  lines.Add(Text("Date:\t%s\t%s", ShortDate(FieldText(ScoutNetDate)), FieldText(UnitInfo.CouncilName)),
            {1010, 40, 30});
  lines.Add(Text("Time:\t%s\t%s %s\n", FieldText(ScoutNetTime), UnitWord(), FieldText(RecharterInfo.UnitNumber)),
            {1010, 40, 30});
  lines.Print(0);
}

void PrintCharterUnitBlock() {
  const RECHARTER_INFO& r = RecharterInfo;
  const UNIT_INFO& u = UnitInfo;
  PrintCharterPageHead(true);
  {
    CLines lines(3);
    lines.Add(Text("Unit:\t%s", FieldText(r.UnitNumber)), {1015, 30});
    lines.Add(Text("District:\t%s\tCounty:\t%s", FieldText(u.District), FieldText(u.County)), {1015, 30, 1011, 30});
    lines.Add(Text("Unit Status:\t_____\tTerm:\t%s months\tExpire Date:\t%s\n", FieldText(r.UnitTerm),
                   LongDate(FieldText(r.NewExpireDate))),
              {1015, 30, 1011, 20, 1014, 12});
    lines.Print(0);
  }

  // The chartered organization goes through the overload for one address, so the council's choice
  // between home and mailing address affects the officer's lines but not these.
  const PACKED_ADDRESS organization = Packed(u.CharterAddress);
  const OFFICER officer = ExecutiveOfficer();
  const CString expiry = FieldText(r.NewExpireDate);
  {
    CLines lines(5);
    lines.Add("Chartered Organization:\tExecutive Officer:\tBoys' Life:", {1040, 1040, 1012});
    lines.Add(Text("\t%s\t%s\tTerm:\t12 months", FieldText(u.CharterOrganization), officer.name),
              {2, 40, 40, 1008, 12});
    lines.Add(Text("\t%s\t%s\tBegin:\t%s", organization[0], officer.address[0],
                   BoysLifeTermBegin(expiry, std::atoi(FieldText(r.UnitTerm)))),
              {2, 40, 40, 1008, 10});
    lines.Add(Text("\t%s\t%s\tEnd:\t%s", organization[1], officer.address[1], BoysLifeTermEnd(expiry)),
              {2, 40, 40, 1008, 10});
    // Text in either column is reason enough for a third line; the other column then prints as an
    // empty field.
    if (!organization[2].IsEmpty() || !officer.address[2].IsEmpty())
      lines.Add(Text("\t%s\t%s", organization[2], officer.address[2]), {2, 40, 40});
    lines.Print(2);
  }

  const CString tenure = CharterTenure(FieldText(u.OriginalCharterDate), FieldText(r.OldExpireDate));
  // The rows using fee have four fields: certification text on the left, label, quantity and
  // amount. A row with no text on the left starts with a tab to keep the other three in their
  // columns, and the charter fee row further down leaves its quantity empty in the same way.
  const std::initializer_list<int32_t> fee = {80, 1017, 20006, 10015};
  // Fifteen is the exact number of lines added below, so a further line needs a higher capacity.
  CLines lines(15);
  lines.Add("Executive Officer\tRegistration\tQty\tFee", {1080, 1017, 21006, 21015});
  lines.Add("Certification\t______________________________", {1025, 55});
  lines.Add(Text("\tPaid Youth\t%d\t%s", r.ScoutsPaid, Money(RecharterInfo.ScoutRegistrationFees())), fee);
  lines.Add(Text("\tTransfer Youth\t%d\t%s", r.ScoutsTransfer, Money(RecharterInfo.ScoutTransferFees())), fee);
  lines.Add(Text("Our organization approves this application and all reregistering adults.\tMultiple Youth\t%d\t"
                 "xxxxxx",
                 r.ScoutsMultiple),
            fee);
  lines.Add(Text("I understand the responsibility for the approval of new adults can be\tYouth Boys' Life\t%d\t%s",
                 r.ScoutsBoysLife, Money(RecharterInfo.ScoutBoysLifeFees())),
            fee);
  lines.Add("given to our chartered organization representative.", {80});
  lines.Add(Text("(Complete information is on instruction sheet no. 28-420)\tPaid Adults\t%d\t%s", r.AdultsPaid,
                 Money(RecharterInfo.AdultRegistrationFees())),
            fee);
  lines.Add(Text("\tTransfer Adults\t%d\t%s", r.AdultsTransfer, Money(RecharterInfo.AdultTransferFees())), fee);
  lines.Add(Text("\tMultiple Adults\t%d\txxxxxx", r.AdultsMultiple), fee);
  lines.Add(Text("\tAdult Boys' Life\t%d\t%s", r.AdultsBoysLife, Money(RecharterInfo.AdultBoysLifeFees())), fee);
  lines.Add(Text("Council Representative\tCharter Fee\t\t%s", Money(RecharterInfo.UnitFee())),
            {1080, 1017, 20006, 10015});
  lines.Add("Certification\t______________________________", {1025, 55});
  lines.Add(Text("\tTotal Fees Submitted\t%s\n", Money(RecharterInfo.TotalFees())), {80, 1022, 10015});
  lines.Add(Text("%s Months Completed Tenure\tDisability Code: %s\t100%% Boys' Life: %s\tOn Time Unit: _____", tenure,
                 SpecialNeedsLetter(u.SpecialNeeds), r.FullBoysLife ? "Yes" : "No"),
            {40, 30, 25, 22});
  lines.Print(2);
}

// Returns false without printing for the Executive Officer, who has a place in the unit block, so
// the caller can tell a printed line from a skipped one. AdultData must already hold the adult of
// record, since record itself only looks up the Boys' Life flag.
bool PrintCharterAdultLine(int record, int slot) {
  if (IsExecutiveOfficer(slot)) return false;
  KeepEntryOnPage("Adult Members");
  const ADULT_DATA& a = AdultData;
  const PACKED_ADDRESS address = Packed(a.HomeAddress, a.MailAddress);
  CLines lines(3);
  lines.Add(Text("%s\t%s\t%s\t%2s\t%s\t%2s\t%s", FieldText(a.PositionTitle[slot]), MemberName(a.Name), address[0],
                 YesNoLetter(RecharterInfo.AdultBoysLife[record]), LongDate(GetAdultDOB(nullptr, true)),
                 SexLetter(a.Sex), BuildPhone(a.Phone[0], false, 0)),
            {20, 30, 30, 20005, 20012, 20007, 4, 18});
  // The trained code is asked for with the position code of this slot, so an adult with two
  // positions can show a different code on each entry.
  lines.Add(Text("\t%s\t%s", LeaderTrainedCode(RecharterInfo.UnitLevel, PositionCodeOf(slot)), address[1]),
            {5, 45, 30});
  if (!address[2].IsEmpty()) lines.Add(Text("\t%s", address[2]), {50, 30});
  lines.Print(1);
  return true;
}

// ScoutData and ParentData must hold the youth of record. The name is normalized in the shared
// record and only after the advancement read, because the reload would bring the earlier form
// back.
void PrintCharterYouthLine(int record) {
  KeepEntryOnPage("Youth Members");
  const PACKED_ADDRESS address = Packed(ParentData.HomeAddress, ParentData.MailAddress);
  const CString phone = BuildPhone(ParentData.HomePhone, false, 0);
  // The rank is taken from HighestRank, which goes with the advancement record just read, so it is
  // used only when that read succeeds; otherwise the rank field stays empty.
  const CString rank = Advancement.Read(record) ? RankNameOf(HighestRank) : CString();
  // The rules behind that read load the scout record again.
  NormalizeScoutNetName(ScoutData.Name);
  const SCOUT_DATA& s = ScoutData;
  CLines lines(3);
  lines.Add(Text("%s\t%s\t%s\t%2s\t%s\t%2s\t%2s\t%s", rank, MemberName(s.Name), address[0],
                 YesNoLetter(RecharterInfo.ScoutBoysLife[record]), LongDate(GetScoutDOB(nullptr, true)),
                 FieldText(s.Grade), SexLetter(s.Sex), phone),
            {12, 30, 30, 20005, 20012, 20009, 20007, 4, 18});
  lines.Add(Text("\t%s", address[1]), {42, 30});
  if (!address[2].IsEmpty()) lines.Add(Text("\t%s", address[2]), {42, 30});
  lines.Print(1);
}

// The expiry date comes from UnitInfo, not from NewExpireDate as in the renewal's unit block.
void PrintEnrollmentRosterHead() {
  CopyText(Header.Title, "Additional Enrollment Roster");
  FormFeed(1, false, false);
  const UNIT_INFO& u = UnitInfo;
  CLines lines(4);
  lines.Add(Text("%s:\t%s\tCouncil:\t%s", UnitWord(), FieldText(RecharterInfo.UnitNumber), FieldText(u.CouncilName)),
            {1012, 40, 1016, 30});
  lines.Add(Text("Sponsor:\t%s\tEffective Date:\t%s", FieldText(u.CharterOrganization),
                 ShortDate(FieldText(RecharterInfo.EffectiveDate))),
            {1012, 40, 1016, 11});
  lines.Add(Text("District:\t%s\tExpire Date:\t%s\n", FieldText(u.District), ShortDate(FieldText(u.ExpirationDate))),
            {1012, 40, 1016, 9});
  lines.Add(Text("The following additional enrollments for youth/leaders were entered Report Date: %s",
                 GetTodaysDate(true)),
            {90});
  lines.Print(2);
}

// Unlike the renewal line, this one neither checks the room left on the page nor normalizes the
// name. It needs ScoutData and ParentData loaded for record.
void PrintEnrollmentYouthLine(int record) {
  const PACKED_ADDRESS address = Packed(ParentData.HomeAddress, ParentData.MailAddress);
  CLines lines(3);
  lines.Add(Text("%s\t%s\t%s\t%s", MemberName(ScoutData.Name), address[0], BuildPhone(ParentData.HomePhone, false, 0),
                 YesNoLetter(RecharterInfo.ScoutBoysLife[record])),
            {30, 30, 3, 17, 20010});
  lines.Add(Text("\t%s", address[1]), {30, 30});
  if (!address[2].IsEmpty()) lines.Add(Text("\t%s", address[2]), {30, 30});
  lines.Print(1);
}

void PrintEnrollmentAdultLine(int record, int slot) {
  const ADULT_DATA& a = AdultData;
  const PACKED_ADDRESS address = Packed(a.HomeAddress, a.MailAddress);
  CLines lines(3);
  // The phone text brings a tab of its own between type and number, so the five values here go
  // with six codes.
  lines.Add(Text("%s\t%s\t%s\t%s\t%s", MemberName(a.Name), address[0], BuildPhone(a.Phone[0], false, 0),
                 YesNoLetter(RecharterInfo.AdultBoysLife[record]), FieldText(a.PositionTitle[slot])),
            {30, 30, 3, 17, 20010, 20});
  lines.Add(Text("\t%s", address[1]), {30, 30});
  if (!address[2].IsEmpty()) lines.Add(Text("\t%s", address[2]), {30, 30});
  lines.Print(1);
}

// Puts the two layouts behind one call. In a renewal the result is false for the Executive
// Officer, while the enrollment line is printed for any position and gives true.
bool PrintRecharterAdultLine(int record, int slot) {
  if (Renewal()) return PrintCharterAdultLine(record, slot);
  PrintEnrollmentAdultLine(record, slot);
  return true;
}

void PrintRecharterYouthLine(int record) {
  if (Renewal())
    PrintCharterYouthLine(record);
  else
    PrintEnrollmentYouthLine(record);
}

// Prints the head, the explanation and the problem list before the members, then shows the
// finished report. The result is false if the report cannot be begun or ended; otherwise it is the
// answer of ScoutNetChosen, asked only after ShowReport has returned.
bool PrintRecharterReport() {
  if (!BeginReport(true, 0, 0)) return false;
  Report.ScoutNetFile = true;
  CopyText(Header.Title, Renewal() ? "Electronic Recharter Report" : "Additional Enrollment Report");
  StartPage(0, true);
  PrintReportHead();
  PrintExplanation();
  PrintProblems();
  if (Renewal())
    PrintRenewalLists();
  else
    PrintEnrollmentLists();
  if (!EndReport(true)) return false;
  ShowReport(0, true);
  return ScoutNetChosen();
}

// An enrollment gets three lines and returns early; what follows, down to the closing form feed,
// belongs to the renewal alone.
void PrintTransmittalUnit() {
  const RECHARTER_INFO& r = RecharterInfo;
  const UNIT_INFO& u = UnitInfo;
  const PACKED_ADDRESS organization = Packed(u.CharterAddress), meeting = Packed(u.MeetingAddress);
  if (!Renewal()) {
    CLines lines(3);
    lines.Add(Text("%s:\t%s\tDistrict:\t%s", UnitWord(), FieldText(r.UnitNumber), FieldText(u.District)),
              {1020, 30, 1010, 30});
    lines.Add(Text("Old Expire Date:\t%s", ShortDate(FieldText(r.OldExpireDate))), {1020, 30});
    lines.Add(Text("Charter Organization:\t%s", FieldText(u.CharterOrganization)), {1020, 30});
    lines.Print(0);
    return;
  }
  {
    CLines lines(24);
    lines.Add(Text("%s:\t%s\tDistrict:\t%s", UnitWord(), FieldText(r.UnitNumber), FieldText(u.District)),
              {1012, 15, 1016, 30});
    lines.Add(Text("Unit Term:\t%s months\tOld Expire Date:\t%s\tNew Expire Date:\t%s", FieldText(r.UnitTerm),
                   ShortDate(FieldText(r.OldExpireDate)), ShortDate(FieldText(r.NewExpireDate))),
              {1012, 15, 1016, 15, 1016, 10});
    lines.Add(Text("Meeting Day:\t%s\tMeeting Freq:\t%s\tMeeting Time:\t%s\n", NameOf(kMeetingDays, u.MeetingDay),
                   NameOf(kMeetingFrequencies, u.MeetingFrequency), FieldText(u.MeetingTime)),
              {1012, 15, 1016, 15, 1016, 10});
    lines.Add("Charter Organization\tMeeting Place", {1040, 1015});
    lines.Add(Text("%s\t%s", FieldText(u.CharterOrganization), FieldText(u.MeetingPlace)), {40, 40});
    lines.Add(Text("%s\t%s", organization[0], meeting[0]), {40, 40});
    lines.Add(Text("%s\t%s", organization[1], meeting[1]), {40, 40});
    if (!organization[2].IsEmpty() || !meeting[2].IsEmpty())
      lines.Add(Text("%s\t%s", organization[2], meeting[2]), {40, 30});
    // Each phone is two fields, its type and number.
    lines.Add(Text("%s\t%s\n", BuildPhone(u.CharterPhone, false, 0), BuildPhone(u.MeetingPhone, false, 0)),
              {4, 36, 4, 36});
    lines.Add(Text("Leader Trained:\t%s\tQuality Unit:\t%s\t100%% Boys' Life:\t%s\tB/L Bulk Unit:\t%s",
                   YesNoLetter(r.LeaderTrained), YesNoLetter(r.QualityUnit), YesNoLetter(r.FullBoysLife),
                   YesNoLetter(r.MagazineBulkDelivery)),
              {1015, 5, 1014, 5, 1020, 5, 1015, 3});
    lines.Add(Text("Special Needs:\t%s\n", SpecialNeedsText(u.SpecialNeeds)), {1015, 20});
    lines.Print(0);
  }
  {
    CLines lines(12);
    lines.Paragraph(FieldText(u.SpecialNeedsDescription), "", 2);
    lines.Print(2);
  }
  // The paid codes cover nine fields: label, count, "Fee:" and amount for adults, an empty field
  // as a gap, then the same four for scouts. The multiple row has no fees, so it uses three empty
  // fields to reach the scout label and needs only seven codes.
  const std::initializer_list<int32_t> paid = {1020, 6, 1005, 10010, 10, 1016, 6, 1005, 10010};
  CLines lines(7);
  lines.Add(Text("Adult Paid:\t%d\tFee:\t%s\t\tScout Paid:\t%d\tFee:\t%s", r.AdultsPaid,
                 Money(RecharterInfo.AdultRegistrationFees()), r.ScoutsPaid, Money(RecharterInfo.ScoutRegistrationFees())),
            paid);
  lines.Add(Text("Adult Transfer:\t%d\tFee:\t%s\t\tScout Transfer:\t%d\tFee:\t%s", r.AdultsTransfer,
                 Money(RecharterInfo.AdultTransferFees()), r.ScoutsTransfer, Money(RecharterInfo.ScoutTransferFees())),
            paid);
  lines.Add(Text("Adult Multiple:\t%d\t\t\t\tScout Multiple:\t%d", r.AdultsMultiple, r.ScoutsMultiple),
            {1020, 6, 1005, 10010, 10, 1016, 6});
  lines.Add(Text("Adult Non-Register:\t%d\n", r.AdultsNonRegistering), {1020, 6});
  lines.Add(Text("Adult Boys' Life:\t%d\tFee:\t%s\t\tScout Boys Life:\t%d\tFee:\t%s\n", r.AdultsBoysLife,
                 Money(RecharterInfo.AdultBoysLifeFees()), r.ScoutsBoysLife, Money(RecharterInfo.ScoutBoysLifeFees())),
            paid);
  lines.Add(Text("Unit Charter Fee:\t%s", Money(RecharterInfo.UnitFee())), {1020, 10010});
  lines.Add(Text("Total Charter Fee:\t%s\n", Money(RecharterInfo.TotalFees())), {1020, 10010});
  lines.Print(0);
  FormFeed(1, false, false);
}

// Home and mailing address stand side by side whatever CouncilReportAddress says, since each is
// packed alone. Up to 5 single lines and 12 of special needs text make 17, which fits the 20
// reserved.
void PrintAdultApplication() {
  const ADULT_DATA& a = AdultData;
  const PACKED_ADDRESS home = Packed(a.HomeAddress), mailing = Packed(a.MailAddress);
  CLines lines(20);
  lines.Add(Text("Name:\t%s\tSSN:\t%s", MemberName(a.Name), GetAdultSSN(nullptr, true)), {1013, 32, 1005, 12});
  lines.Add(Text("Address:\t%s\t%s", home[0], mailing[0]), {1013, 32, 32});
  lines.Add(Text("\t%s\t%s", home[1], mailing[1]), {1013, 32, 32});
  if (!home[2].IsEmpty() || !mailing[2].IsEmpty()) lines.Add(Text("\t%s\t%s", home[2], mailing[2]), {1013, 32, 32});
  lines.Add(Text("Drivers Lic:\t%s\tLic State:\t%s", GetAdultDriversLicense(nullptr, true), FieldText(a.LicenseState)),
            {1013, 32, 1011, 3});
  lines.Paragraph(GetAdultSpecialNeeds(nullptr, true), "Special Needs", 2);
  lines.Print(1);
}

namespace {

// A parent or relative with a name.
bool FamilyPersonInUse(const FAMILY_PERSON& person) {
  // Either name is enough. A person entered with only an employer or a licence counts as absent
  // and is not printed.
  return !FieldText(person.Name.First).IsEmpty() || !FieldText(person.Name.Last).IsEmpty();
}
CString YesNoWord(int flag) { return flag ? "Yes" : "No"; }
CString SexWord(int sex) { return sex == 1 ? "Female" : "Male"; }
CString RelationOf(int which) {
  // Index 0 and 1 stand for the parents and 2 for the alternate relative, the same order as in
  // Guardian. A relation outside 0 to 11 gives empty text and is not used as an index.
  const int relation = ScoutData.Relation[which];
  return relation >= 0 && relation < 12 ? FieldText(RelationLabel[relation]) : CString();
}

// A parent's columns: empty when that parent is not in use.
struct PARENT_COLUMNS {
  // ParentColumns fills these by position from a braced list, and as all of them are CString, a
  // swapped pair would compile and print under the wrong label.
  CString relation, name, guardian, sex, ssn, license, state, occupation, employer;
};
// The argument has to be 0 or 1, since any value but 0 picks the second parent's numbers. The
// colon is joined to the relation here, so an unused parent leaves no stray colon in the line.
PARENT_COLUMNS ParentColumns(int which) {
  const FAMILY_PERSON& p = ParentData.Parent[which];
  if (!FamilyPersonInUse(p)) return {};
  return {RelationOf(which) + ":",
          Text("%s %s", FieldText(p.Name.First), FieldText(p.Name.Last)),
          YesNoWord(ScoutData.Guardian[which]),
          SexWord(p.Sex),
          which == 0 ? GetParent1SSN(nullptr, true) : GetParent2SSN(nullptr, true),
          which == 0 ? GetParent1DriversLicense(nullptr, true) : GetParent2DriversLicense(nullptr, true),
          FieldText(p.LicenseState),
          OccupationCode(p.OccupationType),
          FieldText(p.Employer)};
}

}  // namespace

// Expects the scout in ScoutData and the scout's family in ParentData, and prints up to three
// blocks: the scout, the two parents side by side, and the alternate relative. The last two appear
// only for people with a name.
void PrintScoutApplication() {
  const SCOUT_DATA& s = ScoutData;
  const PARENT_DATA& f = ParentData;
  {
    const PACKED_ADDRESS home = Packed(f.HomeAddress), mailing = Packed(f.MailAddress);
    CLines lines(20);
    lines.Add(Text("Name:\t%s\tSSN:\t%s", MemberName(s.Name), GetScoutSSN(nullptr, true)), {1013, 32, 1005, 12});
    lines.Paragraph(GetScoutSpecialNeeds(nullptr, true), "Special Needs", 2);
    lines.Add(Text("Address:\t%s\t%s", home[0], mailing[0]), {1013, 32, 32});
    lines.Add(Text("\t%s\t%s", home[1], mailing[1]), {1013, 32, 32});
    if (!home[2].IsEmpty() || !mailing[2].IsEmpty()) lines.Add(Text("\t%s\t%s", home[2], mailing[2]), {1013, 32, 32});
    lines.Add(Text("Drivers Lic:\t%s\tLic State:\t%s", GetScoutDriversLicense(nullptr, true), FieldText(s.LicenseState)),
              {1013, 32, 1011, 3});
    lines.Print(1);
  }
  // One parent in use is enough for the block. The values of the other stay empty, though fixed
  // labels such as "Guardian:" and "Employer:" are printed in both columns.
  if (FamilyPersonInUse(f.Parent[0]) || FamilyPersonInUse(f.Parent[1])) {
    const PARENT_COLUMNS p1 = ParentColumns(0), p2 = ParentColumns(1);
    CLines lines(6);
    lines.Add(Text("%s\t%s\t%s\t%s", p1.relation, p1.name, p2.relation, p2.name),
              {1015, 30, 1015, 30});
    lines.Add(Text("Guardian:\t%s\tGuardian:\t%s", p1.guardian, p2.guardian), {1015, 30, 1015, 30});
    lines.Add(Text("Sex:\t%s\tSSN:\t%s\tSex:\t%s\tSSN:\t%s", p1.sex, p1.ssn, p2.sex, p2.ssn),
              {1005, 10, 1005, 25, 1005, 10, 1005, 25});
    lines.Add(Text("Drivers Lic:\t%s\tST:\t%s\tDrivers Lic:\t%s\tST:\t%s", p1.license, p1.state, p2.license, p2.state),
              {1015, 20, 1004, 6, 1015, 20, 1004, 6});
    lines.Add(Text("Occ Code:\t%s\tOcc Code:\t%s", p1.occupation, p2.occupation), {1015, 30, 1015, 30});
    lines.Add(Text("Employer:\t%s\tEmployer:\t%s", p1.employer, p2.employer), {1015, 30, 1015, 30});
    lines.Print(1);
  }
  if (FamilyPersonInUse(f.Alternate)) {
    const FAMILY_PERSON& a = f.Alternate;
    const PACKED_ADDRESS home = Packed(f.AlternateAddress), mailing = Packed(f.AlternateMailAddress);
    CLines lines(10);
    lines.Add(Text("%s:\t%s %s", RelationOf(2), FieldText(a.Name.First), FieldText(a.Name.Last)), {1015, 40});
    lines.Add(Text("Guardian:\t%s", YesNoWord(s.Guardian[2])), {1015, 40});
    lines.Add(Text("Sex:\t%s\tSSN:\t%s\t", SexWord(a.Sex), GetAltRelativeSSN(nullptr, true)), {1005, 10, 1005, 20});
    lines.Add(Text("Address:\t%s\tMailing:\t%s", home[0], mailing[0]), {1015, 30, 1015, 30});
    lines.Add(Text("\t%s\t\t%s", home[1], mailing[1]), {1015, 30, 1015, 30});
    if (!home[2].IsEmpty() || !mailing[2].IsEmpty())
      lines.Add(Text("\t%s\t\t%s", home[2], mailing[2]), {1015, 30, 1015, 30});
    lines.Add(BuildPhone(f.AlternateHomePhone, true, 0), {1015, 30});
    lines.Add(Text("Drivers Lic:\t%s\tST:\t%s", GetAltRelativeDriversLicense(nullptr, true), FieldText(a.LicenseState)),
              {1015, 20, 1004, 6});
    lines.Add(Text("Occ Code:\t%s", OccupationCode(a.OccupationType)), {1015, 30});
    lines.Add(Text("Employer:\t%s", FieldText(a.Employer)), {1015, 30});
    lines.Print(1);
  }
}

// Cancelling the question ends the function before a report is begun, and the report is shown only
// if EndReport succeeds.
void PrintTransmittalReport() {
  if (!OKCancel("Quorvane will now generate an internal unit report containing all of the personal data contained in "
                "the electronic report.\n\nThis internal report is not an official ScoutNET report, but it enables "
                "you to review all of the members' personal data contained on the diskette.",
                "Electronic Transmittal Report", true))
    return;
  if (!BeginReport(true, 0, 0)) return;
  CopyText(Header.Subtitle, "Additional Information Included In Electronic Transmittal");
  StartPage(0, true);
  PrintTransmittalUnit();
  // Adults come first and then scouts, and the group heading is printed before the call that
  // writes the members. SCOUTNET_APPLICATIONS takes the place of the SCOUTNET_REPORT_LINES that
  // the recharter report passes to the same two functions.
  for (const bool adults : {true, false}) {
    CopyText(Header.Group, adults ? "Adults" : "Scouts");
    Header.GroupUntilData = true;
    PrintGroup();
    if (adults)
      WriteScoutNetAdults(SCOUTNET_APPLICATIONS);
    else
      WriteScoutNetScouts(SCOUTNET_APPLICATIONS);
  }
  if (EndReport(true)) ShowReport(0, true);
}
