/*
 * Runs the shared Sea Scout dialog as rank 1 with 10 rows.
 */
#include "program/advancement/sea_scout_apprentice_dlg.h"

namespace {

constexpr AWARD_DIALOG kApprentice = SeaScoutRankDialog(CSeaScoutApprenticeDlg::IDD, "Sea Scout Apprentice - %s", 10);

}  // namespace

CSeaScoutApprenticeDlg::CSeaScoutApprenticeDlg(CWnd* parent) : CSeaScoutRankDlg(kApprentice, 1, parent) {}
