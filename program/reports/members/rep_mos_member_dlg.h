// Reports > Mic-O-Say > Scout/Adult Individual Member...: one sheet per
// chosen Mic-O-Say member: name, tribal name and contact data, personal and
// unit data with the summer camps, the Mic-O-Say ranks, councils and paint
// responsibility, and the paint history.
#pragma once
#include <vector>

#include "program/reports/members/society_member_sheet.h"

// adults: the slots are adults' (else scouts'); false when the report did
// not start or nothing was printed.
bool BuildMicOSayMemberReport(bool adults, const std::vector<int>& slots);

class CRepMicOSayMember : public CSocietyMemberDialog {
 public:
  enum { IDD = 3386 };
  // kind: 0 scouts, 1 adults, as the menu item chose.
  CRepMicOSayMember(CWnd* parent, int kind);
};
