// A page of the Preferences sheet. Its values move from the records into
// the controls when the page is first shown and back only through
// SaveSettings at the sheet's OK; a page never shown stores nothing.
#pragma once
#include "library/foundation/tab_dialog.h"

// A page shown again is no edit (CRecordPage); m_bChanged is set by the
// user's edits on the page and read by the sheet.
class CPreferencesPage : public CRecordPage {
 public:
  explicit CPreferencesPage(UINT templateId) : CRecordPage(templateId) {}

  // Checks the page and stores it into the records in memory; false (after
  // telling the user) keeps the sheet open. A page never shown succeeds.
  virtual bool SaveSettings() = 0;


 protected:
  // Set once the page's window exists.
  bool m_bInitialized = false;
};
