// The second personal page of the adult record sheet
// (program/members/personal_data2_page.h); the vehicles are the adult's.
#pragma once
#include "program/members/personal_data2_page.h"

class CAdultPersonal2 : public CPersonalData2Page {
 public:
  enum { IDD = 120 };

  CAdultPersonal2();
};
