/*
 * Fits the shared Star/Life dialog to the Eagle rank. The constant tables hold the control ids and
 * rank settings that the base class receives through its constructor, and the three overrides
 * adjust the badge note, the step before the rank is stored and the test for restarting service.
 */
#include "program/advancement/eagle_dlg.h"

#include "library/foundation/messages.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_records.h"
#include "program/records/scout_data.h"

namespace {

constexpr int IDC_LIFE = 2344, IDC_PALMS = 2103, IDC_REPORTED = 2418, IDC_PRESENTED = 2341,
              IDC_RP_HEADING = 61205;
constexpr int IDC_EARNED_HEADING = 3060, IDC_EARNED = 2075, IDC_BADGE_RP_HEADING = 3056, IDC_ADD = 1016,
              IDC_REMOVE = 2412, IDC_BADGE_LIST = 1191, IDC_BADGE_MESSAGE = 2915;
constexpr int IDC_PARTICIPATION_COUNT = 2744, IDC_POSITION_COUNT = 2845;
constexpr int kPosition = 2;  // Pos'n of Responsibility
constexpr int kSecondClass = 3;

const RANK_CONTROLS kEagleControls = {
    {1457, 1458, 1469, 1478, 1479, 1480},
    {2743, 2745, 2798, 2846, 2890, 2891},
    IDC_REPORTED, IDC_PRESENTED, IDC_RP_HEADING, IDC_LIFE, IDC_PALMS};

const BADGE_CONTROLS kEagleBadgeControls = {
    IDC_EARNED_HEADING, IDC_EARNED, IDC_BADGE_RP_HEADING, IDC_ADD, IDC_REMOVE, IDC_BADGE_LIST, IDC_BADGE_MESSAGE, 0,
    {2042, 2043, 2044, 2045, 2046, 2047, 2048, 2049, 2050, 2051},
    {2026, 2028, 2030, 2032, 2034, 2036, 2038, 2039, 2040, 2041}};

const BADGE_RANK_DIALOG kEagle = {
    {CEagleDlg::IDD, EAGLE_SLOT, "Eagle - %s", "06.07", true, {0}, &kEagleControls},
    6,
    "Unable to apply earlier advancement rules.  Not all requirements were completed prior to 04/01/99.",
    {{COUNT_PARTICIPATION, 0, IDC_PARTICIPATION_COUNT}, {COUNT_POSITION, kPosition, IDC_POSITION_COUNT}},
    &kEagleBadgeControls,
    true};

}  // namespace

CEagleDlg::CEagleDlg(CWnd* parent) : CStarLifeDlg(kEagle, parent) {}

// Badge rules older than the 1994 ones hold only for a scout who finished
// everything before they changed.
CString CEagleDlg::BadgeNote() const {
  // Extends the base note, and only when there is one. Dates are yyyymmdd text, so comparing text
  // compares dates: "19940831" sorts before "19940901" and adds the line. IsDateText must come
  // first, because an empty estimate would also sort before it.
  CString note = CStarLifeDlg::BadgeNote();
  int epoch = RankEpoch(EAGLE_SLOT);
  SelectRulesEpoch(EAGLE_SLOT, epoch);
  CString estimate;
  EstimateRankDate(EAGLE_SLOT, estimate);
  if (!note.IsEmpty() && IsDateText(estimate) && estimate.Compare("19940901") < 0)
    note += "\nif all requirements completed prior to 09/01/94";
  return note;
}

// Offered once: only to a scout who was Life when the dialog opened.
void CEagleDlg::BeforeRankStored() {
  // The last requirement's date serves as the Eagle date on the roll; without it there is nothing
  // to offer.
  const CString boardOfReview = m_Date[Last()];
  if (m_HighestAtOpening != LIFE_SLOT || boardOfReview.IsEmpty()) return;
  if (!YesNo("Add scout to  Eagle Honor Roll?", "Info", true)) return;
  // The roll takes the full name from the global ScoutData, so this scout must be read into it
  // first.
  ScoutData.Read(Scout());
  // The roll is written at once, but only when the name found room.
  if (EagleHonorRoll.AddFullName(ScoutData.Name, boardOfReview)) EagleHonorRoll.Write();
  else Message("Eagle Honor Roll file is full. Cannot add new member.", "Info");
}

// The rank must have risen while the dialog was open: 5 at opening and 7 now is true, 7 and 7 is
// false.
bool CEagleDlg::ServiceRestarts() const { return HighestRank > m_HighestAtOpening && HighestRank >= kSecondClass; }
