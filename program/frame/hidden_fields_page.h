// The Preferences sheet's last page: which sensitive fields reports hide
// or shorten on this computer. A field the current Data Access Password may
// not view stays hidden and cannot be switched back on here.
#pragma once
#include "program/frame/preferences_page.h"

class CHiddenFields : public CPreferencesPage {
  DECLARE_DYNCREATE(CHiddenFields)
 public:
  enum { IDD = 3375 };
  CHiddenFields();

  bool SaveSettings() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadSettings();
  void ApplyRights();

  int m_Flag[10] = {};  // in the order of the record's flags
};
