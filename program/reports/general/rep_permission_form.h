// "Permission Form": permission slips for an outing, one per chosen scout
// (or one blank slip), in English or Spanish, with a body text that is the
// built-in one of the language or one the user saved as a ".pfb" file in the
// custom folder. An activity hands over its summary to fill in the outing.
#pragma once
#include "platform/afxwin.h"
#include "program/activities/activity_summary.h"
#include "program/reports/report_dialog.h"

class CRepPermissionForm : public CReportDialog {
 public:
  enum { IDD = 291 };
  CRepPermissionForm(const ACTIVITY_SUMMARY* summary, CWnd* parent = nullptr);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnMembersChanged() override;
  afx_msg void OnSelectAll();
  afx_msg void OnLanguage();
  afx_msg void OnBodyEdited();
  afx_msg void OnBodyChosen();
  afx_msg void OnSaveBody();
  afx_msg void OnDeleteBody();
  DECLARE_MESSAGE_MAP()

 private:
  void FillBodies(const CString& select);
  void LoadBody();
  CString BodyName() const;
  void ShowLanguage();
  bool PrintSlip(int slot, const CString& patrol);

  const ACTIVITY_SUMMARY* m_summary;
  CString m_activity, m_body, m_departLocation, m_departTime, m_location, m_returnLocation, m_returnTime;
  CString m_departDate, m_returnDate;
  int m_language = 0, m_bodyIndex = 0, m_medical = 0, m_groupByPatrol = 0;
  bool m_bodyEdited = false, m_loading = false;
};

// The activity dialog's Permission Slip button.
void OpenPermissionForm(const ACTIVITY_SUMMARY& summary, CWnd* parent);
// The saved bodies' file of a name as typed: cut at its first ".", cleaned;
// empty when nothing is left.
CString PermissionBodyPath(CString name);
