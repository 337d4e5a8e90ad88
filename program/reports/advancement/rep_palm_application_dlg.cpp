/*
 * Fills in a palm application form for one Eagle scout, either for his highest completed palm or
 * for the next one. The dialog lists the scouts who fit the chosen kind by reading each
 * candidate's advancement record, and the build function then reads the chosen scout again, picks
 * the palm slot and prints a unit block followed by the form itself. The helpers take the scout's
 * data from shared records rather than from parameters, so those reads have to come before any
 * printing.
 */
#include "program/reports/advancement/rep_palm_application_dlg.h"

#include <cstddef>
#include <initializer_list>

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_COMPLETED = 1700, IDC_NEXT = 1701;
constexpr int kFirstPalmSlot = EAGLE_SLOT + 1;
constexpr int kBadgeRows = 5;

CString Shown(const char* date) { return CDate8().Display(date); }
CString SlotName(int slot) { return FieldText(AdvancementDefinitions().RankName[slot]); }

// The unit a badge dated so was earned in, with its kind ("Troop 123").
CString BadgeUnit(const char* date) {
  // The present unit is tried first, then the scout's prior service periods; a date that fits
  // neither gives an empty unit. The prior periods come from ScoutData, which must already hold
  // this scout.
  CString unit;
  if (EarnedInUnit(date)) {
    unit.Format("%s %s", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber);
  } else if (const int period = PriorServicePeriod(date); period >= 0) {
    unit.Format("%s %s", ScoutData.PriorLevel[period], ScoutData.PriorUnit[period]);
  }
  return unit;
}

// Badge row k (0-4) of the palm: name, unit, date; empty for an empty slot.
CString BadgeRow(int palm, int k) {
  const int s = AdvancementDefinitions().RankFirstSlot[palm] + k;
  const int badge = Advancement.BadgeNumber[s];
  // The two tabs keep the row at three fields even when empty. FormBlock appends further columns
  // to this text, and they would shift left without them.
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) return "\t\t";
  CString row;
  row.Format("%s\t%s\t%s", AdvancementDefinitions().BadgeName[badge], BadgeUnit(Advancement.BadgeDate[s]).GetString(),
             Shown(Advancement.BadgeDate[s]).GetString());
  return row;
}

// The unit's data beside a ruled box on the right.
void UnitBlock() {
  const std::initializer_list<int32_t> kBoxed = {32, 132001, 1009, 20, 1007, 20, 132001};
  // Nine rows are added below, matching the count given here; change both together.
  CReportBlock block(9);
  CString line;
  block.Add("\t\t", {32, 122057, 0});
  line.Format("The Boy Scout advancement plan of the\t\t%s:\t%s\tDate:\t%s",
              UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber, GetTodaysDate(true).GetString());
  block.Add(line, kBoxed);
  block.Add("Boy Scouts of America is for registered\t\t\t\t", kBoxed);
  line.Format("members from joining age until their 18th\t\tCity:\t%s\tState:\t%s", UnitInfo.City, UnitInfo.State);
  block.Add(line, kBoxed);
  block.Add("birthday. Members who have completed\t\t\t\t", kBoxed);
  line.Format("all requirements for advancement before\t\tDistrict:\t%s\tCounty:\t%s", UnitInfo.District,
              UnitInfo.County);
  block.Add(line, kBoxed);
  block.Add("their 18th birthday may be reviewed and\t\t\t\t", kBoxed);
  line.Format("recognized after that date.\t\tExpiration Date of Unit:\t%s", Shown(UnitInfo.ExpirationDate).GetString());
  block.Add(line, {32, 132001, 1026, 30, 132001});
  block.Add("\t\t\t\t", {32, 132000, 122057, 132001});
  block.Print(false);
  BlankLine(2);
}

// Each Add prints one row across the whole form: the scout's application on the left, a gap, and
// the committee's or council's part on the right. A sentence therefore continues in the same half
// of the next row, not in the next field. The rows, loops included, come to the 48 given to the
// block.
void FormBlock(int scout, int palm) {
  char address[5][60] = {};
  PackAddress(1, address, ParentData.HomeAddress, "", "");
  // The award just before this palm: Eagle for the first palm, otherwise the preceding palm. The
  // wording on both halves builds on it.
  const CString earlier = SlotName(palm - 1);
  const std::initializer_list<int32_t> kItem = {43, 4, 2, 41}, kPlain = {43, 4, 43};
  CReportBlock block(48);
  CString line;
  block.Add("APPLICATION TO LOCAL COUNCIL\t\tACTION OF TROOP, TEAM, OR POST COMMITTEE", {21043, 4, 21043});
  block.Add("\t\tBOARD OF REVIEW", {43, 4, 21043});
  line.Format("%s\t\t", ScoutIndex.GetName(scout, true).GetString());
  block.Add(line, {20043, 4, 43});
  line.Format("%s\t\t\tWe hereby certify that this applicant appeared before", address[0]);
  block.Add(line, {20043, 4, 2, 41});
  line.Format("%s\t\t\ta Board of Review on __/__/__", address[1]);
  block.Add(line, {20043, 4, 2, 41});
  line.Format("%s\t\t", address[2]);
  block.Add(line, {20043, 4, 43});
  block.Add("\t\t1.\tHe has maintained an active registered relationship to", kItem);
  line.Format("I became an Eagle Scout on %s\t\t\tScouting for three months since he qualified for the",
              Shown(RankDatesTable[EAGLE_SLOT]).GetString());
  block.Add(line, kItem);
  // For the first palm the earlier award is Eagle, whose date already stands in the row above, so
  // the left half stays blank. Later palms name the preceding palm and its date here.
  if (palm > kFirstPalmSlot)
    line.Format("I was awarded the %s on %s\t\t\t%s award", earlier.GetString(),
                Shown(RankDatesTable[palm - 1]).GetString(), earlier.GetString());
  else
    line.Format("\t\t\t%s award", earlier.GetString());
  block.Add(line, kItem);
  block.Add("\t\t2.\tHe has satisfactorily put into practice the ideals and", kItem);
  block.Add("As the required 3 months have elapsed since I passed the\t\t\tprinciples of the Scout Oath and Law, the "
            "motto 'Be",
            kItem);
  line.Format("BOR for the %s award and as I have now\t\t\tPrepared', and the daily Good Turn.",
              palm - 1 == EAGLE_SLOT ? "Eagle Scout" : earlier.GetString());
  block.Add(line, kItem);
  block.Add("completed the five requirements listed below, I respectfully\t\t3.\tHe has made a satisfactory effort to "
            "develop and",
            kItem);
  block.Add("make application for the award of:\t\t\tdemonstrate leadership ability", kItem);
  block.Add("\t\t4.\tHe has earned at least five additional merit badges", kItem);
  line.Format("%s\t\t\tbeyond those required for the %s award", SlotName(palm).GetString(), earlier.GetString());
  block.Add(line, {21043, 4, 2, 41});
  block.Add("\t\t5.\tHe has participated in a Scoutmaster, Coach, or", kItem);
  block.Add("\t\t\tAdvisor conference", kItem);
  block.Add("\t\t", kItem);
  block.Add("\t\t___________________________________", {43, 4, 20043});
  block.Add("\t\t(for the board of review)", {43, 4, 20043});
  for (int i = 0; i < 3; ++i) block.Add("\t\t", kPlain);
  block.Add("RECORD OF MERIT BADGES\t\t", {21043, 4, 43});
  block.Add("\t\t", kPlain);
  block.Add("Badge\tUnit\tDate\t\tACTION OF LOCAL COUNCIL", {1020, 1012, 1011, 4, 21043});
  block.Add("\t\t\t\t", {20, 12, 11, 4, 43});
  // The first two badge rows share their lines with the council's signature and its captions:
  // three fields from BadgeRow, an empty gap, then two more, to match the six widths. The other
  // three rows have nothing on the right.
  line.Format("%s\t\t___________________________________\t__/__/__", BadgeRow(palm, 0).GetString());
  block.Add(line, {20, 12, 11, 4, 20032, 20011});
  line.Format("%s\t\t(scout executive)\t(date)", BadgeRow(palm, 1).GetString());
  block.Add(line, {20, 12, 11, 4, 20032, 20011});
  for (int k = 2; k < kBadgeRows; ++k) {
    line.Format("%s\t\t", BadgeRow(palm, k).GetString());
    block.Add(line, {20, 12, 11, 4, 43});
  }
  for (int i = 0; i < 2; ++i) block.Add("\t\t\t", kPlain);
  block.Add("\t\tLOCAL COUNCIL RECORD", {43, 4, 21043});
  block.Add("\t\t\t", kPlain);
  block.Add("\t\t1.\tChecked:\t__________________________________", {43, 4, 2, 8, 10033});
  block.Add("\t\t", kPlain);
  block.Add("\t\t2.\tCertificate prepared:\t_________________________", {43, 4, 2, 16, 10025});
  block.Add("\t\t", kPlain);
  block.Add("UNIT LEADER'S APPROVAL\t\t3.\tAward made:\t_______________________________", {21043, 4, 2, 11, 10030});
  block.Add("\t\t", kPlain);
  block.Add("This applicant has satisfactorily completed all requirements\t\t4.\tPosted to the District", kItem);
  block.Add("for the palm indicated, and I hereby approve his application.\t\t\tAdvancement Report "
            "Summary\t_________________",
            {43, 4, 2, 24, 10017});
  block.Add("\t\t", kPlain);
  block.Add("___________________________________\t__/__/__\t\t5.\tFiled in unit history folder\t______________________",
            {20032, 20011, 4, 2, 19, 10022});
  block.Add("(unit leader)\t(date)\t\t", {20032, 20011, 4, 43});
  block.Print(false);
}

}  // namespace

bool BuildPalmApplication(int scout, int printFor) {
  if (!BeginReport(true, 0, 0)) return false;
  // Filling the scout list reads one record after another into Advancement, so it may hold a
  // different scout by now. The chosen one is read again before HighestSlot and NextSlot are used.
  if (!ReadScoutAndFamily(scout) || !Advancement.Read(scout)) return false;
  const int palm = printFor == PALM_NEXT ? NextSlot : HighestSlot;
  // The list offers only scouts with a palm to print; a stale choice prints nothing.
  if (palm < kFirstPalmSlot || palm > LAST_SLOT) return false;
  // Only the next palm raises the question of readiness; a completed one is printed without
  // asking.
  if (printFor == PALM_NEXT && !ReadyOrPrintAnyway(palm, scout, "Palm")) return false;
  CopyText(Header.Title, "Eagle Scout Palm Application");
  StartPage(0, true);
  UnitBlock();
  FormBlock(scout, palm);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepPalmApplication, CScoutApplicationDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_COMPLETED, IDC_NEXT, OnPrintForClicked)
END_MESSAGE_MAP()

CRepPalmApplication::CRepPalmApplication(CWnd* parent) : CScoutApplicationDialog(IDD, parent, "12.03r") {
  Remember(offsetof(PREFERENCES, PalmApplication.Setting), m_printFor, PALM_COMPLETED, PALM_NEXT);
}

void CRepPalmApplication::DoDataExchange(CDataExchange* pDX) {
  CScoutApplicationDialog::DoDataExchange(pDX);
  // The radio index serves as the PALM_ value, so the completed button must come first and the
  // next palm second.
  DDX_Radio(pDX, IDC_COMPLETED, m_printFor);
}

BOOL CRepPalmApplication::OnInitDialog() {
  CScoutApplicationDialog::OnInitDialog();
  FillScouts();
  return TRUE;
}

void CRepPalmApplication::OnPrintForClicked(UINT) {
  // The new choice has to reach m_printFor first, because the filter in FillScouts tests it.
  UpdateData(TRUE);
  FillScouts();
}

// Scouts with a palm completed, or for the next palm every Eagle with a palm
// still ahead of him; a failed read ends the list where it is.
void CRepPalmApplication::FillScouts() {
  // The flag outlives a single listing, so without this reset one failed read would leave every
  // later list empty.
  m_readFailed = false;
  ListScouts([this](int slot) {
    // After a failure the remaining slots are refused without another read. Testing BoyScout first
    // also spares reading the records of members who cannot appear.
    if (m_readFailed || !ScoutIndex.BoyScout[slot]) return false;
    if (!Advancement.Read(slot)) {
      m_readFailed = true;
      return false;
    }
    // An Eagle without a palm is listed here but not under completed palms, since his highest slot
    // is still EAGLE_SLOT. Once NextSlot lies beyond LAST_SLOT there is no palm left to apply for,
    // and he is listed only under completed ones.
    if (m_printFor == PALM_NEXT) return HighestSlot >= EAGLE_SLOT && NextSlot <= LAST_SLOT;
    return HighestSlot >= kFirstPalmSlot;
  });
}

bool CRepPalmApplication::BuildReport() { return BuildPalmApplication(ChosenScout(), m_printFor); }
