/*
 * Dates chosen requirements of the first four ranks for a group of scouts. Each rank has its own
 * list box whose rows carry requirement numbers; OnOK gathers the selections into one flag array
 * indexed by those numbers, and CreditScout applies it to each scout's Advancement record. A
 * rank's last requirement stands for its completion and goes through CreditRankDate, the others
 * through CreditRequirementDate. Afterwards HighestRank and its date are copied to ScoutIndex,
 * which is saved along with the records.
 */
#include "program/advancement/group_credit_early_rank_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

// The button ids must run on in rank order, because OnSelectAll works out the rank from the id.
constexpr int IDC_JOINING = 1172, IDC_FIRST_CLASS = 1175;
constexpr int IDC_JOINING_LIST = 1965, IDC_HELP_TOPIC = 16000;
constexpr int kRequirementTabStop = 18;
constexpr int kFirstClassSlot = 4;
// Requirement numbers of the four ranks, one sequence.
constexpr int kEarlyRequirements = 76;

enum { RESULT_DUPLICATE = 0, RESULT_ERROR = 1 };

// First and last requirement numbers of a rank, both included in its range.
int First(int rank) { return AdvancementDefinitions().RankFirstReq[rank]; }
int Last(int rank) { return AdvancementDefinitions().RankLastReq[rank]; }

}  // namespace

BEGIN_MESSAGE_MAP(CGroupCreditEarlyRankDlg, CGroupCreditBase)
  ON_COMMAND_RANGE(IDC_JOINING, IDC_FIRST_CLASS, OnSelectAll)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CGroupCreditEarlyRankDlg::CGroupCreditEarlyRankDlg(CWnd* parent) : CGroupCreditBase(IDD, false, parent) {}

void GroupCreditEarlyRanks() {
  CGroupCreditEarlyRankDlg dialog(nullptr);
  dialog.DoModal();
}

// The list box ids follow each other in rank order: rank 1 is 1965 and rank 4 is 1968.
CListBox& CGroupCreditEarlyRankDlg::Requirements(int rank) {
  return *static_cast<CListBox*>(GetDlgItem(IDC_JOINING_LIST + rank - 1));
}

BOOL CGroupCreditEarlyRankDlg::OnInitDialog() {
  CGroupCreditBase::OnInitDialog();
  AttachDate("C");
  for (int rank = 1; rank <= kRanks; ++rank) {
    CListBox& list = Requirements(rank);
    list.SetTabStops(kRequirementTabStop);
    for (int n = First(rank); n <= Last(rank); ++n)
      list.SetItemData(list.AddString(AdvancementDefinitions().RankReqTitle[n]), static_cast<DWORD_PTR>(n));
  }
  StartMembers();
  LockProcessUnless(ACCESS_ADVANCEMENT);
  return TRUE;
}

// Decided from the index alone, so no record is read while the list is filled.
bool CGroupCreditEarlyRankDlg::ListsMember(int slot) {
  return ScoutIndex.BoyScout[slot] && ScoutIndex.Rank[slot] < kFirstClassSlot;
}

// Id 1174 gives rank 3 and flag 2. The flag remembers what the button did last, not what was
// selected by hand, and SetSel with -1 applies it to the whole list.
void CGroupCreditEarlyRankDlg::OnSelectAll(UINT id) {
  const int rank = static_cast<int>(id) - IDC_JOINING + 1;
  BYTE& all = m_AllSelected[rank - 1];
  all = all ? 0 : 1;
  Requirements(rank).SetSel(-1, all);
}

// The flags are reset with the lists, so that the next click on a button selects again.
void CGroupCreditEarlyRankDlg::ClearRequirementSelection() {
  for (int rank = 1; rank <= kRanks; ++rank) {
    Requirements(rank).SetSel(-1, FALSE);
    m_AllSelected[rank - 1] = 0;
  }
}

// The caller passes chosen zeroed and with kEarlyRequirements entries; flags are only set here,
// never cleared.
bool CGroupCreditEarlyRankDlg::ChosenRequirements(const CString& date, bool chosen[]) {
  bool any = false, completion = false;
  for (int rank = 1; rank <= kRanks; ++rank) {
    CListBox& list = Requirements(rank);
    for (int row = 0; row < list.GetCount(); ++row) {
      if (list.GetSel(row) <= 0) continue;
      const int n = static_cast<int>(list.GetItemData(row));
      // The number comes from item data and indexes chosen, so one outside the array is passed
      // over.
      if (n < 0 || n >= kEarlyRequirements) continue;
      chosen[n] = any = true;
      if (n == Last(rank)) completion = true;
    }
  }
  // A special word may be credited to ordinary requirements, but a rank needs a real date. One
  // completion row among the selected stops the whole Process before a scout is read.
  if (completion && !IsDateText(date)) {
    Message("Rank completion requires a completion date (MM/DD/YY).", "Info");
    return false;
  }
  if (!any) {
    Message("No requirements selected", "Info");
    return false;
  }
  return true;
}

// The three result flags are only raised here, so the caller must start them as false. More than
// one can be raised for the same scout.
void CGroupCreditEarlyRankDlg::CreditScout(int slot, const CString& date, const bool chosen[], bool& duplicate,
                                           bool& error, bool& changed) {
  for (int rank = 1; rank <= kRanks; ++rank) {
    // From here on k counts within the rank. If a rank ran from 20 to 29, count would be 10 and
    // dates[9] its completion.
    char (*dates)[9] = &Advancement.RequirementDate[First(rank)];
    const int count = Last(rank) - First(rank) + 1;
    // A completed rank is left alone.
    if (dates[count - 1][0]) continue;
    for (int k = 0; k < count; ++k) {
      if (!chosen[First(rank) + k]) continue;
      // The completion comes last in the rank, so requirements chosen in the same Process are
      // already dated when CreditRankDate receives them.
      if (k == count - 1) {
        if (CreditRankDate(rank, count, dates, date))
          changed = true;
        else
          error = true;
      } else if (CreditRequirementDate(dates[k], date) == DateCredit::DUPLICATE) {
        duplicate = true;
      } else {
        changed = true;
        MarkAdvancementChanged(slot);
      }
    }
  }
}

void CGroupCreditEarlyRankDlg::OnOK() {
  UpdateData(TRUE);
  CString date;
  if (!DateGiven("Date", date) || !MembersChosen("Scouts")) return;
  bool chosen[kEarlyRequirements] = {};
  if (!ChosenRequirements(date, chosen)) return;
  CGroupResults results({"Scouts With Duplicates", "Scouts With Errors"});
  const bool ok = CreditScoutGroup(results, kAdvancementRecord, [&](int slot, const CString& name) {
    // Kept from before the credit, to tell below whether the scout's highest rank moved.
    const int highestBefore = HighestRank;
    bool duplicate = false, error = false, changed = false;
    CreditScout(slot, date, chosen, duplicate, error, changed);
    ScoutIndex.Rank[slot] = HighestRank;
    CopyText(ScoutIndex.RankDate[slot], RankDatesTable[HighestRank]);
    // CreditScout marks the scout only for ordinary requirements; a completion that moves his rank
    // is marked here.
    if (HighestRank != highestBefore) MarkAdvancementChanged(slot);
    // A scout can be both counted and listed: one new requirement and one already dated make him
    // processed and also a duplicate.
    if (changed) results.CountProcessed();
    if (duplicate) results.AddLine(RESULT_DUPLICATE, name);
    if (error) results.AddLine(RESULT_ERROR, name);
    return true;
  });
  // After a failed save the selection stays, so the user need not choose the requirements again.
  if (ok) ClearRequirementSelection();
}

// The totals are recomputed on each cancel, whether or not Process was used.
void CGroupCreditEarlyRankDlg::OnCancel() {
  RecalcActivityTotals(nullptr);  // writes the totals file
  CGroupCreditBase::OnCancel();
}

void CGroupCreditEarlyRankDlg::OnHelp() { ViewHelp("06.17"); }
