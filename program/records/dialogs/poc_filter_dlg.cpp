/*
 * Moves the criteria of POCFilter between the global filter and the controls: categories, skills,
 * the all-or-any choice and remarks. The base class decides when: FillLists once on opening,
 * LoadControls then and after each reset, StoreControls on OK. Categories travel as flags by
 * number, skills as text.
 */
#include "program/records/dialogs/poc_filter_dlg.h"

#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_CATEGORIES = IDC_FILTER_LIST1, IDC_CATEGORY_COUNT = IDC_FILTER_COUNT1;
constexpr int IDC_SKILL1 = 1020;
constexpr int IDC_MATCH_ALL = 1025, IDC_MATCH_ANY = 1026;

// The skill boxes need consecutive ids: skill 2 is control 1022. Since 1025 is the first radio
// button, there is room for five.
CComboBox* SkillCombo(CWnd* dlg, int skill) { return static_cast<CComboBox*>(dlg->GetDlgItem(IDC_SKILL1 + skill)); }

}  // namespace

CPOCFilterDlg::CPOCFilterDlg(CWnd* parent) : CMemberFilterDlg(IDD, MEMBER_POC, parent) {
  CountList(IDC_CATEGORIES, IDC_CATEGORY_COUNT);
}

void CPOCFilterDlg::FillLists() {
  ListNames(IDC_CATEGORIES, UserList.POCCategory, FILTER_CATEGORIES);
  for (int skill = 0; skill < FILTER_SKILLS; ++skill) {
    CComboBox* combo = SkillCombo(this, skill);
    // The blank entry means no skill and stands at index 0, where LoadControls falls back to.
    combo->AddString("");
    for (const auto& name : UserList.POCSkill)
      if (name[0]) combo->AddString(FieldText(name));
  }
}

void CPOCFilterDlg::LoadControls() {
  SelectFlagged(IDC_CATEGORIES, POCFilter.Category, FILTER_CATEGORIES);
  for (int skill = 0; skill < FILTER_SKILLS; ++skill) {
    CComboBox* combo = SkillCombo(this, skill);
    const int at = combo->FindStringExact(-1, FieldText(POCFilter.Skill[skill]));
    // A skill that is empty or no longer in the user list shows as blank, and OK then stores it as
    // blank.
    combo->SetCurSel(at < 0 ? 0 : at);
  }
  CheckRadioButton(IDC_MATCH_ALL, IDC_MATCH_ANY, POCFilter.MatchAny ? IDC_MATCH_ANY : IDC_MATCH_ALL);
  SetDlgItemText(IDC_FILTER_REMARKS, FieldText(POCFilter.Remarks));
}

void CPOCFilterDlg::StoreControls() {
  StoreFlags(IDC_CATEGORIES, POCFilter.Category, FILTER_CATEGORIES);
  for (int skill = 0; skill < FILTER_SKILLS; ++skill) {
    CComboBox* combo = SkillCombo(this, skill);
    CString name;
    // Without a selection the name stays empty, which clears the stored skill.
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), name);
    CopyText(POCFilter.Skill[skill], name);
  }
  POCFilter.MatchAny = IsDlgButtonChecked(IDC_MATCH_ANY) ? 1 : 0;
  CString remarks;
  GetDlgItemText(IDC_FILTER_REMARKS, remarks);
  CopyText(POCFilter.Remarks, remarks.Trim());
}

void CPOCFilterDlg::ResetFilter() { POCFilter.Reset(true); }
int32_t& CPOCFilterDlg::ActiveFlag() { return POCFilter.Active; }
CString CPOCFilterDlg::GroupNames() const { return FieldText(POCFilter.GroupNames); }
int CPOCFilterDlg::GroupMode() const { return POCFilter.GroupMode; }
