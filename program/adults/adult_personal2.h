// The adult record sheet's page "Medical and emergency data and the family's vehicles" (stand-in).
#pragma once
#include "program/adults/adult_page.h"

class CAdultPersonal2 : public CAdultPendingPage {
 public:
  enum { IDD = 120 };
  CAdultPersonal2() : CAdultPendingPage(IDD) {}
};
