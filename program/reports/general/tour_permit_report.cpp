// The tour permit assistance report and the youth protection training list.
#include <initializer_list>

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "program/activities/tour_permit_people.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/general/rep_activity_tour_permit.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// Room for the largest blocks that use it: the tour information adds nine lines and a leader at
// most six.
constexpr int kBlockLines = 12;
constexpr int kParagraphLines = 20;
constexpr int kRemarksLabel = 17, kTravelLabel = 20;
constexpr const char* kNoAge = "____";
// The code of an empty line; lines without codes of their own get these, as
// a line's fields end at its first zero code.
constexpr int32_t kEmptyLine = 1;
// One code per tab-separated field, so a list must change together with its format string. The
// sums keep lines aligned: the head "Vehicle" has 20 for the 4 and 16 of year and make, and the
// upper insurance head has 27 for three fields of 9.
constexpr std::initializer_list<int32_t> kLeaderName = {1010, 30, 1005, 5, 1009, 6, 1012, 10},
                                         kLeaderAddress = {1010, 40, 1012, 10}, kLeaderMore = {1010, 40},
                                         kLeaderPhone = {1010, 4, 26, 1007, 40},
                                         kVehicleLine = {4, 16, 7, 25, 8, 9, 9, 9}, kVehicleModel = {4, 16, 7, 25},
                                         kVehiclePhone = {4, 16, 7, 3, 22}, kVehicleHeads = {20, 7, 25, 8, 9, 9, 9},
                                         kVehicleUpperHeads = {20, 7, 25, 8, 27};

// Taking the values by copy turns character arrays into pointers, as printf-style %s needs.
// Callers pass a CString as GetString(), and nothing here checks the values against the format.
CString Format(const char* format, auto... values) {
  CString text;
  text.Format(format, values...);
  return text;
}

const char* YesNoText(int flag) { return flag ? "Yes" : "No"; }

CString ShownDate(const char* date) { return CDate8().Display(date); }

// Trailing blank lines that break the page carry no section name over.
void EndSection(int blankLines) {
  ResetSubtitle();
  BlankLine(blankLines);
}

void BeginSection(const char* name, bool untilData = false) {
  // The name stays in the header after it is printed, until EndSection resets it or the next
  // section replaces it.
  CopyText(Header.Subtitle, name);
  Header.SubtitleBlanks = 1;
  Header.SubtitleUntilData = untilData;
  PrintSubtitle();
}

// Whole years from the birth date of the adult held in AdultData to the
// date; a birth date hidden from this user, or no date, shows as "____".
CString AgeAt(const CString& date) {
  const CString born = GetAdultDOB(nullptr, false);
  // The birth date comes from the record last read into AdultData, so callers read the adult
  // before asking for an age.
  if (!IsDateText(born) || !IsDateText(date)) return kNoAge;
  return Format("%d", CDate8().ComputeYears(born, date));
}

// The adult of a link into AdultData; an adult whose record cannot be read
// is left out rather than printed from another adult's data.
bool ReadLinkedAdult(int slot) { return slot >= 0 && slot < ADULT_SLOTS && AdultData.Read(slot); }

void PrintParagraph(const char* text, const char* label, int labelWidth, bool blankAfter) {
  char lines[kParagraphLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kParagraphLines][REPORT_LINE_CODES] = {};
  int count = 0;
  BuildParagraph(kParagraphLines, count, text, lines, codes, label, labelWidth, 0, false, 0);
  // The blank line depends on something having been printed, so a text that yields no lines leaves
  // no gap.
  if (count > 0 && BuildReportLines(lines, codes, count, true) > 0 && blankAfter) BlankLine(1);
}

void TourInformation(const CTourPermit& p) {
  BeginSection("Tour Information");
  CReportBlock block(kBlockLines);
  block.Add(Format("%s:\t%s\tChartered Org:\t%s", p.Level, p.UnitNumber, UnitInfo.CharterOrganization),
            {1017, 25, 1015, 30});
  block.Add(Format("Council/#:\t%s   %s\tDistrict:\t%s", UnitInfo.CouncilName, UnitInfo.CouncilNumber,
                   UnitInfo.District),
            {1017, 25, 1015, 30});
  // The empty text still needs a code, since a line's fields end at its first zero code.
  block.Add("", {kEmptyLine});
  block.Add(Format("Type of Trip:\t%s", p.TripType), {1017, 25});
  block.Add(Format("Purpose of Trip:\t%s", p.Purpose), {1017, 30});
  block.Add(Format("From (city, st):\t%s\tTo (city, st):\t%s", p.FromCity, p.ToCity), {1017, 25, 1015, 30});
  // The CStrings made by ShownDate last until the whole statement is done, so their pointers are
  // still good while the text is formatted.
  block.Add(Format("Total Mileage:\t%d\tFrom:\t%s\tTo:\t%s\tTotal Days:\t%d", p.TotalMiles,
                   ShownDate(p.DepartureDate).GetString(), ShownDate(p.ReturnDate).GetString(), p.Days()),
            {1017, 10, 1012, 10, 1008, 10, 1012, 10});
  block.Add("", {kEmptyLine});
  block.Add(Format("Accident Ins:\t%s\tCompany/Policy:\t%s", YesNoText(p.AccidentInsurance), p.InsurancePolicy),
            {1017, 10, 1015, 48});
  block.Print(true);
  // Printed apart from the block because remarks wrap to a number of lines that is not known
  // beforehand, up to kParagraphLines.
  PrintParagraph(p.Remarks, "Remarks", kRemarksLabel, true);
  EndSection(1);
}

void Itinerary(const CTourPermit& p) {
  // The first waypoint decides whether the section appears at all. After it, slots without a date
  // are skipped one by one, so gaps in the middle are allowed.
  if (!p.WaypointDate[0][0]) return;
  BeginSection("Itinerary", true);
  SetColumnHeads({{"Date", 10}, {"From", 30}, {"To", 30}, {"Miles", 20010}});
  PrintColHeader(false);
  for (int slot = 0; slot < TOUR_WAYPOINTS; ++slot) {
    if (!p.WaypointDate[slot][0]) continue;
    // A leg takes one line, or two when it has an overnight stop.
    CReportBlock block(2);
    block.Add(Format("%s\t%s\t%s\t%d", ShownDate(p.WaypointDate[slot]).GetString(), p.DeparturePoint[slot],
                     p.Destination[slot], p.Miles[slot]),
              {10, 30, 30, 20010});
    if (p.OvernightStop[slot][0])
      block.Add(Format("\tOvernight:\t%s\tReservations:\t%s", p.OvernightStop[slot], YesNoText(p.Reservations[slot])),
                {10, 1010, 20, 1014, 5});
    block.Print(true);
  }
  ResetColumns();
  EndSection(1);
}

void TourLeader(int slot, const CTourPermit& p) {
  if (!ReadLinkedAdult(slot)) return;
  const int position = AdultData.PositionCode[0];
  // A position of 0 or outside the table prints as an empty field instead of reading past the
  // list.
  const CString code = position > 0 && position < POSITION_SLOTS ? FieldText(UserList.AdultPositionCode[position])
                                                                  : CString();
  char address[5][60] = {};
  PackAddress(1, address, AdultData.HomeAddress, "", "");
  CReportBlock block(kBlockLines);
  block.Add(Format("Name:\t%s\tAge:\t%s\tPosition:\t%s\tExpiration:\t__/__/__",
                   BuildFullName(AdultData.Name, false, false).GetString(),
                   AgeAt(FieldText(p.DepartureDate)).GetString(), code.GetString()),
            kLeaderName);
  block.Add(Format("Address:\t%s\tYPT Trained:\t%s", address[0], YesNoText(AdultData.HasTraining("Y01", ""))), kLeaderAddress);
  block.Add(Format("\t%s", address[1]), kLeaderMore);
  // The first two address lines print even when empty; a third appears when there is text for it.
  if (address[2][0]) block.Add(Format("\t%s", address[2]), kLeaderMore);
  block.Add(Format("Phone:\t%s\tEmail:\t%s", BuildPhone(AdultData.Phone[0], false,
                                                         Preferences.HiddenFields.HidePhones).GetString(),
                   GetAdultEmail(0).GetString()),
            kLeaderPhone);
  block.Add("", {kEmptyLine});
  block.Print(true);
}

void PartyDetails(const CTourPermit& p) {
  BeginSection("Party Details");
  // A count of zero shows as a blank rule. Both branches give a CString, so the caller can use
  // GetString() on either.
  auto count = [&](int which) { return p.Party[which] ? Format("%d", p.Party[which]) : CString("_____"); };
  CReportBlock block(4);
  block.Add(Format("Cub Scouts:\t%s\tBoy Scouts:\t%s\tVarsity Scouts:\t%s", count(CUB_SCOUTS).GetString(),
                   count(BOY_SCOUTS).GetString(), count(VARSITY_SCOUTS).GetString()),
            {1015, 10, 1015, 10, 1015, 10});
  block.Add(Format("Venture (M):\t%s\tVenture (F):\t%s", count(VENTURERS_MALE).GetString(),
                   count(VENTURERS_FEMALE).GetString()),
            {1015, 10, 1015, 10});
  block.Add(Format("Adult (M):\t%s\tAdult (F):\t%s", count(ADULTS_MALE).GetString(), count(ADULTS_FEMALE).GetString()),
            {1015, 10, 1015, 10});
  block.Print(true);
  PrintParagraph(p.TransportText, "Party will travel by", kTravelLabel, false);
  EndSection(2);
}

// A row of a training table: label, name, age today and the dates.
void AddTrainedRow(CReportBlock& block, const char* label, int slot, const CString& a, const CString& b,
                   const CString& c, std::initializer_list<int32_t> codes) {
  block.Add(Format("%s\t%s\t%s\t%s\t%s\t%s", label, AdultIndex.GetName(slot, true).GetString(),
                   AgeAt(GetTodaysDate(false)).GetString(), a.GetString(), b.GetString(), c.GetString()),
            codes);
}

void SetUpperHeads(const char* upper, const char* main, std::initializer_list<int32_t> codes) {
  CopyText(Column.Upper.Text, upper);
  CopyText(Column.Main.Text, main);
  int field = 0;
  // Sets codes for the main heads and not for the upper ones; a caller whose upper heads divide
  // differently, such as Vehicles, sets those itself. Codes beyond the list keep what they held,
  // which is why each table ends with ResetColumns.
  for (int32_t code : codes) Column.Main.Codes[field++] = code;
}

void TrainingDetails(const CTourPermit& p) {
  BeginSection("Activity/Training Details");
  // Without one of these four activities the section is its name alone: the CPR, weather, youth
  // protection and range parts are left out as well.
  if (!p.Swimming && !p.Climbing && !p.OrientationFlights && !p.Wilderness) {
    EndSection(2);
    return;
  }
  CReportBlock involves(2);
  involves.Add(Format("Tour Involves:\t%s  %s  %s  %s", p.Swimming ? "Swimming/Boating" : "",
                      p.Climbing ? "Climbing/Rappelling" : "", p.OrientationFlights ? "Orientation Flights" : "",
                      p.Wilderness ? "Wilderness/Backcountry" : ""),
               {1015, 75});
  involves.Add("", {kEmptyLine});
  involves.Print(false);
  const std::initializer_list<int32_t> tableCodes = {1013, 29, 20005, 20014, 20014, 20015};
  if (p.Swimming || p.Climbing) {
    SetUpperHeads("\t\t\tSafe Swim\tSafety Afloat\tClimb on Safely", "\t\tAge\tDate Taken\tDate Taken\tDate Taken",
                  {13, 29, 20005, 20014, 20014, 20015});
    // Has to be set before the heads are printed on the next line, and ResetColumns follows once
    // the table is done.
    Column.UntilData = true;
    PrintColHeader(false);
    CReportBlock rows(2);
    for (int row = 0; row < 2; ++row) {
      if (!ReadLinkedAdult(p.TrainedAdult[row])) continue;
      AddTrainedRow(rows, row == 0 ? "Trained:" : "", p.TrainedAdult[row], ShownDate(p.TrainingDate[row][0]),
                    ShownDate(p.TrainingDate[row][1]), ShownDate(p.TrainingDate[row][2]), tableCodes);
    }
    if (rows.Count() > 0) rows.Print(false);
    ResetColumns();
    BlankLine(1);
  }
  // These heads print even when no adult is linked, leaving a table without a row.
  SetUpperHeads("", "\t\tAge\tCPR Agency\tDate Taken", {13, 29, 20005, 20014, 20014, 20015});
  PrintColHeader(false);
  if (ReadLinkedAdult(p.CPRAdult)) {
    CReportBlock row(1);
    // The agency takes the field that holds the first date in the other tables, and the last field
    // stays empty. Without an agency a rule of underscores takes its place.
    AddTrainedRow(row, "CPR Trained:", p.CPRAdult, p.CPRAgency[0] ? FieldText(p.CPRAgency) : "____________________",
                  ShownDate(p.CPRDate), "", tableCodes);
    row.Print(false);
  }
  ResetColumns();
  SetUpperHeads("\t\t\tBALOO\tWeather Hazards\tYouth Protection", "\t\tAge\tDate Taken\tDate Taken\tDate Taken",
                {13, 29, 20005, 20014, 20014, 20015});
  PrintColHeader(false);
  // Three links, one per course, are merged into one row per adult. With adults 5, 7 and 5, the
  // first row shows adult 5 with the first and third dates, the second shows adult 7 with the
  // second date, and the third link is passed over as a repeat.
  const int chosen[3] = {p.BalooAdult, p.WeatherAdult, p.YouthProtectionAdult};
  const CString dates[3] = {ShownDate(p.BalooDate), ShownDate(p.WeatherDate), ShownDate(p.YouthProtectionDate)};
  CReportBlock rows(3);
  for (int k = 0; k < 3; ++k) {
    const int slot = chosen[k];
    // Compares with the earlier links only, so an adult gets a row at the first course he is
    // linked to. The tests on k keep a link from being compared with itself.
    if (slot < 0 || (k > 0 && slot == chosen[0]) || (k > 1 && slot == chosen[1])) continue;
    if (!ReadLinkedAdult(slot)) continue;
    CString shown[3];
    for (int j = 0; j < 3; ++j)
      if (chosen[j] == slot) shown[j] = dates[j];
    AddTrainedRow(rows, slot == p.BalooAdult ? "Trained:" : "", slot, shown[0], shown[1], shown[2], tableCodes);
  }
  // All three links may be empty or unreadable, so the block can have no rows to print.
  if (rows.Count() > 0) rows.Print(false);
  ResetColumns();
  BlankLine(1);
  // The weapon types depend on the instructor: without a name neither line is printed.
  if (p.NRAInstructor[0]) {
    CReportBlock nra(2);
    nra.Add(Format("NRA/Range:\t%s", p.NRAInstructor), {1013, 29});
    nra.Add(Format("Weapon Types:\t%s", p.WeaponTypes), {1013, 77});
    nra.Print(false);
  }
  EndSection(2);
}

void Vehicles(const CTourPermit& p) {
  BeginSection("Vehicles");
  SetUpperHeads("\t\t\tEnough\tInsurance (x1000)", "Vehicle\t# Pass\tDriver\tS/Belts\tPerson\tAccident\tProperty",
                kVehicleHeads);
  int field = 0;
  // The upper line has five fields against seven below, as "Insurance (x1000)" spans the person,
  // accident and property columns, so it gets its own codes.
  for (int32_t code : kVehicleUpperHeads) Column.Upper.Codes[field++] = code;
  PrintColHeader(false);
  for (int entry = 0; entry < TOUR_DRIVERS; ++entry) {
    // An entry counts as used when the driver has a last name, so empty entries between drivers
    // are skipped.
    if (!p.DriverLast[entry][0]) continue;
    const VEHICLE& v = p.DriverVehicle[entry];
    CReportBlock block(3);
    // Belts equal to the passengers are enough: 5 belts for 5 passengers print "Yes", 4 belts
    // print "No".
    block.Add(Format("%s\t%s\t%d\t%s %s\t%s\t%s\t%s\t%s", v.Year, v.Make, p.Passengers[entry], p.DriverFirst[entry],
                     p.DriverLast[entry], v.SeatBelts >= p.Passengers[entry] ? "Yes" : "No", v.PerPerson,
                     v.PerAccident, v.Property),
              kVehicleLine);
    block.Add(Format("\t%s\t\tDL# %s", v.Model, p.DriverLicense[entry]), kVehicleModel);
    // Whether this line appears rests on the permit's own choice and on a number being entered.
    // The call passes 0 where the leaders' phones pass the HidePhones preference.
    if (p.IncludeCellPhone && p.DriverPhone[entry].Number[0])
      block.Add(Format("\t\t\t%s", BuildPhone(p.DriverPhone[entry], false, 0).GetString()), kVehiclePhone);
    block.Print(true);
  }
  ResetColumns();
}

}  // namespace

bool BuildTourPermitReport() {
  if (!BeginReport(true, 0, 0)) return false;
  const CTourPermit& p = TourPermit;
  CopyText(Header.Title, Format("%s Tour Permit Assistance Report", p.PermitType == 0 ? "Local" : "National"));
  Header.TitleBlanks = 0;
  // This note serves as the subtitle while the first page starts; the first BeginSection then
  // replaces it with a section name.
  CopyText(Header.Subtitle, "(must be attached to BSA Tour Permit)");
  Header.SubtitleBlanks = 2;
  Header.Date[0] = 0;
  StartPage(0, true);
  TourInformation(p);
  Itinerary(p);
  BeginSection("Tour Leaders");
  // Each leader's block ends in an empty line of its own, and PartyDetails puts its name in place
  // of this section's.
  TourLeader(p.TourLeader, p);
  TourLeader(p.AssistantLeader, p);
  PartyDetails(p);
  TrainingDetails(p);
  Vehicles(p);
  return FinishReport();
}

bool BuildYouthProtectionReport() {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Youth Protection Training Dates");
  SetColumnHeads({{"Name", 30}, {"Phone", 20}, {"Email", 30}, {"YPT Date", 10}});
  StartPage(0, true);
  const CString today = GetTodaysDate(false);
  for (int position = 1; position <= AdultIndex.Listed(); ++position) {
    // Positions in the index count from 1 up to and including Listed().
    const int slot = AdultIndex.Order[position];
    // LatestAdultTraining, the phone and the email below work on the adult just read. A failed
    // read ends the list, and the report is finished with the lines so far.
    if (!AdultData.Read(slot)) break;
    const CString date = LatestAdultTraining("Y01");
    // Whole years are compared, so a course 11 months ago gives 0 and no mark, and from one full
    // year on the name gets "#". An empty date stops the test before the years are computed and
    // gets "*" instead, so a name carries at most one mark.
    const bool old = !date.IsEmpty() && CDate8().ComputeYears(date, today) >= 1;
    CReportBlock line(1);
    // The phone column has two codes, 3 and 17, which together make the 20 of its head.
    line.Add(Format("%s%s%s\t%s\t%s\t%s", old ? "#" : "", date.IsEmpty() ? "*" : "",
                    AdultIndex.GetName(slot, false).GetString(),
                    BuildPhone(AdultData.Phone[0], false, Preferences.HiddenFields.HidePhones).GetString(),
                    GetAdultEmail(0).GetString(), ShownDate(date).GetString()),
             {30, 3, 17, 30, 10});
    line.Print(false);
  }
  CopyText(Report.Legend, "( *Adult has not taken YPT; # YPT date over 12 months old )");
  return FinishReport();
}
