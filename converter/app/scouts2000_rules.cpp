/*
 * Lists, as constant tables, which byte offset of a 2000 record feeds which field of a Kestrane
 * record. Field and Fields build the rows, each inner namespace gathers the rows for one source
 * record and one target, and Table joins an array to its length for the constants at the end. The
 * ApplyMoves template in the header takes such a constant and the source's raw bytes. Several
 * targets are fed by more than one table, each from its own source record, so a single table gives
 * only part of them.
 */
#include "converter/app/scouts2000_rules.h"

#include <cstdint>
#include <cstring>

#include "converter/models/kestrane/layoutsKE.h"

namespace {

using namespace moves;

// A text (to its terminator) or a short of the 2000 record at offset; a run
// of count of them step bytes apart.
constexpr FIELD_MOVE Field(Move kind, FIELD_SPOT to, size_t offset) {
  // Only Text is read as characters; with another kind the offset is taken as that of a short.
  return One(kind, to, kind == Move::Text ? RawField(offset) : RawShort(offset));
}
// The step is the distance between elements in the source only. PriorFrom, with offset 1596, step
// 9 and count 4, is read at 1596, 1605, 1614 and 1623, and ends where PriorTo begins at 1632.
constexpr FIELD_MOVE Fields(Move kind, FIELD_SPOT to, size_t offset, size_t step, size_t count) {
  return Run(kind, to, RawRun(offset, step, count), count);
}

// N is deduced from the array, so adding or removing a row needs no count changed by hand. The
// result keeps a pointer to the array, which must therefore have static storage, as the kMoves
// arrays do.
template <size_t N>
constexpr MOVES_2000 Table(const FIELD_MOVE (&moves)[N]) {
  return {moves, N};
}

namespace scout_sd {
using To = SCOUT_DATA_KE;
// The three Prior runs are parallel: entry 2 takes its dates from 1614 and 1650 and its level from
// 1678. The last name and nickname are not in this record and come through scout_sp.
constexpr FIELD_MOVE kMoves[] = {
    Field(Move::Text, TO(Name.First), 195),
    Field(Move::Text, TO(Name.MiddleInitial), 211),
    Field(Move::Text, TO(Name.Suffix), 213),
    Field(Move::Text, TO(BirthDate), 389),
    Field(Move::Text, TO(SSN), 354),
    Field(Move::Text, TO(Grade), 411),
    Field(Move::Text, TO(CubScoutFrom), 414),
    Field(Move::Text, TO(CubScoutTo), 423),
    Field(Move::Short, TO(Sex), 50),
    Field(Move::Short, TO(Carried364), 4),
    Field(Move::Short, TO(BoysLife), 0),
    Fields(Move::Text, TO(PriorFrom), 1596, 9, 4),
    Fields(Move::Text, TO(PriorTo), 1632, 9, 4),
    Fields(Move::Text, TO(PriorLevel), 1668, 5, 4),
};
}  // namespace scout_sd

namespace scout_sp {
using To = SCOUT_DATA_KE;
constexpr FIELD_MOVE kMoves[] = {
    Field(Move::Text, TO(Name.Last), 0),
    Field(Move::Text, TO(Name.Nickname), 16),
    Field(Move::Text, TO(Email), 112),
    Field(Move::Text, TO(JoinedUnit), 150),
};
}  // namespace scout_sp

namespace parent_sd {
using To = PARENT_DATA_KE;
// The shorts of the three relatives lie 14 bytes apart (Guardian at 10, 24 and 38), and the texts
// of the second lie 166 after those of the first; the third's texts do not follow that step. Names
// are moved here for Relative3 alone, with the text at 1198 filling both first name and nickname.
constexpr FIELD_MOVE kMoves[] = {
    Field(Move::Short, TO(Relative1.Guardian), 10),
    Field(Move::Short, TO(Relative1.Sex), 12),
    Field(Move::Short, TO(Relative1.Carried312), 20),
    Field(Move::Text, TO(Relative1.SSN), 849),
    Field(Move::Text, TO(Relative1.DriversLicense), 861),
    Field(Move::Text, TO(Relative1.LicenseState), 881),
    Field(Move::Text, TO(Relative1.Employer), 923),
    Field(Move::Text, TO(Relative1.Occupation), 893),
    Field(Move::Short, TO(Relative2.Guardian), 24),
    Field(Move::Short, TO(Relative2.Sex), 26),
    Field(Move::Short, TO(Relative2.Carried312), 34),
    Field(Move::Text, TO(Relative2.SSN), 1015),
    Field(Move::Text, TO(Relative2.DriversLicense), 1027),
    Field(Move::Text, TO(Relative2.LicenseState), 1047),
    Field(Move::Text, TO(Relative2.Employer), 1089),
    Field(Move::Text, TO(Relative2.Occupation), 1059),
    Field(Move::Text, TO(MailingAddress.Line1), 217),
    Field(Move::Text, TO(MailingAddress.Line2), 244),
    Field(Move::Text, TO(MailingAddress.City), 271),
    Field(Move::Text, TO(MailingAddress.State), 289),
    Field(Move::Text, TO(MailingAddress.Zip), 292),
    Field(Move::Text, TO(MailingAddress.Country), 303),
    Field(Move::Short, TO(Relative3.Guardian), 38),
    Field(Move::Short, TO(Relative3.Sex), 40),
    Field(Move::Short, TO(Relative3.Carried312), 48),
    Field(Move::Text, TO(Relative3.Name.Last), 1182),
    Limited(Field(Move::Text, TO(Relative3.Name.First), 1198), 15),
    Limited(Field(Move::Text, TO(Relative3.Name.Nickname), 1198), 15),
    Field(Move::Text, TO(Relative3.Email), 1520),
    Field(Move::Text, TO(Relative3.SSN), 1306),
    Field(Move::Text, TO(Relative3.DriversLicense), 1327),
    Field(Move::Text, TO(Relative3.LicenseState), 1347),
    Field(Move::Text, TO(Relative3.Employer), 1466),
    Field(Move::Text, TO(Relative3.Occupation), 1436),
    Field(Move::Text, TO(Relative3Address.Line1), 1217),
    Field(Move::Text, TO(Relative3Address.Line2), 1244),
    Field(Move::Text, TO(Relative3Address.City), 1271),
    Field(Move::Text, TO(Relative3Address.State), 1289),
    Field(Move::Text, TO(Relative3Address.Zip), 1292),
    Field(Move::Text, TO(Relative3Address.Country), 1303),
    Field(Move::Text, TO(Relative3Remarks), 1369),
};
}  // namespace parent_sd

namespace parent_sp {
using To = PARENT_DATA_KE;
// The names of the first two relatives lie 36 bytes apart, and one source text again serves as
// both first name and nickname.
constexpr FIELD_MOVE kMoves[] = {
    Field(Move::Text, TO(Relative1.Name.Last), 190),
    Field(Move::Text, TO(Relative1.Name.First), 206),
    Field(Move::Text, TO(Relative1.Name.Nickname), 206),
    Field(Move::Text, TO(Relative2.Name.Last), 226),
    Field(Move::Text, TO(Relative2.Name.First), 242),
    Field(Move::Text, TO(Relative2.Name.Nickname), 242),
    Field(Move::Text, TO(HomeAddress.Line1), 28),
    Field(Move::Text, TO(HomeAddress.Line2), 56),
    Field(Move::Text, TO(HomeAddress.City), 254),
    Field(Move::Text, TO(HomeAddress.State), 272),
    Field(Move::Text, TO(HomeAddress.Zip), 275),
    Field(Move::Text, TO(HomeAddress.Country), 286),
};
}  // namespace parent_sp

namespace advancement_av {
using To = ADVANCEMENT_KE;
// Fills earned slots 0 to 35 from parallel runs: slot 5 has its badge at 10, its date at 1680 and
// its two carried values at 174 and 102.
constexpr FIELD_MOVE kMoves[] = {
    Field(Move::Short, TO(EagleRulesOff), 90),
    Field(Move::Short, TO(Carried4632), 276),
    Fields(Move::Short, TO(RankRules), 280, 2, 3),
    Fields(Move::Badge, TO(EarnedBadge), 0, 2, 36),
    Fields(Move::Text, TO(EarnedDate), 1635, 9, 36),
    Fields(Move::Short, TO(Carried4636), 164, 2, 36),
    Fields(Move::Short, TO(Carried5180), 92, 2, 36),
    Fields(Move::Short, TO(Carried5728), 256, 2, 10),
    Fields(Move::Short, TO(Carried5852), 236, 2, 10),
    Fields(Move::Text, TO(TrainingName), 2492, 20, 20),
    Fields(Move::Text, TO(TrainingDate), 2892, 9, 20),
};
}  // namespace advancement_av

namespace advancement_sa {
using To = ADVANCEMENT_KE;
// Award 2 is read from three runs: flag at 4, name at 200, date at 1778.
constexpr FIELD_MOVE kMoves[] = {
    Fields(Move::Short, TO(AwardFlag), 0, 2, 80),
    Fields(Move::Text, TO(AwardName), 160, 20, 80),
    Fields(Move::Text, TO(AwardDate), 1760, 9, 80),
};
}  // namespace advancement_sa

// The palm file holds the badge slots from 36 on and the value tables from
// entry 10 on.
namespace advancement_palm {
using To = ADVANCEMENT_KE;
// Source entry 0 lands in slot 36, so slot 40 takes its badge from 8 and its date from 1308. The
// targets, slots 36 to 135 and value entries 10 to 29, do not overlap those of advancement_av.
constexpr FIELD_MOVE kMoves[] = {
    Fields(Move::Badge, EntriesFrom(TO(EarnedBadge), 36), 0, 2, 100),
    Fields(Move::Text, EntriesFrom(TO(EarnedDate), 36), 1272, 9, 100),
    Fields(Move::Short, EntriesFrom(TO(Carried4636), 36), 400, 2, 100),
    Fields(Move::Short, EntriesFrom(TO(Carried5180), 36), 200, 2, 100),
    Fields(Move::Short, EntriesFrom(TO(Carried5728), 10), 640, 2, 20),
    Fields(Move::Short, EntriesFrom(TO(Carried5852), 10), 600, 2, 20),
};
}  // namespace advancement_palm

namespace venture_vn {
using To = VENTURE_KE;
constexpr FIELD_MOVE kMoves[] = {
    Field(Move::Short, TO(Carried0), 0),
    Fields(Move::Short, TO(Carried8), 2, 2, 8),
    Fields(Move::Short, TO(Carried44), 18, 2, 8),
};
}  // namespace venture_vn

// The first of the five membership dates stays empty.
namespace oa {
using To = OA_KE;
// Date entries 1 to 4 are read at 22, 31, 40 and 49.
constexpr FIELD_MOVE kMoves[] = {
    Fields(Move::Text, EntriesFrom(TO(OADates), 1), 22, 9, 4),
    Field(Move::Text, TO(OAPosition), 58),
    Field(Move::Text, TO(OAPositionDate), 77),
    Field(Move::Text, TO(VigilName), 308),
    Field(Move::Text, TO(Remarks), 338),
    Fields(Move::Text, TO(OAHistoryPosition), 86, 19, 6),
    Fields(Move::Text, TO(OAHistoryFrom), 200, 9, 6),
    Fields(Move::Text, TO(OAHistoryTo), 254, 9, 6),
};
}  // namespace oa

}  // namespace

// The header's extern declarations give these constants external linkage; without them a const at
// this level would be private to the file and callers would not link.
const MOVES_2000 kScoutDataFromSD2000 = Table(scout_sd::kMoves);
const MOVES_2000 kScoutDataFromSP2000 = Table(scout_sp::kMoves);
const MOVES_2000 kParentDataFromSD2000 = Table(parent_sd::kMoves);
const MOVES_2000 kParentDataFromSP2000 = Table(parent_sp::kMoves);
const MOVES_2000 kAdvancementFromAV2000 = Table(advancement_av::kMoves);
const MOVES_2000 kAdvancementFromSA2000 = Table(advancement_sa::kMoves);
const MOVES_2000 kAdvancementFromPalm2000 = Table(advancement_palm::kMoves);
const MOVES_2000 kVentureFromVN2000 = Table(venture_vn::kMoves);
const MOVES_2000 kScoutOAFromOA2000 = Table(oa::kMoves);

// Other numbers come back unchanged, 199 included, so a second pass gives the same result.
int BadgeNumber2000(int badge) { return badge == 144 ? 199 : badge; }
