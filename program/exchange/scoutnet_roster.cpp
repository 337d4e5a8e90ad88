/*
 * Brings the council's roster into the unit, scout, parent and adult records, then adds ranks and
 * badges from an optional fixed-column report. ImportScoutNetRoster splits each roster line and
 * hands it by record type to CRosterRun: 10 is the unit, 11 a member, 12 an address. A member
 * waits in the global record objects until the next member or the end of the roster, because his
 * address records follow his own, so record order matters. The indexes are then rebuilt and
 * written. Only after that is the report read, since it finds scouts by name: badges are placed
 * line by line, rank dates are gathered first and applied at the end.
 */
#include "program/exchange/scoutnet_roster.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/import_conversions.h"
#include "program/shared/import_errors.h"
#include "program/exchange/import_lines.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/index_rebuild.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kRosterLine = 1999, kRosterFields = 27, kRosterFieldSize = 1000;
constexpr int kAdvancementLine = 199;
// A word's place here is the stored UnitLevel, in the same order as the letters in
// ScoutNetRosterName; the two lists must change together.
constexpr const char* kUnitWords[] = {"Troop", "Team", "Post", "Crew", "Ship"};
// A letter's place is the stored category: the blank is 0, "D" 1, "E" 2 and so on to "V" at 8.
// Reordering would change the meaning of the categories stored.
constexpr const char* kSpecialNeedsLetters = " DEHLMOUV";
constexpr int kRankNames = 30;
// Indexed by rank number. Entry 0 is empty so that 0 can mean "no rank"; 1 to 7 are Scout to Eagle
// and 8 to 30 the palms.
constexpr const char* kRankNamesByNumber[kRankNames + 1] = {
    "",           "Scout",      "Tenderfoot", "Second Class", "First Class", "Star",       "Life",
    "Eagle",      "Bronze Palm", "Gold Palm", "Silver Palm",  "2nd Bronze",  "2nd Gold",   "2nd Silver",
    "3rd Bronze", "3rd Gold",   "3rd Silver", "4th Bronze",   "4th Gold",    "4th Silver", "5th Bronze",
    "5th Gold",   "5th Silver", "6th Bronze", "6th Gold",     "6th Silver",  "7th Bronze", "7th Gold",
    "7th Silver", "8th Bronze", "8th Gold"};

struct BADGE_NAME {
  int number;
  const char* name;
};
// The report's names: fifteen badges go by two, and the old "Reptile Study" has a number of its own.
constexpr BADGE_NAME kBadgeNames[] = {
    {1, "Camping"}, {2, "Cit In Community"}, {2, "Citizenship in the Community"}, {3, "Cit In Nation"},
    {3, "Citizenship in the Nation"}, {4, "Cit In World"}, {4, "Citizenship in the World"}, {5, "Communications"},
    {6, "Emergency Prep"}, {6, "Emergency Preparedness"}, {7, "Environmental Sci"}, {7, "Environmental Science"},
    {8, "First Aid"}, {9, "Lifesaving"}, {10, "Personal Fitness"}, {11, "Personal Management"}, {12, "Safety"},
    {13, "Sports"}, {14, "Swimming"}, {15, "American Business"}, {16, "American Heritage"},
    {17, "American Cultures"}, {18, "Animal Science"}, {19, "Archery"}, {20, "Architecture"}, {21, "Art"},
    {22, "Astronomy"}, {23, "Athletics"}, {24, "Nuclear Science"}, {25, "Aviation"}, {26, "Backpacking"},
    {27, "Basketry"}, {28, "Beekeeping"}, {29, "Bird Study"}, {30, "Bookbinding"}, {31, "Botany"}, {32, "Bugling"},
    {33, "Canoeing"}, {34, "Chemistry"}, {35, "Coin Collecting"}, {36, "Computers"}, {37, "Consumer Buying"},
    {38, "Cooking"}, {39, "Cycling"}, {40, "Dentistry"}, {41, "Dog Care"}, {42, "Drafting"}, {43, "Electricity"},
    {44, "Electronics"}, {45, "Energy"}, {46, "Engineering"}, {47, "Farm/Ranch Mgt"}, {48, "Farm Mechanics"},
    {49, "Fingerprinting"}, {50, "Fire Safety"}, {51, "Fish and Wildlife Management"}, {51, "Fish and Wildlife"},
    {52, "Fishing"}, {53, "Food Systems"}, {54, "Forestry"}, {55, "Gardening"}, {56, "Genealogy"},
    {57, "General Science"}, {58, "Geology"}, {59, "Golf"}, {60, "Disabilities Awareness"},
    {60, "Disability Aware"}, {61, "Hiking"}, {62, "Home Repairs"}, {63, "Horsemanship"}, {64, "Indian Lore"},
    {65, "Insect Study"}, {66, "Journalism"}, {67, "Landscape Architect"}, {67, "Landscape Architecture"},
    {68, "Law"}, {69, "Leatherwork"}, {70, "Machinery"}, {71, "Mammal Study"}, {72, "Masonry"},
    {73, "Metals Engineering"}, {74, "Metalwork"}, {75, "Model Design"}, {76, "Motor Boating"},
    {76, "Motorboating"}, {77, "Music"}, {78, "Nature"}, {79, "Oceanography"}, {80, "Orienteering"},
    {81, "Painting"}, {82, "Pets"}, {83, "Photography"}, {84, "Pioneering"}, {85, "Plant Science"},
    {86, "Plumbing"}, {87, "Pottery"}, {88, "Print/Communicate"}, {89, "Public Health"}, {90, "Public Speaking"},
    {91, "Pulp and Paper"}, {92, "Rabbit Raising"}, {93, "Radio"}, {94, "Railroading"}, {95, "Reading"},
    {96, "Reptile and Amphibian Study"}, {96, "Reptile/Amphibian"}, {97, "Rifle/Shotgun"}, {98, "Rowing"},
    {99, "Salesmanship"}, {100, "Scholarship"}, {101, "Sculpture"}, {102, "Signaling"}, {103, "Skating"},
    {104, "Skiing"}, {105, "Small Boat Sailing"}, {106, "Soil and Water Conservation"}, {106, "Soil and Water"},
    {107, "Space Exploration"}, {108, "Stamp Collecting"}, {109, "Surveying"}, {110, "Textile"},
    {111, "Theater"}, {112, "Traffic Safety"}, {113, "Truck Transport"}, {113, "Truck Transportation"},
    {114, "Veterinary Medicine"}, {115, "Water Skiing"}, {115, "Waterskiing"}, {116, "Weather"},
    {117, "Wilderness Survival"}, {118, "Wood Carving"}, {119, "Woodwork"}, {120, "Agribusiness"},
    {121, "American Labor"}, {122, "Graphic Arts"}, {123, "Rifle Shooting"}, {124, "Shotgun Shooting"},
    {125, "Whitewater"}, {126, "Cinematography"}, {127, "Auto Mechanic"}, {127, "Auto Mechanics"},
    {128, "Collections"}, {129, "Family Life"}, {130, "Medicine"}, {131, "Crime Prevention"},
    {132, "Archaeology"}, {133, "Climbing"}, {134, "Entrepreneur"}, {134, "Entrepreneurship"},
    {135, "Snow Sports"}, {136, "Fly Fishing"}, {199, "Reptile Study"}};
static_assert(std::size(kBadgeNames) == 152);

// The roster's fields, counted from 1 as its layout numbers them.
struct CRosterFields {
  std::vector<CString> fields;
  CString operator()(int n) const { return ImportField(fields, n); }
};

// A zip of nine characters gets its dash; any other keeps its first ten.
void StoreZip(char (&zip)[11], const CString& text) {
  // "123456789" becomes "12345-6789", which with its terminator exactly fills the eleven
  // characters.
  if (text.GetLength() == 9)
    CopyText(zip, text.Left(5) + "-" + text.Right(4));
  else
    CopyText(zip, Cut(text, 10));
}

// line1 and city are field numbers: the second line follows the first, and state, zip and country
// follow the city. With 8 and 12 the lines are fields 8 and 9 and the rest 12 to 15; fields 10 and
// 11 are not read.
void StoreAddress(ADDRESS& address, const CRosterFields& f, int line1, int city) {
  CopyText(address.Line1, Cut(f(line1), 29));
  CopyText(address.Line2, Cut(f(line1 + 1), 29));
  CopyText(address.City, Cut(f(city), 19));
  CopyText(address.State, Cut(f(city + 1), 2));
  StoreZip(address.Zip, f(city + 2));
  CopyText(address.Country, Cut(f(city + 3), 2));
}

// Area code, the number's two parts joined by "-", extension, from field
// `first` on.
void StorePhone(PHONE_NUMBER& phone, const CRosterFields& f, int first, int areaChars, int extensionChars) {
  CopyText(phone.AreaCode, Cut(f(first), areaChars));
  // The dash goes in even when both parts are empty. The lone "-" is then under four characters,
  // so SettlePhone, which has to run after this, clears it.
  CopyText(phone.Number, Cut(f(first + 1) + "-" + f(first + 2), 13));
  CopyText(phone.Extension, Cut(f(first + 3), extensionChars));
}

// A number without at least four characters is no number.
void SettlePhone(PHONE_NUMBER& phone, bool typed) {
  if (std::strlen(phone.Number) < 4) {
    phone.AreaCode[0] = '\0';
    phone.Number[0] = '\0';
  } else if (typed) {
    phone.Type = 7;  // "Home Phone"
  }
}

int SpecialNeedsLetter(const CString& text, int fallback) {
  // The empty test also keeps strchr from being given a null character, which it would find at the
  // end of the list. A blank takes the fallback too, so 0 comes back only when the fallback is 0.
  // Lower-case letters are not in the list and take the fallback.
  if (text.IsEmpty() || text[0] == ' ') return fallback;
  const char* at = std::strchr(kSpecialNeedsLetters, text[0]);
  return at ? static_cast<int>(at - kSpecialNeedsLetters) : fallback;
}

// 2000 is a leap year, 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// One pass over the roster. The member being read lives in the global ScoutData, ParentData and
// AdultData, not in this object, which holds only what is needed to route the address records and
// to know whether a save is due. The result must outlive it, as only a reference is kept.
class CRosterRun {
 public:
  explicit CRosterRun(SCOUTNET_ROSTER_RESULT& result) : result_(result) { ResetMember(); }

  // The roster's line being read, counted from 1.
  int line = 0;

  void Unit(const CRosterFields& f);
  // False when the run must stop.
  bool Member(const CRosterFields& f);
  void Address(const CRosterFields& f);
  // Saves the waiting member, if there is one. False when the run must stop.
  bool SavePending();
  // A line too long to be read: listed, and when it is a member's record
  // the member before it is saved and its address records go with it.
  bool TooLong(const CString& start);

 private:
  // Any other kind, an empty one included, is treated as an adult.
  bool Scout() const { return kind_ == "M" || kind_ == "MEM"; }
  void ResetMember();
  void ReadPerson(const CRosterFields& f, FULL_NAME& name, char (&birth)[9], int32_t& sex);
  // The roster's YYYYMMDD date, empty (and listed) when it is not a real date.
  CString RealDate(const CString& text, const FULL_NAME& name, const char* what);
  bool SaveScout();
  bool SaveAdult();
  void PassOver(const char* why);

  SCOUTNET_ROSTER_RESULT& result_;
  // True while the global records hold a member who has not been saved.
  bool pending_ = false;
  // The member whose record was passed over: his address records are too.
  bool passedOver_ = false;
  // Field 19 of the last member record accepted; it decides between the scout and the adult
  // records until the next one.
  CString kind_;
  // Whether the current member has had an address of each sort; later ones count only when marked
  // primary.
  bool homeSeen_ = false, mailSeen_ = false;
  // The category for a member whose description comes without a known letter. It starts at 1
  // ("D"), and the unit record can replace it for the members after it.
  int fallbackNeeds_ = 1;
};

// Needed between members: fields that a record leaves empty are not all overwritten, so without
// this the next member would inherit the SSN or addresses of the one before.
void CRosterRun::ResetMember() {
  ResetScoutRecords();
  ParentData.Reset();
  AdultData.Reset();
  AdultFund.Reset(true);
  AdultOA.Reset(true);
  AdultMOS.Reset(true);
}

void CRosterRun::Unit(const CRosterFields& f) {
  // Only what the record carries changes: patrols, labels and the other
  // settings of the unit stay.
  UnitInfo.UnitLevel = 0;
  // A word not in the list leaves the level at 0, a troop.
  for (int i = 0; i < 5; ++i)
    if (f(3).CompareNoCase(kUnitWords[i]) == 0) UnitInfo.UnitLevel = i;
  const CString expires = f(5);
  const int month = std::atoi(expires.Right(2).GetString());
  const int year = std::atoi(expires.Left(4).GetString());
  // The field is YYYYMM and the unit expires on the month's last day: "200002" gives month 2 of a
  // leap year, so 29 days and "20000229". Any other length or month leaves the stored date as it
  // was.
  if (expires.GetLength() == 6 && month >= 1 && month <= 12) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int days = month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
    CString date;
    date.Format("%s%02d", expires.GetString(), days);
    CopyText(UnitInfo.ExpirationDate, date);
  }
  CopyText(UnitInfo.District, Cut(f(6), 29));
  CopyText(UnitInfo.CharterOrganization, Cut(f(7), 49));
  StoreAddress(UnitInfo.CharterAddress, f, 8, 12);
  const CString country = Cut(f(15), 2);
  CopyText(UnitInfo.Country, country);
  // Address also reads USTroop to choose its phone fields, so the unit record must come before the
  // address records it is to govern.
  USTroop = country.CompareNoCase("US") == 0 ? 1 : 0;
  UnitInfo.USFormat = USTroop;
  // The layout has two sets of phone fields: 16 to 19 for U.S. units, 20 to 23 for the others,
  // whose area code may have four characters.
  if (USTroop)
    StorePhone(UnitInfo.CharterPhone, f, 16, 3, 5);
  else
    StorePhone(UnitInfo.CharterPhone, f, 20, 4, 5);
  SettlePhone(UnitInfo.CharterPhone, false);
  const CString letter = f(26);
  // The search starts after the blank, so only a real letter replaces the fallback. It is kept
  // even when field 27 is empty, because members use it too.
  if (!letter.IsEmpty() && letter[0] != ' ' && std::strchr(kSpecialNeedsLetters + 1, letter[0]))
    fallbackNeeds_ = SpecialNeedsLetter(letter, fallbackNeeds_);
  // Without a description the unit's stored category and text both stay.
  if (!f(27).IsEmpty()) {
    UnitInfo.SpecialNeeds = fallbackNeeds_;
    CopyText(UnitInfo.SpecialNeedsDescription, Cut(f(27), 999));
  }
}

// Fills what scouts and adults have in common. The first name also serves as the nickname, since
// the record carries none. The suffix is left to the caller.
void CRosterRun::ReadPerson(const CRosterFields& f, FULL_NAME& name, char (&birth)[9], int32_t& sex) {
  CopyText(name.First, Cut(f(8), 15));
  CopyText(name.Nickname, Cut(f(8), 15));
  CopyText(name.Initial, Cut(f(9), 1));
  CopyText(name.Last, Cut(f(10), 19));
  // The name has to be stored before this, because RealDate puts it into the entry for a bad date.
  CopyText(birth, RealDate(f(15), name, "date of birth"));
  sex = f(16).CompareNoCase("F") == 0 ? 1 : 0;
}

CString CRosterRun::RealDate(const CString& text, const FULL_NAME& name, const char* what) {
  // A missing date is no error and is not listed.
  if (text.IsEmpty()) return text;
  // The eight digits are turned round for the converter: "20010315" goes in as "03/15/2001". Text
  // of another form skips the converter and is listed, as is a date for which it returns nothing.
  const bool digits = text.GetLength() == 8 && std::all_of(text.GetString(), text.GetString() + 8,
                                                           [](char c) { return c >= '0' && c <= '9'; });
  const CString date =
      digits ? ConvertImportDate(text.Mid(4, 2) + "/" + text.Right(2) + "/" + text.Left(4), true) : CString();
  if (date.IsEmpty()) {
    CString entry;
    entry.Format("Line %d (%s, %s): %s \"%s\"", line, name.Last, name.First, what, text.GetString());
    result_.badDates.push_back(entry);
  }
  return date;
}

void CRosterRun::PassOver(const char* why) {
  CString entry;
  entry.Format("Line %d: %s", line, why);
  result_.passedOver.push_back(entry);
}

bool CRosterRun::TooLong(const CString& start) {
  PassOver("longer than 1999 characters");
  // Only the line's beginning is at hand, but the type comes first and atoi stops at the comma:
  // "11,0002" gives 11. For other types the waiting member stays, so his further address records
  // still reach him.
  if (std::atoi(start.GetString()) != 11) return true;
  if (!SavePending()) return false;
  // Set after the save; it holds until the next member record, so that the lost member's addresses
  // are not given to someone else.
  passedOver_ = true;
  return true;
}

bool CRosterRun::Member(const CRosterFields& f) {
  // This must come first: everything below writes into the same global records that still hold the
  // member before.
  if (!SavePending()) return false;
  // Without both names the member would be no one the unit could find,
  // and a nameless entry damages the index.
  passedOver_ = f(8).IsEmpty() || f(10).IsEmpty();
  if (passedOver_) {
    PassOver("a member without a last or first name");
    return true;
  }
  // From here on the member counts as waiting, and address records go to him.
  kind_ = f(19);
  homeSeen_ = mailSeen_ = false;
  pending_ = true;
  CString ssn;
  // Nine characters get their dashes, "123456789" becoming "123-45-6789". Any other length is not
  // stored.
  if (f(4).GetLength() == 9) ssn = f(4).Left(3) + "-" + f(4).Mid(3, 2) + "-" + f(4).Right(4);
  // The description decides, not the letter: a letter without a description leaves the category as
  // it was reset.
  const bool needs = !f(18).IsEmpty();
  if (Scout()) {
    SCOUT_DATA& s = ScoutData;
    if (!ssn.IsEmpty()) CopyText(s.SSN, ssn);
    ReadPerson(f, s.Name, s.BirthDate, s.Sex);
    CopyText(s.Name.Suffix, Cut(f(11), 4));
    if (needs) {
      s.SpecialNeeds = SpecialNeedsLetter(f(17), fallbackNeeds_);
      CopyText(s.SpecialNeedsDescription, Cut(f(18), 999));
    }
    CopyText(s.Grade, Cut(f(22), 2));
    s.BoysLife = 0;
  } else {
    ADULT_DATA& a = AdultData;
    if (!ssn.IsEmpty()) CopyText(a.SSN, ssn);
    CopyText(a.LicenseNumber, Cut(f(5), 19));
    CopyText(a.LicenseState, Cut(f(6), 2));
    ReadPerson(f, a.Name, a.BirthDate, a.Sex);
    if (needs) {
      a.SpecialNeedsCategory = SpecialNeedsLetter(f(17), fallbackNeeds_);
      CopyText(a.SpecialNeeds, Cut(f(18), 999));
    }
    a.BoysLife = 0;
    a.LeaderReports = 1;
  }
  return true;
}

void CRosterRun::Address(const CRosterFields& f) {
  if (passedOver_) return;
  // Before any member record the address goes to the adult record, as the
  // record objects hold it then.
  const bool scout = pending_ && Scout();
  // "H" and "2" mean the home address; every other value is taken as the mailing address.
  const bool home = f(3) == "H" || f(3) == "2";
  const bool primary = f(4) == "Y";
  bool& seen = home ? homeSeen_ : mailSeen_;
  // Home and mailing addresses share this one number; the conditions below settle which record may
  // fill it.
  PHONE_NUMBER& phone = scout ? ParentData.HomePhone : AdultData.Phone[0];
  // The first address of a sort is taken as it comes; a later one replaces it only when marked
  // primary.
  if (!seen || primary) {
    seen = true;
    ADDRESS& address = scout ? (home ? ParentData.HomeAddress : ParentData.MailAddress)
                             : (home ? AdultData.HomeAddress : AdultData.MailAddress);
    StoreAddress(address, f, 5, 9);
    // Each layout's own exchange field says whether the record has a phone.
    const int first = USTroop ? 13 : 17;
    // A home record with an exchange replaces the number; a mailing record only fills an empty
    // one. So a home number of 555-1234 survives a mailing record after it, while a mailing number
    // gives way to a home number that follows.
    const bool hasPhone = home ? !f(first + 1).IsEmpty() : phone.Number[0] == '\0';
    if (hasPhone) {
      const int extension = USTroop && !scout && !home ? 3 : 4;
      StorePhone(phone, f, first, USTroop ? 3 : 4, extension);
    }
  }
  // Runs even when no address was taken. A lone "-" from a record without a phone is emptied here,
  // so that a later mailing record can still supply a number.
  SettlePhone(phone, true);
}

bool CRosterRun::SavePending() {
  if (!pending_) return true;
  // Cleared before the save, so a member whose save fails is not tried again by a later call.
  pending_ = false;
  const bool saved = Scout() ? SaveScout() : SaveAdult();
  ResetMember();
  return saved;
}

// The name the index shows: the formal one or the nickname.
const char* IndexName(FULL_NAME& name) {
  // The result points into the name passed in, so that record must stay unchanged while the index
  // entry is being made.
  if (!name.Nickname[0]) CopyText(name.Nickname, name.First);
  return Preferences.FormalName ? name.First : name.Nickname;
}

bool CRosterRun::SaveScout() {
  FULL_NAME& name = ScoutData.Name;
  const char* shown = IndexName(name);
  bool refused = false;
  const bool saved = SaveAsOne(
      [&] {
        // Position 0 means that no entry was made. It is noted apart from a failed write, because
        // the two can end differently below.
        const int position = ScoutIndex.Add(name.Last, shown, name.Initial, name.Suffix, true, -1);
        if (position == 0) {
          refused = true;
          return false;
        }
        ScoutIndex.Current = position;
        // The position is the place in the index; the slot behind it is the record number under
        // which all the scout's files are written.
        const int slot = ScoutIndex.Order[position];
        for (FAMILY_PERSON& parent : ParentData.Parent) CopyText(parent.Name.Last, name.Last);
        ClearScoutActivities(slot);
        // Every imported scout gets a family record of his own; scouts with the same last name are
        // not joined. The links are set on both sides, family to scout and scout to family, before
        // either is written.
        const int family = ParentIndex.Add();
        if (family < 0) return false;
        ParentData.OwnRecord = family;
        ParentData.AddScout(slot);
        ScoutData.FamilyRecord = family;
        UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
        // The chain stops at the first write that fails and returns false for the whole scout.
        return ParentData.Write(family) && ScoutData.Write(slot) && Advancement.Write(slot) &&
               Varsity.Write(slot) && Venture.Write(slot) && SeaScout.Write(slot) && DutyToGod.Write(slot) &&
               ScoutFund.Write(slot) && ScoutOA.Write(slot) && ScoutMOS.Write(slot);
      },
      ScoutIndex, ParentIndex, UnitInfo, Attend, ActivityTotals);
  if (saved) ++result_.scouts;
  // A declined duplicate drops the scout; a full index ends the roster.
  return saved || (refused && ScoutIndex.Listed() < SCOUT_SLOTS);
}

// Works as SaveScout does, without a family record or a patrol. A refused entry lets the run go on
// while adult slots remain; a failed write or a full index ends it.
bool CRosterRun::SaveAdult() {
  FULL_NAME& name = AdultData.Name;
  const char* shown = IndexName(name);
  bool refused = false;
  const bool saved = SaveAsOne(
      [&] {
        const int position = AdultIndex.Add(name.Last, shown, name.Initial, name.Suffix, true, -1);
        if (position == 0) {
          refused = true;
          return false;
        }
        AdultIndex.Current = position;
        const int slot = AdultIndex.Order[position];
        ClearAdultActivities(slot);
        return AdultData.Write(slot) && AdultFund.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot);
      },
      AdultIndex, Attend, ActivityTotals);
  if (saved) ++result_.adults;
  return saved || (refused && AdultIndex.Listed() < ADULT_SLOTS);
}

// The rank dates the report gives, per scout slot and rank.
using RankDates = std::vector<std::array<CString, kRankNames + 1>>;

CString Trimmed(CString text) { return text.Trim(); }

// Returns the lines that gave a name and a date.
int ReadAdvancementFile(CImportLines& file, RankDates& ranks) {
  int read = 0;
  CString line;
  // The report's columns end at 114: of a longer line its beginning is
  // read, and its rest is never taken for a line of its own.
  while (file.Read(kAdvancementLine, line) != LINE_READ::End) {
    // Mid counts from 0, so these are the report's columns 17 to 55, 74 to 103 and 105 to 114.
    const CString name = Trimmed(line.Mid(16, 39));
    const CString award = Trimmed(line.Mid(73, 30));
    CString digits;
    // Drops the separators: "03/15/2001" becomes "03152001".
    for (char c : std::string(line.Mid(104, 10).GetString()))
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    // Headings and blank lines drop out here, having no eight-digit date.
    if (name.IsEmpty() || digits.GetLength() != 8) continue;
    ++read;
    std::vector<CString> words;
    // At most three words are taken; runs of blanks count as one separator.
    for (int at = 0; at < name.GetLength() && words.size() < 3;) {
      while (at < name.GetLength() && name[at] == ' ') ++at;
      int end = at;
      while (end < name.GetLength() && name[end] != ' ') ++end;
      if (end > at) words.push_back(Cut(name.Mid(at, end - at), 29));
      at = end;
    }
    CString first, initial, last;
    // "John Smith" is first and last name, "John Q Smith" has the initial between them. A single
    // word is a first name only.
    if (words.size() == 2) {
      first = words[0];
      last = words[1];
    } else {
      first = words[0];
      if (words.size() > 1) initial = words[1].Left(1);
      if (words.size() > 2) last = words[2];
    }
    int slot = -1;
    // The line has already been counted, so a report whose names match no scout is still told
    // apart from one that could not be read.
    if (!FindScoutByName(last, first, initial, "", slot)) continue;
    // Month, day, year to the stored order: "03152001" becomes "20010315".
    const CString date = digits.Right(4) + digits.Left(2) + digits.Mid(2, 2);
    // Rank dates are only noted here, and a later line for the same rank replaces the earlier one.
    // CompleteAdvancement writes them once the report has been read.
    if (const int rank = RankNumberByName(award)) {
      ranks[static_cast<size_t>(slot)][static_cast<size_t>(rank)] = date;
    } else if (const int badge = BadgeNumberByName(award)) {
      // The record is read and written for each badge line, so that several badges of one scout
      // add up.
      if (!Advancement.Read(slot)) return read;
      AssignBadgesToRanks(badge, date, 0, 0, false);
      Advancement.Write(slot);
    }
  }
  return read;
}

void CompleteAdvancement(const RankDates& ranks) {
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  // Goes through every scout in the index, not just those named in the report.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!Advancement.Read(slot)) return;
    for (int rank = 1; rank <= kRankNames; ++rank) {
      const CString& date = ranks[static_cast<size_t>(slot)][static_cast<size_t>(rank)];
      if (date.IsEmpty()) continue;
      // A rank's last requirement holds the date of the rank itself. Where the requirements run
      // from 10 to 14, 10 to 13 become "Complete" and 14 gets the date.
      for (int r = d.RankFirstReq[rank]; r < d.RankLastReq[rank]; ++r)
        CopyText(Advancement.RequirementDate[r], "Complete");
      CopyText(Advancement.RequirementDate[d.RankLastReq[rank]], date);
      Advancement.RankReported[rank] = Advancement.RankPresented[rank] = 1;
    }
    // Tenderfoot without Scout: the Scout rank is taken as earned with it.
    const char* tenderfoot = Advancement.RequirementDate[d.RankLastReq[2]];
    // Looks at the record, not the report, so a Tenderfoot date that was already stored counts
    // too. With Tenderfoot on 20010315 and no Scout date, Scout gets 20010315.
    if (tenderfoot[0] && !Advancement.RequirementDate[d.RankLastReq[1]][0]) {
      for (int r = d.RankFirstReq[1]; r < d.RankLastReq[1]; ++r)
        CopyText(Advancement.RequirementDate[r], "Complete");
      CopyText(Advancement.RequirementDate[d.RankLastReq[1]], CString(tenderfoot));
    }
    // Covers all badges in the record, whether or not this report gave them. The range test skips
    // empty places and keeps the number inside the Badge array.
    for (int badge : Advancement.BadgeNumber)
      if (badge > 0 && badge < BADGE_NUMBERS) Advancement.Badge[badge].Reported = Advancement.Badge[badge].Presented = 1;
    Advancement.Write(slot);
  }
}

}  // namespace

// Level 3 and unit "42" give "LODX0042.CSV". A level out of range takes "S", and a number without
// leading digits becomes 0000.
CString ScoutNetRosterName(int unitLevel, const char* unitNumber) {
  constexpr const char* kLetters = "SVEXP";
  const char letter = unitLevel >= 0 && unitLevel < 5 ? kLetters[unitLevel] : 'S';
  CString name;
  name.Format("LOD%c%04d.CSV", letter, std::atoi(unitNumber));
  return name;
}

// Compares the whole name without regard to case. 0 means no rank, which lets the caller go on to
// try the badges.
int RankNumberByName(const CString& name) {
  for (int rank = 1; rank <= kRankNames; ++rank)
    if (name.CompareNoCase(kRankNamesByNumber[rank]) == 0) return rank;
  return 0;
}

// Both spellings of a badge lead to one number: "Cit In Nation" and "Citizenship in the Nation"
// are 3.
int BadgeNumberByName(const CString& name) {
  for (const BADGE_NAME& badge : kBadgeNames)
    if (name.CompareNoCase(badge.name) == 0) return badge.number;
  return 0;
}

// False only when the roster cannot be opened. A run that stopped part way returns true with
// result.terminated set.
bool ImportScoutNetRoster(const CString& roster, const CString& advancement, SCOUTNET_ROSTER_RESULT& result) {
  result = SCOUTNET_ROSTER_RESULT();
  CImportLines file(roster, SCOUTNET_ROSTER_BYTES, ",");
  if (!file.IsOpen()) return false;
  CRosterRun run(result);
  // What was saved stays: the box says how much came in and where it stopped.
  const auto terminate = [&file, &result] {
    IMPORT_STOP stop;
    stop.At(file.Reader(), "a member could not be saved");
    CString kept;
    kept.Format("%d scout%s and %d adult%s were imported and are kept.", result.scouts,
                result.scouts == 1 ? "" : "s", result.adults, result.adults == 1 ? "" : "s");
    Message("Import terminated.\n\n" + kept + "\n\n" + ImportStopText(stop, "", ""), "Info");
    result.terminated = true;
  };
  CString line;
  for (LINE_READ read; (read = file.Read(kRosterLine, line)) != LINE_READ::End;) {
    // Set before the line is handled, because the entries for bad dates and passed-over lines
    // quote it.
    run.line = file.LineNumber();
    if (read == LINE_READ::TooLong) {
      if (!run.TooLong(line)) {
        terminate();
        break;
      }
      continue;
    }
    CRosterFields f{SplitImportLine(line, kRosterFields, kRosterFieldSize, ",")};
    // Other record types, and lines that do not begin with a number, are passed by without an
    // entry.
    switch (std::atoi(f(1).GetString())) {
      case 10: run.Unit(f); break;
      case 11:
        if (!run.Member(f)) terminate();
        break;
      case 12: run.Address(f); break;
    }
    // The break after terminate leaves only the switch; this one ends the loop.
    if (result.terminated) break;
  }
  // The last member has no successor to trigger his save, so it happens here.
  if (!result.terminated) run.SavePending();
  result.text = file.Text();
  // Done after a terminated run too, since the members saved before the stop are kept and must be
  // in the indexes.
  SaveAsOne(
      [] {
        RebuildScoutIndex(false, nullptr);
        RebuildAdultIndex(nullptr);
        return UnitInfo.Write() && ScoutIndex.Write() && ParentIndex.Write() && AdultIndex.Write();
      },
      ScoutIndex, AdultIndex);
  // Comes after the rebuild, because the report's names are looked up among the scouts just
  // imported.
  if (!advancement.IsEmpty()) {
    CImportLines report(advancement, SCOUTNET_ADVANCEMENT_BYTES);
    if (!report.IsOpen()) {
      Error("Unable to open the advancement file. The roster was imported without advancement.", "Error");
    } else {
      // One row for each possible slot, so that a slot number indexes it directly.
      RankDates ranks(SCOUT_SLOTS);
      const int read = ReadAdvancementFile(report, ranks);
      result.text += report.Text();
      // Without a line of the report no badge changes either.
      if (read == 0) {
        Error("No line could be read from the advancement file. The roster was imported without advancement.\n\n"
              "Each line of the advancement report gives the scout's name in columns 17 to 55, the award in "
              "columns 74 to 103 and its date in columns 105 to 114.",
              "Error");
      } else {
        CompleteAdvancement(ranks);
        result.advancement = true;
      }
    }
  }
  return true;
}

// Shows nothing when the roster gave no errors; otherwise passed-over lines come first, then bad
// dates, each under its own heading.
void ListRosterErrors(const SCOUTNET_ROSTER_RESULT& result, bool append) {
  const bool lines = !result.passedOver.empty(), dates = !result.badDates.empty();
  if (!lines && !dates) return;
  std::vector<IMPORT_ERROR_PART> parts;
  if (lines)
    parts.push_back({"These lines of the ScoutNET roster could not be read and were passed over: enter their members "
                     "on their sheets.",
                     result.passedOver});
  if (dates)
    parts.push_back({"These dates of the ScoutNET roster are not real dates. They were left empty: enter them on the "
                     "members' sheets.",
                     result.badDates});
  // One opening serves both the message and the text for a list that could not be written, so it
  // carries no full stop; each use adds its own ending.
  CString what;
  if (lines) what = "Some lines of the ScoutNET roster could not be read and were passed over";
  if (lines && dates) what += ", and some of its dates are not real dates and were left empty";
  if (!lines) what = "Some dates of the ScoutNET roster are not real dates and were left empty";
  ListImportErrors(parts, append, what + ".\n\nPrint the following list for use as a reference for correcting them.",
                   what + ". Their list could not be written to ");
}
