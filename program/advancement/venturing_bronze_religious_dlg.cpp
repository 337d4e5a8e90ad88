#include "program/advancement/venturing_bronze_religious_dlg.h"

namespace {

constexpr AWARD_DIALOG kReligious =
    VenturingAwardDialog(CVenturingBronzeReligiousDlg::IDD, "Religious Life - %s", 21, {9, 10}, {});
// Requirements 2, 3 and 10 by their rows.
constexpr CVenturingBronzeDlg::ROW_GROUP kGroups[] = {{2, 4}, {5, 7}, {16, 18}};
constexpr int k4a = 8, k4b = 9, k4c = 10;

}  // namespace

CVenturingBronzeReligiousDlg::CVenturingBronzeReligiousDlg(CWnd* parent)
    : CVenturingBronzeDlg(kReligious, VENTURING_RELIGIOUS, parent) {}

bool CVenturingBronzeReligiousDlg::CheckBronze() {
  WORKING_COPY copy = GroupedCopy(kGroups);
  if (!copy.Date(k4a)[0] || (!copy.Date(k4b)[0] && !copy.Date(k4c)[0])) {
    for (int row = k4a; row <= k4c; ++row) copy.Empty(row);
  } else {
    copy.KeepLowerOf(k4b, k4c);
  }
  return CheckCopy(copy, 9);
}

// The emblem date is one fact kept in both awards; Trust's first row is a
// requirement of its own and keeps a date already entered there.
void CVenturingBronzeReligiousDlg::TransferBronze() {
  CopyDate(1, VENTURING_TRUST, 2, true);
  CopyDate(m_Award.rows, VENTURING_TRUST, 1, false);
}
