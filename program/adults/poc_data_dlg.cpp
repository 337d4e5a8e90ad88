/*
 * Supplies the contact-specific half of the shared contact dialog: its control IDs, access to the
 * contact index and filter, and the fields, category, skills and listing choice that other contact
 * kinds lack. The record being edited lives in the global POCData and its place in POCIndex.
 * LoadRecord carries it to members and controls, ValidateRecord checks the members, and
 * StoreRecord carries everything back. SaveRecord relies on StoreRecord having filled POCData,
 * because it files, writes and copies the contact from there to the linked records.
 */
#include "program/adults/poc_data_dlg.h"

#include "library/foundation/dialog_fields.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/adults/poc_categories_dlg.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/command_guards.h"
#include "program/shared/define_list_dlg.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/members/family_copy.h"
#include "program/members/member_links.h"

namespace {

constexpr int kListByName = 0, kListByOrganization = 1;

// The entries are matched to CONTACT_DIALOG by position, so an ID added or moved here must follow
// the order of that struct. The inner braces hold the counselor side of the links: how to choose
// one, tie it to a contact, copy data each way and open it.
const CONTACT_DIALOG kContactDialog = {
    "POC", "There are no more POC's in the selected category.", "08.03", ACCESS_CONTACTS, RECORD_POCS,
    IDC_POC_RECORD, IDC_POC_LAST, IDC_POC_FIRST, IDC_POC_ADDRESS1, IDC_POC_ADDRESS2, IDC_POC_CITY, IDC_POC_STATE,
    IDC_POC_ZIP, IDC_POC_COUNTRY, IDC_POC_PHONE_TYPE, IDC_POC_AREA, IDC_POC_PHONE, IDC_POC_EXTENSION,
    IDC_POC_AREA_HEADING, IDC_POC_EMAIL1, IDC_POC_EMAIL1_REPORTS, IDC_POC_EMAIL2, IDC_POC_EMAIL2_REPORTS,
    IDC_POC_LINK_GROUP, IDC_POC_LINK_ADULT, IDC_POC_LINK_PARENT, IDC_POC_LINK_MBC, IDC_POC_OPEN_ADULT,
    IDC_POC_OPEN_PARENT, IDC_POC_OPEN_MBC, IDC_POC_ADULT_LABEL, IDC_POC_PARENT_LABEL, IDC_POC_MBC_LABEL,
    IDC_POC_DELETE, IDC_POC_PREV, IDC_POC_NEXT,
    {LINK_POC, LINK_MBC, "__mbc__", SelectMBCToLink,
     [](int counselor, int record) {
       // Changes only the counselor held in memory. Nothing is written here, so the caller has to
       // save MBCData afterwards.
       if (!MBCData.Read(counselor)) return false;
       MBCData.POCLink = record;
       return true;
     },
     CopyAdultToPOC, CopyMBCToPOC, CopyParentToPOC, CrossLinkMBCRecords,
     [](int counselor, bool fromAdult, bool fromScout) {
       // The dialog gets no record number, so the counselor index has to point at the right record
       // before it opens.
       MBCIndex.Current = MBCIndex.GetIndex(counselor);
       CMBCDataDlg dialog(MBC_EDIT, SELECT_ALL, fromAdult, fromScout, true, nullptr);
       dialog.DoModal();
     }},
};

CString Trimmed(const CString& text) { return RemoveChars(text, " ", " "); }

}  // namespace

// The range entries depend on the numbering of the IDs. Title to remarks also spans combo boxes
// and buttons, but those never send EN_CHANGE, and the country and type lists have a range of
// their own. The record list lies outside the ranges, so picking another contact does not count as
// editing a field. The skill lists are outside too, which is why their handlers set m_bChanged
// themselves.
BEGIN_MESSAGE_MAP(CPOCDataDlg, CContactDataDlg)
  ON_CBN_SELCHANGE(IDC_POC_RECORD, OnSelectRecord)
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
    : CContactDataDlg(IDD, kContactDialog, mode, selection, fromAdult, fromScout, fromMBC, parent) {}

CONTACT_PARTS CPOCDataDlg::Parts() {
  POC_DATA& c = POCData;
  return {c.Name, c.Address, c.Phone, c.Email1, c.Email2, c.EmailReports1, c.EmailReports2,
          c.AdultLink, c.RelativeLink, c.MBCLink};
}

void CPOCDataDlg::ResetRecord() { POCData.Reset(); }

bool CPOCDataDlg::ReadRecord(int record) { return POCData.Read(record); }

int CPOCDataDlg::CurrentRecord() const { return POCIndex.CurRec(); }

// Returned by reference, so a caller that assigns to it moves the shared contact index itself.
int& CPOCDataDlg::IndexPosition() { return POCIndex.Current; }

// Record numbers stay with a contact while positions follow the sort order, so code that re-files
// contacts keeps the number and asks for the position again.
int CPOCDataDlg::PositionOf(int record) const { return POCIndex.GetIndex(record); }

void CPOCDataDlg::OnLinkMBC() { LinkToRecord(LINK_MBC); }

void CPOCDataDlg::OnOpenMBC() { OpenLinkedRecord(LINK_MBC); }

int CPOCDataDlg::Listed() const { return POCIndex.Listed(); }

// Here p is a position in the sorted index. Order turns it into the record number that the filter
// expects.
bool CPOCDataDlg::Passes(int p) const { return POCFilter.Passes(POCIndex.Order[p], false); }

CString CPOCDataDlg::ListedName(int p) const { return POCIndex.GetName(POCIndex.Order[p], false); }

// Uses the same deletion call as the management list, so both places delete a contact in the same
// way.
bool CPOCDataDlg::DeleteRecord() { return MemberSheetCalls().deletePOC(); }

void CPOCDataDlg::DoDataExchange(CDataExchange* pDX) {
  CContactDataDlg::DoDataExchange(pDX);
  // First name, last name and remarks go into members inherited from the shared dialog; the other
  // fields belong to this class.
  DDX_TextFields(pDX, {
      {IDC_POC_TITLE, &m_Title, 4}, {IDC_POC_FIRST, &m_First, 15}, {IDC_POC_INITIAL, &m_Initial, 1},
      {IDC_POC_LAST, &m_Last, 19}, {IDC_POC_SPOUSE, &m_Spouse, 15}, {IDC_POC_POSITION, &m_Position, 29},
      {IDC_POC_OCCUPATION, &m_Occupation, 29}, {IDC_POC_ORGANIZATION, &m_Organization, 29},
      {IDC_POC_WEBSITE, &m_Website, 69}, {IDC_POC_REMARKS, &m_Remarks, 399}
  });
}

// Both lists must be filled before a record is loaded, because LoadRecord selects the category by
// the item data set here.
void CPOCDataDlg::InitOwnControls() {
  FillCategories();
  FillSkillList();
}

void CPOCDataDlg::AddOwnTips() {
  // A tooltip wraps its text only once a maximum width is set; without it this long tip would be a
  // single line.
  m_ToolTip.SetMaxTipWidth(275);
  const char* const listTip =
      "Your selection here controls how this POC is displayed on reports and displays; i.e., by name or by "
      "organization.";
  for (UINT id : {IDC_POC_LIST_AS, IDC_POC_LIST_AS_LABEL}) m_ToolTip.AddTool(GetDlgItem(id), listTip);
}

// The category is its position in the list: an empty line keeps its place.
void CPOCDataDlg::FillCategories() {
  CComboBox& combo = Combo(IDC_POC_CATEGORY);
  combo.ResetContent();
  // The blank entry carries -1, the value for a contact without a category.
  combo.SetItemData(combo.AddString(""), static_cast<DWORD_PTR>(-1));
  for (int category = 0; category < 20; ++category) {
    const CString name = FieldText(UserList.POCCategory[category]);
    // Unused names are skipped, so a row number is not a category number and the item data has to
    // carry it. With "Bank" at 0, nothing at 1 and "School" at 2, "School" still carries 2.
    if (!name.IsEmpty()) combo.SetItemData(combo.AddString(name), static_cast<DWORD_PTR>(category));
  }
}

// A contact stores the text of its skills, not their positions, so these rows need no item data.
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
  // The choice is remembered by its meaning, 0 for name and 1 for organization, because emptying
  // the combo loses the selection and the rows may differ afterwards.
  const int chosen = item < 0 ? -1 : static_cast<int>(combo.GetItemData(item));
  CString last, first, organization;
  // Reads the edit controls directly, so text just typed counts even before a data exchange.
  GetDlgItemText(IDC_POC_LAST, last);
  GetDlgItemText(IDC_POC_FIRST, first);
  GetDlgItemText(IDC_POC_ORGANIZATION, organization);
  // The flag's former value is put back at the end instead of false, because LoadRecord calls this
  // while it is still filling.
  const bool filling = m_bFilling;
  m_bFilling = true;
  combo.ResetContent();
  // Listing by name needs both names. "Reed" and "Ann" give the entry "Reed,   Ann", while "Reed"
  // alone gives none.
  if (!Trimmed(last).IsEmpty() && !Trimmed(first).IsEmpty()) {
    CString name;
    name.Format("%s,   %s", static_cast<const char*>(Trimmed(last)), static_cast<const char*>(Trimmed(first)));
    combo.SetItemData(combo.AddString(name), kListByName);
  }
  if (!Trimmed(organization).IsEmpty()) combo.SetItemData(combo.AddString(Trimmed(organization)), kListByOrganization);
  // When the former choice is no longer offered, the first entry is taken. With neither a full
  // name nor an organization the list is empty and nothing is selected, which StoreRecord stores
  // as listing by name.
  if (!SelectItemData(combo, static_cast<UINT>(chosen), false)) combo.SetCurSel(0);
  m_bFilling = filling;
}

void CPOCDataDlg::OnNameKillFocus() { FillListAs(); }

void CPOCDataDlg::LoadRecord() {
  FillRecordCombo();
  LoadContactFields();
  const POC_DATA& c = POCData;
  m_Title = FieldText(c.Name.Title);
  m_Initial = FieldText(c.Name.Initial);
  m_Spouse = FieldText(c.SpouseName);
  m_Position = FieldText(c.Position);
  m_Occupation = FieldText(c.Occupation);
  m_Organization = FieldText(c.Organization);
  m_Website = FieldText(c.Website);
  m_Remarks = GetPOCRemarks(GetDlgItem(IDC_POC_REMARKS), false);
  SelectItemData(Combo(IDC_POC_CATEGORY), static_cast<UINT>(c.Category), true);
  CListBox& skills = List(IDC_POC_SKILLS);
  skills.ResetContent();
  // Empty skill slots are left out, so the list count is the number of skills the contact really
  // has.
  for (const auto& skill : c.Skill)
    if (skill[0]) skills.AddString(FieldText(skill));
  SetWindowText(FormatPocSelectionTitle("POC", POCIndex.CurRec(), m_nSelection));
  m_bChanged = m_bSwitching = false;
  ShowValues();
  // The listing choices are built from the text in the name and organization edits, so this must
  // follow ShowValues. FillListAs tries to keep the choice made for the previous contact, hence
  // the record's own choice is selected after it.
  m_bFilling = true;
  FillListAs();
  SelectItemData(Combo(IDC_POC_LIST_AS), static_cast<UINT>(c.ListByOrganization), true);
  m_bFilling = false;
}

void CPOCDataDlg::ClearRecord() {
  ClearContactFields();
  for (CString* text : {&m_Title, &m_Initial, &m_Spouse, &m_Position, &m_Occupation, &m_Organization, &m_Website})
    text->Empty();
  // A selection of 0 or more is a category number and is preset: opening from category 3 starts
  // the new contact in category 3. Negative codes are other kinds of selection and leave the
  // category blank.
  SelectItemData(Combo(IDC_POC_CATEGORY), static_cast<UINT>(m_nSelection >= 0 ? m_nSelection : -1), true);
  List(IDC_POC_SKILLS).ResetContent();
  Combo(IDC_POC_LIST_AS).ResetContent();
  ShowValues();
}

// Keeps the skill list between none and POC_SKILLS entries, the number of slots StoreRecord can
// fill. It must run after each change to the list, because OnAddSkill takes the button's state as
// its test for a full list.
void CPOCDataDlg::UpdateButtons() {
  const int count = List(IDC_POC_SKILLS).GetCount();
  GetDlgItem(IDC_POC_ADD_SKILL)->EnableWindow(count < POC_SKILLS);
  GetDlgItem(IDC_POC_REMOVE_SKILL)->EnableWindow(count > 0);
}

void CPOCDataDlg::OnAddSkill() {
  // A double-click in the list of skills also comes here, even while the button is disabled
  // because the contact's list is full.
  if (!GetDlgItem(IDC_POC_ADD_SKILL)->IsWindowEnabled()) return;
  CListBox& source = List(IDC_POC_SKILL_LIST);
  if (NoneSelected("Skill/Interest", source)) return;
  CString skill;
  source.GetText(source.GetCurSel(), skill);
  CListBox& skills = List(IDC_POC_SKILLS);
  // Looks for the skill without regard to case. If "Cooking" is held and "COOKING" is chosen, the
  // held row is just selected; nothing is added and the record does not count as changed.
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

// Only the list on offer is refilled. Skills the contact already holds are text of their own and
// stay as they are.
void CPOCDataDlg::OnDefineSkills() {
  DefineList(LIST_POC_SKILLS);
  FillSkillList();
}

void CPOCDataDlg::OnDefineCategories() {
  CComboBox& combo = Combo(IDC_POC_CATEGORY);
  const int item = combo.GetCurSel();
  // Remembered as a category number, not a row, since names added or cleared in the dialog shift
  // the rows.
  const int chosen = item < 0 ? -1 : static_cast<int>(combo.GetItemData(item));
  CPOCCategoriesDlg categories(this);
  categories.DoModal();
  const bool filling = m_bFilling;
  m_bFilling = true;
  FillCategories();
  SelectItemData(combo, static_cast<UINT>(chosen), true);
  m_bFilling = filling;
  // The selection in the title may be a category, whose name may just have been changed.
  if (m_nMode == POC_EDIT) SetWindowText(FormatPocSelectionTitle("POC", POCIndex.CurRec(), m_nSelection));
}

// An organization alone is enough; without one, both names are required, and the first one missing
// ends the check. "City Hall" without names passes, while a last name alone fails on the first
// name. It reads m_Organization, so the controls must have been exchanged into the members
// beforehand.
bool CPOCDataDlg::ValidateRecord() {
  if (Trimmed(m_Organization).IsEmpty() &&
      (MissingField("Last Name", *static_cast<CEdit*>(GetDlgItem(IDC_POC_LAST)), false) ||
       MissingField("First Name", *static_cast<CEdit*>(GetDlgItem(IDC_POC_FIRST)), false)))
    return false;
  return ValidateContactFields();
}

void CPOCDataDlg::StoreRecord() {
  StoreContactFields();
  POC_DATA& c = POCData;
  CopyText(c.Name.Title, m_Title);
  CopyText(c.Name.Initial, m_Initial);
  CopyText(c.SpouseName, m_Spouse);
  CopyText(c.Position, m_Position);
  CopyText(c.Occupation, m_Occupation);
  // Stored trimmed, so an organization of blanks counts as none in the listing test at the end.
  CopyText(c.Organization, Trimmed(m_Organization));
  CopyText(c.Website, m_Website);
  SetPOCRemarks(RemoveChars(m_Remarks, " \t\r\n", " "));
  CComboBox& category = Combo(IDC_POC_CATEGORY);
  c.Category = category.GetCurSel() < 0 ? -1 : static_cast<int32_t>(category.GetItemData(category.GetCurSel()));
  // Every slot is emptied first, or removed skills would remain: going from three skills to two
  // must leave the third slot blank.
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

bool CPOCDataDlg::SaveRecord() {
  const bool adding = m_nMode == POC_ADD;
  // The name or organization the contact is sorted by may have changed, so an existing entry
  // leaves the index before it is added again under its new key.
  if (!adding) POCIndex.Remove(POCIndex.Current, false);
  const POC_DATA& c = POCData;
  const bool byOrganization = c.ListByOrganization == kListByOrganization;
  // The sort key follows the listing choice: the organization alone, or last name, first name,
  // initial and title. The 1 or 0 after the key tells the index which of the two it is.
  const int position = byOrganization ? POCIndex.Add(c.Organization, "", "", "", 1, adding, -1)
                                      : POCIndex.Add(c.Name.Last, c.Name.First, c.Name.Initial, c.Name.Title, 0, adding, -1);
  if (position == 0) return false;
  // Current has to be set before CurRec is asked, because the record number comes from that
  // position.
  POCIndex.Current = position;
  const int record = POCIndex.CurRec();
  // The index keeps its own copy of each contact's category, which must match the record.
  POCIndex.Category[record] = c.Category;
  // The arguments say which links to break, hence the negations. This comes before the write, and
  // the copying to linked records starts only after both record and index are written.
  BreakPOCLinks(!m_LinkAdult, !m_LinkOther, !m_LinkParent);
  if (!POCData.Write(record) || !POCIndex.Write()) return false;
  if (m_LinkAdult) CopyPOCToAdult(record, false);
  if (m_LinkParent) CopyPOCToParent(record, false);
  if (m_LinkOther) CopyPOCToMBC(record, false);
  CrossLinkPOCRecords();
  // Copying and cross-linking may move the index position, so the contact is found again by its
  // record number.
  POCIndex.Current = POCIndex.GetIndex(record);
  return true;
}

// Goes by the links stored in the record, where SaveRecord goes by the link settings of the
// dialog. Record 0 is valid, so only a negative link means none.
void CPOCDataDlg::PassOnToLinkedRecords() {
  const int record = POCIndex.CurRec();
  if (POCData.AdultLink >= 0) CopyPOCToAdult(record, false);
  if (POCData.RelativeLink >= 0) CopyPOCToParent(record, false);
  if (POCData.MBCLink >= 0) CopyPOCToMBC(record, false);
  CrossLinkPOCRecords();
}
