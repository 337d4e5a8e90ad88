/*
 * Runs the shared Sea Scout dialog as rank 4 with 17 rows.
 */
#include "program/advancement/sea_scout_quartermaster_dlg.h"

namespace {

constexpr AWARD_DIALOG kQuartermaster = SeaScoutRankDialog(CSeaScoutQuartermasterDlg::IDD, "Sea Scout Quartermaster - %s", 17);

}  // namespace

CSeaScoutQuartermasterDlg::CSeaScoutQuartermasterDlg(CWnd* parent) : CSeaScoutRankDlg(kQuartermaster, 4, parent) {}
