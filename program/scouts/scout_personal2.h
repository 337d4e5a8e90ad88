// The second personal page of the scout record sheet
// (program/members/personal_data2_page.h); the vehicles are the family's.
#pragma once
#include "program/members/personal_data2_page.h"

class CScoutPersonal2 : public CPersonalData2Page {
  DECLARE_DYNCREATE(CScoutPersonal2)
 public:
  enum { IDD = 136 };

  CScoutPersonal2();
};
