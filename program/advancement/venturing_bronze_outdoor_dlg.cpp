/*
 * Checks one set of 26 requirement rows twice, first against the Bronze Outdoor completion and
 * then against Ranger's. A refusal in either check ends CheckBronze with false, which also holds
 * back the transfers of the base class.
 */
#include "program/advancement/venturing_bronze_outdoor_dlg.h"

#include "library/foundation/static_reqt_details.h"

namespace {

constexpr int kCore = 8, kElectives = 18;
constexpr UINT IDC_ELECTIVES = 2987;

constexpr AWARD_DIALOG OutdoorDialog() {
  AWARD_DIALOG award =
      VenturingAwardDialog(CVenturingBronzeOutdoorDlg::IDD, "Outdoor/Ranger - %s", 28, {}, {IDC_ELECTIVES});
  // The helper assumes one completion row and would count 27 of the 28 rows as requirements; here
  // rows 27 and 28 are both completions, leaving 26.
  award.requirementRows = kCore + kElectives;
  award.completion[0] = {27, 2419, 2342};
  award.completion[1] = {28, 2420, 2343};
  return award;
}
constexpr AWARD_DIALOG kOutdoor = OutdoorDialog();
constexpr int kBronzeOutdoor = 0, kRanger = 1;

}  // namespace

CVenturingBronzeOutdoorDlg::CVenturingBronzeOutdoorDlg(CWnd* parent)
    : CVenturingBronzeDlg(kOutdoor, VENTURING_OUTDOOR, parent) {}

// The strips name their badge only once all are set up.
BOOL CVenturingBronzeOutdoorDlg::OnInitDialog() {
  const BOOL result = CVenturingBronzeDlg::OnInitDialog();
  CStaticReqtDetails::SetBadgeName("Venturing - Ranger");
  return result;
}

bool CVenturingBronzeOutdoorDlg::CheckBronze() {
  char (*core)[9] = m_Fields.dates;
  // Skips eight array entries, so the electives start at row 9.
  char (*electives)[9] = m_Fields.dates + kCore;
  ANSWERS outdoor;
  if (!CheckRange(core, kCore, 4, kBronzeOutdoor, outdoor) ||
      !CheckRange(electives, kElectives, 2, kBronzeOutdoor, outdoor))
    return false;
  ANSWERS ranger;
  return CheckRange(core, kCore, 8, kRanger, ranger) && CheckRange(electives, kElectives, 4, kRanger, ranger);
}
