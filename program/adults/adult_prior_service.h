// The prior experience page of the adult record sheet
// (program/members/prior_service_page.h): up to eight earlier periods of
// service, units or the district and council.
#pragma once
#include "program/members/prior_service_page.h"

class CAdultPriorService : public CPriorServicePage {
 public:
  enum { IDD = 121 };

  CAdultPriorService();
};
