/*
 * Turns one scout's stored records into a run of printed blocks, and holds the dialog that
 * collects what to include. The dialog copies its settings into one choices structure; the build
 * function starts the report and hands each scout to a single CHistoryBuilder. The scout's data is
 * not passed along but read from shared records such as Advancement, ScoutData and RankDatesTable,
 * so these must describe him before PrintScout runs. Rank and palm lines are first gathered in
 * CRankColumns and printed as one list; the other blocks print themselves as PrintScout reaches
 * them.
 */
#include "program/reports/advancement/rep_individual_history_dlg.h"

#include <array>
#include <cstddef>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/sorting.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The seven rank boxes need consecutive numbers, because DoDataExchange reaches them as
// IDC_RANK_FIRST + r with r from 0 to 6.
constexpr int IDC_RANK_FIRST = 1730;  // "Scout" .. "Eagle": 1730 .. 1736
constexpr int IDC_PALM_IN_PROGRESS = 1737, IDC_ALL_PALMS = 1738, IDC_OMIT_DETAILS = 1739;
constexpr int IDC_EARNED_PALMS = 1740, IDC_EARNED_BADGES = 1741, IDC_TOTALS = 1742, IDC_OA = 1743;
constexpr int IDC_SPECIAL_AWARDS = 1744, IDC_TRAINING = 1745, IDC_LEADERSHIP = 1746, IDC_PRIOR_SERVICE = 1747;
constexpr int IDC_REMARKS = 1748, IDC_SIGNATURE = 1749, IDC_LOWER_RANKS = 1750, IDC_UPPER_RANKS = 1751;

// Palms fill the slots from here up to LAST_SLOT, directly behind Eagle.
constexpr int kFirstPalm = EAGLE_SLOT + 1;
// Printed in place of a badge name when a badge place holds no valid badge number.
constexpr char kEmptyBadge[] = "____________";

CString Shown(const char* date) { return CDate8().Display(date); }

CString SlotName(int slot) { return FieldText(AdvancementDefinitions().RankName[slot]); }

// Goes by the slot's date alone: a first character in the date text makes the slot completed,
// whatever its single requirements say.
bool Completed(int slot) { return RankDatesTable[slot][0] != 0; }

// The rank history: entries of three columns (label, detail, date), group
// headings beginning with a line feed.
class CRankColumns {
 public:
  // Appends one element to each of the three vectors, so they stay equally long and one index
  // always names one entry. Any entry also ends a run of compact lines, which is why the flag is
  // cleared here.
  void Add(const CString& label, const CString& detail, const CString& date) {
    m_label.emplace_back();
    m_detail.emplace_back();
    m_date.emplace_back();
    CopyText(m_label.back().data(), m_label.back().size(), label);
    CopyText(m_detail.back().data(), m_detail.back().size(), detail);
    CopyText(m_date.back().data(), m_date.back().size(), date);
    m_afterCompact = false;
  }
  void Heading(const CString& text) { Add("\n" + text, "", ""); }
  // A completed rank in one line: its name and date.
  void Compact(const CString& name, const char* date) {
    Add("", name, Shown(date));
    // Add has just cleared the flag, so it is set afterwards; in the other order the next full
    // block would lose its blank entry.
    m_afterCompact = true;
  }
  // The heading counts as a compact line, so a full block that follows it directly is still set
  // off by a blank entry.
  void StartCompact() {
    Heading("Completed Ranks");
    m_afterCompact = true;
  }
  // The detail stays empty, and Print relies on that to recognise a closing blank.
  void Blank() { Add(" ", "", ""); }
  // A full block after compact lines stands off them by a blank entry.
  void BlankAfterCompact() {
    // Blank goes through Add and so clears the flag; a second call in a row adds nothing.
    if (m_afterCompact) Blank();
  }
  void Item(const CString& label, const CString& detail, const char* date) { Add(label, detail, Shown(date)); }
  void Print() {
    // Leaves out a last entry without detail, which is either the blank behind the final block or
    // a heading with nothing under it. If only "Completed Ranks" was gathered, the count drops
    // from 1 to 0 and nothing prints.
    int count = static_cast<int>(m_label.size());
    if (count > 0 && m_detail.back()[0] == 0) --count;
    if (count > 0)
      PrintListCols("", 2, true, 2, count, m_label.data(), 40, "", 5, m_detail.data(), 40, "", 25, m_date.data(), 9,
                    "", 20009);
  }

 private:
  // Fixed-length rows, so that data() can be passed as a table. The lengths 40, 40 and 9 must
  // agree with those given to PrintListCols in Print.
  std::vector<std::array<char, 40>> m_label, m_detail;
  std::vector<std::array<char, 9>> m_date;
  bool m_afterCompact = false;
};

// One object serves all scouts of a report, so whatever it keeps between calls must be reset for
// each scout; RankHistory does this for columns_.
class CHistoryBuilder {
 public:
  explicit CHistoryBuilder(const INDIVIDUAL_HISTORY_CHOICES& choices) : c_(choices) {}
  void PrintScout(int slot);

 private:
  void RankHistory();
  void EarlyRank(int rank);
  void UpperRank(int rank);
  void Palms();
  bool PrintPalmBlock(int slot, bool onlyWhenStarted);
  void Badges(int slot);
  void EarnedPalms();
  void EarnedBadges();
  void TotalsAndOA(int slot);
  void NamesWithDates(const char* caption, const char (*names)[30], const char (*dates)[9], int entries);
  void Leadership();
  void PriorService();
  void Remarks();
  void Signature();

  // A reference, so the caller's choices must outlive the builder.
  const INDIVIDUAL_HISTORY_CHOICES& c_;
  CRankColumns columns_;
};

// The order of the calls is the order of the blocks on paper. The slot here is the scout's and is
// needed only for the totals, which are tables indexed by scout; in the rank and palm methods a
// slot means a rank or palm.
void CHistoryBuilder::PrintScout(int slot) {
  RankHistory();
  if (c_.earnedPalmList) EarnedPalms();
  if (c_.earnedBadgeList) EarnedBadges();
  if (c_.partialBadges) PrintPartialBadgeBlock(c_.requirementsRemaining, c_.progressDates, c_.partialRemarks);
  if (c_.campHikeService || c_.oaInformation) TotalsAndOA(slot);
  if (c_.specialAwards) NamesWithDates("Special Awards", Advancement.AwardName, Advancement.AwardDate, SCOUT_AWARDS);
  if (c_.training) NamesWithDates("Training", Advancement.TrainingName, Advancement.TrainingDate, SCOUT_TRAINING);
  if (c_.leadershipHistory) Leadership();
  if (c_.priorService) PriorService();
  if (c_.advancementRemarks) Remarks();
  if (c_.signatureBlock) Signature();
}

void CHistoryBuilder::RankHistory() {
  // Drops the entries of the scout printed before.
  columns_ = CRankColumns();
  // Added ahead of the loop so that it stands above the first compact line.
  if (c_.omitCompletedDetails && NextSlot > 1) columns_.StartCompact();
  for (int rank = 1; rank <= EAGLE_SLOT; ++rank) {
    // Slots count from 1 but the choices from 0, so slot 1 is governed by rank[0].
    if (!c_.rank[rank - 1]) continue;
    // A completed rank shrinks to its name and date here, and its requirements and badges are
    // passed over.
    if (c_.omitCompletedDetails && Completed(rank)) {
      columns_.Compact(SlotName(rank), RankDatesTable[rank]);
      continue;
    }
    columns_.BlankAfterCompact();
    // Ranks below Star list requirements only; from Star on, the merit badges are worked in
    // between them.
    if (rank < STAR_SLOT) EarlyRank(rank);
    else UpperRank(rank);
    columns_.Blank();
  }
  // Palms go into the same columns, so they have to be gathered before the list is printed.
  Palms();
  columns_.Print();
}

void CHistoryBuilder::EarlyRank(int rank) {
  columns_.Heading(SlotName(rank));
  // The same index e serves the requirement's title and its date. The title table is shorter than
  // the index may reach, hence the bound, while the date is printed in either case.
  for (int e = AdvancementDefinitions().RankFirstReq[rank]; e <= AdvancementDefinitions().RankLastReq[rank]; ++e) {
    const CString title = e < CAdvancementDefinitions::RANK_TITLES ? FieldText(AdvancementDefinitions().RankReqTitle[e])
                                                                   : CString();
    // A tab in the title parts label from detail: "4a", tab, "First aid" would give the label "4a"
    // and the detail "First aid". Without a tab the whole title becomes the label and the detail
    // stays empty.
    const int tab = title.Find('\t');
    columns_.Item(tab < 0 ? title : title.Left(tab), tab < 0 ? CString() : title.Mid(tab + 1),
                  Advancement.RequirementDate[e]);
  }
}

void CHistoryBuilder::UpperRank(int rank) {
  // EagleBadgeRuleNote is not told the rank, so the shared CurrentRankSlot is switched to this
  // rank for the call and restored straight after. Leaving it changed would affect whatever reads
  // it next.
  const int saved = CurrentRankSlot;
  CurrentRankSlot = rank;
  CString heading;
  heading.Format("%s  %s", SlotName(rank).GetString(), EagleBadgeRuleNote(true).GetString());
  CurrentRankSlot = saved;
  columns_.Heading(heading);
  const int first = AdvancementDefinitions().RankFirstReq[rank];
  const int last = AdvancementDefinitions().RankLastReq[rank];
  for (int e = first; e <= last; ++e) {
    // The badges go in ahead of the third requirement. With requirements 20 to 24 they stand
    // between 21 and 22.
    if (e == first + 2) Badges(rank);
    columns_.Item("-", AdvancementDefinitions().RankReqTitle[e], Advancement.RequirementDate[e]);
  }
}

void CHistoryBuilder::Badges(int slot) {
  for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p) {
    // A number of 0 or one outside the badge table must not be used as an index; such a place
    // prints as a blank rule followed by "MB", with its own date column.
    const int badge = Advancement.BadgeNumber[p];
    CString text;
    text.Format("%s MB", badge > 0 && badge < CAdvancementDefinitions::BADGES ? AdvancementDefinitions().BadgeName[badge]
                                                                              : kEmptyBadge);
    columns_.Item("-", text, Advancement.BadgeDate[p]);
  }
}

// With all palms wanted, blocks are printed from the first palm up to the first one with nothing
// recorded. With only the palm in progress wanted, at most one block is printed.
void CHistoryBuilder::Palms() {
  if (c_.allPalms) {
    int slot = kFirstPalm;
    while (PrintPalmBlock(slot, true)) ++slot;
    // The loop stopped at the first palm not started. It is printed after all if it is the scout's
    // next one; if the next palm was already started, the loop has printed it, slot lies beyond
    // NextSlot and no second copy appears.
    if (c_.palmInProgress && NextSlot == slot) PrintPalmBlock(slot, false);
  } else if (c_.palmInProgress) {
    // A scout still working on a rank has a NextSlot below the palms and is moved up to the first
    // palm. As he has not reached Eagle, that palm then shows only if something is recorded for
    // it.
    PrintPalmBlock(std::max(NextSlot, kFirstPalm), HighestSlot < EAGLE_SLOT);
  }
}

// Tells whether the slot was dealt with, not whether anything was added; Palms uses false as the
// end of its loop. Slots past LAST_SLOT give false, so the loop ends even when every palm is
// earned.
bool CHistoryBuilder::PrintPalmBlock(int slot, bool onlyWhenStarted) {
  if (slot > LAST_SLOT) return false;
  if (c_.omitCompletedDetails && Completed(slot)) {
    // The earned palm list names it already.
    if (!c_.earnedPalmList) columns_.Compact(SlotName(slot), RankDatesTable[slot]);
    // True even if no line was added, so that Palms goes on to the next palm.
    return true;
  }
  const int first = AdvancementDefinitions().RankFirstReq[slot];
  const int last = AdvancementDefinitions().RankLastReq[slot];
  // One date on a requirement or on a badge place is enough to count as started. The test comes
  // before the first entry is added, so a palm not started leaves no heading behind.
  if (onlyWhenStarted) {
    bool started = false;
    for (int e = first; e <= last; ++e) started = started || Advancement.RequirementDate[e][0] != 0;
    for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p)
      started = started || Advancement.BadgeDate[p][0] != 0;
    if (!started) return false;
  }
  columns_.BlankAfterCompact();
  columns_.Heading(SlotName(slot));
  // Every palm shares the first palm's requirement texts.
  const int titles = AdvancementDefinitions().RankFirstReq[kFirstPalm];
  // Titles and dates are read from different places: with titles at 60 and this palm's
  // requirements at 65, k = 1 takes title 61 and date 66. As in UpperRank, the badges come ahead
  // of the third requirement.
  for (int k = 0; first + k <= last; ++k) {
    if (k == 2) Badges(slot);
    const int title = titles + k;
    columns_.Item("-", title < CAdvancementDefinitions::RANK_TITLES ? AdvancementDefinitions().RankReqTitle[title] : "",
                  Advancement.RequirementDate[first + k]);
  }
  columns_.Blank();
  return true;
}

void CHistoryBuilder::EarnedPalms() {
  std::vector<std::array<char, 40>> names;
  std::vector<std::array<char, 9>> dates;
  for (int slot = kFirstPalm; slot <= LAST_SLOT; ++slot) {
    // A palm without a date is skipped and does not end the search, so later palms are still
    // found.
    if (!Completed(slot)) continue;
    names.emplace_back();
    dates.emplace_back();
    CopyText(names.back().data(), names.back().size(), SlotName(slot));
    CopyText(dates.back().data(), dates.back().size(), Shown(RankDatesTable[slot]));
  }
  if (!names.empty())
    PrintListCols("Earned Palms", 2, true, 0, static_cast<int>(names.size()), names.data(), 40, "", 0, dates.data(),
                  9, "", 0, nullptr, 0, "", 0);
}

// Collects every badge place with a valid badge number, whichever rank or palm it belongs to, and
// sorts the result by name.
void CHistoryBuilder::EarnedBadges() {
  char names[BADGE_PLACES][21] = {};
  char dates[BADGE_PLACES][9] = {};
  int count = 0;
  for (int p = 0; p < BADGE_PLACES; ++p) {
    const int badge = Advancement.BadgeNumber[p];
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    CopyText(names[count], AdvancementDefinitions().BadgeName[badge]);
    // The count moves on only with the second copy, so that name and date land in the same row.
    CopyText(dates[count++], Shown(Advancement.BadgeDate[p]));
  }
  if (count == 0) return;
  // The dates are given to the sort along with the names; sorting the names alone would pair them
  // with the wrong dates.
  ShellSort(StringAscending, count, names, sizeof names[0], dates, sizeof dates[0]);
  CString caption;
  caption.Format("Earned Merit Badges:  %d", count);
  PrintListCols(caption, 0, false, 0, count, names, 21, "", 0, dates, 9, "", 0, nullptr, 0, "", 0);
}

// The prior total of the activity type (none when the type is gone) and
// what his activities added.
int Total(int slot, const char* type, const int32_t* derived) {
  // A negative category means the type was not found and must not be used as an index; the total
  // is then only what the activities added.
  const int category = ActivityTotals.FindCategory(type);
  return (category < 0 ? 0 : ActivityTotals.ScoutPrior[slot][category]) + derived[slot];
}

// Prints up to three lines in one of three layouts: totals and Order of the Arrow data side by
// side, totals alone, or Order of the Arrow data alone.
void CHistoryBuilder::TotalsAndOA(int slot) {
  const CString camping = CMarker.Display(Total(slot, "Camping", ActivityTotals.CampingTotal), true);
  const int cabin = ActivityTotals.PriorCabinNights[slot] + ActivityTotals.CabinNights[slot];
  const CString hiking = CMarker.Display(Total(slot, "Hiking", ActivityTotals.HikingTotal), true);
  const CString service = CMarker.Display(Total(slot, "Serv Proj", ActivityTotals.ServiceTotal), true);
  CString nights = camping;
  // Cabin nights are shown in brackets beside the camping total and not added to it; when there
  // are none, the brackets are left out.
  if (cabin != 0) nights.AppendFormat(" (%s cabin)", CMarker.Display(cabin, true).GetString());
  // ScoutOA is read only when its data is wanted. A failed read ends the method before anything is
  // printed.
  if (c_.oaInformation && !ScoutOA.Read(slot)) return;
  CReportBlock block(3);
  CString line;
  if (c_.campHikeService && c_.oaInformation) {
    line.Format("Total Nights Camping:\t%s\tOA Election:\t%s\tCall Out:\t%s", nights.GetString(),
                Shown(ScoutOA.ElectionDate).GetString(), Shown(ScoutOA.CallOutDate).GetString());
    // The line has six fields parted by tabs and needs six layout codes, one for each; this goes
    // for every line below as well.
    block.Add(line, {1021, 13, 1013, 10, 1013, 20});
    line.Format("Total Miles Hiking:\t%s\tOrdeal:\t%s\tBrotherhood:\t%s", hiking.GetString(),
                Shown(ScoutOA.OrdealDate).GetString(), Shown(ScoutOA.BrotherhoodDate).GetString());
    block.Add(line, {1021, 13, 1013, 10, 1013, 20});
    line.Format("Total Service Hours:\t%s\tVigil:\t%s\tVigil Name:\t%s", service.GetString(),
                Shown(ScoutOA.VigilDate).GetString(), ScoutOA.VigilName);
    block.Add(line, {1021, 13, 1013, 10, 1013, 20});
  } else if (c_.campHikeService) {
    block.Add("Total Nights Camping:\t" + nights, {1022, 13});
    block.Add("Total Miles Hiking:\t" + hiking, {1022, 10});
    block.Add("Total Service Hours:\t" + service, {1022, 10});
  } else if (ScoutOA.CallOutDate[0]) {
    line.Format("O/A Election:\t%s\tCall Out:\t%s", Shown(ScoutOA.ElectionDate).GetString(),
                Shown(ScoutOA.CallOutDate).GetString());
    block.Add(line, {1013, 9, 1013, 40});
    line.Format("Ordeal:\t%s\tBrotherhood:\t%s", Shown(ScoutOA.OrdealDate).GetString(),
                Shown(ScoutOA.BrotherhoodDate).GetString());
    block.Add(line, {1013, 9, 1013, 40});
    line.Format("Vigil:\t%s\tVigil Name:\t%s", Shown(ScoutOA.VigilDate).GetString(), ScoutOA.VigilName);
    block.Add(line, {1013, 9, 1013, 40});
  }
  // The block is empty when only the Order of the Arrow data was asked for and the scout has no
  // call-out date.
  if (block.Count() > 0) block.Print(true);
}

void CHistoryBuilder::NamesWithDates(const char* caption, const char (*names)[30], const char (*dates)[9],
                                     int entries) {
  // Ends up as the last used entry plus one, not as the number of used entries, so gaps stay
  // visible. With names in entries 0, 1 and 4 the count is 5, and rows 2 and 3 print empty.
  int count = 0;
  for (int i = 0; i < entries; ++i)
    if (names[i][0]) count = i + 1;
  if (count == 0) return;
  // Display copies are needed because the dates are converted for print, with 12 characters of
  // room instead of the stored 9.
  std::vector<std::array<char, 30>> shownNames(count);
  std::vector<std::array<char, 12>> shownDates(count);
  for (int i = 0; i < count; ++i) {
    CopyText(shownNames[i].data(), shownNames[i].size(), FieldText(names[i], 30));
    CopyText(shownDates[i].data(), shownDates[i].size(), Shown(FieldText(dates[i], 9)));
  }
  PrintListCols(caption, 2, false, 0, count, shownNames.data(), 30, "", 25, shownDates.data(), 12, "", 12, nullptr, 0,
                "", 0);
}

void CHistoryBuilder::Leadership() {
  std::vector<std::array<char, 40>> names, periods;
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    // Entries without a title are dropped and the rest move up, unlike in NamesWithDates, where
    // gaps remain.
    if (!ScoutData.HistoryTitle[i][0]) continue;
    CString period;
    period.Format("%s - %s", Shown(ScoutData.HistoryFrom[i]).GetString(), Shown(ScoutData.HistoryTo[i]).GetString());
    names.emplace_back();
    periods.emplace_back();
    CopyText(names.back().data(), names.back().size(), FieldText(ScoutData.HistoryTitle[i]));
    CopyText(periods.back().data(), periods.back().size(), period);
  }
  if (!names.empty())
    PrintListCols("Leadership History", 2, true, 0, static_cast<int>(names.size()), names.data(), 40, "", 0,
                  periods.data(), 40, "", 0, nullptr, 0, "", 0);
}

void CHistoryBuilder::PriorService() {
  CReportBlock block(SCOUT_PRIOR_SERVICE);
  for (int i = 0; i < SCOUT_PRIOR_SERVICE; ++i) {
    // The From date decides whether an entry is in use; the other fields are printed even if
    // empty.
    if (!ScoutData.PriorFrom[i][0]) continue;
    CString line;
    // The leading tab leaves the first field empty, so the data starts under "From" and the column
    // headed "Prior Service" stays blank. Together with it there are six fields for the six codes.
    line.Format("\t%s\t%s\t%s\t%s\t%s", Shown(ScoutData.PriorFrom[i]).GetString(),
                Shown(ScoutData.PriorTo[i]).GetString(), FieldText(ScoutData.PriorLevel[i]).GetString(),
                FieldText(ScoutData.PriorUnit[i]).GetString(), FieldText(ScoutData.PriorCouncil[i]).GetString());
    block.Add(line, {22, 10, 10, 12, 6, 8});
  }
  if (block.Count() == 0) return;
  // The rows are gathered first and the column heads set up only now, so a scout without prior
  // service gets no heads.
  ResetColumns();
  SetColumnHeads({{"Prior Service", 3022}, {"From", 10}, {"To", 10}, {"Level", 12}, {"Unit #", 6}, {"Council", 8}});
  Column.UntilData = true;
  PrintColHeader(false);
  block.Print(true);
}

void CHistoryBuilder::Remarks() {
  // The blank line follows only if the remarks call reports true.
  if (PrintAdvancementRemarks()) BlankLine(1);
}

void CHistoryBuilder::Signature() {
  CopyText(Header.Subtitle, "Verified");
  Header.SubtitleUntilData = true;
  PrintSubtitle();
  const int32_t across = LayoutCode(CODE_TEXT, TEXT_CENTER, BODY_FONT, GetPageWidth(100, true));
  // Room for three rules to sign on and the line naming the council and unit.
  CReportBlock block(4);
  for (int i = 0; i < 3; ++i) block.Add("______________________________\n", {across});
  CString line;
  // Without a council number a short rule is printed, to be filled in by hand.
  line.Format("%s Council (#%s) - %s %s", UnitInfo.CouncilName,
              UnitInfo.CouncilNumber[0] ? UnitInfo.CouncilNumber : "_____", UnitTypeWord(UnitInfo.UnitLevel).GetString(),
              UnitInfo.UnitNumber);
  block.Add(line, {across});
  block.Print(false);
}

}  // namespace

// printed is indexed by scout slot, so the caller must have sized it to cover every slot in the
// passes.
bool BuildIndividualHistoryReport(const INDIVIDUAL_HISTORY_CHOICES& choices, const SCOUT_PASSES& passes,
                                  std::vector<char>& printed) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("IHR");
  CopyText(Header.Title, "Individual History Report");
  StartPage(0, true);
  CHistoryBuilder builder(choices);
  RunScoutPasses(passes, [&](int slot) {
    // Set before the pages object is made, so the header already carries this scout's name while
    // his pages are started.
    CopyText(Header.Continued, ScoutIndex.GetName(slot, true));
    // Lives until the callback returns, so it is destroyed only after PrintScout has laid out the
    // whole scout.
    CIndividualScoutPages pages(slot);
    if (!pages.Started()) return false;
    // Marked only once his pages have started; a scout turned away above stays unmarked.
    printed[slot] = 1;
    builder.PrintScout(slot);
    return true;
  });
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepIndividualHistory, CIndividualReportDialog)
  ON_BN_CLICKED(IDC_LOWER_RANKS, OnLowerRanks)
  ON_BN_CLICKED(IDC_UPPER_RANKS, OnUpperRanks)
END_MESSAGE_MAP()

CRepIndividualHistory::CRepIndividualHistory(CWnd* parent)
    : CIndividualReportDialog(IDD, parent, "12.03d", CHANGED_FOR_HISTORY) {
  const size_t base = offsetof(PREFERENCES, IndividualHistory);
  using O = INDIVIDUAL_HISTORY_OPTIONS;
  // Preferences are addressed by byte offset: the start of this report's options, plus the field,
  // plus four bytes for each rank before it. Rank 3 thus lies 12 bytes behind Rank.
  for (int r = 0; r < 7; ++r) Remember(base + offsetof(O, Rank) + sizeof(int32_t) * r, m_choices.rank[r], 1, 1);
  // The table holds references, so Remember is given the members themselves and not copies. The
  // four settings for partial badges belong to inherited members, not to m_choices.
  const struct {
    size_t offset;
    int& member;
    int defaultValue;
  } options[] = {
      {offsetof(O, PalmInProgress), m_choices.palmInProgress, 0},
      {offsetof(O, AllPalms), m_choices.allPalms, 1},
      {offsetof(O, OmitCompletedDetails), m_choices.omitCompletedDetails, 0},
      {offsetof(O, EarnedPalmList), m_choices.earnedPalmList, 0},
      {offsetof(O, EarnedBadgeList), m_choices.earnedBadgeList, 0},
      {offsetof(O, PartialBadges), m_partialBadges, 1},
      {offsetof(O, ProgressDates), m_progressDates, 1},
      {offsetof(O, PartialRemarks), m_partialRemarks, 0},
      {offsetof(O, RequirementsRemaining), m_requirementsRemaining, 0},
      {offsetof(O, CampHikeService), m_choices.campHikeService, 1},
      {offsetof(O, OAInformation), m_choices.oaInformation, 1},
      {offsetof(O, SpecialAwards), m_choices.specialAwards, 1},
      {offsetof(O, Training), m_choices.training, 1},
      {offsetof(O, LeadershipHistory), m_choices.leadershipHistory, 1},
      {offsetof(O, PriorService), m_choices.priorService, 1},
      {offsetof(O, AdvancementRemarks), m_choices.advancementRemarks, 1},
      {offsetof(O, SignatureBlock), m_choices.signatureBlock, 0},
  };
  for (const auto& option : options) Remember(base + option.offset, option.member, option.defaultValue, 1);
  Remember(base + offsetof(O, Setting), m_sort, SORT_ALPHABETICAL, SORT_BY_RANK);
}

void CRepIndividualHistory::DoDataExchange(CDataExchange* pDX) {
  CIndividualReportDialog::DoDataExchange(pDX);
  for (int r = 0; r < 7; ++r) DDX_Check(pDX, IDC_RANK_FIRST + r, m_choices.rank[r]);
  const struct {
    int id;
    int& member;
  } checks[] = {
      {IDC_PALM_IN_PROGRESS, m_choices.palmInProgress}, {IDC_ALL_PALMS, m_choices.allPalms},
      {IDC_OMIT_DETAILS, m_choices.omitCompletedDetails}, {IDC_EARNED_PALMS, m_choices.earnedPalmList},
      {IDC_EARNED_BADGES, m_choices.earnedBadgeList},   {IDC_TOTALS, m_choices.campHikeService},
      {IDC_OA, m_choices.oaInformation},                 {IDC_SPECIAL_AWARDS, m_choices.specialAwards},
      {IDC_TRAINING, m_choices.training},                {IDC_LEADERSHIP, m_choices.leadershipHistory},
      {IDC_PRIOR_SERVICE, m_choices.priorService},       {IDC_REMARKS, m_choices.advancementRemarks},
      {IDC_SIGNATURE, m_choices.signatureBlock},
  };
  for (const auto& check : checks) DDX_Check(pDX, check.id, check.member);
}

BOOL CRepIndividualHistory::OnInitDialog() {
  CIndividualReportDialog::OnInitDialog();
  const int* r = m_choices.rank;
  // A toggle holds the value the next click will set: 0 when the whole group is ticked, otherwise
  // 1. With three of the four lower ranks ticked, the first click therefore ticks the fourth
  // instead of clearing the others.
  m_lowerToggle = r[0] && r[1] && r[2] && r[3] ? 0 : 1;
  m_upperToggle = r[4] && r[5] && r[6] && m_choices.palmInProgress ? 0 : 1;
  return TRUE;
}

void CRepIndividualHistory::ToggleRanks(std::initializer_list<int*> ranks, int& toggle) {
  // Fetches the state of all boxes first; otherwise the UpdateData(FALSE) below would overwrite
  // ticks the user has made since the last exchange.
  UpdateData(TRUE);
  for (int* rank : ranks) *rank = toggle;
  // Only this line and OnInitDialog change the toggle, so boxes ticked by hand do not alter what
  // the next click does.
  toggle = !toggle;
  UpdateData(FALSE);
}

void CRepIndividualHistory::OnLowerRanks() {
  int* r = m_choices.rank;
  ToggleRanks({&r[0], &r[1], &r[2], &r[3]}, m_lowerToggle);
}

void CRepIndividualHistory::OnUpperRanks() {
  int* r = m_choices.rank;
  // Palm in progress belongs to the upper group; the list must match the one tested in
  // OnInitDialog, or the first click would go by other boxes than it sets.
  ToggleRanks({&r[4], &r[5], &r[6], &m_choices.palmInProgress}, m_upperToggle);
}

bool CRepIndividualHistory::BuildIndividualReport(const SCOUT_PASSES& passes, std::vector<char>& printed) {
  // Works on a copy and fills in the four partial badge settings from the inherited members;
  // without this the structure's defaults would be used for them.
  INDIVIDUAL_HISTORY_CHOICES choices = m_choices;
  choices.partialBadges = m_partialBadges;
  choices.progressDates = m_progressDates;
  choices.requirementsRemaining = m_requirementsRemaining;
  choices.partialRemarks = m_partialRemarks;
  return BuildIndividualHistoryReport(choices, passes, printed);
}
