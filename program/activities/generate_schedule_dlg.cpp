/*
 * Turns a date range and a frequency into a list of dates, then stores one activity per listed
 * date, all sharing the other fields of the form. OnGenerate fills the list box, OnRemove thins it
 * and OnSave reads it back, so the list and not the range decides what is stored. UpdateData
 * copies between the controls and the members, and a handler that changes a member has to read the
 * form first or typed text is lost. OK stays disabled until the list has dates and activities may
 * be changed.
 */
#include "program/activities/generate_schedule_dlg.h"

#include <cstdlib>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/activities/activity_lists.h"
#include "program/activities/define_activity_types_dlg.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_TYPE = 3269, IDC_DEFINE_TYPES = 1492, IDC_LEVEL = 1940, IDC_START = 3179, IDC_END = 1612;
constexpr int IDC_AMOUNT = 1114, IDC_AMOUNT_LABEL = 3157, IDC_LOCATION = 1975, IDC_REMARKS = 2411;
constexpr int IDC_ON_CALENDAR = 1235, IDC_CREDIT = 3320, IDC_FROM = 1679, IDC_TO = 3236, IDC_WEEKLY = 1678;
constexpr int IDC_DATES = 1962, IDC_COUNT = 3126, IDC_GENERATE = 1697, IDC_REMOVE = 2412, IDC_HELP_TOPIC = 16000;
constexpr int kMaxAmount = 99999, kAmountChars = 5, kLocationChars = 29, kRemarksChars = 34, kToolTipWidth = 200;
constexpr const char* kAmountTip = "Number of nights camped, miles hiked, service hours worked, etc.";

// Two windows of seven days each: 1 and 15 accept days 1 to 7 and 15 to 21, while 8 and 22 accept
// 8 to 14 and 22 to 28. Days 29 to 31 fall in neither pair.
bool InWeeks(int day, int first, int second) {
  return (day >= first && day < first + 7) || (day >= second && day < second + 7);
}

}  // namespace

// Steps from the first date, so weekly series keep its weekday. From 20240101 to 20240131 the
// weekly steps are the 1st, 8th, 15th, 22nd and 29th; first and third week keeps the 1st and 15th.
std::vector<CString> ScheduleDates(const CString& from, const CString& to, int frequency) {
  std::vector<CString> dates;
  CDate8 d;
  d.SetDate(from);
  // A series begun after the 28th stays in the last week of each month.
  const bool lastWeek = d.GetDay() > 28;
  // Dates in yyyymmdd form sort as text in calendar order, so a plain comparison works and the end
  // date itself is included. An empty date ends the loop.
  while (!d.GetDate().IsEmpty() && d.GetDate() <= to) {
    const int day = d.GetDay();
    // A date outside the wanted weeks is only left out of the result; the step below still moves
    // on, so the loop cannot stall on it.
    if ((frequency != CGenerateScheduleDlg::FIRST_THIRD_WEEK || InWeeks(day, 1, 15)) &&
        (frequency != CGenerateScheduleDlg::SECOND_FOURTH_WEEK || InWeeks(day, 8, 22)))
      dates.push_back(d.GetDate());
    if (frequency == CGenerateScheduleDlg::MONTHLY)
      d.SetDate(d.FindNextMonth(lastWeek));
    else
      d += frequency == CGenerateScheduleDlg::BI_WEEKLY ? 14 : 7;
  }
  return dates;
}

void GenerateSchedule() {
  CGenerateScheduleDlg dialog(nullptr);
  dialog.DoModal();
}

BEGIN_MESSAGE_MAP(CGenerateScheduleDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_TYPE, OnTypeChanged)
  ON_BN_CLICKED(IDC_DEFINE_TYPES, OnDefineTypes)
  ON_BN_CLICKED(IDC_GENERATE, OnGenerate)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CGenerateScheduleDlg::CGenerateScheduleDlg(CWnd* parent) : CDialog(IDD, parent) {}

CComboBox& CGenerateScheduleDlg::TypeBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_TYPE)); }
CComboBox& CGenerateScheduleDlg::LevelBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_LEVEL)); }
CListBox& CGenerateScheduleDlg::Dates() { return *static_cast<CListBox*>(GetDlgItem(IDC_DATES)); }

void CGenerateScheduleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Date(pDX, m_FromBox, m_From);
  DDX_Date(pDX, m_ToBox, m_To);
  DDX_EditBox(pDX, m_StartBox, m_StartTime);
  DDX_EditBox(pDX, m_EndBox, m_EndTime);
  DDX_EditBox(pDX, m_AmountBox, m_Amount);
  DDX_Text(pDX, IDC_LOCATION, m_Location);
  DDX_Text(pDX, IDC_REMARKS, m_Remarks);
  DDX_Check(pDX, IDC_ON_CALENDAR, m_OnCalendar);
  DDX_Check(pDX, IDC_CREDIT, m_Credit);
  // The index of the chosen radio button becomes the frequency, so the button order must match the
  // Frequency enum.
  DDX_Radio(pDX, IDC_WEEKLY, m_Frequency);
}

BOOL CGenerateScheduleDlg::OnInitDialog() {
  // The base call shows the members' initial values. FillTypes reads the form back through
  // OnTypeChanged, so without this the weekly and calendar defaults could be lost.
  CDialog::OnInitDialog();
  m_FromBox.SubclassEdit(IDC_FROM, this, "", 0);
  m_ToBox.SubclassEdit(IDC_TO, this, "", 0);
  m_StartBox.SubclassEdit(IDC_START, this, CEditBox::kTime, 0, 0, 0, "", "");
  m_EndBox.SubclassEdit(IDC_END, this, CEditBox::kTime, 0, 0, 0, "", "");
  m_AmountBox.SubclassEdit(IDC_AMOUNT, this, CEditBox::kNumber, 0, kMaxAmount, 1, "", "");
  m_AmountBox.LimitText(kAmountChars);
  static_cast<CEdit*>(GetDlgItem(IDC_LOCATION))->LimitText(kLocationChars);
  static_cast<CEdit*>(GetDlgItem(IDC_REMARKS))->LimitText(kRemarksChars);
  AddActivityLevels(LevelBox());
  SelectUnitLevel(LevelBox());
  FillTypes();
  UpdateData(FALSE);
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) SetDlgItemText(IDOK, "Locked");
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.SetMaxTipWidth(kToolTipWidth);
  m_ToolTip.AddTool(GetDlgItem(IDC_AMOUNT), kAmountTip);
  m_ToolTip.AddTool(GetDlgItem(IDC_AMOUNT_LABEL), kAmountTip);
  return TRUE;
}

// The tool tip sees mouse messages only if they are relayed here; the window check covers messages
// that arrive before it is created.
BOOL CGenerateScheduleDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MOUSEWHEEL && m_ToolTip.m_hWnd)
    m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CGenerateScheduleDlg::FillTypes() {
  TypeBox().ResetContent();
  AddActivityTypes(TypeBox());
  TypeBox().SetCurSel(0);
  OnTypeChanged();
}

void CGenerateScheduleDlg::OnTypeChanged() {
  CComboBox& types = TypeBox();
  const int item = types.GetCurSel();
  if (item < 0) return;
  // Picks up what the user has typed, because the UpdateData(FALSE) below rewrites every control
  // just to show the new credit setting.
  UpdateData(TRUE);
  CString type;
  types.GetLBText(item, type);
  SetDlgItemText(IDC_AMOUNT_LABEL, UserList.GetActivityUnit(type) + ":");
  m_Credit = UserList.ActivityCredit[types.GetItemData(item)] ? TRUE : FALSE;
  UpdateData(FALSE);
}

void CGenerateScheduleDlg::OnDefineTypes() {
  CDefineActivityTypesDlg types(this);
  types.DoModal();
  // The types may have changed, so the box is refilled; the selection returns to the first type,
  // with its unit and credit.
  FillTypes();
}

bool CGenerateScheduleDlg::ValidateForm() {
  UpdateData(TRUE);
  if (NoneSelected("type", TypeBox()) || !m_AmountBox.Valid("amount", true)) return false;
  // The order check runs only once both dates are valid by themselves. A failure in either date or
  // in their order puts the focus on the first date.
  if (!m_FromBox.Valid(nullptr) || !m_ToBox.Valid(nullptr) || BadDateOrder(m_From, m_To, true)) {
    m_FromBox.SetFocus();
    return false;
  }
  return true;
}

void CGenerateScheduleDlg::OnGenerate() {
  if (!ValidateForm()) return;
  CListBox& list = Dates();
  // A new run replaces the list, so dates taken out with Remove come back if they still fit the
  // range.
  list.ResetContent();
  CDate8 date;
  // The stored date rides along, so a two-digit year is never read back.
  for (const CString& d : ScheduleDates(m_From, m_To, m_Frequency))
    list.SetItemData(list.AddString(date.Display(d)), static_cast<DWORD_PTR>(std::atoi(d)));
  UpdateCount();
}

void CGenerateScheduleDlg::UpdateCount() {
  const int count = Dates().GetCount();
  CString text;
  text.Format("%d  Date(s)", count);
  SetDlgItemText(IDC_COUNT, text);
  GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
  GetDlgItem(IDOK)->EnableWindow(count > 0 && ConfirmDataChange(ACCESS_ACTIVITIES, false));
}

void CGenerateScheduleDlg::OnRemove() {
  DeleteLBString("Date", Dates());
  UpdateCount();
}

// Reached from OK and from OnCancel, so it checks access itself. The form is validated again
// because fields may have been edited since the dates were generated.
bool CGenerateScheduleDlg::OnSave() {
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false) || !ValidateForm()) return false;
  CListBox& list = Dates();
  // Checked for the whole list before anything is added: with 3 slots left, 4 dates are refused
  // together.
  if (list.GetCount() + Activity.Listed() > ACTIVITY_SLOTS) {
    Message("This procedure will exceed the maximum number of activities.\n\nDelete some activities first and then "
            "try again.",
            "Info");
    return false;
  }
  CString type, level;
  TypeBox().GetLBText(TypeBox().GetCurSel(), type);
  if (LevelBox().GetCurSel() >= 0) LevelBox().GetLBText(LevelBox().GetCurSel(), level);
  const int amount = m_AmountBox.GetValue(m_Amount);
  CWaitCursor wait;
  const bool saved = SaveAsOne(
      [&] {
        // Both records are emptied once, and the same empty contents are then written to the slot
        // of each new activity.
        Attend.Reset();
        ActivityDesc.Reset();
        for (int item = 0; item < list.GetCount(); ++item) {
          CString date;
          // Turns the number kept with the list entry back into the eight-character date, for
          // example 20240115 into "20240115".
          date.Format("%08d", static_cast<int>(list.GetItemData(item)));
          // Add answers with a position, 0 meaning failure, which abandons the save. The fields
          // are indexed by slot, hence the conversion below.
          const int position = Activity.Add(date, m_StartTime, type);
          if (position == 0) return false;
          const int slot = Activity.SlotAt(position);
          CopyText(Activity.Date[slot], date);
          CopyText(Activity.StartTime[slot], m_StartTime);
          CopyText(Activity.EndTime[slot], m_EndTime);
          CopyText(Activity.Type[slot], type);
          CopyText(Activity.Level[slot], level);
          CopyText(Activity.Location[slot], m_Location);
          CopyText(Activity.Remarks[slot], m_Remarks);
          Activity.Amount[slot] = amount;
          Activity.OnCalendar[slot] = m_OnCalendar ? 1 : 0;
          Activity.Credit[slot] = m_Credit ? 1 : 0;
          Activity.CabinCamp[slot] = Activity.SummerCamp[slot] = Activity.Backpacking[slot] = 0;
          Activity.AttendancePercent[slot] = 0;
          if (!Attend.Write(slot) || !ActivityDesc.Write(slot)) return false;
        }
        // The activity table is written once, after every date has its attendance and description
        // records.
        return Activity.Write();
      },
      Activity);
  // The list and the form stay as they are, so the user can try again.
  if (!saved) return false;
  ResetForm();
  return true;
}

// Empty for the next series; the first type's unit and credit apply, as
// when the dialog opens.
void CGenerateScheduleDlg::ResetForm() {
  m_Amount.Empty();
  m_OnCalendar = TRUE;
  m_Frequency = WEEKLY;
  m_From.Empty();
  m_To.Empty();
  m_Location.Empty();
  m_Remarks.Empty();
  m_StartTime.Empty();
  m_EndTime.Empty();
  Dates().ResetContent();
  // The emptied members must reach the controls before OnTypeChanged, which reads the form first
  // and would otherwise bring the old text back.
  UpdateData(FALSE);
  TypeBox().SetCurSel(0);
  OnTypeChanged();
  UpdateCount();
  // Replaces the "0  Date(s)" that UpdateCount has just shown with a blank.
  SetDlgItemText(IDC_COUNT, "");
}

// Dates not saved are offered for saving; a save that fails keeps them here.
void CGenerateScheduleDlg::OnCancel() {
  if (Dates().GetCount() > 0 && ConfirmDataChange(ACCESS_ACTIVITIES, true) && !OnSave()) return;
  EndDialog(IDCANCEL);
}

void CGenerateScheduleDlg::OnHelp() { ViewHelp("07.07"); }
