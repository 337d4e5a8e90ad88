/*
 * Shows a filtered list of adults and opens the dialogs that work on the selected one. Each line
 * carries its AdultIndex position as item data, and TakeSelectedAdult copies that position to
 * AdultIndex.Current, where the dialogs look for their adult. When the list is refilled or a
 * member dialog returns, the selection is set from Current again and the photograph follows the
 * selection.
 */
#include "program/adults/adult_management_dlg.h"

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/foundation/program_info.h"
#include "program/adults/adult_main.h"
#include "program/adults/adult_services.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/command_guards.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"

BEGIN_MESSAGE_MAP(CAdultManagementDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_ADULT_SELECTION, OnSelectSelection)
  ON_LBN_SELCHANGE(IDC_ADULT_LIST, OnSelectAdultInList)
  ON_LBN_DBLCLK(IDC_ADULT_LIST, OnOK)
  ON_WM_PAINT()
  ON_BN_CLICKED(IDC_ADULT_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_ADULT_DEL_ARCHIVE, OnDelArchive)
  ON_BN_CLICKED(IDC_ADULT_AWARDS, OnSpecialAwards)
  ON_BN_CLICKED(IDC_ADULT_TRAINING, OnTrainingButton)
  ON_BN_CLICKED(IDC_ADULT_LEADERSHIP, OnLeadershipButton)
  ON_BN_CLICKED(IDC_ADULT_OA, OnOAButton)
  ON_BN_CLICKED(IDC_ADULT_MIC_O_SAY, OnMicOSay)
  ON_BN_CLICKED(IDC_ADULT_HELP, OnHelp)
END_MESSAGE_MAP()

CAdultManagementDlg::CAdultManagementDlg(CWnd* parent) : CDialog(IDD, parent) {}

void AdultManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CAdultManagementDlg dialog(nullptr);
  dialog.DoModal();
}

CListBox& CAdultManagementDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_ADULT_LIST)); }

CComboBox& CAdultManagementDlg::Selection() { return *static_cast<CComboBox*>(GetDlgItem(IDC_ADULT_SELECTION)); }

// With nothing selected in the combo, the code falls back to all adults.
int CAdultManagementDlg::SelectionCode() {
  const int item = Selection().GetCurSel();
  return item < 0 ? SELECT_ALL : static_cast<int>(Selection().GetItemData(item));
}

BOOL CAdultManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The rectangle is kept in client coordinates and must be known before OnSelectSelection below,
  // which already places and repaints the picture with it.
  GetDlgItem(IDC_ADULT_PICTURE)->GetWindowRect(&m_PictureRect);
  ScreenToClient(&m_PictureRect);
  FillAdultFilterCombo(&Selection(), true);
  Selection().SetCurSel(0);
  OnSelectSelection();
  GetDlgItem(IDC_ADULT_MIC_O_SAY)->ShowWindow(Preferences.IncludeMicOSay ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CAdultManagementDlg::OnSelectSelection() {
  // A refused selection puts the combo back on its first line. SetCurSel sends no selection
  // message, so this handler does not call itself.
  if (!AdultFilter.Select(SelectionCode())) Selection().SetCurSel(0);
  RefreshList();
}

// Fills the list with the adults that pass the filter, each with its index position, since line
// numbers and positions differ once someone is left out. The scroll position is restored before
// the selection, because selecting a line may scroll the list to show it.
void CAdultManagementDlg::RefreshList() {
  CListBox& list = List();
  const int top = list.GetTopIndex();
  list.ResetContent();
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    const int line = list.AddString(AdultIndex.GetName(slot, false));
    list.SetItemData(line, static_cast<DWORD_PTR>(p));
  }
  list.SetTopIndex(top);
  SelectCurrentAdult();
  EnableButtons();
  const int count = list.GetCount();
  CString caption;
  // One adult gives "(1 adult)", while none gives "(0 adults)".
  caption.Format("Adult Management  (%d adult%s)", count, count == 1 ? "" : "s");
  SetWindowText(caption);
  // Selecting a line in code sends no message, so the picture is brought up to date by hand.
  OnSelectAdultInList();
}

// No line stays selected when the current adult is outside the chosen selection.
void CAdultManagementDlg::SelectCurrentAdult() {
  CListBox& list = List();
  list.SetCurSel(-1);
  for (int line = 0; line < list.GetCount(); ++line)
    if (static_cast<int>(list.GetItemData(line)) == AdultIndex.Current) list.SetCurSel(line);
}

// The buttons that need an adult are off for an empty list; adding and help stay available.
void CAdultManagementDlg::EnableButtons() {
  const bool any = List().GetCount() > 0;
  for (UINT id : {IDC_ADULT_DEL_ARCHIVE, static_cast<UINT>(IDOK), IDC_ADULT_AWARDS, IDC_ADULT_LEADERSHIP,
                  IDC_ADULT_OA, IDC_ADULT_MIC_O_SAY, IDC_ADULT_TRAINING})
    GetDlgItem(id)->EnableWindow(any);
}

void CAdultManagementDlg::OnSelectAdultInList() {
  // The old picture is dropped first, so an adult without a photograph, or one whose file does not
  // load, shows the "no picture" control instead of the previous face.
  m_Picture = CImage();
  const int line = List().GetCurSel();
  if (line >= 0) {
    const int record = AdultIndex.SlotAt(static_cast<int>(List().GetItemData(line)));
    if (record >= 0 && AdultData.Read(record) && AdultData.PhotoNumber != PICTURE_NONE) {
      CWaitCursor wait;
      LoadPictureFile(GetPhotoPath(AdultData.PhotoNumber, "Adult", record, FileSet), m_Picture, true);
      GetDlgItem(IDC_ADULT_PICTURE)->MoveWindow(&m_PictureRect);
    }
  }
  const bool shown = !m_Picture.IsNull();
  GetDlgItem(IDC_ADULT_NO_PICTURE)->ShowWindow(shown ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_ADULT_PICTURE)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  // Repainting this area leads to OnPaint, which does the drawing.
  InvalidateRect(&m_PictureRect);
}

void CAdultManagementDlg::OnPaint() {
  // Needed even when there is nothing to draw: CPaintDC marks the window as painted, and without
  // it Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (!m_Picture.IsNull()) DrawPicture(*GetDlgItem(IDC_ADULT_PICTURE), m_Picture, true, true, false);
}

// One visit to the add sheet can store several adults, so the whole list is read again afterwards.
void CAdultManagementDlg::OnAddNew() {
  if (RecordLimitReached(RECORD_ADULTS, true) || !MembersMayChange()) return;
  CAdultMain sheet(ADULT_ADD, SELECT_ALL, false, false, false, nullptr, 0);
  sheet.DoModal();
  RefreshList();
}

bool CAdultManagementDlg::TakeSelectedAdult() {
  if (NoneSelected("Adult", List())) return false;
  AdultIndex.Current = static_cast<int>(List().GetItemData(List().GetCurSel()));
  return true;
}

// "&Personal Data", the Enter key and a double-click on a line.
void CAdultManagementDlg::OnOK() {
  // Enter and a double-click arrive here without the button, so its disabled state is checked as
  // well as the selection.
  if (!GetDlgItem(IDOK)->IsWindowEnabled() || !TakeSelectedAdult()) return;
  CAdultMain sheet(ADULT_EDIT, SelectionCode(), false, false, false, nullptr, 0);
  sheet.DoModal();
  RefreshList();
}

void CAdultManagementDlg::OnDelArchive() {
  // A cancelled deletion leaves the list as it is.
  if (TakeSelectedAdult() && MemberSheetCalls().deleteAdult()) RefreshList();
}

// Takes a plain function pointer, which functions and lambdas without captures both fit. The
// dialog finds its adult through AdultIndex.Current and gets the selection code so that it can
// step within the same selection.
void CAdultManagementDlg::RunMemberDialog(void (*dialog)(int selection)) {
  if (!TakeSelectedAdult()) return;
  dialog(SelectionCode());
  // The member dialogs may have stepped to another adult; the list stays.
  SelectCurrentAdult();
  OnSelectAdultInList();
}

void CAdultManagementDlg::OnSpecialAwards() {
  RunMemberDialog([](int selection) { RunAdultAwardsTraining(ADULT_AWARDS_MODE, selection); });
}

void CAdultManagementDlg::OnTrainingButton() {
  RunMemberDialog([](int selection) { RunAdultAwardsTraining(ADULT_TRAINING_MODE, selection); });
}

void CAdultManagementDlg::OnLeadershipButton() { RunMemberDialog(MemberSheetCalls().openAdultLeadership); }

void CAdultManagementDlg::OnOAButton() { RunMemberDialog(RunAdultOrderOfArrow); }

void CAdultManagementDlg::OnMicOSay() { RunMemberDialog(RunAdultMicOSay); }

void CAdultManagementDlg::OnHelp() { ViewHelp("08.01a"); }
