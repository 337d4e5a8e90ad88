// The award requirement dialogs of the older-youth programs (Sea Scout ranks,
// Varsity, Venturing) share one design: a column of requirement rows, each a
// requirement strip and a date field, ending in a completion row with its R
// and P boxes. An award is a small class giving an AWARD_DIALOG row (what the
// dialog looks like and does), its AWARD_FIELDS (where the award lives in its
// record and in the definitions) and its completion check. DoModal ends with
// 0, or with 10 / 11 when the previous or next button closed it, after the
// Cancel handling, so Individual Advancement can walk its list.
#pragma once
#include <cstdint>

#include "library/foundation/date8.h"
#include "library/foundation/static_reqt_details.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"

// A completion row with its own R and P boxes.
struct AWARD_COMPLETION {
  int row = 0;  // 1 up; 0 when the dialog has no second completion row
  UINT reportedId = 0, presentedId = 0;
};

struct AWARD_DIALOG {
  UINT templateId;
  const char* title;  // "%s" is the scout's name
  const char* helpTopic;
  int rows;             // all rows, completion rows included
  int requirementRows;  // the rows before the first completion row
  AWARD_COMPLETION completion[2];
  int eitherOr[8];      // rows (1 up) that also take "N/A"; 0 ends the list
  bool saveAlways;      // OK checks and writes even when nothing changed
  bool fillCompletion;  // select-all on focus and the automatic completion date
  UINT headings[6];     // statics shown in bold over groups of rows; 0 ends the list
};

// Where the award lives, each from the award's row 1 on. The date of row n is
// dates[n - 1] of the record in memory.
struct AWARD_FIELDS {
  char (*dates)[9] = nullptr;
  char (*flags)[40] = nullptr;  // the sub-requirement ticks; null: the award keeps none
  int32_t* reported[2] = {nullptr, nullptr};  // per completion row
  int32_t* presented[2] = {nullptr, nullptr};
  const char (*titles)[40] = nullptr;
  const char (*texts)[600] = nullptr;
  const char (*subItems)[100] = nullptr;  // used with flags only
};

class CAwardDlg : public CDialog {
 public:
  static constexpr int kMostRows = 28;
  static constexpr int kPrevious = 10, kNext = 11;
  // Row n uses the n-th label and the n-th date field of every template.
  static const int kLabelIds[kMostRows];
  static const int kDateIds[kMostRows];

  CAwardDlg(const AWARD_DIALOG& award, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnDateChange(UINT id);
  afx_msg void OnDateSetFocus(UINT id);
  afx_msg void OnDateKillFocus(UINT id);
  afx_msg void OnReported(UINT id);
  afx_msg void OnPresented(UINT id);
  afx_msg void OnPrevious();
  afx_msg void OnNext();
  afx_msg void OnHelpTopic();
  DECLARE_MESSAGE_MAP()

  // The award's place in its record and the definitions; asked once at opening.
  virtual AWARD_FIELDS Fields() const = 0;
  // The award's rules once the rows and R/P are in the record in memory;
  // false keeps the dialog open (see RefuseCompletion).
  virtual bool CheckCompletion() = 0;
  // Writes the award's record (and whatever else the award keeps) for the
  // scout, false when a write failed; reads it back from the file.
  virtual bool WriteAward() = 0;
  virtual void ReadAward() = 0;

  // The scout's record number.
  static int Scout();
  // A row's value in the dialog (1 up), and its date in the record.
  CString& Value(int row) { return m_Value[row - 1]; }
  char* RecordDate(int row) const { return m_Fields.dates[row - 1]; }
  // Empties the completion field of the pair and shows the fields again.
  void RefuseCompletion(int pair);
  // The values and R/P into the controls without counting as an edit.
  void ShowValues();
  bool HasPair(int pair) const { return m_Award.completion[pair].row > 0; }

  const AWARD_DIALOG& m_Award;
  AWARD_FIELDS m_Fields;
  bool m_Changed = false;

 private:
  CString AllowedLetters(int row) const;
  bool IsCompletionRow(int row) const;
  void ShowRows();
  // Reads the controls; false after telling the user of the first invalid date.
  bool ReadValidDates();
  void StoreRows();
  // The latest requirement date into an empty completion field once every
  // requirement row holds a date.
  void FillCompletion();
  int PairOf(UINT id, bool presented) const;
  void LeaveWithResult(int result);

  CDate8 m_DateCtrl[kMostRows];
  CStaticReqtDetails m_Label[kMostRows];
  CString m_Value[kMostRows];
  int m_Reported[2] = {0, 0};
  int m_Presented[2] = {0, 0};
  bool m_Filling = false;
  bool m_Stored = false;  // an OK has put the rows into the record in memory
  int m_Result = 0;
  CToolTipCtrl m_ToolTip;
};
