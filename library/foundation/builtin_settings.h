// Built-in keys and values of the library, read from one place: the embedded
// "settings/builtin.txt", overridden name by name by "builtin_settings.txt"
// in the program folder (a file of more than 1 MB is not taken).
#pragma once
#include "platform/afx.h"

// The value of a built-in setting; empty when it is not set anywhere.
CString BuiltinSetting(const char* name);

// Copies the record key into EncodeString. False (and EncodeString left as it
// was) when the key is missing or not the 67 characters the scrambling needs.
bool LoadRecordKey();
