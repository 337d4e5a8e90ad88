/*
 * Edits the charter data of a recharter and goes on to the member selection once it is accepted.
 * LoadRecharterFields copies RecharterInfo, UnitInfo and Preferences into members, UpdateData
 * moves the members to and from the controls, and StoreRecharterFields copies them back, which
 * must follow a successful ValidateRecharter. The meeting and report-by combos skip the members
 * and are read straight from their item data. m_loading is held true while the code fills
 * controls, so that such filling does not set m_changed, by which OnCancel decides whether to ask
 * about saving.
 */
#include "program/exchange/recharter_dlg.h"

#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/recharter_selection_dlg.h"
#include "program/exchange/recharter_selections.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"

namespace {

// Four arrays run side by side: kFeeIds, kFeeNames, m_feeBoxes and m_fees share the order
// registration, transfer, Boys' Life, unit. LoadRecharterFields and StoreRecharterFields rely on
// it by index, so a fee moved in one has to move in all.
constexpr UINT kFeeIds[4] = {CRecharterDlg::IDC_FEE_REGISTRATION, CRecharterDlg::IDC_FEE_TRANSFER,
                             CRecharterDlg::IDC_FEE_BOYS_LIFE, CRecharterDlg::IDC_FEE_UNIT};
const char* const kFeeNames[4] = {"Full Registration", "Transfer Fee", "Boys' Life Fee", "Unit Fee"};
constexpr int kMaxFee = 100000;
// Both limits must be passed, not just reached: selections 60 days old are kept and at 61 days are
// reset, and a new expiry date 15 months ahead raises no question.
constexpr int kDaysKept = 60, kMonthsAhead = 15;
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The position in this list is the value stored in UnitInfo.MeetingFrequency, so 4 is "3rd week".
// Reordering or inserting names would change what saved values mean.
const char* const kFrequencies[] = {"Weekly",         "Bi-Weekly",        "1st week",       "2nd week",
                                    "3rd week",       "4th week",         "1st & 2nd",      "1st & 3rd",
                                    "1st & 4th",      "2nd & 3rd",        "2nd & 4th",      "3rd & 4th",
                                    "1st, 2nd & 3rd", "1st, 2nd and 4th", "1st, 3rd & 4th", "2nd, 3rd and 4th"};

// The unit's top leader is trained for his position.
BOOL LeaderIsTrained(int unitLevel) {
  if (!AdultNameAndPhone(unitLevel, false, false, false)) return FALSE;
  return LeaderTrainedCode(unitLevel, "") == "T" ? TRUE : FALSE;
}

void AddNames(CComboBox& box, const char* const* names, int count) {
  box.ResetContent();
  // The index goes into the item data because AddString may place a string at another row in a
  // sorted box. SelectByItemData and SelectedItemData then work with the stored value and not with
  // the row.
  for (int i = 0; i < count; ++i) box.SetItemData(box.AddString(names[i]), static_cast<DWORD_PTR>(i));
}

}  // namespace

BEGIN_MESSAGE_MAP(CRecharterDlg, CDialog)
  ON_BN_CLICKED(IDC_START_NEW, OnStartNewCharter)
  ON_BN_CLICKED(IDC_FULL_BOYS_LIFE, OnFieldChanged)
  ON_BN_CLICKED(IDC_BULK_DELIVERY, OnFieldChanged)
  ON_BN_CLICKED(IDC_LEADER_TRAINED, OnFieldChanged)
  ON_BN_CLICKED(IDC_QUALITY_UNIT, OnFieldChanged)
  ON_BN_CLICKED(IDC_PRINT_TRANSMITTAL, OnFieldChanged)
  ON_EN_CHANGE(IDC_FEE_BOYS_LIFE, OnFieldChanged)
  ON_EN_CHANGE(IDC_FEE_UNIT, OnFieldChanged)
  ON_EN_CHANGE(IDC_FEE_REGISTRATION, OnFieldChanged)
  ON_EN_CHANGE(IDC_MEETING_TIME, OnFieldChanged)
  ON_EN_CHANGE(IDC_NEW_EXPIRE, OnFieldChanged)
  ON_EN_CHANGE(IDC_OLD_EXPIRE, OnFieldChanged)
  ON_EN_CHANGE(IDC_FEE_TRANSFER, OnFieldChanged)
  ON_EN_CHANGE(IDC_UNIT_NUMBER, OnFieldChanged)
  ON_EN_CHANGE(IDC_TERM, OnFieldChanged)
  ON_CBN_SELCHANGE(IDC_MEETING_DAY, OnFieldChanged)
  ON_CBN_SELCHANGE(IDC_MEETING_FREQUENCY, OnFieldChanged)
  ON_CBN_SELCHANGE(IDC_REPORT_BY, OnFieldChanged)
  ON_CBN_SELCHANGE(IDC_UNIT_LEVEL, OnUnitLevelChanged)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CRecharterDlg::CRecharterDlg(CWnd* parent) : CDialog(IDD, parent) {}

CComboBox& CRecharterDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
CEdit& CRecharterDlg::Edit(UINT id) { return *static_cast<CEdit*>(GetDlgItem(id)); }

void CRecharterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBIndex(pDX, IDC_UNIT_LEVEL, m_unitLevel);
  DDX_Text(pDX, IDC_UNIT_NUMBER, m_unitNumber);
  DDX_Text(pDX, IDC_TERM, m_term);
  DDX_Text(pDX, IDC_MEETING_TIME, m_meetingTime);
  DDX_Check(pDX, IDC_LEADER_TRAINED, m_leaderTrained);
  DDX_Check(pDX, IDC_QUALITY_UNIT, m_qualityUnit);
  DDX_Check(pDX, IDC_FULL_BOYS_LIFE, m_fullBoysLife);
  DDX_Check(pDX, IDC_BULK_DELIVERY, m_bulkDelivery);
  DDX_Check(pDX, IDC_PRINT_TRANSMITTAL, m_printTransmittal);
  DDX_Radio(pDX, IDC_HOME_ADDRESS, m_addressChoice);
  for (int i = 0; i < 4; ++i) DDX_EditBox(pDX, m_feeBoxes[i], m_fees[i]);
  DDX_Date(pDX, m_oldExpireCtrl, m_oldExpire);
  DDX_Date(pDX, m_newExpireCtrl, m_newExpire);
}

BOOL CRecharterDlg::OnInitDialog() {
  // Set before the base call, since CDialog::OnInitDialog itself runs a data exchange, whose
  // change notices would otherwise count as edits.
  m_loading = true;
  CDialog::OnInitDialog();
  for (int i = 0; i < 4; ++i) m_feeBoxes[i].SubclassEdit(kFeeIds[i], this, CEditBox::kNumber, 0, kMaxFee, 2, "$", "");
  m_oldExpireCtrl.SubclassEdit(IDC_OLD_EXPIRE, this, "", 0);
  m_newExpireCtrl.SubclassEdit(IDC_NEW_EXPIRE, this, "", 0);
  Edit(IDC_UNIT_NUMBER).LimitText(4);
  Edit(IDC_TERM).LimitText(2);
  Edit(IDC_MEETING_TIME).LimitText(9);
  // The boxes have to be filled before the fields are loaded: LoadRecharterFields checks the unit
  // level against the number of combo entries and selects other entries by item data.
  FillCombos();
  LoadRecharterFields();
  UpdateData(FALSE);
  m_loading = false;
  return TRUE;
}

void CRecharterDlg::FillCombos() {
  FillRecharterUnitLevels(Combo(IDC_UNIT_LEVEL));
  AddNames(Combo(IDC_MEETING_DAY), kDays, static_cast<int>(std::size(kDays)));
  AddNames(Combo(IDC_MEETING_FREQUENCY), kFrequencies, static_cast<int>(std::size(kFrequencies)));
  FillReportGeneratedBy(Combo(IDC_REPORT_BY));
}

void CRecharterDlg::LoadRecharterFields() {
  RECHARTER_INFO& r = RecharterInfo;
  const CString today = GetTodaysDate(false);
  // An empty date is tested first and forces the reset, which OnStartNewCharter makes use of. The
  // reset comes before the members are filled, so that the fields below are read from the record
  // as it stands afterwards.
  if (!r.SelectionDate[0] || CDate8().ComputeDays(FieldText(r.SelectionDate), today) > kDaysKept)
    ResetRecharterSelections();
  m_unitNumber = RecharterUnitNumberText();
  m_term = r.UnitTerm[0] ? FieldText(r.UnitTerm) : CString("12");
  // A zero flag is worked out afresh at each load and put into the record; a flag already set is
  // kept as it is.
  if (!r.FullBoysLife) r.FullBoysLife = ComputeFullBoysLife();
  m_fullBoysLife = r.FullBoysLife ? TRUE : FALSE;
  m_qualityUnit = r.QualityUnit ? TRUE : FALSE;
  m_bulkDelivery = r.MagazineBulkDelivery ? TRUE : FALSE;
  m_printTransmittal = r.PrintTransmittal ? TRUE : FALSE;
  m_fees[0] = r.RegistrationFee;
  m_fees[1] = r.TransferFee;
  m_fees[2] = r.BoysLifeFee;
  m_fees[3] = r.UnitFeeAmount;
  m_addressChoice = r.CouncilReportAddress == 1 ? 1 : 0;
  // A stored level that has no entry in the combo falls back to the first one.
  m_unitLevel = r.UnitLevel >= 0 && r.UnitLevel < Combo(IDC_UNIT_LEVEL).GetCount() ? r.UnitLevel : 0;
  m_meetingTime = FieldText(UnitInfo.MeetingTime);
  SelectByItemData(Combo(IDC_MEETING_DAY), UnitInfo.MeetingDay, true);
  SelectByItemData(Combo(IDC_MEETING_FREQUENCY), UnitInfo.MeetingFrequency, true);
  m_oldExpire = FieldText(UnitInfo.ExpirationDate);
  m_newExpire = FieldText(r.NewExpireDate);
  m_leaderTrained = LeaderIsTrained(m_unitLevel);
  SelectByItemData(Combo(IDC_REPORT_BY), Preferences.EnrollmentReportBy, false);
}

void CRecharterDlg::OnStartNewCharter() {
  if (!OKCancel("This will clear any prior recharter selections you have made so that you can make a fresh start.",
                "Start New Charter", true))
    return;
  // Blanking the date makes LoadRecharterFields take its reset branch, and the reload then
  // replaces what was typed in the dialog.
  RecharterInfo.SelectionDate[0] = '\0';
  m_loading = true;
  LoadRecharterFields();
  UpdateData(FALSE);
  m_loading = false;
}

void CRecharterDlg::OnFieldChanged() {
  if (!m_loading) m_changed = true;
}

void CRecharterDlg::OnUnitLevelChanged() {
  // The controls are read first because the UpdateData(FALSE) below writes the exchanged members
  // back; without this, text typed but not yet stored would be lost.
  UpdateData(TRUE);
  m_changed = true;
  m_leaderTrained = LeaderIsTrained(m_unitLevel);
  m_loading = true;
  UpdateData(FALSE);
  m_loading = false;
}

bool CRecharterDlg::ValidateRecharter() {
  UpdateData(TRUE);
  if (!m_oldExpireCtrl.Valid("Old Expire Date") || !m_newExpireCtrl.Valid("New Expire Date")) return false;
  // This compares text, which agrees with the order of the dates only while their stored form
  // sorts by time. Equal dates give 0 and are refused too.
  if (std::strcmp(m_newExpire, m_oldExpire) <= 0) {
    Message("New Expiration Date should be later than Old Expiration Date", "Info");
    m_oldExpireCtrl.SetFocus();
    return false;
  }
  m_unitNumber.Trim();
  m_term.Trim();
  m_meetingTime.Trim();
  m_loading = true;
  // The trimmed texts go back into the controls because the UpdateData(TRUE) near the end reads
  // them again and would otherwise bring the spaces back.
  SetDlgItemText(IDC_UNIT_NUMBER, m_unitNumber);
  SetDlgItemText(IDC_TERM, m_term);
  SetDlgItemText(IDC_MEETING_TIME, m_meetingTime);
  m_loading = false;
  const struct {
    UINT id;
    const char* name;
    const char* notDigits;
    const CString& text;
  } numbers[] = {{IDC_UNIT_NUMBER, "Unit Number", "Unit Number must be all digits.", m_unitNumber},
                 {IDC_TERM, "Unit Term", "Unit Term must be all digits.", m_term}};
  for (const auto& n : numbers) {
    if (MissingField(n.name, Edit(n.id), false)) return false;
    if (!AllDigits(n.text, false)) {
      Message(n.notDigits, "Info");
      GetDlgItem(n.id)->SetFocus();
      return false;
    }
  }
  if (MissingField("Meeting Time", Edit(IDC_MEETING_TIME), false)) return false;
  for (int i = 0; i < 4; ++i)
    if (!m_feeBoxes[i].Valid(kFeeNames[i], false)) return false;
  UpdateData(TRUE);
  if (CDate8().ComputeMonths(GetTodaysDate(false), m_newExpire) > kMonthsAhead) {
    CString question;
    question.Format("The New Expire Date (%s) is more than 15 months from today's date. Is this correct?",
                    CDate8().Display(m_newExpire).GetString());
    if (!YesNo(question, "New Expire Date", true)) {
      m_newExpireCtrl.SetFocus();
      return false;
    }
  }
  return true;
}

void CRecharterDlg::StoreRecharterFields() {
  RECHARTER_INFO& r = RecharterInfo;
  CopyText(r.UnitNumber, m_unitNumber);
  CopyText(r.UnitTerm, m_term);
  r.FullBoysLife = m_fullBoysLife ? 1 : 0;
  r.QualityUnit = m_qualityUnit ? 1 : 0;
  r.MagazineBulkDelivery = m_bulkDelivery ? 1 : 0;
  r.PrintTransmittal = m_printTransmittal ? 1 : 0;
  r.LeaderTrained = m_leaderTrained ? 1 : 0;
  r.CouncilReportAddress = m_addressChoice == 1 ? 1 : 0;
  r.RegistrationFee = m_fees[0];
  r.TransferFee = m_fees[1];
  r.BoysLifeFee = m_fees[2];
  r.UnitFeeAmount = m_fees[3];
  // With nothing selected the combo index is -1, which is stored as the first level.
  r.UnitLevel = m_unitLevel < 0 ? 0 : m_unitLevel;
  CopyText(UnitInfo.MeetingTime, m_meetingTime);
  UnitInfo.MeetingDay = SelectedItemData(Combo(IDC_MEETING_DAY));
  UnitInfo.MeetingFrequency = SelectedItemData(Combo(IDC_MEETING_FREQUENCY));
  CopyText(r.OldExpireDate, m_oldExpire);
  CopyText(r.NewExpireDate, m_newExpire);
  Preferences.EnrollmentReportBy = SelectedItemData(Combo(IDC_REPORT_BY));
}

void CRecharterDlg::OnOK() {
  if (!ValidateRecharter()) return;
  StoreRecharterFields();
  RecharterInfo.Write();
  Preferences.Write(FileDir[0]);
  m_changed = false;
  CRecharterSelectionDlg selection(0, this);
  // Cancelling the selection returns to this dialog, still open. The charter data is already
  // written and m_changed cleared, so closing it without further edits asks nothing.
  if (selection.DoModal() == IDCANCEL) return;
  EndDialog(IDOK);
}

void CRecharterDlg::OnCancel() {
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    // A failed check leaves the dialog open for correction, while declining to save closes it with
    // the record left unwritten.
    if (!ValidateRecharter()) return;
    StoreRecharterFields();
    RecharterInfo.Write();
  }
  EndDialog(IDCANCEL);
}

void CRecharterDlg::OnHelp() { ViewHelp("12.11g"); }
