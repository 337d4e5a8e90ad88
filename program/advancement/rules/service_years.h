// Whole years of service of the scout in ScoutData or the adult in AdultData,
// every period of membership and leadership counted once, for the service
// stars of the Court of Honor and the service-years report.
#pragma once
#include "platform/cstring.h"

// True when a service anniversary of at least one year falls between from and
// to (both inclusive); only then is mark set ("#" for 10 or more years that
// are not a multiple of 10, "&" for an anniversary before the member joined
// the unit, else empty). years and anniversary are set whenever the member
// has a start date; without a to date the years run to the from date and the
// mark may be null.
bool ComputeServiceYears(bool adult, int* years, CString* anniversary, const CString& from, const CString& to,
                         CString* mark);
