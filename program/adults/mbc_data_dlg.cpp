#include "program/adults/mbc_data_dlg.h"

#include <algorithm>
#include <utility>

#include "library/foundation/globals.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/adults/adult_services.h"
#include "program/adults/contact_fields.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/frame/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/scouts/family_copy.h"
#include "program/scouts/link_group.h"
#include "program/scouts/member_links.h"

namespace {

constexpr int kHomePhoneType = 7;

CString Trimmed(const CString& text) { return RemoveChars(text, " ", " "); }

}  // namespace

BEGIN_MESSAGE_MAP(CMBCDataDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_MBC_RECORD, OnSelectCounselor)
  ON_BN_CLICKED(IDC_MBC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_MBC_PREV, OnPrev)
  ON_BN_CLICKED(IDC_MBC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_MBC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_MBC_BADGE_LIST, OnAdd)
  ON_BN_CLICKED(IDC_MBC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_MBC_EMAIL1_BUTTON, OnEmail1)
  ON_BN_CLICKED(IDC_MBC_EMAIL2_BUTTON, OnEmail2)
  ON_BN_CLICKED(IDC_MBC_HELP, OnHelp)
  ON_BN_CLICKED(IDC_MBC_LINK_ADULT, OnLinkAdult)
  ON_BN_CLICKED(IDC_MBC_LINK_POC, OnLinkPOC)
  ON_BN_CLICKED(IDC_MBC_LINK_PARENT, OnLinkParent)
  ON_BN_CLICKED(IDC_MBC_OPEN_ADULT, OnOpenAdult)
  ON_BN_CLICKED(IDC_MBC_OPEN_POC, OnOpenPOC)
  ON_BN_CLICKED(IDC_MBC_OPEN_PARENT, OnOpenParent)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_MBC_LAST, IDC_MBC_YOUTH_PROTECTION, OnFieldChanged)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_MBC_COUNTRY, IDC_MBC_PHONE_TYPE[3], OnFieldChanged)
  // Either sex button is an edit: choosing "Female" alone is a change to save.
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MBC_MALE, IDC_MBC_ACTIVE, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MBC_EMAIL1_REPORTS, IDC_MBC_EMAIL1_REPORTS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MBC_EMAIL2_REPORTS, IDC_MBC_EMAIL2_REPORTS, OnFieldChanged)
END_MESSAGE_MAP()

CMBCDataDlg::CMBCDataDlg(int mode, int selection, bool fromAdult, bool fromScout, bool fromPOC, CWnd* parent)
    : CDialog(IDD, parent),
      m_nMode(mode),
      m_nSelection(selection),
      m_bFromAdult(fromAdult),
      m_bFromScout(fromScout),
      m_bFromPOC(fromPOC) {}

CComboBox& CMBCDataDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

CListBox& CMBCDataDlg::List(UINT id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

int CMBCDataDlg::CurrentRecord() const { return MBCIndex.CurRec(); }

void CMBCDataDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  const struct {
    UINT id;
    CString* value;
    int limit;
  } texts[] = {
      {IDC_MBC_LAST, &m_Last, 19},         {IDC_MBC_FIRST, &m_First, 15},       {IDC_MBC_BSAID, &m_BSAID, 10},
      {IDC_MBC_ADDRESS1, &m_Address1, 29}, {IDC_MBC_ADDRESS2, &m_Address2, 29}, {IDC_MBC_CITY, &m_City, 19},
      {IDC_MBC_STATE, &m_State, 2},        {IDC_MBC_EMAIL1, &m_Email1, 58},     {IDC_MBC_EMAIL2, &m_Email2, 58},
      {IDC_MBC_REMARKS, &m_Remarks, 79},
  };
  for (const auto& field : texts) {
    DDX_Text(pDX, static_cast<int>(field.id), *field.value);
    DDV_MaxChars(pDX, *field.value, field.limit);
  }
  for (int row = 0; row < 4; ++row) {
    DDX_Text(pDX, static_cast<int>(IDC_MBC_AREA[row]), m_Area[row]);
    DDV_MaxChars(pDX, m_Area[row], 4);
    DDX_EditBox(pDX, m_PhoneBox[row], m_Phone[row]);
    DDX_Text(pDX, static_cast<int>(IDC_MBC_EXTENSION[row]), m_Extension[row]);
    DDV_MaxChars(pDX, m_Extension[row], 5);
  }
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_Date(pDX, m_CertifiedCtrl, m_Certified);
  DDX_Date(pDX, m_RecertifiedCtrl, m_Recertified);
  DDX_Date(pDX, m_OrientationCtrl, m_Orientation);
  DDX_Date(pDX, m_YouthProtectionCtrl, m_YouthProtection);
  DDX_Radio(pDX, static_cast<int>(IDC_MBC_MALE), m_Sex);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_ACTIVE), m_Active);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_EMAIL1_REPORTS), m_EmailReports1);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_EMAIL2_REPORTS), m_EmailReports2);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_LINK_ADULT), m_LinkAdult);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_LINK_PARENT), m_LinkParent);
  DDX_Check(pDX, static_cast<int>(IDC_MBC_LINK_POC), m_LinkPOC);
  if (!pDX->m_bSaveAndValidate) SetDlgItemText(IDC_MBC_AREA_HEADING, USTroop ? "A/Code" : "Country");
}

BOOL CMBCDataDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int row = 0; row < 4; ++row)
    m_PhoneBox[row].SubclassEdit(IDC_MBC_PHONE[row], this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_ZipBox.SubclassEdit(IDC_MBC_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  m_CertifiedCtrl.SubclassEdit(IDC_MBC_CERTIFIED, this, "", 0);
  m_RecertifiedCtrl.SubclassEdit(IDC_MBC_RECERTIFIED, this, "", 0);
  m_OrientationCtrl.SubclassEdit(IDC_MBC_ORIENTATION, this, "", 0);
  m_YouthProtectionCtrl.SubclassEdit(IDC_MBC_YOUTH_PROTECTION, this, "", 0);
  FillCounselorBadgeList();
  for (int row = 1; row < 4; ++row) LoadPhoneTypes(Combo(IDC_MBC_PHONE_TYPE[row]), 0);
  LoadCountryCodes(Combo(IDC_MBC_COUNTRY), FieldText(UnitInfo.Country));

  const bool alone = m_nMode == MBC_EDIT && !OpenedFromRecord();
  for (UINT id : {IDC_MBC_NEXT, IDC_MBC_PREV, IDC_MBC_DELETE}) GetDlgItem(id)->EnableWindow(alone);
  GetDlgItem(IDC_MBC_RECORD)->ShowWindow(alone ? SW_SHOW : SW_HIDE);
  if (m_nMode == MBC_EDIT) {
    ReadCurrentCounselor();
    LoadCounselor();
  } else {
    SetWindowText("Add New MBC");
    ClearCounselor();
  }
  if (!ConfirmDataChange(ACCESS_COUNSELORS, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  m_ToolTip.Create(this);
  const char* const tip = "Use this address when sending individual member reports from within Quorvane";
  for (UINT id : {IDC_MBC_EMAIL1_REPORTS, IDC_MBC_EMAIL2_REPORTS}) m_ToolTip.AddTool(GetDlgItem(id), tip);
  m_ToolTip.Activate(TRUE);
  return TRUE;
}

BOOL CMBCDataDlg::PreTranslateMessage(MSG* pMsg) {
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// The counselor at the index's current position, with the later training
// dates of a linked adult.
void CMBCDataDlg::ReadCurrentCounselor() { MBCData.Read(CurrentRecord()); }

void CMBCDataDlg::FillCounselorCombo() {
  CComboBox& combo = Combo(IDC_MBC_RECORD);
  combo.ResetContent();
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    if (!MBCFilter.Passes(MBCIndex.Order[p], false)) continue;
    const int item = combo.AddString(MBCIndex.GetName(MBCIndex.Order[p]));
    combo.SetItemData(item, static_cast<DWORD_PTR>(p));
  }
  SelectItemData(combo, static_cast<UINT>(MBCIndex.Current), false);
}

void CMBCDataDlg::FillCounselorBadgeList() {
  CListBox& list = List(IDC_MBC_BADGE_LIST);
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    const CString name = FieldText(AdvancementDefinitions.BadgeName[badge]);
    if (name.IsEmpty()) continue;
    list.SetItemData(list.AddString(name), static_cast<DWORD_PTR>(badge));
  }
}

void CMBCDataDlg::LoadCounselor() {
  FillCounselorCombo();
  const MBC_DATA& m = MBCData;
  m_Last = FieldText(m.Name.Last);
  m_First = FieldText(m.Name.First);
  m_BSAID = FieldText(m.BSAID);
  m_Sex = m.Sex;
  m_Active = m.Active != 0;
  m_Address1 = FieldText(m.Address.Line1);
  m_Address2 = FieldText(m.Address.Line2);
  m_City = FieldText(m.Address.City);
  m_State = FieldText(m.Address.State);
  m_Zip = FieldText(m.Address.Zip);
  Combo(IDC_MBC_COUNTRY).SelectString(-1, FieldText(m.Address.Country));
  for (int row = 0; row < 4; ++row) {
    const PHONE_NUMBER& phone = m.Phone[row];
    m_Area[row] = phone.AreaCode[0] ? FieldText(phone.AreaCode) : FieldText(UnitInfo.AreaCode);
    m_Phone[row] = FieldText(phone.Number);
    m_Extension[row] = FieldText(phone.Extension);
    if (row > 0)
      Combo(IDC_MBC_PHONE_TYPE[row]).SetCurSel(phone.Type > 0 ? phone.Type : UnitInfo.AdultPhoneType[row - 1]);
  }
  m_Email1 = FieldText(m.Email1);
  m_Email2 = FieldText(m.Email2);
  m_EmailReports1 = m.EmailReports1 != 0;
  m_EmailReports2 = m.EmailReports2 != 0;
  m_Remarks = GetMBCRemarks(GetDlgItem(IDC_MBC_REMARKS), false);
  m_Certified = FieldText(m.CertificationDate);
  m_Recertified = FieldText(m.RecertificationDate);
  m_Orientation = FieldText(m.OrientationDate);
  m_YouthProtection = FieldText(m.YouthProtectionDate);
  CListBox& badges = List(IDC_MBC_BADGES);
  badges.ResetContent();
  for (int badge : m.BadgeTaught) {
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    badges.SetItemData(badges.AddString(FieldText(AdvancementDefinitions.BadgeName[badge])),
                       static_cast<DWORD_PTR>(badge));
  }
  m_LinkAdult = m.AdultLink >= 0;
  m_LinkParent = m.RelativeLink >= 0;
  m_LinkPOC = m.POCLink >= 0;
  SetWindowText(FormatMbcSelectionTitle("MBC", CurrentRecord(), m_nSelection));
  m_bChanged = m_bSwitching = false;
  ShowValues();
}

void CMBCDataDlg::ClearCounselor() {
  MBCData.Reset();
  m_bChanged = false;
  GetDlgItem(IDC_MBC_LAST)->SetFocus();
  // The unit's defaults where it has them; otherwise the form keeps its own.
  for (auto [value, field] : {std::pair{&m_City, FieldText(UnitInfo.City)}, std::pair{&m_State, FieldText(UnitInfo.State)},
                              std::pair{&m_Zip, FieldText(UnitInfo.Zip)}})
    if (!field.IsEmpty()) *value = field;
  Combo(IDC_MBC_COUNTRY).SelectString(-1, FieldText(UnitInfo.Country));
  for (CString* text : {&m_Last, &m_First, &m_Address1, &m_Address2, &m_Email1, &m_Email2, &m_Remarks, &m_BSAID,
                        &m_Certified, &m_Recertified, &m_Orientation, &m_YouthProtection})
    text->Empty();
  for (int row = 0; row < 4; ++row) {
    m_Area[row] = FieldText(UnitInfo.AreaCode);
    m_Phone[row].Empty();
    m_Extension[row].Empty();
    if (row > 0) Combo(IDC_MBC_PHONE_TYPE[row]).SetCurSel(UnitInfo.AdultPhoneType[row - 1]);
  }
  m_EmailReports1 = m_EmailReports2 = 1;
  m_Active = 1;
  m_Sex = 0;
  List(IDC_MBC_BADGES).ResetContent();
  m_LinkAdult = m_LinkParent = m_LinkPOC = 0;
  ShowValues();
}

void CMBCDataDlg::ShowValues() {
  m_bFilling = true;
  UpdateData(FALSE);
  ShowLinks();
  UpdateButtons();
  m_bFilling = false;
}

void CMBCDataDlg::ShowLinks() {
  const bool editable = UserMayEdit(true, ACCESS_COUNSELORS);
  const LINK_ROW rows[] = {
      {MBCData.AdultLink >= 0, m_bFromAdult, IDC_MBC_LINK_ADULT, IDC_MBC_OPEN_ADULT, IDC_MBC_ADULT_LABEL},
      {MBCData.RelativeLink >= 0, m_bFromScout, IDC_MBC_LINK_PARENT, IDC_MBC_OPEN_PARENT, IDC_MBC_PARENT_LABEL},
      {MBCData.POCLink >= 0, m_bFromPOC, IDC_MBC_LINK_POC, IDC_MBC_OPEN_POC, IDC_MBC_POC_LABEL},
  };
  ShowLinkGroup(*this, rows, !OpenedFromRecord() && editable, editable, IDC_MBC_LINK_GROUP);
}

void CMBCDataDlg::UpdateButtons() {
  const int count = List(IDC_MBC_BADGES).GetCount();
  GetDlgItem(IDC_MBC_ADD)->EnableWindow(count < MBC_BADGES);
  GetDlgItem(IDC_MBC_REMOVE)->EnableWindow(count > 0);
}

void CMBCDataDlg::OnFieldChanged(UINT) {
  if (!m_bFilling) m_bChanged = true;
}

void CMBCDataDlg::OnAdd() {
  if (!GetDlgItem(IDC_MBC_ADD)->IsWindowEnabled()) return;
  CListBox& source = List(IDC_MBC_BADGE_LIST);
  const int item = source.GetCurSel();
  if (item < 0) {
    Message("No badge selected.", "Info");
    return;
  }
  const int badge = static_cast<int>(source.GetItemData(item));
  CListBox& badges = List(IDC_MBC_BADGES);
  for (int i = 0; i < badges.GetCount(); ++i)
    if (static_cast<int>(badges.GetItemData(i)) == badge) return;
  if (IsOutdatedBadge(badge, true)) return;
  const int added = badges.AddString(FieldText(AdvancementDefinitions.BadgeName[badge]));
  badges.SetItemData(added, static_cast<DWORD_PTR>(badge));
  badges.SetCurSel(added);
  m_bChanged = true;
  UpdateButtons();
}

void CMBCDataDlg::OnRemove() {
  if (!DeleteLBString("Badge", List(IDC_MBC_BADGES))) return;
  m_bChanged = true;
  UpdateButtons();
}

bool CMBCDataDlg::ValidateCounselor() {
  if (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_MBC_LAST)), false) ||
      MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_MBC_FIRST)), false))
    return false;
  if (!m_ZipBox.Valid(nullptr, false)) return false;
  if (!ValidatePhones()) return false;
  const struct {
    CString* text;
    UINT id;
  } emails[] = {{&m_Email1, IDC_MBC_EMAIL1}, {&m_Email2, IDC_MBC_EMAIL2}};
  for (const auto& email : emails) {
    if (BadEmail(*email.text, 1)) {
      GetDlgItem(email.id)->SetFocus();
      return false;
    }
  }
  return true;
}

bool CMBCDataDlg::ValidatePhones() { return PhonesValid(*this, IDC_MBC_PHONE_TYPE, m_Area, m_Phone, m_Extension); }

void CMBCDataDlg::StoreCounselor() {
  MBC_DATA& m = MBCData;
  CopyText(m.Name.First, Trimmed(m_First));
  CopyText(m.Name.Last, Trimmed(m_Last));
  if (m.Name.Nickname[0] == '\0') CopyText(m.Name.Nickname, FieldText(m.Name.First));
  CopyText(m.Address.Line1, m_Address1);
  CopyText(m.Address.Line2, m_Address2);
  CopyText(m.Address.City, m_City);
  CopyText(m.Address.State, m_State);
  CopyText(m.Address.Zip, m_Zip);
  CString country;
  CComboBox& countries = Combo(IDC_MBC_COUNTRY);
  if (countries.GetCurSel() >= 0) countries.GetLBText(countries.GetCurSel(), country);
  CopyText(m.Address.Country, country);

  StoreEmailPair(m_Email1, m_Email2, m_EmailReports1, m_EmailReports2, m.Email1, m.Email2, m.EmailReports1,
                 m.EmailReports2);

  m.Phone[0].Type = kHomePhoneType;
  for (int row = 1; row < 4; ++row)
    m.Phone[row].Type = static_cast<int16_t>(std::max(0, Combo(IDC_MBC_PHONE_TYPE[row]).GetCurSel()));
  for (int row = 0; row < 4; ++row) {
    CopyText(m.Phone[row].AreaCode, m_Area[row]);
    CopyText(m.Phone[row].Number, m_Phone[row]);
    CopyText(m.Phone[row].Extension, m_Extension[row]);
  }
  SetMBCRemarks(RemoveChars(m_Remarks, " \t\r\n", " "));
  m.Active = m_Active != 0;
  CopyText(m.BSAID, m_BSAID);
  CopyText(m.CertificationDate, m_Certified);
  CopyText(m.RecertificationDate, m_Recertified);
  CopyText(m.OrientationDate, m_Orientation);
  CopyText(m.YouthProtectionDate, m_YouthProtection);
  m.Sex = m_Sex;
  std::fill(std::begin(m.BadgeTaught), std::end(m.BadgeTaught), 0);
  CListBox& badges = List(IDC_MBC_BADGES);
  for (int i = 0; i < badges.GetCount() && i < MBC_BADGES; ++i)
    m.BadgeTaught[i] = static_cast<int32_t>(badges.GetItemData(i));
}

bool CMBCDataDlg::SaveCounselor() {
  const bool adding = m_nMode == MBC_ADD;
  if (!adding) MBCIndex.Remove(MBCIndex.Current, false);
  const int position = MBCIndex.Add(FieldText(MBCData.Name.Last), FieldText(MBCData.Name.First), adding, -1);
  if (position == 0) return false;
  MBCIndex.Current = position;
  const int record = CurrentRecord();
  MBCIndex.Active[record] = MBCData.Active;
  BreakMBCLinks(!m_LinkAdult, !m_LinkPOC, !m_LinkParent);
  if (!MBCData.Write(record) || !MBCIndex.Write()) return false;
  if (m_LinkAdult) CopyMBCToAdult(record, false);
  if (m_LinkParent) CopyMBCToParent(record, false);
  if (m_LinkPOC) CopyMBCToPOC(record, false);
  CrossLinkMBCRecords();
  MBCIndex.Current = MBCIndex.GetIndex(record);
  return true;
}

void CMBCDataDlg::OnOK() { SaveFromForm(); }

bool CMBCDataDlg::SaveFromForm() {
  if (!GetDlgItem(IDOK)->IsWindowEnabled()) return false;
  UpdateData(TRUE);
  if (m_nMode == MBC_ADD && !m_bChanged) {
    EndDialog(IDOK);
    return true;
  }
  if (!ValidateCounselor()) return false;
  StoreCounselor();
  if (!SaveCounselor()) return false;
  if (m_bSwitching) return true;
  if (m_nMode == MBC_ADD && !RecordLimitReached(RECORD_MBCS, true)) {
    ClearCounselor();
    return true;
  }
  EndDialog(IDOK);
  return true;
}

void CMBCDataDlg::OnCancel() { LeaveCounselor(); }

bool CMBCDataDlg::LeaveCounselor() {
  if (m_bChanged && ConfirmDataChange(ACCESS_COUNSELORS, true) && !SaveFromForm()) return false;
  // What was not saved must not reach the linked records: they get the
  // counselor as stored.
  const int record = m_nMode == MBC_EDIT ? CurrentRecord() : -1;
  if (record >= 0 && MBCData.Read(record))
    PassOnToLinkedRecords();
  else
    MBCData.Reset();
  if (!m_bSwitching) EndDialog(IDCANCEL);
  return true;
}

void CMBCDataDlg::PassOnToLinkedRecords() {
  const int record = CurrentRecord();
  if (MBCData.AdultLink >= 0) CopyMBCToAdult(record, false);
  if (MBCData.RelativeLink >= 0) CopyMBCToParent(record, false);
  if (MBCData.POCLink >= 0) CopyMBCToPOC(record, false);
  CrossLinkMBCRecords();
}

void CMBCDataDlg::OnSelectCounselor() {
  CComboBox& combo = Combo(IDC_MBC_RECORD);
  const int item = combo.GetCurSel();
  if (item < 0) return;
  const int position = static_cast<int>(combo.GetItemData(item));
  if (position == MBCIndex.Current) return;
  m_bSwitching = true;
  const bool left = LeaveCounselor();
  m_bSwitching = false;
  if (!left) {
    SelectItemData(combo, static_cast<UINT>(MBCIndex.Current), false);
    return;
  }
  MBCIndex.Current = position;
  ReadCurrentCounselor();
  LoadCounselor();
}

void CMBCDataDlg::OnNext() { StepCounselor(true); }

void CMBCDataDlg::OnPrev() { StepCounselor(false); }

void CMBCDataDlg::StepCounselor(bool forward) {
  m_bSwitching = true;
  const bool left = LeaveCounselor();
  m_bSwitching = false;
  if (!left) return;
  int position = MBCIndex.Current;
  if (!StepToMember("MBC", position, MBCIndex.Listed(), forward,
                    [](int p) { return MBCFilter.Passes(MBCIndex.Order[p], false); })) {
    Message("There are no more counselors of the selected type.", "Info");
    EndDialog(IDOK);
    return;
  }
  MBCIndex.Current = position;
  ReadCurrentCounselor();
  LoadCounselor();
}

void CMBCDataDlg::OnDelete() {
  if (DeleteMBC()) EndDialog(IDOK);
}

void CMBCDataDlg::OnEmail1() {
  CString address;
  GetDlgItemText(IDC_MBC_EMAIL1, address);
  OpenMailMessage(address);
}

void CMBCDataDlg::OnEmail2() {
  CString address;
  GetDlgItemText(IDC_MBC_EMAIL2, address);
  OpenMailMessage(address);
}

void CMBCDataDlg::OnHelp() { ViewHelp("08.02"); }
