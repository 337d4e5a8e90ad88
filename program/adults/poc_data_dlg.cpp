#include "program/adults/poc_data_dlg.h"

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
#include "program/adults/poc_categories_dlg.h"
#include "program/frame/command_guards.h"
#include "program/frame/define_list_dlg.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/scouts/family_copy.h"
#include "program/scouts/link_group.h"
#include "program/scouts/member_links.h"

namespace {

constexpr int kHomePhoneType = 7;
constexpr int kListByName = 0, kListByOrganization = 1;

CString Trimmed(const CString& text) { return RemoveChars(text, " ", " "); }

}  // namespace

BEGIN_MESSAGE_MAP(CPOCDataDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_POC_RECORD, OnSelectContact)
  ON_BN_CLICKED(IDC_POC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_POC_PREV, OnPrev)
  ON_BN_CLICKED(IDC_POC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_POC_ADD_SKILL, OnAddSkill)
  ON_LBN_DBLCLK(IDC_POC_SKILL_LIST, OnAddSkill)
  ON_BN_CLICKED(IDC_POC_REMOVE_SKILL, OnRemoveSkill)
  ON_BN_CLICKED(IDC_POC_DEFINE_SKILLS, OnDefineSkills)
  ON_BN_CLICKED(IDC_POC_DEFINE_CATEGORIES, OnDefineCategories)
  ON_BN_CLICKED(IDC_POC_EMAIL1_BUTTON, OnEmail1)
  ON_BN_CLICKED(IDC_POC_EMAIL2_BUTTON, OnEmail2)
  ON_BN_CLICKED(IDC_POC_HELP, OnHelp)
  ON_BN_CLICKED(IDC_POC_LINK_ADULT, OnLinkAdult)
  ON_BN_CLICKED(IDC_POC_LINK_MBC, OnLinkMBC)
  ON_BN_CLICKED(IDC_POC_LINK_PARENT, OnLinkParent)
  ON_BN_CLICKED(IDC_POC_OPEN_ADULT, OnOpenAdult)
  ON_BN_CLICKED(IDC_POC_OPEN_MBC, OnOpenMBC)
  ON_BN_CLICKED(IDC_POC_OPEN_PARENT, OnOpenParent)
  ON_EN_KILLFOCUS(IDC_POC_LAST, OnNameKillFocus)
  ON_EN_KILLFOCUS(IDC_POC_FIRST, OnNameKillFocus)
  ON_EN_KILLFOCUS(IDC_POC_ORGANIZATION, OnNameKillFocus)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_POC_TITLE, IDC_POC_REMARKS, OnFieldChanged)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_POC_COUNTRY, IDC_POC_PHONE_TYPE[3], OnFieldChanged)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_POC_CATEGORY, IDC_POC_LIST_AS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_POC_EMAIL1_REPORTS, IDC_POC_EMAIL1_REPORTS, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_POC_EMAIL2_REPORTS, IDC_POC_EMAIL2_REPORTS, OnFieldChanged)
END_MESSAGE_MAP()

CPOCDataDlg::CPOCDataDlg(int mode, int selection, bool fromAdult, bool fromScout, bool fromMBC, CWnd* parent)
    : CDialog(IDD, parent),
      m_nMode(mode),
      m_nSelection(selection),
      m_bFromAdult(fromAdult),
      m_bFromScout(fromScout),
      m_bFromMBC(fromMBC) {}

CComboBox& CPOCDataDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

CListBox& CPOCDataDlg::List(UINT id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

void CPOCDataDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  const struct {
    UINT id;
    CString* value;
    int limit;
  } texts[] = {
      {IDC_POC_TITLE, &m_Title, 4},          {IDC_POC_FIRST, &m_First, 15},
      {IDC_POC_INITIAL, &m_Initial, 1},      {IDC_POC_LAST, &m_Last, 19},
      {IDC_POC_SPOUSE, &m_Spouse, 15},       {IDC_POC_ADDRESS1, &m_Address1, 29},
      {IDC_POC_ADDRESS2, &m_Address2, 29},   {IDC_POC_CITY, &m_City, 19},
      {IDC_POC_STATE, &m_State, 2},          {IDC_POC_EMAIL1, &m_Email1, 58},
      {IDC_POC_EMAIL2, &m_Email2, 58},       {IDC_POC_POSITION, &m_Position, 29},
      {IDC_POC_OCCUPATION, &m_Occupation, 29}, {IDC_POC_ORGANIZATION, &m_Organization, 29},
      {IDC_POC_WEBSITE, &m_Website, 69},     {IDC_POC_REMARKS, &m_Remarks, 399},
  };
  for (const auto& field : texts) {
    DDX_Text(pDX, static_cast<int>(field.id), *field.value);
    DDV_MaxChars(pDX, *field.value, field.limit);
  }
  for (int row = 0; row < 4; ++row) {
    DDX_Text(pDX, static_cast<int>(IDC_POC_AREA[row]), m_Area[row]);
    DDV_MaxChars(pDX, m_Area[row], 4);
    DDX_EditBox(pDX, m_PhoneBox[row], m_Phone[row]);
    DDX_Text(pDX, static_cast<int>(IDC_POC_EXTENSION[row]), m_Extension[row]);
    DDV_MaxChars(pDX, m_Extension[row], 5);
  }
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_Check(pDX, static_cast<int>(IDC_POC_EMAIL1_REPORTS), m_EmailReports1);
  DDX_Check(pDX, static_cast<int>(IDC_POC_EMAIL2_REPORTS), m_EmailReports2);
  DDX_Check(pDX, static_cast<int>(IDC_POC_LINK_ADULT), m_LinkAdult);
  DDX_Check(pDX, static_cast<int>(IDC_POC_LINK_PARENT), m_LinkParent);
  DDX_Check(pDX, static_cast<int>(IDC_POC_LINK_MBC), m_LinkMBC);
  if (!pDX->m_bSaveAndValidate) SetDlgItemText(IDC_POC_AREA_HEADING, USTroop ? "A/Code" : "Country");
}

BOOL CPOCDataDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int row = 0; row < 4; ++row)
    m_PhoneBox[row].SubclassEdit(IDC_POC_PHONE[row], this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_ZipBox.SubclassEdit(IDC_POC_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  for (int row = 1; row < 4; ++row) LoadPhoneTypes(Combo(IDC_POC_PHONE_TYPE[row]), 0);
  LoadCountryCodes(Combo(IDC_POC_COUNTRY), FieldText(UnitInfo.Country));
  FillCategories();
  FillSkillList();

  const bool alone = m_nMode == POC_EDIT && !OpenedFromRecord();
  for (UINT id : {IDC_POC_NEXT, IDC_POC_PREV, IDC_POC_DELETE}) GetDlgItem(id)->EnableWindow(alone);
  GetDlgItem(IDC_POC_RECORD)->ShowWindow(alone ? SW_SHOW : SW_HIDE);
  if (m_nMode == POC_EDIT) {
    POCData.Read(POCIndex.CurRec());
    LoadContact();
  } else {
    SetWindowText("Add New POC");
    ClearContact();
  }
  if (!ConfirmDataChange(ACCESS_CONTACTS, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  m_ToolTip.Create(this);
  m_ToolTip.SetMaxTipWidth(275);
  const char* const listTip =
      "Your selection here controls how this POC is displayed on reports and displays; i.e., by name or by "
      "organization.";
  for (UINT id : {IDC_POC_LIST_AS, IDC_POC_LIST_AS_LABEL}) m_ToolTip.AddTool(GetDlgItem(id), listTip);
  const char* const reportTip = "Use this address when sending individual member reports from within Quorvane";
  for (UINT id : {IDC_POC_EMAIL1_REPORTS, IDC_POC_EMAIL2_REPORTS}) m_ToolTip.AddTool(GetDlgItem(id), reportTip);
  m_ToolTip.Activate(TRUE);
  return TRUE;
}

BOOL CPOCDataDlg::PreTranslateMessage(MSG* pMsg) {
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CPOCDataDlg::FillContactCombo() {
  CComboBox& combo = Combo(IDC_POC_RECORD);
  combo.ResetContent();
  for (int p = 1; p <= POCIndex.Listed(); ++p) {
    if (!POCFilter.Passes(POCIndex.Order[p], false)) continue;
    const int item = combo.AddString(POCIndex.GetName(POCIndex.Order[p], false));
    combo.SetItemData(item, static_cast<DWORD_PTR>(p));
  }
  SelectItemData(combo, static_cast<UINT>(POCIndex.Current), false);
}

// The category is its position in the list: an empty line keeps its place.
void CPOCDataDlg::FillCategories() {
  CComboBox& combo = Combo(IDC_POC_CATEGORY);
  combo.ResetContent();
  combo.SetItemData(combo.AddString(""), static_cast<DWORD_PTR>(-1));
  for (int category = 0; category < 20; ++category) {
    const CString name = FieldText(UserList.POCCategory[category]);
    if (!name.IsEmpty()) combo.SetItemData(combo.AddString(name), static_cast<DWORD_PTR>(category));
  }
}

void CPOCDataDlg::FillSkillList() {
  CListBox& list = List(IDC_POC_SKILL_LIST);
  list.ResetContent();
  for (const auto& skill : UserList.POCSkill) {
    const CString name = FieldText(skill);
    if (!name.IsEmpty()) list.AddString(name);
  }
}

// "Last,   First" and the organisation, whichever the contact has.
void CPOCDataDlg::FillListAs() {
  CComboBox& combo = Combo(IDC_POC_LIST_AS);
  const int item = combo.GetCurSel();
  const int chosen = item < 0 ? -1 : static_cast<int>(combo.GetItemData(item));
  CString last, first, organization;
  GetDlgItemText(IDC_POC_LAST, last);
  GetDlgItemText(IDC_POC_FIRST, first);
  GetDlgItemText(IDC_POC_ORGANIZATION, organization);
  const bool filling = m_bFilling;
  m_bFilling = true;
  combo.ResetContent();
  if (!Trimmed(last).IsEmpty() && !Trimmed(first).IsEmpty()) {
    CString name;
    name.Format("%s,   %s", static_cast<const char*>(Trimmed(last)), static_cast<const char*>(Trimmed(first)));
    combo.SetItemData(combo.AddString(name), kListByName);
  }
  if (!Trimmed(organization).IsEmpty()) combo.SetItemData(combo.AddString(Trimmed(organization)), kListByOrganization);
  if (!SelectItemData(combo, static_cast<UINT>(chosen), false)) combo.SetCurSel(0);
  m_bFilling = filling;
}

void CPOCDataDlg::OnNameKillFocus() { FillListAs(); }

void CPOCDataDlg::LoadContact() {
  FillContactCombo();
  const POC_DATA& c = POCData;
  m_Title = FieldText(c.Name.Title);
  m_First = FieldText(c.Name.First);
  m_Initial = FieldText(c.Name.Initial);
  m_Last = FieldText(c.Name.Last);
  m_Spouse = FieldText(c.SpouseName);
  m_Address1 = FieldText(c.Address.Line1);
  m_Address2 = FieldText(c.Address.Line2);
  m_City = FieldText(c.Address.City);
  m_State = FieldText(c.Address.State);
  m_Zip = FieldText(c.Address.Zip);
  Combo(IDC_POC_COUNTRY).SelectString(-1, FieldText(c.Address.Country));
  for (int row = 0; row < 4; ++row) {
    const PHONE_NUMBER& phone = c.Phone[row];
    m_Area[row] = phone.AreaCode[0] ? FieldText(phone.AreaCode) : FieldText(UnitInfo.AreaCode);
    m_Phone[row] = FieldText(phone.Number);
    m_Extension[row] = FieldText(phone.Extension);
    if (row > 0)
      Combo(IDC_POC_PHONE_TYPE[row]).SetCurSel(phone.Type > 0 ? phone.Type : UnitInfo.AdultPhoneType[row - 1]);
  }
  m_Email1 = FieldText(c.Email1);
  m_Email2 = FieldText(c.Email2);
  m_EmailReports1 = c.EmailReports1 != 0;
  m_EmailReports2 = c.EmailReports2 != 0;
  m_Position = FieldText(c.Position);
  m_Occupation = FieldText(c.Occupation);
  m_Organization = FieldText(c.Organization);
  m_Website = FieldText(c.Website);
  m_Remarks = GetPOCRemarks(GetDlgItem(IDC_POC_REMARKS), false);
  SelectItemData(Combo(IDC_POC_CATEGORY), static_cast<UINT>(c.Category), true);
  CListBox& skills = List(IDC_POC_SKILLS);
  skills.ResetContent();
  for (const auto& skill : c.Skill)
    if (skill[0]) skills.AddString(FieldText(skill));
  m_LinkAdult = c.AdultLink >= 0;
  m_LinkParent = c.RelativeLink >= 0;
  m_LinkMBC = c.MBCLink >= 0;
  SetWindowText(FormatPocSelectionTitle("POC", POCIndex.CurRec(), m_nSelection));
  m_bChanged = m_bSwitching = false;
  ShowValues();
  m_bFilling = true;
  FillListAs();
  SelectItemData(Combo(IDC_POC_LIST_AS), static_cast<UINT>(c.ListByOrganization), true);
  m_bFilling = false;
}

void CPOCDataDlg::ClearContact() {
  POCData.Reset();
  m_bChanged = false;
  GetDlgItem(IDC_POC_LAST)->SetFocus();
  // The unit's defaults where it has them; otherwise the form keeps its own.
  for (auto [value, field] : {std::pair{&m_City, FieldText(UnitInfo.City)}, std::pair{&m_State, FieldText(UnitInfo.State)},
                              std::pair{&m_Zip, FieldText(UnitInfo.Zip)}})
    if (!field.IsEmpty()) *value = field;
  Combo(IDC_POC_COUNTRY).SelectString(-1, FieldText(UnitInfo.Country));
  for (CString* text : {&m_Title, &m_First, &m_Initial, &m_Last, &m_Spouse, &m_Address1, &m_Address2, &m_Email1,
                        &m_Email2, &m_Position, &m_Occupation, &m_Organization, &m_Website, &m_Remarks})
    text->Empty();
  for (int row = 0; row < 4; ++row) {
    m_Area[row] = FieldText(UnitInfo.AreaCode);
    m_Phone[row].Empty();
    m_Extension[row].Empty();
    if (row > 0) Combo(IDC_POC_PHONE_TYPE[row]).SetCurSel(UnitInfo.AdultPhoneType[row - 1]);
  }
  m_EmailReports1 = m_EmailReports2 = 1;
  SelectItemData(Combo(IDC_POC_CATEGORY), static_cast<UINT>(m_nSelection >= 0 ? m_nSelection : -1), true);
  List(IDC_POC_SKILLS).ResetContent();
  Combo(IDC_POC_LIST_AS).ResetContent();
  m_LinkAdult = m_LinkParent = m_LinkMBC = 0;
  ShowValues();
}

void CPOCDataDlg::ShowValues() {
  m_bFilling = true;
  UpdateData(FALSE);
  ShowLinks();
  UpdateButtons();
  m_bFilling = false;
}

void CPOCDataDlg::ShowLinks() {
  const bool editable = UserMayEdit(true, ACCESS_CONTACTS);
  const LINK_ROW rows[] = {
      {POCData.AdultLink >= 0, m_bFromAdult, IDC_POC_LINK_ADULT, IDC_POC_OPEN_ADULT, IDC_POC_ADULT_LABEL},
      {POCData.RelativeLink >= 0, m_bFromScout, IDC_POC_LINK_PARENT, IDC_POC_OPEN_PARENT, IDC_POC_PARENT_LABEL},
      {POCData.MBCLink >= 0, m_bFromMBC, IDC_POC_LINK_MBC, IDC_POC_OPEN_MBC, IDC_POC_MBC_LABEL},
  };
  ShowLinkGroup(*this, rows, !OpenedFromRecord() && editable, editable, IDC_POC_LINK_GROUP);
}

void CPOCDataDlg::UpdateButtons() {
  const int count = List(IDC_POC_SKILLS).GetCount();
  GetDlgItem(IDC_POC_ADD_SKILL)->EnableWindow(count < POC_SKILLS);
  GetDlgItem(IDC_POC_REMOVE_SKILL)->EnableWindow(count > 0);
}

void CPOCDataDlg::OnFieldChanged(UINT) {
  if (!m_bFilling) m_bChanged = true;
}

void CPOCDataDlg::OnAddSkill() {
  if (!GetDlgItem(IDC_POC_ADD_SKILL)->IsWindowEnabled()) return;
  CListBox& source = List(IDC_POC_SKILL_LIST);
  if (NoneSelected("Skill/Interest", source)) return;
  CString skill;
  source.GetText(source.GetCurSel(), skill);
  CListBox& skills = List(IDC_POC_SKILLS);
  int item = -1;
  for (int i = 0; i < skills.GetCount() && item < 0; ++i) {
    CString held;
    skills.GetText(i, held);
    if (held.CompareNoCase(skill) == 0) item = i;
  }
  if (item < 0) {
    item = skills.AddString(skill);
    m_bChanged = true;
  }
  skills.SetCurSel(item);
  UpdateButtons();
}

void CPOCDataDlg::OnRemoveSkill() {
  if (!DeleteLBString("Skill/Interest", List(IDC_POC_SKILLS))) return;
  m_bChanged = true;
  UpdateButtons();
}

void CPOCDataDlg::OnDefineSkills() {
  DefineList(LIST_POC_SKILLS);
  FillSkillList();
}

void CPOCDataDlg::OnDefineCategories() {
  CComboBox& combo = Combo(IDC_POC_CATEGORY);
  const int item = combo.GetCurSel();
  const int chosen = item < 0 ? -1 : static_cast<int>(combo.GetItemData(item));
  CPOCCategoriesDlg categories(this);
  categories.DoModal();
  const bool filling = m_bFilling;
  m_bFilling = true;
  FillCategories();
  SelectItemData(combo, static_cast<UINT>(chosen), true);
  m_bFilling = filling;
  if (m_nMode == POC_EDIT) SetWindowText(FormatPocSelectionTitle("POC", POCIndex.CurRec(), m_nSelection));
}

bool CPOCDataDlg::ValidateContact() {
  if (Trimmed(m_Organization).IsEmpty() &&
      (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_POC_LAST)), false) ||
       MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_POC_FIRST)), false)))
    return false;
  if (!m_ZipBox.Valid(nullptr, false)) return false;
  if (!ValidatePhones()) return false;
  const struct {
    CString* text;
    UINT id;
  } emails[] = {{&m_Email1, IDC_POC_EMAIL1}, {&m_Email2, IDC_POC_EMAIL2}};
  for (const auto& email : emails) {
    if (BadEmail(*email.text, 1)) {
      GetDlgItem(email.id)->SetFocus();
      return false;
    }
  }
  return true;
}

bool CPOCDataDlg::ValidatePhones() { return PhonesValid(*this, IDC_POC_PHONE_TYPE, m_Area, m_Phone, m_Extension); }

void CPOCDataDlg::StoreContact() {
  POC_DATA& c = POCData;
  CopyText(c.Name.Title, m_Title);
  CopyText(c.Name.First, Trimmed(m_First));
  CopyText(c.Name.Initial, m_Initial);
  CopyText(c.Name.Last, Trimmed(m_Last));
  if (c.Name.Nickname[0] == '\0') CopyText(c.Name.Nickname, FieldText(c.Name.First));
  CopyText(c.SpouseName, m_Spouse);
  CopyText(c.Address.Line1, m_Address1);
  CopyText(c.Address.Line2, m_Address2);
  CopyText(c.Address.City, m_City);
  CopyText(c.Address.State, m_State);
  CopyText(c.Address.Zip, m_Zip);
  CString country;
  CComboBox& countries = Combo(IDC_POC_COUNTRY);
  if (countries.GetCurSel() >= 0) countries.GetLBText(countries.GetCurSel(), country);
  CopyText(c.Address.Country, country);
  c.Phone[0].Type = kHomePhoneType;
  for (int row = 1; row < 4; ++row)
    c.Phone[row].Type = static_cast<int16_t>(std::max(0, Combo(IDC_POC_PHONE_TYPE[row]).GetCurSel()));
  for (int row = 0; row < 4; ++row) {
    CopyText(c.Phone[row].AreaCode, m_Area[row]);
    CopyText(c.Phone[row].Number, m_Phone[row]);
    CopyText(c.Phone[row].Extension, m_Extension[row]);
  }
  StoreEmailPair(m_Email1, m_Email2, m_EmailReports1, m_EmailReports2, c.Email1, c.Email2, c.EmailReports1,
                 c.EmailReports2);
  CopyText(c.Position, m_Position);
  CopyText(c.Occupation, m_Occupation);
  CopyText(c.Organization, Trimmed(m_Organization));
  CopyText(c.Website, m_Website);
  SetPOCRemarks(RemoveChars(m_Remarks, " \t\r\n", " "));
  CComboBox& category = Combo(IDC_POC_CATEGORY);
  c.Category = category.GetCurSel() < 0 ? -1 : static_cast<int32_t>(category.GetItemData(category.GetCurSel()));
  for (auto& skill : c.Skill) CopyText(skill, "");
  CListBox& skills = List(IDC_POC_SKILLS);
  for (int i = 0; i < skills.GetCount() && i < POC_SKILLS; ++i) {
    CString text;
    skills.GetText(i, text);
    CopyText(c.Skill[i], text);
  }
  CComboBox& listAs = Combo(IDC_POC_LIST_AS);
  c.ListByOrganization =
      listAs.GetCurSel() < 0 ? kListByName : static_cast<int32_t>(listAs.GetItemData(listAs.GetCurSel()));
  // Without names only the organisation can list the contact.
  if (c.Name.Last[0] == '\0' && c.Organization[0]) c.ListByOrganization = kListByOrganization;
}

bool CPOCDataDlg::SaveContact() {
  const bool adding = m_nMode == POC_ADD;
  if (!adding) POCIndex.Remove(POCIndex.Current, false);
  const POC_DATA& c = POCData;
  const bool byOrganization = c.ListByOrganization == kListByOrganization;
  const int position = byOrganization ? POCIndex.Add(c.Organization, "", "", "", 1, adding, -1)
                                      : POCIndex.Add(c.Name.Last, c.Name.First, c.Name.Initial, c.Name.Title, 0, adding, -1);
  if (position == 0) return false;
  POCIndex.Current = position;
  const int record = POCIndex.CurRec();
  POCIndex.Category[record] = c.Category;
  BreakPOCLinks(!m_LinkAdult, !m_LinkMBC, !m_LinkParent);
  if (!POCData.Write(record) || !POCIndex.Write()) return false;
  if (m_LinkAdult) CopyPOCToAdult(record, false);
  if (m_LinkParent) CopyPOCToParent(record, false);
  if (m_LinkMBC) CopyPOCToMBC(record, false);
  CrossLinkPOCRecords();
  POCIndex.Current = POCIndex.GetIndex(record);
  return true;
}

void CPOCDataDlg::OnOK() { SaveFromForm(); }

bool CPOCDataDlg::SaveFromForm() {
  if (!GetDlgItem(IDOK)->IsWindowEnabled()) return false;
  UpdateData(TRUE);
  if (m_nMode == POC_ADD && !m_bChanged) {
    EndDialog(IDOK);
    return true;
  }
  if (!ValidateContact()) return false;
  StoreContact();
  if (!SaveContact()) return false;
  if (m_bSwitching) return true;
  if (m_nMode == POC_ADD && !RecordLimitReached(RECORD_POCS, true)) {
    ClearContact();
    return true;
  }
  EndDialog(IDOK);
  return true;
}

void CPOCDataDlg::OnCancel() { LeaveContact(); }

bool CPOCDataDlg::LeaveContact() {
  if (m_bChanged && ConfirmDataChange(ACCESS_CONTACTS, true) && !SaveFromForm()) return false;
  // What was not saved must not reach the linked records: they get the
  // contact as stored.
  const int record = m_nMode == POC_EDIT ? POCIndex.CurRec() : -1;
  if (record >= 0 && POCData.Read(record))
    PassOnToLinkedRecords();
  else
    POCData.Reset();
  if (!m_bSwitching) EndDialog(IDCANCEL);
  return true;
}

void CPOCDataDlg::PassOnToLinkedRecords() {
  const int record = POCIndex.CurRec();
  if (POCData.AdultLink >= 0) CopyPOCToAdult(record, false);
  if (POCData.RelativeLink >= 0) CopyPOCToParent(record, false);
  if (POCData.MBCLink >= 0) CopyPOCToMBC(record, false);
  CrossLinkPOCRecords();
}

void CPOCDataDlg::OnSelectContact() {
  CComboBox& combo = Combo(IDC_POC_RECORD);
  const int item = combo.GetCurSel();
  if (item < 0) return;
  const int position = static_cast<int>(combo.GetItemData(item));
  if (position == POCIndex.Current) return;
  m_bSwitching = true;
  const bool left = LeaveContact();
  m_bSwitching = false;
  if (!left) {
    SelectItemData(combo, static_cast<UINT>(POCIndex.Current), false);
    return;
  }
  POCIndex.Current = position;
  POCData.Read(POCIndex.CurRec());
  LoadContact();
}

void CPOCDataDlg::OnNext() { StepContact(true); }

void CPOCDataDlg::OnPrev() { StepContact(false); }

void CPOCDataDlg::StepContact(bool forward) {
  m_bSwitching = true;
  const bool left = LeaveContact();
  m_bSwitching = false;
  if (!left) return;
  int position = POCIndex.Current;
  if (!StepToMember("POC", position, POCIndex.Listed(), forward,
                    [](int p) { return POCFilter.Passes(POCIndex.Order[p], false); })) {
    Message("There are no more POC's in the selected category.", "Info");
    EndDialog(IDOK);
    return;
  }
  POCIndex.Current = position;
  POCData.Read(POCIndex.CurRec());
  LoadContact();
}

void CPOCDataDlg::OnDelete() {
  if (DeletePOC()) EndDialog(IDOK);
}

void CPOCDataDlg::OnEmail1() {
  CString address;
  GetDlgItemText(IDC_POC_EMAIL1, address);
  OpenMailMessage(address);
}

void CPOCDataDlg::OnEmail2() {
  CString address;
  GetDlgItemText(IDC_POC_EMAIL2, address);
  OpenMailMessage(address);
}

void CPOCDataDlg::OnHelp() { ViewHelp("08.03"); }
