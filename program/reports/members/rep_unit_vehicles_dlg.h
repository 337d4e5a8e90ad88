// "Unit Vehicles": for transport planning, each scout household with its
// parents' licences and cell phones and its vehicles (and, on request, the
// alternate relative's), then the adults with vehicles; the closing note
// counts the vehicles.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/reports/members/scouts_adults_dialog.h"

struct UNIT_VEHICLES_CHOICES {
  int scouts = 1;
  int alternateRelative = 0;
  int noVehicleHouseholds = 0;
  int duplicateSiblings = 0;
  int adults = 1;
  int cellPhone = 1;
  int doubleSpace = 1;
};

// "per person / per accident / property" in thousands; empty when none is stored.
CString FormatInsuranceAmounts(const VEHICLE& vehicle);

// Lays the report out over the scouts and adults the filters pass; false
// when it did not start or nothing qualified (the user was told).
bool BuildUnitVehiclesReport(const UNIT_VEHICLES_CHOICES& choices);

class CRepUnitVehicles : public CScoutsAdultsDialog {
 public:
  enum { IDD = 331 };
  explicit CRepUnitVehicles(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnIncludeClicked() override;

 private:
  // The household options go with the scouts' box.
  void ApplyHouseholdOptions();

  UNIT_VEHICLES_CHOICES m_choices;
};
