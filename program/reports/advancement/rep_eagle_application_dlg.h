// "Eagle Application Assistance": what a Life scout's Eagle Scout rank
// application asks for, in the order of the paper form.
#pragma once
#include "program/reports/advancement/application_forms.h"

// Lays out the form for the scout; false when the report did not start, a
// record could not be read or the user declined a scout not yet ready.
bool BuildEagleApplication(int scout);

class CRepEagleApplication : public CScoutApplicationDialog {
 public:
  enum { IDD = 275 };
  explicit CRepEagleApplication(CWnd* parent);

  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;
};
