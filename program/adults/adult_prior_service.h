// The adult record sheet's page "Earlier service in other units" (stand-in).
#pragma once
#include "program/adults/adult_page.h"

class CAdultPriorService : public CAdultPendingPage {
 public:
  enum { IDD = 121 };
  CAdultPriorService() : CAdultPendingPage(IDD) {}
};
