/*
 * Builds tables of numbered field descriptions, one text line per field. ExportFieldLayout picks a
 * builder by kind; the builder starts a counter at 1 and hands it by reference to shared blocks,
 * so a line's number comes from the steps before it, the repeating field at its fixed entry
 * excepted. Blocks that are switched off or unlabelled still step the counter, while fields left
 * out because full is false do not. LayoutFieldNames runs the same path on its own table and keeps
 * the names. The member lookups stand apart: one template walks the scout or adult index and ranks
 * partial matches.
 */
#include "program/exchange/field_layouts.h"

#include <cstdio>
#include <cstring>

#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr const char* kText = "Alphanumeric";
constexpr const char* kDate = "MM/DD/YY";
constexpr int kDateWidth = 8;
// Must equal the number of lines AddMicOSayLines writes when the preference is on; otherwise
// switching it would renumber the fields after the block.
constexpr int kMicOSayLines = 10;

// Entry n as "name\ttype\twidth"; a layout line never reaches 50 bytes,
// and one that would is cut rather than run into the next entry.
void Line(FIELD_LAYOUT layout, int n, const char* name, const char* type, int width) {
  // Entry 0 is never written, since fields count from 1. An entry outside 1-299 is dropped without
  // a sign to the caller, while the counter in Next still moves on.
  if (n <= 0 || n >= FIELD_LAYOUT_ENTRIES) return;
  std::snprintf(layout[n], FIELD_LINE_SIZE, "%s\t%s\t%d", name, type, width);
}

// The same at the running position, which moves on.
void Next(int& next, FIELD_LAYOUT layout, const char* name, const char* type, int width) {
  Line(layout, next++, name, type, width);
}
void NextText(int& next, FIELD_LAYOUT layout, const char* name, int width) { Next(next, layout, name, kText, width); }
void NextDate(int& next, FIELD_LAYOUT layout, const char* name) { Next(next, layout, name, kDate, kDateWidth); }
// A name only, without type or width.
void NextName(int& next, FIELD_LAYOUT layout, const char* name) {
  if (next > 0 && next < FIELD_LAYOUT_ENTRIES) CopyText(layout[next], FIELD_LINE_SIZE, name);
  ++next;
}

// A format with a single %s ignores b. The result is a temporary that lasts until the call it is
// passed to returns, by which time Line has printed it into the layout.
CString Formatted(const char* format, const char* a, const char* b = "") {
  CString text;
  text.Format(format, a, b);
  return text;
}

void AddSpacer(int& next, FIELD_LAYOUT layout) {
  if (next > 0 && next < FIELD_LAYOUT_ENTRIES) std::snprintf(layout[next], FIELD_LINE_SIZE, "Empty Field\tEmpty Spacer Field\t");
  ++next;
}

void AddNameLines(int& next, FIELD_LAYOUT layout) {
  NextText(next, layout, "Last Name", 19);
  NextText(next, layout, "First Name", 15);
  NextText(next, layout, "Middle Name", 15);
  NextText(next, layout, "Suffix", 4);
  NextText(next, layout, "Nickname", 15);
  NextText(next, layout, "Sex (M/F)", 6);
}

// Addresses, phones and the member's identifiers, as scouts and adults have them.
void AddContactAndIdLines(int& n, FIELD_LAYOUT layout) {
  // 26 lines: two addresses of six, nine phone and email lines and five identifiers. For a scout
  // they are fields 7-32; for an adult 8-33, since Spouse comes first.
  AddAddressLines(n, layout, "Home");
  AddAddressLines(n, layout, "Mailing");
  AddPhoneLines(n, layout, "");
  NextText(n, layout, "BSA ID#", 10);
  NextDate(n, layout, "Date of Birth");
  NextText(n, layout, "SSN", 11);
  NextText(n, layout, "Drivers License", 15);
  NextText(n, layout, "License State", 2);
}

// full inserts fields in the middle, so the numbers after them differ between the two forms:
// Activity Date is 7 without full and 9 with it, Location 9 and 13.
void BuildActivityLayout(FIELD_LAYOUT layout, bool full) {
  int n = 1;
  NextText(n, layout, "Activity Type", 9);
  NextText(n, layout, "Cabin Camp (Y/N)", 3);
  NextText(n, layout, "Summer Camp (Y/N)", 3);
  NextText(n, layout, "Valid for 2nd/1st Class (Y/N)", 3);
  NextText(n, layout, "Include on Calendar (Y/N)", 3);
  NextText(n, layout, "Back Packing (Y/N)", 3);
  if (full) {
    NextText(n, layout, "Attendence Percentage", 4);
    NextText(n, layout, "Unit Level", 5);
  }
  NextDate(n, layout, "Activity Date");
  if (full) {
    NextText(n, layout, "Start Time", 8);
    NextText(n, layout, "End Time", 8);
  }
  NextText(n, layout, "Amount (Hours, Miles, etc.)", 5);
  NextText(n, layout, "Location", 29);
  NextText(n, layout, "Remarks", 34);
  AddSpacer(n, layout);
}

// Up to Church (36) the numbers are the same with and without full. Work Code then takes 37 with
// full, which moves Joined Unit from 37 to 38, and the swimming and leadership lines widen the gap
// to 11 fields from the O/A block on.
void BuildAdultLayout(FIELD_LAYOUT layout, bool full) {
  int n = 1;
  AddNameLines(n, layout);
  NextText(n, layout, "Spouse", 15);
  AddContactAndIdLines(n, layout);
  NextText(n, layout, "Employer", 29);
  NextText(n, layout, "Occupation", 29);
  NextText(n, layout, "Church", 29);
  if (full) NextText(n, layout, "Work Code", 29);
  NextDate(n, layout, "Joined Unit");
  NextText(n, layout, "Unit Leader (Y/N)", 3);
  NextDate(n, layout, "Became Leader");
  NextText(n, layout, "Highest Rank", 11);
  NextDate(n, layout, "Eagle Date");
  NextText(n, layout, "Boys' Life (Y/N)", 3);
  if (full) {
    NextText(n, layout, "Swimming Level", 12);
    NextDate(n, layout, "Swimming Date");
  }
  NextText(n, layout, "Remarks", 399);
  AddMedicalLines(n, layout);
  AddVehicleLines(n, layout, " #1", "");
  AddVehicleLines(n, layout, " #2", "");
  if (full) AddLeadershipLines(n, layout, 4, true);
  AddOALines(n, layout);
  AddMicOSayLines(n, layout);
  AddUserFieldLines(n, layout, UnitInfo.AdultFieldLabels);
  AddSpacer(n, layout);
}

// A relative's lines: the two parents' 23, or the alternate relative's 46
// with a spouse, addresses of its own, remarks and a vehicle.
void AddRelativeLines(int& n, FIELD_LAYOUT layout, const char* prefix, bool full, bool alternate) {
  // The prefix brings its own trailing space, as in "Parent #1 ". Without full, Work Code is
  // missing and the counts are 22 and 45.
  NextText(n, layout, Formatted("%sRelation", prefix), 11);
  NextText(n, layout, Formatted("%sLast Name", prefix), 19);
  NextText(n, layout, Formatted("%sFirst Name", prefix), 15);
  NextText(n, layout, Formatted("%sMiddle Name", prefix), 15);
  NextText(n, layout, Formatted("%sSuffix", prefix), 4);
  NextText(n, layout, Formatted("%sNickname", prefix), 15);
  NextText(n, layout, Formatted("%sGuardian (Y/N)", prefix), 3);
  NextText(n, layout, Formatted("%sSex (M/F)", prefix), 6);
  if (alternate) {
    NextText(n, layout, Formatted("%sSpouse", prefix), 15);
    AddAddressLines(n, layout, Formatted("%sHome", prefix));
    AddAddressLines(n, layout, Formatted("%sMailing", prefix));
  }
  AddPhoneLines(n, layout, prefix);
  NextText(n, layout, Formatted("%sSSN", prefix), 11);
  NextText(n, layout, Formatted("%sDrivers License", prefix), 15);
  NextText(n, layout, Formatted("%sLicense State", prefix), 2);
  NextText(n, layout, Formatted("%sEmployer", prefix), 29);
  NextText(n, layout, Formatted("%sOccupation", prefix), 29);
  if (full) NextText(n, layout, Formatted("%sWork Code", prefix), 29);
  if (alternate) {
    NextText(n, layout, Formatted("%sRemarks", prefix), 79);
    AddVehicleLines(n, layout, "", prefix);
  }
}

// With full, the rank, patrol and swimming lines take 41-45 and push Remarks from 41 to 46; the
// four leadership lines make the shift 9 from the O/A block on, and each relative's Work Code adds
// one more.
void BuildScoutLayout(FIELD_LAYOUT layout, bool full) {
  int n = 1;
  AddNameLines(n, layout);
  AddContactAndIdLines(n, layout);
  NextText(n, layout, "Grade", 2);
  NextText(n, layout, "School", 29);
  NextText(n, layout, "Church", 29);
  NextDate(n, layout, "Joined Unit");
  NextDate(n, layout, "Cub Scout From");
  NextDate(n, layout, "Cub Scout To");
  NextText(n, layout, "Highest Cub Badge", 12);
  NextText(n, layout, "Boys' Life (Y/N)", 3);
  if (full) {
    NextText(n, layout, "Current Rank", 12);
    NextDate(n, layout, "Rank Date");
    NextText(n, layout, "Patrol", 19);
    NextText(n, layout, "Swimming Level", 11);
    NextDate(n, layout, "Swimming Date");
  }
  NextText(n, layout, "Remarks", 399);
  NextText(n, layout, "Boy Scout (Y/N)", 3);
  NextText(n, layout, "Varsity Scout (Y/N)", 3);
  NextText(n, layout, "Venturer (Y/N)", 3);
  NextText(n, layout, "SeaScout (Y/N)", 3);
  AddMedicalLines(n, layout);
  if (full) AddLeadershipLines(n, layout, 2, false);
  AddOALines(n, layout);
  AddMicOSayLines(n, layout);
  AddUserFieldLines(n, layout, UnitInfo.ScoutFieldLabels);
  AddRelativeLines(n, layout, "Parent #1 ", full, false);
  AddRelativeLines(n, layout, "Parent #2 ", full, false);
  AddVehicleLines(n, layout, " #1", "");
  AddVehicleLines(n, layout, " #2", "");
  AddRelativeLines(n, layout, "Parent #3 ", full, true);
  AddSpacer(n, layout);
}

void BuildContactLayout(FIELD_LAYOUT layout) {
  int n = 1;
  NextText(n, layout, "Last Name", 19);
  NextText(n, layout, "Title", 4);
  NextText(n, layout, "First Name", 15);
  NextText(n, layout, "Middle Name", 15);
  NextText(n, layout, "Spouse", 15);
  AddAddressLines(n, layout, "Home");
  AddPhoneLines(n, layout, "");
  NextText(n, layout, "Website", 69);
  NextText(n, layout, "Position", 29);
  NextText(n, layout, "Employer", 29);
  NextText(n, layout, "Occupation", 29);
  NextText(n, layout, "Category", 19);
  NextText(n, layout, "Remarks", 399);
  AddSpacer(n, layout);
  // Written at the fixed last entry instead of the running one, so its number stays 299 whatever
  // is added before it. The leading "*" is part of the line; FieldNameOf strips it.
  Line(layout, REPEATING_FIELD, "*Skills/Interests", kText, 29);
}

void BuildCounselorLayout(FIELD_LAYOUT layout, bool full) {
  int n = 1;
  NextText(n, layout, "Last Name", 19);
  NextText(n, layout, "First Name", 15);
  NextText(n, layout, "Sex (M/F)", 6);
  NextText(n, layout, "Active (Y/N)", 3);
  AddAddressLines(n, layout, "Home");
  AddPhoneLines(n, layout, "");
  NextText(n, layout, "BSA ID", 10);
  NextDate(n, layout, "Original Certification");
  NextDate(n, layout, "Recertification");
  NextDate(n, layout, "MBC Orientation");
  NextDate(n, layout, "Youth Protection Training");
  NextText(n, layout, "Remarks", 79);
  AddSpacer(n, layout);
  // full moves no number here. It changes just what entry 299 announces: text of width 20, or a
  // numeric value of width 3.
  if (full)
    Line(layout, REPEATING_FIELD, "*Badges Taught", kText, 20);
  else
    Line(layout, REPEATING_FIELD, "*Badges Taught", "Numeric", 3);
}

// The four name columns every award layout begins with.
void AddAwardNameLines(int& n, FIELD_LAYOUT layout) {
  // These take 1-4, so the lines each kind adds begin at 5. The second label follows the
  // preference at the time of the call, so a layout built earlier keeps the old one after the
  // preference changes.
  NextText(n, layout, "Last Name", 19);
  NextText(n, layout, Preferences.FormalName != 0 ? "First Name" : "Nickname", 15);
  NextText(n, layout, "Middle Initial", 1);
  NextText(n, layout, "Suffix", 4);
}

// One date line per award: with full its name, else "name (n dates)" with
// the number of its requirements.
void AddAwardDate(int& n, FIELD_LAYOUT layout, const CString& name, int first, int last, bool full) {
  if (full) {
    NextDate(n, layout, name);
    return;
  }
  // The range is inclusive, hence the + 1: requirements 5 to 12 give "(8 dates)". The whole block
  // still takes one entry, so the counter moves by one in both forms.
  CString text;
  text.Format("%s (%d dates)", name.GetString(), last - first + 1);
  NextDate(n, layout, text);
}

void BuildAwardLayout(FIELD_LAYOUT layout, int kind, bool full) {
  const CAdvancementDefinitions& defs = AdvancementDefinitions();
  int n = 1;
  AddAwardNameLines(n, layout);
  switch (kind) {
    case LAYOUT_SPECIAL_AWARDS:
      NextText(n, layout, "*Special Award", 29);
      NextDate(n, layout, "*Award Date");
      break;
    case LAYOUT_SCOUT_TRAINING:
      NextText(n, layout, "*Training Course", 29);
      NextDate(n, layout, "*Course Date");
      break;
    case LAYOUT_ADULT_TRAINING:
      // The name is offered with full alone, so the code is field 6 with it and 5 without, the
      // date 7 and 6.
      if (full) NextText(n, layout, "*Training Course", 39);
      NextText(n, layout, "*Training Course Code", 4);
      NextDate(n, layout, "*Course Date");
      break;
    case LAYOUT_BADGES_BY_NAME:
      // Width 3 although names are longer: the import reads this layout too.
      NextText(n, layout, "*Merit Badge Name", 3);
      NextDate(n, layout, "*Badge Date");
      break;
    case LAYOUT_BADGES_BY_NUMBER:
      NextText(n, layout, "*Merit Badge Number", 3);
      NextDate(n, layout, "*Badge Date");
      break;
    case LAYOUT_RANK_DATES:
      // Index 0 is skipped and each rank takes one line, so rank 1 is field 5 and rank r is field
      // r + 4. The varsity and Sea Scout loops below number theirs the same way.
      for (int rank = 1; rank < CAdvancementDefinitions::RANK_SLOTS; ++rank)
        AddAwardDate(n, layout, FieldText(defs.RankName[rank]), defs.RankFirstReq[rank], defs.RankLastReq[rank], full);
      break;
    case LAYOUT_VARSITY:
      for (int award = 1; award < CAdvancementDefinitions::VARSITY_AWARDS; ++award)
        AddAwardDate(n, layout, FieldText(defs.VarsityAwardName[award]), defs.VarsityFirstReq[award],
                     defs.VarsityLastReq[award], full);
      break;
    case LAYOUT_SEA_SCOUT:
      for (int award = 1; award < CAdvancementDefinitions::SEA_SCOUT_RANKS; ++award)
        AddAwardDate(n, layout, FieldText(defs.SeaScoutRankName[award]), defs.SeaScoutFirstReq[award],
                     defs.SeaScoutLastReq[award], full);
      break;
    case LAYOUT_VENTURING: {
      // The Ranger award (10) shares the Outdoor bronze award's block of
      // requirements: one date of its own, or one block for both.
      constexpr int kOutdoor = 3, kQuest = 6, kRanger = 10;
      // Without full, award a is field a + 4, and award 3 gets the joint name. With full, awards
      // 1-6 are fields 5-10, the Ranger line goes in as 11, and a later award moves up by one, so
      // award 7 would be 12.
      for (int award = 1; award < CAdvancementDefinitions::VENTURE_RANGES; ++award) {
        const CString name = !full && award == kOutdoor ? CString("Bronze - Outdoor/Ranger")
                                                         : FieldText(defs.VentureAwardName[award]);
        AddAwardDate(n, layout, name, defs.VentureFirstReq[award], defs.VentureLastReq[award], full);
        if (full && award == kQuest) NextDate(n, layout, FieldText(defs.VentureAwardName[kRanger]));
      }
      break;
    }
    case LAYOUT_DUTY_TO_GOD:
      NextName(n, layout, "Deacon Certificate (10 dates)");
      NextName(n, layout, "Teacher  Certificate (10 dates)");
      NextName(n, layout, "Priest  Certificate (10 dates)");
      NextName(n, layout, "Duty To God Award (1 date)");
      break;
  }
}

bool SameName(const char* field, size_t size, const CString& text) {
  return CompareNoCase1252(FieldText(field, size), text) == 0;
}

// The walk both lookups share over an index's sorted order.
template <class Index>
bool FindByName(const Index& index, const CString& last, const CString& first, const CString& initial,
                const CString& suffix, int& slot) {
  // level ranks the candidate: 0 none yet, 2 names alone, 3 initial or suffix matched. Say three
  // members share the names, in index order slot 5 with nothing else equal, slot 9 with the
  // suffix, slot 12 with the initial: the candidate goes 5, 9, 12. With 12 before 9 it stays 12,
  // since a suffix match needs a level below 3.
  int candidate = -1, level = 0;
  for (int p = 1; p <= index.Listed(); ++p) {
    const int s = index.Order[p];
    if (!Index::ValidSlot(s)) continue;
    if (!SameName(index.LastName[s], sizeof index.LastName[s], last) ||
        !SameName(index.FirstName[s], sizeof index.FirstName[s], first))
      continue;
    const bool sameInitial = SameName(index.Initial[s], sizeof index.Initial[s], initial);
    const bool sameSuffix = SameName(index.Suffix[s], sizeof index.Suffix[s], suffix);
    // A full match ends the walk. A partial one cannot, because a full match may still come later
    // in the order.
    if (sameInitial && sameSuffix) {
      slot = s;
      return true;
    }
    // Not guarded by level, so a later initial match replaces an earlier one and also a suffix
    // match.
    if (sameInitial) {
      candidate = s;
      level = 3;
    } else if (sameSuffix) {
      if (level < 3) {
        candidate = s;
        level = 3;
      }
    } else if (level == 0) {
      candidate = s;
      level = 2;
    }
  }
  // slot is left as it was when nobody has both names.
  if (candidate < 0) return false;
  slot = candidate;
  return true;
}

}  // namespace

// Six lines. The formats add the space after the prefix, so it is passed without one: "Home" gives
// "Home Zip".
void AddAddressLines(int& next, FIELD_LAYOUT layout, const char* prefix) {
  NextText(next, layout, Formatted("%s Address Line 1", prefix), 29);
  NextText(next, layout, Formatted("%s Address Line 2", prefix), 29);
  NextText(next, layout, Formatted("%s City", prefix), 19);
  NextText(next, layout, Formatted("%s State", prefix), 2);
  NextText(next, layout, Formatted("%s Zip", prefix), 10);
  NextText(next, layout, Formatted("%s Country", prefix), 2);
}

// Nine lines: seven phones and two emails. Unlike for the addresses, the prefix must bring its own
// space, and an empty one gives the plain "Home Phone".
void AddPhoneLines(int& next, FIELD_LAYOUT layout, const char* prefix) {
  for (const char* name : {"%sHome Phone", "%sWork Phone", "%sFax", "%sCell Phone", "%sPager", "%sVoice Mail",
                           "%sOther Phone"})
    NextText(next, layout, Formatted(name, prefix), 20);
  NextText(next, layout, Formatted("%sEmail #1", prefix), 58);
  NextText(next, layout, Formatted("%sEmail #2", prefix), 58);
}

void AddMedicalLines(int& next, FIELD_LAYOUT layout) {
  NextText(next, layout, "Emergency Contact #1", 29);
  NextText(next, layout, "Emergency Phone #1", 19);
  NextText(next, layout, "Emergency Contact #2", 29);
  NextText(next, layout, "Emergency Phone #2", 19);
  NextText(next, layout, "Health Form on File (Y/N)", 3);
  NextText(next, layout, "Doctor", 29);
  NextText(next, layout, "Doctor's Phone", 19);
  NextText(next, layout, "Insurance Company", 29);
  NextText(next, layout, "Insurance Phone", 19);
  NextText(next, layout, "Insurance Policy", 19);
  NextText(next, layout, "Insurance Group", 19);
  NextText(next, layout, "Medications", 79);
  NextText(next, layout, "Allergies", 79);
  NextText(next, layout, "Other Health Information", 149);
  NextDate(next, layout, "Class 1 Physical");
  NextDate(next, layout, "Class 2 Physical");
  NextDate(next, layout, "Class 3 Physical");
  NextDate(next, layout, "Tetanus Shot");
}

// Nine lines. The parameters come suffix first, but the formats take the prefix first: suffix "
// #1" with an empty prefix gives "Vehicle #1 Year", prefix "Parent #3 " with an empty suffix gives
// "Parent #3 Vehicle Year".
void AddVehicleLines(int& next, FIELD_LAYOUT layout, const char* suffix, const char* prefix) {
  const struct {
    const char* format;
    int width;
  } lines[] = {{"%sVehicle%s Year", 2},     {"%sMake%s", 15},          {"%sModel%s", 15},
               {"%sNumber of Seat Belts%s", 2}, {"%sLicense Plate%s", 15}, {"%sTrailer Hitch (Y/N)%s", 3},
               {"%sIns Per Person%s", 4},   {"%sIns Per Accident%s", 4}, {"%sPersonal Property Ins%s", 4}};
  for (const auto& line : lines) NextText(next, layout, Formatted(line.format, prefix, suffix), line.width);
}

// Two lines per position, text then date, numbered from 1 in their names: count 4 takes eight
// entries, count 2 takes four. wide sets the text width to 24 instead of 19.
void AddLeadershipLines(int& next, FIELD_LAYOUT layout, int count, bool wide) {
  for (int k = 1; k <= count; ++k) {
    CString name, date;
    name.Format("Leadership Pos #%d", k);
    date.Format("Leadership Pos Date #%d", k);
    NextText(next, layout, name, wide ? 24 : 19);
    NextDate(next, layout, date);
  }
}

void AddOALines(int& next, FIELD_LAYOUT layout) {
  NextText(next, layout, "O/A Member (Y/N)", 3);
  NextText(next, layout, "O/A Active (Y/N)", 3);
  NextDate(next, layout, "O/A Election/Recommended Date");
  NextDate(next, layout, "O/A Call Out Date");
  NextDate(next, layout, "O/A Ordeal Date");
  NextDate(next, layout, "O/A Brotherhood Date");
  NextDate(next, layout, "O/A Vigil Date");
  NextText(next, layout, "O/A Vigil Name", 39);
  NextText(next, layout, "O/A Leadership Pos", 29);
  NextDate(next, layout, "O/A Leadership Pos Date");
  NextText(next, layout, "O/A Remarks", 79);
}

void AddMicOSayLines(int& next, FIELD_LAYOUT layout) {
  // Switched off, the block keeps its numbers so the fields after it stay.
  if (Preferences.IncludeMicOSay == 0) {
    // These entries are stepped over, not cleared, so they are empty just because the caller
    // zeroed the table first.
    next += kMicOSayLines;
    return;
  }
  NextDate(next, layout, "MOS Foxman Date");
  NextDate(next, layout, "MOS Brave Date");
  NextDate(next, layout, "MOS Warrior Date");
  NextDate(next, layout, "MOS Honorary Warrior/Honored Woman");
  // "Alphanumberic" as saved formats and files already carry it.
  Next(next, layout, "MOS Tribal Council (Y/N)", "Alphanumberic", 3);
  Next(next, layout, "MOS She She Be Council (Y/N)", "Alphanumberic", 3);
  NextText(next, layout, "MOS Leadership Pos", 29);
  NextDate(next, layout, "MOS Leadership Pos Date");
  NextText(next, layout, "MOS Tribal Name", 79);
  NextText(next, layout, "MOS Remarks", 79);
}

void AddUserFieldLines(int& next, FIELD_LAYOUT layout, const OTHER_FIELD_LABELS& labels) {
  // Each label uses up a number even when empty, so naming or clearing one later moves no other
  // field. With the first label at entry 75 and the second empty, 76 stays blank and the third is
  // 77.
  for (const auto& label : labels.Text) {
    const CString name = FieldText(label);
    if (name.IsEmpty())
      ++next;
    else
      NextText(next, layout, name, 29);
  }
  for (const auto& label : labels.Check) {
    const CString name = FieldText(label);
    if (name.IsEmpty())
      ++next;
    else
      NextText(next, layout, name + " (Y/N)", 3);
  }
}

void ExportFieldLayout(FIELD_LAYOUT layout, int kind, bool full) {
  switch (kind) {
    case LAYOUT_SCOUT: BuildScoutLayout(layout, full); break;
    case LAYOUT_ADULT: BuildAdultLayout(layout, full); break;
    case LAYOUT_POC: BuildContactLayout(layout); break;
    case LAYOUT_ACTIVITY: BuildActivityLayout(layout, full); break;
    case LAYOUT_MBC: BuildCounselorLayout(layout, full); break;
    case LAYOUT_SPECIAL_AWARDS:
    case LAYOUT_SCOUT_TRAINING:
    case LAYOUT_ADULT_TRAINING:
    case LAYOUT_RANK_DATES:
    case LAYOUT_BADGES_BY_NAME:
    case LAYOUT_BADGES_BY_NUMBER:
    case LAYOUT_VARSITY:
    case LAYOUT_VENTURING:
    case LAYOUT_SEA_SCOUT:
    case LAYOUT_DUTY_TO_GOD: BuildAwardLayout(layout, kind, full); break;
    default: break;
  }
}

CString FieldLineName(const char* line) {
  // Bounded by the line size, so an entry filled to its last byte is not read past. A line without
  // a tab is returned whole, and a leading "*" is kept, unlike in FieldNameOf.
  const size_t length = strnlen(line, FIELD_LINE_SIZE);
  const char* tab = static_cast<const char*>(std::memchr(line, '\t', length));
  return CString(line, static_cast<int>(tab ? tab - line : length));
}

bool FindScoutByName(const CString& last, const CString& first, const CString& initial, const CString& suffix,
                     int& slot) {
  return FindByName(ScoutIndex, last, first, initial, suffix, slot);
}

bool FindAdultByName(const CString& last, const CString& first, const CString& initial, const CString& suffix,
                     int& slot) {
  return FindByName(AdultIndex, last, first, initial, suffix, slot);
}

CString FieldNameOf(const CString& fieldText) {
  const char* text = fieldText.GetString();
  // Skips leading stars and tabs, then takes all up to the next star or tab: in "*Badge Date"
  // followed by a tab and its type, begin is 1 and the 10 characters "Badge Date" are returned. An
  // empty text gives an empty name.
  const size_t begin = std::strspn(text, "*\t");
  return CString(text + begin, static_cast<int>(std::strcspn(text + begin, "*\t")));
}

std::vector<CString> LayoutFieldNames(int kind) {
  // Static, so 15,000 bytes stay off the stack; calls share it, so two threads must not run this
  // at once.
  static FIELD_LAYOUT layout;
  // Clears the lines of the previous call, which would otherwise show through in entries that this
  // kind leaves empty.
  std::memset(layout, 0, sizeof layout);
  ExportFieldLayout(layout, kind, true);
  std::vector<CString> names;
  // Blank entries are left out, so a position in the result is not a field number: with the
  // Mic-O-Say block off, later names come ten places earlier. An unknown kind gives an empty list.
  for (int n = 1; n < FIELD_LAYOUT_ENTRIES; ++n)
    if (layout[n][0] != '\0') names.push_back(FieldNameOf(FieldText(layout[n])));
  return names;
}
