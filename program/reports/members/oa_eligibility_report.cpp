/*
 * Works out who meets the camping and rank rules for the O/A and prints them in sections of scouts
 * and adults, with optional criteria and an election form. CountCampingNights first walks the
 * activities and adds up nights, in tenths, into tables indexed by member slot. PrintSection then
 * reads the records of the members the filter passes, joins them with those counts and marks the
 * rows. The scouts' section also fills the elected list, which PrintElectionForm reads, so it has
 * to run before the form.
 */
#include "program/reports/members/oa_eligibility_report.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// Tenths of a night.
constexpr int kLongTermCamp = 50, kMostCounted = 60, kEligibleNights = 150;
constexpr int kFirstClass = 4, kAdultAge = 21;
// Room for the criteria in larger fonts too.
constexpr int kCriteriaLines = 8;
constexpr char kRule[] = "________________________________________";

template <class... Args>
CString Text(const char* format, Args... args) {
  CString text;
  text.Format(format, args...);
  return text;
}

// One counted activity, as every member's nights take it.
struct CAMPOUT {
  int amount;
  bool cabin;
  bool cabinCounted;
  bool shortTermOnly;  // backpacking counted as short-term
};

// Adds one member's attendance at one activity to his counts. When MarkerValue gives 70 for a long
// term camp, total and longTerm grow by 70 and counted rises to its cap of 60. A second camp of 50
// brings total and longTerm to 120 and leaves counted at 60, as just the best camp counts.
void AddNights(CAMP_NIGHTS& member, int entry, const CAMPOUT& camp) {
  const int nights = MarkerValue(entry, camp.amount);
  if (nights <= 0) return;
  member.total += nights;
  if (camp.cabin) member.cabin += nights;
  // Uncounted cabin nights stay out of longTerm because EligibleNights already takes them off
  // through cabin; adding them here would subtract them twice. Backpacking treated as short-term
  // stays out as well, so a long trip keeps its full nights in the total.
  if ((camp.cabin && !camp.cabinCounted) || camp.shortTermOnly || nights < kLongTermCamp) return;
  member.longTerm += nights;
  member.counted = std::max(member.counted, std::min(nights, kMostCounted));
}

// What a member's row needs from his records.
struct MEMBER_STATUS {
  CString name;
  int age = 0;
  CString rank;  // as the row shows it
  bool rankQualifies = false;
  bool elected = false;
  bool ordeal = false;
};

int YearsToday(const char* birthDate) { return CDate8().ComputeYears(CString(birthDate), GetTodaysDate(false)); }

// A row needs the records only up to these fields.
constexpr unsigned kScoutBytes = offsetof(SCOUT_DATA, BirthDate) + sizeof(SCOUT_DATA::BirthDate);
// Fields after HighestRank are not loaded, so a row that comes to use one needs this limit moved.
constexpr unsigned kAdultBytes = offsetof(ADULT_DATA, HighestRank) + sizeof(ADULT_DATA::HighestRank);
// TakeOAStatus also reads ElectionDate, which this prefix has to cover.
constexpr unsigned kOABytes = offsetof(OA_RECORD, OrdealDate) + sizeof(OA_RECORD::OrdealDate);
static_assert(offsetof(ADULT_DATA, BirthDate) < offsetof(ADULT_DATA, HighestRank));

// A section's member and O/A records, each file opened once for the section
// and each record read only as far as the row's fields reach: the section
// lists hundreds of members.
struct SECTION_READS {
  SECTION_READS(DataFileId member, int kind) : memberFile(CatalogueEntry(member), 0), oaFile(COA::Catalogue, kind) {}
  bool ReadOA(int slot) { return oaFile.Read(oa.get(), kOABytes, slot); }
  CRecordReader memberFile;
  CRecordReader oaFile;
  // The record buffers are reused from member to member, so what a row needs is copied into
  // MEMBER_STATUS before the next read.
  std::unique_ptr<OA_RECORD> oa = std::make_unique<OA_RECORD>();
  std::unique_ptr<SCOUT_DATA> scout = std::make_unique<SCOUT_DATA>();
  std::unique_ptr<ADULT_DATA> adult = std::make_unique<ADULT_DATA>();
};

// A date field counts as filled when its first byte is not zero; the date itself is not checked.
void TakeOAStatus(const OA_RECORD& oa, MEMBER_STATUS& status) {
  status.elected = oa.ElectionDate[0] != 0;
  status.ordeal = oa.OrdealDate[0] != 0;
}

// The rank comes from the index, not from the record, which is read for the birth date. If either
// read fails, status is left untouched and PrintSection ends the section, keeping the rows already
// printed.
bool ReadScoutStatus(int slot, SECTION_READS& reads, MEMBER_STATUS& status) {
  if (!reads.memberFile.Read(reads.scout.get(), kScoutBytes, slot) || !reads.ReadOA(slot)) return false;
  status.name = ScoutIndex.GetName(slot, true);
  status.age = YearsToday(FieldText(reads.scout->BirthDate));
  status.rank = RankNameOf(ScoutIndex.Rank[slot]);
  status.rankQualifies = ScoutRankQualifies(ScoutIndex.Rank[slot]);
  TakeOAStatus(*reads.oa, status);
  return true;
}

bool ReadAdultStatus(int slot, SECTION_READS& reads, MEMBER_STATUS& status) {
  if (!reads.memberFile.Read(reads.adult.get(), kAdultBytes, slot) || !reads.ReadOA(slot)) return false;
  const ADULT_DATA& adult = *reads.adult;
  status.name = AdultIndex.GetName(slot, true);
  status.age = YearsToday(FieldText(adult.BirthDate));
  // From 21 on the row shows N/A, in step with AdultRankQualifies, which ignores the rank at that
  // age.
  status.rank = status.age >= kAdultAge ? CString("N/A") : RankNameOf(adult.HighestRank);
  status.rankQualifies = AdultRankQualifies(status.age, adult.HighestRank);
  TakeOAStatus(*reads.oa, status);
  return true;
}

// What differs between the scouts' and the adults' section, so that PrintSection can serve both.
// The functions carry no state of their own and go by the global indexes and filters.
struct ELIGIBILITY_SECTION {
  const char* heading;
  DataFileId memberFile;
  int kind;  // of the O/A file
  int (*listed)();
  int (*slotAt)(int position);
  bool (*passes)(int slot);
  bool (*read)(int slot, SECTION_READS& reads, MEMBER_STATUS& status);
};

const ELIGIBILITY_SECTION kScoutSection = {
    "Scouts", DataFileId::ScoutData, 0, [] { return ScoutIndex.Listed(); }, [](int p) { return ScoutIndex.SlotAt(p); },
    [](int slot) { return ScoutFilter.Passes(slot, false); }, ReadScoutStatus};
const ELIGIBILITY_SECTION kAdultSection = {
    "Adults", DataFileId::AdultData, 1, [] { return AdultIndex.Listed(); }, [](int p) { return AdultIndex.SlotAt(p); },
    [](int slot) { return AdultFilter.Passes(slot, false); }, ReadAdultStatus};

// Eight columns, used for both head lines; the rows in PrintSection repeat the same codes and have
// to change with them.
constexpr int32_t kRowCodes[] = {30, 20006, 20012, 20011, 20007, 20012, 20011, 20012};

void SetSectionHeads(const char* heading) {
  ResetColumns();
  CopyText(Column.Upper.Text, "\t\t\tLong Term\tTotal\tExcess\tCabin\tOA Eligible");
  CopyText(Column.Main.Text, Text("%s\tAge\tRank\tComplete\tNights\tLong Term\tNights\tNights", heading));
  std::copy(std::begin(kRowCodes), std::end(kRowCodes), Column.Upper.Codes);
  std::copy(std::begin(kRowCodes), std::end(kRowCodes), Column.Main.Codes);
}

CString Nights(int tenths) { return CMarker.Display(tenths, true); }

// The section's members without an Ordeal, each on a row; elected (scouts
// only) gets the eligible who are not elected yet. Returns the rows printed.
int PrintSection(const ELIGIBILITY_SECTION& section, const std::vector<CAMP_NIGHTS>& nights,
                 const OA_ELIGIBILITY_CHOICES& choices, std::vector<char>* elected) {
  SetSectionHeads(section.heading);
  SECTION_READS reads(section.memberFile, section.kind);
  int rows = 0;
  for (int p = 1; p <= section.listed(); ++p) {
    const int slot = section.slotAt(p);
    if (!section.passes(slot)) continue;
    MEMBER_STATUS status;
    if (!section.read(slot, reads, status)) break;
    if (status.ordeal) continue;
    const CAMP_NIGHTS& member = nights[static_cast<size_t>(slot)];
    const bool eligible = status.rankQualifies && NightsQualify(member, choices.cabinCamping != 0);
    if (choices.eligibleOnly && !eligible) continue;
    // With eligibleOnly the star would stand on each row not marked "#", so it is dropped here and
    // in the legend. An election date takes precedence with "#", even for a member who is not
    // eligible.
    const char* mark = eligible && !choices.eligibleOnly ? "*" : "";
    if (status.elected)
      mark = "#";
    else if (elected && eligible)
      (*elected)[static_cast<size_t>(slot)] = 1;
    // The heads wait for the first row, so a section without rows prints none.
    if (rows++ == 0) PrintColHeader(false);
    CReportBlock row(1);
    // Excess long term is what lies beyond the one counted camp: with camps of 60 and 70, longTerm
    // is 130 and counted 60, so 70 tenths are shown.
    row.Add(Text("%s%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s", mark, status.name.GetString(),
                 CNumber.Display(status.age, false).GetString(), status.rank.GetString(),
                 member.counted ? "Yes" : "No", Nights(member.total).GetString(),
                 Nights(member.longTerm - member.counted).GetString(), Nights(member.cabin).GetString(),
                 Nights(EligibleNights(member, choices.cabinCamping != 0)).GetString()),
            {30, 20006, 20012, 20011, 20007, 20012, 20011, 20012});
    row.Print(choices.doubleSpace != 0);
  }
  return rows;
}

// The figures in the text are written out and do not follow kEligibleNights, kLongTermCamp and
// kMostCounted; a change to those needs a change here.
void PrintCriteria(bool cabinCounted) {
  const CString text =
      CString("Adults under 21 and all scouts must have achieved the First Class rank or higher. All members must "
              "have experienced at least 15 nights of Boy Scout camping within the past two calendar years, "
              "including one, but no more than one, long term camp of 5 or 6 nights. The remaining 9 or 10 nights "
              "must consist of overnight, weekend or other short term camping. Cabin camping was ") +
      (cabinCounted ? "counted." : "not counted.");
  auto lines = std::make_unique<char[][REPORT_LINE_CHARS]>(kCriteriaLines);
  auto codes = std::make_unique<int32_t[][REPORT_LINE_CODES]>(kCriteriaLines);
  int count = 0;
  BuildParagraph(kCriteriaLines, count, text, lines.get(), codes.get(), "Eligibility Criteria Used", 0, 0, false, 0);
  BuildReportLines(lines.get(), codes.get(), count, true);
}

// One eligible scout's entry: name, address, rank, and the family's phone.
bool PrintCandidate(int slot) {
  if (!ReadScoutAndFamily(slot)) return false;
  // Zeroed so that lines PackAddress leaves alone read as empty below.
  char address[5][60] = {};
  PackAddress(1, address, ParentData.HomeAddress, CString(), CString());
  CReportBlock entry(3);
  entry.Add(Text("_____\t%s\t%s\t%s", ScoutIndex.GetName(slot, false).GetString(), address[0],
                 RankNameOf(ScoutIndex.Rank[slot]).GetString()),
            {10, 30, 30, 10});
  // The phone goes under the name, 3 characters in: 3 and 27 make up the 30 of the name column,
  // which keeps the second address line under the first.
  entry.Add(Text("\t\t%s\t%s", PhoneNumberOnly(ParentData.HomePhone, Preferences.HiddenFields.HidePhones).GetString(),
                 address[1]),
            {10, 3, 27, 30, 10});
  if (address[2][0]) entry.Add(Text("\t\t%s", address[2]), {10, 30, 30, 10});
  entry.Print(false);
  return true;
}

void PrintElectionForm(const std::vector<char>& elected) {
  // A page of its own without the list's subtitle and column heads.
  CopyText(Header.Title, UnitTitle("O/A Election Report"));
  // The header is changed before the form feed so that the new page starts with it.
  Header.TitleBlanks = 1;
  ResetSubtitle();
  ResetColumns();
  FormFeed(1, false, false);
  const CString unitWord = UnitTypeWord(UnitInfo.UnitLevel);
  CReportBlock unit(4);
  unit.Add(Text("Council:\t%s\tLodge:\t______________________________\n", FieldText(UnitInfo.CouncilName).GetString()),
           {1020, 25, 1020, 25});
  unit.Add(Text("%s:\t%s\tElection Date:\t___/___/___\n", unitWord.GetString(),
                FieldText(UnitInfo.UnitNumber).GetString()),
           {1020, 25, 1020, 25});
  // This is the count of the whole scout index, not of the scouts the filter passes.
  unit.Add(Text("Number of Youth:\t%d\tYouth at Election:\t_____\n\n", ScoutIndex.Listed()), {1020, 25, 1020, 25});
  unit.Add("NOTE: At least half of the registered active unit members must be present to hold an election.", {90});
  unit.Print(false);
  BlankLine(2);

  SetColumnHeads({{"Elected", 10}, {"Scout", 30}, {"Address", 30}, {"Rank", 10}});
  PrintColHeader(false);
  int listed = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    // A scout whose records cannot be read is left out of both the list and the number of eligible
    // members printed below.
    if (elected[static_cast<size_t>(slot)] && PrintCandidate(slot)) ++listed;
  }
  BlankLine(2);

  CReportBlock sign(11);
  sign.Add("I certify that the above youth members are eligible and approve them as nominees for election.\n\n",
           {20090});
  sign.Add(kRule, {20090});
  sign.Add("(unit leader's signature)\n\n", {20090});
  sign.Add(Text("Number of members eligible:\t%d\n", listed), {1030, 10});
  sign.Add("Number of ballots turned:\t_____\tNumber of votes required to be elected:\t_____\n", {1030, 10, 1040, 10});
  sign.Add("Number elected:\t_____\n\n\n", {1030, 10});
  sign.Add("Election team members' signatures:\n", {21090});
  for (int k = 0; k < 3; ++k) sign.Add(CString(kRule) + "\n", {20090});
  sign.Add(kRule, {20090});
  sign.Print(false);
}

}  // namespace

namespace {

// Where a member of the indexes finds his attendance entry and his counts.
struct COUNTED_MEMBER {
  // Place in Attend.Value: a scout's own slot, or ATTEND_SCOUTS plus the slot for an adult.
  int entry;
  // Points into the tables, whose vectors must not be resized while the list is in use.
  CAMP_NIGHTS* nights;
};

// Every scout and adult of the indexes, found once for all activities.
std::vector<COUNTED_MEMBER> CountedMembers(CAMPING_TABLES& nights) {
  std::vector<COUNTED_MEMBER> members;
  for (int k = 1; k <= ScoutIndex.Listed(); ++k) {
    const int scout = ScoutIndex.SlotAt(k);
    if (CScoutIndex::ValidSlot(scout)) members.push_back({scout, &nights.scouts[static_cast<size_t>(scout)]});
  }
  for (int k = 1; k <= AdultIndex.Listed(); ++k) {
    const int adult = AdultIndex.SlotAt(k);
    if (CAdultIndex::ValidSlot(adult))
      members.push_back({ATTEND_SCOUTS + adult, &nights.adults[static_cast<size_t>(adult)]});
  }
  return members;
}

}  // namespace

// Adds to the tables without clearing them, so they must come in zeroed; a second run on the same
// tables would double the nights.
void CountCampingNights(const OA_ELIGIBILITY_CHOICES& choices, CAMPING_TABLES& nights) {
  const std::vector<COUNTED_MEMBER> members = CountedMembers(nights);
  // Campouts planned ahead with their attendance entered do not count yet.
  const CString today = GetTodaysDate(false);
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.SlotAt(p);
    if (!CActivity::ValidSlot(slot)) continue;
    const CString date = FieldText(Activity.Date[slot]);
    // Both ends are included: an activity on the start date or today counts. These checks need
    // just the index, so they come before the attendance read.
    if (date < choices.startDate || date > today) continue;
    if (CompareNoCase1252(FieldText(Activity.Type[slot]), "Camping") != 0) continue;
    // Attend holds the activity just read, so its values are spread over the members before the
    // next read. A failed read ends the count with what has been added.
    if (!Attend.Read(slot)) break;
    const CAMPOUT camp = {Activity.Amount[slot], Activity.CabinCamp[slot] != 0, choices.cabinCamping != 0,
                          Activity.Backpacking[slot] != 0 && choices.backpackingShortTerm != 0};
    for (const COUNTED_MEMBER& member : members) AddNights(*member.nights, Attend.Value[member.entry], camp);
  }
}

// Takes out all long term nights and puts the one counted camp back. With total 220, longTerm 120,
// counted 60 and cabin 20, the result is 160 when cabins count and 140 when they do not.
int EligibleNights(const CAMP_NIGHTS& nights, bool cabinCounted) {
  return nights.total - nights.longTerm + nights.counted - (cabinCounted ? 0 : nights.cabin);
}

// Without a counted long term camp the member fails, however many nights he has. Of the two
// results above, 160 reaches the 150 needed and 140 does not.
bool NightsQualify(const CAMP_NIGHTS& nights, bool cabinCounted) {
  return EligibleNights(nights, cabinCounted) >= kEligibleNights && nights.counted != 0;
}

bool ScoutRankQualifies(int rank) { return rank >= kFirstClass; }

// At 21 an adult qualifies even with rank 0; at 20 he needs rank 4 or higher.
bool AdultRankQualifies(int age, int highestRank) { return age >= kAdultAge || highestRank >= kFirstClass; }

bool BuildOAEligibilityReport(const OA_ELIGIBILITY_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("O/A Eligibility"));
  CopyText(Header.Subtitle, Text("(Includes camping since %s)", CDate8().Display(choices.startDate).GetString()));
  Header.TitleBlanks = 0;
  StartPage(0, true);

  auto nights = std::make_unique<CAMPING_TABLES>();
  CountCampingNights(choices, *nights);
  std::vector<char> elected(ATTEND_SCOUTS, 0);
  int rows = 0;
  if (choices.includeScouts) {
    rows += PrintSection(kScoutSection, nights->scouts, choices, &elected);
    // The sections stand one blank line apart.
    if (!choices.doubleSpace) BlankLine(1);
  }
  if (choices.includeAdults) rows += PrintSection(kAdultSection, nights->adults, choices, nullptr);
  CopyText(Report.Legend, choices.eligibleOnly ? "( #Elected/Recommended but Ordeal incomplete)"
                                               : "( *Eligible for O/A  #Elected/Recommended but Ordeal incomplete)");
  // Nobody listed: no criteria and no form, and nothing to show.
  if (rows == 0) return FinishReport();
  if (choices.requirements) {
    if (!choices.doubleSpace) BlankLine(1);
    PrintCriteria(choices.cabinCamping != 0);
  }
  // If the scouts were left out, elected is still all zero and the form prints without candidates.
  if (choices.electionForm) PrintElectionForm(elected);
  return FinishReport();
}
