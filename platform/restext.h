// The line syntax shared by the text resource files: words separated by
// blanks (or "|" and ","), texts in double quotes with \\ escapes, "#" comments.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/cstring.h"

// Splits one line; texts are UTF-8 in the file and Windows-1252 in memory.
bool SplitResourceLine(std::string_view line, std::vector<CString>& words, CString& error);
// A decimal or 0x number filling the whole word.
bool ResourceNumber(const CString& word, long& value);
// Calls line (number, words, error) for every line with words; stops at the
// first false, with the message prefixed by source and line number.
bool ForEachResourceLine(std::string_view text, const char* source, CString& error,
                         const std::function<bool(int, std::vector<CString>&, CString&)>& line);
