/*
 * Runs the editing dialog shared by several kinds of contact record. Control ids and wording come
 * from m_Kind, while Parts gives access to the fields of the record in memory. A record is read
 * and loaded into the members and lists, then shown; saving goes the other way through UpdateData,
 * ValidateRecord, StoreRecord and SaveRecord. Cancelling, stepping and picking another record go
 * through LeaveRecord first, and m_bSwitching tells it and SaveFromForm to keep the dialog open
 * during a move. m_bFilling separates the dialog's own filling of controls from the user's edits.
 */
#include "program/adults/contact_data_dlg.h"

#include <algorithm>
#include <utility>

#include "library/foundation/dialog_fields.h"
#include "library/foundation/globals.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/adults/contact_fields.h"
#include "program/records/command_guards.h"
#include "program/records/member_filters.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/members/address_fields.h"
#include "program/members/link_group.h"

namespace {

// Row 0 has no type list to read, so StoreContactFields writes this type for it.
constexpr int kHomePhoneType = 7;

CString Trimmed(const CString& text) { return RemoveChars(text, " ", " "); }

}  // namespace

CContactDataDlg::CContactDataDlg(UINT idd, const CONTACT_DIALOG& kind, int mode, int selection, bool fromAdult,
                                 bool fromScout, bool fromOther, CWnd* parent)
    : CDialog(idd, parent),
      m_Kind(kind),
      m_nMode(mode),
      m_nSelection(selection),
      m_bFromAdult(fromAdult),
      m_bFromScout(fromScout),
      m_bFromOther(fromOther) {}

// The id must belong to an existing combo box of this dialog, because the pointer is cast and
// dereferenced without a test.
CComboBox& CContactDataDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

CListBox& CContactDataDlg::List(UINT id) { return *static_cast<CListBox*>(GetDlgItem(id)); }

// Phone types and the country are not exchanged here: the load and store methods work on those
// lists directly.
void CContactDataDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_TextFields(pDX, {
      {m_Kind.address1, &m_Address1, 29}, {m_Kind.address2, &m_Address2, 29}, {m_Kind.city, &m_City, 19},
      {m_Kind.state, &m_State, 2}, {m_Kind.email1, &m_Email1, 58}, {m_Kind.email2, &m_Email2, 58}
  });
  for (int row = 0; row < 4; ++row)
    DDX_PhoneRow(pDX, static_cast<int>(m_Kind.area[row]), m_Area[row], m_PhoneBox[row], m_Phone[row],
                 static_cast<int>(m_Kind.extension[row]), m_Extension[row]);
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_Check(pDX, static_cast<int>(m_Kind.email1Reports), m_EmailReports1);
  DDX_Check(pDX, static_cast<int>(m_Kind.email2Reports), m_EmailReports2);
  DDX_Check(pDX, static_cast<int>(m_Kind.linkAdult), m_LinkAdult);
  DDX_Check(pDX, static_cast<int>(m_Kind.linkParent), m_LinkParent);
  DDX_Check(pDX, static_cast<int>(m_Kind.linkOther), m_LinkOther);
  if (!pDX->m_bSaveAndValidate) SetDlgItemText(m_Kind.areaHeading, USTroop ? "A/Code" : "Country");
}

BOOL CContactDataDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int row = 0; row < 4; ++row)
    m_PhoneBox[row].SubclassEdit(m_Kind.phone[row], this, CEditBox::kPhone, 0, 0, 0, "", "");
  m_ZipBox.SubclassEdit(m_Kind.zip, this, CEditBox::kZip, 0, 0, 0, "", "");
  // The type and country lists are filled before any record is loaded, since loading selects
  // entries in them and would find nothing in an empty list.
  for (int row = 1; row < 4; ++row) LoadPhoneTypes(Combo(m_Kind.phoneType[row]), 0);
  LoadCountryCodes(Combo(m_Kind.country), FieldText(UnitInfo.Country));
  InitOwnControls();

  // Stepping, deleting and picking another record are offered only for a record edited on its own,
  // not for a new one or one reached from another record.
  const bool alone = m_nMode == CONTACT_EDIT && !OpenedFromRecord();
  for (UINT id : {m_Kind.next, m_Kind.prev, m_Kind.deleteButton}) GetDlgItem(id)->EnableWindow(alone);
  GetDlgItem(m_Kind.record)->ShowWindow(alone ? SW_SHOW : SW_HIDE);
  if (m_nMode == CONTACT_EDIT) {
    ReadRecord(CurrentRecord());
    LoadRecord();
  } else {
    SetWindowText(CString("Add New ") + m_Kind.word);
    ClearRecord();
  }
  // The disabled OK button is also the lock itself: SaveFromForm tests it and refuses, whichever
  // path called it.
  if (!ConfirmDataChange(m_Kind.access, false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  m_ToolTip.Create(this);
  AddOwnTips();
  const char* const tip = "Use this address when sending individual member reports from within Quorvane";
  for (UINT id : {m_Kind.email1Reports, m_Kind.email2Reports}) m_ToolTip.AddTool(GetDlgItem(id), tip);
  m_ToolTip.Activate(TRUE);
  return TRUE;
}

BOOL CContactDataDlg::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before OnInitDialog has created the tip window, hence the test.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// Each entry carries its index position as item data, because skipped records make the list's
// numbering differ. If position 2 of 1 to 3 does not pass, the two entries carry 1 and 3.
void CContactDataDlg::FillRecordCombo() {
  CComboBox& combo = Combo(m_Kind.record);
  combo.ResetContent();
  for (int p = 1; p <= Listed(); ++p) {
    if (!Passes(p)) continue;
    const int item = combo.AddString(ListedName(p));
    combo.SetItemData(item, static_cast<DWORD_PTR>(p));
  }
  SelectItemData(combo, static_cast<UINT>(IndexPosition()), false);
}

// Copies the record in memory into the members; the text appears once ShowValues runs, but the
// country and phone type lists change at once.
void CContactDataDlg::LoadContactFields() {
  const CONTACT_PARTS parts = Parts();
  m_Last = FieldText(parts.name.Last);
  m_First = FieldText(parts.name.First);
  m_Address1 = FieldText(parts.address.Line1);
  m_Address2 = FieldText(parts.address.Line2);
  m_City = FieldText(parts.address.City);
  m_State = FieldText(parts.address.State);
  m_Zip = FieldText(parts.address.Zip);
  Combo(m_Kind.country).SelectString(-1, FieldText(parts.address.Country));
  for (int row = 0; row < 4; ++row) {
    const PHONE_NUMBER& phone = parts.phone[row];
    // A blank area code is shown as the unit's own.
    m_Area[row] = phone.AreaCode[0] ? FieldText(phone.AreaCode) : FieldText(UnitInfo.AreaCode);
    m_Phone[row] = FieldText(phone.Number);
    m_Extension[row] = FieldText(phone.Extension);
    // Type 0 counts as not chosen and gives way to the unit's default. Those defaults start at row
    // 1, so row 3 uses entry 2.
    if (row > 0)
      Combo(m_Kind.phoneType[row]).SetCurSel(phone.Type > 0 ? phone.Type : UnitInfo.AdultPhoneType[row - 1]);
  }
  m_Email1 = FieldText(parts.email1);
  m_Email2 = FieldText(parts.email2);
  m_EmailReports1 = parts.reports1 != 0;
  m_EmailReports2 = parts.reports2 != 0;
  // Link number 0 is a valid link; a negative number means none.
  m_LinkAdult = parts.adultLink >= 0;
  m_LinkParent = parts.relativeLink >= 0;
  m_LinkOther = parts.otherLink >= 0;
}

// Empties the record in memory as well as the form, so nothing of the previous record is carried
// into a new one.
void CContactDataDlg::ClearContactFields() {
  ResetRecord();
  m_bChanged = false;
  GetDlgItem(m_Kind.last)->SetFocus();
  // The unit's defaults where it has them; otherwise the form keeps its own.
  for (auto [value, field] : {std::pair{&m_City, FieldText(UnitInfo.City)}, std::pair{&m_State, FieldText(UnitInfo.State)},
                              std::pair{&m_Zip, FieldText(UnitInfo.Zip)}})
    if (!field.IsEmpty()) *value = field;
  Combo(m_Kind.country).SelectString(-1, FieldText(UnitInfo.Country));
  for (CString* text : {&m_Last, &m_First, &m_Address1, &m_Address2, &m_Email1, &m_Email2, &m_Remarks}) text->Empty();
  for (int row = 0; row < 4; ++row) {
    m_Area[row] = FieldText(UnitInfo.AreaCode);
    m_Phone[row].Empty();
    m_Extension[row].Empty();
    if (row > 0) Combo(m_Kind.phoneType[row]).SetCurSel(UnitInfo.AdultPhoneType[row - 1]);
  }
  m_EmailReports1 = m_EmailReports2 = 1;
  m_LinkAdult = m_LinkParent = m_LinkOther = 0;
}

// Filling the controls sends change notices; m_bFilling makes OnFieldChanged ignore them, so a
// record just shown does not count as edited.
void CContactDataDlg::ShowValues() {
  m_bFilling = true;
  UpdateData(FALSE);
  ShowLinks();
  UpdateButtons();
  m_bFilling = false;
}

// Link states come from the record in memory, not from the check boxes, so a box ticked but not
// yet stored has no effect here.
void CContactDataDlg::ShowLinks() {
  const bool editable = UserMayEdit(true, m_Kind.access);
  const CONTACT_PARTS parts = Parts();
  const LINK_ROW rows[] = {
      {parts.adultLink >= 0, m_bFromAdult, m_Kind.linkAdult, m_Kind.openAdult, m_Kind.adultLabel},
      {parts.relativeLink >= 0, m_bFromScout, m_Kind.linkParent, m_Kind.openParent, m_Kind.parentLabel},
      {parts.otherLink >= 0, m_bFromOther, m_Kind.linkOther, m_Kind.openOther, m_Kind.otherLabel},
  };
  ShowLinkGroup(*this, rows, !OpenedFromRecord() && editable, editable, m_Kind.linkGroup);
}

void CContactDataDlg::OnFieldChanged(UINT) {
  if (!m_bFilling) m_bChanged = true;
}

// Checks the members, so UpdateData(TRUE) must have run before. The first failing check ends the
// validation.
bool CContactDataDlg::ValidateContactFields() {
  if (!m_ZipBox.Valid(nullptr, false)) return false;
  if (!PhonesValid(*this, m_Kind.phoneType, m_Area, m_Phone, m_Extension)) return false;
  return EmailsValid(*this, {{&m_Email1, static_cast<UINT>(m_Kind.email1)}, {&m_Email2, static_cast<UINT>(m_Kind.email2)}});
}

// Writes the form into the record in memory; saving it is left to SaveRecord.
void CContactDataDlg::StoreContactFields() {
  const CONTACT_PARTS parts = Parts();
  CopyText(parts.name.First, Trimmed(m_First));
  CopyText(parts.name.Last, Trimmed(m_Last));
  // A nickname already present is kept. The first name must be stored before this line, which
  // copies it from the record.
  if (parts.name.Nickname[0] == '\0') CopyText(parts.name.Nickname, FieldText(parts.name.First));
  CopyText(parts.address.Line1, m_Address1);
  CopyText(parts.address.Line2, m_Address2);
  CopyText(parts.address.City, m_City);
  CopyText(parts.address.State, m_State);
  CopyText(parts.address.Zip, m_Zip);
  // With no country selected the text stays empty, and that is what gets stored.
  CString country;
  CComboBox& countries = Combo(m_Kind.country);
  if (countries.GetCurSel() >= 0) countries.GetLBText(countries.GetCurSel(), country);
  CopyText(parts.address.Country, country);
  StoreEmailPair(m_Email1, m_Email2, m_EmailReports1, m_EmailReports2, parts.email1, parts.email2, parts.reports1,
                 parts.reports2);
  parts.phone[0].Type = kHomePhoneType;
  // GetCurSel returns -1 when nothing is selected; it is stored as 0, which the next load replaces
  // with the unit's default type.
  for (int row = 1; row < 4; ++row)
    parts.phone[row].Type = static_cast<int16_t>(std::max(0, Combo(m_Kind.phoneType[row]).GetCurSel()));
  for (int row = 0; row < 4; ++row) {
    CopyText(parts.phone[row].AreaCode, m_Area[row]);
    CopyText(parts.phone[row].Number, m_Phone[row]);
    CopyText(parts.phone[row].Extension, m_Extension[row]);
  }
}

void CContactDataDlg::OnOK() { SaveFromForm(); }

// Returns false when the form is locked, invalid or could not be saved; the dialog then stays open
// with the user's input.
bool CContactDataDlg::SaveFromForm() {
  if (!GetDlgItem(IDOK)->IsWindowEnabled()) return false;
  UpdateData(TRUE);
  // An untouched form for a new record closes without storing a blank one.
  if (m_nMode == CONTACT_ADD && !m_bChanged) {
    EndDialog(IDOK);
    return true;
  }
  if (!ValidateRecord()) return false;
  StoreRecord();
  if (!SaveRecord()) return false;
  // During a move the caller goes on to load another record, so the dialog must not close.
  if (m_bSwitching) return true;
  // Adding continues with a cleared form until the record limit is reached.
  if (m_nMode == CONTACT_ADD && !RecordLimitReached(m_Kind.recordLimit, true)) {
    ClearRecord();
    return true;
  }
  EndDialog(IDOK);
  return true;
}

void CContactDataDlg::OnCancel() { LeaveRecord(); }

// Returns false only when the user's changes were to be saved and the save failed. Changes that
// are not to be saved are dropped, and leaving goes on.
bool CContactDataDlg::LeaveRecord() {
  if (m_bChanged && ConfirmDataChange(m_Kind.access, true) && !SaveFromForm()) return false;
  // What was not saved must not reach the linked records: they get the
  // record as stored.
  const int record = m_nMode == CONTACT_EDIT ? CurrentRecord() : -1;
  if (record >= 0 && ReadRecord(record))
    PassOnToLinkedRecords();
  else
    ResetRecord();
  if (!m_bSwitching) EndDialog(IDCANCEL);
  return true;
}

// The flag is cleared whether or not leaving succeeded; left set, it would keep a later OK or
// Cancel from closing the dialog.
bool CContactDataDlg::LeaveForMove() {
  m_bSwitching = true;
  const bool left = LeaveRecord();
  m_bSwitching = false;
  return left;
}

void CContactDataDlg::OnSelectRecord() {
  CComboBox& combo = Combo(m_Kind.record);
  const int item = combo.GetCurSel();
  if (item < 0) return;
  const int position = static_cast<int>(combo.GetItemData(item));
  if (position == IndexPosition()) return;
  // Leaving comes before the position moves, so that a save still concerns the record on the form.
  // If it fails, the list is set back to that record.
  if (!LeaveForMove()) {
    SelectItemData(combo, static_cast<UINT>(IndexPosition()), false);
    return;
  }
  IndexPosition() = position;
  ReadRecord(CurrentRecord());
  LoadRecord();
}

void CContactDataDlg::OnNext() { StepRecord(true); }

void CContactDataDlg::OnPrev() { StepRecord(false); }

// Works on a copy of the position, so the index stays where it was when no further record passes.
// In that case the dialog tells the user and closes.
void CContactDataDlg::StepRecord(bool forward) {
  if (!LeaveForMove()) return;
  int position = IndexPosition();
  if (!StepToMember(m_Kind.word, position, Listed(), forward, [this](int p) { return Passes(p); })) {
    Message(m_Kind.noMore, "Info");
    EndDialog(IDOK);
    return;
  }
  IndexPosition() = position;
  ReadRecord(CurrentRecord());
  LoadRecord();
}

void CContactDataDlg::OnDelete() {
  if (DeleteRecord()) EndDialog(IDOK);
}

// Reads the address from the control, so one just typed is used before it is saved.
void CContactDataDlg::OnEmail1() {
  CString address;
  GetDlgItemText(m_Kind.email1, address);
  OpenMailMessage(address);
}

void CContactDataDlg::OnEmail2() {
  CString address;
  GetDlgItemText(m_Kind.email2, address);
  OpenMailMessage(address);
}

void CContactDataDlg::OnHelp() { ViewHelp(m_Kind.helpTopic); }
