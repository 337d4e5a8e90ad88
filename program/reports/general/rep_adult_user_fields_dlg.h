// "Adult User Defined Fields/Remarks": for each chosen adult the name, first
// phone and e-mail, the values of the unit's own adult fields that are ticked
// and the remarks, under a title the user may type.
#pragma once
#include "program/reports/user_fields_dlg.h"

// Lays the report out for the adults of the adult filter; false when it did
// not start or nothing qualified (the user was told).
bool BuildAdultUserFieldsReport(const USER_FIELDS_CHOICES& choices);

class CRepAdultUserFields : public CUserFieldsDialog {
 public:
  enum { IDD = 265 };
  explicit CRepAdultUserFields(CWnd* parent);
};
