/*
 * Prints the blocks that personal data sheets share, from values the caller has already read. Most
 * functions add tab-separated lines with their column codes to the caller's CReportBlock, print it
 * and leave empty lines. AddPersonNameLines is the exception: it adds its lines and leaves the
 * printing to the caller. Fixed-size record fields pass through FieldText with their byte size,
 * and dates go through PersonalDate.
 */
#include "program/reports/general/personal_data_blocks.h"

#include <cstring>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/record_fields.h"
#include "program/records/record_text.h"

namespace {

// A phone on one field: its type's letter and the number joined by a blank,
// so the columns after it stay in place.
CString OneFieldPhone(const PHONE_NUMBER& phone) {
  // BuildPhone separates type and number by a tab, which would count as a column break:
  // "(H)\t555-1234" becomes "(H) 555-1234".
  CString text = BuildPhone(phone, false, 0);
  text.Replace("\t", " ");
  return text;
}

}  // namespace

// A leading asterisk marks a masked value, which is returned before CDate8 can try to read it as a
// date.
CString PersonalDate(const CString& date, bool placeholder) {
  if (!date.IsEmpty() && date[0] == '*') return date;
  return CDate8().Display(date, placeholder, 0);
}

// Takes a date straight from a record field; size is the field's length in bytes.
CString PersonalDate(const char* date, size_t size, bool placeholder) {
  return PersonalDate(FieldText(date, size), placeholder);
}

// Just the value 1 means yes; any other number, not only 0, gives "No".
const char* YesNoText(int32_t value) { return value == 1 ? "Yes" : "No"; }

// Shows the protected texts for first, last and nickname, while initial and suffix come directly
// from the stored name. name.stored must therefore point to a valid record name.
void AddPersonNameLines(CReportBlock& block, const PERSON_NAME_TEXTS& name) {
  const FULL_NAME& stored = *name.stored;
  const CString initial = FieldText(stored.Initial, sizeof stored.Initial);
  const CString suffix = FieldText(stored.Suffix, sizeof stored.Suffix);
  // Compares the stored fields and not the protected texts, so masking does not decide whether the
  // nickname is shown. The whole fixed length of the field is compared.
  if (std::memcmp(stored.First, stored.Nickname, sizeof stored.First) != 0)
    block.Add(PersonalText("Name:\t%s %s %s %s  (%s)\tBSA ID#:\t%s", name.first.GetString(), initial.GetString(),
                           name.last.GetString(), suffix.GetString(), name.nickname.GetString(),
                           name.bsaId.GetString()),
              {1010, 37, 1009, 20});
  else
    block.Add(PersonalText("Name:\t%s %s %s %s\tBSA ID#:\t%s", name.first.GetString(), initial.GetString(),
                           name.last.GetString(), suffix.GetString(), name.bsaId.GetString()),
              {1010, 37, 1009, 20});
  // The newline leaves an empty line under the sex.
  block.Add(PersonalText("\t\tSex:\t%s\n", name.sex == 1 ? "Female" : "Male"), {1010, 37, 1005, 7});
}

// Both addresses are packed separately and then joined line by line, so either may have fewer
// lines than the other.
void PrintAddressPair(CReportBlock& block, const ADDRESS& home, const ADDRESS& mail) {
  // Zeroed, so that lines an address does not fill print as empty fields.
  char homeLines[6][60] = {}, mailLines[6][60] = {};
  const int homeCount = PackAddress(1, homeLines, home, "", "");
  const int mailCount = PackAddress(1, mailLines, mail, "", "");
  block.Add(PersonalText("Address:\t%s\tMailing:\t%s", homeLines[0], mailLines[0]), {1010, 37, 1010, 35});
  // The 47 is the 37 of the home address plus the 10 of the "Mailing:" label above, which keeps
  // the mailing lines under each other.
  block.Add(PersonalText("\t%s\t%s", homeLines[1], mailLines[1]), {10, 47, 35});
  if (homeCount > 2 || mailCount > 2)
    block.Add(PersonalText("\t%s\t%s", homeLines[2], mailLines[2]), {10, 47, 35});
  block.Print(false);
  BlankLine(2);
}

void PrintHealthBlock(CReportBlock& block, const HEALTH_FIELDS& health) {
  block.Add(PersonalText("Health form on file:\t%s\tDate", YesNoText(health.healthForm)), {1021, 60, 2009});
  // Each row pairs a format with its name, phone and date. Every format must take exactly three
  // texts in that order, because one loop fills them all.
  const struct {
    const char* format;
    const char* name;
    const PHONE_NUMBER* phone;
    const char* date;
  } people[] = {
      {"Emergency Contact(s):\t%s\tPhone:\t%s\tClass 1 Phys:\t%s", health.contact[0], health.contactPhone[0],
       health.physical[0]},
      {"\t%s\tPhone:\t%s\tClass 2 Phys:\t%s", health.contact[1], health.contactPhone[1], health.physical[1]},
      {"Doctor:\t%s\tPhone:\t%s\tClass 3 Phys:\t%s", health.doctor, health.doctorPhone, health.physical[2]},
      {"Insurance:\t%s\tPhone:\t%s\tTetanus:\t%s", health.insurance, health.insurancePhone, health.tetanus},
  };
  // Names are read as 30 bytes and dates as 9, so the fields behind the pointers must have these
  // sizes. A missing date prints as a placeholder.
  for (const auto& person : people)
    block.Add(PersonalText(person.format, FieldText(person.name, 30).GetString(),
                           OneFieldPhone(*person.phone).GetString(), PersonalDate(person.date, 9, true).GetString()),
              {1021, 20, 1008, 17, 1015, 9});
  block.Add(PersonalText("Insurance Policy:\t%s\tGroup:\t%s", FieldText(health.policy, 20).GetString(),
                         FieldText(health.group, 20).GetString()),
            {1021, 20, 1008, 17});
  block.Add(PersonalText("Medications:\t%s", FieldText(health.medications, 80).GetString()), {1021, 69});
  block.Add(PersonalText("Allergies:\t%s", FieldText(health.allergies, 80).GetString()), {1021, 69});
  // No text is passed on as a single blank, not as an empty string.
  const CString other = health.otherMedical.IsEmpty() ? CString(" ") : health.otherMedical;
  block.AddParagraph(kPersonalParagraphEnd, other, "Other", 21);
  block.Print(false);
  BlankLine(1);
}

// Categories 1 to 8 are printed. Anything else returns before SpecialNeeds is indexed and leaves
// no empty line either.
void PrintSpecialNeedsBlock(CReportBlock& block, int category, const CString& description) {
  if (category <= 0 || category >= 9) return;
  block.AddParagraph(kPersonalParagraphEnd, description, SpecialNeeds[category], 14);
  block.Print(false);
  BlankLine(1);
}

// The first period alone decides whether the block appears; after that, periods without a start
// are skipped one by one.
bool PrintPriorServiceBlock(CReportBlock& block, const PRIOR_SERVICE_FIELDS& prior) {
  if (!prior.from[0][0]) return false;
  // The column heads are shared state, so earlier ones are cleared before the new ones are set.
  ResetColumns();
  SetColumnHeads({{"Prior Service:", 20}, {"From", 10}, {"To", 10}, {"Level", 10}, {"Unit #", 10},
                  {"Council #", 10}});
  Column.UntilData = true;
  PrintColHeader(false);
  for (int i = 0; i < prior.periods; ++i) {
    if (!prior.from[i][0]) continue;
    // The leading tab leaves the column under "Prior Service:" empty, and the widths repeat those
    // of the heads.
    block.Add(PersonalText("\t%s\t%s\t%s\t%s\t%s", PersonalDate(prior.from[i], 9, false).GetString(),
                           PersonalDate(prior.to[i], 9, false).GetString(), FieldText(prior.level[i], 9).GetString(),
                           FieldText(prior.unit[i], 5).GetString(), FieldText(prior.council[i], 4).GetString()),
              {20, 10, 10, 10, 10, 10});
    block.Print(false);
  }
  BlankLine(2);
  return true;
}

void PrintUserFieldsBlock(CReportBlock& block, const OTHER_FIELD_LABELS* labels, const OTHER_FIELDS* fields) {
  block.Fill([labels, fields](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    // The newline goes onto the last line added, so it needs at least one. The length limit keeps
    // room for the final zero; a line that is already full stays without the newline.
    if (BuildOtherFields(lines, codes, count, labels, fields, 0) > 0)
      std::strncat(lines[count - 1], "\n", REPORT_LINE_CHARS - 1 - std::strlen(lines[count - 1]));
  });
  block.Print(false);
}

void PrintRemarksBlock(CReportBlock& block, const CString& remarks) {
  const int added = block.AddParagraph(kPersonalParagraphEnd, remarks.IsEmpty() ? CString(" ") : remarks, "Remarks", 9);
  block.Print(false);
  // The empty lines depend on what AddParagraph reports as added.
  if (added > 0) BlankLine(2);
}

// The head is printed directly and not through the block, so lines still waiting in the block
// should be printed before this call. With a count of 0 the head and the empty line remain.
void PrintVehicleLines(CReportBlock& block, bool headerFlag, const VEHICLE* vehicles, int count) {
  PrintVehicleHeader(headerFlag);
  block.Fill([vehicles, count](ReportLineTexts lines, ReportLineCodes codes, int& filled) {
    for (int i = 0; i < count; ++i) BuildVehicle(lines, codes, filled, &vehicles[i]);
  });
  block.Print(false);
  BlankLine(1);
}
