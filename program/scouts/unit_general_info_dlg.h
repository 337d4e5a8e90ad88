// "Unit General Information": the unit's own data in the unit record (level,
// council and district, charter, meeting place, mail recipient, vehicles,
// remarks, special needs and picture). Only the administrator changes it,
// since every computer sharing the database works with the same record.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/static_color.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"

class CUnitGeneralInfoDlg : public CDialog {
 public:
  enum { IDD = 349 };
  // fromNotice: 0 from the menu, 1 from the charter-expiry notice (the
  // expiration date gets the focus).
  CUnitGeneralInfoDlg(int fromNotice, CWnd* parent);

  static constexpr int kTextFields = 42;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnSpecialNeedsChange();
  afx_msg void OnDescription();
  afx_msg void OnUnitPhoto();
  afx_msg void OnWebsite();
  afx_msg void OnUnitNumbers();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillCombos();
  void LoadFields();
  bool ValidateFields();
  void StoreFields();
  void StoreOriginalCharterDate();
  bool FocusMissingField();
  void StorePicture();
  bool Save();
  void MakeRequiredLabels();
  CStaticColor& RequiredLabel(int id);
  void CreateToolTips();

  int m_fromNotice;
  int m_storedLevel = 0;  // the level in the file, for the recharter record
  bool m_changed = false;
  CString m_picturePath;

  CString m_text[kTextFields];
  CString m_zip[3];
  CString m_phone[2];
  int m_belts[2] = {0, 0};
  int m_hitch[2] = {0, 0};
  int m_lds = 0;
  CString m_expiration;
  CString m_original;

  CDate8 m_expirationCtrl;
  CDate8 m_originalCtrl;
  CEditBox m_zipBox[3];
  CEditBox m_phoneBox[2];
  CEditBox m_beltBox[2];
  CStaticColor m_required[15];
  CToolTipCtrl m_toolTip;
};

// The menu command: the command guard, then the dialog, which the
// charter-expiry notice opens on the expiration date. True when the unit
// level changed, so the home page is built again.
bool UnitGeneralInformation(bool fromExpiryNotice = false);
// The same, posting the home page's rebuild when the level changed.
void EditUnitGeneralInformation(bool fromExpiryNotice);
// Whether a web-site text may be opened, and the address to open: an http or
// https address, or a host name taken as http. Anything else (files,
// programs, other schemes) is refused.
bool WebAddress(const CString& text, CString& address);
