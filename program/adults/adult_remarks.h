// The adult record sheet's page "Remarks and the unit's own fields" (stand-in).
#pragma once
#include "program/adults/adult_page.h"

class CAdultRemarks : public CAdultPendingPage {
 public:
  enum { IDD = 122 };
  CAdultRemarks() : CAdultPendingPage(IDD) {}
};
