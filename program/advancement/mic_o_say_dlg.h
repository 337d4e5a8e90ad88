// The Mic-O-Say record of the scout or adult at the index's current position:
// the four stage dates, the councils, the tribal name, the paint
// responsibility with its date and ten earlier paints, remarks; the summer
// camps and a scout's school grade shown read-only. A new paint puts the old
// one into the pending history entry, and the new paint's date dates it. OK
// writes ScoutMOS or AdultMOS and the member's Mic-O-Say level in the index.
#pragma once
#include "library/foundation/date8.h"
#include "program/advancement/society_member_dlg.h"

class CMicOSayDlg : public CSocietyMemberDlg {
 public:
  enum { IDD = 3381 };
  // kind: SOCIETY_SCOUT or SOCIETY_ADULT; selection: the caller's member
  // selection code (-1 all members).
  CMicOSayDlg(int kind, int selection, CWnd* parent);

  // The paint titles both drop-downs offer; any other text may be typed.
  static const char* const kPaints[13];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void LoadMember() override;
  bool Save() override;
  bool AddPendingEntry() override;

  afx_msg void OnPaintChange();
  afx_msg void OnPaintDateKillFocus();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kStages = 4;
  bool DatesValid();
  void StoreRecord();

  // Foxman, Brave, Warrior, Honored Woman: the order of the checks.
  CDate8 m_stageCtrl[kStages];
  CString m_stage[kStages];
  CDate8 m_paintDateCtrl, m_entryDateCtrl;
  CString m_paint, m_paintDate, m_tribalName, m_remarks, m_entryPaint, m_entryDate;
  int m_tribalCouncil = 0, m_sheSheBe = 0;
  CString m_storedPaint, m_storedPaintDate;
};
