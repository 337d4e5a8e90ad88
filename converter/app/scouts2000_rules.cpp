#include "converter/app/scouts2000_rules.h"

#include <cstdint>
#include <cstring>

#include "converter/models/kestrane/layoutsKE.h"

namespace {

template <class T>
T& Of();

// One field; a run of count fields from entry first of an array field, the
// 2000 fields step bytes apart.
#define FIELD2000(kind, from, T, field) \
  COPY_RULE_2000 { CopyKind2000::kind, from, offsetof(T, field), sizeof(Of<T>().field) }
#define RUN2000(kind, from, step, T, field, first, count)                                                      \
  COPY_RULE_2000 {                                                                                           \
    CopyKind2000::kind, from, offsetof(T, field) + (first) * sizeof(Of<T>().field[0]), sizeof(Of<T>().field[0]), \
        count, step                                                                                          \
  }
#define LIMITED2000(from, T, field, limit) \
  COPY_RULE_2000 { CopyKind2000::Text, from, offsetof(T, field), sizeof(Of<T>().field), 1, 0, limit }

template <size_t N>
constexpr COPY_TABLE_2000 Table(const COPY_RULE_2000 (&rules)[N]) {
  return {rules, N};
}

using SD = SCOUT_DATA_KE;
using PD = PARENT_DATA_KE;
using AD = ADVANCEMENT_KE;

const COPY_RULE_2000 kScoutSD[] = {
    FIELD2000(Text, 195, SD, Name.First),
    FIELD2000(Text, 211, SD, Name.MiddleInitial),
    FIELD2000(Text, 213, SD, Name.Suffix),
    FIELD2000(Text, 389, SD, BirthDate),
    FIELD2000(Text, 354, SD, SSN),
    FIELD2000(Text, 411, SD, Grade),
    FIELD2000(Text, 414, SD, CubScoutFrom),
    FIELD2000(Text, 423, SD, CubScoutTo),
    FIELD2000(Short, 50, SD, Sex),
    FIELD2000(Short, 4, SD, Carried364),
    FIELD2000(Short, 0, SD, BoysLife),
    RUN2000(Text, 1596, 9, SD, PriorFrom, 0, 4),
    RUN2000(Text, 1632, 9, SD, PriorTo, 0, 4),
    RUN2000(Text, 1668, 5, SD, PriorLevel, 0, 4),
};

const COPY_RULE_2000 kScoutSP[] = {
    FIELD2000(Text, 0, SD, Name.Last),
    FIELD2000(Text, 16, SD, Name.Nickname),
    FIELD2000(Text, 112, SD, Email),
    FIELD2000(Text, 150, SD, JoinedUnit),
};

const COPY_RULE_2000 kParentSD[] = {
    FIELD2000(Short, 10, PD, Relative1.Guardian),
    FIELD2000(Short, 12, PD, Relative1.Sex),
    FIELD2000(Short, 20, PD, Relative1.Carried312),
    FIELD2000(Text, 849, PD, Relative1.SSN),
    FIELD2000(Text, 861, PD, Relative1.DriversLicense),
    FIELD2000(Text, 881, PD, Relative1.LicenseState),
    FIELD2000(Text, 923, PD, Relative1.Employer),
    FIELD2000(Text, 893, PD, Relative1.Occupation),
    FIELD2000(Short, 24, PD, Relative2.Guardian),
    FIELD2000(Short, 26, PD, Relative2.Sex),
    FIELD2000(Short, 34, PD, Relative2.Carried312),
    FIELD2000(Text, 1015, PD, Relative2.SSN),
    FIELD2000(Text, 1027, PD, Relative2.DriversLicense),
    FIELD2000(Text, 1047, PD, Relative2.LicenseState),
    FIELD2000(Text, 1089, PD, Relative2.Employer),
    FIELD2000(Text, 1059, PD, Relative2.Occupation),
    FIELD2000(Text, 217, PD, MailingAddress.Line1),
    FIELD2000(Text, 244, PD, MailingAddress.Line2),
    FIELD2000(Text, 271, PD, MailingAddress.City),
    FIELD2000(Text, 289, PD, MailingAddress.State),
    FIELD2000(Text, 292, PD, MailingAddress.Zip),
    FIELD2000(Text, 303, PD, MailingAddress.Country),
    FIELD2000(Short, 38, PD, Relative3.Guardian),
    FIELD2000(Short, 40, PD, Relative3.Sex),
    FIELD2000(Short, 48, PD, Relative3.Carried312),
    FIELD2000(Text, 1182, PD, Relative3.Name.Last),
    LIMITED2000(1198, PD, Relative3.Name.First, 15),
    LIMITED2000(1198, PD, Relative3.Name.Nickname, 15),
    FIELD2000(Text, 1520, PD, Relative3.Email),
    FIELD2000(Text, 1306, PD, Relative3.SSN),
    FIELD2000(Text, 1327, PD, Relative3.DriversLicense),
    FIELD2000(Text, 1347, PD, Relative3.LicenseState),
    FIELD2000(Text, 1466, PD, Relative3.Employer),
    FIELD2000(Text, 1436, PD, Relative3.Occupation),
    FIELD2000(Text, 1217, PD, Relative3Address.Line1),
    FIELD2000(Text, 1244, PD, Relative3Address.Line2),
    FIELD2000(Text, 1271, PD, Relative3Address.City),
    FIELD2000(Text, 1289, PD, Relative3Address.State),
    FIELD2000(Text, 1292, PD, Relative3Address.Zip),
    FIELD2000(Text, 1303, PD, Relative3Address.Country),
    FIELD2000(Text, 1369, PD, Relative3Remarks),
};

const COPY_RULE_2000 kParentSP[] = {
    FIELD2000(Text, 190, PD, Relative1.Name.Last),
    FIELD2000(Text, 206, PD, Relative1.Name.First),
    FIELD2000(Text, 206, PD, Relative1.Name.Nickname),
    FIELD2000(Text, 226, PD, Relative2.Name.Last),
    FIELD2000(Text, 242, PD, Relative2.Name.First),
    FIELD2000(Text, 242, PD, Relative2.Name.Nickname),
    FIELD2000(Text, 28, PD, HomeAddress.Line1),
    FIELD2000(Text, 56, PD, HomeAddress.Line2),
    FIELD2000(Text, 254, PD, HomeAddress.City),
    FIELD2000(Text, 272, PD, HomeAddress.State),
    FIELD2000(Text, 275, PD, HomeAddress.Zip),
    FIELD2000(Text, 286, PD, HomeAddress.Country),
};

const COPY_RULE_2000 kAdvancementAV[] = {
    FIELD2000(Short, 90, AD, EagleRulesOff),
    FIELD2000(Short, 276, AD, Carried4632),
    RUN2000(Short, 280, 2, AD, RankRules, 0, 3),
    RUN2000(Badge, 0, 2, AD, EarnedBadge, 0, 36),
    RUN2000(Text, 1635, 9, AD, EarnedDate, 0, 36),
    RUN2000(Short, 164, 2, AD, Carried4636, 0, 36),
    RUN2000(Short, 92, 2, AD, Carried5180, 0, 36),
    RUN2000(Short, 256, 2, AD, Carried5728, 0, 10),
    RUN2000(Short, 236, 2, AD, Carried5852, 0, 10),
    RUN2000(Text, 2492, 20, AD, TrainingName, 0, 20),
    RUN2000(Text, 2892, 9, AD, TrainingDate, 0, 20),
};

const COPY_RULE_2000 kAdvancementSA[] = {
    RUN2000(Short, 0, 2, AD, AwardFlag, 0, 80),
    RUN2000(Text, 160, 20, AD, AwardName, 0, 80),
    RUN2000(Text, 1760, 9, AD, AwardDate, 0, 80),
};

// The palm file holds the badge slots from 36 on and the value tables from
// entry 10 on.
const COPY_RULE_2000 kAdvancementPalm[] = {
    RUN2000(Badge, 0, 2, AD, EarnedBadge, 36, 100),
    RUN2000(Text, 1272, 9, AD, EarnedDate, 36, 100),
    RUN2000(Short, 400, 2, AD, Carried4636, 36, 100),
    RUN2000(Short, 200, 2, AD, Carried5180, 36, 100),
    RUN2000(Short, 640, 2, AD, Carried5728, 10, 20),
    RUN2000(Short, 600, 2, AD, Carried5852, 10, 20),
};

const COPY_RULE_2000 kVentureVN[] = {
    FIELD2000(Short, 0, VENTURE_KE, Carried0),
    RUN2000(Short, 2, 2, VENTURE_KE, Carried8, 0, 8),
    RUN2000(Short, 18, 2, VENTURE_KE, Carried44, 0, 8),
};

// The first of the five membership dates stays empty.
const COPY_RULE_2000 kOA[] = {
    RUN2000(Text, 22, 9, OA_KE, OADates, 1, 4),
    FIELD2000(Text, 58, OA_KE, OAPosition),
    FIELD2000(Text, 77, OA_KE, OAPositionDate),
    FIELD2000(Text, 308, OA_KE, VigilName),
    FIELD2000(Text, 338, OA_KE, Remarks),
    RUN2000(Text, 86, 19, OA_KE, OAHistoryPosition, 0, 6),
    RUN2000(Text, 200, 9, OA_KE, OAHistoryFrom, 0, 6),
    RUN2000(Text, 254, 9, OA_KE, OAHistoryTo, 0, 6),
};

#undef FIELD2000
#undef RUN2000
#undef LIMITED2000

}  // namespace

const COPY_TABLE_2000 kScoutDataFromSD2000 = Table(kScoutSD);
const COPY_TABLE_2000 kScoutDataFromSP2000 = Table(kScoutSP);
const COPY_TABLE_2000 kParentDataFromSD2000 = Table(kParentSD);
const COPY_TABLE_2000 kParentDataFromSP2000 = Table(kParentSP);
const COPY_TABLE_2000 kAdvancementFromAV2000 = Table(kAdvancementAV);
const COPY_TABLE_2000 kAdvancementFromSA2000 = Table(kAdvancementSA);
const COPY_TABLE_2000 kAdvancementFromPalm2000 = Table(kAdvancementPalm);
const COPY_TABLE_2000 kVentureFromVN2000 = Table(kVentureVN);
const COPY_TABLE_2000 kScoutOAFromOA2000 = Table(kOA);

int BadgeNumber2000(int badge) { return badge == 144 ? 199 : badge; }

void ApplyCopies2000(const COPY_TABLE_2000& table, const CRecord2000& source, void* target) {
  char* bytes = static_cast<char*>(target);
  for (const COPY_RULE_2000* rule = table.Rules; rule != table.Rules + table.Size; ++rule) {
    for (int i = 0; i < rule->Count; ++i) {
      char* to = bytes + rule->To + static_cast<size_t>(i) * rule->Width;
      const int from = rule->From + i * rule->FromStep;
      if (rule->Kind == CopyKind2000::Text) {
        source.CopyToWidth(to, rule->Width, from, rule->Limit);
        continue;
      }
      int value = source.Short(from);
      if (rule->Kind == CopyKind2000::Badge) value = BadgeNumber2000(value);
      const int32_t wide = value;
      std::memcpy(to, &wide, sizeof wide);
    }
  }
}
