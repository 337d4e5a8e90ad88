// The built-in contents of the unit's lists, written into a new data set.
#include <cstring>
#include <iterator>

#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

// Both array bounds are deduced from the table, so the argument must be a real two-dimensional
// char array; a pointer does not compile. Only the first count rows are written and later rows
// keep what they held. The loop runs on count alone, so count must not exceed Count.
template <size_t N, size_t Count>
void PutAll(char (&table)[Count][N], const char* const* texts, size_t count) {
  // table[i] is still an array of N chars here, not a pointer, so its size travels with it in the
  // type. Text i goes to row i, which makes the order of the source array the order of the stored
  // list.
  for (size_t i = 0; i < count; ++i) CopyText(table[i], texts[i]);
}

// The position in this array becomes the index in POCCategory: "BSA District Ldrs" goes to 0 and
// "Religious Leaders" to 4. A name inserted in the middle moves each later one up by one.
const char* const kCategories[] = {
    "BSA District Ldrs",
    "Business Contacts",
    "Campgrounds",
    "Parent Resources",
    "Religious Leaders",
};

// Fills POCSkill from index 0, "Aquatics", to index 52, "Windsurfing". The names are not strictly
// alphabetical ("Camping Property" stands before "Camping"), so a search of the fresh list cannot
// count on sorted order.
const char* const kSkills[] = {
    "Aquatics",
    "Backpacking",
    "Basketball",
    "Boards of Review",
    "Bookkeeping",
    "Bowling",
    "Business",
    "Camping Property",
    "Camping",
    "Campouts",
    "Citizenship",
    "Conservation",
    "Cross-country Skiing",
    "Cycling",
    "Downhill Skiing",
    "Drawing/Art",
    "First Aid",
    "Fishing",
    "Freestyle Biking",
    "Golf",
    "Hikes",
    "Hockey",
    "Kayaking",
    "Knife/Axe Handling",
    "Map/Compass Use",
    "Mechanics",
    "Mountain Man",
    "Orienteering",
    "Outdoor Activities",
    "Outdoor Cooking",
    "Rafting",
    "Rappelling",
    "Ropework",
    "Sailing",
    "Scuba Diving",
    "Shooting Sports",
    "Slow-pitch Softball",
    "Snow Camping",
    "Soccer",
    "Spelunking",
    "Star Study",
    "Survival",
    "Swimming Supervision",
    "Swimming",
    "Tennis",
    "Transportation of Equipment",
    "Transportation of Scouts",
    "Troop Meetings",
    "Typing",
    "Video/Photography",
    "Volleyball",
    "Whitewater Canoeing",
    "Windsurfing",
};

// Adult and scout awards are numbered separately: index 0 is "Scouter's Key" here and "Arrow of
// Light" in kScoutAwards. An award index therefore means nothing without knowing which list it
// belongs to.
const char* const kAdultAwards[] = {
    "Scouter's Key",
    "Silver Beaver",
};

const char* const kScoutAwards[] = {
    "Arrow of Light",
    "Firem'n Chit",
    "Mile Swim, BSA",
    "Paul Bunyan",
    "Totin' Chip",
    "World Conservation",
};

// These entries are a name only and fill ScoutTraining[0] and [1]. They have no code, unlike the
// rows of kCourses, which go to a different pair of tables.
const char* const kScoutTraining[] = {
    "CPR",
    "Junior Leader",
};

// "Troop" gets index 0 and "O/A" index 6. SetDefaults takes the count from std::size, so a level
// added at the end is copied without further change, provided ActivityLevel has room for it.
const char* const kActivityLevels[] = {
    "Troop",
    "Team",
    "Post",
    "Crew",
    "Ship",
    "Patrol",
    "O/A",
};

// One row feeds two parallel tables, TrainingCode and TrainingName, at the same index. Holding the
// pair together lets a row be added or removed without the two tables slipping out of step.
struct Course {
  // Two to four characters in the rows below, as in "SA", "A01" and "CS01". No code occurs twice,
  // so it can identify a course.
  const char* code;
  // Not unique: "Sea Badge" stands under both E91 and P91, and "Essentials of Climbing/Rappelling"
  // under H41 and H75. A lookup by name alone cannot tell such courses apart.
  const char* name;
};
// The rows ascend by code except for the last two, WS81 and ACPR, which follow Y01, so a binary
// search by code would not work on this order. The row's position is its index in both tables: C07
// is the third row and lands at index 2.
const Course kCourses[] = {
    {"A01", "New Leader Essentials"},
    {"A90", "Wood Badge"},
    {"C07", "Den Ldr Coach Seminar"},
    {"C08", "Tiger Cub Coach Orientation"},
    {"C09", "Webelos Den Ldr Outdoor"},
    {"C10", "Den Ldr Coach 1-Day Course"},
    {"C20", "Cub Scout Ldr Basic Trng"},
    {"C21", "Cub Scout Ldr Basic Trng (1967)"},
    {"C22", "Cub Scout Ldr Basic Trng (1975)"},
    {"C23", "Cub Scout Ldr Basic Trng (1988)"},
    {"C30", "Cub Scout Ldr Pow-Wow"},
    {"C31", "Den Chief Training"},
    {"C32", "BALOO (Adlt Ldr Outdoor Orient)"},
    {"C33", "Outdoor Skills for Webelos Ldrs"},
    {"C40", "Cubmaster Specific Training"},
    {"C41", "Tiger Cub Den Ldr Specific Trng"},
    {"C42", "Cub Scout Den Ldr Specific Trng"},
    {"C60", "Pack Committee Specific Training"},
    {"C61", "Webelos Den Ldr Specific Trng"},
    {"C90", "Cub Scout Trainer Wood Badge"},
    {"CAA", "Child Abuse Awareness"},
    {"CF1", "Cub Scout Den Ldr Fast Start"},
    {"CF2", "Webelos Den Ldr Fast Start"},
    {"CF3", "Cubmaster Fast Start"},
    {"CF4", "Pack Committee Fast Start"},
    {"CF5", "Tiger Cub Coach Fast Start"},
    {"CF6", "Tiger Cub Den Ldr Fast Start"},
    {"CS01", "NCS: Management"},
    {"CS02", "NCS: Aquatics"},
    {"CS03", "NCS: Field Sports"},
    {"CS04", "NCS: Chaplain"},
    {"CS05", "NCS: Program"},
    {"CS06", "NCS: Commissioner"},
    {"CS07", "NCS: Scoutcraft"},
    {"CS08", "NCS: Ecology/Conservation"},
    {"CS09", "NCS: Trek Leader"},
    {"CS10", "NCS: Climbing"},
    {"CS11", "NCS: COPE"},
    {"CS12", "NCS: Ranger"},
    {"CS25", "NCS: CS/WS Day Camp Mgt"},
    {"CS26", "NCS: CS/WS Res Camp Mgt"},
    {"CS27", "NCS: CS/WS Day Camp Program"},
    {"CS28", "NCS: CS/WS Res Camp Prgm"},
    {"CS29", "NCS: CS/WS Family Camp Admin"},
    {"CS30", "NCS: CS/WS Aquatics"},
    {"CS50", "BS Resident Camp Visit Specialist"},
    {"CS51", "CS Day Camp Visitation Specialist"},
    {"CS52", "CS Resident Camp Visit Specialist"},
    {"D00", "Commissioner Orientation"},
    {"D01", "Why Commissioners?"},
    {"D02", "Units: Commissioner's Priority"},
    {"D03", "How to Help a Unit"},
    {"D10", "Cub Scout Roundtable Comm/Staff"},
    {"D11", "Boy Scout Roundtable Comm/Trng"},
    {"D20", "Commissioner Basic Training"},
    {"D21", "Bachelor of Commissioner Science"},
    {"D22", "Master of Commissioner Science"},
    {"D23", "Doctor of Commissioner Science"},
    {"D24", "Roundtable Commissioner College"},
    {"D25", "Advanced Commissioner Training"},
    {"D30", "Commissioner Conference"},
    {"D50", "Exploring Service Team Conf"},
    {"D61", "District Committee Trng Workshop"},
    {"D69", "Trainer Development Conference"},
    {"D70", "Train-the-Trainer Conference"},
    {"D71", "Council Officer Training"},
    {"D72", "Training the Chartered Org Rep"},
    {"D73", "Relationships Conference"},
    {"D74", "Leave No Trace Camping"},
    {"D75", "Health and Safety Training"},
    {"D76", "Merit Badge Counselor Orient"},
    {"DFS", "Commissioner Fast Start"},
    {"E00", "Exploring Orientation"},
    {"E03", "Working With Youth"},
    {"E21", "Explorer Ldr Basic Self-Study"},
    {"E30", "Sea Explorer Specialized Trng"},
    {"E31", "Post Officers' Seminar"},
    {"E32", "Moments in Common"},
    {"E33", "Explorer Program Conference"},
    {"E34", "Explorer Officers' Association Trng"},
    {"E90", "Advanced Leadership Workshop"},
    {"E91", "Sea Badge"},
    {"EFS", "Exploring Fast Start"},
    {"H01", "Admin of Commissioner Service"},
    {"H02", "Admin of Exploring"},
    {"H03", "Advanced Camping Skills"},
    {"H04", "Boy Scout Advancement"},
    {"H05", "Boy Scout Leader Training"},
    {"H06", "Boy Scout Leader Roundtables"},
    {"H07", "Chartered Organizations/Growth"},
    {"H08", "International Scouting"},
    {"H09", "COPE Instructor/Inspector"},
    {"H10", "Council and District Activities"},
    {"H11", "Council High-Adventure Planning"},
    {"H12", "Cub Scout Pow-Wow Leadership"},
    {"H13", "Cub Scout Outdoor Program"},
    {"H14", "Cub Scout Roundtable Planning"},
    {"H15", "The District Committee"},
    {"H16", "Endowment Development Seminar"},
    {"H17", "Exploring Svc Team/Trng Conf"},
    {"H18", "Family Outdoor Skills"},
    {"H19", "High-Adv Trek (Council/Unit)"},
    {"H20", "Hispanic Awareness"},
    {"H21", "District Key 3"},
    {"H22", "Marketing/Managing Cub Scouting"},
    {"H23", "Nat'l Lodge Advisors' Trng Seminar"},
    {"H24", "Quality Cub Scout Pack Program"},
    {"H25", "Scouting in the Catholic Church"},
    {"H26", "Scouting and the Church's Ministry"},
    {"H27", "Scouting in the Jewish Community"},
    {"H28", "Scouting in the LDS Church"},
    {"H29", "Scouting in the United Meth Church"},
    {"H30", "Scouting the Environment"},
    {"H31", "Scoutmaster Basic Camp Skills"},
    {"H32", "Strictly for Cubmasters"},
    {"H33", "Training Cub Scout Leaders"},
    {"H34", "The Unit Commissioner"},
    {"H35", "Webelos Scout Program"},
    {"H36", "Working With Older Scouts/Jr Ldrs"},
    {"H37", "Developing Sr Ptrl Ldr/Ptrl Method"},
    {"H38", "The Scout Oath and Law in Action"},
    {"H39", "The Venture Ptrl/Varsity Team"},
    {"H40", "Boy Scout Membership Growth"},
    {"H41", "Essentials of Climbing/Rappelling"},
    {"H42", "High-Adv Resources: Venturing"},
    {"H43", "Project COPE Director Training"},
    {"H44", "Strictly for Scoutmasters"},
    {"H45", "Conducting a Council Jr Ldr Trng"},
    {"H46", "Working With Scouts w/Disabilities"},
    {"H47", "Search and Rescue"},
    {"H48", "Training Management Seminar"},
    {"H49", "Health and Safety/Risk Mgt"},
    {"H50", "Using the Scout Oath and Law"},
    {"H51", "Training Junior Leaders"},
    {"H52", "Re-engineering Scout Training"},
    {"H53", "Teaching BS Basic Camp Skills"},
    {"H54", "Transition to 21st Cent Wood Bdg"},
    {"H55", "Venturing - The Crew"},
    {"H56", "Venturing Dist & Council Admin"},
    {"H57", "Quality Venturing Roundtables"},
    {"H58", "Venturing Advancement"},
    {"H59", "American Red Cross Instructor"},
    {"H60", "Scoutreach"},
    {"H61", "Marketing/Public Relations"},
    {"H62", "Membership/Relationships Comm"},
    {"H63", "New Directions in Cub Scout Trng"},
    {"H64", "Cub Scout Camping"},
    {"H65", "Implementing Trainer Development"},
    {"H66", "Leading Pow-Wows/Univ Scouting"},
    {"H67", "Pack Trainer"},
    {"H68", "Cub Scout Den Programs"},
    {"H69", "What's New, Tiger Cub?"},
    {"H70", "Major Gifts/Endowments"},
    {"H71", "James E West Fellowship"},
    {"H72", "Conducting Troop JLT"},
    {"H73", "Varsity Scouting in the LDS Church"},
    {"H74", "Advanced Boy Scout Camp Skills"},
    {"H75", "Essentials of Climbing/Rappelling"},
    {"H76", "Mountain Bike Trek Management"},
    {"H77", "Nat'l Jr Ldr Instructor Trng Camp"},
    {"H78", "Scouting for the Home Schooled"},
    {"H79", "The Boy Scout Training Continuum"},
    {"H80", "Communicating With Youth"},
    {"H81", "Training Venturing Leaders"},
    {"H82", "Venturing in the LDS Church"},
    {"H83", "Scouting in the Lutheran Church"},
    {"H84", "Cultural Diversity Conference"},
    {"H85", "Exploring Scoutmasters' Handbook"},
    {"H86", "Small Troop Operations"},
    {"H87", "Council Key 3"},
    {"H88", "Nat'l Lodge Staff Adv Trng Seminar"},
    {"L01", "Explorer Ldr Adult Basic Trng"},
    {"L02", "Teacher Trng: LFL School Programs"},
    {"L03", "Career Seminar/Wrkshp Presenter"},
    {"L04", "Post Leader Workshop"},
    {"L05", "LFL Committee Workshop"},
    {"L06", "LFL Marketing Team Workshop"},
    {"L07", "LFL Program Team Workshop"},
    {"L08", "Finance Campaigns 'How To' in LFL"},
    {"P01", "Here's Venturing"},
    {"P02", "Understanding/Protecting Youth"},
    {"P03", "Leadership and Organization"},
    {"P04", "Awards and Recognitions"},
    {"P05", "Resources and Program Planning"},
    {"P20", "Adult Venturing Ldr Basic Training"},
    {"P21", "Venturing Ldr Specific Training"},
    {"P30", "Sea Scout Ldr Specialized Trng"},
    {"P31", "Crew Officers' Seminar"},
    {"P50", "Powderhorn Training"},
    {"P91", "Sea Badge"},
    {"PFS", "Venturing Fast Start"},
    {"S00", "Boy Scout Parent/Ldr Orient"},
    {"S07", "The Troop Meeting"},
    {"S08", "Troop Organization"},
    {"S09", "The Outdoor Program"},
    {"S10", "Troop Committee Challenge"},
    {"S11", "Intro to Outdoor Ldrship Skills"},
    {"S20", "Boy Scout Leader Basic Training"},
    {"S21", "Scoutmastership Fundamentals"},
    {"S24", "Scoutmaster Specific Training"},
    {"S32", "Troop Junior Ldr Training"},
    {"S33", "Junior Ldr Training Conference"},
    {"S34", "Nat'l Junior Ldr Instructor Camp"},
    {"S35", "O/A National Ldrship Seminar"},
    {"S50", "Leadership for Ldrs of 11-yr Olds"},
    {"S60", "Outdoor Skills - Camping"},
    {"S61", "Outdoor Skills - Team Building"},
    {"S62", "Outdoor Skills - Climb/Rappelling"},
    {"S63", "Outdoor Skills - Survival"},
    {"S64", "Outdoor Skills - Backpacking"},
    {"S65", "Outdoor Skills - Cooking"},
    {"S66", "Outdoor Skills - Aquatics"},
    {"S67", "Unit of Trng - MB Counselor Orient"},
    {"S68", "Unit of Trng - Youth Protection"},
    {"S69", "Unit of Trng - Troop Prgrm Plan Kit"},
    {"S70", "Unit of Trng - BS Advance Trng"},
    {"S71", "Unit of Trng - Effective Teaching"},
    {"S72", "Unit of Trng - Selecting Quality Ldrs"},
    {"S73", "Unit of Trng - BS Ldr Outdoor Sk"},
    {"S74", "Climb on Safely"},
    {"S75", "Climbing Instructor BSA"},
    {"S76", "Trek Safely"},
    {"S78", "National Youth Leader Training"},
    {"S92", "Boy Scout Leader Wood Badge"},
    {"S93", "Brownsea 22"},
    {"S94", "Ethics in Action"},
    {"S95", "Troop Operations Workshop"},
    {"SA", "Safety Afloat"},
    {"SFS", "Boy Scout Leader Fast Start"},
    {"SSD", "Safe Swim Defense"},
    {"T00", "Tiger Adult Orientation"},
    {"TTT", "Train-the-Trainer"},
    {"V00", "Varsity Scout Parent/Ldr Orient"},
    {"V01", "Introduction to Varsity Scouting"},
    {"V02", "Varsity Scouting Leadership"},
    {"V03", "Varsity Scout Program"},
    {"V20", "Varsity Scout Ldr Fundamentals"},
    {"V21", "Varsity Ldr Specific Training"},
    {"V31", "Varsity Scout Meetings & Activities"},
    {"V33", "The Varsity Scout Letter"},
    {"V34", "Youth Leaders in Varsity Scouting"},
    {"V35", "Intro to Leadership"},
    {"V36", "Team Leaders' Seminar"},
    {"V90", "Varsity Scout Ldr's Wood Badge"},
    {"VFS", "Varsity Scout Ldr Fast Start"},
    {"Y01", "Youth Protection Training"},
    {"WS81", "Weather Hazards Training"},
    {"ACPR", "Adult CPR"},
};

// Unlike the plain lists above, each row names its own destination. That allows gaps in the
// numbering and makes the order of the rows irrelevant, as long as no slot is given twice; a
// second row for a slot would overwrite the first.
struct AdultPositionRow {
  int slot;
  const char* name;
  // Not a key. "MC" is shared by slots 4, 17 and 21 to 40, and "SA" by slots 11 and 20, so the
  // slot cannot be worked back from this code alone.
  const char* code;
  // A number kept as text. In slots 21 to 40 it equals the slot minus 20, so "Treasurer" in slot
  // 38 has "18"; it is what tells those rows apart, since they all share the code "MC".
  const char* committee;
};
// Slots 0, 18 and 19 have no row and stay blank after Reset. The table ends at 42; SetDefaults
// gives the slots from 43 up to FIRST_USER_POSITION a code but no name.
const AdultPositionRow kAdultPositions[] = {
    {1, "Executive Officer", "IH", ""},
    {2, "Chartered Org Rep", "CR", ""},
    {3, "Committee Chair", "CC", ""},
    {4, "Committee Member", "MC", ""},
    {5, "11-Year-Olds Ldr", "10", ""},
    {6, "Varsity Coach", "VC", ""},
    {7, "Asst Varsity Coach", "VA", ""},
    {8, "Explorer Advisor", "EA", ""},
    {9, "Explorer Assoc Adv", "AA", ""},
    {10, "Scoutmaster", "SM", ""},
    {11, "Asst Scoutmaster", "SA", ""},
    {12, "Bulk B/L Recipient", "BU", ""},
    {13, "Crew Advisor", "NL", ""},
    {14, "Crew Assoc Adv", "NA", ""},
    {15, "Skipper", "SK", ""},
    {16, "Mate", "MT", ""},
    {17, "Consultant", "MC", ""},
    {20, "Patrol Advisor", "SA", ""},
    {21, "Advancement Chr", "MC", "1"},
    {22, "Camp/High Adv Chr", "MC", "2"},
    {23, "Chaplain", "MC", "3"},
    {24, "Committee Vice-Chr", "MC", "4"},
    {25, "Comm Service Chr", "MC", "5"},
    {26, "FOS Chair", "MC", "6"},
    {27, "Health/Safety Chr", "MC", "7"},
    {28, "Membership Chr", "MC", "8"},
    {29, "Outdoors Chair", "MC", "9"},
    {30, "Popcorn Sales Chr", "MC", "10"},
    {31, "Publicity Chair", "MC", "11"},
    {32, "Scout Show Chr", "MC", "12"},
    {33, "Scout Week Chr", "MC", "13"},
    {34, "Secretary", "MC", "14"},
    {35, "Activities Chr", "MC", "15"},
    {36, "Transportation Chr", "MC", "16"},
    {37, "Training Chair", "MC", "17"},
    {38, "Treasurer", "MC", "18"},
    {39, "Fund Raising Chr", "MC", "19"},
    {40, "Web Transition Chr", "MC", "20"},
    {41, "ScoutParent", "PS", ""},
    {42, "ScoutParent Coord", "PC", ""},
};

// Rows are placed by slot, as for the adults, but the two numberings are independent: slot 34 is
// "Prog Mgr - Advance" here and "Secretary" in kAdultPositions.
struct ScoutPositionRow {
  int slot;
  const char* name;
  // Copied to PositionCredit as 1 or 0. Only slot 11, "Crew Chief", and slot 16, "Asst Patrol
  // Ldr", have 0.
  int credit;
};
// Slots 0 and 17 to 19 have no row. After Reset they hold a blank name and a credit of 0, so a
// zero credit does not by itself tell an unused slot from a built-in position without credit.
const ScoutPositionRow kScoutPositions[] = {
    {1, "Senior Patrol Ldr", 1},
    {2, "Asst SPL", 1},
    {3, "Junior Asst SM", 1},
    {4, "Instructor", 1},
    {5, "Quartermaster", 1},
    {6, "Scribe", 1},
    {7, "Librarian", 1},
    {8, "Den Chief", 1},
    {9, "Troop Guide", 1},
    {10, "Patrol Leader", 1},
    {11, "Crew Chief", 0},
    {12, "Chaplain Aide", 1},
    {13, "Historian", 1},
    {14, "Bugler", 1},
    {15, "O/A Rep", 1},
    {16, "Asst Patrol Ldr", 0},
    {20, "Crew President", 1},
    {21, "Admin Vice Pres", 1},
    {22, "Program Vice Pres", 1},
    {23, "Secretary", 1},
    {24, "Treasurer", 1},
    {25, "Crew Patrol Ldr", 1},
    {26, "Activity Chair", 1},
    {27, "Boatswain", 1},
    {28, "Boatswains Mate", 1},
    {29, "Yeoman", 1},
    {30, "Purser", 1},
    {31, "Storekeeper", 1},
    {32, "Team Captain", 1},
    {33, "Team Co-Captain", 1},
    {34, "Prog Mgr - Advance", 1},
    {35, "Prog Mgr - High Adv", 1},
    {36, "Prog Mgr - Pers Dev", 1},
    {37, "Prog Mgr - Service", 1},
    {38, "Prog Mgr - Events", 1},
    {39, "Squad Leader", 1},
    {40, "Team Secretary", 1},
};

// The four fields go to four parallel tables, ActivityType, ActivityUnit, ActivityCredit and
// ActivityColor, all at the index given by the row's position.
struct ActivityTypeRow {
  const char* name;
  const char* unit;
  int credit;
  int color;
};
// The first three rows must keep their places. SetDefaults marks indexes 0, 1 and 2 in
// ActivityReserved by number, without looking at the names, so a row moved into or out of that
// range would gain or lose the mark.
const ActivityTypeRow kActivityTypes[] = {
    {"Camping", "Nights", 1, 255},
    {"Hiking", "Miles", 1, 32768},
    {"Serv Proj", "Hours", 1, 16711680},
    {"Meeting", "Amount", 0, 65535},
};

// Both prices are whole numbers that are stored as written, with no scaling. In each row below the
// wholesale price is the lower one, for instance 525 against 700.
struct ItemRow {
  const char* name;
  int wholesale;
  int retail;
};
// These nine rows become items 0 to 8 of the first fundraiser. Any further item slots of that
// fundraiser are left alone here and are zero after Reset.
const ItemRow kPopcorn[] = {
    {"Chocolate Caramel", 1075, 1500},
    {"White Choc Caramel", 1075, 1500},
    {"12oz Caramel Corn", 525, 700},
    {"28oz Caramel Corn", 1075, 1500},
    {"3-Way Tin", 2150, 3000},
    {"6pk Butter", 525, 700},
    {"15pk Butter", 750, 1000},
    {"15pk Butter Light", 750, 1000},
    {"2.5lb Popping Corn", 525, 700},
};

}  // namespace

// Clearing has to come before filling: the other way round would wipe the defaults again. Whatever
// the user had entered in the lists is lost.
void CUserList::Reset() {
  // The cast limits the clearing to the USER_LISTS base, and the size is that of the base too.
  // Using sizeof(*this) instead would run over whatever CUserList adds. Zero bytes give empty
  // strings and zero numbers, which is what the rows without a default rely on.
  std::memset(static_cast<USER_LISTS*>(this), 0, sizeof(USER_LISTS));
  SetDefaults();
}

// Writes only the entries that have a built-in value and clears nothing itself. On lists that were
// not zeroed first, entries beyond the defaults would survive, so Reset is the way to get a
// pristine set.
void CUserList::SetDefaults() {
  PutAll(POCCategory, kCategories, std::size(kCategories));
  PutAll(POCSkill, kSkills, std::size(kSkills));
  PutAll(AdultAward, kAdultAwards, std::size(kAdultAwards));
  PutAll(ScoutAward, kScoutAwards, std::size(kScoutAwards));
  PutAll(ScoutTraining, kScoutTraining, std::size(kScoutTraining));
  PutAll(ActivityLevel, kActivityLevels, std::size(kActivityLevels));

  // The code and the name of a course must land at the same index, because nothing else links the
  // two tables.
  for (size_t i = 0; i < std::size(kCourses); ++i) {
    CopyText(TrainingCode[i], kCourses[i].code);
    CopyText(TrainingName[i], kCourses[i].name);
  }

  // The unnamed built-in slots 43-49 still carry the member code.
  for (int slot = 43; slot < FIRST_USER_POSITION; ++slot) CopyText(AdultPositionCode[slot], "MC");
  // This runs after the loop that presets "MC", so a row added for one of those slots would
  // replace the preset code with its own.
  for (const auto& row : kAdultPositions) {
    CopyText(AdultPosition[row.slot], row.name);
    CopyText(AdultPositionCode[row.slot], row.code);
    // Written for each row, even where the row has no number, so that a number left from earlier
    // contents does not stay with a built-in position.
    CopyText(CommitteeCode[row.slot], row.committee);
  }
  for (const auto& row : kScoutPositions) {
    CopyText(ScoutPosition[row.slot], row.name);
    PositionCredit[row.slot] = row.credit;
  }

  // Gives 0, 1, 2 and then -1 for all remaining types. The loop covers the whole table because the
  // zero left by Reset is a real value here, the one belonging to "Camping"; without the -1 each
  // later type would carry it too. "Meeting", at index 3, is built in but still gets -1.
  for (int i = 0; i < ACTIVITY_TYPES; ++i) ActivityReserved[i] = i < 3 ? i : -1;
  for (size_t i = 0; i < std::size(kActivityTypes); ++i) {
    CopyText(ActivityType[i], kActivityTypes[i].name);
    CopyText(ActivityUnit[i], kActivityTypes[i].unit);
    ActivityCredit[i] = kActivityTypes[i].credit;
    ActivityColor[i] = kActivityTypes[i].color;
  }

  // A reference, so that the assignments below change the stored list and not a copy. Only
  // fundraiser 0 gets contents.
  FUNDRAISER_DEFINITION& popcorn = FundraiserDefinition[0];
  CopyText(popcorn.Name, "Popcorn");
  popcorn.WholesalePricing = 1;
  // Name, wholesale price and retail price are parallel arrays inside the fundraiser, so one index
  // has to serve all three: item 4 is "3-Way Tin" with 2150 and 3000.
  for (size_t i = 0; i < std::size(kPopcorn); ++i) {
    CopyText(popcorn.Item[i], kPopcorn[i].name);
    popcorn.Wholesale[i] = kPopcorn[i].wholesale;
    popcorn.Retail[i] = kPopcorn[i].retail;
  }
  // Already zero after Reset; setting it here gives the same result when SetDefaults runs on lists
  // that were not cleared.
  FundraiserInProgress = 0;
}
