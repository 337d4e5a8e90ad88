/*
 * Gathers members from the shared record objects into fixed-layout transfer records, writes these
 * as files in the temporary folder and packs them into one container in the target folder.
 * WriteDistrictTransfer runs the unit, scout and adult steps in turn, and WriteDistrictMBCTransfer
 * does the same for counselors. Within a step the order is read the member, Reset the transfer
 * record, fill it, write it. The fill functions take their data from globals such as ScoutData and
 * AdultData, so the matching records must be loaded first. A step that fails returns false, and no
 * package is then made.
 */
#include "program/exchange/district_transfer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/statistics.h"
#include "library/foundation/string_utils.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/protected_fields.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

// The header declares these names extern, so the template arguments mean the same arrays in every
// source file. The package functions below repeat the names as literals; a change here must be
// made there too.
const char kUnitInfoTransferFile[] = "UnitInfoTransfer.xfr";
const char kScoutDataTransferFile[] = "ScoutDataTransfer.xfr";
const char kAdultDataTransferFile[] = "AdultDataTransfer.xfr";
const char kMBCDataTransferFile[] = "MBCDataTransfer.xfr";

template <class Layout, const char* FileName, int LastRecord>
void CTransferRecord<Layout, FileName, LastRecord>::Reset() {
  // Clears the whole layout, its unused stretches included, which gives the zero bytes the format
  // asks for.
  std::memset(static_cast<Layout*>(this), 0, sizeof(Layout));
}

template <class Layout, const char* FileName, int LastRecord>
bool CTransferRecord<Layout, FileName, LastRecord>::Create(const CString& folder) {
  // Cleared first because the object itself is passed as the data of record 0.
  Reset();
  return DataFile(false, true, DATA_CREATE, folder, FileName, static_cast<Layout*>(this), sizeof(Layout), 0, 0,
                  LastRecord);
}

template <class Layout, const char* FileName, int LastRecord>
bool CTransferRecord<Layout, FileName, LastRecord>::Write(int record, const CString& folder) {
  return DataFile(false, true, DATA_WRITE, folder, FileName, static_cast<Layout*>(this), sizeof(Layout), record, 0,
                  LastRecord);
}

template <class Layout, const char* FileName, int LastRecord>
bool CTransferRecord<Layout, FileName, LastRecord>::Read(int record, const CString& folder) {
  return DataFile(false, true, DATA_READ, folder, FileName, static_cast<Layout*>(this), sizeof(Layout), record, 0,
                  LastRecord);
}

// The member functions are defined in this source file, so other files can link only to the
// layouts instantiated here. A further transfer file needs a line of its own.
template class CTransferRecord<UNIT_INFO_TRANSFER, kUnitInfoTransferFile, 0>;
template class CTransferRecord<SCOUT_DATA_TRANSFER, kScoutDataTransferFile, 250>;
template class CTransferRecord<ADULT_DATA_TRANSFER, kAdultDataTransferFile, 500>;
template class CTransferRecord<MBC_DATA_TRANSFER, kMBCDataTransferFile, 499>;

namespace {

constexpr char kUnitPackageComment[] = "District Transfer V1.01";
constexpr char kMBCPackageComment[] = "District MBC Transfer V1.01";
constexpr char kLDSGroups[] = "LDS_Troop\tLDS_Team\tLDS_Crew";
// Serves both as an index into the rank tables and as the HighestRank value that marks an adult as
// an Eagle.
constexpr int kEagleRank = 7;
constexpr int kEagleProject = 3;  // requirement 5 among the Eagle rank's entries
// Award numbers that index VarsityLastReq.
enum { VARSITY_LETTER = 1, DENALI = 2 };
// Award numbers that index VentureLastReq. Ranger has none, because FillScout derives it from the
// Outdoor range.
enum { ARTS = 1, RELIGIOUS = 2, OUTDOOR = 3, SEA_SCOUT = 4, SPORTS = 5, QUEST = 6, GOLD = 8, SILVER = 9 };

// The text of a source field into a slot: as much as the slot holds, the
// rest zero (the record was cleared). A text that fills the slot keeps no
// terminator, as the district program reads it.
void Put(char* slot, size_t slotSize, const char* field, size_t fieldSize) {
  // strnlen stops at the end of the source field, so an unterminated field is not read past.
  // Nothing behind the copied text is cleared: "Troop" in a 6-byte slot leaves the sixth byte as
  // it was, which is zero only after a Reset. The number "1234567" in a 6-byte slot becomes
  // "123456" with no terminator.
  std::memcpy(slot, field, std::min(strnlen(field, fieldSize), slotSize));
}
template <size_t S, size_t F>
void Put(char (&slot)[S], const char (&field)[F]) {
  Put(slot, S, field, F);
}
template <size_t S>
void Put(char (&slot)[S], const CString& text) {
  Put(slot, S, text.GetString(), static_cast<size_t>(text.GetLength()));
}
// At most S - 1 characters, terminated.
template <size_t S, size_t F>
void PutTerminated(char (&slot)[S], const char (&field)[F]) {
  Put(slot, S - 1, field, F);
}

// The Order of the Arrow block, the same fields in both member files.
template <class Transfer>
void PutOrderOfTheArrow(Transfer& t, const OA_RECORD& oa) {
  // The slot sizes come from the record type: OARemarks holds 83 bytes in the scout's record and
  // 80 in the adult's.
  Put(t.OAElection, oa.ElectionDate);
  Put(t.OACallOut, oa.CallOutDate);
  Put(t.OAOrdeal, oa.OrdealDate);
  Put(t.OABrotherhood, oa.BrotherhoodDate);
  Put(t.OAVigil, oa.VigilDate);
  PutTerminated(t.OAVigilName, oa.VigilName);
  Put(t.OAPosition, oa.Position);
  Put(t.OARemarks, oa.Remarks);
}

void PutName(TRANSFER_NAME& to, const FULL_NAME& from, bool nickname) {
  Put(to.Title, from.Title);
  Put(to.First, from.First);
  Put(to.Initial, from.Initial);
  Put(to.Last, from.Last);
  Put(to.Suffix, from.Suffix);
  // Relatives and counselors are passed false, so their nickname slot stays zero.
  if (nickname) Put(to.Nickname, from.Nickname);
}

const ADDRESS& MailingOrHome(const ADDRESS& mailing, const ADDRESS& home) {
  // The first character of Line1 decides for the whole address. A mailing address with just a city
  // filled in counts as empty, and the two are never mixed.
  return mailing.Line1[0] ? mailing : home;
}

bool MakeFolders(const CString& target) {
  // Must run before any Create, since the record files go into the temporary folder.
  return MakeDirectory(target) && CreateTempFolder();
}

bool Package(const char* comment, const char names[][50], int count, const CString& target, CString name) {
  char cleaned[260] = {};
  CopyText(cleaned, name);
  // The name comes from a typed unit number: no folder may sneak in.
  CleanFileName(cleaned, false);
  // A name of which cleaning leaves nothing makes no package. The temporary files are the source
  // of the container, so they are erased only after it has been written.
  if (!cleaned[0] || !ZipFileList(comment, TempFolder(), names, count, target, cleaned, nullptr)) return false;
  EraseTempFolder();
  return true;
}

// The date that completes an award: its last requirement's.
void PutLast(char (&slot)[9], const char (*dates)[9], const int32_t* last, int award) {
  // Two lookups: last gives the number of the award's final requirement, dates the day it was met.
  // If last[7] were 60, the Eagle date would be dates[60]. An unmet requirement has an empty date
  // and leaves the slot zero.
  Put(slot, sizeof slot, dates[last[award]], sizeof dates[0]);
}

bool ScoutAttendedCamping(const CString& from, const CString& to, int slot, CDate8& date, UNIT_INFO_TRANSFER& unit) {
  // Dates are year, month and day in eight digits, so comparing them as text orders them by time.
  // Both ends of the range count.
  const CString day = FieldText(Activity.Date[slot]);
  if (day.Compare(from) < 0 || day.Compare(to) > 0) return false;
  if (FieldText(Activity.Type[slot]).CompareNoCase("camping") != 0) return false;
  // The attendance is read last, after the tests on date and type, so the file is touched only for
  // campouts within the range.
  if (!Attend.Read(slot)) return false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.Order[p];
    // The bounds are tested first because the slot indexes Attend.Value. One scout who attended is
    // enough, so the search ends at the first.
    if (scout < 0 || scout >= ATTEND_SCOUTS || !MemberAttended(Attend.Value[scout])) continue;
    const int month = date.GetMonth(day);
    // A campout dated 20240309 sets CampingMonth[2]. A month outside 1 to 12 is dropped, as it
    // would index outside the array.
    if (month >= 1 && month <= 12) unit.CampingMonth[month - 1] = 1;
    return true;
  }
  return false;
}

void FillCampingMonths(UNIT_INFO_TRANSFER& unit, const CString& exportDate) {
  CDate8 date;
  CString first;
  // The range begins on January 1 of the export year: an export on 20240615 looks at 20240101 to
  // 20240615.
  first.Format("%d0101", date.GetYear(exportDate, true));
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.Order[p];
    if (slot >= 0 && slot < ACTIVITY_SLOTS) ScoutAttendedCamping(first, exportDate, slot, date, unit);
  }
}

void FillScout(SCOUT_DATA_TRANSFER& t) {
  // Expects the scout's records loaded by ReadScout and a cleared t; values that are not found are
  // simply left zero.
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  PutName(t.Name, ScoutData.Name, true);
  Put(t.BSAID, ScoutData.BSAID);
  t.FamilyAddress = MailingOrHome(ParentData.MailAddress, ParentData.HomeAddress);
  t.AlternateAddress = MailingOrHome(ParentData.AlternateMailAddress, ParentData.AlternateAddress);
  t.FamilyPhone = ParentData.HomePhone;
  t.AlternatePhone = ParentData.AlternateHomePhone;
  Put(t.Email, ScoutData.Email1);
  Put(t.AlternateEmail, ParentData.Alternate.Email1);
  Put(t.BirthDate, GetScoutDOB(nullptr, true));
  Put(t.SSN, GetScoutSSN(nullptr, true));
  Put(t.Grade, ScoutData.Grade);
  t.Sex = ScoutData.Sex;
  // The award is found by its name, the same text the pack import stores with AddAward, so the two
  // must stay alike. The first match is used.
  for (int i = 0; i < SCOUT_AWARDS; ++i)
    if (SameText(FieldText(Advancement.AwardName[i]), "Arrow of Light")) {
      Put(t.ArrowOfLight, Advancement.AwardDate[i]);
      break;
    }
  // Ranks count from 1 and slots from 0, so rank 7, Eagle, goes to RankDate[6].
  for (int rank = 1; rank <= TRANSFER_RANKS; ++rank)
    PutLast(t.RankDate[rank - 1], Advancement.RequirementDate, d.RankLastReq, rank);
  // The project is found by its offset from the first Eagle entry: if that were entry 50, entry 53
  // would be tested. Any date there sets the mark.
  t.EagleProject = Advancement.RequirementDate[d.RankFirstReq[kEagleRank] + kEagleProject][0] ? 1 : 0;
  for (int i = 0; i < BADGE_PLACES; ++i) {
    const int badge = Advancement.BadgeNumber[i];
    // The scout's list is in order of place, the transfer's by badge number: badge 12 in place 0
    // goes to BadgeDate[12]. Number 0 is not written, and numbers from 200 up have no slot.
    if (badge > 0 && badge < TRANSFER_BADGES) Put(t.BadgeDate[badge], Advancement.BadgeDate[i]);
  }
  PutLast(t.VarsityLetter, Varsity.RequirementDate, d.VarsityLastReq, VARSITY_LETTER);
  PutLast(t.Denali, Varsity.RequirementDate, d.VarsityLastReq, DENALI);
  // Outdoor Bronze completes one entry before the Ranger award, which ends
  // the shared Outdoor range.
  const int ranger = d.VentureLastReq[OUTDOOR];
  // The sequence is that of the Venturing slots. The markers -1 and -2 stand for Outdoor Bronze
  // and Ranger, which share one range: if the Outdoor range ended at entry 40, slot 2 would take
  // entry 39 and slot 7 entry 40.
  const int order[TRANSFER_VENTURING] = {ARTS, RELIGIOUS, -1, SEA_SCOUT, SPORTS, GOLD, SILVER, -2, QUEST};
  for (int i = 0; i < TRANSFER_VENTURING; ++i) {
    const int requirement = order[i] == -1 ? ranger - 1 : order[i] == -2 ? ranger : d.VentureLastReq[order[i]];
    Put(t.Venturing[i], Venture.RequirementDate[requirement]);
  }
  // The transfer record has 2 position slots and 15 history slots; SCOUT_POSITIONS and
  // SCOUT_HISTORY must not exceed them.
  for (int i = 0; i < SCOUT_POSITIONS; ++i) {
    t.PositionValue[i] = ScoutData.PositionCredit[i];
    Put(t.PositionName[i], ScoutData.PositionTitle[i]);
    Put(t.PositionDate[i], ScoutData.PositionDate[i]);
  }
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    t.HistoryValue[i] = ScoutData.HistoryCredit[i];
    Put(t.HistoryName[i], ScoutData.HistoryTitle[i]);
    Put(t.HistoryFrom[i], ScoutData.HistoryFrom[i]);
    Put(t.HistoryTo[i], ScoutData.HistoryTo[i]);
  }
  PutOrderOfTheArrow(t, ScoutOA);
  // Relation, Guardian and Relative share their index: 0 and 1 are the parents, 2 the alternate
  // relative.
  for (int i = 0; i < 3; ++i) {
    t.Relation[i] = ScoutData.Relation[i];
    t.Guardian[i] = ScoutData.Guardian[i];
  }
  PutName(t.Relative[0], ParentData.Parent[0].Name, false);
  PutName(t.Relative[1], ParentData.Parent[1].Name, false);
  PutName(t.Relative[2], ParentData.Alternate.Name, false);
}

// The scout's records as the transfer needs them; a scout without a family
// record has an empty one. The advancement rules store the rank dates they
// derive on reading: here they stay in memory, the export writes no record.
bool ReadScout(int slot) {
  // Must stand before the first read, so that what the reads store falls within it.
  const CDataTransaction notSaved;
  if (!ScoutData.Read(slot)) return false;
  const int family = ScoutData.FamilyRecord;
  // The number is checked against the last record the family file can have; anything outside
  // counts as no family.
  if (family >= 0 && family <= CatalogueEntry(DataFileId::ParentData).LastRecord) {
    if (!ParentData.Read(family)) return false;
  } else {
    // Without this the scout would be exported with the family of the scout read before.
    ParentData.Reset();
  }
  // Kind is set before Read, 0 for scouts here and 1 for adults in WriteAdultDataTransfer.
  ScoutOA.Kind = 0;
  return Advancement.Read(slot) && Varsity.Read(slot) && Venture.Read(slot) && ScoutOA.Read(slot);
}

void PutCodes(char (&code)[3], char (&subCode)[3], int position) {
  // The position indexes UserList unchecked, so callers must test its range first.
  Put(code, UserList.AdultPositionCode[position]);
  Put(subCode, UserList.CommitteeCode[position]);
}

void FillAdult(ADULT_DATA_TRANSFER& t, int unitLevel) {
  PutName(t.Name, AdultData.Name, true);
  Put(t.BSAID, AdultData.BSAID);
  Put(t.SpouseName, AdultData.SpouseName);
  t.Address = MailingOrHome(AdultData.MailAddress, AdultData.HomeAddress);
  for (int i = 0; i < 4; ++i) t.Phone[i] = AdultData.Phone[i];
  Put(t.Email, AdultData.Email1);
  Put(t.BirthDate, GetAdultDOB(nullptr, true));
  Put(t.SSN, GetAdultSSN(nullptr, true));
  Put(t.EagleDate, AdultData.EagleDate);
  Put(t.Employer, AdultData.Employer);
  Put(t.Occupation, AdultData.Occupation);
  t.Sex = AdultData.Sex;
  t.WorkCode = AdultData.OccupationType;
  t.Eagle = AdultData.HighestRank == kEagleRank ? 1 : 0;
  for (int i = 0; i < ADULT_POSITIONS; ++i) {
    Put(t.PositionName[i], AdultData.PositionTitle[i]);
    Put(t.PositionDate[i], AdultData.PositionDate[i]);
    const int position = AdultData.PositionCode[i];
    // Title and date are copied before this test, so a position with a number outside the list
    // keeps its name but has empty codes.
    if (!AdultData.PositionTitle[i][0] || position < 0 || position >= POSITION_SLOTS) continue;
    PutCodes(t.PositionCode[i], t.PositionSubCode[i], position);
    // A committee code "MC" without a subcode gets "00", unless the title is plain "committee
    // member", whose subcode stays empty.
    if (SameText(t.PositionCode[i], "MC") && !t.PositionSubCode[i][0] &&
        !SameText(FieldText(AdultData.PositionTitle[i]), "committee member"))
      Put(t.PositionSubCode[i], "00");
  }
  for (int i = 0; i < ADULT_HISTORY; ++i) {
    Put(t.HistoryName[i], AdultData.HistoryName[i]);
    Put(t.HistoryFrom[i], AdultData.HistoryFrom[i]);
    Put(t.HistoryTo[i], AdultData.HistoryTo[i]);
    if (!AdultData.HistoryName[i][0]) continue;
    // No position number is read for the history, so the codes are looked up by title. The
    // respelling serves the lookup alone: "Committee Chairman" is sought as "Committee Chair",
    // while HistoryName keeps the stored text.
    CString name = FieldText(AdultData.HistoryName[i]);
    name.Replace("Chm", "Chr");
    name.Replace("Chairman", "Chair");
    const int position = StringIndex(POSITION_SLOTS, UserList.AdultPosition, sizeof UserList.AdultPosition[0], name, 0);
    if (position > 0) {
      PutCodes(t.HistoryCode[i], t.HistorySubCode[i], position);
    } else {
      // A title with no match is exported as a committee position, "MC" with "00".
      Put(t.HistoryCode[i], "MC");
      Put(t.HistorySubCode[i], "00");
    }
  }
  for (int i = 0; i < TRANSFER_TRAINING; ++i) {
    // An entry without a code leaves its slot empty; later entries keep their places and do not
    // move up.
    if (!AdultData.TrainingCode[i][0]) continue;
    Put(t.TrainingCode[i], AdultData.TrainingCode[i]);
    Put(t.TrainingDate[i], AdultData.TrainingDate[i]);
  }
  for (int i = 0; i < TRANSFER_AWARDS; ++i) {
    PutTerminated(t.AwardName[i], AdultData.AwardName[i]);
    Put(t.AwardDate[i], AdultData.AwardDate[i]);
  }
  PutOrderOfTheArrow(t, AdultOA);
  // Holds for each record written, since WriteAdultDataTransfer leaves out adults whose first
  // position title is empty.
  t.HasPosition = 1;
  // The level is tested before it indexes RecharterValue; a level outside the array gives 0.
  const bool level = unitLevel >= 0 && unitLevel < static_cast<int>(std::size(AdultData.RecharterValue));
  t.Registered = level && AdultData.RecharterValue[unitLevel] != 0 ? 1 : 0;
}

void FillCounselor(MBC_DATA_TRANSFER& t) {
  PutName(t.Name, MBCData.Name, false);
  Put(t.BSAID, MBCData.BSAID);
  t.Address = MBCData.Address;
  for (int i = 0; i < 4; ++i) t.Phone[i] = MBCData.Phone[i];
  Put(t.Email, MBCData.Email1);
  Put(t.CertificationDate, MBCData.CertificationDate);
  Put(t.RecertificationDate, MBCData.RecertificationDate);
  t.Sex = MBCData.Sex;
  // The unit number comes from the recharter data and is therefore the same for each counselor.
  Put(t.UnitNumber, RecharterInfo.UnitNumber);
  for (int i = 0; i < TRANSFER_MBC_BADGES; ++i) t.BadgeTaught[i] = MBCData.BadgeTaught[i];
  Put(t.OrientationDate, MBCData.OrientationDate);
  Put(t.YouthProtectionDate, MBCData.YouthProtectionDate);
}

// Keeps a global filter as the caller left it.
template <class Filter>
class CFilterKept {
 public:
  explicit CFilterKept(Filter& filter) : filter_(filter), copy_(filter) {}
  // The destructor restores the filter on every way out, including the early returns when a read
  // or write fails.
  ~CFilterKept() { filter_ = copy_; }
  // Copying is ruled out because a second object would restore the filter a second time, possibly
  // over a later setting.
  CFilterKept(const CFilterKept&) = delete;
  CFilterKept& operator=(const CFilterKept&) = delete;

 private:
  Filter& filter_;
  Filter copy_;
};

template <class Index>
bool AnyInLDSGroups(int kind, const Index& index) {
  // One mark for each slot; 500 is enough for both the scout and the adult index.
  unsigned char member[500] = {};
  CombineMemberGroups(kLDSGroups, GROUPS_ANY, kind, member);
  for (int p = 1; p <= index.Listed(); ++p) {
    const int slot = index.Order[p];
    if (slot >= 0 && slot < 500 && member[slot]) return true;
  }
  return false;
}

}  // namespace

bool ScoutsInLDSGroups() { return AnyInLDSGroups(MEMBER_SCOUT, ScoutIndex); }
bool AdultsInLDSGroups() { return AnyInLDSGroups(MEMBER_ADULT, AdultIndex); }

bool WriteUnitInfoTransfer(int unitLevel, CString unitNumber, CString exportDate) {
  CUnitInfoTransfer unit;
  if (!unit.Create(TempFolder())) return false;
  // Export date and unit number come from the caller, the remaining texts mostly from UnitInfo.
  Put(unit.ExportDate, exportDate);
  unit.SpecialNeeds = UnitInfo.SpecialNeeds;
  unit.MeetingDay = UnitInfo.MeetingDay;
  unit.LDSUnit = UnitInfo.LDSUnit ? 1 : 0;
  Put(unit.UnitWord, UnitTypeWord(unitLevel));
  Put(unit.UnitNumber, unitNumber);
  Put(unit.MeetingPlace, UnitInfo.MeetingPlace);
  unit.MeetingAddress = UnitInfo.MeetingAddress;
  unit.MeetingPhone = UnitInfo.MeetingPhone;
  Put(unit.MeetingTime, UnitInfo.MeetingTime);
  Put(unit.MailRecipient, UnitInfo.MailRecipient);
  unit.MailAddress = UnitInfo.MailAddress;
  Put(unit.Website, UnitInfo.Website);
  Put(unit.CharterOrganization, UnitInfo.CharterOrganization);
  unit.CharterAddress = UnitInfo.CharterAddress;
  unit.CharterPhone = UnitInfo.CharterPhone;
  Put(unit.OriginalCharterDate, UnitInfo.OriginalCharterDate);
  Put(unit.ExpirationDate, UnitInfo.ExpirationDate);
  Put(unit.SpecialNeedsDescription, UnitInfo.SpecialNeedsDescription);
  FillCampingMonths(unit, exportDate);
  // Create has already written record 0 empty; this replaces it with the filled one.
  return unit.Write(0, TempFolder());
}

bool WriteScoutDataTransfer() {
  CScoutDataTransfer scout;
  if (!scout.Create(TempFolder())) return false;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    if (!ReadScout(slot)) return false;
    // One object serves all scouts, and Put does not clear what lies behind a short text. Without
    // the Reset a scout would inherit parts of the one before.
    scout.Reset();
    FillScout(scout);
    // The record number is the index position, not the slot. If the filter passes positions 1 and
    // 3, records 1 and 3 are written and 2 is skipped.
    if (!scout.Write(p, TempFolder())) return false;
  }
  return true;
}

bool WriteAdultDataTransfer(int unitLevel) {
  CAdultDataTransfer adult;
  if (!adult.Create(TempFolder())) return false;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    if (!AdultData.Read(slot, CString(), false)) return false;
    // An adult without a first position title is not exported, whatever the filter says.
    if (!AdultData.PositionTitle[0][0]) continue;
    AdultOA.Kind = 1;
    if (!AdultOA.Read(slot)) return false;
    adult.Reset();
    FillAdult(adult, unitLevel);
    if (!adult.Write(p, TempFolder())) return false;
  }
  return true;
}

bool WriteDistrictTransfer(int unitLevel, CString unitNumber, CString exportDate, CString targetFolder,
                           CString packageName) {
  if (!MakeFolders(targetFolder)) return false;
  // The steps run in this order and stop at the first that fails, so Package is reached only with
  // three complete files.
  if (!WriteUnitInfoTransfer(unitLevel, unitNumber, exportDate) || !WriteScoutDataTransfer() ||
      !WriteAdultDataTransfer(unitLevel))
    return false;
  if (packageName.IsEmpty())
    packageName.Format("%s %s Transfer.xfr", UnitTypeWord(unitLevel).GetString(), unitNumber.GetString());
  const char names[3][50] = {"UnitInfoTransfer.xfr", "ScoutDataTransfer.xfr", "AdultDataTransfer.xfr"};
  return Package(kUnitPackageComment, names, 3, targetFolder, packageName);
}

bool WriteDistrictMBCTransfer(CString targetFolder, CString packageName) {
  if (!MakeFolders(targetFolder)) return false;
  CMBCDataTransfer counselor;
  if (!counselor.Create(TempFolder())) return false;
  {
    // The inner block ends before the packaging, so the caller's filter is back in place by then.
    const CFilterKept<CMBCFilter> kept(MBCFilter);
    MBCFilter.Select(0);
    int record = 0;
    for (int p = 1; p <= MBCIndex.Listed(); ++p) {
      const int slot = MBCIndex.Order[p];
      // The slot range is tested first because the slot indexes Active.
      if (slot < 0 || slot >= MBC_SLOTS || !MBCIndex.Active[slot] || !MBCFilter.Passes(slot, false)) continue;
      if (!MBCData.Read(slot, CString(), false)) return false;
      counselor.Reset();
      FillCounselor(counselor);
      // Counselors are numbered without gaps from 0, unlike scouts and adults: if positions 1 and
      // 3 pass, they become records 0 and 1.
      if (!counselor.Write(record++, TempFolder())) return false;
    }
  }
  if (packageName.IsEmpty())
    packageName.Format("%s %s MBC Transfer.xfr", UnitTypeWord(UnitInfo.UnitLevel).GetString(),
                       FieldText(UnitInfo.UnitNumber).GetString());
  const char names[1][50] = {"MBCDataTransfer.xfr"};
  return Package(kMBCPackageComment, names, 1, targetFolder, packageName);
}
