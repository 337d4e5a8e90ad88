/*
 * Shows and edits the unit record in one dialog. TextFields pairs the plain text controls with
 * their places in UnitInfo, and exchange, length limits, loading and storing all walk that table;
 * the other controls are handled beside it. LoadFields copies UnitInfo into members, and Save
 * validates them, copies them back, looks for missing ScoutNET items, stores the picture and
 * writes the record. The special needs code and description can change UnitInfo while the dialog
 * is open, so OnCancel rereads the record when changes are given up. A new unit level also goes to
 * RecharterInfo.
 */
#include "program/scouts/unit_general_info_dlg.h"

#include <array>

#include "library/foundation/get_century_dlg.h"
#include "library/foundation/globals.h"
#include "library/foundation/large_text_dialog.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/photograph_dialog.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "program/members/scoutnet_checks.h"
#include "program/members/scoutnet_unit_check.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/shared/frame_ids.h"
#include "program/shared/lds_unit_numbers.h"
#include "program/records/advancement_definitions.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_LEVEL = 3305, IDC_LDS = 1929, IDC_UNIT_NUMBERS = 3496, IDC_WEBSITE_BUTTON = 3316,
              IDC_WEBSITE = 3356, IDC_COUNCIL_NUMBER = 1406, IDC_DISTRICT = 1527, IDC_OA_NUMBER = 1408,
              IDC_LODGE = 1409, IDC_REMARKS = 2411, IDC_SPECIAL_NEEDS = 2652, IDC_DESCRIPTION = 1504, IDC_ORIGINAL = 2160,
              IDC_EXPIRATION = 1277, IDC_CHARTER_ORGANIZATION = 1280, IDC_CHARTER_ADDRESS = 1272,
              IDC_CHARTER_CITY = 1275, IDC_CHARTER_STATE = 1282, IDC_CHARTER_ZIP = 1283, IDC_CHARTER_COUNTRY = 1276,
              IDC_COUNTY = 1410, IDC_CHARTER_AREA = 1274, IDC_CHARTER_PHONE = 1281, IDC_CHARTER_EXTENSION = 1278,
              IDC_MEETING_PLACE = 2064, IDC_MEETING_ADDRESS = 2055, IDC_MEETING_CITY = 2058,
              IDC_MEETING_STATE = 2065, IDC_MEETING_ZIP = 2067, IDC_MEETING_COUNTRY = 2059, IDC_MEETING_AREA = 2057,
              IDC_MEETING_PHONE = 2063, IDC_MEETING_EXTENSION = 2061, IDC_MAIL_ZIP = 1986, IDC_MAIL_COUNTRY = 1984,
              IDC_BELTS_1 = 1199, IDC_BELTS_2 = 1200, IDC_HITCH_1 = 1754, IDC_HITCH_2 = 1755,
              IDC_NUMBER_SIGN = 4116, IDC_CHARTER_HEAD = 4117, IDC_MEETING_HEAD = 4118, IDC_UNIT_PHOTO = 4119,
              IDC_HELP_TOPIC = 16000;
// The coloured labels of the fields the ScoutNET files require.
constexpr int IDC_MEETING_PHONE_LABEL = 4107, IDC_CHARTER_PHONE_LABEL = 4113;
constexpr int IDC_FIRST_STATE_LABEL = 4105, IDC_SECOND_STATE_LABEL = 4111;
// The position of a label here is also its position in m_required, which is how RequiredLabel
// finds the control for an id.
constexpr int kRequiredLabels[] = {4101, 4102, 4103, 4104, 4105, 4106, 4107, 4108,
                                   4109, 4110, 4111, 4112, 4113, 4114, 4115};
// Position 0 is the charter address, 1 the meeting address and 2 the mail address, here and in
// kCountryIds, ZipField and CountryField. The phone tables use the same order for their two
// entries, so one loop index can serve zip and phone.
constexpr int kZipIds[3] = {IDC_CHARTER_ZIP, IDC_MEETING_ZIP, IDC_MAIL_ZIP};
constexpr int kPhoneIds[2] = {IDC_CHARTER_PHONE, IDC_MEETING_PHONE};
constexpr int kBeltIds[2] = {IDC_BELTS_1, IDC_BELTS_2};
constexpr int kCountryIds[3] = {IDC_CHARTER_COUNTRY, IDC_MEETING_COUNTRY, IDC_MAIL_COUNTRY};
// Field of the first missing ScoutNET item, by item number.
constexpr int kMissingItemIds[UNIT_ITEMS] = {
    IDC_DISTRICT,      IDC_CHARTER_ORGANIZATION, IDC_CHARTER_ADDRESS, IDC_CHARTER_CITY, IDC_CHARTER_STATE,
    IDC_CHARTER_ZIP,   IDC_COUNTY,               IDC_CHARTER_AREA,    IDC_MEETING_PLACE, IDC_MEETING_ADDRESS,
    IDC_MEETING_CITY,  IDC_MEETING_STATE,        IDC_MEETING_ZIP,     IDC_MEETING_AREA};
constexpr int kUnitLevels = 5;
constexpr int kDescriptionCharacters = 999;
constexpr int kCenturyDoubt = 14;  // two-digit years below this could lie in either century

// A plain text field of the dialog and its place in the unit record.
struct TextField {
  int id;
  char* data;
  // Full size of the record field, used when the text is loaded.
  size_t size;
  // Most characters the user may enter. Storing writes up to this many plus the null, so it must
  // stay below size.
  int limit;
};

// The size is taken from the array itself, so it cannot disagree with the record. By default one
// byte is kept for the null: a char[30] gets a limit of 29. A smaller limit can be passed where
// the entry should be shorter than its field.
template <size_t N>
TextField Field(int id, char (&data)[N], int limit = static_cast<int>(N) - 1) {
  return {id, data, N, limit};
}

// Each call builds the table anew with pointers into the global UnitInfo. Entry k belongs to
// m_text[k], and code that needs a certain field finds its position with TextIndex. kTextFields
// must match the number of entries: one entry too many does not compile, while one too few leaves
// a zeroed entry with a null data pointer at the end.
std::array<TextField, CUnitGeneralInfoDlg::kTextFields> TextFields() {
  UNIT_INFO& u = UnitInfo;
  VEHICLE& v1 = u.Vehicle[0];
  VEHICLE& v2 = u.Vehicle[1];
  return {{
      Field(1407, u.UnitID),
      Field(IDC_WEBSITE, u.Website),
      Field(1405, u.CouncilName),
      Field(IDC_COUNCIL_NUMBER, u.CouncilNumber),
      Field(IDC_DISTRICT, u.District),
      Field(IDC_OA_NUMBER, u.OAMembershipNumber),
      {IDC_LODGE, u.LodgeNumber, 12, 11},
      Field(IDC_REMARKS, u.Remarks),
      Field(IDC_CHARTER_ORGANIZATION, u.CharterOrganization),
      Field(IDC_CHARTER_ADDRESS, u.CharterAddress.Line1),
      Field(1273, u.CharterAddress.Line2),
      Field(IDC_CHARTER_CITY, u.CharterAddress.City),
      Field(IDC_CHARTER_STATE, u.CharterAddress.State),
      Field(IDC_COUNTY, u.County),
      Field(IDC_CHARTER_AREA, u.CharterPhone.AreaCode),
      Field(IDC_CHARTER_EXTENSION, u.CharterPhone.Extension, 5),
      Field(IDC_MEETING_PLACE, u.MeetingPlace),
      Field(IDC_MEETING_ADDRESS, u.MeetingAddress.Line1),
      Field(2056, u.MeetingAddress.Line2),
      Field(IDC_MEETING_CITY, u.MeetingAddress.City),
      Field(IDC_MEETING_STATE, u.MeetingAddress.State),
      Field(IDC_MEETING_AREA, u.MeetingPhone.AreaCode),
      Field(IDC_MEETING_EXTENSION, u.MeetingPhone.Extension, 5),
      Field(1994, u.MailRecipient),
      Field(1981, u.MailAddress.Line1),
      Field(1982, u.MailAddress.Line2),
      Field(1983, u.MailAddress.City),
      Field(1985, u.MailAddress.State),
      Field(3362, v1.Year),
      Field(1996, v1.Make),
      Field(2090, v1.Model),
      Field(1943, v1.License),
      Field(1859, v1.PerPerson, 4),
      Field(1805, v1.PerAccident, 4),
      Field(1864, v1.Property, 4),
      Field(3363, v2.Year),
      Field(1997, v2.Make),
      Field(2091, v2.Model),
      Field(1944, v2.License),
      Field(1860, v2.PerPerson, 4),
      Field(1806, v2.PerAccident, 4),
      Field(1865, v2.Property, 4),
  }};
}

// The place of a field in the dialog's table of texts.
int TextIndex(int id) {
  const auto fields = TextFields();
  for (int k = 0; k < CUnitGeneralInfoDlg::kTextFields; ++k)
    if (fields[k].id == id) return k;
  // ValidateFields uses the result directly as an index into m_text, so it may ask only for ids
  // that are in the table.
  return -1;
}

char* ZipField(int k) {
  ADDRESS* addresses[3] = {&UnitInfo.CharterAddress, &UnitInfo.MeetingAddress, &UnitInfo.MailAddress};
  return addresses[k]->Zip;
}
char* CountryField(int k) {
  ADDRESS* addresses[3] = {&UnitInfo.CharterAddress, &UnitInfo.MeetingAddress, &UnitInfo.MailAddress};
  return addresses[k]->Country;
}
PHONE_NUMBER& PhoneField(int k) { return k == 0 ? UnitInfo.CharterPhone : UnitInfo.MeetingPhone; }

// Only the administrator changes the unit record.
bool MayChange(bool ask) { return ConfirmAdministratorChange(ask); }

CString PicturePath(int type) { return GetPhotoPath(type, "Unit", 0, FileSet); }

bool StartsWithNoCase(const CString& text, const char* prefix) {
  return CompareNoCase1252(text.Left(static_cast<int>(strlen(prefix))), prefix) == 0;
}

// Only ASCII letters, digits, '-' and '.' belong to a host; the first other character ends it in
// WebAddress.
bool HostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

bool WebAddress(const CString& text, CString& address) {
  CString typed = text;
  typed.Trim();
  // Blanks, control characters, backslashes and quotes are refused anywhere in the text. The cast
  // is needed because char may be signed: characters above 127 would be negative and count as
  // control characters.
  for (int k = 0; k < typed.GetLength(); ++k)
    if (static_cast<unsigned char>(typed[k]) <= ' ' || typed[k] == '\\' || typed[k] == '"') return false;
  CString rest;
  if (StartsWithNoCase(typed, "http://"))
    rest = typed.Mid(7);
  else if (StartsWithNoCase(typed, "https://"))
    rest = typed.Mid(8);
  else
    rest = typed;
  // The host runs to the first '/', '?', '#' or port; it must be a name.
  int end = 0;
  while (end < rest.GetLength() && HostCharacter(rest[end])) ++end;
  const CString host = rest.Left(end);
  if (host.IsEmpty() || host[0] == '.' || host[0] == '-') return false;
  if (end < rest.GetLength() && rest[end] != '/' && rest[end] != '?' && rest[end] != '#' && rest[end] != ':')
    return false;
  // Without a scheme only a dotted host name is taken as a web address.
  if (rest.GetLength() == typed.GetLength()) {
    if (host.Find('.') < 0 || (end < rest.GetLength() && rest[end] == ':')) return false;
    address = "http://" + typed;
  } else {
    address = typed;
  }
  return true;
}

BEGIN_MESSAGE_MAP(CUnitGeneralInfoDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_SPECIAL_NEEDS, OnSpecialNeedsChange)
  ON_BN_CLICKED(IDC_DESCRIPTION, OnDescription)
  ON_BN_CLICKED(IDC_UNIT_PHOTO, OnUnitPhoto)
  ON_BN_CLICKED(IDC_WEBSITE_BUTTON, OnWebsite)
  ON_BN_CLICKED(IDC_UNIT_NUMBERS, OnUnitNumbers)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CUnitGeneralInfoDlg::CUnitGeneralInfoDlg(int fromNotice, CWnd* parent)
    : CDialog(IDD, parent),
      m_fromNotice(fromNotice),
      m_zipBox{CEditBox(CEditBox::kZip), CEditBox(CEditBox::kZip), CEditBox(CEditBox::kZip)},
      m_beltBox{CEditBox(CEditBox::kNumber, 0, 99), CEditBox(CEditBox::kNumber, 0, 99)} {}

// The result compares the level in UnitInfo before and after the dialog, whichever way it was
// closed. A refused command returns false, as nothing changed.
bool UnitGeneralInformation(bool fromExpiryNotice) {
  if (!CommandAllowed(false, true, false)) return false;
  const int level = UnitInfo.UnitLevel;
  CUnitGeneralInfoDlg dialog(fromExpiryNotice ? 1 : 0, nullptr);
  dialog.DoModal();
  return UnitInfo.UnitLevel != level;
}

// The refresh is posted, not sent, so the frame handles it from its message loop after this
// command has returned.
void EditUnitGeneralInformation(bool fromExpiryNotice) {
  // The home page names the unit's level.
  if (UnitGeneralInformation(fromExpiryNotice))
    if (CWnd* frame = AfxGetMainWnd()) frame->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND, 0);
}

void CUnitGeneralInfoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Entry k and m_text[k] are paired here just as in LoadFields and StoreFields, so the three
  // loops have to walk the same table in the same order.
  const auto fields = TextFields();
  for (int k = 0; k < kTextFields; ++k) {
    DDX_Text(pDX, fields[k].id, m_text[k]);
    DDV_MaxChars(pDX, m_text[k], fields[k].limit);
  }
  for (int k = 0; k < 3; ++k) DDX_EditBox(pDX, m_zipBox[k], m_zip[k]);
  for (int k = 0; k < 2; ++k) {
    DDX_EditBox(pDX, m_phoneBox[k], m_phone[k]);
    DDX_EditBox(pDX, m_beltBox[k], m_belts[k]);
  }
  DDX_Check(pDX, IDC_HITCH_1, m_hitch[0]);
  DDX_Check(pDX, IDC_HITCH_2, m_hitch[1]);
  DDX_Check(pDX, IDC_LDS, m_lds);
  DDX_Date(pDX, m_expirationCtrl, m_expiration);
  DDX_Date(pDX, m_originalCtrl, m_original);
}

BOOL CUnitGeneralInfoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_expirationCtrl.SubclassEdit(IDC_EXPIRATION, this, "", 0);
  m_originalCtrl.SubclassEdit(IDC_ORIGINAL, this, "", 0);
  for (int k = 0; k < 3; ++k) m_zipBox[k].SubclassEdit(kZipIds[k], this, CEditBox::kZip, 0, 0, 0, "", "");
  for (int k = 0; k < 2; ++k) {
    m_phoneBox[k].SubclassEdit(kPhoneIds[k], this, CEditBox::kPhone, 0, 0, 0, "", "");
    m_beltBox[k].SubclassEdit(kBeltIds[k], this, CEditBox::kNumber, 0, 99, 0, "", "");
  }
  // LimitText holds back only what the user types or pastes; DDV_MaxChars in DoDataExchange checks
  // the length again when the fields are read.
  for (const TextField& field : TextFields())
    static_cast<CEdit*>(GetDlgItem(field.id))->LimitText(field.limit);
  MakeRequiredLabels();
  const char* head = USTroop ? "A/Code" : "Country";
  SetDlgItemText(IDC_CHARTER_HEAD, head);
  SetDlgItemText(IDC_MEETING_HEAD, head);
  FillCombos();
  // The combos need their lines first, because loading selects among them.
  LoadFields();
  if (!MayChange(false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  CreateToolTips();
  // Filling the edits sends EN_CHANGE, which OnCommand takes for a user's change. Cleared any
  // earlier, the flag would be set again by the loading, and closing an untouched dialog would
  // lead to a save.
  m_changed = false;
  if (m_fromNotice) {
    GotoDlgCtrl(GetDlgItem(IDC_EXPIRATION));
    // FALSE tells Windows that the focus is already placed; TRUE would move it from the expiration
    // date to the first control.
    return FALSE;
  }
  return TRUE;
}

void CUnitGeneralInfoDlg::MakeRequiredLabels() {
  const COLORREF colour = static_cast<COLORREF>(Preferences.HighlightColor);
  for (size_t k = 0; k < std::size(kRequiredLabels); ++k) {
    const int id = kRequiredLabels[k];
    // The states are required only with U.S. formats.
    const bool state = id == IDC_FIRST_STATE_LABEL || id == IDC_SECOND_STATE_LABEL;
    m_required[k].SubclassStatic(id, this, state && !USTroop ? RGB(0, 0, 0) : colour, false);
  }
}

// The search stops at the last entry, so an id that is not in the table gets the last label
// instead of reading past the array.
CStaticColor& CUnitGeneralInfoDlg::RequiredLabel(int id) {
  size_t k = 0;
  while (k + 1 < std::size(kRequiredLabels) && kRequiredLabels[k] != id) ++k;
  return m_required[k];
}

void CUnitGeneralInfoDlg::CreateToolTips() {
  m_toolTip.Create(this);
  m_toolTip.AddTool(GetDlgItem(IDC_LDS), "Church of Jesus Christ of Latter-day Saints");
  m_toolTip.AddTool(GetDlgItem(IDC_COUNCIL_NUMBER), "Council Number");
  m_toolTip.AddTool(GetDlgItem(IDC_NUMBER_SIGN), "Council Number");
  m_toolTip.Activate(TRUE);
}

BOOL CUnitGeneralInfoDlg::PreTranslateMessage(MSG* pMsg) {
  // The tip control learns of mouse movement only from relayed messages. The window test covers
  // messages that come before CreateToolTips has run.
  if (IsWindow(m_toolTip.m_hWnd) && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_RBUTTONDBLCLK)
    m_toolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// Every edit but the O/A numbers, every check box and every combo but the
// special needs (which has its own handler) counts as a change.
BOOL CUnitGeneralInfoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == EN_CHANGE && id != IDC_OA_NUMBER && id != IDC_LODGE) m_changed = true;
  if (code == BN_CLICKED && (id == IDC_LDS || id == IDC_HITCH_1 || id == IDC_HITCH_2)) m_changed = true;
  if (code == CBN_SELCHANGE && id != IDC_SPECIAL_NEEDS) m_changed = true;
  return CDialog::OnCommand(wParam, lParam);
}

void CUnitGeneralInfoDlg::FillCombos() {
  auto combo = [this](int id) -> CComboBox& { return *static_cast<CComboBox*>(GetDlgItem(id)); };
  LoadComboBox(combo(IDC_LEVEL), kUnitLevels, AdvancementDefinitions().UnitWord, sizeof AdvancementDefinitions().UnitWord[0],
               0, true);
  LoadSpecialNeeds(combo(IDC_SPECIAL_NEEDS));
  for (int id : kCountryIds) LoadCountryCodes(combo(id), "US");
}

void CUnitGeneralInfoDlg::LoadFields() {
  auto combo = [this](int id) -> CComboBox& { return *static_cast<CComboBox*>(GetDlgItem(id)); };
  // Kept so that Save can tell whether the level changed and RecharterInfo has to be written as
  // well.
  m_storedLevel = UnitInfo.UnitLevel;
  // The position in the combo is the stored number, both here and in StoreFields, so the lines of
  // the level and special needs combos must keep the order of their codes.
  combo(IDC_LEVEL).SetCurSel(UnitInfo.UnitLevel);
  combo(IDC_SPECIAL_NEEDS).SetCurSel(UnitInfo.SpecialNeeds);
  for (int k = 0; k < 3; ++k) {
    const CString code = FieldText(CountryField(k), 3);
    // SelectString takes the first line that begins with the code, whatever its case. With an
    // empty code the combo stays as FillCombos left it.
    if (!code.IsEmpty()) combo(kCountryIds[k]).SelectString(-1, code);
  }
  const auto fields = TextFields();
  for (int k = 0; k < kTextFields; ++k) m_text[k] = FieldText(fields[k].data, fields[k].size);
  for (int k = 0; k < 3; ++k) m_zip[k] = FieldText(ZipField(k), sizeof(ADDRESS::Zip));
  for (int k = 0; k < 2; ++k) {
    m_phone[k] = FieldText(PhoneField(k).Number);
    m_belts[k] = UnitInfo.Vehicle[k].SeatBelts;
    m_hitch[k] = UnitInfo.Vehicle[k].TrailerHitch;
  }
  m_lds = UnitInfo.LDSUnit;
  m_expiration = FieldText(UnitInfo.ExpirationDate);
  m_original = FieldText(UnitInfo.OriginalCharterDate);
  // Until this call only the members were filled; it moves them into the controls. The combos were
  // set directly and have no part in it.
  UpdateData(FALSE);
  GetDlgItem(IDC_DESCRIPTION)->EnableWindow(UnitInfo.SpecialNeeds > 0);
  // Working copy of the picture's path. OnUnitPhoto changes only this, and StorePicture later
  // compares it with the stored path.
  m_picturePath = PicturePath(UnitInfo.PhotoKind);
}

// A code above 0 goes into UnitInfo at once and enables the description. The first line removes
// the code: an existing description is deleted only after a yes, and a no sets the combo back to
// the code that UnitInfo still holds. On removal the code itself becomes 0 in StoreFields, which
// reads the combo.
void CUnitGeneralInfoDlg::OnSpecialNeedsChange() {
  m_changed = true;
  CComboBox& box = *static_cast<CComboBox*>(GetDlgItem(IDC_SPECIAL_NEEDS));
  const int index = box.GetCurSel();
  if (index > 0) {
    GetDlgItem(IDC_DESCRIPTION)->EnableWindow(TRUE);
    UnitInfo.SpecialNeeds = index;
    return;
  }
  if (UnitInfo.SpecialNeedsDescription[0] &&
      !YesNo("Removing the Special Needs code will also delete the Special Needs description for the unit.\n\nDo "
             "you wish to proceed?",
             "Info", false)) {
    box.SetCurSel(UnitInfo.SpecialNeeds);
    return;
  }
  CopyText(UnitInfo.SpecialNeedsDescription, "");
  GetDlgItem(IDC_DESCRIPTION)->EnableWindow(FALSE);
}

void CUnitGeneralInfoDlg::OnDescription() {
  CGetLargeText text("Unit Special Needs", kDescriptionCharacters, "Special Needs Description", this);
  text.m_Value = FieldText(UnitInfo.SpecialNeedsDescription);
  if (text.DoModal() != IDOK || !text.m_Changed) return;
  // Changes the record in memory only. The file follows when Save writes it, and OnCancel undoes
  // the text by reading the record again.
  CopyText(UnitInfo.SpecialNeedsDescription, text.m_Value);
  m_changed = true;
}

void CUnitGeneralInfoDlg::OnUnitPhoto() {
  CPhotograph photo("Unit Photograph/Logo", m_picturePath, this);
  photo.DoModal();
  if (!photo.m_bModified) return;
  // Only the path is noted here; picture files are saved or deleted in StorePicture, so giving up
  // the dialog leaves them as they were.
  m_picturePath = photo.m_strPath;
  m_changed = true;
}

// Only a web address goes to the browser, never a file or a program.
void CUnitGeneralInfoDlg::OnWebsite() {
  CString text, address;
  // Read from the control because m_text holds the text of the last exchange, not what has been
  // typed since.
  GetDlgItemText(IDC_WEBSITE, text);
  if (!WebAddress(text, address)) {
    Message("Only a web address (beginning with http:// or https://) can be opened.", "Website");
    GetDlgItem(IDC_WEBSITE)->SetFocus();
    return;
  }
  // ShellExecute opens files and programs as readily as web pages, so it gets the checked address
  // with its scheme and not the typed text.
  ShellExecute(m_hWnd, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void CUnitGeneralInfoDlg::OnUnitNumbers() { EditLDSUnitNumbers(this); }

void CUnitGeneralInfoDlg::OnHelp() { ViewHelp("04.01"); }

bool CUnitGeneralInfoDlg::ValidateFields() {
  // The checks below work on the members, so the controls have to be read first.
  if (!UpdateData(TRUE)) return false;
  if (!m_expirationCtrl.Valid("Charter Expiration") || !m_originalCtrl.Valid(nullptr)) return false;
  // Area code and extension lie in the table of texts while the numbers have their own edit boxes,
  // so the parts of each phone are gathered here, charter first and meeting second as in m_phone.
  CString* area[2] = {&m_text[TextIndex(IDC_CHARTER_AREA)], &m_text[TextIndex(IDC_MEETING_AREA)]};
  CString* extension[2] = {&m_text[TextIndex(IDC_CHARTER_EXTENSION)], &m_text[TextIndex(IDC_MEETING_EXTENSION)]};
  const int labels[2] = {IDC_CHARTER_PHONE_LABEL, IDC_MEETING_PHONE_LABEL};
  for (int k = 0; k < 2; ++k) {
    if (!m_zipBox[k].Valid(nullptr, false)) return false;
    if (BadPhoneNumber(RequiredLabel(labels[k]), *area[k], m_phone[k], *extension[k], true)) {
      ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
      return false;
    }
  }
  // The mail address has a zip but no phone, so its zip is left over from the loop.
  if (!m_zipBox[2].Valid(nullptr, false)) return false;
  UpdateData(FALSE);
  return true;
}

// Fills UnitInfo in memory; writing it to the file is left to Save. It relies on ValidateFields
// having just brought the members up to date.
void CUnitGeneralInfoDlg::StoreFields() {
  auto combo = [this](int id) -> CComboBox& { return *static_cast<CComboBox*>(GetDlgItem(id)); };
  UnitInfo.UnitLevel = combo(IDC_LEVEL).GetCurSel();
  UnitInfo.SpecialNeeds = combo(IDC_SPECIAL_NEEDS).GetCurSel();
  for (int k = 0; k < 3; ++k) {
    CString code;
    const int selected = combo(kCountryIds[k]).GetCurSel();
    // Without a selection the code stays empty, and the copy below clears the stored country.
    if (selected >= 0) combo(kCountryIds[k]).GetLBText(selected, code);
    CopyText(CountryField(k), sizeof(ADDRESS::Country), code);
    CopyText(ZipField(k), sizeof(ADDRESS::Zip), m_zip[k]);
  }
  UnitInfo.LDSUnit = m_lds;
  const auto fields = TextFields();
  for (int k = 0; k < kTextFields; ++k) {
    CString text = m_text[k];
    // Remarks keep their blanks and line breaks as typed.
    if (fields[k].id != IDC_REMARKS) text.Trim();
    // The size passed is the limit plus the null, not the size of the record field: an extension
    // with limit 5 takes up at most 6 bytes.
    CopyText(fields[k].data, static_cast<size_t>(fields[k].limit) + 1, text);
  }
  for (int k = 0; k < 2; ++k) {
    CopyText(PhoneField(k).Number, m_phone[k]);
    UnitInfo.Vehicle[k].SeatBelts = m_belts[k];
    UnitInfo.Vehicle[k].TrailerHitch = m_hitch[k];
  }
  CopyText(UnitInfo.ExpirationDate, m_expiration);
  StoreOriginalCharterDate();
}

// A date shown with a two-digit year is read back in the coming or the past
// century; the stored date stays unless the user changed the field, and a
// doubtful century is asked.
void CUnitGeneralInfoDlg::StoreOriginalCharterDate() {
  CString shown;
  GetDlgItemText(IDC_ORIGINAL, shown);
  shown.Trim();
  // The field still shows the stored date, so its eight digits stay as they are. Without this a
  // stored 1912, shown as 12, could come back as 2012.
  if (shown == CDate8().Display(FieldText(UnitInfo.OriginalCharterDate))) return;
  CString date = m_original;
  // Year 13 is asked, year 14 is not. An empty date has no year to doubt and is stored empty.
  if (!date.IsEmpty() && CDate8().GetYear(date, false) < kCenturyDoubt) {
    CGetCentury century(date, "Original Charter", this);
    century.m_Date = date;
    century.DoModal();
    date = century.m_Date;
  }
  CopyText(UnitInfo.OriginalCharterDate, date);
}

// True means that the user goes back to the dialog, with the focus on the missing field, and Save
// has to stop.
bool CUnitGeneralInfoDlg::FocusMissingField() {
  int item = UNIT_ITEM_NONE;
  if (!EnterMissingScoutNetData(SCOUTNET_UNIT, UNIT_ITEMS, item)) return false;
  // Item numbers begin at 1 and the table at 0, so item 1 leads to the district. kMissingItemIds
  // must follow the order of the item numbers.
  GotoDlgCtrl(GetDlgItem(kMissingItemIds[item - 1]));
  return true;
}

// A new picture replaces the stored one only once it is stored, so a
// picture that cannot be read keeps the old one.
void CUnitGeneralInfoDlg::StorePicture() {
  const CString stored = PicturePath(UnitInfo.PhotoKind);
  if (m_picturePath.IsEmpty()) {
    // An empty path means the unit has no picture any more, so a stored file is deleted along with
    // its kind.
    if (!stored.IsEmpty()) CFile::Remove(stored);
    UnitInfo.PhotoKind = PICTURE_NONE;
    return;
  }
  // Same file as stored, so there is nothing to copy. Case is ignored because Windows file names
  // do not depend on it.
  if (CompareNoCase1252(m_picturePath, stored) == 0) return;
  char source[260];
  CopyText(source, m_picturePath);
  const int type = SavePhoto(source, "Unit", 0);
  if (type == PICTURE_NONE) return;
  // The old file is deleted only if the new picture lies under another path. With equal paths the
  // new picture has taken its place, and deleting it would lose the picture just saved.
  if (!stored.IsEmpty() && CompareNoCase1252(PicturePath(type), stored) != 0) CFile::Remove(stored);
  UnitInfo.PhotoKind = type;
  // Now equal to the stored path, so another Save, for instance after a failed write, does not
  // store the picture again.
  m_picturePath = PicturePath(type);
}

// OK's steps; false when the dialog stays open.
bool CUnitGeneralInfoDlg::Save() {
  if (!ValidateFields()) return false;
  StoreFields();
  // Nothing reaches a file while the user goes back to enter missing data.
  if (FocusMissingField()) return false;
  // Has to come before the write because it sets PhotoKind, which is part of the record.
  StorePicture();
  if (!UnitInfo.Write()) return false;
  // RecharterInfo keeps its own copy of the level. m_storedLevel moves on only after that record
  // is written, so a failed write is tried again at the next Save.
  if (UnitInfo.UnitLevel != m_storedLevel) {
    RecharterInfo.UnitLevel = UnitInfo.UnitLevel;
    if (!RecharterInfo.Write()) return false;
    m_storedLevel = UnitInfo.UnitLevel;
  }
  // One missing number, team or crew, is enough to open the number dialog. The unit record is
  // already written at this point.
  if (UnitInfo.LDSUnit && (!RecharterInfo.TeamNumber[0] || !RecharterInfo.CrewNumber[0]))
    EditLDSUnitNumbers(this);
  EndDialog(IDOK);
  return true;
}

void CUnitGeneralInfoDlg::OnOK() {
  // A locked dialog never writes, however OK was reached.
  if (!MayChange(false)) return;
  Save();
}

// Leaving with changes goes through the same Save as OK if MayChange(true) agrees. Save closes the
// dialog itself when it succeeds, so this path returns without ending it.
void CUnitGeneralInfoDlg::OnCancel() {
  if (m_changed && MayChange(true)) {
    // The save may keep the dialog open (a field to mend, missing data).
    Save();
    return;
  }
  // Special needs change the record at once; a declined save undoes them.
  if (m_changed) UnitInfo.Read();
  EndDialog(IDCANCEL);
}
