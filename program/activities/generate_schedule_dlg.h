// "Generate Schedule": a series of activities alike but for their dates,
// for a generated list of weekly, bi-weekly or monthly dates. They are
// stored without attendance or description, for editing one by one later.
#pragma once
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CGenerateScheduleDlg : public CDialog {
 public:
  enum { IDD = 146 };
  enum Frequency { WEEKLY = 0, BI_WEEKLY, FIRST_THIRD_WEEK, SECOND_FOURTH_WEEK, MONTHLY };
  explicit CGenerateScheduleDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override { OnSave(); }
  void OnCancel() override;

  afx_msg void OnTypeChanged();
  afx_msg void OnDefineTypes();
  afx_msg void OnGenerate();
  afx_msg void OnRemove();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillTypes();
  bool ValidateForm();
  // False when the form did not validate, the table would overflow or a write failed.
  bool OnSave();
  void ResetForm();
  void UpdateCount();
  CComboBox& TypeBox();
  CComboBox& LevelBox();
  CListBox& Dates();

  CDate8 m_FromBox, m_ToBox;
  CEditBox m_StartBox, m_EndBox, m_AmountBox;
  CToolTipCtrl m_ToolTip;
  CString m_From, m_To, m_StartTime, m_EndTime, m_Location, m_Remarks;
  CString m_Amount;  // as shown: an empty box is refused, not taken as 0
  int m_Frequency = WEEKLY;
  BOOL m_OnCalendar = TRUE, m_Credit = FALSE;
};

// The dates (yyyymmdd) from `from` to `to` for the frequency.
std::vector<CString> ScheduleDates(const CString& from, const CString& to, int frequency);

// The menu command's road to the dialog, without a parent.
void GenerateSchedule();
