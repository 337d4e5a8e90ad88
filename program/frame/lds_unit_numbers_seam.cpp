// Stand-in until the start-up sequence brings the LDS Unit Numbers dialog;
// that work replaces this file with the dialog's own definition.
#include "library/foundation/messages.h"
#include "program/frame/lds_unit_numbers.h"

void EditLDSUnitNumbers(CWnd*) { Message("Entering the LDS unit numbers is not available yet.", "LDS Unit Numbers"); }
