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

// Relatives 1 and 2 of the family record.
class CScoutParentalData : public CScoutPage {
 public:
  enum { IDD = 134 };
  CScoutParentalData() : CScoutPage(IDD) {}
  // The last name the empty parent last names take.
  void SetDefaultLastName(const CString& lastName) { m_defaultLastName = lastName; }
  bool LinkTicked(int relative, int kind) const;
  CString FirstName(int relative) const;

  CString m_defaultLastName;
};

class CScoutAltRelative : public CScoutPage {
 public:
  enum { IDD = 133 };
  CScoutAltRelative() : CScoutPage(IDD) {}
  bool LinkTicked(int kind) const;
  CString FirstName() const;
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
