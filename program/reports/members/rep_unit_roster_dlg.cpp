/*
 * Builds a roster of scouts, and on request of adults, in index order, by birthday, by patrol or
 * by rank. Build sets the title and columns, FindMarks collects the inactive and O/A flags, and
 * then the scouts are written, followed by the adults under column headings of their own. Entries
 * take their values from the global ScoutData, ParentData and AdultData, so the orders that
 * rearrange scouts keep copies of the records and put each one back before its entry is written.
 * The dialog at the end keeps dependent controls in step and passes the choices on.
 */
#include "program/reports/members/rep_unit_roster_dlg.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/contact_block.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The sort buttons occupy the numbers 1700 to 1703. OnCommand tests them as a range and
// ApplySeparatePages subtracts the first number to get a sort value, so they must stay consecutive
// and in the order of the ROSTER_ sort values.
constexpr int IDC_ALPHABETICAL = 1700, IDC_BY_RANK = 1703, IDC_PATROLS = 1704, IDC_RANKS = 1705;
constexpr int IDC_ADDRESS_AND_PARENTS = 1720, IDC_ALTERNATE = 1721, IDC_HOME = 1722, IDC_MAILING = 1723;
constexpr int IDC_BIRTH_DATE = 1724, IDC_SCHOOL_GRADE = 1725, IDC_EMAIL = 1579, IDC_ALL_PHONES = 1726;
constexpr int IDC_LEADERSHIP_FIRST = 1727, IDC_ADVISORS = 1728, IDC_WEBSITE = 1729, IDC_SEPARATE_PAGES = 1730;
constexpr int IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1731;

// Scout positions whose holders open their patrol, in this order.
constexpr int kLeadershipOrder[] = {1, 20, 27, 32, 2, 21, 22, 28, 33, 10, 25, 39, 16};
// One past the last index, which is 13 for the 13 codes listed. It serves as the pass of a scout
// who holds none of these positions.
constexpr int kLastPass = static_cast<int>(std::size(kLeadershipOrder));
// Compared with the position codes of adults, whereas the 20 in kLeadershipOrder is compared with
// those of scouts.
constexpr int kPatrolAdvisor = 20;
constexpr int kEagleRank = 7;
constexpr int kPackedLines = 6;
constexpr int kBlockLines = 12;
constexpr int32_t kAdultAddressHeads[] = {40, 40, 30};
constexpr int32_t kAdultHeads[] = {40, 30};

using PACKED = char[kPackedLines][60];

// A packed phone line as its two fields, label and number; an empty pair
// past the last line, so the columns after it keep their places.
CString PhoneLine(const PACKED& lines, int count, int index) {
  // Callers ask for any row they are laying out without checking the count first, so an index
  // outside the packed lines is a normal case here. A line without a tab gets an empty label in
  // front, so the result has two fields.
  if (index < 0 || index >= count) return "\t";
  const CString line = FieldText(lines[index]);
  return line.Find('\t') < 0 ? "\t" + line : line;
}

CString Packed(const PACKED& lines, int count, int index) {
  return index >= 0 && index < count ? FieldText(lines[index]) : CString();
}

int PackedAddress(PACKED& lines, const ADDRESS& home, const ADDRESS& mailing, int choice) {
  return choice == ROSTER_MAILING ? PackAddress(1, lines, home, mailing, "", "") : PackAddress(1, lines, home, "", "");
}

CString ShownDate(const char* date) { return CDate8().Display(date); }

CString RankText(int rank) {
  // A rank outside 0 to 7 gives an empty text instead of an access beyond the rank names.
  return rank >= 0 && rank <= kEagleRank ? FieldText(AdvancementDefinitions().RankName[rank]) : CString();
}

CString Plural(int count) { return count == 1 ? "" : "s"; }

// A member's lines, handed over together so that they stay on one page.
class CRosterLines {
 public:
  // The trailing parentheses zero-fill both arrays, so the codes after those that Add copies for a
  // line stay 0.
  CRosterLines()
      : m_text(new char[kBlockLines][REPORT_LINE_CHARS]()), m_codes(new int32_t[kBlockLines][REPORT_LINE_CODES]()) {}
  void Add(const CString& text, std::initializer_list<int32_t> codes) { Add(text, codes.begin(), codes.end()); }
  template <size_t N>
  void Add(const CString& text, const int32_t (&codes)[N]) {
    Add(text, codes, codes + N);
  }
  void Add(const CString& text, const int32_t* first, const int32_t* last) {
    // A thirteenth line is dropped without notice, so a layout with more rows needs a larger
    // kBlockLines. The code list must also fit in REPORT_LINE_CODES; the longest one used here has
    // nine entries.
    if (m_count >= kBlockLines) return;
    CopyText(m_text[m_count], REPORT_LINE_CHARS, text);
    std::copy(first, last, m_codes[m_count]);
    ++m_count;
  }
  // An empty line after the last one so far, kept with the block.
  void EndWithEmptyLine() {
    // The line break goes into the text of the last line, so the gap takes none of the twelve
    // places and cannot be parted from the block.
    if (m_count > 0) CopyText(m_text[m_count - 1], REPORT_LINE_CHARS, CString(m_text[m_count - 1]) + "\n");
  }
  // Hands the lines over, then one empty line when doubleSpace is set.
  void Print(bool doubleSpace) {
    BuildReportLines(m_text.get(), m_codes.get(), m_count, true);
    m_count = 0;
    BlankLine(doubleSpace ? 1 : 0);
  }

 private:
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_text;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_codes;
  int m_count = 0;
};

// What one build keeps about the scouts and the unit.
class CRosterBuilder {
 public:
  // The choices are held by reference. BuildUnitRosterReport creates and uses the builder in one
  // expression, so the caller's choices outlast it.
  explicit CRosterBuilder(const UNIT_ROSTER_CHOICES& choices) : m_c(choices) {}
  bool Build();

 private:
  // A scout's record copied out of ScoutData, so that the list can be rearranged without a second
  // read. The pass matters for patrol and rank groups; the birthday order leaves it at 0.
  struct HELD_SCOUT {
    int slot;
    int pass;
    std::unique_ptr<SCOUT_DATA> data;
  };
  // One adult position that advises one patrol. An adult who advises two patrols has two of these,
  // both sharing a single copy of the record.
  struct ADVISOR {
    int slot;
    int patrol;
    std::shared_ptr<ADULT_DATA> data;
  };

  void SetColumns();
  void SetPageNote();
  void FindMarks();
  void Scouts();
  void Alphabetically();
  void ByBirthday();
  void Group(int group);
  bool InGroup(int group, int slot) const;
  int LeadershipPass() const;
  void FindAdvisors();
  void Advisors(int patrol);
  void Adults();
  bool AddRosterScoutEntry(int slot);
  void AddAlternateRelative(CRosterLines& block, bool withPatrol);
  void AddAdvisorEntry(int slot, bool first);
  bool AddRosterAdultEntry(int slot);

  const UNIT_ROSTER_CHOICES& m_c;
  bool m_withAddress = false;
  bool m_byPatrol = false;
  int m_scouts = 0;
  int m_adults = 0;
  bool m_anyInactive = false;
  bool m_anyOAMember = false;
  // These three are indexed by slot, not by the place p in ScoutIndex.Order.
  std::vector<char> m_printed = std::vector<char>(SCOUT_SLOTS, 0);
  std::vector<char> m_inactive = std::vector<char>(SCOUT_SLOTS, 0);
  std::vector<char> m_unread = std::vector<char>(SCOUT_SLOTS, 0);
  std::vector<ADVISOR> m_advisors;
  bool m_advisorsFound = false;
};

bool CRosterBuilder::Build() {
  m_withAddress = m_c.addressAndParents != 0;
  m_byPatrol = m_c.sort == ROSTER_BY_PATROL;
  // The address and parent columns call for the wide page unless the portrait box overrules it.
  const bool landscape = m_withAddress && !m_c.portrait;
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  CString title;
  title.Format("%s %s Roster", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  AdultNameAndPhone(UnitInfo.UnitLevel, true, true, m_c.website != 0);
  SetColumns();
  if (m_c.sort == ROSTER_BIRTHDAY) {
    CopyText(Header.Subtitle, "(Sorted by Birthday)");
    Header.SubtitleUntilData = true;
    Header.TitleBlanks = 0;
  }
  StartPage(0, true);
  FindMarks();
  // SetPageNote uses the flags that FindMarks sets, so it has to come after it. The patrol and
  // rank orders set the note in Group instead, at the start of each group.
  if (m_c.sort == ROSTER_ALPHABETICAL || m_c.sort == ROSTER_BIRTHDAY) SetPageNote();
  Scouts();
  if (m_c.includeAdults) Adults();
  // On separate pages the marks are explained by the page legend instead, and the counts of scouts
  // and adults are not printed.
  if (!m_c.separatePages) CopyText(Report.Legend, RosterNote(m_scouts, m_adults, m_anyInactive, m_anyOAMember));
  ResetGroup();
  return FinishReport();
}

void CRosterBuilder::SetColumns() {
  // An entry prints the age or grade on its first line and the birth date on its second. With
  // birth dates on, the age word therefore moves to the upper heading line and "DOB" stands below
  // it; without them the upper place is empty and the age word stands below.
  const char* ageWord = m_c.schoolGrade ? "Grade" : "Age";
  const char* upperAge = m_c.birthDate ? ageWord : "";
  const char* lowerAge = m_c.birthDate ? "DOB" : ageWord;
  const char* mailing = m_c.address == ROSTER_MAILING ? "Mailing " : "";
  CString upper, lower;
  if (m_byPatrol) {
    upper.Format("\t%s\tRank", upperAge);
    if (m_withAddress) lower.Format("Scouts\t%s\tRank Date\tLeadership Position\t%sAddress\tParents", lowerAge, mailing);
    else lower.Format("Scouts\t%s\tRank Date\tLeadership Position", lowerAge);
  } else {
    // By rank the word is left out, as the group heading names the rank, and AddRosterScoutEntry
    // leaves the value out as well.
    upper.Format("\t%s\t%s", upperAge, m_c.sort == ROSTER_BY_RANK ? "" : "Rank");
    if (m_withAddress)
      lower.Format("Scouts\t%s\tRank Date\tPatrol\tLeadership Position\t%sAddress\tParents", lowerAge, mailing);
    else lower.Format("Scouts\t%s\tRank Date\tPatrol\tLeadership Position", lowerAge);
  }
  // One code for each heading. By patrol with addresses the list is 40, 20010, 20014, 30, 30, 30
  // for six headings; the other orders add a 20 for the Patrol column. AddRosterScoutEntry has its
  // own lists for the same columns, so a change to a column has to be made in both places.
  std::vector<int32_t> codes = {m_withAddress ? 40 : 30, 20010, 20014};
  if (!m_byPatrol) codes.push_back(20);
  codes.push_back(30);
  if (m_withAddress) codes.insert(codes.end(), {30, 30});
  CopyText(Column.Main.Text, lower);
  CopyText(Column.Upper.Text, upper);
  // Cleared first because the copies below overwrite only as many codes as there are columns; a
  // longer earlier list would otherwise leave its tail behind.
  std::fill(std::begin(Column.Main.Codes), std::end(Column.Main.Codes), 0);
  std::fill(std::begin(Column.Upper.Codes), std::end(Column.Upper.Codes), 0);
  std::copy(codes.begin(), codes.end(), Column.Main.Codes);
  std::copy(codes.begin(), codes.end(), Column.Upper.Codes);
}

void CRosterBuilder::SetPageNote() {
  if (!m_c.separatePages || !(m_anyInactive || m_anyOAMember)) return;
  CString note;
  note.Format("(%s%s)", m_anyInactive ? " #Inactive " : "", m_anyOAMember ? " *O/A Member " : "");
  CopyText(Page.Legend, note);
}

// Every scout's advancement record is read once here: the marks name an
// inactive scout even when the selection leaves him out, and the entries
// take his flag from here.
void CRosterBuilder::FindMarks() {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (ScoutIndex.OAFlag[slot]) m_anyOAMember = true;
    // The scan goes on after a record that cannot be read. The slot is noted, and
    // AddRosterScoutEntry later refuses that scout, since his inactive flag is not known.
    if (!Advancement.Read(slot, CString(), false, true)) {
      m_unread[slot] = 1;
      continue;
    }
    m_inactive[slot] = Advancement.Inactive != 0;
    m_anyInactive = m_anyInactive || m_inactive[slot];
  }
  // The O/A flags of adults matter only when adults are listed; without them the note would
  // explain a mark that no entry carries.
  if (!m_c.includeAdults) return;
  for (int p = 1; p <= AdultIndex.Listed(); ++p)
    if (AdultIndex.OAFlag[AdultIndex.Order[p]]) m_anyOAMember = true;
}

void CRosterBuilder::Scouts() {
  if (m_c.sort == ROSTER_ALPHABETICAL) return Alphabetically();
  if (m_c.sort == ROSTER_BIRTHDAY) return ByBirthday();
  const int chosen = m_byPatrol ? m_c.patrol : m_c.rank;
  // Patrols run upward from 0 and end with one more group, UNIT_PATROLS, after the last patrol
  // number; ranks run downward from 7 to 0. A chosen group makes both ends equal: rank 4 gives
  // first = last = 4 and a single round. The loop tests for the end after the work, so it serves
  // both directions.
  int first = m_byPatrol ? 0 : kEagleRank, last = m_byPatrol ? UNIT_PATROLS : 0;
  if (chosen != SELECT_ALL) first = last = chosen;
  const int step = first <= last ? 1 : -1;
  for (int group = first;; group += step) {
    Group(group);
    if (m_c.separatePages) FormFeed(1, true, false);
    if (group == last) break;
  }
}

void CRosterBuilder::Alphabetically() {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    // A failed read ends the whole list here, whereas in Group it ends just that group and the
    // next one is still tried.
    if (!ScoutData.Read(slot) || !AddRosterScoutEntry(slot)) return;
  }
}

// Each scout is read once: his record is kept from the sorting to his entry.
void CRosterBuilder::ByBirthday() {
  std::vector<HELD_SCOUT> held;
  // Each key is eight date characters and a terminator. The keys lie one after another without
  // gaps, which the sort relies on when it is given their start and a width of 9.
  std::vector<std::array<char, 9>> keys;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    if (!ScoutData.Read(slot)) break;
    held.push_back({slot, 0, std::make_unique<SCOUT_DATA>(ScoutData)});
    std::array<char, 9> key{};
    CopyText(key.data(), key.size(), ScoutData.BirthDate);
    keys.push_back(key);
  }
  std::vector<int> order(held.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // The numbers in order travel with their keys, so afterwards they give the places in held by
  // ascending date text. The keys "20100305" and "20090110" turn 0, 1 into 1, 0, and held itself
  // is not moved.
  ShellSort(StringAscending, static_cast<int>(held.size()), keys.data(), 9, order.data(), sizeof(int));
  for (int i : order) {
    // AddRosterScoutEntry prints from the global ScoutData, not from the held copy, so the record
    // has to be put back first. The cast limits the assignment to the record part of that object.
    static_cast<SCOUT_DATA&>(ScoutData) = *held[i].data;
    if (!AddRosterScoutEntry(held[i].slot)) return;
  }
}

bool CRosterBuilder::InGroup(int group, int slot) const {
  if (!ScoutFilter.Passes(slot, false)) return false;
  // Both values are kept by slot, so a scout of another group is passed over without reading his
  // record.
  return m_byPatrol ? UnitInfo.Patrol[slot] == group : ScoutIndex.Rank[slot] == group;
}

// The first leadership pass that takes the scout held in ScoutData; the
// last pass takes every scout no earlier one did.
int CRosterBuilder::LeadershipPass() const {
  if (!m_byPatrol || !m_c.leadershipFirst) return kLastPass;
  // The passes form the outer loop, so the code listed earliest wins, whichever of the two
  // positions holds it. A scout with codes 21 and 2 gets pass 4, because 2 stands at index 4 and
  // 21 at index 5.
  for (int pass = 0; pass < kLastPass; ++pass)
    for (int position = 0; position < 2; ++position)
      if (ScoutData.PositionCode[position] == kLeadershipOrder[pass]) return pass;
  return kLastPass;
}

// The group's scouts are read once, in index order, and written pass by
// pass: a scout holding two listed positions comes in the earlier pass.
void CRosterBuilder::Group(int group) {
  if (m_c.separatePages) SetPageNote();
  std::vector<HELD_SCOUT> held;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!InGroup(group, slot)) continue;
    if (!ScoutData.Read(slot)) break;
    held.push_back({slot, LeadershipPass(), std::make_unique<SCOUT_DATA>(ScoutData)});
  }
  // Stability keeps scouts of the same pass in index order. By rank, or without the leadership
  // option, they all have pass 13 and nothing moves.
  std::stable_sort(held.begin(), held.end(),
                   [](const HELD_SCOUT& a, const HELD_SCOUT& b) { return a.pass < b.pass; });
  int written = 0;
  for (const HELD_SCOUT& scout : held) {
    // The heading waits for the first scout, so a group with nobody in it prints none.
    if (written == 0) {
      // With double spacing the entry before has already left an empty line, so none is added
      // then.
      if (Page.HasData && !m_c.doubleSpace) BlankLine(1);
      CString heading = m_byPatrol ? FieldText(UnitInfo.PatrolName[group]) : RankText(group);
      if (m_byPatrol && group < UNIT_NO_PATROL) heading += " Patrol";
      CopyText(Header.Group, heading);
      PrintGroup();
    }
    static_cast<SCOUT_DATA&>(ScoutData) = *scout.data;
    if (!AddRosterScoutEntry(scout.slot)) break;
    ++written;
  }
  // Advisors come after the scouts of their patrol and are left out when no scout of it was
  // written.
  if (written > 0 && m_byPatrol && m_c.advisors) Advisors(group);
}

// The adults are read once for all patrols, in index order, each advisor's
// record kept; a failed read ends the list.
void CRosterBuilder::FindAdvisors() {
  // Set before the first read, so that a failure is not tried again for the next patrol; the
  // advisors found up to that point stay in use.
  m_advisorsFound = true;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultData.Read(slot)) return;
    std::shared_ptr<ADULT_DATA> held;
    for (int k = 0; k < ADULT_POSITIONS; ++k) {
      // AdultFilter is not asked here, so an advisor appears under his patrol whatever the
      // selection of adults says. He is not counted in m_adults either; that count belongs to the
      // separate adult list.
      if (AdultData.PositionCode[k] != kPatrolAdvisor) continue;
      if (!held) held = std::make_shared<ADULT_DATA>(AdultData);
      m_advisors.push_back({slot, AdultData.PositionPatrol[k], held});
    }
  }
}

// An advisor block for each of an adult's positions advising the patrol.
void CRosterBuilder::Advisors(int patrol) {
  if (!m_advisorsFound) FindAdvisors();
  bool first = true;
  for (const ADVISOR& advisor : m_advisors) {
    if (advisor.patrol != patrol) continue;
    // AddAdvisorEntry and AdultContact print from the global AdultData, which by now may hold
    // another adult.
    static_cast<ADULT_DATA&>(AdultData) = *advisor.data;
    AddAdvisorEntry(advisor.slot, first);
    first = false;
  }
}

void CRosterBuilder::Adults() {
  // The scouts' column headings and last group heading are taken away before the adults' own
  // headings are set.
  ResetColumns();
  ResetGroup();
  const bool withAddress = m_withAddress;
  const char* mailing = m_c.address == ROSTER_MAILING ? "Mailing " : "";
  if (withAddress) {
    CString heads;
    heads.Format("Adults\tLeadership Position\t%sAddress", mailing);
    CopyText(Column.Main.Text, heads);
    std::copy(std::begin(kAdultAddressHeads), std::end(kAdultAddressHeads), Column.Main.Codes);
  } else {
    CopyText(Column.Main.Text, "Adults\tLeadership Position");
    std::copy(std::begin(kAdultHeads), std::end(kAdultHeads), Column.Main.Codes);
  }
  if (m_c.separatePages) {
    FormFeed(1, true, false);
    // Changed after the page has been turned. The #Inactive mark is left out, because adult
    // entries do not carry it.
    CopyText(Page.Legend, m_anyOAMember ? "( *O/A Member )" : "");
  } else {
    BlankLine(1);
    PrintColHeader(false);
  }
  // The result is not used: an adult who cannot be read is left out and the next ones still
  // follow.
  for (int p = 1; p <= AdultIndex.Listed(); ++p) AddRosterAdultEntry(AdultIndex.Order[p]);
}

// The scout held in ScoutData.
bool CRosterBuilder::AddRosterScoutEntry(int slot) {
  // A slot already written is skipped and reported as a success, so the count in m_scouts takes
  // each scout once and the caller's loop goes on.
  if (m_printed[slot]) return true;
  // False makes the caller stop. The test comes before the slot is marked and counted, so a scout
  // whose family cannot be read does not enter the total.
  if (m_unread[slot] || !ReadScoutFamily()) return false;
  m_printed[slot] = 1;
  ++m_scouts;
  const int mask = Preferences.HiddenFields.HidePhones;
  const char* inactive = m_inactive[slot] ? "#" : "";
  const char* oa = ScoutIndex.OAFlag[slot] ? "*" : "";
  const CString name = ScoutIndex.GetName(slot, true);
  CString age;
  if (m_c.schoolGrade) age = FieldText(ScoutData.Grade);
  else age.Format("%d", CDate8().ComputeYears(ScoutData.BirthDate, GetTodaysDate(false)));
  const CString born = m_c.birthDate ? ShownDate(GetScoutDOB(nullptr, false)) : CString();
  const CString rank = m_c.sort == ROSTER_BY_RANK ? CString() : RankText(ScoutIndex.Rank[slot]);
  const CString rankDate = ShownDate(ScoutIndex.RankDate[slot]);
  CString position[2];
  for (int k = 0; k < 2; ++k)
    if (ScoutData.PositionTitle[k][0])
      position[k].Format("%s (%s)", FieldText(ScoutData.PositionTitle[k]).GetString(),
                         ShownDate(ScoutData.PositionDate[k]).GetString());
  const CString home = PhoneFields(ParentData.HomePhone, false, mask);
  PACKED phones, address = {};
  // The household phone has a row of its own, so these are the scout's two other numbers. E-mail
  // is switched off by passing empty texts, independently of allPhones.
  const int phoneCount = PackPhone(m_c.allPhones, phones, ScoutData.Phone, 2, mask, false,
                                   m_c.email ? GetScoutEmail(0) : CString(), m_c.email ? GetScoutEmail(1) : CString());
  // Zero-filled, so the count below can stop at the first empty line; without the address columns
  // it stays 0.
  char parents[6][PARENT_LINE_CHARS] = {};
  int addressCount = 0, parentCount = 0;
  if (m_withAddress) {
    addressCount = PackedAddress(address, ParentData.HomeAddress, ParentData.MailAddress, m_c.address);
    BuildParentsName(parents[0], ParentData.Parent[0], ParentData.Parent[1], ScoutData.Name, false, false,
                     m_c.email != 0, false);
    while (parentCount < 6 && parents[parentCount][0]) ++parentCount;
  }
  // These three take the row within the entry. Rows 0 and 1 hold the name and the household phone,
  // so packed phone 0 belongs to row 2, while address and parents begin at row 0. Past its last
  // line each gives empty fields, so a short column needs no case of its own.
  const auto phone = [&](int row) { return PhoneLine(phones, phoneCount, row - 2); };
  const auto addr = [&](int row) { return Packed(address, addressCount, row); };
  const auto par = [&](int row) { return row < parentCount ? CString(parents[row]) : CString(); };

  CRosterLines block;
  CString line;
  const CString patrolName = ScoutPatrolName(slot);
  if (m_byPatrol && m_withAddress) {
    // The second and later lines split the name column into an indent and a phone pair: 2 + 5 + 33
    // make the 40 that SetColumns gives that column, which keeps the columns to the right in line.
    const std::initializer_list<int32_t> codes = {2, 5, 33, 20010, 20014, 30, 30, 30};
    line.Format("%s%s%s\t%s\t%s\t%s\t%s\t%s", inactive, oa, name.GetString(), age.GetString(), rank.GetString(),
                position[0].GetString(), addr(0).GetString(), par(0).GetString());
    block.Add(line, {1040, 20010, 20014, 30, 30, 30});
    line.Format("\t%s\t%s\t %s\t%s\t%s\t%s", home.GetString(), born.GetString(), rankDate.GetString(),
                position[1].GetString(), addr(1).GetString(), par(1).GetString());
    block.Add(line, codes);
    // The last number of each triple agrees with the furthest row written below: phone(4), addr(2)
    // and par(3). Allowing a column more rows means changing both the triple and the lines that
    // print it.
    const int rows = ContactRows(2, {{phoneCount, 2, 4}, {addressCount, 0, 2}, {parentCount, 0, 3}});
    if (rows > 2) {
      line.Format("\t%s\t\t\t\t%s\t%s", phone(2).GetString(), addr(2).GetString(), par(2).GetString());
      block.Add(line, codes);
    }
    if (rows > 3) {
      line.Format("\t%s\t\t\t\t\t%s", phone(3).GetString(), par(3).GetString());
      block.Add(line, codes);
    }
    if (rows > 4) block.Add("\t" + phone(4), {2, 5, 33});
  } else if (m_byPatrol) {
    line.Format("%s%s%s\t%s\t%s\t%s", inactive, oa, name.GetString(), age.GetString(), rank.GetString(),
                position[0].GetString());
    block.Add(line, {1030, 20010, 20014, 30});
    line.Format("\t%s\t%s\t%s\t%s", home.GetString(), born.GetString(), rankDate.GetString(),
                position[1].GetString());
    block.Add(line, {2, 4, 24, 20010, 20014, 30});
    // With neither address nor parents, the phones are all that can need more than two rows.
    for (int row = 2; row < ContactRows(2, {{phoneCount, 2, 4}}); ++row) block.Add("\t" + phone(row), {2, 4, 30});
  } else if (m_withAddress) {
    const std::initializer_list<int32_t> codes = {2, 5, 33, 20010, 20014, 20, 30, 30, 30};
    line.Format("%s%s%s\t%s\t%s\t%s\t%s\t%s\t%s", inactive, oa, name.GetString(), age.GetString(), rank.GetString(),
                patrolName.GetString(), position[0].GetString(), addr(0).GetString(), par(0).GetString());
    block.Add(line, {1040, 20010, 20014, 20, 30, 30, 30});
    line.Format("\t%s\t%s\t %s\t\t%s\t%s\t%s", home.GetString(), born.GetString(), rankDate.GetString(),
                position[1].GetString(), addr(1).GetString(), par(1).GetString());
    block.Add(line, codes);
    const int rows = ContactRows(2, {{phoneCount, 2, 5}, {addressCount, 0, 2}, {parentCount, 0, 5}});
    if (rows > 2) {
      line.Format("\t%s\t\t\t\t\t%s\t%s", phone(2).GetString(), addr(2).GetString(), par(2).GetString());
      block.Add(line, codes);
    }
    // The address ends with row 2, so from row 3 on its field stays empty and only phones and
    // parents are filled, up to row 5.
    for (int row = 3; row < rows; ++row) {
      line.Format("\t%s\t\t\t\t\t\t%s", phone(row).GetString(), par(row).GetString());
      block.Add(line, codes);
    }
  } else {
    line.Format("%s%s%s\t%s\t%s\t%s\t%s", inactive, oa, name.GetString(), age.GetString(), rank.GetString(),
                patrolName.GetString(), position[0].GetString());
    block.Add(line, {1030, 20010, 20014, 20, 30});
    line.Format("\t%s\t%s\t %s\t\t %s", home.GetString(), born.GetString(), rankDate.GetString(),
                position[1].GetString());
    block.Add(line, {2, 4, 24, 20010, 20014, 20, 30});
    for (int row = 2; row < ContactRows(2, {{phoneCount, 2, 4}}); ++row) block.Add("\t" + phone(row), {2, 4, 30});
  }
  if (m_withAddress && m_c.alternateRelative && ParentData.Alternate.Name.Last[0] &&
      ParentData.Alternate.Name.First[0]) {
    // The block has not been printed yet, so a BlankLine here would come out before the scout
    // instead of between him and the relative.
    if (m_c.doubleSpace) block.EndWithEmptyLine();
    AddAlternateRelative(block, !m_byPatrol);
  }
  block.Print(m_c.doubleSpace != 0);
  return true;
}

// The family's alternate relative under the scout's lines; with the patrol
// column, one more empty column before the address.
void CRosterBuilder::AddAlternateRelative(CRosterLines& block, bool withPatrol) {
  const int mask = Preferences.HiddenFields.HidePhones;
  PACKED phones, address;
  const int phoneCount = PackPhone(m_c.allPhones, phones, ParentData.Alternate.Phone, 3, mask, false, "", "");
  const int addressCount = PackedAddress(address, ParentData.AlternateAddress, ParentData.AlternateMailAddress,
                                         m_c.address);
  const CString email1 = m_c.email ? GetAltRelativeEmail(0) : CString();
  const CString email2 = m_c.email ? GetAltRelativeEmail(1) : CString();
  const int relation = ScoutData.Relation[2];
  // Codes 0 to 11 have a label; any other leaves just the colon.
  const CString label = relation >= 0 && relation < 12 ? FieldText(RelationLabel[relation]) : CString();
  // The extra tab goes together with the extra 20 in the WithPatrol code lists. Using one without
  // the other would shift the address and the name by a column.
  const char* gap = withPatrol ? "\t" : "";
  static constexpr int32_t kNameWithPatrol[] = {2, 1020, 22, 10, 10, 20, 30, 30, 30};
  static constexpr int32_t kName[] = {2, 1020, 22, 10, 10, 30, 30, 30};
  static constexpr int32_t kLinesWithPatrol[] = {2, 5, 37, 10, 10, 20, 30, 30, 30};
  static constexpr int32_t kLines[] = {2, 5, 37, 10, 10, 30, 30, 30};
  CString line;
  line.Format("\t%s:\t\t\t\t%s\t%s\t%s %s", label.GetString(), gap, Packed(address, addressCount, 0).GetString(),
              GetAltRelativeFirstName(Preferences.FormalName != 0).GetString(),
              GetAltRelativeLastName().GetString());
  if (withPatrol) block.Add(line, kNameWithPatrol);
  else block.Add(line, kName);
  // The phone fills two fields where the label above filled one, so three tabs follow it here
  // instead of four.
  line.Format("\t%s\t\t\t%s\t%s\t  %s", PhoneFields(ParentData.AlternateHomePhone, false, mask).GetString(), gap,
              Packed(address, addressCount, 1).GetString(), email1.GetString());
  if (withPatrol) block.Add(line, kLinesWithPatrol);
  else block.Add(line, kLines);
  // The second e-mail can take row 2 only, under the first one, and is counted only when there is
  // one. Three packed phones fill rows 2 to 4, so they alone can lead to rows after row 2.
  const int rows = ContactRows(2, {{phoneCount, 2, 4}, {addressCount, 0, 2}, {email2.IsEmpty() ? 0 : 1, 2, 2}});
  if (rows > 2) {
    line.Format("\t%s\t\t\t%s\t%s\t%s", PhoneLine(phones, phoneCount, 0).GetString(), gap,
                Packed(address, addressCount, 2).GetString(), email2.GetString());
    if (withPatrol) block.Add(line, kLinesWithPatrol);
    else block.Add(line, kLines);
  }
  for (int row = 3; row < rows; ++row) block.Add("\t" + PhoneLine(phones, phoneCount, row - 2), {2, 5, 37});
}

// The contact values of the adult held in AdultData.
struct ADULT_CONTACT {
  CString home;
  PACKED phones;
  int phoneCount;
  PACKED address;
  int addressCount;
};

// The adult's first phone becomes the home line and the next three are packed. Without addresses
// addressCount keeps the 0 from the braces, so Packed gives empty texts for every row.
ADULT_CONTACT AdultContact(const UNIT_ROSTER_CHOICES& c, bool withAddress) {
  const int mask = Preferences.HiddenFields.HidePhones;
  ADULT_CONTACT contact{};
  contact.home = PhoneFields(AdultData.Phone[0], false, mask);
  contact.phoneCount = PackPhone(c.allPhones, contact.phones, AdultData.Phone + 1, 3, mask, false,
                                 c.email ? GetAdultEmail(0) : CString(), c.email ? GetAdultEmail(1) : CString());
  if (withAddress)
    contact.addressCount = PackedAddress(contact.address, AdultData.HomeAddress, AdultData.MailAddress, c.address);
  return contact;
}

void CRosterBuilder::AddAdvisorEntry(int slot, bool first) {
  const ADULT_CONTACT a = AdultContact(m_c, m_withAddress);
  const char* label = first ? "Patrol Advisor:" : "";
  const char* oa = AdultIndex.OAFlag[slot] ? "*" : "";
  const CString name = AdultIndex.GetName(slot, true);
  CRosterLines block;
  CString line;
  // The next row for the loop at the end. Without addresses the packed phones start at row 2; with
  // them the branch writes row 2 itself, as the third address line may share it, and the loop goes
  // on from row 3.
  int row = 2;
  if (m_withAddress) {
    line.Format("%s\t%s%s\t%s", label, oa, name.GetString(), Packed(a.address, a.addressCount, 0).GetString());
    block.Add(line, {1016, 77, 40});
    block.Add("\t" + a.home + "\t" + Packed(a.address, a.addressCount, 1), {1018, 5, 70, 40});
    if (ContactRows(2, {{a.phoneCount, 2, 6}, {a.addressCount, 0, 2}}) > 2) {
      block.Add("\t" + PhoneLine(a.phones, a.phoneCount, 0) + "\t" + Packed(a.address, a.addressCount, 2),
                {1018, 5, 70, 40});
    }
    row = 3;
  } else {
    line.Format("%s\t%s%s", label, oa, name.GetString());
    block.Add(line, {1016, 40});
    block.Add("\t" + a.home, {1018, 5, 53});
  }
  // With addresses and three packed phones, index 0 already stands beside the address and rows 3
  // and 4 add indexes 1 and 2.
  for (; row < ContactRows(2, {{a.phoneCount, 2, 6}}); ++row)
    block.Add("\t" + PhoneLine(a.phones, a.phoneCount, row - 2), {1018, 5, 33});
  block.Print(m_c.doubleSpace != 0);
}

bool CRosterBuilder::AddRosterAdultEntry(int slot) {
  // An adult left out by the filter is no failure, hence true; false is kept for a record that
  // cannot be read.
  if (!AdultFilter.Passes(slot, false)) return true;
  if (!AdultData.Read(slot)) return false;
  ++m_adults;
  const ADULT_CONTACT a = AdultContact(m_c, m_withAddress);
  // The position titles, empty ones dropped and the rest moved up.
  CString positions[ADULT_POSITIONS];
  // Titles in slots 0 and 2 become positions 0 and 1, and the elements after them stay empty. The
  // rows below read up to positions[3], so ADULT_POSITIONS must be at least 4.
  int positionCount = 0;
  for (int k = 0; k < ADULT_POSITIONS; ++k)
    if (AdultData.PositionTitle[k][0]) positions[positionCount++] = FieldText(AdultData.PositionTitle[k]);
  const char* oa = AdultIndex.OAFlag[slot] ? "*" : "";
  const CString name = AdultIndex.GetName(slot, true);
  const auto phone = [&](int row) { return PhoneLine(a.phones, a.phoneCount, row - 2); };
  // The address fills the first three rows only.
  const auto addr = [&](int row) { return row < 3 ? Packed(a.address, a.addressCount, row) : CString(); };
  const int rows = ContactRows(2, {{a.phoneCount, 2, 6}, {a.addressCount, 0, 2}, {positionCount, 0, 3}});
  CRosterLines block;
  CString line;
  if (m_withAddress) {
    const std::initializer_list<int32_t> codes = {2, 5, 33, 40, 30};
    line.Format("%s%s\t%s\t%s", oa, name.GetString(), positions[0].GetString(), addr(0).GetString());
    block.Add(line, {1040, 40, 30});
    // Row 1 carries the home phone, and rows 2 and 3 a packed phone beside a position and, in row
    // 2, the address. From row 4 on only phones are left, under a shorter code list.
    for (int row = 1; row < rows; ++row) {
      if (row == 1) line.Format("\t%s\t%s\t%s", a.home.GetString(), positions[1].GetString(), addr(1).GetString());
      else if (row < 4)
        line.Format("\t%s\t%s\t%s", phone(row).GetString(), positions[row].GetString(), addr(row).GetString());
      else line.Format("\t%s", phone(row).GetString());
      if (row < 4) block.Add(line, codes);
      else block.Add(line, {2, 5, 33});
    }
  } else {
    const std::initializer_list<int32_t> codes = {2, 4, 34, 30};
    line.Format("%s%s\t%s", oa, name.GetString(), positions[0].GetString());
    block.Add(line, {1040, 30});
    for (int row = 1; row < rows; ++row) {
      if (row == 1) line.Format("\t%s\t%s", a.home.GetString(), positions[1].GetString());
      else if (row < 4) line.Format("\t%s\t%s", phone(row).GetString(), positions[row].GetString());
      else line.Format("\t%s", phone(row).GetString());
      if (row < 4) block.Add(line, codes);
      else block.Add(line, {2, 4, 30});
    }
  }
  block.Print(m_c.doubleSpace != 0);
  return true;
}

}  // namespace

CString RosterNote(int scouts, int adults, bool anyInactive, bool anyOAMember) {
  const char* inactive = anyInactive ? " #Inactive " : "";
  const char* oa = anyOAMember ? " *O/A Member " : "";
  CString note;
  // Twelve scouts and one adult with an O/A mark give "( 12 Scouts  1 Adult  *O/A Member )". When
  // no adult was listed, even if adults were asked for, their part is left out altogether.
  if (adults > 0)
    note.Format("( %d Scout%s  %d Adult%s %s%s)", scouts, Plural(scouts).GetString(), adults,
                Plural(adults).GetString(), inactive, oa);
  else note.Format("( %d Scout%s %s%s)", scouts, Plural(scouts).GetString(), inactive, oa);
  return note;
}

bool BuildUnitRosterReport(const UNIT_ROSTER_CHOICES& choices) { return CRosterBuilder(choices).Build(); }

CRepUnitRoster::CRepUnitRoster(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11t") {
  UNIT_ROSTER_CHOICES& c = m_choices;
  // Each row ties a stored preference to the choice it fills, with its default and highest value.
  // The member is a reference, so the call below reaches m_choices and m_includeAdults themselves.
  // Birth date, e-mail, website and double spacing start on; the other boxes start off.
  const struct {
    size_t offset;
    int& member;
    int defaultValue;
    int highest;
  } remembered[] = {
      {offsetof(PREFERENCES, UnitRoster.OrderChoice), c.sort, ROSTER_ALPHABETICAL, ROSTER_BY_RANK},
      {offsetof(PREFERENCES, UnitRoster.AddressChoice), c.address, ROSTER_NO_ADDRESS, ROSTER_MAILING},
      {offsetof(PREFERENCES, UnitRoster.AddressAndParents), c.addressAndParents, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.AlternateRelative), c.alternateRelative, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.BirthDate), c.birthDate, 1, 1},
      {offsetof(PREFERENCES, UnitRoster.IncludeEmail), c.email, 1, 1},
      {offsetof(PREFERENCES, UnitRoster.AllPhones), c.allPhones, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.SchoolGrade), c.schoolGrade, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.IncludeAdults), m_includeAdults, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.GroupPerPage), c.separatePages, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.PatrolLeadershipFirst), c.leadershipFirst, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.Setting), c.website, 1, 1},
      {offsetof(PREFERENCES, UnitRoster.DoubleSpace), c.doubleSpace, 1, 1},
      {offsetof(PREFERENCES, UnitRoster.PatrolAdvisors), c.advisors, 0, 1},
      {offsetof(PREFERENCES, UnitRoster.AlwaysPortrait), c.portrait, 0, 1},
  };
  for (const auto& option : remembered) Remember(option.offset, option.member, option.defaultValue, option.highest);
  // The roster always lists scouts: its include box stays on, unseen.
  m_includeScouts = 1;
}

void CRepUnitRoster::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  UNIT_ROSTER_CHOICES& c = m_choices;
  // DDX_Radio stores the position of the checked button within its group, or -1 when none is
  // checked, so the buttons must follow the order of the ROSTER_ values. The address group can
  // have none checked, since ApplyAddress clears both.
  DDX_Radio(pDX, IDC_ALPHABETICAL, c.sort);
  DDX_Radio(pDX, IDC_HOME, c.address);
  const struct {
    int id;
    int& value;
  } boxes[] = {{IDC_ADDRESS_AND_PARENTS, c.addressAndParents}, {IDC_ALTERNATE, c.alternateRelative},
               {IDC_BIRTH_DATE, c.birthDate},       {IDC_SCHOOL_GRADE, c.schoolGrade},
               {IDC_EMAIL, c.email},                {IDC_ALL_PHONES, c.allPhones},
               {IDC_LEADERSHIP_FIRST, c.leadershipFirst}, {IDC_ADVISORS, c.advisors},
               {IDC_WEBSITE, c.website},            {IDC_SEPARATE_PAGES, c.separatePages},
               {IDC_DOUBLE_SPACE, c.doubleSpace},   {IDC_PORTRAIT, c.portrait}};
  for (const auto& box : boxes) DDX_Check(pDX, box.id, box.value);
}

BOOL CRepUnitRoster::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  // The lists are filled before ApplySort, which selects their first entry. ApplyAddress gets
  // false so that a remembered mailing address is kept, and ApplySeparatePages comes last because
  // it looks at the sort button and the adults box.
  FillPatrolList(IDC_PATROLS);
  FillRankList(IDC_RANKS);
  SetupMemberKinds();
  ApplySort();
  ApplyAddress(false);
  ApplySeparatePages();
  return TRUE;
}

BOOL CRepUnitRoster::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    if (id >= IDC_ALPHABETICAL && id <= IDC_BY_RANK) {
      // The sort comes first, as it decides whether separate pages can be chosen. These clicks end
      // here and are not passed on to the base class.
      ApplySort();
      ApplySeparatePages();
      return TRUE;
    }
    if (id == IDC_ADDRESS_AND_PARENTS) {
      ApplyAddress(true);
      return TRUE;
    }
  }
  return CScoutsAdultsDialog::OnCommand(wParam, lParam);
}

void CRepUnitRoster::OnIncludeClicked() { ApplySeparatePages(); }

// Only the grouping's own list and patrol options can be chosen; the others
// show "all" and are off.
void CRepUnitRoster::ApplySort() {
  // Brings the newly clicked sort into m_choices. The boxes cleared below change on the screen
  // only and reach m_choices with the next exchange.
  UpdateData(TRUE);
  const bool byPatrol = m_choices.sort == ROSTER_BY_PATROL;
  const bool byRank = m_choices.sort == ROSTER_BY_RANK;
  if (!byPatrol) {
    static_cast<CComboBox*>(GetDlgItem(IDC_PATROLS))->SetCurSel(0);
    CheckDlgButton(IDC_LEADERSHIP_FIRST, BST_UNCHECKED);
    CheckDlgButton(IDC_ADVISORS, BST_UNCHECKED);
  }
  if (!byRank) static_cast<CComboBox*>(GetDlgItem(IDC_RANKS))->SetCurSel(0);
  for (int id : {IDC_PATROLS, IDC_LEADERSHIP_FIRST, IDC_ADVISORS}) GetDlgItem(id)->EnableWindow(byPatrol);
  GetDlgItem(IDC_RANKS)->EnableWindow(byRank);
}

// The address choices belong to "Include address and parents": turned on
// it starts at the home address, turned off it clears them.
void CRepUnitRoster::ApplyAddress(bool clicked) {
  const bool on = IsDlgButtonChecked(IDC_ADDRESS_AND_PARENTS) == BST_CHECKED;
  const bool noAddress = IsDlgButtonChecked(IDC_HOME) != BST_CHECKED && IsDlgButtonChecked(IDC_MAILING) != BST_CHECKED;
  // A click that turns the box on selects the home address even if mailing was chosen before. On
  // opening, a remembered mailing choice stays, and home is set only when neither button is
  // checked.
  if (on && (clicked || noAddress)) {
    CheckDlgButton(IDC_HOME, BST_CHECKED);
    CheckDlgButton(IDC_MAILING, BST_UNCHECKED);
  }
  if (!on) {
    for (int id : {IDC_ALTERNATE, IDC_HOME, IDC_MAILING}) CheckDlgButton(id, BST_UNCHECKED);
  }
  for (int id : {IDC_ALTERNATE, IDC_HOME, IDC_MAILING}) GetDlgItem(id)->EnableWindow(on);
}

void CRepUnitRoster::ApplySeparatePages() {
  // Read from the buttons themselves rather than from m_choices, which may be older. With no
  // button checked the call returns 0 and the difference is -1700, which matches no sort.
  const int sort = GetCheckedRadioButton(IDC_ALPHABETICAL, IDC_BY_RANK) - IDC_ALPHABETICAL;
  const bool enabled = IsDlgButtonChecked(IDC_INCLUDE_ADULTS) == BST_CHECKED || sort == ROSTER_BY_PATROL ||
                       sort == ROSTER_BY_RANK;
  // Separate pages need at least two possible parts: adults after the scouts, or patrol or rank
  // groups. When neither is chosen the box is also cleared, so that a disabled box does not still
  // take effect.
  if (!enabled) CheckDlgButton(IDC_SEPARATE_PAGES, BST_UNCHECKED);
  GetDlgItem(IDC_SEPARATE_PAGES)->EnableWindow(enabled);
}

bool CRepUnitRoster::BuildReport() {
  // The two lists are not part of DoDataExchange, and the adults box is held in m_includeAdults,
  // so all three values are collected here just before building.
  m_choices.patrol = ChosenData(IDC_PATROLS);
  m_choices.rank = ChosenData(IDC_RANKS);
  m_choices.includeAdults = m_includeAdults;
  return BuildUnitRosterReport(m_choices);
}
