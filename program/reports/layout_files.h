// Layouts the user keeps under a name: one whole record per file
// "<name>.<extension>" in the custom folder, listed, read, written and
// deleted here for every report that keeps them.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/cstring.h"

class CComboBox;

// A typed name as a file name: cut before its first ".", the characters a
// file name may not hold blanked, trimmed. Empty when nothing is left.
CString LayoutName(CString typed);
// The names of the kind's files, up to their first ".".
std::vector<CString> LayoutNames(const char* extension);
// Empties the combo, adds first and the kind's names, and selects the first
// entry beginning with select.
void FillLayoutCombo(CComboBox& combo, const char* first, const char* extension, const CString& select);
// The whole record of the named file; false (record unchanged) when the file
// cannot be read or is shorter than the record.
bool ReadLayout(const CString& name, const char* extension, void* record, size_t size);
// The record as the named file, old or new whatever happens; false when the
// name is empty after cleaning or the file cannot be written.
bool WriteLayout(const CString& name, const char* extension, const void* record, size_t size);
bool DeleteLayout(const CString& name, const char* extension);
// The name chosen in a layout combo; empty for its first entry (a new one).
CString ChosenLayout(const CComboBox& combo, const char* first);
// The Delete button of a layout dialog: "No <kind> selected." without a
// name, else asks "Delete <name>?" and removes the file; true when removed.
bool AskDeleteLayout(const CString& name, const char* caption, const char* kind, const char* extension);
// Asks for a name (prefilled with current) and writes the record under it:
// the name written, empty when cancelled or failed (the user was told).
CString SaveLayoutAs(const char* caption, const char* prompt, int maxLength, const CString& current,
                     const char* extension, const void* record, size_t size);
