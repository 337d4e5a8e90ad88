// A page of the tour permit sheet. The pages edit the TourPermit record in
// memory and never write it. A page's window exists only once the user has
// shown it: until then LoadData and SaveData do nothing, so the record keeps
// the values of every page never shown.
#pragma once
#include "platform/afxwin.h"

class CTripPage : public CPropertyPage {
 public:
  explicit CTripPage(UINT templateId) : CPropertyPage(templateId) {}

  // The record into the controls.
  virtual void LoadData() = 0;
  // The controls into the record.
  virtual void SaveData() = 0;

 protected:
  bool m_bLoaded = false;
};

// The tour permit sheet hosts these pages; the Transportation page's
// "Check Youth Protection Training" asks it for its report with this command.
constexpr UINT IDC_CHECK_YPT = 3497;
