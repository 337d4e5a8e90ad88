// What the Parents page and the Alternate relative page of the scout record
// sheet share: one relative of the family record with its names, phones,
// e-mails, identity numbers, work and its Link To: boxes towards an adult,
// a point of contact and a counselor (CRelativeFields), on a page that
// copies its values to and from its controls (CRelativePage).
#pragma once
#include "library/foundation/edit_box.h"
#include "library/foundation/static_color.h"
#include "program/members/address_fields.h"
#include "program/scouts/scout_page.h"

struct FAMILY_PERSON;

// The controls of one relative on its page; the link rows are adult, POC,
// MBC.
struct RelativeControls {
  int last, first, initial, suffix, relation, nickname, male, guardian;
  int linkBox[3], linkButton[3], linkLabel[3], linkFrame;
  int phoneLabel[3], area[3], number[3], ext[3];
  int emailButton[2], email[2], reports[2];
  int ssn, license, licenseState, employer, occupation, occupationType;
  // Labels: coloured (last, first, relation) and those with tool tips.
  int lastLabel, firstLabel, relationLabel, ssnLabel, licenseStateLabel;
};

class CRelativePage : public CScoutPage {
 public:
  explicit CRelativePage(UINT id) : CScoutPage(id) {}
  // The sheet always validates these pages.
  bool StorePage(bool validate) override;
  virtual bool StoreRelatives() = 0;

  void ShowValues();
  void TakeValues() { UpdateData(TRUE); }
  void AddToolTip(int id, const char* tip);
  using CScoutPage::Sheet;

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void CreateToolTips();
  afx_msg void OnChange();
  // Any edit or list of the page.
  afx_msg void OnChangeOf(UINT) { OnChange(); }

  CToolTipCtrl m_ToolTip;
  bool m_bLoading = false;
};

class CRelativeFields {
 public:
  // relative: FIRST_PARENT, SECOND_PARENT or ALTERNATE_RELATIVE. An
  // occupation code no list entry has shows the first entry when
  // firstOccupationWhenMissing, else none.
  CRelativeFields(CRelativePage& page, int relative, const RelativeControls& ids, bool firstOccupationWhenMissing);

  void Exchange(CDataExchange* pDX);
  // From OnInitDialog: typed boxes, lists, coloured labels.
  void Attach();
  void AddToolTips(const char* reportsTip);

  // The link values follow the family record, also before the page is shown.
  void SetLinksFromRecord();
  // Defaults of a new scout.
  void Clear(int relation, int sex, bool guardian, const CString& lastName);
  void Load();
  // Into the records in memory (values taken and validated by the page).
  void Store();
  // Each shows its message and puts the focus on the field; false on the
  // first bad entry.
  bool PhonesValid();
  bool EmailsValid();
  bool SSNValid();

  bool LinkTicked(int kind) const;
  void TakeDefaultLastName(const CString& lastName);

  void OnFirstNameDone();
  void OnLinkBox(int kind);
  void OnLinkButton(int kind);
  void OnEmail(int which);

  CString m_Last, m_First, m_Initial, m_Suffix, m_Nickname;
  int m_Sex = 0;
  BOOL m_Guardian = TRUE;
  CString m_Area[3], m_Number[3], m_Ext[3];
  CString m_Email[2];
  BOOL m_Reports[2] = {TRUE, TRUE};
  CString m_SSN, m_License, m_LicenseState, m_Employer, m_Occupation;
  int m_Link[3] = {0, 0, 0};

 private:
  FAMILY_PERSON& Person() const;
  int Row(int kind) const;
  void ShowLinks();
  bool LinkToChosen(int kind, int chosen);

  CRelativePage& m_page;
  int m_relative;
  const RelativeControls& m_ids;
  bool m_firstOccupationWhenMissing;
  CComboBox m_Relation, m_PhoneLabel[3], m_OccupationType;
  CEditBox m_PhoneBox[3], m_SSNBox;
  CEdit m_LicenseBox;
  CStaticColor m_Labels[3];
};
