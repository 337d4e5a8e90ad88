#include "program/communication/handheld/handheld_values.h"

#include <cctype>
#include <cstring>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/string_utils.h"

namespace {

constexpr int kStoredDate = 9;
constexpr int kEmailPairLength = 57;
constexpr int kRequirementField = 255;

CString Field(const char* text, int width) { return CString(text, static_cast<int>(strnlen(text, width))); }

// A special entry ("Complete", "Transfer" ...) goes as stored.
CString ShortDate(CDate8& date, const char* stored, bool blankTemplate) {
  CString text = Field(stored, kStoredDate);
  if (!text.IsEmpty() && !std::isdigit(static_cast<unsigned char>(text[0]))) return text;
  return date.Display(text, blankTemplate, 0);
}

}  // namespace

CString HandheldShortDate(const char* stored) {
  CDate8 date;
  return ShortDate(date, stored, false);
}

CString HandheldDateList(const char* dates, int count) {
  CDate8 date;
  CString list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += '\t';
    list += ShortDate(date, dates + i * kStoredDate, true);
  }
  return list;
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
  if (second[0] != '\0' && std::strlen(first) + std::strlen(second) <= kEmailPairLength) pair += CString(";") + second;
  return pair;
}

CString HandheldMarker(int value) { return CMarker.Display(value, false); }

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
  list = list.Left(kRequirementField + 1);
  int comma = list.ReverseFind(',');
  return list.Left(comma > 0 ? comma : kRequirementField);
}
