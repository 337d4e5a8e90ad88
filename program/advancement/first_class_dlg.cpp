/*
 * Runs the shared rank dialog with the First Class settings and, in RankUpdate, clears the scout's
 * date in ActivityTotals when the activity requirement has no date.
 */
#include "program/advancement/first_class_dlg.h"

#include "program/records/activity.h"
#include "program/records/record_text.h"

namespace {

constexpr int kActivity = 2;

const RANK_DIALOG kFirstClass = {CFirstClassDlg::IDD, 4, "First Class - %s", "06.04", true,
                                 {4, 5, 6, 7, 11, 18, 19, 20, 21, 22, 23}};

}  // namespace

CFirstClassDlg::CFirstClassDlg(CWnd* parent) : CRankDlg(kFirstClass, parent) {}

void CFirstClassDlg::RankUpdate() {
  if (m_Date[kActivity].IsEmpty()) CopyText(ActivityTotals.FirstClassDate[Scout()], "");
}
