#include "library/services/mapi_email.h"

void CloseMAPIEmail() {}
