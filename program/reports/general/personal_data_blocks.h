// The blocks that the scout and adult personal data sheets print alike: the
// name lines, the home and mailing addresses, the health block, special
// needs, prior service, user-defined fields, remarks and vehicles. Values
// come in as the record holds them; sensitive texts come already through
// their protected getters.
#pragma once
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/reports/report_lines.h"

// A paragraph ends before this line of its block.
constexpr int kPersonalParagraphEnd = 10;

// printf into a CString.
template <typename... T>
CString PersonalText(const char* format, T... values) {
  CString text;
  text.Format(format, values...);
  return text;
}
// A stored date as mm/dd/yy, "__/__/__" for none with placeholder; a value
// the protection masked prints as it comes.
CString PersonalDate(const CString& date, bool placeholder);
CString PersonalDate(const char* date, size_t size, bool placeholder);
const char* YesNoText(int32_t value);

struct PERSON_NAME_TEXTS {
  CString first, last, nickname;  // protected
  const FULL_NAME* stored;        // the record's name
  CString bsaId;
  int32_t sex;
};
// "Name:" with the nickname in parentheses unless the stored first name is
// the nickname, then "Sex:" and an empty line.
void AddPersonNameLines(CReportBlock& block, const PERSON_NAME_TEXTS& name);
// The home and mailing addresses side by side, then two empty lines.
void PrintAddressPair(CReportBlock& block, const ADDRESS& home, const ADDRESS& mail);

struct HEALTH_FIELDS {
  int32_t healthForm;
  const char* contact[2];  // 30 bytes each
  const PHONE_NUMBER* contactPhone[2];
  const char* doctor;
  const PHONE_NUMBER* doctorPhone;
  const char* insurance;
  const PHONE_NUMBER* insurancePhone;
  const char* physical[3];  // dates, 9 bytes each
  const char* tetanus;
  const char* policy;  // 20 bytes
  const char* group;
  const char* medications;  // 80 bytes
  const char* allergies;
  CString otherMedical;  // protected; empty for none
};
// The health block; its phones are emergency numbers and never hidden.
void PrintHealthBlock(CReportBlock& block, const HEALTH_FIELDS& health);
// The description under its category's label; nothing for category 0.
void PrintSpecialNeedsBlock(CReportBlock& block, int category, const CString& description);

struct PRIOR_SERVICE_FIELDS {
  int periods;
  const char (*from)[9];
  const char (*to)[9];
  const char (*level)[9];
  const char (*unit)[5];
  const char (*council)[4];
};
// The periods with a start under their heads; false, with nothing printed,
// when the first period has none.
bool PrintPriorServiceBlock(CReportBlock& block, const PRIOR_SERVICE_FIELDS& prior);
// The four user-defined fields under the unit's labels, with an empty line
// after them.
void PrintUserFieldsBlock(CReportBlock& block, const OTHER_FIELD_LABELS* labels, const OTHER_FIELDS* fields);
// The remarks (protected; empty for none) under "Remarks".
void PrintRemarksBlock(CReportBlock& block, const CString& remarks);
// The vehicle head and one line for each of the vehicles, then an empty line.
void PrintVehicleLines(CReportBlock& block, bool headerFlag, const VEHICLE* vehicles, int count);
