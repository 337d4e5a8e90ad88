/*
 * Runs the completion steps shared by the Bronze awards. CheckCompletion fills the either-or pair,
 * stores the primary choice in the Venture record and calls the award's CheckBronze; the transfers
 * follow only when that accepts. Awards with grouped rows count a WORKING_COPY, so reducing a
 * group leaves the entered dates as they are.
 */
#include "program/advancement/venturing_bronze_dlg.h"

#include <cstring>

#include "program/records/advancement_records.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_PRIMARY = 2370;

}  // namespace

BEGIN_MESSAGE_MAP(CVenturingBronzeDlg, CVenturingAwardDlg)
  ON_BN_CLICKED(IDC_PRIMARY, OnPrimary)
END_MESSAGE_MAP()

CVenturingBronzeDlg::CVenturingBronzeDlg(const AWARD_DIALOG& award, int number, CWnd* parent)
    : CVenturingAwardDlg(award, number, parent) {}

void CVenturingBronzeDlg::DoDataExchange(CDataExchange* pDX) {
  CVenturingAwardDlg::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PRIMARY, m_Primary);
}

BOOL CVenturingBronzeDlg::OnInitDialog() {
  m_Primary = Venture.PrimaryBronze == m_Number ? 1 : 0;
  return CVenturingAwardDlg::OnInitDialog();
}

void CVenturingBronzeDlg::OnPrimary() { m_Changed = true; }

// A member that holds a date or "Complete"/"Transfer" makes the other one N/A.
void CVenturingBronzeDlg::FillEitherOr() {
  const int first = m_Award.eitherOr[0], second = m_Award.eitherOr[1];
  // Row numbers start at 1, so 0 means the award has no pair.
  if (first == 0) return;
  const auto fill = [this](int done, int other) {
    const char* value = RecordDate(done);
    // The test for 'N' keeps an "N/A" from counting as done and marking the other row as well.
    if (value[0] && value[0] != 'N' && !RecordDate(other)[0]) {
      Value(other) = "N/A";
      CopyText(m_Fields.dates[other - 1], "N/A");
    }
  };
  fill(first, second);
  fill(second, first);
}

// The stored primary award follows the box: unticked, this award stops
// being the primary one (another award's number stays).
bool CVenturingBronzeDlg::CheckCompletion() {
  FillEitherOr();
  if (m_Primary)
    Venture.PrimaryBronze = m_Number;
  else if (Venture.PrimaryBronze == m_Number)
    Venture.PrimaryBronze = 0;
  if (!CheckBronze()) return false;
  const int completion = m_Award.completion[0].row;
  if (m_Primary) {
    CopyDate(completion, VENTURING_GOLD, 2, false);
    CopyDate(completion, VENTURING_SILVER, 1, false);
  }
  TransferBronze();
  return true;
}

CVenturingBronzeDlg::WORKING_COPY CVenturingBronzeDlg::GroupedCopy(std::span<const ROW_GROUP> groups) const {
  WORKING_COPY copy;
  // Copies the requirement rows without the completion, which must not count towards itself.
  std::memcpy(copy.dates, m_Fields.dates, sizeof copy.dates[0] * static_cast<size_t>(m_Award.requirementRows));
  for (const ROW_GROUP& group : groups) copy.KeepCompleteGroup(group.first, group.last);
  return copy;
}

bool CVenturingBronzeDlg::CheckCopy(WORKING_COPY& copy, int required) {
  ANSWERS answers;
  return CheckRange(copy.dates, m_Award.requirementRows, required, 0, answers);
}

void CVenturingBronzeDlg::WORKING_COPY::KeepCompleteGroup(int first, int last) {
  bool complete = true;
  for (int row = first; row <= last; ++row) complete = complete && Date(row)[0];
  // For rows 2 to 4, three filled rows leave row 2 and count once; one gap empties all three.
  for (int row = first + (complete ? 1 : 0); row <= last; ++row) Empty(row);
}

void CVenturingBronzeDlg::WORKING_COPY::KeepLowerOf(int first, int second) {
  // A date beside "N/A" stays; "N/A" beside an empty row is emptied, so that pair counts nothing.
  Empty(std::strcmp(Date(first), Date(second)) <= 0 ? second : first);
}
