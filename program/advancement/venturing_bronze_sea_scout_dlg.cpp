/*
 * Describes the Sea Scout dialog: 25 rows, the last being the completion, without an either-or
 * pair.
 */
#include "program/advancement/venturing_bronze_sea_scout_dlg.h"

namespace {

constexpr AWARD_DIALOG kSeaScout =
    VenturingAwardDialog(CVenturingBronzeSeaScoutDlg::IDD, "Sea Scout - %s", 25, {}, {});

}  // namespace

CVenturingBronzeSeaScoutDlg::CVenturingBronzeSeaScoutDlg(CWnd* parent)
    : CVenturingBronzeDlg(kSeaScout, VENTURING_SEA_SCOUT, parent) {}
