// Windows-1252, the code page of the data files, and its meeting with Unicode.
#pragma once
#include <string>
#include <string_view>

// Case folding of one Windows-1252 byte, used by every case-insensitive rule.
unsigned char FoldUpper1252(unsigned char c);
unsigned char FoldLower1252(unsigned char c);

// Conversions at the boundary to the user interface and to file names.
std::string Utf8From1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8To1252(std::string_view utf8);
