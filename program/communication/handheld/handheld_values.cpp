/*
 * Turns stored record values into the text that handheld rows carry: short dates, phone numbers,
 * attendance markers, amounts, requirement texts and awards. Except for the phone writer, which
 * fills row fields itself, the functions return the text and leave storing it to the caller. The
 * upload formats record values again with several of them and compares the result with the row to
 * tell what the handheld changed, so a change in the format of a date, marker or amount would make
 * untouched fields look edited.
 */
#include "program/communication/handheld/handheld_values.h"

#include <cctype>
#include <cstring>
#include <string>
#include <utility>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/string_utils.h"

namespace {

constexpr int kStoredDate = 9;
constexpr int kEmailPairLength = 57;
constexpr int kRequirementField = 255;

// The length is bounded by width, so a field filled to its last byte without a terminator is still
// read correctly.
CString Field(const char* text, int width) { return CString(text, static_cast<int>(strnlen(text, width))); }

// A shorter text fails at its terminator, so nothing behind it is read.
bool EightDigits(const char* stored) {
  for (int i = 0; i < 8; ++i)
    if (!std::isdigit(static_cast<unsigned char>(stored[i]))) return false;
  return stored[8] == '\0';
}

// A special entry ("Complete", "Transfer" ...) goes as stored. A whole date
// is turned round here: a download shows thousands of them.
CString ShortDate(const char* stored, bool blankTemplate) {
  if (EightDigits(stored)) {
    // "20240315" becomes "03/15/24". The century is lost here, which is why the upload keeps the
    // stored date when the short form is unchanged.
    const char shown[9] = {stored[4], stored[5], '/', stored[6], stored[7], '/', stored[2], stored[3], '\0'};
    return CString(shown, 8);
  }
  CString text = Field(stored, kStoredDate);
  if (!text.IsEmpty() && !std::isdigit(static_cast<unsigned char>(text[0]))) return text;
  return CDate.Display(text, blankTemplate, 0);
}

}  // namespace

CString HandheldShortDate(const char* stored) { return ShortDate(stored, false); }

// Takes count entries of nine bytes laid end to end. An empty date still fills its place, because
// the upload finds dates by position.
CString HandheldDateList(const char* dates, int count) {
  std::string list;
  list.reserve(static_cast<size_t>(count) * kStoredDate);
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += '\t';
    list += ShortDate(dates + i * kStoredDate, true).str();
  }
  return CString(std::move(list));
}

void SetHandheldPhone(CDaoRecordset& rows, const char* labelField, const char* areaField, const char* numberField,
                      const char* extensionField, const PHONE_NUMBER& phone) {
  if (labelField) {
    int type = phone.Type >= 0 && phone.Type < 8 ? phone.Type : 0;
    rows.SetFieldValue(labelField, Field(PhoneLabel[type], sizeof PhoneLabel[type]));
  }
  rows.SetFieldValue(areaField, Field(phone.AreaCode, sizeof phone.AreaCode));
  rows.SetFieldValue(numberField, Field(phone.Number, sizeof phone.Number));
  rows.SetFieldValue(extensionField, Field(phone.Extension, sizeof phone.Extension));
}

CString HandheldEmailPair(const char* first, const char* second) {
  CString pair = first;
  // The limit counts both addresses without the semicolon; a second address that does not fit is
  // left out whole, never cut.
  if (second[0] != '\0' && std::strlen(first) + std::strlen(second) <= kEmailPairLength) pair += CString(";") + second;
  return pair;
}

// A marker character goes straight: the attendance of a full unit holds
// hundreds of thousands of them.
CString HandheldMarker(int value) {
  // A negative value is a negated character code: -65 gives "A". Widening first keeps the negation
  // of the smallest int from overflowing.
  if (value < 0) return CString(static_cast<char>(-static_cast<long long>(value)));
  return CMarker.Display(value, false);
}

// Tabs are written for empty entries too, so a member's place equals his index: 0, -65, 0 gives
// tab, "A", tab.
CString HandheldMarkerList(const int32_t* values, int count) {
  std::string list;
  list.reserve(static_cast<size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += '\t';
    // Most members were not there: 0 shows as nothing.
    if (values[i] != 0) list += HandheldMarker(values[i]).str();
  }
  return CString(std::move(list));
}

CString HandheldAmount(int value) { return CAmount.Display(value, false); }

CString HandheldRequirementItem(const char* shortText, const char* longText) {
  CString item;
  item.Format("%s\n%s", shortText, longText[0] != '\0' ? longText : shortText);
  ConvertChars(item.GetBuffer(), "\t\n", " \t");
  item.ReleaseBuffer();
  return item;
}

CString HandheldBadgeRequirements(const char* codes) {
  CString list = codes;
  if (list.GetLength() <= kRequirementField) return list;
  // One character beyond the limit is kept so that a comma right after 255 characters still
  // counts, and the last code before it stays whole.
  list = list.Left(kRequirementField + 1);
  int comma = list.ReverseFind(',');
  return list.Left(comma > 0 ? comma : kRequirementField);
}

CString HandheldAwardEntry(const char* name, const char* date, int presented) {
  return Field(name, 30) + HandheldShortDate(date) + (presented ? "Y" : "N");
}

CString HandheldAwardList(const char (*names)[30], const char (*dates)[9], const int32_t* presented, int count) {
  CTabList list(3000);
  for (int i = 0; i < count; ++i)
    if (names[i][0]) list.Add(HandheldAwardEntry(names[i], dates[i], presented[i]), i > 0);
  return list.Text();
}
