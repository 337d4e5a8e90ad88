// The activity record dialog: one activity's type, level, date, times,
// place, amount, flags and description, with its attendance. In add mode it
// stays open after each save for the next activity of a series.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "program/activities/activity_attendance.h"
#include "program/activities/activity_summary.h"
#include "program/records/activity.h"

// The fields of the activity at Activity's current position, as the form holds them.
struct ACTIVITY_FIELDS {
  CString type, level, date, startTime, endTime, location, remarks;
  int amount = 0;
  bool onCalendar = false, cabinCamp = false, summerCamp = false, credit = false, backpacking = false;
};

// Stores the activity in one save of the table, its attendance and its
// description: an edit takes the current position out and puts it back at its
// new place, keeping its slot. storePercent also stores the attendance
// percent. False, with Activity as it was, when the table is full or a write
// fails; then every file is as it was.
bool SaveActivity(const ACTIVITY_FIELDS& fields, bool edit, bool storePercent);

// "Delete %s on %s?" for the activity at the current position; on Yes it goes
// from the table with its description and attendance in one save. True when
// it was deleted.
bool DeleteActivity();

// What the dialog's buttons open of the floors above it: the Tour Permit and
// Permission Form reports and the e-mail reminders, handed in by the main
// window's ConnectProgramParts.
struct ACTIVITY_CALLS {
  void (*tourPermit)(CWnd* parent) = nullptr;
  void (*permissionForm)(const ACTIVITY_SUMMARY& summary, CWnd* parent) = nullptr;
  void (*emailReminder)(CWnd* parent) = nullptr;
};
ACTIVITY_CALLS& ActivityCalls();

class CActivityDlg : public CDialog {
 public:
  enum { IDD = 141 };
  static constexpr int ADD = 0, EDIT = 1;
  // The filters restrict Previous/Next and show in the caption.
  CActivityDlg(int mode, CString levelFilter, CString typeFilter, CWnd* parent = nullptr);

  // Set before DoModal: a new activity starts on this date (yyyymmdd), and
  // OK stores it even when nothing else was typed.
  CString m_PresetDate;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnTypeChanged();
  afx_msg void OnDefineTypes();
  afx_msg void OnDescription();
  afx_msg void OnListChanged() { m_Attendance.OnListChanged(); }
  afx_msg void OnCreditMembers() { m_Attendance.OnCreditMembers(); }
  afx_msg void OnToggleAttendance() { m_Attendance.OnToggleAttendance(); }
  afx_msg void OnCreditMemberGroup() { m_Attendance.OnCreditMemberGroup(); }
  afx_msg void OnTourPermit();
  afx_msg void OnPermissionSlip();
  afx_msg void OnEmailReminder();
  afx_msg void OnCombined();
  afx_msg void OnDelete();
  afx_msg void OnPrevious() { Step(false); }
  afx_msg void OnNext() { Step(true); }
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillLists();
  void ResetForm();
  void LoadActivity();
  void ShowForm();
  void ReadForm();
  bool ValidateForm();
  bool AttendanceChanged() const;
  ACTIVITY_FIELDS Fields() const;
  bool BuildSummary(ACTIVITY_SUMMARY& summary);
  // OK's work; false only when the form did not validate.
  bool Store();
  // Cancel's work; false when a save asked for failed.
  bool Leave();
  void Step(bool forward);
  bool MatchesFilters(int slot) const;
  void ApplyMode();
  CComboBox& TypeBox();
  CComboBox& LevelBox();

  int m_Mode;
  CString m_LevelFilter, m_TypeFilter;
  bool m_Changed = false, m_Switching = false, m_Combined = false, m_Loading = false;
  // Set by Combined: the new activity stores its own attendance percent.
  bool m_AttendanceChanged = false;
  ATTEND_RECORD m_LoadedAttendance{};

  CDate8 m_DateBox;
  CEditBox m_StartBox, m_EndBox, m_AmountBox;
  CActivityAttendance m_Attendance;
  CToolTipCtrl m_ToolTip;

  CString m_Date, m_StartTime, m_EndTime, m_Location, m_Remarks;
  // Kept as shown: a new activity starts without an amount, which OK requires.
  CString m_Amount;
  BOOL m_OnCalendar = TRUE, m_Credit = FALSE, m_Backpacking = FALSE, m_SummerCamp = FALSE, m_CabinCamp = FALSE;
};
