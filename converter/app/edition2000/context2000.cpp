#include "converter/app/edition2000/context2000.h"

#include <algorithm>
#include <iterator>

CONVERSION_CONTEXT_2000 Context2000;

void CONVERSION_CONTEXT_2000::Reset() {
  UnitTypeCode2000 = 0;
  std::fill(std::begin(TypeMap2000), std::end(TypeMap2000), -1);
  std::fill(std::begin(TypeLetter2000), std::end(TypeLetter2000), 0);
  ScoutPositionsKept = false;
}
