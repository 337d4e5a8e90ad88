// Pages of the scout record sheet that are not built yet: each shows that it
// is not available and leaves the records as loaded. The link boxes of the
// relatives read as ticked exactly where a link exists, so a save keeps every
// link as it is.
#pragma once
#include "program/scouts/scout_page.h"

class CScoutPersonal2 : public CScoutPage {
 public:
  enum { IDD = 136 };
  CScoutPersonal2() : CScoutPage(IDD) {}
};

class CScoutPriorService : public CScoutPage {
 public:
  enum { IDD = 137 };
  CScoutPriorService() : CScoutPage(IDD) {}
};

class CScoutRemarks : public CScoutPage {
 public:
  enum { IDD = 138 };
  CScoutRemarks() : CScoutPage(IDD) {}
};
