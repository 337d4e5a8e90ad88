/*
 * Turns member records and the unit's own labels into report lines, each a text of tab-separated
 * fields with a matching row of layout codes. BuildOtherFields writes the labelled texts first and
 * the check boxes after them, moving the caller's count past each line it fills.
 * OldBuildOtherFields brings the earlier records into the current layout and goes through the same
 * path, so both print alike. Missing fields mean a blank form throughout, which is not the same as
 * fields that are all zero.
 */
#include "library/reporting/record_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "library/foundation/record_formatters.h"
#include "library/reporting/line_builder.h"

namespace {

constexpr int32_t kLabelCode = 11015;  // heading font, right-aligned, 15 characters
constexpr int32_t kTextValueCode = 30;
constexpr int32_t kCheckValueCodes[] = {7, 8, 7, 8};
const char kBlankText[] = "______________";
constexpr int kBlankCheck = 2;

template <size_t N>
std::string_view Text(const char (&field)[N]) {
  // A text that fills its array has no closing zero, so the search stops at the array's end.
  return {field, strnlen(field, N)};
}

std::string Labelled(std::string_view label) { return std::string(label) + ":"; }

const char* CheckText(int value) {
  // A stored 2 prints like a blank form's box; 0 and other values print as No.
  if (value == 1) return "Yes";
  if (value == kBlankCheck) return "Y / N";
  return "No";
}

// One line of user-defined texts: label and value of the pair's first field
// (two empty fields when it has no label), then of its second when labelled;
// the codes of both pairs are always there.
void TextPairLine(char* text, int32_t* codes, int indent, const OTHER_FIELD_LABELS& labels,
                  const OTHER_FIELDS* fields, int first) {
  CLineBuilder line(text, codes);
  if (indent) line.Field("", indent);
  const int pairs = line.Fields();
  for (int k = first; k < first + 2; ++k) {
    const std::string_view label = Text(labels.Text[k]);
    // Only an unlabelled second field ends the line; an unlabelled first one is laid out empty so
    // that the second keeps its column.
    if (label.empty() && k > first) break;
    line.Field(label.empty() ? std::string() : Labelled(label), kLabelCode);
    line.Field(label.empty() ? std::string_view() : fields ? Text(fields->Text[k]) : kBlankText, kTextValueCode);
  }
  // The loop may have stopped after one pair. With an indent ahead, pairs is 1 and these are codes
  // 3 and 4.
  codes[pairs + 2] = kLabelCode;
  codes[pairs + 3] = kTextValueCode;
}

}  // namespace

bool GetPhone(int type, PHONE_NUMBER& found, const PHONE_NUMBER* phones, int count, bool clearType) {
  for (int i = 0; i < count; ++i)
    if (phones[i].Type == type) {
      // The type is cleared in the copy only; the caller's list stays as it was.
      found = phones[i];
      if (clearType) found.Type = 0;
      return true;
    }
  found = PHONE_NUMBER{};
  return false;
}

void PrintVehicleHeader(bool withNote) {
  ResetColumns();
  std::snprintf(Column.Upper.Text, sizeof Column.Upper.Text, "\tInsurance (in thousands)");
  Column.Upper.Codes[0] = 56;
  Column.Upper.Codes[1] = 20034;
  std::snprintf(Column.Main.Text, sizeof Column.Main.Text,
                "Vehicle(s)%s\t# Belts\tLic Plate\tHitch\tPer Person\tPer Accident\tProperty",
                withNote ? "  (year/make/model)" : "");
  std::copy(std::begin(kVehicleColumnCodes), std::end(kVehicleColumnCodes), Column.Main.Codes);
  Column.UntilData = true;
  PrintColHeader(false);
}

int BuildOtherFields(ReportLineTexts lines, ReportLineCodes codes, int& count, const OTHER_FIELD_LABELS* labels,
                     const OTHER_FIELDS* fields, int indent) {
  if (!labels) return count;
  bool textLine = false;
  // Labels 0 and 1 share a line, as do 2 and 3; a pair without labels takes up no line.
  for (int first = 0; first < 4; first += 2)
    if (!Text(labels->Text[first]).empty() || !Text(labels->Text[first + 1]).empty()) {
      TextPairLine(lines[count], codes[count], indent, *labels, fields, first);
      ++count;
      textLine = true;
    }
  bool anyCheck = false;
  for (const auto& label : labels->Check) anyCheck = anyCheck || !Text(label).empty();
  if (!anyCheck) return count;
  // On a blank form the check boxes stand apart from the texts.
  if (!fields && textLine) std::strncat(lines[count - 1], "\n", REPORT_LINE_CHARS - 1 - std::strlen(lines[count - 1]));
  CLineBuilder line(lines[count], codes[count]);
  if (indent) line.Field("", indent);
  for (int k = 0; k < 4; ++k) {
    const std::string_view label = Text(labels->Check[k]);
    line.Field(label.empty() ? std::string() : Labelled(label), kLabelCode);
    line.Field(label.empty() ? "" : CheckText(fields ? fields->Check[k] : kBlankCheck), kCheckValueCodes[k]);
  }
  return ++count;
}

int OldBuildOtherFields(ReportLineTexts lines, ReportLineCodes codes, int& count,
                        const OLD_OTHER_FIELD_LABELS* labels, const OLD_OTHER_FIELDS* fields, int indent) {
  if (!labels) return count;
  OTHER_FIELD_LABELS current = {};
  // The old layout is laid over the front of the current one, so it must be no larger and have its
  // fields in the same places. What it lacks stays zero and counts as unlabelled.
  std::memcpy(&current, labels, sizeof *labels);
  OTHER_FIELDS values = {};
  if (fields) std::memcpy(&values, fields, sizeof *fields);
  return BuildOtherFields(lines, codes, count, &current, fields ? &values : nullptr, indent);
}

void GetOtherFieldWidth(int32_t* codes, int& index, const char* label, int total) {
  const int length = static_cast<int>(std::strlen(label));
  // The label gets its length and two characters more, the value the rest: a label of 10 with a
  // total of 40 gives 1012 and 28. The total must be larger than the label's share, or the value
  // has no width left.
  codes[index++] = length + 1002;
  codes[index++] = total - (length + 2);
}
