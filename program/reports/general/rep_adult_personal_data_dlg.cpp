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
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_ADULTS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451;
constexpr int kAdultLeadersItem = 1;
constexpr int kBlockLines = 100;
// A paragraph ends before this line of its block.
constexpr int kParagraphEnd = 10;
constexpr int kEagleRank = 7;
constexpr int kNameBytes = 50, kDateBytes = 20;
constexpr int kPriorService = 8;

CString Field(const char* text, size_t size) { return FieldText(text, size); }
template <size_t N>
CString Field(const char (&text)[N]) {
  return FieldText(text, N);
}

// A stored date as mm/dd/yy, "__/__/__" for none when placeholder is set; a
// value the protection masked prints as it comes.
CString ShownDate(const CString& date, bool placeholder) {
  if (!date.IsEmpty() && date[0] == '*') return date;
  return CDate8().Display(date, placeholder, 0);
}
template <size_t N>
CString ShownDate(const char (&date)[N], bool placeholder) {
  return ShownDate(FieldText(date, N), placeholder);
}

const char* YesNo(int32_t value) { return value == 1 ? "Yes" : "No"; }

// A phone on one field: its type's letter and the number joined by a blank,
// so the columns after it stay in place.
CString OneFieldPhone(const PHONE_NUMBER& phone) {
  CString text = BuildPhone(phone, false, 0);
  text.Replace("\t", " ");
  return text;
}

CString Format(const char* format, auto... values) {
  CString text;
  text.Format(format, values...);
  return text;
}

void PrintIdentity(CReportBlock& block) {
  const FULL_NAME& name = AdultData.Name;
  const CString first = GetAdultFirstName(-1, true), last = GetAdultLastName(-1);
  if (std::memcmp(name.First, name.Nickname, sizeof name.First) != 0)
    block.Add(Format("Name:\t%s %s %s %s  (%s)\tBSA ID#:\t%s", first.GetString(), Field(name.Initial).GetString(),
                     last.GetString(), Field(name.Suffix).GetString(), GetAdultFirstName(-1, false).GetString(),
                     Field(AdultData.BSAID).GetString()),
              {1010, 37, 1009, 20});
  else
    block.Add(Format("Name:\t%s %s %s %s\tBSA ID#:\t%s", first.GetString(), Field(name.Initial).GetString(),
                     last.GetString(), Field(name.Suffix).GetString(), Field(AdultData.BSAID).GetString()),
              {1010, 37, 1009, 20});
  // The newline leaves an empty line under the sex.
  block.Add(Format("\t\tSex:\t%s\n", AdultData.Sex == 1 ? "Female" : "Male"), {1010, 37, 1005, 7});
  block.Add(Format("Spouse:\t%s", GetAdultSpouseName().GetString()), {1010, 20});
  block.Print(false);
  BlankLine(2);
}

void PrintAddresses(CReportBlock& block) {
  char home[6][60] = {}, mailing[6][60] = {};
  const int homeLines = PackAddress(1, home, AdultData.HomeAddress, "", "");
  const int mailingLines = PackAddress(1, mailing, AdultData.MailAddress, "", "");
  block.Add(Format("Address:\t%s\tMailing:\t%s", home[0], mailing[0]), {1010, 37, 1010, 35});
  block.Add(Format("\t%s\t%s", home[1], mailing[1]), {10, 47, 35});
  if (homeLines > 2 || mailingLines > 2) block.Add(Format("\t%s\t%s", home[2], mailing[2]), {10, 47, 35});
  block.Print(false);
  BlankLine(2);
}

void PrintPersonal(CReportBlock& block) {
  char phones[6][60] = {};
  PackPhone(1, phones, AdultData.Phone, 4, Preferences.HiddenFields.HidePhones, true, "", "");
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
  const CString rankName =
      rank > 0 && rank <= kEagleRank ? Field(AdvancementDefinitions.RankName[rank]) : CString();
  block.Add(Format("Boys' Life:\t%s\tHighest Scout Rank:\t%s\t%s\t%s", YesNo(AdultData.BoysLife),
                   rankName.GetString(), eagle ? "Eagle Date:" : "",
                   eagle ? ShownDate(AdultData.EagleDate, true).GetString() : ""),
            {1015, 22, 1019, 12, 1011, 10});
  block.Add(Format("Joined Unit:\t%s\tBecame Leader:\t%s\n", ShownDate(AdultData.JoinedDate, true).GetString(),
                   ShownDate(AdultData.LeaderDate, true).GetString()),
            {1015, 22, 1019, 10});
  const int swim = AdultData.SwimmingLevel;
  const CString level = swim >= 0 && swim < 3 ? Field(AdvancementDefinitions.SwimmingLevel[swim]) : CString();
  block.Add(Format("Swimming Level:\t%s\tDate:\t%s\n", level.GetString(),
                   ShownDate(AdultData.SwimmingDate, false).GetString()),
            {1015, 12, 1005, 10});
  block.Print(false);
  BlankLine(1);
}

void PrintPositions(CReportBlock& block) {
  block.Add(Format("Leadership Position:\t%s\tPosition Date:\t%s", Field(AdultData.PositionTitle[0]).GetString(),
                   ShownDate(AdultData.PositionDate[0], false).GetString()),
            {1024, 23, 1015, 10});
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
    if (!AdultData.HistoryName[i][0]) continue;
    names.Add(Field(AdultData.HistoryName[i]));
    dates.Add(ShownDate(AdultData.HistoryFrom[i], false) + " - " + ShownDate(AdultData.HistoryTo[i], false));
  }
  PrintLists("Leadership History", 2, true, {{&names, "", 0}, {&dates, "", 0}});
}

void PrintHealth(CReportBlock& block) {
  block.Add(Format("Health form on file:\t%s\tDate", YesNo(AdultData.HealthForm)), {1021, 60, 2009});
  const struct {
    const char* format;
    const char* name;
    size_t size;
    const PHONE_NUMBER& phone;
    const char* date;
  } people[] = {
      {"Emergency Contact(s):\t%s\tPhone:\t%s\tClass 1 Phys:\t%s", AdultData.EmergencyContact1, 30,
       AdultData.EmergencyPhone1, AdultData.Class1Physical},
      {"\t%s\tPhone:\t%s\tClass 2 Phys:\t%s", AdultData.EmergencyContact2, 30, AdultData.EmergencyPhone2,
       AdultData.Class2Physical},
      {"Doctor:\t%s\tPhone:\t%s\tClass 3 Phys:\t%s", AdultData.Doctor, 30, AdultData.DoctorPhone,
       AdultData.Class3Physical},
      {"Insurance:\t%s\tPhone:\t%s\tTetanus:\t%s", AdultData.Insurance, 30, AdultData.InsurancePhone,
       AdultData.TetanusShot},
  };
  for (const auto& person : people)
    block.Add(Format(person.format, Field(person.name, person.size).GetString(),
                     OneFieldPhone(person.phone).GetString(), ShownDate(Field(person.date, 9), true).GetString()),
              {1021, 20, 1008, 17, 1015, 9});
  block.Add(Format("Insurance Policy:\t%s\tGroup:\t%s", Field(AdultData.PolicyNumber).GetString(),
                   Field(AdultData.PolicyGroup).GetString()),
            {1021, 20, 1008, 17});
  block.Add(Format("Medications:\t%s", Field(AdultData.Medications).GetString()), {1021, 69});
  block.Add(Format("Allergies:\t%s", Field(AdultData.Allergies).GetString()), {1021, 69});
  const CString other = AdultData.OtherMedical[0] ? GetAdultOtherMedical(nullptr, false) : CString(" ");
  block.AddParagraph(kParagraphEnd, other, "Other", 21);
  block.Print(false);
  BlankLine(1);
}

void PrintSpecialNeeds(CReportBlock& block) {
  const int category = AdultData.SpecialNeedsCategory;
  if (category <= 0 || category >= 9) return;
  block.AddParagraph(kParagraphEnd, GetAdultSpecialNeeds(nullptr, false), SpecialNeeds[category], 14);
  block.Print(false);
  BlankLine(1);
}

void PrintVehicles(CReportBlock& block) {
  PrintVehicleHeader(false);
  block.Fill([](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    BuildVehicle(lines, codes, count, &AdultData.Vehicle[0]);
    BuildVehicle(lines, codes, count, &AdultData.Vehicle[1]);
  });
  block.Print(false);
  BlankLine(1);
}

// Left out entirely when the first period has no start.
void PrintPriorService(CReportBlock& block) {
  if (!AdultData.PriorFrom[0][0]) {
    BlankLine(1);
    return;
  }
  ResetColumns();
  SetColumnHeads({{"Prior Service:", 20}, {"From", 10}, {"To", 10}, {"Level", 10}, {"Unit #", 10},
                  {"Council #", 10}});
  Column.UntilData = true;
  PrintColHeader(false);
  for (int i = 0; i < kPriorService; ++i) {
    if (!AdultData.PriorFrom[i][0]) continue;
    block.Add(Format("\t%s\t%s\t%s\t%s\t%s", ShownDate(AdultData.PriorFrom[i], false).GetString(),
                     ShownDate(AdultData.PriorTo[i], false).GetString(), Field(AdultData.PriorLevel[i]).GetString(),
                     Field(AdultData.PriorUnit[i]).GetString(), Field(AdultData.PriorCouncil[i]).GetString()),
              {20, 10, 10, 10, 10, 10});
    block.Print(false);
  }
  BlankLine(2);
}

void PrintUserFields(CReportBlock& block) {
  block.Fill([](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    if (BuildOtherFields(lines, codes, count, &UnitInfo.AdultFieldLabels, &AdultData.OtherFields, 0) > 0)
      std::strncat(lines[count - 1], "\n", REPORT_LINE_CHARS - 1 - std::strlen(lines[count - 1]));
  });
  block.Print(false);
}

void PrintRemarks(CReportBlock& block) {
  const CString remarks = AdultData.Remarks[0] ? GetAdultRemarks(nullptr, false) : CString(" ");
  const int added = block.AddParagraph(kParagraphEnd, remarks, "Remarks", 9);
  block.Print(false);
  if (added > 0) BlankLine(2);
}

void PrintAwards() {
  CListEntries names(kNameBytes), dates(kDateBytes);
  for (int i = 0; i < ADULT_AWARDS; ++i) {
    if (!AdultData.AwardName[i][0]) continue;
    names.Add(Field(AdultData.AwardName[i]));
    dates.Add(ShownDate(AdultData.AwardDate[i], false));
  }
  if (PrintLists("Special Awards", 2, false, {{&names, "Award", 35}, {&dates, "Date", 10}})) BlankLine(1);
}

void PrintTraining() {
  if (UserList.AnyTrainingExpires()) CopyText(Page.Legend, kExpiredCourseLegend);
  CListEntries courses(COURSE_TEXT_BYTES), dates(kDateBytes);
  AddAdultCourses(courses, dates);
  PrintLists("Training", 2, false, {{&courses, "Course", 35}, {&dates, "Date", 10}});
}

void PrintAdult(int slot) {
  char addresses[2][60];
  std::memcpy(addresses[0], AdultData.Email1, sizeof addresses[0]);
  std::memcpy(addresses[1], AdultData.Email2, sizeof addresses[1]);
  const int32_t send[2] = {AdultData.EmailReports1, AdultData.EmailReports2};
  SetMemberPageRecipients(AdultIndex.GetName(slot, false), addresses, send);
  CopyText(Header.Continued, AdultIndex.GetName(slot, true));
  CReportBlock block(kBlockLines);
  PrintIdentity(block);
  PrintAddresses(block);
  PrintPersonal(block);
  PrintPositions(block);
  PrintHistory();
  PrintHealth(block);
  PrintSpecialNeeds(block);
  PrintVehicles(block);
  PrintPriorService(block);
  PrintUserFields(block);
  PrintRemarks(block);
  PrintAwards();
  PrintTraining();
  FormFeed(1, false, false);
}

}  // namespace

bool BuildAdultPersonalData(const std::vector<int>& slots) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("APD");
  CopyText(Header.Title, UnitTitle("Adult Personal Data"));
  Header.TitleFont = 2;
  StartPage(0, true);
  for (int slot : slots) {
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

bool CRepAdultPersonalData::BuildReport() { return BuildAdultPersonalData(ChosenMembers()); }
