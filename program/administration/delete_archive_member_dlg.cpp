/*
 * Asks how a departing member is to be recorded before his delete, and points the archive set at
 * the archive chosen. OnInitDialog fills in today's date and this unit's details; the click
 * handlers then keep the archive list and the attendance box in step with the check boxes. Nothing
 * is copied or deleted here: OnOK checks the input, leaves the answers in the public members and
 * stores the chosen folder in FileDir, where the caller's copy finds it. The answers count only
 * when DoModal returned IDOK.
 */
#include "program/administration/delete_archive_member_dlg.h"

#include "library/foundation/data_location.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/administration/create_archive_dlg.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kUnitTypes = 5;
constexpr int kArchiveSet = 2;
// The unit and council numbers the dialog takes.
constexpr int kNumberChars = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CDeleteArchiveMemberDlg, CDialog)
  ON_BN_CLICKED(IDC_ARCHIVE, OnArchive)
  ON_BN_CLICKED(IDC_TO_ADULT, OnToAdult)
  ON_BN_CLICKED(IDC_CREATE_NEW, OnCreateNew)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDeleteArchiveMemberDlg::CDeleteArchiveMemberDlg(const CString& name, bool scout, const CString& birthDate,
                                                 CWnd* parent)
    : CDialog(IDD, parent), m_Name(name), m_BirthDate(birthDate), m_Scout(scout) {}

void CDeleteArchiveMemberDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_UNIT_NUMBER, m_Leaving.unitNumber);
  DDX_Text(pDX, IDC_COUNCIL_NUMBER, m_Leaving.councilNumber);
  DDX_Check(pDX, IDC_ARCHIVE, m_Archive);
  DDX_Check(pDX, IDC_TO_ADULT, m_ToAdult);
  DDX_Check(pDX, IDC_TRANSFER_ATTENDANCE, m_TransferAttendance);
}

BOOL CDeleteArchiveMemberDlg::OnInitDialog() {
  // The base call puts m_Archive, initially 1, into its check box. FillArchiveList reads that box,
  // so filling the list earlier would leave it disabled with nothing selected.
  CDialog::OnInitDialog();
  m_DateEdit.SubclassEdit(IDC_DATE_LEFT, this, "", 0);
  FillArchiveList();
  auto* level = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT_LEVEL));
  for (int type = 0; type < kUnitTypes; ++type) level->AddString(UnitTypeWord(type));
  // A stored level outside 0 to 4, such as -1 or 5, falls back to entry 0, so OnOK's GetLBText has
  // a selection to read.
  level->SetCurSel(UnitInfo.UnitLevel >= 0 && UnitInfo.UnitLevel < kUnitTypes ? UnitInfo.UnitLevel : 0);
  static_cast<CEdit*>(GetDlgItem(IDC_UNIT_NUMBER))->LimitText(kNumberChars);
  static_cast<CEdit*>(GetDlgItem(IDC_COUNCIL_NUMBER))->LimitText(kNumberChars);
  m_Leaving.unitNumber = FieldText(RecharterInfo.UnitNumber);
  m_Leaving.councilNumber = FieldText(UnitInfo.CouncilNumber);
  CString today = GetTodaysDate(false);
  m_DateEdit.SetData(today);
  CString caption;
  caption.Format("Delete/Archive - %s", m_Name.GetString());
  SetWindowText(caption);
  GetDlgItem(IDC_TO_ADULT)->ShowWindow(m_Scout ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_TRANSFER_ATTENDANCE)->ShowWindow(m_Scout ? SW_SHOW : SW_HIDE);
  CDate8 date;
  // The years must exceed 16: a result of 16 leaves the box disabled, 17 enables it.
  GetDlgItem(IDC_TO_ADULT)->EnableWindow(m_Scout && date.ComputeYears(m_BirthDate, today) > 16);
  GetDlgItem(IDC_TRANSFER_ATTENDANCE)->EnableWindow(FALSE);
  UpdateData(FALSE);
  return TRUE;
}

void CDeleteArchiveMemberDlg::FillArchiveList() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_ARCHIVE_LIST));
  list->ResetContent();
  char names[CCreateArchiveDlg::kMaxArchives][20] = {};
  // Each entry carries its archive number as item data, from which OnOK builds the folder.
  const int count = GetArchiveList(names, false);
  for (int i = 0; i < count; ++i)
    list->SetItemData(list->AddString(names[i]), static_cast<DWORD_PTR>(GetArchiveNumber(names[i])));
  SelectCurrentArchive(IsDlgButtonChecked(IDC_ARCHIVE) != 0);
}

void CDeleteArchiveMemberDlg::SelectCurrentArchive(bool select) {
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_ARCHIVE_LIST));
  // When the current archive is not in the list, FindStringExact gives -1 and nothing is selected;
  // OnOK then refuses to archive until one is picked.
  list->SetCurSel(select ? list->FindStringExact(-1, GetArchiveName(FileDir[kArchiveSet])) : -1);
  list->EnableWindow(select);
  GetDlgItem(IDC_CREATE_NEW)->EnableWindow(select);
}

void CDeleteArchiveMemberDlg::OnArchive() { SelectCurrentArchive(IsDlgButtonChecked(IDC_ARCHIVE) != 0); }

void CDeleteArchiveMemberDlg::OnToAdult() {
  const bool toAdult = IsDlgButtonChecked(IDC_TO_ADULT) != 0;
  // Becoming an adult requires the archive copy, so its box is ticked and locked. CheckDlgButton
  // sends no click message, hence the call of OnArchive below, which must follow the tick because
  // it reads the box.
  if (toAdult) CheckDlgButton(IDC_ARCHIVE, BST_CHECKED);
  GetDlgItem(IDC_ARCHIVE)->EnableWindow(!toAdult);
  CheckDlgButton(IDC_TRANSFER_ATTENDANCE, toAdult && Preferences.TransferAttendance ? BST_CHECKED : BST_UNCHECKED);
  GetDlgItem(IDC_TRANSFER_ATTENDANCE)->EnableWindow(toAdult);
  OnArchive();
}

void CDeleteArchiveMemberDlg::OnCreateNew() {
  CCreateArchiveDlg dialog(false, this);
  dialog.DoModal();
  FillArchiveList();
}

void CDeleteArchiveMemberDlg::OnHelp() {
  if (m_Scout) ViewHelp("05.01");
}

void CDeleteArchiveMemberDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_DateEdit.GetData(m_Leaving.dateLeft);
  if (!m_DateEdit.Valid(nullptr)) return;
  if (m_Archive) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_ARCHIVE_LIST));
    if (list->GetCurSel() < 0) {
      Message("No archive selected. You may need to create a new archive before you can archive this member.",
              "Info");
      return;
    }
    const CString folder = BuildArchivePath(static_cast<int>(list->GetItemData(list->GetCurSel())));
    // The version check comes before FileDir changes, so a refused archive leaves the dialog open
    // and the archive set where it was.
    if (!CheckVersion(folder, kArchiveSet, false, true)) return;
    auto* level = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT_LEVEL));
    level->GetLBText(level->GetCurSel(), m_Leaving.unitLevel);
    CopyText(FileDir[kArchiveSet], folder);
    ConfigFile(1);
    if (m_Scout) {
      Preferences.TransferAttendance = m_TransferAttendance;
      Preferences.Write(FileDir[0]);
    }
  }
  EndDialog(IDOK);
}
