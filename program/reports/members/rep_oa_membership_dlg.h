// Reports > Order of the Arrow > O/A Membership...: the unit's Order of the
// Arrow members with their honour dates, rank or phone, O/A position and, as
// asked, further phones and e-mail addresses.
#pragma once
#include "program/reports/members/membership_roster.h"

struct OA_MEMBERSHIP_CHOICES : ROSTER_KINDS {
  int newlyElected = 0;  // elected members who have not had their Ordeal yet
  int activeOnly = 0;
  int email = 1;
  int allPhones = 0;
  int doubleSpace = 1;
};

// False when the report did not start or nobody was listed (the user was told).
bool BuildOAMembershipReport(const OA_MEMBERSHIP_CHOICES& choices);

class CRepOAMembership : public CRosterDialog {
 public:
  enum { IDD = 310 };
  explicit CRepOAMembership(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  OA_MEMBERSHIP_CHOICES m_choices;
};
