// What the 2005 records take from the 2005 user lists and advancement
// definitions: connected to UserList05 and AdvancementDefinitions05 when the
// converter starts (tests may put their own in). An entry left empty gives an
// empty text.
#pragma once
#include "platform/afx.h"

struct LISTS05 {
  // The scout and adult position list entries (entry 0 is not used).
  CString (*ScoutPositionName)(int code) = nullptr;
  CString (*AdultPositionName)(int code) = nullptr;
  // The course text for an adult training code, with the code shown.
  CString (*TrainingName)(const CString& code, bool withCode) = nullptr;
  // A merit badge's name, requirement list and requirement revision year.
  CString (*MeritBadgeName)(int badge) = nullptr;
  CString (*RequirementList)(int badge) = nullptr;
  CString (*RequirementYear)(int badge) = nullptr;
};
extern LISTS05 Lists05;
// Points Lists05 at UserList05 and AdvancementDefinitions05.
void ConnectLists05();
