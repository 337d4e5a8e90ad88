// Reports > Mic-O-Say > Mic-O-Say Membership...: the unit's Mic-O-Say
// members with their rank dates, paint, tribal name and phone, scouts then
// adults in name order, or all together by Mic-O-Say group.
#pragma once
#include "program/reports/members/membership_roster.h"

struct MOS_MEMBERSHIP_CHOICES : ROSTER_KINDS {
  int foxmen = 0;
  int email = 1;
  int allPhones = 0;
  int doubleSpace = 1;
  int byGroup = 0;  // 0 alphabetically
};

// False when the report did not start or nobody was listed (the user was told).
bool BuildMicOSayMembershipReport(const MOS_MEMBERSHIP_CHOICES& choices);
// One member's entry; headsDue: the column heads are still to be printed
// (cleared once they are). False, with nothing printed, after a failed read.
bool PrintMicOSayScoutEntry(int slot, bool& headsDue, const MOS_MEMBERSHIP_CHOICES& choices);
bool PrintMicOSayAdultEntry(int slot, bool& headsDue, const MOS_MEMBERSHIP_CHOICES& choices);

class CRepMicOSayMembership : public CRosterDialog {
 public:
  enum { IDD = 3388 };
  explicit CRepMicOSayMembership(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  MOS_MEMBERSHIP_CHOICES m_choices;
};
