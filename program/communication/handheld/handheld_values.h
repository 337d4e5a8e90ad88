// How values are written into the handheld database's text fields.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/dao.h"

// Entries joined by tabs, as long as the whole fits the memo; an entry that
// would not fit is left out rather than cut.
class CTabList {
 public:
  explicit CTabList(int width) : width_(width) {}
  void Add(const CString& entry, bool tab) {
    const int length = text_.GetLength() + (tab ? 1 : 0) + entry.GetLength();
    if (length > width_) return;
    if (tab) text_ += '\t';
    text_ += entry;
  }
  const CString& Text() const { return text_; }

 private:
  int width_;
  CString text_;
};

// "MM/DD/YY" of a stored date; a special entry as stored; empty stays empty.
CString HandheldShortDate(const char* stored);
// count stored dates, 9 bytes apart, as short dates joined by tabs; an
// empty date shows as "__/__/__".
CString HandheldDateList(const char* dates, int count);
// The phone's label, area code, number and extension into four fields
// (the label's field left out when labelField is null).
void SetHandheldPhone(CDaoRecordset& rows, const char* labelField, const char* areaField, const char* numberField,
                      const char* extensionField, const PHONE_NUMBER& phone);
// The first address, or "first;second" when both fit 57 characters together.
CString HandheldEmailPair(const char* first, const char* second);
// An attendance value as the marker box shows it.
CString HandheldMarker(int value);
// count attendance values as markers joined by tabs.
CString HandheldMarkerList(const int32_t* values, int count);
// An activity's amount as the activity form shows it, with its decimal.
CString HandheldAmount(int value);
// Short text, tab, long text (the short text again when there is none); tabs
// inside become blanks and line breaks tabs.
CString HandheldRequirementItem(const char* shortText, const char* longText);
// A badge's requirement codes within the 255 characters of their field, cut
// after the last whole code that fits.
CString HandheldBadgeRequirements(const char* codes);
// An award entry: name, short date and "Y" once presented, else "N".
CString HandheldAwardEntry(const char* name, const char* date, int presented);
// A record's award list (count names of 30 bytes, dates of 9) as its
// "AwardList" field holds it.
CString HandheldAwardList(const char (*names)[30], const char (*dates)[9], const int32_t* presented, int count);
