/*
 * Checks a 2005 file set in a folder and gathers what is wrong with it as text. Edition05 gives
 * the shared checker CSetCheckBase the edition's files, limits and unscrambling, and
 * CSetCheck::Run applies the checks to the record types: sizes, then scouts with their families,
 * adults, contacts, counselors, activities and the honor roll. Check2005Set runs this once on a
 * fresh object and takes the absence of any fault text as success.
 */
#include "converter/models/edition2005/check05.h"

#include <type_traits>

#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/layouts05.h"
#include "converter/models/set_check.h"

namespace {

// The edition's facts as compile-time constants and static functions, handed to CSetCheckBase as
// its template argument. Row and Names index their tables by the enum's value, so the order of
// File05 and of FileRows05 must agree.
struct Edition05 {
  using File = File05;
  static constexpr size_t FILES = FILES05;
  static constexpr int FAMILIES = SCOUTS05;
  static constexpr File SCOUT_INDEX = File05::ScoutIndex, SCOUT_DATA = File05::ScoutData,
                        PARENT_DATA = File05::ParentData, ADULT_DATA = File05::AdultData, POC_DATA = File05::POCData,
                        MBC_DATA = File05::MBCData;
  // Contacts and counselors are numbered as adults are.
  static constexpr int SCOUT_LINKS = SCOUTS05, ADULT_LINKS = ADULTS05, CONTACT_LINKS = ADULTS05,
                       COUNSELOR_LINKS = ADULTS05, FAMILY_SCOUTS = 10;
  static const FILE_ROW05& Row(File id) { return FileRows05[static_cast<size_t>(id)]; }
  static const FILE_NAME05& Names(File id) { return FileNames05[static_cast<size_t>(id)]; }
  static bool InSet(File id) { return InFileSet05(id); }
  // Kind 1 is the adult file of a shared row: for Fund it gives 499, while kind 0 gives 249.
  static int LastRecord(File id, int kind) { return kind == 1 ? Row(id).AdultLastRecord : Row(id).LastRecord; }
  // The record number n is where the key shift starts, so it must be the number the record was
  // stored under.
  static void Unscramble(File id, void* record, int n) {
    if (Row(id).Scrambled) DecryptRecord05(record, static_cast<int>(Row(id).RecordBytes), n);
  }
  // As many as the index's order holds.
  template <class Index>
  static int IndexCapacity(File) {
    // The highest subscript of Order, one less than its length: an array of 500 entries gives 499.
    return static_cast<int>(std::extent_v<decltype(Index::Order)>) - 1;
  }
};

class CSetCheck : public CSetCheckBase<Edition05> {
 public:
  using CSetCheckBase::CSetCheckBase;

  void Run() {
    CheckSizes();
    // The number beside each file is the record kind. Fund, OA and MOS appear here with 0 for the
    // scouts and again below with 1 for the adults.
    CheckScoutsAndFamilies<SCOUT_INDEX05, SCOUT_DATA05, PARENT_DATA05>({{File05::Advancement, 0},
                                                                      {File05::Varsity, 0},
                                                                      {File05::Venture, 0},
                                                                      {File05::SeaScout, 0},
                                                                      {File05::DutyToGod, 0},
                                                                      {File05::Fund, 0},
                                                                      {File05::OA, 0},
                                                                      {File05::MOS, 0}});
    // Adults, contacts and counselors can point at one another, so each of the three checks tests
    // the links to the other two files as well as the relative among the parents.
    CheckIndexed<ADULT_INDEX05, ADULT_DATA05>(
        File05::AdultIndex, File05::AdultData,
        [this](const ADULT_DATA05& r, int n) {
          Relative(File05::AdultData, n, "RelativeLink", r.RelativeLink, File05::ParentData);
          LinkTo(File05::AdultData, n, "POCLink", r.POCLink, File05::POCData, ADULTS05);
          LinkTo(File05::AdultData, n, "MBCLink", r.MBCLink, File05::MBCData, ADULTS05);
        },
        {{File05::Fund, 1}, {File05::OA, 1}, {File05::MOS, 1}});
    CheckIndexed<POC_INDEX05, POC_DATA05>(File05::POCIndex, File05::POCData, [this](const POC_DATA05& r, int n) {
      Relative(File05::POCData, n, "RelativeLink", r.RelativeLink, File05::ParentData);
      LinkTo(File05::POCData, n, "AdultLink", r.AdultLink, File05::AdultData, ADULTS05);
      LinkTo(File05::POCData, n, "MBCLink", r.MBCLink, File05::MBCData, ADULTS05);
    });
    CheckIndexed<MBC_INDEX05, MBC_DATA05>(File05::MBCIndex, File05::MBCData, [this](const MBC_DATA05& r, int n) {
      Relative(File05::MBCData, n, "RelativeLink", r.RelativeLink, File05::ParentData);
      LinkTo(File05::MBCData, n, "AdultLink", r.AdultLink, File05::AdultData, ADULTS05);
      LinkTo(File05::MBCData, n, "POCLink", r.POCLink, File05::POCData, ADULTS05);
    });
    CheckActivities<ACTIVITY05>(File05::Activity, ACTIVITIES05, {{File05::ActivityDesc, 0}, {File05::Attend, 0}});
    // The count is tested only when the roll could be read; otherwise there is no record to look
    // at here.
    if (auto roll = ReadOne<EAGLE_HONOR_ROLL05>(File05::EagleHonorRoll); roll && !InRange(roll->Count, 0, EAGLES05))
      Fault(File05::EagleHonorRoll, 0, Format("count %d outside 0 to %d", roll->Count, EAGLES05));
  }
};

}  // namespace

// faults may be null when only the answer matters; otherwise it is overwritten, with an empty text
// for a set that passes.
bool Check2005Set(const CString& folder, CString* faults) {
  CSetCheck check(folder);
  check.Run();
  if (faults) *faults = check.Faults();
  return check.Faults().IsEmpty();
}
