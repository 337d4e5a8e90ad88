/*
 * Reads an embedded list into parsed lines and writes their fields into fixed-width char tables.
 * Read comes first; Expect, Number and Put then work on single lines. A failure replaces the text
 * in the caller's error string and returns false, so a loader must stop at the first false to keep
 * the line at fault.
 */
#include "converter/models/edition2005/builtin_text05.h"

#include <cstdlib>
#include <cstring>

#include "platform/resources.h"

bool CBuiltInText05::Read(std::vector<DEFINITION_LINE>& lines) {
  const EmbeddedResource* res = FindResource((CString(folder_) + file_).str());
  if (!res) return Fail(0, "missing");
  CString why;
  if (ParseDefinitionText(res->data, lines, why)) return true;
  error_.Format("%s %s", file_, why.GetString());
  return false;
}

bool CBuiltInText05::Fail(int line, const char* what) {
  error_.Format("%s line %d: %s", file_, line, what);
  return false;
}

bool CBuiltInText05::Expect(const DEFINITION_LINE& l, size_t count) {
  if (l.fields.size() - 1 != count) return Fail(l.line, "wrong number of fields");
  return true;
}

bool CBuiltInText05::Number(const DEFINITION_LINE& l, const CString& text, int& value) {
  // A leading minus for the -1 of "none"; digits only otherwise.
  const CString digits = text.Left(1) == "-" ? text.Mid(1) : text;
  // At most nine digits, so that the largest value, 999999999, still fits a 32-bit int; a lone
  // minus is refused as empty.
  if (digits.IsEmpty() || digits.SpanIncluding("0123456789") != digits || digits.GetLength() > 9)
    return Fail(l.line, "not a number");
  value = std::atoi(text);
  return true;
}

bool CBuiltInText05::Put(const DEFINITION_LINE& l, char* table, size_t width, size_t count, int index,
                         const CString& text) {
  if (index < 0 || static_cast<size_t>(index) >= count) return Fail(l.line, "more entries than the table holds");
  // One byte stays for the closing zero: a field of width 20 takes at most 19 bytes of text.
  if (static_cast<size_t>(text.GetLength()) >= width) return Fail(l.line, "text too long for its field");
  char* field = table + static_cast<size_t>(index) * width;
  std::memset(field, 0, width);
  std::memcpy(field, text.GetString(), static_cast<size_t>(text.GetLength()));
  return true;
}
