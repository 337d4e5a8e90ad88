#include "converter/app/convert_scouts05.h"

// Stand-in until the scout area is built: the area fails.
bool ConvertScouts05(const CString&) { return false; }
