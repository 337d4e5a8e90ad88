// Parts shared by the record layouts of both programs and by the report
// formatters. Texts are zero-terminated; widths include the terminator.
#pragma once
#include <cstddef>
#include <cstdint>

struct PHONE_NUMBER {
  int16_t Type;        // index into PhoneLabel, 0 for none
  char AreaCode[5];    // or the country code outside the U.S.
  char Number[14];
  char Extension[7];
};
static_assert(sizeof(PHONE_NUMBER) == 28);
static_assert(offsetof(PHONE_NUMBER, AreaCode) == 2 && offsetof(PHONE_NUMBER, Number) == 7 &&
              offsetof(PHONE_NUMBER, Extension) == 21);

struct ADDRESS {
  char Line1[30];
  char Line2[30];
  char City[20];
  char State[3];
  char Zip[11];
  char Country[3];
};
static_assert(sizeof(ADDRESS) == 97);
static_assert(offsetof(ADDRESS, City) == 60 && offsetof(ADDRESS, State) == 80 &&
              offsetof(ADDRESS, Zip) == 83 && offsetof(ADDRESS, Country) == 94);

struct FULL_NAME {
  char Title[5];
  char First[16];
  char Middle[16];
  char Initial[2];
  char Last[20];
  char Suffix[5];
  char Nickname[16];
};
static_assert(sizeof(FULL_NAME) == 80);
static_assert(offsetof(FULL_NAME, First) == 5 && offsetof(FULL_NAME, Middle) == 21 &&
              offsetof(FULL_NAME, Initial) == 37 && offsetof(FULL_NAME, Last) == 39 &&
              offsetof(FULL_NAME, Suffix) == 59 && offsetof(FULL_NAME, Nickname) == 64);

struct VEHICLE {
  int32_t SeatBelts;
  int32_t TrailerHitch;  // 0 no, 1 yes
  char Year[3];
  char Make[16];
  char Model[16];
  char License[16];
  char PerPerson[5];     // insurance amounts, in thousands
  char PerAccident[5];
  char Property[5];
  char Unused[2];        // alignment, kept zero
};
static_assert(sizeof(VEHICLE) == 76);
static_assert(offsetof(VEHICLE, Year) == 8 && offsetof(VEHICLE, Make) == 11 &&
              offsetof(VEHICLE, Model) == 27 && offsetof(VEHICLE, License) == 43 &&
              offsetof(VEHICLE, PerPerson) == 59 && offsetof(VEHICLE, PerAccident) == 64 &&
              offsetof(VEHICLE, Property) == 69);

// A member's four user-defined texts, check boxes (0 no, 1 yes) and file links.
struct OTHER_FIELDS {
  char Text[4][30];
  int32_t Check[4];
  char Link[4][260];
};
static_assert(sizeof(OTHER_FIELDS) == 1176);
static_assert(offsetof(OTHER_FIELDS, Check) == 120 && offsetof(OTHER_FIELDS, Link) == 136);

// Labels of the user-defined fields as the unit record stores them: the four
// texts, the four check boxes, the four file-link buttons. An empty label
// means the field is not in use.
struct OTHER_FIELD_LABELS {
  char Text[4][15];
  char Check[4][15];
  char Button[4][15];
};
static_assert(sizeof(OTHER_FIELD_LABELS) == 180);

// The earlier layouts of the user-defined fields: the labels of the four
// texts and four check boxes, and the values without the file links.
struct OLD_OTHER_FIELD_LABELS {
  char Text[4][15];
  char Check[4][15];
};
static_assert(sizeof(OLD_OTHER_FIELD_LABELS) == 120);

struct OLD_OTHER_FIELDS {
  char Text[4][30];
  int32_t Check[4];
};
static_assert(sizeof(OLD_OTHER_FIELDS) == 136);
