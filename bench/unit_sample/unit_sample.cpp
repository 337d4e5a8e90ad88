/*
 * Fills the program's data files with an invented unit: members, families, advancement, activities
 * and the unit's own settings. WriteUnitSample points the program's globals at the folder, then
 * Sample::Write goes through the sections one after another. A section fills the program's global
 * record objects, writes them under the slot its index gave out, and writes the index at the end.
 * The user list comes first, because later sections take fundraisers, positions, skills and
 * activity levels from it. The random choices share one generator, so a draw added in one place
 * changes what follows it.
 */
#include "bench/unit_sample/unit_sample.h"

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/data_location.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// Pick takes the length from the array, so names can be added freely, but a new length changes the
// remainder and with it the names that a seed gives.
const char* const kLastNames[] = {
    "Smith",    "Johnson",  "Williams", "Brown",     "Jones",    "Garcia",    "Miller",   "Davis",    "Rodriguez",
    "Martinez", "Anderson", "Taylor",   "Thomas",    "Moore",    "Jackson",   "Martin",   "Lee",      "Thompson",
    "White",    "Harris",   "Clark",    "Lewis",     "Robinson", "Walker",    "Young",    "Allen",    "King",
    "Wright",   "Scott",    "Hill",     "Green",     "Adams",    "Baker",     "Nelson",   "Carter",   "Mitchell",
    "Roberts",  "Turner",   "Phillips", "Campbell",  "Parker",   "Evans",     "Edwards",  "Collins",  "Stewart",
    "Morris",   "Murphy",   "Cook",     "Rogers",    "Morgan",   "Peterson",  "Cooper",   "Reed",     "Bailey",
    "Bell",     "Kelly",    "Howard",   "Ward",      "Cox",      "Richardson", "Wood",    "Watson",   "Brooks",
    "Bennett",  "Gray",     "Hughes",   "Price",     "Sanders",  "Myers",     "Long",     "Ross",     "Foster",
    "Powell",   "Jenkins",  "Perry",    "Russell",   "Sullivan", "Fisher",    "Henderson", "O'Brien", "McAllister"};
const char* const kBoys[] = {"James",   "John",    "Robert",  "Michael", "William", "David",   "Joseph",  "Thomas",
                             "Daniel",  "Matthew", "Anthony", "Andrew",  "Joshua",  "Ryan",    "Nathan",  "Tyler",
                             "Ethan",   "Jacob",   "Logan",   "Caleb",   "Owen",    "Lucas",   "Henry",   "Samuel",
                             "Benjamin", "Connor", "Dylan",   "Evan",    "Gavin",   "Isaac",   "Jack",    "Kyle"};
const char* const kGirls[] = {"Mary",  "Patricia", "Jennifer", "Linda",   "Elizabeth", "Susan",  "Jessica", "Sarah",
                              "Karen", "Nancy",    "Lisa",     "Margaret", "Emily",    "Hannah", "Abigail", "Grace",
                              "Anna",  "Rachel",   "Laura",    "Megan",   "Amy",       "Julie",  "Heather", "Kelly"};
const char* const kStreets[] = {"Oak",   "Maple", "Cedar",   "Elm",     "Pine",    "Walnut",  "Lincoln", "Washington",
                                "Park",  "Lake",  "Hillside", "Meadow", "Church",  "Spring",  "Ridge",   "Mill"};
const char* const kStreetKinds[] = {"Street", "Avenue", "Drive", "Court", "Lane", "Road"};
const char* const kCities[] = {"Springfield", "Riverton", "Fairview", "Greenville", "Franklin", "Clinton"};
const char* const kSchools[] = {"Lincoln Middle School", "Washington High", "St. Mary's", "Riverton Middle",
                                "Fairview High School", "Home school"};
// The empty last entry leaves some scouts without a church.
const char* const kChurches[] = {"First Methodist", "St. Joseph Catholic", "Grace Lutheran", "Community Baptist",
                                 "Temple Beth Shalom", ""};
const char* const kOccupations[] = {"Engineer", "Teacher", "Nurse",     "Accountant", "Electrician", "Farmer",
                                    "Attorney", "Pastor",  "Physician", "Programmer", "Sales",       "Retired"};
// Besides the employers of parents and adults, these serve as the names of organizations among the
// contacts.
const char* const kEmployers[] = {"County Schools", "Riverton Hospital", "Acme Tool & Die", "City of Springfield",
                                  "Self-employed",  "First National Bank", "Midwest Power"};
// Make and model stay together as a pair; Vehicle draws the row with a written-out 6, which has to
// follow the number of rows.
const char* const kMakes[][2] = {{"Ford", "Explorer"}, {"Chevrolet", "Suburban"}, {"Toyota", "Sienna"},
                                 {"Honda", "Odyssey"}, {"Dodge", "Caravan"},      {"Subaru", "Outback"}};
const char* const kPlaces[] = {"Camp Lakota",        "Church hall",          "Riverton State Park", "Eagle Creek",
                               "Philmont",           "Sea Base",             "City Park",            "Fire station",
                               "Lake Springfield",   "Boy Scout Reservation", "Food pantry",         "Fairgrounds"};
// The order matters: Activities picks entry kind + Below(3), so camping (0) gets entries 0 to 2
// and a meeting (3) gets 3 to 5. The six entries are just enough for that.
const char* const kDescriptions[] = {
    "Patrol leaders' council met to plan the next three months of the program.",
    "Weekend campout: tents, patrol cooking, a compass course on Saturday and a campfire program in the evening.",
    "Service project with the charter organization: cleaned the creek bank and repaired the trail markers.",
    "Day hike of the river loop. Bring water, lunch and rain gear. Parents drive, leave from the church lot.",
    "Court of honor: rank advancements, merit badges and the year's service awards. Families are invited.",
    "Merit badge workshop with the district's counselors; first aid and emergency preparedness.",
};
// DefineFundraisers goes round this list with f % 10 and the products with % 8; both numbers are
// written out there and have to follow the lengths of the lists.
const char* const kFundraisers[] = {"Popcorn", "Wreaths", "Pancake breakfast", "Car wash", "Mulch sale",
                                    "Spaghetti dinner", "Christmas trees", "Candy bars", "Coupon books", "Garage sale"};
const char* const kProducts[] = {"Caramel corn", "Butter microwave", "Kettle corn", "Cheese tin", "Chocolate pretzels",
                                 "Trail mix",    "Popping corn",     "Military donation"};
// A patrol's place here is its number in UnitInfo; Unit draws the scouts' patrols with Below(8),
// so the number of names and that 8 belong together.
const char* const kPatrols[] = {"Eagle", "Flaming Arrow", "Bobcat", "Wolf", "Hawk", "Dragon", "Panther", "Cobra"};

// Holds the generator, the sizes and the base of the identities. The records themselves are built
// in the program's global objects, which are reused from one member to the next, so a record has
// to be reset before it is filled and written before the next one begins.
class Sample {
 public:
  // The multiplication wraps at 32 bits. The top bit is then forced on, so that combining the base
  // with a small place number cannot give 0. Seed 1 gives 0x9E3779B1, where that bit is set
  // already.
  Sample(unsigned seed, const UNIT_SAMPLE_SIZE& size)
      : random_(seed), size_(size), identityBase_((seed * 0x9E3779B1u) | 0x80000000u) {}

  // A section's call stands to the left of "&& ok", so it runs even when an earlier one failed,
  // and the failure still reaches the result. DefineFundraisers has to come before Scouts and
  // Adults, whose sales are drawn from the items it defines.
  bool Write() {
    UserList.Reset();
    DefineFundraisers();
    // This one does stop early: if the user list cannot be written, the member files are not
    // created, though the sections below are still tried.
    bool ok = UserList.Write() && CreateMemberFiles();
    ok = Scouts() && ok;
    ok = Adults() && ok;
    ok = Contacts() && ok;
    ok = Counselors() && ok;
    ok = Activities() && ok;
    ok = Unit() && ok;
    return ok;
  }

 private:
  // The per-member files start empty; the records are written slot by slot.
  static bool CreateMemberFiles() {
    // The chain ends at the first file that cannot be created; the files after it are then not
    // attempted.
    return ScoutData.Create() && ParentData.Create() && ::Advancement.Create() && Varsity.Create() &&
           Venture.Create() && SeaScout.Create() && DutyToGod.Create() && AdultData.Create() && ScoutOA.Create() &&
           AdultOA.Create() && ScoutMOS.Create() && AdultMOS.Create() && ScoutFund.Create() && AdultFund.Create() &&
           POCData.Create() && MBCData.Create() && ActivityDesc.Create() && Attend.Create();
  }

  // The places' identities drawn from the seed, not at random as the
  // program gives them, so that one seed gives the same files; distinct and
  // never 0, as the program's.
  void Identify(uint32_t* identities, const std::vector<bool>& inUse) const {
    // The array must have room for as many places as there are flags. XOR with a different number
    // for each place gives different results: with the base 0x9E3779B1, place 0 gets 0x9E3779B0
    // and place 1 gets 0x9E3779B3. Place + 1 leaves the base itself unused, and 0 marks a place
    // not in use.
    for (size_t place = 0; place < inUse.size(); ++place)
      identities[place] = inUse[place] ? identityBase_ ^ static_cast<uint32_t>(place + 1) : 0;
  }

  // Gives 0 to n - 1 by the remainder of the generator's raw number. n must be above 0, since a
  // remainder by 0 is undefined; callers with a computed n see to that themselves.
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  // Below(100) gives 0 to 99, so Chance(4) is true for 0 to 3. A call uses up one draw whatever
  // its answer.
  bool Chance(int percent) { return Below(100) < percent; }
  template <size_t N>
  const char* Pick(const char* const (&list)[N]) {
    // N is deduced from the array itself, so the index stays inside the list when entries are
    // added or removed.
    return list[Below(static_cast<int>(N))];
  }

  // "yyyymmdd" of a day of the year; no month ends past the 28th.
  static std::string Date(int year, int month, int day) {
    // The zeros in front keep the text at eight characters, so that dates compare as text in the
    // order of time: March 1 of 2024 is "20240301".
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
  }
  std::string DateIn(int fromYear, int toYear) {
    // Both years are included: 2022 to 2024 gives Below(3), so 2022, 2023 or 2024. The max keeps
    // Below from getting 0 or less if the years come in the wrong order; the first year is then
    // used.
    return Date(fromYear + Below(std::max(1, toYear - fromYear + 1)), 1 + Below(12), 1 + Below(28));
  }
  // Built as text, digit by digit, so that zeros in front are kept and the length is exactly
  // count.
  std::string Digits(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + Below(10));
    return s;
  }

  // The suffix is set for about 4 in 100 and otherwise left alone, so the record must have been
  // reset before. The initial is drawn here; a caller whose index already holds one has to copy
  // that over it, as Scouts does.
  void Name(FULL_NAME& name, const char* last, const char* first) {
    CopyText(name.Last, last);
    CopyText(name.First, first);
    CopyText(name.Nickname, first);  // as the member sheets fill an empty nickname
    const char initial[2] = {static_cast<char>('A' + Below(26)), 0};
    CopyText(name.Initial, initial);
    if (Chance(4)) CopyText(name.Suffix, Chance(50) ? "Jr." : "III");
  }
  void Phone(PHONE_NUMBER& phone, int type) {
    phone.Type = static_cast<int16_t>(type);
    CopyText(phone.AreaCode, "217");
    CopyText(phone.Number, (Digits(3) + "-" + Digits(4)).c_str());
  }
  void Address(ADDRESS& address) {
    // House numbers run from 100 to 9899, and the zip codes below from 62700 to 62798.
    CopyText(address.Line1, (std::to_string(100 + Below(9800)) + " " + Pick(kStreets) + " " + Pick(kStreetKinds)).c_str());
    CopyText(address.City, Pick(kCities));
    CopyText(address.State, "IL");
    CopyText(address.Zip, std::to_string(62700 + Below(99)).c_str());
  }
  // Lowers the letters A to Z and leaves other characters as they are, so the apostrophe of
  // O'Brien stays in the address. The domain is one reserved for examples.
  std::string Email(const char* first, const char* last) {
    std::string e = std::string(first) + "." + last + "@example.net";
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return e;
  }
  void Vehicle(VEHICLE& v) {
    const auto& make = kMakes[Below(6)];
    // From 5 to 8 seat belts; the model year below is two digits, "10" to "24".
    v.SeatBelts = 5 + Below(4);
    v.TrailerHitch = Chance(30);
    CopyText(v.Year, std::to_string(10 + Below(15)).c_str());
    CopyText(v.Make, make[0]);
    CopyText(v.Model, make[1]);
    CopyText(v.License, ("IL " + Digits(6)).c_str());
    CopyText(v.PerPerson, "100");
    CopyText(v.PerAccident, "300");
    CopyText(v.Property, "50");
  }

  void DefineFundraisers() {
    // Bounded by the size asked for and by the room in the user list. Two fundraisers share a
    // year: numbers 0 and 1 are of 2000, and number 11 is "Wreaths 2005" (11 % 10 = 1, 11 / 2 =
    // 5).
    for (int f = 0; f < size_.Fundraisers && f < FUNDRAISERS; ++f) {
      FUNDRAISER_DEFINITION& d = UserList.FundraiserDefinition[f];
      CopyText(d.Name, (std::string(kFundraisers[f % 10]) + " " + std::to_string(2000 + f / 2)).c_str());
      // From 3 to 14 items, within the 15 that Fund looks through. There are eight products, so a
      // list longer than that names some of them twice.
      const int items = 3 + Below(12);
      for (int i = 0; i < items; ++i) {
        CopyText(d.Item[i], kProducts[(f + i) % 8]);
        d.Retail[i] = 500 + 250 * Below(20);
        // Seventy percent of the retail price. Retail is a multiple of 250, so the division leaves
        // no remainder: 750 gives 525.
        d.Wholesale[i] = d.Retail[i] * 7 / 10;
      }
      d.AllowReturns = Chance(50);
    }
    // The last fundraiser is the one in progress; -1 stands for none, because 0 is the number of
    // the first.
    UserList.FundraiserInProgress = size_.Fundraisers > 0 ? size_.Fundraisers - 1 : -1;
  }

  // A member's sales, payments and prizes over the unit's fundraisers.
  void Fund(CFund& fund) {
    // The caller has reset the fund, so a fundraiser the member took no part in keeps what the
    // reset left there. The year is worked out as in DefineFundraisers, which puts payments in
    // October to December of the year in the fundraiser's name.
    for (int f = 0; f < size_.Fundraisers && f < FUNDRAISERS; ++f) {
      if (!Chance(60)) continue;
      const int year = 2000 + f / 2;
      for (int p = 0; p < 1 + Below(FUND_PAYMENTS); ++p) {
        CopyText(fund.PaymentDate[f][p], Date(year, 10 + Below(3), 1 + Below(28)).c_str());
        fund.PaymentAmount[f][p] = 500 * (1 + Below(40));
      }
      // An item without a name was not defined and gets no order; the test of the name comes
      // first, so no chance is drawn for it.
      for (int i = 0; i < 15; ++i)
        if (UserList.FundraiserDefinition[f].Item[i][0] && Chance(40)) fund.Ordered[f][i] = 1 + Below(12);
      if (Chance(20)) CopyText(fund.Prize[f], "Gift card");
    }
  }
  // The dates follow one another by their construction: for someone who joined in 2015, March
  // 2017, June 2017 and perhaps June 2018. For the 70 in 100 who are left out, the record stays as
  // the caller reset it and is written all the same.
  void OA(COA& oa, int joined) {
    if (!Chance(30)) return;
    CopyText(oa.ElectionDate, Date(joined + 2, 3, 1 + Below(28)).c_str());
    CopyText(oa.OrdealDate, Date(joined + 2, 6, 1 + Below(28)).c_str());
    if (Chance(50)) CopyText(oa.BrotherhoodDate, Date(joined + 3, 6, 1 + Below(28)).c_str());
    oa.Active = 1;
  }
  // Built like OA, a year apart: joining in 2015 gives July 2016 and, for half of them, July 2017.
  void MOS(CMOS& mos, int joined) {
    if (!Chance(20)) return;
    CopyText(mos.FoxmanDate, Date(joined + 1, 7, 1 + Below(28)).c_str());
    if (Chance(50)) CopyText(mos.BraveDate, Date(joined + 2, 7, 1 + Below(28)).c_str());
  }

  // One pass makes a scout's index entry and the records of the per-member files. The index and
  // the record hold some of the same facts (swimming level, the programs taken part in), so these
  // are drawn once and copied to both. The three indexes are written after the loop, when their
  // entries are complete.
  bool Scouts() {
    ScoutIndex.Reset();
    ParentIndex.Reset();
    EagleHonorRoll.Reset();
    bool ok = true;
    // Some scouts are brothers and sisters of the one before: the program
    // links siblings through one family record that lists them all.
    int family = -1, familyScouts = 0, familyBorn = 0;
    // Points into kLastNames, which lasts as long as the program, so the name is still there for
    // the next scout.
    const char* familyName = nullptr;
    for (int n = 0; n < size_.Scouts; ++n) {
      // A family has three scouts at most: after the first there is a chance of 25 in 100 for a
      // second, then 20 in 100 for a third. The first scout of the loop has no family to join, as
      // family is still -1.
      const bool sibling = family >= 0 && familyScouts < 3 && Chance(familyScouts == 1 ? 25 : 20);
      const bool girl = Chance(15);
      const char* last = sibling ? familyName : Pick(kLastNames);
      const char* first = girl ? Pick(kGirls) : Pick(kBoys);
      // A sibling is one to four years younger than the scout before, but not born after 2012, so
      // two can share that last year. Other scouts are born from 1996 to 2012.
      const int born = sibling ? std::min(2012, familyBorn + 1 + Below(4)) : 1996 + Below(17);
      const int joined = std::min(2024, born + 11 + Below(3));
      // The longer the membership, the higher the rank can be: joined in 2024 gives Below(2) +
      // Below(3), so 0 to 3, while joined in 2015 can reach 12 and is cut to 7. Below gets at
      // least 2, since joined is at most 2024.
      const int rank = std::min(7, Below(2024 - joined + 2) + Below(3));
      // Rank 0 has no date. Other ranks are dated as many years after joining as the rank is high,
      // but not past 2024.
      const std::string rankDate = rank > 0 ? Date(std::min(2024, joined + rank), 1 + Below(12), 1 + Below(28)) : "";
      const char initial[2] = {static_cast<char>('A' + Below(26)), 0};
      // Add returns a position in Order, and the entry there is the slot. The slot numbers this
      // scout in the index arrays and in the per-member files, so it is the slot, not n, that has
      // to be used from here on.
      const int slot = ScoutIndex.Order[ScoutIndex.Add(last, first, initial, "", false, -1)];
      ScoutIndex.Rank[slot] = rank;
      ScoutIndex.BoyScout[slot] = 1;
      ScoutIndex.SwimmingLevel[slot] = Below(3);
      CopyText(ScoutIndex.RankDate[slot], rankDate.c_str());
      // The first scout of a family opens a new family record; a sibling keeps the number, the
      // name and the count of the one before.
      if (!sibling) {
        family = ParentIndex.Add();
        familyScouts = 0;
        familyName = last;
      }
      ++familyScouts;
      familyBorn = born;
      const OLDER_YOUTH older = OlderYouth(born);
      ScoutIndex.Varsity[slot] = older.varsity;
      ScoutIndex.Venturer[slot] = older.venturer;
      ScoutIndex.SeaScout[slot] = older.seaScout;

      // The same object served the scout before; without the reset his allergies, remarks and
      // older posts would stay in this record.
      ScoutData.Reset();
      Name(ScoutData.Name, last, first);
      // Name has drawn an initial of its own; this puts back the one the index was given, so that
      // the two agree.
      CopyText(ScoutData.Name.Initial, initial);
      CopyText(ScoutData.BSAID, Digits(9).c_str());
      Phone(ScoutData.Phone[0], 2);
      CopyText(ScoutData.Email1, Email(first, last).c_str());
      CopyText(ScoutData.BirthDate, Date(born, 1 + Below(12), 1 + Below(28)).c_str());
      CopyText(ScoutData.Grade, std::to_string(6 + Below(7)).c_str());
      CopyText(ScoutData.School, Pick(kSchools));
      CopyText(ScoutData.Church, Pick(kChurches));
      CopyText(ScoutData.JoinedDate, Date(joined, 1 + Below(12), 1 + Below(28)).c_str());
      ScoutData.FamilyRecord = family;
      ScoutData.Relation[0] = 1;
      ScoutData.Relation[1] = 2;
      ScoutData.Sex = girl ? 1 : 0;
      ScoutData.SwimmingLevel = ScoutIndex.SwimmingLevel[slot];
      CopyText(ScoutData.SwimmingDate, DateIn(joined, 2024).c_str());
      ScoutData.BoyScout = 1;
      ScoutData.Varsity = older.varsity;
      ScoutData.Venturer = older.venturer;
      ScoutData.SeaScout = older.seaScout;
      // The limit is drawn again before each pass: a first entry comes with a chance of 4 in 5, a
      // second then with 3 in 5, and a fifth cannot come. The newest post is first: entry 0 is of
      // 2024, entry 1 of 2023.
      for (int h = 0; h < Below(5); ++h) {
        ScoutData.HistoryCredit[h] = 1;
        CopyText(ScoutData.HistoryTitle[h], h % 2 ? "Patrol Leader" : "Scribe");
        CopyText(ScoutData.HistoryFrom[h], Date(2024 - h, 3, 1).c_str());
        CopyText(ScoutData.HistoryTo[h], Date(2024 - h, 9, 1).c_str());
      }
      CopyText(ScoutData.EmergencyContact[0], (std::string(Pick(kGirls)) + " " + last).c_str());
      Phone(ScoutData.EmergencyPhone[0], 3);
      CopyText(ScoutData.Doctor, (std::string("Dr. ") + Pick(kLastNames)).c_str());
      Phone(ScoutData.DoctorPhone, 4);
      CopyText(ScoutData.InsuranceCompany, "Blue Cross");
      CopyText(ScoutData.PolicyNumber, Digits(10).c_str());
      if (Chance(20)) CopyText(ScoutData.Allergies, Chance(50) ? "Peanuts" : "Bee stings; carries an epinephrine pen");
      CopyText(ScoutData.Physical[0], DateIn(2022, 2024).c_str());
      CopyText(ScoutData.TetanusDate, DateIn(2016, 2024).c_str());
      ScoutData.HealthForm = 1;
      if (Chance(10)) CopyText(ScoutData.Remarks, "Prefers to tent with his patrol. Parents help with transport.");
      ok = ScoutData.Write(slot) && ok;

      // A sibling joins the family record written last, still in ParentData.
      if (sibling) {
        // This works because a family's scouts follow one another and, within this loop, nothing
        // but Family resets ParentData. The record is written again under the same number, now
        // with one scout more.
        ParentData.AddScout(slot);
        ok = ParentData.Write(family) && ok;
      } else {
        ok = Family(last, slot, family) && ok;
      }

      ok = Advancement(slot, joined, rank) && ok;
      ok = OlderYouthAwards(slot, older, joined) && ok;
      // The roll gets the same date as the index, so the two lists agree about this scout.
      if (rank == 7) EagleHonorRoll.Add(last, first, rankDate.c_str());

      ScoutOA.Reset(false);
      OA(ScoutOA, joined);
      ok = ScoutOA.Write(slot) && ok;
      ScoutMOS.Reset(false);
      MOS(ScoutMOS, joined);
      ok = ScoutMOS.Write(slot) && ok;
      ScoutFund.Reset(false);
      Fund(ScoutFund);
      ok = ScoutFund.Write(slot) && ok;
    }
    // Eagles of the unit's earlier years.
    for (int n = 0; n < 120; ++n) EagleHonorRoll.Add(Pick(kLastNames), Pick(kBoys), DateIn(1960, 1995).c_str());
    // Done after the loop, because the flags tell which places are taken and a scout added later
    // would be left without an identity.
    Identify(ScoutIndex.Identities.Place, ScoutIndex.ListedFlags());
    Identify(ScoutIndex.Identities.Family, ParentIndex.InUseFlags());
    return ScoutIndex.Write() && ParentIndex.Write() && EagleHonorRoll.Write() && ok;
  }

  // A new family record: two parents, the home, a car and its first scout.
  bool Family(const char* last, int slot, int family) {
    ParentData.Reset();
    // Parent 0 takes a name from the boys' list and parent 1 from the girls'; p also serves as
    // Sex, with 1 for a woman as in the scouts' and adults' records.
    for (int p = 0; p < 2; ++p) {
      FAMILY_PERSON& parent = ParentData.Parent[p];
      const char* name = p == 0 ? Pick(kBoys) : Pick(kGirls);
      Name(parent.Name, last, name);
      Phone(parent.Phone[0], 2);
      CopyText(parent.Email1, Email(name, last).c_str());
      CopyText(parent.Occupation, Pick(kOccupations));
      CopyText(parent.Employer, Pick(kEmployers));
      parent.Sex = p;
      // -1 means no link. 0 would not do, as places are counted from 0.
      parent.AdultLink = parent.POCLink = parent.MBCLink = -1;
    }
    Phone(ParentData.HomePhone, 1);
    Vehicle(ParentData.Vehicle[0]);
    Address(ParentData.HomeAddress);
    ParentData.AddScout(slot);
    ParentData.OwnRecord = family;
    return ParentData.Write(family);
  }

  // Older youth (14 and up in 2024) also take part in the other programs.
  struct OLDER_YOUTH {
    // Zero for a program the scout does not take part in; the values go to both the index and
    // ScoutData, and decide which awards are filled in.
    int varsity = 0, venturer = 0, seaScout = 0;
  };
  OLDER_YOUTH OlderYouth(int born) {
    OLDER_YOUTH older;
    // Born in 2010 is 14 in 2024 and still counts. The three programs are drawn separately, so a
    // scout may be in several or in none.
    if (born > 2010) return older;
    older.venturer = Chance(30);
    older.varsity = Chance(12);
    older.seaScout = Chance(10);
    return older;
  }

  // Dates of every requirement from first to last, in order over the months
  // after start; a share of the last ones left open when not complete.
  void Requirements(char (*dates)[9], int first, int last, int year, bool complete) {
    // Both ends are included, and q numbers the rows of the whole table, not of this award. The
    // year moves on after six requirements: with first 10 and year 2018, numbers 10 to 15 fall in
    // 2018 and 16 in 2019.
    for (int q = first; q <= last; ++q) {
      // The first requirement is dated in any case, so an award that is under way shows at least
      // one date.
      if (!complete && q > first && Chance(40)) continue;
      CopyText(dates[q], Date(std::min(2024, year + (q - first) / 6), 1 + Below(12), 1 + Below(28)).c_str());
    }
  }

  // The Varsity letter and Denali award with pins, the Venturing awards from
  // the primary Bronze on, the Sea Scout ranks: reached in order, the next
  // one begun.
  bool OlderYouthAwards(int slot, const OLDER_YOUTH& older, int joined) {
    const CAdvancementDefinitions& d = AdvancementDefinitions();
    // Two years after joining, but 2023 at the latest.
    const int start = std::min(2023, joined + 2);
    Varsity.Reset();
    if (older.varsity) {
      const int awards = 1 + Below(2);
      // Goes one past the awards earned, up to the second. With one earned, the first is complete
      // and the second begun; with both earned there is nothing further to begin.
      for (int a = 1; a <= 2 && a <= awards + 1; ++a) {
        Requirements(Varsity.RequirementDate, d.VarsityFirstReq[a], d.VarsityLastReq[a], start + a - 1, a <= awards);
        Varsity.Reported[a] = Varsity.Presented[a] = a <= awards;
      }
      // Steps through the pins by 1 to 4 places, so no place is tried twice. A pin counts when
      // AddPin accepts it, and the loop may reach the end of the list with fewer than were drawn.
      for (int p = 0, pins = 1 + Below(6); p < VARSITY_PINS && pins > 0; p += 1 + Below(4))
        if (d.VarsityPin[p][0] && Varsity.AddPin(d.VarsityPin[p], DateIn(start, 2024).c_str(), Chance(80))) --pins;
    }
    // Written for scouts outside the program too, as a reset record, so that the file has one for
    // this slot. Venture and SeaScout below do the same.
    bool ok = Varsity.Write(slot);
    Venture.Reset();
    if (older.venturer) {
      // Arts, Religious, Outdoor, Sea Scout or Sports Bronze first; then Gold
      // and Silver, with Quest and TRUST on the way for some.
      Venture.PrimaryBronze = 1 + Below(5);
      std::vector<int> path = {Venture.PrimaryBronze};
      if (Chance(30)) path.push_back(6);
      if (Chance(20)) path.push_back(7);
      path.push_back(8);
      path.push_back(9);
      // From none to the whole path. With the path 3, 6, 8, 9 and reached 2, awards 3 and 6 are
      // complete, 8 is begun and 9 is untouched. When the whole path is reached, the second test
      // in the loop keeps i inside it.
      const int reached = Below(static_cast<int>(path.size()) + 1);
      for (int i = 0; i <= reached && i < static_cast<int>(path.size()); ++i) {
        const int award = path[static_cast<size_t>(i)];
        Requirements(Venture.RequirementDate, d.VentureFirstReq[award], d.VentureLastReq[award], start + i / 2,
                     i < reached);
        // These two arrays count from 0 for award 1, unlike the requirement ranges above and the
        // Varsity and Sea Scout arrays, which take the award's number itself.
        Venture.Reported[award - 1] = Venture.Presented[award - 1] = i < reached;
      }
    }
    ok = Venture.Write(slot) && ok;
    SeaScout.Reset();
    if (older.seaScout) {
      // Rank 0 is possible here: the scout has then just begun the first rank.
      const int rank = Below(5);
      for (int r = 1; r <= 4 && r <= rank + 1; ++r) {
        Requirements(SeaScout.RequirementDate, d.SeaScoutFirstReq[r], d.SeaScoutLastReq[r], start + r - 1, r <= rank);
        SeaScout.Reported[r] = SeaScout.Presented[r] = r <= rank;
      }
    }
    return SeaScout.Write(slot) && ok;
  }

  // Requirement dates of the ranks reached and part of the next, merit
  // badges, awards and training.
  bool Advancement(int slot, int joined, int rank) {
    // Inside the class the plain name Advancement means this method, so the program's record
    // object has to be written with :: in front.
    const CAdvancementDefinitions& d = AdvancementDefinitions();
    ::Advancement.Reset();
    int year = joined;
    // Goes through the ranks reached and the one after, up to 7. Rank r is worked on in the year
    // joined + r - 1, a year before the rank date in the index: joined in 2015, the requirements
    // of rank 3 are of 2017 and the rank of 2018. Near the end both are held at 2024.
    for (int r = 1; r <= std::min(7, rank + 1); ++r) {
      for (int q = d.RankFirstReq[r]; q <= d.RankLastReq[r]; ++q) {
        // Every scout has begun the next rank at least.
        if (r > rank && q != d.RankFirstReq[r] && Chance(50)) continue;
        CopyText(::Advancement.RequirementDate[q], Date(std::min(2024, year), 1 + Below(12), 1 + Below(28)).c_str());
      }
      ::Advancement.RankReported[r] = r <= rank;
      ::Advancement.RankPresented[r] = r <= rank;
      ++year;
    }
    int placed = 0;
    // At most four badges per rank, so none at rank 0 and up to 12 at rank 3; there may be fewer
    // if the list runs out first.
    for (int badge = 1; badge < CAdvancementDefinitions::BADGES && placed < rank * 4; ++badge) {
      if (!d.BadgeName[badge][0] || d.BadgeName[badge][0] == '#' || !Chance(15)) continue;
      ::Advancement.BadgeNumber[placed] = badge;
      // BadgeNumber and BadgeDate go by the order of placing, while Badge below goes by the
      // badge's number; placed moves on after a badge is stored, which leaves no gaps.
      CopyText(::Advancement.BadgeDate[placed], DateIn(joined, 2024).c_str());
      ::Advancement.Badge[badge].Reported = 1;
      CopyText(::Advancement.Badge[badge].Counselor, (std::string(Pick(kBoys)) + " " + Pick(kLastNames)).c_str());
      ++placed;
    }
    for (int a = 0; a < Below(6); ++a) ::Advancement.AddAward(a % 2 ? "50-Miler" : "Historic Trails", DateIn(joined, 2024).c_str(), 1);
    for (int t = 0; t < Below(4); ++t) ::Advancement.AddTraining(t % 2 ? "Den Chief Training" : "NYLT", DateIn(joined, 2024).c_str());
    bool ok = ::Advancement.Write(slot, CString(), true);
    // One scout in ten gets dates, but the record is written for the others as well.
    DutyToGod.Reset();
    if (Chance(10))
      for (int c = 0; c < 5; ++c) CopyText(DutyToGod.Deacon[c], DateIn(joined, 2024).c_str());
    return DutyToGod.Write(slot) && ok;
  }

  bool Adults() {
    AdultIndex.Reset();
    // Collects the positions that have a name, so that the draw below cannot hit an empty one.
    // Entry 0 is passed over.
    std::vector<int> positions;
    for (int p = 1; p < POSITION_SLOTS; ++p)
      if (UserList.AdultPosition[p][0]) positions.push_back(p);
    bool ok = true;
    for (int n = 0; n < size_.Adults; ++n) {
      const bool woman = Chance(35);
      const char* last = Pick(kLastNames);
      const char* first = woman ? Pick(kGirls) : Pick(kBoys);
      // From 1990 to 2023, so the ranges up to 2024 below have at least two years.
      const int joined = 1990 + Below(34);
      const int slot = AdultIndex.Order[AdultIndex.Add(last, first, "", "", false, -1)];
      AdultIndex.LeaderReports[slot] = Chance(60);

      AdultData.Reset();
      Name(AdultData.Name, last, first);
      CopyText(AdultData.BSAID, Digits(9).c_str());
      CopyText(AdultData.SpouseName, woman ? Pick(kBoys) : Pick(kGirls));
      Address(AdultData.HomeAddress);
      Phone(AdultData.Phone[0], 1);
      Phone(AdultData.Phone[1], 2);
      Phone(AdultData.Phone[2], 3);
      CopyText(AdultData.Email1, Email(first, last).c_str());
      CopyText(AdultData.BirthDate, DateIn(1950, 1990).c_str());
      CopyText(AdultData.JoinedDate, Date(joined, 1 + Below(12), 1 + Below(28)).c_str());
      CopyText(AdultData.Occupation, Pick(kOccupations));
      CopyText(AdultData.Employer, Pick(kEmployers));
      Vehicle(AdultData.Vehicle[0]);
      AdultData.Sex = woman ? 1 : 0;
      AdultData.RelativeLink = AdultData.POCLink = AdultData.MBCLink = -1;
      AdultData.LeaderReports = AdultIndex.LeaderReports[slot];
      // Without any named position Below would get 0, so that is tested first. Code and title come
      // from the same entry of the user list and have to agree.
      if (!positions.empty() && Chance(70)) {
        const int p = positions[static_cast<size_t>(Below(static_cast<int>(positions.size())))];
        AdultData.PositionCode[0] = p;
        AdultData.PositionPatrol[0] = NO_PATROL;
        CopyText(AdultData.PositionTitle[0], UserList.AdultPosition[p]);
        CopyText(AdultData.PositionDate[0], DateIn(joined, 2024).c_str());
      }
      for (int t = 0; t < Below(12); ++t) {
        // An empty entry of the list is passed over, so an adult may get fewer courses than passes
        // of the loop. The awards below work the same way.
        const char* code = UserList.TrainingCode[Below(40)];
        if (code[0]) AdultData.AddTraining(code, DateIn(joined, 2024).c_str());
      }
      for (int a = 0; a < Below(4); ++a) {
        const char* award = UserList.AdultAward[Below(20)];
        if (award[0]) AdultData.AddAward(award, DateIn(joined, 2024).c_str(), 1);
      }
      CopyText(AdultData.EmergencyContact1, (std::string(AdultData.SpouseName) + " " + last).c_str());
      Phone(AdultData.EmergencyPhone1, 2);
      CopyText(AdultData.Class3Physical, DateIn(2021, 2024).c_str());
      ok = AdultData.Write(slot) && ok;

      AdultOA.Reset(false);
      // Marks the record as an adult's. It follows the reset, which might clear it, and comes
      // before the write; the scouts' records keep the value the reset gives.
      AdultOA.Kind = 1;
      OA(AdultOA, joined);
      ok = AdultOA.Write(slot) && ok;
      AdultMOS.Reset(false);
      AdultMOS.Kind = 1;
      MOS(AdultMOS, joined);
      ok = AdultMOS.Write(slot) && ok;
      AdultFund.Reset(false);
      AdultFund.Kind = 1;
      if (Chance(20)) Fund(AdultFund);
      ok = AdultFund.Write(slot) && ok;
    }
    Identify(AdultIndex.Identities.Place, AdultIndex.ListedFlags());
    return AdultIndex.Write() && ok;
  }

  // A quarter of the contacts are organizations: the organization's name stands as the last name
  // in the index, and the first name is empty.
  bool Contacts() {
    POCIndex.Reset();
    bool ok = true;
    for (int n = 0; n < size_.Contacts; ++n) {
      const bool organization = Chance(25);
      const char* last = organization ? Pick(kEmployers) : Pick(kLastNames);
      const char* first = organization ? "" : Chance(50) ? Pick(kBoys) : Pick(kGirls);
      const int category = Below(8);
      const int slot = POCIndex.Order[POCIndex.Add(last, first, "", "", organization, false, -1)];
      // A negative slot has no record to write to, so this contact is left out and the loop goes
      // on with the next.
      if (slot < 0) continue;
      POCIndex.Category[slot] = category;
      POCData.Reset();
      // An organization's personal name stays as the reset left it; its name goes into
      // Organization further down.
      if (!organization) Name(POCData.Name, last, first);
      Address(POCData.Address);
      Phone(POCData.Phone[0], 5);
      CopyText(POCData.Email1, Email(organization ? "info" : first, organization ? "unit" : last).c_str());
      CopyText(POCData.Organization, organization ? last : Pick(kEmployers));
      CopyText(POCData.Occupation, Pick(kOccupations));
      CopyText(POCData.Website, "https://www.example.org/");
      POCData.Category = category;
      for (int s = 0; s < Below(4); ++s) CopyText(POCData.Skill[s], UserList.POCSkill[Below(30)]);
      POCData.RelativeLink = POCData.AdultLink = POCData.MBCLink = -1;
      POCData.ListByOrganization = organization;
      ok = POCData.Write(slot) && ok;
    }
    return POCIndex.Write() && ok;
  }

  bool Counselors() {
    MBCIndex.Reset();
    bool ok = true;
    for (int n = 0; n < size_.Counselors; ++n) {
      const char* last = Pick(kLastNames);
      const char* first = Chance(50) ? Pick(kBoys) : Pick(kGirls);
      const int slot = MBCIndex.Order[MBCIndex.Add(last, first, false, -1)];
      if (slot < 0) continue;
      MBCIndex.Active[slot] = Chance(85);
      MBCData.Reset();
      Name(MBCData.Name, last, first);
      Address(MBCData.Address);
      Phone(MBCData.Phone[0], 1);
      CopyText(MBCData.Email1, Email(first, last).c_str());
      int taught = 0;
      // Starts at badge 1 to 20 and moves on by 1 to 25, so the badges come in rising order and
      // none twice. taught grows for named badges alone, which fills the list without gaps, up to
      // eight.
      for (int badge = 1 + Below(20); badge < CAdvancementDefinitions::BADGES && taught < 8; badge += 1 + Below(25))
        if (AdvancementDefinitions().BadgeName[badge][0]) MBCData.BadgeTaught[taught++] = badge;
      MBCData.RelativeLink = MBCData.AdultLink = MBCData.POCLink = -1;
      MBCData.Active = MBCIndex.Active[slot];
      CopyText(MBCData.BSAID, Digits(9).c_str());
      CopyText(MBCData.YouthProtectionDate, DateIn(2020, 2024).c_str());
      CopyText(MBCData.CertificationDate, DateIn(2005, 2024).c_str());
      ok = MBCData.Write(slot) && ok;
    }
    Identify(MBCIndex.Identities.Place, MBCIndex.ListedFlags());
    return MBCIndex.Write() && ok;
  }

  // Activities from 2005 on, about one every three days, with attendance of
  // most scouts and a few adults; then the members' totals.
  bool Activities() {
    // The position is the activity's kind and is used as a number below: 0 decides amount and
    // summer camp, 3 the attendance.
    static const char* const kTypes[] = {"Camping", "Hiking", "Serv Proj", "Meeting"};
    static const char* const kStarts[] = {"", "7:00 AM", "9:30 AM", "1:00 PM", "7:00 PM"};
    Activity.Reset();
    ActivityTotals.Reset();
    // Levels come from the unit's list, as the activity dialog offers them:
    // the first (the troop's own) mostly, the others now and then.
    std::vector<CString> levels;
    for (const auto& level : UserList.ActivityLevel)
      if (level[0]) levels.push_back(FieldText(level));
    // The choice of a level below needs at least one entry; without it no activity is written and
    // the section counts as failed.
    if (levels.empty()) return false;
    bool ok = true;
    for (int n = 0; n < size_.Activities && n < ACTIVITY_SLOTS; ++n) {
      const int kind = Below(4);
      // Spreads the activities evenly over 20 years by whole division: of 2400, number 0 falls in
      // 2005, number 120 in 2006 and number 2399 in 2024. The max avoids a division by 0.
      const std::string date = Date(2005 + n * 20 / std::max(1, size_.Activities), 1 + Below(12), 1 + Below(28));
      const char* start = kStarts[Below(5)];
      const int slot = Activity.Order[Activity.Add(date.c_str(), start, kTypes[kind])];
      CopyText(Activity.Date[slot], date.c_str());
      CopyText(Activity.StartTime[slot], start);
      CopyText(Activity.Type[slot], kTypes[kind]);
      // The other 20 in 100 are drawn from the whole list, the first level included, so it comes
      // up somewhat more often than 80 in 100.
      CopyText(Activity.Level[slot], levels[Chance(80) ? 0 : Below(static_cast<int>(levels.size()))]);
      CopyText(Activity.Location[slot], Pick(kPlaces));
      Activity.Amount[slot] = kind == 0 ? 10 * (1 + Below(3)) : 10 + 5 * Below(6);
      Activity.Credit[slot] = Chance(50);
      Activity.SummerCamp[slot] = kind == 0 && Chance(5);
      Activity.OnCalendar[slot] = 1;

      ActivityDesc.Reset();
      CopyText(ActivityDesc.Description, kDescriptions[kind + Below(3)]);
      ok = ActivityDesc.Write(slot) && ok;
      Attend.Reset();
      // Meetings draw 70 in 100 of the scouts, other kinds 35.
      const int present = kind == 3 ? 70 : 35;
      // Value holds the scouts first and the adults from ATTEND_SCOUTS on. Marks are stored as the
      // negated character, so 'X' (88) is -88; about one in twenty of the scouts present gets '*'
      // instead.
      for (int s = 0; s < size_.Scouts && s < ATTEND_SCOUTS; ++s)
        if (Chance(present)) Attend.Value[s] = Chance(95) ? -'X' : -'*';
      for (int a = 0; a < size_.Adults && a < ATTEND_ADULTS; ++a)
        if (Chance(4)) Attend.Value[ATTEND_SCOUTS + a] = -'X';
      // Taken while this activity's attendance is still in Attend, which the next pass resets.
      Activity.AttendancePercent[slot] = Attend.ScoutAttendancePercent();
      ok = Attend.Write(slot) && ok;
    }
    Identify(Activity.Identities.Place, Activity.ListedFlags());
    ok = Activity.Write() && ok;
    // Comes last, when the attendance and the index of the whole set have been written.
    RecalcActivityTotals(nullptr);
    return ok;
  }

  bool Unit() {
    UnitInfo.Reset();
    CopyText(UnitInfo.UnitNumber, "123");
    CopyText(UnitInfo.CouncilName, "Prairie Trails Council");
    CopyText(UnitInfo.CouncilNumber, "117");
    CopyText(UnitInfo.District, "Sangamon River");
    CopyText(UnitInfo.CharterOrganization, "First Methodist Church of Springfield");
    CopyText(UnitInfo.OriginalCharterDate, "19520301");
    // A unit of many years has had its anniversary greetings: a start on the
    // sample asks and tells nothing whatever the day.
    std::fill(std::begin(UnitInfo.AnniversaryShown) + 1, std::end(UnitInfo.AnniversaryShown), 1);
    // A year after the day it is made: an expired charter stops every start
    // at a question.
    CopyText(UnitInfo.ExpirationDate, CDate.AddTime(GetTodaysDate(false), 12, 0));
    CopyText(UnitInfo.MeetingPlace, "Church fellowship hall");
    Address(UnitInfo.MeetingAddress);
    CopyText(UnitInfo.MeetingTime, "7:00 PM");
    for (size_t p = 0; p < std::size(kPatrols); ++p) CopyText(UnitInfo.PatrolName[p], kPatrols[p]);
    // Counts on the scouts holding slots 0 to Scouts - 1; the slots above are marked as without a
    // patrol.
    for (int s = 0; s < SCOUT_SLOTS; ++s) UnitInfo.Patrol[s] = s < size_.Scouts ? Below(8) : UNIT_NO_PATROL;
    for (int a = 0; a < 30; ++a) {
      // 1994 to 2023, one award a year; a % 3 is 0 for the first and then for every third, which
      // get "Quality Unit".
      CopyText(UnitInfo.UnitAward[a], a % 3 ? "Journey to Excellence" : "Quality Unit");
      CopyText(UnitInfo.UnitAwardDate[a], Date(1994 + a, 12, 31).c_str());
    }
    for (size_t p = 0; p < std::size(kPatrols); ++p)
      for (int a = 0; a < 6; ++a) {
        CopyText(UnitInfo.PatrolAward[p][a], "Honor Patrol");
        CopyText(UnitInfo.PatrolAwardDate[p][a], DateIn(2010, 2024).c_str());
      }
    // Repeats the four bytes of the base, lowest first, each combined with its position so that
    // the groups differ: for seed 1, byte 0 is B1, byte 1 is 79 ^ 1 = 78 and byte 4 is B1 ^ 4 =
    // B5. sizeof serves as the count, which holds for an array of bytes.
    for (size_t i = 0; i < sizeof UnitInfo.SetIdentity; ++i)
      UnitInfo.SetIdentity[i] = static_cast<uint8_t>(identityBase_ >> (8 * (i % 4))) ^ static_cast<uint8_t>(i);
    bool ok = UnitInfo.Write();

    RecharterInfo.Reset();
    CopyText(RecharterInfo.EffectiveDate, "20240301");
    CopyText(RecharterInfo.NewExpireDate, "20250228");
    CopyText(RecharterInfo.UnitNumber, "123");
    // Agrees with the two dates above, which are twelve months apart.
    CopyText(RecharterInfo.UnitTerm, "12");
    // The limits 500 and 250 keep a larger sample inside the lists; members beyond them keep the
    // status the reset gave.
    for (int a = 0; a < size_.Adults && a < 500; ++a) RecharterInfo.AdultStatus[a][0] = Chance(60) ? CHARTER_PAID : NOT_CHARTERED;
    for (int s = 0; s < size_.Scouts && s < 250; ++s) RecharterInfo.ScoutStatus[s] = CHARTER_PAID;
    ok = RecharterInfo.Write() && ok;

    TourPermit.Reset();
    CopyText(TourPermit.Level, "Troop");
    CopyText(TourPermit.UnitNumber, "123");
    CopyText(TourPermit.DepartureDate, "20240712");
    CopyText(TourPermit.ReturnDate, "20240720");
    CopyText(TourPermit.TripType, "Summer camp");
    CopyText(TourPermit.Destination[0], "Camp Lakota");
    CopyText(TourPermit.DeparturePoint[0], "Church parking lot");
    TourPermit.Miles[0] = 140;
    // Written out, not summed, so it has to be changed together with the miles above.
    TourPermit.TotalMiles = 140;
    TourPermit.TotalDays = TourPermit.Days();  // as the general page shows and saves them
    ok = TourPermit.Write() && ok;

    DBAccess.Reset();
    CopyText(DBAccess.LastBackupDate, "20240610");
    return DBAccess.Write() && ok;
  }

  // Shared by the sections in the order in which Write calls them; changing that order changes the
  // sample.
  std::mt19937 random_;
  UNIT_SAMPLE_SIZE size_;
  uint32_t identityBase_;
};

}  // namespace

bool WriteUnitSample(const CString& folder, unsigned seed, const UNIT_SAMPLE_SIZE& size) {
  // Without the program's globals nothing is written, and the folder stays as it was.
  if (!SetDataSetGlobals()) return false;
  CopyText(FileDir[1], folder);
  // Selects the entry of FileDir just filled, so the two numbers belong together. Both stay set
  // after the return, so the program's records go on using this folder.
  FileSet = 1;
  return Sample(seed, size).Write();
}
