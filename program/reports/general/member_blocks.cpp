/*
 * Builds the pieces that reports about members share: identity blocks, the letterhead, parents'
 * names, training grades and card names. Most functions work on global records such as ScoutData,
 * ParentData and AdultData, so the order of calls matters. Some load the record themselves and
 * leave it loaded; others, such as the training functions, take whichever adult was read last. The
 * identity blocks gather tab-separated lines with a row of codes for each, then hand both to
 * BuildReportLines. Training status goes from the course list to a grade, which LeaderTrainedCode
 * reduces to "T" or "N".
 */
#include "program/reports/general/member_blocks.h"

#include <cstdio>
#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "platform/files.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// A scout fills at most five lines. An adult fills three, plus one for each position title from
// the third on, so two of those fit.
constexpr int kBlockLines = 5;

// Writes only the codes given and relies on the caller's zeroed row for the rest. The list must
// not be longer than REPORT_LINE_CODES.
void SetCodes(int32_t* row, std::initializer_list<int32_t> codes) {
  int k = 0;
  for (int32_t code : codes) row[k++] = code;
}

// Eagle-required badge rules are kept in the scout's advancement record.
bool EagleRulesDisabled(int slot) {
  // Reads only when another scout's record is loaded. A failed read counts as rules in force, so
  // the note is left out.
  if (AdvancementScout != slot && !Advancement.Read(slot, CString(), false, true)) return false;
  return Advancement.RulesDisabled != 0;
}

CString RankName(int slot) { return RankNameOf(ScoutIndex.Rank[slot]); }

}  // namespace

// Formats only text of exactly eight digits, such as "20240105". Anything else, including an empty
// date or text that is already formatted, comes back unchanged.
CString ReportDate(const CString& date) {
  const bool stored = date.GetLength() == 8 && date.SpanIncluding("0123456789").GetLength() == 8;
  return stored ? CDate8().Display(date) : date;
}

// Rank 0, negative ranks and ranks past the table give an empty name.
CString RankNameOf(int rank) {
  return rank >= 1 && rank < CAdvancementDefinitions::RANK_SLOTS ? FieldText(AdvancementDefinitions().RankName[rank])
                                                                 : CString();
}

CString ScoutPatrolName(int slot) {
  // A patrol number outside the table counts as no patrol and gives an empty name.
  const int patrol = UnitInfo.Patrol[slot];
  return patrol >= 0 && patrol < UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
}

CString AgeIfShown(const CString& shownBirth, const CString& stored) {
  // If the birth date shown differs from the stored one, the age is left out too, since it would
  // tell something about the date withheld.
  if (shownBirth != stored) return CString();
  const int years = CDate8().ComputeYears(stored, GetTodaysDate(false));
  CString age;
  // An age of 0 years stays empty.
  if (years != 0) age.Format("%d", years);
  return age;
}

// Leaves ScoutData and ParentData loaded for the caller. False means that one of the two reads
// failed.
bool ReadScoutAndFamily(int slot) {
  if (!ScoutData.Read(slot)) return false;
  // A scout entered without parents has no family record: an empty one.
  if (ScoutData.FamilyRecord < 0) {
    // Without the reset, the parents of the scout read before would appear for this one.
    ParentData.Reset();
    return true;
  }
  return ParentData.Read(ScoutData.FamilyRecord);
}

// An empty phone becomes a single tab, so it still takes up both columns.
CString PhoneFields(PHONE_NUMBER phone, bool longLabel, int mask) {
  const CString text = BuildPhone(phone, longLabel, mask);
  // Columns after the phone stay in place without a type's letter.
  return text.Find('\t') < 0 ? "\t" + text : text;
}

// Takes the phone of the family now in ParentData, so ReadScoutAndFamily has to come first.
CString HomePhoneFields() { return PhoneFields(ParentData.HomePhone, false, Preferences.HiddenFields.HidePhones); }

// Prints nothing and returns false when a record can't be read. A label from the caller replaces
// "Patrol:"; with neither a label nor a patrol that column stays blank.
bool BuildScoutIdentityBlock(int slot, bool eagleNote, int blankLines, CString label) {
  const CString patrolName = ScoutPatrolName(slot);
  if (label.IsEmpty() && !patrolName.IsEmpty()) label = "Patrol:";
  if (!ReadScoutAndFamily(slot)) return false;

  const CString born = GetScoutDOB(nullptr, false);
  const int age = CDate8().ComputeYears(ScoutData.BirthDate, GetTodaysDate(false));
  char lines[kBlockLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kBlockLines][REPORT_LINE_CODES] = {};
  std::snprintf(lines[0], REPORT_LINE_CHARS, "Name:\t%s\t%s", ScoutIndex.GetName(slot, true).GetString(),
                BuildPhone(ParentData.HomePhone, true, Preferences.HiddenFields.HidePhones).GetString());
  SetCodes(codes[0], {1016, 39, 1017, 18});
  // The advancement record is looked at only when the caller wants the note.
  const bool noteRules = eagleNote && EagleRulesDisabled(slot);
  std::snprintf(lines[1], REPORT_LINE_CHARS, "%s\t%s\t%s", noteRules ? "  (Eagle rules disabled)" : "",
                label.GetString(), patrolName.GetString());
  // The label and its value stand in the columns of "Date of Birth:" below.
  SetCodes(codes[1], {55, 1017, 18});
  std::snprintf(lines[2], REPORT_LINE_CHARS, "Current Rank:\t%s\tRank Date:\t%s\tDate of Birth:\t%s\tAge:\t%d",
                RankName(slot).GetString(), ReportDate(ScoutIndex.RankDate[slot]).GetString(),
                ReportDate(born).GetString(), age);
  // One code stands for each tab-separated field: the line above has eight fields, so there are
  // eight codes.
  SetCodes(codes[2], {1016, 19, 1011, 9, 1017, 9, 1005, 3});
  // Titles are cut at 19 characters, the same number that the code of their column carries.
  std::snprintf(lines[3], REPORT_LINE_CHARS, "Pos'n of Respons:\t%.19s\tPos Date:\t%s\tDate Joined Unit:\t%s",
                ScoutData.PositionTitle[0], ReportDate(ScoutData.PositionDate[0]).GetString(),
                ReportDate(ScoutData.JoinedDate).GetString());
  SetCodes(codes[3], {1016, 19, 1011, 9, 1017, 9});
  int count = 4;
  // The fifth line exists only for a second position. Its empty fields stand under the labels
  // above, which puts title and date below those of the first position.
  if (ScoutData.PositionTitle[1][0]) {
    std::snprintf(lines[4], REPORT_LINE_CHARS, "\t%.19s\t\t%s", ScoutData.PositionTitle[1],
                  ReportDate(ScoutData.PositionDate[1]).GetString());
    SetCodes(codes[4], {16, 19, 1011, 9});
    count = 5;
  }
  BuildReportLines(lines, codes, count, true);
  BlankLine(blankLines);
  return true;
}

// Leaves the adult in AdultData. Nothing is printed when the read fails.
bool BuildAdultIdentityBlock(int slot, int blankLines) {
  if (!AdultData.Read(slot)) return false;
  char lines[kBlockLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kBlockLines][REPORT_LINE_CODES] = {};
  // The newline makes the engine leave an empty line under the name.
  std::snprintf(lines[0], REPORT_LINE_CHARS, "Name:\t%s\t%s\n", AdultIndex.GetName(slot, true).GetString(),
                BuildPhone(AdultData.Phone[0], true, Preferences.HiddenFields.HidePhones).GetString());
  SetCodes(codes[0], {1016, 39, 1017, 18});
  std::snprintf(lines[1], REPORT_LINE_CHARS, "Leadership Pos:\t%.24s\tPos Date:\t%s\tDate of Birth:\t%s\t",
                AdultData.PositionTitle[0], ReportDate(AdultData.PositionDate[0]).GetString(),
                ReportDate(GetAdultDOB(nullptr, false)).GetString());
  SetCodes(codes[1], {1016, 19, 1011, 9, 1017, 10, 1005, 3});
  // This line is printed even without a second position, because it also carries the joining date.
  std::snprintf(lines[2], REPORT_LINE_CHARS, "\t%.24s\t%s\tDate Joined Unit:\t%s", AdultData.PositionTitle[1],
                ReportDate(AdultData.PositionDate[1]).GetString(), ReportDate(AdultData.JoinedDate).GetString());
  SetCodes(codes[2], {16, 30, 9, 1017, 10});
  int count = 3;
  for (int position = 2; position < ADULT_POSITIONS; ++position) {
    // Empty positions are passed over without leaving a gap, as count moves on only for a line
    // that was filled.
    if (!AdultData.PositionTitle[position][0]) continue;
    std::snprintf(lines[count], REPORT_LINE_CHARS, "\t%.24s\t%s", AdultData.PositionTitle[position],
                  ReportDate(AdultData.PositionDate[position]).GetString());
    SetCodes(codes[count++], {16, 30, 10});
  }
  BuildReportLines(lines, codes, count, true);
  BlankLine(blankLines);
  return true;
}

// Finds the first adult in index order who holds the leader's position for the unit kind. Without
// fillLetterhead it only tells whether there is one; otherwise it also fills the letterhead or
// switches it off.
bool AdultNameAndPhone(int unitKind, bool fillLetterhead, bool markOA, bool addWebSite) {
  static constexpr int kLeaderCodes[] = {10, 6, 8, 13, 15};
  // Kinds 1 to 4 pick their own code, so kind 2 looks for 8. Kind 0 and all others look for 10.
  const int leader = unitKind >= 1 && unitKind <= 4 ? kLeaderCodes[unitKind] : kLeaderCodes[0];
  int found = -1;
  // The loop stops at the first match, which leaves that adult in AdultData for the name, mail and
  // phone lines below. A failed read ends the search.
  for (int p = 1; p <= AdultIndex.Listed() && found < 0; ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultData.Read(slot)) break;
    for (int32_t code : AdultData.PositionCode)
      if (code == leader) found = slot;
  }
  if (!fillLetterhead) return found >= 0;
  if (found < 0) {
    // Header is shared, so a letterhead left from before must be switched off when there is no
    // leader to name.
    Header.PrintLetterhead = false;
    return false;
  }
  // The star needs a readable OA record with an ordeal date.
  const bool member = markOA && AdultOA.Read(found) && AdultOA.OrdealDate[0];
  std::memset(Header.Letterhead, 0, sizeof Header.Letterhead);
  std::snprintf(Header.Letterhead[0], sizeof Header.Letterhead[0], "%s - %s%s", UserList.AdultPositionName(leader),
                member ? "*" : "", BuildFullName(AdultData.Name, false, false).GetString());
  int line = 1;
  const auto add = [&line](const CString& text) {
    if (line < 4) CopyText(Header.Letterhead[line++], text);
  };
  if (AdultData.Email1[0]) add(GetAdultEmail(0));
  if (AdultData.Email2[0]) add(GetAdultEmail(1));
  // This changes the loaded record in memory, and the cleared type stays there until the adult is
  // read again.
  AdultData.Phone[0].Type = 0;  // no phone label on the letterhead
  add("(H) " + BuildPhone(AdultData.Phone[0], false, Preferences.HiddenFields.HidePhones));
  if (addWebSite) add(FieldText(UnitInfo.Website));
  Header.PrintLetterhead = true;
  return true;
}

namespace {

CString ParentFirst(const FAMILY_PERSON& parent) {
  return InitialOnly(ListedFirstName(parent.Name, Preferences.FormalName != 0), Preferences.HiddenFields.FirstNameInitial);
}
CString ParentLast(const FAMILY_PERSON& parent) {
  return InitialOnly(parent.Name.Last, Preferences.HiddenFields.LastNameInitial);
}
// The nickname alone decides: a parent with just a last name counts as absent.
bool Present(const FAMILY_PERSON& parent) { return parent.Name.Nickname[0] != 0; }
bool SameLast(const char* a, const char* b) { return CompareNoCase1252(a, b) == 0; }

// Last names that differ give "Ann Lee & Bob Ray", a shared one gives "Ann & Bob Lee", and
// lastNames gives "Lee/Ray" or "Lee". A single parent is written with first and last name.
void ParentsOnOneLine(char* out, const FAMILY_PERSON& p1, const FAMILY_PERSON& p2, bool lastNames) {
  const bool one = Present(p1), two = Present(p2);
  // The stored names are compared without regard to case, before any shortening to initials. Two
  // different names with the same initial therefore still count as different.
  const bool differ = one && two && !SameLast(p1.Name.Last, p2.Name.Last);
  CString text;
  if (lastNames) {
    if (!one) text = ParentLast(p2);
    else if (differ) text.Format("%s/%s", ParentLast(p1).GetString(), ParentLast(p2).GetString());
    else text = ParentLast(p1);
  } else if (one && two) {
    if (differ)
      text.Format("%s %s & %s %s", ParentFirst(p1).GetString(), ParentLast(p1).GetString(),
                  ParentFirst(p2).GetString(), ParentLast(p2).GetString());
    else
      text.Format("%s & %s %s", ParentFirst(p1).GetString(), ParentFirst(p2).GetString(), ParentLast(p1).GetString());
  } else if (one || two) {
    const FAMILY_PERSON& parent = one ? p1 : p2;
    text.Format("%s %s", ParentFirst(parent).GetString(), ParentLast(parent).GetString());
  }
  std::memset(out, 0, PARENT_LINE_CHARS);
  CopyText(out, PARENT_LINE_CHARS, text);
}

}  // namespace

// The caller's buffer needs one line of PARENT_LINE_CHARS with oneLine, two without it, and six
// with mail addresses: a name and up to two addresses for each parent.
void BuildParentsName(char* out, const FAMILY_PERSON& parent1, const FAMILY_PERSON& parent2, const FULL_NAME& scout,
                      bool lastNames, bool oneLine, bool withEmails, bool always) {
  if (oneLine) {
    ParentsOnOneLine(out, parent1, parent2, lastNames);
    return;
  }
  std::memset(out, 0, static_cast<size_t>(PARENT_LINE_CHARS) * (withEmails ? 6 : 2));
  // Last names are left out only when both parents share the scout's. With one parent entered, the
  // empty last name of the other doesn't match, so the last name is shown.
  const bool firstOnly = !lastNames && SameLast(scout.Last, parent1.Name.Last) && SameLast(scout.Last, parent2.Name.Last);
  int line = 0;
  const auto add = [&](const CString& text) { CopyText(out + PARENT_LINE_CHARS * line++, PARENT_LINE_CHARS, text); };
  for (const FAMILY_PERSON* parent : {&parent1, &parent2}) {
    if (!always && !Present(*parent)) continue;
    CString name;
    name.Format("%s %s", ParentFirst(*parent).GetString(), firstOnly ? "" : ParentLast(*parent).GetString());
    add(name);
    if (!withEmails) continue;
    for (const char* email : {parent->Email1, parent->Email2}) {
      if (!email[0]) continue;
      add("   " + GetProtectedValue(Preferences.HiddenFields.HideEmail, 0, email, nullptr, false));
    }
  }
}

namespace {

// A dates buffer is 6 slots of 12 bytes, 72 bytes in all; slot 2 starts at byte 24.
constexpr int kDateSlots = 6, kDateBytes = 12;

// The loaded adult's courses: whether each code was taken, the dates of
// those with a slot going into it.
struct COURSES {
  char* dates;
  bool Has(const char* code) const {
    for (int i = 0; i < ADULT_TRAINING; ++i)
      if (CompareNoCase1252(AdultData.TrainingCode[i], code) == 0) return true;
    return false;
  }
  void Date(const char* code, int slot) const {
    // The loop doesn't stop at a match, so for a course entered twice the later entry's date
    // stays. A course not taken leaves its slot as it was.
    for (int i = 0; i < ADULT_TRAINING; ++i)
      if (CompareNoCase1252(AdultData.TrainingCode[i], code) == 0)
        CopyText(dates + slot * kDateBytes, kDateBytes, CDate8().Display(AdultData.TrainingDate[i], false, 0));
  }
  void NotApplicable(int slot) const { CopyText(dates + slot * kDateBytes, kDateBytes, "N/A"); }
};

// "T" with every basic course, "T*" with the older full course, "P" with
// some, "F" with only the fast start.
CString Grade(bool all, bool older, bool some, bool fastStart) {
  // The first test that holds wins. Someone with the older course and part of the basic ones gets
  // "T*", not "P".
  return all ? "T" : older ? "T*" : some ? "P" : fastStart ? "F" : "";
}

// Troops and Teams: A01, S11, a specific course and S10 in slots 0 to 3.
CString TroopStatus(const COURSES& c, const CString& position, bool team) {
  const char* specific = team ? "V21" : "S24";
  const bool a = c.Has("A01"), b = c.Has("S11"), s = c.Has(specific), d = c.Has("S10");
  const bool older = team ? c.Has("V20") : c.Has("S20") || c.Has("S21");
  const bool fastStart = c.Has(team ? "VFS" : "SFS");
  const char* leader = team ? "VC" : "SM";
  const char* assistant = team ? "VA" : "SA";
  if (position == leader || position == assistant) {
    // Replaces a date that may already stand in the slot, so the caller has to fill in the dates
    // before asking for the status.
    if (!team) c.NotApplicable(3);
    return Grade(a && b && s, older, a || b || s, fastStart);
  }
  // These two positions are graded on A01 and S10 instead of S11 and the specific course. A01
  // alone gives "P", both give "T".
  if (position == "CC" || position == "MC") {
    c.NotApplicable(1);
    if (!team) c.NotApplicable(2);
    return Grade(a && d, older, a || d, fastStart);
  }
  if (position == "CR") return c.Has("D72") ? "T" : "";
  // Any other position has no courses here, but the dates already filled in stay.
  return "N/A";
}

}  // namespace

// Grades the adult now in AdultData, who must be read first, and fills the caller's 72-byte
// buffer. A unit kind outside 0 to 4 gives an empty status and empty dates.
CString GetPositionTrainingStatus(int unitKind, CString position, char* dates) {
  // Clearing first lets a slot without a course read as an empty string.
  std::memset(dates, 0, kDateSlots * kDateBytes);
  const COURSES courses{dates};
  switch (unitKind) {
    case 0:
    case 1: {
      const bool team = unitKind == 1;
      courses.Date("A01", 0);
      courses.Date("S11", 1);
      courses.Date(team ? "V21" : "S24", 2);
      courses.Date("S10", 3);
      return TroopStatus(courses, position, team);
    }
    case 2:
      // This kind fills no dates; L01 counts as full training and E21 as the older course.
      return courses.Has("L01") ? "T" : courses.Has("E21") ? "T*" : "";
    case 3:
    case 4: {
      courses.Date("A01", 0);
      courses.Date("P21", 1);
      // This position depends on D72 alone and is answered before the general grading, though its
      // A01 and P21 dates are already filled in.
      if (position == "CR") return courses.Has("D72") ? "T" : "";
      const bool a = courses.Has("A01"), b = courses.Has("P21");
      // A01 without P21 gives "P"; if P20 was taken as well the result is "T*".
      return Grade(a && b, courses.Has("P20"), a || b, courses.Has("PFS"));
    }
    default:
      return "";
  }
}

// For callers that want only the grade: the dates go into a local buffer and are dropped.
CString AdultTrainingStatus(int unitKind, CString position) {
  char dates[kDateSlots * kDateBytes];
  return GetPositionTrainingStatus(unitKind, position, dates);
}

CString LeaderTrainedCode(int unitLevel, CString position) {
  constexpr int kLevels = 5;
  static const char* const kLeaders[kLevels] = {"SM", "VC", "EA", "NL", "SK"};
  // An empty position stands for the unit's leader, so level 1 is graded as "VC". A level outside
  // the table leaves it empty, and the result is then "N".
  if (position.IsEmpty() && unitLevel >= 0 && unitLevel < kLevels)
    position = kLeaders[unitLevel];
  // Partly trained, the fast start alone or a position without courses
  // ("N/A") is not trained.
  const CString status = AdultTrainingStatus(unitLevel, position);
  // Only the first letter counts, so "T" and "T*" both give "T".
  return status.IsEmpty() || status[0] == 'P' || status[0] == 'F' || status[0] == 'N' ? "N" : "T";
}

bool TrainingExpired(CString code, CString date) {
  if (code.IsEmpty() || date.IsEmpty()) return false;
  const CString limit = UserList.GetTrainingExpiryDate(code);
  // The dates are compared as text, which needs both in the same year-first digits. A date equal
  // to the limit has not expired, and a course without a limit never does.
  return !limit.IsEmpty() && date < limit;
}

// The kind is used as an index without a check and must lie between 0 and CARD_KINDS - 1. Kind 1
// gives card_scout.bmp in the first file directory. The order of the keywords has to match the
// rows of BuildCardKindNames.
CString CardImagePath(int kind) {
  static const char* const kKeywords[CARD_KINDS] = {
      "mb",        "scout",       "tenderfoot",    "second",        "first",        "star",
      "life",      "eagle",       "bronze",        "gold",          "silver",       "var_letter",
      "var_denali", "ven_arts",   "ven_religious", "ven_outdoors",  "ven_seascout", "ven_sports",
      "ven_quest", "ven_trust",   "ven_gold",      "ven_silver",    "ven_ranger",   "ss_apprentice",
      "ss_ordinary", "ss_able",   "ss_quartermaster", "special",    "training",     "service"};
  CString name;
  name.Format("card_%s.bmp", kKeywords[kind]);
  return JoinPath(FileDir[0], name);
}

// Fills rows 1 to 29: ranks in 1 to 10, Varsity awards in 11 and 12, Venture awards in 13 to 22,
// Sea Scout ranks in 23 to 26, then three fixed words. Row 0 is not touched. A new kind must be
// added here and to the keywords of CardImagePath at the same place.
void BuildCardKindNames(char names[CARD_KINDS][20]) {
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  for (int k = 1; k <= 10; ++k) CopyText(names[k], 20, d.RankName[k]);
  for (int k = 1; k <= 2; ++k) CopyText(names[10 + k], 20, d.VarsityAwardName[k]);
  for (int k = 1; k <= 10; ++k) CopyText(names[12 + k], 20, d.VentureAwardName[k]);
  for (int k = 1; k <= 4; ++k) CopyText(names[22 + k], 20, d.SeaScoutRankName[k]);
  CopyText(names[27], 20, "special");
  CopyText(names[28], 20, "training");
  CopyText(names[29], 20, "service");
}

void LoadRankList(char names[CARD_KINDS][20]) {
  // BuildCardKindNames starts at row 1, so row 0 would otherwise keep whatever the caller's array
  // held.
  std::memset(names[0], 0, 20);
  BuildCardKindNames(names);
}
