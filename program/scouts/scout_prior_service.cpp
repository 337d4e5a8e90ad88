#include "program/scouts/scout_prior_service.h"

#include <cstdlib>
#include <cstring>

#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/scouts/scout_main.h"

namespace {

constexpr int kUnitTypes = 5;
constexpr int kFieldSize = 20;

struct Entry {
  char from[kFieldSize], to[kFieldSize], level[kFieldSize], unit[kFieldSize], council[kFieldSize];
};

Entry Split(const CString& line) {
  Entry e;
  ParseString(5, kFieldSize, line, &e, "\t", true);
  return e;
}

}  // namespace

IMPLEMENT_DYNCREATE(CScoutPriorService, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutPriorService, CPropertyPage)
  ON_BN_CLICKED(CScoutPriorService::IDC_ADD, OnAdd)
  ON_BN_CLICKED(CScoutPriorService::IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(CScoutPriorService::IDC_EDIT, OnEdit)
  // An entry typed but not added yet still counts as a change: the sheet
  // then saves it with the rest.
  ON_EN_CHANGE(CScoutPriorService::IDC_FROM, OnChange)
  ON_EN_CHANGE(CScoutPriorService::IDC_TO, OnChange)
  ON_EN_CHANGE(CScoutPriorService::IDC_UNIT, OnChange)
  ON_EN_CHANGE(CScoutPriorService::IDC_COUNCIL, OnChange)
END_MESSAGE_MAP()

CScoutPriorService::CScoutPriorService() : CScoutPage(IDD) {}

void CScoutPriorService::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Date(pDX, m_FromBox, m_From);
  DDX_Date(pDX, m_ToBox, m_To);
  DDX_Text(pDX, IDC_UNIT, m_Unit);
  DDV_MaxChars(pDX, m_Unit, 4);
  DDX_Text(pDX, IDC_COUNCIL, m_Council);
  DDV_MaxChars(pDX, m_Council, 3);
}

BOOL CScoutPriorService::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  const int tabs[] = {40, 80, 120, 160};
  List().SetTabStops(4, tabs);
  m_FromBox.SubclassEdit(IDC_FROM, this, "", 0);
  m_ToBox.SubclassEdit(IDC_TO, this, "", 0);
  for (int type = 0; type < kUnitTypes; ++type)
    Level().SetItemData(Level().AddString(UnitTypeWord(type)), static_cast<DWORD_PTR>(type));
  Level().SetCurSel(0);
  m_bCreated = true;
  if (Sheet().m_mode == CScoutMain::MODE_EDIT)
    LoadPage();
  else
    ClearPage();
  m_bLoading = false;
  return TRUE;
}

CListBox& CScoutPriorService::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

CComboBox& CScoutPriorService::Level() { return *static_cast<CComboBox*>(GetDlgItem(IDC_LEVEL)); }

void CScoutPriorService::UpdateButtons() {
  const int count = List().GetCount();
  GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
  GetDlgItem(IDC_EDIT)->EnableWindow(count > 0);
  GetDlgItem(IDC_ADD)->EnableWindow(count < SCOUT_PRIOR_SERVICE);
}

void CScoutPriorService::EmptyEntry() {
  m_From.Empty();
  m_To.Empty();
  m_Unit.Empty();
  m_Council.Empty();
  Level().SetCurSel(0);
  UpdateData(FALSE);
}

CString CScoutPriorService::Line(const CString& from, const CString& to, const CString& level, const CString& unit,
                                 const CString& council) {
  CDate8 date;
  CString line;
  line.Format("%s\t%s\t%s\t%s\t%s", date.Display(from, false, 0).GetString(), date.Display(to, false, 0).GetString(),
              level.GetString(), unit.GetString(), council.GetString());
  return line;
}

void CScoutPriorService::ClearPage() {
  if (!Created()) return;
  m_bLoading = true;
  List().ResetContent();
  EmptyEntry();
  UpdateButtons();
  m_bLoading = false;
}

void CScoutPriorService::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

void CScoutPriorService::LoadPage() {
  if (!Created()) return;
  List().ResetContent();
  for (int i = 0; i < SCOUT_PRIOR_SERVICE; ++i) {
    const CString from = FieldText(ScoutData.PriorFrom[i]);
    if (from.IsEmpty()) continue;
    const int item = List().AddString(Line(from, FieldText(ScoutData.PriorTo[i]), FieldText(ScoutData.PriorLevel[i]),
                                           FieldText(ScoutData.PriorUnit[i]), FieldText(ScoutData.PriorCouncil[i])));
    List().SetItemData(item, static_cast<DWORD_PTR>(std::atoi(from)));
  }
  List().SetCurSel(0);
  UpdateButtons();
}

bool CScoutPriorService::AddEntry() {
  if (!m_FromBox.Valid("From Date") || !m_ToBox.Valid("To Date")) return false;
  if (BadDateOrder(m_From, m_To, true)) {
    GetDlgItem(IDC_FROM)->SetFocus();
    return false;
  }
  CString level;
  if (Level().GetCurSel() >= 0) Level().GetLBText(Level().GetCurSel(), level);
  const int key = std::atoi(m_From);
  int before = 0;
  while (before < List().GetCount() && static_cast<int>(List().GetItemData(before)) < key) ++before;
  const int item = List().InsertString(before, Line(m_From, m_To, level, m_Unit, m_Council));
  List().SetItemData(item, static_cast<DWORD_PTR>(key));
  List().SetCurSel(item);
  EmptyEntry();
  m_bChanged = true;
  UpdateButtons();
  GetDlgItem(IDC_FROM)->SetFocus();
  return true;
}

void CScoutPriorService::OnAdd() {
  if (!GetDlgItem(IDC_ADD)->IsWindowEnabled()) return;
  UpdateData(TRUE);
  AddEntry();
}

void CScoutPriorService::OnEdit() {
  if (NoneSelected("Prior Service", List())) return;
  const int item = List().GetCurSel();
  CString line;
  List().GetText(item, line);
  const Entry e = Split(line);
  CDate8 date;
  // The from date is the line's key, exact whatever its century.
  m_From.Format("%d", static_cast<int>(List().GetItemData(item)));
  m_To = date.GetDate(e.to);
  const int level = Level().FindString(-1, e.level);
  Level().SetCurSel(level < 0 ? 0 : level);
  m_Unit = e.unit;
  m_Council = e.council;
  UpdateData(FALSE);
  List().DeleteString(item);
  m_bChanged = true;
  UpdateButtons();
  GetDlgItem(IDC_FROM)->SetFocus();
}

void CScoutPriorService::OnRemove() {
  if (!DeleteLBString("Prior Service", List())) return;
  m_bChanged = true;
  UpdateButtons();
  GetDlgItem(IDC_FROM)->SetFocus();
}

bool CScoutPriorService::StorePage(bool validate) {
  if (!Created()) return true;
  UpdateData(TRUE);
  const bool pending = GetDlgItem(IDC_ADD)->IsWindowEnabled() && !m_From.IsEmpty() && !m_To.IsEmpty();
  if (validate && pending) {
    if (!m_FromBox.Valid(nullptr) || !m_ToBox.Valid(nullptr)) return false;
    // A pending entry that cannot be added stops the save rather than
    // vanishing with it.
    if (!AddEntry()) return false;
  }
  for (auto* block : {static_cast<void*>(ScoutData.PriorFrom), static_cast<void*>(ScoutData.PriorTo)})
    std::memset(block, 0, sizeof ScoutData.PriorFrom);
  std::memset(ScoutData.PriorUnit, 0, sizeof ScoutData.PriorUnit);
  std::memset(ScoutData.PriorLevel, 0, sizeof ScoutData.PriorLevel);
  std::memset(ScoutData.PriorCouncil, 0, sizeof ScoutData.PriorCouncil);
  CDate8 date;
  for (int i = 0; i < List().GetCount() && i < SCOUT_PRIOR_SERVICE; ++i) {
    CString line;
    List().GetText(i, line);
    const Entry e = Split(line);
    CString from;
    from.Format("%d", static_cast<int>(List().GetItemData(i)));
    CopyText(ScoutData.PriorFrom[i], from);
    CopyText(ScoutData.PriorTo[i], date.GetDate(e.to));
    CopyText(ScoutData.PriorLevel[i], e.level);
    CopyText(ScoutData.PriorUnit[i], e.unit);
    CopyText(ScoutData.PriorCouncil[i], e.council);
  }
  return true;
}
