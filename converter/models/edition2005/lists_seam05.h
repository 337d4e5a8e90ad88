// What the 2005 records take from the 2005 user lists and advancement
// definitions, which live with those classes: the program connects these at
// start. An entry left empty gives an empty text.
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
