// Reports > Scout/Unit General > User Defined Fields/Remarks: for each chosen
// scout his name and household phone, his e-mail, the values of the unit's
// own fields that are ticked and his remarks, under a title the user may type.
#pragma once
#include "program/reports/user_fields_dlg.h"

class CRepScoutUserFields : public CUserFieldsDialog {
 public:
  enum { IDD = 327 };
  explicit CRepScoutUserFields(CWnd* parent);
};
