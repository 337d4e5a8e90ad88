// The adult sheet's prior experience page: eight periods in order of from
// date, the level words, Edit, the pending period at save and on leaving,
// and the block cleared and rewritten in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/support/test_support.h"

namespace {

using P = CPriorServiceList;
constexpr int kPage = 2;
// Within an adult record: the five arrays of eight entries.
constexpr size_t kFrom = 948, kTo = 1020, kUnit = 1092, kLevel = 1132, kCouncil = 1204;

struct Period {
  const char* from;
  const char* to;
  const char* level;
  const char* unit;
  const char* council;
};

class AdultPriorService : public AdultsTest {
 protected:
  void PutRobert(std::initializer_list<std::pair<int, Period>> periods) {
    RecordImage adult = Person("Robert", "Baden");
    for (const auto& [i, p] : periods)
      adult.Text(kFrom + 9 * i, p.from)
          .Text(kTo + 9 * i, p.to)
          .Text(kLevel + 9 * i, p.level)
          .Text(kUnit + 5 * i, p.unit)
          .Text(kCouncil + 4 * i, p.council);
    PutAdult(adult, 0, "Baden", "Robert");
  }
  // Entry i as stored: "from to level unit council".
  std::string Stored(int i) {
    const RecordImage adult = StoredAdult(0);
    return Text(adult, kFrom + 9 * i) + " " + Text(adult, kTo + 9 * i) + " " + Text(adult, kLevel + 9 * i) + " " +
           Text(adult, kUnit + 5 * i) + " " + Text(adult, kCouncil + 4 * i);
  }
  static void TypePeriod(CHeadlessUser& user, const char* from, const char* to, const char* level,
                         const char* unit = "", const char* council = "") {
    user.Type(P::IDC_FROM, from);
    user.Type(P::IDC_TO, to);
    user.Choose(P::IDC_LEVEL, level);
    user.Type(P::IDC_UNIT, unit);
    user.Type(P::IDC_COUNCIL, council);
  }
};

TEST_F(AdultPriorService, LevelsAndEightPeriodsInOrder) {
  PutRobert({{0, {"20100101", "20121231", "Troop", "12", "117"}}});
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Items(P::IDC_LEVEL), (std::vector<CString>{"Troop", "Team", "Post", "Crew", "Ship", "Pack",
                                                             "District", "Council"}));
    // Seven more, the last one with the same from date as the stored one.
    const char* const years[] = {"2001", "2002", "2003", "2004", "2005", "2006"};
    for (const char* year : years) {
      TypePeriod(user, (std::string("01/01/") + year).c_str(), (std::string("12/31/") + year).c_str(), "Pack");
      user.Click(P::IDC_ADD);
    }
    EXPECT_TRUE(user.IsEnabled(P::IDC_ADD));
    TypePeriod(user, "01/01/2010", "06/30/2010", "District", "", "117");
    user.Click(P::IDC_ADD);
    EXPECT_FALSE(user.IsEnabled(P::IDC_ADD));  // eight periods
    EXPECT_EQ(user.Items(P::IDC_LIST)[6], "01/01/10\t06/30/10\tDistrict\t\t117");
    EXPECT_EQ(user.Items(P::IDC_LIST)[7], "01/01/10\t12/31/12\tTroop\t12\t117");
    user.Click(P::IDC_REMOVE);  // the new one, still selected
    EXPECT_TRUE(user.IsEnabled(P::IDC_ADD));
    user.Click(IDOK);
  });
  EXPECT_EQ(Stored(0), "20010101 20011231 Pack  ");
  EXPECT_EQ(Stored(5), "20060101 20061231 Pack  ");
  EXPECT_EQ(Stored(6), "20100101 20121231 Troop 12 117");
  EXPECT_EQ(Stored(7), "    ");
}

// Edit moves a period into the entry area; the OK adds it back.
TEST_F(AdultPriorService, AnEditedPeriodIsAddedBackAtSave) {
  PutRobert({{0, {"20100101", "20121231", "Council", "", "117"}}});
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Click(P::IDC_EDIT);
    EXPECT_TRUE(user.Items(P::IDC_LIST).empty());
    EXPECT_EQ(user.Selection(P::IDC_LEVEL), "Council");
    EXPECT_EQ(user.Text(P::IDC_COUNCIL), "117");
    user.Type(P::IDC_COUNCIL, "118");
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(Stored(0), "20100101 20121231 Council  118");
}

// A pending period with reversed dates is reported and left out; the rest of
// the adult saves. A stored entry without a from date is dropped and the
// block closes up.
TEST_F(AdultPriorService, AReversedPendingPeriodIsReportedAndTheSaveGoesOn) {
  PutRobert({{0, {"", "20150101", "Troop", "9", "3"}}, {1, {"20100101", "20121231", "Troop", "12", "117"}}});
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.Type(IDC_ADULT_CITY, "Newtown");
    user.SelectPage(kPage);
    EXPECT_EQ(user.Items(P::IDC_LIST).size(), 1u);
    TypePeriod(user, "05/01/2022", "01/01/2021", "Crew", "5", "9");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Ending date earlier than starting date"}));
  EXPECT_EQ(Text(StoredAdult(0), kAdultCity), "Newtown");
  EXPECT_EQ(Stored(0), "20100101 20121231 Troop 12 117");
  const RecordImage adult = StoredAdult(0);
  for (size_t at = kFrom + 9; at < kTo; ++at) EXPECT_EQ(adult.bytes()[at], '\0') << at;
  EXPECT_EQ(Text(adult, kTo + 9), "");
}

// A period typed but not yet added is a change: leaving the adult offers to
// save it, and Yes stores it with the rest.
TEST_F(AdultPriorService, ATypedPeriodIsAChangeThatCancelOffersToSave) {
  PutRobert({});
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    TypePeriod(user, "05/01/2022", "01/01/2023", "Crew", "5", "9");
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
  EXPECT_EQ(Stored(0), "20220501 20230101 Crew 5 9");
}

TEST_F(AdultPriorService, AnInvalidPendingDateStopsTheSave) {
  PutRobert({});
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    TypePeriod(user, "13/45/2022", "01/01/2023", "Crew");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(P::IDC_FROM, "05/01/2022");
    user.Click(IDOK);
  });
  EXPECT_EQ(Stored(0), "20220501 20230101 Crew  ");
}

}  // namespace
