// A page of the adult record sheet. The sheet reads and writes the global
// adult record; each page copies between its controls and that record.
// Until the page's window exists (it is made when first shown), loading,
// clearing and saving do nothing and saving succeeds, so a page never shown
// leaves the record as read.
#pragma once
#include "library/foundation/tab_dialog.h"

class CAdultPage : public CRecordPage {
 public:
  explicit CAdultPage(UINT templateId) : CRecordPage(templateId) {}

  // The record into the page.
  virtual void LoadPage() = 0;
  // A blank page for a new adult.
  virtual void ClearPage() = 0;
  // Validates the page and stores it into the record; false (after telling
  // the user) stops the save.
  virtual bool SavePage() = 0;


 protected:
  bool m_bInitialized = false;
};
