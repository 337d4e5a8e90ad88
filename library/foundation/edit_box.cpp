/*
 * Brings the text of an edit control into a standard form for telephone numbers, Social Security
 * numbers, zip codes, times, numbers and attendance markers. The Check functions return whether an
 * entry is acceptable and rewrite it in place. GetData reads the window into text_, and Valid then
 * judges that text and tells the user, so GetData has to come first. Numbers are held as integers
 * scaled by 10 to the power decimals_, character markers as the negated character code.
 * BadPhoneNumber checks a whole telephone row of a dialog.
 */
#include "library/foundation/edit_box.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/string_utils.h"
#include "platform/dialog.h"

namespace {

const char kDigits[] = "1234567890";
const char kPhoneSeparators[] = "-./ ";
// Typed numbers stop growing here rather than overflow.
constexpr long long kNumberCap = 100000000000LL;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long long Power10(int n) {
  long long p = 1;
  for (int i = 0; i < n && i < 18; ++i) p *= 10;
  return p;
}

// Skips everything but digits, so "3:45 PM" gives 345.
long long DigitsValue(const CString& text) {
  long long value = 0;
  for (char c : text.str())
    if (IsDigit(c)) value = std::min(value * 10 + (c - '0'), kNumberCap);
  return value;
}

bool Contains(const CString& text, char upper) {
  return text.Find(upper) >= 0 || text.Find(static_cast<char>(upper - 'A' + 'a')) >= 0;
}

// The local part of a telephone number. In the United States seven digits
// as ddd-dddd; elsewhere at least two groups of digits, up to 5 in the first
// and 7 in the rest. The entry's own separators are kept.
bool CheckPhoneNumber(CString& number) {
  if (number.IsEmpty()) return true;
  CString separators = FilterString(number, kPhoneSeparators, true);
  std::vector<CString> groups;
  if (USTroop) {
    CString digits = FilterString(number, kDigits, true);
    if (digits.GetLength() != 7) return false;
    groups = {digits.Left(3), digits.Mid(3)};
  } else {
    char fields[7][15];
    int count = ParseString(7, 15, number, fields, kPhoneSeparators, false);
    // "1234 567890" passes with groups of 4 and 6 digits, while one unbroken group is refused.
    if (count < 2) return false;
    int rest = 0;
    for (int i = 0; i < count; ++i) {
      if (!AllDigits(fields[i], false)) return false;
      groups.emplace_back(fields[i]);
      if (i > 0) rest += groups.back().GetLength();
    }
    if (groups[0].GetLength() > 5 || rest > 7) return false;
  }
  CString out = groups[0];
  for (size_t i = 1; i < groups.size(); ++i) {
    // Separator i - 1 stood before group i; where the entry had none, as in 5551234, a hyphen is
    // put in: 555-1234.
    int at = static_cast<int>(i) - 1;
    out += at < separators.GetLength() ? separators[at] : '-';
    out += groups[i];
  }
  number = out;
  return true;
}

// Nine digits become ddd-dd-dddd whatever separators were typed. An entry without digits passes
// and is cleared.
bool CheckSSAN(CString& text) {
  CString digits = FilterString(text, kDigits, true);
  if (!digits.IsEmpty() && digits.GetLength() != 9) return false;
  text = digits.IsEmpty() ? digits : digits.Left(3) + "-" + digits.Mid(3, 2) + "-" + digits.Mid(5);
  return true;
}

// A bare hour up to 12, or hours and minutes; 24-hour entries are read as
// such. Without a marker, 12 and hours up to 8 are taken as afternoon.
bool CheckTime(CString& text) {
  long long value = DigitsValue(text);
  if (value == 0) {
    text.Empty();
    return true;
  }
  // "330" splits into 3 and 30 and becomes "3:30 PM", "1430" becomes "2:30 PM", and "9", being
  // above 8 and without a P, becomes "9:00 AM".
  long long hour = value > 12 ? value / 100 : value;
  long long minute = value > 12 ? value % 100 : 0;
  bool morningMarker = Contains(text, 'A');
  bool afternoon;
  if (!morningMarker && (hour == 12 || hour <= 8))
    afternoon = true;
  else if (hour > 12)
    afternoon = true;
  else
    afternoon = Contains(text, 'P');
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  if (hour < 1 || hour > 12 || minute >= 60) return false;
  text.Format("%d:%02d%s", static_cast<int>(hour), static_cast<int>(minute), afternoon ? " PM" : " AM");
  return true;
}

bool IsEmptyText(const char* text) { return !text || !*text; }

int NumberLength(int value) {
  CString text;
  text.Format("%d", value);
  return text.GetLength();
}

// The label, then the field `steps` tab stops after it, gets the focus.
void FocusAfter(CWnd& label, int steps) {
  // WM_NEXTDLGCTL moves on from the control that has the focus, so the label must take it first.
  label.SetFocus();
  CWnd* dialog = label.GetParent();
  for (int i = 0; i < steps && dialog; ++i) dialog->SendMessage(WM_NEXTDLGCTL, 0, 0);
}

// The shared steps of BadPhoneNumber once the number is known not to be empty.
bool BadPhoneParts(CWnd& label, bool noLabel, CString& area, CString& number, CString& extension,
                   bool areaRequired) {
  // Returns true when the row is refused, after telling the user. Area and extension are cut to
  // their digits in the caller's strings even then. The focus steps rely on a tab order of label,
  // area code, number.
  area = FilterString(area, kDigits, true);
  extension = FilterString(extension, kDigits, true);
  if (noLabel) {
    MissingField("Phone Label", false);
    label.SetFocus();
    return true;
  }
  if (areaRequired && area.IsEmpty()) {
    MissingField(USTroop ? "Area Code" : "Country Code", false);
    FocusAfter(label, 1);
    return true;
  }
  if (!area.IsEmpty() && USTroop && area.GetLength() != 3) {
    Message("Area code must be 3 digits", "Info");
    FocusAfter(label, 1);
    return true;
  }
  if (CheckPhoneNumber(number)) return false;
  Message("Invalid Phone Number", "Info");
  FocusAfter(label, 2);
  return true;
}

void TrimAll(CString& area, CString& number, CString& extension) {
  area.Trim();
  number.Trim();
  extension.Trim();
}

}  // namespace

IMPLEMENT_DYNAMIC(CEditBox, CEdit)

BEGIN_MESSAGE_MAP(CEditBox, CEdit)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CEditBox::CEditBox(int type, int minimum, int maximum, int decimals, CString prefix, CString suffix)
    : type_(type), minimum_(minimum), maximum_(maximum), decimals_(std::clamp(decimals, 0, 9)),
      prefix_(prefix), suffix_(suffix) {}

bool CEditBox::SubclassEdit(UINT id, CWnd* parent, int type, int minimum, int maximum, int decimals,
                            CString prefix, CString suffix) {
  // SubclassDlgItem comes last in the test, so a failed attach leaves type and bounds as they
  // were. Bounds, decimals, prefix and suffix are taken over only for numbers and markers.
  if (id == 0 || !parent || !parent->IsKindOf(RUNTIME_CLASS(CDialog)) || !SubclassDlgItem(id, parent)) return false;
  type_ = type;
  if (type == kNumber || type == kMarker) {
    minimum_ = minimum;
    maximum_ = maximum;
    prefix_ = prefix;
    suffix_ = suffix;
    decimals_ = std::clamp(decimals, 0, 9);
  }
  SetEditLimit();
  return true;
}

void CEditBox::SetEditLimit() {
  switch (type_) {
    case kPhone: LimitText(13); break;
    case kSSAN: LimitText(11); break;
    case kZip: LimitText(10); break;
    case kTime: LimitText(8); break;
    case kNumber:
    case kMarker:
      // Room for the longer bound with its minus sign, prefix, suffix and decimal point: bounds 0
      // to 1000 with two decimals and "$" give 1 + 4 + 1 = 6, enough for "$10.00".
      LimitText(prefix_.GetLength() + suffix_.GetLength() + std::max(NumberLength(minimum_), NumberLength(maximum_)) +
                (decimals_ > 0 ? 1 : 0));
      break;
    default: break;
  }
}

void CEditBox::GetData(CString& out) {
  GetWindowText(text_);
  text_.Trim();
  // An invalid entry comes back from Format unchanged, so the caller gets it as typed and Valid
  // can report it.
  text_ = Format(text_);
  out = text_;
}

void CEditBox::GetData(int& out) {
  GetWindowText(text_);
  text_.Trim();
  out = GetValue(text_);
  // An empty box and a marker of several characters stay as typed, so that
  // Valid can tell the user a value is missing or refused.
  if (!text_.IsEmpty() && !LongMarker(text_)) text_ = Display(out, true);
}

void DDX_EditBox(CDataExchange* dx, CEditBox& box, CString& value) {
  if (!box.m_hWnd) return;
  // Saving only reads and formats; a bad entry does not stop the exchange, so refusing it is left
  // to a later call of Valid.
  if (dx->m_bSaveAndValidate)
    box.GetData(value);
  else
    box.SetData(value);
}

void DDX_EditBox(CDataExchange* dx, CEditBox& box, int& value) {
  if (!box.m_hWnd) return;
  if (dx->m_bSaveAndValidate)
    box.GetData(value);
  else
    box.SetData(value);
}

void CEditBox::SetNewMin(int minimum) {
  minimum_ = minimum;
  KeepWithin(minimum, true);
}

void CEditBox::SetNewMax(int maximum) {
  maximum_ = maximum;
  KeepWithin(maximum, false);
}

void CEditBox::KeepWithin(int bound, bool below) {
  if (m_hWnd) {
    // Reading also brings text_ up to date; a value past the new bound is replaced by the bound.
    // The text limit depends on the lengths of the bounds and is set again in either case.
    int value;
    GetData(value);
    if (below ? value < bound : value > bound) SetData(bound);
    SetEditLimit();
  }
}

void CEditBox::OnKillFocus(CWnd* newWnd) {
  CString shown;
  GetWindowText(shown);
  text_ = shown;
  text_.Trim();
  // Called for its side effect: Validate stores the standard form in text_ when the entry is
  // valid, otherwise text_ keeps the trimmed entry.
  Format(text_);
  if (shown != text_) SetWindowText(text_);
  CEdit::OnKillFocus(newWnd);
}

void CEditBox::FocusBox() {
  if (m_hWnd) SetFocus();
}

int CEditBox::GetValue(CString text) const {
  if (text.IsEmpty()) return 0;
  if (type_ == kMarker && !IsDigit(text[0])) {
    text.Trim();
    // The code is negated so that characters cannot collide with credit amounts: "A" gives -65.
    // Going through unsigned char makes codes above 127 come out negative too.
    return text.IsEmpty() ? 0 : -static_cast<int>(static_cast<unsigned char>(text[0]));
  }
  // 48 is the code of '0'; the marker "0" thus stays distinct from an empty box, which is 0.
  if (type_ == kMarker && text == "0") return -48;
  CString trimmed = text;
  trimmed.TrimLeft();
  bool negative = !trimmed.IsEmpty() && trimmed[0] == '-';
  long long value = 0;
  bool afterPoint = false;
  int decimalsTaken = 0;
  // Digits past decimals_ are dropped, not rounded, and other characters are passed over. With two
  // decimals "12.5" collects 125 with one decimal taken and is scaled to 1250; "12.345" gives
  // 1234.
  for (char c : text.str()) {
    if (c == '.') {
      afterPoint = true;
    } else if (IsDigit(c) && (!afterPoint || decimalsTaken < decimals_)) {
      value = std::min(value * 10 + (c - '0'), kNumberCap);
      if (afterPoint) ++decimalsTaken;
    }
  }
  // Capped before scaling: up to nine missing decimals must not overflow.
  value = std::min(value, static_cast<long long>(INT_MAX));
  value = std::min(value * Power10(decimals_ - decimalsTaken), static_cast<long long>(INT_MAX));
  return static_cast<int>(negative ? -value : value);
}

// A marker box entry that does not begin with a digit, or is exactly "0",
// is a character rather than a number.
bool CEditBox::IsCharacterMarker(const CString& trimmed) const {
  return type_ == kMarker && !trimmed.IsEmpty() && (!IsDigit(trimmed[0]) || trimmed == "0");
}

bool CEditBox::LongMarker(const CString& trimmed) const {
  return IsCharacterMarker(trimmed) && trimmed.GetLength() > 1;
}

CString CEditBox::Display(int value, bool zeroShown) const {
  CString out;
  if (type_ == kMarker && value < 0) {
    // Undoes the negation of GetValue: -65 shows as "A".
    out.Format("%c", static_cast<char>(-static_cast<long long>(value)));
    return out;
  }
  if (value == 0 && !zeroShown) return out;
  const char* sign = value < 0 ? "-" : "";
  long long magnitude = std::llabs(static_cast<long long>(value));
  long long scale = Power10(decimals_);
  // With two decimals 1250 splits into 12 and 50; padding the fraction with zeros below keeps 1205
  // as "12.05".
  long long whole = magnitude / scale, fraction = magnitude % scale;
  int digits = decimals_;
  if (type_ == kMarker) {
    // Markers are shown in narrow columns: large credits lose their decimals.
    if (whole > 999) {
      digits = 0;
    } else if (whole > 99) {
      // Drops the last decimal: with two decimals 12345 shows as "123.4".
      fraction /= 10;
      --digits;
    }
    // Whole credits show no point. With decimals_ at 0 the step above may have left digits at -1;
    // the fraction is then 0, so this brings it back to 0.
    if (fraction == 0) digits = 0;
  }
  if (digits == 0)
    out.Format("%s%s%lld%s", sign, prefix_, whole, suffix_);
  else
    out.Format("%s%s%lld.%0*lld%s", sign, prefix_, whole, digits, fraction, suffix_);
  return out;
}

bool CEditBox::Validate(CString text) {
  // text is a copy that the checks rewrite; text_ takes it only on success. Bounds are not tested
  // here but in ValidRange, and an unknown type fails.
  bool ok;
  switch (type_) {
    case kPhone: ok = CheckPhoneNumber(text); break;
    case kSSAN: ok = CheckSSAN(text); break;
    case kZip: ok = CheckZip(text); break;
    case kTime: ok = CheckTime(text); break;
    case kNumber:
    case kMarker:
      text.Trim();
      ok = !LongMarker(text);
      if (ok && !text.IsEmpty()) text = Display(GetValue(text), type_ == kNumber);
      break;
    default: ok = false; break;
  }
  if (ok) text_ = text;
  return ok;
}

CString CEditBox::Format(CString text) { return Validate(text) ? text_ : text; }

bool CEditBox::Valid(const char* fieldName, bool required) {
  CString trimmed = text_;
  trimmed.Trim();
  if (required && trimmed.IsEmpty()) {
    MissingField(fieldName ? fieldName : "", false);
    FocusBox();
    return false;
  }
  const char* problem = nullptr;
  switch (type_) {
    case kPhone: problem = CheckPhoneNumber(text_) ? nullptr : "Invalid phone number."; break;
    case kSSAN: problem = CheckSSAN(text_) ? nullptr : "Invalid Social Security Number."; break;
    case kZip: problem = CheckZip(text_) ? nullptr : "Invalid Zip Code"; break;
    case kTime: problem = CheckTime(text_) ? nullptr : "Invalid Time"; break;
    case kNumber: return ValidRange(fieldName, false);
    case kMarker:
      if (LongMarker(trimmed)) {
        Message("Only single characters may be used for attendance markers", "Info");
        return false;
      }
      return IsCharacterMarker(trimmed) || ValidRange(fieldName, true);
    default: break;
  }
  if (!problem) return true;
  Message(problem, "Info");
  FocusBox();
  return false;
}

// Numbers outside the box's bounds are refused with the bounds named, as
// whole numbers for attendance credit.
bool CEditBox::ValidRange(const char* fieldName, bool wholeBounds) {
  int value = GetValue(text_);
  // Equal bounds mean that no range applies. Empty text counts as 0 and is compared like any
  // value.
  if (minimum_ == maximum_ || (value >= minimum_ && value <= maximum_)) return true;
  CString low = BoundText(minimum_, wholeBounds), high = BoundText(maximum_, wholeBounds), text;
  if (!IsEmptyText(fieldName))
    text.Format("%s must be between %s and %s", fieldName, low, high);
  else
    text.Format("Value must be between %s and %s", low, high);
  Message(text, "Info");
  FocusBox();
  return false;
}

// Bounds are scaled like values: with two decimals 150 reads "1.50", or "1" as a whole number. The
// sign is written separately because -50 / 100 is 0 and would lose it: "-0.50".
CString CEditBox::BoundText(int bound, bool whole) const {
  long long scale = Power10(decimals_);
  CString text;
  if (whole || decimals_ == 0)
    text.Format("%lld", bound / scale);
  else
    text.Format("%s%lld.%0*lld", bound < 0 ? "-" : "", std::llabs(bound / scale), decimals_, std::llabs(bound % scale));
  return text;
}

void CEditBox::SetData(const CString& in) {
  text_ = in;
  if (m_hWnd) SetWindowText(text_);
}

void CEditBox::SetData(const int& in) {
  // Zero is shown in a number box but leaves a marker box empty.
  text_ = Display(in, type_ != kMarker);
  if (m_hWnd) SetWindowText(text_);
}

bool BadPhoneNumber(CComboBox& label, CString& area, CString& number, CString& extension, bool areaRequired) {
  CString labelText;
  if (label.GetCurSel() >= 0) label.GetLBText(label.GetCurSel(), labelText);
  TrimAll(area, number, extension);
  // Without a number the row counts as unused: it is cleared, the label goes back to its first
  // entry, and false says nothing is wrong.
  if (number.IsEmpty()) {
    label.SetCurSel(0);
    area.Empty();
    extension.Empty();
    return false;
  }
  return BadPhoneParts(label, labelText.IsEmpty(), area, number, extension, areaRequired);
}

bool BadPhoneNumber(CComboBox& label, CString& area, CString& number, bool areaRequired) {
  CString extension;
  return BadPhoneNumber(label, area, number, extension, areaRequired);
}

bool BadPhoneNumber(CStatic& label, CString& area, CString& number, CString& extension, bool areaRequired) {
  TrimAll(area, number, extension);
  if (number.IsEmpty()) {
    area.Empty();
    extension.Empty();
    return false;
  }
  return BadPhoneParts(label, false, area, number, extension, areaRequired);
}

bool ValidPhone(const char* area, const char* number, const char* extension) {
  // Shows no messages. Without an area code, number and extension must be empty too; with one, an
  // empty number still passes.
  if (IsEmptyText(area)) return IsEmptyText(number) && IsEmptyText(extension);
  if (!AllDigits(area, false) || (USTroop && CString(area).GetLength() != 3)) return false;
  CString local = number ? number : "";
  return CheckPhoneNumber(local) && (IsEmptyText(extension) || AllDigits(extension, false));
}

bool ValidSSAN(const char* text) {
  // CheckSSAN rewrites its argument, so it works on a copy; null and empty text pass.
  CString copy = text ? text : "";
  return CheckSSAN(copy);
}

bool ValidZip(const char* text) {
  CString copy = text ? text : "";
  return CheckZip(copy);
}

bool ValidTime(const char* text) {
  CString copy = text ? text : "";
  return CheckTime(copy);
}
