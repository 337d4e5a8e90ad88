// The Order of the Arrow record of the scout or adult at the index's current
// position: the five stage dates, the Vigil name, the current O/A position and
// its date, remarks, "Active" and six earlier positions. A new position puts
// the old one into the pending history entry, and the new position's date
// ends it. OK writes ScoutOA or AdultOA and the member's O/A flags in the
// index.
#pragma once
#include "library/foundation/date8.h"
#include "program/advancement/society_member_dlg.h"

class COADlg : public CSocietyMemberDlg {
 public:
  enum { IDD = 230 };
  // kind: SOCIETY_SCOUT or SOCIETY_ADULT; selection: the caller's member
  // selection code (-1 all members).
  COADlg(int kind, int selection, CWnd* parent);

  // The label of the election date: "Election Date:" for a member under 21
  // on that date, "Recommended Date:" for one of 21 or more; without both
  // dates the kind's own label.
  static CString ElectionLabel(bool scout, const CString& birthDate, const CString& electionDate);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void LoadMember() override;
  bool Save() override;
  bool AddPendingEntry() override;

  afx_msg void OnPositionChange();
  afx_msg void OnPositionDateKillFocus();
  afx_msg void OnElectionKillFocus();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kStages = 5;
  void ShowElectionLabel();
  bool DatesValid();
  void StoreRecord();

  // Election, call out, Ordeal, Brotherhood, Vigil: the order of the checks.
  CDate8 m_stageCtrl[kStages];
  CString m_stage[kStages];
  CDate8 m_positionDateCtrl, m_fromCtrl, m_toCtrl;
  CString m_vigilName, m_position, m_positionDate, m_remarks;
  CString m_entryPosition, m_from, m_to;
  int m_active = 0;
  CString m_birthDate;  // adults only, and only when the user may see it
  CString m_storedPosition, m_storedPositionDate;
};
