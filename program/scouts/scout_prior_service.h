// The prior experience page of the scout record sheet: up to four earlier
// units, kept in the list in ascending order of their from dates.
#pragma once
#include "library/foundation/date8.h"
#include "program/scouts/scout_page.h"

class CScoutPriorService : public CScoutPage {
  DECLARE_DYNCREATE(CScoutPriorService)
 public:
  enum { IDD = 137 };
  static constexpr int IDC_FROM = 1679, IDC_TO = 3236, IDC_LEVEL = 1940, IDC_UNIT = 3297, IDC_COUNCIL = 1405,
                       IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_EDIT = 1572, IDC_LIST = 2374;

  CScoutPriorService();

  void ClearPage() override;
  void LoadPage() override;
  // With validate, a complete entry still in the entry fields is added
  // first; false (the user has been told) when it cannot be.
  bool StorePage(bool validate) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnEdit();
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  CComboBox& Level();
  void UpdateButtons();
  void EmptyEntry();
  // Checks the entry fields and puts the entry into the list; false after
  // telling the user.
  bool AddEntry();
  CString Line(const CString& from, const CString& to, const CString& level, const CString& unit,
               const CString& council);

  CDate8 m_FromBox, m_ToBox;
  CString m_From, m_To, m_Unit, m_Council;
  bool m_bLoading = false;
};
