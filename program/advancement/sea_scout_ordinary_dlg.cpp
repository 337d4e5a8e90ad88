/*
 * Runs the shared Sea Scout dialog as rank 2 with 19 rows.
 */
#include "program/advancement/sea_scout_ordinary_dlg.h"

namespace {

constexpr AWARD_DIALOG kOrdinary = SeaScoutRankDialog(CSeaScoutOrdinaryDlg::IDD, "Sea Scout Ordinary - %s", 19);

}  // namespace

CSeaScoutOrdinaryDlg::CSeaScoutOrdinaryDlg(CWnd* parent) : CSeaScoutRankDlg(kOrdinary, 2, parent) {}
