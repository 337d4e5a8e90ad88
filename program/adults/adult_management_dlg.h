// "Adult Management": the adults of a chosen selection with the selected
// adult's photograph, and the buttons that add, open, delete or archive an
// adult and open its awards, leadership, training, Order of the Arrow and
// Mic-O-Say dialogs.
#pragma once
#include "platform/afxwin.h"
#include "platform/image.h"

constexpr UINT IDC_ADULT_SELECTION = 2001, IDC_ADULT_LIST = 2002, IDC_ADULT_PICTURE = 2003,
               IDC_ADULT_NO_PICTURE = 2004, IDC_ADULT_ADD_NEW = 2005, IDC_ADULT_DEL_ARCHIVE = 2006,
               IDC_ADULT_AWARDS = 2007, IDC_ADULT_LEADERSHIP = 2008, IDC_ADULT_TRAINING = 2009,
               IDC_ADULT_OA = 2010, IDC_ADULT_MIC_O_SAY = 2011, IDC_ADULT_HELP = 16000;

class CAdultManagementDlg : public CDialog {
 public:
  enum { IDD = 148 };
  explicit CAdultManagementDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSelectSelection();
  afx_msg void OnSelectAdultInList();
  afx_msg void OnPaint();
  afx_msg void OnAddNew();
  afx_msg void OnDelArchive();
  afx_msg void OnSpecialAwards();
  afx_msg void OnTrainingButton();
  afx_msg void OnLeadershipButton();
  afx_msg void OnOAButton();
  afx_msg void OnMicOSay();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  CComboBox& Selection();
  int SelectionCode();
  void RefreshList();
  void SelectCurrentAdult();
  void EnableButtons();
  // Sets the index's current position to the selected line; false (after
  // telling the user) when no line is selected.
  bool TakeSelectedAdult();
  void RunMemberDialog(void (*dialog)(int selection));

  CImage m_Picture;
  CRect m_PictureRect;
};

// The menu command's road to the dialog: the command guard, then the list.
void AdultManagement();
