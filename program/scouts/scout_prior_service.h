// The prior experience page of the scout record sheet
// (program/members/prior_service_page.h): up to four earlier units.
#pragma once
#include "program/members/prior_service_page.h"

class CScoutPriorService : public CPriorServicePage {
  DECLARE_DYNCREATE(CScoutPriorService)
 public:
  enum { IDD = 137 };

  CScoutPriorService();
};
