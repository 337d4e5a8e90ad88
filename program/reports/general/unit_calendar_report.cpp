/*
 * Prints the unit's qualifying activities either as a list under month headings or as one page per
 * month with a grid of day boxes. BuildUnitCalendar starts the report, fills the range's empty
 * ends and hands over to PrintList or PrintCalendar. The list prints straight from Activity.Order.
 * The calendar first turns each activity into one entry per day, sorts the entries by date,
 * gathers a month of them in a MONTH_PAGE and prints that page when the month changes. Titles,
 * column heads and table settings live in the shared Header, Column and Table, so they must be set
 * or reset before the page or grid that uses them.
 */
#include "program/reports/general/unit_calendar_report.h"

#include <algorithm>
#include <array>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "library/reporting/tables.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// Entry 0 is empty so that a month number from 1 to 12 can be used as the index directly.
constexpr const char* kMonths[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                   "July", "August",  "September", "October", "November", "December"};
// The position here is the grid column, so it has to agree with what DayOfWeek returns in
// PrintGrid.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int kEntryLines = 10;  // an activity's line and its description
// Length limit of a box text, counted with the number or "(cont)" behind the type.
constexpr int kCellChars = 19;
constexpr int kWeekDays = 7;

struct CALENDAR_ENTRY {
  int number;  // the activity's number among those qualifying, from 1
  // yyyymmdd of this one day, which for a longer activity can be later than its start.
  CString date;
  CString text;
};

bool Qualifies(const UNIT_CALENDAR_CHOICES& c, int slot) {
  return ChosenTypePosition(c.types, slot) >= 0 && Activity.OnCalendar[slot] && c.range.InRange(slot) &&
         c.range.LevelPasses(slot);
}

CString UnitTitle() { return UnitTypeWord(UnitInfo.UnitLevel) + " " + FieldText(UnitInfo.UnitNumber); }

// " (3 Nights)" after the type where the amount means something.
CString AmountSuffix(int slot) {
  const CString unit = UserList.GetActivityUnit(FieldText(Activity.Type[slot]));
  if (unit == "Amount" || Activity.Amount[slot] == 0) return CString();
  return " (" + CAmount.Display(Activity.Amount[slot], false) + " " + unit + ")";
}

// Takes yyyymmdd or yyyymm: "20240315" gives the text "03" and so 3.
int Month(const CString& date) { return atoi(date.Mid(4, 2)); }

// The activity's line with its description under it; false when the
// description cannot be read.
bool PrintEntry(const UNIT_CALENDAR_CHOICES& c, const CString& line, std::initializer_list<int32_t> codes, int slot,
                int labelWidth) {
  CReportBlock entry(kEntryLines);
  entry.Add(line, codes);
  if (c.description) {
    // Leaving here skips Print, so this call does not print the activity's own line either.
    if (!ActivityDesc.Read(slot)) return false;
    entry.Paragraph(FieldText(ActivityDesc.Description), "", labelWidth);
  }
  entry.Print(c.doubleSpace);
  return true;
}

// The list by month; a month of another year gets its own heading.
void PrintList(const UNIT_CALENDAR_CHOICES& c) {
  CString subtitle = CDate8().Display(c.range.start, false, 0) + " - " + CDate8().Display(c.range.end, false, 0);
  if (!c.theme.IsEmpty()) subtitle += "   (" + c.theme + ")";
  CopyText(Header.Title, UnitTitle() + " Calendar");
  CopyText(Header.Subtitle, subtitle);
  Header.TitleBlanks = 0;
  Column.Blanks = 0;
  const bool levels = c.range.AllLevels();
  if (levels)
    SetColumnHeads({{"", 10}, {"Time", 20014}, {"Level", 6}, {"Type", 18}, {"Location", 20}, {"Remarks", 30}});
  else
    SetColumnHeads({{"", 10}, {"Time", 20014}, {"Type", 18}, {"Location", 20}, {"Remarks", 30}});
  StartPage(0, true);
  CString month;
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    if (!Qualifies(c, slot)) continue;
    const CString date = FieldText(Activity.Date[slot]);
    // The heading follows each change of month from one activity to the next, so a month gets a
    // single heading only as long as Activity.Order runs by date.
    if (month != date.Left(6)) {
      // The first heading, and one on a page without data, gets no blank line above it.
      if (!month.IsEmpty() && Page.HasData) BlankLine(1);
      month = date.Left(6);
      CopyText(Header.Group, kMonths[Month(date)]);
      Header.GroupBlanks = 0;
      PrintGroup();
    }
    CString line = "\t" + CDate8().Display(date, false, 0) + "\t" + Activity.GetTimes(slot) + "\t";
    if (levels) line += FieldText(Activity.Level[slot]) + "\t";
    line += FieldText(Activity.Type[slot]) + AmountSuffix(slot) + "\t" + FieldText(Activity.Location[slot]) + "\t" +
            FieldText(Activity.Remarks[slot]);
    // The codes must match the fields in the line: 2 and 8 together fill the untitled head of 10,
    // and the level's 6 may be there only when the level field was added.
    const bool printed = levels ? PrintEntry(c, line, {2, 8, 20014, 6, 18, 20, 30}, slot, 4)
                                : PrintEntry(c, line, {2, 8, 20014, 18, 20, 30}, slot, 4);
    if (!printed) return;
  }
}

// The box text of an activity's day: the type, numbered with details,
// "(cont)" after its first day without.
CString CellText(const UNIT_CALENDAR_CHOICES& c, int slot, int number, int day) {
  CString text = FieldText(Activity.Type[slot]);
  if (c.details)
    text.AppendFormat(" (%d)", number);
  else if (day > 0)
    text += " (cont)";
  return text.Left(kCellChars);
}

// Every day of every qualifying activity, in date order (a day's entries in
// activity order); at most CALENDAR_ENTRIES, and the user is told once.
std::vector<CALENDAR_ENTRY> CollectEntries(const UNIT_CALENDAR_CHOICES& c, std::vector<int>& slots) {
  std::vector<CALENDAR_ENTRY> entries;
  // Index 0 is a filler, so slots[number] finds the activity for numbers that start at 1.
  slots.assign(1, -1);
  bool full = false;
  for (int position = 1; position <= Activity.Count && !full; ++position) {
    const int slot = Activity.Order[position];
    if (!Qualifies(c, slot)) continue;
    slots.push_back(slot);
    // The slot was just added, so the first qualifying activity makes the size 2 and gets number
    // 1. All its days share that number.
    const int number = static_cast<int>(slots.size()) - 1;
    const CString first = FieldText(Activity.Date[slot]);
    for (int day = 0; day < GetActivityLength(slot); ++day) {
      // Tested before adding, so exactly 2,000 days bring no message. The break ends this activity
      // and full ends the outer loop, which keeps the message to one.
      if (entries.size() >= CALENDAR_ENTRIES) {
        full = true;
        Message("The calendar holds 2,000 activity days; the later days are not shown.", "Info");
        break;
      }
      // The day offset carries over month ends: a three-day activity from 20240330 gives 20240330,
      // 20240331 and 20240401.
      entries.push_back({number, day == 0 ? first : CDate8().AddTime(first, 0, day), CellText(c, slot, number, day)});
    }
  }
  // Entries were added activity by activity, so a long activity's last days can stand before the
  // first day of the next one. The dates are yyyymmdd text, which compares in date order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CALENDAR_ENTRY& a, const CALENDAR_ENTRY& b) { return a.date < b.date; });
  return entries;
}

struct MONTH_PAGE {
  CString month;  // yyyymm
  // Indexed by the day of the month, 1 to 31; element 0 stays unused.
  std::array<std::vector<CString>, 32> days;
  std::vector<int> numbers;  // the placed entries' activity numbers, in date order
  bool Empty() const { return numbers.empty(); }
};

void PrintWeek(TableRow* cells, int rows) {
  TableData(cells, rows, 0, 0, true, false, kWeekDays, 0, Table.Width, true);
}

void PrintGrid(const UNIT_CALENDAR_CHOICES& c, const MONTH_PAGE& page) {
  ResetTable();
  SetTableWidth(-GetPageWidth(100, true) / kWeekDays);
  Table.Columns = kWeekDays;
  EncloseTableHeader();
  // Row 0 holds the day number, row 1 stays empty and the texts start at row 2, which leaves room
  // for CALENDAR_DAY_TEXTS of them.
  auto cells = std::make_unique<TableRow[]>(2 + CALENDAR_DAY_TEXTS);
  for (int day = 0; day < kWeekDays; ++day) CopyText(cells[0][day + 1], kDays[day]);
  TableData(cells.get(), 1, 1, 1, true, false, kWeekDays, 0, Table.Width, true);
  CDate8 date;
  date.SetDate(page.month + "01");
  int column = date.DayOfWeek(nullptr, false);
  // The least height of a week's boxes. With details, 5 rows hold three texts before the week has
  // to grow.
  const int least = c.details ? 5 : 6;
  int rows = least;
  // One month on and one day back gives the month's last day: 202402 goes to 20240301, then
  // 20240229, so 29 days.
  const CString last = CDate8().SubtractTime(CDate8().AddTime(page.month + "01", 1, 0), 0, 1);
  const int days = atoi(last.Right(2));
  for (int day = 1; day <= days; ++day) {
    CString number;
    number.Format("%d", day);
    CopyText(cells[0][column + 1], number);
    const std::vector<CString>& texts = page.days[day];
    for (size_t k = 0; k < texts.size(); ++k) CopyText(cells[2 + k][column + 1], texts[k]);
    // The fullest day sets the height of the whole week: four texts need 2 + 4 = 6 rows.
    rows = std::max(rows, 2 + static_cast<int>(texts.size()));
    // The column moves on with every day, as the increment is evaluated first. A month starting in
    // column 5 prints its first week after day 2, when the column reaches 7; the second test
    // prints a last week that is not full.
    if (++column == kWeekDays || day == days) {
      PrintWeek(cells.get(), rows);
      column = 0;
      rows = least;
    }
  }
  Page.FirstData = 0;
  ResetTable();
}

// The month's activities, each once, numbered as in the boxes; a
// description that cannot be read ends the list.
void PrintDetails(const UNIT_CALENDAR_CHOICES& c, const MONTH_PAGE& page, const std::vector<int>& slots) {
  const bool levels = c.range.AllLevels();
  if (levels)
    SetColumnHeads({{" # ", 20004}, {"Date", 20010}, {"Time", 13}, {"Level", 7}, {"Type", 18}, {"Location", 18},
                    {"Remarks", 30}});
  else
    SetColumnHeads({{" # ", 20004}, {"Date", 20010}, {"Time", 13}, {"Type", 20}, {"Location", 19}, {"Remarks", 30}});
  Column.UntilData = true;
  PrintColHeader(false);
  std::vector<int> printed;
  for (int number : page.numbers) {
    // An activity of three days has put its number in the page up to three times; the first one
    // prints it. CALENDAR_MONTH_ENTRIES keeps this search short.
    if (std::find(printed.begin(), printed.end(), number) != printed.end()) continue;
    printed.push_back(number);
    const int slot = slots[number];
    CString line;
    // Number and date belong to the activity, not to the month: one that runs from 30 March into
    // April is listed under April with the same number and its March date.
    line.Format("(%d)\t%s\t%s\t", number, CDate8().Display(FieldText(Activity.Date[slot])).GetString(),
                Activity.GetTimes(slot).GetString());
    if (levels) line += FieldText(Activity.Level[slot]) + "\t";
    line += FieldText(Activity.Type[slot]) + AmountSuffix(slot) + "\t" + FieldText(Activity.Location[slot]) + "\t" +
            FieldText(Activity.Remarks[slot]);
    const bool done = levels ? PrintEntry(c, line, {20004, 20010, 13, 7, 18, 18, 30}, slot, 8)
                             : PrintEntry(c, line, {20004, 20010, 13, 20, 19, 30}, slot, 8);
    if (!done) return;
  }
}

void PrintMonth(const UNIT_CALENDAR_CHOICES& c, const MONTH_PAGE& page, const std::vector<int>& slots) {
  CString title;
  title.Format("%s Calendar - %s %s", UnitTitle().GetString(), kMonths[Month(page.month + "01")],
               page.month.Left(4).GetString());
  CopyText(Header.Title, title);
  if (!c.theme.IsEmpty()) {
    CopyText(Header.Subtitle, c.theme);
    Header.TitleBlanks = 0;
  }
  // PrintDetails leaves its column heads set, so they are reset before the next month's page
  // starts.
  ResetColumns();
  StartPage(1, true);
  PrintGrid(c, page);
  if (c.details) PrintDetails(c, page, slots);
  EndPage();
}

void PrintCalendar(const UNIT_CALENDAR_CHOICES& c) {
  std::vector<int> slots;
  const std::vector<CALENDAR_ENTRY> entries = CollectEntries(c, slots);
  MONTH_PAGE page;
  for (const CALENDAR_ENTRY& entry : entries) {
    // An activity near the end of the range can run past it: with an end of 20240331, the 1 April
    // day of one begun on 30 March is dropped here.
    if (entry.date < c.range.start || entry.date > c.range.end) continue;
    // The entries are sorted, so a new month means the previous page is complete. A month without
    // entries gets no page.
    if (entry.date.Left(6) != page.month) {
      if (!page.Empty()) PrintMonth(c, page, slots);
      page = MONTH_PAGE{};
      page.month = entry.date.Left(6);
    }
    std::vector<CString>& day = page.days[atoi(entry.date.Right(2))];
    // The first limit keeps PrintGrid within its cell rows. An entry left out here is missing from
    // the box and adds no number to the details.
    if (day.size() >= CALENDAR_DAY_TEXTS || page.numbers.size() >= CALENDAR_MONTH_ENTRIES) continue;
    day.push_back(entry.text);
    page.numbers.push_back(entry.number);
  }
  // No change of month follows the last page, so it is printed here.
  if (!page.Empty()) PrintMonth(c, page, slots);
}

}  // namespace

bool BuildUnitCalendar(UNIT_CALENDAR_CHOICES& c) {
  // Only a calendar without details is turned sideways, and portrait overrules that.
  const bool landscape = c.calendar && !c.details && !c.portrait;
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  CopyText(Report.Name, "Unit Calendar");
  // Must come before the month ends are worked out below, which cut the year and month from these
  // dates.
  c.range.FillEmptyEnds();
  if (c.calendar) {
    // Whole months, whatever days were given.
    UNIT_CALENDAR_CHOICES months = c;
    // Only the copy is widened, so the caller's range keeps its days: 20240115 to 20240210 becomes
    // 20240101 to 20240229.
    months.range.start = c.range.start.Left(6) + "01";
    months.range.end = CDate8().SubtractTime(CDate8().AddTime(c.range.end.Left(6) + "01", 1, 0), 0, 1);
    PrintCalendar(months);
  } else {
    PrintList(c);
  }
  return FinishReport();
}
