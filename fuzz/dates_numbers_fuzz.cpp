// Typed dates, times and numbers: each line of the input is typed into the
// date type and into every kind of number box.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/formatters.h"

namespace {

// No result is checked: the text goes unfiltered into every call, so only a crash or a sanitizer's
// report can fail the run.
void TypeDate(const CString& typed) {
  // An odd length passes true and an even one false, so both forms come up without spending an
  // input byte on the choice.
  CDate8 date("XCWNO*", typed.GetLength() % 2 == 1);
  date.Validate(typed);
  for (int format = 0; format <= 4; ++format) date.Display(typed, false, format);
  char day[16];
  date.SetDate(typed);
  date.DayOfWeek(day, true);
  date.AddTime(typed, 13, 40);
  date.SubtractTime(typed, 1, 400);
  date.ComputeDays(typed, "20240229");
  date.ComputeMonths("19991231", typed);
  date.ComputeYears(typed, typed);
  date.FindNextMonth(typed, true);
}

void TypeNumber(const CString& typed) {
  static CEditBox nine(CEditBox::kNumber, INT_MIN, INT_MAX, 9, "", "");
  static CEditBox eight(CEditBox::kNumber, 0, INT_MAX, 8, "$", "");
  for (const CEditBox* box : {&CNumber, &CAmount, &CMarker, &CCash, &CDollars, &nine, &eight}) {
    const int value = box->GetValue(typed);
    box->Display(value, true);
  }
  for (int type : {CEditBox::kPhone, CEditBox::kSSAN, CEditBox::kZip, CEditBox::kTime}) {
    CEditBox box(type, 0, 0, 0, "", "");
    box.Format(typed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  const char* text = reinterpret_cast<const char*>(data);
  size_t start = 0;
  // Running i up to size itself takes in a last line that has no newline: "5\n12" gives "5" and
  // "12", and empty input gives one empty line.
  for (size_t i = 0; i <= size; ++i) {
    // The bound is tested first because text[size] lies past the input.
    if (i < size && text[i] != '\n') continue;
    const CString line(text + start, static_cast<int>(i - start));
    TypeDate(line);
    TypeNumber(line);
    start = i + 1;
  }
  FuzzCleanUp();
  return 0;
}
