/*
 * Gives one swimming level and date to many scouts or adults at a time. The filter combo decides
 * which members the list shows, and each row carries its record slot as item data. OnAssign takes
 * the slots of the selected rows, writes their records and then the index, and refills the list.
 * Reading a member loads it into the shared ScoutData or AdultData, from which MemberLevel and
 * MemberDate answer, so ReadMember has to come before them.
 */
#include "program/scouts/swimming_levels_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_SCOUTS = 2575, IDC_ADULTS = 1052, IDC_LEVELS = 1941, IDC_DISPLAY = 1508, IDC_DATE = 1456,
              IDC_ASSIGN = 1157, IDC_HELP_TOPIC = 16000;
// One number codes the whole filter: 0 to 2 are swimming levels, 100 and up are patrols (107 is
// patrol 7), and the negative codes stand for everyone or for a heading.
constexpr int kAll = -1, kHeader = -2, kPatrolCode = 100;
constexpr int kLevels = 3;
// Two tabs bring a beginner's date to the stop at 130 and three bring a swimmer's to 175, as long
// as the name ends before 120.
const int kTabStops[] = {120, 130, 175};

// AddString returns the position at which the text landed, so the data stays with its text even in
// a sorted box.
void AddItem(CComboBox& box, const CString& text, int data) {
  box.SetItemData(box.AddString(text), static_cast<DWORD_PTR>(data));
}

CString LevelName(int level) { return FieldText(AdvancementDefinitions().SwimmingLevel[level]); }

}  // namespace

BEGIN_MESSAGE_MAP(CSwimmingLevelsDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_DISPLAY, FillMemberList)
  ON_BN_CLICKED(IDC_ASSIGN, OnAssign)
  ON_LBN_DBLCLK(IDC_SCOUTS, OnAssign)
  ON_LBN_DBLCLK(IDC_ADULTS, OnAssign)
  ON_LBN_DBLCLK(IDC_LEVELS, OnAssign)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CSwimmingLevelsDlg::CSwimmingLevelsDlg(UINT idd, bool adults, CWnd* parent)
    : CDialog(idd, parent), m_adults(adults) {}

void ScoutSwimmingLevels() {
  if (!CommandAllowed(false, true, false)) return;
  CScoutSwimmingLevelsDlg dialog(nullptr);
  dialog.DoModal();
}

void AdultSwimmingLevels() {
  if (!CommandAllowed(false, true, false)) return;
  CAdultSwimmingLevelsDlg dialog(nullptr);
  dialog.DoModal();
}

CListBox& CSwimmingLevelsDlg::Members() {
  return *static_cast<CListBox*>(GetDlgItem(m_adults ? IDC_ADULTS : IDC_SCOUTS));
}
CComboBox& CSwimmingLevelsDlg::Filter() { return *static_cast<CComboBox*>(GetDlgItem(IDC_DISPLAY)); }
CListBox& CSwimmingLevelsDlg::Levels() { return *static_cast<CListBox*>(GetDlgItem(IDC_LEVELS)); }

BOOL CSwimmingLevelsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_date.SubclassEdit(IDC_DATE, this, "", 0);
  Members().SetTabStops(3, kTabStops);
  FillFilters();
  if (!ConfirmDataChange(m_adults ? ACCESS_ADULTS : ACCESS_SCOUTS, false)) {
    SetDlgItemText(IDC_ASSIGN, "Locked");
    GetDlgItem(IDC_ASSIGN)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CSwimmingLevelsDlg::FillFilters() {
  CComboBox& filter = Filter();
  AddItem(filter, m_adults ? " All Adults" : " All Scouts", kAll);
  AddItem(filter, "Swimming Level", kHeader);
  for (int level = 0; level < kLevels; ++level) AddItem(filter, "   " + LevelName(level), level);
  if (!m_adults) {
    AddItem(filter, "Patrol", kHeader);
    // The loop includes UNIT_NO_PATROL itself, so members without a patrol can be filtered too
    // when that entry has a name.
    for (int patrol = 0; patrol <= UNIT_NO_PATROL; ++patrol) {
      const CString name = FieldText(UnitInfo.PatrolName[patrol]);
      if (!name.IsEmpty()) AddItem(filter, "   " + name, kPatrolCode + patrol);
    }
  }
  for (int level = 0; level < kLevels; ++level)
    Levels().SetItemData(Levels().AddString(LevelName(level)), static_cast<DWORD_PTR>(level));
  filter.SetCurSel(0);
  FillMemberList();
}

// Patrol codes are split off before the level test because both are plain numbers: 107 is compared
// with patrol 7, 1 with level 1.
bool CSwimmingLevelsDlg::Passes(int slot, int code) const {
  if (code == kAll) return true;
  if (code >= kPatrolCode) return UnitInfo.Patrol[slot] == code - kPatrolCode;
  return (m_adults ? AdultIndex.SwimmingLevel[slot] : ScoutIndex.SwimmingLevel[slot]) == code;
}

bool CSwimmingLevelsDlg::ReadMember(int slot) { return m_adults ? AdultData.Read(slot) : ScoutData.Read(slot); }
int CSwimmingLevelsDlg::MemberLevel() const { return m_adults ? AdultData.SwimmingLevel : ScoutData.SwimmingLevel; }
CString CSwimmingLevelsDlg::MemberDate() const {
  return m_adults ? FieldText(AdultData.SwimmingDate) : FieldText(ScoutData.SwimmingDate);
}

void CSwimmingLevelsDlg::FillMemberList() {
  CListBox& list = Members();
  CComboBox& filter = Filter();
  // Remembered because ResetContent scrolls back to the top; after an assign the user stays at the
  // same place in the list.
  const int top = list.GetTopIndex();
  list.ResetContent();
  // A header stands for the first choice below it.
  int choice = filter.GetCurSel();
  if (choice >= 0 && static_cast<int>(filter.GetItemData(choice)) == kHeader && choice + 1 < filter.GetCount())
    filter.SetCurSel(++choice);
  // A heading with no line below it stays selected and gives kHeader, which equals none of the
  // levels 0 to 2.
  const int code = choice < 0 ? kAll : static_cast<int>(filter.GetItemData(choice));
  const int listed = m_adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  for (int p = 1; p <= listed; ++p) {
    const int slot = m_adults ? AdultIndex.Order[p] : ScoutIndex.Order[p];
    if (!Passes(slot, code)) continue;
    // Level and date of the row come from the record just read, so a failed read ends the list
    // here.
    if (!ReadMember(slot)) break;
    CString row = m_adults ? AdultIndex.GetName(slot, false) : ScoutIndex.GetName(slot, false);
    const int level = MemberLevel();
    // The date stands under the head of its level; a non-swimmer shows none.
    if (level == SWIM_BEGINNER || level == SWIM_SWIMMER)
      row += CString(level == SWIM_BEGINNER ? "\t\t" : "\t\t\t") + CDate8().Display(MemberDate());
    list.SetItemData(list.AddString(row), static_cast<DWORD_PTR>(slot));
  }
  list.SetTopIndex(top);
}

void CSwimmingLevelsDlg::OnAssign() {
  // Double clicks in the three lists arrive here as well, so a disabled Assign button alone would
  // not keep a locked dialog from writing.
  if (!ConfirmDataChange(m_adults ? ACCESS_ADULTS : ACCESS_SCOUTS, false)) return;
  CString date;
  m_date.GetData(date);
  CListBox& list = Members();
  if (NoneSelected(m_adults ? "Adults" : "Scouts", list) || NoneSelected("Swimming Level", Levels())) return;
  const int level = static_cast<int>(Levels().GetItemData(Levels().GetCurSel()));
  if (!m_date.Valid(level == SWIM_NON_SWIMMER ? nullptr : "Date")) return;
  for (int row = 0; row < list.GetCount(); ++row) {
    // GetSel gives 0 for an unselected row and a negative number for an error; both are passed
    // over.
    if (list.GetSel(row) <= 0) continue;
    const int slot = static_cast<int>(list.GetItemData(row));
    if (!ReadMember(slot)) return;
    if (m_adults) {
      AdultData.SwimmingLevel = level;
      CopyText(AdultData.SwimmingDate, date);
      // Passes filters by the index's copy of the level, so without this the refilled list would
      // still place the member under the old one.
      AdultIndex.SwimmingLevel[slot] = level;
      if (!AdultData.Write(slot)) return;
    } else {
      ScoutData.SwimmingLevel = level;
      CopyText(ScoutData.SwimmingDate, date);
      ScoutIndex.SwimmingLevel[slot] = level;
      if (!ScoutData.Write(slot)) return;
    }
  }
  if (!(m_adults ? AdultIndex.Write() : ScoutIndex.Write())) return;
  // The refill drops the selection, and members whose new level no longer fits the filter leave
  // the list.
  FillMemberList();
}

void CSwimmingLevelsDlg::OnHelp() { ViewHelp("05.07"); }
