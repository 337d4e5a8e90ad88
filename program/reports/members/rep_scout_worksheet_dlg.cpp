/*
 * Prints a worksheet of members with columns the user picks, scouts first and adults after them on
 * request. CWorksheetBuilder settles the headings, opens the report, then loads one member at a
 * time into the shared records and turns each chosen item into cell text. An item number is an
 * index into kScoutWorksheetItems and also the case number in ScoutCell and AdultCell. The dialog
 * adds sorting, patrol, rank and adult choices to the general worksheet dialog and keeps its
 * controls consistent with them.
 */
#include "program/reports/members/rep_scout_worksheet_dlg.h"

#include <array>
#include <cstddef>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/sorting.h"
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
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

// The position in this table is the item number held in the choices and tested in the cell
// functions, so moving an entry changes what a column prints. Entry 5 is DOB, for example, which
// the birthday button relies on. The last entry has no cell value.
const char* const kScoutWorksheetItems[SCOUT_WORKSHEET_ITEMS] = {
    "",         "Home Phone", "Cell Phone", "BSA ID#",   "SSN",   "DOB",        "Age",
    "Boys' Life", "O/A Member", "Phys #1", "Phys #2",   "Phys #3", "Lead Pos", "Pos Date",
    "Patrol",   "Rank",       "Rank Date",  "Grade",     "Swim Level", "(Use rest of line)"};

namespace {

constexpr int IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1508, IDC_ALPHABETICAL = 1700,
              IDC_BIRTHDAY = 1701, IDC_BY_RANK = 1703, IDC_PATROLS = 1704, IDC_RANKS = 1705,
              IDC_SEPARATE_PAGES = 1730;
constexpr int kCellPhoneLabel = 3;
constexpr int kEagleRank = 7;
constexpr const char* kSwimLevels[] = {"Non-Swimmer", "Beginner", "Swimmer"};
// Items an adult has no value for: his heading of their column is blank.
constexpr int kFirstScoutOnlyItem = 14;

template <size_t N>
CString Shown(const char (&date)[N]) {
  return CDate8().Display(FieldText(date), true, 0);
}

// Returns the number labelled as cell phone, or an empty one whose Type is 0. Type is set here on
// success, because the cell functions use a nonzero Type as the sign that a number was found.
PHONE_NUMBER TypedPhone(PHONE_NUMBER* phones, int count) {
  PHONE_NUMBER phone{};
  if (!GetPhone(kCellPhoneLabel, phone, phones, count, true)) return PHONE_NUMBER{};
  phone.Type = kCellPhoneLabel;
  return phone;
}

CString NumberOnly(const PHONE_NUMBER& phone) { return PhoneNumberOnly(phone, Preferences.HiddenFields.HidePhones); }

// Needs ScoutData loaded for this slot and the phones already set in member. Some values come from
// the loaded record, others from ScoutIndex or UnitInfo by slot, so both must mean the same scout.
// Item 0 and the last item fall to the default and give an empty cell.
CString ScoutCell(int item, int slot, const WORKSHEET_MEMBER& member) {
  const int rank = ScoutIndex.Rank[slot];
  switch (item) {
    case 1: return NumberOnly(member.homePhone);
    case 2: return member.cellPhone.Type ? NumberOnly(member.cellPhone) : CString();
    case 3: return FieldText(ScoutData.BSAID);
    case 4: return GetScoutSSN(nullptr, false);
    case 5: return CDate8().Display(GetScoutDOB(nullptr, false), true, 0);
    case 6: return AgeIfShown(GetScoutDOB(nullptr, false), FieldText(ScoutData.BirthDate));
    case 7: return ScoutData.BoysLife ? "Yes" : "No";
    case 8: return ScoutIndex.OAFlag[slot] ? "Yes" : "No";
    // Items 9, 10 and 11 map to Physical[0], [1] and [2].
    case 9: case 10: case 11: return Shown(ScoutData.Physical[item - 9]);
    case 12: return FieldText(ScoutData.PositionTitle[0]);
    case 13: return Shown(ScoutData.PositionDate[0]);
    case 14: {
      const int patrol = UnitInfo.Patrol[slot];
      return patrol >= 0 && patrol <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
    }
    // Ranks 0 to 7 have a name here; anything outside that range leaves the cell empty.
    case 15: return rank >= 0 && rank <= kEagleRank ? FieldText(AdvancementDefinitions().RankName[rank]) : CString();
    case 16: return Shown(ScoutIndex.RankDate[slot]);
    case 17: return FieldText(ScoutData.Grade);
    case 18: {
      const int level = ScoutData.SwimmingLevel;
      return level >= 0 && level <= 2 ? kSwimLevels[level] : "";
    }
    default: return CString();
  }
}

// Follows the item numbers of ScoutCell up to 13. Items from 14 on have no adult value and give an
// empty cell, in line with kFirstScoutOnlyItem.
CString AdultCell(int item, int slot, const WORKSHEET_MEMBER& member) {
  switch (item) {
    case 1: return NumberOnly(member.homePhone);
    case 2: return member.cellPhone.Type ? NumberOnly(member.cellPhone) : CString();
    case 3: return FieldText(AdultData.BSAID);
    case 4: return GetAdultSSN(nullptr, false);
    case 5: return CDate8().Display(GetAdultDOB(nullptr, false), true, 0);
    case 6: return AgeIfShown(GetAdultDOB(nullptr, false), FieldText(AdultData.BirthDate));
    case 7: return AdultData.BoysLife ? "Yes" : "No";
    case 8: return AdultIndex.OAFlag[slot] ? "Yes" : "No";
    case 9: return Shown(AdultData.Class1Physical);
    case 10: return Shown(AdultData.Class2Physical);
    case 11: return Shown(AdultData.Class3Physical);
    case 12: return FieldText(AdultData.PositionTitle[0]);
    case 13: return Shown(AdultData.PositionDate[0]);
    default: return CString();
  }
}

// Holds both sets of choices by reference, so they must outlive the builder. It is made for a
// single Build, since the member counts start at zero only on construction.
class CWorksheetBuilder {
 public:
  CWorksheetBuilder(WORKSHEET_CHOICES& c, const SCOUT_WORKSHEET_CHOICES& s) : m_c(c), m_s(s) {}
  bool Build();

 private:
  void Scouts();
  void Adults();
  bool AddWorksheetMemberLine(int kind, int slot);

  WORKSHEET_CHOICES& m_c;
  const SCOUT_WORKSHEET_CHOICES& m_s;
  CString m_shown[WORKSHEET_COLUMNS];
  int m_columns = 5;
  int m_scouts = 0;
  int m_adults = 0;
};

bool CWorksheetBuilder::Build() {
  // Has to come before BeginReport, because the number of columns decides the orientation passed
  // to it: ten columns ask for the wide page unless portrait is forced.
  m_columns = WorksheetHeadings(m_c, m_shown);
  if (!BeginReport(true, 0, m_columns == 10 && !m_c.alwaysPortrait ? 1 : 0)) return false;
  CString title = m_c.title;
  // Trim changes the local copy, so a title of spaces alone counts as none and gets the default,
  // while the user's own text in the choices is untouched.
  if (title.Trim().IsEmpty())
    title.Format("%s %s Scout General Purpose Worksheet", UnitTypeWord(UnitInfo.UnitLevel).GetString(),
                 UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  SetWorksheetHeads(m_c, "Scouts", m_shown, m_columns);
  StartPage(0, true);
  Scouts();
  if (m_s.includeAdults) Adults();
  // The counts are complete only after both passes, so the note is written last. One scout and two
  // adults give "( 1 Scout  2 Adults )"; with no adults printed that half is dropped. With a page
  // for each group there is no such note.
  if (!m_c.groupPerPage) {
    CString note;
    auto plural = [](int n) { return n == 1 ? "" : "s"; };
    if (m_adults > 0) note.Format("( %d Scout%s  %d Adult%s )", m_scouts, plural(m_scouts), m_adults, plural(m_adults));
    else note.Format("( %d Scout%s )", m_scouts, plural(m_scouts));
    CopyText(Report.Legend, note);
  }
  return FinishReport();
}

// WalkScoutList handles the filter choices, order and grouping, and calls back with a slot for
// each line to print. The birth date callback reads whichever scout is in ScoutData at that
// moment.
void CWorksheetBuilder::Scouts() {
  SCOUT_LIST_WALK walk;
  walk.order = m_c.sort;
  walk.patrol = m_s.patrol;
  walk.rank = m_s.rank;
  walk.groupPages = m_c.groupPerPage != 0;
  walk.doubleSpace = m_c.doubleSpace != 0;
  walk.birthKey = [] { return GetScoutDOB(nullptr, false); };
  walk.print = [this](int slot) { AddWorksheetMemberLine(0, slot); };
  WalkScoutList(walk);
}

void CWorksheetBuilder::Adults() {
  ResetGroup();
  CString shown[WORKSHEET_COLUMNS];
  // Replaces the headings of items 14 to 18 with a rule. A Rank column (15) thus shows the rule
  // above the adults, while Pos Date (13) and the rest-of-line item keep their headings.
  for (int c = 0; c < WORKSHEET_COLUMNS; ++c)
    shown[c] = m_c.items[c] >= kFirstScoutOnlyItem && m_c.items[c] < SCOUT_WORKSHEET_ITEMS - 1 ? "_________"
                                                                                                : m_shown[c];
  SetWorksheetHeads(m_c, "Adults", shown, m_columns);
  // The new heads are already set, so a page started here carries the adult ones. Without page
  // grouping the adults continue on the same page after a blank line.
  if (m_c.groupPerPage) FormFeed(1, false, false);
  else BlankLine(1);
  PrintColHeader(false);
  // Adults come in the order of their own index, whatever sort was chosen for the scouts.
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (AdultFilter.Passes(slot, false)) AddWorksheetMemberLine(1, slot);
  }
}

// A member whose records cannot be read is left out, and out of the count.
bool CWorksheetBuilder::AddWorksheetMemberLine(int kind, int slot) {
  WORKSHEET_MEMBER member;
  if (kind == 0) {
    // ReadScoutFamily works from the scout just loaded, so the two reads cannot change places.
    if (!ScoutData.Read(slot) || !ReadScoutFamily()) return false;
    member.name = ScoutIndex.GetName(slot, true);
    member.homePhone = ParentData.HomePhone;
    member.cellPhone = TypedPhone(ScoutData.Phone, 2);
    for (int e = 0; e < 2; ++e)
      if ((e == 0 ? ScoutData.Email1 : ScoutData.Email2)[0]) member.email[e] = GetScoutEmail(e);
    // Filled after the phones, since the phone items take their text from member and not from the
    // record.
    for (int c = 0; c < m_columns; ++c) member.cells[c] = ScoutCell(m_c.items[c], slot, member);
    ++m_scouts;
  } else {
    if (!AdultData.Read(slot)) return false;
    member.name = AdultIndex.GetName(slot, true);
    member.homePhone = AdultData.Phone[0];
    member.cellPhone = TypedPhone(AdultData.Phone, 4);
    for (int e = 0; e < 2; ++e)
      if ((e == 0 ? AdultData.Email1 : AdultData.Email2)[0]) member.email[e] = GetAdultEmail(e);
    for (int c = 0; c < m_columns; ++c) member.cells[c] = AdultCell(m_c.items[c], slot, member);
    ++m_adults;
  }
  AddWorksheetLines(m_c, member, m_columns);
  return true;
}

}  // namespace

bool BuildScoutWorksheet(WORKSHEET_CHOICES& choices, const SCOUT_WORKSHEET_CHOICES& scouts) {
  return CWorksheetBuilder(choices, scouts).Build();
}

// Passes the base class this report's item table, then ties each choice to its own place in the
// preferences. The two numbers in a row are the default and the highest value accepted.
CRepScoutWorksheet::CRepScoutWorksheet(CWnd* parent)
    : CRepGeneralPurposeWorksheet(parent, IDD, "12.11j", "gps", kScoutWorksheetItems, SCOUT_WORKSHEET_ITEMS) {
  const struct {
    size_t offset;
    int& member;
    int defaultValue;
    int highest;
  } remembered[] = {
      {offsetof(PREFERENCES, ScoutWorksheet.IncludeAdults), m_scouts.includeAdults, 0, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.IncludeHomePhone), m_choices.includeHomePhone, 1, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.IncludeCellPhone), m_choices.includeCellPhone, 0, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.IncludeEmail), m_choices.includeEmail, 1, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.GroupPerPage), m_choices.groupPerPage, 0, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.DoubleSpace), m_choices.doubleSpace, 1, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.OrderChoice), m_choices.sort, 0, WORKSHEET_BY_RANK},
      {offsetof(PREFERENCES, ScoutWorksheet.AlwaysPortrait), m_choices.alwaysPortrait, 0, 1},
      {offsetof(PREFERENCES, ScoutWorksheet.ColumnsChoice), m_choices.columns, 0, 1},
  };
  // The table holds references, so Remember receives the dialog's own members and not copies of
  // their values.
  for (const auto& option : remembered) Remember(option.offset, option.member, option.defaultValue, option.highest);
}

void CRepScoutWorksheet::DoDataExchange(CDataExchange* pDX) {
  CRepGeneralPurposeWorksheet::DoDataExchange(pDX);
  // DDX_Radio stores the zero-based position of the pressed button in its group, so the buttons
  // must stand in the order of the sort values.
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_choices.sort);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_scouts.includeAdults);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_choices.groupPerPage);
}

BOOL CRepScoutWorksheet::OnInitDialog() {
  CRepGeneralPurposeWorksheet::OnInitDialog();
  FillPatrolList(IDC_PATROLS);
  FillRankList(IDC_RANKS);
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  CheckDlgButton(IDC_INCLUDE_SCOUTS, BST_CHECKED);
  // Runs last because it reads the controls and ends in ApplySortRules, which resets the patrol
  // and rank lists filled above.
  ApplyIncludeAdults();
  return TRUE;
}

BOOL CRepScoutWorksheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    if (id == IDC_BIRTHDAY) {
      // Brings in what the user has typed before the headings are changed; otherwise
      // UpdateData(FALSE) below would overwrite it with older text.
      UpdateData(TRUE);
      bool hasDob = false;
      for (int item : m_choices.items) hasDob = hasDob || item == 5;
      // Puts a DOB column in the first place without a heading, unless some column already shows
      // DOB. If each column has a heading, none is replaced.
      for (int c = 0; c < WORKSHEET_COLUMNS && !hasDob; ++c) {
        if (!m_choices.headings[c].IsEmpty()) continue;
        m_choices.headings[c] = "DOB";
        m_choices.items[c] = 5;
        hasDob = true;
      }
      UpdateData(FALSE);
      ApplyLayoutRules();
    }
    // The birthday button's number lies in this range too, so after its own step above it also
    // goes through the sort rules.
    if (id >= IDC_ALPHABETICAL && id <= IDC_BY_RANK) {
      ApplySortRules();
      return TRUE;
    }
    if (id == IDC_INCLUDE_ADULTS) {
      ApplyIncludeAdults();
      return TRUE;
    }
  }
  return CRepGeneralPurposeWorksheet::OnCommand(wParam, lParam);
}

void CRepScoutWorksheet::ApplyIncludeAdults() {
  UpdateData(TRUE);
  auto& adults = *static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  // SetCurSel sends no selection message to the dialog, so the matching filter change is made
  // directly in the next step. Unticking adults switches their filter off.
  adults.SetCurSel(m_scouts.includeAdults ? 1 : 0);
  if (m_scouts.includeAdults) ApplyMemberChoice(adults, MEMBERS_ADULTS);
  else SwitchOffFilter(MEMBERS_ADULTS);
  adults.EnableWindow(m_scouts.includeAdults != 0);
  ApplySortRules();
}

// Brings the patrol list, rank list and separate-pages box into line with the sort order and the
// adults tick. It must run after any change to either of them.
void CRepScoutWorksheet::ApplySortRules() {
  UpdateData(TRUE);
  const bool grouped = m_choices.sort == WORKSHEET_BY_PATROL || m_choices.sort == WORKSHEET_BY_RANK;
  // Separate pages make sense only with patrol or rank groups, or with adults after the scouts.
  // The tick is cleared before UpdateData(FALSE), so the box that is disabled below also shows
  // empty.
  if (!m_scouts.includeAdults && !grouped) m_choices.groupPerPage = 0;
  UpdateData(FALSE);
  // BuildReport reads both lists whatever the sort order, so the one not in use goes back to its
  // first row and an earlier pick cannot linger.
  if (m_choices.sort != WORKSHEET_BY_PATROL) static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS))->SetCurSel(0);
  if (m_choices.sort != WORKSHEET_BY_RANK) static_cast<CComboBox*>(GetDlgItem(IDC_RANKS))->SetCurSel(0);
  GetDlgItem(IDC_PATROLS)->EnableWindow(m_choices.sort == WORKSHEET_BY_PATROL);
  GetDlgItem(IDC_RANKS)->EnableWindow(m_choices.sort == WORKSHEET_BY_RANK);
  GetDlgItem(IDC_SEPARATE_PAGES)->EnableWindow(m_scouts.includeAdults || grouped);
}

// Starts a layout from the stored preferences, not from the dialog's present ticks. Members not
// set here stay zero.
WORKSHEET_LAYOUT CRepScoutWorksheet::NewLayout() const {
  WORKSHEET_LAYOUT layout{};
  const SCOUT_WORKSHEET_OPTIONS& kept = Preferences.ScoutWorksheet;
  layout.IncludeHomePhone = kept.IncludeHomePhone;
  layout.IncludeCellPhone = kept.IncludeCellPhone;
  layout.IncludeEmail = kept.IncludeEmail;
  layout.DoubleSpace = kept.DoubleSpace;
  layout.Columns = kept.ColumnsChoice;
  layout.GroupPerPage = kept.GroupPerPage;
  layout.Sort = kept.OrderChoice;
  return layout;
}

void CRepScoutWorksheet::ApplyLayout(const WORKSHEET_LAYOUT& layout) {
  CRepGeneralPurposeWorksheet::ApplyLayout(layout);
  // Fetches the present state of the controls first, so that writing back below changes only the
  // two choices set in between.
  UpdateData(TRUE);
  m_choices.groupPerPage = layout.GroupPerPage == 1 ? 1 : 0;
  // A stored sort outside the known range becomes 0, the first button; likewise a page-grouping
  // value other than 1 counts as off.
  m_choices.sort = layout.Sort >= 0 && layout.Sort <= WORKSHEET_BY_RANK ? layout.Sort : 0;
  UpdateData(FALSE);
  ApplySortRules();
}

WORKSHEET_LAYOUT CRepScoutWorksheet::CurrentLayout() {
  WORKSHEET_LAYOUT layout = CRepGeneralPurposeWorksheet::CurrentLayout();
  layout.GroupPerPage = m_choices.groupPerPage;
  layout.Sort = m_choices.sort;
  return layout;
}

bool CRepScoutWorksheet::BuildReport() {
  // Patrol and rank are not part of DoDataExchange, so they are read from their lists just before
  // building.
  m_scouts.patrol = ChosenData(IDC_PATROLS);
  m_scouts.rank = ChosenData(IDC_RANKS);
  const bool built = BuildScoutWorksheet(m_choices, m_scouts);
  // The builder works on m_choices itself, so the controls are refreshed afterwards, whether or
  // not the report was built.
  UpdateData(FALSE);
  return built;
}
