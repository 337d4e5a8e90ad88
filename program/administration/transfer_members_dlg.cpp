#include "program/administration/transfer_members_dlg.h"

#include <memory>

#include "library/foundation/data_location.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "library/services/burn_cd.h"
#include "program/administration/member_archiving.h"
#include "program/database/backup_set.h"
#include "program/records/activity.h"
#include "program/records/data_sets.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr UINT IDC_HELP_TOPIC = 16000;
constexpr int kActiveSet = 1, kTransferSet = 3;

// The slots of the selected items, in list order.
std::vector<int> SelectedSlots(CListBox* list) {
  std::vector<int> items(static_cast<size_t>(list->GetSelCount()));
  list->GetSelItems(static_cast<int>(items.size()), items.data());
  std::vector<int> slots;
  for (int item : items) slots.push_back(static_cast<int>(list->GetItemData(item)));
  return slots;
}

void FillList(CListBox* list, bool scouts) {
  const int count = scouts ? ScoutIndex.Listed() : AdultIndex.Listed();
  for (int p = 1; p <= count; ++p) {
    const int slot = scouts ? ScoutIndex.SlotAt(p) : AdultIndex.SlotAt(p);
    const int item = list->AddString(scouts ? ScoutIndex.GetName(slot, false) : AdultIndex.GetName(slot, false));
    list->SetItemData(item, static_cast<DWORD_PTR>(slot));
  }
}

// This unit as the members' prior unit, left today.
LEAVING LeavingToday() {
  return {GetTodaysDate(false), UnitTypeWord(UnitInfo.UnitLevel), FieldText(RecharterInfo.UnitNumber),
          FieldText(UnitInfo.CouncilNumber)};
}

enum class Copied { Done, Unread, Failed };

// One member into the transfer set as one save with his reads (reading the
// advancement may bring it up to date): a copy that fails leaves the set as
// it was and the active set open and as it was.
Copied CopyAsOne(bool scout, int slot, const LEAVING& leaving, bool photos) {
  bool read = false;
  auto copy = [&] {
    read = scout ? ReadScoutRecords(slot) : ReadAdultRecords(slot);
    return read && (scout ? CopyScoutToFileSet(kTransferSet, slot, leaving, photos)
                          : CopyAdultToFileSet(kTransferSet, slot, leaving, photos));
  };
  if (SaveMoveAsOne(copy, ScoutIndex, AdultIndex, ParentIndex, UnitInfo, ActivityTotals)) return Copied::Done;
  return read ? Copied::Failed : Copied::Unread;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTransferMembersDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CTransferMembersDlg::CTransferMembersDlg(int mode, CWnd* parent) : CDialog(IDD, parent), m_Mode(mode) {}

void CTransferMembersDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_BrowsePicture);
  DDX_Path(pDX, IDC_TARGET, m_Target);
  DDX_Check(pDX, IDC_PHOTOS, m_IncludePhotos);
}

BOOL CTransferMembersDlg::OnInitDialog() {
  m_TargetEdit.SubclassDlgItem(IDC_TARGET, this);
  m_Target = DefaultTargetPath("");
  m_IncludePhotos = Preferences.BackupIncludePhotos;
  CDialog::OnInitDialog();
  FillList(static_cast<CListBox*>(GetDlgItem(IDC_ADULTS)), false);
  FillList(static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS)), true);
  if (m_Mode == 1) SetWindowText("Transfer Adults/Scouts");
  m_BrowsePicture.Show(this);
  return TRUE;
}

BOOL CTransferMembersDlg::PreTranslateMessage(MSG* pMsg) {
  m_BrowsePicture.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CTransferMembersDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_Target, "Select Target Folder", "", true, "")) UpdateData(FALSE);
}

void CTransferMembersDlg::OnHelp() { ViewHelp(m_Mode == 1 ? "08.01h" : "05.11"); }

void CTransferMembersDlg::OnDestroy() {
  m_BrowsePicture.Release();
  CDialog::OnDestroy();
}

void CTransferMembersDlg::Status(const CString& text) { SetDlgItemText(IDC_STATUS, text); }

void CTransferMembersDlg::OnOK() {
  UpdateData(TRUE);
  m_Target = RemoveChars(m_Target, "/\\ ", " ");
  UpdateData(FALSE);
  if (MissingField("Location", m_TargetEdit, false)) return;
  auto* adultList = static_cast<CListBox*>(GetDlgItem(IDC_ADULTS));
  auto* scoutList = static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS));
  const std::vector<int> adults = SelectedSlots(adultList), scouts = SelectedSlots(scoutList);
  if (adults.empty() && scouts.empty()) {
    Message("No members selected for transfer.", "Info");
    return;
  }
  // On a disc the package is made in a folder of this run and written from there.
  CBurnCD disc("Transfer");
  const bool onDisc = disc.SelectBurner(m_Target);
  CRunFolder staging;
  if (onDisc && !staging.Create(TempFolder(), "cd-transfer-")) return;
  const CString folder = onDisc ? staging.Path() : m_Target;
  if (!MakeDirectory(folder)) return;
  CopyText(FileDir[kTransferSet], JoinPath(FileDir[kActiveSet], "Transfer"));
  if (!MakeDirectory(FileDir[kTransferSet])) return;
  {
    CWaitCursor wait;
    const bool packed = MakeTransferSet() && CopyMembers(adults, scouts) && Pack(folder);
    Status("");
    if (!packed) return;
  }
  if (onDisc) {
    disc.AddFile(m_Target, "QV4Transfer.bak", folder);
    if (m_IncludePhotos) disc.AddFile(m_Target, "QV4TransferPhoto.bak", folder);
    if (disc.DoModal() != IDOK) return;
  }
  TakeOutOfList(IDC_ADULTS);
  TakeOutOfList(IDC_SCOUTS);
  ShowCounts();
}

// The transfer set of this opening, made empty on the first transfer.
bool CTransferMembersDlg::MakeTransferSet() {
  if (!CheckVersion(FileDir[kTransferSet], kTransferSet, false, false)) {
    Status("Creating empty transfer files...");
    FileSet = kTransferSet;
    const bool made = CreateEmptyDataSet(FileDir[kTransferSet]);
    FileSet = kActiveSet;
    ReadOpenSet();
    if (!made) {
      EraseFiles(FileDir[kTransferSet], "*", nullptr, true);
      return false;
    }
  }
  m_SetInUse = true;
  return true;
}

// Adults first, then scouts, in list order. A member whose records cannot
// be read ends his list; a failed copy ends the transfer.
bool CTransferMembersDlg::CopyMembers(const std::vector<int>& adults, const std::vector<int>& scouts) {
  const LEAVING leaving = LeavingToday();
  for (const bool scout : {false, true})
    for (int slot : scout ? scouts : adults) {
      Status("Adding:   " + (scout ? ScoutIndex.GetName(slot, false) : AdultIndex.GetName(slot, false)));
      const Copied copied = CopyAsOne(scout, slot, leaving, m_IncludePhotos != 0);
      if (copied == Copied::Failed) return false;
      if (copied == Copied::Unread) break;
    }
  return true;
}

// The package and its pictures go in together or not at all; one without
// pictures takes an earlier package's pictures away, so a receive never
// pairs these members with another package's pictures.
bool CTransferMembersDlg::Pack(const CString& folder) {
  auto* status = static_cast<CStatic*>(GetDlgItem(IDC_STATUS));
  CBackupSetSwitch package;
  if (!package.Begin(folder, TransferPackageFiles, TRANSFER_PACKAGE_FILES)) {
    Message("Unable to copy file.", "Info");
    return false;
  }
  if (!BackupTransferData(folder, status) || (m_IncludePhotos && !BackupTransferPhotos(folder, status))) return false;
  if (package.Commit()) return true;
  Message("Unable to copy file.", "Info");
  return false;
}

void CTransferMembersDlg::TakeOutOfList(UINT id) {
  auto* list = static_cast<CListBox*>(GetDlgItem(id));
  for (int item = list->GetCount() - 1; item >= 0; --item)
    if (list->GetSel(item) > 0) list->DeleteString(static_cast<UINT>(item));
}

// Counted in the transfer set's own indexes, read into objects of their own.
void CTransferMembersDlg::ShowCounts() {
  const auto adults = std::make_unique<CAdultIndex>();
  const auto scouts = std::make_unique<CScoutIndex>();
  FileSet = kTransferSet;
  adults->Read();
  scouts->Read();
  FileSet = kActiveSet;
  CString text;
  text.Format("Total adults in transfer file: %d", adults->Listed());
  SetDlgItemText(IDC_ADULT_COUNT, text);
  text.Format("Total scouts in transfer file: %d", scouts->Listed());
  SetDlgItemText(IDC_SCOUT_COUNT, text);
}

void CTransferMembersDlg::OnCancel() {
  if (m_SetInUse) {
    CWaitCursor wait;
    // Its contents, then the folder, now empty.
    EraseFiles(FileDir[kTransferSet], "*", nullptr, true);
    EraseFiles(FileDir[kActiveSet], "Transfer", nullptr, true);
  }
  CDialog::OnCancel();
}
