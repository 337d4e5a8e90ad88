/*
 * Lays out a worksheet for one scout's Eagle application, printed block by block from personal
 * details to the project. BuildEagleApplication loads the scout, family and advancement records
 * into shared globals, then packs the address, phone and Life date into a FORM_DATA for the blocks
 * that need them. The blocks take everything else straight from those globals, so none may run
 * before the reads succeed. The dialog offers Life scouts and hands the chosen one to the builder.
 */
#include "program/reports/advancement/rep_eagle_application_dlg.h"

#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kFirstClassSlot = 4;
constexpr int kBadgeEntries = 21, kRequiredPositions = 12;
constexpr int kEagleProject = 3, kScoutmasterConference = 4;  // entries of the Eagle rank's requirements

// The place of each Eagle-required badge on the form (1 to 12); the badges
// of an either/or choice share theirs.
int RequiredPosition(int badge) {
  // Zero means the badge is not required. Badges 6 and 9 both give 6, and 14, 39 and 61 all give
  // 9, so 15 badges share 12 places.
  static constexpr struct {
    int badge;
    int position;
  } kPositions[] = {{1, 1},  {2, 2},  {3, 3},  {4, 4},   {5, 5},  {6, 6},   {9, 6},
                    {7, 7},  {8, 8},  {14, 9}, {39, 9},  {61, 9}, {11, 10}, {10, 11}, {129, 12}};
  for (const auto& entry : kPositions)
    if (entry.badge == badge) return entry.position;
  return 0;
}

CString Shown(const char* date) { return CDate8().Display(date); }
// Compares dates as text, so it relies on stored dates sorting in date order; an empty date counts
// as the earliest.
const char* Later(const char* a, const char* b) { return std::strcmp(a, b) >= 0 ? a : b; }
// The date of a rank's last requirement serves as its board of review date.
const char* RankDate(int slot) { return Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]]; }
// Entries count from zero, so entry 3 is the fourth requirement from the rank's first.
const char* EagleRequirementDate(int entry) {
  return Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[EAGLE_SLOT] + entry];
}
// Without a recorded yes, both words are printed, which leaves the answer open instead of stating
// a no.
const char* YesOrAsk(bool yes) { return yes ? "Yes" : "Yes / No"; }

// The form prints the parents' names in full, whatever the reports hide.
class CNamesInFull {
 public:
  // Both settings are saved before they are cleared, since Preferences is shared and the
  // destructor must put the user's values back.
  CNamesInFull()
      : m_last(Preferences.HiddenFields.LastNameInitial), m_first(Preferences.HiddenFields.FirstNameInitial) {
    Preferences.HiddenFields.LastNameInitial = Preferences.HiddenFields.FirstNameInitial = 0;
  }
  ~CNamesInFull() {
    Preferences.HiddenFields.LastNameInitial = m_last;
    Preferences.HiddenFields.FirstNameInitial = m_first;
  }
  CNamesInFull(const CNamesInFull&) = delete;
  CNamesInFull& operator=(const CNamesInFull&) = delete;

 private:
  int32_t m_last, m_first;
};

struct FORM_DATA {
  char address[5][60] = {};
  CString phone;
  CString lifeDate;
};

void PersonalBlock(const FORM_DATA& form) {
  const FULL_NAME& name = ScoutData.Name;
  // The start of the first prior service period wins; JoinedDate is used only when that period is
  // empty.
  const char* joined = ScoutData.PriorFrom[0][0] ? ScoutData.PriorFrom[0] : ScoutData.JoinedDate;
  CString line[8];
  line[0].Format("Name:\t%s %s %s %s\tBSA ID#:\t%s", name.First, name.Middle, name.Last, name.Suffix, ScoutData.BSAID);
  line[1].Format("Address:\t%s\tSSN:\t%s", form.address[0], GetScoutSSN(nullptr, false).GetString());
  line[2].Format("\t%s\tDate Joined Boy Scouts:\t%s", form.address[1], Shown(joined).GetString());
  line[3].Format("\t%s\tFirst Class BOR:\t%s", form.address[2], Shown(RankDate(kFirstClassSlot)).GetString());
  line[4].Format("%s\tStar BOR:\t%s", form.phone.GetString(), Shown(RankDate(STAR_SLOT)).GetString());
  line[5].Format("%s:\t%s\tCub Scout:\t%s", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber,
                 YesOrAsk(ScoutData.CubFrom[0] != 0));
  line[6].Format("\t%s %s %s\tWebelos Scout:\t%s", UnitInfo.City, UnitInfo.State, UnitInfo.Zip,
                 YesOrAsk(ScoutData.CubBadge >= 4));
  // A CubBadge of 5 answers Yes here and on the Webelos line above, while 4 answers Yes for
  // Webelos alone.
  line[7].Format("\t\tArrow of Light:\t%s", YesOrAsk(ScoutData.CubBadge == 5));
  CReportBlock block(8);
  // The first two rows end in identity numbers, so their last column is 15 wide; the dates and
  // short answers below fit in 9.
  for (int i = 0; i < 8; ++i) block.Add(line[i], {1015, 40, 1030, i < 2 ? 15 : 9});
  block.Print(false);
  BlankLine(2);

  CReportBlock age(2);
  CString text;
  text.Format("Age Requirement\tDate of Birth:\t%s\n", Shown(GetScoutDOB(nullptr, false)).GetString());
  age.Add(text, {1020, 1015, 9});
  text.Format("Requirement 1\tLife BOR:\t%s\n", Shown(form.lifeDate).GetString());
  age.Add(text, {1020, 1015, 9});
  age.Print(false);
}

void RecommendationsBlock(const FORM_DATA& form) {
  char parents[2][PARENT_LINE_CHARS];
  {
    // The inner braces end this object's life as soon as the names are built, so the user's
    // hidden-name settings hold again for everything after.
    const CNamesInFull inFull;
    BuildParentsName(parents[0], ParentData.Parent[0], ParentData.Parent[1], ScoutData.Name, false, false, false,
                     false);
  }
  static const char* const kBlanks[] = {
      "Religious:\t_________________________\t_________________________\t\t(____) ____________",
      "\t\t_________________________",
      "Educational:\t_________________________\t_________________________\t\t(____) ____________",
      "\t\t_________________________",
      "Employer:\t_________________________\t_________________________\t\t(____) ____________",
      "\t\t_________________________",
      "Other:\t_________________________\t_________________________\t\t(____) ____________",
      "\t\t_________________________",
      "Other:\t_________________________\t_________________________\t\t(____) ____________",
      "\t\t_________________________"};
  // Two headings, up to three parent and address rows and ten blank rows make at most 15 lines,
  // within the 16 asked for.
  CReportBlock block(16);
  block.Add("Requirement 2\tRecommendations\n", {1020, 1035});
  block.Add("\tName\tAddress\tPhone\n", {1013, 2035, 2035, 2020});
  CString line;
  line.Format("Parents:\t%s\t%s\t%s", parents[0], form.address[0], form.phone.GetString());
  block.Add(line, {1013, 35, 35, 5, 18});
  line.Format("\t%s\t%s", parents[1], form.address[1]);
  block.Add(line, {1013, 35, 35, 5, 18});
  if (form.address[2][0]) {
    line.Format("\t\t%s", form.address[2]);
    block.Add(line, {1013, 35, 35, 5, 18});
  }
  for (const char* blank : kBlanks) block.Add(blank, {1013, 35, 35, 5, 18});
  block.Print(true);
}

// The unit a badge dated so was earned in: this unit's, a prior unit's, or none.
CString BadgeUnit(const char* date) {
  // The present unit is tried before the prior ones. A negative period means no prior unit matches
  // the date, and the unit column stays empty.
  if (EarnedInUnit(date)) return UnitInfo.UnitNumber;
  const int period = PriorServicePeriod(date);
  return period < 0 ? CString() : CString(ScoutData.PriorUnit[period]);
}

void MeritBadgeBlock() {
  // The zeroed first character of a name marks its entry as free; both loops below test it.
  char names[kBadgeEntries][21] = {}, dates[kBadgeEntries][9] = {}, units[kBadgeEntries][5] = {};
  // Entries 0 to 11 are kept for the required places, so other badges start at entry 12 and have
  // nine entries, up to 20.
  int filled = kRequiredPositions;
  const int first = AdvancementDefinitions().RankFirstSlot[STAR_SLOT];
  const int last = AdvancementDefinitions().RankLastSlot[EAGLE_SLOT];
  for (int s = first; s <= last; ++s) {
    const int badge = Advancement.BadgeNumber[s];
    // Skips empty slots and numbers outside the badge table before BadgeName is indexed.
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    const int position = RequiredPosition(badge);
    int entry = -1;
    // The first badge for a required place takes it, and a later one sharing that place moves to
    // the extra entries. With badge 6 in entry 5, badge 9 goes to entry 12 if that is the next one
    // free. Once all extra entries are used, further badges are left out.
    if (position > 0 && !names[position - 1][0]) entry = position - 1;
    else if (filled < kBadgeEntries) entry = filled++;
    if (entry < 0) continue;
    CopyText(names[entry], AdvancementDefinitions().BadgeName[badge]);
    CopyText(dates[entry], Shown(Advancement.BadgeDate[s]));
    CopyText(units[entry], BadgeUnit(Advancement.BadgeDate[s]));
  }
  for (int entry = 0; entry < kBadgeEntries; ++entry) {
    // A required badge not yet earned keeps its place as a blank to fill in by hand, so the others
    // do not shift.
    if (names[entry][0]) continue;
    CopyText(names[entry], "_______________");
    CopyText(dates[entry], "__/__/__");
    CopyText(units[entry], "___");
  }
  CReportBlock heading(1);
  heading.Add("Requirement 3\tMerit Badges\n", {1020, 1016});
  heading.Print(false);
  PrintListCols("", 3, true, 0, kBadgeEntries, names, 21, "Badge", 0, dates, 9, "Date", 0, units, 5, "Unit", 0);
}

void PositionsBlock(const FORM_DATA& form) {
  const char* life = form.lifeDate;
  // Room for two headings, the current position and every history entry.
  CReportBlock block(2 + 1 + SCOUT_HISTORY);
  block.Add("Requirement 4\tPosition of Responsibility\n", {1020, 1030});
  CString line;
  line.Format("Position\tFrom\tTo\tLife BOR:\t%s\n", Shown(life).GetString());
  block.Add(line, {2025, 2015, 2025, 1015, 9});
  // The current position is shown up to today, counted from the Life date if it began earlier.
  if (ScoutData.PositionTitle[0][0] && ScoutData.PositionCredit[0]) {
    line.Format("%.19s\t%s\t%s", ScoutData.PositionTitle[0], Shown(Later(life, ScoutData.PositionDate[0])).GetString(),
                GetTodaysDate(true).GetString());
    block.Add(line, {25, 15, 15});
  }
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    // Only credited service that ended after the Life date counts. With Life in June, a position
    // held from January to October of that year prints as June to October, and one that ended in
    // June on the Life date itself is skipped.
    if (!ScoutData.HistoryCredit[i] || std::strcmp(ScoutData.HistoryTo[i], life) <= 0) continue;
    line.Format("%.19s\t%s\t%s", ScoutData.HistoryTitle[i], Shown(Later(life, ScoutData.HistoryFrom[i])).GetString(),
                Shown(ScoutData.HistoryTo[i]).GetString());
    block.Add(line, {25, 15, 15});
  }
  block.Print(true);
}

void ProjectBlock() {
  CReportBlock block(4);
  CString line;
  line.Format("Requirement 5\tEagle Project:\t%s\n", Shown(EagleRequirementDate(kEagleProject)).GetString());
  block.Add(line, {1020, 1025, 9});
  block.Add("\tProject Name:\t______________________________\n", {1020, 1025, 40});
  block.Add("\tTotal Hours:\t__________\n", {1020, 1025, 30});
  line.Format("Requirement 6\tScoutmaster Conf:\t%s", Shown(EagleRequirementDate(kScoutmasterConference)).GetString());
  block.Add(line, {1020, 1025, 9});
  block.Print(false);
}

}  // namespace

bool BuildEagleApplication(int scout) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Eagle Application Assistance");
  StartPage(0, true);
  // The advancement record is read only once the scout and family have been read.
  if (!ReadScoutAndFamily(scout) || !Advancement.Read(scout)) return false;
  if (!ReadyOrPrintAnyway(EAGLE_SLOT, scout, "Eagle")) return false;

  FORM_DATA form;
  PackAddress(1, form.address, ParentData.HomeAddress, "", "");
  // The phone takes two columns, label and number, even when there is none.
  form.phone = PhoneFields(ParentData.HomePhone, true, Preferences.HiddenFields.HidePhones);
  // Must follow Advancement.Read, since RankDate looks in the loaded record. This date fills the
  // age block and sets the cut-off for positions.
  form.lifeDate = RankDate(LIFE_SLOT);
  PersonalBlock(form);
  RecommendationsBlock(form);
  MeritBadgeBlock();
  PositionsBlock(form);
  ProjectBlock();
  return FinishReport();
}

CRepEagleApplication::CRepEagleApplication(CWnd* parent) : CScoutApplicationDialog(IDD, parent, "12.03q") {}

BOOL CRepEagleApplication::OnInitDialog() {
  CReportDialog::OnInitDialog();
  // The rank must equal Life exactly, so scouts below it or already past it are not offered.
  ListScouts([](int slot) { return ScoutIndex.BoyScout[slot] && ScoutIndex.Rank[slot] == LIFE_SLOT; });
  return TRUE;
}

bool CRepEagleApplication::BuildReport() { return BuildEagleApplication(ChosenScout()); }
