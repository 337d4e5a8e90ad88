/*
 * Turns breaches of the charter rules into lines of "ERRORS.TXT". CScoutNetErrorList::Open
 * publishes its file through ScoutNetErrorFile, the checks format their messages, and
 * WriteScoutNetError puts them there and sets ScoutNetProblems. Without an open list the same
 * calls leave no trace, so a member walk may run the checks either way. Who is chartered, and at
 * which unit level, comes from the shared RecharterInfo, which must be loaded first, as must
 * UnitInfo, UserList and AdultIndex for the rules that consult them.
 */
#include "program/exchange/scoutnet_charter_rules.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/exchange/scoutnet_file.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

FILE* ScoutNetErrorFile = nullptr;
bool ScoutNetProblems = false;

namespace {

// The values index kLeaderMessages and are added to FIRST_LEADER, so the order here, in that table
// and in the last five counted positions must stay the same.
enum UnitLevel { TROOP, TEAM, POST, CREW, SHIP, UNIT_LEVELS };

int CharterLevel() { return RecharterInfo.UnitLevel; }

// A field holding nothing but blanks counts as empty too.
template <size_t N>
bool Empty(const char (&field)[N]) {
  return FieldText(field).Trim().IsEmpty();
}

// A message on a member: the format takes the first and last name as the
// file writes them, and the age where it names one.
void WriteMemberError(const char* format, const FULL_NAME& name, int age = 0) {
  // Works on a copy, so the caller's record keeps its name as typed.
  FULL_NAME written = name;
  NormalizeScoutNetName(written);
  CString text;
  // The age is passed even to formats that name none; printf-style formatting ignores surplus
  // arguments.
  text.Format(format, FieldText(written.First).GetString(), FieldText(written.Last).GetString(), age);
  WriteScoutNetError(text);
}

// A record number outside the table reads as not chartered. The slot is not checked: callers keep
// it within 0 to ADULT_POSITIONS - 1.
int AdultCharterCode(int record, int slot) {
  return record >= 0 && record < ADULT_SLOTS ? RecharterInfo.AdultStatus[record][slot] : NOT_CHARTERED;
}

// The positions a renewal counts: the unit's officers and its leader.
const char* const kCountedPositions[] = {"IH", "CR", "CC", "MC", "SM", "VC", "EA", "NL", "SK"};
// Indexes into kCountedPositions and the counts made from it. The leader of a level sits at
// FIRST_LEADER + level: CREW is 3, so 4 + 3 = 7, which is "NL".
enum CountedPosition { EXECUTIVE, REPRESENTATIVE, CHAIRMAN, COMMITTEE, FIRST_LEADER };

// The leader each unit level must register, in level order.
const struct {
  const char* none;
  const char* many;
} kLeaderMessages[UNIT_LEVELS] = {
    {"Troop must register a Scoutmaster", "Troop has more than one Scoutmaster"},
    {"Team must register a Varsity Coach", "Team has more than one Varsity Coach"},
    {"Post must register an Explorer Advisor", "Post has more than one Explorer Advisor"},
    {"Crew must register a Crew Advisor", "Crew has more than one Crew Advisor"},
    {"Ship must register a Skipper", "Ship has more than one Skipper"},
};

void ExactlyOne(int count, const char* none, const char* many) {
  if (count == 0) WriteScoutNetError(none);
  if (count > 1) WriteScoutNetError(many);
}

// The ages a scout may be chartered at, by unit level and "LDS Unit".
struct AGE_RANGE {
  // Both ends are allowed ages. The message repeats them as text, so a changed limit needs its
  // message changed as well.
  int low, high;
  const char* message;
};
const AGE_RANGE kTroopAges[2] = {{10, 17, "%s %s will be age %d on effective date (must be 10 to 17)"},
                                 {11, 13, "%s %s will be age %d on effective date (must be 11 to 13)"}};
const AGE_RANGE kTeamAges[2] = {{13, 17, "%s %s will be age %d on effective date (must be 13 to 17)"},
                                {14, 15, "%s %s will be age %d on effective date (must be 14 to 15)"}};
// The church units' message keeps the wording users know ("well be").
const AGE_RANGE kOlderAges[2] = {{14, 20, "%s %s will be age %d on effective date (must be 14 to 20)"},
                                 {16, 20, "%s %s well be age %d on effective date (must be 16 to 20)"}};

// A troop scout of ten has crossed over with the Arrow of Light or past the
// fifth grade.
bool CrossedOver(const SCOUT_DATA& scout, int record) {
  // A grade that does not start with a number reads as 0 and leaves the decision to the
  // advancement record; "6" settles it here, "5" does not.
  if (std::atoi(FieldText(scout.Grade)) > 5) return true;
  auto advancement = std::make_unique<CAdvancement>();
  // A record that cannot be read counts as not crossed over, so the scout is reported.
  return advancement->Read(record, CString(), false, true) && advancement->HasAward("Arrow of Light", "");
}

void CheckScoutAge(const SCOUT_DATA& scout, int record, int age) {
  const int level = CharterLevel();
  const int lds = UnitInfo.LDSUnit != 0 ? 1 : 0;
  // Levels other than TROOP and TEAM share the older ages.
  const AGE_RANGE& range = level == TROOP ? kTroopAges[lds] : level == TEAM ? kTeamAges[lds] : kOlderAges[lds];
  if (age < range.low || age > range.high) {
    // Returning here keeps it to one age message a scout.
    WriteMemberError(range.message, scout.Name, age);
    return;
  }
  // Ten is the lowest age the wider troop range lets through, so it needs this further proof.
  if (level == TROOP && !lds && age == 10 && !CrossedOver(scout, record))
    WriteMemberError("%s %s is less than 11 but has not completed Arrow of Light or the 5th grade", scout.Name);
}

}  // namespace

void WriteScoutNetError(const CString& text) {
  // With no list open the flag stays untouched as well, so ScoutNetProblems speaks of lines really
  // sent to a list.
  if (!ScoutNetErrorFile) return;
  // Lines end in a plain line feed, as the program's other text lists do.
  std::fputs(text, ScoutNetErrorFile);
  std::fputc('\n', ScoutNetErrorFile);
  ScoutNetProblems = true;
}

CScoutNetErrorList::~CScoutNetErrorList() {
  Close();
  // The file is closed before it is removed, and an object whose Open never succeeded removes
  // nothing.
  if (created_) CFile::Remove(Path());
}

CString CScoutNetErrorList::Path() { return JoinPath(FileDir[0], "ERRORS.TXT"); }

bool CScoutNetErrorList::Open() {
  // Ends an earlier run of the same object first, so its handle is not lost when file_ is
  // overwritten.
  Close();
  file_ = OpenPrivateFile(Path(), "w");
  if (!file_) return false;
  created_ = true;
  ScoutNetErrorFile = file_;
  ScoutNetProblems = false;
  return true;
}

bool CScoutNetErrorList::Close() {
  if (!file_) return true;
  // The error state has to be read before fclose ends the stream; fclose then reports a failure in
  // flushing the last buffered lines.
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  // The global is cleared only if it still points to this file, so another list opened since keeps
  // its place.
  if (ScoutNetErrorFile == file_) ScoutNetErrorFile = nullptr;
  file_ = nullptr;
  return written && closed;
}

CString ScoutNetPositionCode(int position) {
  // Position 0 means none, and numbers past the table give an empty code too.
  return position > 0 && position < POSITION_SLOTS ? FieldText(UserList.AdultPositionCode[position]) : CString();
}

CString ScoutNetReferenceDate(bool renewal) {
  return FieldText(renewal ? RecharterInfo.OldExpireDate : RecharterInfo.EffectiveDate);
}

int ScoutNetAge(const CString& birthDate, const CString& referenceDate) {
  CDate8 date;
  // Counting to the following day means that someone whose birthday is the day after the reference
  // date already has the higher age.
  const CString dayAfter = date.AddTime(referenceDate, 0, 1);
  return date.ComputeYears(birthDate, dayAfter);
}

void CheckScoutNetPositions() {
  // Runs parallel to kCountedPositions: counts[i] belongs to the code at i.
  int counts[std::size(kCountedPositions)] = {};
  // Only the positions, near the start of the record, and into a record of
  // its own: a sheet may hold the shared one.
  constexpr unsigned kBytes = offsetof(ADULT_DATA, PositionCode) + sizeof(ADULT_DATA::PositionCode);
  CRecordReader reader(CAdultData::Catalogue, 0);
  auto adult = std::make_unique<ADULT_DATA>();
  // List positions start at 1, and Listed() itself is the last one.
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    bool chartered = false;
    // Looks at the codes in memory first, so adults without any charter are passed over without
    // reading the file.
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot) chartered |= AdultCharterCode(record, slot) != NOT_CHARTERED;
    if (!chartered) continue;
    if (!reader.Read(adult.get(), kBytes, record)) break;
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
      const int code = AdultCharterCode(record, slot);
      // Non-registering members hold no position with the council.
      if (code < CHARTER_PAID || code > CHARTER_MULTIPLE) continue;
      const CString position = ScoutNetPositionCode(adult->PositionCode[slot]);
      // Slots are counted, not people: an adult registered as "CC" in one slot and "MC" in another
      // adds one to both.
      for (size_t i = 0; i < std::size(kCountedPositions); ++i)
        if (position == kCountedPositions[i]) ++counts[i];
    }
  }
  const int level = CharterLevel();
  ExactlyOne(counts[EXECUTIVE], "Unit must register an Executive Officer", "Unit has more than one Executive Officer");
  // A post turns the rule round: a single representative is already one too many.
  if (level == POST) {
    if (counts[REPRESENTATIVE] > 0) WriteScoutNetError("Post should not have a Chartered Organization Representative");
  } else {
    ExactlyOne(counts[REPRESENTATIVE], "Unit must register a Chartered Organization Representative",
               "Unit has more than one Chartered Organization Representative");
  }
  ExactlyOne(counts[CHAIRMAN], "Unit must register a Committee Chairman", "Unit has more than one Committee Chairman");
  // A minimum without an upper limit, unlike the other positions.
  if (counts[COMMITTEE] < 2) WriteScoutNetError("Unit must register at least 2 Committee Members");
  // A level outside the table would index past both arrays, so the leader rule is left out for it.
  if (level >= 0 && level < UNIT_LEVELS)
    ExactlyOne(counts[FIRST_LEADER + level], kLeaderMessages[level].none, kLeaderMessages[level].many);
}

void CheckScoutNetAdult(const ADULT_DATA& adult, int record, int age) {
  if (!ScoutNetErrorFile) return;
  bool first = true, aged = false;
  for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
    if (AdultCharterCode(record, slot) == NOT_CHARTERED) continue;
    // The phone is tested at the first chartered slot, so an adult without one gets no message and
    // an adult with several gets one.
    if (first && Empty(adult.Phone[0].Number)) WriteMemberError("%s %s is missing a home phone number.", adult.Name);
    first = false;
    // One age message an adult, whatever else he holds.
    if (aged) continue;
    const CString position = ScoutNetPositionCode(adult.PositionCode[slot]);
    if (age < 18) {
      WriteMemberError("%s %s is currently age %d, which is too young for the chartered position.", adult.Name, age);
      aged = true;
    } else if (age <= 20 && position != "SA" && position != "VA") {
      // From 18 to 20 the position decides, slot by slot: at 19, "SA" in the first slot passes,
      // and "MC" in the next one writes the message.
      WriteMemberError("%s %s is currently age %d. Only Asst Scoutmaster and Asst Varsity Coach can be less than 21.",
                    adult.Name, age);
      aged = true;
    }
  }
}

void CheckScoutNetScout(const SCOUT_DATA& scout, const PARENT_DATA& family, int record, int age) {
  // Saves the formatting, and the advancement read in CrossedOver, when nothing would be written.
  if (!ScoutNetErrorFile) return;
  if (Empty(family.HomePhone.Number)) WriteMemberError("%s %s is missing a home phone number.", scout.Name);
  const int level = CharterLevel();
  if (scout.Sex == 1 && (level == TROOP || level == TEAM || level == POST))
    WriteMemberError("%s %s is female - can only be chartered with Venturing Crew or Ship.", scout.Name);
  // Special needs lift the age rules entirely, while the phone and unit rules above still apply.
  if (scout.SpecialNeeds == 0) CheckScoutAge(scout, record, age);
}

void CheckScoutNetCharteredScouts(int chartered, bool renewal) {
  // Four scouts write the line and five do not; an additional enrollment has no minimum.
  if (renewal && chartered < 5) WriteScoutNetError("Unit must charter at least 5 scouts");
}
