#include "converter/app/convert2000.h"

bool ConvertAdults2000(const CString&, int&) { return false; }
bool ConvertCounselors2000(const CString&) { return false; }
bool ConvertContacts2000(const CString&) { return false; }
bool ConvertActivities2000(const CString&) { return false; }
