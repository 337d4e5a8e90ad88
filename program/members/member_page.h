// The pages of the scout and adult record sheets. Only the sheet reads and
// writes the records; a page copies between its controls and the records in
// memory, and does nothing until its window exists (it is made when the page
// is first shown), so a page never shown leaves the records as they were
// loaded.
#pragma once
#include "library/foundation/tab_dialog.h"

// The scout and adult record sheets, as their pages see them.
class CMemberSheet : public CTabDialog {
 public:
  using CTabDialog::CTabDialog;

  // True while the sheet shows a stored member, false while it adds one.
  virtual bool ShowsStoredMember() const = 0;
};

class CMemberPage : public CRecordPage {
 public:
  explicit CMemberPage(UINT templateId) : CRecordPage(templateId) {}

  // Defaults for a new member.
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
  // The end of OnInitDialog: the page now exists and shows the records in
  // memory when the sheet shows a stored member or marked the page changed
  // before it was made (a new scout joined a family), else the defaults.
  void FillCreatedPage() {
    m_bCreated = true;
    if (m_bChanged || static_cast<const CMemberSheet*>(GetSheet())->ShowsStoredMember())
      LoadPage();
    else
      ClearPage();
  }

 private:
  bool m_bCreated = false;
};
