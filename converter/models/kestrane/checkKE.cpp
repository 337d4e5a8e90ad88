/*
 * Checks a Kestrane data set by fitting the checks of CSetCheckBase to this edition's files and
 * layouts. EditionKE hands the base the file table, the link limits and the index capacities,
 * while CSetCheckKE::Run picks the checks and supplies the link fields of each layout as
 * callbacks. The faults gather in the checker, and CheckKESet takes an empty text as a sound set.
 * SetFileNamesKE must have filled the file names before a check starts.
 */
#include "converter/models/kestrane/checkKE.h"

#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/layoutsKE.h"
#include "converter/models/set_check.h"

namespace {

struct EditionKE {
  using File = FileKE;
  static constexpr size_t FILES = FILES_KE;
  static constexpr int FAMILIES = FAMILIES_KE;
  static constexpr File SCOUT_INDEX = FileKE::ScoutIndex, SCOUT_DATA = FileKE::ScoutData,
                        PARENT_DATA = FileKE::ParentData, ADULT_DATA = FileKE::AdultData, POC_DATA = FileKE::POCData,
                        MBC_DATA = FileKE::MBCData;
  static constexpr int SCOUT_LINKS = SCOUTS_KE, ADULT_LINKS = ADULTS_KE, CONTACT_LINKS = CONTACTS_KE,
                       COUNSELOR_LINKS = COUNSELORS_KE, FAMILY_SCOUTS = FAMILY_SCOUTS_KE;
  static const FILE_ROW_KE& Row(File id) { return FileRowsKE[static_cast<size_t>(id)]; }
  static const FILE_NAME_KE& Names(File id) { return FileNamesKE[static_cast<size_t>(id)]; }
  static bool InSet(File id) { return InFileSetKE(id); }
  // A paired row's two files hold as many records each.
  static int LastRecord(File id, int) { return Row(id).LastRecord; }
  // Nothing of this edition is scrambled.
  static void Unscramble(File, void*, int) {}
  // As many as the indexed file holds.
  template <class Index>
  static int IndexCapacity(File dataId) {
    // LastRecord counts from 0, so the capacity is one more: 249 for AdultData gives 250 order
    // entries, 199 for POCData gives 200.
    return Row(dataId).LastRecord + 1;
  }
};

class CSetCheckKE : public CSetCheckBase<EditionKE> {
 public:
  using CSetCheckBase::CSetCheckBase;

  void Run() {
    CheckSizes();
    CheckScoutsAndFamilies<SCOUT_INDEX_KE, SCOUT_DATA_KE, PARENT_DATA_KE>(
        {{FileKE::Advancement, 0}, {FileKE::Venture, 0}, {FileKE::Fundraiser, 0}, {FileKE::OA, 0}});
    CheckIndexed<ADULT_INDEX_KE, ADULT_DATA_KE>(
        FileKE::AdultIndex, FileKE::AdultData,
        [this](const ADULT_DATA_KE& r, int n) {
          // RelativeLink goes through Relative with no limit passed, whereas the two links below
          // give LinkTo the record count of the file they point into.
          Relative(FileKE::AdultData, n, "RelativeLink", r.RelativeLink, FileKE::ParentData);
          LinkTo(FileKE::AdultData, n, "POCLink", r.POCLink, FileKE::POCData, CONTACTS_KE);
          LinkTo(FileKE::AdultData, n, "MBCLink", r.MBCLink, FileKE::MBCData, COUNSELORS_KE);
        },
        {{FileKE::OA, 1}});
    CheckIndexed<CONTACT_INDEX_KE, POC_DATA_KE>(FileKE::POCIndex, FileKE::POCData, [this](const POC_DATA_KE& r, int n) {
      Relative(FileKE::POCData, n, "RelativeLink", r.RelativeLink, FileKE::ParentData);
      LinkTo(FileKE::POCData, n, "AdultLink", r.AdultLink, FileKE::AdultData, ADULTS_KE);
      LinkTo(FileKE::POCData, n, "MBCLink", r.MBCLink, FileKE::MBCData, COUNSELORS_KE);
    });
    // Counselors reuse the contact index layout; their capacity still comes from the row of
    // MBCData.
    CheckIndexed<CONTACT_INDEX_KE, MBC_DATA_KE>(FileKE::MBCIndex, FileKE::MBCData, [this](const MBC_DATA_KE& r, int n) {
      Relative(FileKE::MBCData, n, "RelativeLink", r.RelativeLink, FileKE::ParentData);
      LinkTo(FileKE::MBCData, n, "AdultLink", r.AdultLink, FileKE::AdultData, ADULTS_KE);
      LinkTo(FileKE::MBCData, n, "POCLink", r.POCLink, FileKE::POCData, CONTACTS_KE);
    });
    CheckActivities<ACTIVITY_KE>(FileKE::Activity, ACTIVITIES_KE, {{FileKE::ActivityDesc, 0}, {FileKE::Attend, 0}});
  }
};

}  // namespace

bool CheckKESet(const CString& folder, CString* faults) {
  CSetCheckKE check(folder);
  check.Run();
  // A null faults leaves just the verdict. Otherwise the caller's text is overwritten, with an
  // empty one when the set is sound.
  if (faults) *faults = check.Faults();
  return check.Faults().IsEmpty();
}
