// The remarks page of the scout record sheet (program/members/remarks_page.h).
#pragma once
#include "program/members/remarks_page.h"

class CScoutRemarks : public CRemarksPage {
  DECLARE_DYNCREATE(CScoutRemarks)
 public:
  enum { IDD = 138 };

  CScoutRemarks();
};
