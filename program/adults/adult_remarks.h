// The remarks page of the adult record sheet (program/members/remarks_page.h).
#pragma once
#include "program/members/remarks_page.h"

class CAdultRemarks : public CRemarksPage {
 public:
  enum { IDD = 122 };

  CAdultRemarks();
};
