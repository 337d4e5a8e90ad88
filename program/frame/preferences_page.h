// A page of the Preferences sheet. Its values move from the records into
// the controls when the page is first shown and back only through
// SaveSettings at the sheet's OK; a page never shown stores nothing.
#pragma once
#include "platform/afxwin.h"

class CPreferencesPage : public CPropertyPage {
 public:
  explicit CPreferencesPage(UINT templateId) : CPropertyPage(templateId) {}

  // Checks the page and stores it into the records in memory; false (after
  // telling the user) keeps the sheet open. A page never shown succeeds.
  virtual bool SaveSettings() = 0;

  // A page shown again reloads its controls from its members; the change
  // notifications that come of it are no edit of the user's.
  BOOL OnSetActive() override {
    const bool changed = m_bChanged;
    const BOOL shown = CPropertyPage::OnSetActive();
    m_bChanged = changed;
    return shown;
  }

  // Set by the user's edits on the page; read by the sheet.
  bool m_bChanged = false;

 protected:
  // Set once the page's window exists.
  bool m_bInitialized = false;
};
