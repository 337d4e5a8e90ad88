/*
 * Lays out one section for each scout: identity, addresses, personal and unit data, health,
 * family, vehicles and the alternate relative. BuildScoutPersonalDataReport opens the report, then
 * loads a scout and his family for each slot and hands the slot to PrintScout, which runs the
 * printing functions in page order. Those functions read the shared ScoutData and ParentData
 * records, so both must hold the same scout's data until his section is done. Lines are gathered
 * in one CReportBlock, printed, and the block is used again for the next part. The dialog only
 * supplies the chosen slots.
 */
#include "program/reports/members/rep_scout_personal_data_dlg.h"

#include <initializer_list>

#include "library/foundation/code_tables.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/record_fields.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/general/personal_data_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451;
constexpr int kBlockLines = 100;
// Data lines the alternate relative's block needs on its page.
constexpr int kRelativeLines = 21;

// Takes the array by reference so that N is the declared size of the record field, which FieldText
// receives as its bound. A plain char pointer does not compile here, so the size cannot be lost by
// accident.
template <size_t N>
CString Field(const char (&text)[N]) {
  return FieldText(text, N);
}

int HidePhones() { return Preferences.HiddenFields.HidePhones; }

// Codes 0 to 11 index the label table. Any other code, such as 12, gives empty text, and the
// caller's "%s:" then prints as a bare colon.
CString Relation(int code) { return code >= 0 && code < 12 ? Field(RelationLabel[code]) : CString(); }

// The lines are printed before BlankLine because BlankLine does not go through the block; called
// the other way round, the gap would come above the name. The other printing functions keep the
// same order.
void PrintIdentity(CReportBlock& block) {
  AddPersonNameLines(block, {GetScoutFirstName(-1, true), GetScoutLastName(-1), GetScoutFirstName(-1, false),
                             &ScoutData.Name, Field(ScoutData.BSAID), ScoutData.Sex});
  block.Print(false);
  BlankLine(2);
}

void PrintPersonal(CReportBlock& block) {
  const SCOUT_DATA& s = ScoutData;
  // Zeroed so that a row PackPhone leaves unfilled still reads as an empty string when it is
  // formatted below.
  char phones[6][60] = {};
  PackPhone(1, phones, s.Phone, 2, HidePhones(), true, "", "");
  // Supplies two tab-separated fields, label and number, in either case. A family with no stored
  // home phone gets a ruled blank instead of the number.
  const CString home = ParentData.HomePhone.Number[0] ? PhoneFields(ParentData.HomePhone, true, HidePhones())
                                                      : CString("Home Phone:\t(___) ________");
  // The number list has one entry for each tab-separated field: home gives two, DOB two and SSN
  // two, so there are six. Adding or dropping a tab in the text means changing the list as well.
  block.Add(PersonalText("%s\tDOB:\t%s\t%s\t%s", home.GetString(),
                         PersonalDate(GetScoutDOB(nullptr, false), true).GetString(), s.SSN[0] ? "SSN:" : "",
                         GetScoutSSN(nullptr, false).GetString()),
            {1015, 32, 1008, 10, 1008, 12});
  // The first phone shares this row with the licence, so the row must go out either way. Without a
  // licence number the four licence fields, labels included, are left empty.
  if (s.LicenseNumber[0])
    block.Add(PersonalText("%s\tDrivers Lic:\t%s\tST:\t%s", phones[0], GetScoutDriversLicense(nullptr, false).GetString(),
                           Field(s.LicenseState).GetString()),
              {1015, 32, 1013, 20, 1004, 3});
  else
    block.Add(PersonalText("%s\t\t\t\t", phones[0]), {1015, 32, 1013, 20, 1004, 3});
  block.Add(PersonalText("%s\tGrade:\t%s\tSchool:\t%s", phones[1], Field(s.Grade).GetString(),
                         Field(s.School).GetString()),
            {1015, 32, 1006, 4, 1007, 26});
  // The newline on the last e-mail line leaves an empty line.
  const bool second = s.Email2[0] != 0;
  block.Add(PersonalText("Email:\t%s\t\t\tChurch:\t%s%s", GetScoutEmail(0).GetString(), Field(s.Church).GetString(),
                         second ? "" : "\n"),
            {1015, 32, 1006, 4, 1007, 26});
  if (second) block.Add(PersonalText("\t%s\n", GetScoutEmail(1).GetString()), {1015, 32});
  block.Add(PersonalText("Joined Unit:\t%s\tBoys' Life:\t%s", PersonalDate(s.JoinedDate, 9, true).GetString(),
                         YesNoText(s.BoysLife)),
            {1020, 10, 1011, 10});
  if (s.Sex == 0) {
    // Badge codes 0 to 5 index CubBadges; any other code leaves the badge empty while its label
    // still prints.
    const CString badge = s.CubBadge >= 0 && s.CubBadge < 6 ? Field(CubBadges[s.CubBadge]) : CString();
    block.Add(PersonalText("Cub From:\t%s\tCub To:\t%s\tHighest Cub Badge:\t%s",
                           PersonalDate(s.CubFrom, 9, true).GetString(), PersonalDate(s.CubTo, 9, true).GetString(),
                           badge.GetString()),
              {1020, 10, 1011, 10, 1019, 15});
  }
  block.Print(false);
  BlankLine(1);
}

// The patrol is looked up by slot while the rest comes from ScoutData, so slot must be the scout
// whose record is loaded.
void PrintUnitData(CReportBlock& block, int slot) {
  const SCOUT_DATA& s = ScoutData;
  const int swim = s.SwimmingLevel;
  // Only levels 0, 1 and 2 have a name. With any other value the level is empty, but the row and
  // its date still print.
  const CString level = swim >= 0 && swim < 3 ? Field(AdvancementDefinitions().SwimmingLevel[swim]) : CString();
  block.Add(PersonalText("Patrol:\t%s\tSwimming Level:\t%s\tDate:\t%s", ScoutPatrolName(slot).GetString(),
                         level.GetString(), PersonalDate(s.SwimmingDate, 9, false).GetString()),
            {1024, 23, 1015, 12, 1005, 10});
  block.Add(PersonalText("Leadership Position:\t%s\tPosition Date:\t%s", Field(s.PositionTitle[0]).GetString(),
                         PersonalDate(s.PositionDate[0], 9, false).GetString()),
            {1024, 23, 1015, 10});
  // The second position goes under the first by leaving both label fields empty. The stored title
  // decides: a second date without a title prints nothing.
  if (s.PositionTitle[1][0])
    block.Add(PersonalText("\t%s\t\t%s", Field(s.PositionTitle[1]).GetString(),
                           PersonalDate(s.PositionDate[1], 9, false).GetString()),
              {1024, 23, 1015, 10});
  block.Print(false);
  BlankLine(1);
}

// The braces fill the block's argument by position, so their order has to follow the member order
// of that type. Contacts, phones and physicals go in as pointers or array fields of the loaded
// record. Other medical text is fetched through its getter only when the field holds something.
void PrintHealth(CReportBlock& block) {
  const SCOUT_DATA& s = ScoutData;
  PrintHealthBlock(block, {s.HealthForm, {s.EmergencyContact[0], s.EmergencyContact[1]},
                           {&s.EmergencyPhone[0], &s.EmergencyPhone[1]}, s.Doctor, &s.DoctorPhone,
                           s.InsuranceCompany, &s.InsurancePhone, {s.Physical[0], s.Physical[1], s.Physical[2]},
                           s.TetanusDate, s.PolicyNumber, s.PolicyGroup, s.Medications, s.Allergies,
                           s.OtherMedical[0] ? GetScoutOtherMedical(nullptr, false) : CString()});
}

// "First I. Last Jr." when both names are stored, else empty.
CString ParentName(int person, const CString& first, const CString& last) {
  const FULL_NAME& name = ParentData.Parent[person].Name;
  // The test looks at the stored names, not at the texts passed in. A parent with only a last name
  // therefore prints no name, though the relation label stays on the line.
  if (!name.First[0] || !name.Last[0]) return CString();
  return PersonalText("%s %s %s %s", first.GetString(), Field(name.Initial).GetString(), last.GetString(),
                      Field(name.Suffix).GetString());
}

// "(Bob)" when the stored nickname is not the first name, ignoring case.
CString NicknameMark(const FULL_NAME& name, const CString& nickname) {
  // Robert with the nickname Bob goes on to give "(Bob)", while Bob with BOB gives nothing. Two
  // empty fields also compare equal, so a parent who is not recorded adds no nickname row.
  if (Field(name.First).CompareNoCase(Field(name.Nickname)) == 0) return CString();
  // The getters call a relative without a nickname by the first name; the
  // mark shows the nickname field itself.
  return name.Nickname[0] ? "(" + nickname + ")" : CString("()");
}

// Sets both parents side by side, the first on the left half of each row and the second on the
// right. Three batches are printed: names, then phones and e-mail, then licence and work details.
// A row that is conditional appears when either parent has the value, and it then carries the
// labels for both.
void PrintParents(CReportBlock& block) {
  const FAMILY_PERSON& p1 = ParentData.Parent[0];
  const FAMILY_PERSON& p2 = ParentData.Parent[1];
  const std::initializer_list<int32_t> wide = {1013, 32, 1013, 32};
  block.Add(PersonalText("%s:\t%s\t%s:\t%s", Relation(ScoutData.Relation[0]).GetString(),
                         ParentName(0, GetParent1FirstName(), GetParent1LastName()).GetString(),
                         Relation(ScoutData.Relation[1]).GetString(),
                         ParentName(1, GetParent2FirstName(), GetParent2LastName()).GetString()),
            wide);
  const CString nick1 = NicknameMark(p1.Name, GetParent1FirstName(false));
  const CString nick2 = NicknameMark(p2.Name, GetParent2FirstName(false));
  if (!nick1.IsEmpty() || !nick2.IsEmpty())
    block.Add(PersonalText("\t%s\t\t%s", nick1.GetString(), nick2.GetString()), wide);
  // Print returns a count, and the gap is added only when it is above zero. That matters most for
  // the phone and e-mail batch below, which can be empty and then leaves no gap.
  if (block.Print(false) > 0) BlankLine(1);

  char phones1[6][60] = {}, phones2[6][60] = {};
  const int count1 = PackPhone(1, phones1, p1.Phone, 3, HidePhones(), true, "", "");
  const int count2 = PackPhone(1, phones2, p2.Phone, 3, HidePhones(), true, "", "");
  // Runs as long as either parent still has a number: counts of 3 and 1 give three rows, the last
  // two with nothing on the right. The limit of 3 matches the count passed to both PackPhone
  // calls.
  for (int i = 0; i < 3 && (count1 > i || count2 > i); ++i)
    block.Add(PersonalText("%s\t%s", phones1[i], phones2[i]), wide);
  if (p1.Email1[0] || p2.Email1[0])
    block.Add(PersonalText("Email:\t%s\tEmail:\t%s", GetParent1Email(0).GetString(), GetParent2Email(0).GetString()),
              wide);
  if (p1.Email2[0] || p2.Email2[0])
    block.Add(PersonalText("\t%s\t\t%s", GetParent1Email(1).GetString(), GetParent2Email(1).GetString()), wide);
  if (block.Print(false) > 0) BlankLine(2);

  if (p1.SSN[0] || p2.SSN[0])
    block.Add(PersonalText("SSN:\t%s\tSSN:\t%s", GetParent1SSN(nullptr, false).GetString(),
                           GetParent2SSN(nullptr, false).GetString()),
              wide);
  // This row and the work rows below go out even when both parents lack the values, so the form
  // keeps its labels. Each half needs four fields here, hence eight numbers in the list.
  block.Add(PersonalText("Drivers Lic:\t%s\tST:\t%s\tDrivers Lic:\t%s\tST:\t%s",
                         GetParent1DriversLicense(nullptr, false).GetString(), Field(p1.LicenseState).GetString(),
                         GetParent2DriversLicense(nullptr, false).GetString(), Field(p2.LicenseState).GetString()),
            {1013, 19, 1004, 9, 1013, 19, 1004, 9});
  block.Add(PersonalText("Employer:\t%s\tEmployer:\t%s", Field(p1.Employer).GetString(), Field(p2.Employer).GetString()),
            wide);
  block.Add(PersonalText("Occupation:\t%s\tOccupation:\t%s", Field(p1.Occupation).GetString(),
                         Field(p2.Occupation).GetString()),
            wide);
  block.Add(PersonalText("Occ Type:\t%s\tOcc Type:\t%s", OccupationCode(p1.OccupationType).GetString(),
                         OccupationCode(p2.OccupationType).GetString()),
            wide);
  block.Print(false);
  BlankLine(2);
}

void PrintRelativeAddresses(CReportBlock& block) {
  char home[6][60] = {}, mail[6][60] = {};
  const int homeCount = PackAddress(1, home, ParentData.AlternateAddress, "", "");
  const int mailCount = PackAddress(1, mail, ParentData.AlternateMailAddress, "", "");
  block.Add(PersonalText("Address:\t%s\tMailing:\t%s", home[0], mail[0]), {1013, 32, 1010, 35});
  // Row 0 has gone out with its labels even if both addresses are empty. Rows 1 and 2 follow only
  // when one of the addresses reaches them: counts of 2 and 3 print both.
  for (int i = 1; i < 3; ++i)
    if (homeCount > i || mailCount > i) block.Add(PersonalText("\t%s\t\t%s", home[i], mail[i]), {13, 32, 10, 35});
  block.Print(false);
  BlankLine(2);
}

// Pairs the three phones with the licence, employer and occupation rows. Those rows are added
// whether or not a phone exists, because the right half has its own data to show.
void PrintRelativeContact(CReportBlock& block) {
  const FAMILY_PERSON& r = ParentData.Alternate;
  char phones[6][60] = {};
  PackPhone(1, phones, r.Phone, 3, HidePhones(), true, "", "");
  const std::initializer_list<int32_t> pair = {1013, 32, 1013, 30};
  block.Add(PersonalText("%s\t%s\t%s", BuildPhone(ParentData.AlternateHomePhone, true, HidePhones()).GetString(),
                         r.SSN[0] ? "SSN:" : "", GetAltRelativeSSN(nullptr, false).GetString()),
            {1013, 32, 1005, 12});
  block.Add(PersonalText("%s\tDrivers Lic:\t%s\tST:\t%s", phones[0],
                         GetAltRelativeDriversLicense(nullptr, false).GetString(), Field(r.LicenseState).GetString()),
            {1013, 32, 1013, 20, 1004, 3});
  block.Add(PersonalText("%s\tEmployer:\t%s", phones[1], Field(r.Employer).GetString()), pair);
  block.Add(PersonalText("%s\tOccupation:\t%s", phones[2], Field(r.Occupation).GetString()), pair);
  block.Add(PersonalText("Email:\t%s\tOcc Type:\t%s", GetAltRelativeEmail(0).GetString(),
                         OccupationCode(r.OccupationType).GetString()),
            pair);
  if (r.Email2[0]) block.Add(PersonalText("\t%s", GetAltRelativeEmail(1).GetString()), pair);
  block.Print(false);
  BlankLine(2);
}

void PrintAlternateRelative(CReportBlock& block) {
  const FAMILY_PERSON& r = ParentData.Alternate;
  // Both names must be stored; otherwise the whole part, with addresses, vehicle and remarks, is
  // left out.
  if (!r.Name.Last[0] || !r.Name.First[0]) return;
  // Starts a new page when fewer than 21 lines are left: 20 forces the break, 21 does not. The
  // check comes before the first line is added, so the break falls between parts.
  if (LinesOnPage(0, -1, 0) < kRelativeLines) {
    EndPage();
    StartPage(0, true);
  }
  const CString nickname = NicknameMark(r.Name, GetAltRelativeFirstName(false));
  block.Add(PersonalText("%s:\t%s %s %s %s%s%s\n", Relation(ScoutData.Relation[2]).GetString(),
                         GetAltRelativeFirstName().GetString(), Field(r.Name.Initial).GetString(),
                         GetAltRelativeLastName().GetString(), Field(r.Name.Suffix).GetString(),
                         nickname.IsEmpty() ? "" : " ", nickname.GetString()),
            {1013, 35});
  block.Add(PersonalText("Spouse:\t%s", GetAltRelativeSpouseName().GetString()), {1013, 15});
  block.Print(false);
  BlankLine(2);
  PrintRelativeAddresses(block);
  PrintRelativeContact(block);
  PrintVehicleHeader(true);
  // The earlier lines were printed by PrintRelativeContact, so the block holds only the vehicle
  // here. Fill hands the block's own text, code and count storage to BuildVehicle, which writes
  // the lines directly.
  block.Fill([](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    BuildVehicle(lines, codes, count, &ParentData.AlternateVehicle);
  });
  block.Print(false);
  BlankLine(2);
  // Remarks are a hidden kind wherever they are kept.
  block.Add(PersonalText("Remarks:\t%s", GetAltRelativeRemarks().GetString()), {1009, 80});
  block.Print(false);
}

// Expects the scout and family records of this slot to be loaded and a page to be open. Recipients
// and the continuation name are set before anything is printed, so that a page break inside the
// section already carries this scout and not the one before.
void PrintScout(int slot) {
  SetScoutPageRecipients(slot);
  CopyText(Header.Continued, ScoutIndex.GetName(slot, true));
  // One block serves the whole section. A function that returned without printing its lines would
  // have them come out at the head of the next part.
  CReportBlock block(kBlockLines);
  PrintIdentity(block);
  PrintAddressPair(block, ParentData.HomeAddress, ParentData.MailAddress);
  PrintPersonal(block);
  PrintUnitData(block, slot);
  PrintHealth(block);
  PrintSpecialNeedsBlock(block, ScoutData.SpecialNeeds, GetScoutSpecialNeeds(nullptr, false));
  const SCOUT_DATA& s = ScoutData;
  PrintPriorServiceBlock(block, {SCOUT_PRIOR_SERVICE, s.PriorFrom, s.PriorTo, s.PriorLevel, s.PriorUnit,
                                 s.PriorCouncil});
  PrintUserFieldsBlock(block, &UnitInfo.ScoutFieldLabels, &ScoutData.Other);
  PrintRemarksBlock(block, ScoutData.Remarks[0] ? GetScoutRemarks(nullptr, false) : CString());
  PrintParents(block);
  PrintVehicleLines(block, true, ParentData.Vehicle, 2);
  PrintAlternateRelative(block);
  // Ends the section with a page feed, so the next scout does not share a page with this one.
  FormFeed(1, false, false);
}

}  // namespace

bool BuildScoutPersonalDataReport(const std::vector<int>& slots) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("SPD");
  // Title and spacing are set before StartPage, which opens the first page with them.
  CopyText(Header.Title, UnitTitle("Scout Personal Data"));
  Header.TitleBlanks = 2;
  StartPage(0, true);
  for (int slot : slots) {
    // A failed read ends the run instead of skipping the scout. With slots 4, 9 and 2 and slot 9
    // unreadable, only slot 4 is printed, and FinishReport still closes the report.
    if (!ReadScoutAndFamily(slot)) break;
    PrintScout(slot);
  }
  return FinishReport();
}

CRepScoutPersonalData::CRepScoutPersonalData(CWnd* parent) : CReportDialog(IDD, parent, "12.11a") {}

BOOL CRepScoutPersonalData::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  ListStoredNames();
  SetupMemberList(IDC_LIST, IDC_SELECT_ALL, "Scouts", nullptr);
  return TRUE;
}

// Passes the chosen slots on unchanged, so the sections come out in the order ChosenMembers
// returns.
bool CRepScoutPersonalData::BuildReport() { return BuildScoutPersonalDataReport(ChosenMembers()); }
