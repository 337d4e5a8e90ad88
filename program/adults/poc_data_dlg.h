// One point of contact added or edited: a person or organisation the unit
// deals with, with address, telephones, e-mail, remarks, a category, skills
// and the links that make the contact the same person as an adult, a
// relative in a scout's family record or a merit badge counselor.
#pragma once
#include "program/adults/contact_data_dlg.h"
#include "platform/afxwin.h"

constexpr UINT IDC_POC_RECORD = 2201, IDC_POC_TITLE = 2202, IDC_POC_FIRST = 2203, IDC_POC_INITIAL = 2204,
               IDC_POC_LAST = 2205, IDC_POC_SPOUSE = 2206, IDC_POC_ADDRESS1 = 2207, IDC_POC_ADDRESS2 = 2208,
               IDC_POC_CITY = 2209, IDC_POC_STATE = 2210, IDC_POC_ZIP = 2211, IDC_POC_COUNTRY = 2212;
// Row 0 is the home phone: a fixed label in place of the type list.
constexpr UINT IDC_POC_PHONE_TYPE[4] = {2213, 2214, 2215, 2216};
constexpr UINT IDC_POC_AREA[4] = {2217, 2218, 2219, 2220};
constexpr UINT IDC_POC_PHONE[4] = {2221, 2222, 2223, 2224};
constexpr UINT IDC_POC_EXTENSION[4] = {2225, 2226, 2227, 2228};
constexpr UINT IDC_POC_AREA_HEADING = 2229, IDC_POC_EMAIL1_BUTTON = 2230, IDC_POC_EMAIL1 = 2231,
               IDC_POC_EMAIL1_REPORTS = 2232, IDC_POC_EMAIL2_BUTTON = 2233, IDC_POC_EMAIL2 = 2234,
               IDC_POC_EMAIL2_REPORTS = 2235, IDC_POC_POSITION = 2236, IDC_POC_OCCUPATION = 2237,
               IDC_POC_ORGANIZATION = 2238, IDC_POC_WEBSITE = 2239, IDC_POC_REMARKS = 2240;
constexpr UINT IDC_POC_CATEGORY = 2241, IDC_POC_DEFINE_CATEGORIES = 2242, IDC_POC_LIST_AS = 2243,
               IDC_POC_LIST_AS_LABEL = 2244;
constexpr UINT IDC_POC_SKILLS = 2245, IDC_POC_REMOVE_SKILL = 2246, IDC_POC_SKILL_LIST = 2247,
               IDC_POC_ADD_SKILL = 2248, IDC_POC_DEFINE_SKILLS = 2249;
constexpr UINT IDC_POC_LINK_GROUP = 2250, IDC_POC_LINK_ADULT = 2251, IDC_POC_LINK_PARENT = 2252,
               IDC_POC_LINK_MBC = 2253, IDC_POC_OPEN_ADULT = 2254, IDC_POC_OPEN_PARENT = 2255,
               IDC_POC_OPEN_MBC = 2256, IDC_POC_ADULT_LABEL = 2257, IDC_POC_PARENT_LABEL = 2258,
               IDC_POC_MBC_LABEL = 2259;
constexpr UINT IDC_POC_DELETE = 2260, IDC_POC_PREV = 2261, IDC_POC_NEXT = 2262, IDC_POC_HELP = 16000;

enum POCDialogMode { POC_ADD = CONTACT_ADD, POC_EDIT = CONTACT_EDIT };

class CPOCDataDlg : public CContactDataDlg {
 public:
  enum { IDD = 239 };
  // In edit mode the contact shown is the one at the contact index's current
  // position; selection is the code of the contact selection (a category
  // presets a new contact's category); the opened-from flags name the record
  // the dialog came from, which hides the record list, Previous, Next and
  // Delete and locks the link boxes.
  CPOCDataDlg(int mode, int selection, bool fromAdult, bool fromScout, bool fromMBC, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnNameKillFocus();
  afx_msg void OnAddSkill();
  afx_msg void OnRemoveSkill();
  afx_msg void OnDefineSkills();
  afx_msg void OnDefineCategories();
  afx_msg void OnLinkMBC();
  afx_msg void OnOpenMBC();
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
  void AddOwnTips() override;
  void LoadRecord() override;
  void ClearRecord() override;
  bool ValidateRecord() override;
  void StoreRecord() override;
  bool SaveRecord() override;
  void PassOnToLinkedRecords() override;
  void UpdateButtons() override;

  void FillCategories();
  void FillSkillList();
  void FillListAs();

  CString m_Title, m_Initial, m_Spouse, m_Position, m_Occupation, m_Organization, m_Website;
};
