// One merit badge counselor added or edited: name, address, telephones,
// e-mail, remarks, the badges the counselor instructs, certification and
// training dates, and the links that make the counselor the same person as
// an adult, a relative in a scout's family record or a point of contact.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

constexpr UINT IDC_MBC_RECORD = 1101, IDC_MBC_LAST = 1102, IDC_MBC_FIRST = 1103, IDC_MBC_BSAID = 1104,
               IDC_MBC_MALE = 1105, IDC_MBC_FEMALE = 1106, IDC_MBC_ACTIVE = 1107, IDC_MBC_ADDRESS1 = 1108,
               IDC_MBC_ADDRESS2 = 1109, IDC_MBC_CITY = 1110, IDC_MBC_STATE = 1111, IDC_MBC_ZIP = 1112,
               IDC_MBC_COUNTRY = 1113;
// Row 0 is the home phone: a fixed label in place of the type list.
constexpr UINT IDC_MBC_PHONE_TYPE[4] = {1114, 1115, 1116, 1117};
constexpr UINT IDC_MBC_AREA[4] = {1118, 1119, 1120, 1121};
constexpr UINT IDC_MBC_PHONE[4] = {1122, 1123, 1124, 1125};
constexpr UINT IDC_MBC_EXTENSION[4] = {1126, 1127, 1128, 1129};
constexpr UINT IDC_MBC_AREA_HEADING = 1130, IDC_MBC_EMAIL1_BUTTON = 1131, IDC_MBC_EMAIL1 = 1132,
               IDC_MBC_EMAIL1_REPORTS = 1133, IDC_MBC_EMAIL2_BUTTON = 1134, IDC_MBC_EMAIL2 = 1135,
               IDC_MBC_EMAIL2_REPORTS = 1136, IDC_MBC_REMARKS = 1137;
constexpr UINT IDC_MBC_BADGES = 1138, IDC_MBC_REMOVE = 1139, IDC_MBC_BADGE_LIST = 1140, IDC_MBC_ADD = 1141;
constexpr UINT IDC_MBC_CERTIFIED = 1142, IDC_MBC_RECERTIFIED = 1143, IDC_MBC_ORIENTATION = 1144,
               IDC_MBC_YOUTH_PROTECTION = 1145;
constexpr UINT IDC_MBC_LINK_GROUP = 1146, IDC_MBC_LINK_ADULT = 1147, IDC_MBC_LINK_PARENT = 1148,
               IDC_MBC_LINK_POC = 1149, IDC_MBC_OPEN_ADULT = 1150, IDC_MBC_OPEN_PARENT = 1151,
               IDC_MBC_OPEN_POC = 1152, IDC_MBC_ADULT_LABEL = 1153, IDC_MBC_PARENT_LABEL = 1154,
               IDC_MBC_POC_LABEL = 1155;
constexpr UINT IDC_MBC_DELETE = 1156, IDC_MBC_PREV = 1157, IDC_MBC_NEXT = 1158, IDC_MBC_HELP = 16000;

enum MBCDialogMode { MBC_ADD = 0, MBC_EDIT = 1 };

class CMBCDataDlg : public CDialog {
 public:
  enum { IDD = 225 };
  // In edit mode the counselor shown is the one at the counselor index's
  // current position; the opened-from flags name the record the dialog came
  // from, which hides the record list, Previous, Next and Delete.
  CMBCDataDlg(int mode, int selection, bool fromAdult, bool fromScout, bool fromPOC, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnFieldChanged(UINT id);
  afx_msg void OnSelectCounselor();
  afx_msg void OnNext();
  afx_msg void OnPrev();
  afx_msg void OnDelete();
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnEmail1();
  afx_msg void OnEmail2();
  afx_msg void OnHelp();
  afx_msg void OnLinkAdult();
  afx_msg void OnLinkPOC();
  afx_msg void OnLinkParent();
  afx_msg void OnOpenAdult();
  afx_msg void OnOpenPOC();
  afx_msg void OnOpenParent();
  DECLARE_MESSAGE_MAP()

 private:
  // OK and Cancel as the moves to other records run them: false when the
  // counselor could not be saved and the dialog stays where it is.
  bool SaveFromForm();
  bool LeaveCounselor();
  bool ValidateCounselor();
  bool ValidatePhones();
  void StoreCounselor();
  bool SaveCounselor();
  void PassOnToLinkedRecords();

  void LoadCounselor();
  void ClearCounselor();
  void ReadCurrentCounselor();
  void FillCounselorCombo();
  void FillCounselorBadgeList();
  void UpdateButtons();
  void ShowValues();
  void ShowLinks();
  void StepCounselor(bool forward);
  bool OpenedFromRecord() const { return m_bFromAdult || m_bFromScout || m_bFromPOC; }
  int CurrentRecord() const;
  CComboBox& Combo(UINT id);
  CListBox& List(UINT id);

  // The links (mbc_data_links.cpp). kind is LINK_ADULT or LINK_POC.
  void LinkToAdultOrPOC(int kind);
  // Saves the counselor for a link to an existing record, with placeholder
  // names while the form has none; on failure the form is as before.
  bool SaveForLink(const char* placeholderFirst);
  void OpenLinkedRecord(int kind);

  int m_nMode;
  int m_nSelection;
  bool m_bFromAdult, m_bFromScout, m_bFromPOC;
  bool m_bChanged = false;
  // Set while the dialog saves on its own before moving to another record.
  bool m_bSwitching = false;
  // Set while the dialog fills its controls, whose change notices are no edits.
  bool m_bFilling = false;

  CString m_Last, m_First, m_BSAID, m_Address1, m_Address2, m_City, m_State, m_Zip;
  CString m_Area[4], m_Phone[4], m_Extension[4];
  CString m_Email1, m_Email2, m_Remarks;
  CString m_Certified, m_Recertified, m_Orientation, m_YouthProtection;
  int m_Sex = 0, m_Active = 1, m_EmailReports1 = 1, m_EmailReports2 = 1;
  int m_LinkAdult = 0, m_LinkParent = 0, m_LinkPOC = 0;

  CEditBox m_ZipBox, m_PhoneBox[4];
  CDate8 m_CertifiedCtrl, m_RecertifiedCtrl, m_OrientationCtrl, m_YouthProtectionCtrl;
  CToolTipCtrl m_ToolTip;
};
