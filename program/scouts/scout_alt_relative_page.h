// The Alternate relative page of the scout record sheet: a further relative
// or contact person of the family record, with an address, home phone,
// spouse, remarks and vehicle of its own, the relation and Guardian flag
// that belong to this scout, and links to adult, contact and counselor
// records.
#pragma once
#include "program/scouts/relative_page.h"

class CScoutAltRelative : public CRelativePage {
  DECLARE_DYNCREATE(CScoutAltRelative)
 public:
  enum { IDD = 133 };
  // Controls the sheet sends the focus to.
  static constexpr int IDC_CITY = 1290, IDC_STATE = 3180, IDC_ZIP = 3372, IDC_MAIL_CITY = 1983,
                       IDC_MAIL_STATE = 1985, IDC_MAIL_ZIP = 1986, IDC_HOME_PHONE = 2281, IDC_LICENSE_STATE = 1945,
                       IDC_SSN = 2709;

  CScoutAltRelative();

  void ClearPage() override;
  void LoadPage() override;
  bool StoreRelatives() override;
  bool ValidatePage();

  bool LinkTicked(int kind) const { return m_Relative.LinkTicked(kind); }
  CString FirstName() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnFirstDone() { m_Relative.OnFirstNameDone(); }
  afx_msg void OnLinkAdult();
  afx_msg void OnLinkPOC();
  afx_msg void OnLinkMBC();
  afx_msg void OnOpenAdult();
  afx_msg void OnOpenPOC();
  afx_msg void OnOpenMBC();
  afx_msg void OnEmail1() { m_Relative.OnEmail(0); }
  afx_msg void OnEmail2() { m_Relative.OnEmail(1); }
  DECLARE_MESSAGE_MAP()

 private:
  CRelativeFields m_Relative;
  CEditBox m_ZipBox, m_MailZipBox, m_HomePhoneBox, m_BeltsBox;
  CComboBox m_Country, m_MailCountry;
  CStaticColor m_Labels[5];
  CStaticColor& HomePhoneLabel() { return m_Labels[0]; }

  CString m_Spouse, m_Remarks;
  CString m_Address1, m_Address2, m_City, m_State, m_Zip;
  CString m_MailAddress1, m_MailAddress2, m_MailCity, m_MailState, m_MailZip;
  CString m_HomeArea, m_HomeNumber, m_HomeExt;
  CString m_Year, m_Make, m_Model, m_Plate, m_PerPerson, m_PerAccident, m_Property;
  int m_Belts = 0;
  BOOL m_TrailerHitch = FALSE, m_LinkVehicle = TRUE;
};
