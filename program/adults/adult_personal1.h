// The adult record sheet's first page: names, home and mailing addresses,
// four telephones, two e-mail addresses, personal and scouting dates,
// occupation, the photograph and the links to the same person's contact,
// family and counselor records.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/static_color.h"
#include "program/members/member_page.h"

class CAdultMain;

// Controls of the page.
constexpr UINT IDC_ADULT_LAST = 1001, IDC_ADULT_FIRST = 1002, IDC_ADULT_MIDDLE = 1003, IDC_ADULT_SUFFIX = 1004,
               IDC_ADULT_BSAID = 1005, IDC_ADULT_NICKNAME = 1006, IDC_ADULT_MALE = 1007, IDC_ADULT_FEMALE = 1008,
               IDC_ADULT_SPOUSE = 1009, IDC_ADULT_PHOTO = 1010;
constexpr UINT IDC_ADULT_ADDRESS1 = 1011, IDC_ADULT_ADDRESS2 = 1012, IDC_ADULT_CITY = 1013, IDC_ADULT_STATE = 1014,
               IDC_ADULT_ZIP = 1015, IDC_ADULT_COUNTRY = 1016, IDC_ADULT_MAIL_ADDRESS1 = 1017,
               IDC_ADULT_MAIL_ADDRESS2 = 1018, IDC_ADULT_MAIL_CITY = 1019, IDC_ADULT_MAIL_STATE = 1020,
               IDC_ADULT_MAIL_ZIP = 1021, IDC_ADULT_MAIL_COUNTRY = 1022;
// Row 0 is the home phone: a fixed label in place of the type list.
constexpr UINT IDC_ADULT_PHONE_TYPE[4] = {1023, 1024, 1025, 1026};
constexpr UINT IDC_ADULT_AREA[4] = {1027, 1028, 1029, 1030};
constexpr UINT IDC_ADULT_PHONE[4] = {1031, 1032, 1033, 1034};
constexpr UINT IDC_ADULT_EXTENSION[4] = {1035, 1036, 1037, 1038};
constexpr UINT IDC_ADULT_AREA_HEADING = 1039;
constexpr UINT IDC_ADULT_EMAIL1_BUTTON = 1040, IDC_ADULT_EMAIL1 = 1041, IDC_ADULT_EMAIL1_REPORTS = 1042,
               IDC_ADULT_EMAIL2_BUTTON = 1043, IDC_ADULT_EMAIL2 = 1044, IDC_ADULT_EMAIL2_REPORTS = 1045;
constexpr UINT IDC_ADULT_DOB = 1046, IDC_ADULT_SSN = 1047, IDC_ADULT_LICENSE = 1048, IDC_ADULT_LICENSE_STATE = 1049,
               IDC_ADULT_CHURCH = 1050, IDC_ADULT_EMPLOYER = 1051, IDC_ADULT_OCCUPATION = 1052,
               IDC_ADULT_OCCUPATION_TYPE = 1053;
constexpr UINT IDC_ADULT_JOINED = 1054, IDC_ADULT_LEADER_DATE = 1055, IDC_ADULT_LEADER_REPORTS = 1056,
               IDC_ADULT_HIGHEST_RANK = 1057, IDC_ADULT_EAGLE_DATE = 1058, IDC_ADULT_BOYS_LIFE = 1059;
constexpr UINT IDC_ADULT_LINK_GROUP = 1060, IDC_ADULT_LINK_POC = 1061, IDC_ADULT_LINK_PARENT = 1062,
               IDC_ADULT_LINK_MBC = 1063, IDC_ADULT_OPEN_POC = 1064, IDC_ADULT_OPEN_PARENT = 1065,
               IDC_ADULT_OPEN_MBC = 1066, IDC_ADULT_POC_LABEL = 1067, IDC_ADULT_PARENT_LABEL = 1068,
               IDC_ADULT_MBC_LABEL = 1069;
constexpr UINT IDC_ADULT_LAST_LABEL = 1070, IDC_ADULT_FIRST_LABEL = 1071, IDC_ADULT_ADDRESS_LABEL = 1072,
               IDC_ADULT_CITY_LABEL = 1073, IDC_ADULT_STATE_LABEL = 1074, IDC_ADULT_ZIP_LABEL = 1075,
               IDC_ADULT_DOB_LABEL = 1076, IDC_ADULT_SSN_LABEL = 1077, IDC_ADULT_LICENSE_STATE_LABEL = 1078;

class CAdultPersonal1 : public CMemberPage {
  DECLARE_DYNCREATE(CAdultPersonal1)
 public:
  enum { IDD = 119 };
  explicit CAdultPersonal1(CAdultMain* sheet = nullptr);

  void LoadPage() override;
  void ClearPage() override;
  bool StorePage(bool validate) override;
  // The controls' values into the members (nothing before the page is made).
  void TakeValues();

  // The ScoutNET items the sheet asks about, and the control each one sends
  // the user to.
  static constexpr int kLastFocusedItem = 15;
  static UINT MissingItemControl(int item);

  // The link boxes, as the sheet reads them when it saves.
  int m_LinkPOC = 0, m_LinkParent = 0, m_LinkMBC = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnFieldChanged(UINT id);
  afx_msg void OnFirstNameKillFocus();
  afx_msg void UpdateNewAdultTitle();
  afx_msg void OnPhotograph();
  afx_msg void OnSelectHighestRank();
  afx_msg void OnEmail1();
  afx_msg void OnEmail2();
  afx_msg void OnLinkPOC();
  afx_msg void OnLinkParent();
  afx_msg void OnLinkMBC();
  afx_msg void OnOpenPOC();
  afx_msg void OnOpenParent();
  afx_msg void OnOpenMBC();
  DECLARE_MESSAGE_MAP()

 private:
  void FillPageLists();
  void AttachTypedControls();
  void CreateToolTips();
  bool ValidatePage();
  bool ValidatePhones();
  void StoreFields();
  void ShowValues();
  void ShowLinks(bool poc, bool parent, bool mbc);
  void EnableEagleDate();
  void OpenMail(const CString& address);
  // The links (adult_links.cpp). kind is LINK_POC or LINK_MBC.
  void LinkToPOCOrMBC(int kind);
  bool SaveForLink(const char* placeholderFirst);
  void OpenLinkedRecord(int kind);
  void ReloadSheet(int record);
  CComboBox& Combo(UINT id);

  CAdultMain* m_pSheet;
  // Set while the page fills its controls, whose change notices are no edits.
  bool m_bFilling = false;

  CString m_Last, m_First, m_Middle, m_Suffix, m_BSAID, m_Nickname, m_Spouse;
  int m_Sex = -1;
  CString m_Address1, m_Address2, m_City, m_State, m_Zip;
  CString m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip;
  CString m_Area[4], m_Phone[4], m_Extension[4];
  CString m_Email1, m_Email2;
  int m_EmailReports1 = 0, m_EmailReports2 = 0;
  CString m_DOB, m_SSN, m_License, m_LicenseState, m_Church, m_Employer, m_Occupation;
  CString m_Joined, m_LeaderDate, m_EagleDate;
  int m_LeaderReports = 0, m_BoysLife = 0;

  CDate8 m_DOBCtrl, m_JoinedCtrl, m_LeaderDateCtrl, m_EagleDateCtrl;
  CEditBox m_SSNBox, m_ZipBox, m_MailZipBox, m_PhoneBox[4];
  CStaticColor m_Labels[8];
  CToolTipCtrl m_ToolTip;
};
