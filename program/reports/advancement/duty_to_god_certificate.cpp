/*
 * Prints a Duty to God certificate for each chosen scout and sets up the dialog where the scouts
 * and the certificate are picked. The build loop reads a scout's records into the shared
 * ScoutData, DutyToGod and Advancement objects, settles which certificate applies, then prints.
 * The printing helpers take their data from those shared objects, so the reads must come first.
 */
#include "program/reports/advancement/duty_to_god_certificate.h"

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/duty_to_god_rules.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_SCOUT_LIST = 1740, IDC_SELECT_ALL = 1741, IDC_BY_AGE = 1760;
constexpr int kEntryChars = 60, kAllRequiredCategories = 3;

CString FormDate(const char* date) { return CDate.Display(date, true, 0); }

// The date of the last Duty to God award in the scout's award list.
CString DutyToGodAwardDate() {
  // Matches on the first 11 characters, ignoring case, so text after "Duty to God" doesn't matter.
  // The loop doesn't stop at a match: with matches at positions 3 and 9, the date at 9 is
  // returned, even if it is the earlier one. Empty when nothing matches.
  CString date;
  for (int k = 0; k < SCOUT_AWARDS; ++k)
    if (FieldText(Advancement.AwardName[k]).Left(11).CompareNoCase("duty to god") == 0)
      date = FieldText(Advancement.AwardDate[k]);
  return date;
}

// The held scout's page(s) of the certificate.
void PrintCertificate(int slot, int certificate) {
  const DUTY_TO_GOD_CERTIFICATE_VIEW view = DutyToGodCertificateOf(DutyToGod, certificate);
  CScoutPages pages(slot);
  CString title;
  title.Format("Duty to God - %s", kDutyToGodCertificateNames[certificate]);
  CopyText(Header.Title, title);
  // On his first page only.
  Header.TitleOnce = true;
  PrintTitle();

  CReportBlock block(2);
  CString line;
  line.Format("Name:\t%s\tService Project:\t%s\tCertificate Earned:\t%s", ScoutIndex.GetName(slot, true).GetString(),
              FormDate(view.dates[7]).GetString(), FormDate(view.dates[DUTY_TO_GOD_CERTIFICATE_DATE]).GetString());
  block.Add(line, {1006, 30, 1016, 11, 1018, 9});
  line.Format("DOB:\t%s\tPersonal Journal:\t%s\tDuty to God:\t%s",
              CDate.Display(GetScoutDOB(nullptr, false), true, 0).GetString(), FormDate(view.dates[8]).GetString(),
              FormDate(DutyToGodAwardDate()).GetString());
  block.Add(line, {1006, 30, 1016, 11, 1018, 9});
  block.Print(false);
  BlankLine(1);

  // Two parallel lists, one row per index. Every Add to one needs an Add to the other, because a
  // single count, marks.Count(), is passed for both; a missed one would shift marks against the
  // wrong requirements.
  CListEntries marks(kEntryChars), names(kEntryChars);
  for (int k = 0; k < DUTY_TO_GOD_CATEGORY_COUNT; ++k) {
    CString heading;
    // Categories 0 to 2 need every requirement, later ones any 8. The category number also indexes
    // its date in view.dates.
    heading.Format("\n%s - %s (%s)", kDutyToGodCategoryNames[k],
                   k < kAllRequiredCategories ? "Complete all" : "Complete any 8", FormDate(view.dates[k]).GetString());
    marks.Add(heading);
    names.Add("");
    // The last index is inclusive.
    for (int r = view.first[k]; r <= view.last[k]; ++r) {
      marks.Add(view.flags[r] ? "X" : "__");
      names.Add(FieldText(view.titles[r]));
    }
    marks.Add(" ");
    names.Add("");
  }
  PrintListCols("", 2, true, 2, marks.Count(), marks.Data(), kEntryChars, "", 0, names.Data(), kEntryChars, "", 0,
                nullptr, 0, nullptr, 0);
}

}  // namespace

// An explicit choice ignores age: choice 1 gives certificate 0. By age, the highest threshold is
// tested first, so 15 gives the teacher certificate and 11 gives -1, which the caller must skip.
int DutyToGodCertificateFor(int choice, const CString& birthDate, const CString& today) {
  if (choice != DUTY_TO_GOD_BY_AGE) return choice - 1;
  const int age = CDate8().ComputeYears(birthDate, today);
  return age >= 16 ? PRIEST_CERTIFICATE : age >= 14 ? TEACHER_CERTIFICATE : age >= 12 ? DEACON_CERTIFICATE : -1;
}

bool BuildDutyToGodCertificate(const std::vector<int>& slots, int choice) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("DTGD");
  StartPage(0, false);
  bool told = false;
  for (int slot : slots) {
    // A failed read ends the loop instead of skipping the scout; FinishReport still runs.
    if (!ScoutData.Read(slot) || !DutyToGod.Read(slot) || !Advancement.Read(slot)) break;
    const int certificate = DutyToGodCertificateFor(choice, FieldText(ScoutData.BirthDate), GetTodaysDate(false));
    if (certificate < 0) {
      // Shown once per run, however many scouts are skipped.
      if (!told)
        Message("One or more of the selected scout(s) is less than 12 years old. Since there is no default "
                "certificate for that age group, these scout(s) will be skipped.",
                "Info");
      told = true;
      continue;
    }
    PrintCertificate(slot, certificate);
  }
  return FinishReport();
}

CRepDutyToGodCertificate::CRepDutyToGodCertificate(CWnd* parent) : CReportDialog(IDD, parent, "12.04a") {}

void CRepDutyToGodCertificate::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // Stores the zero-based position of the selected button in its group, the numbering that
  // DutyToGodCertificateFor subtracts 1 from.
  DDX_Radio(pDX, IDC_BY_AGE, m_choice);
}

BOOL CRepDutyToGodCertificate::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", nullptr);
  return TRUE;
}
