// Built-in keys and values of the library, read from one place: the embedded
// "settings/builtin.txt", overridden name by name by "builtin_settings.txt"
// in the program folder (a file of more than 1 MB is not taken).
#pragma once
#include "platform/afx.h"

// The value of a built-in setting; empty when it is not set anywhere.
CString BuiltinSetting(const char* name);
// Tells the user once a run, by name and why, that "builtin_settings.txt"
// could not be read (a file of more than 1 MB, a pipe, a device or a
// folder): its overrides are not taken. Nothing when it was read or is
// not there.
void TellUnreadBuiltinSettings();

// Copies the record key into EncodeString. False (and EncodeString left as it
// was) when the key is missing or not the 67 characters the scrambling needs.
bool LoadRecordKey();
