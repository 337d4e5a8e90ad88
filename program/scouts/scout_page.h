// A page of the scout record sheet. The sheet alone reads and writes the
// records; a page copies between its controls and the global ScoutData and
// ParentData, and does nothing until its window exists, so a page never
// shown leaves the records as they were loaded.
#pragma once
#include "library/foundation/tab_dialog.h"

class CScoutMain;

class CScoutPage : public CRecordPage {
 public:
  explicit CScoutPage(UINT id) : CRecordPage(id) {}

  // Defaults for a new scout.
  virtual void ClearPage() {}
  // From the records in memory.
  virtual void LoadPage() {}
  // Into the records in memory; false (the user has been told) when
  // validation fails.
  virtual bool StorePage(bool validate) {
    (void)validate;
    return true;
  }


 protected:
  bool Created() const { return m_bCreated; }
  CScoutMain& Sheet() const;

  bool m_bCreated = false;
};
