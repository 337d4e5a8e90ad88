/*
 * Moves the criteria of ScoutFilter between the global filter and the controls, at the times the
 * base class sets. Patrols and ranks are lists of flags keyed by item data. Two extra buttons
 * select or clear a block of ranks in the list only; the filter learns of it when OK stores the
 * controls.
 */
#include "program/records/dialogs/scout_filter_dlg.h"

#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_PATROLS = IDC_FILTER_LIST1, IDC_PATROL_COUNT = IDC_FILTER_COUNT1;
constexpr int IDC_RANKS = IDC_FILTER_LIST2, IDC_RANK_COUNT = IDC_FILTER_COUNT2;
constexpr int IDC_LOWER_RANKS = 1014, IDC_UPPER_RANKS = 1015, IDC_OA_ONLY = 1016;
// The lower ranks are the first four of the list, the upper the last three.
constexpr int kLowerRanks = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CScoutFilterDlg, CMemberFilterDlg)
  ON_BN_CLICKED(IDC_LOWER_RANKS, OnLowerRanks)
  ON_BN_CLICKED(IDC_UPPER_RANKS, OnUpperRanks)
END_MESSAGE_MAP()

CScoutFilterDlg::CScoutFilterDlg(CWnd* parent) : CMemberFilterDlg(IDD, MEMBER_SCOUT, parent) {
  CountList(IDC_PATROLS, IDC_PATROL_COUNT);
  CountList(IDC_RANKS, IDC_RANK_COUNT);
}

BOOL CScoutFilterDlg::OnInitDialog() {
  // The base creates the tool tip control, so the tips below can be added only afterwards.
  CMemberFilterDlg::OnInitDialog();
  AddToolTip(IDC_LOWER_RANKS, "Toggle lower ranks");
  AddToolTip(IDC_UPPER_RANKS, "Toggle upper ranks");
  return TRUE;
}

void CScoutFilterDlg::FillLists() {
  ListNames(IDC_PATROLS, UnitInfo.PatrolName, FILTER_PATROLS);
  CListBox* ranks = List(IDC_RANKS);
  // Flag 0 belongs to RankName[1], flag 1 to RankName[2], and so on. ToggleRanks addresses ranks
  // by list position, so the items must stay in this order.
  for (int rank = 0; rank < FILTER_RANKS; ++rank)
    ranks->SetItemData(ranks->AddString(FieldText(AdvancementDefinitions().RankName[rank + 1])),
                       static_cast<DWORD_PTR>(rank));
}

void CScoutFilterDlg::LoadControls() {
  SelectFlagged(IDC_PATROLS, ScoutFilter.Patrol, FILTER_PATROLS);
  SelectFlagged(IDC_RANKS, ScoutFilter.Rank, FILTER_RANKS);
  CheckDlgButton(IDC_OA_ONLY, ScoutFilter.OAOnly ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_FILTER_REMARKS, FieldText(ScoutFilter.Remarks));
}

void CScoutFilterDlg::StoreControls() {
  StoreFlags(IDC_PATROLS, ScoutFilter.Patrol, FILTER_PATROLS);
  StoreFlags(IDC_RANKS, ScoutFilter.Rank, FILTER_RANKS);
  ScoutFilter.OAOnly = IsDlgButtonChecked(IDC_OA_ONLY) ? 1 : 0;
  CString remarks;
  GetDlgItemText(IDC_FILTER_REMARKS, remarks);
  CopyText(ScoutFilter.Remarks, remarks);
}

void CScoutFilterDlg::ResetFilter() { ScoutFilter.Reset(true); }
int32_t& CScoutFilterDlg::ActiveFlag() { return ScoutFilter.Active; }
CString CScoutFilterDlg::GroupNames() const { return FieldText(ScoutFilter.GroupNames); }
int CScoutFilterDlg::GroupMode() const { return ScoutFilter.GroupMode; }

// The lower button covers items 0 to 3, the upper one item 4 up to the last.
void CScoutFilterDlg::OnLowerRanks() { ToggleRanks(m_lowerSelected, 0, kLowerRanks - 1); }
void CScoutFilterDlg::OnUpperRanks() { ToggleRanks(m_upperSelected, kLowerRanks, FILTER_RANKS - 1); }

void CScoutFilterDlg::ToggleRanks(bool& selected, int first, int last) {
  // The button follows its own flag, not the list: the first click selects the whole block even if
  // some of its ranks are selected already.
  selected = !selected;
  List(IDC_RANKS)->SelItemRange(selected, first, last);
  // Selecting from code sends no LBN_SELCHANGE, so the count has to be refreshed here.
  ShowCount(IDC_RANKS);
}
