#include "program/advancement/second_class_dlg.h"

#include "program/advancement/rules/rank_slots.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"

namespace {

constexpr int kActivity = 2, kServiceProject = 10;

const RANK_DIALOG kSecondClass = {CSecondClassDlg::IDD, 3, "Second Class - %s", "06.04", true,
                                  {7, 8, 9, 10, 17, 18, 20, 0}};

}  // namespace

CSecondClassDlg::CSecondClassDlg(CWnd* parent) : CRankDlg(kSecondClass, parent) {}

// Service counted toward the next rank starts over once Second Class is
// reached, and is dropped while the service project is still open.
void CSecondClassDlg::RankUpdate() {
  const int slot = m_Rank.slot;
  if (m_Date[kActivity].IsEmpty()) CopyText(ActivityTotals.SecondClassDate[Scout()], "");
  const bool justReached = m_HighestAtOpening < slot && HighestRank >= slot;
  const bool serviceOpen =
      NextSlot <= slot && ActivityTotals.ServiceDate[Scout()][0] && m_Date[kServiceProject].IsEmpty();
  if (justReached || serviceOpen) RestartService();
}
