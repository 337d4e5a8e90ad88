// "World Conservation Application": the World Conservation Award application
// of one scout who holds the award, with the dates of the badges it rests on.
#pragma once
#include "program/reports/advancement/application_forms.h"

// Lays out the application; false when the report did not start or a record
// could not be read.
bool BuildWorldConservationApplication(int scout);

class CRepWorldConservation : public CScoutApplicationDialog {
 public:
  enum { IDD = 380 };
  explicit CRepWorldConservation(CWnd* parent);

  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;
};
