/*
 * Builds the Court of Honor report and, in a separate update pass, sets the reported and presented
 * flags of the same awards. Run collects scouts and then adults: each member's records are read
 * into shared record objects, tested award by award and recorded in the tables. By recipient, rows
 * print as each class of a member ends; by award, they wait until everything is collected and
 * sorted. Legend, summary, 4403 and worksheet follow from the filled tables. The update pass takes
 * the same path through the collecting code, but the printing methods return early and changed
 * records are written back.
 */
#include "program/reports/advancement/court_of_honor_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_file.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/advancement/rules/service_years.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/advancement/council_advancement_file.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

// One shared set of calls for the program. The pointers start null, so a user of the set has to
// test a call before making it, as Record does.
COUNCIL_FILE_CALLS& CouncilFileCalls() {
  static COUNCIL_FILE_CALLS calls;
  return calls;
}

namespace {

using D = CAdvancementDefinitions;
constexpr const char* kNoAwards = "There were no awards during this time period.\n";
constexpr int kVenturingOutdoor = 3, kVenturingRanger = 10;
// These counts are also the highest slot: the loops over them run from 1 up to and including the
// value.
constexpr int kVarsityRanks = 2, kVenturingAwards = 10, kSeaScoutRanks = 4;

CString Joined(const char* a, const char* b) {
  CString text;
  text.Format("%s %s", a, b);
  // Trimming removes the blank left over when either part is empty, so a missing initial or suffix
  // leaves no stray space in the name columns.
  text.Trim();
  return text;
}

// An eight-digit date shows as the date control shows it, "mm/dd/yy",
// without a control made for each of thousands of awards.
CString ShownDate(const char* date) {
  // Text that is no date, such as "Complete", is shown unchanged.
  if (!IsDateText(date)) return CString(date);
  // The length test comes first and looks at no more than nine characters; only then are eight
  // digits examined. "20240315" becomes "03/15/24".
  if (strnlen(date, 9) == 8 && std::all_of(date, date + 8, [](char c) { return c >= '0' && c <= '9'; })) {
    const char shown[] = {date[4], date[5], '/', date[6], date[7], '/', date[2], date[3]};
    // The length is passed because the array has no terminating null.
    return CString(shown, 8);
  }
  return CDate8().Display(date);
}

bool PageHoldsLines() { return Page.HasData; }

// A part that begins on a new page; the first page of the report keeps number 1.
void NewPart(bool keepSubtitle) { FormFeed(Report.HasData || Page.HasData ? 0 : 1, false, keepSubtitle); }

int FullWidth() { return GetPageWidth(100, true); }

// The badge's name without the Eagle-required star of the definitions.
CString BadgeName(int badge) {
  CString name = FieldText(AdvancementDefinitions().BadgeName[badge]);
  name.Remove('*');
  return name;
}

// Sorts rows[first, first + count) as std::stable_sort would, through their
// places: moving rows of four strings cost more than comparing them.
template <typename Less>
void StableSortRows(std::vector<COH_ROW>& rows, size_t first, size_t count, Less less) {
  std::vector<size_t> order(count);
  // The places start at first, not 0, so they index the whole table directly while only the chosen
  // range is sorted.
  std::iota(order.begin(), order.end(), first);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(rows[a], rows[b]); });
  std::vector<COH_ROW> sorted;
  sorted.reserve(count);
  for (size_t i : order) sorted.push_back(std::move(rows[i]));
  // The sorted rows go back to the same range. Rows before and after it keep their places, so
  // indexes held by the caller, such as m_classStart, stay valid.
  std::move(sorted.begin(), sorted.end(), rows.begin() + static_cast<std::ptrdiff_t>(first));
}

// A 4403 row as every copy prints it: built once for the three copies.
struct ROW_4403 {
  CString name;   // "Last Suffix, First Initial"
  CString line;   // name, date and award
  CString ditto;  // the same with ditto marks for the name
};

// As the dialog's unit type list shows it.
CString UnitTypeName(int type) {
  // A type outside 0 to 4 gives an empty name instead of reading past the word list.
  return type >= 0 && type < 5 ? FieldText(AdvancementDefinitions().UnitWord[type]) : CString();
}

// One summary row per award slot (ranks, Varsity, Venturing, Sea Scout).
struct SLOT_COUNTS {
  // Indexed by the award's own slot, which starts at 1. All four award groups share this size, so
  // RANK_SLOTS must be greater than the highest slot of each, including Venturing's 10.
  int count[D::RANK_SLOTS] = {};
  int presentedLater[D::RANK_SLOTS] = {};
  void Add(int slot, const CString& mark) {
    if (mark.Find('&') >= 0) return;
    // A "P" award is counted in both arrays; CountText takes it out of the total again when it
    // prints.
    ++count[slot];
    if (mark.Find('P') >= 0) ++presentedLater[slot];
  }
};

// The update pass writes back only the records whose flags it set, once each.
template <typename Layout>
class CFlagWatch {
 public:
  // Construct it after the record is read and before its awards are tested, since the copy taken
  // here is the state that Changed compares with. Outside the update pass no copy is made and
  // Changed stays false.
  CFlagWatch(const Layout& record, bool updating)
      : record_(record), before_(updating ? std::make_unique<Layout>(record) : nullptr) {}
  bool Changed() const { return before_ && std::memcmp(before_.get(), &record_, sizeof(Layout)) != 0; }

 private:
  // A reference to the live record object, so flags set later through that object are seen. The
  // next Read replaces the contents, which is why a watch lives for one member only.
  const Layout& record_;
  std::unique_ptr<Layout> before_;
};

// One run over the members. It keeps references to the caller's choices and tables, so both must
// outlive it; the tables remain filled after the object is gone, while headings, slot counts and
// legend flags belong to the run.
class CCourtOfHonorBuild {
 public:
  CCourtOfHonorBuild(const COH_CHOICES& choices, COH_TABLES& tables) : c(choices), t(tables) {}
  bool Run();

 private:
  // False in the update pass, which goes through the same collecting code without touching the
  // page.
  bool Printing() const { return !c.period.updatePass; }
  // One line of thousands: its block is made once.
  void PrintLine(const CString& text, std::initializer_list<int32_t> codes) {
    m_line.Add(text, codes);
    m_line.Print(false);
  }
  // The list of awards can be switched off while the 4403 is still printed, so list output asks
  // this and the other parts ask Printing.
  bool Listing() const { return Printing() && c.period.courtOfHonor; }
  bool Qualifies(const char* date, CString& mark, int32_t* presented, int32_t* reported) {
    return AwardQualifies(c.period, date, m_joined, mark, presented, reported, m_legend);
  }
  bool Record(int awardClass, const char* category, const CString& award, const char* date, const CString& mark) {
    // Comparing the size before and after shows whether RecordAward added a 4403 line, without
    // repeating its rule on classes and marks here. The council's file gets the stored date and
    // the award without prefix, where the tables get the shown date and the coded award.
    const size_t reported = t.lines4403.size();
    // False means the award limit was reached. The collecting methods pass it straight up, and Run
    // ends the build.
    if (!RecordAward(t, m_who, c.byAward, awardClass, category, award, ShownDate(date), mark)) return false;
    // What the 4403 lists goes into the council's file as well (while one is open).
    if (t.lines4403.size() > reported && CouncilFileCalls().writeAdvancement)
      CouncilFileCalls().writeAdvancement(CohPrintedAward(awardClass, award), date);
    return true;
  }
  void BeginMember(bool adult, int slot, const FULL_NAME& name, const char* joined);
  // By recipient: prints the member's rows recorded since the class began.
  void EndClass();

  bool CollectScouts();
  bool CollectScout(int slot);
  bool CollectMeritBadges(int slot);
  bool CollectRanks();
  bool CollectVarsity();
  bool CollectVenturing();
  bool CollectSeaScout();
  bool CollectSpecialAwards(int awardClass, const char (*names)[30], const char (*dates)[9], int32_t* presented,
                            int count);
  bool CollectOA(int awardClass, const COA& oa);
  bool CollectServiceStar(int awardClass);
  bool CollectAdults();
  bool CollectAdult(int slot);

  void PrintAwardRows(size_t first, size_t count, bool blankBetweenGroups);
  void PrintByAward();
  void PrintAwardSection(const char* title, int awardClass);
  void PrintNoAwards();
  void PrintLegend();
  void PrintSummary();
  // name(slot) and item(slot) come from the advancement definitions.
  bool PrintRankSummary(const char* title, const SLOT_COUNTS& counts, int first, int last,
                        const std::function<CString(int)>& name, const std::function<CString(int)>& item);
  bool PrintItemSummary(const char* title, const COH_TALLY& tally);
  void PrintAdvancementReport();
  void PrintAdvancementCopy(const char* label, const std::vector<ROW_4403>& rows, int scouts);
  void PrintWorksheet();

  const COH_CHOICES& c;
  COH_TABLES& t;
  COH_LEGEND m_legend;
  COH_RECIPIENT m_who;
  // The current member's joined-unit date, which Qualifies compares with each award date to set
  // "&".
  CString m_joined;
  // Index of the first row not yet closed by EndClass; the rows from here on belong to the current
  // member and class.
  size_t m_classStart = 0;
  // True while a group heading is still owed. PrintAwardRows prints it just before the first row,
  // so a member or section without awards leaves no heading.
  bool m_memberHeading = false;
  size_t m_scoutRows = 0;
  SLOT_COUNTS m_ranks, m_varsity, m_venturing, m_seaScout;
  CReportBlock m_line{1};
};

// Call it after the member's record is read and before any Qualifies or Record, which use the name
// and joined date stored here.
void CCourtOfHonorBuild::BeginMember(bool adult, int slot, const FULL_NAME& name, const char* joined) {
  m_who.adult = adult;
  m_who.slot = slot;
  m_who.first = Joined(FieldText(name.First), FieldText(name.Initial));
  m_who.last = Joined(FieldText(name.Last), FieldText(name.Suffix));
  m_who.displayName = adult ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true);
  m_joined = joined;
  // By award the group heading is a section title, set by PrintAwardSection, so the member's name
  // must not go there.
  if (!c.byAward) {
    CopyText(Header.Group, m_who.displayName);
    m_memberHeading = true;
  }
  m_classStart = t.rows.size();
}

void CCourtOfHonorBuild::EndClass() {
  if (!c.byAward) PrintAwardRows(m_classStart, t.rows.size() - m_classStart, false);
  // Moving the start past the printed rows keeps the next class from printing them again. By award
  // nothing prints here, as the rows wait for PrintByAward.
  m_classStart = t.rows.size();
}

bool CCourtOfHonorBuild::CollectMeritBadges(int slot) {
  // Two indexes are in play: place is the position in the scout's list of earned badges and holds
  // the date, while badge is the number found there and selects the status with its flags.
  for (int place = 0; place < BADGE_PLACES; ++place) {
    const int badge = Advancement.BadgeNumber[place];
    // An empty or out-of-range number must not be used as an index into the badge tables.
    if (badge <= 0 || badge >= D::BADGES) continue;
    BADGE_STATUS& status = Advancement.Badge[badge];
    CString mark;
    if (!Qualifies(Advancement.BadgeDate[place], mark, &status.Presented, &status.Reported)) continue;
    const CString name = BadgeName(badge);
    if (!Record(COH_MERIT_BADGE, "Merit Badge", name, Advancement.BadgeDate[place], mark)) return false;
    t.meritBadges.Add(name, FieldText(AdvancementDefinitions().BadgeCatalog[badge]), mark);
    // Slot and place are stored instead of text because PrintWorksheet reads the record again for
    // the counselor. A badge marked just "P" was reported before and needs no new certification.
    if (mark != "P") t.worksheet.push_back({slot, place});
  }
  EndClass();
  return true;
}

bool CCourtOfHonorBuild::CollectRanks() {
  for (int slot = 1; slot < D::RANK_SLOTS; ++slot) {
    CString mark;
    // A rank has no date of its own here: it counts as earned on the date of its last requirement.
    // The other slot-based groups find their dates in the same way.
    const char* date = Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]];
    if (!Qualifies(date, mark, &Advancement.RankPresented[slot], &Advancement.RankReported[slot])) continue;
    // The slot in the prefix makes the sorted rows follow the order of the ranks instead of the
    // alphabet.
    const CString award = CohCodedAward(COH_RANK, slot, FieldText(AdvancementDefinitions().RankName[slot]));
    if (!Record(COH_RANK, "Rank", award, date, mark)) return false;
    m_ranks.Add(slot, mark);
  }
  EndClass();
  return true;
}

bool CCourtOfHonorBuild::CollectVarsity() {
  for (int rank = 1; rank <= kVarsityRanks; ++rank) {
    CString mark;
    const char* date = Varsity.RequirementDate[AdvancementDefinitions().VarsityLastReq[rank]];
    if (!Qualifies(date, mark, &Varsity.Presented[rank], &Varsity.Reported[rank])) continue;
    const CString award =
        CohCodedAward(COH_VARSITY_RANK, rank, FieldText(AdvancementDefinitions().VarsityAwardName[rank]));
    if (!Record(COH_VARSITY_RANK, "Varsity Rank", award, date, mark)) return false;
    m_varsity.Add(rank, mark);
  }
  // Closing the ranks here lets them print as their own group, ahead of the pins that follow.
  EndClass();
  for (int pin = 0; pin < VARSITY_PINS; ++pin) {
    const CString name = FieldText(Varsity.PinName[pin]);
    CString mark;
    // Pins have a presented flag but no reported one. The null counts as reported, so an
    // unpresented pin from before the period is marked "P" and never "R".
    if (name.IsEmpty() || !Qualifies(Varsity.PinDate[pin], mark, &Varsity.PinPresented[pin], nullptr)) continue;
    const CString award = name + " Pin";
    if (!Record(COH_SCOUT_SPECIAL, "Varsity Pin", award, Varsity.PinDate[pin], mark)) return false;
    t.specialAwards.Add(award, "", mark);
  }
  EndClass();
  return true;
}

// The Ranger award completes in the Outdoor range's last entry, Bronze
// Outdoor in the one before it.
const char* VenturingDate(int award) {
  // Two awards share one range. If VentureLastReq[3] were 20, award 3 would take its date from
  // entry 19 and award 10 from entry 20; the other awards use their own last entry.
  const int32_t* last = AdvancementDefinitions().VentureLastReq;
  const int entry = award == kVenturingOutdoor ? last[kVenturingOutdoor] - 1
                    : award == kVenturingRanger ? last[kVenturingOutdoor]
                                                : last[award];
  return Venture.RequirementDate[entry];
}

bool CCourtOfHonorBuild::CollectVenturing() {
  for (int award = 1; award <= kVenturingAwards; ++award) {
    CString mark;
    const char* date = VenturingDate(award);
    // The Venturing flags are stored from index 0 while the awards count from 1, hence award - 1
    // here. The other slot-based groups use the slot itself.
    if (!Qualifies(date, mark, &Venture.Presented[award - 1], &Venture.Reported[award - 1])) continue;
    const CString text = CohCodedAward(COH_VENTURING, award, FieldText(AdvancementDefinitions().VentureAwardName[award]));
    if (!Record(COH_VENTURING, "Venturing", text, date, mark)) return false;
    m_venturing.Add(award, mark);
  }
  EndClass();
  return true;
}

bool CCourtOfHonorBuild::CollectSeaScout() {
  for (int rank = 1; rank <= kSeaScoutRanks; ++rank) {
    CString mark;
    const char* date = SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[rank]];
    // Rank and flags share one index here, from 1 to kSeaScoutRanks.
    if (!Qualifies(date, mark, &SeaScout.Presented[rank], &SeaScout.Reported[rank])) continue;
    const CString award =
        CohCodedAward(COH_SEA_SCOUT, rank, FieldText(AdvancementDefinitions().SeaScoutRankName[rank]));
    if (!Record(COH_SEA_SCOUT, "Sea Scout", award, date, mark)) return false;
    m_seaScout.Add(rank, mark);
  }
  EndClass();
  return true;
}

// Serves scouts and adults alike. The three arrays run in parallel and must each hold count
// entries; presented is written through in the update pass, so it has to point into the live
// record.
bool CCourtOfHonorBuild::CollectSpecialAwards(int awardClass, const char (*names)[30], const char (*dates)[9],
                                              int32_t* presented, int count) {
  for (int i = 0; i < count; ++i) {
    const CString name = FieldText(names[i]);
    CString mark;
    // The Arrow of Light is a Cub Scout award the unit does not present.
    if (name.IsEmpty() || SameText(name, "arrow of light")) continue;
    if (!Qualifies(dates[i], mark, &presented[i], nullptr)) continue;
    if (!Record(awardClass, "Special Awards", name, dates[i], mark)) return false;
    t.specialAwards.Add(name, "", mark);
  }
  EndClass();
  return true;
}

bool CCourtOfHonorBuild::CollectOA(int awardClass, const COA& oa) {
  const struct {
    const char* name;
    const char* date;
  } honors[] = {{"Ordeal", oa.OrdealDate}, {"Brotherhood", oa.BrotherhoodDate}, {"Vigil", oa.VigilDate}};
  for (int h = 0; h < 3; ++h) {
    CString mark;
    // With both flags null an honor counts as reported and presented, so it qualifies only when
    // dated inside the period. With a start of 20240101, one dated 20231201 is dropped, and under
    // COH_NOT_PRESENTED none is listed.
    if (!Qualifies(honors[h].date, mark, nullptr, nullptr)) continue;
    // The number h + 1 keeps the honors in their order of attainment: "0601Ordeal" sorts before
    // "0602Brotherhood", which the bare names would reverse.
    if (!Record(awardClass, "Order of the Arrow", CohCodedAward(awardClass, h + 1, honors[h].name), honors[h].date,
                mark))
      return false;
  }
  EndClass();
  return true;
}

bool CCourtOfHonorBuild::CollectServiceStar(int awardClass) {
  int years = 0;
  CString anniversary, mark;
  // Service stars do not pass through AwardQualifies: this call supplies the years, the date and
  // the mark, so the legend flags have to be raised here as well.
  if (ComputeServiceYears(m_who.adult, &years, &anniversary, c.period.start, c.period.end, &mark)) {
    CString award;
    // Two digits make the names sort by length of service: "05 Year" comes before "10 Year".
    award.Format("%02d Year", years);
    if (!Record(awardClass, "Service Star", award, anniversary, mark)) return false;
    // Any mark keeps the star out of the summary, as "#" stands for recognition without an award
    // to hand out.
    if (mark.IsEmpty()) t.serviceStars.Add(award, "", mark);
    if (mark.Find('#') >= 0) m_legend.serviceStar = true;
    if (mark.Find('&') >= 0) m_legend.joined = true;
  }
  EndClass();
  return true;
}

// Expects the scout's records to be loaded already. The order of the calls is the order in which a
// scout's awards print by recipient.
bool CCourtOfHonorBuild::CollectScout(int slot) {
  BeginMember(false, slot, ScoutData.Name, ScoutData.JoinedDate);
  if (c.meritBadges && !CollectMeritBadges(slot)) return false;
  if (c.rankBadges && !(CollectRanks() && CollectVarsity() && CollectVenturing() && CollectSeaScout())) return false;
  if (c.includeSpecial &&
      !CollectSpecialAwards(COH_SCOUT_SPECIAL, Advancement.AwardName, Advancement.AwardDate,
                            Advancement.AwardPresented, SCOUT_AWARDS))
    return false;
  if (c.includeOA && !CollectOA(COH_SCOUT_OA, ScoutOA)) return false;
  if (c.includeTraining) {
    for (int i = 0; i < SCOUT_TRAINING; ++i) {
      const CString name = FieldText(Advancement.TrainingName[i]);
      CString mark;
      // Training keeps neither flag, so it follows the same rule as the Order of the Arrow honors:
      // listed only when dated within the period.
      if (name.IsEmpty() || !Qualifies(Advancement.TrainingDate[i], mark, nullptr, nullptr)) continue;
      if (!Record(COH_SCOUT_TRAINING, "Training", name, Advancement.TrainingDate[i], mark)) return false;
    }
    EndClass();
  }
  // Stars are worked out from the period's start and end, and with COH_NOT_PRESENTED the start may
  // be empty, so they are left out then.
  if (c.includeServiceStars && c.period.include != COH_NOT_PRESENTED && !CollectServiceStar(COH_SCOUT_SERVICE_STAR))
    return false;
  return true;
}

bool CCourtOfHonorBuild::CollectScouts() {
  m_scoutRows = 0;
  if (!c.includeScouts) return true;
  // By recipient the rows print during collection, so the subtitle must come first. By award
  // PrintByAward prints it later.
  if (Listing() && !c.byAward) {
    CopyText(Header.Subtitle, "Scout Awards");
    PrintSubtitle();
  }
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutFilter.Passes(slot, false)) continue;
    // The collecting methods work on these shared objects, so all six must hold the same scout. A
    // failed read ends the loop, and the awards gathered so far go on to the report.
    if (!ScoutData.Read(slot) || !Advancement.Read(slot) || !Varsity.Read(slot) || !Venture.Read(slot) ||
        !SeaScout.Read(slot) || !ScoutOA.Read(slot))
      break;
    // Taken between reading and collecting, so the comparison below sees just the flags set for
    // this scout. ScoutOA needs no watch because its honors carry no flags.
    const CFlagWatch<ADVANCEMENT> advancement(Advancement, c.period.updatePass);
    const CFlagWatch<VARSITY> varsity(Varsity, c.period.updatePass);
    const CFlagWatch<VENTURE> venturing(Venture, c.period.updatePass);
    const CFlagWatch<SEA_SCOUT> seaScout(SeaScout, c.period.updatePass);
    if (!CollectScout(slot)) return false;
    // A record that cannot be written ends the update (the user was told).
    if (c.period.updatePass &&
        !((!advancement.Changed() || Advancement.Write(slot, CString(), true)) &&
          (!varsity.Changed() || Varsity.Write(slot)) && (!venturing.Changed() || Venture.Write(slot)) &&
          (!seaScout.Changed() || SeaScout.Write(slot))))
      return false;
    ResetGroup();
  }
  // Run cleared the table and scouts come first, so the row count at this point is the number of
  // scout awards.
  m_scoutRows = t.rows.size();
  if (!c.byAward && m_scoutRows == 0) PrintNoAwards();
  return true;
}

bool CCourtOfHonorBuild::CollectAdult(int slot) {
  BeginMember(true, slot, AdultData.Name, AdultData.JoinedDate);
  if (c.includeSpecial &&
      !CollectSpecialAwards(COH_ADULT_SPECIAL, AdultData.AwardName, AdultData.AwardDate, AdultData.AwardPresented,
                            ADULT_AWARDS))
    return false;
  if (c.includeOA && !CollectOA(COH_ADULT_OA, AdultOA)) return false;
  if (c.includeTraining) {
    for (int i = 0; i < ADULT_TRAINING; ++i) {
      const CString code = FieldText(AdultData.TrainingCode[i]);
      CString mark;
      if (code.IsEmpty() || !Qualifies(AdultData.TrainingDate[i], mark, nullptr, nullptr)) continue;
      CString course;
      // The code stays in the text behind the course name, so the list and the cards show both.
      course.Format("%s   (%s)", UserList.GetTrainingName(code, false, false).GetString(), code.GetString());
      if (!Record(COH_ADULT_TRAINING, "Training", course, AdultData.TrainingDate[i], mark)) return false;
    }
    EndClass();
  }
  if (c.includeServiceStars && c.period.include != COH_NOT_PRESENTED && !CollectServiceStar(COH_ADULT_SERVICE_STAR))
    return false;
  return true;
}

bool CCourtOfHonorBuild::CollectAdults() {
  if (!c.includeAdults) return true;
  if (Listing() && !c.byAward) {
    // Separates the adults from the scout part, but adds no blank line at the top of an empty
    // page.
    if (PageHoldsLines()) BlankLine(1);
    CopyText(Header.Subtitle, "Adult Leader Awards");
    PrintSubtitle();
  }
  // Scouts and adults share one table, so only growth from here on shows that an adult award was
  // found.
  const size_t before = t.rows.size();
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.SlotAt(p);
    if (!AdultFilter.Passes(slot, false)) continue;
    if (!AdultData.Read(slot) || !AdultOA.Read(slot)) break;
    const CFlagWatch<ADULT_DATA> adult(AdultData, c.period.updatePass);
    if (!CollectAdult(slot)) return false;
    // Only AdultData is written back: the Order of the Arrow record has no flags that the pass
    // could set.
    if (c.period.updatePass && adult.Changed() && !AdultData.Write(slot)) return false;
    ResetGroup();
  }
  if (!c.byAward && t.rows.size() == before) PrintNoAwards();
  return true;
}

void CCourtOfHonorBuild::PrintNoAwards() {
  if (Listing()) PrintLine(kNoAwards, {-FullWidth()});
}

// Sorts and prints one range of rows. By recipient the range is one class of one member; by award
// it is one award class over all members.
void CCourtOfHonorBuild::PrintAwardRows(size_t first, size_t count, bool blankBetweenGroups) {
  if (count == 0 || !Listing()) return;
  const CString group = FieldText(Header.Group);
  if (m_memberHeading) {
    if (PageHoldsLines()) BlankLine(1);
    PrintGroup();
    m_memberHeading = false;
  }
  // The comparison includes the "ccnn" prefix, so coded awards come out in slot order and the
  // others alphabetically. Column 2 settles ties, which by award lists the members of one award by
  // name.
  StableSortRows(t.rows, first, count, [](const COH_ROW& a, const COH_ROW& b) {
    const int byColumn1 = CompareNoCase1252(a.column1, b.column1);
    return byColumn1 != 0 ? byColumn1 < 0 : CompareNoCase1252(a.column2, b.column2) < 0;
  });
  for (size_t i = first; i < first + count; ++i) {
    const COH_ROW& row = t.rows[i];
    // The award stands in column 1 or column 2 depending on the layout. Its prefix is removed only
    // after sorting, which needs it.
    const CString column1 = c.byAward ? CohPrintedAward(row.awardClass, row.column1) : row.column1;
    const CString column2 = c.byAward ? row.column2 : CohPrintedAward(row.awardClass, row.column2);
    const CString columns2And3 = "\t" + column2 + "\t" + row.column3;
    // Column 1 prints once for a run of equal rows: three "Merit Badge" rows show the label on the
    // first. The others start with the tab alone, so columns 2 and 3 stay aligned.
    if (i == first || row.column1 != t.rows[i - 1].column1) {
      if (blankBetweenGroups && i != first && PageHoldsLines()) BlankLine(1);
      PrintLine(column1 + " :" + columns2And3, {11035, 40, 15});
    } else {
      PrintLine(columns2And3, {11035, 40, 15});
    }
    // The export repeats the group and column 1 on each row, so a line can be read without its
    // neighbors.
    if (c.exportFile)
      std::fprintf(c.exportFile, "%s\t%s\t%s\t%s\n", group.GetString(), column1.GetString(), column2.GetString(),
                   row.column3.GetString());
  }
}

void CCourtOfHonorBuild::PrintAwardSection(const char* title, int awardClass) {
  if (!Listing()) return;
  const auto inClass = [awardClass](const COH_ROW& row) { return row.awardClass == awardClass; };
  // Needs the rows in class order, as PrintByAward leaves them, so that one class is a single
  // unbroken run. For a class without awards both ends meet and PrintAwardRows returns before
  // printing the heading.
  const auto first = std::find_if(t.rows.begin(), t.rows.end(), inClass);
  const auto end = std::find_if_not(first, t.rows.end(), inClass);
  CopyText(Header.Group, title);
  m_memberHeading = true;
  PrintAwardRows(static_cast<size_t>(first - t.rows.begin()), static_cast<size_t>(end - first), true);
  // An empty section leaves the heading still owed, so the flag and the group text are cleared by
  // hand.
  m_memberHeading = false;
  Header.Group[0] = 0;
}

void CCourtOfHonorBuild::PrintByAward() {
  // This first sort only brings the classes together. PrintAwardRows then sorts inside each class,
  // which leaves the class runs where they are. It happens before the Listing test, so the kept
  // rows are in class order even without a printed list.
  StableSortRows(t.rows, 0, t.rows.size(),
                 [](const COH_ROW& a, const COH_ROW& b) { return a.awardClass < b.awardClass; });
  if (!Listing()) return;
  const struct {
    int awardClass;
    const char* title;
  } scoutSections[] = {{COH_MERIT_BADGE, "Merit Badges"},      {COH_RANK, "Ranks"},
                       {COH_VARSITY_RANK, "Varsity Ranks"},    {COH_VENTURING, "Venturing"},
                       {COH_SEA_SCOUT, "Sea Scout"},           {COH_SCOUT_SPECIAL, "Special Awards"},
                       {COH_SCOUT_OA, "Order of the Arrow"},   {COH_SCOUT_TRAINING, "Training"},
                       {COH_SCOUT_SERVICE_STAR, "Service Stars"}},
    adultSections[] = {{COH_ADULT_SPECIAL, "Special Awards"},
                       {COH_ADULT_OA, "Order of the Arrow"},
                       {COH_ADULT_TRAINING, "Training"},
                       {COH_ADULT_SERVICE_STAR, "Service Stars"}};
  // Splits scouts from adults by enum order: the scout classes all come before COH_ADULT_SPECIAL,
  // and a new class has to respect that.
  const bool anyScout = std::any_of(t.rows.begin(), t.rows.end(),
                                    [](const COH_ROW& row) { return row.awardClass < COH_ADULT_SPECIAL; });
  const bool anyAdult = std::any_of(t.rows.begin(), t.rows.end(),
                                    [](const COH_ROW& row) { return row.awardClass >= COH_ADULT_SPECIAL; });
  if (c.includeScouts) {
    CopyText(Header.Subtitle, "Scout Awards");
    PrintSubtitle();
    if (!anyScout) PrintNoAwards();
    else
      for (const auto& section : scoutSections) PrintAwardSection(section.title, section.awardClass);
  }
  if (c.includeAdults) {
    if (PageHoldsLines()) BlankLine(1);
    CopyText(Header.Subtitle, "Adult Leader Awards");
    PrintSubtitle();
    if (!anyAdult) PrintNoAwards();
    else
      for (const auto& section : adultSections) PrintAwardSection(section.title, section.awardClass);
  }
}

// Runs after collecting, because the flags are raised while awards are tested. Only marks that can
// appear are explained, and with no flag raised not even the blank line is printed.
void CCourtOfHonorBuild::PrintLegend() {
  if (!Listing()) return;
  CReportBlock legend(4);
  if (m_legend.earlier) {
    legend.Add("P\t- Award was earned prior to the time period, but has not yet been presented/recognized", {4, 80});
    // With COH_NOT_PRESENTED an award gets "P" or no letter at all, so the "R" line would explain
    // a mark the list cannot hold.
    if (c.period.include != COH_NOT_PRESENTED)
      legend.Add("R\t- Award was earned prior to the time period, but has not yet been reported", {4, 80});
  }
  if (m_legend.serviceStar) legend.Add("#\t- Indicates no award to be presented (recognition only)", {4, 80});
  if (m_legend.joined) {
    CString line;
    line.Format("&\t- Indicates award earned before individual joined unit%s",
                c.period.advancementReport ? " (will be omitted from awards summary and 4403)" : "");
    legend.Add(line, {4, 80});
  }
  if (legend.Count() == 0) return;
  BlankLine(1);
  legend.Print(false);
}

CString CountText(int count, int presentedLater) {
  CString text;
  if (presentedLater == 0) text.Format("%d", count);
  else text.Format("%d   (+%d  'P')", count - presentedLater, presentedLater);
  return text;
}

bool CCourtOfHonorBuild::PrintRankSummary(const char* title, const SLOT_COUNTS& counts, int first, int last,
                                          const std::function<CString(int)>& name,
                                          const std::function<CString(int)>& item) {
  int total = 0;
  bool anyP = false;
  // The total in the heading includes the "P" awards, unlike the leading number in each row.
  for (int slot = first; slot <= last; ++slot) total += counts.count[slot];
  // Room for two lines: the heading and the first row, printed together.
  CReportBlock block(2);
  CString heading;
  heading.Format("%d %s\n", total, title);
  block.Add(heading, {-(FullWidth() + 23000)});
  bool printed = false;
  for (int slot = first; slot <= last; ++slot) {
    if (counts.count[slot] == 0 && counts.presentedLater[slot] == 0) continue;
    anyP = anyP || counts.presentedLater[slot] > 0;
    CString row;
    row.Format("\t%s\t%s\t%s", name(slot).GetString(), c.itemNumbers ? item(slot).GetString() : "",
               CountText(counts.count[slot], counts.presentedLater[slot]).GetString());
    // The heading goes with the first row so neither stands alone on a page.
    if (!printed) {
      block.Add(row, {20, 20, 20015, 20015});
      block.Print(false);
    } else {
      PrintLine(row, {20, 20, 20015, 20015});
    }
    printed = true;
  }
  // A group without awards still prints its heading, with a total of 0. The blank line follows
  // only when there were rows.
  if (!printed) block.Print(false);
  else BlankLine(1);
  return anyP;
}

bool CCourtOfHonorBuild::PrintItemSummary(const char* title, const COH_TALLY& tally) {
  // Sorting works on a copy because SortByWords moves the items, and the tally should stay in the
  // order it was counted.
  std::vector<COH_TALLY::ENTRY> entries = tally.entries;
  SortByWords(entries, [](const COH_TALLY::ENTRY& entry) { return entry.name; });
  int total = 0;
  bool anyP = false;
  CListEntries names(30), items(20), counts(20);
  for (const COH_TALLY::ENTRY& entry : entries) {
    total += entry.count;
    anyP = anyP || entry.presentedLater > 0;
    names.Add(entry.name);
    // An empty entry is added when item numbers are off, so the three lists keep the same length
    // and their rows stay side by side.
    items.Add(c.itemNumbers ? entry.item : CString());
    counts.Add(CountText(entry.count, entry.presentedLater));
  }
  names.PadTo(2);
  items.PadTo(2);
  counts.PadTo(2);
  CString heading;
  heading.Format("%d %s", total, title);
  PrintLists(heading, 0, false, {{&names, "", 0}, {&items, "", 0}, {&counts, "", 0}});
  return anyP;
}

void CCourtOfHonorBuild::PrintSummary() {
  if (!Printing()) return;
  CopyText(Header.Subtitle, "Awards Summary");
  // The subtitle is set before the new page so that the page begins with it.
  NewPart(true);
  ResetGroup();
  const D& d = AdvancementDefinitions();
  bool anyP = PrintItemSummary("Merit Badges", t.meritBadges);
  // The call stands to the left of || so that it runs in any case. With anyP first, a "P" found in
  // an earlier group would skip printing this one.
  anyP = PrintRankSummary(
             "Rank Badges", m_ranks, 1, D::RANK_SLOTS - 1, [&](int s) { return FieldText(d.RankName[s]); },
             [&](int s) { return FieldText(d.RankCatalog[s]); }) ||
         anyP;
  anyP = PrintRankSummary(
             "Varsity", m_varsity, 1, kVarsityRanks, [&](int s) { return FieldText(d.VarsityAwardName[s]); },
             [&](int s) { return FieldText(d.VarsityCatalog[s]); }) ||
         anyP;
  anyP = PrintRankSummary(
             "Venturing", m_venturing, 1, kVenturingAwards, [&](int s) { return FieldText(d.VentureAwardName[s]); },
             [&](int s) { return FieldText(d.VentureCatalog[s]); }) ||
         anyP;
  anyP = PrintRankSummary(
             "Sea Scout", m_seaScout, 1, kSeaScoutRanks, [&](int s) { return FieldText(d.SeaScoutRankName[s]); },
             [&](int s) { return FieldText(d.SeaScoutCatalog[s]); }) ||
         anyP;
  anyP = PrintItemSummary("Special Awards", t.specialAwards) || anyP;
  anyP = PrintItemSummary("Service Stars", t.serviceStars) || anyP;
  if (anyP)
    PrintLine("P\t- Award was previously reported to council but has not yet been presented/recognized", {4, 80});
}

// Prints one complete copy: the form with the unit's and leader's details, the award lines, and
// the total. The rows are shared by the copies and not changed; only the label differs.
void CCourtOfHonorBuild::PrintAdvancementCopy(const char* label, const std::vector<ROW_4403>& rows, int scouts) {
  ResetSubtitle();
  NewPart(false);
  Header.Subtitle[0] = 0;
  CString subtitle;
  subtitle.Format("(%s %s)", GetProductName().GetString(), GetProductVersion().GetString());
  CopyText(Header.Subtitle, subtitle);
  PrintSubtitle();

  // Zeroed first, so address lines that are not filled print as empty. Only the first three are
  // used on the form.
  char address[6][60] = {};
  PackAddress(1, address, AdultData.HomeAddress, "", "");
  const CString today = GetTodaysDate(false);
  CString lines[11];
  lines[0].Format("Council:\t%s\tFor Council Service Center Use Only", FieldText(UnitInfo.CouncilName).GetString());
  lines[1].Format("District:\t%s\t\t", FieldText(UnitInfo.District).GetString());
  lines[2].Format("Leader:\t%s %s\t\tReport Received:\t\t", FieldText(AdultData.Name.First).GetString(),
                  FieldText(AdultData.Name.Last).GetString());
  lines[3].Format("Address:\t%s\t\t\t\t", address[0]);
  lines[4].Format("\t%s\t\tCertificates issued:\t\t", address[1]);
  lines[5].Format("\t%s\t\t\t\t", address[2]);
  lines[6].Format("Expiration:\t%s\t\tMailed or issued to:\t\t", ShownDate(UnitInfo.ExpirationDate).GetString());
  lines[7].Format("Date Awards Needed:\t%s\t\t\t\t", ShownDate(c.awardsNeeded).GetString());
  lines[8].Format("Date Sent to Council:\t%s\t\tDate mailed:\t\t", ShownDate(today).GetString());
  lines[9] = "\t\t\t\t\t";
  // The size matches the form exactly: ten lines from the array and eight of certification and
  // signatures. Raise it when a line is added.
  CReportBlock form(18);
  form.Add(lines[0], {1009, 36, 21044});
  form.Add(lines[1], {1009, 36, 122044});
  for (int i = 2; i <= 5; ++i) form.Add(lines[i], {1009, 36, 132001, 1043, 132001});
  for (int i = 6; i <= 9; ++i) form.Add(lines[i], {1022, 23, 132001, 1043, 132001});
  form.Add("I certify that the following record of advancement\t\tRecord posted:\t\t", {45, 132001, 1043, 132001});
  form.Add("is correct and meets the standards and requirements\t\t\t\t", {45, 132000, 122044, 132001});
  CString copyLine;
  // With a single copy the label is empty and its column stays blank.
  copyLine.Format("of the BSA, and that merit badge counselors are\t%s", label);
  form.Add(copyLine, {45, 21044});
  form.Add("registered adult members of the BSA.\tFor Boards of Review, two additional", {46, 20044});
  form.Add("\tsignatures are required:", {46, 20044});
  form.Add("_________________________\t__________________", {20025, 20021, 20044});
  form.Add("Signed\tTitle\t_________________________\n", {20025, 20021, 20044});
  CString board;
  board.Format("Board of Review Date:\t%s\t_________________________\n", ShownDate(c.boardOfReview).GetString());
  form.Add(board, {20025, 20021, 20044});
  form.Print(false);

  // Set after the form is printed, so the heads stand above the award lines.
  SetColumnHeads({{"Name", 40}, {"Date", 15}, {"Award", 20}});
  PrintColHeader(false);
  const CString* previous = nullptr;
  for (const ROW_4403& row : rows) {
    // Ditto marks need a line of the same scout above them, so the first award line on a page
    // shows the full name even if the scout continues from the page before.
    const bool ditto = previous && row.name == *previous && LinesOnPage(0, -1, 0) >= 1;
    PrintLine(ditto ? row.ditto : row.line, {40, 15, 20});
    if (c.doubleSpace) BlankLine(1);
    // Points into rows, which must not be changed while this loop runs.
    previous = &row.name;
  }
  // With double spacing the last row has already left a blank line before the total.
  if (!c.doubleSpace) BlankLine(1);
  CString total;
  total.Format("Total of %d scouts qualified for %d awards", scouts, static_cast<int>(rows.size()));
  PrintLine(total, {50});
}

void CCourtOfHonorBuild::PrintAdvancementReport() {
  if (!Printing()) return;
  CString title;
  title.Format("%s %s Advancement Report", UnitTypeName(c.unitType).GetString(), c.unitNumber.GetString());
  CopyText(Header.Title, title);
  Header.Continued[0] = 0;
  // The form takes the leader's name and address from AdultData, which may still hold the last
  // adult collected. When no leader is found it is emptied, so that no other adult's address is
  // printed.
  if (!AdultNameAndPhone(c.unitType, false, false, false)) AdultData.Reset();
  // The lines begin with last and first name, so sorting brings each scout's awards together,
  // ordered by class. The ditto marks and the scout count below depend on that. The kept table
  // itself is reordered.
  SortByWords(t.lines4403, [](const CString& line) { return line; });
  std::vector<ROW_4403> rows;
  rows.reserve(t.lines4403.size());
  int scouts = 0;
  for (const CString& line : t.lines4403) {
    COH_LINE_FIELDS fields;
    if (line.IsEmpty() || !ParseCourtOfHonorLine(line, fields)) continue;
    ROW_4403 row;
    row.name = fields.last + ", " + fields.first;
    // Of the classes the 4403 carries, only merit badges have no prefix. From the others four
    // characters are removed, so "0103Name" prints as "Name".
    const CString award = fields.awardClass == COH_MERIT_BADGE ? fields.award : fields.award.Mid(COH_PREFIX);
    const CString dateAndAward = "\t" + fields.date + "\t" + award;
    row.line = row.name + dateAndAward;
    row.ditto = "     \"     \"" + dateAndAward;
    // Counts changes of name between neighboring rows, which gives the number of scouts because
    // the lines are sorted.
    if (rows.empty() || CompareNoCase1252(row.name, rows.back().name) != 0) ++scouts;
    rows.push_back(row);
  }
  if (!c.threeCopies) {
    PrintAdvancementCopy("", rows, scouts);
    return;
  }
  for (const char* label : {"COUNCIL COPY", "DISTRICT COPY", "UNIT COPY"}) PrintAdvancementCopy(label, rows, scouts);
}

void CCourtOfHonorBuild::PrintWorksheet() {
  if (!Printing()) return;
  CopyText(Header.Title, "Merit Badge Counselors Certification Worksheet");
  CString subtitle;
  subtitle.Format("%s %s  -  Date Sent To Council: %s", UnitTypeName(c.unitType).GetString(),
                  c.unitNumber.GetString(), ShownDate(GetTodaysDate(false)).GetString());
  CopyText(Header.Subtitle, subtitle);
  // Drops the column heads of the 4403 before the new page starts, so they do not appear over the
  // worksheet.
  ResetColumns();
  NewPart(true);
  int scout = -1;
  for (const COH_TABLES::WORKSHEET_ENTRY& entry : t.worksheet) {
    // Entries were added scout by scout, so those of one scout are neighbors and the record is
    // read once for all of them. The -1 stands for no scout yet and matches no entry.
    if (entry.slot != scout) {
      if (!Advancement.Read(entry.slot)) break;
      if (scout >= 0) BlankLine(1);
      CopyText(Header.Group, ScoutIndex.GetName(entry.slot, false));
      PrintGroup();
      scout = entry.slot;
    }
    // The place is looked up in the record just read, so the number is checked again before it is
    // used as an index.
    const int badge = Advancement.BadgeNumber[entry.place];
    if (badge <= 0 || badge >= D::BADGES) continue;
    const BADGE_STATUS& status = Advancement.Badge[badge];
    const CString counselor = FieldText(status.Counselor), id = FieldText(status.CounselorID);
    CString row;
    if (id.IsEmpty())
      row.Format("%s\t%s\tMBC:\t%s", BadgeName(badge).GetString(),
                 ShownDate(Advancement.BadgeDate[entry.place]).GetString(), counselor.GetString());
    else
      row.Format("%s\t%s\tMBC:\t%s   (ID: %s)", BadgeName(badge).GetString(),
                 ShownDate(Advancement.BadgeDate[entry.place]).GetString(), counselor.GetString(), id.GetString());
    PrintLine(row, {25, 14, 1006, 45});
  }
}

// Returns false when the report could not be started, when collecting was stopped, or when
// FinishReport says so. The update pass opens no report and succeeds once the members are
// collected.
bool CCourtOfHonorBuild::Run() {
  // Emptied at the start and not at the end, since the cards and labels print from what the last
  // build left here.
  t.Clear();
  if (Printing()) {
    if (!BeginReport(true, 0, 0)) return false;
    Report.ScoutNetFile = c.period.advancementReport && c.scoutNet;
    CString title, period;
    title.Format("%s %s Court of Honor", UnitTypeName(c.unitType).GetString(), c.unitNumber.GetString());
    // Without a start date to show, the heading names only the end of the period.
    if (c.period.include == COH_NOT_PRESENTED)
      period.Format("On or prior to %s", ShownDate(c.period.end).GetString());
    else
      period.Format("%s - %s", ShownDate(c.period.start).GetString(), ShownDate(c.period.end).GetString());
    CopyText(Header.Title, title);
    StartPage(0, true);
    // The period heads the list's first page only: the continued line would
    // mark it "(cont)". Without the list the page stays empty and unprinted.
    if (Listing()) {
      PrintLine(period, {LayoutCode(CODE_TEXT, TEXT_CENTER, HEADING_FONT, FullWidth())});
      BlankLine(1);
    }
  }
  if (!CollectScouts() || !CollectAdults()) {
    // The report begun above has to be closed here as well; the update pass has none open.
    if (Printing()) EndReport(false);  // the limit was told already
    return false;
  }
  // Must follow the collecting of both scouts and adults, because one sort covers all rows.
  if (c.byAward) PrintByAward();
  PrintLegend();
  if (c.summary) PrintSummary();
  if (c.period.advancementReport) PrintAdvancementReport();
  // The worksheet certifies the badges sent with the 4403, so it needs both that report and merit
  // badges among the choices.
  if (c.worksheet && c.period.advancementReport && c.meritBadges) PrintWorksheet();
  return !Printing() || FinishReport();
}

}  // namespace

// The flags are set only when the choices ask for the update pass, and that build clears and
// refills the tables too. Each award is tested before its own flags change, so with unchanged data
// and choices it finds the awards the printed build listed.
bool BuildCourtOfHonorReport(const COH_CHOICES& choices, COH_TABLES& tables) {
  return CCourtOfHonorBuild(choices, tables).Run();
}
