// "Scout Management": the scouts of a chosen selection with the selected
// scout's photograph, and the buttons that add, open, delete or archive a
// scout and open its advancement, awards, leadership, training, Order of the
// Arrow and Mic-O-Say dialogs.
#pragma once
#include "platform/afxwin.h"
#include "platform/image.h"

class CScoutManagementDlg : public CDialog {
 public:
  enum { IDD = 338 };
  static constexpr int IDC_SELECTION = 1508, IDC_LIST = 2098, IDC_PHOTO = 3014, IDC_NO_PHOTO = 2976,
                       IDC_ADD_NEW = 1016, IDC_DEL_ARCHIVE = 1497, IDC_ADVANCEMENT = 1090, IDC_AWARDS = 1172,
                       IDC_LEADERSHIP = 1932, IDC_TRAINING = 3246, IDC_OA = 2120, IDC_MIC_O_SAY = 2078,
                       IDC_HELP = 16000;
  // mode 0: the dialog of the Scouts menu.
  explicit CScoutManagementDlg(int mode = 0, CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSelectFilter();
  afx_msg void OnSelectScout();
  afx_msg void OnPaint();
  afx_msg void OnAddNew();
  afx_msg void OnDelArchive();
  afx_msg void OnAdvancement();
  afx_msg void OnSpecialAwards();
  afx_msg void OnLeadership();
  afx_msg void OnTraining();
  afx_msg void OnOA();
  afx_msg void OnMicOSay();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  CComboBox& Selection();
  int SelectionCode();
  void RefillFilterCombo();
  void RefreshScoutList();
  void SelectCurrentScout();
  void EnableScoutButtons();
  void ShowScoutPhoto();
  // Makes the selected line the scout index's current position; false
  // (after telling the user) when no line is selected.
  bool TakeSelectedScout();
  void RunScoutDialog(void (*dialog)(int selection));

  [[maybe_unused]] int m_mode;
  CImage m_Picture;
  CRect m_PhotoRect;
};

// The menu command's road to the dialog: the command guard, then the list.
void ScoutManagement();
