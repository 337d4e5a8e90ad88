// Custom reports: a table of up to six columns the user composes from a
// catalogue of the adults' or the scouts' fields, each column up to three
// fields stacked on the member's lines. Layouts are kept as ".cra" (adults)
// and ".crs" (scouts) files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cstring.h"

constexpr int CUSTOM_LINES = 3, CUSTOM_COLUMNS = 6, CUSTOM_NAME_CHARS = 30;
constexpr const char* kCustomAdultExtension = "cra";
constexpr const char* kCustomScoutExtension = "crs";
// Scouts: sort by name, by date of birth, grouped by patrol or by rank; a
// layout saved before any sort button was used keeps -1.
enum { CUSTOM_NO_SORT = -1, CUSTOM_BY_NAME, CUSTOM_BY_BIRTH, CUSTOM_BY_PATROL, CUSTOM_BY_RANK };

// The layout file: texts zero-terminated, integers little-endian. Fields are
// kept by their catalogue names.
struct CUSTOM_REPORT_LAYOUT {
  char Title[50];
  char Field[CUSTOM_LINES][CUSTOM_COLUMNS][CUSTOM_NAME_CHARS];
  char Reserved590[2];
  int32_t DoubleSpace;
  int32_t Portrait;
  int32_t Sort;           // scouts; 0 for adults
  int32_t SeparatePages;  // scouts; 0 for adults
  char Reserved608[80];
};
static_assert(sizeof(CUSTOM_REPORT_LAYOUT) == 688);
static_assert(offsetof(CUSTOM_REPORT_LAYOUT, Field) == 50 && offsetof(CUSTOM_REPORT_LAYOUT, DoubleSpace) == 592 &&
              offsetof(CUSTOM_REPORT_LAYOUT, Sort) == 600 && offsetof(CUSTOM_REPORT_LAYOUT, Reserved608) == 608);

// The fields a column may show: entry 0 is the empty name (no field); an
// entry's index is its field code.
struct CUSTOM_CATALOGUE {
  std::vector<CString> names;
  std::vector<int> widths;  // characters
};
CUSTOM_CATALOGUE AdultCustomCatalogue();
// The parents' and the relative's first-name entries say "First Name" when
// formal names are asked for, else "Nickname".
CUSTOM_CATALOGUE ScoutCustomCatalogue(bool formalName);
// An address takes the whole column, one of its lines on each report line.
bool IsAddressField(const CString& name);

struct CUSTOM_REPORT_CHOICES {
  CString title;
  int fields[CUSTOM_LINES][CUSTOM_COLUMNS] = {};  // catalogue codes
  int doubleSpace = 0;
  int portrait = 0;
  // Scouts only.
  int sort = CUSTOM_NO_SORT;
  int separatePages = 0;
  int patrol = -1;  // grouped by patrol: the patrol, -1 all
  int rank = -1;    // grouped by rank: the rank 0-7, -1 all
};

// The report over the members the adult or scout filter passes; false when
// no field is chosen (told), it did not start or nothing qualified.
bool BuildCustomAdultReport(const CUSTOM_REPORT_CHOICES& choices);
bool BuildCustomScoutReport(const CUSTOM_REPORT_CHOICES& choices);
