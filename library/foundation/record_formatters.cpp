/*
 * Turns fixed-width name, address, phone and vehicle records into printable text. Fields are read
 * through Text, and finished lines go through PutLine, which cuts them to the size of the caller's
 * buffer. The Pack functions clear their block of lines and fill it from the top without gaps,
 * while BuildVehicle appends one row at the caller's running count. Names and phone numbers also
 * depend on the global settings FormalNameOnReports, DefaultAreaCode and IncludeAreaCode.
 */
#include "library/foundation/record_formatters.h"

#include <cstring>
#include <iterator>

#include "library/foundation/code_tables.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/string_utils.h"

namespace {

// Two street lines, the city line and two extra texts: the most PackAddress can write, which is
// why it needs no bounds check.
const int kAddressLines = 5;
const int kPhoneLines = 6;
const char kPhonePlaceholder[] = "__________:\t(___) ________";
const char kBlankVehicle[] =
    "  _________________________\t______\t__________\tY / N\t__________\t__________\t__________\t__________";

// A record text; one that fills its whole field ends there.
template <size_t N>
CString Text(const char (&field)[N]) {
  return CString(field, static_cast<int>(strnlen(field, N)));
}

bool IsBlank(const CString& text) { return RemoveChars(text, " ", " ").IsEmpty(); }

template <size_t N>
void PutLine(char (&line)[N], const CString& text) {
  // strncpy leaves no terminator when the text fills the space, so the last byte is set
  // separately; a 60-character line holds 59 characters of text.
  std::strncpy(line, text, N - 1);
  line[N - 1] = '\0';
}

// The separator comes with the part, so a missing title, initial or suffix leaves no stray space
// of its own.
CString Prefixed(const char* format, const CString& part) {
  CString text;
  if (!part.IsEmpty())
    text.Format(format, part);
  return text;
}

// The label of a phone type; empty for type 0 or a type outside the table.
CString PhoneTypeLabel(int type) {
  if (type <= 0 || type >= static_cast<int>(std::size(PhoneLabel)))
    return CString();
  return Text(PhoneLabel[type]);
}

}  // namespace

// First and Nickname must keep the same width: the conditional then stays an array, whose size
// Text needs. With different widths it would become a pointer and not compile.
CString CalledName(const FULL_NAME& name) { return Text(name.Nickname[0] ? name.Nickname : name.First); }

CString ListedFirstName(const FULL_NAME& name, bool formal) { return formal ? Text(name.First) : CalledName(name); }

CString BuildFullName(FULL_NAME name, bool lastFirst, bool formal) {
  // The global setting can turn the formal form on, but never off for a caller that asks for it.
  formal = formal || FormalNameOnReports;
  CString first = Text(name.First), last = Text(name.Last), nickname = Text(name.Nickname);
  CString text;
  // An informal name without a nickname also comes here; title, initial and suffix then stay
  // empty.
  if (formal || nickname.IsEmpty()) {
    CString title, initial, suffix;
    if (formal) {
      title = Prefixed("%s ", Text(name.Title));
      initial = Prefixed("%s ", Text(name.Initial));
      suffix = Prefixed(" %s", Text(name.Suffix));
    }
    // In the second form, title "Dr.", first "Ann", initial "B" and last "Lee" give "Dr. Ann B
    // Lee".
    if (lastFirst)
      text.Format("%s%s, %s%s %s", last, suffix, title, first, initial);
    else
      text.Format("%s%s %s%s%s", title, first, initial, last, suffix);
  } else if (lastFirst) {
    text.Format("%s, %s", last, nickname);
  } else {
    text.Format("%s %s", nickname, last);
  }
  return text;
}

CString ProtectField(CString value) {
  int n = value.GetLength() < 49 ? value.GetLength() : 49;
  return CString('*', n);
}

int PackAddress(int includeStreet, char lines[][60], const ADDRESS& address, CString extra1, CString extra2) {
  // The array parameter is a pointer, so its size is taken from the row count; the caller must
  // supply 5 rows, even when fewer get text.
  std::memset(lines, 0, sizeof(lines[0]) * kAddressLines);
  int n = 0;
  if (includeStreet) {
    if (!IsBlank(Text(address.Line1)))
      PutLine(lines[n++], Text(address.Line1));
    if (!IsBlank(Text(address.Line2)))
      PutLine(lines[n++], Text(address.Line2));
    CString place;
    place.Format("%s %s %s", Text(address.City), Text(address.State), Text(address.Zip));
    // Written without a blank test, so the result is at least 1 when the street is included.
    PutLine(lines[n++], place);
  }
  for (const CString* extra : {&extra1, &extra2})
    if (!IsBlank(*extra))
      PutLine(lines[n++], *extra);
  return n;
}

int PackAddress(int includeStreet, char lines[][60], const ADDRESS& home, const ADDRESS& mailing,
                CString extra1, CString extra2) {
  // The street lines alone decide: a mailing address with just a city still yields to the home
  // address.
  bool useMailing = !IsBlank(Text(mailing.Line1)) || !IsBlank(Text(mailing.Line2));
  return PackAddress(includeStreet, lines, useMailing ? mailing : home, extra1, extra2);
}

CString BuildPhone(PHONE_NUMBER phone, bool longLabel, int mask) {
  CString number = Text(phone.Number);
  // Masking keeps the length, so an empty number stays empty and still ends at the test below.
  if (mask)
    number = ProtectField(number);
  CString text;
  CString label = PhoneTypeLabel(phone.Type);
  if (!label.IsEmpty()) {
    if (longLabel)
      text.Format("%s:\t", label);
    else
      text.Format("(%c)\t", label[0]);
  }
  if (number.IsEmpty())
    return text;
  CString area = Text(phone.AreaCode);
  // The default stands in for a missing area code, but shows only when IncludeAreaCode is set.
  if (area.IsEmpty())
    area = DefaultAreaCode;
  if (IncludeAreaCode && !area.IsEmpty())
    text.AppendFormat("(%s) %s", area, number);
  else
    text += number;
  CString extension = Text(phone.Extension);
  if (!extension.IsEmpty())
    text.AppendFormat(" x%s", extension);
  return text;
}

int PackPhone(int includePhones, char lines[][60], const PHONE_NUMBER* phones, int count, int mask,
              bool blankForm, CString extra1, CString extra2) {
  std::memset(lines, 0, sizeof(lines[0]) * kPhoneLines);
  int n = 0;
  if (includePhones)
    for (int i = 0; i < count && n < kPhoneLines; ++i) {
      // A blank form spells the label out, in the same "label:" and tab layout as the placeholder
      // lines.
      CString phone = BuildPhone(phones[i], blankForm, mask);
      // An entry with neither label nor number comes back empty and takes no line; a label alone
      // is enough to take one.
      if (phone.GetLength() > 1)
        PutLine(lines[n++], phone);
    }
  // The tab puts the extra texts in the number column. They are dropped when the phones have
  // filled all 6 lines.
  for (const CString* extra : {&extra1, &extra2})
    if (!IsBlank(*extra) && n < kPhoneLines)
      PutLine(lines[n++], "\t" + *extra);
  if (!blankForm)
    return n;
  for (int i = n; i < kPhoneLines; ++i)
    PutLine(lines[i], kPhonePlaceholder);
  return count;
}

void BuildVehicle(char lines[][600], int32_t codes[][200], int& count, const VEHICLE* vehicle) {
  // The code row is cleared over its full 200 entries first, so zeros follow the column codes.
  std::memset(codes[count], 0, sizeof(codes[count]));
  std::memcpy(codes[count], kVehicleColumnCodes, sizeof(kVehicleColumnCodes));
  CString line = kBlankVehicle;
  // A vehicle without year, make and model prints as a blank-form row, even if its other fields
  // are filled.
  if (vehicle && !(Text(vehicle->Year).IsEmpty() && Text(vehicle->Make).IsEmpty() && Text(vehicle->Model).IsEmpty())) {
    CString belts = CNumber.Display(vehicle->SeatBelts, false);
    line.Format("  %s  %s  %s\t%s\t%s\t%s\t%s\t%s\t%s", Text(vehicle->Year), Text(vehicle->Make),
                Text(vehicle->Model), belts, Text(vehicle->License), vehicle->TrailerHitch ? "Yes" : "",
                Text(vehicle->PerPerson), Text(vehicle->PerAccident), Text(vehicle->Property));
  }
  // The count indexes both arrays, so it advances last; the caller must have a free row in each.
  PutLine(lines[count++], line);
}
