/*
 * Carries one activity between the record table and the form, and saves or deletes it together
 * with its attendance and description. LoadActivity or ResetForm fills the members and ShowForm
 * puts them in the controls; OK, Cancel, Previous/Next and Combined all save through Store, which
 * validates and hands Fields to SaveActivity. Activity, Attend and ActivityDesc are shared
 * records: attendance and description are edited directly in them, while the other fields wait in
 * the dialog until a save. m_Switching and m_Combined tell Store to leave the dialog open, and
 * m_Loading keeps the program's own writes from counting as changes.
 */
#include "program/activities/activity_dlg.h"

#include <cstring>

#include "library/foundation/large_text_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/activities/activity_lists.h"
#include "program/activities/define_activity_types_dlg.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/record_text.h"
#include "program/records/tour_permit.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_TYPE = 3269, IDC_DEFINE_TYPES = 1492, IDC_LEVEL = 1940, IDC_DATE = 1456, IDC_START = 3179;
constexpr int IDC_END = 1612, IDC_AMOUNT = 1114, IDC_AMOUNT_LABEL = 3157, IDC_LOCATION = 1975, IDC_REMARKS = 2411;
constexpr int IDC_ON_CALENDAR = 1235, IDC_CREDIT = 3320, IDC_BACKPACKING = 1176, IDC_SUMMER_CAMP = 3207;
constexpr int IDC_CABIN_CAMP = 1234, IDC_DESCRIPTION = 1504, IDC_LIST_CHOICE = 1508, IDC_ATTENDANCE = 1962;
constexpr int IDC_MARKER = 1999, IDC_MARKER_LABEL = 3049, IDC_CREDIT_MEMBERS = 1139, IDC_CREDIT_GROUP = 1140;
constexpr int IDC_TOUR_PERMIT = 3242, IDC_PERMISSION_SLIP = 2276, IDC_EMAIL_REMINDER = 1579, IDC_COMBINED = 1559;
constexpr int IDC_HELP_TOPIC = 16000, IDC_DELETE = 1497, IDC_PREVIOUS = 2344, IDC_NEXT = 2103;
constexpr int kMaxAmount = 99999, kAmountChars = 5, kLocationChars = 29, kRemarksChars = 34;
constexpr int kDescriptionChars = 1999, kToolTipWidth = 200;
constexpr const char* kMarkerTip = "See user's manual for guidance on crediting different amounts to selected members.";
constexpr const char* kAmountTip = "Number of nights camped, miles hiked, service hours worked, etc.";

bool IsCamping(const CString& type) { return type == "Camping"; }
bool MayBackpack(const CString& type) { return type == "Camping" || type == "Hiking"; }

CString SelectedText(CComboBox& box) {
  CString text;
  if (box.GetCurSel() >= 0) box.GetLBText(box.GetCurSel(), text);
  return text;
}

}  // namespace

bool SaveActivity(const ACTIVITY_FIELDS& f, bool edit, bool storePercent) {
  return SaveAsOne(
      [&] {
        // The old entry goes out first because date, start time and type decide the place in the
        // list, and an edit may change all three. Add returns the new position, or 0 when there is
        // no room; Current has to be set to it before CurRec can give the slot.
        if (edit) Activity.Remove(Activity.Current, false);
        const int position = Activity.Add(f.date, f.startTime, f.type);
        if (position == 0) return false;
        Activity.Current = position;
        const int slot = Activity.CurRec();
        CopyText(Activity.Date[slot], f.date);
        CopyText(Activity.StartTime[slot], f.startTime);
        CopyText(Activity.EndTime[slot], f.endTime);
        CopyText(Activity.Type[slot], f.type);
        CopyText(Activity.Level[slot], f.level);
        CopyText(Activity.Location[slot], f.location);
        CopyText(Activity.Remarks[slot], f.remarks);
        Activity.Amount[slot] = f.amount;
        Activity.OnCalendar[slot] = f.onCalendar;
        Activity.CabinCamp[slot] = f.cabinCamp;
        Activity.SummerCamp[slot] = f.summerCamp;
        Activity.Credit[slot] = f.credit;
        Activity.Backpacking[slot] = f.backpacking && MayBackpack(f.type);
        if (storePercent) Activity.AttendancePercent[slot] = Attend.ScoutAttendancePercent();
        // The writes stop at the first failure, and the false result makes the whole save fail.
        return Activity.Write() && Attend.Write(slot) && ActivityDesc.Write(slot);
      },
      Activity);
}

bool DeleteActivity() {
  // The slot is fetched before Remove, since afterwards the current position no longer leads to
  // it. The emptied attendance and description are then written to this same slot.
  const int slot = Activity.CurRec();
  if (slot < 0) return false;
  CDate8 date;
  CString question;
  question.Format("Delete %s on %s?", FieldText(Activity.Type[slot]).GetString(),
                  date.Display(FieldText(Activity.Date[slot])).GetString());
  if (!YesNo(question, "Delete Activity", false)) return false;
  CWaitCursor wait;
  return SaveAsOne(
      [&] {
        Activity.Remove(Activity.Current, true);
        Attend.Reset();
        ActivityDesc.Reset();
        return Activity.Write() && Attend.Write(slot) && ActivityDesc.Write(slot);
      },
      Activity, Attend, ActivityDesc);
}

BEGIN_MESSAGE_MAP(CActivityDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_TYPE, OnTypeChanged)
  ON_BN_CLICKED(IDC_DEFINE_TYPES, OnDefineTypes)
  ON_BN_CLICKED(IDC_DESCRIPTION, OnDescription)
  ON_CBN_SELCHANGE(IDC_LIST_CHOICE, OnListChanged)
  ON_BN_CLICKED(IDC_CREDIT_MEMBERS, OnCreditMembers)
  ON_LBN_DBLCLK(IDC_ATTENDANCE, OnToggleAttendance)
  ON_BN_CLICKED(IDC_CREDIT_GROUP, OnCreditMemberGroup)
  ON_BN_CLICKED(IDC_TOUR_PERMIT, OnTourPermit)
  ON_BN_CLICKED(IDC_PERMISSION_SLIP, OnPermissionSlip)
  ON_BN_CLICKED(IDC_EMAIL_REMINDER, OnEmailReminder)
  ON_BN_CLICKED(IDC_COMBINED, OnCombined)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CActivityDlg::CActivityDlg(int mode, CString levelFilter, CString typeFilter, CWnd* parent)
    : CDialog(IDD, parent), m_Mode(mode), m_LevelFilter(levelFilter), m_TypeFilter(typeFilter) {}

CComboBox& CActivityDlg::TypeBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_TYPE)); }
CComboBox& CActivityDlg::LevelBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_LEVEL)); }

void CActivityDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Date(pDX, m_DateBox, m_Date);
  DDX_EditBox(pDX, m_StartBox, m_StartTime);
  DDX_EditBox(pDX, m_EndBox, m_EndTime);
  DDX_EditBox(pDX, m_AmountBox, m_Amount);
  DDX_Text(pDX, IDC_LOCATION, m_Location);
  DDX_Text(pDX, IDC_REMARKS, m_Remarks);
  DDX_Check(pDX, IDC_ON_CALENDAR, m_OnCalendar);
  DDX_Check(pDX, IDC_CREDIT, m_Credit);
  DDX_Check(pDX, IDC_BACKPACKING, m_Backpacking);
  DDX_Check(pDX, IDC_SUMMER_CAMP, m_SummerCamp);
  DDX_Check(pDX, IDC_CABIN_CAMP, m_CabinCamp);
}

BOOL CActivityDlg::OnInitDialog() {
  // CDialog::OnInitDialog already runs a data exchange, and filling edit controls sends EN_CHANGE;
  // the flag keeps OnCommand from taking that for typing.
  m_Loading = true;
  CDialog::OnInitDialog();
  m_DateBox.SubclassEdit(IDC_DATE, this, "", 0);
  m_StartBox.SubclassEdit(IDC_START, this, CEditBox::kTime, 0, 0, 0, "", "");
  m_EndBox.SubclassEdit(IDC_END, this, CEditBox::kTime, 0, 0, 0, "", "");
  m_AmountBox.SubclassEdit(IDC_AMOUNT, this, CEditBox::kNumber, 0, kMaxAmount, 1, "", "");
  m_AmountBox.LimitText(kAmountChars);
  static_cast<CEdit*>(GetDlgItem(IDC_LOCATION))->LimitText(kLocationChars);
  static_cast<CEdit*>(GetDlgItem(IDC_REMARKS))->LimitText(kRemarksChars);
  m_Attendance.Attach(this);
  static_cast<CEdit*>(GetDlgItem(IDC_MARKER))->LimitText(kAmountChars);
  // The lists come first: ResetForm reads the credit default from the selected type, and
  // LoadActivity looks its type and level up in the boxes. FillLists also marks the form changed,
  // which ResetForm undoes.
  FillLists();
  ResetForm();
  if (m_Mode == EDIT) {
    SetWindowText("Edit/Review Activity");
    LoadActivity();
  }
  ApplyMode();
  if (!ConfirmDataChange(ACCESS_ACTIVITIES, false)) {
    SetDlgItemText(IDOK, "Locked");
    for (int id : {static_cast<int>(IDOK), IDC_DELETE, IDC_COMBINED}) GetDlgItem(id)->EnableWindow(FALSE);
  }
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.SetMaxTipWidth(kToolTipWidth);
  m_ToolTip.AddTool(GetDlgItem(IDC_MARKER_LABEL), kMarkerTip);
  m_ToolTip.AddTool(GetDlgItem(IDC_MARKER), kMarkerTip);
  m_ToolTip.AddTool(GetDlgItem(IDC_AMOUNT), kAmountTip);
  m_ToolTip.AddTool(GetDlgItem(IDC_AMOUNT_LABEL), kAmountTip);
  m_ToolTip.AddTool(GetDlgItem(IDC_TOUR_PERMIT), "Create a new Tour Permit or resume your previous Tour Permit");
  m_Loading = false;
  if (!m_PresetDate.IsEmpty()) {
    // ResetForm has already copied the preset date to the form. It is emptied here so that the
    // next activity of the series starts without a date.
    m_PresetDate.Empty();
    m_Changed = true;
  }
  return TRUE;
}

BOOL CActivityDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MOUSEWHEEL && m_ToolTip.m_hWnd)
    m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// Any typed change of a field, a check box or the level marks the form changed.
BOOL CActivityDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  // The type box is not in the list because OnTypeChanged marks the form itself; description and
  // attendance changes are tracked separately as well.
  if (!m_Loading) {
    switch (id) {
      case IDC_DATE:
      case IDC_START:
      case IDC_END:
      case IDC_AMOUNT:
      case IDC_LOCATION:
      case IDC_REMARKS:
        if (code == EN_CHANGE) m_Changed = true;
        break;
      case IDC_ON_CALENDAR:
      case IDC_CREDIT:
      case IDC_BACKPACKING:
      case IDC_SUMMER_CAMP:
      case IDC_CABIN_CAMP:
        if (code == BN_CLICKED) m_Changed = true;
        break;
      case IDC_LEVEL:
        if (code == CBN_SELCHANGE) m_Changed = true;
        break;
      default: break;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CActivityDlg::ApplyMode() {
  // Buttons are only disabled here, never enabled again. That is enough because the mode changes
  // in one direction only, from EDIT to ADD in OnCombined.
  if (m_Mode == EDIT) return;
  SetWindowText("Add New Activity");
  for (int id : {IDC_DELETE, IDC_NEXT, IDC_PREVIOUS}) GetDlgItem(id)->EnableWindow(FALSE);
}

void CActivityDlg::FillLists() {
  CComboBox& types = TypeBox();
  types.ResetContent();
  AddActivityTypes(types);
  types.SetCurSel(0);
  LevelBox().ResetContent();
  AddActivityLevels(LevelBox());
  SelectUnitLevel(LevelBox());
  m_Attendance.Refresh();
  // SetCurSel sends no selection message, so the unit label, credit default and check boxes have
  // to be brought in line by hand.
  OnTypeChanged();
}

void CActivityDlg::ShowForm() {
  // The previous value is restored, not simply cleared, because LoadActivity calls this while its
  // own loading phase is still running.
  const bool loading = m_Loading;
  m_Loading = true;
  UpdateData(FALSE);
  m_Loading = loading;
}

void CActivityDlg::ReadForm() { UpdateData(TRUE); }

void CActivityDlg::ResetForm() {
  m_Date = m_PresetDate;
  m_StartTime.Empty();
  m_EndTime.Empty();
  m_Location.Empty();
  m_Remarks.Empty();
  m_Amount.Empty();
  m_OnCalendar = TRUE;
  m_SummerCamp = m_CabinCamp = m_Backpacking = FALSE;
  const int item = TypeBox().GetCurSel();
  // The item data, not the position in the box, is the index into the user's activity type tables.
  m_Credit = item >= 0 && UserList.ActivityCredit[TypeBox().GetItemData(item)] ? TRUE : FALSE;
  SelectUnitLevel(LevelBox());
  SetDlgItemText(IDC_MARKER, "X");
  Attend.Reset();
  ActivityDesc.Reset();
  m_LoadedAttendance = Attend;
  m_Changed = m_AttendanceChanged = false;
  ShowForm();
  m_Attendance.Refresh();
}

void CActivityDlg::LoadActivity() {
  const int slot = Activity.CurRec();
  if (slot < 0) return;
  m_Loading = true;
  if (!ActivityDesc.Read(slot)) ActivityDesc.Reset();
  if (!Attend.Read(slot)) Attend.Reset();
  m_Date = FieldText(Activity.Date[slot]);
  m_StartTime = FieldText(Activity.StartTime[slot]);
  m_EndTime = FieldText(Activity.EndTime[slot]);
  m_Amount = m_AmountBox.Display(Activity.Amount[slot], true);
  m_Location = FieldText(Activity.Location[slot]);
  m_Remarks = FieldText(Activity.Remarks[slot]);
  m_CabinCamp = Activity.CabinCamp[slot] ? TRUE : FALSE;
  m_SummerCamp = Activity.SummerCamp[slot] ? TRUE : FALSE;
  m_OnCalendar = Activity.OnCalendar[slot] ? TRUE : FALSE;
  m_Backpacking = Activity.Backpacking[slot] ? TRUE : FALSE;
  const CString type = FieldText(Activity.Type[slot]);
  CComboBox& types = TypeBox();
  // If the type is no longer defined, nothing stays selected, so the record does not appear under
  // the type of the activity shown before.
  types.SetCurSel(-1);
  for (int item = 0; item < types.GetCount(); ++item) {
    CString text;
    types.GetLBText(item, text);
    if (text.CompareNoCase(type) == 0) types.SetCurSel(item);
  }
  const CString level = FieldText(Activity.Level[slot]);
  CComboBox& levels = LevelBox();
  for (int item = 0; !level.IsEmpty() && item < levels.GetCount(); ++item) {
    CString text;
    levels.GetLBText(item, text);
    // Only as many characters as the stored level has are compared, so a stored text that is
    // shorter than the list entry still finds it. The first match wins.
    if (text.Left(level.GetLength()).CompareNoCase(level) == 0) {
      levels.SetCurSel(item);
      break;
    }
  }
  if (!m_LevelFilter.IsEmpty() || !m_TypeFilter.IsEmpty()) {
    const char* between = !m_LevelFilter.IsEmpty() && !m_TypeFilter.IsEmpty() ? " / " : "";
    SetWindowText("Edit/Review Activity  (" + m_LevelFilter + between + m_TypeFilter + ")");
  }
  // The controls must hold this record before OnTypeChanged runs, because it reads the form back
  // and would otherwise replace the members with the previous contents.
  ShowForm();
  m_Attendance.Refresh();
  OnTypeChanged();
  // OnTypeChanged has just set the type's default credit, so the record's own value is put in
  // afterwards and shown again.
  m_Credit = Activity.Credit[slot] ? TRUE : FALSE;
  ShowForm();
  m_LoadedAttendance = Attend;
  // This comes last because OnTypeChanged marks the form changed. It also ends a Previous/Next
  // step begun in Step.
  m_Changed = m_AttendanceChanged = m_Switching = m_Combined = false;
  m_Loading = false;
}

void CActivityDlg::OnTypeChanged() {
  CComboBox& types = TypeBox();
  const int item = types.GetCurSel();
  if (item >= 0) {
    // Values typed since the last exchange are fetched first; without this, ShowForm below would
    // overwrite them with old member values.
    ReadForm();
    const int index = static_cast<int>(types.GetItemData(item));
    const CString type = SelectedText(types);
    SetDlgItemText(IDC_AMOUNT_LABEL, UserList.GetActivityUnit(type) + ":");
    m_Credit = UserList.ActivityCredit[index] ? TRUE : FALSE;
    if (!IsCamping(type)) m_CabinCamp = m_SummerCamp = FALSE;
    if (!MayBackpack(type)) m_Backpacking = FALSE;
    ShowForm();
    GetDlgItem(IDC_CABIN_CAMP)->EnableWindow(IsCamping(type));
    GetDlgItem(IDC_SUMMER_CAMP)->EnableWindow(IsCamping(type));
    GetDlgItem(IDC_BACKPACKING)->EnableWindow(MayBackpack(type));
  }
  m_Changed = true;
}

bool CActivityDlg::ValidateForm() {
  ReadForm();
  if (NoneSelected("Type", TypeBox())) return false;
  if (!m_DateBox.Valid("Date")) return false;
  if (!m_StartBox.Valid("Start Time", false) || !m_EndBox.Valid("End Time", false)) return false;
  return m_AmountBox.Valid("Amount", true);
}

bool CActivityDlg::AttendanceChanged() const {
  // The cast limits the comparison to the plain ATTEND_RECORD part of Attend. Because contents are
  // compared, a mark set and taken back counts as no change, provided the snapshot is renewed
  // whenever Attend is loaded or reset.
  return m_AttendanceChanged || std::memcmp(&static_cast<const ATTEND_RECORD&>(Attend), &m_LoadedAttendance,
                                            sizeof m_LoadedAttendance) != 0;
}

ACTIVITY_FIELDS CActivityDlg::Fields() const {
  // Type and level come straight from the boxes, the rest from the members, so ReadForm must have
  // run before; both callers get that from ValidateForm.
  ACTIVITY_FIELDS f;
  f.type = SelectedText(const_cast<CActivityDlg*>(this)->TypeBox());
  f.level = SelectedText(const_cast<CActivityDlg*>(this)->LevelBox());
  f.date = m_Date;
  f.startTime = m_StartTime;
  f.endTime = m_EndTime;
  f.location = m_Location;
  f.remarks = m_Remarks;
  f.amount = m_AmountBox.GetValue(m_Amount);
  f.onCalendar = m_OnCalendar;
  f.cabinCamp = m_CabinCamp && IsCamping(f.type);
  f.summerCamp = m_SummerCamp && IsCamping(f.type);
  f.credit = m_Credit;
  f.backpacking = m_Backpacking && MayBackpack(f.type);
  return f;
}

bool CActivityDlg::Store() {
  // This is how a series of new activities ends: a save leaves an emptied, unchanged form, and OK
  // on that form closes the dialog without storing a blank record.
  if (m_Mode == ADD && !m_Changed && !AttendanceChanged()) {
    EndDialog(IDOK);
    return true;
  }
  if (!ValidateForm()) return false;
  // A failed write keeps the form as typed, so nothing entered is lost.
  if (!SaveActivity(Fields(), m_Mode == EDIT, AttendanceChanged()) &&
      !(m_Mode == ADD && RecordLimitReached(RECORD_ACTIVITIES, false)))
    return false;
  // An add normally clears the form for the next activity and closes only at the record limit,
  // while an edit closes. After Combined the form is kept for OnCombined, and during a step
  // LoadActivity replaces it.
  if (m_Mode == ADD) {
    if (RecordLimitReached(RECORD_ACTIVITIES, true)) {
      EndDialog(IDOK);
    } else if (!m_Combined) {
      ResetForm();
      TypeBox().SetFocus();
    }
  } else if (!m_Combined && !m_Switching) {
    EndDialog(IDOK);
  }
  return true;
}

// The base class is not called, because it would close the dialog even where Store keeps it open.
void CActivityDlg::OnOK() { Store(); }

bool CActivityDlg::Leave() {
  if ((m_Changed || AttendanceChanged()) && ConfirmDataChange(ACCESS_ACTIVITIES, true) && !Store()) return false;
  if (!m_Switching) EndDialog(IDCANCEL);
  return true;
}

void CActivityDlg::OnCancel() { Leave(); }

void CActivityDlg::OnCombined() {
  // Set just for this one Store call, and cleared even when it fails, so that a later OK behaves
  // normally again.
  m_Combined = true;
  const bool stored = Store();
  m_Combined = false;
  if (!stored) return;
  m_Amount.Empty();
  m_CabinCamp = m_SummerCamp = FALSE;
  ActivityDesc.Reset();
  m_Attendance.Refresh();
  m_Changed = false;
  // The attendance carried over equals the snapshot and would pass as unchanged. The flag makes OK
  // go on to validate and store the new record with its percent, instead of closing the dialog as
  // if nothing were entered.
  m_AttendanceChanged = true;
  ShowForm();
  // From here a save adds a second record; in EDIT mode it would replace the one just stored.
  m_Mode = ADD;
  ApplyMode();
  TypeBox().SetFocus();
}

bool CActivityDlg::MatchesFilters(int slot) const {
  return slot >= 0 && (m_LevelFilter.IsEmpty() || m_LevelFilter == FieldText(Activity.Level[slot])) &&
         (m_TypeFilter.IsEmpty() || m_TypeFilter == FieldText(Activity.Type[slot]));
}

void CActivityDlg::Step(bool forward) {
  // Has to be set before Leave, which would otherwise close the dialog, as would Store after
  // saving an edit.
  m_Switching = true;
  if (!Leave()) {
    m_Switching = false;
    return;
  }
  // Read only after Leave, since a save may have moved the activity to another position and set
  // Current to it.
  const int start = Activity.Current;
  int position = start;
  // The search ends at a match or back at the start, so the stepping has to wrap round: from 3 of
  // 5 forward it tries 4, 5, 1, 2 and then 3 itself. A lone match is simply loaded again.
  do {
    if (forward)
      GotoNext("Activity", position, Activity.Listed(), 1);
    else
      GotoPrev("Activity", position, Activity.Listed(), 1);
    if (MatchesFilters(Activity.SlotAt(position))) {
      Activity.Current = position;
      LoadActivity();
      return;
    }
  } while (position != start);
  // Reached only when even the starting activity fails the filters, for example after its type was
  // changed and saved during this step.
  Message("There are no more activities of the selected type.", "Info");
  EndDialog(IDOK);
  LoadActivity();
}

void CActivityDlg::OnDelete() {
  if (DeleteActivity()) EndDialog(IDOK);
}

void CActivityDlg::OnDescription() {
  CGetLargeText text("Activity Description", kDescriptionChars, "Description", this);
  text.m_Value = FieldText(ActivityDesc.Description);
  if (text.DoModal() != IDOK || !text.m_Changed) return;
  // The text goes into the shared record in memory; it reaches the file with the next
  // SaveActivity.
  CopyText(ActivityDesc.Description, text.m_Value.Left(kDescriptionChars));
  m_Changed = true;
}

void CActivityDlg::OnDefineTypes() {
  CDefineActivityTypesDlg types(this);
  types.DoModal();
  FillLists();
}

bool CActivityDlg::BuildSummary(ACTIVITY_SUMMARY& summary) {
  // The summary is built from the form and from Attend, so an activity can be used for a report
  // before it is saved, but only once it validates.
  if (!ValidateForm()) return false;
  const ACTIVITY_FIELDS f = Fields();
  ACTIVITY_FORM form;
  form.type = f.type;
  form.level = f.level;
  form.date = f.date;
  form.startTime = f.startTime;
  form.endTime = f.endTime;
  form.location = f.location;
  form.amount = f.amount;
  form.unit = UserList.GetActivityUnit(f.type);
  BuildActivitySummary(form, Attend, summary);
  return true;
}

ACTIVITY_CALLS& ActivityCalls() {
  // Created at the first call, so it can be filled in from any start-up code. The pointers begin
  // as null and must be set before the report and reminder buttons are used.
  static ACTIVITY_CALLS calls;
  return calls;
}

void CActivityDlg::OnTourPermit() {
  ACTIVITY_SUMMARY summary{};
  if (!BuildSummary(summary)) return;
  // The tour permit call receives only the parent window, so the summary travels in the shared
  // TourPermit record and must be there first; the permission form gets its summary as an
  // argument.
  PrefillTourPermit(summary, TourPermit);
  ActivityCalls().tourPermit(this);
  m_Attendance.OnListChanged();
}

void CActivityDlg::OnPermissionSlip() {
  ACTIVITY_SUMMARY summary{};
  if (!BuildSummary(summary)) return;
  ActivityCalls().permissionForm(summary, this);
}

void CActivityDlg::OnEmailReminder() {
  if (!CommandAllowed(true, true, false)) return;
  ActivityCalls().emailReminder(this);
}

void CActivityDlg::OnHelp() { ViewHelp("07.01"); }
