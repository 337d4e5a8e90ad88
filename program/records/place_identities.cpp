#include "program/records/place_identities.h"

uint32_t PlaceIdentity(IDENTIFIED_PLACE, int) { return 0; }

CString SetIdentity() { return CString(); }
