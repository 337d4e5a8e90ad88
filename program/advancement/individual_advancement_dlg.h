// "Individual Advancement": the hub through which a leader records one scout's
// advancement. It chooses the scout (selection, list, Previous and Next),
// shows a summary of him, keeps his program flags, Inactive and the two rule
// switches, and opens the dialogs of the award list one after another while
// they ask for the previous or next entry. It works on the scout at the scout
// index's current position and leaves that position on the last scout shown.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/afxwin.h"
#include "platform/image.h"
#include "program/records/member_indexes.h"

class CIndividualAdvancementDlg : public CDialog {
 public:
  enum { IDD = 155 };
  // selection: the selection code of the caller's combo box (-1 all scouts,
  // and the combo's first row is applied); fromScoutSheet disables Personal Data.
  CIndividualAdvancementDlg(int selection, bool fromScoutSheet, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnCancel() override;  // Close, Esc and the close box: always saves

  afx_msg void OnSelectionChange();
  afx_msg void OnScoutChange();
  afx_msg void OnPrevious();
  afx_msg void OnNext();
  afx_msg void OnDisplay(UINT id);
  afx_msg void OnAwardChange();
  afx_msg void OnAdvancement();
  afx_msg void OnProgram(UINT id);
  afx_msg void OnPersonalData();
  afx_msg void OnSpecialAwards();
  afx_msg void OnLeadership();
  afx_msg void OnTraining();
  afx_msg void OnDutyToGod();
  afx_msg void OnInactive();
  afx_msg void OnManualPlacement();
  afx_msg void OnRulesDisabled();
  afx_msg void OnShowRulesSwitch();
  afx_msg void OnHelp();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void FillScoutList();
  void LoadScout(bool reload);
  void FillAwardList();
  void ShowPhoto();
  void EnableControls();
  void OpenAwardDialog();
  bool SaveCurrentScout();
  bool WriteShownScout();
  bool SaveBeforeLeaving();
  void Step(bool forward);
  void RunButtonDialog(int button);
  void SetCheck(int id, int& member, int value);
  void UpdateAdvancementCaption();
  void WriteRuleSwitches();
  int SelectedSlot();
  int SelectionCode();
  bool MayChange() const;
  std::vector<int> ScoutsWithNewRank() const;

  int m_Selection;
  bool m_FromScoutSheet;
  int m_Display = 0;
  int m_BoyScout = 1, m_Varsity = 0, m_Venturer = 0, m_SeaScout = 0;
  int m_Inactive = 0, m_ManualPlacement = 0, m_RulesDisabled = 0;
  CString m_Name, m_Rank, m_Patrol, m_Position1, m_Position2, m_Age;
  CImage m_Picture;
  CRect m_FrameRect;
  bool m_Navigating = false;
  int m_ShownSlot = -1;  // the scout whose records are loaded, -1 none
  int m_SelectionRow = 0;  // the selection whose scouts are listed
  CComboBox m_SelectionCombo;
  CListBox m_ScoutList;
  CListBox m_AwardList;
  CStatic m_Frame;
  // The index's ranks when the dialog opened, against which the close finds
  // the scouts whose activity totals must be counted again.
  int32_t m_RanksAtOpen[SCOUT_SLOTS] = {};
  char m_RankDatesAtOpen[SCOUT_SLOTS][9] = {};
};

// The menu command: runs the dialog over all scouts after the command guard.
void IndividualAdvancement();
