// One merit badge counselor added or edited: name, address, telephones,
// e-mail, remarks, the badges the counselor instructs, certification and
// training dates, and the links that make the counselor the same person as
// an adult, a relative in a scout's family record or a point of contact.
#pragma once
#include "library/foundation/date8.h"
#include "program/adults/contact_data_dlg.h"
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

enum MBCDialogMode { MBC_ADD = CONTACT_ADD, MBC_EDIT = CONTACT_EDIT };

class CMBCDataDlg : public CContactDataDlg {
 public:
  enum { IDD = 225 };
  // In edit mode the counselor shown is the one at the counselor index's
  // current position; the opened-from flags name the record the dialog came
  // from, which hides the record list, Previous, Next and Delete.
  CMBCDataDlg(int mode, int selection, bool fromAdult, bool fromScout, bool fromPOC, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnLinkPOC();
  afx_msg void OnOpenPOC();
  DECLARE_MESSAGE_MAP()

 private:
  CONTACT_PARTS Parts() override;
  void ResetRecord() override;
  bool ReadRecord(int record) override;
  int CurrentRecord() const override;
  int& IndexPosition() override;
  int PositionOf(int record) const override;
  int Listed() const override;
  bool Passes(int p) const override;
  CString ListedName(int p) const override;
  bool DeleteRecord() override;

  void InitOwnControls() override;
  void LoadRecord() override;
  void ClearRecord() override;
  bool ValidateRecord() override;
  void StoreRecord() override;
  bool SaveRecord() override;
  void PassOnToLinkedRecords() override;
  void UpdateButtons() override;

  void FillCounselorBadgeList();

  CString m_BSAID;
  CString m_Certified, m_Recertified, m_Orientation, m_YouthProtection;
  int m_Sex = 0, m_Active = 1;

  CDate8 m_CertifiedCtrl, m_RecertifiedCtrl, m_OrientationCtrl, m_YouthProtectionCtrl;
};
