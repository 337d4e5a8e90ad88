// The numbered field layouts: where each kind ends with and without the full
// flag, where its spacer and the repeating field 299 lie, lines checked
// against the numbers the files carry, the Mic-O-Say and user-label gaps
// that keep later numbers, and the precedence of the lookups by name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/exchange/field_layouts.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

// The spacer's layout line has no width after its second tab. The tests find the spacer by
// comparing whole lines with this text.
constexpr const char* kSpacer = "Empty Field\tEmpty Spacer Field\t";

// The layouts depend on the global Preferences and UnitInfo, so this fixture gives both a known
// state for each test and puts the old one back. Build then makes a layout of one kind in layout_
// and returns its entries as strings, which the tests index by field number.
class FieldLayoutTest : public testing::Test {
 protected:
  // The globals are saved before the first change, or TearDown would restore the test's own
  // values. With the Mic-O-Say flag on, its ten fields are present, and with the formal name flag
  // on, column 2 is "First Name".
  void SetUp() override {
    savedPreferences_ = Preferences;
    savedUnit_ = UnitInfo;
    Preferences.IncludeMicOSay = 1;
    Preferences.FormalName = 1;
    UnitInfo.Reset();
    // The labels are set after the reset, so they are what the layouts see. The first label
    // differs between scouts and adults, which shows a layout that takes its labels from the wrong
    // set.
    SetLabels(UnitInfo.ScoutFieldLabels, "Troop Job");
    SetLabels(UnitInfo.AdultFieldLabels, "Committee");
  }
  void TearDown() override {
    Preferences = savedPreferences_;
    UnitInfo = savedUnit_;
  }

  // The four text labels become fields of width 29, and the four check labels become fields with "
  // (Y/N)" after the label and width 3. They fill 94 to 101 in the full scout layout and 112 to
  // 119 in the full adult one.
  static void SetLabels(OTHER_FIELD_LABELS& labels, const char* first) {
    CopyText(labels.Text[0], first);
    CopyText(labels.Text[1], "Text Two");
    CopyText(labels.Text[2], "Text Three");
    CopyText(labels.Text[3], "Text Four");
    CopyText(labels.Check[0], "Camp Card");
    CopyText(labels.Check[1], "Check Two");
    CopyText(labels.Check[2], "Check Three");
    CopyText(labels.Check[3], "Check Four");
  }

  // The layout of the kind over a list the caller filled with marks: entries
  // a layout leaves alone keep "untouched".
  std::vector<std::string> Build(int kind, bool full) {
    for (auto& entry : layout_) CopyText(entry, "untouched");
    // The numbered entries must start empty, because a layout leaves gaps by not writing them and
    // the list is used again for every call. Text from an earlier kind would otherwise pass for a
    // field of this one.
    for (int n = 1; n < FIELD_LAYOUT_ENTRIES; ++n) layout_[n][0] = '\0';
    CopyText(layout_[0], "entry 0");
    // The clearing loop above also runs over the repeating field, so its mark has to be set after
    // it. A kind without a repeating field must leave this mark standing.
    CopyText(layout_[REPEATING_FIELD], "untouched");
    ExportFieldLayout(layout_, kind, full);
    std::vector<std::string> lines;
    for (const auto& entry : layout_) {
      // strnlen stops at the size of the entry, so a line that filled its entry without a
      // terminating zero gives exactly FIELD_LINE_SIZE and fails here, without a read past the
      // entry.
      EXPECT_LT(strnlen(entry, FIELD_LINE_SIZE), size_t{FIELD_LINE_SIZE});
      lines.emplace_back(entry, strnlen(entry, FIELD_LINE_SIZE));
    }
    return lines;
  }

  FIELD_LAYOUT layout_ = {};
  CPreferences savedPreferences_;
  CUnitInfo savedUnit_;
};

// The last field before 299, the spacer's place (0: none) and entry 299.
TEST_F(FieldLayoutTest, EachKindEndsWhereItsFilesEnd) {
  // Leaving out the full flag drops lines and moves the rest up, so the last number falls: 212 to
  // 200 for scouts, 120 to 109 for adults, 15 to 11 for activities. The counselors keep 26 either
  // way, but their entry 299 changes between badge names of width 20 and badge numbers of width 3.
  // The last row is a number that is no kind and must write nothing.
  const struct {
    int kind;
    bool full;
    int last;
    int spacer;
    const char* entry299;
  } cases[] = {
      {LAYOUT_SCOUT, true, 212, 212, "untouched"},
      {LAYOUT_SCOUT, false, 200, 200, "untouched"},
      {LAYOUT_ADULT, true, 120, 120, "untouched"},
      {LAYOUT_ADULT, false, 109, 109, "untouched"},
      {LAYOUT_POC, true, 27, 27, "*Skills/Interests\tAlphanumeric\t29"},
      {LAYOUT_POC, false, 27, 27, "*Skills/Interests\tAlphanumeric\t29"},
      {LAYOUT_ACTIVITY, true, 15, 15, "untouched"},
      {LAYOUT_ACTIVITY, false, 11, 11, "untouched"},
      {LAYOUT_MBC, true, 26, 26, "*Badges Taught\tAlphanumeric\t20"},
      {LAYOUT_MBC, false, 26, 26, "*Badges Taught\tNumeric\t3"},
      {LAYOUT_SPECIAL_AWARDS, true, 6, 0, "untouched"},
      {LAYOUT_SCOUT_TRAINING, true, 6, 0, "untouched"},
      {LAYOUT_ADULT_TRAINING, true, 7, 0, "untouched"},
      {LAYOUT_ADULT_TRAINING, false, 6, 0, "untouched"},
      {LAYOUT_RANK_DATES, true, 34, 0, "untouched"},
      {LAYOUT_RANK_DATES, false, 34, 0, "untouched"},
      {LAYOUT_BADGES_BY_NAME, true, 6, 0, "untouched"},
      {LAYOUT_BADGES_BY_NUMBER, false, 6, 0, "untouched"},
      {LAYOUT_VARSITY, true, 6, 0, "untouched"},
      {LAYOUT_VENTURING, true, 14, 0, "untouched"},
      {LAYOUT_VENTURING, false, 13, 0, "untouched"},
      {LAYOUT_SEA_SCOUT, false, 8, 0, "untouched"},
      {LAYOUT_DUTY_TO_GOD, true, 8, 0, "untouched"},
      {5, true, 0, 0, "untouched"},
  };
  for (const auto& c : cases) {
    const auto lines = Build(c.kind, c.full);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.full ? " full" : ""));
    EXPECT_EQ(lines[0], "entry 0");
    int last = 0, spacer = 0;
    // The loop stops before 299, which would otherwise count as the last field of the kinds that
    // have it. The highest entry with text becomes last, so a gap below it does not end the
    // search.
    for (int n = 1; n < REPEATING_FIELD; ++n) {
      if (!lines[n].empty()) last = n;
      if (lines[n] == kSpacer) spacer = n;
    }
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(spacer, c.spacer);
    EXPECT_EQ(lines[REPEATING_FIELD], c.entry299);
    // The member layouts have no holes with every label set.
    for (int n = 1; n <= last; ++n) EXPECT_FALSE(lines[n].empty()) << n;
  }
}

TEST_F(FieldLayoutTest, LinesCarryTheNumbersOfTheFiles) {
  // Each line holds a name, a type or date format, and a width, parted by tabs; the duty to God
  // certificates and award have a name alone. Whole lines are compared to the letter, double
  // blanks included. The rows sit mostly at the edges of groups, where a line added or lost shows
  // first. In the scout layout without the flag, Remarks moves from 46 to 41 and Parent #3 Remarks
  // from 202 to 190, so five lines are dropped before the first and twelve before the second.
  const struct {
    int kind;
    bool full;
    int number;
    const char* line;
  } cases[] = {
      {LAYOUT_SCOUT, true, 1, "Last Name\tAlphanumeric\t19"},
      {LAYOUT_SCOUT, true, 6, "Sex (M/F)\tAlphanumeric\t6"},
      {LAYOUT_SCOUT, true, 7, "Home Address Line 1\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 18, "Mailing Country\tAlphanumeric\t2"},
      {LAYOUT_SCOUT, true, 19, "Home Phone\tAlphanumeric\t20"},
      {LAYOUT_SCOUT, true, 27, "Email #2\tAlphanumeric\t58"},
      {LAYOUT_SCOUT, true, 29, "Date of Birth\tMM/DD/YY\t8"},
      {LAYOUT_SCOUT, true, 41, "Current Rank\tAlphanumeric\t12"},
      {LAYOUT_SCOUT, true, 44, "Swimming Level\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, true, 46, "Remarks\tAlphanumeric\t399"},
      {LAYOUT_SCOUT, true, 50, "SeaScout (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_SCOUT, true, 55, "Health Form on File (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_SCOUT, true, 68, "Tetanus Shot\tMM/DD/YY\t8"},
      {LAYOUT_SCOUT, true, 69, "Leadership Pos #1\tAlphanumeric\t19"},
      {LAYOUT_SCOUT, true, 72, "Leadership Pos Date #2\tMM/DD/YY\t8"},
      {LAYOUT_SCOUT, true, 73, "O/A Member (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_SCOUT, true, 83, "O/A Remarks\tAlphanumeric\t79"},
      {LAYOUT_SCOUT, true, 84, "MOS Foxman Date\tMM/DD/YY\t8"},
      {LAYOUT_SCOUT, true, 88, "MOS Tribal Council (Y/N)\tAlphanumberic\t3"},
      {LAYOUT_SCOUT, true, 93, "MOS Remarks\tAlphanumeric\t79"},
      {LAYOUT_SCOUT, true, 94, "Troop Job\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 98, "Camp Card (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_SCOUT, true, 102, "Parent #1 Relation\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, true, 110, "Parent #1 Home Phone\tAlphanumeric\t20"},
      {LAYOUT_SCOUT, true, 118, "Parent #1 Email #2\tAlphanumeric\t58"},
      {LAYOUT_SCOUT, true, 124, "Parent #1 Work Code\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 125, "Parent #2 Relation\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, true, 133, "Parent #2 Home Phone\tAlphanumeric\t20"},
      {LAYOUT_SCOUT, true, 147, "Parent #2 Work Code\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 148, "Vehicle #1 Year\tAlphanumeric\t2"},
      {LAYOUT_SCOUT, true, 149, "Make #1\tAlphanumeric\t15"},
      {LAYOUT_SCOUT, true, 156, "Personal Property Ins #1\tAlphanumeric\t4"},
      {LAYOUT_SCOUT, true, 157, "Vehicle #2 Year\tAlphanumeric\t2"},
      {LAYOUT_SCOUT, true, 166, "Parent #3 Relation\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, true, 174, "Parent #3 Spouse\tAlphanumeric\t15"},
      {LAYOUT_SCOUT, true, 175, "Parent #3 Home Address Line 1\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 181, "Parent #3 Mailing Address Line 1\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 187, "Parent #3 Home Phone\tAlphanumeric\t20"},
      {LAYOUT_SCOUT, true, 196, "Parent #3 SSN\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, true, 201, "Parent #3 Work Code\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, true, 202, "Parent #3 Remarks\tAlphanumeric\t79"},
      {LAYOUT_SCOUT, true, 203, "Parent #3 Vehicle Year\tAlphanumeric\t2"},
      {LAYOUT_SCOUT, true, 211, "Parent #3 Personal Property Ins\tAlphanumeric\t4"},
      // Without the flag the fields after each left-out line move up.
      {LAYOUT_SCOUT, false, 41, "Remarks\tAlphanumeric\t399"},
      {LAYOUT_SCOUT, false, 75, "MOS Foxman Date\tMM/DD/YY\t8"},
      {LAYOUT_SCOUT, false, 93, "Parent #1 Relation\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, false, 115, "Parent #2 Relation\tAlphanumeric\t11"},
      {LAYOUT_SCOUT, false, 137, "Vehicle #1 Year\tAlphanumeric\t2"},
      {LAYOUT_SCOUT, false, 189, "Parent #3 Occupation\tAlphanumeric\t29"},
      {LAYOUT_SCOUT, false, 190, "Parent #3 Remarks\tAlphanumeric\t79"},
      {LAYOUT_ADULT, true, 7, "Spouse\tAlphanumeric\t15"},
      {LAYOUT_ADULT, true, 8, "Home Address Line 1\tAlphanumeric\t29"},
      {LAYOUT_ADULT, true, 20, "Home Phone\tAlphanumeric\t20"},
      {LAYOUT_ADULT, true, 29, "BSA ID#\tAlphanumeric\t10"},
      {LAYOUT_ADULT, true, 37, "Work Code\tAlphanumeric\t29"},
      {LAYOUT_ADULT, true, 41, "Highest Rank\tAlphanumeric\t11"},
      {LAYOUT_ADULT, true, 44, "Swimming Level\tAlphanumeric\t12"},
      {LAYOUT_ADULT, true, 47, "Emergency Contact #1\tAlphanumeric\t29"},
      {LAYOUT_ADULT, true, 60, "Other Health Information\tAlphanumeric\t149"},
      {LAYOUT_ADULT, true, 65, "Vehicle #1 Year\tAlphanumeric\t2"},
      {LAYOUT_ADULT, true, 70, "Trailer Hitch (Y/N) #1\tAlphanumeric\t3"},
      {LAYOUT_ADULT, true, 82, "Personal Property Ins #2\tAlphanumeric\t4"},
      {LAYOUT_ADULT, true, 83, "Leadership Pos #1\tAlphanumeric\t24"},
      {LAYOUT_ADULT, true, 90, "Leadership Pos Date #4\tMM/DD/YY\t8"},
      {LAYOUT_ADULT, true, 91, "O/A Member (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_ADULT, true, 102, "MOS Foxman Date\tMM/DD/YY\t8"},
      {LAYOUT_ADULT, true, 112, "Committee\tAlphanumeric\t29"},
      {LAYOUT_ADULT, true, 119, "Check Four (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_ADULT, false, 37, "Joined Unit\tMM/DD/YY\t8"},
      {LAYOUT_ADULT, false, 80, "O/A Member (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_POC, true, 2, "Title\tAlphanumeric\t4"},
      {LAYOUT_POC, true, 6, "Home Address Line 1\tAlphanumeric\t29"},
      {LAYOUT_POC, true, 21, "Website\tAlphanumeric\t69"},
      {LAYOUT_POC, true, 26, "Remarks\tAlphanumeric\t399"},
      {LAYOUT_ACTIVITY, true, 4, "Valid for 2nd/1st Class (Y/N)\tAlphanumeric\t3"},
      {LAYOUT_ACTIVITY, true, 7, "Attendence Percentage\tAlphanumeric\t4"},
      {LAYOUT_ACTIVITY, true, 9, "Activity Date\tMM/DD/YY\t8"},
      {LAYOUT_ACTIVITY, true, 12, "Amount (Hours, Miles, etc.)\tAlphanumeric\t5"},
      {LAYOUT_ACTIVITY, false, 7, "Activity Date\tMM/DD/YY\t8"},
      {LAYOUT_MBC, true, 11, "Home Phone\tAlphanumeric\t20"},
      {LAYOUT_MBC, true, 21, "Original Certification\tMM/DD/YY\t8"},
      {LAYOUT_MBC, true, 25, "Remarks\tAlphanumeric\t79"},
      {LAYOUT_SPECIAL_AWARDS, true, 2, "First Name\tAlphanumeric\t15"},
      {LAYOUT_SPECIAL_AWARDS, true, 3, "Middle Initial\tAlphanumeric\t1"},
      {LAYOUT_SPECIAL_AWARDS, true, 5, "*Special Award\tAlphanumeric\t29"},
      {LAYOUT_SPECIAL_AWARDS, true, 6, "*Award Date\tMM/DD/YY\t8"},
      {LAYOUT_SCOUT_TRAINING, true, 5, "*Training Course\tAlphanumeric\t29"},
      {LAYOUT_ADULT_TRAINING, true, 5, "*Training Course\tAlphanumeric\t39"},
      {LAYOUT_ADULT_TRAINING, true, 6, "*Training Course Code\tAlphanumeric\t4"},
      {LAYOUT_ADULT_TRAINING, false, 5, "*Training Course Code\tAlphanumeric\t4"},
      {LAYOUT_ADULT_TRAINING, false, 6, "*Course Date\tMM/DD/YY\t8"},
      {LAYOUT_BADGES_BY_NAME, true, 5, "*Merit Badge Name\tAlphanumeric\t3"},
      {LAYOUT_BADGES_BY_NUMBER, true, 5, "*Merit Badge Number\tAlphanumeric\t3"},
      {LAYOUT_BADGES_BY_NUMBER, true, 6, "*Badge Date\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, true, 5, "Scout\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, true, 34, "8th Gold\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 5, "Scout (10 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 6, "Tenderfoot (18 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 7, "2nd Class (23 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 8, "1st Class (25 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 11, "Eagle (6 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 12, "Bronze Palm (5 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 15, "2nd Bronze (5 dates)\tMM/DD/YY\t8"},
      {LAYOUT_RANK_DATES, false, 34, "8th Gold (5 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VARSITY, true, 5, "Varsity Letter\tMM/DD/YY\t8"},
      {LAYOUT_VARSITY, false, 5, "Varsity Letter (5 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VARSITY, false, 6, "Denali Award (10 dates)\tMM/DD/YY\t8"},
      {LAYOUT_SEA_SCOUT, false, 5, "Apprentice (10 dates)\tMM/DD/YY\t8"},
      {LAYOUT_SEA_SCOUT, false, 8, "Quartermaster (17 dates)\tMM/DD/YY\t8"},
      {LAYOUT_SEA_SCOUT, true, 8, "Quartermaster\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, false, 5, "Brnz Awd-Arts/Hobby (24 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, false, 7, "Bronze - Outdoor/Ranger (28 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, false, 10, "Venture Quest Award (11 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, false, 11, "Venture Trust Award (20 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, false, 13, "Venture Silver Awd (12 dates)\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, true, 7, "Brnz Awd-Outdoor\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, true, 10, "Venture Quest Award\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, true, 11, "Venture Ranger Awd\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, true, 12, "Venture Trust Award\tMM/DD/YY\t8"},
      {LAYOUT_VENTURING, true, 14, "Venture Silver Awd\tMM/DD/YY\t8"},
      {LAYOUT_DUTY_TO_GOD, true, 5, "Deacon Certificate (10 dates)"},
      {LAYOUT_DUTY_TO_GOD, true, 6, "Teacher  Certificate (10 dates)"},
      {LAYOUT_DUTY_TO_GOD, true, 7, "Priest  Certificate (10 dates)"},
      {LAYOUT_DUTY_TO_GOD, true, 8, "Duty To God Award (1 date)"},
  };
  // The layout is built anew for each row, so the rows do not depend on their order and a new one
  // can go anywhere in the table.
  for (const auto& c : cases)
    EXPECT_EQ(Build(c.kind, c.full)[c.number], c.line) << "kind " << c.kind << (c.full ? " full" : "") << " #"
                                                       << c.number;
}

TEST_F(FieldLayoutTest, TheSecondNameColumnFollowsTheFormalNamePreference) {
  // SetUp turned this preference on, so it has to be changed before Build reads it. Three kinds
  // with a short name block are tried, and just the name of the column changes: its number and its
  // width of 15 stay the same.
  Preferences.FormalName = 0;
  for (int kind : {LAYOUT_SPECIAL_AWARDS, LAYOUT_RANK_DATES, LAYOUT_DUTY_TO_GOD})
    EXPECT_EQ(Build(kind, true)[2], "Nickname\tAlphanumeric\t15") << kind;
}

TEST_F(FieldLayoutTest, MicOSayOffLeavesItsTenNumbersEmpty) {
  // Fields left out by this preference keep their numbers, unlike those left out by the full flag.
  // Field lists that hold numbers after the gap therefore mean the same with the preference on or
  // off.
  Preferences.IncludeMicOSay = 0;
  const auto scout = Build(LAYOUT_SCOUT, true);
  for (int n = 84; n <= 93; ++n) EXPECT_EQ(scout[n], "") << n;
  // The neighbours on both sides of the gap are checked, then the spacer at 212, to show that
  // neither the start nor the end of the layout has moved.
  EXPECT_EQ(scout[83], "O/A Remarks\tAlphanumeric\t79");
  EXPECT_EQ(scout[94], "Troop Job\tAlphanumeric\t29");
  EXPECT_EQ(scout[102], "Parent #1 Relation\tAlphanumeric\t11");
  EXPECT_EQ(scout[212], kSpacer);
  const auto adult = Build(LAYOUT_ADULT, true);
  for (int n = 102; n <= 111; ++n) EXPECT_EQ(adult[n], "") << n;
  EXPECT_EQ(adult[112], "Committee\tAlphanumeric\t29");
  EXPECT_EQ(adult[120], kSpacer);
  // The import's numbering keeps the gap too.
  const auto plainAdult = Build(LAYOUT_ADULT, false);
  // Eleven adult lines before this point are missing without the full flag, so the gap at 102 to
  // 111 lies at 91 to 100 here, and the spacer at 120 moves to 109.
  for (int n = 91; n <= 100; ++n) EXPECT_EQ(plainAdult[n], "") << n;
  EXPECT_EQ(plainAdult[109], kSpacer);
}

TEST_F(FieldLayoutTest, AnEmptyUserLabelLeavesOnlyItsOwnEntryEmpty) {
  // The text labels start at 94, so index 1 is field 95. The check labels start at 98, so index 2
  // is field 100.
  CopyText(UnitInfo.ScoutFieldLabels.Text[1], "");
  CopyText(UnitInfo.ScoutFieldLabels.Check[2], "");
  // A label that fills its 15 bytes keeps them all.
  std::memcpy(UnitInfo.ScoutFieldLabels.Text[3], "Fifteen Letters", 15);
  const auto scout = Build(LAYOUT_SCOUT, true);
  EXPECT_EQ(scout[94], "Troop Job\tAlphanumeric\t29");
  EXPECT_EQ(scout[95], "");
  EXPECT_EQ(scout[96], "Text Three\tAlphanumeric\t29");
  // All 15 bytes of this label are letters or blanks, with no terminating zero inside them. The
  // layout has to stop at the size of the label, or text from the memory after it would follow the
  // name.
  EXPECT_EQ(scout[97], "Fifteen Letters\tAlphanumeric\t29");
  EXPECT_EQ(scout[98], "Camp Card (Y/N)\tAlphanumeric\t3");
  EXPECT_EQ(scout[100], "");
  EXPECT_EQ(scout[101], "Check Four (Y/N)\tAlphanumeric\t3");
  // The first field after the labels is still 102, although two labels are empty. An empty label
  // is a gap and does not move the fields after it.
  EXPECT_EQ(scout[102], "Parent #1 Relation\tAlphanumeric\t11");
  // The adults' labels are a set of their own.
  EXPECT_EQ(Build(LAYOUT_ADULT, true)[113], "Text Two\tAlphanumeric\t29");
}

TEST(FieldLayoutName, IsTheTextBeforeTheFirstTab) {
  // The repeat mark is part of the name returned here; dropping it is left to the code that writes
  // the header.
  EXPECT_EQ(FieldLineName("*Badges Taught\tNumeric\t3"), "*Badges Taught");
  // A line without a tab is a name as a whole, as the duty to God lines are.
  EXPECT_EQ(FieldLineName("Teacher  Certificate (10 dates)"), "Teacher  Certificate (10 dates)");
  EXPECT_EQ(FieldLineName(""), "");
}

// The lookups by name over an index laid out by hand: the members listed
// are the index's order, slot 10 first.
class FindByNameTest : public testing::Test {
 protected:
  // The lookups read the global indexes, which the tests overwrite, so both are copied here and
  // put back in TearDown.
  void SetUp() override {
    savedScouts_ = ScoutIndex;
    savedAdults_ = AdultIndex;
  }
  void TearDown() override {
    ScoutIndex = savedScouts_;
    AdultIndex = savedAdults_;
  }
  // One template fills either index, since both have the same member names. The type of the list
  // is a parameter too, which lets this fixture stand before the struct the test uses.
  template <class Index, class Name>
  static void Lay(Index& index, const std::vector<Name>& members) {
    // The index is emptied first, so no member of a longer list from an earlier case can be found
    // in a shorter one.
    index.Reset();
    index.Count = static_cast<int32_t>(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
      // Slots start at 10 while the places in Order start at 1, so the first member has place 1
      // and slot 10. A lookup that returned the place in place of the slot would therefore fail.
      const int slot = 10 + static_cast<int>(i);
      index.Order[i + 1] = slot;
      CopyText(index.LastName[slot], members[i].last);
      CopyText(index.FirstName[slot], members[i].first);
      CopyText(index.Initial[slot], members[i].initial);
      CopyText(index.Suffix[slot], members[i].suffix);
    }
  }
  CScoutIndex savedScouts_;
  CAdultIndex savedAdults_;
};

struct NAME {
  const char* last;
  const char* first;
  const char* initial;
  const char* suffix;
};

TEST_F(FindByNameTest, TheBestMatchOfTheIndexOrderWins) {
  // Most cases ask for this name. The members differ from it in one or more parts, so each case
  // sets two degrees of match against each other.
  const NAME query{"Smith", "John", "A", "Jr"};
  // A member with both initial and suffix right wins, even when a later one matches by initial.
  // Next comes the last match by initial, then the first match by suffix, then the first with the
  // names alone. For members with "B" and "Jr", then "A" and no suffix, the second wins because
  // the initial outranks the suffix. Last and first name must match in every case, and an empty
  // initial or suffix in the query matches an empty one.
  const struct {
    const char* why;
    std::vector<NAME> members;
    NAME query;
    int found;  // the member's place in the list, -1 for none
  } cases[] = {
      {"initial and suffix at once", {{"Smith", "John", "A", ""}, {"Smith", "John", "A", "Jr"}, {"Smith", "John", "A", ""}}, query, 1},
      {"the last initial match", {{"Smith", "John", "A", "Sr"}, {"Smith", "John", "A", ""}}, query, 1},
      {"an initial after a suffix", {{"Smith", "John", "B", "Jr"}, {"Smith", "John", "A", ""}}, query, 1},
      {"an initial before a suffix", {{"Smith", "John", "A", ""}, {"Smith", "John", "B", "Jr"}}, query, 0},
      {"the first suffix match", {{"Smith", "John", "B", "Jr"}, {"Smith", "John", "C", "Jr"}}, query, 0},
      {"a suffix after the names alone", {{"Smith", "John", "B", ""}, {"Smith", "John", "C", "Jr"}}, query, 1},
      {"the first with the names alone", {{"Smith", "John", "B", ""}, {"Smith", "John", "C", "Sr"}}, query, 0},
      {"letter case ignored", {{"SMITH", "john", "a", "JR"}}, query, 0},
      {"empty initial and suffix", {{"Smith", "John", "A", ""}, {"Smith", "John", "", ""}}, {"Smith", "John", "", ""}, 1},
      {"another first name", {{"Smith", "Jane", "A", "Jr"}}, query, -1},
      {"another last name", {{"Smyth", "John", "A", "Jr"}}, query, -1},
      {"nobody", {}, query, -1},
      {"others around", {{"Adams", "John", "A", "Jr"}, {"Smith", "John", "", ""}, {"Young", "John", "A", "Jr"}}, query, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Lay(ScoutIndex, c.members);
    // Both indexes get the same list, and one expected place serves for both, so scouts and adults
    // must follow the same precedence.
    Lay(AdultIndex, c.members);
    // Neither variable starts with a slot the lists use, so a lookup that reports success without
    // setting its result is caught below.
    int scout = -7, adult = -7;
    const bool scoutFound = FindScoutByName(c.query.last, c.query.first, c.query.initial, c.query.suffix, scout);
    const bool adultFound = FindAdultByName(c.query.last, c.query.first, c.query.initial, c.query.suffix, adult);
    EXPECT_EQ(scoutFound, c.found >= 0);
    EXPECT_EQ(adultFound, c.found >= 0);
    // The result is compared just when a member is expected. What a failed lookup leaves in the
    // variable is not part of this test.
    if (c.found >= 0) {
      // The table gives the place in the list from 0 and the lookup returns the slot, so place 1
      // is expected as slot 11.
      EXPECT_EQ(scout, 10 + c.found);
      EXPECT_EQ(adult, 10 + c.found);
    }
  }
}

}  // namespace
