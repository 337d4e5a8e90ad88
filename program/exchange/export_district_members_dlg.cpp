/*
 * Lets the user choose unit type, unit number and date, shows which scouts and adults pass the
 * member filters, and writes the district package. OnInitDialog fills the type combo and calls
 * OnSelchangeUnitLevel, which sets the number and, for an LDS unit, the global filters; FillLists
 * then lists whoever passes them. OnOK hands type, number, date and folder to
 * WriteDistrictTransfer. The filters are shared with the rest of the program, so the constructor
 * copies them and OnDestroy puts them back.
 */
#include "program/exchange/export_district_members_dlg.h"

#include <memory>

#include "library/foundation/file_utils.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/exchange/district_transfer.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/recharter_info.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kUnitLevels = 5;
// Type codes an LDS unit can choose besides 0; they travel as item data of the combo.
constexpr int kTeam = 1, kCrew = 3;

// An adult without a first current position is no leader for the district.
bool HoldsPosition(CRecordReader& adults, ADULT_DATA& adult, int slot) {
  // The read stops at the end of the first title, so later members of adult are not filled by it.
  constexpr unsigned kBytes = offsetof(ADULT_DATA, PositionTitle) + sizeof adult.PositionTitle[0];
  return adults.Read(&adult, kBytes, slot) && adult.PositionTitle[0][0] != '\0';
}

}  // namespace

BEGIN_MESSAGE_MAP(CExportDistrictMembersDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_UNIT_LEVEL, OnSelchangeUnitLevel)
  ON_BN_CLICKED(IDC_DATE_BUTTON, OnDate)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CExportDistrictMembersDlg::CExportDistrictMembersDlg(CWnd* parent)
    : CDialog(IDD, parent), m_KeptScoutFilter(ScoutFilter), m_KeptAdultFilter(AdultFilter) {}

void CExportDistrictMembersDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_UNIT_NUMBER, m_UnitNumber);
  DDX_Date(pDX, m_DateCtrl, m_ExportDate);
}

BOOL CExportDistrictMembersDlg::OnInitDialog() {
  // The base call below runs DoDataExchange, so the date control must be subclassed and the date
  // set before it.
  m_DateCtrl.SubclassEdit(IDC_DATE, this, "", 0);
  m_ExportDate = GetTodaysDate(false);
  CDialog::OnInitDialog();
  auto* level = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT_LEVEL));
  if (UnitInfo.LDSUnit) {
    // Item data carries the type because the list position differs: the third entry is at 2 but
    // stands for 3.
    for (int type : {0, kTeam, kCrew})
      level->SetItemData(level->AddString(UnitTypeWord(type)), static_cast<DWORD_PTR>(type));
    level->SetCurSel(0);
  } else {
    const int own = UnitInfo.UnitLevel >= 0 && UnitInfo.UnitLevel < kUnitLevels ? UnitInfo.UnitLevel : 0;
    LoadComboBox(*level, kUnitLevels, AdvancementDefinitions().UnitWord, sizeof AdvancementDefinitions().UnitWord[0],
                 own, false);
  }
  // SetCurSel sends no CBN_SELCHANGE, so number, filters and lists are filled by a direct call.
  OnSelchangeUnitLevel();
  return TRUE;
}

int CExportDistrictMembersDlg::UnitLevel() {
  auto* level = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT_LEVEL));
  const int selected = level->GetCurSel();
  return selected < 0 ? 0 : static_cast<int>(level->GetItemData(selected));
}

void CExportDistrictMembersDlg::OnSelchangeUnitLevel() {
  // Fetches a typed date first, since UpdateData(FALSE) below writes the members back to the
  // controls. A typed unit number is replaced.
  UpdateData(TRUE);
  const int level = UnitLevel();
  m_UnitNumber = FieldText(RecharterInfo.UnitNumber);
  if (UnitInfo.LDSUnit) {
    ScoutFilter.Select(ScoutsInLDSGroups() ? level + SELECT_TROOP : SELECT_ALL);
    AdultFilter.Select(AdultsInLDSGroups() ? level + SELECT_TROOP : SELECT_ALL);
    if (level == kTeam) m_UnitNumber = FieldText(RecharterInfo.TeamNumber);
    if (level == kCrew) m_UnitNumber = FieldText(RecharterInfo.CrewNumber);
  }
  // A team or crew without a number of its own falls back to the unit's number here.
  if (m_UnitNumber.IsEmpty()) m_UnitNumber = FieldText(UnitInfo.UnitNumber);
  UpdateData(FALSE);
  FillLists();
}

void CExportDistrictMembersDlg::FillLists() {
  CString frame;
  auto* scouts = static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS));
  scouts->ResetContent();
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    // AddString returns the place where the entry landed, and the slot is stored at that place.
    if (ScoutFilter.Passes(slot, false))
      scouts->SetItemData(scouts->AddString(ScoutIndex.GetName(slot, false)), static_cast<DWORD_PTR>(slot));
  }
  frame.Format("Scouts to export: %d", scouts->GetCount());
  GetDlgItem(IDC_SCOUT_FRAME)->SetWindowText(frame);

  auto* adults = static_cast<CListBox*>(GetDlgItem(IDC_ADULTS));
  adults->ResetContent();
  CRecordReader reader(CAdultData::Catalogue, 0);
  auto adult = std::make_unique<ADULT_DATA>();
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (AdultFilter.Passes(slot, false) && HoldsPosition(reader, *adult, slot))
      adults->SetItemData(adults->AddString(AdultIndex.GetName(slot, false)), static_cast<DWORD_PTR>(slot));
  }
  frame.Format("Adults to export: %d", adults->GetCount());
  GetDlgItem(IDC_ADULT_FRAME)->SetWindowText(frame);
}

void CExportDistrictMembersDlg::OnDate() {
  GetDlgItem(IDC_DATE_LABEL)->ShowWindow(SW_SHOW);
  GetDlgItem(IDC_DATE)->ShowWindow(SW_SHOW);
}

void CExportDistrictMembersDlg::OnHelp() { ViewHelp("03.07"); }

void CExportDistrictMembersDlg::OnDestroy() {
  // Runs however the dialog closes, and only after OnOK has written the package, so the chosen
  // filters hold during the write.
  ScoutFilter = m_KeptScoutFilter;
  AdultFilter = m_KeptAdultFilter;
  CDialog::OnDestroy();
}

void CExportDistrictMembersDlg::OnOK() {
  // Each early return here leaves the dialog open with its entries.
  if (!UpdateData(TRUE)) return;
  m_UnitNumber.Trim();
  if (MissingField("Unit Number", *static_cast<CEdit*>(GetDlgItem(IDC_UNIT_NUMBER)), false)) return;
  CString folder = DefaultTargetPath("");
  if (!GetPath(folder, "Select Export Location", "Select location to create district export.", false, "")) return;
  bool written;
  {
    CWaitCursor wait;
    written = WriteDistrictTransfer(UnitLevel(), m_UnitNumber, m_ExportDate, folder, "");
  }
  if (written) Success("Files successfully created", "Export District Files", 75);
  EndDialog(IDOK);
}

void ExportDistrictMembers() {
  CExportDistrictMembersDlg dialog(nullptr);
  dialog.DoModal();
}
