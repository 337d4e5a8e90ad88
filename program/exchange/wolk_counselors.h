// The district program's (WOLK) counselor file "WOLK_MBCTransfer.bak": one
// backup container holding its counselor index "MBCIndex.dt1" (plain) and
// its counselor records "MBCData.dt1" (scrambled with the district
// program's key), and the import of those counselors into the unit's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/foundation/record_parts.h"
#include "platform/afx.h"
#include "program/exchange/district_transfer.h"
#include "program/records/data_checks.h"

constexpr int WOLK_COUNSELORS = 500;
constexpr int WOLK_RECORDS = 5000;  // records 0..4999 of MBCData.dt1
constexpr int WOLK_UNITS = 3;
constexpr int WOLK_BADGES = 136;
constexpr int WOLK_KEY_LENGTH = 67;

struct WOLK_MBC_INDEX {
  int32_t Current;
  int32_t Count;                         // 0..500
  int32_t Order[WOLK_COUNSELORS + 1];    // position 1..Count -> slot, in name order
  char LastName[WOLK_COUNSELORS][20];
  char FirstName[WOLK_COUNSELORS][16];
  char Unused20012[120];
  int32_t Link[WOLK_COUNSELORS];         // -1 none
  int32_t List[100];                     // -1 for an empty entry
  char Unit[WOLK_COUNSELORS][WOLK_UNITS][5];
  int32_t Flag[WOLK_COUNSELORS];
};
static_assert(sizeof(WOLK_MBC_INDEX) == 32032);
static_assert(offsetof(WOLK_MBC_INDEX, Count) == 4 && offsetof(WOLK_MBC_INDEX, Order) == 8 &&
              offsetof(WOLK_MBC_INDEX, LastName) == 2012 && offsetof(WOLK_MBC_INDEX, FirstName) == 12012 &&
              offsetof(WOLK_MBC_INDEX, Unused20012) == 20012 && offsetof(WOLK_MBC_INDEX, Link) == 20132 &&
              offsetof(WOLK_MBC_INDEX, List) == 22132 && offsetof(WOLK_MBC_INDEX, Unit) == 22532 &&
              offsetof(WOLK_MBC_INDEX, Flag) == 30032);

struct WOLK_MBC_DATA {
  TRANSFER_NAME Name;
  char BSAID[20];
  ADDRESS Address;
  char Unused181[1];
  PHONE_NUMBER Phone[4];
  char Email[59];
  char CertificationDate[9];
  char RecertificationDate[9];
  char Unused371[421];
  int32_t Sex;
  int32_t Link;  // -1 none
  char Unit[WOLK_UNITS][5];
  char Unused815[5];
  int32_t Willing;  // non-zero: serves outside his or her own units
  int32_t BadgeTaught[WOLK_BADGES];
  char OrientationDate[9];
  char YouthProtectionDate[9];
  char Unused1386[530];
};
static_assert(sizeof(WOLK_MBC_DATA) == 1916);
static_assert(offsetof(WOLK_MBC_DATA, BSAID) == 64 && offsetof(WOLK_MBC_DATA, Address) == 84 &&
              offsetof(WOLK_MBC_DATA, Phone) == 182 && offsetof(WOLK_MBC_DATA, Email) == 294 &&
              offsetof(WOLK_MBC_DATA, CertificationDate) == 353 && offsetof(WOLK_MBC_DATA, RecertificationDate) == 362 &&
              offsetof(WOLK_MBC_DATA, Sex) == 792 && offsetof(WOLK_MBC_DATA, Link) == 796 &&
              offsetof(WOLK_MBC_DATA, Unit) == 800 && offsetof(WOLK_MBC_DATA, Willing) == 820 &&
              offsetof(WOLK_MBC_DATA, BadgeTaught) == 824 && offsetof(WOLK_MBC_DATA, OrientationDate) == 1368 &&
              offsetof(WOLK_MBC_DATA, YouthProtectionDate) == 1377);

// The files are read only where the active data or an archive is open, and
// never as a fatal failure: a damaged district file is only refused.
class CWOLKMBCIndex : public WOLK_MBC_INDEX {
 public:
  static constexpr bool InFileSet[4] = {false, true, true, false};
  CWOLKMBCIndex() { Reset(); }
  // Position i holds slot i - 1, the links and the slot list -1.
  void Reset();
  bool Read(const CString& folder);
  // Count 0..500 and positions 1..Count naming slots 0..499, each once.
  bool OrderIsSound() const;
};

class CWOLKMBCData : public WOLK_MBC_DATA {
 public:
  static constexpr bool InFileSet[4] = {false, true, true, false};
  CWOLKMBCData() { Reset(); }
  void Reset();
  // Reads and unscrambles record n.
  bool Read(int record, const CString& folder);
};

// The district program's key from the built-in setting "WOLKKey"; false when
// it is not 67 different non-zero characters.
bool WOLKKey(char (&key)[WOLK_KEY_LENGTH + 1]);
// In place, with key position offset + index. Bytes stay as they are when
// the key is not usable.
void DecryptWOLKRecord(void* bytes, int length, int offset);
void EncryptWOLKRecord(void* bytes, int length, int offset);

// A new active counselor from an unscrambled district record, in a new slot
// of the counselor index; index and record written. False when the index is
// full (after its message) or a write failed.
bool AddWOLKCounselor(const WOLK_MBC_DATA& record);

// The most a WOLK package holds: its two files at their largest, as implode
// streams (at most 9/8 of a file) behind their entry headers.
extern const int64_t WOLK_PACKAGE_BYTES;

// The WOLK package (the container file) expanded into the work folder
// and read as ReadWOLKCounselors reads it; the work folder is gone again
// afterwards. Only its two files are expanded, neither past the size it can
// have; a package larger than they can make is refused by name unread.
// False when it cannot be expanded (the user was told) or read; declined,
// when given, is made true when the user stopped it at the question about
// the package's header.
bool ReadWOLKPackage(const CString& container, bool willing, std::vector<WOLK_MBC_DATA>& chosen,
                     DATA_DAMAGE* damage, bool* declined = nullptr);
// The counselors of the unpacked files in folder that the import takes:
// first those serving the unit (by unit number, ignoring case), then, with
// willing, the others willing to serve outside their units. False, with
// nothing chosen, when the key is unusable or either file cannot be read,
// and with damage naming the file and its problem when one is damaged or
// short or a listed counselor has no name.
bool ReadWOLKCounselors(const CString& folder, bool willing, std::vector<WOLK_MBC_DATA>& chosen,
                        DATA_DAMAGE* damage);
// Adds them as one save; with replace, every counselor of the unit goes
// first, with the links to it. False, with the counselor files, the linked
// records and memory as they were, when any step fails.
bool SaveWOLKCounselors(const std::vector<WOLK_MBC_DATA>& chosen, bool replace);
