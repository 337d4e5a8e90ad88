// CDate8: the one date type. Dates are stored as eight digits yyyymmdd or as
// one of the special-entry words; the class checks typed dates, shows them and
// computes with them, and as an edit control of a dialog takes typed dates.
#pragma once
#include "platform/afxwin.h"

class CDataExchange;

class CDate8 : public CEdit {
  DECLARE_DYNAMIC(CDate8)
public:
  // The special-entry letters in table order and their stored words.
  static const char HotKeys[12];
  static const char Text[6][9];
  // The last date entered in any attached date control; "Same Date" reads it.
  static char LastDate[12];

  // Commands of the control's context menu (menu 16047).
  static constexpr UINT kMenuId = 16047;
  static constexpr UINT kToday = 16173, kSame = 16174, kTransfer = 16175, kComplete = 16176, kWaived = 16177,
                        kNA = 16178, kOldRules = 16179, kCopy = 16091, kPaste = 16092, kCalendar = 16093;

  // allowed: the special-entry letters accepted besides a date (of
  // "CNOXW*"). pastOnly marks dates that never lie in the future (birth
  // dates): a two-digit year then takes the latest century that keeps the
  // date at or before today.
  explicit CDate8(CString allowed = "", bool pastOnly = false);
  // A copy takes the held date only, never the allowed letters or the window.
  CDate8(const CDate8& other);
  CDate8& operator=(CDate8 other);
  ~CDate8() override = default;

  // Attaches the object to a dialog's edit control (at most 10 characters).
  bool SubclassEdit(UINT id, CWnd* parent, CString allowed, int pastOnly);
  // The stored form of the control's text; an invalid entry as typed.
  void GetData(CString& out);
  void SetData(CString& in);

  void Empty();
  void SetDate(CString date);
  CString GetDate() const { return CString(value_); }
  // The stored form of a typed date, empty when it is not valid.
  CString GetDate(CString typed);
  int GetDay() const { return day_; }
  int GetMonth() const { return month_; }
  int GetYear(bool fourDigits) const { return fourDigits ? year_ : year_ % 100; }
  int GetDay(CString date);
  int GetMonth(CString date);
  int GetYear(CString date, bool fourDigits);

  bool Validate(CString typed);
  // The dialog-side check of the control's text as last read: "Invalid
  // date." or, with a field name, the missing-field message for no date.
  bool Valid(const char* fieldName);
  CString Format(CString typed);

  // format: 0 mm/dd/yy, 1 mm/dd/yyyy, 2 "Jan 5, 2024", 3 "January 5, 2024",
  // 4 mm/dd.
  CString Display(bool blankTemplate = false, int format = 0);
  CString Display(CString date, bool blankTemplate = false, int format = 0);
  CString Display(const char* date, bool blankTemplate = false, int format = 0);
  // 0 Sunday to 6 Saturday; out (when given) receives the day's name.
  int DayOfWeek(char* out, bool abbreviated) const;
  static bool LeapYear(int year);

  CString AddTime(int months, int days);
  CString SubtractTime(int months, int days);
  CString AddTime(CString date, int months, int days);
  CString SubtractTime(CString date, int months, int days);
  // From the held date to `to`; 0 when either is not a date. ComputeDays and
  // ComputeWeeks leave the held date at `to`.
  int ComputeDays(CString to);
  int ComputeWeeks(CString to);
  int ComputeMonths(CString to);
  int ComputeYears(CString to);
  int ComputeDays(CString from, CString to);
  int ComputeWeeks(CString from, CString to);
  int ComputeMonths(CString from, CString to);
  int ComputeYears(CString from, CString to);
  // The same weekday about a month on (last: the last such weekday).
  CString FindNextMonth(bool last);
  CString FindNextMonth(CString date, bool last);

  CDate8& operator++();
  CDate8& operator--();
  CDate8& operator+=(int days);
  CDate8& operator-=(int days);
  // Days from other's date to this one's; 0 unless both hold dates.
  int operator-(const CDate8& other) const;
  bool operator<(const CDate8& other) const;
  bool operator<=(const CDate8& other) const;
  bool operator>(const CDate8& other) const;
  bool operator>=(const CDate8& other) const;
  bool operator==(const CDate8& other) const;

protected:
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnToday();
  afx_msg void OnSame();
  afx_msg void OnTransfer();
  afx_msg void OnComplete();
  afx_msg void OnWaived();
  afx_msg void OnNA();
  afx_msg void OnOldRules();
  afx_msg void OnCopy();
  afx_msg void OnPaste();
  afx_msg void OnCalendar();
  DECLARE_MESSAGE_MAP()

private:
  void ShowEntry(const char* letter);
  bool StepShownDate(int days);
  void CopyHeld(const CDate8& other);
  bool HoldsDate() const { return value_[0] >= '0' && value_[0] <= '9'; }
  void SetParts(int year, int month, int day);
  void MoveDays(long long days);
  bool SpecialEntry(const CString& typed);
  bool TypedDate(CString typed);
  int ResolveYear(int twoDigits, int month, int day) const;

  CString text_;  // the control's text as last read or written
  char allowed_[12] = {};
  bool pastOnly_ = false;
  bool attached_ = false;
  char monthText_[9] = {};
  char dayText_[9] = {};
  char yearText_[9] = {};
  char value_[9] = {};
  int month_ = 0, day_ = 0, year_ = 0;
  char previous_[12] = {};
};

// Today's date: "MM/DD/YY" when display is true, else yyyymmdd.
CString GetTodaysDate(bool display);

// Fills the control from value, or with saving reads it back into value.
void DDX_Date(CDataExchange* dx, CDate8& control, CString& value);
