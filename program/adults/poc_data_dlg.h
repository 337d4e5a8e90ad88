// One point of contact added or edited: a person or organisation the unit
// deals with, with address, telephones, e-mail, remarks, a category, skills
// and the links that make the contact the same person as an adult, a
// relative in a scout's family record or a merit badge counselor.
#pragma once
#include "library/foundation/edit_box.h"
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

enum POCDialogMode { POC_ADD = 0, POC_EDIT = 1 };

class CPOCDataDlg : public CDialog {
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
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnFieldChanged(UINT id);
  afx_msg void OnNameKillFocus();
  afx_msg void OnSelectContact();
  afx_msg void OnNext();
  afx_msg void OnPrev();
  afx_msg void OnDelete();
  afx_msg void OnAddSkill();
  afx_msg void OnRemoveSkill();
  afx_msg void OnDefineSkills();
  afx_msg void OnDefineCategories();
  afx_msg void OnEmail1();
  afx_msg void OnEmail2();
  afx_msg void OnHelp();
  afx_msg void OnLinkAdult();
  afx_msg void OnLinkMBC();
  afx_msg void OnLinkParent();
  afx_msg void OnOpenAdult();
  afx_msg void OnOpenMBC();
  afx_msg void OnOpenParent();
  DECLARE_MESSAGE_MAP()

 private:
  // OK and Cancel as the moves to other records run them: false when the
  // contact could not be saved and the dialog stays where it is.
  bool SaveFromForm();
  bool LeaveContact();
  bool ValidateContact();
  bool ValidatePhones();
  void StoreContact();
  bool SaveContact();
  void PassOnToLinkedRecords();

  void LoadContact();
  void ClearContact();
  void FillContactCombo();
  void FillCategories();
  void FillSkillList();
  void FillListAs();
  void UpdateButtons();
  void ShowValues();
  void ShowLinks();
  void StepContact(bool forward);
  bool OpenedFromRecord() const { return m_bFromAdult || m_bFromScout || m_bFromMBC; }
  CComboBox& Combo(UINT id);
  CListBox& List(UINT id);

  // The links (poc_data_links.cpp). kind is LINK_ADULT or LINK_MBC.
  void LinkToAdultOrMBC(int kind);
  bool SaveForLink(const char* placeholderFirst);
  void OpenLinkedRecord(int kind);

  int m_nMode;
  int m_nSelection;
  bool m_bFromAdult, m_bFromScout, m_bFromMBC;
  bool m_bChanged = false;
  // Set while the dialog saves on its own before moving to another record.
  bool m_bSwitching = false;
  // Set while the dialog fills its controls, whose change notices are no edits.
  bool m_bFilling = false;

  CString m_Title, m_First, m_Initial, m_Last, m_Spouse, m_Address1, m_Address2, m_City, m_State, m_Zip;
  CString m_Area[4], m_Phone[4], m_Extension[4];
  CString m_Email1, m_Email2, m_Position, m_Occupation, m_Organization, m_Website, m_Remarks;
  int m_EmailReports1 = 1, m_EmailReports2 = 1;
  int m_LinkAdult = 0, m_LinkParent = 0, m_LinkMBC = 0;

  CEditBox m_ZipBox, m_PhoneBox[4];
  CToolTipCtrl m_ToolTip;
};
