/*
 * Holds the fixed lists as global arrays and fills them from literals in LoadSystemLists, which
 * must run before the tables are read. Most lists go through Fill, which takes exactly one text
 * per row. Occupations are kept as pairs and split into two arrays that share an index, and
 * OccupationCode searches one to answer from the other. SetStartStop stands apart: it touches no
 * table and only computes field positions.
 */
#include "library/foundation/code_tables.h"

#include <cstring>
#include <iterator>

// Row widths include the closing zero byte, so 12 leaves room for 11 characters.
char PhoneLabel[8][12];
char RelationLabel[12][12];
char CountryCodes[233][3];
char SpecialNeeds[9][25];
char CubBadges[6][8];
char OccupationDescription[30][50];
int OccupationCodes[30];

namespace {

// Every entry of a table is listed, so a missing or extra one fails to compile.
template <size_t N, size_t W, size_t M>
void Fill(char (&table)[N][W], const char* const (&texts)[M]) {
  static_assert(M == N);
  // strncpy below writes at most W - 1 bytes, so the last byte of a row is zero only because of
  // this. "Grandfather" fills 11 of its 12 bytes and ends on that zero; a longer text would be cut
  // rather than run into the next row.
  std::memset(table, 0, sizeof(table));
  for (size_t i = 0; i < N; ++i)
    std::strncpy(table[i], texts[i], W - 1);
}

// Text and code sit in one row so that an added or moved entry cannot pair a text with the wrong
// code.
struct Occupation {
  const char* text;
  int code;
};

const Occupation kOccupations[] = {
    {"Management/Administrator", 113999},
    {"Financial/Banking/Investing", 132099},
    {"Math Technician/Programming", 152099},
    {"Engineer/Technician", 172099},
    {"Social Scientist", 193099},
    {"Health Technician", 212099},
    {"Social Services", 231029},
    {"Religious Worker/Clergy", 232099},
    {"Legal Services", 251999},
    {"Teacher", 273099},
    {"Artist/Entertainment", 291019},
    {"Sales Representative", 312039},
    {"Office/Administration", 339999},
    {"Protective (Fire/Police)", 354999},
    {"Food Service", 374999},
    {"Building/Grounds Maintenance", 392099},
    {"Personal Care Service", 415999},
    {"Farming/Fishing/Forestry", 435999},
    {"Construction Trades", 452199},
    {"Installation/Repair/Maintenance", 474999},
    {"Production/Manufacturing", 499999},
    {"Transportation", 516099},
    {"Military", 533099},
    {"Retired", 600005},
    {"Self-Employed", 600007},
    {"Homemaker", 600008},
    {"Student", 600009},
    {"Other", 600010},
};

}  // namespace

void LoadSystemLists() {
  // Position is the index by which an entry is found: PhoneLabel[3] is "Cellular". Inserting a
  // text in the middle shifts the ones after it.
  Fill(PhoneLabel, {"", "Work Phone", "Fax", "Cellular", "Pager", "Voice Mail", "Other", "Home Phone"});
  Fill(RelationLabel, {"", "Father", "Mother", "Step-father", "Step-mother", "Brother", "Sister", "Uncle",
                       "Aunt", "Grandfather", "Grandmother", "Other"});
  // "US" in front breaks the alphabetical order, so a binary search over the whole table would not
  // work. The empty text at the end is entry 232 and counts towards the 233 that Fill demands.
  Fill(CountryCodes, {
    "US", "AD", "AF", "AG", "AI", "AL", "AM", "AN", "AO", "AQ", "AR", "AT", "AU", "AW", "AZ",
    "BA", "BB", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BM", "BN", "BO", "BR", "BS", "BT",
    "BW", "BY", "BZ", "CA", "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO",
    "CR", "CU", "CV", "CX", "CY", "CZ", "DE", "DJ", "DK", "DM", "DO", "DZ", "EC", "EE", "EG",
    "ER", "ES", "ET", "FI", "FJ", "FK", "FM", "FO", "FR", "GA", "GB", "GD", "GE", "GF", "GH",
    "GI", "GL", "GM", "GN", "GP", "GQ", "GR", "GS", "GT", "GW", "GY", "HK", "HM", "HN", "HR",
    "HT", "HU", "ID", "IE", "IL", "IN", "IO", "IQ", "IR", "IS", "IT", "JM", "JO", "JP", "KE",
    "KG", "KH", "KI", "KM", "KN", "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK",
    "LR", "LS", "LT", "LU", "LV", "LY", "MA", "MC", "MD", "MG", "MH", "MK", "ML", "MM", "MN",
    "MO", "MP", "MQ", "MR", "MS", "MT", "MU", "MV", "MW", "MX", "MY", "MZ", "NA", "NC", "NE",
    "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU", "NZ", "OM", "PA", "PE", "PF", "PG", "PH",
    "PK", "PL", "PM", "PN", "PT", "PW", "PY", "QA", "RE", "RO", "RU", "RW", "SA", "SB", "SC",
    "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "ST", "SV", "SY",
    "SZ", "TC", "TD", "TF", "TG", "TH", "TI", "TJ", "TK", "TM", "TN", "TO", "TP", "TR", "TT",
    "TV", "TZ", "UA", "UE", "UG", "UM", "UY", "UZ", "VA", "VC", "VE", "VG", "VN", "VU", "WF",
    "WS", "YE", "YT", "YU", "ZA", "ZM", "ZW", "",
  });
  Fill(SpecialNeeds, {"", "Developmental", "Emotional", "Hearing Impaired", "Learning Disabled",
                      "Mentally Handicapped", "Orthopaedic", "Multiple Disabilities", "Visual"});
  Fill(CubBadges, {"", "Bobcat", "Wolf", "Bear", "Webelos", "A/Light"});

  // A changed number of occupations stops the build here. The arrays have 30 rows, and the two
  // left over stay zero from the clearing below.
  static_assert(std::size(kOccupations) == 28);
  std::memset(OccupationDescription, 0, sizeof(OccupationDescription));
  std::memset(OccupationCodes, 0, sizeof(OccupationCodes));
  int i = 0;
  for (const Occupation& o : kOccupations) {
    // strcpy does not check the width, so an occupation text may have at most 49 characters; the
    // longest here has 31.
    std::strcpy(OccupationDescription[i], o.text);
    // The index advances only after both writes, which keeps text and code in the same row.
    OccupationCodes[i++] = o.code;
  }
}

// Code 273099 is found at index 9 and gives "Teacher". Code 0 matches an unused row, whose text is
// empty, so it looks the same to the caller as a code that is not found.
CString OccupationCode(int code) {
  for (int i = 0; i < 30; ++i)
    if (OccupationCodes[i] == code)
      return OccupationDescription[i];
  return CString();
}

// Lengths 3, 5, 2 from position 1 give starts 1, 4, 9 and ends 3, 8, 10. Ends are inclusive, so a
// field of length 0 ends one before its start. Both output arrays need room for count entries; a
// count of 0 writes nothing.
void SetStartStop(int count, const int* lengths, int* starts, int* ends, int first) {
  int p = first;
  for (int i = 0; i < count; ++i) {
    starts[i] = p;
    p += lengths[i];
    ends[i] = p - 1;
  }
}
