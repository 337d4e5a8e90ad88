/*
 * Runs the shared Sea Scout dialog as rank 3 with 18 rows.
 */
#include "program/advancement/sea_scout_able_dlg.h"

namespace {

constexpr AWARD_DIALOG kAble = SeaScoutRankDialog(CSeaScoutAbleDlg::IDD, "Sea Scout Able - %s", 18);

}  // namespace

CSeaScoutAbleDlg::CSeaScoutAbleDlg(CWnd* parent) : CSeaScoutRankDlg(kAble, 3, parent) {}
