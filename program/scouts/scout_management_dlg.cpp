/*
 * Keeps a filtered list of scouts and opens the dialogs that work on the selected one. Each list
 * line carries a position in ScoutIndex as its item data; a command on a scout first copies that
 * position to ScoutIndex.Current, because the dialogs opened here are passed the selection code
 * and not the scout. The filter combo carries selection codes that drive the shared ScoutFilter,
 * and RefreshScoutList rebuilds the lines from index and filter, then restores selection, buttons,
 * caption and photograph. When a sheet or dialog may have changed the filter's choices,
 * RefillFilterCombo has to run before the list is rebuilt.
 */
#include "program/scouts/scout_management_dlg.h"

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/foundation/program_info.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/command_guards.h"
#include "program/shared/command_registry.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/scouts/scout_main.h"
#include "program/scouts/scout_sheet_calls.h"

BEGIN_MESSAGE_MAP(CScoutManagementDlg, CDialog)
  ON_CBN_SELCHANGE(CScoutManagementDlg::IDC_SELECTION, OnSelectFilter)
  ON_LBN_SELCHANGE(CScoutManagementDlg::IDC_LIST, OnSelectScout)
  ON_LBN_DBLCLK(CScoutManagementDlg::IDC_LIST, OnOK)
  ON_WM_PAINT()
  ON_BN_CLICKED(CScoutManagementDlg::IDC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_DEL_ARCHIVE, OnDelArchive)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_ADVANCEMENT, OnAdvancement)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_AWARDS, OnSpecialAwards)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_LEADERSHIP, OnLeadership)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_TRAINING, OnTraining)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_OA, OnOA)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_MIC_O_SAY, OnMicOSay)
  ON_BN_CLICKED(CScoutManagementDlg::IDC_HELP, OnHelp)
END_MESSAGE_MAP()

CScoutManagementDlg::CScoutManagementDlg(int mode, CWnd* parent) : CDialog(IDD, parent), m_mode(mode) {}

void ScoutManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CScoutManagementDlg dialog(0, nullptr);
  dialog.DoModal();
}

CListBox& CScoutManagementDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

CComboBox& CScoutManagementDlg::Selection() { return *static_cast<CComboBox*>(GetDlgItem(IDC_SELECTION)); }

// With no item selected GetItemData would return an error value, so the code falls back to
// SELECT_ALL.
int CScoutManagementDlg::SelectionCode() {
  const int item = Selection().GetCurSel();
  return item < 0 ? SELECT_ALL : static_cast<int>(Selection().GetItemData(item));
}

BOOL CScoutManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // GetWindowRect answers in screen coordinates, while the MoveWindow and InvalidateRect calls of
  // ShowScoutPhoto need client coordinates of this dialog.
  GetDlgItem(IDC_PHOTO)->GetWindowRect(&m_PhotoRect);
  ScreenToClient(&m_PhotoRect);
  const int tab = 150;
  List().SetTabStops(1, &tab);
  GetDlgItem(IDC_MIC_O_SAY)->ShowWindow(Preferences.IncludeMicOSay ? SW_SHOW : SW_HIDE);
  FillScoutFilterCombo(&Selection(), true);
  Selection().SetCurSel(0);
  // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly to set the filter and fill
  // the list.
  OnSelectFilter();
  return TRUE;
}

void CScoutManagementDlg::OnSelectFilter() {
  if (!ScoutFilter.Select(SelectionCode())) Selection().SetCurSel(0);
  RefreshScoutList();
}

// The patrols or the LDS groups may have changed: the same code again, or
// all scouts when it is gone.
void CScoutManagementDlg::RefillFilterCombo() {
  // The code is read first because ResetContent discards the item data along with the items.
  const int code = SelectionCode();
  Selection().ResetContent();
  FillScoutFilterCombo(&Selection(), true);
  // The first item stays selected if the loop below finds no item with the old code.
  Selection().SetCurSel(0);
  for (int item = 0; item < Selection().GetCount(); ++item)
    if (static_cast<int>(Selection().GetItemData(item)) == code) Selection().SetCurSel(item);
  if (SelectionCode() != code) ScoutFilter.Select(SELECT_ALL);
}

void CScoutManagementDlg::RefreshScoutList() {
  CListBox& list = List();
  // ResetContent scrolls to the top, so the first visible line is remembered and put back once the
  // list is filled.
  const int top = list.GetTopIndex();
  list.ResetContent();
  // Positions in the index start at 1; Order turns a position into the slot by which the unit and
  // scout data are read.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    // A patrol number outside 0 to UNIT_PATROLS is shown as UNIT_NO_PATROL, which keeps the
    // PatrolName lookup inside its range.
    const int patrol = UnitInfo.Patrol[slot] >= 0 && UnitInfo.Patrol[slot] <= UNIT_PATROLS ? UnitInfo.Patrol[slot]
                                                                                              : UNIT_NO_PATROL;
    CString line;
    line.Format("%s\t%s", ScoutIndex.GetName(slot, false).GetString(),
                FieldText(UnitInfo.PatrolName[patrol]).GetString());
    // AddString returns the place where the line landed, which in a sorted list need not be the
    // end. The data stored there is the position p, not the slot.
    list.SetItemData(list.AddString(line), static_cast<DWORD_PTR>(p));
  }
  list.SetTopIndex(top);
  SelectCurrentScout();
  EnableScoutButtons();
  const int count = list.GetCount();
  CString caption;
  caption.Format("Scout Management  (%d scout%s)", count, count == 1 ? "" : "s");
  SetWindowText(caption);
  ShowScoutPhoto();
}

// If the current scout was filtered out, the first line stays selected, but ScoutIndex.Current is
// not changed until a command calls TakeSelectedScout.
void CScoutManagementDlg::SelectCurrentScout() {
  CListBox& list = List();
  list.SetCurSel(list.GetCount() > 0 ? 0 : -1);
  for (int line = 0; line < list.GetCount(); ++line)
    if (static_cast<int>(list.GetItemData(line)) == ScoutIndex.Current) list.SetCurSel(line);
}

void CScoutManagementDlg::EnableScoutButtons() {
  const bool any = List().GetCount() > 0;
  for (int id : {IDC_DEL_ARCHIVE, static_cast<int>(IDOK), IDC_ADVANCEMENT, IDC_AWARDS, IDC_LEADERSHIP, IDC_OA,
                 IDC_TRAINING, IDC_MIC_O_SAY})
    GetDlgItem(id)->EnableWindow(any);
}

void CScoutManagementDlg::OnSelectScout() { ShowScoutPhoto(); }

// Reading the selected scout for its photo number replaces the contents of the global ScoutData,
// so nothing unsaved may be held there when this runs.
void CScoutManagementDlg::ShowScoutPhoto() {
  // Starting from an empty picture makes a missing line, a failed read or an absent photo all end
  // with the IDC_NO_PHOTO control showing.
  m_Picture = CImage();
  const int line = List().GetCurSel();
  if (line >= 0) {
    const int slot = ScoutIndex.SlotAt(static_cast<int>(List().GetItemData(line)));
    if (slot >= 0 && ScoutData.Read(slot) && ScoutData.PhotoNumber != PICTURE_NONE) {
      CWaitCursor wait;
      LoadPictureFile(GetPhotoPath(ScoutData.PhotoNumber, "Scout", slot, FileSet), m_Picture, true);
      GetDlgItem(IDC_PHOTO)->MoveWindow(&m_PhotoRect);
    }
  }
  const bool shown = !m_Picture.IsNull();
  GetDlgItem(IDC_NO_PHOTO)->ShowWindow(shown ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_PHOTO)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  InvalidateRect(&m_PhotoRect);
}

void CScoutManagementDlg::OnPaint() {
  // The CPaintDC is needed even when there is no picture: it validates the update region, without
  // which Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (!m_Picture.IsNull()) DrawPicture(*GetDlgItem(IDC_PHOTO), m_Picture, true, true, true);
}

void CScoutManagementDlg::OnAddNew() {
  if (RecordLimitReached(RECORD_SCOUTS, true) || !MembersMayChange()) return;
  CScoutMain sheet(CScoutMain::MODE_ADD, SELECT_ALL, false, false, false, false, -1, nullptr, 0);
  sheet.DoModal();
  RefreshScoutList();
}

bool CScoutManagementDlg::TakeSelectedScout() {
  if (NoneSelected("Scout", List())) return false;
  ScoutIndex.Current = static_cast<int>(List().GetItemData(List().GetCurSel()));
  return true;
}

// "&Personal Data", the Enter key and a double-click on a line.
void CScoutManagementDlg::OnOK() {
  // A double-click reaches this handler through the message map, not the button, so the button's
  // state is tested here. CDialog::OnOK is not called, which keeps the list open after the sheet
  // closes.
  if (!GetDlgItem(IDOK)->IsWindowEnabled() || !TakeSelectedScout()) return;
  const int code = SelectionCode();
  CScoutMain sheet(CScoutMain::MODE_EDIT, code, false, false, false, false, -1, nullptr, 0);
  sheet.DoModal();
  // The save may have moved the scout between the LDS groups.
  if (UnitInfo.LDSUnit && Preferences.MonitorLDSGroups && code >= SELECT_TROOP) OnSelectFilter();
  // Refilling may reset ScoutFilter to all scouts, so it comes before the refresh that applies the
  // filter.
  RefillFilterCombo();
  RefreshScoutList();
}

void CScoutManagementDlg::OnDelArchive() {
  if (TakeSelectedScout() && MemberSheetCalls().deleteCurrentScout()) RefreshScoutList();
}

// Runs one of the scout dialogs for the selected line. Afterwards it restores just the selection
// and photograph; a caller whose dialog can change names, patrols or filter results must rebuild
// the list itself, as OnAdvancement does.
void CScoutManagementDlg::RunScoutDialog(void (*dialog)(int selection)) {
  if (!TakeSelectedScout()) return;
  dialog(SelectionCode());
  // The dialog may have stepped to another scout.
  SelectCurrentScout();
  ShowScoutPhoto();
}

void CScoutManagementDlg::OnAdvancement() {
  RunScoutDialog([](int selection) {
    CIndividualAdvancementDlg dialog(selection, false, nullptr);
    dialog.DoModal();
  });
  RefillFilterCombo();
  RefreshScoutList();
}

void CScoutManagementDlg::OnSpecialAwards() {
  RunScoutDialog(OpenScoutSpecialAwards);
}

void CScoutManagementDlg::OnLeadership() { RunScoutDialog(OpenScoutLeadership); }

void CScoutManagementDlg::OnTraining() { RunScoutDialog(OpenScoutTraining); }

void CScoutManagementDlg::OnOA() { RunScoutDialog(OpenScoutOA); }

void CScoutManagementDlg::OnMicOSay() { RunScoutDialog(OpenScoutMicOSay); }

void CScoutManagementDlg::OnHelp() { ViewHelp("05.01"); }
