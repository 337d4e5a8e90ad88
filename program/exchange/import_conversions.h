// The conversions of the columns of a delimited import file into record
// fields: texts cut to their layout width, yes/no flags, sex, dates, phones,
// amounts, numbers and entries of code tables. A value that does not
// convert is stored as its converted form (an empty date, the list's
// default, 0), never refused.
#pragma once
#include <cstddef>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

// An eight-digit date, empty when the text is no valid date. A four-digit
// year is taken whole; a two-digit one as a typed date takes it, with
// birthDate as for a birth date (never in the future).
CString ConvertImportDate(const CString& text, bool birthDate);

// 1 for a column beginning with "Y" or "y", else 0.
int ImportYesNo(const char* column);
// 1 (female) for a column beginning with "F" or "f", else 0 (male).
int ImportSex(const char* column);
// The amount box's value: tenths (2.5 and 2.50 give 25, 2 gives 20).
int ImportAmount(const char* column);
// The number box's value; 0 for a text without digits.
int ImportNumber(const char* column);
// The entry of a table of count texts of size bytes equal to the column
// (ignoring case), else fallback.
int ImportListIndex(const char* column, const void* table, int size, int count, int fallback);

// The first width characters of the column into the field (at most what
// the field holds), the rest of the field zeroed.
void ImportText(char* field, size_t size, const char* column, int width);
template <size_t N>
void ImportText(char (&field)[N], const char* column, int width) {
  ImportText(field, N, column, width);
}
// A date column into a date field.
template <size_t N>
void ImportDate(char (&field)[N], const char* column, bool birthDate = false) {
  ImportText(field, N, ConvertImportDate(column, birthDate), 8);
}

// The phones of one person while a line is read: entry k holds the phone of
// type k (1 "Work Phone" .. 6 "Other Phone", 7 "Home Phone"; entry 0 unused).
constexpr int IMPORT_PHONES = 8;
constexpr int IMPORT_HOME_PHONE = 7;
// Zeroes the entries and gives entry k the type k.
void InitImportPhones(PHONE_NUMBER phones[IMPORT_PHONES]);
// The column into entry (1-7), keeping the entry's type.
void ImportPhone(PHONE_NUMBER phones[IMPORT_PHONES], int entry, const char* column);
// Entry 7 into home (when the record has a home slot), then the first
// `count` of entries 1-6 that hold a number into slots, in that order;
// slots left over are cleared.
void PlaceImportPhones(const PHONE_NUMBER phones[IMPORT_PHONES], PHONE_NUMBER* home, PHONE_NUMBER* slots,
                       int count);
