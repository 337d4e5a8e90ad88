/*
 * Counts the 23 requirement rows as at most twelve values: five groups shrink to one value each,
 * rows 11 and 12 share one, and CheckCopy asks for nine.
 */
#include "program/advancement/venturing_bronze_arts_dlg.h"

namespace {

constexpr AWARD_DIALOG kArts =
    VenturingAwardDialog(CVenturingBronzeArtsDlg::IDD, "Arts and Hobbies - %s", 24, {11, 12}, {});
// Requirements 2, 3, 4, 6 and 7 by their rows.
constexpr CVenturingBronzeDlg::ROW_GROUP kGroups[] = {{2, 4}, {5, 6}, {7, 10}, {13, 16}, {17, 18}};

}  // namespace

CVenturingBronzeArtsDlg::CVenturingBronzeArtsDlg(CWnd* parent)
    : CVenturingBronzeDlg(kArts, VENTURING_ARTS, parent) {}

bool CVenturingBronzeArtsDlg::CheckBronze() {
  WORKING_COPY copy = GroupedCopy(kGroups);
  copy.KeepLowerOf(11, 12);
  return CheckCopy(copy, 9);
}
