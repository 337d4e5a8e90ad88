/*
 * Defines the shared formatters; limits count in the last decimal's units, so 9999999 with two
 * decimals is $99999.99.
 */
#include "library/foundation/formatters.h"

CDate8 CDate("XCWNO*", false);
CEditBox CNumber(CEditBox::kNumber, 0, 99999, 0, "", "");
CEditBox CAmount(CEditBox::kNumber, 0, 99999, 1, "", "");
CEditBox CMarker(CEditBox::kMarker, 0, 99999, 1, "", "");
CEditBox CCash(CEditBox::kNumber, 0, 9999999, 2, "$", "");
CEditBox CDollars(CEditBox::kNumber, 0, 999999, 0, "$", "");
