// The first personal page of the scout record sheet: names, the family's
// addresses and home phone, the scout's phones, e-mails, dates, school data
// and Cub Scout history, the siblings that share the family record, and the
// photograph.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/static_color.h"
#include "program/scouts/scout_page.h"

class CScoutPersonal1 : public CScoutPage {
  DECLARE_DYNCREATE(CScoutPersonal1)
 public:
  enum { IDD = 135 };
  // Controls the sheet sends the focus to.
  static constexpr int IDC_LAST = 1925, IDC_FIRST = 1656, IDC_ADDRESS1 = 1020, IDC_CITY = 1290, IDC_STATE = 3180,
                       IDC_ZIP = 3372, IDC_MAIL_CITY = 1983, IDC_MAIL_STATE = 1985, IDC_MAIL_ZIP = 1986,
                       IDC_HOME_PHONE = 2281, IDC_DOB = 1528, IDC_GRADE = 1703, IDC_SSN = 2709,
                       IDC_LICENSE_STATE = 1945;
  static constexpr int kArrowOfLight = 5;

  CScoutPersonal1();

  void ClearPage() override;
  void LoadPage() override;
  bool StorePage(bool validate) override;
  bool ValidatePage();

  // Set while the scout exists or has been offered its siblings; no offer then.
  bool m_bExistingScout = false;
  // The award date chosen with the Arrow of Light badge during this edit.
  CString m_ArrowOfLightDate;
  CString m_Last;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnKillFocusLast();
  afx_msg void OnKillFocusFirst();
  afx_msg void OnKillFocusNickname();
  afx_msg void OnKillFocusDOB();
  afx_msg void OnSelectBadge();
  afx_msg void OnPhoto();
  afx_msg void OnEmail1();
  afx_msg void OnEmail2();
  afx_msg void OnSelectSibling();
  afx_msg void OnDropDownSiblings();
  afx_msg void OnCloseUpSiblings();
  afx_msg void OnLinkSibling();
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowValues();
  void TakeValues();
  void UpdateSheetTitle();
  void ShowSiblings(bool show);
  void FillSiblings();
  void SelectPhoneLabel(CComboBox& box, int type, int unitDefault);
  void BreakSiblingLink();

  CDate8 m_DOBBox, m_JoinedBox, m_CubFromBox, m_CubToBox;
  CEditBox m_MailZipBox, m_ZipBox, m_SSNBox, m_HomePhoneBox, m_Phone1Box, m_Phone2Box;
  CEdit m_LicenseBox;
  CComboBox m_Country, m_MailCountry, m_PhoneLabel1, m_PhoneLabel2, m_CubBadge, m_Siblings;
  CStaticColor m_Labels[10];
  CToolTipCtrl m_ToolTip;
  bool m_bLoading = false;

  CString m_First, m_Middle, m_Suffix, m_BSAID, m_Nickname;
  int m_Sex = 0;
  CString m_Address1, m_Address2, m_City, m_State, m_Zip;
  CString m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip;
  CString m_HomeArea, m_HomeNumber, m_HomeExt, m_Area1, m_Number1, m_Ext1, m_Area2, m_Number2, m_Ext2;
  CString m_Email1, m_Email2;
  BOOL m_EmailReports1 = TRUE, m_EmailReports2 = TRUE;
  CString m_DOB, m_SSN, m_License, m_LicenseState, m_Grade, m_School, m_Church, m_Joined, m_CubFrom, m_CubTo;
  BOOL m_BoysLife = FALSE;
  BOOL m_HasSiblings = FALSE;
};
