// Fields that the counselor and contact dialogs handle alike.
#pragma once
#include <cstdint>

#include "platform/afxwin.h"

// The two e-mail addresses and their report flags as stored: a flag counts
// only with its address, a lone second address moves up, and an address
// with no flag at all becomes the report address.
void StoreEmailPair(CString email1, CString email2, int reports1, int reports2, char (&stored1)[60],
                    char (&stored2)[60], int32_t& storedReports1, int32_t& storedReports2);

// Checks the four telephone rows (row 0 labelled by a static text, rows 1-3
// by a type list); a bad number also shows the phone format note.
bool PhonesValid(CWnd& dialog, const UINT (&typeIds)[4], CString (&area)[4], CString (&phone)[4],
                 CString (&extension)[4]);
