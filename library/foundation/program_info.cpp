#include "library/foundation/program_info.h"

CString ProductName() { return QV_PRODUCT_NAME; }

CString ProductVersion() { return QV_VERSION; }
