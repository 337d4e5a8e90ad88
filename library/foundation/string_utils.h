// Character tests, text edits and lookups in tables of fixed-length strings.
// A "table" is count entries of size bytes each, every entry a
// zero-terminated text. Lookups marked "(i)" ignore case (Windows-1252 fold).
#pragma once
#include "platform/afx.h"

// c occurs in list, or is a digit when digits is set, or an ASCII letter when
// letters is set.
bool InString(char c, CString list, bool digits, bool letters);
// Every character of text passes InString; true for an empty text.
bool AllInList(CString text, const char* list, bool digits, bool letters);
bool AllAlpha(CString text);
bool AllDigits(CString text, bool allowMinus);
// Index of the first c in buffer, -1 when absent.
int GetPos(char c, const char* buffer);
// How many characters of text occur in set.
int GetCharCount(const char* text, const char* set);

// Replaces each character of text found in from by the one at the same place
// in to; where to is null or too short, the text ends at that character.
void ConvertChars(char* text, const char* from, const char* to);
// Replaces every occurrence of find, left to right without overlap, in place.
void ConvertSubString(char* text, const char* find, const char* replacement);
// keep: only the characters of text found in set; else text without them.
CString FilterString(CString text, CString set, bool keep);
// text without its trailing characters found in trailing and its leading
// characters found in leading.
CString RemoveChars(CString text, const char* trailing, const char* leading);

// Index of the first empty entry; false when there is none.
bool FindEmpty(const void* table, int size, int count, int& index);
// Index of the first entry equal to text whose values[i] equals value (when
// values is given); -1 and false when none.
bool FindStringIndex(CString text, const void* table, int size, int count, int& index,
                     const int* values, int value);
// Consecutive non-empty entries from index first on, up to index last.
int GetStringCount(const void* table, int size, int last, int first);
// Index of the first entry equal to text (i), else fallback.
int StringIndex(int count, const void* table, int size, const char* text, int fallback);

// Compare the last n characters of a and b, n the shorter length: -1, 0, 1.
// 0 means one text ends with the other. stricmpr ignores case.
int strcmpr(const char* a, const char* b);
int stricmpr(const char* a, const char* b);
