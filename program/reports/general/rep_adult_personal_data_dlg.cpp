/*
 * Prints one section per adult from the shared AdultData record. BuildAdultPersonalData reads each
 * slot into that record, and PrintAdult then calls the section printers in page order, several of
 * them sharing one CReportBlock. The printers take no record argument, so a slot must be read
 * before they run. Plain text passes through Field and dates through ShownDate, while values such
 * as the birth date and SSN come from the GetAdult functions. The dialog only collects the chosen
 * members and hands their slots over.
 */
#include "program/reports/general/rep_adult_personal_data_dlg.h"

#include <cstring>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/record_fields.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/general/adult_courses.h"
#include "program/reports/general/personal_data_blocks.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_ADULTS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451;
constexpr int kAdultLeadersItem = 1;
constexpr int kBlockLines = 100;
// Serves both as the highest rank index accepted and as the test for showing the Eagle date.
constexpr int kEagleRank = 7;
constexpr int kNameBytes = 50, kDateBytes = 20;
constexpr int kPriorService = 8;

// Takes the array by reference so that its declared size travels with it to FieldText; a bare char
// pointer does not compile here.
template <size_t N>
CString Field(const char (&text)[N]) {
  return FieldText(text, N);
}

CString ShownDate(const CString& date, bool placeholder) { return PersonalDate(date, placeholder); }
// A char array picks this overload because the CString one would need a conversion, so the field's
// size reaches PersonalDate.
template <size_t N>
CString ShownDate(const char (&date)[N], bool placeholder) {
  return PersonalDate(date, N, placeholder);
}

const char* YesNo(int32_t value) { return YesNoText(value); }

// Callers pass GetString() pointers to match the %s places. The temporary strings behind them live
// until the whole calling expression ends, so the pointers stay valid while the text is built.
template <typename... T>
CString Format(const char* format, T... values) {
  return PersonalText(format, values...);
}

void PrintIdentity(CReportBlock& block) {
  AddPersonNameLines(block, {GetAdultFirstName(-1, true), GetAdultLastName(-1), GetAdultFirstName(-1, false),
                             &AdultData.Name, Field(AdultData.BSAID), AdultData.Sex});
  block.Add(Format("Spouse:\t%s", GetAdultSpouseName().GetString()), {1010, 20});
  block.Print(false);
  BlankLine(2);
}

void PrintPersonal(CReportBlock& block) {
  // Zeroed because rows 0 to 3 are printed without looking at the result of PackPhone; a row it
  // leaves untouched then prints as empty text.
  char phones[6][60] = {};
  PackPhone(1, phones, AdultData.Phone, 4, Preferences.HiddenFields.HidePhones, true, "", "");
  // The "SSN:" label depends on the stored field, while the number beside it comes from
  // GetAdultSSN, so the label can't be used to tell what the getter returned.
  block.Add(Format("%s\tDOB:\t%s\t%s\t%s", phones[0], ShownDate(GetAdultDOB(nullptr, false), true).GetString(),
                   AdultData.SSN[0] ? "SSN:" : "", GetAdultSSN(nullptr, false).GetString()),
            {1015, 32, 1013, 12, 1005, 12});
  block.Add(Format("%s\tDrivers Lic:\t%s\tST:\t%s", phones[1], GetAdultDriversLicense(nullptr, false).GetString(),
                   Field(AdultData.LicenseState).GetString()),
            {1015, 32, 1013, 20, 1004, 3});
  block.Add(Format("%s\tEmployer:\t%s", phones[2], Field(AdultData.Employer).GetString()), {1015, 32, 1013, 30});
  block.Add(Format("%s\tOccupation:\t%s", phones[3], Field(AdultData.Occupation).GetString()), {1015, 32, 1013, 30});
  block.Add(Format("Email:\t%s\tOcc Type:\t%s", GetAdultEmail(0).GetString(),
                   OccupationCode(AdultData.OccupationType).GetString()),
            {1015, 32, 1013, 30});
  block.Add(Format("\t%s\tChurch:\t%s\n", GetAdultEmail(1).GetString(), Field(AdultData.Church).GetString()),
            {1015, 32, 1013, 30});
  const int rank = AdultData.HighestRank;
  const bool eagle = rank == kEagleRank;
  // The range test guards the RankName index. Rank 7 gives its name and the Eagle date, rank 4 its
  // name only, and 0, a negative value or 8 leaves the name empty.
  const CString rankName =
      rank > 0 && rank <= kEagleRank ? Field(AdvancementDefinitions().RankName[rank]) : CString();
  block.Add(Format("Boys' Life:\t%s\tHighest Scout Rank:\t%s\t%s\t%s", YesNo(AdultData.BoysLife),
                   rankName.GetString(), eagle ? "Eagle Date:" : "",
                   eagle ? ShownDate(AdultData.EagleDate, true).GetString() : ""),
            {1015, 22, 1019, 12, 1011, 10});
  block.Add(Format("Joined Unit:\t%s\tBecame Leader:\t%s\n", ShownDate(AdultData.JoinedDate, true).GetString(),
                   ShownDate(AdultData.LeaderDate, true).GetString()),
            {1015, 22, 1019, 10});
  const int swim = AdultData.SwimmingLevel;
  // Unlike the rank, 0 is a valid index here: 0 to 2 pick a level name, while -1 or 3 leaves the
  // level empty. The date is printed in either case.
  const CString level = swim >= 0 && swim < 3 ? Field(AdvancementDefinitions().SwimmingLevel[swim]) : CString();
  block.Add(Format("Swimming Level:\t%s\tDate:\t%s\n", level.GetString(),
                   ShownDate(AdultData.SwimmingDate, false).GetString()),
            {1015, 12, 1005, 10});
  block.Print(false);
  BlankLine(1);
}

void PrintPositions(CReportBlock& block) {
  // The first position is printed even when it is empty, because its line carries the labels.
  block.Add(Format("Leadership Position:\t%s\tPosition Date:\t%s", Field(AdultData.PositionTitle[0]).GetString(),
                   ShownDate(AdultData.PositionDate[0], false).GetString()),
            {1024, 23, 1015, 10});
  // Further positions leave the two label fields empty so that titles and dates stay under those
  // of the first. Gaps are skipped: with titles in entries 0 and 3 only, two lines are printed.
  for (int i = 1; i < ADULT_POSITIONS; ++i)
    if (AdultData.PositionTitle[i][0])
      block.Add(Format("\t%s\t\t%s", Field(AdultData.PositionTitle[i]).GetString(),
                       ShownDate(AdultData.PositionDate[i], false).GetString()),
                {1024, 23, 1015, 10});
  block.Print(false);
  BlankLine(1);
}

void PrintHistory() {
  CListEntries names(kNameBytes), dates(kDateBytes);
  for (int i = 0; i < ADULT_HISTORY; ++i) {
    // The name decides for both lists. Skipping here, before either Add, keeps entry k of the
    // names beside entry k of the dates.
    if (!AdultData.HistoryName[i][0]) continue;
    names.Add(Field(AdultData.HistoryName[i]));
    dates.Add(ShownDate(AdultData.HistoryFrom[i], false) + " - " + ShownDate(AdultData.HistoryTo[i], false));
  }
  PrintLists("Leadership History", 2, true, {{&names, "", 0}, {&dates, "", 0}});
}

void PrintHealth(CReportBlock& block) {
  const ADULT_DATA& a = AdultData;
  // The braces fill the block's argument by position, so their order must follow its declaration.
  // Other medical notes are fetched only when the record holds some; otherwise an empty string
  // goes in.
  PrintHealthBlock(block, {a.HealthForm, {a.EmergencyContact1, a.EmergencyContact2},
                           {&a.EmergencyPhone1, &a.EmergencyPhone2}, a.Doctor, &a.DoctorPhone, a.Insurance,
                           &a.InsurancePhone, {a.Class1Physical, a.Class2Physical, a.Class3Physical}, a.TetanusShot,
                           a.PolicyNumber, a.PolicyGroup, a.Medications, a.Allergies,
                           a.OtherMedical[0] ? GetAdultOtherMedical(nullptr, false) : CString()});
}

// Left out entirely when the first period has no start.
void PrintPriorService(CReportBlock& block) {
  const ADULT_DATA& a = AdultData;
  if (!PrintPriorServiceBlock(block, {kPriorService, a.PriorFrom, a.PriorTo, a.PriorLevel, a.PriorUnit, a.PriorCouncil}))
    BlankLine(1);
}

void PrintAwards() {
  CListEntries names(kNameBytes), dates(kDateBytes);
  for (int i = 0; i < ADULT_AWARDS; ++i) {
    // As in the leadership history, an entry without a name is left out of both lists, even if it
    // has a date, so the two columns stay in step.
    if (!AdultData.AwardName[i][0]) continue;
    names.Add(Field(AdultData.AwardName[i]));
    dates.Add(ShownDate(AdultData.AwardDate[i], false));
  }
  if (PrintLists("Special Awards", 2, false, {{&names, "Award", 35}, {&dates, "Date", 10}})) BlankLine(1);
}

void PrintTraining() {
  // The legend depends on the user's course list and not on this adult, so it can appear for an
  // adult with no expired course. It is set before the list is printed.
  if (UserList.AnyTrainingExpires()) CopyText(Page.Legend, kExpiredCourseLegend);
  CListEntries courses(COURSE_TEXT_BYTES), dates(kDateBytes);
  AddAdultCourses(courses, dates);
  PrintLists("Training", 2, false, {{&courses, "Course", 35}, {&dates, "Date", 10}});
}

void PrintAdult(int slot) {
  char addresses[2][60];
  // Copies the full 60 bytes whatever the text length, so each e-mail field must be at least that
  // long. Keep the array size in step with the record if the field changes.
  std::memcpy(addresses[0], AdultData.Email1, sizeof addresses[0]);
  std::memcpy(addresses[1], AdultData.Email2, sizeof addresses[1]);
  // The flags stand in the same order as the addresses: send[0] belongs to Email1 and send[1] to
  // Email2.
  const int32_t send[2] = {AdultData.EmailReports1, AdultData.EmailReports2};
  SetMemberPageRecipients(AdultIndex.GetName(slot, false), addresses, send);
  // Header is shared by the whole report, so the name is replaced for each adult before the first
  // of that adult's lines is printed.
  CopyText(Header.Continued, AdultIndex.GetName(slot, true));
  CReportBlock block(kBlockLines);
  PrintIdentity(block);
  PrintAddressPair(block, AdultData.HomeAddress, AdultData.MailAddress);
  PrintPersonal(block);
  PrintPositions(block);
  PrintHistory();
  PrintHealth(block);
  PrintSpecialNeedsBlock(block, AdultData.SpecialNeedsCategory, GetAdultSpecialNeeds(nullptr, false));
  PrintVehicleLines(block, false, AdultData.Vehicle, 2);
  PrintPriorService(block);
  PrintUserFieldsBlock(block, &UnitInfo.AdultFieldLabels, &AdultData.OtherFields);
  PrintRemarksBlock(block, AdultData.Remarks[0] ? GetAdultRemarks(nullptr, false) : CString());
  PrintAwards();
  PrintTraining();
  // Closes the adult's section, so the next adult does not continue on the same page.
  FormFeed(1, false, false);
}

}  // namespace

// The report must have begun before anything else is set up, and the title and its font are in
// place before StartPage opens the first page.
bool BuildAdultPersonalData(const std::vector<int>& slots) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("APD");
  CopyText(Header.Title, UnitTitle("Adult Personal Data"));
  Header.TitleFont = 2;
  StartPage(0, true);
  for (int slot : slots) {
    // Each read replaces the previous adult in AdultData. A failed read ends the loop, but the
    // adults already laid out still go to FinishReport: with slots 5, 9 and 12 and a failure on 9,
    // only slot 5 is in the report.
    if (!AdultData.Read(slot)) break;
    PrintAdult(slot);
  }
  return FinishReport();
}

CRepAdultPersonalData::CRepAdultPersonalData(CWnd* parent) : CReportDialog(IDD, parent, "12.02a") {}

BOOL CRepAdultPersonalData::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  ListStoredNames();
  SetupMemberList(IDC_LIST, IDC_SELECT_ALL, "Adults", nullptr);
  return TRUE;
}

// Passes an explicit list of slots; no adult filter is tested while the report is laid out.
bool CRepAdultPersonalData::BuildReport() { return BuildAdultPersonalData(ChosenMembers()); }
