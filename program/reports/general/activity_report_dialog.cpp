/*
 * Gives the activity report dialogs their common controls and the checks on them. A derived
 * constructor only records control ids; OnInitDialog fills the controls once the window exists,
 * and an id left at zero means the dialog has no such control, so each step tests for it. Dates
 * and level start from ActivityDefault and return there in KeepChoices, which carries them from
 * one activity report to the next.
 */
#include "program/reports/general/activity_report_dialog.h"

#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/activities/activity_lists.h"

CActivityReportDialog::CActivityReportDialog(UINT templateId, CWnd* parent, const char* helpTopic)
    : CReportDialog(templateId, parent, helpTopic) {}

void CActivityReportDialog::UseTypeList(int listId, bool multiple) {
  m_typeList = listId;
  m_multipleTypes = multiple;
}

void CActivityReportDialog::UseLevelCombo(int comboId) { m_levelCombo = comboId; }

void CActivityReportDialog::UseDates(int startId, int endId) {
  m_startId = startId;
  m_endId = endId;
  AttachDate(startId, m_start);
  AttachDate(endId, m_end);
}

BOOL CActivityReportDialog::OnInitDialog() {
  // The remembered dates go into the members before the base class initialises the dialog, so the
  // attached boxes can start from them.
  if (m_startId) {
    m_start = ActivityDefault.StartDate;
    m_end = ActivityDefault.EndDate;
  }
  CReportDialog::OnInitDialog();
  if (m_typeList) {
    auto* types = static_cast<CListBox*>(GetDlgItem(m_typeList));
    AddActivityTypes(*types);
    // SetCurSel works only on single-selection list boxes; a multiple one stays as
    // AddActivityTypes filled it.
    if (!m_multipleTypes) types->SetCurSel(0);
  }
  if (m_levelCombo) {
    auto* levels = static_cast<CComboBox*>(GetDlgItem(m_levelCombo));
    // AddString returns where the entry landed, so the data reaches the right item even in a
    // sorted combo. The -1 can't be mistaken for an index.
    levels->SetItemData(levels->AddString(ALL_LEVELS), static_cast<DWORD_PTR>(-1));
    AddActivityLevels(*levels);
    // The first level that begins with the remembered text; none when no
    // level does.
    levels->SetCurSel(-1);
    // SelectString keeps the current selection when nothing matches, which is why it was cleared
    // first.
    levels->SelectString(-1, ActivityDefault.Level);
  }
  return TRUE;
}

BOOL CActivityReportDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  for (size_t which = 0; which < m_included.size(); ++which) {
    const INCLUDED_MEMBERS& members = m_included[which];
    if (id == members.combo && code == CBN_SELCHANGE) {
      ApplyMemberChoice(*static_cast<CComboBox*>(GetDlgItem(id)), members.kind);
      return TRUE;
    }
    if (id == members.box && code == BN_CLICKED) {
      // The base class sees the click first; its answer is kept and returned after the combo has
      // followed the box.
      const BOOL handled = CReportDialog::OnCommand(wParam, lParam);
      ApplyInclude(which);
      return handled;
    }
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

bool CActivityReportDialog::CheckSelection() {
  return !(m_typeList && m_multipleTypes && NoneSelected("Type", *static_cast<CListBox*>(GetDlgItem(m_typeList))));
}

bool CActivityReportDialog::ValidateChoices() { return !(m_startId && BadDateOrder(m_start, m_end, false)); }

void CActivityReportDialog::KeepChoices() {
  if (m_startId) {
    ActivityDefault.StartDate = m_start;
    ActivityDefault.EndDate = m_end;
  }
  // Goes through the virtual ChosenLevelText, so a derived dialog can decide which level is
  // remembered.
  ActivityDefault.Level = ChosenLevelText();
}

// A dialog without levels leaves the remembered one as it was.
CString CActivityReportDialog::ChosenLevelText() const {
  if (!m_levelCombo) return ActivityDefault.Level;
  CString text;
  GetDlgItemText(m_levelCombo, text);
  return text;
}

std::vector<int> CActivityReportDialog::ChosenTypes() const {
  std::vector<int> types;
  const auto* list = static_cast<const CListBox*>(GetDlgItem(m_typeList));
  if (!m_multipleTypes) {
    // GetCurSel is negative when nothing is selected; the result is then empty.
    if (list->GetCurSel() >= 0) types.push_back(static_cast<int>(list->GetItemData(list->GetCurSel())));
    return types;
  }
  for (int item = 0; item < list->GetCount(); ++item)
    if (list->GetSel(item) > 0) types.push_back(static_cast<int>(list->GetItemData(item)));
  return types;
}

// Both vectors grow together, item by item, because LISTED_CHOICE looks up a text in one and its
// state in the other at the same index.
LISTED_CHOICE CActivityReportDialog::ListChoice(int listId) const {
  LISTED_CHOICE choice;
  const auto* list = static_cast<const CListBox*>(GetDlgItem(listId));
  for (int item = 0; item < list->GetCount(); ++item) {
    CString text;
    list->GetText(item, text);
    choice.items.push_back(text);
    choice.chosen.push_back(list->GetSel(item) > 0);
  }
  return choice;
}

ACTIVITY_RANGE CActivityReportDialog::Range() const {
  ACTIVITY_RANGE range;
  range.start = m_start;
  range.end = m_end;
  // Without a level combo the range keeps its default, ALL_LEVELS, and not the remembered level.
  if (m_levelCombo) range.level = ChosenLevelText();
  return range;
}

void CActivityReportDialog::ShowRange(const ACTIVITY_RANGE& range) {
  if (!m_startId) return;
  // Members and boxes are both updated, so a later Range() returns the dates that are on display.
  m_start = range.start;
  m_end = range.end;
  CDate8 date;
  SetDlgItemText(m_startId, date.Display(m_start));
  SetDlgItemText(m_endId, date.Display(m_end));
}

void CActivityReportDialog::UseIncludedMembers(int boxId, int comboId, REPORT_MEMBERS kind, int onEntry) {
  m_included.push_back({boxId, comboId, kind, onEntry});
}

// Needs the dialog's window, since it looks the combos up by id; UseIncludedMembers merely records
// them. Each combo is filled before ApplyInclude selects an entry in it.
void CActivityReportDialog::SetupIncludedMembers() {
  for (size_t which = 0; which < m_included.size(); ++which) {
    FillMemberCombo(*static_cast<CComboBox*>(GetDlgItem(m_included[which].combo)), m_included[which].kind);
    ApplyInclude(which);
  }
}

void CActivityReportDialog::ApplyInclude(size_t which) {
  const INCLUDED_MEMBERS& members = m_included[which];
  const bool on = IsDlgButtonChecked(members.box) == BST_CHECKED;
  auto* combo = static_cast<CComboBox*>(GetDlgItem(members.combo));
  // Selecting from code sends no CBN_SELCHANGE, so OnCommand won't apply the entry; the filter has
  // to be set directly below.
  combo->SetCurSel(on ? members.onEntry : 0);
  if (on)
    ApplyMemberChoice(*combo, members.kind);
  else
    SwitchOffFilter(members.kind);
  combo->EnableWindow(on);
  // Called last, so an override finds the combo and the filter already in their new state.
  OnIncludeChanged(members.box, on);
}
