/*
 * Prints empty forms on which a member's data is collected by hand: contact (POC), MBC, adult,
 * scout and individual history. No member record is read; what varies comes from the unit's
 * settings, its skill list, the preferences and the advancement definitions. Most lines are
 * FORM_LINE values, printed in blocks by PrintLines or PrintEach, while longer repeating parts go
 * through CListEntries and the list printers. Each form begins the report, fills Header, starts
 * the page, prints its sections from top to bottom and returns FinishReport's result.
 */
#include "program/reports/general/blank_forms.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "library/foundation/record_formatters.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/record_fields.h"
#include "library/reporting/report_units.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr char kDateBlank[] = "__/__/__";
constexpr char kBadgeBlank[] = "_______________ MB";
constexpr int kMostSkillRows = 100;

// Tabs split the text into cells, and codes holds one entry per cell, an empty leading cell
// included; the low digits of a code are the cell's width. "Sex:\tM / F" with {1010, 20} is a
// label 10 wide and a cell 20 wide. Adding a tab needs another code. The text is only pointed to,
// so it must outlive the line; here these are literals.
struct FORM_LINE {
  const char* text;
  std::vector<int32_t> codes;
};

// The lines kept together as one block.
void PrintLines(const std::vector<FORM_LINE>& lines) {
  CReportBlock block(static_cast<int>(lines.size()));
  for (const FORM_LINE& line : lines) block.Add(line.text, line.codes);
  block.Print(false);
}

// Each line a block of its own, so that a page may break between them.
void PrintEach(const FORM_LINE& line, int times) {
  // Used for runs of equal rows, where a single block would have to move to the next page as a
  // whole.
  for (int i = 0; i < times; ++i) PrintLines({line});
}

// The four personal data forms: the title and two blank lines, no date.
bool BeginPersonalForm(const char* title) {
  // Returns before Header is touched when the report can't begin, and the forms then return false
  // at once.
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, title);
  Header.TitleBlanks = 2;
  // An empty text, so the heading carries no date.
  Header.Date[0] = 0;
  StartPage(0, true);
  return true;
}

// Address and e-mail beside four phones, the labels labelWidth wide.
void PrintContactLines(int labelWidth) {
  // Widths 15 and 10 give 1015 and 1010, the codes the POC and MBC forms use for their own "Name:"
  // labels, so the address lines up under the name.
  const int32_t label = 1000 + labelWidth;
  // Used twice below, for the second and third phone; its first cell is empty and only keeps the
  // width of the label.
  const FORM_LINE more = {"\t______________________________\t_____________:\t(___) __________\n", {labelWidth, 35, 15, 20}};
  PrintLines({{"Address:\t______________________________\tPhone(s) Home:\t(___) __________\n", {label, 35, 1015, 20}},
              more,
              more,
              {"Email:\t______________________________\t_____________:\t(___) __________", {label, 35, 15, 20}}});
}

// Returned instead of printed, so that the adult form can append the spouse to the same block; the
// scout form prints the lines as they are.
std::vector<FORM_LINE> MemberNameLines() {
  return {{"Name:\t________________________________________\tNickname:\t____________________", {1010, 50, 1010, 20}},
          {"BSA ID#:\t____________________\n", {1010, 20}},
          {"Sex:\tM / F\n", {1010, 20}}};
}

void PrintAddressPairLines() {
  // Both addresses continue on the same line: the empty cells of 10 stand under "Address:" and
  // "Mailing:".
  const FORM_LINE more = {"\t______________________________\t\t______________________________", {10, 35, 10, 35}};
  PrintLines(
      {{"Address:\t______________________________\tMailing:\t______________________________", {1010, 35, 1010, 35}},
       more,
       more});
}

void PrintMedicalLines() {
  // The six widths add up to 90, as do 21 and 69 in the text rows and 21, 60 and 9 in the first,
  // so all the full rows end at the same place. A changed width should be made up for in its
  // neighbour.
  const std::vector<int32_t> contact = {1021, 20, 1008, 17, 1015, 9};
  const std::vector<int32_t> text = {1021, 69};
  PrintLines({
      {"Health form on file:\tY / N\tDate", {1021, 60, 2009}},
      {"Emergency Contact(s):\t_________________\tPhone:\t(___) __________\tClass 1 Phys:\t__/__/__", contact},
      {"\t_________________\tPhone:\t(___) __________\tClass 2 Phys:\t__/__/__", contact},
      {"Doctor:\t_________________\tPhone:\t(___) __________\tClass 3 Phys:\t__/__/__", contact},
      {"Insurance:\t_________________\tPhone:\t(___) __________\tTetanus:\t__/__/__", contact},
      {"Insurance Policy:\t_________________\tGroup:\t_______________", {1021, 20, 1008, 17}},
      {"Medications:\t____________________________________________________________", text},
      {"Allergies:\t____________________________________________________________", text},
      {"Other:\t____________________________________________________________", text},
  });
}

// The periods of service in other units under their heads.
void PrintPriorServiceLines(const char* heading) {
  // The heading's widths, 20 and five times 10, are repeated in the rows so that the blanks fall
  // under their heads. The heading and each of the four rows are separate blocks.
  PrintLines({{heading, {1020, 2010, 2010, 2010, 2010, 2010}}});
  PrintEach({"\t__/__/__\t__/__/__\t________\t________\t________", {20, 10, 10, 10, 10, 10}}, 4);
}

void PrintVehicleBlanks() {
  PrintVehicleHeader(true);
  CReportBlock block(2);
  block.Fill([](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    // A null vehicle stands for an empty one. The same count goes through both calls, so the
    // second vehicle can follow the first in a block with room for two lines.
    for (int i = 0; i < 2; ++i) BuildVehicle(lines, codes, count, nullptr);
  });
  block.Print(false);
}

// The unit's user-defined fields left empty; false when it uses none.
bool PrintOtherFieldBlanks(const OTHER_FIELD_LABELS& labels) {
  CReportBlock block(3);
  block.Fill([&labels](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    // The labels come from the unit, while the null record leaves the values blank.
    BuildOtherFields(lines, codes, count, &labels, nullptr, 0);
  });
  // Nothing was built, so nothing is printed, and the false lets the forms leave out the blank
  // line that would follow.
  if (block.Count() == 0) return false;
  block.Print(false);
  return true;
}

void PrintRemarksLine() {
  PrintLines({{"Remarks:\t____________________________________________________________", {1009, 70}}});
}

// The contact's skills from the unit's list, each with a box to tick, and
// blank rows for more.
void PrintSkillRows() {
  // The two lists are printed side by side and must grow together, one check for each name. The
  // room of 6 is the five underscores and a terminator.
  CListEntries checks(6), names(30);
  for (const auto& skill : UserList.POCSkill) {
    const CString name = FieldText(skill);
    // Unused places in the unit's list are skipped and leave no empty box.
    if (name.IsEmpty()) continue;
    checks.Add("_____");
    names.Add(name);
  }
  // Seven skills give 7 + 1 + 5 = 13 rows, so six blanks are added; no skills give five blanks.
  // With 99 skills the sum of 104 is cut to 100. A list already longer than 100 is printed whole,
  // as the loop below then adds nothing.
  const int rows = std::min(kMostSkillRows, names.Count() + names.Count() % 3 + 5);
  while (names.Count() < rows) {
    checks.Add("_____");
    names.Add("____________________");
  }
  PrintLists("Skills/Interests", 3, true, 0, {{&checks, "", 0}, {&names, "", 0}});
}

// The rows of the history's advancement list: a label, the item and a date
// blank; a heading row begins with a line feed.
class CRankRows {
 public:
  void Heading(const CString& text) { Add("\n" + text, "", ""); }
  void Item(const CString& label, const CString& item) { Add(label, item, kDateBlank); }
  // The slot's requirement items; ranks from Star on and the palms ask for
  // merit badges after their first two items.
  void Slot(int slot) {
    // Walks the slot's requirements from first to last, both included. The lower ranks may split a
    // title into label and item; the upper ones show a dash and the whole title.
    const CAdvancementDefinitions& d = AdvancementDefinitions();
    const bool upper = slot >= STAR_SLOT;
    for (int e = d.RankFirstReq[slot]; e <= d.RankLastReq[slot]; ++e) {
      // The badge blanks go in just before the third item: with first requirement 40 they follow
      // 40 and 41 and precede 42. There is one for each badge slot of the rank, and none when the
      // slot has fewer than three requirements.
      if (upper && e == d.RankFirstReq[slot] + 2)
        for (int p = d.RankFirstSlot[slot]; p <= d.RankLastSlot[slot]; ++p) Item("", kBadgeBlank);
      // A requirement number past the title table gets an empty title instead of reading beyond
      // the array; its row and date blank are still printed.
      const CString title = e < CAdvancementDefinitions::RANK_TITLES ? FieldText(d.RankReqTitle[e]) : CString();
      // A title such as "4a", a tab and "Tie a knot" becomes the label "4a" and the item "Tie a
      // knot"; the tab itself is dropped. Without a tab the label stays empty.
      const int tab = title.Find('\t');
      if (upper || tab < 0) Item(upper ? "-" : "", title);
      else Item(title.Left(tab), title.Mid(tab + 1));
    }
  }
  void Print() {
    // One count, that of the labels, serves all three lists, which relies on Add keeping them
    // equally long. The printed widths are 5, 25 and 9, two groups across.
    PrintListCols("", 2, true, 2, m_labels.Count(), m_labels.Data(), m_labels.Size(), "", 5, m_items.Data(),
                  m_items.Size(), "", 25, m_dates.Data(), m_dates.Size(), "", 9);
  }

 private:
  // The only way into the lists: every row adds one entry to each of them, an empty one where it
  // has nothing to show, so that label, item and date stay on one row.
  void Add(const CString& label, const CString& item, const char* date) {
    m_labels.Add(label);
    m_items.Add(item);
    m_dates.Add(date);
  }
  CListEntries m_labels{40}, m_items{40}, m_dates{9};
};

void PrintAdvancementRows() {
  CRankRows rows;
  // Starts at slot 1 and includes Eagle; slot 0 is not printed.
  for (int rank = 1; rank <= EAGLE_SLOT; ++rank) {
    rows.Heading(FieldText(AdvancementDefinitions().RankName[rank]));
    rows.Slot(rank);
  }
  rows.Heading("Palm in Progress (__________ Palm)");
  // The slot after Eagle, the first palm, supplies the rows for whichever palm is in progress; its
  // name is left for the writer to fill in.
  rows.Slot(EAGLE_SLOT + 1);
  rows.Print();
}

// groups × rows pairs of blanks under the caption.
void PrintBlankPairs(const char* caption, int groups, int rows, const char* name, const char* date) {
  CListEntries names(24), dates(24);
  // Four groups of 8 make 32 pairs. The names and dates lists get one entry each per turn, so they
  // stay paired. An entry has room for 24, terminator included, which the longest text passed
  // here, the 21 characters of a from-to date pair, fits.
  for (int i = 0; i < groups * rows; ++i) {
    names.Add(name);
    dates.Add(date);
  }
  PrintLists(caption, groups, false, {{&names, "", 0}, {&dates, "", 0}});
}

void PrintSubtitledLines(const char* subtitle, const std::vector<FORM_LINE>& lines) {
  // The section's heading replaces the subtitle in the shared Header, so after the first such
  // section the unit line of the history form is no longer there.
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleUntilData = true;
  PrintSubtitle();
  PrintLines(lines);
  BlankLine(1);
}

}  // namespace

bool PrintPOCDataForm() {
  if (!BeginPersonalForm("POC Personal Data Collection Form")) return false;
  PrintLines({{"Name:\t__________________________________________________\n", {1015, 50}},
              {"Spouse:\t_________________\n", {1015, 20}},
              {"Category:\t______________________________\n\n", {1015, 30}}});
  // The same label width as in the name block above, 15.
  PrintContactLines(15);
  BlankLine(2);
  PrintLines({{"Position:\t______________________________\n", {1015, 30}},
              {"Employer:\t______________________________\n", {1015, 30}},
              {"Occupation:\t______________________________\n", {1015, 30}},
              {"Remarks:\t____________________________________________________________\n\n", {1015, 70}}});
  BlankLine(2);
  PrintSkillRows();
  return FinishReport();
}

bool PrintMBCDataForm() {
  if (!BeginPersonalForm("MBC Personal Data Collection Form")) return false;
  PrintLines({{"Name:\t__________________________________________________\n", {1010, 50}},
              {"BSA ID#:\t____________________\n", {1010, 50}},
              {"Sex:\tM / F", {1010, 20}}});
  BlankLine(4);
  PrintContactLines(10);
  BlankLine(4);
  PrintLines({{"Orig Certification:\t__/__/__\tMBC Orientation:\t__/__/__\n", {1015, 35, 1015, 20}},
              {"Recertification:\t__/__/__\tYouth Protection:\t__/__/__\n\n\n", {1015, 35, 1015, 20}},
              {"Remarks:\t______________________________________________________________________\n", {1018, 70}}});
  BlankLine(4);
  // One cell as wide as the page, centred in the subtitle font, serves as a heading over the badge
  // blanks.
  PrintLines({{"Badges Taught\n", {LayoutCode(CODE_TEXT, TEXT_CENTER, SUBTITLE_FONT, GetPageWidth(100, true))}}});
  // Fifteen rows of two blanks leave room for 30 badges, and the list may run on to a second page.
  PrintEach({"\t__________________\t__________________", {17, 35, 20}}, 15);
  return FinishReport();
}

bool PrintAdultDataForm() {
  if (!BeginPersonalForm("Adult Personal Data Collection Form")) return false;
  std::vector<FORM_LINE> names = MemberNameLines();
  // Added before printing, so the spouse stays in one block with the name.
  names.push_back({"Spouse:\t_________________", {1010, 20}});
  PrintLines(names);
  BlankLine(3);
  PrintAddressPairLines();
  BlankLine(3);
  PrintLines({
      {"Phone(s) Home:\t(___) __________\tDOB:\t__/__/__", {1015, 32, 1013, 10}},
      {"_____________:\t(___) __________\tDrivers Lic:\t_______________\tST:\t___", {15, 32, 1013, 20, 1004, 3}},
      {"_____________:\t(___) __________\tEmployer:\t______________________________", {15, 32, 1013, 30}},
      {"_____________:\t(___) __________\tOccupation:\t______________________________", {15, 32, 1013, 30}},
      {"Email:\t______________________________\n", {1015, 50}},
      {"Boys' Life:\tY / N\tHighest Scout Rank:\t__________\tEagle Date:\t__/__/__\n",
       {1015, 22, 1019, 12, 1012, 10}},
      {"Joined Unit:\t__/__/__\tBecame Leader:\t__/__/__", {1015, 22, 1019, 10}},
  });
  BlankLine(3);
  PrintMedicalLines();
  BlankLine(3);
  PrintVehicleBlanks();
  BlankLine(3);
  PrintPriorServiceLines("Prior Service:\tFrom\tTo\tLevel\tUnit #\tCouncil #\n");
  BlankLine(3);
  // The extra spacing belongs to the unit's own fields: a unit without any gets the remarks right
  // after the spacing above.
  if (PrintOtherFieldBlanks(UnitInfo.AdultFieldLabels)) BlankLine(1);
  PrintRemarksLine();
  return FinishReport();
}

bool PrintScoutDataForm() {
  if (!BeginPersonalForm("Scout Personal Data Collection Form")) return false;
  PrintLines(MemberNameLines());
  PrintAddressPairLines();
  BlankLine(1);
  PrintLines({
      {"Phone(s) Home:\t(___) __________\tDOB:\t__/__/__", {1015, 31, 1013, 10}},
      {"_____________:\t(___) __________\tGrade:\t_____", {15, 31, 1013, 20}},
      {"_____________:\t(___) __________\tSchool:\t______________________________", {15, 31, 1013, 30}},
      {"Email:\t______________________________\n", {1015, 50}},
      {"Joined Unit:\t__/__/__\tBoys' Life:\tY / N", {1020, 10, 1011, 10}},
      {"Cub From:\t__/__/__\tCub To:\t__/__/__\tHighest Cub Badge:\t_______________",
       {1020, 10, 1011, 10, 1019, 15}},
  });
  BlankLine(1);
  PrintMedicalLines();
  BlankLine(1);
  PrintPriorServiceLines("Prior Experience:\tFrom\tTo\tLevel\tUnit #\tCouncil #\n");
  BlankLine(1);
  // Father and mother each take half of the line, 15 + 30 = 45. The lines on licence and work
  // below keep the same halves, 13 + 19 + 4 + 9 and 13 + 32, so each parent's column stays in
  // place.
  const std::vector<int32_t> parents = {1015, 30, 1015, 30};
  const FORM_LINE otherPhone = {"____________:\t_______________\t____________:\t_______________", {15, 30, 15, 30}};
  PrintLines({
      {"Father:\t______________________________\tMother:\t______________________________", parents},
      {"Nickname:\t______________________________\tNickname:\t______________________________", parents},
      {"Guardian:\tY / N\tGuardian:\tY / N\n", parents},
      {"Phone(s) Work:\t_______________\tPhone(s) Work:\t_______________", parents},
      otherPhone,
      otherPhone,
      {"Email:\t_________________________\tEmail:\t______________________________", parents},
  });
  BlankLine(1);
  const std::vector<int32_t> work = {1013, 32, 1013, 32};
  PrintLines({
      {"Drivers Lic:\t_______________\tST:\t___\tDrivers Lic:\t_______________\tST:\t___",
       {1013, 19, 1004, 9, 1013, 19, 1004, 9}},
      {"Employer:\t______________________________\tEmployer:\t______________________________", work},
      {"Occupation:\t______________________________\tOccupation:\t______________________________", work},
  });
  BlankLine(1);
  PrintVehicleBlanks();
  BlankLine(1);
  if (PrintOtherFieldBlanks(UnitInfo.ScoutFieldLabels)) BlankLine(1);
  PrintRemarksLine();
  return FinishReport();
}

bool PrintHistoryDataForm() {
  // Doesn't use BeginPersonalForm, because this form has a subtitle and no blank lines after its
  // title.
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Individual History Data Collection Form");
  Header.TitleBlanks = 0;
  const CString unit = UnitTypeWord(UnitInfo.UnitLevel);
  const CString number = FieldText(UnitInfo.UnitNumber);
  const CString council = FieldText(UnitInfo.CouncilName);
  CString subtitle;
  // With the council "Northern", the unit word "Troop" and number 12 the line reads "Northern -
  // Troop 12"; without a council the dash goes too, leaving "Troop 12".
  if (council.IsEmpty()) subtitle.Format("%s %s", unit.GetString(), number.GetString());
  else subtitle.Format("%s - %s %s", council.GetString(), unit.GetString(), number.GetString());
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleUntilData = true;
  StartPage(0, true);
  PrintLines({{"Name:\t______________________________", {1007, 30}}});
  BlankLine(1);
  PrintAdvancementRows();
  PrintBlankPairs("Earned Palm List", 4, 8, "___________", kDateBlank);
  // Four groups of 32 rows, 128 blanks in all, for badges beyond those listed under the ranks.
  PrintBlankPairs("Additional Merit Badges", 4, 32, "___________", kDateBlank);
  const std::vector<int32_t> activity = {1021, 13, 1013, 10, 1013, 20};
  PrintSubtitledLines("Activities/Order of the Arrow",
                      {{"Nights Camping:\t_____\tOA Election:\t__/__/__\tCall Out:\t__/__/__", activity},
                       {"Miles Hiking:\t_____\tOrdeal:\t__/__/__\tBrotherhood:\t__/__/__", activity},
                       {"Service Hours:\t_____\tVigil:\t__/__/__\tVigil Name:\t____________________", activity}});
  // This section appears only for units that have switched it on in the preferences; the sections
  // after it don't depend on it.
  if (Preferences.IncludeMicOSay) {
    // The leading 5 is the width of the empty first cell and indents the lines; the "Warrior" line
    // has one pair only and so needs a shorter list of codes.
    const std::vector<int32_t> levels = {5, 1020, 10, 1020, 10};
    PrintSubtitledLines("Mic-O-Say", {{"\tFoxman:\t__/__/__\tBrave:\t__/__/__", levels},
                                      {"\tWarrior:\t__/__/__", {5, 1020, 10}},
                                      {"\tTribal Council:\tY / N\tShe She Be Council:\tY / N", levels}});
  }
  PrintBlankPairs("Leadership History", 2, 4, "_______________", "__/__/__  -  __/__/__");
  PrintBlankPairs("Training Courses", 3, 6, "_______________", kDateBlank);
  PrintBlankPairs("Special Awards", 3, 6, "_______________", kDateBlank);
  return FinishReport();
}
