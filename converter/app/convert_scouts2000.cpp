#include "converter/app/convert_scouts2000.h"

// Stand-in until the scout area is built.
bool ConvertScouts2000(const CString&, int&) { return false; }
