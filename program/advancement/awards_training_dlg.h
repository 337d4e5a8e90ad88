// "Awards/Training": the special awards, training courses or Varsity pins of
// one member, earned on the left, the unit's definitions on the right. The
// member is the one at the current position of the adult index (adult
// modes) or the scout index; the dialog may move that position (Previous,
// Next), so the caller reads the member's records again afterwards.
#pragma once
#include <vector>

#include "platform/afxwin.h"

enum AwardsTrainingMode {
  ADULT_AWARDS_MODE = 0,
  ADULT_TRAINING_MODE = 1,
  SCOUT_AWARDS_MODE = 2,
  SCOUT_TRAINING_MODE = 3,
  VARSITY_PINS_MODE = 4,
};

class CAwardsTrainingDlg : public CDialog {
 public:
  enum { IDD = 172 };
  // selection: the caller's member selection code (-1 for all members).
  // DoModal gives IDOK or IDCANCEL; in VARSITY_PINS_MODE the step code: 0,
  // or 10 after "V. Denali" and 11 after "Complete MB".
  CAwardsTrainingDlg(int mode, int selection, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAdd();
  afx_msg void OnOther();
  afx_msg void OnRemove();
  afx_msg void OnPresented();
  afx_msg void OnRedate();
  afx_msg void OnSortByCode();
  afx_msg void OnDefine();
  afx_msg void OnPrevious();
  afx_msg void OnNext();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // What a row stands for besides its text: the stored date (so a date shown
  // with two year digits keeps its century), the presented flag and, for
  // adult training, the course's index among the definitions.
  struct EARNED {
    CString date;
    int presented = 0;
    int course = -1;
  };

  CListBox& Earned();
  CListBox& Available();
  void ShowModeControls();
  void FillAvailable();
  void LoadEarned();
  void UpdateButtons();
  // Adds a row after the duplicate question and the date prompt; false when
  // the user declined either.
  bool AddEntry(const CString& name, int presented, int course);
  int AppendRow(const CString& name, const EARNED& entry);
  const EARNED& EntryOf(int row);
  CString NameOf(int row);
  bool SaveList();
  // Saves on request when something changed, then closes unless stepping.
  void CancelLogic();
  void Close(int result);
  void Step(bool forward);

  int m_mode;
  int m_selection;
  int m_capacity;
  bool m_changed = false;
  int m_stepCode = 0;
  BOOL m_sortByCode = FALSE;
  std::vector<EARNED> m_entries;  // item data of an earned row indexes this
};
