#include "program/reports/members/birthday_list_report.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

struct BIRTHDAY {
  CString name;
  CString monthDay;  // mm/dd
  int age = 0;       // at the next birthday
};

// The members with a stored date of birth in index order, sorted by month
// and day; a record that cannot be read ends the collection.
template <class Index, class Data>
std::vector<BIRTHDAY> CollectBirthdays(const Index& index, Data& data) {
  std::vector<BIRTHDAY> found;
  const CString today = GetTodaysDate(false);
  for (int p = 1; p <= index.Listed(); ++p) {
    const int slot = index.SlotAt(p);
    if (!data.Read(slot)) break;
    const CString born = FieldText(data.BirthDate);
    if (born.IsEmpty()) continue;
    CDate8 date;
    found.push_back({index.GetName(slot, true), date.Display(born, false, 4), date.ComputeYears(born, today) + 1});
  }
  // Equal birthdays keep their name order.
  std::stable_sort(found.begin(), found.end(),
                   [](const BIRTHDAY& a, const BIRTHDAY& b) { return a.monthDay.Compare(b.monthDay) < 0; });
  return found;
}

std::vector<const BIRTHDAY*> OfMonth(const std::vector<BIRTHDAY>& all, int month) {
  std::vector<const BIRTHDAY*> chosen;
  for (const BIRTHDAY& birthday : all)
    if (std::atoi(birthday.monthDay) == month) chosen.push_back(&birthday);
  return chosen;
}

// One month's block: the separator (unless the page has no data yet), the
// month's name with the first pair, then the further pairs.
void PrintMonth(int month, const std::vector<const BIRTHDAY*>& scouts, const std::vector<const BIRTHDAY*>& adults) {
  const size_t rows = std::max(scouts.size(), adults.size());
  if (rows == 0) return;
  CReportBlock block(3);
  if (Page.HasData) block.Add("\t", {LayoutCode(CODE_GRAPHIC, RULE_MIDDLE, 0, GetPageWidth(100, true))});
  block.Add(kMonths[month - 1], {1020});
  for (size_t row = 0; row < rows; ++row) {
    CString line = "\t\t\t\t";
    if (row < scouts.size())
      line.Format("\t%s\t%s\t%d\t", scouts[row]->name.GetString(), scouts[row]->monthDay.GetString(), scouts[row]->age);
    if (row < adults.size()) {
      CString adult;
      adult.Format("%s\t%s\t%d\t", adults[row]->name.GetString(), adults[row]->monthDay.GetString(), adults[row]->age);
      line += adult;
    }
    block.Add(line, {2, 30, 20008, 20010, 30, 20008, 20010});
    block.Print(false);
  }
}

}  // namespace

bool BirthdayListAllowed() {
  return !CheckReportProtectedFields(UnitInfo.ProtectBirthDate, "Date of Birth", "Birthday List");
}

bool BuildBirthdayListReport() {
  if (!BeginReport(true, 0, 0)) return false;
  const std::vector<BIRTHDAY> scouts = CollectBirthdays(ScoutIndex, ScoutData);
  const std::vector<BIRTHDAY> adults = CollectBirthdays(AdultIndex, AdultData);
  CopyText(Header.Title, UnitTitle("Birthday List"));
  // The adults' age has a column of its own, like the scouts'.
  CopyText(Column.Upper.Text, "\t\tNext\t\t\tNext");
  SetColumnHeads({{"Scouts", 32}, {"Date", 20008}, {"Age", 20010}, {"Adults", 30}, {"Date", 20008}, {"Age", 20010}});
  std::copy(std::begin(Column.Main.Codes), std::begin(Column.Main.Codes) + 6, Column.Upper.Codes);
  StartPage(0, true);
  for (int month = 1; month <= 12; ++month) PrintMonth(month, OfMonth(scouts, month), OfMonth(adults, month));
  return EndReport(true);
}
