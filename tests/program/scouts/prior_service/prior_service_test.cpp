// The prior experience page: stored entries shown as tabbed rows with the
// display form of their dates and written back exactly, the order of the
// list, and the entry still in the entry fields when the sheet is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"
#include "tests/support/test_support.h"

namespace {

using P = CPriorServiceList;
constexpr int kPage = CScoutMain::PAGE_PRIOR;
// Within a scout record: the five arrays of four entries.
constexpr size_t kFrom = 509, kTo = 545, kUnit = 581, kLevel = 601, kCouncil = 637;

struct Entry {
  const char* from;
  const char* to;
  const char* level;
  const char* unit;
  const char* council;
};

class PriorService : public ScoutSheetTest {
 protected:
  void PutSam(std::initializer_list<std::pair<int, Entry>> entries) {
    PutFamilyRecord(FamilyOf(0, {0}), 0);
    RecordImage scout = Scout("Sam", "Baker", 0);
    for (const auto& [i, e] : entries)
      scout.Text(kFrom + 9 * i, e.from)
          .Text(kTo + 9 * i, e.to)
          .Text(kLevel + 9 * i, e.level)
          .Text(kUnit + 5 * i, e.unit)
          .Text(kCouncil + 4 * i, e.council);
    PutScout(scout, 0);
  }
  std::vector<Entry> Stored() {
    const RecordImage scout = ScoutRecord(0);
    std::vector<Entry> entries;
    stored_.clear();
    for (int i = 0; i < 4; ++i)
      for (size_t at : {kFrom + 9 * i, kTo + 9 * i, kLevel + 9 * i, kUnit + 5 * i, kCouncil + 4 * i})
        stored_.push_back(Text(scout, at));
    return entries;
  }
  // Entry i as "from to level unit council".
  std::string StoredEntry(int i) {
    Stored();
    std::string line;
    for (int f = 0; f < 5; ++f) line += (f ? " " : "") + stored_[5 * i + f];
    return line;
  }
  static void TypeEntry(CHeadlessUser& user, const char* from, const char* to, const char* level, const char* unit,
                        const char* council) {
    user.Type(P::IDC_FROM, from);
    user.Type(P::IDC_TO, to);
    user.Choose(P::IDC_LEVEL, level);
    user.Type(P::IDC_UNIT, unit);
    user.Type(P::IDC_COUNCIL, council);
  }

 private:
  std::vector<std::string> stored_;
};

// Dates of both centuries come back from the rows' display form as stored;
// an entry without a from date is dropped and the rest close up.
TEST_F(PriorService, RowsRoundTripThroughTheDisplayFormat) {
  PutSam({{0, {"20190901", "20211231", "Crew", "12", "117"}},
          {1, {"", "20150101", "Troop", "9", "3"}},
          {2, {"19980601", "20020531", "Troop", "451", "117"}},
          {3, {"20220115", "", "Ship", "7", ""}}});
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Items(P::IDC_LIST), (std::vector<CString>{"09/01/19\t12/31/21\tCrew\t12\t117",
                                                            "06/01/98\t05/31/02\tTroop\t451\t117",
                                                            "01/15/22\t\tShip\t7\t"}));
    EXPECT_EQ(user.Selection(P::IDC_LIST), "09/01/19\t12/31/21\tCrew\t12\t117");
    EXPECT_TRUE(user.IsEnabled(P::IDC_ADD));
    TypeEntry(user, "03/01/2023", "08/31/2024", "Team", "88", "42");
    user.Click(P::IDC_ADD);
    EXPECT_FALSE(user.IsEnabled(P::IDC_ADD));  // four entries
    user.AnswerNextBox(IDNO);                  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredEntry(0), "20190901 20211231 Crew 12 117");
  EXPECT_EQ(StoredEntry(1), "19980601 20020531 Troop 451 117");
  EXPECT_EQ(StoredEntry(2), "20220115  Ship 7 ");
  EXPECT_EQ(StoredEntry(3), "20230301 20240831 Team 88 42");
}

TEST_F(PriorService, AddKeepsTheListInOrderOfFromDateAndEditMovesARowBack) {
  PutSam({{0, {"20180101", "20181231", "Troop", "1", "1"}}});
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    TypeEntry(user, "01/01/2015", "12/31/2016", "Troop", "2", "2");
    user.Click(P::IDC_ADD);
    // The same from date as an existing row goes before it.
    TypeEntry(user, "01/01/2018", "06/30/2018", "Post", "3", "3");
    user.Click(P::IDC_ADD);
    EXPECT_EQ(user.Items(P::IDC_LIST), (std::vector<CString>{"01/01/15\t12/31/16\tTroop\t2\t2",
                                                            "01/01/18\t06/30/18\tPost\t3\t3",
                                                            "01/01/18\t12/31/18\tTroop\t1\t1"}));
    EXPECT_EQ(user.Text(P::IDC_FROM), "");
    EXPECT_EQ(user.Selection(P::IDC_LEVEL), "Troop");
    user.Click(P::IDC_EDIT);  // the new row is selected
    EXPECT_EQ(user.Text(P::IDC_UNIT), "3");
    EXPECT_EQ(user.Selection(P::IDC_LEVEL), "Post");
    EXPECT_EQ(user.Items(P::IDC_LIST).size(), 2u);
    user.Type(P::IDC_UNIT, "33");
    user.Click(P::IDC_ADD);
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredEntry(0), "20150101 20161231 Troop 2 2");
  EXPECT_EQ(StoredEntry(1), "20180101 20180630 Post 33 3");
  EXPECT_EQ(StoredEntry(2), "20180101 20181231 Troop 1 1");
}

TEST_F(PriorService, AddRefusesAMissingOrReversedDate) {
  PutSam({});
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Type(P::IDC_TO, "01/01/2020");
    user.AnswerNextBox(IDOK);
    user.Click(P::IDC_ADD);
    user.Type(P::IDC_FROM, "02/01/2020");
    user.AnswerNextBox(IDOK);
    user.Click(P::IDC_ADD);
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(P::IDC_FROM));
    EXPECT_TRUE(user.Items(P::IDC_LIST).empty());
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
  const std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("From Date"), std::string::npos);
  EXPECT_EQ(boxes[1], "Info: Ending date earlier than starting date");
}

// A complete entry left in the entry fields is saved with the rest; one with
// a reversed range stops the save instead of vanishing.
TEST_F(PriorService, APendingEntryIsSavedOrStopsTheSave) {
  PutSam({});
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    TypeEntry(user, "05/01/2022", "01/01/2021", "Crew", "5", "9");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(P::IDC_FROM));
    user.Type(P::IDC_TO, "01/01/2023");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines().front(), "Info: Ending date earlier than starting date");
  EXPECT_EQ(StoredEntry(0), "20220501 20230101 Crew 5 9");
}

TEST_F(PriorService, APendingEntryWithOneDateIsLeftOutSilently) {
  PutSam({{0, {"20180101", "20181231", "Troop", "1", "1"}}});
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Type(P::IDC_FROM, "05/01/2022");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredEntry(0), "20180101 20181231 Troop 1 1");
  EXPECT_EQ(StoredEntry(1), "    ");
}

TEST_F(PriorService, RemoveAndEditNeedASelectedRow) {
  PutSam({{0, {"20180101", "20181231", "Troop", "1", "1"}}});
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Click(P::IDC_REMOVE);
    EXPECT_TRUE(user.Items(P::IDC_LIST).empty());
    EXPECT_FALSE(user.IsEnabled(P::IDC_REMOVE));
    EXPECT_FALSE(user.IsEnabled(P::IDC_EDIT));
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredEntry(0), "    ");
}

}  // namespace
