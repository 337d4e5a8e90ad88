// A page of the scout record sheet (program/members/member_page.h): it copies
// between its controls and the global ScoutData and ParentData.
#pragma once
#include "program/members/member_page.h"

class CScoutMain;

class CScoutPage : public CMemberPage {
 public:
  explicit CScoutPage(UINT id) : CMemberPage(id) {}

 protected:
  CScoutMain& Sheet() const;
};
