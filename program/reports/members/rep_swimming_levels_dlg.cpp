/*
 * Prints the scouts, and the adults on request, with their swimming level and test date, either as
 * one list or in groups by patrol or level. One routine prints the rows of a group; it is given a
 * column set, a test of who belongs and a reader that turns a slot into a row, so scouts and
 * adults differ in those parts alone. Page breaks between groups are held back in a flag that both
 * passes share, so one builder must serve both, scouts first. The dialog enables and resets its
 * controls to suit the chosen order, and reads the patrol and level lists when the report is
 * built.
 */
#include "program/reports/members/rep_swimming_levels_dlg.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1512, IDC_ALPHABETICAL = 3421, IDC_BY_PATROL = 3422, IDC_BY_LEVEL = 3423,
              IDC_PATROLS = 2243, IDC_LEVELS = 3424, IDC_BUDDY = 3425, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510,
              IDC_PAGE_PER_GROUP = 2616, IDC_DOUBLE_SPACE = 1533;
constexpr int kAdultLeadersItem = 1;
constexpr int kLevels = 3;
constexpr const char* kFillIn = "____________________";

// A level outside 0 to 2 gives empty text, so a member without a valid level gets a blank column
// and the name table is not read out of range.
CString LevelName(int level) {
  return level >= 0 && level < kLevels ? FieldText(AdvancementDefinitions().SwimmingLevel[level]) : "";
}

// A member's columns before the date: the mark and name, then the set's own.
struct SWIM_ROW {
  CString mark, name, age, patrol, level, date;
};

// Fills what scouts and adults have in common and leaves age, patrol and level empty for the
// readers to set. The mark appears once ComputeYears counts a full year from the test to today: a
// test of 10 June is marked from 10 June of the next year. Without a test date both mark and date
// stay empty.
SWIM_ROW Row(const CString& name, const char* testDate) {
  const CString tested = FieldText(testDate, 9);
  const bool expired = !tested.IsEmpty() && CDate8().ComputeYears(tested, GetTodaysDate(false)) >= 1;
  const CString date = tested.IsEmpty() ? CString() : CDate8().Display(tested);
  return SWIM_ROW{CString(expired ? "*" : ""), name, CString(), CString(), CString(), date};
}

// One column set: its heading and its line from a row.
struct COLUMN_SET {
  // Receives the group's caption and the title of the fill-in column. The grouped sets use the
  // caption as the head of the name column; kByName ignores it.
  std::function<CString(const CString& group, const CString& last)> heading;
  std::function<CString(const SWIM_ROW&)> line;
  // One code for each field that heading and line produce, in the same order. The list does not
  // own its numbers: they last as long as the set they were braced into, here the whole run, while
  // a set built inside a function would lose them on return.
  std::initializer_list<int32_t> codes;
};

// Empty fields keep their place: "A", "", "B" gives A, two tabs, B. The flag is needed because the
// first field may itself be empty, so testing for empty text would drop a tab.
CString Join(std::initializer_list<CString> fields) {
  CString text;
  bool first = true;
  for (const CString& field : fields) {
    if (!first) text += "\t";
    text += field;
    first = false;
  }
  return text;
}

const COLUMN_SET kByName = {
    [](const CString&, const CString& last) { return Join({"Name", "Age", "Patrol", "Level", "Date", last}); },
    [](const SWIM_ROW& r) { return Join({r.mark + r.name, r.age, r.patrol, r.level, r.date, kFillIn}); },
    {30, 20005, 20, 12, 10, 20}};
// The patrol has no column of its own here, since the group's caption already names it; kByLevel
// leaves out the level for the same reason.
const COLUMN_SET kByPatrol = {
    [](const CString& group, const CString& last) { return Join({group, "Age", "Level", "Date", last}); },
    [](const SWIM_ROW& r) { return Join({r.mark + r.name, r.age, r.level, r.date, kFillIn}); },
    {30, 20005, 12, 10, 25}};
const COLUMN_SET kByLevel = {
    [](const CString& group, const CString& last) { return Join({group, "Age", "Patrol", "Date", last}); },
    [](const SWIM_ROW& r) { return Join({r.mark + r.name, r.age, r.patrol, r.date, kFillIn}); },
    {30, 20005, 20, 10, 20}};
// Has the same six codes as kByName, with the age and patrol columns left blank, so that level and
// date line up with the alphabetical scout list.
const COLUMN_SET kAdults = {
    [](const CString& group, const CString& last) { return Join({group, "", "", "Level", "Date", last}); },
    [](const SWIM_ROW& r) { return Join({r.mark + r.name, "", "", r.level, r.date, kFillIn}); },
    {30, 20005, 20, 12, 10, 20}};

// Column.Main is shared by the whole report, so the codes after the set's own are cleared;
// otherwise a five-column set could inherit the sixth code of a longer one. A set may hold at most
// REPORT_LINE_CODES codes.
void SetHeading(const COLUMN_SET& set, const CString& group, const CString& last) {
  CopyText(Column.Main.Text, set.heading(group, last));
  int field = 0;
  for (int32_t code : set.codes) Column.Main.Codes[field++] = code;
  for (; field < REPORT_LINE_CODES; ++field) Column.Main.Codes[field] = 0;
}

class CSwimmingBuilder {
 public:
  explicit CSwimmingBuilder(const SWIMMING_LEVELS_CHOICES& c)
      : m_c(c), m_last(c.recertified ? "Recertified" : "Buddy") {}

  // The members of one group; a member whose record cannot be read is left
  // out (the record layer has told the user), never printed with the last
  // member's dates.
  int Group(const COLUMN_SET& set, const CString& heading, int listed, const std::function<bool(int)>& takes,
            const std::function<bool(int slot, SWIM_ROW& row)>& read, const std::function<int(int)>& slotAt) {
    int printed = 0;
    for (int p = 1; p <= listed; ++p) {
      const int slot = slotAt(p);
      SWIM_ROW row;
      // The membership test comes first, so records are read just for members of the group. The
      // row is new on each turn and carries nothing over from the member before.
      if (!takes(slot) || !read(slot, row)) continue;
      // Headings wait for the first member that is really printed, so an empty group leaves
      // neither a heading nor a page. The pending page is started before the heads are set and
      // printed, which puts them on the new page.
      if (printed++ == 0) {
        StartPendingPage();
        SetHeading(set, heading, m_last);
        PrintColHeader(false);
      }
      CReportBlock block(1);
      block.Add(set.line(row), set.codes);
      block.Print(m_c.doubleSpace != 0);
    }
    if (printed > 0) EndGroup();
    return printed;
  }

  void Scouts() {
    CopyText(Header.Subtitle, "Scouts");
    PrintSubtitle();
    // Read loads the shared ScoutData, from which the two dates come; name and level come from the
    // index. An unknown birth date leaves the age blank instead of computing one from an empty
    // date.
    const auto read = [](int slot, SWIM_ROW& row) {
      if (!ScoutData.Read(slot)) return false;
      row = Row(ScoutIndex.GetName(slot, true), ScoutData.SwimmingDate);
      const CString born = FieldText(ScoutData.BirthDate, 9);
      if (!born.IsEmpty()) row.age.Format("%d", CDate8().ComputeYears(born, GetTodaysDate(false)));
      row.patrol = ScoutPatrolName(slot);
      row.level = LevelName(ScoutIndex.SwimmingLevel[slot]);
      return true;
    };
    const auto slotAt = [](int p) { return ScoutIndex.Order[p]; };
    const auto passes = [](int slot) { return ScoutFilter.Passes(slot, false); };
    if (m_c.order == SWIM_ORDER_NAME) {
      Group(kByName, "", ScoutIndex.Listed(), passes, read, slotAt);
      return;
    }
    const bool byPatrol = m_c.order == SWIM_ORDER_PATROL;
    const int chosen = byPatrol ? m_c.patrol : m_c.level;
    // A chosen group gives a range of one: patrol 3 runs from 3 to 3. With -1 the range covers
    // patrols 0 up to and including UNIT_NO_PATROL, or levels 0 to 2. Grouping by level therefore
    // prints just the scouts whose stored level is in that range.
    const int first = chosen >= 0 ? chosen : 0, last = chosen >= 0 ? chosen : (byPatrol ? UNIT_NO_PATROL : kLevels - 1);
    for (int group = first; group <= last; ++group) {
      // Captures the loop's variables by reference, which works because Group finishes with the
      // test before the next turn.
      const auto takes = [&](int slot) {
        const int of = byPatrol ? UnitInfo.Patrol[slot] : ScoutIndex.SwimmingLevel[slot];
        return of == group && passes(slot);
      };
      const CString heading = byPatrol ? FieldText(UnitInfo.PatrolName[group]) : LevelName(group);
      Group(byPatrol ? kByPatrol : kByLevel, heading, ScoutIndex.Listed(), takes, read, slotAt);
    }
  }

  void Adults() {
    // The subtitle has to change before the pending page is started. If no page is due, because
    // groups share pages or no scout was printed, the subtitle is printed in place.
    CopyText(Header.Subtitle, "Adults");
    // A new page shows the subtitle among its headings.
    if (!StartPendingPage()) PrintSubtitle();
    const auto read = [](int slot, SWIM_ROW& row) {
      if (!AdultData.Read(slot)) return false;
      row = Row(AdultIndex.GetName(slot, true), AdultData.SwimmingDate);
      row.level = LevelName(AdultIndex.SwimmingLevel[slot]);
      return true;
    };
    const auto slotAt = [](int p) { return AdultIndex.Order[p]; };
    const auto passes = [](int slot) { return AdultFilter.Passes(slot, false); };
    // Adults are not grouped by patrol, so name and patrol order both give them one list headed
    // "Name". In level order the level chosen for the scouts limits the adults too.
    if (m_c.order != SWIM_ORDER_LEVEL) {
      Group(kAdults, "Name", AdultIndex.Listed(), passes, read, slotAt);
      return;
    }
    const int first = m_c.level >= 0 ? m_c.level : 0, last = m_c.level >= 0 ? m_c.level : kLevels - 1;
    for (int level = first; level <= last; ++level) {
      const auto takes = [&](int slot) { return AdultIndex.SwimmingLevel[slot] == level && passes(slot); };
      Group(kAdults, LevelName(level), AdultIndex.Listed(), takes, read, slotAt);
    }
  }

 private:
  // A group on a page of its own ends its page only when more follows, so
  // that the next page starts under the headings of what it holds.
  void EndGroup() {
    if (m_c.groupPerPage)
      m_pageDue = true;
    else
      BlankLine(2);
  }
  // Clears the flag before feeding, so one ended group causes at most one new page. The result
  // tells the caller whether a page was started, which Adults uses to decide about the subtitle.
  bool StartPendingPage() {
    if (!m_pageDue) return false;
    m_pageDue = false;
    FormFeed(1, false, false);
    return true;
  }

  // Held by reference, so the choices must outlive the builder.
  const SWIMMING_LEVELS_CHOICES& m_c;
  const CString m_last;
  bool m_pageDue = false;
};

}  // namespace

bool BuildSwimmingLevelsReport(const SWIMMING_LEVELS_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Swimming Levels");
  StartPage(0, true);
  CSwimmingBuilder builder(choices);
  builder.Scouts();
  if (choices.adults) builder.Adults();
  CopyText(Report.Legend, "( *Certification expired )");
  return FinishReport();
}

CRepSwimmingLevels::CRepSwimmingLevels(CWnd* parent) : CReportDialog(IDD, parent, "12.11p") {
  // The patrol and level picks are not among the remembered settings.
  Remember(offsetof(PREFERENCES, SwimmingLevels.OrderChoice), m_choices.order, SWIM_ORDER_NAME, SWIM_ORDER_LEVEL);
  Remember(offsetof(PREFERENCES, SwimmingLevels.BuddyChoice), m_choices.recertified, 0, 1);
  Remember(offsetof(PREFERENCES, SwimmingLevels.GroupPerPage), m_choices.groupPerPage, 0, 1);
  Remember(offsetof(PREFERENCES, SwimmingLevels.DoubleSpace), m_choices.doubleSpace, 0, 1);
  Remember(offsetof(PREFERENCES, SwimmingLevels.Setting), m_choices.adults, 0, 1);
}

void CRepSwimmingLevels::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // DDX_Radio stores the position of the checked button within its group, counted from 0, so the
  // order of the radio buttons in the dialog must match the SWIM_ORDER values.
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_choices.order);
  DDX_Radio(pDX, IDC_BUDDY, m_choices.recertified);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_choices.adults);
  DDX_Check(pDX, IDC_PAGE_PER_GROUP, m_choices.groupPerPage);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepSwimmingLevels::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  FillMemberCombo(*adults, MEMBERS_ADULTS);
  // Selecting an entry from code sends no CBN_SELCHANGE, so the choice has to be applied to the
  // adult filter by hand.
  adults->SetCurSel(kAdultLeadersItem);
  ApplyMemberChoice(*adults, MEMBERS_ADULTS);
  FillPatrolList(IDC_PATROLS);
  auto* levels = static_cast<CComboBox*>(GetDlgItem(IDC_LEVELS));
  // The item data carries the level, with -1 for all as the choices expect. It is set at the index
  // AddString returns, so it stays with its text wherever the entry lands.
  levels->SetItemData(levels->AddString(" All Levels"), static_cast<DWORD_PTR>(-1));
  for (int level = 0; level < kLevels; ++level) levels->SetItemData(levels->AddString(LevelName(level)), level);
  levels->SetCurSel(0);
  // Runs after the lists are filled, because it may select their first entries.
  ApplySortRule();
  adults->EnableWindow(m_choices.adults != 0);
  return TRUE;
}

BOOL CRepSwimmingLevels::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == IDC_ALPHABETICAL || id == IDC_BY_PATROL || id == IDC_BY_LEVEL)) {
    // The rules work from m_choices, so the clicked state must be fetched from the controls first.
    UpdateData(TRUE);
    ApplySortRule();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_INCLUDE_ADULTS) {
    UpdateData(TRUE);
    ApplyAdultsRule();
    return TRUE;
  }
  if (HIWORD(wParam) == CBN_SELCHANGE && id == IDC_ADULTS) {
    ApplyMemberChoice(*static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS)), MEMBERS_ADULTS);
    return TRUE;
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

// A list that does not fit the order goes back to its first entry and is disabled, so an earlier
// pick cannot narrow the report. Switching from patrol to level order, for example, resets the
// patrol list and opens the level list.
void CRepSwimmingLevels::ApplySortRule() {
  const int order = m_choices.order;
  // One list without adults has nothing to put on separate pages. This changes the check box
  // alone; m_choices.groupPerPage follows at the next UpdateData(TRUE).
  if (order == SWIM_ORDER_NAME && !m_choices.adults) CheckDlgButton(IDC_PAGE_PER_GROUP, BST_UNCHECKED);
  if (order != SWIM_ORDER_PATROL) static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS))->SetCurSel(0);
  if (order != SWIM_ORDER_LEVEL) static_cast<CComboBox*>(GetDlgItem(IDC_LEVELS))->SetCurSel(0);
  GetDlgItem(IDC_PATROLS)->EnableWindow(order == SWIM_ORDER_PATROL);
  GetDlgItem(IDC_LEVELS)->EnableWindow(order == SWIM_ORDER_LEVEL);
  OfferSeparatePages();
}

// Turning the adults off also restores the default adult selection and its filter, so turning them
// on again starts from there and not from an earlier pick.
void CRepSwimmingLevels::ApplyAdultsRule() {
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  if (!m_choices.adults) {
    adults->SetCurSel(kAdultLeadersItem);
    ApplyMemberChoice(*adults, MEMBERS_ADULTS);
    if (m_choices.order == SWIM_ORDER_NAME) CheckDlgButton(IDC_PAGE_PER_GROUP, BST_UNCHECKED);
  }
  adults->EnableWindow(m_choices.adults != 0);
  OfferSeparatePages();
}

void CRepSwimmingLevels::OfferSeparatePages() {
  // Name order still offers separate pages when adults are included, since the scouts and the
  // adults then form two groups.
  GetDlgItem(IDC_PAGE_PER_GROUP)->EnableWindow(m_choices.order != SWIM_ORDER_NAME || m_choices.adults);
}

bool CRepSwimmingLevels::BuildReport() {
  // Works on a copy, so the picks read from the lists apply to this run and m_choices keeps its -1
  // for both.
  SWIMMING_LEVELS_CHOICES choices = m_choices;
  choices.patrol = ChosenData(IDC_PATROLS);
  choices.level = ChosenData(IDC_LEVELS);
  return BuildSwimmingLevelsReport(choices);
}
