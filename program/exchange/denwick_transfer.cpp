/*
 * Turns each line of a comma-separated transfer file into a new scout or adult member.
 * ImportPackTransferFile reads and checks a line, then AddScout or AddAdult clears the shared
 * record objects, has ReadScout or ReadAdult fill them through a CPackFields cursor, and saves
 * them under a new index entry. The cursor knows no field names, so the order of the calls on it
 * is the file layout: one call more or less shifts the values after it. Because the records are
 * globals, one line must be saved or refused before the next is begun.
 */
#include "program/exchange/denwick_transfer.h"

#include <cstdlib>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "program/exchange/import_lines.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/adult_data.h"
#include "program/records/index_rebuild.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kLongestLine = 19999;
// Room for 600 fields covers the longer layout, an adult's 536 fields with the kind of member in
// front.
constexpr int kFields = 600, kFieldWidth = 1000;
// These are counts, not highest codes: with 12 relations the valid codes are 0 to 11.
constexpr int kPhoneTypes = 8, kRelations = 12, kSpecialNeeds = 9, kCubBadges = 6;
// The last of the six codes kCubBadges admits; ReadScout records an award for it.
constexpr int kArrowOfLight = 5;

// The fields of a line after its first, taken in order.
class CPackFields {
 public:
  explicit CPackFields(const std::vector<CString>& fields) : fields_(fields) {}
  // Each call moves the cursor on, so a field can be read once and must be read even when its
  // value is not wanted.
  CString Text() { return ImportField(fields_, next_++); }
  // atoi gives 0 for an empty text or one that does not begin with a number, so a missing number
  // is stored as 0.
  int Number() { return std::atoi(Text().GetString()); }
  // A code of a table of count entries; 0 (none) for anything else.
  int Code(int count) {
    // Kept in a local because a second call of Number would take the next field. With a count of
    // 12, code 11 stays 11, while 12 and -1 become 0.
    const int code = Number();
    return code >= 0 && code < count ? code : 0;
  }
  // N is deduced from the array, so a plain pointer does not fit here; Health copies its pointer
  // arguments with stated sizes instead.
  template <size_t N>
  void Into(char (&field)[N], int width) {
    CopyText(field, Cut(Text(), width));
  }
  template <size_t N>
  void Date(char (&field)[N]) {
    Into(field, 8);
  }

  // Six fields fill seven members. Initial is not in the line but is the first letter of Middle,
  // so it must be set after Middle is read: "Lee" gives "L", and an empty middle name gives an
  // empty initial.
  void Name(FULL_NAME& name) {
    Into(name.Title, 4);
    Into(name.First, 15);
    Into(name.Middle, 15);
    char initial[2] = {name.Middle[0], '\0'};
    CopyText(name.Initial, initial);
    Into(name.Last, 19);
    Into(name.Suffix, 4);
    Into(name.Nickname, 15);
  }
  void Phone(PHONE_NUMBER& phone) {
    phone.Type = static_cast<int16_t>(Code(kPhoneTypes));
    Into(phone.AreaCode, 4);
    Into(phone.Number, 13);
    Into(phone.Extension, 6);
  }
  template <size_t N>
  void Email(char (&first)[N], char (&second)[N]) {
    // One field of the line carries both addresses, split at a semicolon or comma.
    CString parts[2];
    ParseCString(2, 60, Text(), parts, ";,", false);
    CopyText(first, parts[0]);
    CopyText(second, parts[1]);
  }
  void Address(ADDRESS& address) {
    Into(address.Line1, 29);
    Into(address.Line2, 29);
    Into(address.City, 19);
    Into(address.State, 2);
    Into(address.Zip, 10);
    Into(address.Country, 2);
  }
  void Vehicle(VEHICLE& vehicle) {
    Into(vehicle.Year, 2);
    Into(vehicle.Make, 15);
    Into(vehicle.Model, 15);
    vehicle.SeatBelts = Number();
    vehicle.TrailerHitch = Number();
    Into(vehicle.License, 15);
    Into(vehicle.PerPerson, 4);
    Into(vehicle.PerAccident, 4);
    Into(vehicle.Property, 4);
  }
  // The health block, scout's and adult's alike.
  template <class Record>
  void Health(char* contact1, char* contact2, PHONE_NUMBER& phone1, PHONE_NUMBER& phone2, Record& r,
              char* insurance, char (&physical1)[9], char (&physical2)[9], char (&physical3)[9], char (&tetanus)[9],
              int32_t& category, char* description) {
    // The contacts and the insurance company arrive as pointers without a size, so 30 is stated
    // here, and 1502 for the description further down. Callers must pass arrays at least that
    // large.
    CopyText(contact1, 30, Cut(Text(), 29));
    Phone(phone1);
    CopyText(contact2, 30, Cut(Text(), 29));
    Phone(phone2);
    Into(r.Doctor, 29);
    Phone(r.DoctorPhone);
    CopyText(insurance, 30, Cut(Text(), 29));
    Phone(r.InsurancePhone);
    Into(r.PolicyNumber, 19);
    Into(r.PolicyGroup, 19);
    Date(physical1);
    Date(physical2);
    Date(physical3);
    Date(tetanus);
    Into(r.Medications, 79);
    Into(r.Allergies, 79);
    Into(r.OtherMedical, 149);
    category = Code(kSpecialNeeds);
    CopyText(description, 1502, Cut(Text(), 1501));
    r.HealthForm = Number();
  }
  // A relative of the family; relation and guardian go to the scout.
  void Person(FAMILY_PERSON& person, int relative) {
    Name(person.Name);
    for (PHONE_NUMBER& phone : person.Phone) Phone(phone);
    Email(person.Email1, person.Email2);
    Into(person.SSN, 11);
    Into(person.LicenseNumber, 15);
    Into(person.LicenseState, 2);
    Into(person.Occupation, 29);
    Into(person.Employer, 29);
    // The index is 0 or 1 for the parents and 2 for the alternate relative. These values belong to
    // the scout because the family record has no place for them here, so ScoutData must be cleared
    // before the family is read.
    ScoutData.Relation[relative] = Code(kRelations);
    ScoutData.Guardian[relative] = Number();
    person.Sex = Number();
    person.OccupationType = Number();
  }

 private:
  // A reference, not a copy: the vector must outlive the cursor.
  const std::vector<CString>& fields_;
  // The first field, the kind of member, is read by ImportPackTransferFile from fields[0], so the
  // cursor starts behind it.
  int next_ = 2;
};

void ReadScout(CPackFields& f) {
  SCOUT_DATA& s = ScoutData;
  f.Name(s.Name);
  f.Phone(s.Phone[0]);
  f.Phone(s.Phone[1]);
  f.Email(s.Email1, s.Email2);
  f.Date(s.BirthDate);
  f.Into(s.SSN, 11);
  f.Into(s.Grade, 2);
  f.Into(s.School, 29);
  f.Health(s.EmergencyContact[0], s.EmergencyContact[1], s.EmergencyPhone[0], s.EmergencyPhone[1], s,
           s.InsuranceCompany, s.Physical[0], s.Physical[1], s.Physical[2], s.TetanusDate, s.SpecialNeeds,
           s.SpecialNeedsDescription);
  f.Into(s.Remarks, 399);
  f.Date(s.CubFrom);
  f.Date(s.CubTo);
  s.CubBadge = f.Code(kCubBadges);
  // The date is taken whatever the badge is, so that the parents' fields start at the right place.
  // It is kept only when the badge code is 5.
  const CString arrowOfLight = Cut(f.Text(), 8);
  if (s.CubBadge == kArrowOfLight) Advancement.AddAward("Arrow of Light", arrowOfLight, 0);
  PARENT_DATA& family = ParentData;
  f.Person(family.Parent[0], 0);
  f.Person(family.Parent[1], 1);
  f.Phone(family.HomePhone);
  f.Vehicle(family.Vehicle[0]);
  f.Vehicle(family.Vehicle[1]);
  f.Address(family.HomeAddress);
  f.Address(family.MailAddress);
  f.Person(family.Alternate, 2);
  f.Phone(family.AlternateHomePhone);
  f.Into(family.AlternateSpouse, 15);
  f.Into(family.AlternateRemarks, 79);
  f.Address(family.AlternateAddress);
  f.Address(family.AlternateMailAddress);
  f.Vehicle(family.AlternateVehicle);
  f.Into(s.BSAID, 10);
  // Set for each imported scout; no field of the line carries it.
  s.BoyScout = 1;
}

void ReadAdult(CPackFields& f) {
  ADULT_DATA& a = AdultData;
  f.Name(a.Name);
  a.Sex = f.Number();
  f.Into(a.SpouseName, 15);
  f.Address(a.HomeAddress);
  f.Address(a.MailAddress);
  for (PHONE_NUMBER& phone : a.Phone) f.Phone(phone);
  f.Email(a.Email1, a.Email2);
  f.Date(a.BirthDate);
  f.Into(a.SSN, 11);
  f.Into(a.LicenseNumber, 15);
  f.Into(a.LicenseState, 2);
  f.Into(a.Occupation, 29);
  f.Into(a.Employer, 29);
  a.OccupationType = f.Number();
  f.Vehicle(a.Vehicle[0]);
  f.Vehicle(a.Vehicle[1]);
  f.Health(a.EmergencyContact1, a.EmergencyContact2, a.EmergencyPhone1, a.EmergencyPhone2, a, a.Insurance,
           a.Class1Physical, a.Class2Physical, a.Class3Physical, a.TetanusShot, a.SpecialNeedsCategory,
           a.SpecialNeeds);
  f.Into(a.Remarks, 399);
  // Eight entries of five fields each take 40 fields, empty entries included.
  for (int i = 0; i < 8; ++i) {
    f.Date(a.PriorFrom[i]);
    f.Date(a.PriorTo[i]);
    f.Into(a.PriorUnit[i], 4);
    f.Into(a.PriorLevel[i], 8);
    f.Into(a.PriorCouncil[i], 3);
  }
  for (int i = 0; i < ADULT_AWARDS; ++i) {
    // Name and date are both taken before the name is tested, since skipping the date of an empty
    // entry would shift the rest of the line. The two initializers run left to right, so the name
    // comes first.
    const CString name = f.Text(), date = Cut(f.Text(), 8);
    if (!name.IsEmpty()) AdultData.AddAward(name, date, 1);
  }
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    const CString code = f.Text(), date = Cut(f.Text(), 8);
    if (!code.IsEmpty()) AdultData.AddTraining(code, date);
  }
  f.Into(a.BSAID, 10);
}

// DONE counts the member, REFUSED leaves out one line and goes on with the next, ENDS_FILE stops
// the reading.
enum class Added { DONE, REFUSED, ENDS_FILE };

// A member without a name would be an index entry the start-up's checks
// take for damage.
bool Named(const FULL_NAME& name) { return name.Last[0] != '\0' || name.First[0] != '\0'; }

Added AddScout(const std::vector<CString>& fields) {
  // The resets come before the reading so that members the line does not set cannot keep the
  // previous scout's values.
  ResetScoutRecords();
  ParentData.Reset();
  CPackFields f(fields);
  ReadScout(f);
  // Tested before the save, so a refused line takes no index entry and no family record.
  if (!Named(ScoutData.Name)) return Added::REFUSED;
  const bool saved = SaveAsOne(
      [] {
        const FULL_NAME& name = ScoutData.Name;
        const int position = ScoutIndex.Add(name.Last, name.First, name.Initial, name.Suffix, false, -1);
        if (position == 0) return false;
        ScoutIndex.Current = position;
        // The position is the place in the index order; the slot is the record number under which
        // the scout's files are written. Position 0 means that no entry was added.
        const int slot = ScoutIndex.Order[position];
        ClearScoutActivities(slot);
        // Each scout gets a family record of its own, so siblings on two lines have two. The link
        // is set on both sides before either record is written: the family learns the slot, the
        // scout the family number.
        const int family = ParentIndex.Add();
        if (family < 0) return false;
        ParentData.OwnRecord = family;
        ParentData.AddScout(slot);
        ScoutData.FamilyRecord = family;
        UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
        return ParentData.Write(family) && ParentIndex.Write() && ScoutData.Write(slot) &&
               Advancement.Write(slot) && Varsity.Write(slot) && Venture.Write(slot) && SeaScout.Write(slot) &&
               DutyToGod.Write(slot) && ScoutFund.Write(slot) && ScoutOA.Write(slot) && ScoutMOS.Write(slot) &&
               ScoutIndex.Write() && UnitInfo.Write();
      },
      ScoutIndex, ParentIndex, UnitInfo, Attend, ActivityTotals);
  return saved ? Added::DONE : Added::ENDS_FILE;
}

Added AddAdult(const std::vector<CString>& fields) {
  AdultData.Reset();
  AdultFund.Reset(true);
  AdultOA.Reset(true);
  AdultMOS.Reset(true);
  CPackFields f(fields);
  ReadAdult(f);
  if (!Named(AdultData.Name)) return Added::REFUSED;
  // The same course as in AddScout, but with no family record, patrol or attendance to set up, so
  // the adult index is the one shared object handed to the save.
  const bool saved = SaveAsOne(
      [] {
        const FULL_NAME& name = AdultData.Name;
        const int position = AdultIndex.Add(name.Last, name.First, name.Initial, name.Suffix, false, -1);
        if (position == 0) return false;
        AdultIndex.Current = position;
        const int slot = AdultIndex.Order[position];
        return AdultData.Write(slot) && AdultFund.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot) &&
               AdultIndex.Write();
      },
      AdultIndex);
  return saved ? Added::DONE : Added::ENDS_FILE;
}

// Takes the line by value because Trim changes the string it is called on.
bool IsBlank(CString line) { return line.Trim().IsEmpty(); }

}  // namespace

bool ImportPackTransferFile(const CString& folder, const CString& fileName, PACK_TRANSFER_COUNTS& counts) {
  const CString path = JoinPath(folder, fileName);
  if (RefuseImportFile(path, PACK_TRANSFER_BYTES, "a Denwick transfer file", "Nothing was imported from it."))
    return false;
  CImportLines file(path, PACK_TRANSFER_BYTES, ",");
  if (!file.IsOpen()) {
    Error("Unable to open import file.", "Error");
    return false;
  }
  CString line;
  for (LINE_READ read; (read = file.Read(kLongestLine, line)) != LINE_READ::End;) {
    if (read == LINE_READ::TooLong) {
      ++counts.refused;
      continue;
    }
    if (IsBlank(line)) continue;
    const std::vector<CString> fields = SplitImportLine(line, kFields, kFieldWidth, ",");
    // A first field of "scout", in any letter case, picks the scout layout; every other word is
    // read as an adult.
    const bool scout = fields[0].CompareNoCase("scout") == 0;
    // A comma inside a value moves every later field: such a line is left
    // out rather than stored in the wrong places.
    if (CountImportFields(line, ",") > 1 + (scout ? PACK_SCOUT_FIELDS : PACK_ADULT_FIELDS)) {
      // With the kind in front, the limits are 203 fields for a scout and 537 for an adult. A line
      // with fewer fields passes this test.
      ++counts.refused;
      continue;
    }
    const Added added = scout ? AddScout(fields) : AddAdult(fields);
    // The member whose save failed appears in none of the counts.
    if (added == Added::ENDS_FILE) break;
    if (added == Added::REFUSED)
      ++counts.refused;
    else
      ++(scout ? counts.scouts : counts.adults);
  }
  counts.text += file.Text();
  // Runs after an early end too, so that the members saved before it are covered by the rebuild.
  SaveAsOne(
      [] {
        RebuildScoutIndex(false, nullptr);
        RebuildAdultIndex(nullptr);
        return ScoutIndex.Write() && ParentIndex.Write() && AdultIndex.Write() && UnitInfo.Write();
      },
      ScoutIndex, AdultIndex);
  return true;
}
