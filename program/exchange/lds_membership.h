// The ward membership export of the church's MIS and MLS systems: its rows,
// the households they group into and the scouts and families they give.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/afx.h"
#include "program/exchange/import_lines.h"

enum MEMBERSHIP_EXPORT { MIS_EXPORT = 0, MLS_EXPORT = 1 };
constexpr int MEMBERSHIP_ROWS = 1000;
// The longest line read; a longer one is passed over.
constexpr int MEMBERSHIP_LINE = 999;
// The most an export file is read for: a ward's rows, at most a thousand
// taken, in lines of up to 999 characters, with room to spare.
constexpr uint64_t MEMBERSHIP_BYTES = uint64_t{16} << 20;

struct MEMBERSHIP_ROW {
  int line = 0;           // the file's line, counted from 1
  CString household;      // at most 5 characters
  int relationship = 0;   // 1 head of household, 2 spouse, 3 and above the others
  CString name;           // "last,first"
  CString phone;
  CString email;          // MLS only
  CString line1, line2;
  CString cityStateZip;   // such as "Provo UT 84601"
  CString zip;
  CString birthDate;      // stored form or empty
  CString sex;
};

// One household with a boy of scout age: its heads and spouses in the order
// they overwrite the family's address and phone, and the boys in file order
// (indexes into the rows).
struct MEMBERSHIP_HOUSEHOLD {
  std::vector<int> parents;
  std::vector<int> boys;
};

// The two-letter postal code of a state written out in full (exactly, case
// and all); any other text of two characters as it is; else empty.
CString StateCode(CString name);
// "07-Mar-1995" in the stored form; empty when it is no valid date.
CString ConvertMISDate(CString text);

// What the reading of an export file met besides its rows.
struct MEMBERSHIP_READ {
  std::vector<int> tooLong;  // the lines longer than MEMBERSHIP_LINE, passed over whole
  IMPORT_STOP stop;          // where the reading ended before the file's end
  TEXT_READ text;            // what of the text was read otherwise than the file holds it
};

// The rows of an export file of the type, at most MEMBERSHIP_ROWS; false
// when the file cannot be opened or holds more than MEMBERSHIP_BYTES. An
// MIS line shorter than a row ends the reading, and so does a line after
// the last row taken: both noted in read's stop when given.
bool ReadMembershipRows(const CString& path, int type, std::vector<MEMBERSHIP_ROW>& rows,
                        MEMBERSHIP_READ* read = nullptr);
// Households grouped by number (rows sharing a number are one household,
// wherever they stand), with their boys aged 11 to 20 on today; households
// without such a boy are left out. A boy without a last or first name is
// no scout the unit could find: he is left out, his row added to nameless
// when given.
std::vector<MEMBERSHIP_HOUSEHOLD> GroupMembership(const std::vector<MEMBERSHIP_ROW>& rows, const CString& today,
                                                  std::vector<int>* nameless = nullptr);

// Erases the unit's scouts and families, first breaking the links that
// adults, counselors and contacts hold to family persons and clearing the
// old scouts' activity attendance and totals, then adds the households'
// boys as scouts with one family record per household, every scout in no
// patrol: one save. False, with the files and memory as they were, when the
// scout index refuses a scout (after its message) or a write fails.
bool SaveMembership(const std::vector<MEMBERSHIP_ROW>& rows, const std::vector<MEMBERSHIP_HOUSEHOLD>& households);
