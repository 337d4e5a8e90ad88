/*
 * Turns the text columns of a delimited line into values for records. Dates, flags, numbers and
 * texts take one call each; phones go in three steps over one array: InitImportPhones first,
 * ImportPhone per column, then PlaceImportPhones to spread them over the record.
 */
#include "program/exchange/import_conversions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/formatters.h"
#include "library/foundation/parsers.h"
#include "library/foundation/string_utils.h"
#include "program/records/record_text.h"

namespace {

// One checker per kind of date: building a date control for every column
// of a large file costs more than the conversion itself.
CDate8& DateChecker(bool birthDate) {
  static CDate8 plain("", false);
  static CDate8 birth("", true);
  return birthDate ? birth : plain;
}

}  // namespace

CString ConvertImportDate(const CString& text, bool birthDate) {
  if (text.IsEmpty()) return CString();
  // Four characters and a terminator per part, enough for a four-digit year.
  char parts[3][5] = {};
  ParseString(3, 5, text, parts, "/-. ", false);
  const int month = std::atoi(parts[0]);
  const int day = std::atoi(parts[1]);
  const int year = std::atoi(parts[2]);
  // A whole year stays whole: taken modulo 100, 2015 came back as 1915.
  char typed[24];
  // Year 2015 is passed on as 2015 and 5 as "05"; 115 is below 1000 and becomes "15".
  if (year >= 1000)
    std::snprintf(typed, sizeof typed, "%d/%d/%d", month, day, year);
  else
    std::snprintf(typed, sizeof typed, "%d/%d/%02d", month, day, year % 100);
  return DateChecker(birthDate).GetDate(CString(typed));
}

int ImportYesNo(const char* column) { return column[0] == 'Y' || column[0] == 'y' ? 1 : 0; }

int ImportSex(const char* column) { return column[0] == 'F' || column[0] == 'f' ? 1 : 0; }

int ImportAmount(const char* column) { return CAmount.GetValue(CString(column)); }

int ImportNumber(const char* column) { return CNumber.GetValue(CString(column)); }

int ImportListIndex(const char* column, const void* table, int size, int count, int fallback) {
  return StringIndex(count, table, size, column, fallback);
}

void ImportText(char* field, size_t size, const char* column, int width) {
  if (size == 0) return;
  // One byte more than the width, for the terminator: width 8 in a 20-byte field gives room 9 and
  // clears the other 11. A negative width, or one that does not fit, uses the whole field.
  const size_t room = width >= 0 && static_cast<size_t>(width) + 1 < size ? static_cast<size_t>(width) + 1 : size;
  CopyText(field, room, column);
  std::memset(field + room, 0, size - room);
}

void InitImportPhones(PHONE_NUMBER phones[IMPORT_PHONES]) {
  std::memset(phones, 0, sizeof(PHONE_NUMBER) * IMPORT_PHONES);
  for (int k = 1; k < IMPORT_PHONES; ++k) phones[k].Type = static_cast<int16_t>(k);
}

void ImportPhone(PHONE_NUMBER phones[IMPORT_PHONES], int entry, const char* column) {
  if (entry < 1 || entry >= IMPORT_PHONES) return;
  PHONE_NUMBER& phone = phones[entry];
  // Saved because the memset would clear what InitImportPhones set.
  const int16_t type = phone.Type;
  std::memset(&phone, 0, sizeof phone);
  phone.Type = type;
  ParsePhone(CString(column), phone);
}

void PlaceImportPhones(const PHONE_NUMBER phones[IMPORT_PHONES], PHONE_NUMBER* home, PHONE_NUMBER* slots,
                       int count) {
  if (home) *home = phones[IMPORT_HOME_PHONE];
  int placed = 0;
  // With entries 2 and 5 filled and count 4, they land in slots 0 and 1, and 2 and 3 are cleared.
  // Numbers beyond count are dropped.
  for (int k = 1; k < IMPORT_HOME_PHONE && placed < count; ++k)
    if (phones[k].Number[0] != '\0') slots[placed++] = phones[k];
  for (; placed < count; ++placed) std::memset(&slots[placed], 0, sizeof(PHONE_NUMBER));
}
