/*
 * Supplies the table that sets the shared badge rank dialog to slot 5, with a four-month
 * participation period and three countdowns.
 */
#include "program/advancement/star_dlg.h"

namespace {

const BADGE_RANK_DIALOG kStar = {
    {CStarDlg::IDD, 5, "Star - %s", "06.05", true, {0}},
    4,
    "Unable to apply earlier advancement rules.  Not all requirements were completed prior to 04/01/99.",
    {{COUNT_PARTICIPATION, 0, 1301}, {COUNT_SERVICE, 2, 1303}, {COUNT_POSITION, 3, 1304}}};

}  // namespace

CStarDlg::CStarDlg(CWnd* parent) : CStarLifeDlg(kStar, parent) {}
