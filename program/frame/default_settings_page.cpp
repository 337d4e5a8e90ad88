/*
 * Shows and stores two kinds of settings on one page: the unit's values in UnitInfo and the
 * program's options in Preferences. OnInitDialog limits the boxes, fills the lists and calls
 * LoadSettings, which takes the records through the members to the controls. SaveSettings has
 * ValidateSettings read and check the controls before it writes either record. The country and the
 * phone types have no members; their lists are read directly when saving.
 */
#include "program/frame/default_settings_page.h"

#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/shared/feature_notes.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr UINT IDC_CITY = 1290, IDC_STATE = 3180, IDC_ZIP = 3372, IDC_COUNTRY = 1409, IDC_AREA_CODE = 1145,
               IDC_AREA_CODE_LABEL = 2907, IDC_US_FORMAT = 3319, IDC_SCOUT_PHONE1 = 2577, IDC_SCOUT_PHONE2 = 2579,
               IDC_ADULT_PHONE1 = 1054, IDC_ADULT_PHONE2 = 1056, IDC_ADULT_PHONE3 = 1058, IDC_SHOW_TIPS = 3228,
               IDC_LARGE_TOOLBAR = 3366, IDC_HIGHLIGHT = 3367, IDC_OMIT_COMPLETED = 2150,
               IDC_PROMPT_COUNSELOR = 3387, IDC_PROMPT_BACKUP = 1179, IDC_SAVE_REPORT_WINDOW = 2428,
               IDC_FORMAL_NAME = 1674, IDC_INCLUDE_AREA_CODE = 1772, IDC_PROMPT_PASSWORD = 2378,
               IDC_MIC_O_SAY = 2078, IDC_CHECK_UPDATES = 3486, IDC_MONITOR_LDS = 2621, IDC_REACTIVATE = 3209;

// The record holds this value for a ticked highlight box and 0 for a clear one, so LoadSettings
// merely tests for nonzero. Green is the middle byte, so the number means the same in RGB and in
// COLORREF order.
constexpr int kHighlightGreen = 0x007F00;  // RGB 0, 127, 0

// The unit-record controls, which only the database administrator changes.
const UINT kUnitControls[] = {IDC_CITY,         IDC_STATE,        IDC_ZIP,          IDC_COUNTRY,
                              IDC_AREA_CODE,    IDC_INCLUDE_AREA_CODE, IDC_US_FORMAT, IDC_SCOUT_PHONE1,
                              IDC_SCOUT_PHONE2, IDC_ADULT_PHONE1, IDC_ADULT_PHONE2, IDC_ADULT_PHONE3};

// Gives the address of the field behind a phone list, so that filling and saving share one
// mapping. An id that is not named here falls through to the third adult phone, so pass only the
// ids in kPhoneLists.
int32_t* PhoneTypeField(UINT id) {
  switch (id) {
    case IDC_SCOUT_PHONE1: return &UnitInfo.ScoutPhoneType[0];
    case IDC_SCOUT_PHONE2: return &UnitInfo.ScoutPhoneType[1];
    case IDC_ADULT_PHONE1: return &UnitInfo.AdultPhoneType[0];
    case IDC_ADULT_PHONE2: return &UnitInfo.AdultPhoneType[1];
    default: return &UnitInfo.AdultPhoneType[2];
  }
}
// Drives both FillPhoneTypes and SaveSettings. A further phone list needs an entry here and a case
// in PhoneTypeField; without the case it would share the field of the third adult phone.
const UINT kPhoneLists[] = {IDC_SCOUT_PHONE1, IDC_SCOUT_PHONE2, IDC_ADULT_PHONE1, IDC_ADULT_PHONE2, IDC_ADULT_PHONE3};

}  // namespace

IMPLEMENT_DYNCREATE(CDefaultSettings, CPreferencesPage)

BEGIN_MESSAGE_MAP(CDefaultSettings, CPreferencesPage)
  ON_BN_CLICKED(IDC_US_FORMAT, OnUSFormat)
  ON_BN_CLICKED(IDC_REACTIVATE, OnReactivateMessages)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_CITY, IDC_CITY, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_STATE, IDC_STATE, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ZIP, IDC_ZIP, OnChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_AREA_CODE, IDC_AREA_CODE, OnChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_COUNTRY, IDC_COUNTRY, OnChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SCOUT_PHONE1, IDC_SCOUT_PHONE1, OnChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SCOUT_PHONE2, IDC_SCOUT_PHONE2, OnChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_ADULT_PHONE1, IDC_ADULT_PHONE1, OnChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_ADULT_PHONE2, IDC_ADULT_PHONE2, OnChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_ADULT_PHONE3, IDC_ADULT_PHONE3, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PROMPT_BACKUP, IDC_PROMPT_BACKUP, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_INCLUDE_AREA_CODE, IDC_INCLUDE_AREA_CODE, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_SAVE_REPORT_WINDOW, IDC_SAVE_REPORT_WINDOW, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_OMIT_COMPLETED, IDC_OMIT_COMPLETED, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PROMPT_PASSWORD, IDC_PROMPT_PASSWORD, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_LARGE_TOOLBAR, IDC_LARGE_TOOLBAR, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PROMPT_COUNSELOR, IDC_PROMPT_COUNSELOR, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CHECK_UPDATES, IDC_CHECK_UPDATES, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_HIGHLIGHT, IDC_HIGHLIGHT, OnChange)
END_MESSAGE_MAP()

CDefaultSettings::CDefaultSettings() : CPreferencesPage(IDD) {}

// Links each member to its control in both directions. A new option has to be added here as well
// as in LoadSettings and SaveSettings, or its box would neither show the stored value nor pass on
// the user's choice.
void CDefaultSettings::DoDataExchange(CDataExchange* pDX) {
  CPreferencesPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_CITY, m_City);
  DDX_Text(pDX, IDC_STATE, m_State);
  DDX_EditBox(pDX, m_ZipBox, m_Zip);
  DDX_Text(pDX, IDC_AREA_CODE, m_AreaCode);
  DDX_Check(pDX, IDC_US_FORMAT, m_USFormat);
  DDX_Check(pDX, IDC_INCLUDE_AREA_CODE, m_IncludeAreaCode);
  DDX_Check(pDX, IDC_SHOW_TIPS, m_ShowTips);
  DDX_Check(pDX, IDC_LARGE_TOOLBAR, m_LargeToolbar);
  DDX_Check(pDX, IDC_HIGHLIGHT, m_Highlight);
  DDX_Check(pDX, IDC_OMIT_COMPLETED, m_OmitCompletedBadges);
  DDX_Check(pDX, IDC_PROMPT_COUNSELOR, m_PromptForCounselor);
  DDX_Check(pDX, IDC_PROMPT_BACKUP, m_PromptBackupOnExit);
  DDX_Check(pDX, IDC_SAVE_REPORT_WINDOW, m_SaveReportWindow);
  DDX_Check(pDX, IDC_FORMAL_NAME, m_FormalName);
  DDX_Check(pDX, IDC_PROMPT_PASSWORD, m_PromptForPassword);
  DDX_Check(pDX, IDC_MIC_O_SAY, m_IncludeMicOSay);
  DDX_Check(pDX, IDC_CHECK_UPDATES, m_CheckForUpdates);
  DDX_Check(pDX, IDC_MONITOR_LDS, m_MonitorLDSGroups);
}

BOOL CDefaultSettings::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  m_ZipBox.SubclassEdit(IDC_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  // The text limits here are one less than the size of the record fields, so that what is typed
  // fits together with its terminating zero.
  static_cast<CEdit*>(GetDlgItem(IDC_CITY))->LimitText(sizeof UnitInfo.City - 1);
  static_cast<CEdit*>(GetDlgItem(IDC_STATE))->LimitText(sizeof UnitInfo.State - 1);
  m_ZipBox.LimitText(sizeof UnitInfo.Zip - 1);
  static_cast<CEdit*>(GetDlgItem(IDC_AREA_CODE))->LimitText(sizeof UnitInfo.AreaCode - 1);
  FillPhoneTypes();
  // Has to be set before LoadSettings, which otherwise returns without showing anything.
  m_bInitialized = true;
  LoadSettings();
  // Called after LoadSettings because it reads the check box itself, which has its stored state
  // only now.
  OnUSFormat();
  // The controls are disabled but keep the loaded values. SaveSettings still reads them and writes
  // them to the unit record, whoever is logged on.
  if (!DBAccess.IsAdministrator())
    for (UINT id : kUnitControls) GetDlgItem(id)->EnableWindow(FALSE);
  // The hidden box is still loaded and saved, so the stored option survives in a unit that does
  // not see it.
  GetDlgItem(IDC_MONITOR_LDS)->ShowWindow(UnitInfo.LDSUnit ? SW_SHOW : SW_HIDE);
  m_ToolTip.Create(this);
  m_ToolTip.AddTool(GetDlgItem(IDC_REACTIVATE), "Reactivate all disabled system warnings and FYI messages.");
  m_ToolTip.AddTool(GetDlgItem(IDC_HIGHLIGHT),
                    "NOTE: Colorblind individuals may have difficulty viewing the highlighted fields.");
  m_ToolTip.Activate(TRUE);
  // Showing the stored values is no change of the user's.
  m_bChanged = false;
  return TRUE;
}

BOOL CDefaultSettings::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before the tooltip window exists, so it is tested first.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CPreferencesPage::PreTranslateMessage(pMsg);
}

// A phone type is stored as the position in its list, as SaveSettings shows, so the order of the
// entries must stay the same for records already written. The country is stored as text and does
// not depend on the order.
void CDefaultSettings::FillPhoneTypes() {
  for (UINT id : kPhoneLists) LoadPhoneTypes(*static_cast<CComboBox*>(GetDlgItem(id)), *PhoneTypeField(id));
  LoadCountryCodes(*static_cast<CComboBox*>(GetDlgItem(IDC_COUNTRY)), FieldText(UnitInfo.Country));
}

// The comparisons with 0 turn any nonzero number in a record into 1. A stored 2 would otherwise
// reach the check box as its third, undetermined state.
void CDefaultSettings::LoadSettings() {
  if (!m_bInitialized) return;
  m_AreaCode = FieldText(UnitInfo.AreaCode);
  m_City = FieldText(UnitInfo.City);
  m_State = FieldText(UnitInfo.State);
  m_Zip = FieldText(UnitInfo.Zip);
  m_IncludeAreaCode = UnitInfo.IncludeAreaCode != 0;
  m_USFormat = UnitInfo.USFormat != 0;
  m_ShowTips = Preferences.ShowTips != 0;
  m_SaveReportWindow = Preferences.SaveReportWindow != 0;
  m_FormalName = Preferences.FormalName != 0;
  m_MonitorLDSGroups = Preferences.MonitorLDSGroups != 0;
  m_OmitCompletedBadges = Preferences.OmitCompletedBadges != 0;
  m_PromptForCounselor = Preferences.PromptForCounselor != 0;
  m_LargeToolbar = Preferences.LargeToolbar != 0;
  m_PromptForPassword = Preferences.PromptForPassword != 0;
  m_IncludeMicOSay = Preferences.IncludeMicOSay != 0;
  m_CheckForUpdates = Preferences.CheckForUpdates != 0;
  m_PromptBackupOnExit = Preferences.PromptBackupOnExit != 0;
  m_Highlight = Preferences.HighlightColor != 0;
  UpdateData(FALSE);
}

// Outside the U.S. the area-code box holds the country's calling code.
void CDefaultSettings::OnUSFormat() {
  // Asks the button and not m_USFormat, because a click changes the control while the member keeps
  // its old value until the next UpdateData(TRUE).
  const bool us = IsDlgButtonChecked(IDC_US_FORMAT) != 0;
  SetDlgItemText(IDC_AREA_CODE_LABEL, us ? "Area Code:" : "Country Code:");
  SetDlgItemText(IDC_INCLUDE_AREA_CODE, us ? "Include area code on reports" : "Include country code on reports");
}

// Just notes the wish. The flags in the record are cleared by SaveSettings, so the messages stay
// disabled when the page is not saved.
void CDefaultSettings::OnReactivateMessages() {
  if (!OKCancel("This option will reactivate all disabled system warnings and FYI messages.",
                "Reset System Messages", true))
    return;
  m_bResetMessages = true;
  m_bChanged = true;
}

// One handler serves edit boxes, lists and check boxes, as the message map gives ranges that begin
// and end with the same id. Notifications sent while the dialog is still being set up are ignored.
void CDefaultSettings::OnChange(UINT) {
  if (m_bInitialized) m_bChanged = true;
}

// Reads all controls into the members, then checks the zip and the area code. SaveSettings relies
// on this for current members, so it must run before anything is copied.
bool CDefaultSettings::ValidateSettings() {
  UpdateData(TRUE);
  if (!m_ZipBox.Valid(nullptr, false)) return false;
  // Trims the member and not the box, so the code is stored without outer blanks and " 555 "
  // counts as three digits.
  m_AreaCode.Trim();
  // An empty code passes in both formats. In U.S. format "555" passes and "55" does not; otherwise
  // digits of any length the box allows pass, so "55" is valid there.
  const bool valid = m_USFormat ? m_AreaCode.IsEmpty() || (m_AreaCode.GetLength() == 3 && AllDigits(m_AreaCode, false))
                                : m_AreaCode.IsEmpty() || AllDigits(m_AreaCode, false);
  if (valid) return true;
  Message(m_USFormat ? "Area code must be 3 digits" : "Country code must be all digits", "Info");
  // Puts the user back in the box to be corrected; the false result tells the caller that nothing
  // was stored.
  GetDlgItem(IDC_AREA_CODE)->SetFocus();
  return false;
}

// Returns before the first write when a check fails, so the records are not left half updated. A
// page that was never opened reports success, since its members hold no loaded values.
bool CDefaultSettings::SaveSettings() {
  if (!m_bInitialized) return true;
  if (!ValidateSettings()) return false;
  CopyText(UnitInfo.AreaCode, m_AreaCode);
  CopyText(UnitInfo.City, m_City);
  UnitInfo.IncludeAreaCode = m_IncludeAreaCode ? 1 : 0;
  CopyText(UnitInfo.State, m_State);
  UnitInfo.USFormat = m_USFormat ? 1 : 0;
  CopyText(UnitInfo.Zip, m_Zip);
  CComboBox* country = static_cast<CComboBox*>(GetDlgItem(IDC_COUNTRY));
  // Without a selection the stored country is kept, unlike the phone types below, which fall back
  // to 0.
  if (country->GetCurSel() >= 0) {
    CString code;
    country->GetLBText(country->GetCurSel(), code);
    CopyText(UnitInfo.Country, code);
  }
  // A list shows no choice only for an index the record should not hold.
  for (UINT id : kPhoneLists) {
    // The selected index itself is the stored value: the third entry gives 2, and no selection
    // gives -1, which is stored as 0.
    const int chosen = static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel();
    *PhoneTypeField(id) = chosen < 0 ? 0 : chosen;
  }
  Preferences.PromptBackupOnExit = m_PromptBackupOnExit ? 1 : 0;
  Preferences.ShowTips = m_ShowTips ? 1 : 0;
  Preferences.SaveReportWindow = m_SaveReportWindow ? 1 : 0;
  Preferences.FormalName = m_FormalName ? 1 : 0;
  Preferences.MonitorLDSGroups = m_MonitorLDSGroups ? 1 : 0;
  Preferences.OmitCompletedBadges = m_OmitCompletedBadges ? 1 : 0;
  Preferences.PromptForCounselor = m_PromptForCounselor ? 1 : 0;
  Preferences.LargeToolbar = m_LargeToolbar ? 1 : 0;
  Preferences.HighlightColor = m_Highlight ? kHighlightGreen : 0;
  Preferences.PromptForPassword = m_PromptForPassword ? 1 : 0;
  Preferences.IncludeMicOSay = m_IncludeMicOSay ? 1 : 0;
  Preferences.CheckForUpdates = m_CheckForUpdates ? 1 : 0;
  // The note advises turning U.S. format off; once it is off the note is done.
  if (!m_USFormat) Preferences.NoteShown[NOTE_US_PHONE_FORMAT] = 1;
  // Carries out what OnReactivateMessages noted. The loop runs over the whole array, so notes
  // added later are covered too.
  if (m_bResetMessages)
    for (int32_t& shown : Preferences.NoteShown) shown = 0;
  return true;
}
