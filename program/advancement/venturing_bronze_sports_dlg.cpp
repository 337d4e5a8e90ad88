#include "program/advancement/venturing_bronze_sports_dlg.h"

namespace {

constexpr AWARD_DIALOG kSports = VenturingAwardDialog(CVenturingBronzeSportsDlg::IDD, "Sports - %s", 14, {2, 3}, {});

}  // namespace

CVenturingBronzeSportsDlg::CVenturingBronzeSportsDlg(CWnd* parent)
    : CVenturingBronzeDlg(kSports, VENTURING_SPORTS, parent) {}

// After the either-or fill a done 2a or 2b fills both rows of requirement 2.
bool CVenturingBronzeSportsDlg::CheckBronze() {
  const int required = RecordDate(2)[0] ? 10 : 9;
  ANSWERS answers;
  return CheckRange(m_Fields.dates, m_Award.requirementRows, required, 0, answers);
}

void CVenturingBronzeSportsDlg::TransferBronze() { CopyDate(m_Award.rows, VENTURING_QUEST, 1, false); }
