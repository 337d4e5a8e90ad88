// Reports > Order of the Arrow > Scout/Adult Individual Member...: one sheet
// per chosen Order of the Arrow member: contact data, personal and unit
// data, the O/A dates and honours and the O/A leadership history.
#pragma once
#include <vector>

#include "program/reports/members/society_member_sheet.h"

// adults: the slots are adults' (else scouts'); false when the report did
// not start or nothing was printed.
bool BuildOAMemberReport(bool adults, const std::vector<int>& slots);

class CRepOAMember : public CSocietyMemberDialog {
 public:
  enum { IDD = 309 };
  // kind: 0 scouts, 1 adults, as the menu item chose.
  CRepOAMember(CWnd* parent, int kind);
};
